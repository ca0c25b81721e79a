#!/usr/bin/env bash
# Each case writes one file of a scratch tree and expects scripts/check-statics to flag it (naming
# the file, the line and the variable) or to let it pass.
set -euo pipefail

checker="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/check-statics"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# expected | file | content (\n between lines) | what a flag names (file:line: name)
cases='
flag|framework/core/x.h|class X {\n  static inline bool flag = false;\n};|framework/core/x.h:2: flag
flag|framework/core/x.h|class X {\n  static inline std::function<void()> Action;\n};|framework/core/x.h:2: Action
flag|game/stage/x.h|class X {\n  static inline std::vector<engine::Ref<Y>> handles;\n};|game/stage/x.h:2: handles
flag|game/stage/x.cpp|int Count() {\n  static int count;\n  return ++count;\n}|game/stage/x.cpp:2: count
flag|framework/core/x.cpp|namespace {\nbool reported = false;\n}|framework/core/x.cpp:2: reported
flag|engine/core/x.cpp|std::unordered_map<int, std::function<void()>> gTable;|engine/core/x.cpp:1: gTable
flag|app/x.cpp|static std::string gLast{"none"};|app/x.cpp:1: gLast
flag|framework/world/x.cpp|std::unordered_map<std::string, Set> X::pool;|framework/world/x.cpp:1: pool
pass|framework/core/x.h|class X {\n  static inline engine::RunStatic<bool> flag{false};\n};
pass|framework/core/x.h|class X {\n  static inline engine::RunStatic<std::function<void()>> Action;\n};
pass|framework/world/x.cpp|engine::RunStatic<std::unordered_map<std::string, Set>> X::pool;
pass|framework/core/x.h|class X {\n  static constexpr int kMax = 3;\n  static const std::string kName;\n  static inline constexpr float kStep = 0.02f;\n};
pass|framework/core/x.h|class X {\n  static void Reset();\n  static std::vector<int>& List();\n  static engine::Sequence Wait(float seconds);\n};
pass|engine/core/x.cpp|ComponentRegistry& Instance() {\n  static ComponentRegistry registry;  // process-wide: types are registered once per process\n  return registry;\n}
pass|engine/core/x.cpp|// process-wide: one table for the process\nstd::map<std::string, int, std::less<>> gNames;
pass|engine/render/x.cpp|const char* kSource = R"(#version 300 es\nuniform mat4 uModel;\nout vec2 vUv;\n)";
pass|engine/core/x.cpp|int Twice(int a);\nusing Id = int;\nstruct Later;\nclass Other;\ntemplate <typename T>\nT Pick(T a, T b) { return a; }\nconstexpr int kSide = 2;\nconst float kScale = 1.0f;
pass|engine/core/x.cpp|void Run() {\n  int local = 0;\n  return;\n}
pass|tests/framework/core/x_test.cpp|static bool gSeen = false;
'

passed=0
failed=0
while IFS='|' read -r expected file content want; do
  [[ -n "$expected" ]] || continue
  tree="$(mktemp -d "$scratch/tree.XXXXXX")"
  mkdir -p "$tree/engine" "$tree/framework" "$tree/game" "$tree/app" "$(dirname "$tree/$file")"
  printf '%b\n' "$content" >"$tree/$file"
  status=0
  output="$("$checker" "$tree" 2>&1)" || status=$?
  ok=0
  if [[ "$expected" == flag ]]; then
    [[ $status -ne 0 ]] && grep -qxF -- "$want" <<<"$output" && ok=1
  else
    [[ $status -eq 0 ]] && ok=1
  fi
  if [[ $ok -eq 1 ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL check-statics: expected $expected for $file: $content"
    sed 's/^/    /' <<<"$output"
  fi
done <<<"$cases"

echo "check-statics cases: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
