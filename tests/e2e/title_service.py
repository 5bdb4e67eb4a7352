#!/usr/bin/env python3
"""A stand-in for the online title database's disc-id lookup, for the end-to-end scripts.

Usage: title_service.py PORT_FILE LOG_FILE [--gate FILE] [--delay-ms N] TITLE...
Listens on a free local port (written to PORT_FILE once it listens) and answers every
GET /ws/2/discid/<id> in the service's JSON shape: one release, "Artist - Album" with the
given track titles, whose medium holds the disc id asked for. Each request is logged to
LOG_FILE as "<path><TAB><User-Agent>". With --gate the answer waits until FILE exists; with
--delay-ms it waits that long.
"""
import http.server
import json
import os
import sys
import time

args = sys.argv[1:]
port_file, log_file = args[0], args[1]
gate, delay_ms, titles = None, 0, []
rest = iter(args[2:])
for arg in rest:
    if arg == "--gate":
        gate = next(rest)
    elif arg == "--delay-ms":
        delay_ms = int(next(rest))
    else:
        titles.append(arg)


def answer(disc_id):
    tracks = [{"id": "track-%d" % i, "number": str(i), "position": i, "length": 2000,
               "title": title, "recording": {"id": "rec-%d" % i, "title": title, "length": 2000}}
              for i, title in enumerate(titles, 1)]
    return {"id": disc_id, "sectors": 0, "offset-count": len(titles), "offsets": [],
            "releases": [{"id": "release-1", "title": "Album", "status": "Official",
                          "artist-credit": [{"name": "Artist", "joinphrase": "",
                                             "artist": {"id": "artist-1", "name": "Artist",
                                                        "sort-name": "Artist"}}],
                          "media": [{"position": 1, "title": "", "format": "CD",
                                     "track-offset": 0, "track-count": len(titles),
                                     "discs": [{"id": disc_id, "sectors": 0,
                                                "offset-count": len(titles), "offsets": []}],
                                     "tracks": tracks}]}]}


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(log_file, "a") as log:
            log.write("%s\t%s\n" % (self.path, self.headers.get("User-Agent", "")))
        if gate:
            for _ in range(1000):
                if os.path.exists(gate):
                    break
                time.sleep(0.01)
        time.sleep(delay_ms / 1000)
        disc_id = self.path.split("?")[0].rsplit("/", 1)[-1]
        body = json.dumps(answer(disc_id)).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *_):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
with open(port_file + ".tmp", "w") as out:
    out.write(str(server.server_address[1]))
os.rename(port_file + ".tmp", port_file)
server.serve_forever()
