#!/usr/bin/env bash
# Installs what is missing, builds, and opens the app against the demo server.
# Arguments go to the app; see build/bin/venue-app --help.
set -euo pipefail
cd "$(dirname "$0")"

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "There is no display to open the app on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi

scripts/setup.sh
cmake --preset release --log-level=WARNING
cmake --build --preset release --target venue-app venue-demo-server

# The server's first line says that it listens; if it cannot, it says why and ends.
exec {server_output}< <(exec build/bin/venue-demo-server)
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
read -r -u "$server_output" listening || exit 1
echo "$listening"
cat <&"$server_output" &

build/bin/venue-app "$@"
