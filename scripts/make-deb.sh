#!/usr/bin/env bash
# Builds the Debian package in a build folder of its own: make-deb.sh [BUILD_DIR] [JOBS]
# (`make deb`). The programs are configured with the prefix /usr, whatever prefix an ordinary
# build uses, and compiled with the distribution's hardening flags from dpkg-buildflags
# (fortify, stack protector, relro, bindnow); warnings they raise fail the build. The package
# is then checked with lintian where it is installed: any error or warning fails.
# The package is reproducible: its files' dates are the date of the latest changelog entry
# (SOURCE_DATE_EPOCH, unless the caller sets one), so two builds of the same source give the same
# bytes.
# Prints the package's path as its last line.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$source_dir/build-deb}")
jobs=${2:-$(nproc)}
# The flags map the source folder to "." in the debugging data; they are the same from wherever
# the script is called, so a second build only rebuilds what changed.
cd "$source_dir"
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(date -d "$(sed -n 's/^ -- .*>  //p' packaging/changelog | head -n 1)" +%s)
fi
export SOURCE_DATE_EPOCH

flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
# The build folder is mapped too (generated sources, the compiler's working folder), so that
# the programs do not depend on where they were built.
cxx_flags="$(flags CPPFLAGS) $(flags CXXFLAGS) -ffile-prefix-map=$build=build"
ld_flags=$(flags LDFLAGS)

cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$ld_flags" \
  -DDUGOMER_WERROR=ON -DDUGOMER_TESTS=OFF -DDUGOMER_BENCH=OFF -DDUGOMER_FUZZ=OFF \
  -DDUGOMER_SANITIZE=OFF >/dev/null
cmake --build "$build" -j"$jobs" >/dev/null
rm -f "$build"/dugomer_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/dugomer_*.deb)

if command -v lintian >/dev/null 2>&1; then
  # lintian warns when it runs as root; that says nothing about the package.
  report=$(lintian --fail-on error,warning --tag-display-limit 0 "$package" 2>&1 |
    grep -v 'running with root privileges is not recommended' || true)
  if [ -n "$report" ]; then
    echo "$report" >&2
    echo "lintian does not accept $package" >&2
    exit 1
  fi
fi
echo "$package"
