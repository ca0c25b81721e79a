/*
 * Connects animation to the component registry and the asset store. Each loader reads the file's
 * text, parses it and returns a shared asset, or returns null with the error filled in. A
 * controller's parser gets a callback that goes back into the same store for its clips, so loading
 * one controller can trigger nested clip loads.
 */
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
    // The comma expression assigns the error first, then yields the null pointer as the return
    // value.
    if (!text.Ok()) return error = text.message, nullptr;
    // The clip is named after the file: "clips/audience_idle.json" passes "audience_idle".
    Result<AnimationClipPtr> clip = ParseAnimationClip(text.value, file.stem().string());
    if (clip.HasError()) return error = Escaped(file.string(), 4096) + ": " + clip.GetError(), nullptr;
    return std::move(clip).Get();
  });
  assets.RegisterLoader<const AnimatorController>(
      [&assets](const std::filesystem::path& file, std::string& error) -> AnimatorControllerPtr {
        FileResult<std::string> text = Files::ReadText(file);
        if (!text.Ok()) return error = text.message, nullptr;
        const ClipSource clips = [&assets](std::string_view path) -> Result<AnimationClipPtr> {
          std::string clipError;
          AnimationClipPtr clip = assets.Load<AnimationClip>(path, clipError);
          if (!clip) return Failure{std::move(clipError)};
          return clip;
        };
        Result<AnimatorControllerPtr> controller = ParseAnimatorController(text.value, clips);
        if (controller.HasError()) return error = Escaped(file.string(), 4096) + ": " + controller.GetError(), nullptr;
        return std::move(controller).Get();
      });
}

}  // namespace engine
