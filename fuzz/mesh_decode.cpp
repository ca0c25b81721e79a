// A mesh file from any bytes: a mesh whose indices all name its vertices, or an error.
#include <cstdint>

#include "engine/render/mesh_file.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Result<engine::MeshData> r = engine::DecodeMesh({data, size}, "fuzz.ppmesh");
  if (r.HasError()) return 0;
  const engine::MeshData& mesh = r.Get();
  for (std::uint32_t i : mesh.indices)
    if (i >= mesh.vertices.size()) __builtin_trap();
  if (engine::EncodeMesh(mesh).size() != size) __builtin_trap();  // the format has one encoding
  return 0;
}
