#!/usr/bin/env bash
# The teacher's report: its JSON for known graphs, its text captions, the required flow and
# orientation options, standard input, file names that are not UTF-8, help and version, and
# the exit status when a file cannot be read or the command line is wrong.
# Arguments: SOURCE_DIR BINARY_DIR.
set -u

source_dir=$1
report=$2/tgr-report
fixtures=$source_dir/tests/fixtures/report
if [ ! -x "$report" ]; then
  echo "FAIL: tgr-report is not built at $report"
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
cp "$fixtures"/*.tgr .

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs the report; keeps standard output, standard error and the exit status.
# The report speaks the desktop's language: Russian for LANG=C.
language=C.UTF-8
run() {
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$language" "$report" "$@" >out.txt 2>err.txt
  status=$?
}

expect_output() {  # name, expected standard output
  if [ "$(cat out.txt)" != "$2" ]; then
    fail "$1"
    echo "expected: $2"
    echo "actual:   $(cat out.txt)"
  fi
}

expect_status() {  # name, expected exit status
  if [ "$status" -ne "$2" ]; then
    fail "$1: exit status $status, expected $2"
  fi
}

N=214748364  # NoEdge, as the matrices hold it

example_head='{"file": "example.tgr", "undirected": false, "vertexCount": 3, "edgeCount": 3, "hasCosts": true, "vertices": [[40, 50], [300, 20], [150, 200]], "weights": [['$N', 5, 3], ['$N', '$N', 7], ['$N', '$N', '$N']], "costs": [[0, 2, 4], [0, 0, 1], [0, 0, 0]], "pictureWidth": 331, "pictureHeight": 231, "shortestPath": {"length": 3, "path": [1, 3], "reached": [1, 2, 3]}, "spanningTree": {"weight": 8, "edges": [[1, 3], [1, 2]]}, "colouring": {"colours": 3, "colour": [0, 1, 2]}, "maxFlow": {"value": 8, "flows": [[0, 5, 3], [-5, 0, 5], [-3, -5, 0]]}'

run --json example.tgr
expect_status "example" 0
expect_output "example" "$example_head"', "minCostFlow": {"amount": 8, "complete": true, "cost": 27, "flows": [[0, 5, 3], [0, 0, 5], [0, 0, 0]]}}'

# A smaller required amount takes only the cheapest path; a larger one than the maximum is
# still run and reported as not complete.
run --json --flow 3 example.tgr
expect_status "flow 3" 0
expect_output "flow 3" "$example_head"', "minCostFlow": {"amount": 3, "complete": true, "cost": 9, "flows": [[0, 3, 0], [0, 0, 3], [0, 0, 0]]}}'
run --json --flow=10 example.tgr
expect_status "flow 10" 0
expect_output "flow 10" "$example_head"', "minCostFlow": {"amount": 10, "complete": false, "cost": 27, "flows": [[0, 5, 3], [0, 0, 5], [0, 0, 0]]}}'

# An undirected graph without costs: its edges carry flow both ways unless --orient makes
# them arcs from the lower to the higher number, which cuts the sink off.
undirected_head='{"file": "undirected.tgr", "undirected": true, "vertexCount": 4, "edgeCount": 3, "hasCosts": false, "vertices": [[40, 40], [200, 40], [40, 200], [200, 200]], "weights": [['$N', '$N', 3, '$N'], ['$N', '$N', 4, 5], [3, 4, '$N', '$N'], ['$N', 5, '$N', '$N']], "costs": [[0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]], "pictureWidth": 231, "pictureHeight": 231, "shortestPath": {"length": 12, "path": [1, 3, 2, 4], "reached": [1, 2, 3, 4]}, "spanningTree": {"weight": 12, "edges": [[1, 3], [2, 3], [2, 4]]}, "colouring": {"colours": 2, "colour": [0, 0, 1, 1]}'
run --json undirected.tgr
expect_status "undirected" 0
expect_output "undirected" "$undirected_head"', "maxFlow": {"value": 3, "flows": [[0, 0, 3, 0], [0, 0, -3, 3], [-3, 3, 0, 0], [0, -3, 0, 0]]}, "minCostFlow": null}'
run --json --orient undirected.tgr
expect_status "orient" 0
expect_output "orient" "$undirected_head"', "maxFlow": {"value": 0, "flows": [[0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]]}, "minCostFlow": null}'

run --json single.tgr
expect_output "single vertex" '{"file": "single.tgr", "undirected": true, "vertexCount": 1, "edgeCount": 0, "hasCosts": false, "vertices": [[60, 70]], "weights": [['$N']], "costs": [[0]], "pictureWidth": 91, "pictureHeight": 101, "shortestPath": {"length": 0, "path": [], "reached": [1]}, "spanningTree": {"weight": 0, "edges": []}, "colouring": {"colours": 1, "colour": [0]}, "maxFlow": {"value": 0, "flows": [[0]]}, "minCostFlow": null}'

# Files that cannot be read are reported on standard error; the others are still reported
# and the exit status is 1.
run --json missing.tgr example.tgr broken.tgr
expect_status "unreadable files" 1
if [ "$(wc -l <out.txt)" -ne 1 ] || ! grep -q '^{"file": "example.tgr", ' out.txt; then
  fail "unreadable files: the readable file is not reported alone"
  cat out.txt
fi
if ! grep -q 'missing.tgr' err.txt || ! grep -q 'broken.tgr' err.txt; then
  fail "unreadable files: no message on standard error"
  cat err.txt
fi

# Each message names its file once, in full.
for name in missing.tgr broken.tgr; do
  line=$(grep -F "$name" err.txt)
  if [ "$(grep -o -F "$name" <<<"$line" | wc -l)" -ne 1 ] || ! grep -q -F "«$scratch/$name»" <<<"$line"; then
    fail "unreadable files: '$name' not named once with its full path: $line"
  fi
done

# A FIFO, a device or a folder is refused at once, never waited on.
mkfifo fifo.tgr
timeout 5 "$report" fifo.tgr /dev/null . >out.txt 2>err.txt
status=$?
expect_status "not regular files" 1
for cause in "это канал (FIFO), а не обычный файл" "это устройство, а не обычный файл" \
  "это папка, а не файл"; do
  if ! grep -q -F "$cause" err.txt; then
    fail "not regular files: no '$cause'"
    cat err.txt
  fi
done
rm -f fifo.tgr

# The text form uses the status-bar captions.
run example.tgr undirected.tgr
expect_status "text" 0
for line in "Файл: example.tgr" "Орграф; Кол-во вершин = 3; Количество дуг = 3; Матрица стоимостей задана" \
  "Путь min веса = 3" "  путь: 1 → 3" "Остов min веса = 8" "  рёбра остова: 1–3, 1–2" \
  "Количество цветов = 3" "Максимальный поток = 8" "  потоки по дугам: 1→2 = 5, 1→3 = 3, 2→3 = 5" \
  "Стоимость потока = 27" "  требуемый поток = 8, поток досчитан" "Файл: undirected.tgr" \
  "Граф; Кол-во вершин = 4; Кол-во ребер = 3; Нет матрицы стоимостей" "  путь: 1 → 3 → 2 → 4" \
  "Стоимость потока: не считается, матрица стоимостей не задана"; do
  if ! grep -qxF -- "$line" out.txt; then
    fail "text: no line '$line'"
  fi
done
run --flow 10 example.tgr
if ! grep -qxF "  требуемый поток = 10, поток не был досчитан" out.txt; then
  fail "text: incomplete flow not reported"
fi

# --steps adds each algorithm's protocol inside its object, numbered from 1; the rest of the
# object stays as it is.
run --json --steps example.tgr
expect_status "steps" 0
expect_output "steps" '{"file": "example.tgr", "undirected": false, "vertexCount": 3, "edgeCount": 3, "hasCosts": true, "vertices": [[40, 50], [300, 20], [150, 200]], "weights": [['$N', 5, 3], ['$N', '$N', 7], ['$N', '$N', '$N']], "costs": [[0, 2, 4], [0, 0, 1], [0, 0, 0]], "pictureWidth": 331, "pictureHeight": 231, "shortestPath": {"length": 3, "path": [1, 3], "reached": [1, 2, 3], "steps": [{"vertex": 1, "distance": 0, "pred": 0}, {"vertex": 3, "distance": 3, "pred": 1}, {"vertex": 2, "distance": 5, "pred": 1}]}, "spanningTree": {"weight": 8, "edges": [[1, 3], [1, 2]], "steps": [{"edge": [1, 3], "weight": 3, "taken": true}, {"edge": [1, 2], "weight": 5, "taken": true}]}, "colouring": {"colours": 3, "colour": [0, 1, 2], "steps": [{"vertex": 1, "colour": 0}, {"vertex": 2, "colour": 1}, {"vertex": 3, "colour": 2}]}, "maxFlow": {"value": 8, "flows": [[0, 5, 3], [-5, 0, 5], [-3, -5, 0]], "augmentingPaths": [{"path": [1, 3], "amount": 3}, {"path": [1, 2, 3], "amount": 5}], "minCut": {"sourceSide": [1], "arcs": [[1, 2], [1, 3]], "capacity": 8}}, "minCostFlow": {"amount": 8, "complete": true, "cost": 27, "flows": [[0, 5, 3], [0, 0, 5], [0, 0, 0]], "paths": [{"path": [1, 2, 3], "unitCost": 3, "amount": 5}, {"path": [1, 3], "unitCost": 4, "amount": 3}]}}'
run --json --steps undirected.tgr
if ! grep -qF '"maxFlow": {"value": 3, "flows": [[0, 0, 3, 0], [0, 0, -3, 3], [-3, 3, 0, 0], [0, -3, 0, 0]], "augmentingPaths": [{"path": [1, 3, 2, 4], "amount": 3}], "minCut": {"sourceSide": [1], "arcs": [[1, 3]], "capacity": 3}}, "minCostFlow": null}' out.txt; then
  fail "steps: undirected flow protocol"
  cat out.txt
fi
run --steps --flow 10 example.tgr
expect_status "steps text" 0
for line in "  шаги (вершина становится постоянной; метки: расстояние (предшественник), * — постоянная):" \
  "    2. вершина 3, расстояние 3, предшественник 1; метки: 1: 0*, 2: 5 (1), 3: 3 (1)*" \
  "    1. ребро 1–3, вес 3: взято, вес остова 3" "    2. вершина 2 — красный (1)" \
  "    2. 1 → 2 → 3: поток 5, всего 8" "    сторона истока: 1" "    дуги разреза: 1→2 = 5, 1→3 = 3" \
  "    пропускная способность разреза = 8" "  требуемый поток = 10, поток не был досчитан" \
  "    2. 1 → 3: стоимость единицы 4, поток 3, всего 8, стоимость 27"; do
  if ! grep -qxF -- "$line" out.txt; then
    fail "steps text: no line '$line'"
  fi
done
# A single vertex: nothing for the path to search, no edges, no augmenting paths.
run --steps single.tgr
if [ "$(grep -cxF "    нет" out.txt)" -ne 3 ]; then
  fail "steps: a single vertex shows steps it does not have"
  cat out.txt
fi

# A wrong command line is refused before any file is read, in one line and a pointer to the
# usage.
while IFS='|' read -r args message; do
  # shellcheck disable=SC2086
  run $args
  expect_status "command line '$args'" 2
  expected=$(printf 'tgr-report: %s\nПодробнее: tgr-report --help' "$message")
  if [ -s out.txt ] || [ "$(cat err.txt)" != "$expected" ]; then
    fail "command line '$args': expected only '$expected' on standard error"
    cat out.txt err.txt
  fi
done <<'LINES'
--flow 0 example.tgr|после --flow нужно целое число не меньше 1
--flow x example.tgr|после --flow нужно целое число не меньше 1
--flow|после --flow нужно целое число не меньше 1
--picture|после --picture нужна папка
--picture= example.tgr|после --picture нужна папка
--colour example.tgr|неизвестный ключ --colour
-x example.tgr|неизвестный ключ -x
|не указано ни одного файла
LINES

# Help and version go to standard output.
for args in --help -h; do
  run $args
  expect_status "$args" 0
  if ! head -n 1 out.txt | grep -qxF "Использование: tgr-report [--json] [--flow N] [--orient] [--steps] [--picture ПАПКА]" ||
    ! grep -qF "  --picture ПАПКА" out.txt ||
    ! grep -qF "Файл «-» — стандартный ввод." out.txt || [ -s err.txt ]; then
    fail "$args: no usage on standard output"
  fi
done
for args in --version -v; do
  run $args
  expect_status "$args" 0
  [ "$(head -n 1 out.txt)" = "tgr-report (Дугомер) 1.5" ] || fail "$args: $(head -n 1 out.txt)"
  grep -q "^Лицензия GPL-3.0-or-later" out.txt || fail "$args names no licence"
done

# Under an English desktop the text, the steps and the messages are English; the JSON is the same.
language=en_US.UTF-8
run example.tgr --steps
expect_status "English" 0
for line in "Digraph; Vertices = 3; Arcs = 3; Cost matrix given" "Maximum flow = 8" \
  "  steps (colouring order):"; do
  grep -qxF "$line" out.txt || fail "English report: no line '$line'"
done
grep -q "[А-Яа-яЁё]" out.txt && fail "English report has Cyrillic: $(grep "[А-Яа-яЁё]" out.txt | head -n 1)"
run --colour example.tgr
[ "$(cat err.txt)" = "$(printf 'tgr-report: unknown option --colour\nMore: tgr-report --help')" ] ||
  fail "English usage error: $(cat err.txt)"
run --json example.tgr
english_json=$(cat out.txt)
language=C.UTF-8
run --json example.tgr
[ "$(cat out.txt)" = "$english_json" ] || fail "the JSON differs between the languages"

# "-" is standard input.
"$report" --json - <example.tgr >out.txt 2>err.txt
status=$?
expect_status "standard input" 0
expect_output "standard input" "${example_head/\"example.tgr\"/\"-\"}"', "minCostFlow": {"amount": 8, "complete": true, "cost": 27, "flows": [[0, 5, 3], [0, 0, 5], [0, 0, 0]]}}'
"$report" - <broken.tgr >out.txt 2>err.txt
status=$?
expect_status "broken standard input" 1
if [ -s out.txt ] || ! grep -q '^tgr-report: Стандартный ввод не прочитан: ' err.txt; then
  fail "broken standard input: no message"
  cat err.txt
fi

# A file name that is not UTF-8 keeps the line valid JSON: each stray byte is U+FFFD.
odd_name=$(printf 'n\377\303(.tgr')
cp example.tgr "$odd_name"
run --json "$odd_name"
expect_status "non-UTF-8 name" 0
if ! grep -q '^{"file": "n\\ufffd\\ufffd(.tgr", "undirected": false,' out.txt ||
  ! iconv -f UTF-8 -t UTF-8 out.txt >/dev/null 2>&1; then
  fail "non-UTF-8 name: the JSON line is not valid UTF-8 with U+FFFD"
  cat out.txt
fi

# --picture: each file read gets its picture as PNG and SVG, drawn without any display; the
# report itself is as without it, and nothing is said on standard error.
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_RUNTIME_DIR
  "$report" --json example.tgr undirected.tgr >plain.txt 2>&1
  "$report" --json --picture pictures/new example.tgr - broken.tgr <undirected.tgr >out.txt 2>err.txt
  echo $? >status.txt)
status=$(cat status.txt)
expect_status "pictures" 1
if ! diff -q <(sed 's/"undirected.tgr"/"-"/' plain.txt) out.txt >/dev/null; then
  fail "pictures: the report differs from the one without pictures"
  diff <(sed 's/"undirected.tgr"/"-"/' plain.txt) out.txt
fi
if [ "$(wc -l <err.txt)" -ne 1 ] || ! grep -q '^tgr-report: .*broken.tgr' err.txt; then
  fail "pictures: standard error holds more than the unread file"
  cat err.txt
fi
for picture in "example 331 x 231" "stdin 231 x 231"; do
  name=${picture%% *}
  if ! file pictures/new/$name.png | grep -qF "PNG image data, ${picture#* }"; then
    fail "pictures: $name.png is not a PNG of the picture's size: $(file pictures/new/$name.png)"
  fi
  # The SVG holds the vertex numbers as text.
  for vertex in 1 2 3; do
    if ! grep -q ">$vertex</text>" pictures/new/$name.svg; then
      fail "pictures: $name.svg has no text $vertex"
    fi
  done
done
if [ "$(ls pictures/new)" != "$(printf 'example.png\nexample.svg\nstdin.png\nstdin.svg')" ]; then
  fail "pictures: the folder holds $(ls pictures/new | tr '\n' ' ')"
fi
# Two files of one name: the second one's pictures are refused, the first's stay.
mkdir other && cp undirected.tgr other/example.tgr
before=$(md5sum pictures/new/example.png)
run --picture pictures/new example.tgr other/example.tgr
expect_status "same name" 1
if [ "$(cat err.txt)" != "tgr-report: картинки файла «$PWD/other/example.tgr» не записаны: «$PWD/pictures/new/example.png» уже записан для файла «$PWD/example.tgr»" ] ||
  [ "$(md5sum pictures/new/example.png)" != "$before" ]; then
  fail "same name: $(cat err.txt)"
fi
# A picture that cannot be written, and a folder that cannot be made.
mkdir -p pictures/new/single.png
run --picture pictures/new single.tgr
expect_status "unwritable picture" 1
if ! grep -qF "tgr-report: Не удалось записать файл «$PWD/pictures/new/single.png»: это папка, а не файл." err.txt; then
  fail "unwritable picture: $(cat err.txt)"
fi
run --picture example.tgr single.tgr
expect_status "a file for a folder" 1
if [ "$(cat err.txt)" != "tgr-report: не удалось создать папку для картинок «$PWD/example.tgr»: это не папка" ]; then
  fail "a file for a folder: $(cat err.txt)"
fi
run --picture example.tgr/pictures single.tgr
expect_status "no folder" 1
if [ -s out.txt ] || [ "$(cat err.txt)" != "tgr-report: не удалось создать папку для картинок «$PWD/example.tgr/pictures»: часть пути не является папкой" ]; then
  fail "no folder: $(cat err.txt)"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
