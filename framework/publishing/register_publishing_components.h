#pragma once
namespace engine {
class ComponentRegistry;
}

namespace framework {

/// PublishManager with its scene-data fields.
void RegisterPublishingComponents(engine::ComponentRegistry& registry);

}  // namespace framework
