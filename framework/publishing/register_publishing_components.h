#pragma once
namespace engine {
class ComponentRegistry;
}

namespace framework {

/// The publishing settings, house ads and the rate-app flow with their scene-data fields.
void RegisterPublishingComponents(engine::ComponentRegistry& registry);

}  // namespace framework
