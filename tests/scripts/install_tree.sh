#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR, so the paths compiled into the program stay
# what they are) and checks what a desktop gets: both programs, a valid desktop entry whose
# program and icon exist, the icon in every theme size at that size, and the help document with
# every picture it shows, where the program looks for it.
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
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects dugomer.desktop"
  key() { sed -n "s/^$1=//p" "$entry"; }
  [ "$(key Name)" = "Дугомер" ] || fail "Name is '$(key Name)'"
  [ "$(key Categories)" = "Education;Math;" ] || fail "Categories is '$(key Categories)'"
  [ -n "$(key 'Comment\[ru\]')" ] || fail "no Russian comment"
  [ -n "$(key Comment)" ] || fail "no English comment"
  [ -x "$root/bin/$(key Exec)" ] || fail "Exec=$(key Exec) is not an installed program"
  icon=$(key Icon)
else
  fail "share/applications/dugomer.desktop is not installed"
  icon=dugomer
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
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
  for picture in $(grep -o 'src="[^"]*"' "$help" | sed 's/^src="//; s/"$//' | sort -u); do
    [ -f "$root/share/dugomer/help/$picture" ] || fail "help shows '$picture', which is not installed"
  done
  # The program opens the installed help by the data folder compiled into it (as 8-bit text or as
  # the UTF-16 of a Qt string literal).
  folder="$prefix/share/dugomer/help"
  wide=""
  for ((k = 0; k < ${#folder}; k++)); do
    c=${folder:k:1}
    case $c in
      [a-zA-Z0-9/_-]) wide+="$c" ;;
      *) wide+="\\$c" ;;
    esac
    wide+='\x00'
  done
  { grep -qaF "$folder" "$root/bin/dugomer" || LC_ALL=C grep -qaP "$wide" "$root/bin/dugomer"; } ||
    fail "bin/dugomer does not look for its help in $prefix/share/dugomer"
else
  fail "share/dugomer/help/help.html is not installed"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures problem(s) in the installed tree"
  exit 1
fi
echo "installed tree is complete"
