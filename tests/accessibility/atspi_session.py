#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole session played by keyboard alone, read through the accessibility bus as a screen
reader reads it: the start screen's words, a name, five guesses, "Reveal cards", Exit, "No",
and "Exit" on the start screen. Checks what every picture control is called, that a face-down
card never names its symbol, and that the program ends with status 0.

Usage: atspi_session.py <Clairdeck executable>
Exits 77 (skipped) when Xvfb, dbus, the AT-SPI bus, xdotool or pyatspi is missing.
"""
import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
NAMES = ["Square", "Circle", "Cross", "Waves", "Star"]
AT_SPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
START, GAME, NAME, SAVE_QUESTION = "Clairdeck 1.0", "Clairdeck 1.0...", "Name", "Save session?"


class Failure(Exception):
    pass


def pump_events():
    """Delivers the accessibility events that have arrived to their listeners."""
    if "gi.repository.GLib" in sys.modules:
        context = sys.modules["gi.repository.GLib"].MainContext.default()
        while context.iteration(False):
            pass


def skip_unless_available():
    for tool in ("Xvfb", "dbus-daemon", "xdotool"):
        if not shutil.which(tool):
            print(f"SKIP: {tool} is not installed")
            sys.exit(SKIP)
    if not os.access(AT_SPI_LAUNCHER, os.X_OK):
        print(f"SKIP: {AT_SPI_LAUNCHER} is not installed")
        sys.exit(SKIP)
    # Only looked for: importing it connects to a bus, which must be ours.
    if importlib.util.find_spec("pyatspi") is None:
        print("SKIP: python3-pyatspi is not installed")
        sys.exit(SKIP)


def wait_until(what, condition, timeout=10.0):
    deadline = time.monotonic() + timeout
    while True:
        pump_events()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what() if callable(what) else what}")
        time.sleep(0.05)


class Services:
    """Xvfb, a private session bus, the accessibility bus and the program; all of them are
    ended by stop(), whatever happened."""

    def __init__(self, work):
        self.work = work
        self.processes = []  # (name, Popen), each leading a process group of its own
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY")}
        self.env["XDG_RUNTIME_DIR"] = work

    def spawn(self, name, args, env=None, **kwargs):
        with open(os.path.join(self.work, name + ".log"), "wb") as log:
            process = subprocess.Popen(args, env=env or self.env, stdout=log,
                                       stderr=subprocess.STDOUT, start_new_session=True,
                                       **kwargs)
        self.processes.append((name, process))
        return process

    def spawn_and_read(self, name, args_with_fd):
        """Starts a program that writes one line to the file descriptor put in its arguments
        (in place of {fd}), and returns that line."""
        read_end, write_end = os.pipe()
        self.spawn(name, [arg.format(fd=write_end) for arg in args_with_fd],
                   pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            line = pipe.readline().strip()
        if not line:
            raise Failure(f"{name} did not start")
        return line

    def start_display(self):
        # Without -noreset the server resets whenever its last client leaves, and a client
        # connecting meanwhile is refused: the bus launcher may be that last client.
        self.env["DISPLAY"] = ":" + self.spawn_and_read(
            "xvfb", ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp", "-noreset"])

    def start_buses(self):
        # Not forked off, so that it stays a child whoever ends this test.
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.spawn_and_read(
            "dbus", ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"])
        self.spawn("at-spi", [AT_SPI_LAUNCHER, "--launch-immediately"])
        wait_until("the accessibility bus", self._accessibility_bus_up)
        os.environ.update(DISPLAY=self.env["DISPLAY"],
                          DBUS_SESSION_BUS_ADDRESS=self.env["DBUS_SESSION_BUS_ADDRESS"])

    def _accessibility_bus_up(self):
        reply = subprocess.run(["dbus-send", "--session", "--print-reply",
                                "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                               env=self.env, capture_output=True, text=True, timeout=5)
        return "boolean true" in reply.stdout

    def start_program(self, program):
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C")
        # In the sanitizer build: the X keyboard library reads past a string end.
        options = env.get("ASAN_OPTIONS")
        env["ASAN_OPTIONS"] = (options + ":" if options else "") + "strict_string_checks=0"
        return self.spawn("program", [program], env=env, cwd=self.work)

    def stop(self):
        # Whole process groups: the accessibility bus has a bus and a registry of its own.
        for _, process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for _, process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def logs(self):
        """What each service printed, and whether it is still running."""
        told = []
        for name, process in self.processes:
            status = process.poll()
            with open(os.path.join(self.work, name + ".log"), errors="replace") as log:
                text = log.read().strip()
            told.append(f"--- {name} ({'running' if status is None else f'ended: {status}'})"
                        f"{':' if text else ''}\n{text}".rstrip())
        return "\n".join(told)


class Screen:
    """What a screen reader sees of the program, and a keyboard."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        # Screen readers keep what they have heard until told of a change.
        self.renamed = []
        pyatspi.Registry.registerEventListener(
            lambda event: self.renamed.append(event.source.name),
            "object:property-change:accessible-name")
        # The bus is private: the only application on it is ours.
        self.app = wait_until("the program on the accessibility bus", self._find_app, timeout=20)

    def _find_app(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Clairdeck":
                return app
        return None

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def window(self, caption):
        for window in self.app:
            if window is not None and window.name == caption and self.showing(window):
                return window
        return None

    def wait_for_window(self, caption):
        return wait_until(f'window "{caption}"', lambda: self.window(caption))

    def wait_until_gone(self, caption):
        wait_until(f'window "{caption}" to go', lambda: self.window(caption) is None)

    def descendants(self, node):
        for child in node:
            if child is not None:
                yield child
                yield from self.descendants(child)

    def controls(self, window, role):
        return [c for c in self.descendants(window) if c.getRoleName() == role]

    def control(self, window, role, name):
        found = [c for c in self.controls(window, role) if c.name == name]
        if len(found) != 1:
            raise Failure(f'{len(found)} controls "{name}" ({role}) in "{window.name}"')
        return found[0]

    def focused(self, window):
        """The role and name of the control with the focus."""
        for node in self.descendants(window):
            if node.getState().contains(self.pyatspi.STATE_FOCUSED):
                return node.getRoleName(), node.name
        return None

    def focused_name(self, window):
        focused = self.focused(window)
        return focused[1] if focused else None

    def wait_for_focus(self, window, name, role=None):
        wait_until(f'focus on "{name}"', lambda: self.focused_name(window) == name
                   and (role is None or self.focused(window)[0] == role))

    def lit(self, window):
        return [i.name for i in self.controls(window, "image") if self.showing(i)]

    @staticmethod
    def key(*keys):
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)

    def tab_to(self, window, name, limit=40):
        """Tabs on, as a player listening to each control would, until `name` has focus."""
        for _ in range(limit):
            if self.focused_name(window) == name:
                return
            before = self.focused(window)
            self.key("Tab")
            wait_until(f"focus to move on from {before}", lambda: self.focused(window) != before)
        raise Failure(f'Tab never reached "{name}"')

    def press(self, window, name, key="space"):
        self.tab_to(window, name)
        self.key(key)


def check_start_screen(screen):
    start = screen.wait_for_window(START)
    for word in ("Test & Train", "About", "Exit"):
        screen.control(start, "push button", word)
    screen.control(start, "image", "Clairdeck")
    screen.wait_for_focus(start, "Test & Train")
    # Tab lights the word it reaches, as the mouse would; Shift+Tab goes back.
    screen.key("Tab")
    screen.wait_for_focus(start, "About")
    if screen.lit(start) != ["Clairdeck", "About"]:
        raise Failure(f"after Tab the pictures showing are {screen.lit(start)}")
    screen.key("shift+Tab")
    screen.wait_for_focus(start, "Test & Train")
    return start


def card_names(screen, game):
    return [c.name for c in screen.controls(game, "image")]


def revealed_symbols(names):
    """The symbols that names of the form "Card k, Symbol" give card by card, or nothing
    while any card is called otherwise."""
    symbols = []
    for k, name in enumerate(names, start=1):
        prefix, _, symbol = name.partition(", ")
        if prefix != f"Card {k}" or symbol not in NAMES:
            return None
        symbols.append(symbol)
    return symbols if len(symbols) == 5 else None


def check_nothing_tells_face_down_cards(screen, game):
    expected = [f"Card {k}, face down" for k in range(1, 6)]
    if card_names(screen, game) != expected:
        raise Failure(f"face-down cards are called {card_names(screen, game)}")
    for card in screen.controls(game, "image"):
        told = [card.name, card.description] + list(card.getAttributes())
        try:
            told.append(card.queryImage().imageDescription)
        except NotImplementedError:
            pass
        for text in told:
            if any(symbol in text for symbol in NAMES):
                raise Failure(f'face-down "{card.name}" tells "{text}"')


def play(screen):
    start = check_start_screen(screen)
    screen.key("space")

    name_window = screen.wait_for_window(NAME)
    screen.wait_until_gone(START)
    game = screen.wait_for_window(GAME)
    screen.wait_for_focus(name_window, "Enter your name:", role="text")  # the name box
    subprocess.run(["xdotool", "type", "--delay", "20", "Anna"], check=True)
    screen.key("Return")
    screen.wait_until_gone(NAME)

    # A desktop's window manager hands the focus to the window left on top when one closes;
    # Xvfb has none, so this one step is done here. A window that vanishes while xdotool
    # searches ends the search with an X error: it is searched for again.
    wait_until("the game window to take the focus", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", r"^Clairdeck 1\.0\.\.\.$",
         "windowfocus", "--sync"], capture_output=True, timeout=10).returncode == 0)
    screen.wait_for_focus(game, "Square, card 1")

    buttons = [b.name for b in screen.controls(game, "push button")]
    guess_buttons = [f"{symbol}, card {k}" for k in range(1, 6) for symbol in NAMES]
    if buttons[:25] != guess_buttons:
        raise Failure(f"the guess buttons are called {buttons[:25]}")
    # The tab order: the guess buttons card by card, then the enabled buttons below.
    heard = []
    for _ in range(28):
        heard.append(screen.focused_name(game))
        screen.key("Tab")
        wait_until("focus to move on", lambda: screen.focused_name(game) != heard[-1])
    if heard != guess_buttons + ["Options", "Reveal cards", "Exit"]:
        raise Failure(f"the tab order is {heard}")

    check_nothing_tells_face_down_cards(screen, game)

    # Card 1 Square, card 2 Circle, and so on.
    for k, symbol in enumerate(NAMES):
        screen.press(game, f"{symbol}, card {k + 1}")
    wait_until("the guesses to show", lambda: [label.name for label in
               screen.controls(game, "label") if label.name in NAMES] == NAMES)
    check_nothing_tells_face_down_cards(screen, game)
    screen.press(game, "Reveal cards")

    # The dealt cards are not known here; the score says how many of them the names match.
    faces = wait_until("the cards to be turned", lambda: revealed_symbols(card_names(screen, game)))
    named = [f"Card {k + 1}, {symbol}" for k, symbol in enumerate(faces)]
    wait_until(lambda: f"the renaming of the cards to be announced; heard {screen.renamed}",
               lambda: all(name in screen.renamed for name in named))
    hits = sum(face == guess for face, guess in zip(faces, NAMES))
    labels = [label.name for label in screen.controls(game, "label")]
    if labels[labels.index("This spread:") + 1] != f"{hits * 20} %":
        raise Failure(f"the cards are called {named}, but the labels read {labels}")

    screen.press(game, "Exit")
    question = screen.wait_for_window(SAVE_QUESTION)
    screen.wait_for_focus(question, "Yes")
    screen.press(question, "No")
    screen.wait_until_gone(SAVE_QUESTION)
    screen.wait_until_gone(GAME)

    start = screen.wait_for_window(START)
    screen.wait_for_focus(start, "Test & Train")
    if screen.lit(start) != ["Clairdeck"]:
        raise Failure(f"back at the start screen {screen.lit(start)} show")
    screen.press(start, "Exit", key="Return")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    skip_unless_available()
    program = os.path.realpath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="clairdeck-atspi-")
    services = Services(work)
    # Ending by a signal still runs the clean-up below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        services.start_display()
        services.start_buses()
        import pyatspi
        program_process = services.start_program(program)
        screen = Screen(pyatspi)
        play(screen)
        try:
            status = program_process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end on Exit")
        if status != 0:
            raise Failure(f"the program ended with status {status}")
        print("PASS: a session played by keyboard alone, every picture named")
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        print(services.logs(), file=sys.stderr)
        return 1
    finally:
        services.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
