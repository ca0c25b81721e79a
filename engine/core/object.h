#pragma once
// Base of everything a weak reference can point at: scene objects, components, transforms, templates.
#include <cstdint>

#include "engine/core/handle.h"

namespace engine {

struct ObjectTag;
using ObjectId = Handle<ObjectTag>;

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Stays valid until the object is freed; a freed object's id never resolves again.
  ObjectId Id() const { return id_; }
  /// Resolves an id to a live object, or null once it has been freed.
  static Object* Resolve(ObjectId id);

 private:
  ObjectId id_;
};

}  // namespace engine
