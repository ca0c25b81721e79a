#pragma once
// Multicast callbacks. Adding appends; invoking calls all in the order added. A callback bound to
// an object is skipped once that object is gone, even if it was never removed.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

template <typename... Args>
class Action {
 public:
  using Fn = std::function<void(Args...)>;

  void Add(Fn fn) { entries_.push_back({std::move(fn), {}, false}); }
  /// Skipped silently once `owner` is destroyed.
  void Add(const Object& owner, Fn fn) { entries_.push_back({std::move(fn), owner.Id(), true}); }
  Action& operator+=(Fn fn) {
    Add(std::move(fn));
    return *this;
  }
  /// Removes the callbacks bound to `owner`.
  void RemoveAll(const Object& owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.bound && e.owner == owner.Id(); });
  }
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  size_t Count() const { return entries_.size(); }

  /// Callbacks added while this runs wait for the next call.
  void Invoke(Args... args) const {
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      if (e.bound && !Object::Resolve(e.owner)) continue;
      Fn fn = e.fn;  // the callback may add to this action and move the vector
      fn(args...);
    }
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    Fn fn;
    ObjectId owner;
    bool bound;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
