/*
 * Checks where GridLayoutGroup puts five equal cells for different corners, axes, constraints and
 * paddings. The fixture builds a grid with its pivot in the upper-left corner; a test changes the
 * public settings, steps the context to run the layout, then reads cell corners through Corner. A
 * second test covers inactive children and edits made after a layout.
 */
#include "engine/ui/grid_layout_group.h"

#include "ui_test_context.h"

namespace engine::test {
namespace {

class GridTest : public UITest {
 protected:
  GridTest() {
    Canvas& canvas = OverlayCanvas();
    // Three cells need 3 * 100 + 2 * 10 = 320 units and fit in the width of 340; a fourth would
    // need 430.
    GameObject& g = Rect("Grid", &canvas.GetTransform(),
                         {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .sizeDelta = {340, 500}});
    grid = g.AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    for (int i = 0; i < 5; ++i) cells.push_back(&Rect("Cell" + std::to_string(i), &g.GetTransform()).GetTransform());
  }
  /// Cell i's upper-left corner relative to the grid's upper-left corner.
  Vector2 Corner(int i) const {
    const Transform& c = *cells[i];
    const engine::Rect r = c.ComputedRect();
    // The local position is that of the cell's pivot and the rect is measured from it, so their
    // sum is the corner. Y grows upwards, which makes lower rows negative.
    return {c.LocalPosition().x + r.XMin(), c.LocalPosition().y + r.YMax()};
  }
  GridLayoutGroup* grid = nullptr;
  std::vector<Transform*> cells;
};

TEST_F(GridTest, PlacesCellsByCornerAxisAndConstraint) {
  // With two columns cell 4 is in column 0 of row 2, so its corner is x = 5 and y = -(7 + 2 * 110)
  // = -227. From the upper right, cell 0 starts at 2 * 110 = 220, because the order is mirrored
  // inside the 320 unit block, not against the grid's right edge.
  const struct {
    const char* name;
    GridCorner corner;
    GridAxis axis;
    GridConstraint constraint;
    int count;
    GridPadding padding;
    std::vector<Vector2> corners;  // of cells 0, 1 and 4
  } table[] = {
      {"three fit across", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::Flexible, 0, {},
       {{0, 0}, {110, 0}, {110, -110}}},
      {"fixed two columns with padding", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount,
       2, {5, 0, 7, 0}, {{5, -7}, {115, -7}, {5, -227}}},
      {"from the upper right", GridCorner::UpperRight, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 3, {},
       {{220, 0}, {110, 0}, {110, -110}}},
      {"columns first", GridCorner::UpperLeft, GridAxis::Vertical, GridConstraint::FixedRowCount, 2, {},
       {{0, 0}, {0, -110}, {220, 0}}},
  };
  for (const auto& c : table) {
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    grid->padding = c.padding;
    ctx.Step();
    const int idx[3] = {0, 1, 4};
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(Corner(idx[k]).x, c.corners[k].x, 1e-3f) << c.name << " cell " << idx[k];
      EXPECT_NEAR(Corner(idx[k]).y, c.corners[k].y, 1e-3f) << c.name << " cell " << idx[k];
    }
    EXPECT_EQ(cells[0]->RectData()->sizeDelta, Vector2(100, 100));
  }
}

TEST_F(GridTest, InactiveChildrenTakeNoCellAndLaterEditsSurviveUntilTheGridChanges) {
  ctx.Step();
  cells[1]->Owner().SetActive(false);
  ctx.Step();
  EXPECT_NEAR(Corner(2).x, 110, 1e-3f) << "cell 2 moves up into the free place";
  // A script that nudges a cell after layout keeps its change while the grid stays as it is.
  cells[0]->SetAnchoredPosition({cells[0]->RectData()->anchoredPosition.x, -33});
  ctx.Step(2);
  EXPECT_EQ(cells[0]->RectData()->anchoredPosition.y, -33);
  EXPECT_EQ(grid->ColumnCount(), 3);
  // Four active cells in three columns still need a second row.
  EXPECT_EQ(grid->RowCount(), 2);
}

}  // namespace
}  // namespace engine::test
