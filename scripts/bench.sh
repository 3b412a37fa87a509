#!/usr/bin/env bash
# Builds core_bench (Release) in build-bench and prints each operation at the
# limit as a ratio to the bare file work it needs, measured in one run.
# The main window's figures (mouse move over the grid, subject change) join
# in from ui_bench when the GUI is built: BENCH_GUI=OFF leaves them out.
# Extra arguments go to the benchmarks (e.g. --benchmark_repetitions=5).
set -euo pipefail
cd "$(dirname "$0")/.."
gui=${BENCH_GUI:-ON}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTALLOWBY_GUI="$gui" -DTALLOWBY_TESTS=OFF \
  -DTALLOWBY_BENCH=ON >/dev/null
targets=(core_bench)
[ "$gui" = ON ] && targets+=(ui_bench)
cmake --build build-bench -j"$(nproc)" --target "${targets[@]}"
core_json=$(mktemp) ui_json=$(mktemp)
trap 'rm -f "$core_json" "$ui_json"' EXIT
echo '{"benchmarks": []}' >"$ui_json"
common=(--benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_out_format=json)
build-bench/bench/core_bench --benchmark_filter='Limit_' "${common[@]}" --benchmark_out="$core_json" "$@" >/dev/null
if [ "$gui" = ON ] && [ -x build-bench/bench/ui_bench ]; then
  QT_QPA_PLATFORM=offscreen build-bench/bench/ui_bench --benchmark_filter='MouseMove|SubjectChange' \
    "${common[@]}" --benchmark_out="$ui_json" "$@" >/dev/null
fi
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
