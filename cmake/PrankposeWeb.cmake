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

# prankpose_browser_test(NAME SOURCES ... LIBS ... [MOUNT folder...] [SERVER script] [ENV NAME=VALUE...]
#                        [PHASES word...])
# A test program of what only a page has (WebGL 2, WebAudio, <video>, IndexedDB, fetch): built
# with Asyncify, so a test can wait while the page runs (tests/support/page_pump.h), and run by
# scripts/lib/web_run.mjs in headless Chromium as one CTest test. MOUNT names the repository
# folders it reads; SERVER a script whose first line of output is the address of a server the
# test talks to (PRANKPOSE_TEST_SERVER), stopped when the test ends; PHASES runs the program
# once per word (the tests whose names hold it), in order, on one browser profile.
set(PRANKPOSE_BROWSER_TESTS ${CMAKE_BINARY_DIR}/browser-tests)

# prankpose_page_program(TARGET FOLDER): TARGET runs in the game's page (web_run.mjs --site FOLDER
# --program TARGET.js), built with Asyncify so that it can wait while the page runs; the page's
# files are copied beside it.
function(prankpose_page_program target folder)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
  target_link_options(${target} PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=1048576 -sENVIRONMENT=web
                      -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=1
                      -sEXPORTED_RUNTIME_METHODS=FS,ENV,addRunDependency,removeRunDependency
                      "SHELL:--pre-js ${PRANKPOSE_SOURCE_ROOT}/engine/prefs/indexeddb/prefs_preload.js")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PRANKPOSE_SOURCE_ROOT}/app/web/index.html
            ${PRANKPOSE_SOURCE_ROOT}/app/web/page.js ${folder}/
    VERBATIM)
endfunction()

function(prankpose_browser_test name)
  cmake_parse_arguments(ARG "" "SERVER" "SOURCES;LIBS;MOUNT;ENV;PHASES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PRANKPOSE_SOURCE_ROOT}/tests/support/browser_test_main.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} prankpose_test_support GTest::gtest GTest::gmock)
  prankpose_apply_settings(${name})
  prankpose_page_program(${name} ${PRANKPOSE_BROWSER_TESTS})
  set(driver node ${PRANKPOSE_SOURCE_ROOT}/scripts/lib/web_run.mjs --site ${PRANKPOSE_BROWSER_TESTS}
             --program ${name}.js)
  foreach(folder ${ARG_MOUNT})
    list(APPEND driver --mount ${PRANKPOSE_SOURCE_ROOT}/${folder})
  endforeach()
  foreach(variable ${ARG_ENV})
    list(APPEND driver --env ${variable})
  endforeach()
  if(ARG_SERVER)
    set(driver ${PRANKPOSE_SOURCE_ROOT}/cmake/web/with_server.sh ${PRANKPOSE_SOURCE_ROOT}/${ARG_SERVER} ${driver})
  endif()
  if(ARG_PHASES)
    set(driver ${PRANKPOSE_SOURCE_ROOT}/cmake/web/run_phases.sh ${CMAKE_CURRENT_BINARY_DIR}/${name}-profile
               ${ARG_PHASES} -- ${driver})
  endif()
  add_test(NAME ${name} COMMAND ${driver} -- --gtest_color=no WORKING_DIRECTORY ${PRANKPOSE_SOURCE_ROOT})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS browser)
endfunction()
