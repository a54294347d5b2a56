#!/usr/bin/env bash
# The Debian package of this build: made with CPack into a temporary folder
# (never installed), then read back with dpkg-deb: its name, that it holds the
# launcher, the class report, the programs, the course, the manual pages, the
# copyright file and the changelogs, that its dependencies name a package for
# every shared library its programs load, that lintian finds no error and no
# warning (nor, in a build with the distribution's hardening flags, missing
# hardening), and that the unpacked tree works.
#   package_test.sh BUILD_DIR CPACK VERSION COURSE_DATA HARDENED PROGRAM...
# HARDENED is ON for a build with the hardening flags (the sanitizer build
# has its own flags).
set -euo pipefail
build="$1" cpack="$2" version="$3" course_data="$4" hardened="$5"
shift 5
programs=("$@")
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack did not make the package"; }
deb="$work/zel-english_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { ls "$work"; fail "no $(basename "$deb")"; }

# What the package holds.
dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's,/$,,' >"$work/contents"
doc=./usr/share/doc/zel-english
expected=(./usr/bin/zel-english ./usr/share/man/man1/zel-english.1.gz
          ./usr/bin/zel-report ./usr/share/man/man1/zel-report.1.gz
          "$doc/copyright" "$doc/changelog.Debian.gz" "$doc/changelog.gz")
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
# The documents: the licence as a machine-readable copyright file, with
# LICENSE's text as its licence; the changelog made from NEWS, newest first,
# its first entry the package's version; NEWS itself as the upstream changelog.
copyright="$work/root/${doc#./}/copyright"
head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "the copyright file is not machine-readable"
license_text="$(sed -n '/^License: /,$p' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//')"
[[ "$license_text" == "$(cat "$source_dir/LICENSE")" ]] || fail "the copyright file's licence is not LICENSE"
zcat "$work/root/${doc#./}/changelog.Debian.gz" | head -n1 | grep -qF "zel-english ($version) " ||
    fail "the Debian changelog does not start with $version"
cmp -s <(zcat "$work/root/${doc#./}/changelog.gz") "$source_dir/NEWS" || fail "changelog.gz is not NEWS"
! dpkg-deb --field "$deb" Recommends | grep -q . || fail "the package recommends what it does not use"

# lintian, as pedantic as it gets: no error, no warning, and none of the
# notes that say that the stripping or the distribution's hardening was left
# out. Only for the hardened build, the one a package is made from: the
# sanitizer build's binaries are no package's, and lintian takes minutes
# over them.
if [[ "$hardened" == ON ]]; then
    command -v lintian >/dev/null || fail "lintian is not installed (make test installs it)"
    status=0
    lintian --pedantic --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
    if ((status > 1)); then cat "$work/lintian.log"; fail "lintian did not run (status $status)"; fi
    if ((status == 1)) || grep -E 'binary-has-unneeded-section|hardening-no-' "$work/lintian.log"; then
        cat "$work/lintian.log"
        fail "lintian: see above"
    fi
fi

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
