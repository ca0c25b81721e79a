#pragma once
// A sound asset (WAV or OGG) that audio sources play: a named file, decoded by the audio system
// when it is first played there.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

  /// The file name without extension ("button"), as the trace names sounds.
  const std::string& Name() const { return name_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::string name_;
  std::filesystem::path file_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
