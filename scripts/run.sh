#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it. The data folder
# "财务数据库" is created in the directory this is run from.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$repo/scripts/setup.sh"
cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2
cmake --build "$repo/build" -j"$(nproc)" --target ostrana ostrana-script
exec "$repo/build/bin/ostrana" "$@"
