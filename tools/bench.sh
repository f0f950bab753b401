#!/usr/bin/env bash
# Runs every benchmark program of a build folder (each benchmark's label says in one line
# what it measures), then sets our figures beside a peer's (Python's standard modules on
# the same generated files): ours and the peer run in turn, in pairs, and the median ratio
# is printed with its spread.
set -euo pipefail
build_dir=$1
rounds=${ZANTHO_BENCH_ROUNDS:-7}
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
  "player record load+save in memory vs json|bench_progress|BM_PlayerRecordSaveLoad|json|bench-data/player-record.json"
  "player record load+save through the store file vs sqlite3+json|bench_progress|BM_PlayerRecordSaveLoadThroughFile|json-store|bench-data/prefs.sqlite3"
)
echo "== ours vs peers ($rounds paired rounds each)"
for line in "${comparisons[@]}"; do
  IFS='|' read -r label program name mode file <<<"$line"
  if ! command -v python3 >/dev/null; then
    echo "$label: skipped, python3 is not installed"
  elif [[ ! -x "$build_dir/bench/$program" ]]; then
    echo "$label: skipped, $program is not built"
  elif [[ ! -f "$build_dir/$file" ]]; then
    echo "$label: skipped, $build_dir/$file is missing"
  else
    python3 "$tools_dir/peer_bench.py" paired "$label" "$build_dir/bench/$program" "$name" "$mode" \
      "$build_dir/$file" --rounds "$rounds" || status=1
  fi
done
exit $status
