#include "engine/render/mesh_renderer.h"

#include "engine/render/detail/enabled_list.h"

namespace engine {

void MeshRenderer::OnEnable() { detail::AddEnabled(this); }
void MeshRenderer::OnDisable() { detail::RemoveEnabled(this); }
const std::vector<MeshRenderer*>& MeshRenderer::AllEnabled() { return detail::EnabledList<MeshRenderer>(); }

}  // namespace engine
