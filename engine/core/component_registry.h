#pragma once
// Components by type name, each with its scene-data fields and its methods that events can call.
// Registration is explicit (engine::RegisterBuiltinComponents, then the framework's and game's).
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class DataValue;
class ReadContext;
class CloneMap;

/// One setting of a component that scene data may give and that copying a template carries.
/// Plain function pointers over the member (pointer) bytes: one pair of small functions per
/// (component, value type), not one std::function per field, keeps registration cheap to build.
struct FieldInfo {
  using ReadFn = bool (*)(const unsigned char* access, Component&, const DataValue&, ReadContext&);
  using CopyFn = void (*)(const unsigned char* access, const Component& src, Component& dst, const CloneMap&);
  std::string name;
  ReadFn read = nullptr;
  CopyFn copy = nullptr;
  /// The member pointer, or getter and setter pointers, the functions above were made for.
  alignas(std::max_align_t) unsigned char access[32] = {};

  bool Read(Component& c, const DataValue& v, ReadContext& ctx) const { return read(access, c, v, ctx); }
  void Copy(const Component& src, Component& dst, const CloneMap& map) const { copy(access, src, dst, map); }
};

/// A method that scene-data event listeners may name.
struct MethodInfo {
  std::string name;
  std::function<void(Component&)> call;                     ///< set for methods without argument
  std::function<void(Component&, const std::any&)> callArg;  ///< set for methods with one argument
};

enum PhaseBits : uint32_t { kPhaseUpdate = 1, kPhaseLateUpdate = 2, kPhaseFixedUpdate = 4 };

class ComponentType {
 public:
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  uint32_t phaseMask = 0;
  bool registered = false;  ///< false for types only ever added by code (no name look-up, no fields)
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
};

template <typename T>
class ComponentTypeBuilder;

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  /// Registering the same type twice returns the existing entry (fields are not duplicated).
  template <typename T>
  ComponentTypeBuilder<T> Register(std::string name);
  const ComponentType* Find(std::string_view name) const;
  /// The registered entry of T, or an unnamed one made on first use for code-only components.
  template <typename T>
  const ComponentType& TypeOf();

 private:
  template <typename T>
  ComponentType& Entry();
  std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> byType_;
  std::unordered_map<std::string, ComponentType*> byName_;
};

template <typename T>
ComponentType& ComponentRegistry::Entry() {
  auto& slot = byType_[typeid(T)];
  if (!slot) {
    slot = std::make_unique<ComponentType>();
    slot->name = typeid(T).name();
    slot->type = typeid(T);
    // An abstract base is named by references to it (a field of a base type) but never made.
    if constexpr (!std::is_abstract_v<T>) slot->create = [] { return std::make_unique<T>(); };
    // A type overrides a call point when &T::X is not Component's own member.
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) slot->phaseMask |= kPhaseUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
      slot->phaseMask |= kPhaseLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
      slot->phaseMask |= kPhaseFixedUpdate;
  }
  return *slot;
}

template <typename T>
const ComponentType& ComponentRegistry::TypeOf() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  return Entry<T>();
}

}  // namespace engine

#include "engine/core/fields.h"
