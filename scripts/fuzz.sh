#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each one in
# turn for SECONDS seconds (default 60), one process at a time (no -jobs, no -workers). Crashes are
# left in build-fuzz/findings/<target>/. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_data_records fuzz_report_store fuzz_comment_file fuzz_import fuzz_csv_records fuzz_check fuzz_composer fuzz_backup)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTALLOWBY_FUZZ=ON -DTALLOWBY_GUI=OFF -DTALLOWBY_TESTS=OFF \
  -DTALLOWBY_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

status=0
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target findings=build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  echo "== $target for ${seconds}s"
  if ! build-fuzz/fuzz/"$target" "$corpus" "fuzz/corpus/$target" -max_total_time="$seconds" \
       -max_len=16384 -timeout=20 -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 \
       2>build-fuzz/findings/$target.log; then
    echo "   FINDING: see $findings/ and $findings.log"
    tail -n 40 "$findings.log"
    status=1
  fi
  grep -E '^(stat::number_of_executed_units|stat::new_units_added)' build-fuzz/findings/$target.log || true
done
exit $status
