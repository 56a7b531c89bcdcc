#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR, so the paths compiled into the program stay
# what they are) and checks what a desktop gets: both programs, a valid desktop entry whose
# program and icon exist, the icon in every theme size at that size, the help document with
# every picture it shows, where the program looks for it, and the MIME type, metadata, manual
# pages, licence and changelog (their contents: tests/scripts/package.sh).
# Arguments: SOURCE_DIR BINARY_DIR. Exit 77: skipped.
set -u
source_dir=$1
binary_dir=$2

if ! command -v desktop-file-validate >/dev/null 2>&1; then
  echo "desktop-file-validate is missing (desktop-file-utils): skipped"
  exit 77
fi
if ! grep -q '^DUGOMER_GUI:BOOL=ON' "$binary_dir/CMakeCache.txt"; then
  echo "built without the Qt program: skipped"
  exit 77
fi

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$binary_dir/CMakeCache.txt")
staging=$(mktemp -d "$binary_dir/install-tree.XXXXXX")
trap 'rm -rf "$staging"' EXIT
# shellcheck source=lib/installed_files.sh
source "$source_dir/tests/scripts/lib/installed_files.sh"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! DESTDIR="$staging" cmake --install "$binary_dir" >"$staging.log" 2>&1; then
  cat "$staging.log"
  rm -f "$staging.log"
  echo "FAIL: cmake --install"
  exit 1
fi
rm -f "$staging.log"
root="$staging$prefix"

for program in dugomer tgr-report; do
  [ -x "$root/bin/$program" ] || fail "bin/$program is not installed as a program"
done

entry="$root/share/applications/dugomer.desktop"
if [ -f "$entry" ]; then
  check_desktop_entry "$entry" "$root"
  icon=$(desktop_key "$entry" Icon)
else
  fail "share/applications/dugomer.desktop is not installed"
  icon=dugomer
fi

for size in 16 22 24 32 48 64 128 256; do
  png="$root/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  if [ -f "$png" ]; then
    [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
  else
    fail "no ${size}x${size} icon '$icon'"
  fi
done
[ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon '$icon'"

help="$root/share/dugomer/help/help.html"
if [ -f "$help" ]; then
  # The Russian page and the English one beside it, each with every picture it shows.
  [ -f "$root/share/dugomer/help/help_en.html" ] || fail "share/dugomer/help/help_en.html is not installed"
  for page in "$help" "$root/share/dugomer/help/help_en.html"; do
    [ -f "$page" ] || continue
    for picture in $(grep -o 'src="[^"]*"' "$page" | sed 's/^src="//; s/"$//' | sort -u); do
      [ -f "$root/share/dugomer/help/$picture" ] || fail "$(basename "$page") shows '$picture', which is not installed"
    done
  done
  # The program opens the installed help by the data folder compiled into it.
  mentions_path "$root/bin/dugomer" "$prefix/share/dugomer/help" ||
    fail "bin/dugomer does not look for its help in $prefix/share/dugomer"
else
  fail "share/dugomer/help/help.html is not installed"
fi

# The English translation, where both programs look for it.
[ -s "$root/share/dugomer/translations/dugomer_en.qm" ] ||
  fail "share/dugomer/translations/dugomer_en.qm is not installed"
for program in dugomer tgr-report; do
  mentions_path "$root/bin/$program" "$prefix/share/dugomer/translations" ||
    fail "bin/$program does not look for its translations in $prefix/share/dugomer/translations"
done

# What the desktop needs besides: the MIME type of graph files, the software centre's
# description, the manual pages, the licence and the changelog.
for file in share/mime/packages/dugomer.xml share/metainfo/org.dugomer.dugomer.metainfo.xml \
  share/man/man1/dugomer.1.gz share/man/man1/tgr-report.1.gz share/man/ru/man1/dugomer.1.gz \
  share/man/ru/man1/tgr-report.1.gz share/doc/dugomer/copyright share/doc/dugomer/changelog.gz; do
  [ -s "$root/$file" ] || fail "$file is not installed"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures problem(s) in the installed tree"
  exit 1
fi
echo "installed tree is complete"
