#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it on the bundled DATA.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target palomir palomir-skin
exec build/bin/palomir "$@"
