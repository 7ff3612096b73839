#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, then one with AddressSanitizer
# and UndefinedBehaviorSanitizer; then runs each fuzz target for a short while.
# Fails when any step fails.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1

jobs=$(nproc)
status=0

configure_and_build()
{
	local dir=$1
	shift
	cmake -S . -B "$dir" -G Ninja "$@" >/dev/null && cmake --build "$dir" -j "$jobs"
}

run_suite()
{
	local name=$1 dir=$2
	shift 2
	echo "== $name"
	if ! configure_and_build "$dir" "$@"; then
		echo "== $name: build failed"
		status=1
		return
	fi
	ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600 || status=1
}

run_suite "tests" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
	run_suite "tests with AddressSanitizer and UndefinedBehaviorSanitizer" build-asan \
	-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVAMIR_SANITIZE=ON -DBREVAMIR_BUILD_BENCHMARKS=OFF

if [ -f fuzz/CMakeLists.txt ]; then
	echo "== fuzzing"
	if configure_and_build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DBREVAMIR_BUILD_FUZZERS=ON -DBREVAMIR_BUILD_TESTS=OFF -DBREVAMIR_BUILD_BENCHMARKS=OFF; then
		scripts/fuzz.sh build-fuzz "${FUZZ_SECONDS:-15}" || status=1
	else
		echo "== fuzzing: build failed"
		status=1
	fi
fi

exit $status
