// Update of 10,000 components through the frame loop vs a plain loop of virtual calls on them.
// Goal: at most 2.0.
#include <vector>

#include "bench/common/ratio.h"
#include "engine/core/runtime.h"

namespace {
class Spinner : public engine::Component {
 public:
  float angle = 0.0f;
  void Update() override { angle += 0.5f; }
};
}  // namespace

int main() {
  engine::Runtime runtime;
  std::vector<Spinner*> spinners;
  for (int i = 0; i < 10000; ++i) spinners.push_back(runtime.CreateObject("s").AddComponent<Spinner>());
  runtime.Frame(1.0f / 60.0f);  // Start runs once here
  constexpr int kFrames = 200;
  bench::CompareRatio(
      "update_dispatch", [&] { for (int f = 0; f < kFrames; ++f) runtime.Frame(1.0f / 60.0f); },
      [&] {
        for (int f = 0; f < kFrames; ++f)
          for (engine::Component* c : spinners) c->Update();
      });
  return spinners[0]->angle > 0.0f ? 0 : 1;
}
