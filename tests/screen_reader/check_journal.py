"""A screen reader's and a keyboard user's view of the teachers' journal, through AT-SPI: every
table and control has a name, a marked value says that it is marked and why, Tab leaves the
block list for the tabs beside it, and the gradebook says who has not done a lab. Starts an X
server and a session bus of its own; exits 77 (skipped) with the reason when something it needs
is missing."""

import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TAB = 0xFF09  # the key symbol of Tab

# Two blocks of a Dravin journal, as the lab writes them: Петров's T10 is marked.
RECORD = "N1 | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10=%s T20=1.90 Tsr=1.92 J=0.031\r\n"
JOURNAL = ("\r\nИванов, группа Ф-11\r\n2002/3/5  9:7:0\r\n" + RECORD % "1.94" +
           "\r\nПетров, группа Ф-11\r\n2002/3/6  9:7:0\r\n" + RECORD % "1.84")


# The teacher's gradebook beside it: Петров is listed, and Сидорова, who has done nothing.
GRADEBOOK = "fizlab-journal: ведомость 1\nстудент\tПетров\tПётр\tФ-11\nстудент\tСидорова\tАнна\tФ-11\n"


def skip(why):
    print("SKIPPED: %s; install it (scripts/prerequisites.sh lists it) to read the journal through AT-SPI." % why,
          file=sys.stderr)
    return SKIPPED


def outside(program):
    """Starts the X server and the session bus, and this check again inside them."""
    for tool in ("Xvfb", "openbox", "dbus-run-session"):
        if shutil.which(tool) is None:
            return skip(tool + " is missing")
    if not os.access(LAUNCHER, os.X_OK):
        return skip("the accessibility bus (%s, at-spi2-core) is missing" % LAUNCHER)
    with tempfile.TemporaryDirectory() as work:
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
                                  pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        try:
            with os.fdopen(read) as told:
                display = told.readline().strip()
            if not display:
                return skip("Xvfb did not start")
            folder = os.path.join(work, "fizika", "pc1", "Dravin")
            os.makedirs(folder)
            with open(os.path.join(folder, "results.txt"), "wb") as journal:
                journal.write(JOURNAL.encode("cp1251"))
            with open(os.path.join(work, "fizika", "ведомость.fizlab"), "w", encoding="utf-8") as gradebook:
                gradebook.write(GRADEBOOK)
            environment = dict(os.environ, DISPLAY=":" + display, HOME=work, XDG_RUNTIME_DIR=work,
                               XDG_CONFIG_HOME=os.path.join(work, "config"), FIZIKA_DIR=os.path.join(work, "fizika"))
            # A window manager gives the window the keyboard, as on a desktop.
            manager = subprocess.Popen(["openbox"], env=environment, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            try:
                return subprocess.call(["dbus-run-session", "--", "/usr/bin/python3", __file__, "--inside", program],
                                       env=environment)
            finally:
                manager.kill()
                manager.wait()
        finally:
            server.kill()
            server.wait()


def inside(program):
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi  # noqa: F401
    except (ImportError, ValueError):
        return skip("Python's AT-SPI bindings (python3-gi, gir1.2-atspi-2.0) are missing")
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import check_lab as reader
    from gi.repository import Atspi, GLib

    focused = []
    bus = subprocess.Popen([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    journal = None
    try:
        if Atspi.init() > 1:
            return skip("the accessibility bus cannot be reached")
        Atspi.set_timeout(5000, 15000)

        def on_focus(event):
            try:
                if event.detail1 == 1:
                    focused.append((event.source.get_role(), event.source.get_name() or ""))
            except GLib.Error:
                pass

        listener = Atspi.EventListener.new(on_focus)
        listener.register("object:state-changed:focused")
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        journal = subprocess.Popen([program], env=environment)
        name = os.path.basename(program)
        desktop = Atspi.get_desktop(0)
        app = reader.wait_for("the program on the accessibility bus", lambda: next(
            (a for a in (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
             if a is not None and a.get_name() == name and a.get_child_count() > 0), None))
        window = reader.wait_for("its window", lambda: app.get_child_at_index(0))
        blocks = reader.wait_for("the block list", lambda: reader.find(window, Atspi.Role.TABLE, "Блоки журналов"))
        reader.wait_for("both blocks", lambda: blocks.get_n_rows() == 2)

        unnamed = [node.get_role_name() for node in reader.descendants(window)
                   if node.get_role() in (Atspi.Role.TABLE, Atspi.Role.SPIN_BUTTON, Atspi.Role.COMBO_BOX,
                                          Atspi.Role.CHECK_BOX, Atspi.Role.PUSH_BUTTON, Atspi.Role.PAGE_TAB,
                                          Atspi.Role.TEXT)
                   and reader.showing(node) and not node.get_name()]
        reader.expect(not unnamed, "controls without a name: %r" % unnamed)
        dates = [n.get_name() for n in reader.descendants(window) if n.get_role() == Atspi.Role.SPIN_BUTTON]
        reader.expect(dates == ["Первый день", "Последний день"], "the date filters read %r" % dates)

        # Tab from the first control into the block list, where the newest block, Петров's, is
        # chosen, and on out of it to the tabs beside it.
        reader.wait_for("the first control's focus", lambda: focused)
        tabs = (Atspi.Role.PAGE_TAB_LIST, "Записи блока")
        in_list = []  # the Tab presses that left the focus in the block list
        for press in range(12):
            if tabs in focused:
                break
            heard = len(focused)
            Atspi.generate_keyboard_event(TAB, None, Atspi.KeySynthType.SYM)
            reader.wait_for("the focus to move", lambda: len(focused) > heard)
            if focused[-1] == (Atspi.Role.TABLE, "Блоки журналов") or focused[-1][0] == Atspi.Role.TABLE_CELL:
                in_list.append(press)
        reader.expect(in_list, "Tab never reached the block list: %r" % focused)
        reader.expect(tabs in focused, "Tab never left the block list: %r" % focused)
        reader.expect(len(in_list) == 1, "Tab moved from cell to cell: %r" % focused)

        records = reader.find(window, Atspi.Role.TABLE, "Записи блока")
        reader.wait_for("Петров's records", lambda: records.get_n_rows() == 1)
        cells = reader.table_rows(records)[1]
        reader.expect("1.84, отмечено: t1/n1 = 1.937, записано 1.84" in cells, "the marked T10 reads %r" % cells)
        reader.expect("1.90" in cells, "an unmarked value reads as it is shown: %r" % cells)
        # The gradebook's page: who has not done a lab is said so, with the lab's title.
        reader.act(reader.find(window, Atspi.Role.PAGE_TAB, "Ведомость"), "Press")
        gradebook = reader.wait_for("the gradebook", lambda: next(
            (t for t in (reader.find(window, Atspi.Role.TABLE, "Ведомость"),) if t is not None and reader.showing(t)), None))
        rows = reader.table_rows(gradebook)
        reader.expect(rows[0][1:5] == ["Группа", "Фамилия", "Имя", "Kessor"], "the gradebook's headers %r" % rows[0])
        sidorova = next((row for row in rows[1:] if "Сидорова" in row), None)
        reader.expect(sidorova is not None and "Физический маятник (Dravin): не сдано" in sidorova,
                      "Сидорова's row reads %r" % sidorova)
        print("read the teachers' journal as a screen reader does")
        return 0
    except reader.CheckFailed as failure:
        print("FAILED: %s (focus events: %r)" % (failure, focused), file=sys.stderr)
        return 1
    finally:
        for process in (journal, bus):
            if process is not None:
                process.kill()
                process.wait()


if __name__ == "__main__":
    if sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2]))
    sys.exit(outside(sys.argv[1]))
