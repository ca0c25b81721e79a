#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class ComponentType;
class ObjectSpace;

/// A scene object: name, tag, layer, own active flag, a transform and components.
class GameObject final : public Object {
 public:
  GameObject(ObjectSpace& space, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  /// 0-31, named in the layer table.
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  /// It and all its parents are active (and it lives in the scene, not in a template).
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  ObjectSpace& Space() const { return space_; }
  /// Marked by Destroy: lookups skip it and none of its components are called again.
  bool IsDestroyed() const { return destroyed_; }
  /// Kept across scene loads (roots only).
  bool PersistsAcrossLoads() const { return persistent_; }

  // [components]
  template <typename T>
  T* AddComponent();
  /// By registered type name; null with a warning for an unknown name.
  Component* AddComponent(std::string_view typeName);
  Component* AddComponent(const ComponentType& type);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  void GetComponents(std::vector<T*>& out) const;
  /// This object and its subtree, depth first in hierarchy order.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  /// This object and its parents, nearest first.
  template <typename T>
  T* GetComponentInParent() const;

 private:
  friend class Transform;
  friend class ObjectSpace;
  friend class Runtime;
  void OnReparented();
  void ActiveInHierarchyMayHaveChanged(bool wasActive);
  template <typename T, typename Fn>
  bool VisitSubtree(bool includeInactive, Fn&& fn) const;

  ObjectSpace& space_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

// Component and the template bodies of the look-ups above.
#include "engine/core/component.h"
