#pragma once
// Edge insets and the full-screen stretch of a layout rect. A positive inset always moves the
// named edge inwards; each inset returns the rect, so calls chain.
namespace engine {
class Transform;
}

namespace framework::LayoutRectExtensions {

/// Lower-left offset x <- x.
engine::Transform& Left(engine::Transform& rt, float x);
/// Upper-right offset x <- -x.
engine::Transform& Right(engine::Transform& rt, float x);
/// Upper-right offset y <- -y.
engine::Transform& Top(engine::Transform& rt, float y);
/// Lower-left offset y <- y.
engine::Transform& Bottom(engine::Transform& rt, float y);
/// Covers the parent exactly: anchors (0,0)-(1,1), no insets, anchored position (0,0), scale 1.
/// A transform without a layout rect gets one.
void SetFullScreen(engine::Transform& rt);

}  // namespace framework::LayoutRectExtensions
