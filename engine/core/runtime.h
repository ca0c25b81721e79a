#pragma once
// The frame loop and the scene it runs. One Runtime is current at a time (the app's, or a test's).
//
// Index of this file
// [SECTION] frame phases and hooks
// [SECTION] objects: create, instantiate, destroy, look up
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_space.h"
#include "engine/core/sequence_scheduler.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"

namespace engine {

class Template;

/// Moments in the frame where modules plug in their work (physics, input, animation, rendering).
enum class FramePhase {
  FixedStep,   ///< after FixedUpdate of each physics step, before the sequences that wait for it
  Input,       ///< phase 3: pointer and key events, the UI event system
  Animation,   ///< phase 6, before LateUpdate
  Render,      ///< phase 7, before the end-of-frame sequences
  EndOfFrame,  ///< after destroyed objects are removed (the preference store commits here)
};

struct RuntimeSettings {
  float fixedDeltaTime = 0.02f;         ///< seconds per physics step, default 0.02
  float maximumDeltaTime = 1.0f / 3.0f;  ///< cap on a frame's real delta, default 1/3 s
};

class Runtime {
 public:
  explicit Runtime(RuntimeSettings settings = {});
  /// Disables and destroys every object (OnDisable, OnDestroy) before the runtime goes.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The most recently created live runtime, or null.
  static Runtime* Current();

  // [SECTION] frame phases and hooks
  /// Runs one frame with the given real delta in seconds (headless runs pass a fixed 1/60).
  void Frame(float realDelta);
  using HookId = int;
  HookId AddHook(FramePhase phase, std::function<void()> fn);
  void RemoveHook(HookId id);
  TimeState& Time() { return time_; }
  SequenceScheduler& Sequences() { return sequences_; }
  /// Number of objects removed at the end of the last frame (tests).
  size_t LastRemovedCount() const { return lastRemoved_; }

  // [SECTION] objects: create, instantiate, destroy, look up
  ObjectSpace& Scene() { return scene_; }
  /// A new empty active object (a root, or under parent).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Copies the whole tree of a template or of a live object; the copy's root gets "(Clone)".
  /// Awake and OnEnable of its active components run inside this call.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);
  GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
  GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);
  /// Copies several trees at once (a scene's roots): references between them follow the copies.
  /// Names are kept; activation runs root by root after all are built.
  std::vector<GameObject*> InstantiateRoots(const std::vector<const GameObject*>& roots);
  /// Marks at once, removes at the end of the frame after OnDisable and OnDestroy. Twice is harmless.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject& object);
  /// Destroys every object not kept across loads (used by scene loading).
  void DestroyAllExceptPersistent();

  /// First active object with the tag, in creation order.
  GameObject* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  /// Path from a root, names joined by '/'.
  GameObject* Find(std::string_view path) const { return scene_.Find(path); }
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <typename T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component& c);
  void Activate(GameObject& root);
  void Deactivate(GameObject& root);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void CallPhase(std::vector<Component*>& list, void (Component::*fn)());
  void RunHooks(FramePhase phase);
  void RemoveDestroyed();
  void TearDown(GameObject& object);
  GameObject* CloneTree(const GameObject& original, Transform* parent, bool keepName, const Vector3* position,
                        const Quaternion* rotation);
  std::vector<Component*> startBatch_;

  RuntimeSettings settings_;
  TimeState time_;
  ObjectSpace scene_{this};
  SequenceScheduler sequences_{time_};
  std::vector<Component*> updateList_, lateList_, fixedList_;
  std::vector<Component*> startQueue_;
  std::vector<Component*> destroyedComponents_;
  std::vector<GameObject*> destroyedObjects_;
  struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  HookId nextHook_ = 1;
  size_t lastRemoved_ = 0;
  bool compactLists_ = false;
  Runtime* previous_ = nullptr;
};

template <typename T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
  for (auto& o : scene_.Objects())
    if (!o->IsDestroyed() && (includeInactive || o->ActiveInHierarchy()))
      if (T* c = o->template GetComponent<T>()) return c;
  return nullptr;
}

template <typename T>
void Runtime::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  for (auto& o : scene_.Objects())
    if (!o->IsDestroyed() && (includeInactive || o->ActiveInHierarchy())) o->template GetComponents<T>(out);
}

/// Shorthands on the current runtime.
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
  return Runtime::Current()->Instantiate(original, parent);
}
inline void Destroy(GameObject* object) { Runtime::Current()->Destroy(object); }
inline void Destroy(Component* component) { Runtime::Current()->Destroy(component); }

}  // namespace engine
