#pragma once
// Generation-checked handles: one shape for bodies, meshes, textures, sounds, sequences and objects.
#include <cassert>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

template <typename Tag>
struct Handle {
  /// Slot index plus one, so that zero can stand for null.
  uint32_t index = 0;
  uint32_t generation = 0;

  constexpr bool IsNull() const { return index == 0; }
  constexpr explicit operator bool() const { return index != 0; }
  constexpr bool operator==(const Handle&) const = default;
};

/// Slot map behind a handle type: O(1) insert, erase and checked lookup; freed slots are reused with
/// a new generation, so an old handle never reaches the new occupant.
template <typename Tag, typename T>
class HandlePool {
 public:
  using Id = Handle<Tag>;

  Id Insert(T value) {
    uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = static_cast<uint32_t>(slots_.size());
      slots_.push_back({});
    }
    Slot& s = slots_[slot];
    s.value.emplace(std::move(value));
    ++live_;
    return {slot + 1, s.generation};
  }

  bool Contains(Id id) const {
    return id.index != 0 && id.index <= slots_.size() && slots_[id.index - 1].generation == id.generation &&
           slots_[id.index - 1].value.has_value();
  }

  T* Get(Id id) { return Contains(id) ? &*slots_[id.index - 1].value : nullptr; }
  const T* Get(Id id) const { return Contains(id) ? &*slots_[id.index - 1].value : nullptr; }

  /// Harmless for a stale or null id.
  bool Erase(Id id) {
    if (!Contains(id)) return false;
    Slot& s = slots_[id.index - 1];
    s.value.reset();
    ++s.generation;
    free_.push_back(id.index - 1);
    --live_;
    return true;
  }

  size_t Size() const { return live_; }
  /// Changes when the pool's storage moves; pointers from Get stay valid while it stays the same.
  const void* StorageAddress() const { return slots_.data(); }

  /// Visits live entries in slot order.
  template <typename Fn>
  void ForEach(Fn&& fn) {
    for (uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].value) fn(Id{i + 1, slots_[i].generation}, *slots_[i].value);
  }

  void Clear() {
    for (uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].value) Erase(Id{i + 1, slots_[i].generation});
  }

 private:
  struct Slot {
    std::optional<T> value;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

}  // namespace engine

template <typename Tag>
struct std::hash<engine::Handle<Tag>> {
  size_t operator()(const engine::Handle<Tag>& h) const noexcept {
    return std::hash<uint64_t>{}((uint64_t(h.generation) << 32) | h.index);
  }
};
