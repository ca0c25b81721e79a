// A screen of 200 widgets (100 images, 100 labels of 20 glyphs: 2,000 glyphs) rebuilt after one
// label changed, against a plain loop that writes the same vertex and index arrays from quads
// prepared beforehand (no object model, no dirty tracking, no layout).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/common/ratio.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace engine;

constexpr int kPairs = 100;           // one image and one label each
constexpr int kRebuildsPerRound = 200;

// The environment variable wins over the path built in at compile time, so the program can run
// against a source folder that has moved.
std::string FontPath() {
  const char* root = std::getenv("PRANKPOSE_SOURCE_DIR");
  return (root ? std::string(root) + "/" : std::string(PRANKPOSE_SOURCE_ROOT "/")) + "data/fonts/DejaVuSans.ttf";
}

// The texture pointer is only compared to tell batches apart and is never dereferenced.
struct PlainQuad {
  UIVertex v[4];
  const Texture* texture;
};

}  // namespace

int main() {
  const Result<FontPtr> loaded = Font::LoadFile(FontPath());
  if (loaded.HasError()) {
    std::fprintf(stderr, "%s\n", loaded.GetError().c_str());
    return 1;
  }
  Runtime runtime({.screen = {.width = 1080, .height = 1920, .dpi = 420}});
  UISystem& ui = runtime.AddSystem<UISystem>();
  GameObject& root = runtime.CreateObject("Canvas");
  Canvas* canvas = root.AddComponent<Canvas>();
  std::vector<Text*> labels;
  for (int i = 0; i < kPairs; ++i) {
    // Two columns of 50 rows: y runs from 1900 down to 38 at i = 49, and i = 50 starts again at
    // the top with x = 540.
    const float y = 1900.0f - (i % 50) * 38.0f, x = i < 50 ? 0.0f : 540.0f;
    GameObject& icon = runtime.CreateObject("Icon", &root.GetTransform());
    icon.GetTransform().SetRectData({.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 1},
                                     .anchoredPosition = {x, y}, .sizeDelta = {30, 30}});
    icon.AddComponent<Image>();
    GameObject& label = runtime.CreateObject("Label", &root.GetTransform());
    label.GetTransform().SetRectData({.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 1},
                                      .anchoredPosition = {x + 36, y}, .sizeDelta = {500, 36}});
    Text* t = label.AddComponent<Text>();
    t->SetFont(loaded.Get());
    t->SetFontSize(24);
    // The number keeps eight digits throughout, up to 10000000 + 99 x 7919 = 10783981, so the
    // length is 6 + 8 + 6 = 20 for every label.
    t->SetText("Score:" + std::to_string(10000000 + i * 7919) + "points");  // 20 glyphs, no spaces
    labels.push_back(t);
  }
  // The first, full build stays outside the timing and supplies the quads for the baseline.
  ui.Rebuild();
  const UIDrawList& list = canvas->DrawList();

  // The baseline's input: every quad in screen space with its texture, as one flat array.
  std::vector<PlainQuad> quads;
  // Relies on the canvas writing four vertices per quad. Testing q + 3 also ends the loop at once
  // for an empty list, where size() - 3 would wrap around.
  for (size_t q = 0; q + 3 < list.vertices.size(); q += 4)
    quads.push_back({{list.vertices[q], list.vertices[q + 1], list.vertices[q + 2], list.vertices[q + 3]}, nullptr});
  // Six indices make a quad, so dividing by 6 turns an index range into quad numbers: a batch at
  // 600 with 12,000 indices covers quads 100 to 2099. This needs the quads to have the same order
  // in both arrays.
  for (const UIDrawBatch& b : list.batches)
    for (uint32_t i = b.firstIndex / 6; i < (b.firstIndex + b.indexCount) / 6; ++i) quads[i].texture = b.texture.get();
  std::printf("# %zu vertices, %zu quads, %zu batches\n", list.vertices.size(), quads.size(), list.batches.size());

  int flip = 0;
  auto ours = [&] {
    for (int r = 0; r < kRebuildsPerRound; ++r) {
      labels[static_cast<size_t>(r % kPairs)]->SetText((++flip & 1) ? "Score:99999999points" : "Score:11111111points");
      ui.Rebuild();
    }
  };
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;
  struct Batch {
    const Texture* texture;
    uint32_t first, count;
  };
  std::vector<Batch> batches;
  auto baseline = [&] {
    for (int r = 0; r < kRebuildsPerRound; ++r) {
      // clear keeps the capacity, so once the arrays have grown, later passes write without
      // allocating.
      vertices.clear();
      indices.clear();
      batches.clear();
      const float dx = static_cast<float>(r & 1);
      for (const PlainQuad& q : quads) {
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const UIVertex& v : q.v) vertices.push_back({{v.position.x + dx, v.position.y, 0}, v.uv, v.color});
        // Starts a batch only where the texture changes, so neighbouring quads with the same
        // texture share one. The empty test must come first, as back() needs an element.
        if (batches.empty() || batches.back().texture != q.texture)
          batches.push_back({q.texture, static_cast<uint32_t>(indices.size()), 0});
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
        batches.back().count += 6;
      }
    }
  };
  bench::CompareRatio("ui_rebuild", ours, baseline);
  // The arrays still hold the baseline's last pass. Both replacement texts have 20 characters like
  // the originals, so equal counts show that both sides built the same amount of geometry.
  if (vertices.size() != list.vertices.size() || indices.size() != list.indices.size()) {
    std::fprintf(stderr, "baseline built %zu vertices, ours %zu\n", vertices.size(), list.vertices.size());
    return 1;
  }
  return 0;
}
