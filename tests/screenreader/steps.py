# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader must hear on the pupil's keyboard roads through the trainer, step by
step, whatever the platform's bridge: the word lists as the build writes them and the tables
of steps that the walks (tests/atspi/walk.py on Linux, tests/uia/walk.py on Windows) play."""

import json
import re
import subprocess

EASY_BLOCK, NORMAL_BLOCK, HARD_BLOCK = 2, 12, 9
MODULE_TITLES = ["This is My House!", "I Like Food!", "Animals in Action!", "In My Toy Box!", "We Love Summer"]
WRONG_EASY = "Неправильный ответ! Попробуй ещё раз!"
WRONG_NORMAL = "Неправильный ответ!"
WRONG_HARD = "Ответ неверный. Попробуй ещё раз!"
PRAISE = "Молодец!"
NORMAL_END = "Молодец! Ты хорошо знаешь слова"


def normal(text):
    return " ".join(text.split())


def matches(wanted, text):
    return normal(text) == normal(wanted) if isinstance(wanted, str) else bool(wanted.fullmatch(text))


def put_on_keymap(letters):
    """Gives each letter a key of its own on the display's keymap, before the program starts.
    xdotool types a letter that no key carries by remapping a key for the moment, and a
    program still reading the old map on a busy machine drops that key press."""
    table = subprocess.run(["xmodmap", "-pke"], capture_output=True, text=True, check=True).stdout
    free = [int(line.split()[1]) for line in table.splitlines() if line.strip().endswith("=")]
    for letter in letters:
        keysym = f"0x{0x01000000 + ord(letter):08x}"  # the Unicode keysym of the letter
        subprocess.run(["xmodmap", "-e", f"keycode {free.pop()} = {keysym} {keysym}"], check=True)


# --- the word lists --------------------------------------------------------------------

# Each block's number, bank, module and title from the block table, with its lists Legk,
# Norm and Slojn, as the word-list compiler writes them at build time.
blocks = {}


def load_blocks(path):
    """Reads the build's blocks.json into `blocks`."""
    blocks.update({b["block"]: b for b in json.load(open(path, encoding="utf-8"))["blocks"]})
    if any("title" not in b for b in blocks.values()):
        raise SystemExit(f"{path}: no block titles; pass the build's blocks.json (written beside the word banks)")
    return blocks


def groups(lines):
    """Question groups of an easy or normal list up to its end marker."""
    out = []
    for k in range(0, len(lines), 5):
        if lines[k + 4] == "0":
            return out
        out.append((lines[k], lines[k + 1:k + 4], int(lines[k + 4])))
    raise ValueError("list without end marker")


def pairs(lines):
    out = []
    for k in range(0, len(lines), 2):
        if lines[k + 1] == "0":
            return out
        out.append((lines[k], lines[k + 1]))
    raise ValueError("list without end marker")


def letters(text):
    return ", ".join(c for c in text if c.isalpha() or c == "'")


def level_button(level, block):
    return f"{level}, {blocks[block]['title'].strip()}"


# --- the table of steps -----------------------------------------------------------------
# A step: a title, what the pupil does (keys, typed text, or Tab until a control is reached),
# and the events a screen reader must then hear, in this order: ("window", caption),
# ("focus", name[, description]), ("notice", text). Texts are exact (blanks aside) or patterns.


def press(*names):
    return ("keys", names)


def typed(text, delay=30):
    return ("type", text, delay)


def tab_to(name, limit=60):
    return ("tab", name, limit)


def opens(caption, focus):
    return [("window", caption), ("focus", focus)]


def arrows(current, wanted):
    """Keys from answer `current` to answer `wanted`: the arrows choose the answer moved to;
    space chooses the focused one."""
    if wanted == current:
        return press("space")
    return press(*(["Down"] * (wanted - current) if wanted > current else ["Up"] * (current - wanted)))


def to_level(level, block, caption):
    """From the main page to a level's window of a block."""
    module = blocks[block]["module"]
    return [
        ("main page: START", press("Return"), opens("Выбор модуля", f"Module 1, {MODULE_TITLES[0]}")),
        ("module chooser", tab_to(f"Module {module}, {MODULE_TITLES[module - 1]}"), []),
        (f"module chooser: Module {module}", press("space"), [("window", "Выбор уровня")]),
        ("level chooser", tab_to(f"{level}, {blocks[block]['title'].strip()}"), []),
        (f"level chooser: {level}", press("Return"), opens(caption, "Начать")),
    ]


def to_main_page(title):
    return [
        (title, tab_to("На главную"), []),
        (f"{title}: to the main page", press("space"), opens("Главная страница", "START")),
    ]


def about_steps():
    return [
        ("start", None, opens("Главная страница", "START")),
        ("main page", tab_to("О проекте"), []),
        ("main page: About", press("Return"), opens("О проекте", "На главную")),
        ("About: back", press("Return"), opens("Главная страница", "START")),
    ]


def easy_steps():
    steps = to_level("Легкий уровень", EASY_BLOCK, "Лёгкий уровень")
    key = "Return"  # Начать, then Далее
    for n, (word, answers, right) in enumerate(groups(blocks[EASY_BLOCK]["Legk"])):
        t = f"easy {n + 1}"
        question = [("notice", f"Слово с пропущенными буквами: {normal(word)}")]
        if n == 0:
            # Each answer tells its place and its letters; then a wrong answer, and back.
            described = [("focus", a, re.compile(re.escape(f"{k + 1} из 3, буквы: {letters(a)}")))
                         for k, a in enumerate(answers)]
            wrong = right % 3 + 1
            steps += [
                (f"{t}: question", press(key), question + described[:1]),
                (f"{t}: answer 2", press("Down"), described[1:2]),
                (f"{t}: answer 3", press("Down"), described[2:3]),
                (f"{t}: a wrong answer", arrows(3, wrong), []),
                (f"{t}: wrong verdict", press("Return"), [("notice", WRONG_EASY), ("focus", "Проверить")]),
                (f"{t}: back to the answers", press("shift+Tab"), [("focus", answers[wrong - 1])]),
                (f"{t}: the right answer", arrows(wrong, right), []),
            ]
        else:
            steps += [
                (f"{t}: question", press(key), question + [("focus", answers[0])]),
                (f"{t}: the right answer", arrows(1, right), []),
            ]
        steps.append((f"{t}: right verdict", press("Return"), [("notice", PRAISE), ("focus", "Далее")]))
        key = "space"
    steps.append(("easy: end", press(key), [("focus", PRAISE), ("notice", PRAISE)]))
    return steps + to_main_page("easy: end")


def normal_steps():
    steps = to_level("Средний уровень", NORMAL_BLOCK, "Средняя сложность")
    for n, (word, answers, right) in enumerate(groups(blocks[NORMAL_BLOCK]["Norm"])):
        t = f"normal {n + 1}"
        answer, verdict = (right % 3 + 1, WRONG_NORMAL) if n == 0 else (right, PRAISE)
        steps += [
            (f"{t}: question", press("Return"), [("notice", f"Русское слово: {normal(word)}"), ("focus", answers[0])]),
            (f"{t}: answer", arrows(1, answer), []),
            (f"{t}: verdict", press("Return"), [("notice", verdict), ("focus", "Далее")]),
        ]
    # The first word was answered wrong: the end offers it again, and its round asks it alone.
    questions = groups(blocks[NORMAL_BLOCK]["Norm"])
    first_try = f"С первого раза: {len(questions) - 1} из {len(questions)}"
    word, answers, right = questions[0]
    steps += [
        ("normal: end", press("Return"), [("focus", NORMAL_END), ("notice", NORMAL_END), ("notice", first_try),
                                          ("notice", re.compile(r".*: Работа над ошибками"))]),
        ("normal: to the offer", tab_to("Работа над ошибками"), []),
        ("normal mistakes: question", press("space"),
         [("notice", f"Русское слово: {normal(word)}"), ("focus", answers[0])]),
        ("normal mistakes: answer", arrows(1, right), []),
        ("normal mistakes: verdict", press("Return"), [("notice", PRAISE), ("focus", "Далее")]),
        ("normal mistakes: end", press("Return"), [("focus", NORMAL_END), ("notice", NORMAL_END)]),
    ]
    return steps + to_main_page("normal mistakes: end")


def hard_steps():
    steps = to_level("Сложный уровень", HARD_BLOCK, "Сложный уровень")
    for n, (shuffled, word) in enumerate(pairs(blocks[HARD_BLOCK]["Slojn"])):
        t = f"hard {n + 1}"
        steps.append((f"{t}: question", press("space" if n == 0 else "Return"),
                      [("notice", f"Буквы слова вперемешку: {normal(shuffled)}"), ("focus", "Впиши слово")]))
        if n == 0:
            hint = re.compile(r"Подсказка: Переключи клавиатуру на английский язык \(.+\)")
            steps += [
                # Four letters 5 ms apart, as a quick hand or a paste gives them.
                (f"{t}: a Cyrillic word in one burst", typed("жжжж", delay=5), [("notice", hint)]),
                (f"{t}: Tab and Return at once", press("Tab", "Return"), [("focus", "Проверить"), ("notice", WRONG_HARD)]),
                (f"{t}: back to the box", press("shift+Tab"), [("focus", "Впиши слово")]),
                (f"{t}: box emptied", press("ctrl+a", "BackSpace"), []),
            ]
        steps += [
            (f"{t}: the word typed", typed(word), []),
            (f"{t}: to the main button", press("Tab"), [("focus", "Проверить")]),
            (f"{t}: right verdict", press("space"), [("notice", PRAISE)]),
        ]
    steps.append(("hard: end", press("Return"), [("focus", PRAISE), ("notice", PRAISE)]))
    return steps + to_main_page("hard: end")


OWN_WORDS = [("cat", "кошка"), ("dog", "собака")]
OWN_LEVELS = ["Лёгкий уровень", "Средний уровень", "Сложный уровень"]


def shuffled_pattern(word):
    """The notice of a word's shuffled letters: the same letters, in any order."""
    return re.compile(f"Буквы слова вперемешку: [{re.escape(word)}]{{{len(word)}}}")


def own_words_steps():
    """A teacher's list: the window's controls by name, a list refused with the line named,
    then the list mended and played at the hard level, and back to the list."""
    steps = [
        ("main page: START", press("Return"), opens("Выбор модуля", f"Module 1, {MODULE_TITLES[0]}")),
        ("module chooser", tab_to("Свои слова"), []),
        ("module chooser: own words", press("space"), opens("Свои слова", "Список слов")),
        ("own words: a line without a separator", typed("cat кошка"), []),
        ("own words", tab_to(f"{OWN_LEVELS[0]}, свои слова"), []),
        ("own words: refused", press("Return"),
         [("notice", re.compile(r"Строка 1: нет разделителя.*")), ("focus", "Список слов")]),
        ("own words: emptied", press("ctrl+a", "BackSpace"), []),
    ]
    for n, (en, ru) in enumerate(OWN_WORDS):
        steps.append((f"own words: pair {n + 1} typed", typed(f"{en} - {ru}"), []))
        if n + 1 < len(OWN_WORDS):
            steps.append(("own words: a new line", press("Return"), []))
    names = [f"{level}, свои слова" for level in OWN_LEVELS + ["Диктант"]] + [
        "Листок для печати: задания и ответы в PDF", "Слова из учебника", "Взять слова из учебника", "Открыть…", "Сохранить…", "Результаты учеников", "Справка", "Назад", "Список слов"]
    steps += [(f"own words: Tab to {name}", press("Tab"), [("focus", name)]) for name in names]
    steps += [
        ("own words", tab_to(f"{OWN_LEVELS[2]}, свои слова"), []),
        ("own words: hard level", press("Return"), opens("Сложный уровень", "Начать")),
    ]
    for n, (word, _) in enumerate(OWN_WORDS):
        t = f"own hard {n + 1}"
        steps += [
            (f"{t}: question", press("space" if n == 0 else "Return"),
             [("notice", shuffled_pattern(word)), ("focus", "Впиши слово")]),
            (f"{t}: the word typed", typed(word), []),
            (f"{t}: to the main button", press("Tab"), [("focus", "Проверить")]),
            (f"{t}: right verdict", press("space"), [("notice", PRAISE)]),
        ]
    steps += [
        ("own hard: end", press("Return"), [("focus", PRAISE), ("notice", PRAISE)]),
        ("own hard: end", tab_to("Выбор уровня"), []),
        ("own hard: back to the list", press("space"), opens("Свои слова", "Список слов")),
    ]
    return steps


# Words with recordings of their own, so that the dictation is heard without a system voice.
DICTATED_WORDS = [("doll", "кукла"), ("bed", "кровать")]


def dictation_steps():
    """A teacher's list of two words as a dictation, by keyboard: the pupil stays in the
    answer box, Return starts, checks and goes on; each question is announced once its word
    has been said, with no focus move to talk over it."""
    steps = [("own words: list emptied", press("ctrl+a", "BackSpace"), [])]
    for n, (en, ru) in enumerate(DICTATED_WORDS):
        steps.append((f"dictation list: pair {n + 1} typed", typed(f"{en} - {ru}"), []))
        if n + 1 < len(DICTATED_WORDS):
            steps.append(("dictation list: a new line", press("Return"), []))
    steps += [
        ("own words", tab_to("Диктант, свои слова"), []),
        ("own words: dictation", press("Return"), opens("Диктант", "Впиши слово")),
    ]
    for n, (word, meaning) in enumerate(DICTATED_WORDS):
        t = f"dictation {n + 1}"
        steps += [
            (f"{t}: question", press("Return"), [("notice", f"Перевод: {meaning}")]),
            (f"{t}: a wrong word typed", typed(word[:-1]), []),
            (f"{t}: wrong verdict", press("Return"), [("notice", WRONG_HARD)]),
            (f"{t}: the word typed", typed(word[-1]), []),
            (f"{t}: right verdict", press("Return"), [("notice", PRAISE)]),
        ]
    steps += [
        ("dictation: end", press("Return"), [("focus", PRAISE), ("notice", PRAISE)]),
        ("dictation: end", tab_to("Выбор уровня"), []),
        ("dictation: back to the list", press("space"), opens("Свои слова", "Список слов")),
    ]
    return steps


PUPIL = "Маша Иванова"


def results_steps():
    """After the dictation, the pupil's result by keyboard: the name typed, the link copied;
    then the teacher's window on the same computer, the link pasted, and the table read cell
    by cell: the pupil, the list, the level; the first tries and the words missed."""
    first_try = f"0 из {len(DICTATED_WORDS)}"
    missed = ", ".join(f"{en} — {ru}" for en, ru in DICTATED_WORDS)
    return [
        ("own words", tab_to("Результат для учителя"), []),
        ("own words: the result", press("space"), opens("Результат для учителя", "Имя и фамилия")),
        ("result: the name typed", typed(PUPIL), []),
        ("result", tab_to("Копировать ссылку"), []),
        ("result: link copied", press("space"), [("notice", re.compile("Ссылка скопирована.*"))]),
        ("result", tab_to("Назад"), []),
        ("result: back", press("space"), opens("Свои слова", "Список слов")),
        ("own words", tab_to("Результаты учеников"), []),
        ("own words: the class's results", press("space"), opens("Результаты учеников", "Ссылки учеников")),
        ("class's results: the link pasted", press("ctrl+v"), []),
        ("class's results", tab_to("Добавить"), []),
        ("class's results: added", press("space"),
         [("notice", "Прочитано ссылок: 1, новых строк в таблице: 1.")]),
        # The table takes the focus on its first cell; the arrows go from cell to cell.
        ("class's results", tab_to("Результаты учеников"), []),
        ("class's results: the list", press("Right"), [("focus", re.compile("без названия.*"))]),
        ("class's results: the pupil", press("Left"), [("focus", PUPIL)]),
        ("class's results: the level", press("Right", "Right"), [("focus", "Диктант")]),
        ("class's results: the first tries", press("Right", "Right"), [("focus", first_try)]),
        ("class's results: the words missed", press("Right"), [("focus", missed)]),
        ("class's results", tab_to("Назад"), []),
        ("class's results: back", press("space"), opens("Свои слова", "Список слов")),
    ]
