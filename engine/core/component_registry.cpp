/*
 * Looks up component types by name in one shared registry, and a type's fields and methods by
 * linear scan; a miss yields null.
 */
#include "engine/core/component_registry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;  // process-wide: types are registered once per process
  return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

// The result points into the `fields` vector, so adding a field afterwards may invalidate it.
const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
  for (const FieldInfo& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const MethodInfo* ComponentType::FindMethod(std::string_view methodName) const {
  for (const MethodInfo& m : methods)
    if (m.name == methodName) return &m;
  return nullptr;
}

}  // namespace engine
