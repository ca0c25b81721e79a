#pragma once
// Explicit registration of the UI's components (for scene data) and asset loaders; app/ calls
// these once, next to the other modules' registrations.
namespace engine {

class ComponentRegistry;
class Assets;

void RegisterUiComponents(ComponentRegistry& registry);
/// Fonts (.ttf), textures (.png), sprite atlases (.json sidecar), sprites ("picture.png" for a
/// whole texture, "atlas.json#Name" for an atlas region), animation curves and colours (.json).
void RegisterUiAssetLoaders(Assets& assets);

}  // namespace engine
