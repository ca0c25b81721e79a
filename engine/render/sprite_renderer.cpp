/*
 * Lists each sprite among the enabled components while it is enabled.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/enabled_components.h"

namespace engine {

void SpriteRenderer::OnEnable() { JoinEnabled(*this); }
void SpriteRenderer::OnDisable() { LeaveEnabled(*this); }

}  // namespace engine
