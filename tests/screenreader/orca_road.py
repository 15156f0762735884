#!/usr/bin/python3
"""The road of one testing, walked with the keys while the real screen reader
listens: Orca from Debian, with its debug log, on an X server of its own
(Xvfb, a small window manager) inside a private D-Bus session, speaking
through speech-dispatcher and espeak-ng to a silent sound device.

Every step of the table below presses keys as a blind person would and
then waits until Orca's log shows the expected speech ("SPEECH OUTPUT"
lines) after the keys. What the window shows is read from the program's
accessibility tree at that moment, so the step can demand that the question
on screen and the option under the focus were spoken too.

  orca_road.py PROGRAM [--log FOLDER]

With --log the working folder (Orca's log, every process's output) is kept
there; ROAD_STEPS=N stops after the first N steps.

Run inside `dbus-run-session`. Exits 0 when every step heard what it
expected, 1 when a step did not (each step's speech is printed), 2 when the
screen reader could not be started at all.
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

APPLICATION = "attestation"
WINDOW_ROLES = {Atspi.Role.FRAME, Atspi.Role.WINDOW, Atspi.Role.DIALOG}
STEP_TIMEOUT = 12.0  # seconds a step may wait for its speech
QUIET = 0.8  # seconds without new speech that end a step
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s?\{", re.S)
ZERO_WIDTH = "\u200b"


ROAD_BUDGET = 400  # seconds for the whole road, below the test's time-out


class Fail(Exception):
    pass


def die_with_parent():
    # Whatever ends this script (a time-out's kill included) ends what it
    # started: no X server or screen reader is left behind.
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


# --- The desktop: X server, window manager, speech, screen reader --------------


class Desktop:
    def __init__(self, program, folder):
        self.program = program
        self.folder = folder
        self.processes = []
        self.env = dict(os.environ)

    def start(self, name, command, env=None, **kwargs):
        log = open(os.path.join(self.folder, name + ".out"), "wb")
        process = subprocess.Popen(command, env=env or self.env, stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True, preexec_fn=die_with_parent, **kwargs)
        self.processes.append((name, process))
        return process

    def stop(self):
        for _, process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        deadline = time.time() + 5
        for _, process in reversed(self.processes):
            try:
                process.wait(max(deadline - time.time(), 0.1))
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def x_server(self):
        # A free display number chosen by the server itself.
        read, write = os.pipe()
        self.start("xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
                   pass_fds=(write,))
        os.close(write)
        number = b""
        deadline = time.time() + 20
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            raise Fail("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number.decode().strip()
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        # Russian keys, so that xdotool types Cyrillic letters as key presses.
        subprocess.run(["setxkbmap", "-layout", "ru"], env=self.env, check=True, timeout=20)
        self.start("openbox", ["openbox"])

    def russian_locale(self):
        # The screen reader speaks Russian, as for a Russian user; the locale
        # is made in the test's own folder, the system's stays untouched.
        locales = os.path.join(self.folder, "locale")
        os.makedirs(locales, exist_ok=True)
        subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8", os.path.join(locales, "ru_RU.UTF-8")],
                       check=True, timeout=60, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env["LOCPATH"] = locales
        self.env["LANG"] = "ru_RU.UTF-8"
        self.env["LANGUAGE"] = "ru"

    def speech(self):
        config = os.path.join(self.folder, "speechd")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "libao"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\nDefaultLanguage "ru"\n')
        # libao's null device: speech is made but not heard.
        with open(os.path.join(self.env["HOME"], ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        self.start("speechd", ["speech-dispatcher", "-C", config, "-s", "-t", "0"])
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        deadline = time.time() + 20
        while not os.path.exists(socket) and time.time() < deadline:
            time.sleep(0.1)
        if not os.path.exists(socket):
            raise Fail("speech-dispatcher did not start")

    def orca(self):
        self.log = os.path.join(self.folder, "orca.log")
        prefs = os.path.join(self.folder, "orca")
        os.makedirs(prefs, exist_ok=True)
        # Orca refuses to start beside another Orca process of the same
        # user (of another session, another test run; found by its name
        # "orca"), and would kill it if told to replace it. This one runs
        # through the interpreter and does not take the name, so that it
        # neither blocks nor is blocked.
        # Orca writes its log through a block buffer, so that what it said
        # would reach the file steps later; the log is opened line-buffered.
        launcher = ("import builtins, runpy, sys, types\n"
                    "sys.modules['setproctitle'] = types.SimpleNamespace(setproctitle=lambda name: None)\n"
                    "log, plain = sys.argv[1], builtins.open\n"
                    "def opened(file, mode='r', *args, **kwargs):\n"
                    "    if file == log and 'w' in mode:\n"
                    "        return plain(file, mode, buffering=1, encoding='utf-8')\n"
                    "    return plain(file, mode, *args, **kwargs)\n"
                    "builtins.open = opened\n"
                    "sys.argv = ['/usr/bin/orca'] + sys.argv[2:]\n"
                    "runpy.run_path('/usr/bin/orca', run_name='__main__')\n")
        self.start("orca", ["/usr/bin/python3", "-c", launcher, self.log, "-u", prefs, "--debug-file=" + self.log])
        deadline = time.time() + 30
        while time.time() < deadline:
            if "Чтение с экрана включено" in self.speech_text():
                return
            time.sleep(0.2)
        raise Fail("Orca did not come up (no 'Чтение с экрана включено' in its log)")

    def speech_text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def spoken(self):
        return SPEECH.findall(self.speech_text())

    def run_program(self):
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        self.app = self.start("program", [self.program], env=env)

    def program_ended(self, timeout):
        try:
            self.app.wait(timeout)
            return True
        except subprocess.TimeoutExpired:
            return False

    def files_named(self, pattern):
        """The files of the road's folder (its home, its temporary folder)
        whose names match, newest first."""
        found = []
        for top in (self.env["HOME"], self.env["TMPDIR"]):
            for folder, _, names in os.walk(top):
                found += [os.path.join(folder, name) for name in names if re.fullmatch(pattern, name)]
        return sorted(found, key=os.path.getmtime, reverse=True)


# --- What the program shows, read over AT-SPI ---------------------------------


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APPLICATION:
            return app
    return None


def walk(node, found, depth=0):
    if node is None or depth > 40:
        return
    found.append(node)
    try:
        count = node.get_child_count()
    except Exception:
        return
    for i in range(count):
        walk(node.get_child_at_index(i), found, depth + 1)


def objects():
    app = application()
    found = []
    if app is not None:
        for i in range(app.get_child_count()):
            walk(app.get_child_at_index(i), found)
    return found


def has(node, state):
    try:
        return node.get_state_set().contains(state)
    except Exception:
        return False


def on_screen(node):
    """Showing, and so is every container up to the window (an option of a
    hidden frame may still tell of its focus)."""
    depth = 0
    while node is not None and depth < 40:
        try:
            if node.get_role() == Atspi.Role.APPLICATION:
                return True
        except Exception:
            return False
        if not has(node, Atspi.StateType.SHOWING):
            return False
        node = node.get_parent()
        depth += 1
    return False


def focused():
    for node in objects():
        if has(node, Atspi.StateType.FOCUSED) and on_screen(node):
            return node
    return None


def focused_name():
    node = focused()
    return (node.get_name() or "") if node else ""


ITEM_TEXT_NAMES = {"Вопрос", "Утверждение", "Слово", "Пункт анкеты", "Педагогическая ситуация", "Задание"}


def item_text():
    """The text of the item on screen: the question, statement, word, ..."""
    for node in objects():
        try:
            if node.get_name() in ITEM_TEXT_NAMES and on_screen(node):
                if "Text" in node.get_interfaces():
                    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
        except Exception:
            continue
    return ""


def current_tab():
    """The name of the selected tab on screen."""
    for node in objects():
        try:
            if node.get_role() == Atspi.Role.PAGE_TAB and has(node, Atspi.StateType.SELECTED) and on_screen(node):
                return node.get_name() or "(a tab without a name)"
        except Exception:
            continue
    return "(no selected tab)"


def one_line(text):
    return " ".join(text.split())


def start_of(text, length=40):
    """The first words of a text as the speech carries them."""
    words = one_line(text)
    return words[:length]


# --- Keys -------------------------------------------------------------------


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "120"] + list(names), check=True, timeout=30)


def window_key(name):
    """A key that opens or closes a window, pressed and released at once.
    Orca looks for the active window again at a key's release: when the
    program's new window is active by then, Orca takes it for the window it
    already knows and leaves out its arrival (a box's text went unsaid).
    A person's release comes a tenth of a second after the press; the road's
    comes before the program has answered the press."""
    subprocess.run(["xdotool", "key", "--delay", "0", name], check=True, timeout=30)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True, timeout=60)


# --- The steps ----------------------------------------------------------------


class Road:
    def __init__(self, desktop):
        self.desktop = desktop
        self.failures = []
        self.number = 0
        self.deadline = time.time() + ROAD_BUDGET
        # What the step before heard: the screen reader may say a line of it
        # again a moment later (the notices come a quarter second after the
        # keys, later on a busy machine).
        self.before = set()

    def heard_since(self, mark):
        return [one_line(line) for line in self.desktop.spoken()[mark:]]

    def settle(self, mark, wanted, timeout):
        """Waits until every wanted piece (in order) is in the speech since
        mark, and the speech has gone quiet; returns the speech heard."""
        deadline = time.time() + timeout
        last_count, last_change = -1, time.time()
        while True:
            heard = self.heard_since(mark)
            if len(heard) != last_count:
                last_count, last_change = len(heard), time.time()
            complete = contains_in_order(" | ".join(heard), [flat(w) for w in wanted])
            if complete and time.time() - last_change >= QUIET:
                return heard, True
            if time.time() > deadline:
                return heard, complete
            time.sleep(0.1)

    def step(self, title, action, wanted=(), unwanted=(), once=(), timeout=STEP_TIMEOUT):
        """One row of the table: the keys, then what must be heard (texts or
        functions giving the text from the window's state once the keys are
        done), what must not, and what must be heard in one utterance only
        (the same utterance said again is a repeat, not a second reading).
        A line that repeats one of the step before is no noise of this step;
        what must be heard must be heard all the same."""
        self.number += 1
        if self.number > globals().get("LIMIT", 1000):
            raise SystemExit(0)
        if time.time() > self.deadline:
            raise Fail("the road took longer than %d seconds" % ROAD_BUDGET)
        mark = len(self.desktop.spoken())
        if action:
            action()
        time.sleep(0.3)
        texts = [w() if callable(w) else w for w in wanted]
        heard, complete = self.settle(mark, texts, timeout)
        # A text that names the window's state is asked again once the
        # speech has settled: the window may have changed after the keys.
        if not complete:
            texts = [w() if callable(w) else w for w in wanted]
            complete = contains_in_order(" | ".join(heard), [flat(t) for t in texts])
        spoken = " | ".join(heard)
        fresh = " | ".join(line for line in heard if line not in self.before)
        self.before = set(heard)
        problems = []
        if not complete:
            problems.append("expected, in this order: " + " … ".join(
                " or ".join(repr(c) for c in t) if isinstance(t, tuple) else repr(t) for t in texts))
        for piece in unwanted:
            if piece in fresh:
                problems.append("not expected: %r" % piece)
        for piece in once:
            utterances = {line for line in heard if one_line(piece) in line}
            if len(utterances) != 1:
                problems.append("expected in one utterance, heard in %d: %r" % (len(utterances), piece))
        status = "ok  " if not problems else "FAIL"
        print("%s %2d. %s\n       heard: %s" % (status, self.number, title, spoken or "(nothing)"))
        for problem in problems:
            print("       " + problem)
        if problems:
            self.failures.append(title)
        sys.stdout.flush()
        return spoken

    def check_roles(self, title):
        """No object below a window reports a window role: a screen reader
        takes the innermost one for the window and, finding it never active,
        drops every focus change inside it."""
        self.number += 1
        wrong = []
        app = application()
        for i in range(app.get_child_count() if app else 0):
            window = app.get_child_at_index(i)
            found = []
            for j in range(window.get_child_count() if window else 0):
                walk(window.get_child_at_index(j), found)
            for node in found:
                try:
                    if node.get_role() in WINDOW_ROLES:
                        wrong.append("%s '%s' in '%s'" % (node.get_role_name(), node.get_name(), window.get_name()))
                except Exception:
                    continue
        status = "ok  " if app and not wrong else "FAIL"
        print("%s %2d. %s\n       windows: %d%s" % (status, self.number, title, app.get_child_count() if app else 0,
                                                   "".join("\n       window role inside: " + w for w in wrong)))
        if status != "ok  ":
            self.failures.append(title)

    def press_until(self, key, heard, limit=14):
        """Presses a key until the screen reader says `heard` (the way to a
        control, not a step of its own)."""
        for _ in range(limit):
            mark = len(self.desktop.spoken())
            keys(key)
            deadline = time.time() + 3
            while time.time() < deadline:
                if any(heard in line for line in self.heard_since(mark)):
                    time.sleep(QUIET)
                    self.before = set(self.heard_since(mark))
                    return True
                time.sleep(0.1)
        raise Fail("%s never reached '%s'" % (key, heard))


def contains_in_order(spoken, pieces):
    """Each piece (a text, or a tuple of texts any of which will do) comes
    after the one before."""
    at = 0
    for piece in pieces:
        choices = piece if isinstance(piece, tuple) else (piece,)
        places = [(spoken.find(choice, at), choice) for choice in choices]
        places = [(found, choice) for found, choice in places if found >= 0]
        if not places:
            return False
        found, choice = min(places)
        at = found + len(choice)
    return True


def flat(piece):
    if isinstance(piece, tuple):
        return tuple(one_line(choice) for choice in piece)
    return one_line(piece)


CHOICE_INSTRUCTION = ("Выбранный файл содержит данные нескольких аттестуемых. "
                      "Укажите с ответами какого аттестуемого Вы будете работать.")
OTHER_PERSONS = [("Петрова", "Анна", "Сергеевна", "Лицей 2"), ("Иванова", "Мария", "Павловна", "Гимназия 1")]


def several_persons(saved):
    """An answer file of three persons made from one the program saved: its
    person, then two more with the same answers and other names. Returns
    the file's text and the persons' lines as the person choice shows them
    (organization, last name, first name, patronymic)."""
    with open(saved, encoding="utf-8", newline="") as source:
        text = source.read()
    block = re.search(r"\t<person>.*?</person>", text, re.S)
    if not block:
        raise Fail("no person in the saved file %s" % saved)
    person = block.group(0)

    def field(name):
        found = re.search(r"<%s>(.*?)</%s>" % (name, name), person, re.S)
        return found.group(1) if found else ""

    def renamed(last, first, patronymic, organization):
        copy = person
        for name, value in (("last", last), ("first", first), ("patronymic", patronymic),
                            ("organization", organization)):
            copy = re.sub(r"<%s>.*?</%s>" % (name, name), "<%s>%s</%s>" % (name, value, name), copy, count=1)
        return copy

    persons = [(field("last"), field("first"), field("patronymic"), field("organization"))] + OTHER_PERSONS
    blocks = [person] + [renamed(*other) for other in OTHER_PERSONS]
    contents = text[:block.start()] + "\r\n".join(blocks) + text[block.end():]
    lines = [" ".join((organization, last, first, patronymic)) for last, first, patronymic, organization in persons]
    return contents, persons, lines


def walk_the_road(road):
    if os.environ.get("ROAD_STEPS"):
        globals()["LIMIT"] = int(os.environ["ROAD_STEPS"])
    # The new state as the program says it (", выбрано") or as Orca says it
    # of a newly focused option ("| выбрано радио-кнопка"); never the
    # "не выбрано" that contains it.
    chosen = (", выбрано", "| выбрано")
    not_chosen = "не выбрано"
    ticked = (", отмечено", "| отмечено")
    not_ticked = "не отмечено"
    noise = ["панель с уровнями", ZERO_WIDTH, "  "]

    def question():
        return start_of(item_text())

    def option():
        return start_of(focused_name())

    # The splash: its title and its instruction.
    road.step("the splash says its title and what to do", road.desktop.run_program,
              ["Аттестация педагогических работников", "Для начала работы нажмите любую клавишу"])
    road.step("a key opens the main window on the last name", lambda: window_key("space"),
              ["Персональные данные", "Фамилия", "текст"], unwanted=noise + ["уведомление."])
    type_text("Соколова")
    road.step("Tab to the first name: said by its label", lambda: keys("Tab"), ["Имя"], unwanted=noise)
    type_text("Елена")
    road.step("Tab to the patronymic", lambda: keys("Tab"), ["Отчество"])
    type_text("Викторовна")
    road.step("the position list is read with the position it shows", lambda: keys("Tab"),
              ["Должность", "Директор общеобразовательного учреждения"])
    road.step("a position picked with Down is said", lambda: keys("Down"),
              ["Должность", "Учитель или преподаватель общеобр. дисциплин"])
    road.step("Tab to the organization", lambda: keys("Tab"), ["Организация"])
    type_text("Школа 5")
    road.press_until("Tab", "Начать тестирование нажимаемая кнопка")

    # The testing window: every item of every kind, answered with the
    # digits and left with Alt+Right.
    road.step("the testing opens on item 1: tab, test, question, focused option", lambda: window_key("Return"),
              ["Вкладка", "Тест", "Задание 1 из 2", question, option, not_chosen],
              unwanted=noise)
    road.step("digit 2 picks the second option, said as chosen", lambda: keys("2"), [option, chosen])
    road.check_roles("every window's tree over AT-SPI: no window role below the window")
    road.press_until("Tab", "Выход нажимаемая кнопка")
    road.step("Выход names the unanswered item in a question box", lambda: window_key("Return"),
              ["Необходимо ответить на все вопросы", "Вы не ответили на вопрос №2", "Продолжить тестирование",
               "Да"], unwanted=[ZERO_WIDTH])
    road.step("Yes goes on at item 2, said with its question", lambda: window_key("Return"),
              ["Задание 2 из 2", question, option, not_chosen], unwanted=noise)
    road.step("digit 1 on the option that has the focus already: said as chosen", lambda: keys("1"),
              [option, chosen])
    road.step("F2 says where the person is and how far", lambda: keys("F2"),
              ["Вкладка", "Тест", "Задание 2 из 2", "Отвечено всего: 2 из 18"])
    road.step("Alt+Right: the next tab, the computer-science task and its first entry",
              lambda: keys("alt+Right"),
              ["Вкладка", "Тест", "Задание 1 из 2", question, "1)", not_ticked],
              unwanted=noise)
    road.step("digit 1 ticks the first entry, said with its text", lambda: keys("1"), ["1)", ticked])
    road.step("Space unticks it", lambda: keys("space"), ["1)", not_ticked])
    road.step("Down reads the next entry with its text", lambda: keys("Down"), ["2)", not_ticked])
    road.step("Space ticks it", lambda: keys("space"), ["2)", ticked])
    road.step("Alt+Right: item 2 of the task", lambda: keys("alt+Right"),
              ["Задание 2 из 2", question, "1)", not_ticked], unwanted=["Вкладка", "Тест "])
    road.step("digit 3 ticks the third entry", lambda: keys("3"), ["3)", ticked])
    # The other kinds of the tab, two items each.
    for kind in range(6):
        road.step("Alt+Right: the next test (%d of the tab), item 1, its focused option" % (kind + 2),
                  lambda: keys("alt+Right"), ["Тест", "Задание 1 из 2", question, option, not_chosen],
                  unwanted=noise + ["Вкладка"])
        road.step("digit 1 picks its first option", lambda: keys("1"), [option, chosen])
        road.step("Alt+Right: item 2 of the same test, the focus on the same option",
                  lambda: keys("alt+Right"), ["Задание 2 из 2", question, option, not_chosen],
                  unwanted=["Тест "])
        road.step("digit 2 picks its second option", lambda: keys("2"), [option, chosen])
    road.step("Alt+Right: the self-rating tab", lambda: keys("alt+Right"),
              ["Вкладка", "Тест", "Задание 1 из 2", question, option, not_chosen],
              unwanted=noise)
    road.step("digit 3 rates the item", lambda: keys("3"), [option, chosen])
    road.step("Alt+Right: the last item", lambda: keys("alt+Right"), ["Задание 2 из 2", question, option])
    road.step("digit 2 rates it", lambda: keys("2"), [option, chosen])
    road.step("Ctrl+Tab says the tab it goes to", lambda: keys("ctrl+Tab"),
              ["Вкладка", "Задание 1 из 2"])
    road.step("F2: everything answered", lambda: keys("F2"), ["Отвечено всего: 18 из 18"])
    # The tab bar, before "Выход" in the order of Tab: its own name, then its
    # current tab; the arrows change the tab.
    road.press_until("shift+Tab", "Выход нажимаемая кнопка")
    road.step("Shift+Tab to the tab bar: «Группы тестов», then the current tab", lambda: keys("shift+Tab"),
              ["Группы тестов", "список вкладок", current_tab], unwanted=noise)
    road.step("Right on the tab bar: the next tab by its name, then where it leads", lambda: keys("Right"),
              [lambda: current_tab() + " вкладка", lambda: "Вкладка " + current_tab(), "Задание 1 из 2", question],
              unwanted=["Группы тестов"])
    road.step("Left: back to the first tab", lambda: keys("Left"),
              [lambda: current_tab() + " вкладка", lambda: "Вкладка " + current_tab(), "Задание 1 из 2"])
    # The lists of the tab: their entry said on the way in and when the keys
    # change it.
    road.step("Ctrl+Tab to the tab of several tests", lambda: keys("ctrl+Tab"), ["Вкладка", "Тест", "Задание 1 из 2"])
    road.press_until("shift+Tab", "Тест: выпадающий список")
    road.step("Down in the test list: the next test, its item, and the list's new entry", lambda: keys("Down"),
              ["Тест", "Задание 1 из 2", question, "Тест, "], unwanted=["Вкладка"])
    road.press_until("Tab", "Задание №: выпадающий список")
    road.step("Down in the item list: item 2 and the list's entry", lambda: keys("Down"),
              ["Задание 2 из 2", question, "Задание №, 2"], unwanted=["Тест "])

    # Leaving with everything answered: the question, the save, its message.
    auto_saves = road.desktop.files_named(r"Evaluation\.tmp")
    if not auto_saves:
        raise Fail("the testing left no auto-save")
    road.press_until("Tab", "Выход нажимаемая кнопка")
    road.step("Выход asks whether to save", lambda: window_key("Return"),
              ["Вы ответили на все вопросы", "Сохранить ваши ответы", "Да"])
    road.check_roles("the question box's tree as well")
    road.step("Yes saves and says so", lambda: window_key("Return"), ["Файл с ответами успешно сохранен", "OK"])
    road.step("OK returns to the main window, empty", lambda: window_key("Return"),
              ["Аттестация педагогических работников", "Фамилия"])

    # The next start finds unsaved answers of several persons (the file
    # just saved, with two more persons): the question names them, the
    # person choice reads its explanation once and each line as the arrows
    # reach it, Enter takes the person into the main window.
    saved = road.desktop.files_named(r".*\.xml")
    if not saved:
        raise Fail("the save left no answer file")
    contents, persons, lines = several_persons(saved[0])
    keys("alt+F4")
    if not road.desktop.program_ended(20):
        raise Fail("Alt+F4 did not end the program")
    with open(auto_saves[0], "w", encoding="utf-8", newline="") as auto_save:
        auto_save.write(contents)
    road.step("the next start: the splash", road.desktop.run_program,
              ["Аттестация педагогических работников", "Для начала работы нажмите любую клавишу"])
    road.step("a key: unsaved answers found, their persons named", lambda: window_key("space"),
              ["Обнаружены несохраненные ответы"] + ["Аттестуемый: %s %s %s" % p[:3] for p in persons] + ["Да"])
    road.step("Yes opens the person choice: its title and explanation once, then the list", lambda: window_key("Return"),
              ["Выбор аттестуемого", CHOICE_INSTRUCTION, "Аттестуемые", "Список"], once=[CHOICE_INSTRUCTION],
              unwanted=noise)
    road.step("Down reads the first person's line", lambda: keys("Down"), [lines[0]], unwanted=[lines[1], lines[2]])
    road.step("Down: the second person", lambda: keys("Down"), [lines[1]], unwanted=[lines[0], lines[2]])
    road.step("Down: the third person", lambda: keys("Down"), [lines[2]], unwanted=[lines[1]])
    road.step("Up: back to the second", lambda: keys("Up"), [lines[1]], unwanted=[lines[2]])
    # Her last name whole: Qt's own edit had Orca drop its last letter.
    road.step("Enter takes her: the main window with her last name", lambda: window_key("Return"),
              ["Аттестация педагогических работников", "Фамилия", "| %s." % persons[1][0]],
              unwanted=["Выбор аттестуемого"])
    road.step("Tab: her first name", lambda: keys("Tab"), ["Имя", persons[1][1]])


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    keep = None
    if "--log" in sys.argv:
        keep = sys.argv[sys.argv.index("--log") + 1]
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        print("orca_road.py: run it inside dbus-run-session")
        return 2
    # With --log the working folder is kept there: Orca's log, the output
    # of every process.
    if keep:
        shutil.rmtree(keep, ignore_errors=True)
        os.makedirs(keep)
        folder = os.path.abspath(keep)
    else:
        folder = tempfile.mkdtemp(prefix="orca-road.")
    home = os.path.join(folder, "home")
    runtime = os.path.join(folder, "runtime")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    desktop = Desktop(program, folder)
    desktop.env.update({"HOME": home, "XDG_RUNTIME_DIR": runtime, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                        "XDG_CACHE_HOME": os.path.join(home, ".cache"), "TMPDIR": os.path.join(folder, "tmp")})
    os.makedirs(desktop.env["TMPDIR"])
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))
    road = Road(desktop)
    status = 0
    try:
        try:
            desktop.x_server()
            desktop.russian_locale()
            desktop.speech()
            desktop.orca()
        except (Fail, subprocess.SubprocessError, OSError) as failure:
            print("orca_road.py: the screen reader could not be started: %s" % failure)
            status = 2
        if status == 0:
            try:
                walk_the_road(road)
            except Fail as failure:
                print("orca_road.py: %s" % failure)
                road.failures.append(str(failure))
            if road.failures:
                print("\n%d of %d steps did not hear what they expected." % (len(road.failures), road.number))
                status = 1
            else:
                print("\nall %d steps heard what they expected." % road.number)
    finally:
        desktop.stop()
        if not keep:
            shutil.rmtree(folder, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
