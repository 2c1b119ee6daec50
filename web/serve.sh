#!/usr/bin/env bash
# Serves the built page on http://localhost:PORT/ (8000 unless given) with
# Python's built-in server, for a local try. The page is a plain folder of
# files: any static web server can serve it the same way.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
page="${SALTWISE_PAGE_DIR:-$root/build-web/page}"
port="${1:-8000}"
if [ ! -f "$page/index.html" ]; then
    echo "No page in $page: build it first with web/build.sh." >&2
    exit 1
fi
echo "Serving $page on http://localhost:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
