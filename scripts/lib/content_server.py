#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 (or another address) as the maker's content server does: Python's
static file server, plus the CORS header that lets the browser build's page, which comes from
another address, read what it serves. With port 0 it takes any free port and prints
"serving on ADDRESS port N" first.

  content_server.py [--bind ADDRESS] [--port N] FOLDER
"""
import argparse
import functools
import sys
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer


class Handler(SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header("Access-Control-Allow-Origin", "*")
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("folder")
    args = parser.parse_args()
    server = ThreadingHTTPServer((args.bind, args.port), functools.partial(Handler, directory=args.folder))
    if args.port == 0:
        print("serving on %s port %d" % (args.bind, server.server_address[1]), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
