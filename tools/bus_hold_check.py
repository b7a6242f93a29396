#!/usr/bin/python3
"""Bus hold check: while a print job runs, commands sent through the desktop accessibility
bus are refused, and after the job they act.

It starts the program on a copy of the supplied database in a home folder of its own, with
a chapter of many questions added to the copy first (so that printing it takes a while),
loads that chapter, opens the printing center and prints "Print Question And Correct
Answer" to a PDF file through the print dialog, all through the bus as a screen reader
would. As soon as the bus stops answering (the job holds it) it sends two commands: a press
of the center's "Custom Title" choice and a text set into its title field. When the job is
over it checks that neither acted, then sends them again and checks that both act.

Run it inside the accessibility driver's display and bus, on a test or Release build:
    tools/a11y/with-a11y /usr/bin/python3 tools/bus_hold_check.py build/test/app/hosewise
It prints what it saw and ends with 0 when the hold held, 1 when it did not, 2 when it
could not get as far as the job.
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

# The accessibility driver lives beside this script, in tools/a11y.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "a11y"))
import pyatspi  # noqa: E402
import ui  # noqa: E402

CHAPTER = "Bus Hold Check"
QUESTIONS = 3000
HELD_TITLE = "set while the job ran"
AFTER_TITLE = "set after the job"


def prepare_home():
    """A home folder with the supplied database, a long chapter added to it."""
    home = tempfile.mkdtemp(prefix="bus-hold-")
    data = os.path.join(home, "Documents", "Larkspoint Data")
    os.makedirs(data)
    path = os.path.join(data, "KT9D.rsd")
    shutil.copy(os.path.join(os.path.dirname(PROGRAM), "KT9D.rsd"), path)
    # Before the program runs: nothing else has the file open.
    db = sqlite3.connect(path)
    db.execute("INSERT INTO Chapters (Chapter, Line) VALUES (?, 'E')", (CHAPTER,))
    rows = [(f"Question {n} of the bus hold check: which valve is opened first when the pump is engaged?",
             "The discharge", "The intake", "The drain", "The relief", "A", CHAPTER, str(n), str(100000 + n), "2",
             "Notes of question %d." % n, "R") for n in range(1, QUESTIONS + 1)]
    db.executemany("INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Remember) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", rows)
    db.commit()
    db.close()
    return home


def wait_for(what, find, timeout=120):
    end = time.time() + timeout
    while time.time() < end:
        try:
            found = find()
            if found is not None:
                return found
        except Exception:
            pass
        time.sleep(0.3)
    raise TimeoutError(what)


def window_with(app, role, name):
    """The showing window that holds a control of that role and name."""
    for w in ui.windows(app):
        if not w.getState().contains(pyatspi.STATE_SHOWING):
            continue
        try:
            return w, ui.find(w, role=role, name=name)
        except LookupError:
            pass
    return None


def answers(app):
    """Whether the program answers a call of the bus that only reads."""
    try:
        return app.childCount >= 0 and ui.windows(app) is not None
    except Exception:
        return False


def checked(acc):
    return acc.getState().contains(pyatspi.STATE_CHECKED)


def main():
    home = prepare_home()
    env = dict(os.environ, HOME=home)
    log = open(os.path.join(home, "program.log"), "w")
    proc = subprocess.Popen([PROGRAM], stdout=log, stderr=subprocess.STDOUT, env=env, cwd=home)
    try:
        return run(proc)
    finally:
        if proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(20)
            except subprocess.TimeoutExpired:
                proc.kill()
        print(f"program log and PDF in {home}")


def showing(app):
    """The titles of the program's showing windows, for a report of where it stopped."""
    out = []
    for w in ui.windows(app):
        try:
            if w.getState().contains(pyatspi.STATE_SHOWING):
                out.append(w.name)
        except Exception:
            pass
    return out


def run(proc):
    app = wait_for("the program on the bus", lambda: next(
        (a for a in ui.apps() if "hosewise" in (a.name or "").lower() and a.get_process_id() == proc.pid), None))
    # The start-up window: launch the program.
    _, launch = wait_for("the start-up window", lambda: window_with(app, "push button", "Launch Program"))
    ui.press(launch, settle=2)
    contents = ui.window(app, "Table Of Contents", timeout=120)
    # The long chapter's row of the chapter list, chosen as a screen reader chooses a row.
    row = None
    for _, acc in ui._walk(contents):
        try:
            if acc.getRoleName() in ("table cell", "tree item", "list item") and acc.name == CHAPTER:
                row = acc
                break
        except Exception:
            pass
    if row is None:
        print("no row of the check's chapter in the chapter list")
        return 2
    try:
        row.parent.querySelection().selectChild(row.getIndexInParent())
    except NotImplementedError:
        # A tree's cell selects itself by its own action.
        act = row.queryAction()
        names = [act.getName(i) for i in range(act.nActions)]
        act.doAction(names.index("Toggle") if "Toggle" in names else 0)
    time.sleep(1)
    ui.press(ui.find(contents, role="push button", name="Load Chapter"), settle=1)
    study, _ = wait_for("the study window", lambda: window_with(app, "push button", ">Next>"), 300)
    # The shown "Print" (the window has hidden ones of the same caption): the printing center.
    to_center = next(acc for role, name, (_, _, width, _), acc in ui.controls(study)
                     if role == "push button" and name == "Print" and width > 0)
    ui.press(to_center, settle=1)
    print(f"windows after Print in the study window: {showing(app)}")
    center, job_button = wait_for("the printing center",
                                  lambda: window_with(app, "push button", "Print Question And Correct Answer"))
    custom = ui.find(center, role="radio button", name="Custom Title")
    title = ui.find(center, role="text", near=(421, 152), tol=12)
    before = (ui.text(title), checked(custom))
    print(f"printing center before the job: title {before[0]!r}, Custom Title chosen: {before[1]}")
    ui.press(job_button, settle=1)
    dialog = wait_for("the print dialog", lambda: next(
        (w for w in ui.windows(app) if w.name == "Print" and w.getState().contains(pyatspi.STATE_SHOWING)), None), 60)
    ok = ui.find(dialog, role="push button", name="Print")
    ui.press(ok, settle=0)

    # The job holds the bus: the first read that gets no answer marks it running.
    began = time.time()
    while answers(app):
        if time.time() - began > 120:
            print("the bus never stopped answering: no job seen")
            return 2
        time.sleep(0.02)
    held_at = time.time()
    refused = []
    # Custom Title first: choosing it empties the title field for the title to be typed.
    for name, act in (("press Custom Title", lambda: custom.queryAction().doAction(0)),
                      ("set the title text", lambda: title.queryEditableText().setTextContents(HELD_TITLE))):
        try:
            result = act()
            refused.append((name, f"answered {result!r}"))
        except Exception as e:  # the call got no answer or an error
            refused.append((name, f"refused: {type(e).__name__}: {str(e).splitlines()[0][:80]}"))
    while not answers(app):
        time.sleep(0.1)
    ended = time.time()
    time.sleep(1)  # anything the job let through would have run by now
    during = (ui.text(title), checked(custom))
    print(f"bus held for {ended - held_at:.1f} s after the job began")
    for name, outcome in refused:
        print(f"  during the job, {name}: {outcome}")
    print(f"after the job: title {during[0]!r}, Custom Title chosen: {during[1]}")
    held = during[0] != HELD_TITLE and during[1] == before[1]

    custom.queryAction().doAction(0)
    time.sleep(1)
    title.queryEditableText().setTextContents(AFTER_TITLE)
    time.sleep(1)
    after = (ui.text(title), checked(custom))
    print(f"sent again after the job: title {after[0]!r}, Custom Title chosen: {after[1]}")
    acted = after[0] == AFTER_TITLE and after[1]
    print(f"commands during the job refused: {'yes' if held else 'NO'}; after the job they act: "
          f"{'yes' if acted else 'NO'}")
    return 0 if held and acted else 1


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    sys.exit(main())
