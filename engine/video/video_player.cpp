/*
 * Plays a video file into a texture for a raw image. SetUrl hands the file to the playback, Update
 * moves the playback on and then copies its current frame, and the frame's serial number tells
 * whether there is anything new to copy. Registration exposes the settings and controls by name.
 */
#include "engine/video/video_player.h"

#include <cstring>

#include "engine/core/component_registry.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/ui/raw_image.h"

namespace engine {

static_assert(sizeof(Color32) == 4, "frames are copied into textures byte for byte");

void VideoPlayer::SetUrl(const std::string& path) {
  url_ = path;
  playback_.SetSource(path);
}

void VideoPlayer::OnEnable() {
  if (playOnAwake && !url_.empty()) playback_.Play();
}

void VideoPlayer::OnDisable() { playback_.Stop(); }

void VideoPlayer::Update() {
  playback_.Update(Time::UnscaledDeltaTime());
  CopyFrame();
}

void VideoPlayer::CopyFrame() {
  const VideoFrameView frame = playback_.Frame();
  // No frame yet, or one already copied: the texture keeps its last picture.
  if (frame.rgba.empty() || frame.serial == copiedSerial_) return;
  copiedSerial_ = frame.serial;
  // Made once, at the first frame's size; later frames refill the same object, so holders of the
  // pointer follow along.
  if (!texture_) texture_ = std::make_shared<Texture>(frame.width, frame.height);
  std::vector<Color32> pixels(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height));
  // In bytes; with 3 rows, source row 2 lands in row 0 and row 1 stays put.
  const size_t row = static_cast<size_t>(frame.width) * 4;
  // Video rows come top first; textures keep the bottom row first.
  for (int y = 0; y < frame.height; ++y)
    std::memcpy(pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(frame.width),
                frame.rgba.data() + row * static_cast<size_t>(frame.height - 1 - y), row);
  texture_->Reset(frame.width, frame.height, std::move(pixels));
  // Set with each new frame, so a target assigned mid-play gets the texture.
  if (RawImage* image = targetImage.Get()) image->SetTexture(texture_);
}

void RegisterVideoComponents(ComponentRegistry& registry) {
  registry.Register<VideoPlayer>("VideoPlayer")
      .Property<std::string>("url", &VideoPlayer::Url, &VideoPlayer::SetUrl)
      .Field("playOnAwake", &VideoPlayer::playOnAwake)
      .Property<bool>("isLooping", &VideoPlayer::IsLooping, &VideoPlayer::SetLooping)
      .Property<float>("playbackSpeed", &VideoPlayer::PlaybackSpeed, &VideoPlayer::SetPlaybackSpeed)
      .Field("targetImage", &VideoPlayer::targetImage)
      .Method("Play", &VideoPlayer::Play)
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop)
      .Method("Prepare", &VideoPlayer::Prepare);
}

}  // namespace engine
