#pragma once
// Scene and template files (JSON) into objects. A file is built completely into a frozen space
// and checked before anything reaches the running scene, so a failed load changes nothing.
//
// Object entry:  {"name", "tag", "layer" (name or 0-31), "active", "position", "rotation" (Euler),
//                 "scale", "rect" {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta},
//                 "components": [{"type": "Name", "enabled": true, <field>: <value>...}],
//                 "children": [entries], "template": "path.json" (this entry extends that template),
//                 "overrides": [{"path": "Child/Grandchild", <entry keys>...}]}
// Scene file:    {"layers": {"9": "Name"}, "objects": [entries]}
// Template file: {"object": entry}
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/assets.h"

namespace engine {

class Runtime;
class GameObject;

class SceneLoader {
 public:
  /// Replaces every object not kept across loads with the scene file's objects (the old ones are
  /// removed at the end of the frame). On error the scene is left as it was.
  static bool LoadScene(Runtime& runtime, const std::filesystem::path& file, LoadError& error);
  /// Builds a template file into `out` (used by Assets::LoadTemplate).
  static bool BuildTemplate(const std::filesystem::path& file, const std::string& displayName, Template& out,
                            LoadError& error);
};

}  // namespace engine
