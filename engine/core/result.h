#pragma once
// What an operation that can fail gives back: its value, or an error that says what failed and
// where ("fonts/title.ttf: not a TrueType or OpenType font"), never both. Callers ask HasError,
// then read Get or GetError. A failure is made with Fail("{}: ...", where) (formatted like
// fmt::format) or Failure{message}; a success from the value itself, so `return value;` works.
#include <cassert>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace engine {

/// The error half of a Result: what failed and where.
struct Failure {
  std::string message;
};

/// A failure whose message is formatted like fmt::format.
template <typename... Args>
Failure Fail(fmt::format_string<Args...> format, Args&&... args) {
  return {fmt::format(format, std::forward<Args>(args)...)};
}

template <typename T>
class [[nodiscard]] Result {
 public:
  /// A success holding `value` (or what T is made from, so a derived pointer converts).
  template <typename U = T>
    requires(std::is_constructible_v<T, U &&> && !std::is_same_v<std::remove_cvref_t<U>, Failure> &&
             !std::is_same_v<std::remove_cvref_t<U>, Result>)
  Result(U&& value) : value_(std::forward<U>(value)) {}
  /// A failure; an empty message still reads as one ("failed").
  Result(Failure failure) : error_(std::move(failure.message)), failed_(true) {
    if (error_.empty()) error_ = "failed";
  }

  bool HasError() const { return failed_; }
  /// What failed and where; empty on success.
  const std::string& GetError() const { return error_; }
  /// The value. A caller that did not check HasError gets T's empty value from a failure (a
  /// null pointer, an empty image), never freed memory; debug builds stop there.
  const T& Get() const& {
    assert(!failed_ && "Result::Get on a failure: check HasError first");
    return value_;
  }
  T& Get() & {
    assert(!failed_ && "Result::Get on a failure: check HasError first");
    return value_;
  }
  T Get() && {
    assert(!failed_ && "Result::Get on a failure: check HasError first");
    return std::move(value_);
  }

 private:
  T value_{};
  std::string error_;
  bool failed_ = false;
};

/// The result of an operation that has no value to give: success, or what failed and where.
template <>
class [[nodiscard]] Result<void> {
 public:
  /// A success.
  Result() = default;
  Result(Failure failure) : error_(std::move(failure.message)), failed_(true) {
    if (error_.empty()) error_ = "failed";
  }

  bool HasError() const { return failed_; }
  const std::string& GetError() const { return error_; }

 private:
  std::string error_;
  bool failed_ = false;
};

}  // namespace engine
