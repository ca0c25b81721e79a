// The joystick's direction and force through a drag, and the grid positioner's staggered rows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/screen.h"
#include "engine/ui/grid_layout_group.h"
#include "framework/world/grid_cell_positioner.h"
#include "framework/world/joystick_input_manager.h"
#include "tests/engine/ui/ui_test_context.h"

namespace framework::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Records what the joystick publishes. The three events go into separate lists, so a test can
// count them and read direction, force and value of the same move at the same index.
class JoystickTest : public engine::test::UITest {
 protected:
  JoystickTest() {
    // Screen size and density are set before the joystick wakes, so what it derives from them does
    // not depend on the machine.
    engine::Screen::Set(1000, 1920, 420);
    stick = ctx.Spawn("Joystick").AddComponent<JoystickInputManager>();
    stick->ChangeDirectionAction += [this](Vector3 d) { directions.push_back(d); };
    stick->ChangeForceAction += [this](float f) { forces.push_back(f); };
    stick->ChangeValueAction += [this](Vector3 v) { values.push_back(v); };
  }
  // Drops what earlier steps published, so that index 0 is the event of the move that follows.
  void Clear() {
    directions.clear();
    forces.clear();
    values.clear();
  }
  JoystickInputManager* stick = nullptr;
  std::vector<Vector3> directions, values;
  std::vector<float> forces;
};

TEST_F(JoystickTest, DragGivesDirectionAndForceFromWhereTheFingerWentDown) {
  EXPECT_FLOAT_EQ(stick->fixedRadius, 200.0f);
  struct Case {
    Vector2 to;
    Vector3 direction;
    float force;
  };
  // Force is the distance from the centre divided by the radius of 200, at most 1, and direction
  // is the offset at length 1. For {560, 880} the offset is (60, 80) with length 100, which gives
  // (0.6, 0.8) and 0.5. The last row is 200 away on the diagonal, just at full force.
  const Case cases[] = {
      {{500, 800}, {0, 0, 0}, 0.0f},  // on the centre: no direction, no NaN
      {{600, 800}, {1, 0, 0}, 0.5f},
      {{500, 700}, {0, -1, 0}, 0.5f},
      {{800, 800}, {1, 0, 0}, 1.0f},  // past the radius: clamped
      {{560, 880}, {0.6f, 0.8f, 0}, 0.5f},
      {{500 - 141.42f, 800 - 141.42f}, {-0.7071f, -0.7071f, 0}, 1.0f},
  };
  Press({500, 800});
  EXPECT_EQ(stick->touchCenter, (Vector3{500, 800, 0}));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
    Clear();
    Move(c.to);
    // One move publishes once. The check stops the test on an empty list, before the lines below
    // read index 0.
    ASSERT_EQ(forces.size(), 1u);
    EXPECT_NEAR(directions[0].x, c.direction.x, 1e-3f);
    EXPECT_NEAR(directions[0].y, c.direction.y, 1e-3f);
    EXPECT_EQ(directions[0].z, 0.0f);
    EXPECT_NEAR(forces[0], c.force, 1e-3f);
    // The value is direction times force, so the row with (0.6, 0.8) and 0.5 gives (0.3, 0.4).
    EXPECT_NEAR(values[0].x, c.direction.x * c.force, 1e-3f);
    EXPECT_NEAR(values[0].y, c.direction.y * c.force, 1e-3f);
  }

  Clear();
  // The finger is lifted far from the centre, yet the last thing published is rest; listeners
  // would otherwise keep the full force of the drag.
  Release({800, 800});
  EXPECT_EQ(directions, std::vector<Vector3>{Vector3{}});
  EXPECT_EQ(forces, std::vector<float>{0.0f});
  EXPECT_EQ(values, std::vector<Vector3>{Vector3{}});

  // A new touch is a new centre.
  Press({100, 100});
  Clear();
  // 200 above the new centre gives full force straight up. Measured from the old centre at (500,
  // 800) the direction would point down and to the left.
  Move({100, 300});
  EXPECT_EQ(stick->touchCenter, (Vector3{100, 100, 0}));
  EXPECT_NEAR(forces[0], 1.0f, 1e-4f);
  EXPECT_NEAR(directions[0].y, 1.0f, 1e-4f);

  stick->ResetTouchCenter();
  Clear();
  // The same finger position gave full force a moment ago, so the rest published now comes from
  // the reset alone.
  Move({100, 300});
  EXPECT_EQ(forces, std::vector<float>{0.0f});
  EXPECT_EQ(directions, std::vector<Vector3>{Vector3{}});
}

TEST_F(JoystickTest, IdleFramesPublishRestAndAZeroRadiusStillGivesAForce) {
  Clear();
  // Without a touch the joystick still publishes once in each frame, so three steps give three
  // zeros.
  ctx.Step(3);
  EXPECT_EQ(forces, (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(directions.size(), 3u);

  stick->radius = 0;
  // Awake is called again by hand so that the changed radius takes effect; it had already run when
  // the component was added.
  stick->Awake();
  Press({10, 10});
  Clear();
  // Finger on the centre with a radius of zero would be zero divided by zero. The result has to be
  // rest, while the move to {20, 10} gives full force at once.
  Move({10, 10});
  EXPECT_EQ(forces, std::vector<float>{0.0f});
  Clear();
  Move({20, 10});
  EXPECT_EQ(forces, std::vector<float>{1.0f});
  EXPECT_FALSE(std::isnan(directions[0].x));
}

class GridPositionerTest : public engine::test::UITest {
 protected:
  // Builds a grid of 150 by 100 cells, 10 apart vertically, with a positioner on the same object.
  // The entries of `extra` belong to columns, counted from the left.
  GridCellPositioner& Grid(int columns, int cells, std::vector<float> extra) {
    engine::Canvas& canvas = OverlayCanvas();
    engine::GameObject& o = Box("Grid", &canvas.GetTransform(), {0, 0}, {600, 800});
    auto* grid = o.AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->cellSize = {150, 100};
    grid->spacing = {5, 10};
    for (int i = 0; i < cells; ++i) Box("Cell", &o.GetTransform(), {0, 0}, {150, 100});
    auto* positioner = o.AddComponent<GridCellPositioner>();
    positioner->additionalHeight = std::move(extra);
    return *positioner;
  }
  // Lists the children in hierarchy order and includes hidden ones, so an index here is a child's
  // number and not its place in the grid.
  static std::vector<float> Ys(const GridCellPositioner& p) {
    std::vector<float> ys;
    for (const engine::Transform* c : p.GetTransform().Children()) ys.push_back(c->RectData()->anchoredPosition.y);
    return ys;
  }
  static std::vector<float> Xs(const GridCellPositioner& p) {
    std::vector<float> xs;
    for (const engine::Transform* c : p.GetTransform().Children()) xs.push_back(c->RectData()->anchoredPosition.x);
    return xs;
  }
};

TEST_F(GridPositionerTest, EachCellTakesItsRowHeightPlusItsColumnsExtra) {
  GridCellPositioner& p = Grid(3, 5, {0, 40, -25});
  ctx.Step();
  // The first step has laid the grid out. The x positions are kept to show that the positioner
  // changes y alone.
  const std::vector<float> laidOutX = Xs(p);
  ctx.Step();
  // Row r sits at -(100 r + 10 (r + 1)).
  EXPECT_EQ(Ys(p), (std::vector<float>{-10, -10 + 40, -10 - 25, -120, -120 + 40}));
  EXPECT_EQ(Xs(p), laidOutX);
  // Row and column of the last cell handled, counted from zero: index 4 with three columns gives 4
  // / 3 = 1 and 4 % 3 = 1.
  EXPECT_EQ(p.rowNum, 1);
  EXPECT_EQ(p.colNum, 1);

  // A hidden cell takes no place in the grid, so the cells after it move up a place.
  p.GetTransform().GetChild(1)->Owner().SetActive(false);
  ctx.Step(2);
  const std::vector<float> ys = Ys(p);
  // Index 1 is the hidden cell and is left out. Cell 4 is now in place 3, the first column of row
  // 1, so it loses the extra 40 it had before.
  EXPECT_EQ((std::vector<float>{ys[0], ys[2], ys[3], ys[4]}), (std::vector<float>{-10, -10 + 40, -10 - 25, -120}));
}

TEST_F(GridPositionerTest, OneColumnOrFewerLeavesTheGridAloneAndMissingExtrasCountAsZero) {
  for (int columns : {1, 0, -2}) {
    SCOPED_TRACE(columns);
    GridCellPositioner& p = Grid(columns, 3, {50});
    ctx.Step();
    const std::vector<float> before = Ys(p);
    ctx.Step();
    EXPECT_EQ(Ys(p), before);
    // Clears away this grid and its canvas, so the next column count starts with an empty scene.
    ctx.Rt().DestroyAllExceptPersistent();
    ctx.Step();
  }
  GridCellPositioner& p = Grid(2, 4, {5});
  ctx.Step(2);
  // One extra for two columns: the first column moves up by 5, from -10 to -5 and from -120 to
  // -115, and the second stays on the row height.
  EXPECT_EQ(Ys(p), (std::vector<float>{-5, -10, -115, -120}));
}

}  // namespace
}  // namespace framework::test
