#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given number of seconds, all at
# once, starting from its seed corpus in fuzz/corpus/<target> when there is one.
set -uo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-fuzz}
seconds=${2:-15}
status=0
pids=()
names=()
for target in "$dir"/fuzz/*_fuzz; do
	[ -x "$target" ] || continue
	name=$(basename "$target")
	work=$(mktemp -d)
	seeds=()
	[ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
	"$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 \
		-artifact_prefix="$work/" "$work" "${seeds[@]}" >"$work/log" 2>&1 &
	pids+=($!)
	names+=("$name:$work")
done
for i in "${!pids[@]}"; do
	entry=${names[$i]}
	if wait "${pids[$i]}"; then
		echo "fuzz ${entry%%:*}: no failure in ${seconds}s"
	else
		echo "fuzz ${entry%%:*}: FAILED"
		tail -n 40 "${entry#*:}/log"
		status=1
	fi
done
exit $status
