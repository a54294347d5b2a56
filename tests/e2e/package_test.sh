#!/usr/bin/env bash
# The Debian package of this build: made with CPack into a temporary folder
# (never installed), then read back with dpkg-deb: its name, that it holds the
# launcher, the class report, the programs, the course and the manual pages, and that its
# dependencies name a package for every shared library its programs load,
# and that the unpacked tree works.
#   package_test.sh BUILD_DIR CPACK VERSION COURSE_DATA PROGRAM...
set -euo pipefail
build="$1" cpack="$2" version="$3" course_data="$4"
shift 4
programs=("$@")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack did not make the package"; }
deb="$work/zel-english_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { ls "$work"; fail "no $(basename "$deb")"; }

# What the package holds.
dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's,/$,,' >"$work/contents"
expected=(./usr/bin/zel-english ./usr/share/man/man1/zel-english.1.gz
          ./usr/bin/zel-report ./usr/share/man/man1/zel-report.1.gz)
for p in "${programs[@]}"; do expected+=("./usr/lib/zel-english/$p"); done
for f in "$course_data"/*; do
    name="$(basename "$f")"
    [[ "$name" == se_zel.dat ]] || expected+=("./usr/share/zel-english/course/$name")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
! grep -q 'se_zel\.dat' "$work/contents" || fail "the package holds a score file"
! grep -q '^\./usr/local' "$work/contents" || fail "the package writes under /usr/local"

# Its control fields.
dpkg-deb --info "$deb" >"$work/info"
grep -qx ' Package: zel-english' "$work/info" || { cat "$work/info"; fail "package name"; }
grep -qx " Version: $version" "$work/info" || { cat "$work/info"; fail "version"; }
depends="$(sed -n 's/^ Depends: //p' "$work/info")"
[[ -n "$depends" ]] || { cat "$work/info"; fail "no Depends field"; }
# The package names in Depends, without versions or alternatives.
tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$' | sort -u >"$work/depends"

# Every library that a packaged program needs comes from a package in Depends.
dpkg-deb -x "$deb" "$work/root"
for exe in "$work/root/usr/bin"/* "$work/root/usr/lib/zel-english"/*; do
    for soname in $(objdump -p "$exe" | awk '$1 == "NEEDED" { print $2 }'); do
        owners="$(dpkg-query -S "*/$soname" 2>/dev/null | sed 's/:.*//; s/,/\n/g' | sed 's/ //g' | sort -u)"
        [[ -n "$owners" ]] || fail "no installed package owns $soname"
        comm -12 <(echo "$owners") "$work/depends" | grep -q . ||
            fail "$(basename "$exe") needs $soname (from $(echo $owners)) but Depends is: $depends"
    done
done
# The unpacked tree is a working installation: the launcher finds the course
# and the programs beside it and sets up a student's folder.
mkdir "$work/home"
echo n | env -u XDG_DATA_HOME HOME="$work/home" "$work/root/usr/bin/zel-english" --reset >"$work/reset.log" 2>&1 ||
    { cat "$work/reset.log"; fail "the unpacked launcher did not set up a folder"; }
student="$work/home/.local/share/zel-english"
for f in "$work/root/usr/share/zel-english/course"/*; do
    cmp -s "$f" "$student/$(basename "$f")" || fail "the student's folder lacks $(basename "$f")"
done
[[ -f "$student/se_zel.dat" ]] || fail "the student's folder has no score file"

echo "package ok: $(basename "$deb"); Depends: $depends"
