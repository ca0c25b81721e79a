#include "engine/core/data_document.h"

#include <nlohmann/json.hpp>

#include "engine/core/quoted.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// "line L, column C" of byte `offset` (1-based, as editors count).
std::string Where(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

/// The library's message without its "[json.exception.parse_error.101] parse error at line 1,
/// column 2: " head (we say where ourselves), escaped: it quotes the text it choked on.
std::string Reason(const std::exception& e) {
  std::string_view what = e.what();
  if (size_t head = what.find("] "); head != std::string_view::npos) what.remove_prefix(head + 2);
  if (what.starts_with("parse error")) {
    if (size_t colon = what.find(": "); colon != std::string_view::npos) what.remove_prefix(colon + 2);
  }
  return Escaped(what);
}

/// Builds the tree through the library's own DOM builder, but keeps the byte at which an error
/// happened (the library drops it for number overflows) and refuses runaway nesting.
class TreeBuilder {
 public:
  explicit TreeBuilder(Json& root) : dom_(root, /*allow_exceptions=*/false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const Json::string_t& s) { return dom_.number_float(v, s); }
  bool string(Json::string_t& v) { return dom_.string(v); }
  bool binary(Json::binary_t& v) { return dom_.binary(v); }
  bool key(Json::string_t& v) { return dom_.key(v); }
  bool start_object(std::size_t n) { return Deeper() && dom_.start_object(n); }
  bool end_object() { return --depth_, dom_.end_object(); }
  bool start_array(std::size_t n) { return Deeper() && dom_.start_array(n); }
  bool end_array() { return --depth_, dom_.end_array(); }
  template <typename Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
    // `position` counts the bytes read: past an overflowing number (the token), or one past
    // the byte a syntax error stopped at (the token is then all that was read since the last one).
    if constexpr (std::is_same_v<Exception, nlohmann::detail::out_of_range>)
      at_ = position >= token.size() ? position - token.size() : 0;
    else
      at_ = position > 0 ? position - 1 : 0;
    reason_ = Reason(e);
    return false;
  }

  /// Empty when the text parsed.
  std::string Error(std::string_view text) const {
    if (tooDeep_) return "not valid JSON: nested deeper than " + std::to_string(DataDocument::kMaxDepth) + " levels";
    if (reason_.empty()) return {};
    return "not valid JSON at " + Where(text, at_) + ": " + reason_;
  }

 private:
  bool Deeper() {
    if (++depth_ <= DataDocument::kMaxDepth) return true;
    tooDeep_ = true;
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  int depth_ = 0;
  bool tooDeep_ = false;
  std::size_t at_ = 0;
  std::string reason_;
};

}  // namespace

struct DataDocument::Tree {
  Json root;
};

DataDocument::DataDocument() = default;
DataDocument::~DataDocument() = default;
DataDocument::DataDocument(DataDocument&&) noexcept = default;
DataDocument& DataDocument::operator=(DataDocument&&) noexcept = default;

Result<void> DataDocument::Parse(std::string_view text) {
  tree_.reset();
  try {
    auto tree = std::make_unique<Tree>();
    TreeBuilder builder(tree->root);
    const bool ok = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, /*strict=*/true,
                                    /*ignore_comments=*/true);
    std::string error = builder.Error(text);
    if (ok && error.empty()) {
      tree_ = std::move(tree);
      return {};
    }
    return Failure{error.empty() ? "not valid JSON" : std::move(error)};
  } catch (const std::exception& e) {
    // The builder reports through return values; what may still come is running out of memory.
    return Failure{"not valid JSON: " + Escaped(e.what())};
  }
}

Result<void> DataDocument::Load(const std::filesystem::path& file, size_t maxBytes) {
  tree_.reset();
  FileResult<std::string> text = Files::ReadText(file, maxBytes);
  if (!text.Ok()) return Failure{text.cause};
  return Parse(text.value);
}

DataValue DataDocument::Root() const { return tree_ ? DataValue(&tree_->root) : DataValue(); }

std::string JsonString(std::string_view text) {
  // Invalid UTF-8 becomes U+FFFD rather than a throw: a writer must never fail on odd input.
  return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
