// A mesh file from any bytes: a mesh whose indices all name its vertices, or an error.
#include <cstdint>

#include "engine/render/mesh_file.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::MeshFileResult r = engine::DecodeMesh({data, size}, "fuzz.ppmesh");
  if (!r.Ok()) return 0;
  for (std::uint32_t i : r.mesh.indices)
    if (i >= r.mesh.vertices.size()) __builtin_trap();
  if (engine::EncodeMesh(r.mesh).size() != size) __builtin_trap();  // the format has one encoding
  return 0;
}
