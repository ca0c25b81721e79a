#pragma once
// The layout of one object on one screen class, as scene data. Every value of 0 keeps what the
// object has.
#include "engine/core/fields.h"
#include "engine/math/vector2.h"

namespace engine {
class Transform;
}

namespace framework {

struct ResolutionInfo {
  engine::Vector2 Pos;               ///< anchored (or local) position; a 0 component keeps it
  float Scale = 0.0f;                ///< uniform local scale; 0 keeps it
  engine::Vector2 Size;              ///< size delta; a 0 component keeps it
  engine::Vector2 OffsetHorizontal;  ///< x left inset, y right inset; 0 leaves the edge
  engine::Vector2 OffsetVertical;    ///< x top inset, y bottom inset; 0 leaves the edge
};

namespace detail {
/// The four classes in their order of testing: standard, galaxy, galaxy tab, ipad; null when the
/// screen falls in none.
const ResolutionInfo* PickForScreen(const ResolutionInfo& standard, const ResolutionInfo& galaxy,
                                    const ResolutionInfo& galaxyTab, const ResolutionInfo& ipad);
/// `wanted` where it is not 0, else `current`, per component.
engine::Vector2 Merge(engine::Vector2 wanted, engine::Vector2 current);
/// Position, scale, size and insets of `info` on a layout rect.
void ApplyToRect(engine::Transform& rect, const ResolutionInfo& info);
}  // namespace detail

}  // namespace framework

namespace engine {
/// {"Pos": [x, y], "Scale": s, "Size": [w, h], "OffsetHorizontal": [l, r], "OffsetVertical": [t, b]};
/// each member optional.
template <>
struct FieldCodec<framework::ResolutionInfo> : detail::DefaultCopy<framework::ResolutionInfo> {
  static bool Read(const DataValue& v, framework::ResolutionInfo& out, ReadContext& ctx) {
    if (!v.IsObject()) return ctx.Fail("an object with Pos, Scale, Size, OffsetHorizontal, OffsetVertical", v);
    bool ok = true;
    const auto member = [&](const char* key, auto& field) {
      if (DataValue m = v.Find(key); !m.IsMissing()) ok = FieldCodec<std::decay_t<decltype(field)>>::Read(m, field, ctx) && ok;
    };
    member("Pos", out.Pos);
    member("Scale", out.Scale);
    member("Size", out.Size);
    member("OffsetHorizontal", out.OffsetHorizontal);
    member("OffsetVertical", out.OffsetVertical);
    return ok;
  }
};
}  // namespace engine
