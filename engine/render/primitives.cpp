/*
 * Builds indexed triangle meshes for simple shapes. MakePrimitive checks the size, clamps the
 * segment count and picks a builder; the builders describe surfaces as functions that AddGrid
 * samples and stitches, and its quads reach the mesh through AddTriangle. Because AddTriangle
 * settles the winding from the normals, a builder has to supply correct normals but need not care
 * about vertex order. Round bodies and rounded boxes rewrite the texture coordinates of the whole
 * mesh at the end, so they must start from an empty one.
 */
#include "engine/render/primitives.h"

#include <array>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;

uint32_t AddVertex(MeshData& m, Vector3 p, Vector3 n, Vector2 uv) {
  m.vertices.push_back({p, n, uv});
  return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Orients each triangle by its vertex normals, so the winding rule holds by construction; slivers
// of zero area (sphere poles, a rounded box whose radius is half an edge) are dropped.
void AddTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
  const MeshVertex& va = m.vertices[a];
  const MeshVertex& vb = m.vertices[b];
  const MeshVertex& vc = m.vertices[c];
  Vector3 cross = Vector3::Cross(vb.position - va.position, vc.position - va.position);
  // The cross product's length is twice the triangle's area, so this limit on its square drops
  // areas below about 5e-8 square units.
  if (cross.SqrMagnitude() < 1e-14f) return;
  // A negative dot product means the triangle faces away from its normals, as happens on mirrored
  // grids such as opposite box faces; swapping two corners turns it round.
  if (Vector3::Dot(cross, va.normal + vb.normal + vc.normal) < 0.0f) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

void AddQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(m, a, b, c);
  AddTriangle(m, a, c, d);
}

// Grid of (cols+1) x (rows+1) vertices from a surface function, stitched into quads.
template <typename Surface>
void AddGrid(MeshData& m, int cols, int rows, Surface&& surface) {
  // Indices count from the vertices already in the mesh, so several grids can be added one after
  // another.
  const auto base = static_cast<uint32_t>(m.vertices.size());
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= cols; ++c) {
      Vector2 uv{float(c) / float(cols), float(r) / float(rows)};
      MeshVertex v = surface(c, r, uv);
      // Position and normal come from the surface function, but its uv is ignored in favour of the
      // grid's own.
      AddVertex(m, v.position, v.normal, uv);
    }
  // A row holds cols + 1 vertices: with 24 columns, at(2, 1) is base + 27.
  auto at = [&](int c, int r) { return base + static_cast<uint32_t>(r * (cols + 1) + c); };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) AddQuad(m, at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r + 1));
}

// Face k of a box: outward axis, and the two axes spanning it.
struct Face {
  int axis;
  float sign;
};
constexpr std::array<Face, 6> kFaces{{{0, 1}, {0, -1}, {1, 1}, {1, -1}, {2, 1}, {2, -1}}};

void AddBox(MeshData& m, Vector3 half) {
  // Faces do not share vertices, because each corner needs a separate flat normal per face; a box
  // therefore has 24 vertices.
  for (Face f : kFaces) {
    // The other two axes follow in cyclic order: for axis 1 (y), u is 2 (z) and v is 0 (x).
    const int u = (f.axis + 1) % 3, v = (f.axis + 2) % 3;
    Vector3 n;
    n[f.axis] = f.sign;
    AddGrid(m, 1, 1, [&](int c, int r, Vector2 uv) {
      Vector3 p;
      p[f.axis] = f.sign * half[f.axis];
      p[u] = (c ? 1.0f : -1.0f) * half[u];
      p[v] = (r ? 1.0f : -1.0f) * half[v];
      return MeshVertex{p, n, uv};
    });
  }
}

// Latitude rings from the south pole (-90) to the north pole (+90); the upper half is lifted by
// `lift` and the lower half lowered, which turns a sphere into a capsule.
void AddRoundBody(MeshData& m, float radius, float lift, int segments) {
  // 24 segments give 6 bands per hemisphere, 15 degrees each, the same step as around the circle.
  const int halfRings = std::max(2, segments / 4);
  // Both hemispheres emit their own equator ring, since in a capsule the two rings lie at
  // different heights.
  for (int hemisphere = 0; hemisphere < 2; ++hemisphere) {
    const float offset = hemisphere ? lift : -lift;
    AddGrid(m, segments, halfRings, [&](int c, int r, Vector2) {
      // With 6 bands, hemisphere 1 and r = 3 give (9 / 12 - 0.5) * 180 = 45 degrees.
      float lat = (float(hemisphere * halfRings + r) / float(2 * halfRings) - 0.5f) * Mathf::PI;
      float lon = float(c) / float(segments) * kTwoPi;
      Vector3 n{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
      return MeshVertex{n * radius + Vector3{0, offset, 0}, n, {}};
    });
  }
  // The straight wall between the hemispheres; for a sphere it would have no height.
  if (lift > 0.0f)
    AddGrid(m, segments, 1, [&](int c, int r, Vector2) {
      float lon = float(c) / float(segments) * kTwoPi;
      Vector3 n{std::cos(lon), 0.0f, std::sin(lon)};
      return MeshVertex{n * radius + Vector3{0, r ? lift : -lift, 0}, n, {}};
    });
  // Sphere-style texture coordinates over the whole body.
  float top = radius + lift;
  for (MeshVertex& v : m.vertices) {
    float lon = std::atan2(v.normal.z, v.normal.x);
    v.uv = {(lon < 0 ? lon + kTwoPi : lon) / kTwoPi, (v.position.y + top) / (2.0f * top)};
  }
}

void AddCylinder(MeshData& m, float radius, float half, int segments) {
  AddGrid(m, segments, 1, [&](int c, int r, Vector2) {
    float lon = float(c) / float(segments) * kTwoPi;
    Vector3 n{std::cos(lon), 0.0f, std::sin(lon)};
    return MeshVertex{n * radius + Vector3{0, r ? half : -half, 0}, n, {}};
  });
  for (float sign : {1.0f, -1.0f}) {
    Vector3 n{0, sign, 0};
    // The caps repeat the rim positions with vertical normals; sharing the wall's vertices would
    // smooth the shading across the edge.
    uint32_t centre = AddVertex(m, {0, sign * half, 0}, n, {0.5f, 0.5f});
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int c = 0; c <= segments; ++c) {
      float lon = float(c) / float(segments) * kTwoPi;
      Vector2 dir{std::cos(lon), std::sin(lon)};
      AddVertex(m, {dir.x * radius, sign * half, dir.y * radius}, n, dir * 0.5f + Vector2{0.5f, 0.5f});
    }
    // The rim has segments + 1 vertices, the last at the first one's position, so first + c + 1
    // needs no wrapping.
    for (int c = 0; c < segments; ++c) AddTriangle(m, centre, first + c, first + c + 1);
  }
}

// Each face is a grid whose outer rows bend round the edges, 45 degrees per face per edge, so
// neighbouring faces meet exactly; tan-spaced samples keep the steps equal in angle.
void AddRoundedBox(MeshData& m, Vector3 half, float radius, int segments) {
  // 24 segments give 3 steps of 15 degrees on each side of a face, and coords then returns 8
  // values.
  const int steps = std::max(1, segments / 8);
  const Vector3 inner = half - Vector3::One() * radius;
  auto coords = [&](float a) {
    std::vector<float> out;
    for (int k = steps; k >= 1; --k) out.push_back(-(a + radius * std::tan(Mathf::PI / 4 * float(k) / float(steps))));
    out.push_back(-a);
    out.push_back(a);
    for (int k = 1; k <= steps; ++k) out.push_back(a + radius * std::tan(Mathf::PI / 4 * float(k) / float(steps)));
    return out;
  };
  for (Face f : kFaces) {
    const int u = (f.axis + 1) % 3, v = (f.axis + 2) % 3;
    std::vector<float> cu = coords(inner[u]), cv = coords(inner[v]);
    // Both lists have 2 * steps + 2 entries whatever the box's proportions, so one count serves
    // both directions.
    const int n = static_cast<int>(cu.size()) - 1;
    AddGrid(m, n, n, [&](int c, int r, Vector2) {
      // q lies on the sharp box and core is the nearest point of the inner box; stepping radius
      // from core towards q rounds the edge. With half 1 and radius 0.2, q = (1, 1, 0) gives core
      // (0.8, 0.8, 0) and a normal of about (0.71, 0.71, 0).
      Vector3 q;
      q[f.axis] = f.sign * half[f.axis];
      q[u] = cu[c];
      q[v] = cv[r];
      Vector3 core{Mathf::Clamp(q.x, -inner.x, inner.x), Mathf::Clamp(q.y, -inner.y, inner.y),
                   Mathf::Clamp(q.z, -inner.z, inner.z)};
      Vector3 normal = (q - core).Normalized();
      return MeshVertex{core + normal * radius, normal, {}};
    });
  }
  for (MeshVertex& vtx : m.vertices) {
    // Planar mapping along the dominant normal axis keeps each face's texture upright.
    Vector3 a{std::fabs(vtx.normal.x), std::fabs(vtx.normal.y), std::fabs(vtx.normal.z)};
    int axis = a.x > a.y ? (a.x > a.z ? 0 : 2) : (a.y > a.z ? 1 : 2);
    int u = (axis + 1) % 3, v = (axis + 2) % 3;
    vtx.uv = {vtx.position[u] / (2 * half[u]) + 0.5f, vtx.position[v] / (2 * half[v]) + 0.5f};
  }
}

}  // namespace

MeshData MakePrimitive(const PrimitiveDef& def) {
  MeshData m;
  const Vector3 s = def.size;
  // Written as a negated test so that NaN, which fails every comparison, is rejected too.
  if (!(s.x > 0 && s.y > 0 && s.z > 0)) {
    Log::Warn("MakePrimitive: size ({}, {}, {}) must be positive on every axis", s.x, s.y, s.z);
    return m;
  }
  const int segments = Mathf::Clamp(def.segments, 3, 256);
  const Vector3 half = s * 0.5f;
  switch (def.shape) {
    case PrimitiveShape::Box:
      AddBox(m, half);
      break;
    case PrimitiveShape::Sphere:
      AddRoundBody(m, half.x, 0.0f, segments);
      break;
    case PrimitiveShape::Capsule:
      // Half the straight part: size (1, 3, 1) gives 1.5 - 0.5 = 1. A height below the diameter
      // gives 0 and so a sphere.
      AddRoundBody(m, half.x, std::max(0.0f, half.y - half.x), segments);
      break;
    case PrimitiveShape::Cylinder:
      AddCylinder(m, half.x, half.y, segments);
      break;
    case PrimitiveShape::Plane:
      AddGrid(m, 1, 1, [&](int c, int r, Vector2 uv) {
        return MeshVertex{{(c ? 1.0f : -1.0f) * half.x, 0.0f, (r ? 1.0f : -1.0f) * half.z}, Vector3::Up(), uv};
      });
      break;
    case PrimitiveShape::Quad:
      AddGrid(m, 1, 1, [&](int c, int r, Vector2 uv) {
        return MeshVertex{{(c ? 1.0f : -1.0f) * half.x, (r ? 1.0f : -1.0f) * half.y, 0.0f}, Vector3::Back(), uv};
      });
      break;
    case PrimitiveShape::RoundedBox: {
      // A larger radius would make the inner box negative in AddRoundedBox and cross the limits it
      // clamps to.
      float radius = Mathf::Clamp(def.cornerRadius, 0.0f, std::min({half.x, half.y, half.z}));
      AddRoundedBox(m, half, radius, segments);
      break;
    }
  }
  return m;
}

}  // namespace engine
