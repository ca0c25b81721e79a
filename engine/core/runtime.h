#pragma once
// The frame loop, the scene it runs and the systems of the run. A runtime owns the systems made
// through AddSystem (physics, UI, animation, IK, sound, the framework's services); components reach
// them through their own runtime (Component::GetSystem), never through a process-wide look-up.
//
// Index of this file
// [SECTION] frame phases and hooks
// [SECTION] systems
// [SECTION] objects: create, instantiate, destroy, look up
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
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
  /// Disables and destroys every object (OnDisable, OnDestroy) while the systems still run, then
  /// the systems, newest first. When no other runtime is left, the run-end resets run
  /// (RunEndResets): class-wide fields start the next run afresh.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The most recently created runtime that is still alive, or null; never a freed one, whatever
  /// the order runtimes are made and freed in. Only code that has no object of its own reads it
  /// (Time, the static physics queries, the app's tools); components use their own runtime.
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

  // [SECTION] systems
  /// Makes this run's system of type S as S(*this, args...) and keeps it until the runtime ends
  /// (or RemoveSystem). One per type: a second one is refused with a warning and the first returned.
  template <typename S, typename... Args>
  S& AddSystem(Args&&... args);
  /// This run's system of type S, or null.
  template <typename S>
  S* System() const {
    return static_cast<S*>(FindSystem(SystemKey<S>()));
  }
  /// Ends the system of type S now; components that used it read as having none. Harmless when
  /// there is none.
  template <typename S>
  void RemoveSystem() {
    RemoveSystem(SystemKey<S>());
  }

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
  void* FindSystem(const void* key) const;
  void RemoveSystem(const void* key);
  void WarnSecondSystem(const char* typeName) const;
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
  struct SystemSlot {
    const void* key;
    void* system;
    void (*destroy)(void*);
  };
  std::vector<SystemSlot> systems_;  ///< in the order made
};

template <typename S, typename... Args>
S& Runtime::AddSystem(Args&&... args) {
  if (S* existing = System<S>()) {
    WarnSecondSystem(typeid(S).name());
    return *existing;
  }
  auto made = std::make_unique<S>(*this, std::forward<Args>(args)...);
  S& system = *made;
  systems_.push_back({SystemKey<S>(), made.release(), [](void* p) { delete static_cast<S*>(p); }});
  return system;
}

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

/// Shorthands: Destroy goes to the object's own runtime, Instantiate to the parent's (without a
/// parent, to the current one); a template's object goes to the current one, which refuses it.
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
  Runtime* runtime = parent && parent->Owner().Space().Owner() ? parent->Owner().Space().Owner() : Runtime::Current();
  return runtime ? runtime->Instantiate(original, parent) : nullptr;
}
inline void Destroy(GameObject* object) {
  Runtime* runtime = object && object->Space().Owner() ? object->Space().Owner() : Runtime::Current();
  if (runtime) runtime->Destroy(object);
}
inline void Destroy(Component* component) {
  Runtime* runtime =
      component && component->Owner().Space().Owner() ? component->Owner().Space().Owner() : Runtime::Current();
  if (runtime) runtime->Destroy(component);
}

}  // namespace engine
