#pragma once
// Makes the Animator known to scene data and teaches the asset store to read clips and controllers.

namespace engine {

class Assets;
class ComponentRegistry;

/// Animator, with its settings "controller" (an asset path) and "speed".
void RegisterAnimationComponents(ComponentRegistry& registry);
/// AnimationClip and AnimatorController from their JSON files; controllers load their clips
/// through the same store, so a clip named by several controllers is read once.
void RegisterAnimationAssetLoaders(Assets& assets);

}  // namespace engine
