#!/usr/bin/env bash
# Builds and runs the benchmark: full-size and half-size books, the heavy commands
# through the windows, and the ratios against reference runs made in the same run.
# Installs what it needs first, as the other scripts do (plus `ledger`, a reference).
# Arguments go to ostrana-bench (--runs N, --keep DIR).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$repo/scripts/setup.sh"
if ! command -v ledger >/dev/null; then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends ledger
fi
cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2
cmake --build "$repo/build" -j"$(nproc)" --target ostrana-bench
exec "$repo/build/bin/ostrana-bench" "$@"
