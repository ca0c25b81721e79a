// Copying a 100-object template with 3 components each vs building the same tree by direct code.
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/common/ratio.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"

namespace {
class Body : public engine::Component {
 public:
  float mass = 1.0f;
  engine::Vector3 velocity;
};
class Tint : public engine::Component {
 public:
  engine::Color color;
  int order = 0;
};
class Link : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  float weight = 0.5f;
};

// Both sides of the benchmark build through this one function, so their trees hold the same
// components and values. Most values differ from the defaults, such as a mass of 2 instead of 1.
void Fill(engine::GameObject& o, int i, engine::GameObject* root) {
  o.GetTransform().SetLocalPosition({float(i), 0, 0});
  auto* b = o.AddComponent<Body>();
  b->mass = 2.0f;
  b->velocity = {1, 2, 3};
  auto* t = o.AddComponent<Tint>();
  t->color = {1, 0, 0, 1};
  t->order = i;
  auto* l = o.AddComponent<Link>();
  // Every link points at the root of its own tree, so the template contains references within
  // itself.
  l->target = root;
  l->weight = 0.25f;
}

double Seconds(const std::function<void()>& fn) { return bench::TimeOnce(fn); }
}  // namespace

int main() {
  auto& registry = engine::ComponentRegistry::Instance();
  // The six fields registered here are the six that Fill sets; a field added to one belongs in the
  // other too.
  registry.Register<Body>("Body").Field("mass", &Body::mass).Field("velocity", &Body::velocity);
  registry.Register<Tint>("Tint").Field("color", &Tint::color).Field("order", &Tint::order);
  registry.Register<Link>("Link").Field("target", &Link::target).Field("weight", &Link::weight);

  engine::Runtime runtime;
  // The template: built once into a frozen space, as a loaded file would be.
  engine::Template tmpl("bench");
  engine::GameObject& root = tmpl.Space().Create("root");
  tmpl.SetRoot(root);
  Fill(root, 0, &root);
  // One root plus 99 direct children makes the 100 objects.
  for (int i = 1; i < 100; ++i) Fill(tmpl.Space().Create("child", &root.GetTransform()), i, &root);

  constexpr int kCopies = 50;
  std::vector<double> ours, direct;
  for (int round = 0; round < 16; ++round) {
    std::vector<engine::GameObject*> made;
    double a = Seconds([&] {
      for (int c = 0; c < kCopies; ++c) made.push_back(runtime.Instantiate(tmpl));
    });
    // Destroying the copies and running a frame stay outside the timed lambdas, so cleanup counts
    // for neither side.
    for (auto* m : made) runtime.Destroy(m);
    runtime.Frame(1.0f / 60.0f);
    made.clear();
    double b = Seconds([&] {
      for (int c = 0; c < kCopies; ++c) {
        engine::GameObject& r = runtime.CreateObject("root(Clone)");
        Fill(r, 0, &r);
        for (int i = 1; i < 100; ++i) Fill(runtime.CreateObject("child", &r.GetTransform()), i, &r);
        made.push_back(&r);
      }
    });
    for (auto* m : made) runtime.Destroy(m);
    runtime.Frame(1.0f / 60.0f);
    // Of 16 rounds 15 are kept, so the median is the eighth value in sorted order.
    if (round > 0) {  // the first round warms caches and allocators
      ours.push_back(a);
      direct.push_back(b);
    }
  }
  double mo = bench::Median(ours), md = bench::Median(direct);
  std::printf("# instantiate: ours %.3f ms, direct %.3f ms for %d copies of 100 objects\n", mo * 1e3, md * 1e3, kCopies);
  // This divides two separate medians: 3 ms against 2 ms prints 1.500, and a value below 1 means
  // that copying the template was faster.
  std::printf("ratio instantiate %.3f\n", mo / md);
  return 0;
}
