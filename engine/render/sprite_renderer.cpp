#include "engine/render/sprite_renderer.h"

#include "engine/render/detail/enabled_list.h"

namespace engine {

void SpriteRenderer::OnEnable() { detail::AddEnabled(this); }
void SpriteRenderer::OnDisable() { detail::RemoveEnabled(this); }
const std::vector<SpriteRenderer*>& SpriteRenderer::AllEnabled() { return detail::EnabledList<SpriteRenderer>(); }

}  // namespace engine
