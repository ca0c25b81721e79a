/*
 * Passes the component to JoinEnabled when enabled and LeaveEnabled when disabled.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/enabled_components.h"

namespace engine {

void MeshRenderer::OnEnable() { JoinEnabled(*this); }
void MeshRenderer::OnDisable() { LeaveEnabled(*this); }

}  // namespace engine
