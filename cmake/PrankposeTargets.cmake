# One place that gives every target of ours the same warnings, sanitizers and test settings.

set(PRANKPOSE_SOURCE_ROOT ${CMAKE_SOURCE_DIR})

option(PRANKPOSE_UNITY "Compile each target's files in batches (scripts/test and scripts/play do)" OFF)

function(prankpose_apply_settings target)
  if(PRANKPOSE_UNITY)
    # Batches of files compile as one: the shared headers are parsed once per batch, which makes
    # clean builds on two cores about a third faster. Anonymous-namespace names must then be
    # unique within a target, and a batch counts as one file for -Wsubobject-linkage.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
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

# prankpose_test(NAME SOURCES ... LIBS ... [TIMEOUT seconds] [OWN_PCH])
# OWN_PCH: the target's libraries define feature macros (SDL's _DEFAULT_SOURCE) that change what
# the system headers declare, so it cannot share the one precompiled header.
function(prankpose_test name)
  cmake_parse_arguments(ARG "OWN_PCH" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} prankpose_test_support GTest::gtest GTest::gmock GTest::gtest_main
                                        Threads::Threads)
  prankpose_apply_settings(${name})
  # GoogleTest and GoogleMock are the heaviest headers of every test file: parse them once per build.
  list(LENGTH ARG_SOURCES source_count)
  if(source_count GREATER 1 AND ARG_OWN_PCH)
    target_precompile_headers(${name} PRIVATE ${PRANKPOSE_TEST_PCH_HEADERS})
  elseif(source_count GREATER 1)
    prankpose_test_pch()
    target_precompile_headers(${name} REUSE_FROM prankpose_test_pch)
  endif()
  # The discovered tests' properties are a flat list, so an ENVIRONMENT with several variables
  # would be cut at its semicolons; the test executor (env) sets them instead, for discovery too.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR
    env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PRANKPOSE_SOURCE_ROOT}
    PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
endfunction()

# prankpose_bench(NAME SOURCES ... LIBS ...)
function(prankpose_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark Threads::Threads)
  prankpose_apply_settings(${name})
endfunction()
