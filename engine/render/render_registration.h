#pragma once
// Names the render components and their settings for scene data, and the mesh file asset loader.
namespace engine {

class ComponentRegistry;
class Assets;

/// MeshFilter, MeshRenderer, Light, SpriteRenderer, ParticleSystem.
void RegisterRenderComponents(ComponentRegistry& registry);
/// Mesh files (.ppmesh) as MeshData assets.
void RegisterRenderAssetLoaders(Assets& assets);

}  // namespace engine
