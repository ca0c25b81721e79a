#include "engine/core/object.h"

namespace engine {

namespace {
// Main thread only, like the rest of the object model.
HandlePool<ObjectTag, Object*>& Table() {
  static HandlePool<ObjectTag, Object*> table;
  return table;
}
}  // namespace

Object::Object() : id_(Table().Insert(this)) {}

Object::~Object() { Table().Erase(id_); }

Object* Object::Resolve(ObjectId id) {
  Object** p = Table().Get(id);
  return p ? *p : nullptr;
}

}  // namespace engine
