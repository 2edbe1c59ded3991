"""A mail server for tests: smtp_listener.py HOST PORT FOLDER USER PASSWORD DELAY keeps mail N in FOLDER/N.eml.

It takes each mail DELAY seconds after it has been sent, as a slow mail server would."""

import asyncio
import itertools
import logging
import pathlib
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

host, port, folder, user, password, delay = sys.argv[1:]
numbers = itertools.count(1)


class Keeper:
    """Writes each mail to a file, under a header that names its recipients."""

    async def handle_DATA(self, server, session, envelope):
        await asyncio.sleep(float(delay))
        recipients = f"Delivered-To: {', '.join(envelope.rcpt_tos)}\r\n".encode()
        # Whole or not at all, since a test may be looking for it as it comes.
        number = next(numbers)
        part = pathlib.Path(folder, f"{number}.part")
        part.write_bytes(recipients + envelope.content)
        part.rename(pathlib.Path(folder, f"{number}.eml"))
        return "250 OK"


def authenticate(server, session, envelope, mechanism, login):
    return AuthResult(success=(login.login.decode(), login.password.decode()) == (user, password), handled=False)


def new_session():
    return SMTP(Keeper(), hostname="localhost", authenticator=authenticate, auth_required=True, auth_require_tls=False)


async def serve():
    server = await asyncio.get_running_loop().create_server(new_session, host, int(port))
    await server.serve_forever()


# It would warn, on every connection, of credentials without TLS.
warnings.simplefilter("ignore")
logging.disable(logging.WARNING)
asyncio.run(serve())
