/*
 * Loads scene JSON that names the prank components and their fields, and checks that the objects
 * come out wired as written. The fixture owns a temporary folder, makes it the asset root and puts
 * the previous root back at the end; Load writes the given text there and reads it into the test's
 * runtime. The tests then look objects up by name and compare them with what the fields hold,
 * expect an error for a reference that does not fit, or ask the component registry for methods by
 * name.
 */
#include "game/pranks/register_prank_components.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/animator.h"
#include "engine/core/scene_loader.h"
#include "game/pranks/ani_ctrl.h"
#include "game/pranks/ani_ctrl2.h"
#include "game/pranks/ani_ctrl3.h"
#include "game/pranks/chair.h"
#include "game/pranks/fart_collider.h"
#include "prank_fixture.h"
#include "tests/support/temp_folder.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

/// Scene files in a folder of their own, read with every field name the scene data uses.
class PrankSceneData : public PrankTest {
 protected:
  // Starts from an empty folder, so files left by an earlier run cannot be read by mistake, then
  // writes the controller that the scene's crowd refers to.
  PrankSceneData() {
    fs::remove_all(dir);
    fs::create_directories(dir / "clips");
    // A trigger parameter leads from Idle to Laugh. The path under the folder must match the
    // "controller" entry in the scene, which is relative to the asset root.
    std::ofstream(dir / "clips/crowd.json") << R"({"parameters": [{"name": "Action", "type": "trigger"}],
        "states": [{"name": "Idle"}, {"name": "Laugh"}],
        "transitions": [{"from": "Idle", "to": "Laugh", "conditions": [{"parameter": "Action"}]}]})";
    // The asset store is one instance for the whole process, so its root is remembered here for
    // the destructor to put back.
    previousRoot = engine::Assets::Instance().Root();
    engine::Assets::Instance().SetRoot(dir);
  }
  ~PrankSceneData() override {
    // What was loaded from this folder is dropped and the old root restored before the folder
    // goes, so later tests do not depend on files that no longer exist.
    engine::Assets::Instance().Clear();
    engine::Assets::Instance().SetRoot(previousRoot);
    fs::remove_all(dir);
  }
  // Returns false and describes the problem in error when the scene cannot be loaded.
  bool Load(const std::string& text, engine::LoadError& error) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader opens it.
    std::ofstream(dir / "scene.json") << text;
    return engine::SceneLoader::LoadScene(ctx.Rt(), dir / "scene.json", error);
  }
  // The process tag keeps test programs that run at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("pp_pranks_scene_" + engine::TestProcessTag());
  fs::path previousRoot;
};

TEST_F(PrankSceneData, EverySettingIsReadByItsName) {
  engine::LoadError error;
  // Top-level objects are referred to by name and children by path, as in "Person/Idle". Person's
  // component names children that stand later in the text, so references can only be resolved once
  // the objects exist. The three pranks share the Posed and Gravity rigs, each of which has the
  // limb groups G0 to G2.
  ASSERT_TRUE(Load(R"({"objects": [
    {"name": "Posed", "children": [{"name": "G0"}, {"name": "G1"}, {"name": "G2"}]},
    {"name": "Gravity", "children": [{"name": "G0"}, {"name": "G1"}, {"name": "G2"}]},
    {"name": "GravityMan", "active": false},
    {"name": "Look"},
    {"name": "RootM"}, {"name": "T0"}, {"name": "T1"}, {"name": "C0"}, {"name": "C1"},
    {"name": "Chair", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}, {"type": "Chair"}]},
    {"name": "Book"},
    {"name": "Blast", "components": [{"type": "AudioSource"}]}, {"name": "Jingle", "components": [{"type": "AudioSource"}]},
    {"name": "Slide", "components": [{"type": "AudioSource"}]}, {"name": "Laugh", "components": [{"type": "AudioSource"}]},
    {"name": "Pfff", "components": [{"type": "AudioSource"}]},
    {"name": "Person", "components": [{"type": "Other", "root": "Person/Idle", "ragDollRoot": "Person/Rag",
                                        "Idleman": "Person/Idle", "ragDollMan": "Person/RagLook"}],
     "children": [{"name": "Idle"}, {"name": "Rag", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
                  {"name": "RagLook", "active": false}]},
    {"name": "ChairPrank", "components": [{"type": "AniCtrl", "originalRoot": "Posed", "gravityRoot": "Gravity",
        "gravityMan": "GravityMan", "originalObject": ["Look"], "RootM": "RootM", "bodyTarget": ["T0", "T1"],
        "cetnerTransform": ["C0", "C1"], "chair": "Chair", "other": "Person", "lagDollBook": "Book",
        "blastSound": "Blast", "winSound": "Jingle"}]},
    {"name": "Pants"}, {"name": "Sprite"},
    {"name": "Crowd", "components": [{"type": "Animator", "controller": "clips/crowd.json"}]},
    {"name": "TrousersPrank", "components": [{"type": "AniCtrl2", "originalRoot": "Posed", "gravityRoot": "Gravity",
        "RootM": "RootM", "bodyTarget": ["T0", "T1"], "cetnerTransform": ["C0", "C1"], "pants": "Pants",
        "audianceAnimator": ["Crowd"], "sprite": "Sprite", "dropSound": "Slide", "laughSound": "Laugh"}]},
    {"name": "Gas"}, {"name": "Burst"},
    {"name": "GasPrank", "components": [{"type": "AniCtrl3", "originalRoot": "Posed", "gravityRoot": "Gravity",
        "normalGas": "Gas", "prankGas": "Burst", "other": "Person", "gasSound": "Pfff"}]},
    {"name": "Target", "tag": "TargetPoint", "components": [{"type": "BoxCollider", "isTrigger": true},
                                                             {"type": "ChairCollider"}]},
    {"name": "Cloud", "components": [{"type": "SphereCollider", "isTrigger": true}, {"type": "FartCollider"}]},
    {"name": "Base", "components": [{"type": "AniParents", "originalRoot": "Posed", "gravityRoot": "Gravity"}]}
  ]})",
                   error))
      << error.ToString();
  // Also has to find inactive objects, since the checks on Sprite and Burst below look up objects
  // that are switched off.
  auto find = [this](const char* name) { return ctx.Rt().Find(name); };
  auto* chair = find("ChairPrank")->GetComponent<AniCtrl>();
  ASSERT_NE(chair, nullptr);
  // The field's type decides what a name turns into: a transform for originalRoot, the object
  // itself for gravityMan and a component for chair and other.
  EXPECT_EQ(chair->originalRoot.Get(), &find("Posed")->GetTransform());
  EXPECT_EQ(chair->gravityRoot.Get(), &find("Gravity")->GetTransform());
  EXPECT_EQ(chair->gravityMan.Get(), find("GravityMan"));
  ASSERT_EQ(chair->originalObject.size(), 1u);
  EXPECT_EQ(chair->RootM.Get(), &find("RootM")->GetTransform());
  // Stops the test if the list is short, as the sizes of lists must be known before an element is
  // read.
  ASSERT_EQ(chair->bodyTarget.size(), 2u);
  // Checking the second entry shows that the list keeps the order of the scene data.
  EXPECT_EQ(chair->cetnerTransform[1].Get(), &find("C1")->GetTransform());
  EXPECT_EQ(chair->chair.Get(), find("Chair")->GetComponent<Chair>());
  EXPECT_EQ(chair->other.Get(), find("Person")->GetComponent<Other>());
  EXPECT_EQ(chair->lagDollBook.Get(), &find("Book")->GetTransform());
  auto sound = [&find](const char* name) { return find(name)->GetComponent<engine::AudioSource>(); };
  EXPECT_EQ(chair->blastSound.Get(), sound("Blast"));
  EXPECT_EQ(chair->winSound.Get(), sound("Jingle"));

  auto* trousers = find("TrousersPrank")->GetComponent<AniCtrl2>();
  ASSERT_NE(trousers, nullptr);
  EXPECT_EQ(trousers->pants.Get(), &find("Pants")->GetTransform());
  // Asserted rather than expected, because the next check reads element 0.
  ASSERT_EQ(trousers->audianceAnimator.size(), 1u);
  EXPECT_EQ(trousers->audianceAnimator[0].Get(), find("Crowd")->GetComponent<engine::Animator>());
  EXPECT_EQ(trousers->dropSound.Get(), sound("Slide"));
  EXPECT_EQ(trousers->laughSound.Get(), sound("Laugh"));
  // The scene gives Sprite no "active" entry, unlike GravityMan, so its being off comes from the
  // prank component and not from the data.
  EXPECT_FALSE(find("Sprite")->ActiveSelf()) << "hidden when the prank is created";

  auto* gas = find("GasPrank")->GetComponent<AniCtrl3>();
  ASSERT_NE(gas, nullptr);
  EXPECT_EQ(gas->normalGas.Get(), find("Gas"));
  EXPECT_EQ(gas->gasSound.Get(), sound("Pfff"));
  EXPECT_FALSE(find("Burst")->ActiveSelf()) << "hidden when the prank is created";

  auto* person = find("Person")->GetComponent<Other>();
  // RagLook is a child, so it is looked up by its path, just as the scene refers to it.
  EXPECT_EQ(person->ragDollMan.Get(), find("Person/RagLook"));
  // For these last three it is enough that the type name in the data produced the right component.
  EXPECT_NE(find("Target")->GetComponent<ChairCollider>(), nullptr);
  EXPECT_NE(find("Cloud")->GetComponent<FartCollider>(), nullptr);
  EXPECT_NE(find("Base")->GetComponent<AniParents>(), nullptr);
}

TEST_F(PrankSceneData, AReferenceOfTheWrongKindIsAnErrorNamingTheField) {
  engine::LoadError error;
  // Plain exists but carries no Chair, so finding the object succeeds and only its kind is wrong.
  EXPECT_FALSE(Load(R"({"objects": [{"name": "Plain"},
    {"name": "Prank", "components": [{"type": "AniCtrl", "chair": "Plain"}]}]})",
                    error));
  // The search is case-sensitive: "chair" is the field and "Chair" the component type it asks for,
  // and the message must contain both.
  EXPECT_NE(error.ToString().find("chair"), std::string::npos) << error.ToString();
  EXPECT_NE(error.ToString().find("Chair"), std::string::npos) << error.ToString();
}

// Scene events refer to methods by text, so renaming one of these would still compile and only
// fail when the data is used. Looking the names up in the registry catches that here.
TEST_F(PrankSceneData, EventsCanStartAPrankAndCallTheRagdollByName) {
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find("AniCtrl3");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(type->FindMethod("StartAni"), nullptr);
  const engine::ComponentType* other = engine::ComponentRegistry::Instance().Find("Other");
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other->FindMethod("ChangeRagDoll"), nullptr);
  EXPECT_NE(other->FindMethod("AddForce"), nullptr);
}

}  // namespace
}  // namespace game::test
