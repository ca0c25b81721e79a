#pragma once
// The shipped posable character (data/rig/character.json) instantiated on the posing test stage,
// with helpers to read its parts and drag its knobs through the UI event system.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "engine/setup/engine_setup.h"
#include "game/register_game.h"
#include "tests/game/posing/posing_fixture.h"
#include "tests/support/source_path.h"

namespace game::test {

/// Registers what the rig's data uses and returns the source tree's data/ folder, which a run
/// made without a platform of its own has as its assets folder.
inline std::filesystem::path UseRigData() {
  engine::EngineSetup::Register(RegisterGame);
  return engine::test::SourcePath("data");
}

class CharacterRigTest : public PosingTest {
 protected:
  CharacterRigTest() {
    UseRigData();
    engine::LoadError error;
    const engine::Template* rig = engine::Assets::Instance().LoadTemplate("rig/character.json", error);
    EXPECT_NE(rig, nullptr) << error.ToString();
    if (rig) character = ctx.Rt().Instantiate(*rig, &stage->GetTransform());
    stage->SetActive(true);
    ctx.Step();
  }

  engine::GameObject& Part(std::string_view path) const {
    engine::Transform* t = character->GetTransform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t->Owner();
  }
  engine::Vector3 At(std::string_view path) const { return Part(path).GetTransform().Position(); }
  /// Where the knob of `handle` ("HandleArmL", ...) is.
  engine::Vector3 KnobOf(std::string_view handle) const {
    const engine::Transform* h = character->GetTransform().Find("Knobs")->Find(handle);
    EXPECT_NE(h, nullptr) << handle;
    return h->Find("Knob")->Position();
  }
  /// Presses the knob of `handle`, drags it by `by` over `frames` frames and releases it.
  void DragKnob(std::string_view handle, engine::Vector3 by, int frames = 20) {
    const engine::Vector3 from = KnobOf(handle);
    Down(from);
    for (int i = 1; i <= frames; ++i) MoveTo(from + by * (float(i) / float(frames)));
    Up();
  }

  engine::GameObject* character = nullptr;
};

}  // namespace game::test
