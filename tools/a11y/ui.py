"""Black-box driver for the Hosewise program through the desktop accessibility bus (AT-SPI).

Reads what a user sees (window titles, label and field texts, list rows) and acts as a user
(press buttons, type into fields, select list rows) without any help from the program.
Run under an X display with an accessibility bus: see tools/a11y/with-a11y.
"""
import time
import pyatspi


def _walk(acc, depth=0):
    yield depth, acc
    try:
        n = acc.childCount
    except Exception:
        return
    for i in range(n):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from _walk(child, depth + 1)


def apps():
    desk = pyatspi.Registry.getDesktop(0)
    return [desk.getChildAtIndex(i) for i in range(desk.childCount)]


def app(name_part="hosewise", timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        for a in apps():
            try:
                if name_part.lower() in (a.name or "").lower():
                    return a
            except Exception:
                pass
        time.sleep(0.25)
    raise TimeoutError(f"no application named like {name_part!r}")


def windows(application):
    out = []
    for i in range(application.childCount):
        w = application.getChildAtIndex(i)
        if w is not None:
            out.append(w)
    return out


def window(application, title_prefix, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        for w in windows(application):
            try:
                if (w.name or "").startswith(title_prefix) and w.getState().contains(pyatspi.STATE_SHOWING):
                    return w
            except Exception:
                pass
        time.sleep(0.25)
    raise TimeoutError(f"no window titled {title_prefix!r}; have {[w.name for w in windows(application)]}")


def extents(acc, win):
    """Position of a control relative to its window, as (x, y, w, h)."""
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    we = win.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x - we.x, e.y - we.y, e.width, e.height)


def controls(win):
    """Every accessible below a window: (role, name, extents, accessible)."""
    out = []
    for _, acc in _walk(win):
        if acc is win:
            continue
        try:
            out.append((acc.getRoleName(), acc.name or "", extents(acc, win), acc))
        except Exception:
            pass
    return out


def find(win, role=None, name=None, near=None, tol=6):
    """A control by role, exact name, and/or design position (x, y) within tol pixels."""
    best = None
    for r, n, (x, y, w, h), acc in controls(win):
        if role and r != role:
            continue
        if name is not None and n != name:
            continue
        if near:
            d = abs(x - near[0]) + abs(y - near[1])
            if d > tol * 2:
                continue
            if best is None or d < best[0]:
                best = (d, acc)
            continue
        return acc
    if best:
        return best[1]
    raise LookupError(f"no control role={role} name={name!r} near={near}")


def text(acc):
    """What a control shows: its text (fields, areas) or its name (labels, buttons)."""
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except Exception:
        return acc.name or ""


def press(acc, settle=0.3):
    acc.queryAction().doAction(0)
    time.sleep(settle)


def set_text(acc, value, settle=0.2):
    acc.queryEditableText().setTextContents(value)
    time.sleep(settle)


def rows(list_acc):
    """Visible texts of a list's rows, top to bottom."""
    out = []
    for _, acc in _walk(list_acc):
        try:
            if acc.getRoleName() in ("list item", "table cell") and acc.name is not None:
                out.append(acc.name)
        except Exception:
            pass
    return out


def select_row(list_acc, index, settle=0.3):
    list_acc.querySelection().selectChild(index)
    time.sleep(settle)
