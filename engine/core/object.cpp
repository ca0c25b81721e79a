#include "engine/core/object.h"

namespace engine {

namespace {
// Main thread only, like the rest of the object model. Never destroyed: objects held by other
// statics (cached templates) are freed after this file's statics would be.
HandlePool<ObjectTag, Object*>& Table() {
  // process-wide: templates and every run share one id space
  static auto* table = new HandlePool<ObjectTag, Object*>();
  return *table;
}
}  // namespace

Object::Object() : id_(Table().Insert(this)) {}

Object::~Object() { Table().Erase(id_); }

Object* Object::Resolve(ObjectId id) {
  Object** p = Table().Get(id);
  return p ? *p : nullptr;
}

}  // namespace engine
