#pragma once
// Owner of a set of scene objects: the running scene, or the frozen objects of a template.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Runtime;

class ObjectSpace {
 public:
  /// `runtime` is the runtime that runs the objects (null for a template's frozen objects).
  explicit ObjectSpace(Runtime* runtime) : runtime_(runtime) {}
  ~ObjectSpace();
  ObjectSpace(const ObjectSpace&) = delete;
  ObjectSpace& operator=(const ObjectSpace&) = delete;

  /// Objects of a template never run: no call points, never active in the scene.
  bool IsScene() const { return runtime_ != nullptr; }
  Runtime* Owner() const { return runtime_; }
  /// A bare object; nothing is called (components come later).
  GameObject& Create(std::string name, Transform* parent = nullptr);
  /// Every object in creation order, destroyed-but-not-yet-removed ones included.
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
  /// Top-level objects in hierarchy order.
  const std::vector<GameObject*>& Roots() const { return roots_; }
  int RootIndex(const GameObject& object) const;
  void SetRootIndex(GameObject& object, int index);
  /// Copies whole trees (with one reference map, so references between them follow the copies)
  /// without calling anything. The copies' roots come back inactive with `rootActive` telling
  /// what their flag should become; the caller sets it and activates.
  std::vector<GameObject*> CopyTrees(const std::vector<const GameObject*>& sources, Transform* parent,
                                     std::vector<bool>& rootActive);
  /// Root by name, then children by name, joined by '/'; skips destroyed objects.
  GameObject* Find(std::string_view path) const;

 private:
  friend class GameObject;
  friend class Runtime;
  void AddRoot(GameObject& object);
  void RemoveRoot(GameObject& object);
  /// Frees the objects marked for removal (no call points: the runtime delivered those before).
  void FreeMarked();

  Runtime* runtime_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
