/*
 * Finds components by dynamic_cast, so asking for a base type also matches types derived from it,
 * and passes over destroyed ones. The searches through children share VisitSubtree, a depth-first
 * walk that offers an object's own components before its children's and ends once the callback
 * returns true.
 */
#pragma once
// Template bodies of GameObject's component look-ups; included by game_object.h only.
#include "engine/core/component_registry.h"

namespace engine {

template <typename T>
T* GameObject::AddComponent() {
  // The downcast holds because the entry TypeOf<T> returns creates a T.
  return static_cast<T*>(AddComponent(ComponentRegistry::Instance().TypeOf<T>()));
}

template <typename T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  // Appends to `out` without clearing it.
  for (auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <typename T, typename Fn>
bool GameObject::VisitSubtree(bool includeInactive, Fn&& fn) const {
  // Skips this object with its whole subtree; false lets the caller's walk go on to the next
  // sibling.
  if (destroyed_ || (!includeInactive && !ActiveInHierarchy())) return false;
  for (auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get()))
        if (fn(t)) return true;
  for (Transform* child : transform_.Children())
    if (child->Owner().template VisitSubtree<T>(includeInactive, fn)) return true;
  return false;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitSubtree<T>(includeInactive, [&](T* t) {
    found = t;
    return true;
  });
  return found;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  VisitSubtree<T>(includeInactive, [&](T* t) {
    out.push_back(t);
    return false;
  });
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  // Starts at the object itself, so its own component wins over an ancestor's.
  for (const Transform* t = &transform_; t; t = t->Parent())
    if (T* c = t->Owner().template GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace engine
