#pragma once
// A name-keyed pool of reusable objects. Waiting objects sit deactivated under one group object
// per template name, inside the manager's own object; pools are matched by object name only.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"

namespace framework {

/// The waiting objects of one template name.
struct InstanceSet {
  engine::Ref<engine::GameObject> Parent;                 ///< the group object
  std::vector<engine::Ref<engine::GameObject>> Instaces;  ///< waiting, oldest first

  InstanceSet() = default;
  InstanceSet(engine::Ref<engine::GameObject> parent, std::vector<engine::Ref<engine::GameObject>> instances)
      : Parent(parent), Instaces(std::move(instances)) {}
};

class ObjectManager final : public engine::Component {
 public:
  /// The live manager, or null.
  static ObjectManager* Instance();
  /// Created empty by the manager that becomes the instance.
  static engine::RunStatic<std::unordered_map<std::string, InstanceSet>> objectPool;

  /// A group for `original`'s name with `reserveNum` waiting copies, unless the name has one.
  static void NewTemplate(const engine::GameObject& original, int reserveNum);
  /// A deactivated object of that template (the oldest waiting one, else a new copy at the root);
  /// the caller activates and places it. Null (with a warning) when no manager has woken.
  static engine::GameObject* Pull(const engine::GameObject& original);
  /// Files the object under the group of its name, deactivated. A second push of an object that
  /// already waits is ignored.
  static void Push(engine::GameObject& instance);
  /// Pushes after `time` seconds (real time with `useRealTime`). Dropped when the object has been
  /// pushed, pulled or reserved again meanwhile, or destroyed.
  static void ReservePush(engine::GameObject& instance, float time, bool useRealTime);
  /// Pushes every object in list order, then clears the list.
  static void PushList(std::vector<engine::GameObject*>& instanceList);

  void Awake() override;

 private:
  static inline engine::RunStatic<engine::Ref<ObjectManager>> instance_;
  static InstanceSet& GroupFor(const engine::GameObject& original, int reserveNum);
};

}  // namespace framework
