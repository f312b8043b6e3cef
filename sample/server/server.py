#!/usr/bin/python3
"""The sample's servers, on loopback, in one program.

- The file service tells a client where its configurations are. It answers only requests that are signed with the
  application's key, and each signature only once.
- The CDN serves the release folder over HTTPS, with ranges, as the client's downloader asks for them.
- The game server speaks the client's WebSocket frames over TLS: a two-byte message id, then the message.

Everything it needs is in settings.json beside it. On its first run it makes the signing key and the certificate with
openssl. Once it listens it prints one line, "ready" followed by its addresses as JSON.
"""

import argparse
import asyncio
import hashlib
import hmac
import http.server
import importlib
import json
import os
import pathlib
import re
import signal
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import zlib

import websockets

HERE = pathlib.Path(__file__).resolve().parent
REPOSITORY = HERE.parent.parent

# The messages of game.proto, by their id.
LOGIN_REQUEST, LOGIN_REPLY, HEARTBEAT_REQUEST, HEARTBEAT_REPLY = 1, 2, 3, 4


def load_settings(path):
    with open(path, encoding="utf-8") as file:
        settings = json.load(file)
    for key in ("cdnFolder", "signKeyFile", "certificateFile", "privateKeyFile"):
        settings[key] = REPOSITORY / settings[key]
    return settings


def make_secrets(settings):
    """Makes the signing key and the certificate when they are missing. Neither is ever logged."""
    key_file = settings["signKeyFile"]
    if not key_file.exists():
        key_file.parent.mkdir(parents=True, exist_ok=True)
        # 32 characters of lower-case letters and digits, as the client's key is.
        key = subprocess.run(["openssl", "rand", "-hex", "16"], check=True, capture_output=True, text=True)
        descriptor = os.open(key_file, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
        with os.fdopen(descriptor, "w") as file:
            file.write(key.stdout.strip())
    certificate, private_key = settings["certificateFile"], settings["privateKeyFile"]
    if not certificate.exists() or not private_key.exists():
        certificate.parent.mkdir(parents=True, exist_ok=True)
        host = settings["host"]
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "3650",
                        "-keyout", str(private_key), "-out", str(certificate), "-subj", "/CN=" + host,
                        "-addext", f"subjectAltName=IP:{host},DNS:localhost"],
                       check=True, capture_output=True)
        os.chmod(private_key, 0o600)
    return key_file.read_text(encoding="ascii").strip()


def confined(folder, name):
    """The file that a name from a request stands for below the folder, or None when it would lie outside."""
    if not name or "\\" in name or "\0" in name or name.startswith("/"):
        return None
    if any(part in ("", ".", "..") for part in name.split("/")):
        return None
    return folder / name


# The file service

class Signatures:
    """Checks the "app_id", "nonce", "ts" and "sign" members of a request, as the client's request signing makes them."""

    def __init__(self, app_id, key, window_seconds):
        self.app_id, self.key, self.window = app_id, key, window_seconds
        self.seen = {}
        self.lock = threading.Lock()

    def refusal(self, body):
        """Why the request is refused, or None."""
        app_id, nonce, ts, sign = (body.get(name) for name in ("app_id", "nonce", "ts", "sign"))
        if app_id != self.app_id:
            return "unknown app_id"
        if not isinstance(nonce, str) or not re.fullmatch(r"[0-9a-f]{1,16}", nonce):
            return "bad nonce"
        if not isinstance(ts, int) or isinstance(ts, bool) or not isinstance(sign, str):
            return "bad ts or sign"
        now = time.time()
        if abs(now - ts / 1000) > self.window:
            return "ts is out of date"
        text = f"app_id={app_id}&nonce={nonce}&ts={ts}&key={self.key}"
        expected = hashlib.md5(text.encode("utf-8")).hexdigest().upper()
        if not hmac.compare_digest(expected, sign):
            return "wrong signature"
        with self.lock:
            self.seen = {seen: at for seen, at in self.seen.items() if now - at <= self.window}
            if nonce in self.seen:
                return "nonce already used"
            self.seen[nonce] = now
        return None


def versioned_url(cdn_url, name, file):
    """A URL that changes with the file's content, since a client never fetches a URL twice."""
    crc = zlib.crc32(file.read_bytes())
    return f"{cdn_url}/{name[:-len('.json')]}.{crc:08x}.json"


class FileService(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Set by serve().
    signatures = cdn_folder = cdn_url = None

    def do_POST(self):
        try:
            body = json.loads(self.rfile.read(int(self.headers.get("Content-Length", 0))))
            if not isinstance(body, dict):
                raise ValueError("not an object")
        except ValueError:
            return self.answer({"code": 400, "msg": "the request is no JSON object"})
        if isinstance(body.get("file_list"), list):
            # Download addresses of public files, which the client asks for unsigned.
            return self.answer(self.locate(body["file_list"], lambda name, file: f"{self.cdn_url}/{name}"))
        refusal = self.signatures.refusal(body)
        if refusal:
            return self.answer({"code": 401, "msg": refusal})
        names = [item.get("name") for item in body.get("list", []) if isinstance(item, dict)]
        return self.answer(self.locate(names, lambda name, file: versioned_url(self.cdn_url, name, file)))

    def locate(self, names, url_of):
        data = {}
        for name in names:
            file = confined(self.cdn_folder, name) if isinstance(name, str) else None
            if file is None or not file.is_file():
                return {"code": 404, "msg": f"there is no file {name!r}"}
            data[name] = url_of(name, file)
        return {"data": data}

    def answer(self, reply):
        content = json.dumps(reply, ensure_ascii=False).encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(content)))
        self.end_headers()
        self.wfile.write(content)

    def log_message(self, format, *args):
        pass


# The CDN

class Pace:
    """One rate shared by every answer of the CDN, so that a client that fetches several ranges at once still gets
    only that many bytes a second in all, as it would over a slow line."""

    def __init__(self):
        self.rate = 0  # bytes a second; 0 sends as fast as it can
        self.lock = threading.Lock()
        self.free_at = 0.0

    def sent(self, size):
        """Waits until the line would have carried the bytes just sent."""
        if not self.rate:
            return
        with self.lock:
            self.free_at = max(time.monotonic(), self.free_at) + size / self.rate
            until = self.free_at
        time.sleep(max(0.0, until - time.monotonic()))


class Cdn(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    folder = None
    CHUNK = 1 << 14
    pace = Pace()

    def do_HEAD(self):
        self.serve(send_body=False)

    def do_GET(self):
        self.serve(send_body=True)

    def serve(self, send_body):
        name = self.path.split("?")[0].lstrip("/")
        file = self.find(name)
        # One line per request, so that whoever runs the servers sees which packages the clients fetched; written
        # whole, as the CDN answers on several threads at once and print writes the line break apart.
        sys.stdout.write(f"cdn {self.command} {name}" + ("" if file else " not found") + "\n")
        sys.stdout.flush()
        if file is None:
            return self.fail(404)
        size = file.stat().st_size
        start, end = 0, size - 1
        status = 200
        wanted = re.fullmatch(r"bytes=(\d*)-(\d*)", self.headers.get("Range", ""))
        if wanted and (wanted[1] or wanted[2]):
            if wanted[1]:
                start = int(wanted[1])
                end = min(int(wanted[2]), size - 1) if wanted[2] else size - 1
            else:
                start = max(size - int(wanted[2]), 0)
            if start >= size or start > end:
                return self.fail(416, [("Content-Range", f"bytes */{size}")])
            status = 206
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Accept-Ranges", "bytes")
        self.send_header("Content-Length", str(end - start + 1))
        if status == 206:
            self.send_header("Content-Range", f"bytes {start}-{end}/{size}")
        self.end_headers()
        if not send_body:
            return
        with open(file, "rb") as source:
            source.seek(start)
            left = end - start + 1
            while left > 0:
                chunk = source.read(min(left, self.CHUNK))
                if not chunk:
                    break
                self.wfile.write(chunk)
                left -= len(chunk)
                self.pace.sent(len(chunk))

    def find(self, name):
        # A configuration's versioned URL, which serves only the content that it was made for.
        versioned = re.fullmatch(r"(.+)\.([0-9a-f]{8})\.json", name)
        if versioned:
            file = confined(self.folder, versioned[1] + ".json")
            if file is not None and file.is_file() and zlib.crc32(file.read_bytes()) == int(versioned[2], 16):
                return file
        file = confined(self.folder, name)
        return file if file is not None and file.is_file() else None

    def fail(self, status, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, format, *args):
        pass


class TlsServer(http.server.ThreadingHTTPServer):
    """Shakes hands on the connection's own thread, so that a slow client holds up no other."""
    daemon_threads = True

    def __init__(self, address, handler, context):
        super().__init__(address, handler)
        self.context = context

    def finish_request(self, request, client_address):
        # An answer goes out in several writes: with Nagle's algorithm the later ones wait for the client's delayed
        # acknowledgement of the first, some 40 ms on every request.
        request.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, True)
        with self.context.wrap_socket(request, server_side=True) as connection:
            super().finish_request(connection, client_address)

    def handle_error(self, request, client_address):
        # A client that leaves, or does not trust the certificate, is no fault of ours.
        if not isinstance(sys.exc_info()[1], (ssl.SSLError, ConnectionError)):
            super().handle_error(request, client_address)


def serve(server):
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


# The game server

class Frames:
    """Turns messages into frames and back, scrambling the message bytes when the settings give a key."""

    def __init__(self, messages, key):
        self.key = key.encode("utf-8")
        self.types = {LOGIN_REQUEST: messages.LoginRequest, HEARTBEAT_REQUEST: messages.HeartbeatRequest}

    def read(self, frame):
        if len(frame) < 2:
            return None, None
        message_id = frame[0] * 256 + frame[1]
        body = bytearray(frame[2:])
        if self.key:
            self.swap_pairs(body)
            self.xor(body)
        message_type = self.types.get(message_id)
        return message_id, message_type.FromString(bytes(body)) if message_type else None

    def write(self, message_id, message):
        body = bytearray(message.SerializeToString())
        if self.key:
            self.xor(body)
            self.swap_pairs(body)
        return bytes([message_id >> 8, message_id & 0xFF]) + bytes(body)

    def xor(self, body):
        for i in range(len(body)):
            body[i] ^= self.key[i % len(self.key)]

    @staticmethod
    def swap_pairs(body):
        for i in range(0, len(body) - 1, 2):
            body[i], body[i + 1] = body[i + 1], body[i]


async def play(websocket, messages, frames):
    """One client: greets it on login and answers its heartbeats."""
    try:
        await answer(websocket, messages, frames)
    except websockets.ConnectionClosed:
        # A client that quits drops its connection without a closing handshake; that ends its game, no more.
        pass


async def answer(websocket, messages, frames):
    async for frame in websocket:
        if isinstance(frame, str):
            continue
        try:
            message_id, message = frames.read(frame)
        except Exception:
            continue
        if message_id == LOGIN_REQUEST:
            reply = messages.LoginReply(greeting=f"Hello, {message.name or 'player'}!",
                                        server_time=int(time.time() * 1000))
            await websocket.send(frames.write(LOGIN_REPLY, reply))
        elif message_id == HEARTBEAT_REQUEST:
            reply = messages.HeartbeatReply(client_time=message.client_time, server_time=time.time())
            await websocket.send(frames.write(HEARTBEAT_REPLY, reply))


def compile_messages(folder):
    subprocess.run(["protoc", f"--proto_path={HERE}", f"--python_out={folder}", "game.proto"], check=True)
    sys.path.insert(0, folder)
    return importlib.import_module("game_pb2")


async def run(settings):
    key = make_secrets(settings)
    host = settings["host"]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(settings["certificateFile"], settings["privateKeyFile"])

    settings["cdnFolder"].mkdir(parents=True, exist_ok=True)
    Cdn.folder = settings["cdnFolder"]
    cdn_port = serve(TlsServer((host, settings["cdnPort"]), Cdn, context))
    FileService.cdn_folder = settings["cdnFolder"]
    FileService.cdn_url = f"https://{host}:{cdn_port}"
    FileService.signatures = Signatures(settings["appId"], key, settings["signatureWindowSeconds"])
    file_port = serve(TlsServer((host, settings["fileServicePort"]), FileService, context))

    with tempfile.TemporaryDirectory() as generated:
        messages = compile_messages(generated)
        frames = Frames(messages, settings["encryptKey"])
        # The client closes the connection itself for a frame of 64 KiB or more. The login and the game's messages
        # are the player's, so they cross over TLS with the same certificate as the rest.
        async with websockets.serve(lambda websocket, *_: play(websocket, messages, frames), host,
                                    settings["gamePort"], max_size=65535, ssl=context) as game:
            game_port = game.sockets[0].getsockname()[1]
            addresses = {"fileService": f"https://{host}:{file_port}/", "cdn": f"https://{host}:{cdn_port}/",
                         "game": f"wss://{host}:{game_port}/"}
            print("ready " + json.dumps(addresses), flush=True)
            stop = asyncio.get_running_loop().create_future()
            for number in (signal.SIGINT, signal.SIGTERM):
                asyncio.get_running_loop().add_signal_handler(number, lambda: stop.done() or stop.set_result(None))
            await stop


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--settings", default=HERE / "settings.json", help="the settings file")
    parser.add_argument("--cdn-rate", type=int, default=0, metavar="BYTES",
                        help="paces the CDN at this many bytes a second in all answers together, so that a "
                             "download can be watched")
    arguments = parser.parse_args()
    settings = load_settings(arguments.settings)
    Cdn.pace.rate = max(arguments.cdn_rate, 0)
    asyncio.run(run(settings))


if __name__ == "__main__":
    main()
