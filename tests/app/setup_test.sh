#!/usr/bin/env bash
# Runs the shared set-up as a user who is not root and has no sudo, on a machine that lacks every package:
# setup_test.sh SOURCE_DIR
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
# A copy, so that the other user can read it wherever the checkout lies.
mkdir -p "$scratch/root/tools/setup"
cp "$1/tools/setup/common.sh" "$1/tools/setup/packages.txt" "$scratch/root/tools/setup/"

# Only what the set-up itself calls is on the path, so that no sudo can be found.
mkdir "$scratch/bin"
for tool in bash env grep cat awk nproc; do ln -s "$(command -v "$tool")" "$scratch/bin/$tool"; done
printf '#!/bin/sh\n' >"$scratch/bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get ran" >&2\nexit 100\n' >"$scratch/bin/apt-get"
chmod 755 "$scratch/bin/dpkg-query" "$scratch/bin/apt-get"

as_user=()
((EUID != 0)) || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

status=0
(cd "$scratch/root" && "${as_user[@]}" env -i PATH="$scratch/bin" bash -c 'set -euo pipefail
  source tools/setup/common.sh
  install_packages play
  echo "went on"') >"$scratch/out" 2>&1 || status=$?

fail() {
  echo "$1" >&2
  cat "$scratch/out" >&2
  exit 1
}
((status != 0)) || fail "the set-up went on without its packages"
! grep --quiet -e 'went on' -e 'apt-get ran' -e 'command not found' "$scratch/out" || fail "the set-up tried to install"
grep --quiet 'libsdl2-dev' "$scratch/out" || fail "the set-up did not name the missing packages"
grep --quiet 'as root' "$scratch/out" || fail "the set-up did not say how to install them"
