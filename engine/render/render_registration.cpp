/*
 * Tells the component registry which enum values, components, fields and methods scene data can
 * reach by name, and gives the asset system a loader that turns mesh files into shared mesh data.
 * Each field ties a string to a member pointer, so a C++ member can be renamed without touching
 * data, whereas changing the string cuts off data that uses the old name.
 */
#include "engine/render/render_registration.h"

#include "engine/core/assets.h"
#include "engine/core/component_registry.h"
#include "engine/render/light.h"
#include "engine/render/mesh_file.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  // The numbers must equal the enumerators' values in primitives.h, where Box is 0 and RoundedBox
  // is 6. Inserting a shape in the middle of the enum shifts the later ones, and this table has to
  // shift with them.
  RegisterEnumNames<PrimitiveShape>({{"Box", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Cylinder", 3}, {"Plane", 4},
                                     {"Quad", 5}, {"RoundedBox", 6}});
  RegisterEnumNames<Shading>({{"Lit", 0}, {"Unlit", 1}});
  RegisterEnumNames<BlendMode>({{"Opaque", 0}, {"Transparent", 1}, {"Additive", 2}});
  registry.Register<MeshFilter>("MeshFilter")
      .Field("mesh", &MeshFilter::mesh)
      .Field("shape", &MeshFilter::shape)
      .Field("size", &MeshFilter::size)
      .Field("cornerRadius", &MeshFilter::cornerRadius)
      .Field("segments", &MeshFilter::segments);
  registry.Register<MeshRenderer>("MeshRenderer")
      .Field("color", &MeshRenderer::color)
      .Field("texture", &MeshRenderer::texture)
      .Field("uvScale", &MeshRenderer::uvScale)
      .Field("shading", &MeshRenderer::shading)
      .Field("blend", &MeshRenderer::blend)
      .Field("smoothness", &MeshRenderer::smoothness)
      .Field("castShadows", &MeshRenderer::castShadows)
      .Field("receiveShadows", &MeshRenderer::receiveShadows);
  registry.Register<Light>("Light")
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("shadows", &Light::shadows)
      .Field("shadowStrength", &Light::shadowStrength)
      .Field("skyAmbient", &Light::skyAmbient)
      .Field("groundAmbient", &Light::groundAmbient);
  registry.Register<SpriteRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder);
  // The settings up to seed are inherited from ParticleEmitterDef, and the emitter takes them up
  // only when it is rebuilt, so a change at run time needs Restart. burstCount is different: it is
  // read at each Play.
  registry.Register<ParticleSystem>("ParticleSystem")
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("speed", &ParticleSystem::speed)
      .Field("direction", &ParticleSystem::direction)
      .Field("spreadDeg", &ParticleSystem::spreadDeg)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSizeScale", &ParticleSystem::endSizeScale)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("seed", &ParticleSystem::seed)
      .Field("burstCount", &ParticleSystem::burstCount)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("additive", &ParticleSystem::additive)
      .Field("sortingOrder", &ParticleSystem::sortingOrder)
      .Field("overScene", &ParticleSystem::overScene)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Restart", &ParticleSystem::Restart);
}

void RegisterRenderAssetLoaders(Assets& assets) {
  assets.RegisterLoader<const MeshData>(
      [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<const MeshData> {
        Result<MeshData> mesh = LoadMeshFile(file.string());
        // A failed load hands the loader's message on unchanged and returns null in place of an
        // asset.
        if (mesh.HasError()) {
          error = mesh.GetError();
          return nullptr;
        }
        // The mesh is shared as const, so one holder of the asset cannot alter it for the others.
        return std::make_shared<const MeshData>(std::move(mesh).Get());
      });
}

}  // namespace engine
