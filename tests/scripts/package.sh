#!/usr/bin/env bash
# The Debian package as `make deb` builds it (scripts/make-deb.sh, which also runs lintian and
# fails on any error or warning), unpacked into a staging root where the desktop's databases
# are built as the package's triggers build them: a .tgr file has the program's MIME type and
# opens with dugomer.desktop; the desktop entry, the manual pages, the AppStream metadata, the
# copyright and changelog, the control fields, the hardening of both programs, and that a second
# build gives the same package.
# Arguments: SOURCE_DIR BINARY_DIR. The package is built in BINARY_DIR/package (kept, so a
# second run only rebuilds what changed).
set -u
source_dir=$1
binary_dir=$2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$binary_dir/CMakeCache.txt")

for tool in dpkg-buildflags dpkg-deb lintian appstreamcli update-mime-database \
  update-desktop-database desktop-file-validate xdg-mime mimetype man readelf; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"
    exit 1
  fi
done

# shellcheck source=lib/installed_files.sh
source "$source_dir/tests/scripts/lib/installed_files.sh"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! package=$(bash "$source_dir/scripts/make-deb.sh" "$binary_dir/package" "${DUGOMER_PACKAGE_JOBS:-4}" 2>&1); then
  echo "$package"
  echo "FAIL: make-deb.sh"
  exit 1
fi
package=$(echo "$package" | tail -n 1)
[ "$(basename "$package")" = "dugomer_${version}_amd64.deb" ] || [ "$(dpkg --print-architecture)" != amd64 ] ||
  fail "the package is named $(basename "$package")"

# Reproducible: a second build of the same source in another folder gives the same bytes, the
# files dated by the latest changelog entry.
if again=$(bash "$source_dir/scripts/make-deb.sh" "$binary_dir/package-again" "${DUGOMER_PACKAGE_JOBS:-4}" 2>&1); then
  again=$(echo "$again" | tail -n 1)
  [ "$(sha256sum <"$package")" = "$(sha256sum <"$again")" ] ||
    fail "two builds give different packages: $(sha256sum "$package" "$again")"
else
  echo "$again"
  fail "the second make-deb.sh"
fi
changelog_date=$(date -d "$(sed -n 's/^ -- .*>  //p' "$source_dir/packaging/changelog" | head -n 1)" +%s)
newest=$(dpkg-deb --fsys-tarfile "$package" | TZ=UTC tar -tv --full-time | awk '{ print $4 " " $5 }' | sort -u)
[ "$newest" = "$(date -u -d "@$changelog_date" '+%Y-%m-%d %H:%M:%S')" ] ||
  fail "the package's files are dated $newest, not by the changelog"

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
dpkg-deb -x "$package" "$staging/root" || exit 1
usr=$staging/root/usr

# The control fields.
field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = dugomer ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
maintainer=$(field Maintainer)
[[ "$maintainer" =~ ^[^\<]+\ \<[^@\ ]+@[^@\ ]+\>$ ]] || fail "Maintainer '$maintainer' has no address"
for needed in libqt6widgets6 libqt6dbus6 qt6-qpa-plugins fonts-dejavu-core qt6-translations-l10n libcups2; do
  field Depends | grep -q "$needed" || fail "Depends lacks $needed"
done

# Everything below /usr, the programs run from there.
if dpkg-deb -c "$package" | awk '{ print $6 }' | grep -v '^\./$' | grep -qv '^\./usr/'; then
  fail "the package installs outside /usr"
fi
# The versions in Russian (LANG=C) and in English, each naming the licence, from the packaged
# translations.
in_language() {
  local language=$1
  shift
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$language" XDG_CONFIG_HOME="$binary_dir/package-config" "$@"
}
[ "$(in_language C.UTF-8 "$usr/bin/dugomer" --version | head -n 1)" = "dugomer (Дугомер) ${version%.*}" ] ||
  fail "dugomer --version prints '$(in_language C.UTF-8 "$usr/bin/dugomer" --version)'"
[ "$(in_language C.UTF-8 "$usr/bin/tgr-report" --version | head -n 1)" = "tgr-report (Дугомер) ${version%.*}" ] ||
  fail "tgr-report --version prints '$(in_language C.UTF-8 "$usr/bin/tgr-report" --version)'"
[ "$(in_language en_US.UTF-8 "$usr/bin/dugomer" --version | head -n 1)" = "dugomer (Dugomer) ${version%.*}" ] ||
  fail "dugomer --version in English prints '$(in_language en_US.UTF-8 "$usr/bin/dugomer" --version)'"
[ "$(in_language en_US.UTF-8 "$usr/bin/tgr-report" -v | head -n 1)" = "tgr-report (Dugomer) ${version%.*}" ] ||
  fail "tgr-report -v in English prints '$(in_language en_US.UTF-8 "$usr/bin/tgr-report" -v)'"
in_language C.UTF-8 "$usr/bin/dugomer" --version | grep -q "GPL-3.0-or-later" ||
  fail "dugomer --version does not name the licence"
for file in usr/share/dugomer/translations/dugomer_en.qm usr/share/dugomer/help/help_en.html; do
  [ -s "$usr/../$file" ] || fail "the package holds no $file"
done
mentions_path "$usr/bin/dugomer" /usr/share/dugomer/help ||
  fail "the packaged dugomer does not look for its help in /usr/share/dugomer"

# Built hardened: stack protector and fortify in the compiler's flags, relro, bindnow and PIE in
# both programs.
for flag in -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Werror=format-security; do
  grep -q -- "$flag" "$binary_dir/package/compile_commands.json" || fail "compiled without $flag"
done
for program in dugomer tgr-report; do
  readelf -d "$usr/bin/$program" | grep -q 'BIND_NOW' || fail "$program is not linked with bindnow"
  readelf -d "$usr/bin/$program" | grep -q 'FLAGS_1.*PIE' || fail "$program is not PIE"
  readelf -lW "$usr/bin/$program" | grep -q 'GNU_RELRO' || fail "$program has no relro"
  readelf -sW --dyn-syms "$usr/bin/$program" | grep -q '__stack_chk_fail' ||
    fail "$program has no stack protector"
done

# A .tgr file is a Дугомер graph and opens with the program, with the databases built as the
# package's triggers build them and only the staging root's data to look in.
update-mime-database "$usr/share/mime" >"$staging/update.log" 2>&1 ||
  fail "update-mime-database: $(cat "$staging/update.log")"
update-desktop-database "$usr/share/applications" >"$staging/update.log" 2>&1 ||
  fail "update-desktop-database: $(cat "$staging/update.log")"
mkdir "$staging/home" "$staging/config"
on_desktop() {
  env -u XDG_CURRENT_DESKTOP -u DE HOME="$staging/home" XDG_DATA_HOME="$staging/home" \
    XDG_CONFIG_HOME="$staging/config" XDG_CONFIG_DIRS="$staging/config" \
    XDG_DATA_DIRS="$usr/share" "$@"
}
cp "$source_dir/tests/fixtures/report/example.tgr" "$staging/example.tgr"
type=$(on_desktop xdg-mime query filetype "$staging/example.tgr")
[ "$type" = application/x-dugomer-graph ] || fail "xdg-mime names the type of example.tgr '$type'"
default=$(on_desktop xdg-mime query default application/x-dugomer-graph)
[ "$default" = dugomer.desktop ] || fail "xdg-mime names '$default' to open graph files"
description=$usr/share/mime/application/x-dugomer-graph.xml
if [ -f "$description" ]; then
  for part in '<comment>Dugomer graph</comment>' '<comment xml:lang="ru">Граф Дугомера</comment>' \
    '<sub-class-of type="text/plain"/>' '<icon name="dugomer"/>' '<glob pattern="*.tgr"/>'; do
    grep -qF "$part" "$description" || fail "the MIME type lacks $part"
  done
else
  fail "update-mime-database made no application/x-dugomer-graph"
fi

entry=$usr/share/applications/dugomer.desktop
if [ -f "$entry" ]; then
  check_desktop_entry "$entry" "$usr"
else
  fail "no desktop entry"
fi

# The manual pages: English and Russian, each renders without a warning and has the name line
# that whatis and apropos read.
for page in man1/dugomer.1.gz man1/tgr-report.1.gz ru/man1/dugomer.1.gz ru/man1/tgr-report.1.gz; do
  file=$usr/share/man/$page
  if [ ! -f "$file" ]; then
    fail "no manual page $page"
    continue
  fi
  name=$(basename "$page" .1.gz)
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
  LC_ALL=C.UTF-8 lexgrog "$file" 2>/dev/null | grep -qF ": \"$name - " ||
    fail "$page has no name line for $name that whatis reads"
done

# The software centre's description: valid, and naming what the package holds.
metainfo=$usr/share/metainfo/org.dugomer.dugomer.metainfo.xml
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" >"$staging/appstream.log" 2>&1 ||
    fail "appstreamcli: $(cat "$staging/appstream.log")"
  for part in '<id>org.dugomer.dugomer</id>' '<name xml:lang="ru">Дугомер</name>' \
    '<launchable type="desktop-id">dugomer.desktop</launchable>' '<category>Education</category>' \
    '<category>Math</category>' '<mediatype>application/x-dugomer-graph</mediatype>' \
    '<project_license>GPL-3.0-or-later</project_license>' "<release version=\"$version\""; do
    grep -qF "$part" "$metainfo" || fail "the metadata lack $part"
  done
  grep -q '<summary>' "$metainfo" && grep -q '<summary xml:lang="ru">' "$metainfo" ||
    fail "the metadata lack an English or a Russian summary"
else
  fail "no AppStream metadata"
fi

# The licence and the changelog, whose last entry is this version by the package's maintainer.
copyright=$usr/share/doc/dugomer/copyright
grep -q '^License: GPL-3+$' "$copyright" && grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" ||
  fail "the copyright file does not give the GPL-3+"
changelog=$(gzip -dc "$usr/share/doc/dugomer/changelog.gz")
[ "$(echo "$changelog" | head -n 1 | sed 's/^dugomer (\([^)]*\)).*/\1/')" = "$version" ] ||
  fail "the changelog's last entry is not version $version"
echo "$changelog" | grep -m 1 '^ -- ' | grep -qF " -- $maintainer  " ||
  fail "the changelog's last entry is not by $maintainer"

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) in the package"
  exit 1
fi
echo "the package is complete: $(basename "$package")"
