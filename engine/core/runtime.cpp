/*
 * Drives a scene's components through their call points, frame by frame. Activation calls Awake
 * and OnEnable at once but only queues Start; Frame then runs fixed steps, input hooks, Start,
 * Update, sequences, animation, LateUpdate and rendering in that order. Destroy only sets flags
 * and queues the target, and RemoveDestroyed frees it later, so the raw component pointers in the
 * phase lists hold while call points run. Call points may change the tree under the code that
 * calls them, so state flags are set before the call they record and tested again afterwards.
 */
#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/core/template.h"

namespace engine {

namespace {
// In the order made; Current() is the last. A runtime leaves it as it ends, so the list never
// holds a freed one.
std::vector<Runtime*>& LiveRuntimes() {
  static std::vector<Runtime*> live;  // process-wide: the runs themselves
  return live;
}

// Objects of a subtree, depth first, skipping branches whose own flag is off (the root is kept).
uint64_t& LastSerial() {
  // Raised before it is read, so the first runtime gets serial 1.
  static uint64_t last = 0;  // process-wide: serials never repeat in the process
  return last;
}

void CollectActiveSubtree(GameObject& root, std::vector<ObjectId>& out) {
  out.push_back(root.Id());
  for (Transform* child : root.GetTransform().Children())
    if (child->Owner().ActiveSelf()) CollectActiveSubtree(child->Owner(), out);
}

// Calls `fn` on each object of the active subtree as it stood when the walk began. Call points may
// create, destroy or deactivate anything: the walk goes over a snapshot and skips what is gone.
template <typename Fn>
void ForEachOfActiveSubtree(GameObject& root, Fn&& fn) {
  // Ids rather than pointers: an id whose object has been freed resolves to null, where a pointer
  // would dangle. Objects marked destroyed but not yet freed may still reach `fn`, which has to
  // test for them itself.
  std::vector<ObjectId> ids;
  CollectActiveSubtree(root, ids);
  for (ObjectId id : ids)
    if (auto* object = static_cast<GameObject*>(Object::Resolve(id))) fn(*object);
}

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.GetTransform().Children()) CollectSubtree(child->Owner(), out);
}
}  // namespace

Runtime::Runtime(RuntimeSettings settings) : settings_(settings), serial_(++LastSerial()), screen_(settings.screen) {
  time_.fixedDeltaTime = settings.fixedDeltaTime;
  time_.maximumDeltaTime = settings.maximumDeltaTime;
  LiveRuntimes().push_back(this);
}

// The order matters: objects go first, so their OnDisable and OnDestroy can still find the
// systems; then systems, the last in the list first; then the runtime leaves the live list. Until
// that point Current() can still return it. Only the last runtime to end resets the RunStatic
// fields, as another live run may be using them.
Runtime::~Runtime() {
  for (GameObject* o : std::vector<GameObject*>(scene_.Roots()))
    if (!o->IsDestroyed()) Destroy(o);
  RemoveDestroyed();
  while (!systems_.empty()) RemoveSystem(systems_.back().key);
  std::erase(LiveRuntimes(), this);
  if (LiveRuntimes().empty()) detail::RunStaticBase::ResetAll();
}

// With two runtimes alive the newer is current; when it ends, the older becomes current again.
Runtime* Runtime::Current() { return LiveRuntimes().empty() ? nullptr : LiveRuntimes().back(); }

// [SECTION] systems

void* Runtime::FindSystem(const void* key) const {
  for (const SystemSlot& slot : systems_)
    if (slot.key == key) return slot.system;
  return nullptr;
}

void Runtime::RemoveSystem(const void* key) {
  for (auto it = systems_.begin(); it != systems_.end(); ++it) {
    if (it->key != key) continue;
    // Out of the list first: what the system's destructor does must not find it any more.
    const SystemSlot slot = *it;
    // The slot was copied because erasing invalidates the iterator, and the destructor call below
    // needs its pointer.
    systems_.erase(it);
    slot.destroy(slot.system);
    return;
  }
}

void Runtime::WarnSecondSystem(const char* typeName) const {
  Log::Warn("AddSystem: this runtime already has a system of type {}; the first one stays", typeName);
}

void Runtime::WarnNullSystem(const char* typeName) const {
  Log::Warn("AdoptSystem: no system of type {} was given; the runtime has none", typeName);
}

// [SECTION] frame

void Runtime::Frame(float realDelta) {
  // A negative delta counts as zero, so the clocks never run backwards. The cap holds for every
  // clock but realtimeSinceStartup: with realDelta 0.5, maximumDeltaTime 0.1 and timeScale 0.5,
  // unscaledTime gains 0.1, time and the accumulator gain 0.05, and realtimeSinceStartup gains the
  // full 0.5.
  if (realDelta < 0.0f) realDelta = 0.0f;
  time_.unscaledDeltaTime = std::min(realDelta, time_.maximumDeltaTime);
  time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
  time_.realtimeSinceStartup += realDelta;
  time_.unscaledTime += time_.unscaledDeltaTime;
  time_.time += time_.deltaTime;
  time_.accumulator += time_.deltaTime;
  sequences_.BeginFrame();

  // 2. fixed steps; a tiny tolerance keeps float drift from skipping a step.
  const double step = time_.fixedDeltaTime;
  // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 waits for a later frame. The
  // step > 0 test prevents an endless loop, and a timeScale of 0 holds back steps even if time is
  // left over.
  while (time_.timeScale > 0.0f && step > 0.0 && time_.accumulator >= step - 1e-9) {
    time_.accumulator -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    CallPhase(fixedList_, &Component::FixedUpdate);
    RunHooks(FramePhase::FixedStep);
    sequences_.RunFixedStep();
    time_.inFixedStep = false;
  }

  // 3. input and UI events
  RunHooks(FramePhase::Input);

  // 4. Start of components enabled since the last frame (and of those their Start enabled), Update
  while (!startQueue_.empty()) {
    // Swapping leaves startQueue_ free to take components that a Start enables; the outer loop
    // then starts those in this same frame, before any Update.
    startBatch_.swap(startQueue_);
    for (Component* c : startBatch_) {
      // Cleared even when Start is not called: a component disabled while it waited is dropped
      // here, and enabling it later must be able to queue it again.
      c->startQueued_ = false;
      if (c->enableCalled_ && !c->started_ && !c->IsDestroyed()) {
        c->started_ = true;
        c->Start();
      }
    }
    startBatch_.clear();
  }
  // A component whose Start has just run gets its first Update in the same frame.
  CallPhase(updateList_, &Component::Update);

  // 5. sequences
  sequences_.RunFrameWaits();

  // 6. animation, LateUpdate
  RunHooks(FramePhase::Animation);
  CallPhase(lateList_, &Component::LateUpdate);

  // 7. rendering, end-of-frame sequences
  RunHooks(FramePhase::Render);
  sequences_.RunEndOfFrame();

  // 8. removal
  RemoveDestroyed();
  RunHooks(FramePhase::EndOfFrame);
  ++time_.frameCount;
}

void Runtime::CallPhase(std::vector<Component*>& list, void (Component::*fn)()) {
  // Index loop: components created during the phase are appended (and are not started yet).
  for (size_t i = 0; i < list.size(); ++i) {
    // Read by index each time, since an append may move the list's storage. Disabled components
    // keep their place and are passed over; destroyed ones stay listed until RemoveDestroyed.
    Component* c = list[i];
    if (c->enableCalled_ && c->started_ && !c->destroyed_ && !c->ownerDestroyed_) (c->*fn)();
  }
}

Runtime::HookId Runtime::AddHook(FramePhase phase, std::function<void()> fn) {
  hooks_.push_back({nextHook_, phase, std::move(fn)});
  return nextHook_++;
}

// Only empties the function. The entry stays until RunHooks next passes its phase, so a hook may
// remove itself or another while the list is being walked.
void Runtime::RemoveHook(HookId id) {
  for (Hook& h : hooks_)
    if (h.id == id) h.fn = nullptr;
}

void Runtime::RunHooks(FramePhase phase) {
  bool removed = false;
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase) continue;
    if (!hooks_[i].fn) {
      removed = true;
      continue;
    }
    // The copy also keeps the callable alive if the hook removes itself while it runs.
    auto fn = hooks_[i].fn;  // the hook may add hooks and move the vector
    fn();
  }
  // Erased only after the loop, as erasing inside it would shift the entries still to be visited.
  if (removed) hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](Hook& h) { return !h.fn; }), hooks_.end());
}

// [SECTION] call points

void Runtime::Register(Component& c) {
  // A component is listed only for the phases in its mask, so the others cost no call per frame.
  if (c.phaseMask_ & kPhaseUpdate) updateList_.push_back(&c);
  if (c.phaseMask_ & kPhaseLateUpdate) lateList_.push_back(&c);
  if (c.phaseMask_ & kPhaseFixedUpdate) fixedList_.push_back(&c);
}

// Awake and OnEnable run as a pair, component by component: the second component's Awake comes
// after the first one's OnEnable. Components that have had both calls are passed over, so
// activating a tree again repeats neither.
void Runtime::Activate(GameObject& root) {
  ForEachOfActiveSubtree(root, [this](GameObject& object) {
    // Each call may deactivate or destroy the object or the component: re-checked at every step.
    for (size_t i = 0; i < object.components_.size(); ++i) {
      if (object.destroyed_ || !object.ActiveInHierarchy()) break;
      Component* c = object.components_[i].get();
      if (c->destroyed_) continue;
      if (!c->awakeCalled_) {
        // Set before the call, so an Awake that leads back to Activate is not run twice.
        c->awakeCalled_ = true;
        c->Awake();
      }
      // Tested again because Awake may have disabled or destroyed the component, or switched its
      // object off.
      if (c->enabled_ && !c->enableCalled_ && !c->destroyed_ && !object.destroyed_ && object.ActiveInHierarchy())
        EnableComponent(*c);
    }
  });
}

// Sequences stop on every component reached, enabled or not, while OnDisable goes only to those
// whose OnEnable was called.
void Runtime::Deactivate(GameObject& root) {
  ForEachOfActiveSubtree(root, [this](GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
      Component* c = object.components_[i].get();
      c->StopAllSequences();
      if (c->enableCalled_) DisableComponent(*c);
    }
  });
}

// Start is queued once in a component's life unless it is dropped before running: started_ bars a
// second Start, and startQueued_ bars a second entry when the component is switched off and on
// while it waits.
void Runtime::EnableComponent(Component& c) {
  c.enableCalled_ = true;
  c.OnEnable();
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
}

void Runtime::DisableComponent(Component& c) {
  // Cleared first, so code reached from OnDisable sees the component as disabled and does not
  // deliver the call again.
  c.enableCalled_ = false;
  c.OnDisable();
}

// [SECTION] objects

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
  GameObject& object = scene_.Create(std::move(name), parent);
  return object;
}

// Shared by the Instantiate overloads. A null position or rotation keeps what was copied. Returns
// null if the original is already destroyed.
GameObject* Runtime::CloneTree(const GameObject& original, Transform* parent, bool keepName, const Vector3* position,
                               const Quaternion* rotation) {
  if (original.IsDestroyed()) {
    Log::Warn("Instantiate: '{}' is destroyed", original.Name());
    return nullptr;
  }
  std::vector<bool> active;
  GameObject* root = scene_.CopyTrees({&original}, parent, active).front();
  if (!keepName) root->name_ += "(Clone)";
  // The copy is still inactive here, so placement and layout are finished before any Awake can
  // read them.
  if (position) root->transform_.SetPosition(*position);
  if (rotation) root->transform_.SetRotation(*rotation);
  if (root->transform_.rect_) root->transform_.ApplyLayout();
  // The flag must be set before ActiveInHierarchy is asked, or an active original would give a
  // copy that is never activated.
  root->activeSelf_ = active.front();
  if (root->ActiveInHierarchy()) Activate(*root);
  return root;
}

std::vector<GameObject*> Runtime::InstantiateRoots(const std::vector<const GameObject*>& roots) {
  std::vector<bool> active;
  std::vector<GameObject*> copies = scene_.CopyTrees(roots, nullptr, active);
  // Every root gets its flag before any is activated, so an Awake in the first tree already sees
  // the later trees with their proper active state.
  for (size_t i = 0; i < copies.size(); ++i) copies[i]->activeSelf_ = active[i];
  // A call point in one tree may destroy another, so the roots are looked up again by id before
  // each activation.
  std::vector<ObjectId> ids;
  for (GameObject* c : copies) ids.push_back(c->Id());
  for (ObjectId id : ids)
    if (auto* c = static_cast<GameObject*>(Object::Resolve(id)); c && !c->destroyed_ && c->ActiveInHierarchy())
      Activate(*c);
  return copies;
}

GameObject* Runtime::Instantiate(const GameObject& original, Transform* parent) {
  return CloneTree(original, parent, false, nullptr, nullptr);
}

GameObject* Runtime::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return CloneTree(original, parent, false, &position, &rotation);
}

GameObject* Runtime::Instantiate(const Template& original, Transform* parent) {
  return CloneTree(original.Root(), parent, false, nullptr, nullptr);
}

GameObject* Runtime::Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return CloneTree(original.Root(), parent, false, &position, &rotation);
}

// Marks the whole subtree at once, but queues only its top object, since TearDown walks down from
// there. Null or an object already marked does nothing.
void Runtime::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  if (&object->space_ != &scene_) {
    Log::Warn("Destroy('{}'): only objects of the running scene can be destroyed, not a template's", object->name_);
    return;
  }
  std::vector<GameObject*> subtree;
  CollectSubtree(*object, subtree);
  for (GameObject* o : subtree) {
    o->destroyed_ = true;
    for (auto& c : o->components_) {
      // Copied to each component so that CallPhase can skip it without going through its owner.
      c->ownerDestroyed_ = true;
      c->StopAllSequences();
    }
  }
  destroyedObjects_.push_back(object);
}

// Removes one component and leaves its object alive. OnDisable and OnDestroy wait for
// RemoveDestroyed, but its sequences stop at once.
void Runtime::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  if (&component->owner_->space_ != &scene_) {
    Log::Warn("Destroy: a component of a template cannot be destroyed");
    return;
  }
  component->destroyed_ = true;
  component->StopAllSequences();
  destroyedComponents_.push_back(component);
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
  if (object.transform_.Parent()) {
    Log::Warn("DontDestroyOnLoad('{}'): only root objects can be kept across loads", object.name_);
    return;
  }
  object.persistent_ = true;
}

void Runtime::DestroyAllExceptPersistent() {
  // Goes over a copy of the root list, so the walk does not depend on that list staying unchanged.
  for (GameObject* root : std::vector<GameObject*>(scene_.Roots()))
    if (!root->persistent_) Destroy(root);
}

// Two passes, so every OnDisable in the tree comes before the first OnDestroy, and components can
// still reach each other while they shut down. A component that never had Awake gets no OnDestroy.
void Runtime::TearDown(GameObject& object) {
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->enableCalled_) DisableComponent(*c);
    }
  for (GameObject* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      c->StopAllSequences();  // a teardown call point may have started one
      if (c->awakeCalled_) {
        // Cleared before the call, so a component reached by two teardowns gets OnDestroy once.
        c->awakeCalled_ = false;
        c->OnDestroy();
      }
      c->StopAllSequences();
    }
  object.transform_.DetachFromParent();
}

void Runtime::RemoveDestroyed() {
  size_t removed = 0;
  // OnDestroy may destroy more: repeat until nothing is pending.
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
    std::vector<GameObject*> objects;
    objects.swap(destroyedObjects_);
    std::vector<Component*> components;
    components.swap(destroyedComponents_);
    for (GameObject* o : objects) TearDown(*o);
    for (Component* c : components) {
      if (c->owner_->destroyed_) continue;  // went with its object
      if (c->enableCalled_) DisableComponent(*c);
      if (c->awakeCalled_) {
        c->awakeCalled_ = false;
        c->OnDestroy();
      }
      c->StopAllSequences();
    }
    // The phase lists and the start queue do not own their components, so these entries must go
    // before the components are freed below.
    auto gone = [](Component* c) { return c->destroyed_ || c->owner_->destroyed_; };
    for (auto* list : {&updateList_, &lateList_, &fixedList_, &startQueue_})
      list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
    for (Component* c : components) {
      if (c->owner_->destroyed_) continue;
      auto& owned = c->owner_->components_;
      // This frees the component, as its object's list owns it; the object itself lives on.
      owned.erase(std::find_if(owned.begin(), owned.end(), [c](auto& p) { return p.get() == c; }));
      ++removed;
    }
    // Counted before FreeMarked, while the marked objects still exist. A destroyed tree of three
    // objects plus one component taken off a living object counts as four; components that go with
    // their object are not counted.
    for (auto& o : scene_.Objects())
      if (o->destroyed_) ++removed;
    scene_.FreeMarked();
  }
  lastRemoved_ = removed;
}

// The first match in creation order, not hierarchy order; inactive objects are never found.
GameObject* Runtime::FindWithTag(std::string_view tag) const {
  for (auto& o : scene_.Objects())
    if (!o->destroyed_ && o->tag_ == tag && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

// Appends to `out` without clearing it, so a caller that reuses the vector empties it first.
void Runtime::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (auto& o : scene_.Objects())
    if (!o->destroyed_ && o->tag_ == tag && o->ActiveInHierarchy()) out.push_back(o.get());
}

}  // namespace engine
