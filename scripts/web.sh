#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the web build on this computer alone and prints the address to open.
#   scripts/web.sh [build-web folder] [port]
# The folder is static (scripts/setup.sh web builds it): any web server can serve it; this one
# gives .wasm its MIME type, which the browser needs to compile it while it downloads. The page
# carries its own Content-Security-Policy. Ctrl+C stops it.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=${1:-$top/build-web}
port=${2:-8000}

if [ ! -f "$folder/index.html" ] || [ ! -f "$folder/Clairdeck.wasm" ]; then
    echo "No web build in $folder: build it with scripts/setup.sh web" >&2
    exit 1
fi

exec python3 - "$folder" "$port" <<'PYTHON'
import functools
import http.server
import sys

folder, port = sys.argv[1], int(sys.argv[2])


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        ".txt": "text/plain; charset=windows-1252",
    }

    def end_headers(self):
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


server = http.server.ThreadingHTTPServer(
    ("127.0.0.1", port), functools.partial(Handler, directory=folder))
print(f"Clairdeck is served at http://127.0.0.1:{server.server_address[1]}/ "
      f"(from {folder}); Ctrl+C stops it.", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PYTHON
