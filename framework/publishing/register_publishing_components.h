#pragma once
namespace engine {
struct Registries;
}

namespace framework {

/// The publishing settings, house ads and the rate-app flow with their scene-data fields, and the
/// reset of their class-wide fields.
void RegisterPublishingComponents(const engine::Registries& registries);

}  // namespace framework
