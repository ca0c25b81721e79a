#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/rect_transform.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

/// Placement of a scene object and its place in the hierarchy. Owned by its GameObject.
class Transform final : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  ~Transform() override;

  GameObject& Owner() const { return owner_; }

  // [local]
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  // [world]
  Vector3 Position() const;
  void SetPosition(Vector3 p);
  Quaternion Rotation() const;
  void SetRotation(Quaternion q);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  /// World scale ignoring skew, as the product of the chain's local scales.
  Vector3 LossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

  // [conversions]
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  /// Rotation only: directions keep their length.
  Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }
  /// Rotation and scale, no translation.
  Vector3 TransformVector(Vector3 v) const;
  Vector3 InverseTransformVector(Vector3 v) const;

  // [motion]
  void Translate(Vector3 delta, Space space = Space::Self);
  void Rotate(Vector3 eulerDeg, Space space = Space::Self);
  void Rotate(Vector3 axis, float angleDeg, Space space = Space::Self);
  /// Turns about the axis through point, moving the position along.
  void RotateAround(Vector3 point, Vector3 axis, float angleDeg);
  /// Points +Z at target, with +Y as close to worldUp as possible.
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up());

  // [hierarchy]
  Transform* Parent() const { return parent_; }
  /// worldPositionStays keeps the world placement (local values change); false keeps the local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Null (with a warning) when out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// Descendant by a path of child names joined by '/'; null when missing.
  Transform* Find(std::string_view path) const;
  Transform* Root();
  bool IsChildOf(const Transform& ancestor) const;

  // [layout rect]
  bool HasRect() const { return rect_ != nullptr; }
  /// Adds a layout rect with default settings (no-op when there is one).
  void AddRect();
  /// Null when this transform has no layout rect.
  const RectTransformData* RectData() const { return rect_.get(); }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetRectData(const RectTransformData& data);
  /// Lower-left edge offset from the lower-left anchor.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  /// The rect in this transform's own space (pivot at the origin); zero rect without a layout rect.
  Rect ComputedRect() const;
  /// Re-derives local x,y from the layout rect and the parent rect, then does the same for children.
  /// Setting a position (local or world, or re-parenting keeping the world placement) updates the
  /// anchored position instead, so both always agree.
  void ApplyLayout();

  /// Grows whenever this transform's placement or parent changes; plus the parents', it tells
  /// whether the world placement may have changed since last read.
  uint64_t WorldVersion() const;

 private:
  friend class GameObject;
  friend class ObjectSpace;
  friend class Runtime;
  void Touch() { ++version_; }
  void DetachFromParent();
  Rect ParentRect() const;
  /// Where the pivot sits with a zero anchored position, in the parent's space.
  Vector2 AnchorReference() const;

  GameObject& owner_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::unique_ptr<RectTransformData> rect_;
  uint64_t version_ = 1;
};

}  // namespace engine
