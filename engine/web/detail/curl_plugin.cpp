#include "engine/web/detail/curl_plugin.h"

#include "engine/core/plugin_module.h"

namespace engine::detail {

std::unique_ptr<WebTransport> CreateCurlTransport(std::string* error) {
  return MakeFromPlugin<WebTransport>(kWebTransportPluginName, PRANKPOSE_WEB_PLUGIN, kCreateWebTransportSymbol, error);
}

}  // namespace engine::detail
