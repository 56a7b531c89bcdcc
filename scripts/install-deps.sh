#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Дугомер need.
# Safe to run again: it asks apt only for what is missing, and uses sudo only when not root.
# While another package manager runs (a fresh machine often updates itself at first boot), it
# waits for it with a message instead of failing on the lock.
# --wait-for-lock: only wait until no package manager runs, then exit.
set -euo pipefail

# The processes that hold the package manager's locks while they run.
lock_holders() {
  local comm name
  for comm in /proc/[0-9]*/comm; do
    name=$(cat "$comm" 2>/dev/null) || continue
    case $name in
      apt | apt-get | aptitude | dpkg | unattended-upgr | packagekitd | synaptic) echo "$name" ;;
    esac
  done
}

wait_for_package_manager() {
  local holders said=""
  while holders=$(lock_holders | sort -u | paste -sd ' ') && [ -n "$holders" ]; do
    if [ -z "$said" ]; then
      echo "Waiting for another package manager to finish ($holders)..."
      said=yes
    fi
    sleep 2
  done
  [ -z "$said" ] || echo "The package manager is free."
}

if [ "${1:-}" = --wait-for-lock ]; then
  wait_for_package_manager
  exit 0
fi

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
  # translations: lupdate and lrelease, and their CMake package
  qt6-l10n-tools qt6-tools-dev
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
wait_for_package_manager
# Should another run take the lock in between, apt itself waits for it (up to ten minutes).
lock_wait=(-o DPkg::Lock::Timeout=600)
"${sudo[@]}" apt-get "${lock_wait[@]}" update -qq
wait_for_package_manager
"${sudo[@]}" apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
