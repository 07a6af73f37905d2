#!/usr/bin/env bash
# The package step of the run and test commands for a user who is not root and has no sudo:
# one line naming the command to run as root, and a non-zero exit before anything is built.
set -u
scripts="$1"
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A PATH holding only what the check needs, so that no sudo is found; `id` reports a user.
for tool in dpkg-query grep; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done
out=$(PATH="$bin" "$BASH" -c 'set -euo pipefail
    source "$1/packages.sh"
    id() { echo 1000; }
    ensure_packages quellarion-no-such-package-a quellarion-no-such-package-b
    echo "went on"' _ "$scripts" 2>&1)
status=$?
[ "$status" -ne 0 ] || fail "a missing package without root or sudo must fail"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "expected one line, got: $out"
expected="as root, run: apt-get install -y quellarion-no-such-package-a quellarion-no-such-package-b"
[[ "$out" == *"$expected" ]] || fail "the line names the command to run as root: $out"
echo "PASS"
