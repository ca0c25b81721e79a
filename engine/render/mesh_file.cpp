/*
 * Converts meshes to and from the .ppmesh byte layout and moves them through files. Bytes are put
 * together by shifts, so the format does not depend on the machine's byte order. EncodeMesh writes
 * what it is given unchecked; SaveMeshFile validates before encoding, and DecodeMesh validates
 * after reading. Encoder and decoder must keep the same field order, and a change to the layout
 * needs a new kVersion so that old files are refused and not misread.
 */
#include "engine/render/mesh_file.h"

#include <cstring>

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/quoted.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'P', 'P', 'M', 'S'};
constexpr uint32_t kVersion = 1;
// Four magic bytes plus three u32 fields: version, vertex count and index count.
constexpr size_t kHeaderBytes = 16;
constexpr size_t kVertexBytes = 8 * sizeof(float);

// Lowest byte first: 258 (0x102) is written as 2, 1, 0, 0.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Copies the float's bits unchanged, so GetF32 gives back exactly the same value.
void PutF32(std::vector<uint8_t>& out, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  PutU32(out, v);
}
uint32_t GetU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
float GetF32(const uint8_t* p) {
  uint32_t v = GetU32(p);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

}  // namespace

std::vector<uint8_t> EncodeMesh(const MeshData& mesh) {
  std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
  out.reserve(kHeaderBytes + mesh.vertices.size() * kVertexBytes + mesh.indices.size() * 4);
  PutU32(out, kVersion);
  PutU32(out, static_cast<uint32_t>(mesh.vertices.size()));
  PutU32(out, static_cast<uint32_t>(mesh.indices.size()));
  for (const MeshVertex& v : mesh.vertices)
    for (float f : {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.uv.x, v.uv.y})
      PutF32(out, f);
  for (uint32_t i : mesh.indices) PutU32(out, i);
  return out;
}

// Checks run from cheap to costly, and each protects the next: the header length before its fields
// are read, the version before the counts are trusted to mean anything, the total size before
// memory is reserved.
Result<MeshData> DecodeMesh(std::span<const uint8_t> bytes, const std::string& name) {
  auto fail = [&](const std::string& why) -> Result<MeshData> { return Fail("{}: {}", Escaped(name), why); };
  if (bytes.size() < kHeaderBytes) return fail(fmt::format("{} bytes is too short for a mesh header", bytes.size()));
  if (std::memcmp(bytes.data(), kMagic, 4) != 0) return fail("not a mesh file (magic is not PPMS)");
  const uint32_t version = GetU32(bytes.data() + 4);
  if (version != kVersion) return fail(fmt::format("mesh version {} is not supported (expected {})", version, kVersion));
  const uint64_t vertexCount = GetU32(bytes.data() + 8);
  const uint64_t indexCount = GetU32(bytes.data() + 12);
  // 64-bit sizes: counts near 2^32 must not wrap into a small expected length.
  const uint64_t expected = kHeaderBytes + vertexCount * kVertexBytes + indexCount * 4;
  // The match must be exact, so both truncated files and trailing bytes are refused. Three
  // vertices and three indices need 16 + 96 + 12 = 124 bytes. It also limits the resizes below to
  // what the file really holds, and lets the read loops go without bounds checks.
  if (bytes.size() != expected)
    return fail(fmt::format("{} vertices and {} indices need {} bytes, the file has {}", vertexCount, indexCount,
                            expected, bytes.size()));
  const uint8_t* p = bytes.data() + kHeaderBytes;
  MeshData mesh;
  mesh.vertices.resize(vertexCount);
  for (MeshVertex& v : mesh.vertices) {
    float f[8];
    for (float& x : f) {
      x = GetF32(p);
      p += 4;
    }
    v = {{f[0], f[1], f[2]}, {f[3], f[4], f[5]}, {f[6], f[7]}};
  }
  mesh.indices.resize(indexCount);
  for (uint32_t& i : mesh.indices) {
    i = GetU32(p);
    p += 4;
  }
  // The right length says nothing about the content: indices may still be out of range or floats
  // not finite.
  if (std::string why = mesh.Validate(); !why.empty()) return fail(why);
  return mesh;
}

Result<MeshData> LoadMeshFile(const std::string& path) {
  FileResult<std::vector<uint8_t>> bytes = Files::ReadBytes(path);
  if (!bytes.Ok()) return Failure{bytes.message};
  return DecodeMesh(bytes.value, path);
}

Result<void> SaveMeshFile(const std::string& path, const MeshData& mesh) {
  // Checked before anything is written, so a bad mesh leaves an existing file at path untouched.
  if (std::string why = mesh.Validate(); !why.empty()) return Fail("{}: {}", Escaped(path), why);
  const FileStatus written = Files::WriteBytes(path, EncodeMesh(mesh));
  if (!written.Ok()) return Failure{written.message};
  return {};
}

}  // namespace engine
