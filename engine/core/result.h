#pragma once
// What an operation that can fail gives back: its value, or an error that says what failed and
// where ("fonts/title.ttf: not a TrueType or OpenType font"), never both. Callers ask HasError,
// then read Get or GetError. A failure is made with Fail("{}: ...", where) (formatted like
// fmt::format) or Failure{message}; a success from the value itself, so `return value;` works.
// The few callers that act on why something failed (a picture refused for its size is never
// asked for again) read GetErrorKind; everyone else passes the message on.
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace engine {

/// Why an operation failed, as far as a caller may act on it.
enum class FailureKind : std::uint8_t {
  Failed,    ///< anything else: bad data, a refused call, an I/O fault
  NotFound,  ///< what was asked for is not there (a file, a package)
  TooLarge,  ///< over a size limit: asking for the same again gets the same answer
};

/// The error half of a Result: what failed and where, and of which kind.
struct Failure {
  std::string message;
  FailureKind kind = FailureKind::Failed;
};

/// A failure whose message is formatted like fmt::format.
template <typename... Args>
Failure Fail(fmt::format_string<Args...> format, Args&&... args) {
  return {fmt::format(format, std::forward<Args>(args)...)};
}

namespace detail {
// The error state both kinds of Result share.
class ResultError {
 public:
  ResultError() = default;
  explicit ResultError(Failure failure) : failure_(std::move(failure)), failed_(true) {
    if (failure_.message.empty()) failure_.message = "failed";
  }
  bool HasError() const { return failed_; }
  /// What failed and where; empty on success.
  const std::string& GetError() const { return failure_.message; }
  FailureKind GetErrorKind() const { return failure_.kind; }
  /// The failure as it is, to hand on from a function of another result type.
  const Failure& GetFailure() const { return failure_; }
  /// The failure with `where` put before its message ("where: message"), of the same kind.
  Failure ErrorIn(std::string_view where) const {
    return {fmt::format("{}: {}", where, failure_.message), failure_.kind};
  }

 private:
  Failure failure_;
  bool failed_ = false;
};
}  // namespace detail

template <typename T>
class [[nodiscard]] Result : public detail::ResultError {
 public:
  /// A success holding `value` (or what T is made from, so a derived pointer converts).
  template <typename U = T>
    requires(std::is_constructible_v<T, U &&> && !std::is_same_v<std::remove_cvref_t<U>, Failure> &&
             !std::is_same_v<std::remove_cvref_t<U>, Result>)
  Result(U&& value) : value_(std::forward<U>(value)) {}
  /// A failure; an empty message still reads as one ("failed").
  Result(Failure failure) : ResultError(std::move(failure)) {}

  /// The value. A caller that did not check HasError gets T's empty value from a failure (a
  /// null pointer, an empty image), never freed memory; debug builds stop there.
  const T& Get() const& {
    assert(!HasError() && "Result::Get on a failure: check HasError first");
    return value_;
  }
  T& Get() & {
    assert(!HasError() && "Result::Get on a failure: check HasError first");
    return value_;
  }
  T Get() && {
    assert(!HasError() && "Result::Get on a failure: check HasError first");
    return std::move(value_);
  }

 private:
  T value_{};
};

/// The result of an operation that has no value to give: success, or what failed and where.
template <>
class [[nodiscard]] Result<void> : public detail::ResultError {
 public:
  /// A success.
  Result() = default;
  Result(Failure failure) : ResultError(std::move(failure)) {}
};

}  // namespace engine
