#!/usr/bin/env bash
# Prints the program's speed as two tables, each figure measured side by side
# with the bare work it cannot avoid, in the same run:
#   in process:    operations at the limit timed inside one process (core_bench,
#                  and ui_bench for the main window's hot paths);
#   whole process: the built tallowby-cli timed from launch to end, and the
#                  window from launch until it has handled its first input
#                  with its set backed up (process_bench), against
#                  bare_file_work doing only the file work of the same bytes
#                  and a bare Qt main window handling its first input.
# Builds in build-bench (Release) unless BENCH_BUILD_DIR names a build folder
# already configured with -DTALLOWBY_BENCH=ON. BENCH_GUI=OFF leaves the window
# out; BENCH_RUNS=N sets the whole-process runs per figure (default 7).
# Extra arguments go to the in-process benchmarks (e.g. --benchmark_repetitions=5).
set -euo pipefail
cd "$(dirname "$0")/.."
gui=${BENCH_GUI:-ON}
runs=${BENCH_RUNS:-7}
build=${BENCH_BUILD_DIR:-build-bench}
if [ -z "${BENCH_BUILD_DIR:-}" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTALLOWBY_GUI="$gui" -DTALLOWBY_TESTS=OFF \
    -DTALLOWBY_BENCH=ON >/dev/null
fi
targets=(core_bench process_bench)
# ui_bench lives with the window's tests: there only when they are built too.
if [ "$gui" = ON ] && cmake --build "$build" --target help | grep -qw ui_bench; then targets+=(ui_bench); fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
core_json=$(mktemp) ui_json=$(mktemp)
trap 'rm -f "$core_json" "$ui_json"' EXIT
echo '{"benchmarks": []}' >"$ui_json"
common=(--benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_out_format=json)
"$build"/bench/core_bench --benchmark_filter='Limit_' "${common[@]}" --benchmark_out="$core_json" "$@" >/dev/null
if [ "$gui" = ON ] && [ -x "$build"/bench/ui_bench ]; then
  QT_QPA_PLATFORM=offscreen "$build"/bench/ui_bench --benchmark_filter='MouseMove|SubjectChange' \
    "${common[@]}" --benchmark_out="$ui_json" "$@" >/dev/null
fi
echo "In process (medians of 3 repetitions):"
echo
python3 - "$core_json" "$ui_json" <<'PY'
import json, sys
runs = {b["run_name"]: b for f in sys.argv[1:] for b in json.load(open(f))["benchmarks"]
        if b.get("aggregate_name") == "median"}
targets = {"StartUp": 3.0, "CsvRun600": 5.0}
print("| Operation at the limit | Time (ms) | Bare file work (ms) | Ratio | Target |")
print("|---|---|---|---|---|")
def ms(b):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["real_time"] * scale
for name, b in runs.items():
    if not name.startswith("BM_Limit_") or name.endswith("_Bare"):
        if not name.startswith("BM_Limit_"):
            print(f"| {name[3:]} | {ms(b):.3f} | | | |")
        continue
    short = name[len("BM_Limit_"):]
    bare = runs.get(name + "_Bare")
    if not bare:
        continue
    ratio = ms(b) / ms(bare)
    target = targets.get(short)
    verdict = "" if target is None else f"≤ {target:g}× {'met' if ratio <= target else 'MISSED'}"
    print(f"| {short} | {ms(b):.1f} | {ms(bare):.1f} | {ratio:.2f}× | {verdict} |")
PY
echo
echo "Whole process:"
echo
"$build"/bench/process_bench --runs "$runs" --app "$build"/app
