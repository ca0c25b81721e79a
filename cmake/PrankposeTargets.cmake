# One place that gives every target of ours the same warnings, sanitizers and test settings.

set(PRANKPOSE_SOURCE_ROOT ${CMAKE_SOURCE_DIR})

option(PRANKPOSE_UNITY "Compile each target's files in batches (scripts/test and scripts/play do)" OFF)

function(prankpose_apply_settings target)
  if(PRANKPOSE_UNITY)
    # Batches of files compile as one: the shared headers are parsed once per batch, which makes
    # clean builds on two cores about a third faster. Anonymous-namespace names must then be
    # unique within a target, and a batch counts as one file for -Wsubobject-linkage.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
  if(PRANKPOSE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 reports out-of-bounds copies inside inlined std::string code that cannot happen
  # (its bug 105329 and kin); the sanitizer build checks real bounds at run time. At -O3 it also
  # takes the engaged flag of a copied std::optional for uninitialised (bug 105562 and kin): the
  # other build types keep that warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
                                             -Wno-restrict $<$<CONFIG:Release>:-Wno-maybe-uninitialized>)
  endif()
  if(PRANKPOSE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow
                                             -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# prankpose_library(NAME SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# The module's public include root is the repository root, so code includes "engine/core/x.h".
function(prankpose_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PRANKPOSE_SOURCE_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  prankpose_apply_settings(${name})
  if(PRANKPOSE_SANITIZE)
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# prankpose_plugin(LIBRARY MODULE MACRO): LIBRARY opens MODULE at run time and finds it through
# MACRO, the path where the build put it (an installed game keeps it next to the executable).
# The browser build has no plug-ins: its backends are linked into the library itself.
function(prankpose_plugin library module macro)
  if(EMSCRIPTEN)
    target_compile_definitions(${library} PRIVATE ${macro}="")
  else()
    target_compile_definitions(${library} PRIVATE ${macro}="$<TARGET_FILE:${module}>")
    add_dependencies(${library} ${module})
  endif()
endfunction()

# One precompiled header that every test target reuses: a header of its own per target was
# ~115 MB on disk and a compile of its own each, 25 times in each build folder. The targets share
# the flags of prankpose_apply_settings, which is what lets GCC accept the one file for all.
set(PRANKPOSE_TEST_PCH_HEADERS <gtest/gtest.h> <gmock/gmock.h> <functional> <memory> <string> <vector>)
function(prankpose_test_pch)
  if(TARGET prankpose_test_pch)
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/prankpose_test_pch.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The shared precompiled header of the test targets is built with this file.\n")
  endif()
  add_library(prankpose_test_pch OBJECT ${source})
  target_link_libraries(prankpose_test_pch PRIVATE GTest::gtest GTest::gmock)
  prankpose_apply_settings(prankpose_test_pch)
  set_target_properties(prankpose_test_pch PROPERTIES UNITY_BUILD OFF)
  target_precompile_headers(prankpose_test_pch PRIVATE ${PRANKPOSE_TEST_PCH_HEADERS})
endfunction()

# prankpose_test(NAME SOURCES ... LIBS ... [TIMEOUT seconds] [OWN_PCH]
#                [DESKTOP_ONLY file "reason" ...] [DESKTOP_LIBS ...])
# OWN_PCH: the target's libraries define feature macros (SDL's _DEFAULT_SOURCE) that change what
# the system headers declare, so it cannot share the one precompiled header.
# DESKTOP_ONLY files test what the browser build does not have (SDL, a local HTTP server, fork):
# the browser build leaves them out and lists each as a skipped test that gives its reason.
function(prankpose_test name)
  cmake_parse_arguments(ARG "OWN_PCH" "TIMEOUT" "SOURCES;LIBS;DESKTOP_ONLY;DESKTOP_LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(sources ${ARG_SOURCES})
  set(libs ${ARG_LIBS})
  while(ARG_DESKTOP_ONLY)
    list(POP_FRONT ARG_DESKTOP_ONLY file reason)
    if(EMSCRIPTEN)
      get_filename_component(stem ${file} NAME_WE)
      add_test(NAME ${name}.${stem} COMMAND ${CMAKE_COMMAND} -E echo "skipped in the browser build: ${reason}")
      set_tests_properties(${name}.${stem} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped in the browser build")
    else()
      list(APPEND sources ${file})
    endif()
  endwhile()
  if(NOT EMSCRIPTEN)
    list(APPEND libs ${ARG_DESKTOP_LIBS})
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${libs} prankpose_test_support GTest::gtest GTest::gmock GTest::gtest_main
                                        Threads::Threads)
  prankpose_apply_settings(${name})
  # GoogleTest and GoogleMock are the heaviest headers of every test file: parse them once per build.
  list(LENGTH sources source_count)
  if(source_count GREATER 1 AND ARG_OWN_PCH)
    target_precompile_headers(${name} PRIVATE ${PRANKPOSE_TEST_PCH_HEADERS})
  elseif(source_count GREATER 1)
    prankpose_test_pch()
    target_precompile_headers(${name} REUSE_FROM prankpose_test_pch)
  endif()
  # The discovered tests' properties are a flat list, so an ENVIRONMENT with several variables
  # would be cut at its semicolons; the test executor (env) sets them instead, for discovery too.
  set(runner env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  if(EMSCRIPTEN)
    prankpose_web_test_settings(${name})
    list(APPEND runner ${PRANKPOSE_WEB_NODE})
  endif()
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${runner})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PRANKPOSE_SOURCE_ROOT}
    PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
endfunction()

# prankpose_bench(NAME SOURCES ... LIBS ...)
function(prankpose_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(EMSCRIPTEN)
    # The browser build's run under node on the real file system, as its unit tests do.
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    prankpose_web_test_settings(${name})
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark Threads::Threads)
  endif()
  prankpose_apply_settings(${name})
endfunction()
