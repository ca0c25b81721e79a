#pragma once
// The round knob the player drags to pose one limb: a UI element on the stage's world-space canvas,
// placed directly under its control's handle object. After every frame it sits on the control's
// handle point (or on a ring round the limb's joint); while pressed it turns the pointer into a
// wanted handle position once per frame and hands it to its control; its events let a leading
// knob carry other knobs' handles along.
#include "engine/core/camera.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/core/sequence.h"
#include "engine/ui/pointer_handlers.h"
#include "game/stage/stage_handle.h"

namespace game {

class IKControl;

class IKHandleUI final : public StageHandle, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  engine::Event<> onDragBegin;                ///< a press starts a drag
  engine::Event<> onDragEnd;                  ///< every release of the pointer
  engine::Event<> onDrag;                     ///< after every drag step
  engine::Event<engine::Vector3> onDragMove;  ///< after every drag step: target minus pressPosition

  engine::Ref<engine::Transform> cachedTransform;
  engine::Ref<engine::Transform> parentTransform;  ///< the control's handle object
  engine::Ref<IKControl> control;
  engine::Vector3 dragOffset;     ///< handle minus pointer world point at the press (grows with ground lifts)
  engine::Vector3 pressPosition;  ///< this knob's position at the press
  engine::Vector3 pointerWorld;   ///< the pointer's world point at the latest press or step
  engine::SequenceHandle dragRoutine;
  engine::Ref<engine::Transform> ringCenter;  ///< set by Bind when the control's uiPosRatio is not 1
  float ringRatio = 1.0f;
  float ringLength = 0.0f;  ///< world units
  engine::Vector3 parentStartPosition;

  /// The scene's main camera, set by every knob when it starts.
  static inline engine::RunStatic<engine::Ref<engine::Camera>> mainCamera;

  void Bind(IKControl& owner);
  void SnapToHandle();
  void FollowHandlePoint();
  void SetPosition(engine::Vector3 p);
  void ProjectOnRing(engine::Vector3 p);
  void AddFollower(IKHandleUI& other);
  void CaptureParentPosition();
  void FollowDelta(engine::Vector3 delta);
  /// One drag step: pointer to wanted handle position, through the control, then the events.
  void Drag();
  /// Pointer pixels with the depth (minus the camera's z) that lands on the plane z = 0.
  engine::Vector3 GetPointerScreenPoint() const;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  /// A knob hidden while held (the prank starts) ends its drag as a release would, so followers
  /// re-capture and look-at solvers switched off by the press come back on.
  void OnDisable() override;

 private:
  engine::Sequence DragRoutine();
  /// The camera's world point under the pointer; the knob's own position without a camera.
  engine::Vector3 PointerWorldPoint() const;
};

}  // namespace game
