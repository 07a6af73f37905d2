#!/usr/bin/env bash
# The app where no window system can be reached (none named, a display without a server, a
# platform Qt does not know): one line on standard error, exit status 69, and the xvfb-run form
# it suggests is the one the README gives.
set -u
app="$1"
readme="$2"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cases=(
    "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
    "env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:917"
    "env QT_QPA_PLATFORM=no-such-platform"
)
for launch in "${cases[@]}"; do
    $launch "$app" >/dev/null 2>"$err"
    status=$?
    [ "$status" -eq 69 ] || fail "$launch: exit status $status, expected 69"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "$launch: expected one line, got: $(cat "$err")"
    grep -q "no display found" "$err" || fail "$launch: $(cat "$err")"
done
form=$(sed -n 's/.*\(xvfb-run .*\)$/\1/p' "$err")
[ -n "$form" ] || fail "the line suggests no xvfb-run form: $(cat "$err")"
grep -qF "$form" "$readme" || fail "the README does not give the app's form: $form"
echo "PASS"
