#!/usr/bin/env python3
"""An FTP server on 127.0.0.1 for the upload tests.

Arguments: the home folder, the user name, the file that logs the name of every command
received (one a line), and how the server behaves: "normal"; "still", silent after a
successful login (it answers no further command); "langsam", taking an upload's bytes at
about 2 KB a second. The password comes on standard input (one line), so it never stands
on a command line. The server offers no TLS: it refuses "AUTH". Prints "PORT <n>" once it
listens and serves until it is killed.
"""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def main():
    home, user, log, mode = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
    password = sys.stdin.readline().rstrip("\n")
    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, home, perm="elradfmw")

    class Handler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            with open(log, "a") as f:
                f.write(cmd.upper() + "\n")
            if mode == "still" and self.authenticated:
                return  # no answer, ever
            super().pre_process_command(line, cmd, arg)

    class Langsam(ThrottledDTPHandler):
        read_limit = 2048

    handler = Handler
    if mode == "langsam":
        handler.dtp_handler = Langsam
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0.1  # a refused login is answered at once
    handler.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
