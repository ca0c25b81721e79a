#!/usr/bin/env bash
# Runs a copy of install-deps against stand-ins for dpkg-query, apt-get and id, so each case
# picks which packages are installed and who runs it, without touching the machine.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/scripts" "$scratch/bin"
cp "$here/install-deps" "$scratch/scripts/"
printf '# comment line\nalpha\n\n  beta   # trailing comment\ngamma\n' >"$scratch/scripts/packages.txt"

# dpkg-query -W -f=FORMAT PKG...: answers from $FAKE_INSTALLED, like dpkg for unknown names.
cat >"$scratch/bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
shift 2
status=0
for pkg in "$@"; do
  if [[ " $FAKE_INSTALLED " == *" $pkg "* ]]; then
    echo "$pkg installed"
  elif [[ " $FAKE_HALF " == *" $pkg "* ]]; then
    echo "$pkg half-configured"
  else
    echo "dpkg-query: no packages found matching $pkg" >&2
    status=1
  fi
done
exit $status
FAKE
printf '#!/usr/bin/env bash\necho "apt-get $* frontend=${DEBIAN_FRONTEND:-}" >>"$FAKE_LOG"\n' >"$scratch/bin/apt-get"
printf '#!/usr/bin/env bash\necho "$FAKE_UID"\n' >"$scratch/bin/id"
chmod +x "$scratch/bin/"*

passed=0
failed=0
# case NAME UID INSTALLED HALF WANT_STATUS WANT_OUTPUT_PATTERN WANT_APT_LOG
run_case() {
  local name="$1" uid="$2" installed="$3" half="$4" want_status="$5" want_output="$6" want_log="$7"
  : >"$scratch/apt.log"
  local status=0 output
  output="$(PATH="$scratch/bin:$PATH" FAKE_UID="$uid" FAKE_INSTALLED="$installed" FAKE_HALF="$half" \
    FAKE_LOG="$scratch/apt.log" "$scratch/scripts/install-deps" 2>&1)" || status=$?
  local log
  log="$(cat "$scratch/apt.log")"
  if [[ $status -eq $want_status && "$output" =~ $want_output && "$log" == "$want_log" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL install-deps: $name: exit $status, output:"
    sed 's/^/    /' <<<"$output"
    echo "  apt-get calls:"
    sed 's/^/    /' <<<"$log"
  fi
}

run_case "nothing missing: quiet, no apt" 0 "alpha beta gamma" "" 0 '^$' ""
run_case "nothing missing as a user: quiet" 1000 "alpha beta gamma" "" 0 '^$' ""
run_case "root installs only the missing ones after an update" 0 "beta" "" 0 'installing alpha gamma' \
  "apt-get update -q frontend=noninteractive
apt-get install -y -q --no-install-recommends alpha gamma frontend=noninteractive"
run_case "a half-installed package counts as missing" 0 "alpha gamma" "beta" 0 'installing beta' \
  "apt-get update -q frontend=noninteractive
apt-get install -y -q --no-install-recommends beta frontend=noninteractive"
run_case "a user gets the one apt line and a failure" 1000 "alpha" "" 1 \
  'sudo apt-get update && sudo apt-get install -y --no-install-recommends beta gamma' ""

printf '#!/usr/bin/env bash\nexit 100\n' >"$scratch/bin/apt-get"
run_case "a failing apt-get fails the run" 0 "" "" 100 'installing alpha beta gamma' ""

echo "install-deps cases: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
