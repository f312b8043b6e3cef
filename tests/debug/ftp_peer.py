"""An FTP server on loopback for the log upload: one account, whose home is the folder given as the first argument.

Prints "port N" once it listens. The account's name and password are the second and third arguments.
"""

import logging
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    home, user, password = sys.argv[1:4]
    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, home, perm="elrw")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), handler)
    print("port", server.socket.getsockname()[1], flush=True)
    # The test ends the process; this bounds its life should it not.
    serve_for(server, 120)


def serve_for(server, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        server.serve_forever(timeout=0.2, blocking=False)
    server.close_all()


if __name__ == "__main__":
    main()
