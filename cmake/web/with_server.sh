#!/usr/bin/env bash
# Runs a browser test with a server of its own: starts SERVER, takes the address it prints first,
# runs the driver with PRANKPOSE_TEST_SERVER set to it in the page, and stops the server after.
#   with_server.sh SERVER DRIVER... -- PROGRAM_ARGS...
set -euo pipefail
server_script="$1"
shift
coproc server { exec python3 "$server_script"; }
trap 'kill "$server_PID" 2>/dev/null || true' EXIT
read -r address <&"${server[0]}"
driver=()
while [[ $# -gt 0 && "$1" != "--" ]]; do
  driver+=("$1")
  shift
done
"${driver[@]}" --env "PRANKPOSE_TEST_SERVER=$address" "$@"
