/*
 * Plays the manager's own sounds along three paths: one-shots through a sound pool filled in
 * Start, a loop through loopAudioSource, and music through musicAudioSource. Awake claims the
 * instance and begins in silence; until RestoreSoundState ends it, SoundOn is false whatever the
 * stored switch says. Delayed starts and stops run as sequences whose handles let later calls
 * cancel them. Music follows a wish flag that Update compares with the switch each frame, while
 * one-shots and loops test the switch when they start.
 */
#include "framework/core/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/platform/platform_services.h"
#include "framework/core/component_extensions.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/run_services.h"
#include "framework/core/single_instance.h"

namespace framework {

namespace {

// SoundType::Count is rejected too: its value 6 is not below kSoundCount, so neither it nor a
// negative value cast to the enum indexes a table.
bool Playable(SoundType soundType) {
  const int i = static_cast<int>(soundType);
  return i >= 0 && i < SoundManager::kSoundCount;
}

}  // namespace

SoundManager* SoundManager::Instance() { return LiveInstance(instance_); }

void SoundManager::Awake() {
  if (!ClaimInstance(instance_, *this)) return;
  // The stored switch is left as the user set it: quitting during the logo must not change it.
  initSoundState_ = PreferencesManager::SoundState();
  startUpSilence_ = true;
}

void SoundManager::Start() {
  // A copy that lost the claim loads nothing, and without paths no pool is made; PlayOneShot then
  // returns silently, while loops and music do not need the pool.
  if (Instance() != this || audioClipsPaths.empty()) return;
  engine::AudioSystem* audio = GetSystem<engine::AudioSystem>();
  engine::PlatformServices* platform = RunServices::Platform();
  if (!audio || !platform) {
    engine::Log::Warn("SoundManager on '{}': no audio system or packaged assets: one-shots stay silent", Name());
    return;
  }
  if (audioClipsPaths.size() < kSoundCount)
    engine::Log::Warn("SoundManager on '{}': {} of {} sound files given; the others stay silent", Name(),
                      audioClipsPaths.size(), kSoundCount);
  pool_ = std::make_unique<engine::SoundPool>(audio->Device(), engine::SoundPoolDef{.streams = kSoundCount});
  // The index is the SoundType value, so the order of the paths matters. With four paths, entries
  // 4 and 5 keep an empty id and PlayOneShot warns for Slide and Wall; paths beyond the sixth are
  // ignored.
  for (size_t i = 0; i < fileIDs_.size() && i < audioClipsPaths.size(); ++i) {
    const std::filesystem::path file = platform->assets.Resolve(audioClipsPaths[i]);
    if (!file.empty()) fileIDs_[i] = pool_->Load(file);
  }
}

void SoundManager::Update() { FollowSoundSwitch(); }

void SoundManager::FollowSoundSwitch() {
  engine::AudioSource* source = musicAudioSource.Get();
  const bool audible = musicWanted_ && SoundOn() && source && source->clip;
  // Play and Stop are called once per change instead of on every frame. If the source is gone,
  // audible is false and the flag still resets, without a Stop call.
  if (audible == musicPlaying_) return;
  musicPlaying_ = audible;
  if (audible) {
    source->loop = true;
    source->Play();
  } else if (source) {
    source->Stop();
  }
}

void SoundManager::PlaySource(engine::AudioSource* source) {
  // Without a manager (a test scene, a demo) nothing holds the sound back.
  if (source && source->clip && (!Instance() || !Mute())) source->PlayOneShot(source->clip);
}

void SoundManager::PlayMusic() {
  if (SoundManager* m = Instance()) {
    // The wish is kept even while sound is off: music asked for during the logo starts when
    // RestoreSoundState runs, provided the switch is on.
    m->musicWanted_ = true;
    m->FollowSoundSwitch();
  }
}

void SoundManager::StopMusic() {
  if (SoundManager* m = Instance()) {
    m->musicWanted_ = false;
    m->FollowSoundSwitch();
  }
}

bool SoundManager::MusicPlaying() {
  const SoundManager* m = Instance();
  return m && m->musicPlaying_;
}

void SoundManager::OnDestroy() {
  if (pool_) pool_->Release();
}

bool SoundManager::SoundOn() const { return !startUpSilence_ && PreferencesManager::SoundState(); }

bool SoundManager::Mute() {
  const SoundManager* m = Instance();
  // No manager counts as muted, which is why PlaySource tests Instance() before it asks Mute().
  return !m || !m->SoundOn();
}

engine::SoundFileId SoundManager::FileOf(SoundType soundType) const {
  return Playable(soundType) ? fileIDs_[static_cast<size_t>(soundType)] : engine::SoundFileId{};
}

const engine::AudioClipPtr* SoundManager::ClipOf(SoundType soundType) const {
  const size_t i = static_cast<size_t>(soundType);
  if (!Playable(soundType) || i >= audioClips.size() || !audioClips[i]) return nullptr;
  return &audioClips[i];
}

void SoundManager::PlayOneShot(SoundType soundType, float volumeScale) {
  SoundManager* m = Instance();
  if (!m || !m->SoundOn() || !m->pool_) return;
  const engine::SoundFileId file = m->FileOf(soundType);
  if (!file) {
    engine::Log::Warn("SoundManager: sound {} has no loaded file", static_cast<int>(soundType));
    return;
  }
  // The scale is applied through the stream id just returned, not in the Play call. Each one-shot
  // overwrites that id, so StopOneShot and SetVolumeOneShot reach only the latest one.
  m->oneShotSoundId_ = m->pool_->Play(file, 1.0f, engine::kSameAsLeft, 1, 0, 1.0f);
  m->pool_->SetVolume(m->oneShotSoundId_, volumeScale, engine::kSameAsLeft);
}

void SoundManager::PlayLoop(float time, SoundType soundType) {
  if (SoundManager* m = Instance()) m->StartLoop(time, soundType);
}

void SoundManager::StartLoop(float time, SoundType soundType) {
  if (!SoundOn()) return;
  engine::AudioSource* source = loopAudioSource.Get();
  const engine::AudioClipPtr* clip = ClipOf(soundType);
  if (!source || !clip) {
    engine::Log::Warn("SoundManager on '{}': no loop source or no loop clip for sound {}", Name(),
                      static_cast<int>(soundType));
    return;
  }
  source->clip = *clip;
  source->loop = true;
  source->Play();
  if (time != 0.0f)
    ComponentExtensions::RestartRoutine(*this, delayedStop_, StopLoopAfter(time));
  else
    // An endless loop: a stop left pending by an earlier timed loop must not cut it.
    ComponentExtensions::SafeStopRoutine(*this, delayedStop_);
}

// StopLoop cancels delayedLoop_ but not delayedStop_, so this sequence does not cancel itself by
// calling it.
engine::Sequence SoundManager::StopLoopAfter(float seconds) {
  co_await engine::WaitRealSeconds{seconds};
  StopLoop();
}

void SoundManager::PlayLoop(float delayTime, float loopTime, SoundType soundType) {
  if (SoundManager* m = Instance())
    ComponentExtensions::RestartRoutine(*m, delayedLoop_, m->PlayLoopAfter(delayTime, loopTime, soundType));
}

// The two-argument PlayLoop looks up the instance and tests the switch after the wait, so sound
// turned off meanwhile starts no loop. With a delay of 2 and a loop time of 5, the loop runs from
// second 2 to second 7.
engine::Sequence SoundManager::PlayLoopAfter(float delaySeconds, float loopSeconds, SoundType soundType) {
  co_await engine::WaitRealSeconds{delaySeconds};
  PlayLoop(loopSeconds, soundType);
}

void SoundManager::DelayPlayOneShot(float delayTime, SoundType soundType) {
  if (SoundManager* m = Instance())
    ComponentExtensions::RestartRoutine(*m, delayedOneShot_, m->PlayOneShotAfter(delayTime, soundType));
}

engine::Sequence SoundManager::PlayOneShotAfter(float delaySeconds, SoundType soundType) {
  co_await engine::WaitRealSeconds{delaySeconds};
  PlayOneShot(soundType, defaultVolumeScale);
}

void SoundManager::StopLoop() {
  SoundManager* m = Instance();
  if (!m) return;
  ComponentExtensions::SafeStopRoutine(*m, delayedLoop_);
  if (engine::AudioSource* source = m->loopAudioSource.Get()) {
    source->loop = false;
    source->Stop();
  }
}

void SoundManager::StopOneShot() {
  SoundManager* m = Instance();
  if (!m) return;
  ComponentExtensions::SafeStopRoutine(*m, delayedOneShot_);
  if (m->pool_) m->pool_->Stop(m->oneShotSoundId_);
}

void SoundManager::Stop() {
  StopLoop();
  StopOneShot();
}

void SoundManager::SetVolumeOneShot(float volumeScale) {
  SoundManager* m = Instance();
  if (m && m->pool_) m->pool_->SetVolume(m->oneShotSoundId_, volumeScale, engine::kSameAsLeft);
}

void SoundManager::SetVolumeLoop(float volumeScale) {
  SoundManager* m = Instance();
  if (!m) return;
  if (engine::AudioSource* source = m->loopAudioSource.Get()) source->SetVolume(volumeScale);
}

void SoundManager::RestoreSoundState() {
  SoundManager* m = Instance();
  if (!m) return;
  // The flag must fall before FollowSoundSwitch runs, which would otherwise still find sound off.
  m->startUpSilence_ = false;
  m->FollowSoundSwitch();
}

}  // namespace framework
