#!/usr/bin/env bash
# Installs what is missing, builds the release executables and packs them as a Debian
# package, palomir_<version>_<arch>.deb in this folder: `sudo apt install ./palomir_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Only the two executables: packing must not wait for the tests and benchmarks.
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALOMIR_BENCH=OFF
cmake --build build-package --target palomir palomir-skin
cpack -G DEB --config build-package/CPackConfig.cmake -B build-package/package
rm -f palomir_*.deb
cp build-package/package/palomir_*.deb .
ls palomir_*.deb
