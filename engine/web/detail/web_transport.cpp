/*
 * Makes a transport through the plug-in's factory symbol, passing `error` on for the failure text.
 */
#include "engine/web/detail/web_transport.h"

#include "engine/core/plugin_module.h"

namespace engine::detail {

std::unique_ptr<WebTransport> CreateWebTransport(std::string* error) {
  return MakeFromPlugin<WebTransport>(kWebTransportPluginName, PRANKPOSE_WEB_PLUGIN, kCreateWebTransportSymbol, error);
}

}  // namespace engine::detail
