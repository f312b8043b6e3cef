"""An FTP server on loopback for the log upload: one account, whose home is the folder given as the first argument.

The account's name and password are the second and third arguments. With a certificate and its key as the fourth and
fifth, it speaks explicit FTPS and requires TLS on the control and the data connections; without them it offers no
TLS at all. Prints "port N" once it listens, then "command NAME" for each command that it receives.
"""

import logging
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    home, user, password = sys.argv[1:4]
    certificate = sys.argv[4:6]
    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, home, perm="elrw")

    class Handler(TLS_FTPHandler if certificate else FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            print("command", cmd, flush=True)
            super().pre_process_command(line, cmd, arg)

    class DataHandler(TLS_DTPHandler):
        def readable(self):
            # The client shakes hands on the data connection before it sends STOR, which the library would take
            # for a data connection that was closed.
            return (self._ssl_requested and not self._ssl_established) or super().readable()

    if certificate:
        Handler.certfile, Handler.keyfile = certificate
        Handler.dtp_handler = DataHandler
        Handler.tls_control_required = Handler.tls_data_required = True
    Handler.authorizer = authorizer
    Handler.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), Handler)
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
