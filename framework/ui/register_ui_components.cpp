#include "framework/ui/register_ui_components.h"

#include "engine/core/component_registry.h"
#include "framework/ui/underline.h"

namespace framework {

void RegisterUiComponents(engine::ComponentRegistry& registry) {
  registry.Register<Underline>("Underline")
      .Field("UnderlineColor", &Underline::UnderlineColor)
      .Field("LineOffset", &Underline::LineOffset)
      .Field("LineThickness", &Underline::LineThickness);
}

}  // namespace framework
