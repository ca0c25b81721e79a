/*
 * Carries a scene object's changes of activity, parentage and components through to the space that
 * holds it and, where that space has one, its Runtime. Toggling the active flag compares the
 * hierarchy state before and after, so the runtime hears only of a real transition. A component
 * can be added by name, through the registry, or directly by type; both ways end in the same
 * registration and activation.
 */
#include "engine/core/game_object.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

GameObject::GameObject(ObjectSpace& space, std::string name)
    : space_(space), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Warn("SetLayer({}) on '{}': layers are 0-31", layer, name_);
    return;
  }
  layer_ = layer;
}

bool GameObject::ActiveInHierarchy() const {
  if (!space_.IsScene()) return false;
  for (const Transform* t = &transform_; t; t = t->Parent())
    if (!t->Owner().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag flips, for the comparison afterwards. Under an inactive parent both
  // readings are false, so the runtime is not called.
  bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  ActiveInHierarchyMayHaveChanged(wasActive);
}

void GameObject::ActiveInHierarchyMayHaveChanged(bool wasActive) {
  Runtime* runtime = space_.Owner();
  if (!runtime || destroyed_) return;
  bool now = ActiveInHierarchy();
  if (wasActive && !now) runtime->Deactivate(*this);
  if (!wasActive && now) runtime->Activate(*this);
}

void GameObject::OnReparented() {
  // RemoveRoot does nothing for an object that was not a root, which covers a move between two
  // parents.
  if (transform_.Parent())
    space_.RemoveRoot(*this);
  else
    space_.AddRoot(*this);
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
  if (!type) {
    Log::Warn("AddComponent(\"{}\") on '{}': no component type of that name is registered", typeName, name_);
    return nullptr;
  }
  return AddComponent(*type);
}

Component* GameObject::AddComponent(const ComponentType& type) {
  if (destroyed_) {
    Log::Warn("AddComponent({}) on '{}', which is destroyed", type.name, name_);
    return nullptr;
  }
  if (!type.create) {
    Log::Warn("AddComponent({}) on '{}': the type is abstract", type.name, name_);
    return nullptr;
  }
  std::unique_ptr<Component> owned = type.create();
  Component* c = owned.get();
  // Owner, type and phase mask are filled in before the runtime is handed the component.
  c->owner_ = this;
  c->type_ = &type;
  c->phaseMask_ = type.phaseMask;
  components_.push_back(std::move(owned));
  if (Runtime* runtime = space_.Owner()) {
    runtime->Register(*c);
    if (ActiveInHierarchy()) runtime->Activate(*this);
  }
  return c;
}

}  // namespace engine
