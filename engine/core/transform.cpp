/*
 * Stores placement relative to the parent and works out world values by walking the parent
 * pointers on each call, so no world value is cached. World setters convert into the parent's
 * frame and then use the local setters, which bump a version that WorldVersion sums up the chain.
 * With a layout rect, x and y are held twice, as anchored and as local position: position setters
 * derive the anchored one from the local one, while ApplyLayout goes the other way and on into the
 * children.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_space.h"

namespace engine {

Transform::~Transform() = default;

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  // A layout rect keeps its anchored position in step, so the next layout keeps the new place.
  if (rect_) rect_->anchoredPosition = Vector2{p.x, p.y} - AnchorReference();
  Touch();
}

void Transform::SetLocalRotation(Quaternion q) {
  // Products of rotations, as in Rotate, drift from unit length; normalising on each write stops
  // the error from building up.
  localRotation_ = q.Normalized();
  Touch();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  Touch();
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  // Parents multiply from the left, so a point meets this transform's own matrix first and the
  // root's last.
  for (const Transform* p = parent_; p; p = p->parent_)
    m = Matrix4x4::TRS(p->localPosition_, p->localRotation_, p->localScale_) * m;
  return m;
}

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::Rotation() const {
  Quaternion q = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quaternion q) {
  // World rotation is parent times local, so the parent's inverse goes on the left to get the
  // local one.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(p->localScale_, s);
  return s;
}

// Each level scales, then rotates, then translates. With scale 2, position (10, 0, 0) and no
// rotation or parent, (1, 0, 0) becomes (12, 0, 0); InverseTransformPoint takes it back as (12 -
// 10) / 2 = 1.
Vector3 Transform::TransformPoint(Vector3 p) const {
  for (const Transform* t = this; t; t = t->parent_)
    p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
  return p;
}

namespace {
// A zero scale flattens its axis, so the original coordinate can't be recovered; 0 is returned
// there to keep infinities and NaN from a division by zero out of the placement.
Vector3 SafeDivide(Vector3 v, Vector3 s) {
  auto d = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}
}  // namespace

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  // The recursion undoes the root first and this transform last, the reverse of the order in
  // TransformPoint.
  if (parent_) p = parent_->InverseTransformPoint(p);
  return SafeDivide(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 v) const {
  for (const Transform* t = this; t; t = t->parent_) v = t->localRotation_ * Vector3::Scale(t->localScale_, v);
  return v;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
  if (parent_) v = parent_->InverseTransformVector(v);
  return SafeDivide(Quaternion::Inverse(localRotation_) * v, localScale_);
}

void Transform::Translate(Vector3 delta, Space space) {
  // Only the rotation is applied, so a Self delta covers the same world distance whatever the
  // scale.
  if (space == Space::Self) delta = TransformDirection(delta);
  SetPosition(Position() + delta);
}

void Transform::Rotate(Vector3 eulerDeg, Space space) {
  Quaternion q = Quaternion::Euler(eulerDeg);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * Rotation());
}

void Transform::Rotate(Vector3 axis, float angleDeg, Space space) {
  if (space == Space::Self) axis = TransformDirection(axis);
  SetRotation(Quaternion::AngleAxis(angleDeg, axis) * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angleDeg) {
  Quaternion q = Quaternion::AngleAxis(angleDeg, axis);
  // A half turn about Z through (1, 0, 0) takes position (3, 0, 0) to (-1, 0, 0); the rotation
  // then turns by the same amount.
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 dir = target - Position();
  if (dir.SqrMagnitude() < 1e-12f) return;  // no direction to look along
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// Relies on parent_ and the parent's children_ always changing together, so the search finds this
// entry. It doesn't bump the version; SetParent does that once the move is complete.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would make every walk up the parents endless.
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Warn("SetParent: '{}' cannot become a child of its own descendant '{}'", owner_.Name(),
              parent->owner_.Name());
    return;
  }
  if (parent && &parent->owner_.Space() != &owner_.Space()) {
    Log::Warn("SetParent: '{}' and '{}' live in different spaces (a template and the scene)", owner_.Name(),
              parent->owner_.Name());
    return;
  }
  // Activity and world placement depend on the old parent chain, so they are read before
  // detaching.
  bool wasActive = owner_.ActiveInHierarchy();
  Vector3 worldPos = Position();
  Quaternion worldRot = Rotation();
  Vector3 worldScale = LossyScale();
  DetachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
  }
  owner_.OnReparented();
  if (worldPositionStays) {
    // The new parent is already linked, so the conversions and AnchorReference use its frame. A
    // world scale of 2 under a parent scale of 4 becomes a local 0.5.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    if (rect_) rect_->anchoredPosition = Vector2{localPosition_.x, localPosition_.y} - AnchorReference();
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->Rotation()) * worldRot).Normalized() : worldRot;
    localScale_ = parent_ ? SafeDivide(worldScale, parent_->LossyScale()) : worldScale;
  }
  Touch();
  // When local values are kept, the anchored position is the one that holds, and x and y are
  // derived anew from the new parent's rect.
  if (rect_ && !worldPositionStays) ApplyLayout();
  owner_.ActiveInHierarchyMayHaveChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    Log::Warn("GetChild({}) on '{}' with {} children", index, owner_.Name(), ChildCount());
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_.Space().RootIndex(owner_);
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    owner_.Space().SetRootIndex(owner_, index);
    return;
  }
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // Clamped after the removal, so the size is itself a valid slot: of four siblings three remain,
  // and index 3 appends.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// At each level the first child with the name is taken and there is no going back: with two
// children called "Arm", "Arm/Hand" searches just the first. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->owner_.Name() == name) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

// Touch marks one transform without visiting its descendants; the sum lets them notice. Versions
// 3, 1 and 2 give 6, and moving the root makes it 7.
uint64_t Transform::WorldVersion() const {
  uint64_t v = 0;
  for (const Transform* t = this; t; t = t->parent_) v += t->version_;
  return v;
}

// [layout rect]

void Transform::AddRect() {
  if (rect_) return;
  rect_ = std::make_unique<RectTransformData>();
  // Replaces local x and y with what the new rect yields; z is left alone.
  ApplyLayout();
}

// These setters warn and change nothing without a rect, whereas SetRectData creates one. Each lays
// out again because children depend on this rect's size.
#define PP_RECT_SETTER(SETTING, member)                                                     \
  void Transform::Set##SETTING(Vector2 v) {                                                  \
    if (!rect_) {                                                                          \
      Log::Warn("Set" #SETTING " on '{}', which has no layout rect", owner_.Name());         \
      return;                                                                              \
    }                                                                                      \
    rect_->member = v;                                                                     \
    ApplyLayout();                                                                         \
  }
PP_RECT_SETTER(AnchorMin, anchorMin)
PP_RECT_SETTER(AnchorMax, anchorMax)
PP_RECT_SETTER(Pivot, pivot)
PP_RECT_SETTER(AnchoredPosition, anchoredPosition)
PP_RECT_SETTER(SizeDelta, sizeDelta)
#undef PP_RECT_SETTER

void Transform::SetRectData(const RectTransformData& data) {
  if (!rect_) rect_ = std::make_unique<RectTransformData>();
  *rect_ = data;
  ApplyLayout();
}

Vector2 Transform::OffsetMin() const {
  if (!rect_) return {};
  // Anchored x 10, width 100 and pivot 0.5 give a minimum of 10 - 50 = -40; OffsetMax gives 60.
  return rect_->anchoredPosition - Vector2::Scale(rect_->sizeDelta, rect_->pivot);
}

Vector2 Transform::OffsetMax() const {
  if (!rect_) return {};
  return rect_->anchoredPosition + Vector2::Scale(rect_->sizeDelta, Vector2::One() - rect_->pivot);
}

void Transform::SetOffsetMin(Vector2 v) {
  if (!rect_) return;
  // Read before the size changes, because it depends on it. With the maximum at 60, a new minimum
  // of -20 gives size 80 and anchored position -20 + 40 = 20, which leaves the maximum at 60.
  Vector2 max = OffsetMax();
  rect_->sizeDelta = max - v;
  rect_->anchoredPosition = v + Vector2::Scale(rect_->sizeDelta, rect_->pivot);
  ApplyLayout();
}

void Transform::SetOffsetMax(Vector2 v) {
  if (!rect_) return;
  Vector2 min = OffsetMin();
  rect_->sizeDelta = v - min;
  rect_->anchoredPosition = min + Vector2::Scale(rect_->sizeDelta, rect_->pivot);
  ApplyLayout();
}

Rect Transform::ParentRect() const {
  if (parent_ && parent_->rect_) return parent_->ComputedRect();
  return {};
}

Rect Transform::ComputedRect() const {
  if (!rect_) return {};
  Rect parent = ParentRect();
  // Anchors 0 and 1 stretch with the parent: 800 wide with a sizeDelta of -20 gives 780, and pivot
  // 0.5 puts the left edge at -390.
  Vector2 size = Vector2::Scale(rect_->anchorMax - rect_->anchorMin, parent.Size()) + rect_->sizeDelta;
  return {-rect_->pivot.x * size.x, -rect_->pivot.y * size.y, size.x, size.y};
}

Vector2 Transform::AnchorReference() const {
  // A root rect (a canvas) has no parent rect: its anchored position is its local x,y.
  if (!rect_ || !parent_ || !parent_->rect_) return {};
  Rect p = parent_->ComputedRect();
  // Anchors are fractions of the parent rect, measured from its corner. If that spans -400 to 400,
  // anchors 0.25 and 0.75 land at -200 and 200, and pivot 0 picks -200.
  Vector2 aMin = p.Min() + Vector2::Scale(rect_->anchorMin, p.Size());
  Vector2 aMax = p.Min() + Vector2::Scale(rect_->anchorMax, p.Size());
  return aMin + Vector2::Scale(aMax - aMin, rect_->pivot);
}

void Transform::ApplyLayout() {
  if (rect_) {
    Vector2 xy = AnchorReference() + rect_->anchoredPosition;
    localPosition_.x = xy.x;
    localPosition_.y = xy.y;
  }
  Touch();
  // Stops at a child without a rect: rects below it see an empty parent rect, so a change here
  // can't move them within their parent.
  for (Transform* c : children_)
    if (c->rect_) c->ApplyLayout();
}

}  // namespace engine
