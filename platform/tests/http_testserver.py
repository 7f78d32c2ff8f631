#!/usr/bin/env python3
"""A small HTTP(S) server for the transfer tests, on 127.0.0.1 only.

usage: http_testserver.py ROOT LOG [--tls CERT KEY]

Serves the files below ROOT. A request with "Range: bytes=N-" gets 206 with a
Content-Range from N. Every request is appended to LOG as one JSON line
{"pfad": ..., "range": ...}. Prints "PORT <n>" on its first output line.

A file <name>.verhalten beside a served file changes how <name> is answered:
  kurz          Content-Length of the whole file, but only half the body, then close
  500           status 500 with a small HTML page
  stau          headers and the first 10 bytes, then nothing for 60 seconds
  ohnelaenge    status 200 without Content-Length, the body ended by closing
  leer          status 204, no body
"""
import urllib.parse
import http.server
import json
import os
import socketserver
import ssl
import sys
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        root, log = self.server.root, self.server.log
        rng = self.headers.get("Range")
        with open(log, "a", encoding="utf-8") as f:
            f.write(json.dumps({"pfad": self.path, "range": rng}) + "\n")
        rel = urllib.parse.unquote(self.path.split("?", 1)[0]).lstrip("/")
        path = os.path.normpath(os.path.join(root, rel))
        if not path.startswith(os.path.abspath(root)) or not os.path.isfile(path):
            self.antwort(404, b"<html><body>404 Not Found</body></html>")
            return
        verhalten = ""
        if os.path.isfile(path + ".verhalten"):
            with open(path + ".verhalten", encoding="utf-8") as f:
                verhalten = f.read().strip()
        with open(path, "rb") as f:
            body = f.read()
        if verhalten == "500":
            self.antwort(500, b"<html><body>Internal Server Error</body></html>")
            return
        if verhalten == "leer":
            self.send_response(204)
            self.end_headers()
            return
        status, start = 200, 0
        if rng and rng.startswith("bytes=") and rng.endswith("-"):
            start = int(rng[6:-1] or 0)
            status = 206
        teil = body[start:]
        self.send_response(status)
        if status == 206:
            self.send_header("Content-Range", "bytes %d-%d/%d" % (start, len(body) - 1, len(body)))
        if verhalten == "ohnelaenge":
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(teil)
            self.close_connection = True
            return
        self.send_header("Content-Length", str(len(teil)))
        self.end_headers()
        if verhalten == "kurz":
            self.wfile.write(teil[: len(teil) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        if verhalten == "stau":
            self.wfile.write(teil[:10])
            self.wfile.flush()
            time.sleep(60)
            self.close_connection = True
            return
        self.wfile.write(teil)

    def antwort(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a client that hangs up early (a cancelled transfer) is no fault here


def main():
    root, log = os.path.abspath(sys.argv[1]), sys.argv[2]
    server = Server(("127.0.0.1", 0), Handler)
    server.root, server.log = root, log
    if len(sys.argv) >= 5 and sys.argv[3] == "--tls":
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(sys.argv[4], sys.argv[5])
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
