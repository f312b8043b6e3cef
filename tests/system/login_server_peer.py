"""A game server that only knows the login: it answers each LoginRequest (id 1) with a LoginReply (id 2).

Prints "port N" once it listens on loopback: on the port given as its argument, else on a free one. The bodies are protobuf, written and read here by hand: the request's
name and the reply's greeting are both strings under field 1, which is all that this needs.
"""

import asyncio
import struct
import sys

import websockets


def read_strings(body):
    """The string fields of a protobuf body, by field number."""
    fields, at = {}, 0
    while at < len(body):
        key, at = read_varint(body, at)
        if key & 7 != 2:
            raise ValueError("only strings are expected")
        length, at = read_varint(body, at)
        fields[key >> 3] = body[at:at + length].decode()
        at += length
    return fields


def read_varint(data, at):
    value, shift = 0, 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        if byte < 0x80:
            return value, at
        shift += 7


def string_field(number, text):
    data = text.encode()
    assert len(data) < 0x80
    return bytes([number << 3 | 2, len(data)]) + data


async def serve(socket, path=None):
    async for frame in socket:
        (message_id,) = struct.unpack(">H", frame[:2])
        if message_id == 1:
            greeting = "Hello, {}!".format(read_strings(frame[2:]).get(1, "player"))
            await socket.send(struct.pack(">H", 2) + string_field(1, greeting))


async def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    async with websockets.serve(serve, "127.0.0.1", port) as server:
        print("port", server.sockets[0].getsockname()[1], flush=True)
        await asyncio.Future()


if __name__ == "__main__":
    sys.exit(asyncio.run(main()))
