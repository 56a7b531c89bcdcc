#!/usr/bin/env bash
# The report and the graph files of other tools: --to writes each file read in each format,
# under the name of the file without its suffix; the files written are read again as the .tgr
# they came from; a CSV gets the separator of the user's locale; a bad --to is a command line
# error.
# Arguments: SOURCE_DIR BINARY_DIR.
set -u

source_dir=$1
report=$2/tgr-report
if [ ! -x "$report" ]; then
  echo "FAIL: tgr-report is not built at $report"
  exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
cp "$source_dir"/tests/fixtures/directed.tgr "$source_dir"/tests/fixtures/undirected.tgr .

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for tgr in directed undirected; do
  "$report" --json $tgr.tgr >$tgr.json || fail "$tgr.tgr is not read"
  for format in graphml gv csv tex; do
    "$report" --to $format out $tgr.tgr >/dev/null || fail "--to $format $tgr.tgr"
    [ -s out/$tgr.$format ] || fail "out/$tgr.$format is not written"
  done
  # What other tools get back reads as the same graph (CSV keeps no positions, TikZ is not read).
  for format in graphml gv; do
    "$report" --json out/$tgr.$format | sed "s|out/$tgr.$format|$tgr.tgr|" >back.json
    cmp -s back.json $tgr.json || fail "out/$tgr.$format reads otherwise than $tgr.tgr: $(cat back.json)"
  done
  "$report" out/$tgr.csv >/dev/null || fail "out/$tgr.csv is not read back"
done

LC_ALL=ru_RU.UTF-8 "$report" --to csv ru directed.tgr >/dev/null
[ "$(head -n 1 ru/directed.csv | tr -d '\r')" = "X1;X2;X3" ] || fail "a Russian locale's CSV: $(head -n 1 ru/directed.csv)"
LC_ALL=C "$report" --to csv c directed.tgr >/dev/null
[ "$(head -n 1 c/directed.csv | tr -d '\r')" = "X1,X2,X3" ] || fail "the C locale's CSV: $(head -n 1 c/directed.csv)"

"$report" --to svg out directed.tgr >/dev/null 2>err.txt
[ $? -eq 2 ] || fail "--to svg is no command line error"
grep -q "после --to нужны формат" err.txt || fail "--to svg: $(cat err.txt)"

if [ $failures -gt 0 ]; then
  exit 1
fi
echo "tgr-report --to: all checks passed"
