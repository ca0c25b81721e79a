/*
 * Ties names used by scene data to member pointers of four component types, so that their fields
 * and methods can be reached by string. Each Register call names a type, and the Field and Method
 * calls chained to it name that type's members.
 */
#include "game/posing/register_posing_components.h"

#include "engine/core/component_registry.h"
#include "engine/core/event.h"
#include "game/posing/bone_look.h"
#include "game/posing/ik_control.h"
#include "game/posing/ik_handle_ui.h"
#include "game/posing/keep_out.h"

namespace game {

void RegisterPosingComponents(engine::ComponentRegistry& registry) {
  registry.Register<BoneLook>("BoneLook")
      .Field("bone", &BoneLook::bone)
      .Field("offset", &BoneLook::offset)
      .Field("turn", &BoneLook::turn)
      .Method("Follow", &BoneLook::Follow);
  registry.Register<KeepOut>("KeepOut").Field("radius", &KeepOut::radius);
  // The strings are the keys, so a C++ member can be renamed freely while its string stays the
  // same. IKHandleUI::Bind copies center, maxLength and uiPosRatio, so a later change to them does
  // not reach a knob that is already bound.
  registry.Register<IKControl>("IKControl")
      .Field("use", &IKControl::use)
      .Field("root", &IKControl::root)
      .Field("children", &IKControl::children)
      .Field("fixLookIkControlList", &IKControl::fixLookIkControlList)
      .Field("center", &IKControl::center)
      .Field("centerOffset", &IKControl::centerOffset)
      .Field("handle", &IKControl::handle)
      .Field("handlePoint", &IKControl::handlePoint)
      .Field("minLength", &IKControl::minLength)
      .Field("maxLength", &IKControl::maxLength)
      .Field("uiPosRatio", &IKControl::uiPosRatio)
      .Field("AdditionalPoleAngle", &IKControl::AdditionalPoleAngle)
      .Field("keepOutClearance", &IKControl::keepOutClearance)
      .Method("UpdateChildren", &IKControl::UpdateChildren)
      .Method("SnapHandleToGround", &IKControl::SnapHandleToGround)
      .Method("UpdatePole", &IKControl::UpdatePole);
  // The references, drag state and ring values are left out because Awake, Bind and the press
  // handler fill them at run time.
  registry.Register<IKHandleUI>("IKHandleUI")
      .Field("onDragBegin", &IKHandleUI::onDragBegin)
      .Field("onDragEnd", &IKHandleUI::onDragEnd)
      .Field("onDrag", &IKHandleUI::onDrag)
      .Field("onDragMove", &IKHandleUI::onDragMove)
      .Method("SnapToHandle", &IKHandleUI::SnapToHandle)
      .Method("FollowHandlePoint", &IKHandleUI::FollowHandlePoint)
      .Method("CaptureParentPosition", &IKHandleUI::CaptureParentPosition)
      .Method("FollowDelta", &IKHandleUI::FollowDelta);
}

}  // namespace game
