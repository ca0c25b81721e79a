/*
 * Owns a set of game objects and keeps the ordered list of those without a parent. The owning list
 * holds the whole population, while the root list only points into it, so the two must be changed
 * in a fixed order when objects are freed. Path lookup starts from the roots, and copying trees
 * builds new objects through Create before filling in their component fields.
 */
#include "engine/core/object_space.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace engine {

ObjectSpace::~ObjectSpace() {
  // The root pointers go first, so none of them dangles while the objects are being freed.
  roots_.clear();
  objects_.clear();
}

GameObject& ObjectSpace::Create(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  // The reference outlives later growth of the list, because the vector moves the owning pointers
  // and not the objects.
  GameObject& object = *objects_.back();
  if (parent) {
    object.transform_.parent_ = parent;
    parent->children_.push_back(&object.transform_);
  } else {
    roots_.push_back(&object);
  }
  return object;
}

int ObjectSpace::RootIndex(const GameObject& object) const {
  auto it = std::find(roots_.begin(), roots_.end(), &object);
  return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void ObjectSpace::SetRootIndex(GameObject& object, int index) {
  RemoveRoot(object);
  // Clamped after the removal, when the list is one shorter: moving A to index 5 in A, B, C clamps
  // to 2 and gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, &object);
}

void ObjectSpace::AddRoot(GameObject& object) {
  if (RootIndex(object) < 0) roots_.push_back(&object);
}

void ObjectSpace::RemoveRoot(GameObject& object) {
  auto it = std::find(roots_.begin(), roots_.end(), &object);
  if (it != roots_.end()) roots_.erase(it);
}

GameObject* ObjectSpace::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  for (GameObject* root : roots_) {
    // Roots may share a name. For "A/B", a root A without a usable B is passed over and the next A
    // is tried.
    if (root->IsDestroyed() || root->Name() != rootName) continue;
    if (slash == std::string_view::npos) return root;
    if (Transform* t = root->GetTransform().Find(path.substr(slash + 1)))
      if (!t->Owner().IsDestroyed()) return &t->Owner();
  }
  return nullptr;
}

// Copies in two passes: the first builds all objects and components and records each source with
// its copy in the map, the second copies the fields. Fields wait for the full map so that a
// reference to something later in the trees, or in another source, can be found there. The copied
// roots come back inactive; `rootActive` holds their sources' flags in the same order, for the
// caller to apply.
std::vector<GameObject*> ObjectSpace::CopyTrees(const std::vector<const GameObject*>& sources, Transform* parent,
                                              std::vector<bool>& rootActive) {
  CloneMap map;
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  std::vector<GameObject*> roots;
  auto build = [&](auto& self, const GameObject& src, Transform* into, bool isRoot) -> void {
    GameObject& dst = Create(src.name_, into);
    dst.activeSelf_ = isRoot ? false : src.activeSelf_;  // nothing wakes before every field is copied
    dst.tag_ = src.tag_;
    dst.layer_ = src.layer_;
    const Transform& st = src.transform_;
    dst.transform_.localPosition_ = st.localPosition_;
    dst.transform_.localRotation_ = st.localRotation_;
    dst.transform_.localScale_ = st.localScale_;
    if (st.rect_) dst.transform_.rect_ = std::make_unique<RectTransformData>(*st.rect_);
    map.Add(src, dst);
    map.Add(src.transform_, dst.transform_);
    pairs.emplace_back(&src, &dst);
    if (isRoot) roots.push_back(&dst);
    for (auto& sc : src.components_) {
      if (sc->destroyed_) continue;
      // The inactive root above keeps ActiveInHierarchy false for the whole copy, so this
      // registers the component without activating it.
      Component* dc = dst.AddComponent(*sc->type_);
      dc->enabled_ = sc->enabled_;
      map.Add(*sc, *dc);
    }
    for (Transform* child : st.children_)
      if (!child->Owner().destroyed_) self(self, child->Owner(), &dst.transform_, false);
  };
  rootActive.clear();
  for (const GameObject* src : sources) {
    build(build, *src, parent, true);
    rootActive.push_back(src->activeSelf_);
  }
  for (auto& [src, dst] : pairs) {
    // Counts only copied components. With sources X, destroyed Y, Z the copy holds X and Z, so Z
    // pairs with index 1, not 2. Both passes must skip the same ones.
    size_t di = 0;
    for (auto& sc : src->components_) {
      if (sc->destroyed_) continue;
      Component& dc = *dst->components_[di++];
      for (const FieldInfo& f : sc->type_->fields) f.Copy(*sc, dc, map);
    }
  }
  return roots;
}

void ObjectSpace::FreeMarked() {
  // Must run before the objects are freed, since the test reads each root through its pointer.
  roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [](GameObject* o) { return o->IsDestroyed(); }),
               roots_.end());
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->IsDestroyed(); }),
                 objects_.end());
}

}  // namespace engine
