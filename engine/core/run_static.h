#pragma once
// A class-wide field that starts every run afresh. It registers its own reset where it is
// declared, so no list written by hand can miss it: when the last live runtime ends, every
// RunStatic is put back to the value it was declared with, after the run's objects and systems
// are gone, as a fresh process would find it.
//
//   static inline engine::RunStatic<int> stageNum{0};
//   MainScene::stageNum = 3;  ++MainScene::stageNum;  int s = MainScene::stageNum;
//   static inline engine::RunStatic<std::vector<Ref<StageHandle>>> handelsUI;
//   MainScene::handelsUI->push_back(h);  for (auto& h : *MainScene::handelsUI) ...
//
// A field that is never used is never registered (its initialiser is not linked in); it also
// never changes, so there is nothing to reset. Main thread only, like everything it holds.
// scripts/check-statics fails on a mutable class-wide or function-local static that is neither a
// RunStatic nor marked as the process's own ("// process-wide: why").
#include <concepts>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
class RunStaticBase {
 public:
  RunStaticBase(const RunStaticBase&) = delete;
  RunStaticBase& operator=(const RunStaticBase&) = delete;

  /// Resets every live field, newest first (the last runtime to end calls it).
  static void ResetAll();
  /// Fields registered so far (tests).
  static int Count();

 protected:
  RunStaticBase();
  ~RunStaticBase();

 private:
  virtual void Reset() = 0;
  RunStaticBase* next_ = nullptr;
  RunStaticBase* prev_ = nullptr;
};
}  // namespace detail

template <typename T>
class RunStatic final : public detail::RunStaticBase {
 public:
  /// The value a run starts with, made from `args` (none: T{}).
  template <typename... Args>
    requires(std::constructible_from<T, Args...> && !(std::same_as<std::remove_cvref_t<Args>, RunStatic> || ...))
  RunStatic(Args&&... args) : initial_(std::forward<Args>(args)...), value_(initial_) {}

  RunStatic& operator=(const T& value) {
    value_ = value;
    return *this;
  }
  template <typename U>
    requires(std::assignable_from<T&, U &&> && !std::same_as<std::remove_cvref_t<U>, RunStatic>)
  RunStatic& operator=(U&& value) {
    value_ = std::forward<U>(value);
    return *this;
  }

  /// Reads like the field it stands for; members through -> and *.
  operator T&() { return value_; }
  operator const T&() const { return value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

  /// A callback field is called and tested as the callback is.
  template <typename... A>
    requires std::invocable<T&, A...>
  decltype(auto) operator()(A&&... args) {
    return value_(std::forward<A>(args)...);
  }
  explicit operator bool() const
    requires(!std::is_arithmetic_v<T> && std::is_constructible_v<bool, const T&>)
  {
    return static_cast<bool>(value_);
  }

  // Counters and flags read as before: ++count, count += n.
  RunStatic& operator++() requires std::is_arithmetic_v<T> { ++value_; return *this; }
  T operator++(int) requires std::is_arithmetic_v<T> { return value_++; }
  RunStatic& operator--() requires std::is_arithmetic_v<T> { --value_; return *this; }
  T operator--(int) requires std::is_arithmetic_v<T> { return value_--; }
  template <typename U>
  RunStatic& operator+=(const U& n) requires std::is_arithmetic_v<T> { value_ += n; return *this; }
  template <typename U>
  RunStatic& operator-=(const U& n) requires std::is_arithmetic_v<T> { value_ -= n; return *this; }

  /// A text or a list compares as the value does (a number through the value it reads as).
  friend bool operator==(const RunStatic& a, const T& b)
    requires(!std::is_arithmetic_v<T>)
  {
    return a.value_ == b;
  }

  /// Lists and maps index and iterate as they do.
  template <typename K>
  decltype(auto) operator[](K&& key)
    requires requires(T& t, K&& k) { t[std::forward<K>(k)]; }
  {
    return value_[std::forward<K>(key)];
  }
  template <typename K>
  decltype(auto) operator[](K&& key) const
    requires requires(const T& t, K&& k) { t[std::forward<K>(k)]; }
  {
    return value_[std::forward<K>(key)];
  }
  auto begin() requires requires(T& t) { t.begin(); } { return value_.begin(); }
  auto end() requires requires(T& t) { t.end(); } { return value_.end(); }
  auto begin() const requires requires(const T& t) { t.begin(); } { return value_.begin(); }
  auto end() const requires requires(const T& t) { t.end(); } { return value_.end(); }

 private:
  void Reset() override { value_ = initial_; }

  const T initial_;
  T value_;
};

}  // namespace engine
