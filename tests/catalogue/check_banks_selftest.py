#!/usr/bin/env python3
"""Self-test of scripts/check-banks.py: each refusal fires on a small bank
that has just that fault (bank-check/<case>/), and a clean set passes."""

import io
import sys
import types
import unittest
from contextlib import redirect_stdout
from pathlib import Path

HERE = Path(__file__).resolve().parent
SCRIPT = HERE.parent.parent / "scripts" / "check-banks.py"
FIXTURES = HERE / "bank-check"

# The check's file name has a hyphen, so it is loaded by hand; run from the
# build, it must leave no compiled copy in the sources.
sys.dont_write_bytecode = True
check_banks = types.ModuleType("check_banks")
check_banks.__file__ = str(SCRIPT)
exec(compile(SCRIPT.read_text(encoding="utf-8"), str(SCRIPT), "exec"), check_banks.__dict__)


def run_check(case):
    output = io.StringIO()
    with redirect_stdout(output):
        status = check_banks.main([str(FIXTURES / case)])
    return status, [line[len("error: ") :] for line in output.getvalue().splitlines() if line.startswith("error: ")]


class CheckBanksTest(unittest.TestCase):
    # case folder -> the errors the check must report, all of them and no others.
    CASES = {
        "clean": [],
        "latin-in-cyrillic": [
            "SchoolTeacher/Psychology1.json: record 1, string 0: "
            "the word 'в\u006fкруг' mixes Cyrillic and Latin letters (Latin 'o')"
        ],
        "length-cue-options": [
            "SchoolTeacher/Professional.json: the longest alternative is more than 30% longer than the next "
            "in 2 of 8 records (25%, at most 10% allowed): records 2, 5"
        ],
        "length-cue-actions": [
            "SchoolTeacher/PedagogicalProblems.json: the longest alternative is more than 30% longer than the "
            "next in 1 of 4 records (25%, at most 10% allowed): records 3"
        ],
        "length-cue-tasks": [
            "SchoolTeacher/ComputerScience.json: the longest option of a task is more than 30% longer than the "
            "next in 1 of 4 tasks (25%, at most 10% allowed): records 3"
        ],
        "wrong-record-size": [
            "TeacherCommon/Psychology2.json: record 2 has 3 strings, expected 4",
            "TeacherCommon/Psychology2.json: 7 strings, expected 8",
        ],
    }

    def test_each_fault_is_refused_and_a_clean_set_passes(self):
        self.assertEqual(sorted(p.name for p in FIXTURES.iterdir()), sorted(self.CASES))
        for case, expected in self.CASES.items():
            with self.subTest(case=case):
                status, errors = run_check(case)
                self.assertEqual(errors, expected)
                self.assertEqual(status, 1 if expected else 0)

    def test_missing_banks_fail_only_when_all_are_required(self):
        output = io.StringIO()
        with redirect_stdout(output):
            self.assertEqual(check_banks.main([str(FIXTURES / "clean")]), 0)
            self.assertEqual(check_banks.main(["--require-all", str(FIXTURES / "clean")]), 1)

    def test_words_mixing_scripts(self):
        rows = [
            ("Latin o inside a Russian word", "дети вокруг стола".replace("вокруг", "в\u006fкруг"), ["в\u006fкруг"]),
            ("Latin C opening a Russian word", "\u0043оответствие", ["\u0043оответствие"]),
            ("Latin p inside, Latin e at the end", "\u0070уководител\u0065", ["\u0070уководител\u0065"]),
            ("a Latin word beside Russian ones", "документ Microsoft Word", []),
            ("a hyphen parts the scripts", "Wi-Fi-сеть и e-mail", []),
            ("Roman numerals and digits", "XXI век, 31к", []),
            ("Russian only, with ё", "ёлка Ёж", []),
        ]
        for name, text, mixed in rows:
            with self.subTest(name):
                self.assertEqual(check_banks.mixed_script_words(text), mixed)

    def test_length_cue(self):
        rows = [
            ("equal", ["а" * 10, "б" * 10, "в" * 10], False),
            ("exactly 30% longer", ["а" * 13, "б" * 10, "в" * 4], False),
            ("just over 30% longer", ["а" * 131, "б" * 100, "в" * 100], True),
            ("the longest need not be first", ["а" * 10, "б" * 20, "в" * 10], True),
            ("two equally long", ["а" * 30, "б" * 30, "в" * 5], False),
        ]
        for name, alternatives, cue in rows:
            with self.subTest(name):
                self.assertEqual(check_banks.gives_length_cue(alternatives), cue)

    def test_task_options(self):
        rows = [
            ("question, then three options", "Что верно? Укажите один ответ.\n1) Первое\n2) Второе\n3) Третье",
             ["Первое", "Второе", "Третье"]),
            ("a number inside the question is no option", "В 2) классе? Укажите один ответ.\n1) Да\n2) Нет",
             ["Да", "Нет"]),
            ("a parenthesis inside an option stays", "Что? Укажите один ответ.\n1) Слайды (например, Impress)\n2) Текст",
             ["Слайды (например, Impress)", "Текст"]),
            ("no options", "Что верно? Укажите один ответ.", []),
        ]
        for name, text, options in rows:
            with self.subTest(name):
                self.assertEqual(check_banks.task_options(text), options)


if __name__ == "__main__":
    unittest.main()
