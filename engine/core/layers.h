#pragma once
// The named table of the 32 physics and render layers. "Default" is 0, "UI" is 5, "Ground" is 8.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::Layers {

inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;
inline constexpr int kGround = 8;

/// -1 for an unknown name.
int NameToLayer(std::string_view name);
/// Empty for an unnamed layer.
const std::string& LayerToName(int layer);
/// Names a layer (scene data may add names); false for an index outside 0-31 or an empty name.
bool SetName(int layer, std::string name);
/// Puts a layer's name back as it was, empty included (undoing a failed scene load).
void Restore(int layer, std::string name);
/// Bit mask of the named layers; unknown names add nothing.
uint32_t GetMask(std::initializer_list<std::string_view> names);
inline constexpr uint32_t kAll = 0xFFFFFFFFu;

}  // namespace engine::Layers
