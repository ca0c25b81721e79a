/*
 * Turns the scene-data value of a layer mask, an integer or an array of layer names, into 32 bits,
 * and leaves the target unchanged when it refuses the value.
 */
#include "framework/world/layer_mask.h"

#include <string>

#include "engine/core/layers.h"

namespace engine {

bool FieldCodec<framework::LayerMask>::Read(const DataValue& v, framework::LayerMask& out, ReadContext& ctx) {
  if (v.IsInteger()) {
    const long long bits = v.AsInteger();
    // Checked before the cast: -1 would otherwise wrap to 4294967295 and select every layer.
    if (bits < 0 || bits > 0xFFFFFFFFll) return ctx.Fail("a layer mask (0 to 4294967295, or a list of layer names)", v);
    out.value = static_cast<uint32_t>(bits);
    return true;
  }
  if (!v.IsArray()) return ctx.Fail("a layer mask (an integer, or a list of layer names)", v);
  uint32_t bits = 0;
  for (size_t i = 0; i < v.Size(); ++i) {
    const DataValue name = v.At(i);
    ctx.PushIndex(i);
    if (!name.IsString()) return ctx.Fail("a layer name", name);
    const int layer = Layers::NameToLayer(name.AsString());
    if (layer < 0) return ctx.FailMessage("unknown layer \"" + name.AsString() + "\"");
    ctx.Pop();
    // Layer 8 adds 256; a name given twice sets the same bit again.
    bits |= 1u << layer;
  }
  out.value = bits;
  return true;
}

}  // namespace engine
