/*
 * Draws a cartoon face from seven child objects and animates it between expressions. Awake makes
 * or adopts the children, and Apply then lays them out on a sphere of the head's radius from the
 * table in LooksOf. SetExpression starts a pop and Update shrinks it back to normal size, after
 * which Update runs the blink clock. Features keep their objects throughout; only their renderer,
 * placement and mesh change.
 */
#include "game/pranks/face.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/pranks/detail/face_shapes.h"

namespace game {

namespace {

using detail::FaceShape;
using engine::Vector3;

/// One feature as a viewer sees the face: its shape, its middle (u right, v up, in head radii
/// from the face's middle), its width and height (head radii) and its turn (degrees,
/// anticlockwise). Right-hand features mirror the left-hand ones.
struct Look {
  // The defaults describe a feature that is not drawn, so an entry in the table must set shown to
  // appear.
  FaceShape shape = FaceShape::Dot;
  float u = 0.0f, v = 0.0f, width = 0.0f, height = 0.0f, turn = 0.0f;
  bool shown = false;
};

// Eye, brow and blush are given once, for the left side; Apply mirrors them for the right.
struct ExpressionLooks {
  Look eye, mouth, brow, blush;
  bool blinks = false;
};

constexpr Look Hidden{};

// Values are in head radii: with a radius of 0.2, Calm's eye width of 0.18 becomes 0.036 units.
// Looks that leave out blinks keep their eyes as they are. A value outside the enum hides every
// feature.
ExpressionLooks LooksOf(Expression e) {
  switch (e) {
    case Expression::Calm:
      return {.eye = {FaceShape::Dot, -0.36f, 0.18f, 0.18f, 0.23f, 0.0f, true},
              .mouth = {FaceShape::ArcDown, 0.0f, -0.36f, 0.42f, 0.2f, 0.0f, true},
              .brow = Hidden,
              .blush = Hidden,
              .blinks = true};
    case Expression::Asleep:
      return {.eye = {FaceShape::Bar, -0.36f, 0.1f, 0.26f, 0.08f, 0.0f, true},
              .mouth = {FaceShape::Dot, 0.06f, -0.38f, 0.12f, 0.1f, 0.0f, true},
              .brow = Hidden,
              .blush = Hidden};
    case Expression::Startled:
      return {.eye = {FaceShape::Dot, -0.36f, 0.2f, 0.24f, 0.3f, 0.0f, true},
              .mouth = {FaceShape::Dot, 0.0f, -0.42f, 0.22f, 0.3f, 0.0f, true},
              .brow = {FaceShape::Bar, -0.38f, 0.56f, 0.26f, 0.07f, -12.0f, true},
              .blush = Hidden};
    case Expression::Laughing:
      return {.eye = {FaceShape::ArcUp, -0.36f, 0.16f, 0.28f, 0.16f, 0.0f, true},
              .mouth = {FaceShape::Dot, 0.0f, -0.38f, 0.46f, 0.3f, 0.0f, true},
              .brow = Hidden,
              .blush = {FaceShape::Dot, -0.6f, -0.12f, 0.22f, 0.13f, 0.0f, true}};
    case Expression::Coughing:
      return {.eye = {FaceShape::Bar, -0.34f, 0.16f, 0.26f, 0.08f, -22.0f, true},
              .mouth = {FaceShape::Dot, 0.05f, -0.4f, 0.22f, 0.17f, 0.0f, true},
              .brow = {FaceShape::Bar, -0.36f, 0.44f, 0.24f, 0.06f, 18.0f, true},
              .blush = Hidden};
    case Expression::Embarrassed:
      return {.eye = {FaceShape::Dot, -0.34f, 0.06f, 0.13f, 0.14f, 0.0f, true},
              .mouth = {FaceShape::Bar, 0.02f, -0.4f, 0.2f, 0.06f, 8.0f, true},
              .brow = {FaceShape::Bar, -0.36f, 0.42f, 0.22f, 0.05f, 16.0f, true},
              .blush = {FaceShape::Dot, -0.58f, -0.12f, 0.26f, 0.15f, 0.0f, true},
              .blinks = true};
    case Expression::Angry:
      return {.eye = {FaceShape::Dot, -0.34f, 0.16f, 0.16f, 0.17f, 0.0f, true},
              .mouth = {FaceShape::ArcUp, 0.0f, -0.42f, 0.36f, 0.16f, 0.0f, true},
              .brow = {FaceShape::Bar, -0.34f, 0.4f, 0.28f, 0.08f, -26.0f, true},
              .blush = Hidden,
              .blinks = true};
  }
  return {};
}

/// A shut eye, for a blink.
constexpr Look kBlink{FaceShape::Bar, -0.36f, 0.16f, 0.24f, 0.06f, 0.0f, true};
constexpr float kBlinkSeconds = 0.12f;
/// A feature's thickness off the head's surface, as a share of its smaller side.
constexpr float kDepth = 0.45f;

// The order here is shared by kRightHand, the colour choice in Awake and perFeature in Apply;
// changing one means changing them all. The names are also the keys by which Awake finds existing
// features.
const char* const kFeatureNames[Face::kFeatureCount] = {"FaceEyeL", "FaceEyeR", "FaceMouth", "FaceBrowL",
                                                        "FaceBrowR", "FaceBlushL", "FaceBlushR"};
/// The features on the viewer's right, which mirror their left-hand twins.
constexpr bool kRightHand[Face::kFeatureCount] = {false, true, false, false, true, false, true};

}  // namespace

void Face::Awake() {
  engine::Runtime* runtime = Owner().Space().Owner();
  // Without a runtime no feature is made; the refs stay null and Apply skips them.
  if (!runtime) return;
  for (int i = 0; i < kFeatureCount; ++i) {
    // A copy of a live face brings its features along: they are taken, not made twice.
    engine::Transform* made = GetTransform().Find(kFeatureNames[i]);
    engine::GameObject& feature = made ? made->Owner() : runtime->CreateObject(kFeatureNames[i], &GetTransform());
    if (!feature.GetComponent<engine::MeshFilter>()) feature.AddComponent<engine::MeshFilter>();
    engine::MeshRenderer* look = feature.GetComponent<engine::MeshRenderer>();
    if (!look) look = feature.AddComponent<engine::MeshRenderer>();
    // Indices 0 and 1 are the eyes, 3 and 4 the brows, 2 the mouth, and the remaining two the
    // blushes.
    look->color = i < 2 || i == 3 || i == 4 ? featureColor : i == 2 ? mouthColor : blushColor;
    look->castShadows = false;
    look->smoothness = 0.6f;
    features_[size_t(i)] = &feature.GetTransform();
    renderers_[size_t(i)] = look;
  }
  // Faces in one stage blink out of step, the same in every run.
  const engine::Transform* parent = GetTransform().Parent();
  const std::string who = Owner().Name() + (parent ? parent->Owner().Name() : std::string());
  // The remainder is 0 to 99, so the interval lies between 2.6 and about 4.18 seconds. Starting
  // the clock halfway brings the first blink after half an interval.
  blinkEvery_ = 2.6f + float(std::hash<std::string>{}(who) % 100) * 0.016f;
  blinkClock_ = blinkEvery_ * 0.5f;
  // The waking expression appears at its normal size, as sinceChange_ starts at kPopSeconds and no
  // pop is running.
  Apply(1.0f, false);
}

// Repeating the current expression returns early, so a caller may set it every frame without
// restarting the pop. A real change also ends a blink, because the new look is applied with its
// own eyes.
void Face::SetExpression(Expression e) {
  if (e == expression) return;
  expression = e;
  sinceChange_ = 0.0f;
  blinking_ = false;
  Apply(1.0f + kPopScale, false);
}

void Face::Update() {
  const float dt = engine::Time::DeltaTime();
  if (sinceChange_ < kPopSeconds) {
    sinceChange_ += dt;
    // The extra size fades with the square of the time left: halfway, at 0.09 seconds, the scale
    // is 1 + 0.35 * 0.25 = 1.0875. The clamp makes the last popping frame land on exactly 1.
    const float left = std::max(0.0f, 1.0f - sinceChange_ / kPopSeconds);
    Apply(1.0f + kPopScale * left * left, false);
    // The blink clock stands still during a pop, so no blink can overwrite the growing eyes.
    return;
  }
  if (!LooksOf(expression).blinks) return;
  blinkClock_ += dt;
  const bool shut = blinkClock_ >= blinkEvery_;
  // With an interval of 3 seconds the eyes shut at 3.0 and the clock restarts at 3.12. Since shut
  // was computed before the restart, the eyes open again on the following frame.
  if (blinkClock_ >= blinkEvery_ + kBlinkSeconds) blinkClock_ = 0.0f;
  // The layout is redone only when the lids change, not on each frame.
  if (shut != blinking_) {
    blinking_ = shut;
    Apply(1.0f, shut);
  }
}

void Face::Apply(float grow, bool blinking) {
  const ExpressionLooks looks = LooksOf(expression);
  // A facing of almost no length cannot be normalized, so it falls back to the default direction.
  const Vector3 out = facing.SqrMagnitude() > 1e-8f ? facing.Normalized() : Vector3{0.0f, 0.0f, -1.0f};
  // Removing the part of world up that lies along the facing leaves an up direction within the
  // face's plane. For a face looking straight up or down nothing is left, and forward is used
  // instead.
  Vector3 up = Vector3::Up() - out * Vector3::Dot(Vector3::Up(), out);
  up = up.SqrMagnitude() > 1e-6f ? up.Normalized() : Vector3::Forward();
  const Vector3 right = Vector3::Cross(out, up);  // the viewer's right, facing the face
  const Look* perFeature[kFeatureCount] = {&looks.eye, &looks.eye, &looks.mouth, &looks.brow,
                                           &looks.brow, &looks.blush, &looks.blush};
  for (int i = 0; i < kFeatureCount; ++i) {
    engine::Transform* t = features_[size_t(i)].Get();
    engine::MeshRenderer* r = renderers_[size_t(i)].Get();
    if (!t || !r) continue;
    // This is a copy, so the mirroring below leaves the shared left-hand entry untouched. A blink
    // replaces the two eyes only.
    Look look = (blinking && i < 2) ? kBlink : *perFeature[i];
    r->SetEnabled(look.shown);
    if (!look.shown) continue;
    if (kRightHand[i]) {
      look.u = -look.u;
      look.turn = -look.turn;
    }
    // This is the depth that puts the feature on a unit sphere: Calm's eye at (-0.36, 0.18) gives
    // about 0.915. The floor of 0.05 keeps the root real for features placed near or beyond the
    // head's outline.
    const float across = std::sqrt(std::max(0.05f, 1.0f - look.u * look.u - look.v * look.v));
    const Vector3 normal = (out * across + right * look.u + up * look.v).Normalized();
    t->SetLocalPosition(normal * radius);
    // The mesh's Z points out at the viewer, so a positive turn about it looks clockwise from the
    // front; the minus sign makes the table's turns anticlockwise.
    t->SetLocalRotation(engine::Quaternion::LookRotation(normal, up) *
                        engine::Quaternion::AngleAxis(-look.turn, {0.0f, 0.0f, 1.0f}));
    const float w = look.width * radius * grow, h = look.height * radius * grow;
    // A bar's height is its stroke: the mesh's own is kBarStroke across.
    const float sy = look.shape == FaceShape::Bar ? h / detail::kBarStroke : h;
    // Depth follows the smaller side as drawn, using h before the bar correction, so thin strokes
    // stay close to the head.
    t->SetLocalScale({w, sy, std::min(w, h) * kDepth});
    if (auto* filter = t->Owner().GetComponent<engine::MeshFilter>()) filter->mesh = detail::FaceShapeMesh(look.shape);
  }
}

}  // namespace game
