#!/usr/bin/python3
"""Serves the browser build (build-web/) over HTTP, on loopback unless told otherwise.

    web/serve.py [--dir build-web] [--host 127.0.0.1] [--port 8000]
"""
import argparse
import functools
import http.server
import socketserver
import threading


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".data": "application/octet-stream",
                             ".js": "text/javascript"})

    def end_headers(self):
        # A rebuilt game is picked up by the next load, not a cached old one.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


class Server:
    """A folder over HTTP on its own thread; port 0 picks a free one."""

    def __init__(self, root, host="127.0.0.1", port=0):
        socketserver.ThreadingTCPServer.allow_reuse_address = True
        self.httpd = socketserver.ThreadingTCPServer((host, port), functools.partial(_Handler, directory=root))
        self.httpd.daemon_threads = True
        self.host = host
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path="velmora.html"):
        return "http://%s:%d/%s" % (self.host, self.port, path)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--dir", default="build-web")
    p.add_argument("--host", default="127.0.0.1")
    p.add_argument("--port", type=int, default=8000)
    a = p.parse_args()
    server = Server(a.dir, a.host, a.port)
    print("velmora: the game is at %s (Ctrl-C stops)" % server.url(), flush=True)
    try:
        server.thread.join()
    except KeyboardInterrupt:
        server.close()


if __name__ == "__main__":
    main()
