#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test twice: in the plain
# build (build/) and under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/, unoptimised with line tables only, to keep the build quick).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

bash "$repo/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen

status=0

echo "== plain build"
cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2
cmake --build "$repo/build" -j"$jobs"
ctest --test-dir "$repo/build" -j"$jobs" --timeout 300 --output-on-failure || status=1

echo "== printing through a real print queue (CUPS, cups-pdf, paused as a busy printer)"
# The print tests above run without a printer; here the print-queue test sends
# 打印全部 to a real queue named as the default printer for this run only.
trap 'bash "$repo/scripts/print_queue.sh" down' EXIT
if queue=$(bash "$repo/scripts/print_queue.sh" up | tail -n 1); then
  out=$(PRINTER="$queue" "$repo/build/bin/gui_tests" --gtest_filter='*PrintQueue*' 2>&1) || status=1
  echo "$out" | tail -n 3
  if ! grep -q '^\[  PASSED  \] 1 test' <<<"$out"; then
    echo "the print-queue test did not pass on $queue" >&2
    status=1
  fi
else
  echo "no print queue could be set up" >&2
  status=1
fi

echo "== sanitized build (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake -S "$repo" -B "$repo/build-asan" -DOSTRANA_SANITIZE=ON -DOSTRANA_WITH_QT=ON \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1"
cmake --build "$repo/build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$repo/scripts/lsan.supp" \
  ctest --test-dir "$repo/build-asan" -j"$jobs" --timeout 600 --output-on-failure || status=1

exit $status
