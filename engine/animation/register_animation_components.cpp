#include "engine/animation/register_animation_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/detail/json_reader.h"
#include "engine/core/assets.h"
#include "engine/core/component_registry.h"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed);
}

void RegisterAnimationAssetLoaders(Assets& assets) {
  assets.RegisterLoader<const AnimationClip>([](const std::filesystem::path& file, std::string& error) -> AnimationClipPtr {
    const std::string text = detail::ReadFileText(file, error);
    if (!error.empty()) return nullptr;
    AnimationClipResult r = ParseAnimationClip(text, file.stem().string());
    if (!r.clip) error = file.string() + ": " + r.error;
    return r.clip;
  });
  assets.RegisterLoader<const AnimatorController>(
      [&assets](const std::filesystem::path& file, std::string& error) -> AnimatorControllerPtr {
        const std::string text = detail::ReadFileText(file, error);
        if (!error.empty()) return nullptr;
        const ClipSource clips = [&assets](std::string_view path, std::string& clipError) {
          return assets.Load<AnimationClip>(path, clipError);
        };
        AnimatorControllerResult r = ParseAnimatorController(text, clips);
        if (!r.controller) error = file.string() + ": " + r.error;
        return r.controller;
      });
}

}  // namespace engine
