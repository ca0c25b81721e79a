/*
 * Shares a fixed block of device channels among sources and caches decoded sounds. Claim hands out
 * a slot with a generation number, and ChannelOf accepts the ticket only until that slot is
 * claimed again. Sounds are kept per file and pitch until the system is destroyed.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/system_members.h"

namespace engine {

AudioSystem::AudioSystem(Runtime&, std::unique_ptr<AudioDevice> device, const AudioSystemDef& def)
    : device_(std::move(device)), serial_(NewSystemSerial()) {
  firstChannel_ = device_->ReserveChannels(def.sourceChannels);
  // On failure generations_ stays empty, so Claim finds no slot and ChannelOf returns -1.
  if (firstChannel_ < 0)
    Log::Error("AudioSystem: the audio device has no room for {} source channels", def.sourceChannels);
  else
    generations_.assign(static_cast<size_t>(def.sourceChannels), 0);
}

AudioSystem::~AudioSystem() {
  // Channels stop first, so no sound is freed while one of them still plays it.
  for (size_t i = 0; i < generations_.size(); ++i) device_->Stop(firstChannel_ + static_cast<int>(i));
  for (const auto& [key, sound] : sounds_) device_->FreeSound(sound);
}

Result<int> AudioSystem::SoundFor(const AudioClip& clip, float pitch) {
  // Rounds pitch to hundredths: 1.5 becomes 150, and 1.004 becomes 100 and shares the unchanged
  // sound.
  const int key = static_cast<int>(pitch * 100.0f + 0.5f);
  if (auto it = sounds_.find({clip.File(), key}); it != sounds_.end()) return it->second;
  int base = 0;
  if (auto it = sounds_.find({clip.File(), 100}); it != sounds_.end()) {
    base = it->second;
  } else {
    const Result<int> loaded = device_->LoadSound(clip.File());
    if (loaded.HasError()) return loaded;
    base = loaded.Get();
    sounds_.emplace(std::make_pair(clip.File(), 100), base);
  }
  if (key == 100) return base;
  const int sound = device_->ResampleSound(base, static_cast<float>(key) / 100.0f);
  if (sound == 0) return Failure{clip.File().string() + ": cannot change its speed"};
  sounds_.emplace(std::make_pair(clip.File(), key), sound);
  return sound;
}

AudioChannelTicket AudioSystem::Claim() {
  for (size_t i = 0; i < generations_.size(); ++i) {
    if (device_->IsPlaying(firstChannel_ + static_cast<int>(i))) continue;
    // Raising the generation makes older tickets for this slot stale. The slot counts as busy only
    // once the device plays on it, so Play must follow before another Claim.
    return {static_cast<int>(i), ++generations_[i]};
  }
  return {};
}

int AudioSystem::ChannelOf(AudioChannelTicket ticket) const {
  if (ticket.slot < 0 || ticket.slot >= static_cast<int>(generations_.size())) return -1;
  return generations_[static_cast<size_t>(ticket.slot)] == ticket.generation ? firstChannel_ + ticket.slot : -1;
}

}  // namespace engine
