#!/usr/bin/env bash
# Runs every benchmark program of a build folder, then sets our figures beside a
# peer's (Python's standard parsers on the same generated files), one line each.
set -euo pipefail
build_dir=$1
tools_dir=$(cd "$(dirname "$0")" && pwd)
results_dir="$build_dir/bench-results"
mkdir -p "$results_dir"
status=0
for b in "$build_dir"/bench/*; do
  [[ -x "$b" && -f "$b" ]] || continue
  echo "== $(basename "$b")"
  rm -f "$results_dir/$(basename "$b").json"
  "$b" --benchmark_out="$results_dir/$(basename "$b").json" --benchmark_out_format=json || status=1
done

# label | benchmark program | benchmark name | peer mode | file the benchmark generates
comparisons=(
  "sheet parse and free vs csv|bench_data|BM_ParseSpreadSheetAndFree|csv|bench-data/sheet.tsv"
  "player record save+load vs json|bench_progress|BM_PlayerRecordSaveLoad|json|bench-data/player-record.json"
)
echo "== ours vs peers"
for line in "${comparisons[@]}"; do
  IFS='|' read -r label program name mode file <<<"$line"
  results="$results_dir/$program.json"
  if ! command -v python3 >/dev/null; then
    echo "$label: skipped, python3 is not installed"
  elif [[ ! -f "$results" ]]; then
    echo "$label: skipped, $program has no results"
  elif [[ ! -f "$build_dir/$file" ]]; then
    echo "$label: skipped, $build_dir/$file is missing"
  else
    python3 "$tools_dir/peer_bench.py" compare "$label" "$results" "$name" "$mode" "$build_dir/$file" || status=1
  fi
done
exit $status
