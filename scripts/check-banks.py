#!/usr/bin/env python3
"""Validates the item banks under src/catalogue/banks.

Which banks there are comes from src/catalogue/BankInventory.json, and the
layout of each test's records (the role of every string, the variants)
from the table of test kinds, src/model/TestKinds.json: the program reads
the same two files. Every bank is a JSON file banks/<Module>/<Test>.json
holding {"module": ..., "test": ..., "records": [[...], ...]}.

The checks: the file is UTF-8 JSON whose texts all fit Windows-1251 (the
program's text code page), module and test match the path, every record
has one string per role of its kind, the bank its fixed number of strings,
the coded kinds carry their codes in order, no string is empty, line breaks
are CR LF (single LF inside computer-science task texts), no text repeats
within a bank (except UDODTeacher's computer-science bank, whose second
variant block repeats the first on purpose), no word mixes Cyrillic and
Latin letters (a Latin "о" in a Russian word looks right and reads wrong),
and the intended answer is not given away by its length: in the kinds
whose records offer alternatives of which one is meant (options, actions),
at most one record in ten may have a longest alternative more than 30%
longer than the next longest, and by the same rule at most one
computer-science task in ten (each distinct task text counted once) may
have a longest option line ("1) ...", "2) ...") more than 30% longer than
the next. The share is reported for every such bank.

Usage: check-banks.py [--require-all] [banks folder]
With --require-all a bank that is missing from the catalogue is an error;
otherwise missing banks are only listed.
"""

import json
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"
KINDS_FILE = SOURCE / "model" / "TestKinds.json"
INVENTORY_FILE = SOURCE / "catalogue" / "BankInventory.json"

# Roles with a meaning to the checks below (the others are plain texts).
CODE = "code"
TASK = "task"
OPTION_COUNT = "option count"
# The alternatives of a record of which one is the intended answer.
ALTERNATIVE_ROLES = ("option", "action")

# The length cue: a longest alternative more than CUE_EXCESS percent longer
# than the next longest, in more than CUE_SHARE percent of a bank's records.
CUE_EXCESS = 30
CUE_SHARE = 10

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

# Every computer-science task in the catalogue offers three options.
TASK_OPTIONS = "3"

ONE_ANSWER = "Укажите один ответ."
ALL_ANSWERS = "Укажите все верные ответы."

WORD = re.compile(r"[^\W\d_]+")
CYRILLIC = re.compile(r"[\u0400-\u04ff]")
LATIN = re.compile(r"[A-Za-z\u00c0-\u024f]")


def load_kinds(path=KINDS_FILE):
    """The table of test kinds: test name -> (roles, variants)."""
    table = json.loads(path.read_text(encoding="utf-8"))
    return {kind["name"]: (list(kind["roles"]), kind["variants"]) for kind in table["kinds"]}


def load_inventory(kinds, path=INVENTORY_FILE):
    """The banks of the catalogue: (module, file stem) -> (test name, strings in the bank)."""
    inventory = json.loads(path.read_text(encoding="utf-8"))
    items = inventory["itemsPerBank"]
    banks = {}
    for entry in inventory["modules"]:
        for test in entry["tests"]:
            roles, variants = kinds[test]
            banks[(entry["module"], file_stem(test))] = (test, len(roles) * variants * items)
    return banks


def file_stem(test):
    """The file name form of a test name, as the program forms it: "DSH-1" -> "DSH1", "Self rate" -> "SelfRate"."""
    words = test.split(" ")
    return "".join([words[0]] + [word[:1].upper() + word[1:] for word in words[1:]]).replace("-", "")


def bank_codes(item_codes):
    """Interleaves per-item code lists into bank order."""
    first, second = item_codes
    codes = []
    for one, two in zip(first, second):
        codes += [one, two]
    return codes


def expected_codes(module, test):
    if test == "Professional" and module in PROFESSIONAL_CODES:
        return bank_codes(PROFESSIONAL_CODES[module])
    if test == "Computer science" and module in COMPUTER_SCIENCE_CODES:
        return bank_codes(COMPUTER_SCIENCE_CODES[module])
    if test == "Pedagogical problems" and module in PEDAGOGICAL_SUFFIX:
        suffix = PEDAGOGICAL_SUFFIX[module]
        return [c + suffix for c in ("1.1", "2.1", "1.2", "2.2")]
    return None


def line_break_problem(text, lone_lf_allowed):
    """Returns a description of a badly formed line break, or None."""
    for index, char in enumerate(text):
        if char == "\r" and text[index + 1 : index + 2] != "\n":
            return "lone CR"
        if char == "\n" and not lone_lf_allowed and text[index - 1 : index] != "\r":
            return "lone LF"
    return None


def mixed_script_words(text):
    """The words of the text that hold both Cyrillic and Latin letters."""
    return [word for word in WORD.findall(text) if CYRILLIC.search(word) and LATIN.search(word)]


def gives_length_cue(alternatives):
    """Whether the longest alternative is more than CUE_EXCESS percent longer than the next longest."""
    lengths = sorted((len(text) for text in alternatives), reverse=True)
    return len(lengths) > 1 and lengths[0] * 100 > lengths[1] * (100 + CUE_EXCESS)


def task_options(text):
    """The options of a computer-science task: its lines "1) ...", "2) ...", without the numbers."""
    return [line[line.index(")") + 1 :].strip() for line in text.split("\n") if re.match(r"\d+\) ", line)]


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


def check_bank(path, root, kinds, inventory, errors, notes):
    relative = path.relative_to(root)
    where = str(relative)
    parts = relative.parts
    if len(parts) != 2:
        errors.append(f"{where}: expected banks/<Module>/<Test>.json")
        return None
    module, stem = parts[0], path.stem
    if module not in {m for m, _ in inventory}:
        errors.append(f"{where}: unknown module {module!r}")
        return None
    if (module, stem) not in inventory:
        errors.append(f"{where}: module {module} has no bank {stem}")
        return None
    test, total = inventory[(module, stem)]
    roles, _ = kinds[test]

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
    if data["module"] != module:
        errors.append(f"{where}: module field {data['module']!r}, path says {module!r}")
    if data["test"] != test:
        errors.append(f"{where}: test field {data['test']!r}, expected {test!r}")

    records = data["records"]
    if not isinstance(records, list):
        errors.append(f"{where}: records is not a list")
        return None
    strings = []
    for number, record in enumerate(records, 1):
        if not isinstance(record, list) or not all(isinstance(s, str) for s in record):
            errors.append(f"{where}: record {number} is not a list of strings")
            return None
        if len(record) != len(roles):
            errors.append(f"{where}: record {number} has {len(record)} strings, expected {len(roles)}")
        strings += record
    if len(strings) != total:
        errors.append(f"{where}: {len(strings)} strings, expected {total}")
    # The role of each string of the records of the right size.
    whole = [(number, record) for number, record in enumerate(records, 1) if len(record) == len(roles)]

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
            for word in mixed_script_words(string):
                latin = "".join(LATIN.findall(word))
                errors.append(f"{spot}: the word {word!r} mixes Cyrillic and Latin letters (Latin {latin!r})")
            is_task = position < len(roles) and roles[position] == TASK
            problem = line_break_problem(string, is_task)
            if problem:
                errors.append(f"{spot}: {problem}")

    codes = expected_codes(module, test)
    if codes is not None:
        found = [record[0] for record in records if record]
        if found != codes:
            errors.append(f"{where}: codes {found}, expected {codes}")

    if OPTION_COUNT in roles:
        count_role, task_role = roles.index(OPTION_COUNT), roles.index(TASK)
        for number, record in whole:
            spot = f"{where}: record {number}"
            if record[count_role] != TASK_OPTIONS:
                errors.append(f"{spot}: option count {record[count_role]!r}, expected {TASK_OPTIONS!r}")
            else:
                check_computer_science_task(record[task_role], int(TASK_OPTIONS), spot, errors)

    texts = []  # (record number, string) of every text that must be unique
    cue = ""
    if TASK in roles:
        task_role = roles.index(TASK)
        unique = whole
        if module == "UDODTeacher":
            if len(records) == 4 and records[2:] != records[:2]:
                errors.append(f"{where}: the second variant block must repeat the first")
            unique = whole[: len(whole) // 2]
        texts = [(n, r[task_role]) for n, r in unique]
        # The options stand inside the task text; each distinct task counts once.
        tasks = {}
        for number, record in unique:
            tasks.setdefault(record[task_role], number)
        cued = [n for text, n in tasks.items() if gives_length_cue(task_options(text))]
        if tasks:
            share = f"{len(cued)} of {len(tasks)} tasks ({len(cued) / len(tasks):.0%})"
            cue = f", longest option over {CUE_EXCESS}% longer than the next in {share}"
            if len(cued) * 100 > len(tasks) * CUE_SHARE:
                errors.append(
                    f"{where}: the longest option of a task is more than {CUE_EXCESS}% longer than the next "
                    f"in {share[:-1]}, at most {CUE_SHARE}% allowed): records {', '.join(map(str, cued))}"
                )
    else:
        texts = [(n, s) for n, r in whole for role, s in zip(roles, r) if role != CODE]
    seen = {}
    for number, string in texts:
        if string in seen:
            errors.append(f"{where}: record {number} repeats a text of record {seen[string]}: {string[:60]!r}")
        else:
            seen[string] = number

    alternatives = [i for i, role in enumerate(roles) if role in ALTERNATIVE_ROLES]
    if len(alternatives) > 1 and whole:
        cued = [n for n, r in whole if gives_length_cue([r[i] for i in alternatives])]
        share = f"{len(cued)} of {len(whole)} records ({len(cued) / len(whole):.0%})"
        cue = f", longest alternative over {CUE_EXCESS}% longer than the next in {share}"
        if len(cued) * 100 > len(whole) * CUE_SHARE:
            errors.append(
                f"{where}: the longest alternative is more than {CUE_EXCESS}% longer than the next "
                f"in {share[:-1]}, at most {CUE_SHARE}% allowed): records {', '.join(map(str, cued))}"
            )

    if test == "Professional" and module in ABBREVIATION:
        own = ABBREVIATION[module]
        question_role = roles.index("question")
        questions = " ".join(r[question_role] for _, r in whole)
        body = " ".join(s for _, r in whole for role, s in zip(roles, r) if role != CODE)
        if not re.search(rf"(?<!\w){own}(?!\w)", questions):
            errors.append(f"{where}: no question uses the abbreviation {own}")
        for other in set(ABBREVIATION.values()) - {own}:
            if re.search(rf"(?<!\w){other}(?!\w)", body):
                errors.append(f"{where}: uses {other}, but its hint explains {own}")

    notes.append(f"{where}: {len(records)} records, {len(strings)} strings{cue}")
    return module, stem, data


def main(argv):
    require_all = "--require-all" in argv
    arguments = [a for a in argv if a != "--require-all"]
    if arguments:
        root = Path(arguments[0])
    else:
        root = SOURCE / "catalogue" / "banks"
    if not root.is_dir():
        print(f"no banks folder at {root}")
        return 1
    kinds = load_kinds()
    inventory = load_inventory(kinds)

    errors, notes = [], []
    found = {}
    for path in sorted(root.rglob("*")):
        if path.is_dir():
            continue
        if path.suffix != ".json":
            errors.append(f"{path.relative_to(root)}: not a bank file")
            continue
        checked = check_bank(path, root, kinds, inventory, errors, notes)
        if checked:
            module, stem, data = checked
            found[(module, stem)] = data

    missing = [f"{module}/{stem}.json" for module, stem in inventory if (module, stem) not in found]

    self_rates = {m: d["records"] for (m, s), d in found.items() if s == file_stem("Self rate")}
    if len(set(json.dumps(r, ensure_ascii=False) for r in self_rates.values())) > 1:
        errors.append("SelfRate: the banks of the positions differ; they hold the same rating points")

    for note in notes:
        failed = any(e.startswith(note.split(":")[0] + ":") for e in errors)
        print(("FAIL " if failed else "ok   ") + note)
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
