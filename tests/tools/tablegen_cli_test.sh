#!/usr/bin/env bash
# The generator's executable on a data folder of its own: a missing export is one line on
# standard error and a non-zero exit; a good export is written beside it, also where no
# display is, since the tool links Qt Core only.
set -u
tool="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home"
fail() { echo "FAIL: $*"; exit 1; }

needed=$(readelf -d "$tool" | grep NEEDED) || fail "cannot read the tool's libraries"
echo "$needed" | grep -q 'libQt6Core' || fail "the tool finds its data folder through Qt Core"
if echo "$needed" | grep -E 'libQt6(Gui|Widgets)'; then
    fail "the tool links more of Qt than Core"
fi

"$tool" >/dev/null 2>"$home/err" && fail "a missing export must fail"
[ "$(wc -l <"$home/err")" -eq 1 ] || fail "expected one line on standard error, got: $(cat "$home/err")"
grep -q "texto.txt" "$home/err" || fail "the error names the export: $(cat "$home/err")"

folder="$home/Quellarion/Quellarion"
[ -d "$folder" ] || fail "the data folder is made when missing: $folder"
printf '"Medpatch": {\n        "cost": "50",\n        "level": "1",\n}\n' >"$folder/texto.txt"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform "$tool" >/dev/null 2>"$home/err" ||
    fail "a good export must convert, with no display: $(cat "$home/err")"
grep -qx '{"Medpatch","-","50","1","-","-",},' "$folder/resultado.txt" || fail "row not written"
[ "$(wc -l <"$folder/resultado.txt")" -eq 202 ] || fail "expected the header, 200 rows and the closing line"
echo "PASS"
