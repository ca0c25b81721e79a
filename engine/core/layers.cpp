/*
 * Holds the names of layers 0-31 in one process-wide table, built with six names on first use and
 * read by linear search or by index.
 */
#include "engine/core/layers.h"

#include <array>

namespace engine::Layers {

namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "Ground";
    return n;
  }();
  return names;
}
}  // namespace

int NameToLayer(std::string_view name) {
  auto& names = Names();
  // The lowest index wins when two layers share a name. Unnamed slots are skipped, so an empty
  // name gives -1 instead of the first free layer.
  for (int i = 0; i < 32; ++i)
    if (!names[i].empty() && names[i] == name) return i;
  return -1;
}

const std::string& LayerToName(int layer) {
  static const std::string kNone;
  return (layer < 0 || layer > 31) ? kNone : Names()[layer];
}

bool SetName(int layer, std::string name) {
  if (layer < 0 || layer > 31 || name.empty()) return false;
  Names()[layer] = std::move(name);
  return true;
}

void Restore(int layer, std::string name) {
  if (layer >= 0 && layer <= 31) Names()[layer] = std::move(name);
}

uint32_t GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  // With the starting names, "UI" and "Ground" give bits 5 and 8: 32 + 256 = 288.
  for (std::string_view n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
  return mask;
}

}  // namespace engine::Layers
