#!/usr/bin/env bash
# Measures the built add-in against bare SQLite, with 250,000 users in one class.
# Exits non-zero when a case is over its limit.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release pelorin-bench
exec "$root/build/bin/pelorin-bench" "$@"
