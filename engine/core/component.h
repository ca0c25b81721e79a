#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {

class Collider;
struct Collision;
class ComponentType;

/// One address per system type: the key a runtime keeps the system under.
template <typename S>
const void* SystemKey() {
  static constexpr char key = 0;
  return &key;
}

/// Base of all components. The engine calls the virtual call points at the moments of the frame;
/// each is optional. Components are created by GameObject::AddComponent or from scene data.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& Owner() const { return *owner_; }
  Transform& GetTransform() const { return owner_->GetTransform(); }
  const std::string& Name() const { return owner_->Name(); }
  const ComponentType& Type() const { return *type_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the scene, and not destroyed.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_ || owner_->IsDestroyed(); }

  template <typename T>
  T* GetComponent() const { return owner_->GetComponent<T>(); }
  /// The system of type S of the runtime that runs this component; null for a template's object
  /// or in a run without one.
  template <typename S>
  S* GetSystem() const {
    return static_cast<S*>(FindSystem(SystemKey<S>()));
  }
  /// GetSystem<S>() when it is the system with this Serial() (the one the component joined), else
  /// null: a component keeps the serial, never a pointer, so a system that ended is never reached.
  template <typename S>
  S* JoinedSystem(uint64_t serial) const {
    S* system = serial != 0 ? GetSystem<S>() : nullptr;
    return system && system->Serial() == serial ? system : nullptr;
  }

  // [timed sequences]
  /// Runs the sequence up to its first wait now; refused (empty handle, warning) when the object is
  /// not active in the scene.
  SequenceHandle StartSequence(Sequence sequence);
  /// Harmless for an empty or finished handle; the handle is emptied.
  void StopSequence(SequenceHandle& handle);
  void StopAllSequences();

  // [call points]
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

 private:
  friend class GameObject;
  friend class Runtime;
  friend class SequenceScheduler;
  friend class ObjectSpace;
  void* FindSystem(const void* key) const;

  GameObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awakeCalled_ = false;
  bool enableCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  // Its object is marked destroyed. The same fact as the object's flag, kept here so the frame's
  // phases skip the component without reading its object.
  bool ownerDestroyed_ = false;
  uint32_t phaseMask_ = 0;  // which of Update/LateUpdate/FixedUpdate the type overrides
  std::vector<SequenceHandle> sequences_;
};

}  // namespace engine

#include "engine/core/detail/game_object_inl.h"
