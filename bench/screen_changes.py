#!/usr/bin/env python3
"""A screen change in real programs, as a pupil meets it: the time from the key to the new
screen on the display, and the memory of the program around it against a bare Qt window.

For each display size and window manager it starts an Xvfb of that size, a session bus and the
window manager as the real-window tests do (tests/support/gestionnaires_fenetres.cpp), then runs
each build given in turn, alternated so that the machine's load falls on every build alike:

  * a bare full-screen Qt window (bench/bare_window): its peak and its resident memory 2 s on;
  * a program (Bostnik and Zintor in turn) started, its home waited for, Space pressed, which
    opens level 1 (the full-screen home gives way to a framed exercise): the key to the first
    and to the final pixels of the new screen (bench/key_to_pixels change); then a question
    answered wrong twice (the hint, then the correction), its peak memory then and its
    resident memory 2 s later; then the level closed with Esc and opened again with Space,
    a new screen again: the key to the final pixels of that (Bostnik);
  * with --wms none, no window manager at all.

    bench/screen_changes.py --build before=../before/build --build after=build \\
        --tools build/bench --sizes 1366x768,3840x2160 --wms openbox,kwin --runs 12

It prints a run per line as it goes, then tables of medians; --json FILE keeps every figure as
it comes, --film DIR the states the display went through at each change
(bench/key_to_pixels.cpp).
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAMS = ["bostnik", "zintor"]
WINDOW_MANAGERS = {
    "openbox": (["openbox", "--sm-disable"], False),
    "kwin": (["kwin_x11", "--replace"], True),
    "none": (None, False),
}
# The display is taken as come to its new screen once it stood still this long: a screen whose
# content comes well after its window (a window mapped blank, then painted) is seen whole.
QUIET_MS = "2000"


def memory(pid):
    """Peak and resident memory of a process, in MB."""
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            if key in ("VmHWM", "VmRSS"):
                fields[key] = int(value.split()[0]) / 1024
    return fields["VmHWM"], fields["VmRSS"]


def breakdown(pid):
    """Resident memory of a process by what holds it, in MB, from /proc/PID/smaps."""
    parts = {}
    kind = None
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            words = line.split()
            if not words[0].endswith(":"):
                path = words[5] if len(words) > 5 else ""
                if "memfd:" in path or path.startswith("/SYSV"):
                    kind = "shared images"
                elif not path or path in ("[heap]", "[stack]"):
                    kind = "heap and anonymous"
                elif ".so" in path:
                    kind = "libraries"
                elif path.endswith((".ttf", ".otf", ".pfb", ".cache-8")):
                    kind = "fonts"
                else:
                    kind = "other"
            elif words[0] == "Rss:":
                parts[kind] = parts.get(kind, 0) + int(words[1]) / 1024
    return {k: round(v, 1) for k, v in parts.items()}


def stop(process, timeout=5):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Session:
    """An Xvfb of one size with a session bus and a window manager on it."""

    def __init__(self, size, wm, tools):
        self.tools = tools
        self.dir = tempfile.mkdtemp(prefix="mesures-")
        self.env = dict(os.environ, NO_AT_BRIDGE="1", QT_QPA_PLATFORM="xcb")
        for sub, name in (("runtime", "XDG_RUNTIME_DIR"), ("config", "XDG_CONFIG_HOME"),
                          ("cache", "XDG_CACHE_HOME"), ("data", "XDG_DATA_HOME")):
            os.mkdir(os.path.join(self.dir, sub), 0o700)
            self.env[name] = os.path.join(self.dir, sub)
        self.env.pop("SESSION_MANAGER", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.xvfb = self.bus = self.wm = self.log = None
        try:
            self.begin(size, wm)
        except BaseException:
            self.close()
            raise

    def begin(self, size, wm):
        # A display number of its own, well above those of the tests and of a desktop.
        number = next(n for n in range(150, 400) if not os.path.exists("/tmp/.X%d-lock" % n)
                      and not os.path.exists("/tmp/.X11-unix/X%d" % n))
        self.xvfb = subprocess.Popen(
            ["Xvfb", ":%d" % number, "-screen", "0", size + "x24", "-nolisten", "tcp"],
            stderr=subprocess.DEVNULL)
        self.env["DISPLAY"] = ":%d" % number
        # Answering, not only listening: a window manager started before gives up at once.
        if not self.until(lambda: self.tool("owner", "WM_S0").returncode in (0, 1), 10):
            raise RuntimeError("Xvfb did not start")

        read, write = os.pipe()
        self.bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             "--print-address=%d" % write], pass_fds=[write], env=self.env,
            stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as address:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = address.readline().strip()

        command, composites = WINDOW_MANAGERS[wm]
        if command is None:
            if self.owned("WM_S0"):
                raise RuntimeError("a window manager runs on the display")
            return
        self.log = open(os.path.join(self.dir, wm + ".log"), "w")
        self.wm = subprocess.Popen(command, env=self.env, stdout=self.log, stderr=self.log)
        if not self.until(lambda: self.owned("WM_S0") or self.wm.poll() is not None, 30) or \
                self.wm.poll() is not None:
            self.log.flush()
            with open(self.log.name) as said:
                raise RuntimeError("%s did not take the screen: %s" % (wm, said.read()[-500:]))
        if composites and not self.until(lambda: self.owned("_NET_WM_CM_S0"), 10):
            raise RuntimeError(wm + " does not composite")
        if not composites and self.owned("_NET_WM_CM_S0"):
            raise RuntimeError("a compositor runs beside " + wm)
        time.sleep(1)

    def tool(self, *args, timeout=30, film=None):
        env = dict(self.env, KEY_TO_PIXELS_FILM=film) if film else self.env
        return subprocess.run([os.path.join(self.tools, "key_to_pixels"), *args], env=env,
                              capture_output=True, text=True, timeout=timeout)

    def show(self, command, stdout=subprocess.DEVNULL):
        """Starts a program and waits for its window on the display, then for a still display."""
        # What the last program left fades out first under a compositor.
        self.tool("settle", "300", "10000")
        watch = subprocess.Popen([os.path.join(self.tools, "key_to_pixels"), "settle", "700",
                                  "30000", "changed"], env=self.env, stdout=subprocess.PIPE,
                                 text=True)
        watch.stdout.readline()
        process = self.start(command, stdout)
        said = watch.communicate(timeout=60)[0]
        if watch.returncode != 0:
            stop(process)
            raise RuntimeError("%s: %s" % (command[0], said.strip()))
        return process

    def owned(self, selection):
        return self.tool("owner", selection).returncode == 0

    @staticmethod
    def until(done, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if done():
                return True
            time.sleep(0.1)
        return False

    def start(self, command, stdout=subprocess.DEVNULL):
        return subprocess.Popen(command, env=self.env, stdout=stdout, stderr=subprocess.DEVNULL,
                                text=True)

    def close(self):
        for process in (self.wm, self.bus, self.xvfb):
            if process:
                stop(process)
        if self.log:
            self.log.close()
        shutil.rmtree(self.dir, ignore_errors=True)


def bare(session):
    window = session.show([os.path.join(session.tools, "bare_window")], subprocess.PIPE)
    time.sleep(2)
    peak, steady = memory(window.pid)
    parts = breakdown(window.pid)
    stop(window)
    said = window.stdout.read().split()
    return {"peak": peak, "steady": steady, "parts": parts,
            "device_pixel_ratio": float(said[-1]) if said else None}


def program(session, build, name, film=None):
    try:
        process = session.show([os.path.join(build, "programs", name, name)])
    except RuntimeError as e:
        return {"error": str(e)}
    try:
        home_peak, _ = memory(process.pid)
        if film:
            os.makedirs(film, exist_ok=True)
        change = session.tool("change", "space", "4", QUIET_MS, "8000", film=film)
        if change.returncode != 0:
            return {"error": "change: " + change.stdout.strip() + change.stderr.strip()}
        figures = dict(f.split("=") for f in change.stdout.split())
        # A wrong answer, then another: the hint, then the correction.
        session.tool("keys", "1", "Return")
        time.sleep(0.5)
        session.tool("keys", "1", "Return")
        session.tool("settle", "300", "5000")
        time.sleep(2)
        peak, steady = memory(process.pid)
        parts = breakdown(process.pid)
        # Esc shows the correction's end, Esc again closes the level: back on the home, the
        # level opened once more, a new screen again.
        session.tool("keys", "Escape")
        session.tool("settle", "300", "5000")
        session.tool("keys", "Escape")
        session.tool("settle", "300", "5000")
        if film:
            os.makedirs(film + "-reopen", exist_ok=True)
        reopen = session.tool("change", "space", "4", QUIET_MS, "8000",
                              film=film and film + "-reopen")
        again = dict(f.split("=") for f in reopen.stdout.split()) if reopen.returncode == 0 \
            else {}
        if float(again.get("first_ms", -1)) < 0:  # not a level it closed (Zintor): not measured
            again = {}
        return {"parts": parts, "first_ms": float(figures["first_ms"]), "whole_ms": float(figures["whole_ms"]),
                "between": float(figures["between"]), "poll_ms": float(figures["poll_ms"]),
                "reopen_first_ms": float(again.get("first_ms", "nan")),
                "reopen_whole_ms": float(again.get("whole_ms", "nan")),
                "home_peak": home_peak, "peak": peak,
                "steady": steady}
    finally:
        stop(process)


def summary(values):
    values = [v for v in values if v == v]  # not the runs that did not measure it (NaN)
    if not values:
        return "-"
    return "%.0f / %.0f" % (statistics.median(values), max(values))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", action="append", required=True,
                        help="LABEL=BUILD_DIR, a build tree holding programs/<name>/<name>")
    parser.add_argument("--tools", required=True, help="where bare_window and key_to_pixels are")
    parser.add_argument("--sizes", default="1366x768,3840x2160")
    parser.add_argument("--wms", default="openbox,kwin", help="openbox, kwin, none")
    parser.add_argument("--runs", type=int, default=12, help="program runs per build and setting")
    parser.add_argument("--bare-runs", type=int, default=3)
    parser.add_argument("--programs", default=",".join(PROGRAMS),
                        help="the programs run in turn (Bostnik alone measures every reopening)")
    parser.add_argument("--json")
    parser.add_argument("--film", help="a folder where each change's states are saved")
    args = parser.parse_args()
    builds = [tuple(b.split("=", 1)) for b in args.build]
    programs = args.programs.split(",")

    results = []

    def keep(r, **where):
        r.update(where)
        results.append(r)
        print(json.dumps(r), flush=True)
        if args.json:
            with open(args.json, "w") as out:
                json.dump(results, out, indent=1)

    for size in args.sizes.split(","):
        for wm in args.wms.split(","):
            try:
                session = Session(size, wm, args.tools)
            except RuntimeError as e:
                # Once more: on a loaded machine a window manager sometimes misses its start.
                print(e, file=sys.stderr)
                session = Session(size, wm, args.tools)
            try:
                for i in range(max(args.runs, args.bare_runs)):
                    for label, build in builds:
                        if i < args.bare_runs:
                            keep(bare(session), size=size, wm=wm, build=label, what="bare")
                        if i < args.runs:
                            name = programs[i % len(programs)]
                            film = args.film and os.path.join(
                                args.film, "%s-%s-%s-%d-%s" % (size, wm, label, i, name))
                            keep(program(session, os.path.abspath(build), name, film),
                                 size=size, wm=wm, build=label, what=name)
            finally:
                session.close()

    sizes, wms = args.sizes.split(","), args.wms.split(",")

    def rows(size, wm, label, what=None):
        return [r for r in results if r["size"] == size and r["wm"] == wm and
                r["build"] == label and (what is None or r["what"] == what) and "error" not in r]

    print("\n| display | window manager | build | changes | key to first new pixels, "
          "median / max (ms) | key to whole new screen, median / max (ms) | "
          "changes showing neither screen on 5 %+ of the display between | "
          "level opened again after a close: key to whole new screen, median / max (ms) |")
    print("|---|---|---|---|---|---|---|---|")
    for size in sizes:
        for wm in wms:
            for label, _ in builds:
                runs = [r for r in rows(size, wm, label) if r["what"] != "bare"]
                failed = sum(1 for r in results if r["size"] == size and r["wm"] == wm and
                             r["build"] == label and "error" in r)
                print("| %s | %s | %s | %d%s | %s | %s | %d | %s |" % (
                    size, wm, label, len(runs), " (%d failed)" % failed if failed else "",
                    summary([r["first_ms"] for r in runs]),
                    summary([r["whole_ms"] for r in runs]),
                    sum(1 for r in runs if r["between"] >= 0.05),
                    summary([r.get("reopen_whole_ms", float("nan")) for r in runs])))

    print("\n| display | window manager | build | bare peak / steady (MB) | " +
          " | ".join("%s peak / steady (MB)" % p for p in programs) +
          " | peak / bare peak | peak / steady |")
    print("|---|---|---|---|" + "---|" * len(programs) + "---|---|")
    for size in sizes:
        for wm in wms:
            for label, _ in builds:
                bare_rows = rows(size, wm, label, "bare")
                bare_peak = statistics.median(r["peak"] for r in bare_rows)
                cells, ratios, steadies = [], [], []
                for name in programs:
                    runs = rows(size, wm, label, name)
                    if not runs:
                        cells.append("-")
                        continue
                    peak = statistics.median(r["peak"] for r in runs)
                    steady = statistics.median(r["steady"] for r in runs)
                    cells.append("%.1f / %.1f" % (peak, steady))
                    ratios.append(peak / bare_peak)
                    steadies.append(peak / steady)
                print("| %s | %s | %s | %.1f / %.1f | %s | %s | %s |" % (
                    size, wm, label, bare_peak,
                    statistics.median(r["steady"] for r in bare_rows), " | ".join(cells),
                    " – ".join("%.2f" % r for r in ratios),
                    " – ".join("%.2f" % r for r in steadies)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
