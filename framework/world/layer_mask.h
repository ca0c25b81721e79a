#pragma once
// A set of physics layers as scene data gives it: a bit mask ("layerMask": 256) or a list of
// layer names ("layerMask": ["Ground", "Default"]), names resolved when the data is read.
#include <cstdint>

#include "engine/core/fields.h"

namespace framework {

struct LayerMask {
  uint32_t value = 0;  ///< bit per layer 0-31; default none
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace framework

namespace engine {

template <>
struct FieldCodec<framework::LayerMask> : detail::DefaultCopy<framework::LayerMask> {
  static bool Read(const DataValue& v, framework::LayerMask& out, ReadContext& ctx);
};

}  // namespace engine
