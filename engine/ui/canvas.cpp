/*
 * Turns the graphics under a canvas into one draw list of vertices, indices and texture batches.
 * Rebuild collects the items and compares them with the signatures of the last build; only a
 * difference leads to Assemble, while a mere move or new sorting order updates the list's
 * placement. Either way the list's version goes up, which tells a reader of the list that it
 * changed. Scale and screen fitting follow the outermost enabled canvas, so nested canvases share
 * its scale.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/object_space.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_scaler_math.h"
#include "engine/ui/detail/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

Color32 Multiply(Color32 c, const Color& m) {
  // Colours are multiplied as fractions of 1: a channel of 255 with a factor of 0.5 becomes 0.5
  // before it is packed again.
  return Color32::From(Color(c.r / 255.0f * m.r, c.g / 255.0f * m.g, c.b / 255.0f * m.b, c.a / 255.0f * m.a));
}

}  // namespace

float Canvas::ScaleFactor() const {
  const Canvas& root = RootCanvas();
  if (root.renderMode != RenderMode::ScreenSpaceOverlay) return 1.0f;
  const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
  return scaler ? scaler->ComputeScale(UISystem::ScreenSize(Owner().Space().Owner())) : 1.0f;
}

float Canvas::PixelsPerUnit() const {
  const Canvas& root = RootCanvas();
  // World canvases have no screen scale, so the root's own density is used, with 1 in place of
  // zero or a negative value.
  return root.renderMode == RenderMode::ScreenSpaceOverlay ? ScaleFactor()
                                                           : (root.dynamicPixelsPerUnit > 0 ? root.dynamicPixelsPerUnit : 1.0f);
}

bool Canvas::IsRootCanvas() const { return &RootCanvas() == this; }

const Canvas& Canvas::RootCanvas() const {
  // Climbs to the top without stopping at the first canvas found, so the outermost enabled one
  // wins. Disabled canvases above are passed over, and without an enabled one above, this canvas
  // is its own root.
  const Canvas* root = this;
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
    if (const Canvas* c = t->Owner().GetComponent<Canvas>(); c && c->Enabled()) root = c;
  return *root;
}

void Canvas::FitToScreen(Vector2 screen) {
  if (!IsRootCanvas() || renderMode != RenderMode::ScreenSpaceOverlay) return;
  Transform& t = GetTransform();
  const float s = ScaleFactor();
  RectTransformData want;
  want.anchorMin = want.anchorMax = want.pivot = {0.5f, 0.5f};
  // Anchors and pivot are centred, so on a 1920 by 1080 screen the canvas sits at (960, 540). The
  // fields below are written only where they differ, so a repeated call with the same screen
  // changes nothing.
  want.anchoredPosition = screen * 0.5f;
  want.sizeDelta = CanvasSizeFor(screen, s);
  const RectTransformData* have = t.RectData();
  const bool same = have && have->anchorMin == want.anchorMin && have->anchorMax == want.anchorMax &&
                    have->pivot == want.pivot && have->anchoredPosition == want.anchoredPosition &&
                    have->sizeDelta == want.sizeDelta;
  if (!same) t.SetRectData(want);
  if (t.LocalScale() != Vector3(s, s, 1.0f)) t.SetLocalScale({s, s, 1.0f});
  if (t.LocalRotation() != Quaternion::Identity()) t.SetLocalRotation(Quaternion::Identity());
  if (t.LocalPosition().z != 0.0f) t.SetLocalPosition({t.LocalPosition().x, t.LocalPosition().y, 0.0f});
}

void Canvas::OnEnable() {
  // The rect has to exist before FitToScreen compares and sets it.
  if (!GetTransform().HasRect()) GetTransform().AddRect();
  forceRebuild_ = true;
  if (UISystem* ui = GetSystem<UISystem>()) ui->RegisterCanvas(*this);
  FitToScreen(UISystem::ScreenSize(Owner().Space().Owner()));
}

void Canvas::OnDisable() {
  if (UISystem* ui = GetSystem<UISystem>()) ui->UnregisterCanvas(*this);
}

bool Canvas::Rebuild(UIRebuildStats& stats) {
  static thread_local std::vector<detail::CanvasItem> items;  // process-wide: a scratch buffer, empty between calls
  detail::WalkCanvas(*this, items, nullptr);
  // For a world canvas the root's version is subtracted: a graphic at 7 under a canvas at 3 gives
  // 4, and a move that raises both by one still gives 4. Overlay vertices include the canvas
  // transform, so there nothing is subtracted.
  const bool world = renderMode == RenderMode::WorldSpace;
  // World vertices are in canvas units: moving the canvas itself changes only its placement.
  const uint64_t rootVersion = world ? GetTransform().WorldVersion() : 0;
  auto signature = [&](const detail::CanvasItem& item) {
    const Graphic& g = *item.graphic;
    return Signature{g.Id(), g.GetTransform().WorldVersion() - rootVersion, g.Tint(), item.alpha};
  };
  // Comparing the counts first also keeps the index into `built_` below in range.
  bool changed = forceRebuild_ || drawList_.space != renderMode || items.size() != built_.size();
  for (size_t i = 0; i < items.size() && !changed; ++i)
    changed = items[i].graphic->VerticesDirty() || !(signature(items[i]) == built_[i]);
  bool placed = false;
  if (world && !(GetTransform().LocalToWorldMatrix() == drawList_.localToWorld)) {
    drawList_.localToWorld = GetTransform().LocalToWorldMatrix();
    placed = true;
  }
  if (drawList_.sortingOrder != sortingOrder) {
    drawList_.sortingOrder = sortingOrder;
    placed = true;
  }
  if (!changed) {
    // Moving or reordering needs a new version but no new vertices.
    if (placed) ++drawList_.version;
    return placed;
  }
  built_.clear();
  for (const detail::CanvasItem& item : items) built_.push_back(signature(item));
  forceRebuild_ = false;
  // A text may grow its font's atlas and move glyphs of texts assembled before it: go again.
  for (int pass = 0; pass < 3; ++pass) {
    Assemble(items, stats);
    bool stale = false;
    for (const detail::CanvasItem& item : items) stale = stale || item.graphic->VerticesDirty();
    // Stops after three passes at the latest. A graphic still dirty then makes the next Rebuild
    // assemble again. Each pass raises the version and counts as a rebuilt canvas, so two passes
    // add 2 to the statistics.
    if (!stale) break;
  }
  return true;
}

void Canvas::Assemble(const std::vector<detail::CanvasItem>& items, UIRebuildStats& stats) {
  UIDrawList& list = drawList_;
  list.space = renderMode;
  list.sortingOrder = sortingOrder;
  list.localToWorld = GetTransform().LocalToWorldMatrix();
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  const bool overlay = renderMode == RenderMode::ScreenSpaceOverlay;
  // Overlay vertices stay in world space; the others are brought into the canvas's own space, and
  // `localToWorld` places them.
  const Matrix4x4 worldToCanvas = overlay ? Matrix4x4::Identity() : GetTransform().WorldToLocalMatrix();
  for (const detail::CanvasItem& item : items) {
    Graphic& g = *item.graphic;
    // Mesh() may rebuild on demand, so the count is read before it to tell whether it did.
    const uint64_t before = g.RebuildCount();
    const UIMesh& mesh = g.Mesh();
    if (g.RebuildCount() != before) ++stats.meshesRebuilt;
    // Skipped before the batch check, so an empty graphic does not split a batch.
    if (mesh.IndexCount() == 0) continue;
    const Matrix4x4 m = overlay ? g.GetTransform().LocalToWorldMatrix()
                                : worldToCanvas * g.GetTransform().LocalToWorldMatrix();
    const Color tint = g.Tint() * Color(1, 1, 1, item.alpha);
    const bool plain = tint == Color::White();
    // Taken before this mesh's vertices are added, to shift its indices: after a first mesh of 4
    // vertices, index 0 of the second becomes 4.
    const auto base = static_cast<uint32_t>(list.vertices.size());
    for (const UIVertex& v : mesh.Vertices()) {
      UIVertex out = v;
      out.position = m.MultiplyPoint3x4(v.position);
      if (!plain) out.color = Multiply(v.color, tint);
      list.vertices.push_back(out);
    }
    TexturePtr texture = g.MainTexture();
    // Only neighbours with the same texture share a batch, which keeps the drawing order: textures
    // A, A, B, A give three batches.
    if (list.batches.empty() || list.batches.back().texture != texture)
      list.batches.push_back({texture, static_cast<uint32_t>(list.indices.size()), 0});
    for (uint32_t i : mesh.Indices()) list.indices.push_back(base + i);
    list.batches.back().indexCount += static_cast<uint32_t>(mesh.IndexCount());
  }
  ++list.version;
  ++stats.canvasesRebuilt;
}

}  // namespace engine
