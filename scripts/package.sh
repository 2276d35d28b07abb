#!/usr/bin/env bash
# Installs what is missing, builds the two executables and packs them as a Debian package,
# palomir_<version>_<arch>.deb in this folder: `sudo apt install ./palomir_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The build folder of run.sh and test.sh: after either, nothing is compiled again. The
# package holds the executables stripped of their debugging information.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target palomir palomir-skin palomir_dist
rm -f palomir_*.deb build/package/palomir_*.deb
cpack -G DEB --config build/CPackConfig.cmake -B build/package
cp build/package/palomir_*.deb .
ls palomir_*.deb
