#pragma once
// Our prop mesh format (.ppmesh): little-endian "PPMS", u32 version 1, u32 vertex count, u32 index
// count, then per vertex 8 floats (position xyz, normal xyz, uv), then the u32 indices.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/render/mesh_data.h"

namespace engine {

std::vector<uint8_t> EncodeMesh(const MeshData& mesh);
/// The mesh, or an error that names `name` (it only labels errors) and the fault.
Result<MeshData> DecodeMesh(std::span<const uint8_t> bytes, const std::string& name);
Result<MeshData> LoadMeshFile(const std::string& path);
/// Writes a temporary file beside `path` and renames it into place, so a failed write loses nothing.
Result<void> SaveMeshFile(const std::string& path, const MeshData& mesh);

}  // namespace engine
