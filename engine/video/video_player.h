#pragma once
// A component that plays a local video file into a texture, which a raw image can show.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/texture.h"
#include "engine/video/video_playback.h"

namespace engine {

class RawImage;

class VideoPlayer : public Component {
 public:
  /// Start playing when the component becomes enabled (and has a source); default false.
  bool playOnAwake = false;
  /// A raw image that shows the video's texture; default none.
  Ref<RawImage> targetImage;

  /// Local file to play; setting it stops what played and forgets the old file.
  void SetUrl(const std::string& path);
  const std::string& Url() const { return url_; }
  bool IsLooping() const { return playback_.IsLooping(); }
  void SetLooping(bool loop) { playback_.SetLooping(loop); }
  float PlaybackSpeed() const { return playback_.PlaybackSpeed(); }
  void SetPlaybackSpeed(float speed) { playback_.SetPlaybackSpeed(speed); }

  void Prepare() { playback_.Prepare(); }
  bool IsPrepared() const { return playback_.IsPrepared(); }
  void Play() { playback_.Play(); }
  void Pause() { playback_.Pause(); }
  void Stop() { playback_.Stop(); }
  bool IsPlaying() const { return playback_.IsPlaying(); }
  /// Seconds into the clip.
  double Time() const { return playback_.Time(); }
  const VideoPlayback& Playback() const { return playback_; }

  /// The current frame, rows bottom first; one texture for the component's life, resized with the
  /// video. Null before the first frame.
  TexturePtr GetTexture() const { return texture_; }

  void OnEnable() override;
  void OnDisable() override;
  /// Advances playback by the frame's real time (videos run on while the game is paused).
  void Update() override;

 private:
  void CopyFrame();

  std::string url_;
  VideoPlayback playback_;
  std::shared_ptr<Texture> texture_;
  uint64_t copiedSerial_ = 0;
};

class ComponentRegistry;
/// VideoPlayer with its settings "url", "playOnAwake", "isLooping", "playbackSpeed", "targetImage".
void RegisterVideoComponents(ComponentRegistry& registry);

}  // namespace engine
