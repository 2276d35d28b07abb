#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed programs there: the
# command-line companion on a bundled skin, and the editor (offscreen, until its start-up is
# done) with HOME in a temporary folder, installed and then as a portable copy.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/palomir bin/palomir-skin share/palomir/DATA/Defaut/skin.ini share/palomir/DATA/Options.ini \
         share/palomir/DATA/Language/English.ini share/applications/org.example.palomir.desktop \
         share/metainfo/org.example.palomir.metainfo.xml share/icons/hicolor/48x48/apps/palomir.png \
         share/icons/hicolor/256x256/apps/palomir.png; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
desktop-file-validate "$prefix/share/applications/org.example.palomir.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.palomir.metainfo.xml" >/dev/null \
  || fail "metainfo: $(appstreamcli validate --no-net "$prefix/share/metainfo/org.example.palomir.metainfo.xml")"
grep -q "^Exec=palomir " "$prefix/share/applications/org.example.palomir.desktop" || fail "Exec line"

version=$(sed -n 's/^project(Palomir VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
[ "$("$prefix/bin/palomir-skin" --version)" = "palomir-skin $version" ] || fail "palomir-skin --version"
[ "$(QT_QPA_PLATFORM=offscreen "$prefix/bin/palomir" --version)" = "palomir $version" ] || fail "palomir --version"
QT_QPA_PLATFORM=offscreen "$prefix/bin/palomir" --help | grep -q "^Usage: palomir \[SKIN\]" || fail "palomir --help"

# Nothing may be written under the prefix from here on.
find "$prefix" -printf '%p %s %T@\n' | sort >"$tmp/before"

# The installed companion finds the installed default skin: Lagon's missing files come from it.
home=$tmp/home
mkdir -p "$home"
check=$(env -u XDG_DATA_HOME HOME=$home "$prefix/bin/palomir-skin" check "$prefix/share/palomir/DATA/Collection/Lagon") \
  || fail "palomir-skin check"
grep -q "^c_text.bmp: default" <<<"$check" || fail "check did not use the installed default skin: $check"
if grep -q ": error" <<<"$check"; then fail "check: $check"; fi

# The installed editor makes the per-user folder from the installed data.
run_editor() {
  env -u XDG_DATA_HOME HOME=$home QT_QPA_PLATFORM=offscreen timeout 120 "$1" --quit-when-started >"$tmp/out" 2>&1 \
    || fail "$1 did not start and end cleanly: $(cat "$tmp/out")"
}
run_editor "$prefix/bin/palomir"
user=$home/.local/share/palomir
for f in Options.ini Language/Francais.ini Language/English.ini Collection/Aurore/skin.ini ScreenShots; do
  [ -e "$user/$f" ] || fail "per-user folder lacks $f"
done
for f in Defaut "DS Colors" "DS Icons"; do
  [ ! -e "$user/$f" ] || fail "$f was copied into the per-user folder"
done
# A second start keeps what the user changed.
echo "Language=English" >"$user/Options.ini"
run_editor "$prefix/bin/palomir"
[ "$(cat "$user/Options.ini")" = "Language=English" ] || fail "the user's options were replaced"

find "$prefix" -printf '%p %s %T@\n' | sort >"$tmp/after"
diff "$tmp/before" "$tmp/after" >&2 || fail "something was written under the prefix"

# A portable copy (DATA beside the executable, writable) keeps everything beside it.
portable=$tmp/portable
mkdir -p "$portable"
cp "$prefix/bin/palomir" "$portable/"
cp -r "$prefix/share/palomir/DATA" "$portable/DATA"
home=$tmp/home2
mkdir -p "$home"
run_editor "$portable/palomir"
[ -d "$portable/DATA/ScreenShots" ] || fail "portable copy: no ScreenShots beside the executable"
[ ! -e "$home/.local/share/palomir" ] || fail "portable copy made a per-user folder"
echo "install test passed"
