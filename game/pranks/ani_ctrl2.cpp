/*
 * Gives the shared swinging prank its trousers-specific parts: two swings, the endings and the
 * focus. A win starts the slide as a sequence of its own, so the sounds, sprite and reactions do
 * not wait for it to finish. A loss only triggers reactions, with the wearer and the audience both
 * told where the prankster is.
 */
#include "game/pranks/ani_ctrl2.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

namespace {
// The swings turn the targets clockwise (+x towards -y).
constexpr SwingingPrank::Swing kTrousersSwings[] = {{0, 80.0f, -25.0f, false}, {1, 80.0f, -25.0f, false}};
}  // namespace

std::span<const SwingingPrank::Swing> AniCtrl2::Swings() const { return kTrousersSwings; }

void AniCtrl2::Awake() {
  if (engine::GameObject* s = sprite.Get()) s->SetActive(false);
}

engine::Sequence AniCtrl2::PantsDownRoutine() {
  co_await engine::NextFixedStep{};
  for (;;) {
    // The reference is looked up again on each step, so the slide ends with a warning if it
    // becomes empty on the way.
    engine::Transform* p = pants.Get();
    if (!p) {
      engine::Log::Warn("trousers prank on '{}' has no pants to slide down", Name());
      co_return;
    }
    p->SetLocalPosition(p->LocalPosition() - engine::Vector3::Up() * (kPantsDownSpeed * engine::Time::FixedDeltaTime()));
    // The height is tested after the move and not clamped, so the trousers may stop a little below
    // the limit. With a step of 0.02 s they drop 0.08 at a time: from 0.45 they pass 0.13 and stop
    // at 0.05.
    if (p->LocalPosition().y <= kPantsDownHeight) co_return;
    co_await engine::NextFixedStep{};
  }
}

void AniCtrl2::PlayWin() {
  StartSequence(PantsDownRoutine());
  PlaySound(dropSound);
  if (engine::GameObject* s = sprite.Get()) s->SetActive(true);
  for (auto& audience : audianceAnimator)
    if (engine::Animator* a = audience.Get()) a->SetTrigger(kAudienceTrigger);
  PlaySound(laughSound);
  if (PersonReaction* wearer = victim.Get()) wearer->React(Reaction::CoverUp);
  AudienceReact(Reaction::Laugh);
}

void AniCtrl2::PlayLoss() {
  if (PersonReaction* wearer = victim.Get()) wearer->React(Reaction::Catch, PranksterAt());
  AudienceReact(Reaction::Gasp);
}

void AniCtrl2::AudienceReact(Reaction reaction) {
  for (auto& audience : audianceAnimator)
    if (PersonReaction* person = ReactionOf(audience.Get())) person->React(reaction, PranksterAt());
}

engine::Vector3 AniCtrl2::Focus() const {
  const engine::Transform* p = pants.Get();
  return p ? p->Position() + engine::Vector3{0.0f, 0.35f, 0.0f} : engine::Vector3{};
}

}  // namespace game
