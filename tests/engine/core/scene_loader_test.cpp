/*
 * Writes small JSON scenes and templates into a temporary folder, loads them into a real runtime
 * and checks what comes out: field values, references, listeners, copies, or an exact error.
 * Holder has a registered field for each kind of value under test, and its static wake counter
 * shows whether objects really started running. Registration has to come before loading, since the
 * loader finds components, fields, enum names and methods by their registered names. Much of the
 * code is about failure: an error must name the file and the place in it, and must leave the
 * running scene as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/event.h"
#include "engine/core/layers.h"
#include "engine/core/scene_loader.h"
#include "engine/core/template.h"
#include "tests/support/engine_test_context.h"

namespace engine::test {
namespace {

enum class Mode { Walk, Run };

// Settings a component shares with what it configures, as a Def aggregate base: its fields are
// read and copied through the component (the base sits past Component, at an offset).
struct HolderDef {
  float reach = 0.5f;
};

class Holder : public Component, public HolderDef {
 public:
  // One count for all Holders, handed out by reference so that SetUp can set it back to zero.
  static int& Awakes() {
    static int n = 0;
    return n;
  }
  int count = 0;
  float speed = 1.0f;
  std::string label;
  Vector3 offset;
  Color tint;
  Mode mode = Mode::Walk;
  std::vector<float> steps;
  Ref<GameObject> target;
  Ref<Holder> peer;
  Ref<Template> prefab;
  Event<> onFire;
  int fired = 0;
  // Reached from scene data by its registered name. The count shows that a listener from the file
  // was really called.
  void Fire() { ++fired; }
  void Awake() override { ++Awakes(); }
};

void RegisterHolder() {
  RegisterEnumNames<Mode>({{"Walk", 0}, {"Run", 1}});
  // &Holder::reach has the type of a pointer to a member of HolderDef, not of Holder, so
  // registering it also checks that a field of a second base is found at the right offset. The
  // names given here are the keys used in the JSON, and the ones that error messages repeat.
  ComponentRegistry::Instance()
      .Register<Holder>("Holder")
      .Field("count", &Holder::count)
      .Field("speed", &Holder::speed)
      .Field("label", &Holder::label)
      .Field("offset", &Holder::offset)
      .Field("tint", &Holder::tint)
      .Field("mode", &Holder::mode)
      .Field("steps", &Holder::steps)
      .Field("target", &Holder::target)
      .Field("peer", &Holder::peer)
      .Field("prefab", &Holder::prefab)
      .Field("onFire", &Holder::onFire)
      .Field("reach", &Holder::reach)
      .Method("Fire", &Holder::Fire);
}

class SceneData : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterHolder();
    // The test's name is part of the path, so different tests do not write into each other's
    // folder.
    dir = std::filesystem::temp_directory_path() /
          ("pp_scene_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removes what an aborted earlier run may have left. A folder that does not exist is no error
    // here.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Template names inside the JSON are looked up from this root, while Load passes the scene's
    // full path.
    Assets::Instance().SetRoot(dir);
    Holder::Awakes() = 0;
  }
  void TearDown() override {
    // Assets is one instance shared by all tests, so what this test loaded must not stay for the
    // next one. The runtime in ctx is a fixture member and ends only after TearDown.
    Assets::Instance().Clear();
    std::filesystem::remove_all(dir);
  }
  void Write(const std::string& name, const std::string& text) {
    // Creates folders in between too, so a name such as "parts/limb.json" works.
    std::filesystem::create_directories((dir / name).parent_path());
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before anything loads it.
    std::ofstream(dir / name) << text;
  }
  bool Load(const std::string& name, LoadError& error) {
    return SceneLoader::LoadScene(ctx.Rt(), dir / name, error);
  }
  std::filesystem::path dir;
  EngineTestContext ctx;
};

TEST_F(SceneData, SettingsReferencesAndEventsReachComponents) {
  // A refers to B and B/Child, which come later in the file, and B refers back to A. References
  // can therefore be resolved only once all objects exist. The layer "Props" is named by the same
  // file that uses it.
  Write("scene.json", R"({
    "layers": {"9": "Props"},
    "objects": [
      {"name": "A", "tag": "Hero", "layer": "Props", "position": [1, 2, 3], "rotation": [0, 0, 90],
       "components": [{"type": "Holder", "count": 3, "speed": 2.5, "label": "hi", "offset": [1, 2],
                       "tint": "#FF000080", "mode": "Run", "steps": [1, 2, 3], "reach": 3,
                       "target": "B/Child", "peer": "B",
                       "onFire": [{"target": "B", "component": "Holder", "method": "Fire"}]}]},
      {"name": "B", "components": [{"type": "Holder", "peer": "A"}],
       "children": [{"name": "Child", "active": false}]}
    ]})");
  LoadError error;
  ASSERT_TRUE(Load("scene.json", error)) << error.ToString();
  GameObject* a = ctx.Rt().Find("A");
  GameObject* b = ctx.Rt().Find("B");
  ASSERT_TRUE(a && b);
  auto* h = a->GetComponent<Holder>();
  EXPECT_EQ(h->count, 3);
  EXPECT_FLOAT_EQ(h->speed, 2.5f);
  EXPECT_EQ(h->label, "hi");
  // The file gives two numbers, and the missing z becomes 0.
  EXPECT_EQ(h->offset, Vector3(1, 2, 0));
  // The last two hex digits are the alpha: 0x80 is 128, out of 255.
  EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(h->mode, Mode::Run);
  EXPECT_EQ(h->steps, (std::vector<float>{1, 2, 3}));
  EXPECT_FLOAT_EQ(h->reach, 3.0f);
  // B's entry leaves reach out, so it keeps the default from HolderDef.
  EXPECT_FLOAT_EQ(b->GetComponent<Holder>()->reach, 0.5f);
  EXPECT_EQ(a->Tag(), "Hero");
  EXPECT_EQ(a->Layer(), 9);
  // The child is inactive, yet a reference by path still finds it.
  EXPECT_EQ(h->target.Get(), &b->GetTransform().Find("Child")->Owner());
  EXPECT_EQ(h->peer.Get(), b->GetComponent<Holder>()) << "references follow the running copies";
  EXPECT_EQ(b->GetComponent<Holder>()->peer.Get(), h);
  // A and B have one Holder each and Child has none.
  EXPECT_EQ(Holder::Awakes(), 2);
  h->onFire.AddListener([] {});
  EXPECT_EQ(h->onFire.ListenerCount(), 2u) << "data and code listeners both count";
  h->onFire.Invoke();
  EXPECT_EQ(b->GetComponent<Holder>()->fired, 1);
}

TEST_F(SceneData, NestedTemplatesWithOverridesAndIndependentCopies) {
  // A template of two objects, each with a Holder. The rig below uses it twice, once with changes
  // and once as it is.
  Write("parts/limb.json", R"({"object": {"name": "Limb", "components": [{"type": "Holder", "count": 1, "reach": 2}],
                                  "children": [{"name": "Tip", "components": [{"type": "Holder", "label": "tip"}]}]}})");
  // ArmL lists a Holder again with only a speed, which changes the Holder the template already has
  // and leaves its other fields alone. An override's path starts below the nested root ("Tip"),
  // while a reference starts with the name of the outermost object ("Rig/ArmL/Tip").
  Write("rig.json", R"({"object": {"name": "Rig", "children": [
      {"template": "parts/limb.json", "name": "ArmL", "components": [{"type": "Holder", "speed": 4}],
       "overrides": [{"path": "Tip", "components": [{"type": "Holder", "label": "left tip"}], "active": false}]},
      {"template": "parts/limb.json", "name": "ArmR"}],
      "components": [{"type": "Holder", "peer": "Rig/ArmL/Tip"}]}})");
  LoadError error;
  Template* rig = Assets::Instance().LoadTemplate("rig.json", error);
  ASSERT_NE(rig, nullptr) << error.ToString();
  GameObject* one = ctx.Rt().Instantiate(*rig);
  GameObject* two = ctx.Rt().Instantiate(*rig);
  EXPECT_EQ(one->Name(), "Rig(Clone)");
  Transform* leftTip = one->GetTransform().Find("ArmL/Tip");
  ASSERT_NE(leftTip, nullptr);
  auto* armL = one->GetTransform().Find("ArmL")->Owner().GetComponent<Holder>();
  EXPECT_EQ(armL->count, 1) << "kept from the nested template";
  EXPECT_FLOAT_EQ(armL->reach, 2.0f) << "a field of the Def base is copied too";
  EXPECT_FLOAT_EQ(armL->speed, 4.0f) << "overridden by the outer file";
  EXPECT_FALSE(leftTip->Owner().ActiveSelf());
  EXPECT_EQ(leftTip->Owner().Components()[0]->Owner().Name(), "Tip");
  // The new label sits in the first component, so the override edited the Holder that was there
  // and did not append a second one.
  EXPECT_EQ(static_cast<Holder*>(leftTip->Owner().Components()[0].get())->label, "left tip");
  auto* rightTip = static_cast<Holder*>(one->GetTransform().Find("ArmR/Tip")->Owner().Components()[0].get());
  EXPECT_EQ(rightTip->label, "tip") << "the other use of the nested template keeps its values";
  EXPECT_EQ(one->GetComponent<Holder>()->peer.Get(), leftTip->Owner().Components()[0].get());
  EXPECT_NE(two->GetComponent<Holder>()->peer.Get(), one->GetComponent<Holder>()->peer.Get())
      << "each copy refers into itself";
  // Each rig has five Holders: Rig, ArmL, ArmR and the two tips. The left tip is inactive, which
  // leaves 4, and two copies make 8. The template's own objects add nothing, so they never woke.
  EXPECT_EQ(Holder::Awakes(), 2 * 4) << "the inactive tip does not wake";
}

TEST_F(SceneData, ErrorsNameFilePathAndExpectation) {
  // The path is compared as a whole and the message only as a part of the text. An empty path
  // means that the text was refused before there was any value to point at.
  struct Case {
    const char* name;
    const char* scene;
    const char* path;
    const char* message;
  };
  // Each of these two files uses the other, so neither can ever be finished.
  Write("cycle_a.json", R"({"object": {"name": "A", "children": [{"template": "cycle_b.json"}]}})");
  Write("cycle_b.json", R"({"object": {"name": "B", "children": [{"template": "cycle_a.json"}]}})");
  Write("ok_template.json", R"({"object": {"name": "T", "children": [{"name": "C"}]}})");
  // 300 nested arrays, past the limit of 256. It is a named string because the table keeps only a
  // pointer to its characters.
  const std::string deep = std::string(300, '[') + std::string(300, ']');
  Write("bad_template.json", R"({"object": {"name": "T", "components": [{"type": "Holder", "count": "x"}]}})");
  // Places are counted from 0 and lead to the innermost value at fault: in "steps": [1, "x"] that
  // is /steps/1. For a fault inside a template, the path stays at the "template" setting of the
  // scene, and the place within the template goes into the message. Column 28 in the case of 1e400
  // is the number's first digit, as 27 characters stand before it.
  const Case cases[] = {
      {"broken JSON", R"({"objects": [)", "", "not valid JSON"},
      {"not an object", R"([1, 2])", "/", "expected a scene"},
      {"unknown top-level key", R"({"objects": [], "colour": 1})", "/colour", "unknown setting \"colour\""},
      {"unknown component", R"({"objects": [{"components": [{"type": "Nope"}]}]})", "/objects/0/components/0/type",
       "unknown component \"Nope\""},
      {"unknown field", R"({"objects": [{"components": [{"type": "Holder", "bogus": 1}]}]})",
       "/objects/0/components/0/bogus", "unknown setting \"bogus\" of component Holder"},
      {"wrong type", R"({"objects": [{"components": [{"type": "Holder", "count": "3"}]}]})",
       "/objects/0/components/0/count", "expected an integer, got string \"3\""},
      {"wrong element type", R"({"objects": [{"components": [{"type": "Holder", "steps": [1, "x"]}]}]})",
       "/objects/0/components/0/steps/1", "expected a number"},
      {"bad enum name", R"({"objects": [{"components": [{"type": "Holder", "mode": "Fly"}]}]})",
       "/objects/0/components/0/mode", "unknown value \"Fly\""},
      {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": "A/Nope"}]}]})",
       "/objects/0/components/0/target", "reference \"A/Nope\" leads to no object"},
      {"reference to object without that component",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "peer": "B"}]}, {"name": "B"}]})",
       "/objects/0/components/0/peer", "has no"},
      {"unknown listener method",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "onFire": [{"target": "A", "component": "Holder", "method": "Nope"}]}]}]})",
       "/objects/0/components/0/onFire/0/method", "no method \"Nope\""},
      {"unknown listener key",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "onFire": [{"target": "A", "component": "Holder", "method": "Fire", "when": 1}]}]}]})",
       "/objects/0/components/0/onFire/0/when", "unknown setting \"when\" of a listener"},
      {"unknown object key", R"({"objects": [{"colour": 1}]})", "/objects/0/colour", "unknown setting \"colour\""},
      {"unknown layer", R"({"objects": [{"layer": "Lava"}]})", "/objects/0/layer", "expected a layer name"},
      {"bad vector", R"({"objects": [{"position": [1]}]})", "/objects/0/position", "expected an array of 2 or 3"},
      {"bad rect key", R"({"objects": [{"rect": {"pivott": [0, 0]}}]})", "/objects/0/rect/pivott", "unknown setting"},
      {"missing template", R"({"objects": [{"template": "none.json"}]})", "/objects/0/template",
       "none.json: no such file"},
      {"broken nested template", R"({"objects": [{"template": "bad_template.json"}]})", "/objects/0/template",
       "bad_template.json: /object/components/0/count: expected an integer"},
      {"template cycle", R"({"objects": [{"template": "cycle_a.json"}]})", "/objects/0/template",
       "template cycle: cycle_a.json -> cycle_b.json -> cycle_a.json"},
      {"template path out of the assets", R"({"objects": [{"template": "../x.json"}]})", "/objects/0/template",
       "may not leave the assets folder"},
      {"override of a missing child", R"({"objects": [{"template": "ok_template.json", "overrides": [{"path": "Nope"}]}]})",
       "/objects/0/overrides/0/path", "override path \"Nope\" leads to no child of \"T\""},
      // Hostile numbers: beyond double range the JSON library throws out_of_range, beyond float
      // range a conversion is undefined, a huge unsigned wraps to -1 when read as a signed integer.
      {"number beyond double range", R"({"objects": [{"position": [1e400, 0, 0]}]})", "",
       "not valid JSON at line 1, column 28: number overflow parsing '1e400'"},
      {"number beyond float range", R"({"objects": [{"position": [1e39, 0, 0]}]})", "/objects/0/position",
       "expected an array of 2 or 3 numbers"},
      {"float field beyond float range", R"({"objects": [{"components": [{"type": "Holder", "speed": -1e300}]}]})",
       "/objects/0/components/0/speed", "expected a number within float range, got number -1e+300"},
      {"unsigned beyond long long", R"({"objects": [{"components": [{"type": "Holder", "count": 18446744073709551615}]}]})",
       "/objects/0/components/0/count", "expected an integer, got number"},
      {"enum number beyond int", R"({"objects": [{"components": [{"type": "Holder", "mode": 9999999999}]}]})",
       "/objects/0/components/0/mode", "expected an enum value"},
      {"nesting beyond the cap", deep.c_str(), "",
       "nested deeper than 256 levels"},
  };
  // The same file is rewritten for each case and the same runtime is used throughout, while the
  // error starts out empty so that nothing is carried over from the case before.
  for (const Case& c : cases) {
    Write("case.json", c.scene);
    LoadError error;
    EXPECT_FALSE(Load("case.json", error)) << c.name;
    // The scene is named as the file even when the fault lies in a template it uses.
    EXPECT_EQ(error.file, (dir / "case.json").string()) << c.name;
    EXPECT_EQ(error.path, c.path) << c.name << ": " << error.ToString();
    EXPECT_NE(error.message.find(c.message), std::string::npos) << c.name << ": " << error.ToString();
  }
}

TEST_F(SceneData, InputTextInErrorsIsQuotedAndEscaped) {
  // A newline would split the one-line error, an escape sequence would reach the terminal.
  Write("evil\nname.json", R"({"object": {"name": "T"}})");
  // This is an ordinary literal, so the doubled backslashes reach the file as JSON escapes and the
  // parser turns them into real characters: a newline, an ESC, U+009B and a quote. The template
  // named here exists, so the unknown component is the error reported.
  Write("case.json", "{\"objects\": [{\"components\": [{\"type\": \"Evil\\n\\u001b[31m\\u009b\\\"\"}]},"
                     " {\"template\": \"evil\\nname.json\"}]}");
  LoadError error;
  ASSERT_FALSE(Load("case.json", error));
  const std::string text = error.ToString();
  // In a raw string the backslashes are literal: the error must show each control character as
  // visible text, and the quote with a backslash before it.
  EXPECT_NE(text.find(R"(unknown component "Evil\n\x1b[31m\u009b\"")"), std::string::npos) << text;
  Write("case.json", R"({"objects": [{"template": "none\n\u001b.json"}]})");
  ASSERT_FALSE(Load("case.json", error));
  const std::string second = error.ToString();
  EXPECT_NE(second.find(R"(template "none\n\x1b.json" could not be loaded: none\n\x1b.json: no such file)"),
            std::string::npos)
      << second;
  // Here the newline is in a key, which appears both in the path and in the message, so both have
  // to be escaped.
  Write("case.json", R"({"objects": [], "k\n": 1})");
  ASSERT_FALSE(Load("case.json", error));
  const std::string third = error.ToString();
  EXPECT_NE(third.find(R"(case.json: /k\n: unknown setting "k\n" of a scene)"), std::string::npos) << third;
  // The cast matters where char is signed: a byte of 0x80 or more would be negative and count as
  // below 0x20.
  for (const std::string& t : {text, second, third})
    for (char c : t) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << "raw control byte in " << t;
}

TEST_F(SceneData, AFolderOrADeviceIsNotASceneFile) {
  // A folder with a scene's file name, so the name alone cannot tell them apart.
  std::filesystem::create_directories(dir / "folder.json");
  LoadError error;
  EXPECT_FALSE(Load("folder.json", error));
  EXPECT_EQ(error.message, "is a folder, not a file");
  // Reading this device never comes to an end, so it has to be refused by what kind of file it is
  // and not by its content.
  EXPECT_FALSE(SceneLoader::LoadScene(ctx.Rt(), "/dev/zero", error));
  EXPECT_EQ(error.ToString(), "/dev/zero: is not a regular file");
  // A template naming a folder fails the same way, inside the scene's error.
  Write("case.json", R"({"objects": [{"template": "folder.json"}]})");
  EXPECT_FALSE(Load("case.json", error));
  EXPECT_NE(error.message.find("folder.json: is a folder, not a file"), std::string::npos) << error.ToString();
}

TEST_F(SceneData, FailedLoadLeavesTheSceneAsItWas) {
  Write("good.json", R"({"objects": [{"name": "Keep", "components": [{"type": "Holder"}]}]})");
  LoadError error;
  ASSERT_TRUE(Load("good.json", error));
  ctx.Step();
  // Valid until the very last setting of the last object.
  Write("bad.json", R"({"objects": [{"name": "New1", "components": [{"type": "Holder"}]},
                                    {"name": "New2", "components": [{"type": "Holder", "speed": "fast"}]}]})");
  // Keep has already woken, so the count is compared with its value from just before the failed
  // load and not with zero.
  int awakesBefore = Holder::Awakes();
  EXPECT_FALSE(Load("bad.json", error));
  ctx.Step();
  EXPECT_NE(ctx.Rt().Find("Keep"), nullptr);
  EXPECT_EQ(ctx.Rt().Find("New1"), nullptr);
  EXPECT_EQ(Holder::Awakes(), awakesBefore) << "no component of the failed file ever woke";
  // Only Keep is left. This also rules out a New1 that stayed in the scene under another name.
  EXPECT_EQ(ctx.Rt().Scene().Objects().size(), 1u);
  // Layer names a failed scene brought along are taken back too.
  Write("bad_layers.json", R"({"layers": {"20": "Lava"}, "objects": [{"layer": "Lava", "colour": 1}]})");
  EXPECT_FALSE(Load("bad_layers.json", error));
  // NameToLayer answers -1 for a name that no layer has.
  EXPECT_EQ(Layers::NameToLayer("Lava"), -1);
}

TEST_F(SceneData, LoadingASceneReplacesAllButPersistentObjects) {
  Write("one.json", R"({"objects": [{"name": "Old"}, {"name": "Manager"}]})");
  Write("two.json", R"({"objects": [{"name": "New"}]})");
  LoadError error;
  ASSERT_TRUE(Load("one.json", error));
  // Must be called before the second load, which is what would otherwise remove the object.
  ctx.Rt().DontDestroyOnLoad(*ctx.Rt().Find("Manager"));
  ASSERT_TRUE(Load("two.json", error));
  // The step comes first so that removals finished only at the end of a frame are counted too.
  ctx.Step();
  EXPECT_EQ(ctx.Rt().Find("Old"), nullptr);
  EXPECT_NE(ctx.Rt().Find("Manager"), nullptr);
  EXPECT_NE(ctx.Rt().Find("New"), nullptr);
}

TEST_F(SceneData, TemplatesThatFanOutStopAtTheLoadsCapAndNameTheChain) {
  // Seven small files, each with 16 children made from the next: 16^6 objects if all were built.
  for (int level = 0; level < 7; ++level) {
    // Level 6 is the leaf: the loop below tests level < 6 as well, so t6.json gets an empty list
    // of children. Each other level names the next file 16 times.
    std::string children;
    for (int i = 0; level < 6 && i < 16; ++i)
      children += (i ? ", " : "") + std::string(R"({"template": "t)") + std::to_string(level + 1) + R"(.json"})";
    Write("t" + std::to_string(level) + ".json",
          R"({"object": {"name": "L)" + std::to_string(level) + R"(", "children": [)" + children + "]}}");
  }
  Write("scene.json", R"({"objects": [{"name": "Old"}]})");
  Write("fan.json", R"({"objects": [{"template": "t0.json"}]})");
  LoadError error;
  ASSERT_TRUE(Load("scene.json", error)) << error.ToString();
  EXPECT_FALSE(Load("fan.json", error));
  const std::string line = error.ToString();
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_NE(line.find("more than 100000 objects"), std::string::npos) << line;
  // A t2 holds 69905 objects (1 + 16 * 4369), so one fits below the cap of 100000 but two make
  // 139810. The load therefore stops while t1 takes its second copy of t2, and the chain ends
  // there. It begins with the scene file.
  EXPECT_NE(line.find("fan.json -> t0.json -> t1.json -> t2.json)"), std::string::npos) << line;
  ctx.Step();
  EXPECT_NE(ctx.Rt().Find("Old"), nullptr) << "a refused load leaves the scene as it was";

  // A template loaded by itself has the same cap; one below it loads, and the count starts afresh.
  LoadError alone;
  // The same sum stops t1 when it is loaded directly, but now the chain begins with the template
  // itself.
  EXPECT_EQ(Assets::Instance().LoadTemplate("t1.json", alone), nullptr);
  EXPECT_NE(alone.ToString().find("(template chain t1.json -> t2.json)"), std::string::npos) << alone.ToString();
  Template* t3 = Assets::Instance().LoadTemplate("t3.json", alone);
  ASSERT_NE(t3, nullptr) << alone.ToString();
  // Four levels, t3 to t6: 1 + 16 + 256 + 4096 = 4369. Had the objects of the refused loads still
  // counted, this one could not be relied on to fit.
  EXPECT_EQ(t3->ObjectCount(), 1u + 16 + 16 * 16 + 16 * 16 * 16);
}

TEST_F(SceneData, CopiesOfALargeTemplateStopAtTheLoadsDataCap) {
  // 1 MiB of settings copied 80 times: 80 MiB of scene data though each file is small or capped.
  Write("big.json", R"({"object": {"name": "Big", "components": [{"type": "Holder", "label": ")" +
                        std::string(size_t{1} << 20, 'x') + R"("}]}})");
  // The scene's own text stays short, as it names the same template again and again. Only the
  // copies add up.
  std::string objects;
  for (int i = 0; i < 80; ++i) objects += (i ? ", " : "") + std::string(R"({"template": "big.json"})");
  Write("many.json", R"({"objects": [)" + objects + "]}");
  LoadError error;
  EXPECT_FALSE(Load("many.json", error));
  EXPECT_NE(error.ToString().find("copying template \"big.json\" here (1 objects, 1.0 MiB of scene data) would make "
                                  "this load build more than 64.0 MiB of scene data"),
            std::string::npos)
      << error.ToString();
  // 80 copies of a little over 1 MiB pass 64 MiB before the list ends. Which copy is the one too
  // many depends on how the small rest is counted, so only the form of the path is checked.
  EXPECT_TRUE(error.path.starts_with("/objects/") && error.path.ends_with("/template"))
      << "the copy that went past is named: " << error.path;
}

}  // namespace
}  // namespace engine::test
