#pragma once
// An event on a component (a button's click, a detector's detection): listeners added by code and
// listeners named by scene data (a component of the same file and one of its registered methods).
#include <any>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {

template <typename... Args>
class Event {
  static_assert(sizeof...(Args) <= 1, "events carry at most one argument");

 public:
  struct DataListener {
    Ref<Component> target;
    const MethodInfo* method = nullptr;
  };

  void AddListener(std::function<void(Args...)> fn) { code_.Add(std::move(fn)); }
  void AddListener(const Object& owner, std::function<void(Args...)> fn) { code_.Add(owner, std::move(fn)); }
  void AddDataListener(Component& target, const MethodInfo& method) { data_.push_back({&target, &method}); }
  void RemoveAllListeners() { code_.Clear(); }
  /// Code listeners and data listeners together.
  size_t ListenerCount() const { return code_.Count() + data_.size(); }
  const std::vector<DataListener>& DataListeners() const { return data_; }
  std::vector<DataListener>& MutableDataListeners() { return data_; }

  /// Data listeners first (as laid out in the scene), then code listeners in the order added.
  void Invoke(Args... args) const {
    for (const DataListener& l : data_) {
      Component* c = l.target.Get();
      if (!c || c->IsDestroyed() || !l.method) continue;
      if constexpr (sizeof...(Args) == 1) {
        if (l.method->callArg) {
          l.method->callArg(*c, std::any(args...));
          continue;
        }
      }
      if (l.method->call) l.method->call(*c);
    }
    code_.Invoke(args...);
  }

 private:
  Action<Args...> code_;
  std::vector<DataListener> data_;
};

namespace detail {
bool ReadDataListener(const DataValue& v, Ref<Component>& target, const MethodInfo*& method, ReadContext& ctx);
}

/// [{"target": "Path/To/Object", "component": "TypeName", "method": "MethodName"}, ...]
template <typename... Args>
struct FieldCodec<Event<Args...>> {
  static bool Read(const DataValue& v, Event<Args...>& out, ReadContext& ctx) {
    if (!v.IsArray()) return ctx.Fail("an array of listeners {target, component, method}", v);
    out.MutableDataListeners().clear();
    for (size_t i = 0; i < v.Size(); ++i) {
      ctx.PushIndex(i);
      typename Event<Args...>::DataListener l;
      if (!detail::ReadDataListener(v.At(i), l.target, l.method, ctx)) return false;
      out.MutableDataListeners().push_back(l);
      ctx.Pop();
    }
    return true;
  }
  static void Copy(const Event<Args...>& src, Event<Args...>& dst, const CloneMap& map) {
    auto& listeners = dst.MutableDataListeners();
    listeners.clear();
    for (auto l : src.DataListeners()) {
      l.target = map.Remap(l.target);
      listeners.push_back(l);
    }
  }
};

}  // namespace engine
