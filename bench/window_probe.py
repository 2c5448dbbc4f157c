#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window of velto measured from outside while it is driven like a user.

It makes a tree of empty photos in folders of 1,000 with a user's path lengths
(.../home/user/Pictures/2024/Trip0/IMG_000001.jpg), starts velto on its own X display with
those folders as arguments, and drives it through the accessibility bus: adding (with the
analysis and the preview that follow), Start Renaming, Rename, OK on the progress window
(the renamed files go back into the list), Undo Renaming, Yes, OK. A second process asks the
window for a property over the same bus every 50 ms; the window's main thread must answer it,
so the time each answer takes is how long the window was stalled. It prints, per phase, its
time, the longest stall and the peak resident memory of the window, then the window's run and
undo beside velto-cli's rename and undo of the same files, with the goals beside them. The
tree is checked after the run, the undo and each of velto-cli's runs.

    bench/window_probe.py [--files N] [--display :47] [--dir TMPDIR] [--build build/release]

The defaults are 100,000 files, display :47 (an Xvfb with openbox is started on it when none
is there), /tmp and the release build beside this script. It runs itself under
dbus-run-session with the accessibility bus started for it. Needs: xvfb, openbox,
at-spi2-core, python3-pyatspi and dbus (apt-get install xvfb openbox at-spi2-core
python3-pyatspi dbus). bench/window_bench measures the same work from inside the process.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import time

PROBE_EVERY = 0.05
STALL_GOAL_MS = 100
RUN_RATIO_GOAL = 1.2
RESIDENT_GOAL_MB = 800
APP_NAME = "Velto"
PATTERN = "<Name>_<IncNr:1>.<Ext>"


def needed_tools_missing():
    missing = [tool for tool in ("Xvfb", "openbox", "dbus-run-session")
               if shutil.which(tool) is None]
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        missing.append("at-spi2-core")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("python3-pyatspi")
    return missing


# ---- the probe: a process of its own, so that the driver's waits never delay it ----

def a11y_bus():
    from gi.repository import Gio
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, None, Gio.DBusCallFlags.NONE, -1, None)
    return Gio.DBusConnection.new_for_address_sync(
        reply.unpack()[0],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def child_count(bus, name, timeout_ms=-1):
    from gi.repository import GLib, Gio
    reply = bus.call_sync(name, "/org/a11y/atspi/accessible/root",
                          "org.freedesktop.DBus.Properties", "Get",
                          GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "ChildCount")),
                          None, Gio.DBusCallFlags.NONE, timeout_ms, None)
    return reply.unpack()[0]


def probe(pid, out_path):
    """Every 50 ms: one round trip to the window (its time), and its resident memory."""
    import gi
    gi.require_version("Gio", "2.0")
    bus = a11y_bus()
    name = None
    stop = []
    signal.signal(signal.SIGTERM, lambda *_: stop.append(1))
    with open(out_path, "w") as out:
        next_tick = time.monotonic()
        while not stop:
            if name is None:
                name = find_app_bus_name(bus)
            sent = time.monotonic()
            answered = False
            if name is not None:
                try:
                    child_count(bus, name, 60000)
                    answered = True
                except Exception:
                    name = None
            took = time.monotonic() - sent
            out.write(f"{sent:.4f} {took * 1000:.1f} {int(answered)} {resident_kib(pid)}\n")
            out.flush()
            next_tick = max(next_tick + PROBE_EVERY, time.monotonic())
            time.sleep(max(0.0, next_tick - time.monotonic()))


def find_app_bus_name(bus):
    from gi.repository import GLib, Gio
    try:
        reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                              "org.a11y.atspi.Accessible", "GetChildren", None, None,
                              Gio.DBusCallFlags.NONE, 2000, None)
        for name, path in reply.unpack()[0]:
            got = bus.call_sync(name, path, "org.freedesktop.DBus.Properties", "Get",
                                GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")),
                                None, Gio.DBusCallFlags.NONE, 2000, None)
            if got.unpack()[0] == APP_NAME:
                return name
    except Exception:
        pass
    return None


def resident_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


# ---- pressing a button: also a process of its own, as a press that opens a modal dialog
# ---- is answered only when that dialog closes ----

def press():
    """Waits for a button's name on standard input, then presses it."""
    import pyatspi  # noqa: F401  (loaded before the name comes, so the press is prompt)
    name = sys.stdin.readline().strip()
    match = named("push button", name=name)
    button = in_dialogs(match) or find(match)
    if button is not None:
        button.queryAction().doAction(0)


class Presser:
    """Presses buttons through processes started ahead, each waiting for its one button."""

    def __init__(self):
        self.spare = self.start()

    @staticmethod
    def start():
        return subprocess.Popen([sys.executable, __file__, "--press"], stdin=subprocess.PIPE,
                                text=True)

    def __call__(self, name):
        self.spare.stdin.write(name + "\n")
        self.spare.stdin.close()
        self.spare = self.start()


# ---- the driver: it polls a few accessibles found once, so that its own questions stay few
# ---- beside the probe's ----

def app():
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for each in desktop:
        if each is not None and each.name == APP_NAME:
            return each
    return None


def find(match, root=None, depth=14):
    """The first accessible under root (the application) that match() holds for; the rows of
    lists are not walked."""
    root = root if root is not None else app()
    if root is None:
        return None
    stack = [(root, 0)]
    while stack:
        node, level = stack.pop()
        try:
            if match(node):
                return node
            if level >= depth or node.getRoleName() in ("tree", "table", "list", "tree table"):
                continue
            stack.extend((child, level + 1) for child in reversed(list(node)) if child)
        except Exception:
            continue
    return None


def named(role, name=None, prefix=None, suffix=None):
    def match(a):
        text = a.name or ""
        return (a.getRoleName() == role and (name is None or text == name)
                and (prefix is None or text.startswith(prefix))
                and (suffix is None or text.endswith(suffix)))
    return match


def in_dialogs(match):
    """The first match in a window of the application other than the main window."""
    root = app()
    for top in list(root) if root is not None else []:
        if top is not None and top.getRoleName() != "frame":
            found = find(match, top)
            if found is not None:
                return found
    return None


class MainWindow:
    """What the driver reads of the main window: the item count, the Start Renaming button and
    the first row's new name."""

    def __init__(self):
        self.items = self.start = self.table = self.status = None
        self.new_name_column = -1

    def ready(self):
        if self.items is None:
            self.items = find(named("label", suffix=" Items"))
            self.start = find(named("push button", name="Start Renaming"))
            self.status = find(named("label", prefix="Status: "))
            self.table = find(named("tree"))
        if self.table is not None and self.new_name_column < 0:
            table = self.table.queryTable()
            for column in range(table.nColumns):
                header = table.getColumnHeader(column)
                if header is not None and header.name == "NewName":
                    self.new_name_column = column
        return (self.items is not None and self.start is not None and self.status is not None
                and self.new_name_column >= 0)

    def checked(self):
        """No pass is running: the status bar shows a pass's outcome."""
        return self.ready() and self.status.name in ("Status: OK", "Status: Got Errors")

    def count(self):
        return int(self.items.name.split()[0]) if self.ready() else -1

    def first_new_name(self):
        """Empty before a preview wrote it."""
        if not self.ready():
            return ""
        table = self.table.queryTable()
        if table.nRows == 0:
            return ""
        cell = table.getAccessibleAt(0, self.new_name_column)
        return cell.name if cell is not None else ""

    def can_start(self):
        import pyatspi
        return self.ready() and self.start.getState().contains(pyatspi.STATE_SENSITIVE)


class ProgressDone:
    """Whether the progress window's OK can be pressed: the run is over. The button is found
    once and then only its state is asked for."""

    def __init__(self):
        self.ok = None

    def __call__(self):
        import pyatspi
        if self.ok is None:
            self.ok = in_dialogs(named("push button", name="OK"))
        return self.ok is not None and self.ok.getState().contains(pyatspi.STATE_SENSITIVE)


def wait_for(what, done, timeout=3600):
    limit = time.monotonic() + timeout
    while time.monotonic() < limit:
        try:
            if done():
                return True
        except Exception:
            pass
        time.sleep(0.05)
    print(f"gave up waiting for: {what}", file=sys.stderr)
    return False


def make_tree(root, files):
    width = len(str(files))
    folders = []
    pairs = []
    n = 1
    for d in range((files + 999) // 1000):
        folder = os.path.join(root, "home/user/Pictures/2024", f"Trip{d}")
        os.makedirs(folder)
        folders.append(folder)
        for _ in range(min(1000, files - d * 1000)):
            path = os.path.join(folder, f"IMG_{n:0{width}d}.jpg")
            os.close(os.open(path, os.O_CREAT | os.O_WRONLY, 0o644))
            pairs.append(path)
            n += 1
    return folders, pairs


def old_names_present(paths):
    return sum(os.path.exists(p) for p in paths)


def files_in(folders):
    return sum(len(os.listdir(f)) for f in folders)


def check(what, folders, paths, renamed):
    """After a run: no file lost or added, and every old name gone (or back, after an undo)."""
    total = files_in(folders)
    old = old_names_present(paths)
    expected_old = 0 if renamed else len(paths)
    if total != len(paths) or old != expected_old:
        print(f"{what}: the tree holds {total} files, {old} under their old names "
              f"(expected {len(paths)}, {expected_old})", file=sys.stderr)
        return False
    return True


def start_display(display):
    socket = f"/tmp/.X11-unix/X{display.lstrip(':')}"
    started = []
    if not os.path.exists(socket):
        started.append(subprocess.Popen(["Xvfb", display, "-screen", "0", "1600x1000x24"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for("the X server", lambda: os.path.exists(socket), 10)
        started.append(subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    return started


def stalls_in(samples, start, end):
    """The longest stall of the phase, how far into it that stall began, and the peak
    resident KiB."""
    inside = [s for s in samples if start <= s[0] < end]
    worst = max(inside, key=lambda s: s[1], default=(start, 0.0, 0, 0))
    resident = max((s[3] for s in inside), default=0)
    return worst[1], worst[0] - start, resident


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--files", type=int, default=100000)
    parser.add_argument("--display", default=":47")
    parser.add_argument("--dir", default="/tmp")
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--build", default=os.path.join(here, "..", "build", "release"))
    parser.add_argument("--shots", help="a folder for pictures of the window at the run's end "
                        "and at the end")
    parser.add_argument("--press", action="store_true")
    parser.add_argument("--probe", nargs=2)
    args = parser.parse_args()
    if args.press:
        return press()
    if args.probe:
        return probe(int(args.probe[0]), args.probe[1])
    missing = needed_tools_missing()
    if missing:
        print("missing: " + ", ".join(missing) + " (apt-get install xvfb openbox at-spi2-core "
              "python3-pyatspi dbus)", file=sys.stderr)
        return 1
    if "VELTO_PROBE_SESSION" not in os.environ:
        os.environ["VELTO_PROBE_SESSION"] = "1"
        return subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv)

    velto = os.path.join(args.build, "src/app/velto")
    cli = os.path.join(args.build, "src/cli/velto-cli")
    root = os.path.join(args.dir, f"velto-window-probe-{os.getpid()}")
    data = os.path.join(root, "data")
    os.makedirs(data)
    with open(os.path.join(data, "settings.ini"), "w") as settings:
        settings.write(f"[Velto]\nMethodIndex=0\n[Method-NewName]\nText={PATTERN}\n"
                       "[wndset-Progress]\nAddFiles=1\n")
    with open(os.path.join(data, "registry.ini"), "w") as store:
        store.write("[Velto]\nfirsttime=0\n")
    folders, paths = make_tree(os.path.join(root, "tree"), args.files)
    with open(os.path.join(root, "paths"), "w") as listed:
        listed.writelines(p + "\n" for p in paths)
    env = dict(os.environ, DISPLAY=args.display, VELTO_DATA_DIR=data, HOME=data,
               QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    os.environ.update(DISPLAY=args.display)
    helpers = start_display(args.display)
    helpers.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    time.sleep(1)
    import gi
    gi.require_version("Atspi", "2.0")

    whole = True
    marks = []
    started = time.monotonic()
    window = subprocess.Popen([velto] + folders, env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    samples_path = os.path.join(root, "probe")
    prober = subprocess.Popen([sys.executable, __file__, "--probe", str(window.pid),
                               samples_path])

    def phase(name, action, done):
        begin = time.monotonic()
        if action is not None:
            action()
        wait_for(name, done)
        marks.append((name, begin, time.monotonic()))

    main_window = MainWindow()
    press_elsewhere = Presser()

    def listed_and_previewed():
        return (main_window.count() == args.files and main_window.first_new_name() != ""
                and main_window.checked() and main_window.can_start())

    def shot(path):
        if path:
            subprocess.call(["import", "-window", "root", path], stderr=subprocess.DEVNULL)

    def progress_gone():
        return in_dialogs(named("label", prefix="Renamed: ")) is None

    phase("add, analyse, preview", None, listed_and_previewed)
    marks[-1] = (marks[-1][0], started, marks[-1][2])
    phase("Start Renaming: summary", lambda: press_elsewhere("Start Renaming"),
          lambda: in_dialogs(named("push button", name="Rename")) is not None)
    phase("run (Rename to Done)", lambda: press_elsewhere("Rename"), ProgressDone())
    shot(args.shots and os.path.join(args.shots, f"window-probe-{args.files}-run.png"))
    whole &= check("the window's run", folders, paths, True)
    phase("OK: progress closes, renamed files back", lambda: press_elsewhere("OK"),
          lambda: progress_gone() and listed_and_previewed())
    phase("Undo Renaming: question", lambda: press_elsewhere("Undo Renaming"),
          lambda: in_dialogs(named("push button", name="Yes")) is not None)
    phase("undo (Yes to Done)", lambda: press_elsewhere("Yes"), ProgressDone())
    whole &= check("the window's undo", folders, paths, False)
    phase("OK: progress closes, files back, preview", lambda: press_elsewhere("OK"),
          lambda: progress_gone() and listed_and_previewed())
    shot(args.shots and os.path.join(args.shots, f"window-probe-{args.files}-end.png"))
    press_elsewhere.spare.kill()
    prober.send_signal(signal.SIGTERM)
    prober.wait()
    window.terminate()
    try:
        window.wait(30)
    except subprocess.TimeoutExpired:
        window.kill()

    # velto-cli on the same files, with the same settings, for the run times.
    cli_times = {}
    for work, command, renamed in (("rename", [cli, "rename", "--pattern", PATTERN, "--paths-from",
                                               os.path.join(root, "paths")], True),
                                   ("undo", [cli, "undo"], False)):
        begin = time.monotonic()
        status = subprocess.call(command, env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        cli_times[work] = time.monotonic() - begin
        if status != 0:
            print(f"velto-cli {work} exited with {status}", file=sys.stderr)
        whole &= check(f"velto-cli {work}", folders, paths, renamed)

    samples = []
    with open(samples_path) as read:
        for line in read:
            sent, took, answered, rss = line.split()
            samples.append((float(sent), float(took), int(answered), int(rss)))
    print(f"window_probe: {args.files} files in {len(folders)} folders "
          f"(photo paths), display {args.display}, probed every 50 ms through AT-SPI "
          f"({len(samples)} answers)")
    print(f"{'phase':44} {'seconds':>8} {'longest stall (at)':>22} {'peak resident':>14}")
    overall = 0.0
    run_peak = 0
    for name, begin, end in marks:
        longest, at, resident = stalls_in(samples, begin, end)
        overall = max(overall, longest)
        if not name.startswith("add"):
            run_peak = max(run_peak, resident)
        print(f"{name:44} {end - begin:8.2f} {longest:8.0f} ms (+{at:6.2f} s) "
              f"{resident / 1024:10.0f} MiB")
    seconds = {name: end - begin for name, begin, end in marks}
    run = seconds["run (Rename to Done)"]
    undo = seconds["undo (Yes to Done)"]
    print(f"longest stall from start to the undo's end: {overall:.0f} ms "
          f"(goal <= {STALL_GOAL_MS} ms)")
    print(f"peak resident through the run and the undo: {run_peak * 1024 / 1e6:.0f} MB "
          f"(goal < {RESIDENT_GOAL_MB} MB)")
    print(f"run: window {run:.2f} s, velto-cli rename {cli_times['rename']:.2f} s, ratio "
          f"{run / cli_times['rename']:.2f} (goal <= {RUN_RATIO_GOAL})")
    print(f"undo: window {undo:.2f} s, velto-cli undo {cli_times['undo']:.2f} s, ratio "
          f"{undo / cli_times['undo']:.2f} (goal <= {RUN_RATIO_GOAL})")
    print("(the window's run is from pressing Rename to the progress window's outcome, its undo "
          "from pressing Yes to the same, each with the driver's press and poll, about 0.2 s; "
          "velto-cli's are whole processes)")
    shutil.rmtree(root, ignore_errors=True)
    for helper in reversed(helpers):
        helper.terminate()
    return 0 if whole else 1


if __name__ == "__main__":
    sys.exit(main())
