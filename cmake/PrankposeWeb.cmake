# The browser build (WebAssembly + WebGL2, configured through emcmake): where its libraries come
# from and the settings every target of it shares. scripts/web-deps builds the third-party
# libraries from Debian's source packages into PRANKPOSE_WEB_DEPS; the desktop-only ones (SDL2,
# SDL_mixer, libepoxy and EGL, FFmpeg, libcurl, cpp-httplib) have browser backends instead.
set(PRANKPOSE_WEB_DEPS "" CACHE PATH "Prefix of the browser build's libraries (scripts/web-deps prints it)")
if(NOT IS_DIRECTORY "${PRANKPOSE_WEB_DEPS}/lib")
  message(FATAL_ERROR "The browser build needs -DPRANKPOSE_WEB_DEPS=$(scripts/web-deps)")
endif()
# The toolchain searches its sysroot only; the prefix is a second root.
list(APPEND CMAKE_FIND_ROOT_PATH "${PRANKPOSE_WEB_DEPS}")

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(CLI11 REQUIRED)
if(PRANKPOSE_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

add_library(prankpose_bullet INTERFACE)
target_include_directories(prankpose_bullet SYSTEM INTERFACE "${PRANKPOSE_WEB_DEPS}/include/bullet")
target_link_libraries(prankpose_bullet INTERFACE
  "${PRANKPOSE_WEB_DEPS}/lib/libBulletDynamics.a" "${PRANKPOSE_WEB_DEPS}/lib/libBulletCollision.a"
  "${PRANKPOSE_WEB_DEPS}/lib/libLinearMath.a")

# libc++ 13 lacks <coroutine> and std::bit_cast: the shims on this include path fill the gaps,
# so the code stays plain C++20.
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/web/compat")
# Exceptions are caught where the code catches them (a sequence that throws, a bad command
# line); emscripten's default compiles throw sites in but never catches.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
# WebGL 2 (OpenGL ES 3.0) for every program: the renderer and its tests link the same way.
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sMAX_WEBGL_VERSION=2)

# Unit tests run under node on the real file system (the tests read data/ and write temporary
# folders). node 20 rejects the thread flag emcmake's own runner passes, and emscripten 3.1.6's
# loader takes node's fetch for a browser's: without it the program loads from the file.
set(PRANKPOSE_WEB_NODE node --no-experimental-fetch)
function(prankpose_web_test_settings target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1
                      "SHELL:--pre-js ${PRANKPOSE_SOURCE_ROOT}/cmake/web/node_environment.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PRANKPOSE_SOURCE_ROOT}/cmake/web/node_environment.js)
endfunction()
