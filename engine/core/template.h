#pragma once
// A template (prefab): a frozen object tree loaded from data, copied by Runtime::Instantiate.
#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/object_space.h"

namespace engine {

class GameObject;

class Template final : public Object {
 public:
  Template(std::string path) : path_(std::move(path)) {}
  const GameObject& Root() const { return *root_; }
  GameObject& MutableRoot() { return *root_; }
  const std::string& Path() const { return path_; }
  ObjectSpace& Space() { return space_; }
  void SetRoot(GameObject& root) { root_ = &root; }
  /// Objects of the tree, nested templates' copies included.
  size_t ObjectCount() const { return space_.Objects().size(); }
  /// Bytes of scene data the tree was built from: its file plus, for every template it copies,
  /// that template's own figure (so a copy counts as often as it is made).
  size_t DataBytes() const { return dataBytes_; }
  void SetDataBytes(size_t bytes) { dataBytes_ = bytes; }

 private:
  std::string path_;
  ObjectSpace space_{nullptr};
  GameObject* root_ = nullptr;
  size_t dataBytes_ = 0;
};

/// A template by its path under the assets folder ("stages/stage1.json").
template <>
struct FieldCodec<Ref<Template>> : detail::DefaultCopy<Ref<Template>> {
  static bool Read(const DataValue& v, Ref<Template>& out, ReadContext& ctx) {
    if (v.IsNull()) {
      out = nullptr;
      return true;
    }
    if (!v.IsString()) return ctx.Fail("a template path", v);
    Template* t = ctx.LoadTemplate(v.AsString());
    if (!t) return false;
    out = t;
    return true;
  }
};

}  // namespace engine
