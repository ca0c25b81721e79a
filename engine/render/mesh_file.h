#pragma once
// Our prop mesh format (.ppmesh): little-endian "PPMS", u32 version 1, u32 vertex count, u32 index
// count, then per vertex 8 floats (position xyz, normal xyz, uv), then the u32 indices.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {

struct MeshFileResult {
  MeshData mesh;
  std::string error;  ///< empty on success; otherwise names the file and the fault
  bool Ok() const { return error.empty(); }
};

std::vector<uint8_t> EncodeMesh(const MeshData& mesh);
/// `name` only labels errors.
MeshFileResult DecodeMesh(std::span<const uint8_t> bytes, const std::string& name);
MeshFileResult LoadMeshFile(const std::string& path);
/// Writes a temporary file beside `path` and renames it into place, so a failed write loses nothing.
bool SaveMeshFile(const std::string& path, const MeshData& mesh, std::string* error = nullptr);

}  // namespace engine
