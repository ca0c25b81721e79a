#pragma once
namespace engine {
struct Registries;
}

namespace framework {

/// PublishManager with its scene-data fields, and the reset of its class-wide fields.
void RegisterPublishingComponents(const engine::Registries& registries);

}  // namespace framework
