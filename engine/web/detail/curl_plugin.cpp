/*
 * Makes a transport through the plug-in's factory symbol; a failure comes back in the Result.
 */
#include "engine/web/detail/curl_plugin.h"

#include "engine/core/plugin_module.h"

namespace engine::detail {

Result<std::unique_ptr<WebTransport>> CreateCurlTransport() {
  return MakeFromPlugin<WebTransport>(kWebTransportPluginName, PRANKPOSE_WEB_PLUGIN, kCreateWebTransportSymbol);
}

}  // namespace engine::detail
