# Shared by the scripts in bench/ (sourced, not run): puts the script under its own Xvfb display,
# builds the map timer and a minimal Qt program to compare with, and measures runs.
# Needs: Xvfb, gcc with the X11 headers, Qt's development files (pkg-config Qt6Widgets).

bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="$(dirname "$bench_dir")"

# Runs the calling script again on a private X server unless it already runs on one.
ensure_xvfb() {
  if [ -z "${DUGOMER_BENCH_XVFB:-}" ]; then
    DUGOMER_BENCH_XVFB=1 exec bash "$source_dir/scripts/with-xvfb.sh" bash "$0" "$@"
  fi
}

# Builds the tools into a scratch folder: map_timer, and reference_window, a minimal Qt Widgets
# program with a menu bar and a QImage of the work window's size.
build_tools() {
  tools=$(mktemp -d)
  trap 'rm -rf "$tools"' EXIT
  gcc -std=c11 -O2 -o "$tools/map_timer" "$bench_dir/map_timer.c" -lX11
  cat >"$tools/reference_window.cpp" <<'CPP'
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QString::fromUtf8("Файл"));
  QImage image(787, 445, QImage::Format_RGB32);
  image.fill(Qt::white);
  auto* label = new QLabel;
  label->setPixmap(QPixmap::fromImage(image));
  window.setCentralWidget(label);
  window.show();
  return app.exec();
}
CPP
  # shellcheck disable=SC2046
  g++ -std=c++20 -O2 -fPIC -o "$tools/reference_window" "$tools/reference_window.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets)
}

# measure_in_turn RUNS SETTLE_MS PROGRAM_A PROGRAM_B: a warm-up run of each, then RUNS runs of
# each in turn, A B A B ..., so that both meet the same load on a shared machine; prints
# "a_ms a_kib b_ms b_kib" per pair.
measure_in_turn() {
  local runs=$1 settle=$2 a=$3 b=$4 scratch
  scratch=$(mktemp -d)
  (cd "$scratch" && "$tools/map_timer" 400 "$settle" "$a" >/dev/null 2>&1) || true
  (cd "$scratch" && "$tools/map_timer" 400 "$settle" "$b" >/dev/null 2>&1) || true
  for _ in $(seq 1 "$runs"); do
    echo "$(cd "$scratch" && "$tools/map_timer" 400 "$settle" "$a" 2>/dev/null) $(cd "$scratch" && "$tools/map_timer" 400 "$settle" "$b" 2>/dev/null)"
  done
  rm -rf "$scratch"
}

# ratios A B: the ratio of column A to column B on each line of stdin.
ratios() {
  awk -v a="$1" -v b="$2" '{ printf "%.3f\n", $a / $b }'
}

# median COLUMN: the median of one column of "ms kib" lines on stdin.
median() {
  awk -v c="$1" '{ print $c }' | sort -n | awk '{ v[NR] = $1 } END {
    if (NR == 0) exit 1
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The program to measure: $DUGOMER, else BUILD_DIR/dugomer.
dugomer_program() {
  local build=${1:-$source_dir/build}
  local program=${DUGOMER:-$build/dugomer}
  if [ ! -x "$program" ]; then
    echo "no program at $program: build it first, or set DUGOMER" >&2
    exit 1
  fi
  echo "$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
}
