#pragma once
// The frame loop, the scene it runs and the systems of the run. A runtime owns its systems (the
// platform services, the preference store, the web client, physics, UI, animation, IK, sound: see
// engine/setup/run.h for the one place that makes them), its screen and the lists of its enabled
// cameras and renderers. Components reach them through their own runtime (Component::GetSystem);
// class-level code with no object of its own goes through Runtime::Current(), the one process-wide
// look-up.
//
// Index of this file
// [SECTION] frame phases and hooks
// [SECTION] systems
// [SECTION] screen and enabled components
// [SECTION] objects: create, instantiate, destroy, look up
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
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

/// The screen (or offscreen target) a run draws to; cameras and canvases read it.
struct ScreenState {
  int width = 1080;     ///< pixels, default 1080
  int height = 1920;    ///< pixels, default 1920
  float dpi = 420.0f;   ///< dots per inch, default 420
};

struct RuntimeSettings {
  float fixedDeltaTime = 0.02f;         ///< seconds per physics step, default 0.02
  float maximumDeltaTime = 1.0f / 3.0f;  ///< cap on a frame's real delta, default 1/3 s
  ScreenState screen{};                 ///< default 1080x1920 at 420 dpi
};

class Runtime {
 public:
  explicit Runtime(RuntimeSettings settings = {});
  /// Disables and destroys every object (OnDisable, OnDestroy) while the systems still run, then
  /// the systems, newest first. When no other runtime is left, every RunStatic goes back to the
  /// value it was declared with (run_static.h): class-wide fields start the next run afresh.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The most recently created runtime that is still alive, or null; never a freed one, whatever
  /// the order runtimes are made and freed in. The one process-wide look-up: only code that has no
  /// object of its own reads it (the static facades Time, Screen, Prefs, Camera::Main, the static
  /// physics queries, the framework's class-level operations, the app's tools); components use
  /// their own runtime.
  static Runtime* Current();
  /// Unique among the runtimes of the process (never reused), from 1.
  uint64_t Serial() const { return serial_; }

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
  /// Keeps `system`, made before the runtime (a service whose making can fail, like the platform's),
  /// as this run's system of type S, ended with the others in reverse order. One per type, as above;
  /// a null `system` is refused with a warning.
  template <typename S>
  S* AdoptSystem(std::unique_ptr<S> system);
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

  // [SECTION] screen and enabled components
  /// The screen this run draws to; the static Screen:: calls read the current run's.
  ScreenState& Screen() { return screen_; }
  const ScreenState& Screen() const { return screen_; }
  /// The enabled components of type T of this run (cameras, lights, renderers), in the order they
  /// were enabled. The type adds itself in OnEnable and leaves in OnDisable.
  template <typename T>
  std::vector<T*>& Enabled();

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
  void WarnNullSystem(const char* typeName) const;
  void RemoveDestroyed();
  void TearDown(GameObject& object);
  GameObject* CloneTree(const GameObject& original, Transform* parent, bool keepName, const Vector3* position,
                        const Quaternion* rotation);
  std::vector<Component*> startBatch_;

  template <typename S>
  S& Keep(std::unique_ptr<S> made);

  RuntimeSettings settings_;
  uint64_t serial_;
  TimeState time_;
  ScreenState screen_;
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
  struct EnabledListBase {
    virtual ~EnabledListBase() = default;
  };
  template <typename T>
  struct EnabledList final : EnabledListBase {
    std::vector<T*> items;
  };
  std::vector<std::pair<const void*, std::unique_ptr<EnabledListBase>>> enabled_;  ///< few types: a scan
};

template <typename S, typename... Args>
S& Runtime::AddSystem(Args&&... args) {
  if (S* existing = System<S>()) {
    WarnSecondSystem(typeid(S).name());
    return *existing;
  }
  return Keep(std::make_unique<S>(*this, std::forward<Args>(args)...));
}

template <typename S>
S* Runtime::AdoptSystem(std::unique_ptr<S> system) {
  if (!system) {
    WarnNullSystem(typeid(S).name());
    return nullptr;
  }
  if (S* existing = System<S>()) {
    WarnSecondSystem(typeid(S).name());
    return existing;
  }
  return &Keep(std::move(system));
}

template <typename S>
S& Runtime::Keep(std::unique_ptr<S> made) {
  S& system = *made;
  systems_.push_back({SystemKey<S>(), made.release(), [](void* p) { delete static_cast<S*>(p); }});
  return system;
}

template <typename T>
std::vector<T*>& Runtime::Enabled() {
  const void* key = SystemKey<T>();
  for (auto& [listKey, list] : enabled_)
    if (listKey == key) return static_cast<EnabledList<T>*>(list.get())->items;
  auto made = std::make_unique<EnabledList<T>>();
  std::vector<T*>& items = made->items;
  enabled_.emplace_back(key, std::move(made));
  return items;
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
