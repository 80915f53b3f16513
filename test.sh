#!/usr/bin/env bash
# Installs what is missing, builds, and runs all tests. Arguments go to ctest (-R Grid, say).
# The tests need no display and keep their registry and projects in temporary folders.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release
cd "$root"
ctest --preset release --parallel "$(nproc)" "$@"
