#!/usr/bin/env bash
# Builds the Debian package of the build tree and checks its file list, its dependencies,
# and what lintian says of it: any error or warning fails.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/log" 2>&1) \
  || fail "cpack: $(cat "$tmp/log")"
deb=$(ls "$tmp"/out/palomir_*.deb) || fail "no palomir_*.deb made"
files=$(dpkg-deb -c "$deb" | awk '{ print substr($0, index($0, "./")) }')
for f in ./usr/bin/palomir ./usr/bin/palomir-skin ./usr/share/palomir/DATA/Defaut/skin.ini \
         ./usr/share/palomir/DATA/Collection/Aurore/skin.ini ./usr/share/palomir/DATA/Language/English.ini \
         ./usr/share/applications/org.example.palomir.desktop ./usr/share/metainfo/org.example.palomir.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/palomir.png ./usr/share/doc/palomir/copyright \
         ./usr/share/doc/palomir/changelog.gz ./usr/share/man/man1/palomir.1.gz ./usr/share/man/man1/palomir-skin.1.gz \
         ./usr/share/bash-completion/completions/palomir-skin; do
  grep -qxF "$f" <<<"$files" || fail "the package lacks $f"
done
if grep -q "ScreenShots\|/tst_\|/bench_" <<<"$files"; then fail "the package holds files of the build"; fi
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6multimedia6 libarchive13 libc6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
command -v lintian >/dev/null || fail "lintian is missing (bash scripts/setup.sh installs it)"
lintian --fail-on error,warning "$deb" >"$tmp/lintian" 2>&1 || fail "lintian: $(cat "$tmp/lintian")"
# Its hardening tags are only informational: asked for by name, any is a failure. Not
# hardening-no-fortify-functions: lintian guesses it from the functions a binary happens to
# call, and it comes and goes with code that has no buffer to check.
lintian --display-info --tags hardening-no-bindnow,hardening-no-pie,hardening-no-relro \
  "$deb" >"$tmp/hardening" 2>/dev/null || true
! grep -q "hardening-" "$tmp/hardening" || fail "lintian: $(cat "$tmp/hardening")"
echo "package test passed: $(basename "$deb"), Depends: $depends"
