/*
 * Binds the names used in scene data to the prank components' members and methods.
 * RegisterPrankComponents makes one pass over the registry, first giving the names of the
 * Expression values and then one entry per component. The pranks share their common bindings
 * through two layered helpers: LimbFields calls RigFields and adds the limb fields. Each helper
 * returns the builder it was given, so a prank's own fields are chained straight after the shared
 * ones.
 */
#include "game/pranks/register_prank_components.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "game/pranks/ani_ctrl.h"
#include "game/pranks/ani_ctrl2.h"
#include "game/pranks/ani_ctrl3.h"
#include "game/pranks/chair.h"
#include "game/pranks/chair_collider.h"
#include "game/pranks/face.h"
#include "game/pranks/fart_collider.h"
#include "game/pranks/other.h"
#include "game/pranks/person_reaction.h"

namespace game {

namespace {

/// A field declared in a base class (its member pointer names the base, which Field cannot deduce).
template <typename T, typename V, typename Base>
engine::ComponentTypeBuilder<T>& Inherited(engine::ComponentTypeBuilder<T>& b, std::string name, V Base::*member) {
  // Naming V leaves nothing to deduce from the pointer, so a pointer to a base member can convert
  // implicitly to a pointer to a member of T. Even &AniCtrl::RootM would have the base's type,
  // since C++ types a member pointer by the class that declares the member.
  return b.template Field<V>(std::move(name), member);
}

// The bindings common to all four prank types; T must derive from AniParents or be it.
template <typename T>
engine::ComponentTypeBuilder<T>& RigFields(engine::ComponentTypeBuilder<T>& b) {
  Inherited(b, "originalRoot", &AniParents::originalRoot);
  Inherited(b, "gravityRoot", &AniParents::gravityRoot);
  Inherited(b, "gravityMan", &AniParents::gravityMan);
  Inherited(b, "originalObject", &AniParents::originalObject);
  Inherited(b, "winSound", &AniParents::winSound);
  // Looked up through T, so a type that declares its own StartAni binds that one instead of the
  // base's.
  return b.Method("StartAni", &T::StartAni);
}

// For pranks built on SwingingPrank, whose swings read these three; bodyTarget and cetnerTransform
// are lists indexed by limb, so their entries must be in the same order.
template <typename T>
engine::ComponentTypeBuilder<T>& LimbFields(engine::ComponentTypeBuilder<T>& b) {
  RigFields(b);
  Inherited(b, "RootM", &SwingingPrank::RootM);
  Inherited(b, "bodyTarget", &SwingingPrank::bodyTarget);
  // The string has to match the spelling in the scene data, so renaming it here alone would cut
  // the field off from its values.
  return Inherited(b, "cetnerTransform", &SwingingPrank::cetnerTransform);
}

}  // namespace

void RegisterPrankComponents(engine::ComponentRegistry& registry) {
  // Each name is tied to its enumerator and not to a position, so reordering Expression keeps the
  // pairs right; a new value needs its own row.
  engine::RegisterEnumNames<Expression>({{"Calm", int(Expression::Calm)},
                                         {"Asleep", int(Expression::Asleep)},
                                         {"Startled", int(Expression::Startled)},
                                         {"Laughing", int(Expression::Laughing)},
                                         {"Coughing", int(Expression::Coughing)},
                                         {"Embarrassed", int(Expression::Embarrassed)},
                                         {"Angry", int(Expression::Angry)}});
  registry.Register<Face>("Face")
      .Field("radius", &Face::radius)
      .Field("facing", &Face::facing)
      .Field("expression", &Face::expression)
      .Field("featureColor", &Face::featureColor)
      .Field("mouthColor", &Face::mouthColor)
      .Field("blushColor", &Face::blushColor);
  registry.Register<PersonReaction>("PersonReaction")
      .Field("face", &PersonReaction::face)
      .Field("ragDollFace", &PersonReaction::ragDollFace)
      .Field("body", &PersonReaction::body)
      .Field("head", &PersonReaction::head)
      .Field("armL", &PersonReaction::armL)
      .Field("armR", &PersonReaction::armR)
      .Field("animator", &PersonReaction::animator)
      .Field("turnLimit", &PersonReaction::turnLimit);
  // The builder is held in a variable because RigFields takes it by non-const reference, which a
  // temporary cannot bind to.
  auto base = registry.Register<AniParents>("AniParents");
  RigFields(base);

  auto chairPrank = registry.Register<AniCtrl>("AniCtrl");
  LimbFields(chairPrank)
      .Field("chair", &AniCtrl::chair)
      .Field("other", &AniCtrl::other)
      .Field("lagDollBook", &AniCtrl::lagDollBook)
      .Field("blastSound", &AniCtrl::blastSound);

  auto trousersPrank = registry.Register<AniCtrl2>("AniCtrl2");
  LimbFields(trousersPrank)
      .Field("pants", &AniCtrl2::pants)
      .Field("audianceAnimator", &AniCtrl2::audianceAnimator)
      .Field("sprite", &AniCtrl2::sprite)
      .Field("dropSound", &AniCtrl2::dropSound)
      .Field("laughSound", &AniCtrl2::laughSound)
      .Field("victim", &AniCtrl2::victim);

  auto gasPrank = registry.Register<AniCtrl3>("AniCtrl3");
  // Takes the rig fields alone, so RootM, bodyTarget and cetnerTransform are not bound for this
  // prank.
  RigFields(gasPrank)
      .Field("normalGas", &AniCtrl3::normalGas)
      .Field("prankGas", &AniCtrl3::prankGas)
      .Field("fizzleGas", &AniCtrl3::fizzleGas)
      .Field("other", &AniCtrl3::other)
      .Field("gasSound", &AniCtrl3::gasSound);

  // Only the two methods without parameters are bound; Topple needs a direction and is left to
  // callers in code.
  registry.Register<Other>("Other")
      .Field("root", &Other::root)
      .Field("ragDollRoot", &Other::ragDollRoot)
      .Field("Idleman", &Other::Idleman)
      .Field("ragDollMan", &Other::ragDollMan)
      .Method("ChangeRagDoll", &Other::ChangeRagDoll)
      .Method("AddForce", &Other::AddForce);

  registry.Register<Chair>("Chair")
      .Method("AddForce", &Chair::AddForce)
      .Method("SetColliderToTrigger", &Chair::SetColliderToTrigger);
  registry.Register<ChairCollider>("ChairCollider");
  // Has no fields to bind: Awake finds the play screen itself, and the list of targets inside is
  // state of the running game.
  registry.Register<FartCollider>("FartCollider");
}

}  // namespace game
