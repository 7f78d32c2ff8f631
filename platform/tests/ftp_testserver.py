#!/usr/bin/env python3
"""An FTP server on 127.0.0.1 for the upload tests.

Arguments: the home folder, the user name, then the password on standard input (one line),
so it never stands on a command line. Prints "PORT <n>" once it listens and serves until
it is killed.
"""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    home, user = sys.argv[1], sys.argv[2]
    password = sys.stdin.readline().rstrip("\n")
    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, home, perm="elradfmw")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
