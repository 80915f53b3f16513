#!/usr/bin/env bash
# Installs what is missing, builds, and starts the studio with the given arguments.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release pelorin-studio
studio=$root/build/bin/pelorin-studio

if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} || " $* " =~ \ (--screenshot|--help\ |-h\ ) ]]; then
    exec "$studio" "$@"
fi

"$studio" --screenshot "$root/build/studio.png" "$@"
echo "There is no display, so the studio was drawn into build/studio.png."
echo "For a window, run this in a desktop session, or over 'ssh -X'."
