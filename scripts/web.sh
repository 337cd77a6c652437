#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the web site on this computer alone and prints the address to open.
#   scripts/web.sh [site folder] [port]
# The site is static (scripts/setup.sh web installs it into build-web/site, apart from the
# build): any web server can serve it; this one gives .wasm its MIME type, which the browser
# needs to compile it while it downloads. The page carries its own Content-Security-Policy.
# Ctrl+C stops it.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=${1:-$top/build-web/site}
port=${2:-8000}

if [ ! -f "$folder/index.html" ] || [ ! -f "$folder/Clairdeck.wasm" ]; then
    echo "No web site in $folder: build it with scripts/setup.sh web, which installs it in build-web/site" >&2
    exit 1
fi

exec python3 - "$folder" "$port" <<'PYTHON'
import email.utils
import functools
import http.server
import os
import sys

folder, port = sys.argv[1], int(sys.argv[2])

# The copies the site holds beside a file (web/FinishSite.cmake), the smaller first.
copies = (("br", ".br"), ("gzip", ".gz"))


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        ".txt": "text/plain; charset=windows-1252",
        ".json": "application/json",
        ".svg": "image/svg+xml",
    }

    def accepted(self):
        names = set()
        for part in self.headers.get("Accept-Encoding", "").split(","):
            name, _, parameters = part.strip().partition(";")
            quality = parameters.strip().removeprefix("q=").strip() if "q=" in parameters else "1"
            try:
                if float(quality) > 0:
                    names.add(name.strip().lower())
            except ValueError:
                pass
        return names

    # A file with compressed copies is sent as the smallest copy the browser takes, with its
    # own type and the encoding said; the answer then varies with Accept-Encoding.
    def send_head(self):
        self.varies = False
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        held = [(name, path + suffix) for name, suffix in copies if os.path.isfile(path + suffix)]
        self.varies = bool(held)
        accepted = self.accepted()
        for name, copy in held:
            if name in accepted:
                return self.send_copy(path, copy, name)
        return super().send_head()

    def send_copy(self, original, copy, encoding):
        modified = int(os.stat(copy).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if modified <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(http.HTTPStatus.NOT_MODIFIED)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, IndexError, OverflowError):
                pass
        body = open(copy, "rb")
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(original))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()
        return body

    def end_headers(self):
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Cache-Control", "no-cache")
        if getattr(self, "varies", False):
            self.send_header("Vary", "Accept-Encoding")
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
