#!/usr/bin/env python3
"""A local server for the browser build's web tests: answers that a page may read (CORS headers)
and the faults a client must survive. Prints its address, then serves until killed.

  /text          200 "hello page"
  /missing       404 with a body
  /big           200, 2 MiB
  /slow          200 after 3 s
  /redirect      302 to /text
  /nocors        200 without CORS headers (a page may not read it)
  /echo          the POSTed body back
"""
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, status, body, cors=True, headers=()):
        self.send_response(status)
        if cors:
            self.send_header("Access-Control-Allow-Origin", "*")
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path.split("?")[0]
        if path == "/text":
            self.answer(200, b"hello page")
        elif path == "/missing":
            self.answer(404, b"no such page")
        elif path == "/big":
            self.answer(200, b"x" * (2 << 20))
        elif path == "/slow":
            time.sleep(3)
            self.answer(200, b"late")
        elif path == "/redirect":
            self.answer(302, b"", headers=[("Location", "/text")])
        elif path == "/nocors":
            self.answer(200, b"secret", cors=False)
        else:
            self.answer(404, b"")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        self.answer(200, self.rfile.read(length))


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    print("http://127.0.0.1:%d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
