#include "engine/animation/register_animation_components.h"

#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/quoted.h"
#include "engine/core/component_registry.h"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed);
}

void RegisterAnimationAssetLoaders(Assets& assets) {
  assets.RegisterLoader<const AnimationClip>([](const std::filesystem::path& file, std::string& error) -> AnimationClipPtr {
    FileResult<std::string> text = Files::ReadText(file);
    if (!text.Ok()) return error = text.message, nullptr;
    AnimationClipResult r = ParseAnimationClip(text.value, file.stem().string());
    if (!r.clip) error = Escaped(file.string(), 4096) + ": " + r.error;
    return r.clip;
  });
  assets.RegisterLoader<const AnimatorController>(
      [&assets](const std::filesystem::path& file, std::string& error) -> AnimatorControllerPtr {
        FileResult<std::string> text = Files::ReadText(file);
        if (!text.Ok()) return error = text.message, nullptr;
        const ClipSource clips = [&assets](std::string_view path, std::string& clipError) {
          return assets.Load<AnimationClip>(path, clipError);
        };
        AnimatorControllerResult r = ParseAnimatorController(text.value, clips);
        if (!r.controller) error = Escaped(file.string(), 4096) + ": " + r.error;
        return r.controller;
      });
}

}  // namespace engine
