/*
 * Checks how mesh modifiers change the quads a graphic has built. A modifier sits on the same
 * object as an Image or Text, and its ModifyMesh runs while that graphic rebuilds, so calling
 * Mesh() is what sets the whole chain going. The tests then read vertices by index, relying on
 * four vertices per quad in the order upper-left, upper-right, lower-right, lower-left.
 */
#include "engine/ui/shadow.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "test_font.h"
#include "ui_test_context.h"

namespace engine::test {
namespace {

/// Adds a bar under the glyphs, from the first glyph's lower-left to the last glyph's lower-right
/// corner, as an underline effect built on the hook does.
class BarUnderText : public MeshModifier {
 public:
  void ModifyMesh(UIMesh& mesh) override {
    if (mesh.VertexCount() <= 2) return;
    // With four vertices per glyph, index 3 is the first quad's lower-left and count - 2 the last
    // quad's lower-right: three glyphs make 12 vertices, so index 10. Both are read before AddQuad
    // changes the count.
    const UIVertex first = mesh.GetVertex(3);
    const UIVertex last = mesh.GetVertex(mesh.VertexCount() - 2);
    const float y = (first.position.y + last.position.y) * 0.5f;
    const Color32 c(0, 0, 0, 255);
    mesh.AddQuad({UIVertex{{first.position.x, y - 1, 0}, {}, c}, UIVertex{{last.position.x, y - 1, 0}, {}, c},
                  UIVertex{{last.position.x, y - 3, 0}, {}, c}, UIVertex{{first.position.x, y - 3, 0}, {}, c}});
  }
};

class MeshModifierTest : public UITest {
 protected:
  MeshModifierTest() { canvas = &OverlayCanvas(); }
  Canvas* canvas = nullptr;
};

TEST_F(MeshModifierTest, ShadowDrawsAnOffsetTintedCopyFirst) {
  GameObject& o = Box("Panel", &canvas->GetTransform(), {0, 0}, {100, 50});
  auto* image = o.AddComponent<Image>();
  image->SetColor(Color(1, 1, 1, 0.5f));
  auto* shadow = o.AddComponent<Shadow>();
  shadow->SetEffectDistance({3, -4});
  const UIMesh& mesh = image->Mesh();
  ASSERT_EQ(mesh.VertexCount(), 8);
  ASSERT_EQ(mesh.IndexCount(), 12);
  // The shadow takes vertices 0 to 3 and the image 4 to 7, so equal corners lie four indices
  // apart. The colour alpha is 0.5 x 0.5 x 255 = 63.75, rounded to 64.
  EXPECT_EQ(mesh.GetVertex(0).position, mesh.GetVertex(4).position + Vector3(3, -4, 0));
  EXPECT_EQ(mesh.GetVertex(0).color, Color32(0, 0, 0, 64)) << "0.5 shadow alpha x 0.5 graphic alpha";
  EXPECT_EQ(mesh.Indices()[0], 0u) << "the shadow's triangles come first";
  EXPECT_EQ(mesh.Indices()[6], 4u);
  shadow->SetEnabled(false);
  EXPECT_EQ(image->Mesh().VertexCount(), 4) << "disabling the effect rebuilds without it";
}

TEST_F(MeshModifierTest, ModifierReadsGlyphCornersAndAddsVertices) {
  GameObject& o = Box("Label", &canvas->GetTransform(), {0, 0}, {600, 100});
  auto* text = o.AddComponent<Text>();
  text->SetFont(ShippedFont());
  text->SetFontSize(40);
  text->SetText("Tap");
  o.AddComponent<BarUnderText>();
  const UIMesh& mesh = text->Mesh();
  ASSERT_EQ(mesh.VertexCount(), 3 * 4 + 4);
  const UIVertex firstLowerLeft = mesh.GetVertex(3), lastLowerRight = mesh.GetVertex(10);
  const UIVertex barTopLeft = mesh.GetVertex(12), barTopRight = mesh.GetVertex(13);
  EXPECT_EQ(barTopLeft.position.x, firstLowerLeft.position.x);
  EXPECT_EQ(barTopRight.position.x, lastLowerRight.position.x);
  EXPECT_FLOAT_EQ(barTopLeft.position.y, (firstLowerLeft.position.y + lastLowerRight.position.y) / 2 - 1);
  text->SetText("");
  EXPECT_EQ(text->Mesh().VertexCount(), 0) << "an empty label gets no bar";
}

TEST_F(MeshModifierTest, ModifierThatMarksTheGraphicAgainGetsOneMoreRebuild) {
  // A modifier whose glyph request grows the font atlas marks its text dirty in the middle of the
  // rebuild: the quads just built point at moved glyphs, so that mark must survive.
  class MarksAgainOnce : public MeshModifier {
   public:
    int calls = 0;
    void ModifyMesh(UIMesh&) override {
      // Only the first call marks the graphic, otherwise it would stay dirty after each rebuild
      // and never settle.
      if (++calls == 1) GetComponent<Graphic>()->SetVerticesDirty();
    }
  };
  GameObject& o = Box("Panel", &canvas->GetTransform(), {0, 0}, {100, 50});
  auto* image = o.AddComponent<Image>();
  auto* modifier = o.AddComponent<MarksAgainOnce>();
  image->Mesh();
  // The mark was set inside the rebuild that Mesh() just ran. Were the flag cleared after the
  // modifiers, it would be lost here and the second Mesh() would not call the modifier again.
  EXPECT_TRUE(image->VerticesDirty());
  image->Mesh();
  EXPECT_EQ(modifier->calls, 2);
  EXPECT_FALSE(image->VerticesDirty());
  image->Mesh();
  EXPECT_EQ(modifier->calls, 2) << "then it settles";
}

}  // namespace
}  // namespace engine::test
