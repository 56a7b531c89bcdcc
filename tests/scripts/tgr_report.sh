#!/usr/bin/env bash
# The teacher's report: its JSON for known graphs, its text captions, the required flow and
# orientation options, standard input, file names that are not UTF-8, help and version, and
# the exit status when a file cannot be read, the command line is wrong or the report itself
# cannot be written.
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

# Whether a file holds a Cyrillic letter (its UTF-8 bytes: the letters' ranges would depend on
# the locale grep runs in).
has_cyrillic() {
  LC_ALL=C grep -q $'[\xd0-\xd3][\x80-\xbf]' "$1"
}

expect_status() {  # name, expected exit status
  if [ "$status" -ne "$2" ]; then
    fail "$1: exit status $status, expected $2"
  fi
}

N=214748364  # NoEdge, as the matrices hold it

example_head='{"file": "example.tgr", "undirected": false, "vertexCount": 3, "edgeCount": 3, "hasCosts": true, "vertices": [[40, 50], [300, 20], [150, 200]], "weights": [['$N', 5, 3], ['$N', '$N', 7], ['$N', '$N', '$N']], "costs": [[0, 2, 4], [0, 0, 1], [0, 0, 0]], "pictureWidth": 331, "pictureHeight": 231, "mended": {"loops": 0, "mirrored": 0, "differing": 0}, "shortestPath": {"length": 3, "path": [1, 3], "reached": [1, 2, 3]}, "spanningTree": {"weight": 8, "edges": [[1, 3], [1, 2]]}, "colouring": {"colours": 3, "colour": [0, 1, 2]}, "maxFlow": {"value": 8, "flows": [[0, 5, 3], [-5, 0, 5], [-3, -5, 0]]}'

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
undirected_head='{"file": "undirected.tgr", "undirected": true, "vertexCount": 4, "edgeCount": 3, "hasCosts": false, "vertices": [[40, 40], [200, 40], [40, 200], [200, 200]], "weights": [['$N', '$N', 3, '$N'], ['$N', '$N', 4, 5], [3, 4, '$N', '$N'], ['$N', 5, '$N', '$N']], "costs": [[0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]], "pictureWidth": 231, "pictureHeight": 231, "mended": {"loops": 0, "mirrored": 0, "differing": 0}, "shortestPath": {"length": 12, "path": [1, 3, 2, 4], "reached": [1, 2, 3, 4]}, "spanningTree": {"weight": 12, "edges": [[1, 3], [2, 3], [2, 4]]}, "colouring": {"colours": 2, "colour": [0, 0, 1, 1]}'
run --json undirected.tgr
expect_status "undirected" 0
expect_output "undirected" "$undirected_head"', "maxFlow": {"value": 3, "flows": [[0, 0, 3, 0], [0, 0, -3, 3], [-3, 3, 0, 0], [0, -3, 0, 0]]}, "minCostFlow": null}'
run --json --orient undirected.tgr
expect_status "orient" 0
expect_output "orient" "$undirected_head"', "maxFlow": {"value": 0, "flows": [[0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]]}, "minCostFlow": null}'

run --json single.tgr
expect_output "single vertex" '{"file": "single.tgr", "undirected": true, "vertexCount": 1, "edgeCount": 0, "hasCosts": false, "vertices": [[60, 70]], "weights": [['$N']], "costs": [[0]], "pictureWidth": 91, "pictureHeight": 101, "mended": {"loops": 0, "mirrored": 0, "differing": 0}, "shortestPath": {"length": 0, "path": [], "reached": [1]}, "spanningTree": {"weight": 0, "edges": []}, "colouring": {"colours": 1, "colour": [0]}, "maxFlow": {"value": 0, "flows": [[0]]}, "minCostFlow": null}'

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
expect_output "steps" '{"file": "example.tgr", "undirected": false, "vertexCount": 3, "edgeCount": 3, "hasCosts": true, "vertices": [[40, 50], [300, 20], [150, 200]], "weights": [['$N', 5, 3], ['$N', '$N', 7], ['$N', '$N', '$N']], "costs": [[0, 2, 4], [0, 0, 1], [0, 0, 0]], "pictureWidth": 331, "pictureHeight": 231, "mended": {"loops": 0, "mirrored": 0, "differing": 0}, "shortestPath": {"length": 3, "path": [1, 3], "reached": [1, 2, 3], "steps": [{"vertex": 1, "distance": 0, "pred": 0, "reason": "Вершина 1 — начало: её метка 0 постоянна с самого начала"}, {"vertex": 3, "distance": 3, "pred": 1, "reason": "Вершина 3 становится постоянной: её метка 3 — наименьшая среди временных (путь через вершину 1)"}, {"vertex": 2, "distance": 5, "pred": 1, "reason": "Вершина 2 становится постоянной: её метка 5 — наименьшая среди временных (путь через вершину 1)"}]}, "spanningTree": {"weight": 8, "edges": [[1, 3], [1, 2]], "steps": [{"edge": [1, 3], "weight": 3, "taken": true, "reason": "Ребро 1–3 (вес 3) взято: самое лёгкое из оставшихся, соединяет два разных дерева"}, {"edge": [1, 2], "weight": 5, "taken": true, "reason": "Ребро 1–2 (вес 5) взято: самое лёгкое из оставшихся, соединяет два разных дерева"}]}, "colouring": {"colours": 3, "colour": [0, 1, 2], "steps": [{"vertex": 1, "colour": 0, "reason": "Вершина 1 получает цвет чёрный (0): начинает пару соединённых вершин, чьи окрестности пересекаются больше всего"}, {"vertex": 2, "colour": 1, "reason": "Вершина 2 получает цвет красный (1): вторая вершина начальной пары, соседка вершины 1"}, {"vertex": 3, "colour": 2, "reason": "Вершина 3 получает цвет зелёный (2): у неё больше всего окрашенных соседей (2), и это наименьший цвет, которого нет ни у одного из них (у них: чёрный (0), красный (1))"}]}, "maxFlow": {"value": 8, "flows": [[0, 5, 3], [-5, 0, 5], [-3, -5, 0]], "augmentingPaths": [{"path": [1, 3], "amount": 3, "reason": "Путь 1 → 3 — кратчайший увеличивающий путь в остаточной сети (поиск в ширину); узкое место — шаг 1→3, по пути идёт 3"}, {"path": [1, 2, 3], "amount": 5, "reason": "Путь 1 → 2 → 3 — кратчайший увеличивающий путь в остаточной сети (поиск в ширину); узкое место — шаг 1→2, по пути идёт 5"}], "minCut": {"sourceSide": [1], "arcs": [[1, 2], [1, 3]], "capacity": 8}}, "minCostFlow": {"amount": 8, "complete": true, "cost": 27, "flows": [[0, 5, 3], [0, 0, 5], [0, 0, 0]], "paths": [{"path": [1, 2, 3], "unitCost": 3, "amount": 5, "reason": "Путь 1 → 2 → 3 — самый дешёвый путь в остаточной сети: стоимость единицы 3 — наименьшая; по нему идёт 5, столько пропускает шаг 1→2"}, {"path": [1, 3], "unitCost": 4, "amount": 3, "reason": "Путь 1 → 3 — самый дешёвый путь в остаточной сети: стоимость единицы 4 — наименьшая; по нему идёт 3, столько ещё требуется"}]}}'
run --json --steps undirected.tgr
if ! grep -qF '"maxFlow": {"value": 3, "flows": [[0, 0, 3, 0], [0, 0, -3, 3], [-3, 3, 0, 0], [0, -3, 0, 0]], "augmentingPaths": [{"path": [1, 3, 2, 4], "amount": 3, "reason": "Путь 1 → 3 → 2 → 4 — кратчайший увеличивающий путь в остаточной сети (поиск в ширину); узкое место — шаг 1→3, по пути идёт 3"}], "minCut": {"sourceSide": [1], "arcs": [[1, 3]], "capacity": 3}}, "minCostFlow": null}' out.txt; then
  fail "steps: undirected flow protocol"
  cat out.txt
fi
run --steps --flow 10 example.tgr
expect_status "steps text" 0
for line in "  шаги (вершина становится постоянной; метки: расстояние (предшественник), * — постоянная):" \
  "    2. вершина 3, расстояние 3, предшественник 1; метки: 1: 0*, 2: 5 (1), 3: 3 (1)*" \
  "    1. ребро 1–3, вес 3: взято, вес остова 3" "    2. вершина 2 — красный (1)" \
  "    2. 1 → 2 → 3: поток 5, всего 8" \
  "       Вершина 3 становится постоянной: её метка 3 — наименьшая среди временных (путь через вершину 1)" \
  "       Ребро 1–3 (вес 3) взято: самое лёгкое из оставшихся, соединяет два разных дерева" \
  "       Путь 1 → 3 — самый дешёвый путь в остаточной сети: стоимость единицы 4 — наименьшая; по нему идёт 3, столько пропускает шаг 1→3" "    сторона истока: 1" "    дуги разреза: 1→2 = 5, 1→3 = 3" \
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
--source 0 example.tgr|после --source нужен номер вершины от 1 до 10
--sink 11 example.tgr|после --sink нужен номер вершины от 1 до 10
--sink=x example.tgr|после --sink нужен номер вершины от 1 до 10
--source|после --source нужен номер вершины от 1 до 10
--source 2 --sink=2 example.tgr|начало и конец должны быть разными вершинами
-x example.tgr|неизвестный ключ -x
|не указано ни одного файла
LINES

# --source and --sink: the path and the flows between the ends given, named in the report.
# A file without those vertices, or where the end given falls on the start, is refused with
# exit status 2; the other files are still reported.
run --source 3 --sink 2 example.tgr
expect_status "ends" 0
for line in "Начало — вершина 3, конец — вершина 2" "Путь min веса = 0" \
  "  путь: конец не достижим из начала" "Максимальный поток = 0"; do
  if ! grep -qxF -- "$line" out.txt; then
    fail "ends: no line '$line'"
  fi
done
run --json --source=2 example.tgr
if ! grep -qF '"pictureHeight": 231, "source": 2, "sink": 3, "mended": {"loops": 0, "mirrored": 0, "differing": 0}, "shortestPath": {"length": 7, "path": [2, 3]' out.txt ||
  ! grep -qF '"maxFlow": {"value": 7,' out.txt; then
  fail "ends: JSON"
  cat out.txt
fi
run --sink 4 undirected.tgr example.tgr
expect_status "ends outside a file" 2
if ! grep -qxF "Файл: undirected.tgr" out.txt || grep -qF "example.tgr" out.txt ||
  [ "$(cat err.txt)" != "tgr-report: example.tgr: в графе вершин 3, а начало и конец — 1 и 4: файл не считается" ]; then
  fail "ends outside a file: the others reported, that one refused"
  cat out.txt err.txt
fi
run --source 3 example.tgr
expect_status "the start on the last vertex" 2

# --picture with --steps: every run as pictures, one a step, beside the graph's own.
rm -rf steps-pictures
run --picture steps-pictures --steps example.tgr
expect_status "step pictures" 0
for file in example.png example-path-step-00.png example-path-step-03.png \
  example-tree-step-02.png example-colours-step-03.png example-flow-step-02.png \
  example-costflow-step-02.png; do
  [ -s "steps-pictures/$file" ] || fail "step pictures: no $file"
done
[ -e steps-pictures/example-path-step-04.png ] && fail "step pictures: a step too many"
rm -rf steps-pictures
run --picture steps-pictures example.tgr
[ -e steps-pictures/example-path-step-00.png ] && fail "step pictures without --steps"
rm -rf steps-pictures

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
has_cyrillic out.txt && fail "English report has Cyrillic: $(LC_ALL=C grep $'[\xd0-\xd3][\x80-\xbf]' out.txt | head -n 1)"
run missing.tgr
[ "$(cat err.txt)" = "tgr-report: Could not open the file “$scratch/missing.tgr”: no such file or folder." ] ||
  fail "English unreadable file: $(cat err.txt)"
printf 'TRUE\n2\n0 x\n' | env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$language" "$report" - \
  >out.txt 2>err.txt
[ "$(cat err.txt)" = "tgr-report: The standard input was not read: on line 3, “x” is not a whole number." ] ||
  fail "English unreadable standard input: $(cat err.txt)"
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

# The runs over the graph's structure only where --algorithms names them; the five only where
# it names them too.
run --json --algorithms bfs,dfs,components,distances,euler,topological example.tgr
expect_status "structure runs" 0
expect_output "structure runs" '{"file": "example.tgr", "undirected": false, "vertexCount": 3, "edgeCount": 3, "hasCosts": true, "vertices": [[40, 50], [300, 20], [150, 200]], "weights": [['$N', 5, 3], ['$N', '$N', 7], ['$N', '$N', '$N']], "costs": [[0, 2, 4], [0, 0, 1], [0, 0, 0]], "pictureWidth": 331, "pictureHeight": 231, "mended": {"loops": 0, "mirrored": 0, "differing": 0}, "bfs": {"start": 1, "order": [1, 2, 3], "pred": [0, 1, 1], "level": [0, 1, 1]}, "dfs": {"start": 1, "order": [1, 2, 3], "finish": [3, 2, 1], "pred": [0, 1, 2]}, "components": {"strong": true, "count": 3, "component": [1, 2, 3], "weakCount": 1}, "distances": {"matrix": [[0, 5, 3], [null, 0, 7], [null, null, 0]]}, "euler": {"kind": "none", "trail": [], "reason": "Эйлерова пути нет: вершин с неравными полустепенями захода и исхода — 2"}, "topological": {"acyclic": true, "order": [1, 2, 3], "cycle": [], "criticalPath": {"start": 1, "end": 3, "length": 12, "path": [1, 2, 3], "earliest": [0, 5, 12], "latest": [0, 5, 12]}}}'
run --json --algorithms=colouring,euler --steps undirected.tgr
expect_output "colouring and euler with steps" '{"file": "undirected.tgr", "undirected": true, "vertexCount": 4, "edgeCount": 3, "hasCosts": false, "vertices": [[40, 40], [200, 40], [40, 200], [200, 200]], "weights": [['$N', '$N', 3, '$N'], ['$N', '$N', 4, 5], [3, 4, '$N', '$N'], ['$N', 5, '$N', '$N']], "costs": [[0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]], "pictureWidth": 231, "pictureHeight": 231, "mended": {"loops": 0, "mirrored": 0, "differing": 0}, "colouring": {"colours": 2, "colour": [0, 0, 1, 1], "steps": [{"vertex": 1, "colour": 0, "reason": "Вершина 1 получает цвет чёрный (0): начинает пару соединённых вершин, чьи окрестности пересекаются больше всего"}, {"vertex": 3, "colour": 1, "reason": "Вершина 3 получает цвет красный (1): вторая вершина начальной пары, соседка вершины 1"}, {"vertex": 2, "colour": 0, "reason": "Вершина 2 получает цвет чёрный (0): у неё больше всего окрашенных соседей (1), и это наименьший цвет, которого нет ни у одного из них (у них: красный (1))"}, {"vertex": 4, "colour": 1, "reason": "Вершина 4 получает цвет красный (1): у неё больше всего окрашенных соседей (1), и это наименьший цвет, которого нет ни у одного из них (у них: чёрный (0))"}]}, "euler": {"kind": "path", "trail": [1, 3, 2, 4], "reason": null, "steps": [{"move": "edge", "from": 1, "to": 3, "reason": "Идём по ребру 1→3: из неиспользованных рёбер вершины 1 оно ведёт к наименьшему номеру"}, {"move": "edge", "from": 3, "to": 2, "reason": "Идём по ребру 3→2: из неиспользованных рёбер вершины 3 оно ведёт к наименьшему номеру"}, {"move": "edge", "from": 2, "to": 4, "reason": "Идём по ребру 2→4: из неиспользованных рёбер вершины 2 оно ведёт к наименьшему номеру"}, {"move": "back", "vertex": 4, "reason": "Вершина 4 ложится в начало пути: у неё не осталось неиспользованных рёбер; возвращаемся в вершину 2"}, {"move": "back", "vertex": 2, "reason": "Вершина 2 ложится в начало пути: у неё не осталось неиспользованных рёбер; возвращаемся в вершину 3"}, {"move": "back", "vertex": 3, "reason": "Вершина 3 ложится в начало пути: у неё не осталось неиспользованных рёбер; возвращаемся в вершину 1"}, {"move": "back", "vertex": 1, "reason": "Вершина 1 ложится в начало пути: у неё не осталось неиспользованных рёбер; путь готов"}]}}'
run --json --algorithms all example.tgr
if ! grep -qF '"minCostFlow": {"amount": 8' out.txt || ! grep -qF '"topological": {"acyclic": true' out.txt; then
  fail "all: $(cat out.txt)"
fi
run --algorithms topological undirected.tgr
expect_output "topological of an undirected graph" 'Файл: undirected.tgr
Граф; Кол-во вершин = 4; Кол-во ребер = 3; Нет матрицы стоимостей
Топологический порядок и критический путь: Топологический порядок есть только у орграфа'
run --steps --algorithms bfs undirected.tgr
expect_output "breadth-first with steps" 'Файл: undirected.tgr
Граф; Кол-во вершин = 4; Кол-во ребер = 3; Нет матрицы стоимостей
Обход в ширину: Порядок обхода: 1, 3, 2, 4
  Шаги: вершина берётся из очереди:
    1. Вершина 1; Уровень 0; Предшественник —; Новые вершины 3; Очередь 3
       Вершина 1 — начало обхода: она одна в очереди; её новый сосед 3 встаёт в конец очереди
    2. Вершина 3; Уровень 1; Предшественник 1; Новые вершины 2; Очередь 2
       Вершина 3 берётся из очереди: она стоит в ней первой; её новый сосед 2 встаёт в конец очереди
    3. Вершина 2; Уровень 2; Предшественник 3; Новые вершины 4; Очередь 4
       Вершина 2 берётся из очереди: она стоит в ней первой; её новый сосед 4 встаёт в конец очереди
    4. Вершина 4; Уровень 3; Предшественник 2; Новые вершины нет; Очередь нет
       Вершина 4 берётся из очереди: она стоит в ней первой; новых соседей у неё нет
  Итог:
    порядок обхода: 1, 3, 2, 4'
# Every step of the structure runs with its reason, in JSON and in text.
run --json --steps --algorithms bfs,dfs,components,distances,euler,topological example.tgr
expect_output "structure runs with steps" '{"file": "example.tgr", "undirected": false, "vertexCount": 3, "edgeCount": 3, "hasCosts": true, "vertices": [[40, 50], [300, 20], [150, 200]], "weights": [['$N', 5, 3], ['$N', '$N', 7], ['$N', '$N', '$N']], "costs": [[0, 2, 4], [0, 0, 1], [0, 0, 0]], "pictureWidth": 331, "pictureHeight": 231, "mended": {"loops": 0, "mirrored": 0, "differing": 0}, "bfs": {"start": 1, "order": [1, 2, 3], "pred": [0, 1, 1], "level": [0, 1, 1], "steps": [{"vertex": 1, "level": 0, "pred": 0, "discovered": [2, 3], "queue": [2, 3], "reason": "Вершина 1 — начало обхода: она одна в очереди; её новые соседи 2, 3 встают в конец очереди, меньший номер раньше"}, {"vertex": 2, "level": 1, "pred": 1, "discovered": [], "queue": [3], "reason": "Вершина 2 берётся из очереди: она стоит в ней первой; новых соседей у неё нет"}, {"vertex": 3, "level": 1, "pred": 1, "discovered": [], "queue": [], "reason": "Вершина 3 берётся из очереди: она стоит в ней первой; новых соседей у неё нет"}]}, "dfs": {"start": 1, "order": [1, 2, 3], "finish": [3, 2, 1], "pred": [0, 1, 2], "steps": [{"event": "enter", "vertex": 1, "time": 1, "pred": 0, "stack": [1], "reason": "Входим в вершину 1 — начало обхода"}, {"event": "enter", "vertex": 2, "time": 2, "pred": 1, "stack": [1, 2], "reason": "Входим в вершину 2 — наименьший непосещённый сосед вершины 1"}, {"event": "enter", "vertex": 3, "time": 3, "pred": 2, "stack": [1, 2, 3], "reason": "Входим в вершину 3 — наименьший непосещённый сосед вершины 2"}, {"event": "leave", "vertex": 3, "time": 4, "pred": 2, "stack": [1, 2], "reason": "Выходим из вершины 3: у неё не осталось непосещённых соседей; возвращаемся в вершину 2"}, {"event": "leave", "vertex": 2, "time": 5, "pred": 1, "stack": [1], "reason": "Выходим из вершины 2: у неё не осталось непосещённых соседей; возвращаемся в вершину 1"}, {"event": "leave", "vertex": 1, "time": 6, "pred": 0, "stack": [], "reason": "Выходим из вершины 1: у неё не осталось непосещённых соседей; обход окончен"}]}, "components": {"strong": true, "count": 3, "component": [1, 2, 3], "weakCount": 1, "steps": [{"component": 1, "vertices": [1], "reason": "Компонента 1: вершина 1 — наименьшая из вершин, не вошедших ни в одну компоненту; ни с одной другой вершиной у неё нет путей в обе стороны"}, {"component": 2, "vertices": [2], "reason": "Компонента 2: вершина 2 — наименьшая из вершин, не вошедших ни в одну компоненту; ни с одной другой вершиной у неё нет путей в обе стороны"}, {"component": 3, "vertices": [3], "reason": "Компонента 3: вершина 3 — наименьшая из вершин, не вошедших ни в одну компоненту; ни с одной другой вершиной у неё нет путей в обе стороны"}]}, "distances": {"matrix": [[0, 5, 3], [null, 0, 7], [null, null, 0]], "steps": [{"through": 1, "improved": [], "reason": "Промежуточная вершина 1 не улучшает ни одной клетки: путь через неё нигде не короче"}, {"through": 2, "improved": [], "reason": "Промежуточная вершина 2 не улучшает ни одной клетки: путь через неё нигде не короче"}, {"through": 3, "improved": [], "reason": "Промежуточная вершина 3 не улучшает ни одной клетки: путь через неё нигде не короче"}]}, "euler": {"kind": "none", "trail": [], "reason": "Эйлерова пути нет: вершин с неравными полустепенями захода и исхода — 2", "steps": []}, "topological": {"acyclic": true, "order": [1, 2, 3], "cycle": [], "criticalPath": {"start": 1, "end": 3, "length": 12, "path": [1, 2, 3], "earliest": [0, 5, 12], "latest": [0, 5, 12]}, "steps": [{"vertex": 1, "ready": [2], "earliest": 0, "reason": "Вершина 1: у неё не осталось входящих дуг, и других готовых нет; раннее время 0: с неё начинается путь"}, {"vertex": 2, "ready": [3], "earliest": 5, "reason": "Вершина 2: у неё не осталось входящих дуг, и других готовых нет; раннее время 5 = 0 + 5 по дуге 1→2, наибольшее по входящим дугам"}, {"vertex": 3, "ready": [], "earliest": 12, "reason": "Вершина 3: у неё не осталось входящих дуг, и других готовых нет; раннее время 12 = 5 + 7 по дуге 2→3, наибольшее по входящим дугам"}]}}'
run --steps --algorithms topological,distances example.tgr
expect_output "distances and topological with steps" 'Файл: example.tgr
Орграф; Кол-во вершин = 3; Количество дуг = 3; Матрица стоимостей задана
Расстояния между всеми вершинами: Пар вершин без пути = 3
  Шаги: промежуточная вершина; улучшенные клетки:
    1. Через вершину 1; Улучшено нет
       Промежуточная вершина 1 не улучшает ни одной клетки: путь через неё нигде не короче
    2. Через вершину 2; Улучшено нет
       Промежуточная вершина 2 не улучшает ни одной клетки: путь через неё нигде не короче
    3. Через вершину 3; Улучшено нет
       Промежуточная вершина 3 не улучшает ни одной клетки: путь через неё нигде не короче
  Матрица расстояний:
    	1	2	3
    1	0	5	3
    2	∞	0	7
    3	∞	∞	0
Топологический порядок и критический путь: Топологический порядок: 1, 2, 3; критический путь = 12 (1 → 2 → 3)
  Шаги: вершина без входящих дуг с наименьшим номером; раннее время:
    1. Вершина 1; Готовы 2; Раннее время 0
       Вершина 1: у неё не осталось входящих дуг, и других готовых нет; раннее время 0: с неё начинается путь
    2. Вершина 2; Готовы 3; Раннее время 5
       Вершина 2: у неё не осталось входящих дуг, и других готовых нет; раннее время 5 = 0 + 5 по дуге 1→2, наибольшее по входящим дугам
    3. Вершина 3; Готовы нет; Раннее время 12
       Вершина 3: у неё не осталось входящих дуг, и других готовых нет; раннее время 12 = 5 + 7 по дуге 2→3, наибольшее по входящим дугам
  Итог:
    топологический порядок: 1, 2, 3
    критический путь: 1 → 2 → 3, длина = 12
    раннее время/позднее время: 1: 0/0, 2: 5/5, 3: 12/12
    резерв: 1→2 = 0, 1→3 = 9, 2→3 = 0'
# The same runs over the structure in English, their steps included; the JSON stays as it is.
language=en_US.UTF-8
run --steps --algorithms bfs,euler,topological undirected.tgr example.tgr
expect_status "English structure runs" 0
for line in "Breadth-first search: Traversal order: 1, 3, 2, 4" \
  "  Steps: a vertex is taken from the queue:" \
  "    2. Vertex 3; Level 1; Predecessor 1; Discovered 2; Queue 2" "    traversal order: 1, 3, 2, 4" \
  "Euler circuit or trail: Euler trail: 1 → 3 → 2 → 4" \
  "Topological order and critical path: Only a digraph has a topological order" \
  "Euler circuit or trail: No Euler trail: vertices whose in-degree and out-degree differ: 2" \
  "    critical path: 1 → 2 → 3, length = 12" "    slack: 1→2 = 0, 1→3 = 9, 2→3 = 0"; do
  grep -qxF "$line" out.txt || fail "English structure runs: no line '$line'"
done
has_cyrillic out.txt &&
  fail "English structure runs have Cyrillic: $(LC_ALL=C grep $'[\xd0-\xd3][\x80-\xbf]' out.txt | head -n 1)"
run --json --steps --algorithms all undirected.tgr example.tgr
english_json=$(cat out.txt)
language=C.UTF-8
run --json --steps --algorithms all undirected.tgr example.tgr
[ "$(cat out.txt)" = "$english_json" ] || fail "the structure runs' JSON differs between the languages"
run --json --algorithms topological,components undirected.tgr
if ! grep -qF '"components": {"strong": false, "count": 1, "component": [1, 1, 1, 1]}, "topological": null}' out.txt; then
  fail "topological of an undirected graph in JSON: $(cat out.txt)"
fi
for list in "" "bfs,,dfs" "path,walk"; do
  run --algorithms "$list" example.tgr
  expect_status "bad list «$list»" 2
done
# A hand-written undirected file with the upper triangle only is mended as the window mends it:
# its graph is the path 1 - 3 - 2 - 4, and one warning line says so, for a file and for
# standard input, besides the JSON field.
printf 'TRUE\r\n4\r\n10 10\r\n60 10\r\n110 10\r\n160 10\r\n0 0 1 0\r\n0 0 2 3\r\n0 0 0 0\r\n0 0 0 0\r\n' >upper.tgr
run --json upper.tgr
expect_status "mended" 0
for part in '"edgeCount": 3' '"mended": {"loops": 0, "mirrored": 3, "differing": 0}' \
  '"shortestPath": {"length": 6, "path": [1, 3, 2, 4]' '"spanningTree": {"weight": 6'; do
  grep -qF "$part" out.txt || fail "mended: $part not in $(cat out.txt)"
done
if [ "$(wc -l <err.txt)" -ne 1 ] || ! grep -qF "tgr-report: предупреждение: файл «$PWD/upper.tgr» прочитан с поправками: " err.txt; then
  fail "mended: warning: $(cat err.txt)"
fi
run upper.tgr
expect_status "mended text" 0
grep -qF "прочитан с поправками" err.txt || fail "mended text: warning: $(cat err.txt)"
"$report" --json - <upper.tgr >out.txt 2>err.txt
if [ "$(wc -l <err.txt)" -ne 1 ] || ! grep -qF "прочитан с поправками" err.txt ||
  ! grep -qF '"mirrored": 3' out.txt; then
  fail "mended standard input: $(cat err.txt) $(cat out.txt)"
fi
run --json example.tgr
[ -s err.txt ] && fail "an unmended file warns: $(cat err.txt)"
# Two weights for one edge: the one above the diagonal, in the picture as in the results.
printf 'TRUE\r\n2\r\n20 20\r\n120 60\r\n0 4\r\n7 0\r\n' >differing.tgr
run --json --picture pictures/differing differing.tgr
expect_status "differing" 0
grep -qF '"mended": {"loops": 0, "mirrored": 0, "differing": 1}' out.txt &&
  grep -qF '"shortestPath": {"length": 4' out.txt || fail "differing: $(cat out.txt)"
if ! grep -qF '>4<' pictures/differing/differing.svg || grep -qF '>7<' pictures/differing/differing.svg; then
  fail "differing: the picture labels the edge otherwise than the results"
fi
grep -qF "первое 1–2: вес 4 и 7, взят 4" err.txt || fail "differing: warning: $(cat err.txt)"
# A report that cannot be written is said on standard error and gives exit status 1: a device
# that is always full, a closed standard output, a disk that fills up half way.
"$report" --json example.tgr >/dev/full 2>err.txt
status=$?
expect_status "report to /dev/full" 1
if [ "$(cat err.txt)" != "tgr-report: не удалось записать отчёт: на диске нет места" ]; then
  fail "report to /dev/full: $(cat err.txt)"
fi
"$report" --json example.tgr >&- 2>err.txt
status=$?
expect_status "closed standard output" 1
if [ "$(cat err.txt)" != "tgr-report: не удалось записать отчёт: стандартный вывод закрыт" ]; then
  fail "closed standard output: $(cat err.txt)"
fi
"$report" --version >/dev/full 2>err.txt
status=$?
expect_status "version to /dev/full" 1
if [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
  mkdir small
  unshare --mount sh -c 'mount -t tmpfs -o size=16k tmpfs small &&
    "$1" --steps example.tgr example.tgr example.tgr example.tgr example.tgr example.tgr \
      example.tgr example.tgr example.tgr example.tgr example.tgr example.tgr example.tgr \
      example.tgr example.tgr example.tgr example.tgr example.tgr example.tgr example.tgr \
      example.tgr example.tgr example.tgr example.tgr example.tgr example.tgr example.tgr \
      example.tgr example.tgr example.tgr example.tgr example.tgr example.tgr example.tgr \
      example.tgr example.tgr example.tgr example.tgr example.tgr example.tgr example.tgr \
      >small/report.txt 2>err.txt
    echo $? >status.txt' sh "$report"
  status=$(cat status.txt)
  expect_status "report on a full disk" 1
  if [ "$(cat err.txt)" != "tgr-report: не удалось записать отчёт: на диске нет места" ]; then
    fail "report on a full disk: $(cat err.txt)"
  fi
else
  echo "skipped: the report on a full disk needs root and a mount namespace"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
