"""A screen reader's view of a lab, through AT-SPI: reads a recorded table row and a slider's
value, hears a hint change with its new text, and carries out an action that opens a dialog,
which must answer at once. Run by run_check.sh inside a session bus of its own."""

import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The action names this release of the bindings calls deprecated are the ones it has.
warnings.filterwarnings("ignore", category=DeprecationWarning)

SKIPPED = 77
WAIT = 30.0  # seconds any one expected change may take at most
RUN = 120.0  # seconds a whole run of the apparatus may take at most, under the sanitizers too

# Every notification heard so far, in order, which a failure reports.
HEARD = []
# The process id of the lab under check, whose window keys go to.
LAB_PID = []


class CheckFailed(Exception):
    pass


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition, limit=WAIT):
    """Polls until condition() gives something true and returns it; fails after the limit."""
    deadline = time.monotonic() + limit
    while True:
        pump()
        found = condition()
        if found:
            return found
        if time.monotonic() > deadline:
            raise CheckFailed("gave up waiting for " + what + " (heard: %r)" % HEARD)
        time.sleep(0.02)


def descendants(node):
    try:
        count = node.get_child_count()
    except GLib.Error:
        return
    for index in range(count):
        try:
            child = node.get_child_at_index(index)
        except GLib.Error:
            continue
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None):
    for node in descendants(root):
        try:
            if node.get_role() == role and (name is None or node.get_name() == name):
                return node
        except GLib.Error:
            continue
    return None


def released(node):
    """Whether a button is up, or gone with the window it closed."""
    try:
        states = node.get_state_set()
    except GLib.Error:
        return True
    return not states.contains(Atspi.StateType.PRESSED) or states.contains(Atspi.StateType.DEFUNCT)


def press(node):
    """Carries out the node's press action; it must answer (and not wait for a dialog)."""
    for index in range(node.get_n_actions()):
        if node.get_action_name(index) == "Press":
            if not node.do_action(index):
                raise CheckFailed("the press on %r was refused" % node.get_name())
            # A real button shows itself pressed for a moment and clicks when it comes up; a
            # second press before then would be lost.
            wait_for("the button to come up", lambda: released(node))
            return
    raise CheckFailed("%r has no press action" % node.get_name())


def act(node, action):
    for index in range(node.get_n_actions()):
        if node.get_action_name(index) == action:
            node.do_action(index)
            return
    raise CheckFailed("%r has no action %s" % (node.get_name(), action))


class Notices:
    """What the lab's notifications announce, as a screen reader hears it: the text of each
    one shown anew."""

    def __init__(self):
        self.heard = HEARD
        self.listener = Atspi.EventListener.new(self.on_event)
        self.listener.register("object:state-changed:showing")

    def on_event(self, event):
        try:
            if event.detail1 == 1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
                self.heard.append(event.source.get_name())
        except GLib.Error:
            pass

    def wait_for(self, text):
        return wait_for("the announcement " + repr(text), lambda: text in self.heard)

    def wait_for_containing(self, part, limit=WAIT):
        return wait_for("an announcement with " + repr(part),
                        lambda: next((t for t in self.heard if part in t), None), limit)

    def wait_for_start(self, start, limit=WAIT):
        return wait_for("an announcement beginning " + repr(start),
                        lambda: next((t for t in self.heard if t.startswith(start)), None), limit)


def table_rows(table):
    """The table as read: its column headers, then each row with its header first."""
    rows = [[""] + [table.get_column_description(c) for c in range(table.get_n_columns())]]
    for row in range(table.get_n_rows()):
        cells = [table.get_accessible_at(row, c).get_name() for c in range(table.get_n_columns())]
        rows.append([table.get_row_description(row)] + cells)
    return rows


def begins_with(announcement, first):
    """Whether an announcement says `first`, alone or before what the same action changed
    besides (a row, then the new hint), as one announcement."""
    return announcement == first or announcement.startswith(first + ". ")


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def opened_dialog(app):
    """The window that a press has opened over the lab's, once it is there."""
    return wait_for("the dialog to open", lambda: next(
        (w for w in (app.get_child_at_index(i) for i in range(1, app.get_child_count()))
         if w is not None and showing(w) and find(w, Atspi.Role.PUSH_BUTTON, "OK")), None))


def showing(node):
    try:
        return node.get_state_set().contains(Atspi.StateType.SHOWING)
    except GLib.Error:
        return False


def close_dialog(app, dialog):
    press(find(dialog, Atspi.Role.PUSH_BUTTON, "OK"))
    wait_for("the dialog to close", lambda: not showing(dialog))


def answer_refusal(app, window, field_name, refuse_button):
    """Types a word where a number belongs and presses the button that reads it: the message
    that refuses it opens, the press has answered meanwhile, and OK closes the message."""
    field = find(window, Atspi.Role.TEXT, field_name)
    expect(field is not None, "no field " + field_name)
    kept = field.get_text(0, -1)
    field.set_text_contents("abc")
    press(find(window, Atspi.Role.PUSH_BUTTON, refuse_button))
    message = opened_dialog(app)
    expect(any("Введите число" in (n.get_name() or "") for n in descendants(message)),
           "the message does not say what to type")
    close_dialog(app, message)
    field.set_text_contents(kept)
    return kept


def slider_reads(slider, value, least, greatest, step, reading):
    read = (slider.get_current_value(), slider.get_minimum_value(), slider.get_maximum_value(),
            slider.get_minimum_increment(), slider.get_description())
    expect(all(abs(a - b) < 1e-3 for a, b in zip(read[:4], (value, least, greatest, step))) and read[4] == reading,
           "%r reads %r" % (slider.get_name(), read))


def check_dravin(app, window, notices):
    # The first hint is spoken once the window has the keyboard.
    give_keyboard()
    notices.wait_for_start("Задайте значения")
    answer_refusal(app, window, "масса m груза", "Обновить")
    load = find(window, Atspi.Role.SLIDER, "Груз")
    # Read to the tenth of a degree its reading shows, not to the two degrees of a step.
    expect(load.get_current_value() == 0 and load.get_maximum_value() > 50 and load.get_minimum_increment() == 0.1,
           "the load's value and travel: %r %r %r" % (load.get_current_value(), load.get_maximum_value(),
                                                      load.get_minimum_increment()))
    expect(load.get_description() == "угол наклона 0.0°", "the load reads " + repr(load.get_description()))

    press(find(window, Atspi.Role.PUSH_BUTTON, "Обновить"))
    notices.wait_for("Нажмите левой кнопкой мыши на груз и не отпуская установите угол наклона")
    for _ in range(5):
        act(load, "Increase")
    wait_for("the raised load's reading", lambda: load.get_current_value() > 9)
    expect(load.get_description().startswith("угол наклона 10."), "the raised load reads " + load.get_description())

    start = find(window, Atspi.Role.PUSH_BUTTON, "Начать")
    wait_for("Начать to work", lambda: start.get_state_set().contains(Atspi.StateType.SENSITIVE))
    press(start)
    fix = find(window, Atspi.Role.PUSH_BUTTON, "Зафиксировать время")
    for _ in range(2):
        wait_for("Зафиксировать время to work", lambda: fix.get_state_set().contains(Atspi.StateType.SENSITIVE))
        press(fix)
    # The first fix is announced; the second records the row, which follows it here, as the
    # two presses come within a moment.
    heard = notices.wait_for_containing("№ опыта 1: m, кг ")
    expect(any("10 колебаний: " in t for t in HEARD), "the first fix was not announced")
    row = heard[heard.index("№ опыта 1: "):]
    table = find(window, Atspi.Role.TABLE, "Таблица результатов")
    rows = table_rows(table)
    expect(rows[0] == ["", "m, кг", "L, м", "r, м", "t10, сек", "t20, сек", "n1", "n2"], "headers %r" % rows[0])
    expect(rows[1][0] == "№ опыта 1" and all(rows[1][1:]) and rows[1][6:] == ["10", "20"], "row 1 %r" % rows[1])
    expect(begins_with(row, "№ опыта 1: " + "; ".join(h + " " + c for h, c in zip(rows[0][1:], rows[1][1:]))),
           "the announced row %r" % row)
    expect(not any(rows[2][1:]), "row 2 is empty")
    expect(find(window, Atspi.Role.TABLE, "Секундомеры") is not None, "the stopwatches are readable")


def check_mirtel(app, window, notices):
    answer_refusal(app, window, "масса груза m =", "Обновить")
    # In the centimetres of its scale.
    slider_reads(find(window, Atspi.Role.SLIDER, "Радиус шкива"), 1.7, 1, 3, 0.1, "1.7 см")
    press(find(window, Atspi.Role.PUSH_BUTTON, "Обновить"))
    notices.wait_for("Нажмите \"Подготовить\" для подготовки установки для следующего опыта.")
    press(find(window, Atspi.Role.PUSH_BUTTON, "Подготовить"))
    start = find(window, Atspi.Role.PUSH_BUTTON, "Старт")
    notices.wait_for("Нажмите \"Старт\" для начала движения")
    press(start)
    table = find(window, Atspi.Role.TABLE, "Таблица результатов")
    # While the apparatus moves, the lab is asked nothing: it is heard.
    row = notices.wait_for_start("Номер опыта 1: r, м ", RUN)
    rows = table_rows(table)
    expect(rows[0] == ["", "r, м", "t, с"], "headers %r" % rows[0])
    expect(begins_with(row, "Номер опыта 1: r, м %s; t, с %s" % (rows[1][1], rows[1][2])), "the announced row %r" % row)
    expect(float(rows[1][2]) > 0, "t of run 1 is " + rows[1][2])


def answers_at_once(node, action):
    """Carries out an action that opens a modal window: the answer comes before it opens."""
    started = time.monotonic()
    act(node, action)
    took = time.monotonic() - started
    expect(took < 1.0, "%r answered %s after %.1f s" % (node.get_name(), action, took))


class FocusEvents:
    """The names of the controls that screen readers are told have taken the focus."""

    def __init__(self):
        self.names = []
        self.listener = Atspi.EventListener.new(self.on_event)
        self.listener.register("object:state-changed:focused")

    def on_event(self, event):
        try:
            if event.detail1 == 1:
                self.names.append(event.source.get_name())
        except GLib.Error:
            pass


def give_keyboard():
    """Gives the lab's window the keyboard, as a click on it would."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(LAB_PID[0])], check=True,
                           capture_output=True, text=True, timeout=WAIT)
    subprocess.run(["xdotool", "windowfocus", "--sync", found.stdout.split()[0]], check=True, timeout=WAIT)


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True, timeout=WAIT)


def tabbing_names_each_control_alone(rounds):
    """Tab after Tab through the window: each Tab tells of one control taking the focus, the
    one it reached, and never of one it passed over."""
    focus = FocusEvents()
    give_keyboard()
    wait_for("the window to take the keyboard", lambda: focus.names)
    expect(len(focus.names) == 1, "the window came back with the focus on %r" % focus.names)
    time.sleep(0.2)
    reached = []
    for _ in range(rounds):
        focus.names.clear()
        keys("Tab")
        wait_for("a control to take the focus", lambda: focus.names)
        time.sleep(0.2)
        pump()
        expect(len(focus.names) == 1, "one Tab told of %r" % focus.names)
        reached.append(focus.names[0])
    return reached


def check_kessor(app, window, notices):
    slider_reads(find(window, Atspi.Role.SLIDER, "Правый шар, m1"), 20, 20, 400, 2, "m1 = 20 гр.")
    # A menu item whose command opens a modal window (here the message that there is nothing
    # to save) answers first.
    answers_at_once(find(window, Atspi.Role.MENU_ITEM, "Сохранить результаты…"), "Press")
    close_dialog(app, opened_dialog(app))
    # A drawn button that opens a modal dialog: the press answers first, then the dialog opens.
    press(find(window, Atspi.Role.PUSH_BUTTON, "Выбор удара"))
    close_dialog(app, opened_dialog(app))
    notices.wait_for_containing("Установите")
    reached = tabbing_names_each_control_alone(8)
    expect(not {"Пуск", "Выбор удара"} & set(reached), "Tab stopped on controls that do not work: %r" % reached)
    press(find(window, Atspi.Role.PUSH_BUTTON, "Подготовить"))
    start = find(window, Atspi.Role.PUSH_BUTTON, "Пуск")
    wait_for("Пуск to work", lambda: start.get_state_set().contains(Atspi.StateType.SENSITIVE))
    press(start)
    row = notices.wait_for_start("№ 1: φ1, град ", RUN)
    shown = find(window, Atspi.Role.TABLE, "Абсолютно упругий удар")
    hidden = find(window, Atspi.Role.TABLE, "Абсолютно неупругий удар")
    expect(showing(shown) and not showing(hidden), "only the table the picture shows is showing")
    expect(hidden.get_extents(Atspi.CoordType.SCREEN).width <= 0, "the table not shown has a place on the screen")
    rows = table_rows(shown)
    expect(rows[0] == ["", "φ1, град", "φ′1, град", "φ′2, град", "m1, гр.", "m2, гр."], "headers %r" % rows[0])
    expect(begins_with(row, "№ 1: " + "; ".join(h + " " + c for h, c in zip(rows[0][1:], rows[1][1:]))),
           "the announced row %r" % row)


def check_varnok(app, window, notices):
    dynamic = table_rows(find(window, Atspi.Role.TABLE, "Динамические данные"))
    expect(dynamic == [["", "мм.вод.ст."], ["h", "0"], ["h₁", "0"]], "the dynamic data %r" % dynamic)
    press(find(window, Atspi.Role.PUSH_BUTTON, "Контрольные вопросы"))
    dialog = opened_dialog(app)
    questions = table_rows(wait_for("the questions", lambda: find(dialog, Atspi.Role.TABLE, "Контрольные вопросы")))
    expect(len(questions) == 13 and questions[12] == ["12", "Приведите вывод рабочей формулы."],
           "the questions %r" % questions)
    close_dialog(app, dialog)
    press(find(window, Atspi.Role.PUSH_BUTTON, "Начать"))
    notices.wait_for_containing("насос")


# Pellim's client area, in its own pixels, which its window shows scaled to its size on the screen.
PELLIM_CLIENT_WIDTH = 797


def lies_where_drawn(node, drawn):
    """Whether the node's extents on the screen are where the lab draws it (left, top, right,
    bottom of its client pixels): the X window's place plus that, at the window's scale, in the
    screen's own pixels, whatever QT_SCALE_FACTOR is and however a dialog was fitted."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(LAB_PID[0])], check=True,
                           capture_output=True, text=True, timeout=WAIT)
    info = subprocess.run(["xdotool", "getwindowgeometry", found.stdout.split()[0]], check=True,
                          capture_output=True, text=True, timeout=WAIT).stdout
    x, y = (int(v) for v in info.split("Position: ")[1].split()[0].split(","))
    width = int(info.split("Geometry: ")[1].split("x")[0])
    scale = width / PELLIM_CLIENT_WIDTH
    e = node.get_extents(Atspi.CoordType.SCREEN)
    place = (e.x, e.y, e.x + e.width, e.y + e.height)
    expected = (x + drawn[0] * scale, y + drawn[1] * scale, x + drawn[2] * scale, y + drawn[3] * scale)
    expect(all(abs(a - b) <= 2 for a, b in zip(place, expected)),
           "%r is at %r on the screen, drawn at %r" % (node.get_name(), place, expected))


def check_pellim(app, window, notices):
    pulley = find(window, Atspi.Role.SLIDER, "Блок")
    expect(1.17 < pulley.get_minimum_value() < pulley.get_current_value() < pulley.get_maximum_value() < 1.86,
           "the pulley's value and travel")
    expect(pulley.get_description().startswith("S1 = "), "the pulley reads " + repr(pulley.get_description()))
    press(find(window, Atspi.Role.PUSH_BUTTON, "Подготовка"))
    run = find(window, Atspi.Role.PUSH_BUTTON, "Запустить")
    wait_for("Запустить to work", lambda: run.get_state_set().contains(Atspi.StateType.SENSITIVE), RUN)
    # m is read as the run starts: a word there is refused, and the run goes on with the m in force.
    answer_refusal(app, window, "m=", "Запустить")
    row = notices.wait_for_start("№ опыта 1: Масса m, кг ", RUN)
    table = find(window, Atspi.Role.TABLE, "Таблица результатов")
    rows = table_rows(table)
    # The table, a column's header and a cell, each where it is drawn.
    lies_where_drawn(table, (380, 10, 790, 170))
    lies_where_drawn(table.get_column_header(0), (450, 10, 540, 38))
    lies_where_drawn(table.get_accessible_at(1, 2), (630, 66, 720, 89))
    expect(rows[1][0] == "№ опыта 1" and all(rows[1][1:4]) and rows[1][4] == "", "row 1 %r" % rows[1])
    expect(begins_with(row, "№ опыта 1: " + "; ".join(h + " " + c for h, c in zip(rows[0][1:4], rows[1][1:4]))),
           "the announced row %r" % row)


# Each lab's check. The labs move at their own pace: a faster one keeps a lab so busy with its
# steps, under the sanitizers above all, that it is slow to answer.
CHECKS = {"Dravin": check_dravin, "Mirtel": check_mirtel, "Kessor": check_kessor, "Varnok": check_varnok,
          "Pellim": check_pellim}


def main():
    launcher, program = sys.argv[1], sys.argv[2]
    name = os.path.basename(program)
    if name not in CHECKS:
        print("no check for " + name, file=sys.stderr)
        return 1
    bus = subprocess.Popen([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    lab = None
    try:
        if Atspi.init() > 1:
            print("SKIPPED: the accessibility bus cannot be reached", file=sys.stderr)
            return SKIPPED
        Atspi.set_timeout(5000, 15000)
        notices = Notices()
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           FIZLAB_SPEED="1", FIZLAB_SEED="7")
        lab = subprocess.Popen([program], env=environment)
        LAB_PID.append(lab.pid)
        desktop = Atspi.get_desktop(0)
        app = wait_for("the program on the accessibility bus", lambda: next(
            (a for a in (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
             if a is not None and a.get_name() == name and a.get_child_count() > 0), None))
        window = wait_for("its window", lambda: app.get_child_at_index(0))
        wait_for("its notices", lambda: find(window, Atspi.Role.NOTIFICATION))
        CHECKS[name](app, window, notices)
        expect("" not in HEARD, "an empty notification was shown")
        print("read %s as a screen reader does" % name)
        return 0
    except CheckFailed as failure:
        print("FAILED: %s: %s" % (name, failure), file=sys.stderr)
        return 1
    finally:
        for process in (lab, bus):
            if process is not None:
                process.kill()
                process.wait()


if __name__ == "__main__":
    sys.exit(main())
