#pragma once
// The sounds an audio device test plays.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_device.h"

namespace engine {

/// The device's sound for `file`; 0 (which nothing plays) after a failure that fails the test.
inline int LoadTestSound(AudioDevice& device, const std::filesystem::path& file) {
  const Result<int> sound = device.LoadSound(file);
  EXPECT_FALSE(sound.HasError()) << sound.GetError();
  return sound.HasError() ? 0 : sound.Get();
}

}  // namespace engine
