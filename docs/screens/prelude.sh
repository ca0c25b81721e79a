# shellcheck shell=bash
# Sourced by the make_*.sh scripts of this folder (their arguments are its own): `here`, this
# folder, where the pictures go; `bin`, the game binary (the first argument, default
# build/app/prankpose); and `work`, a scratch folder that is the working folder and goes at exit.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck disable=SC2034  # read by the scripts that source this
bin="${1:-$here/../../build/app/prankpose}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
