#!/usr/bin/env python3
"""Validates the item banks under src/catalogue/banks.

Every bank is a JSON file banks/<Module>/<Test>.json holding
{"module": ..., "test": ..., "records": [[...], ...]}. The checks: the file
is UTF-8 JSON whose texts all fit Windows-1251 (the program's text code
page), module and test match the path, every record has the size of its
test kind, the bank has its fixed number of strings, the coded kinds carry
their codes in order, no string is empty, line breaks are CR LF (single LF
inside computer-science task texts), and no text repeats within a bank
(except UDODTeacher's computer-science bank, whose second variant block
repeats the first on purpose).

Usage: check-banks.py [--require-all] [banks folder]
With --require-all a bank that is missing from the catalogue is an error;
otherwise missing banks are only listed.
"""

import json
import re
import sys
from pathlib import Path

# File stem -> (test names accepted in the "test" field, strings per record,
# strings in the bank).
KINDS = {
    "Professional": (("Professional",), 5, 40),
    "ComputerScience": (("Computer science",), 3, 12),
    "PedagogicalProblems": (("Pedagogical problems",), 8, 32),
    "LessonValue": (("Lesson value",), 2, 4),
    "Psychology1": (("Psychology 1",), 1, 2),
    "Psychology2": (("Psychology 2", "DSH-4"), 4, 8),
    "Psychology3": (("Psychology 3",), 2, 4),
    "EducationalProcess": (("Educational process",), 2, 4),
    "SelfRate": (("Self rate",), 1, 2),
    "DSH1": (("DSH-1",), 2, 4),
    "DSH2": (("DSH-2",), 2, 4),
    "DSH3": (("DSH-3",), 1, 2),
    "DSH4": (("DSH-4", "Psychology 2"), 4, 8),
}

TEACHER_BANKS = [
    "Professional",
    "ComputerScience",
    "LessonValue",
    "Psychology1",
    "Psychology3",
    "EducationalProcess",
    "PedagogicalProblems",
    "SelfRate",
]

# Which banks each module owns. The shared bank serves "Psychology 2" and
# "DSH-4"; it may be filed under either name.
MODULE_BANKS = {
    "SchoolManager": ["Professional", "DSH1", "DSH2", "DSH3"],
    "SchoolTeacher": TEACHER_BANKS,
    "DOUTeacher": [
        "Professional",
        "ComputerScience",
        "LessonValue",
        "Psychology1",
        "EducationalProcess",
        "SelfRate",
    ],
    "UDODTeacher": TEACHER_BANKS,
    "UNPOTeacher": TEACHER_BANKS,
    "USPOTeacher": TEACHER_BANKS,
    "TeacherCommon": [("Psychology2", "DSH4")],
}

# Codes in bank order: variant 1 of items 1 and 2, variant 2 of items 1
# and 2, and so on.
PROFESSIONAL_CODES = {
    "SchoolManager": (["161", "282", "163", "284"], ["171", "292", "173", "294"]),
    "SchoolTeacher": (["101", "112", "123", "122"], ["102", "113", "113", "102"]),
    "DOUTeacher": (["111", "123", "135", "147"], ["112", "124", "136", "148"]),
    "UDODTeacher": (["911", "923", "935", "947"], ["912", "924", "936", "948"]),
    "UNPOTeacher": (["911", "923", "935", "947"], ["912", "924", "936", "948"]),
    "USPOTeacher": (["826", "827", "825", "828"], ["816", "815", "817", "818"]),
}

K = "\u043a"  # Cyrillic ka
COMPUTER_SCIENCE_CODES = {
    "SchoolTeacher": (["31" + K, "32" + K], ["33" + K, "34" + K]),
    "DOUTeacher": (["31" + K, "32" + K], ["33" + K, "34" + K]),
    "UDODTeacher": (["31" + K, "31" + K], ["33" + K, "33" + K]),
    "UNPOTeacher": (["31" + K, "32" + K], ["33" + K, "34" + K]),
    "USPOTeacher": (["31" + K, "32" + K], ["33" + K, "34" + K]),
}

PEDAGOGICAL_SUFFIX = {
    "SchoolTeacher": "",
    "UDODTeacher": "\u0430",
    "UNPOTeacher": "\u0431",
    "USPOTeacher": "\u0432",
}

# The abbreviation that the "Professional" hint of each module explains.
ABBREVIATION = {
    "SchoolManager": "ОУ",
    "SchoolTeacher": "ОУ",
    "DOUTeacher": "ДОУ",
    "UDODTeacher": "УДОД",
    "UNPOTeacher": "УНПО",
    "USPOTeacher": "УСПО",
}

ONE_ANSWER = "Укажите один ответ."
ALL_ANSWERS = "Укажите все верные ответы."


def bank_codes(item_codes):
    """Interleaves per-item code lists into bank order."""
    first, second = item_codes
    codes = []
    for one, two in zip(first, second):
        codes += [one, two]
    return codes


def expected_codes(module, stem):
    if stem == "Professional" and module in PROFESSIONAL_CODES:
        return bank_codes(PROFESSIONAL_CODES[module])
    if stem == "ComputerScience" and module in COMPUTER_SCIENCE_CODES:
        return bank_codes(COMPUTER_SCIENCE_CODES[module])
    if stem == "PedagogicalProblems" and module in PEDAGOGICAL_SUFFIX:
        suffix = PEDAGOGICAL_SUFFIX[module]
        return [c + suffix for c in ("1.1", "2.1", "1.2", "2.2")]
    return None


def owned_stems(module):
    stems = set()
    for entry in MODULE_BANKS.get(module, []):
        stems.update(entry if isinstance(entry, tuple) else (entry,))
    return stems


def line_break_problem(text, lone_lf_allowed):
    """Returns a description of a badly formed line break, or None."""
    for index, char in enumerate(text):
        if char == "\r" and text[index + 1 : index + 2] != "\n":
            return "lone CR"
        if char == "\n" and not lone_lf_allowed and text[index - 1 : index] != "\r":
            return "lone LF"
    return None


def check_computer_science_task(text, count, where, errors):
    if "\r" in text:
        errors.append(f"{where}: task text holds CR; its lines are separated by LF")
    lines = text.split("\n")
    option_lines = [line for line in lines if re.match(r"\d+\) ", line)]
    numbers = [int(line.split(")")[0]) for line in option_lines]
    if numbers != list(range(1, count + 1)):
        errors.append(f"{where}: option lines numbered {numbers}, expected 1 to {count}")
    if lines and re.match(r"\d+\) ", lines[0]):
        errors.append(f"{where}: task text begins with an option, not the question")
    for line in option_lines:
        if not line[line.index(")") + 1 :].strip():
            errors.append(f"{where}: empty option line {line!r}")
    question = "\n".join(lines[: len(lines) - len(option_lines)])
    if ONE_ANSWER not in question and ALL_ANSWERS not in question:
        errors.append(f"{where}: the question does not say how many answers to give")


def check_bank(path, root, errors, notes):
    relative = path.relative_to(root)
    where = str(relative)
    parts = relative.parts
    if len(parts) != 2:
        errors.append(f"{where}: expected banks/<Module>/<Test>.json")
        return None
    module, stem = parts[0], path.stem
    if module not in MODULE_BANKS:
        errors.append(f"{where}: unknown module {module!r}")
        return None
    if stem not in KINDS:
        errors.append(f"{where}: unknown bank kind {stem!r}")
        return None
    if stem not in owned_stems(module):
        errors.append(f"{where}: module {module} has no test {stem}")

    raw = path.read_bytes()
    if raw.startswith(b"\xef\xbb\xbf"):
        errors.append(f"{where}: starts with a byte-order mark")
        raw = raw[3:]
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        errors.append(f"{where}: not UTF-8 ({error})")
        return None
    try:
        data = json.loads(text)
    except json.JSONDecodeError as error:
        errors.append(f"{where}: invalid JSON ({error})")
        return None
    if "\t" in text:
        errors.append(f"{where}: holds a tab; indent with blanks")

    if not isinstance(data, dict) or set(data) != {"module", "test", "records"}:
        errors.append(f"{where}: expected exactly the keys module, test, records")
        return None
    test_names, record_size, total = KINDS[stem]
    if data["module"] != module:
        errors.append(f"{where}: module field {data['module']!r}, path says {module!r}")
    if data["test"] not in test_names:
        errors.append(f"{where}: test field {data['test']!r}, expected {test_names[0]!r}")

    records = data["records"]
    if not isinstance(records, list):
        errors.append(f"{where}: records is not a list")
        return None
    strings = []
    for number, record in enumerate(records, 1):
        if not isinstance(record, list) or not all(isinstance(s, str) for s in record):
            errors.append(f"{where}: record {number} is not a list of strings")
            return None
        if len(record) != record_size:
            errors.append(f"{where}: record {number} has {len(record)} strings, expected {record_size}")
        strings += record
    if len(strings) != total:
        errors.append(f"{where}: {len(strings)} strings, expected {total}")

    for number, record in enumerate(records, 1):
        for position, string in enumerate(record):
            spot = f"{where}: record {number}, string {position}"
            if string == "":
                errors.append(f"{spot}: empty")
                continue
            try:
                string.encode("cp1251")
            except UnicodeEncodeError as error:
                bad = string[error.start : error.end]
                errors.append(f"{spot}: {bad!r} has no Windows-1251 code")
            if string != string.strip():
                errors.append(f"{spot}: leading or trailing blank or line break")
            if "  " in string:
                errors.append(f"{spot}: double blank")
            problem = line_break_problem(string, stem == "ComputerScience" and position == 1)
            if problem:
                errors.append(f"{spot}: {problem}")

    codes = expected_codes(module, stem)
    if codes is not None:
        found = [record[0] for record in records if record]
        if found != codes:
            errors.append(f"{where}: codes {found}, expected {codes}")

    texts = []  # (record number, string) of every text that must be unique
    if stem == "ComputerScience":
        for number, record in enumerate(records, 1):
            if len(record) != 3:
                continue
            spot = f"{where}: record {number}"
            if record[2] != "3":
                errors.append(f"{spot}: option count {record[2]!r}, expected '3'")
            elif record[1]:
                check_computer_science_task(record[1], int(record[2]), spot, errors)
        if module == "UDODTeacher":
            if len(records) == 4 and records[2:] != records[:2]:
                errors.append(f"{where}: the second variant block must repeat the first")
            texts = [(n, r[1]) for n, r in enumerate(records[:2], 1) if len(r) > 1]
        else:
            texts = [(n, r[1]) for n, r in enumerate(records, 1) if len(r) > 1]
    elif codes is not None:
        # Coded kinds: everything but the code must be unique.
        texts = [(n, s) for n, r in enumerate(records, 1) for s in r[1:]]
    else:
        texts = [(n, s) for n, r in enumerate(records, 1) for s in r]
    seen = {}
    for number, string in texts:
        if string in seen:
            errors.append(f"{where}: record {number} repeats a text of record {seen[string]}: {string[:60]!r}")
        else:
            seen[string] = number

    if stem == "Professional" and module in ABBREVIATION:
        own = ABBREVIATION[module]
        questions = " ".join(r[1] for r in records if len(r) > 1)
        body = " ".join(s for r in records for s in r[1:])
        if not re.search(rf"(?<!\w){own}(?!\w)", questions):
            errors.append(f"{where}: no question uses the abbreviation {own}")
        for other in set(ABBREVIATION.values()) - {own}:
            if re.search(rf"(?<!\w){other}(?!\w)", body):
                errors.append(f"{where}: uses {other}, but its hint explains {own}")

    notes.append(f"{where}: {len(records)} records, {len(strings)} strings")
    return module, stem, data


def main(argv):
    require_all = "--require-all" in argv
    arguments = [a for a in argv if a != "--require-all"]
    if arguments:
        root = Path(arguments[0])
    else:
        root = Path(__file__).resolve().parent.parent / "src" / "catalogue" / "banks"
    if not root.is_dir():
        print(f"no banks folder at {root}")
        return 1

    errors, notes = [], []
    found = {}
    for path in sorted(root.rglob("*")):
        if path.is_dir():
            continue
        if path.suffix != ".json":
            errors.append(f"{path.relative_to(root)}: not a bank file")
            continue
        checked = check_bank(path, root, errors, notes)
        if checked:
            module, stem, data = checked
            found[(module, stem)] = data

    missing = []
    for module, entries in MODULE_BANKS.items():
        for entry in entries:
            stems = entry if isinstance(entry, tuple) else (entry,)
            present = [s for s in stems if (module, s) in found]
            if not present:
                missing.append(f"{module}/{stems[0]}.json")
            elif len(present) > 1:
                errors.append(f"{module}: shared bank filed twice: {present}")

    self_rates = {m: d["records"] for (m, s), d in found.items() if s == "SelfRate"}
    if len(set(json.dumps(r, ensure_ascii=False) for r in self_rates.values())) > 1:
        errors.append("SelfRate: the banks of the positions differ; they hold the same rating points")

    for note in notes:
        print("ok   " + note if not any(e.startswith(note.split(":")[0] + ":") for e in errors) else "FAIL " + note)
    if missing:
        label = "FAIL missing: " if require_all else "not yet present: "
        print(label + ", ".join(missing))
    for error in errors:
        print("error: " + error)
    if require_all:
        errors += missing
    print(f"{len(found)} banks checked, {len(missing)} missing, {len(errors)} errors")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
