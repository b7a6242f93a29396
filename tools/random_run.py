#!/usr/bin/python3
"""Random run: drives the program at random as a user with a screen reader would, and counts
what it meets.

It starts the program (a sanitizer build is meant) on a copy of the supplied database in a
home folder of its own, then, action after action, picks a window that shows and one of its
controls, shown or hidden, and acts on it through the desktop accessibility bus: presses and
toggles buttons (the hidden ones included), types texts into fields (long and hostile ones
too), chooses list rows. Now and then it clicks or types with the real mouse and keyboard
(xdotool). When the program ends (Exit, Quit, a crash) it is started again.

At the end it prints the counts: actions, starts, windows seen, crashes (ended by a signal or
by a sanitizer) and sanitizer reports (lines of AddressSanitizer, LeakSanitizer and UBSan in
the program's output).

Run it inside the accessibility driver's display and bus:
    tools/a11y/with-a11y /usr/bin/python3 tools/random_run.py build/test/app/hosewise 1500
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The accessibility driver lives beside this script, in tools/a11y.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "a11y"))
import pyatspi  # noqa: E402
import ui  # noqa: E402

TEXTS = [
    "", "Pumps", "hose", "teh nozle", "O'Brien", "100", "-1", "0", "2147483648", "1e9", " 7 ",
    "'; DROP TABLE Questions; --", "../../etc/passwd", "%s%n%x", "\u00e9t\u00e9 \u00c5ngstr\u00f6m",
    "\u202eright to left", "line one\rline two\nline three", "\t", "\u0000nul", "x" * 300,
    "Pressure loss grows with the square of the flow. " * 40,
]
LONG = ("Chapter of a very long name " * 4000)[:100000]
PRESSABLE = {"push button", "toggle button", "radio button", "check box", "menu item", "check menu item",
             "radio menu item", "combo box", "page tab"}
EDITABLE = {"text", "entry", "password text", "paragraph", "editbar"}
ROWS = {"list item", "table cell", "tree item"}
REPORT = re.compile(r"(ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: (Address|Undefined)"
                    r"BehaviorSanitizer)")


class Run:
    def __init__(self, program, home, log_dir):
        self.program = program
        self.home = home
        self.log_dir = log_dir
        self.proc = None
        self.app = None
        self.starts = 0
        self.crashes = []
        self.windows = set()
        self.counts = {}
        self.seen = {}  # a window's controls, looked up again now and then

    def start(self):
        self.starts += 1
        log = open(os.path.join(self.log_dir, f"run-{self.starts}.log"), "w")
        env = dict(os.environ, HOME=self.home)
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
        self.proc = subprocess.Popen([self.program], stdout=log, stderr=subprocess.STDOUT, env=env,
                                     cwd=self.home)
        self.app = None
        self.seen = {}
        end = time.time() + 90
        while time.time() < end and self.proc.poll() is None:
            try:
                for a in ui.apps():
                    if "hosewise" in (a.name or "").lower() and self._pid(a) == self.proc.pid:
                        self.app = a
                        return True
            except Exception:
                pass
            time.sleep(0.5)
        return self.app is not None

    @staticmethod
    def _pid(a):
        try:
            return a.get_process_id()
        except Exception:
            return None

    def ended(self):
        if self.proc is None:
            return True
        rc = self.proc.poll()
        if rc is None:
            return False
        if rc < 0 or rc not in (0, 1):
            self.crashes.append((self.starts, rc))
        elif rc == 1:
            # A sanitizer's abort ends with 1 as well: its report says which.
            with open(os.path.join(self.log_dir, f"run-{self.starts}.log"), errors="replace") as f:
                if REPORT.search(f.read()):
                    self.crashes.append((self.starts, rc))
        self.proc = None
        return True

    def stop(self):
        # Ended by the run itself: no crash, unless a sanitizer says otherwise.
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(20)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if self.proc:
            with open(os.path.join(self.log_dir, f"run-{self.starts}.log"), errors="replace") as f:
                if REPORT.search(f.read()):
                    self.crashes.append((self.starts, self.proc.returncode))
        self.proc = None

    def count(self, kind):
        self.counts[kind] = self.counts.get(kind, 0) + 1

    def showing_windows(self):
        out = []
        for w in ui.windows(self.app):
            try:
                if w.getState().contains(pyatspi.STATE_SHOWING):
                    out.append(w)
            except Exception:
                pass
        return out

    def act(self, rng):
        wins = self.showing_windows()
        if not wins:
            time.sleep(0.3)
            return
        win = rng.choice(wins)
        try:
            # Titles that count (the study timer) are one window.
            title = re.sub(r"\d+", "#", win.name or "(untitled)")
        except Exception:
            return
        self.windows.add(title)
        if rng.random() < 0.08:
            self.real_input(rng)
            return
        key = (title, win.childCount)
        uses, ctrls = self.seen.get(key, (0, None))
        if ctrls is None or uses >= 12:
            ctrls, uses = ui.controls(win), 0
        self.seen[key] = (uses + 1, ctrls)
        if not ctrls:
            return
        role, name, _, acc = rng.choice(ctrls)
        if role in PRESSABLE:
            act = acc.queryAction()
            names = [act.getName(i) for i in range(act.nActions)]
            choices = [i for i, n in enumerate(names) if n != "SetFocus"]
            if choices:
                act.doAction(rng.choice(choices))
                self.count("press")
                if not acc.getState().contains(pyatspi.STATE_SHOWING):
                    self.count("hidden press")
        elif role in EDITABLE:
            try:
                text = LONG if rng.random() < 0.03 else rng.choice(TEXTS)
                acc.queryEditableText().setTextContents(text)
                self.count("text")
            except Exception:
                pass
        elif role in ROWS:
            try:
                parent = acc.parent
                parent.querySelection().selectChild(acc.getIndexInParent())
                self.count("row")
            except Exception:
                pass

    def real_input(self, rng):
        if rng.random() < 0.5:
            x, y = rng.randrange(0, 1600), rng.randrange(0, 1050)
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=False)
            self.count("mouse click")
        else:
            keys = rng.choice(["Return", "Escape", "Tab", "space", "a", "BackSpace", "ctrl+a", "ctrl+v", "Down",
                               "Up", "ctrl+k", "ctrl+p"])
            subprocess.run(["xdotool", "key", keys], check=False)
            self.count("key")


def main():
    program = os.path.abspath(sys.argv[1])
    actions = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 35
    rng = random.Random(seed)
    home = tempfile.mkdtemp(prefix="random-run-")
    data = os.path.join(home, "Documents", "Larkspoint Data")
    os.makedirs(data)
    shutil.copy(os.path.join(os.path.dirname(program), "KT9D.rsd"), data)
    log_dir = os.path.join(home, "logs")
    os.makedirs(log_dir)
    run = Run(program, home, log_dir)
    done = 0
    errors = 0
    began = time.time()
    while done < actions:
        if run.ended():
            if not run.start():
                run.stop()
                continue
        try:
            run.act(rng)
            done += 1
        except Exception:
            errors += 1  # a control gone between the look and the act
            time.sleep(0.1)
        time.sleep(0.05)
    run.stop()
    reports = 0
    for name in os.listdir(log_dir):
        with open(os.path.join(log_dir, name), errors="replace") as f:
            reports += sum(1 for line in f if REPORT.search(line))
    print(f"seed {seed}; {done} actions in {time.time() - began:.0f} s ({errors} on controls gone meanwhile)")
    print(f"kinds: {run.counts}")
    print(f"starts: {run.starts}; windows seen: {len(run.windows)}: {sorted(run.windows)}")
    print(f"crashes: {len(run.crashes)} {run.crashes}")
    print(f"sanitizer reports: {reports}; logs in {log_dir}")


if __name__ == "__main__":
    main()
