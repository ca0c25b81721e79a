#pragma once
// The one way data (JSON) comes in: parse text, or read a data file and parse it, into a tree of
// DataValues. Nothing a file holds can throw past it: bad syntax, numbers beyond double range,
// runaway nesting, a folder or a device instead of a file, a file past its cap all come back as
// one clear error. Readers then walk the tree with a DataReader (data_reader.h).
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/data_value.h"
#include "engine/core/files.h"
#include "engine/core/result.h"

namespace engine {

class DataDocument {
 public:
  /// Deeper nesting is refused, so walking a tree can never run out of stack.
  static constexpr int kMaxDepth = 256;

  DataDocument();
  ~DataDocument();
  DataDocument(DataDocument&&) noexcept;
  DataDocument& operator=(DataDocument&&) noexcept;

  /// Parses JSON text (`//` and `/* */` comments allowed). On failure the document is empty and
  /// the error says where: "not valid JSON at line 3, column 7: ...".
  Result<void> Parse(std::string_view text);
  /// Reads `file` (Files::ReadText: regular files only, at most `maxBytes`) and parses it. The
  /// error is the cause alone ("is a folder, not a file"); the caller names the file.
  Result<void> Load(const std::filesystem::path& file, std::size_t maxBytes = Files::kMaxDataFileBytes);

  /// The top value; missing before a successful parse. Valid while the document lives.
  DataValue Root() const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

/// JSON string literal of `text` ("a\"b"), for writers of data files.
std::string JsonString(std::string_view text);

}  // namespace engine
