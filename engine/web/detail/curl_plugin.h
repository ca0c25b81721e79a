#pragma once
// Internal to engine/web (and its tests): the desktop's transport, on libcurl, lives in a plug-in
// module opened at the first request: libcurl and its TLS, Kerberos and LDAP libraries are about
// 30 shared libraries that a run without a request never needs.
#include <memory>

#include "engine/core/result.h"
#include "engine/web/web_transport.h"

namespace engine::detail {

/// The plug-in's factory, a C name so dlsym finds it.
inline constexpr const char* kCreateWebTransportSymbol = "prankpose_create_web_transport";
inline constexpr const char* kWebTransportPluginName = "prankpose_web_curl.so";

/// Opens the plug-in (once per process) and makes a transport, or says why it cannot.
Result<std::unique_ptr<WebTransport>> CreateCurlTransport();

}  // namespace engine::detail
