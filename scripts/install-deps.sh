#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Дугомер need.
# Safe to run again: it asks apt only for what is missing, and uses sudo only when not root.
set -euo pipefail

packages=(
  # build
  cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libx11-dev libcups2-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev
  # build: Graphviz's graph library, which reads DOT files
  libgraphviz-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev libacl1-dev
  # run: Cyrillic fonts, Qt's Russian button texts, the platform plugins
  fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n qt6-qpa-plugins
  # tests: X server, window manager, tray host, session bus, printing, pictures
  xvfb xauth xdotool x11-utils openbox imagemagick trayer dbus-daemon cups printer-driver-cups-pdf
  poppler-utils
  # tests: Graphviz's dot draws the DOT files written, pdflatex with TikZ compiles the TikZ ones
  graphviz texlive-latex-base texlive-pictures
  # tests: access lists and extended attributes kept by a save
  acl attr
  # tests: the Debian package and what a desktop makes of it (MIME type, default program,
  # desktop entry, software centre metadata, manual pages)
  desktop-file-utils dpkg-dev file lintian appstream shared-mime-info xdg-utils
  libfile-mimeinfo-perl man-db
  # tests: what a screen reader reads over AT-SPI (the accessibility bus and a client of it)
  at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "These packages are missing and sudo is not installed: run 'bash scripts/install-deps.sh' as root once." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
