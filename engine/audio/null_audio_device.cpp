/*
 * Simulates a device with arithmetic alone: a sound is a length in seconds and a channel is a
 * countdown. Play sets the countdown, Advance runs it down and clears the playing flag at the end,
 * and IsPlaying and PlayingMask read that flag. Sound numbers are list positions plus one, which
 * leaves 0 free to mean failure.
 */
#include "engine/audio/null_audio_device.h"

#include <system_error>

namespace engine {

// A negative channel count becomes 0 before the cast, which would otherwise turn it into a huge
// size.
NullAudioDevice::NullAudioDevice(const NullAudioDeviceDef& def)
    : soundSeconds_(def.soundSeconds), channels_(static_cast<size_t>(def.channels > 0 ? def.channels : 0)) {}

void NullAudioDevice::Advance(double seconds) {
  if (suspended_) return;
  for (Channel& c : channels_) {
    // A negative countdown marks an endless loop. A finite sound that overshoots zero is also left
    // negative, but it loses its playing flag in the same step, so the two are not confused.
    if (!c.playing || c.paused || c.remaining < 0.0) continue;
    c.remaining -= seconds;
    if (c.remaining <= 0.0) c.playing = false;
  }
}

int NullAudioDevice::LastRepetitions(int channel) const {
  return ValidChannel(channel) ? channels_[static_cast<size_t>(channel)].repetitions : 0;
}
float NullAudioDevice::LeftVolume(int channel) const {
  return ValidChannel(channel) ? channels_[static_cast<size_t>(channel)].left : 0.0f;
}
float NullAudioDevice::RightVolume(int channel) const {
  return ValidChannel(channel) ? channels_[static_cast<size_t>(channel)].right : 0.0f;
}

int NullAudioDevice::ReserveChannels(int count) {
  // Ranges are handed out back to back and not returned: with 64 channels and 16 taken, the next
  // caller starts at 16 and can get at most 48.
  if (count <= 0 || reserved_ + count > static_cast<int>(channels_.size())) return -1;
  const int first = reserved_;
  reserved_ += count;
  return first;
}

Result<int> NullAudioDevice::LoadSound(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    return Failure{file.string() + ": no such sound file"};
  sounds_.push_back(soundSeconds_);
  return static_cast<int>(sounds_.size());
}

int NullAudioDevice::ResampleSound(int sound, float rate) {
  if (SoundSeconds(sound) <= 0.0 || !(rate > 0.0f)) return 0;
  sounds_.push_back(SoundSeconds(sound) / rate);
  return static_cast<int>(sounds_.size());
}

void NullAudioDevice::FreeSound(int sound) {
  // The entry is zeroed, not erased, because erasing would renumber the sounds after it. Channels
  // already playing it keep their own countdown.
  if (sound >= 1 && sound <= static_cast<int>(sounds_.size())) sounds_[static_cast<size_t>(sound - 1)] = 0.0;
}

double NullAudioDevice::SoundSeconds(int sound) const {
  return sound >= 1 && sound <= static_cast<int>(sounds_.size()) ? sounds_[static_cast<size_t>(sound - 1)] : 0.0;
}

bool NullAudioDevice::Play(int channel, int sound, int repetitions) {
  const double length = SoundSeconds(sound);
  if (!ValidChannel(channel) || length <= 0.0) return false;
  Channel& c = channels_[static_cast<size_t>(channel)];
  c.playing = true;
  c.paused = false;
  c.repetitions = repetitions;
  // Repetitions come on top of the first pass: a 1.5 s sound with 2 repetitions lasts 4.5 s.
  c.remaining = repetitions < 0 ? -1.0 : length * (repetitions + 1);
  return true;
}

void NullAudioDevice::SetVolume(int channel, float left, float right) {
  if (!ValidChannel(channel)) return;
  channels_[static_cast<size_t>(channel)].left = left;
  channels_[static_cast<size_t>(channel)].right = right;
}

void NullAudioDevice::Stop(int channel) {
  if (ValidChannel(channel)) channels_[static_cast<size_t>(channel)].playing = false;
}

void NullAudioDevice::Pause(int channel) {
  // A paused channel still counts as playing; only its countdown stands still.
  if (ValidChannel(channel)) channels_[static_cast<size_t>(channel)].paused = true;
}

void NullAudioDevice::Resume(int channel) {
  if (ValidChannel(channel)) channels_[static_cast<size_t>(channel)].paused = false;
}

bool NullAudioDevice::IsPlaying(int channel) const {
  return ValidChannel(channel) && channels_[static_cast<size_t>(channel)].playing;
}

uint64_t NullAudioDevice::PlayingMask(int first, int count) const {
  uint64_t mask = 0;
  for (int i = 0; i < count && i < 64; ++i)
    if (IsPlaying(first + i)) mask |= uint64_t{1} << i;
  return mask;
}

}  // namespace engine
