/*
 * Keeps deactivated objects in static pools keyed by object name, so Pull can hand one out again
 * instead of copying a template each time. NewTemplate, Pull and Push find their pool through
 * GroupFor, which makes the group object when there is none and needs a live manager, so they
 * check Instance first. ReservePush delays a Push and numbers each request; a Pull, a Push or a
 * newer request for the same object makes the older number stale. Objects are filed by their
 * current name, so renaming one between Pull and Push sends it to another pool.
 */
#include "framework/world/object_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/object_space.h"
#include "engine/core/run_static.h"
#include "engine/core/runtime.h"
#include "framework/core/component_extensions.h"
#include "framework/core/single_instance.h"

namespace framework {
namespace {

// The latest reserved push of each object; a push or pull in between makes the reservation stale.
engine::RunStatic<std::unordered_map<uint64_t, uint64_t>> gReserved;
// Awake clears the reservations but not this counter, so a delayed push left from before cannot
// match a number handed out later.
engine::RunStatic<uint64_t> gNextReservation{0};

// Index in the high half, generation in the low: index 1 with generation 2 gives 4294967298, and
// the same index with a new generation gives another key.
uint64_t Key(const engine::GameObject& object) {
  const engine::ObjectId id = object.Id();
  return (uint64_t{id.index} << 32) | id.generation;
}

// The copy takes the original's exact name because Push files by name; under a different one it
// would not return to this template's pool.
engine::GameObject* CopyNamedLike(ObjectManager& manager, const engine::GameObject& original,
                                  engine::Transform* parent) {
  engine::GameObject* copy = manager.Owner().Space().Owner()->Instantiate(original, parent);
  if (copy) copy->SetName(original.Name());
  return copy;
}

bool IsWaiting(const InstanceSet& set, const engine::GameObject& object) {
  return std::any_of(set.Instaces.begin(), set.Instaces.end(),
                     [&](const engine::Ref<engine::GameObject>& r) { return r.Get() == &object; });
}

}  // namespace

engine::RunStatic<std::unordered_map<std::string, InstanceSet>> ObjectManager::objectPool;

ObjectManager* ObjectManager::Instance() { return LiveInstance(instance_); }

void ObjectManager::Awake() {
  if (!ClaimInstance(instance_, *this)) return;
  objectPool->clear();
  gReserved->clear();
}

// Needs a live manager, which the callers check. The reserve count matters only when the group is
// made, and replacing a dead group drops its old waiting list too.
InstanceSet& ObjectManager::GroupFor(const engine::GameObject& original, int reserveNum) {
  ObjectManager& manager = *Instance();
  auto found = objectPool->find(original.Name());
  // A group destroyed from outside (a scene load, say) is made again rather than filled dead.
  if (found != objectPool->end() && found->second.Parent.Get() && !found->second.Parent->IsDestroyed())
    return found->second;
  engine::Runtime& runtime = *manager.Owner().Space().Owner();
  engine::GameObject& group = runtime.CreateObject(original.Name(), &manager.GetTransform());
  std::vector<engine::Ref<engine::GameObject>> waiting;
  for (int i = 0; i < reserveNum; ++i) {
    engine::GameObject* copy = CopyNamedLike(manager, original, &group.GetTransform());
    if (!copy) break;
    copy->SetActive(false);
    waiting.emplace_back(copy);
  }
  return objectPool[original.Name()] = InstanceSet(&group, std::move(waiting));
}

void ObjectManager::NewTemplate(const engine::GameObject& original, int reserveNum) {
  if (!Instance()) {
    engine::Log::Warn("ObjectManager.NewTemplate('{}'): no ObjectManager has woken", original.Name());
    return;
  }
  GroupFor(original, reserveNum);
}

engine::GameObject* ObjectManager::Pull(const engine::GameObject& original) {
  ObjectManager* manager = Instance();
  if (!manager) {
    engine::Log::Warn("ObjectManager.Pull('{}'): no ObjectManager has woken", original.Name());
    return nullptr;
  }
  // With no group yet, the first Pull makes two copies and takes one; the second takes the other,
  // and a third without a Push in between makes a new copy.
  InstanceSet& set = GroupFor(original, 2);
  engine::GameObject* object = nullptr;
  while (!object && !set.Instaces.empty()) {
    object = set.Instaces.front().Get();
    set.Instaces.erase(set.Instaces.begin());
    if (object && object->IsDestroyed()) object = nullptr;  // destroyed while waiting: skipped
  }
  if (!object) object = CopyNamedLike(*manager, original, nullptr);
  if (!object) return nullptr;
  // Cancels a delayed push still pending for this object, which would otherwise take it back while
  // the caller uses it.
  gReserved->erase(Key(*object));
  object->SetActive(false);
  return object;
}

void ObjectManager::Push(engine::GameObject& instance) {
  if (!Instance()) {
    engine::Log::Warn("ObjectManager.Push('{}'): no ObjectManager has woken", instance.Name());
    return;
  }
  if (instance.IsDestroyed()) return;
  InstanceSet& set = GroupFor(instance, 0);
  // Done before the waiting check, so a repeated push still cancels a pending reservation.
  gReserved->erase(Key(instance));
  if (IsWaiting(set, instance)) return;
  set.Instaces.emplace_back(&instance);
  instance.GetTransform().SetParent(&set.Parent->GetTransform());
  instance.SetActive(false);
}

void ObjectManager::ReservePush(engine::GameObject& instance, float time, bool useRealTime) {
  ObjectManager* manager = Instance();
  if (!manager) {
    engine::Log::Warn("ObjectManager.ReservePush('{}'): no ObjectManager has woken", instance.Name());
    return;
  }
  // Reserving the same object twice stores 1, then 2; the first timer finds 2 instead of its own 1
  // and does nothing, so only the latest delay counts.
  const uint64_t reservation = ++gNextReservation;
  gReserved[Key(instance)] = reservation;
  engine::Ref<engine::GameObject> object = &instance;
  ComponentExtensions::DelayExecute(
      *manager, time,
      [object, reservation] {
        engine::GameObject* o = object.Get();
        if (!o) return;
        auto it = gReserved->find(Key(*o));
        if (it == gReserved->end() || it->second != reservation) return;
        Push(*o);
      },
      useRealTime);
}

void ObjectManager::PushList(std::vector<engine::GameObject*>& instanceList) {
  for (engine::GameObject* object : instanceList)
    if (object) Push(*object);
  instanceList.clear();
}

}  // namespace framework
