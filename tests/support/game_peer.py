"""A game server for the tests: WebSocket, frames of a big-endian 16-bit id and a protobuf body.

Arguments: [--key KEY] [--no-heartbeat] [--port N] [--quiet] [--certificate FILE --key-file FILE] (for wss). It prints "port N" once it listens, then, unless quiet,
a line for each frame that it decodes and for each close that it receives.
"""

import argparse
import asyncio
import ssl
import sys

import websockets

import GameMessages_pb2 as messages

PING, PONG, BLOB, HEARTBEAT_REQUEST, HEARTBEAT_REPLY = 0x1234, 0x1235, 0x0101, 0xFFFE, 0x0202
SERVER_TIME = 1_700_000_000.0


def scramble(body: bytes, key: bytes) -> bytes:
    data = bytearray(b ^ key[i % len(key)] for i, b in enumerate(body))
    for j in range(0, len(data) - 1, 2):
        data[j], data[j + 1] = data[j + 1], data[j]
    return bytes(data)


def unscramble(body: bytes, key: bytes) -> bytes:
    data = bytearray(body)
    for j in range(0, len(data) - 1, 2):
        data[j], data[j + 1] = data[j + 1], data[j]
    return bytes(b ^ key[i % len(key)] for i, b in enumerate(data))


QUIET = False


def say(text):
    if not QUIET:
        print(text, flush=True)


async def serve(socket, options):
    key = options.key.encode()

    def frame(message_id, message):
        body = message.SerializeToString()
        return message_id.to_bytes(2, "big") + (scramble(body, key) if key else body)

    try:
        async for data in socket:
            message_id = int.from_bytes(data[:2], "big")
            body = unscramble(data[2:], key) if key else data[2:]
            if message_id == PING:
                ping = messages.Ping.FromString(body)
                say(f"ping {ping.number} {ping.text}")
                reply = frame(PONG, messages.Pong(text=ping.text, number=ping.number))
                if ping.text.startswith("fragment"):
                    await socket.send([reply[i:i + 3] for i in range(0, len(reply), 3)])
                else:
                    await socket.send(reply)
            elif message_id == BLOB:
                blob = messages.Blob.FromString(body)
                say(f"blob {blob.size}")
                if blob.size < 0:
                    await socket.close(4000, "bye")
                    continue
                payload = bytes(i % 251 for i in range(blob.size))
                if blob.head > 0:
                    payload = blob.head.to_bytes(2, "big") + payload[2:]
                if blob.fragment > 0:
                    await socket.send([payload[i:i + blob.fragment] for i in range(0, blob.size, blob.fragment)])
                else:
                    await socket.send(payload)
            elif message_id == HEARTBEAT_REQUEST:
                request = messages.HeartbeatRequest.FromString(body)
                say(f"heartbeat {request.clientTime}")
                if not options.no_heartbeat:
                    await socket.send(frame(HEARTBEAT_REPLY, messages.HeartbeatReply(serverTime=SERVER_TIME)))
            else:
                say(f"unknown {message_id}")
    except websockets.ConnectionClosed:
        pass
    say(f"closed {socket.close_code} {socket.close_reason}")


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--key", default="")
    parser.add_argument("--no-heartbeat", action="store_true")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--quiet", action="store_true")
    parser.add_argument("--certificate")
    parser.add_argument("--key-file")
    options = parser.parse_args()
    global QUIET
    tls = None
    if options.certificate:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(options.certificate, options.key_file)
    async with websockets.serve(lambda socket: serve(socket, options), "127.0.0.1", options.port, max_size=None,
                                compression=None, ssl=tls) as server:
        print(f"port {server.sockets[0].getsockname()[1]}", flush=True)
        QUIET = options.quiet
        await asyncio.Future()


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        sys.exit(0)
