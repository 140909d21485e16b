#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Smoke test of the Windows build under Wine on a virtual X display (Xvfb): starts the
# program from its folder, waits for the main page, clicks START, Module 1 and the easy level
# of block 1, then "На главную" back to the main page; pastes a teacher's list into the
# own-words window and asks a question of each level made from it; dictates it, its words said
# by the program's own voice, and Module 1's first block taken from the list of blocks, from
# its recordings, each word recorded from Wine's sound output (a PulseAudio null sink of its
# own) as its question shows; a word of the block missed is asked again in its round of
# mistakes; opens a Windows-1251 list
# through the file dialog and saves it again; saves a worksheet of that list and one of
# Module 1's first block as PDF through the save dialog and reads them back here (pdftotext,
# pdffonts, pdfinfo, zbarimg); pastes a list again and closes the main page with Alt+F4: the
# question about the unsaved list shows, «Отмена» keeps the program, and after a second Alt+F4
# «Не сохранять» ends it; the program must end with exit code 0. A screenshot of every step goes to the output folder, with the worksheets and their
# first pages rendered at 80 dpi.
# Then installs the installer silently (/S), checks the installed files and shortcuts,
# uninstalls silently and checks that they are gone.
#
# Usage: windows-smoke.sh PROGRAM_FOLDER INSTALLER WINE_PREFIX OUTPUT_FOLDER
set -euo pipefail
if (($# != 4)); then
    echo "usage: $0 PROGRAM_FOLDER INSTALLER WINE_PREFIX OUTPUT_FOLDER" >&2
    exit 2
fi
folder=$(realpath "$1") installer=$(realpath "$2") out=$(realpath -m "$4")
export WINEPREFIX
WINEPREFIX=$(realpath -m "$3")
cd "$(dirname "$0")/.."
export WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko: the trainer needs neither, and asking for them would wait for a click.
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$out" "$WINEPREFIX"
rm -f "$out"/*.png

# A virtual display of its own, and a sound server of its own whose only output is a null
# sink, which scripts/lib/heard.py records from.
source scripts/lib/xserver.sh
program_pid=
sound_home=$(mktemp -d)
export XDG_RUNTIME_DIR=$sound_home PULSE_RUNTIME_PATH=$sound_home/pulse
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    wineserver -k 2>/dev/null || true
    pulseaudio --kill 2>/dev/null || true
    rm -rf "$sound_home"
    stop_x_server
}
trap cleanup EXIT
start_x_server -screen 0 1280x1024x24
pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load="module-null-sink sink_name=speakers" \
    --load="module-native-protocol-unix" 2>/dev/null || echo "no sound server: no word can be heard"

failures=0
pass() { echo "PASS $*"; }
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== Making the Wine prefix $WINEPREFIX (once)"
    wineboot --init >/dev/null 2>&1
    wineserver -w
fi

source scripts/lib/window-steps.sh

shot() { import -window root "$out/$1.png"; }

# The colour of a window's client area at (4, 4), or at (x, y), as RRGGBB.
colour_at() { import -window "$1" png:- | convert - -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
colour_of() { colour_at "$1" 4 4; }

# Opens a level of the list in the own-words window $own (its button's centre at 670,Y), starts
# the run, takes a screenshot and goes back to the list; `return 1` where the list does not
# come back.
ask_level() {  # caption button_y start_x_y back_x_y shot
    local window
    click "$own" 670 "$2"
    if ! window=$(shown_window "$1" 30); then
        fail "the list's level «$1» did not open"
        return 0
    fi
    click "$window" $3  # Начать
    sleep 1
    shot "$5"
    pass "the list's level «$1» asks"
    click "$window" $4  # back to the list
    own=$(shown_window "Свои слова" 30) || { fail "«$1» did not lead back to the list"; return 1; }
}

# Types a path into the file dialog titled $1 (Windows' own, through Wine) and presses Return;
# `return 1` where no such dialog shows or it does not close. A fresh Wine prefix can show the
# dialog before its name box takes keys, so the path is typed again while the dialog stays.
answer_file_dialog() {  # title path
    local dialog
    dialog=$(shown_window "$1" 30) || { fail "no file dialog «$1»"; return 1; }
    for attempt in 1 2 3; do
        sleep $attempt
        xdotool windowfocus "$dialog" 2>/dev/null || true
        sleep 0.5
        # Whatever the name box holds goes first (Windows' edit box takes no Ctrl+A).
        xdotool key End shift+Home Delete
        xdotool type --delay 20 "$(winepath -w "$2")"
        xdotool key Return
        for _ in $(seq 20); do
            xdotool search --onlyvisible --name "^$1" >/dev/null 2>&1 || return 0
            sleep 0.5
        done
        echo "the file dialog «$1» still open after the path was typed ($attempt of 3)"
    done
    shot "file-dialog-left-open"
    fail "the file dialog «$1» did not close (screenshot file-dialog-left-open.png)"
    return 1
}

# A list as Notepad on a Russian Windows saves it («ANSI»: Windows-1251, tabs, CR LF) opened
# through «Открыть…» in the own-words window $own, then saved through «Сохранить…»: the saved
# file holds the same words in UTF-8 with a byte order mark, so every letter was read right.
open_and_save_ansi_list() {
    local list=tests/data/teacher-files/notepad-ansi.txt saved=$out/saved-list.txt
    rm -f "$saved"
    click "$own" 99 524  # Открыть… (OpenButton at 24,502, 150 x 44)
    answer_file_dialog "Открыть список слов" "$list" || return 0
    sleep 1
    shot 10-own-ansi-list
    click "$own" 261 524  # Сохранить… (SaveButton at 186,502, 150 x 44)
    answer_file_dialog "Сохранить список слов" "$saved" || return 0
    for _ in $(seq 20); do [ -s "$saved" ] && break; sleep 0.5; done
    if cmp -s <(printf '\xEF\xBB\xBF'; iconv -f CP1251 -t UTF-8 "$list") "$saved"; then
        pass "a Windows-1251 list opened through Windows' file dialog and saved again as UTF-8, every letter intact"
    else
        fail "the Windows-1251 list came back otherwise:"; od -c "$saved" | head -20 || true
    fi
}

# What the name box of the file dialog $1 holds, copied out through the clipboard; empty where
# nothing could be copied. Leaves the name selected, which answer_file_dialog replaces.
file_dialog_name() {  # dialog
    local name
    for attempt in 1 2 3; do
        sleep $attempt
        printf '' | xclip -selection clipboard
        xdotool windowfocus "$1" 2>/dev/null || true
        sleep 0.5
        xdotool key End shift+Home ctrl+c
        sleep 0.5
        name=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [ -n "$name" ] && { echo "$name"; return 0; }
    done
}

# The text of the own-words window's list box (WordsEdit at 24,128, 500 x 304), copied out
# through the clipboard into the file $1.
copy_list_box() {  # file
    printf '' | xclip -selection clipboard
    click "$own" 274 280
    xdotool key ctrl+a ctrl+c
    sleep 0.5
    timeout 5 xclip -o -selection clipboard >"$1" 2>/dev/null || true
}

# Reads the worksheet $1 back as a reader does: pdftotext finds the title $3 on page 1, the
# answers' heading on the last page, and every English word (in any case: the sheet writes
# some in small letters) and every Russian meaning (exactly, ё and all) of the list $2, a
# list in the trainer's format (a "#" title line, then a word, a tab or " - ", its meaning),
# each letter on its own (no ligature such as "ﬁ"). Prints what is missing; exits 1 where
# anything is.
check_worksheet_text() {  # pdf list title
    python3 - "$@" <<'PY'
import subprocess, sys

pdf, list_file, title = sys.argv[1:4]
pairs = []
for line in open(list_file, encoding="utf-8-sig").read().replace("\r", "").split("\n"):
    line = line.strip()
    if not line or line.startswith("#"):
        continue
    english, _, russian = line.partition("\t") if "\t" in line else line.partition(" - ")
    pairs.append((english.strip(), russian.strip()))
if not pairs:
    sys.exit("no pairs in the list " + list_file)

def text(*pages):
    # One space for every run of white space: a phrase the sheet wraps is still found.
    out = subprocess.run(["pdftotext", "-enc", "UTF-8", *pages, pdf, "-"], capture_output=True, check=True)
    return " ".join(out.stdout.decode("utf-8").split())

pages = int(next(line.split()[1] for line in
                 subprocess.run(["pdfinfo", pdf], capture_output=True, check=True, text=True).stdout.splitlines()
                 if line.startswith("Pages:")))
whole, first, last = text(), text("-f", "1", "-l", "1"), text("-f", str(pages), "-l", str(pages))
missing = []
if title not in first:
    missing.append("the title «%s» on page 1" % title)
if "Ответы — для учителя" not in last:
    missing.append("«Ответы — для учителя» on the last page (%d)" % pages)
# lower(), not casefold(): casefold() would read a ligature "ﬁ" as "fi" and so hide it.
missing += ["the word «%s»" % english for english, _ in pairs if english.lower() not in whole.lower()]
missing += ["the meaning «%s»" % russian for _, russian in pairs if russian not in whole]
ligatures = sorted({c for c in whole if "\ufb00" <= c <= "\ufb06"})
if ligatures:
    missing.append("letters joined as ligatures (%s), not one by one" % " ".join(ligatures))
if missing:
    print("missing from the text pdftotext reads:", "; ".join(missing))
    print("pdftotext read:", whole[:3000])
    sys.exit(1)
print("%d words and %d meanings" % (len(pairs), len(pairs)))
PY
}

# Every font pdffonts lists for the PDF $1 embedded: "yes" in the column under "emb" (the
# type before it may hold spaces, so the column is found by its heading's place).
check_worksheet_fonts() {  # pdf
    python3 - "$1" <<'PY'
import subprocess, sys

lines = subprocess.run(["pdffonts", sys.argv[1]], capture_output=True, check=True, text=True).stdout.splitlines()
column = lines[0].index("emb")
fonts = [line for line in lines[2:] if line.strip()]
if not fonts:
    sys.exit("pdffonts lists no font")
loose = [line.split()[0] for line in fonts if line[column:column + 3] != "yes"]
if loose:
    sys.exit("not embedded: " + ", ".join(loose))
PY
}

# The worksheet of the list in the own-words window $own: «Листок для печати»
# (WorksheetButton at 580,432, 180 x 39), Windows' save dialog answered with
# $out/$1.pdf, the window's notice (MessageLabel at 24,436, 500 x 58) in its green, and the
# file read back here: the title $3 and every word and meaning of the list $2, the answers
# on the last page, every font embedded, 2 or 3 pages, under 300 KB, and no QR code (the
# build has no site address). Page 1 rendered at 80 dpi goes to $out for a person to see.
worksheet_of_list() {  # name list title shot
    local pdf=$out/$1.pdf work dialog suggested expected pages bytes found fonts problem changed green codes page status
    rm -f "$pdf"
    work=$(mktemp -d)
    import -window "$own" "$work/before.png"
    click "$own" 670 451
    if dialog=$(shown_window "Сохранить листок для печати" 30); then
        suggested=$(file_dialog_name "$dialog")
        import -window root "$out/${4}a-worksheet-dialog.png"
        expected="Листок — $3.pdf"
        if [ "$suggested" = "$expected" ]; then
            pass "the worksheet's save dialog suggests «$expected»"
        else
            fail "the worksheet's save dialog suggests «$suggested», not «$expected»"
        fi
    fi
    if ! answer_file_dialog "Сохранить листок для печати" "$pdf"; then
        rm -rf "$work"
        return 0
    fi
    for _ in $(seq 20); do [ -s "$pdf" ] && break; sleep 0.5; done
    sleep 1
    import -window "$own" "$out/${4}b-worksheet-notice.png"
    if [ ! -s "$pdf" ]; then
        fail "«Листок для печати» saved nothing at $pdf"
        rm -rf "$work"
        return 0
    fi
    # The notice's place: changed, and written in the notices' green (#2E7D32).
    # A failing reader below is a failed check, not the end of the smoke test (set -e).
    convert "$work/before.png" -crop 500x58+24+436 +repage "$work/label-before.png" || true
    convert "$out/${4}b-worksheet-notice.png" -crop 500x58+24+436 +repage "$work/label-after.png" || true
    changed=$(compare -metric AE "$work/label-before.png" "$work/label-after.png" null: 2>&1 || true)
    green=$(convert "$work/label-after.png" -fuzz 12% -fill black -opaque '#2E7D32' -fuzz 0 -fill white +opaque black \
        -negate -format '%[fx:round(mean*w*h)]' info: 2>/dev/null || true)
    if [ "${changed%% *}" != 0 ] && ((${green:-0} > 100)); then
        pass "the worksheet's notice shows in green, $green pixels of it (${4}b-worksheet-notice.png)"
    else
        fail "no new green notice after the worksheet was saved ($changed pixels changed, $green green; ${4}b-worksheet-notice.png)"
    fi
    bytes=$(stat -c %s "$pdf")
    pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p' || true)
    if ((bytes < 300 * 1024)) && [[ $pages =~ ^[23]$ ]]; then
        pass "the worksheet $1.pdf: $pages pages, $((bytes / 1024)) KB"
    else
        fail "the worksheet $1.pdf: ${pages:-no} pages, $bytes bytes (2 or 3 pages under 300 KB wanted)"
    fi
    if found=$(check_worksheet_text "$pdf" "$2" "$3" 2>&1); then
        pass "pdftotext finds in $1.pdf the title «$3», «Ответы — для учителя» on the last page and all $found"
    else
        fail "the worksheet $1.pdf: $found"
    fi
    fonts=$(pdffonts "$pdf" 2>&1 || true)
    echo "$fonts"
    if problem=$(check_worksheet_fonts "$pdf" 2>&1); then
        if grep -qi 'PTSerif' <<<"$fonts" && grep -qi 'Comfortaa' <<<"$fonts"; then
            pass "every font of $1.pdf embedded, PT Serif and Comfortaa among them"
        else
            fail "the worksheet $1.pdf is not in PT Serif and Comfortaa"
        fi
    else
        fail "the worksheet $1.pdf: $problem"
    fi
    # zbarimg ends with 4 where it finds no code at all.
    pdftoppm -r 300 -png "$pdf" "$work/page" || true
    codes=0
    for page in "$work"/page*.png; do
        status=0
        zbarimg --quiet "$page" >>"$work/codes.txt" 2>&1 || status=$?
        case $status in
            0) codes=$((codes + 1)) ;;
            4) ;;
            *) codes=-1000 ;;
        esac
    done
    if ((codes == 0)); then
        pass "zbarimg finds no QR code on the $(ls "$work"/page*.png | wc -l) pages of $1.pdf at 300 dpi"
    else
        fail "QR codes on $1.pdf at 300 dpi: $(cat "$work/codes.txt")"
    fi
    pdftoppm -r 80 -png -f 1 -l 1 -singlefile "$pdf" "$out/${4}c-worksheet-page-1" ||
        fail "pdftoppm could not render page 1 of $1.pdf"
    rm -rf "$work"
}

# Worksheets of two lists in the own-words window $own: the Windows-1251 list that
# open_and_save_ansi_list left in the box (no title line: «Свои слова»), then Module 1's
# first block taken again from the list of blocks (its title its caption).
worksheets() {
    local ansi box
    ansi=$(mktemp) box=$(mktemp)
    iconv -f CP1251 -t UTF-8 tests/data/teacher-files/notepad-ansi.txt >"$ansi"
    worksheet_of_list worksheet-ansi-list "$ansi" "Свои слова" 11
    click "$own" 209 78  # the list of blocks, as in dictation
    sleep 1
    click "$own" 209 78
    sleep 1
    click "$own" 464 78  # Взять
    sleep 1
    copy_list_box "$box"
    if head -1 "$box" | grep -q '^# Module 1, '; then
        worksheet_of_list worksheet-module-1 "$box" "$(head -1 "$box" | sed 's/^# *//; s/\r$//')" 12
    else
        fail "«Взять» did not put Module 1's first block into the box; it holds: $(head -3 "$box")"
    fi
    rm -f "$ansi" "$box"
}

# A dictation in the own-words window $own: the sample list, whose words have no recordings,
# said by the program's own voice, then Module 1's first block, taken from the list of blocks,
# from its recordings; each word asked is heard at Wine's sound output as its question shows,
# and a first word typed right turns the window green.
# Types a word into the answer box of the hard level's window $window (Edit1 at 176,168, 264 x
# 44), in place of what it holds, and has it checked (Button1 at 176,424, 251 x 50).
type_and_check() {  # word
    click "$window" 308 190
    xdotool key ctrl+a BackSpace
    xdotool type --delay 50 "$1"
    click "$window" 301 449
    sleep 1
}

# Работа над ошибками in the dictation of Module 1's first block, its first word answered:
# «radio» wrong at the first check, the rest right; the end screen offers «radio» again
# (MistakesButton at 168,424, 280 x 48, where the main button was), its round takes it, and
# the round's end screen offers nothing.
mistakes_round() {
    local word seen
    click "$window" 301 449  # Дальше: radio
    sleep 1
    type_and_check radoi
    type_and_check radio
    for word in bed table chair; do
        click "$window" 301 449  # Дальше
        sleep 1
        type_and_check "$word"
    done
    click "$window" 301 449  # Дальше: the end screen
    sleep 1
    shot 9e-dictation-end-mistakes
    seen=$(colour_at "$window" 190 440)
    if [ "$seen" != FFE280 ]; then pass "the dictation's end screen offers «Работа над ошибками» (#$seen where the button is)"; else fail "the dictation's end screen shows no offer of the word missed"; fi
    click "$window" 308 448  # Работа над ошибками
    sleep 1
    shot 9f-dictation-mistakes-round
    type_and_check radio
    seen=$(colour_of "$window")
    if [ "$seen" = 94FA72 ]; then pass "the round asks the word missed, «radio», and takes it"; else fail "the round shows #$seen after «radio»"; fi
    click "$window" 301 449  # Дальше: the round's end screen
    sleep 1
    shot 9g-dictation-mistakes-round-end
    seen=$(colour_at "$window" 190 440)
    if [ "$seen" = FFE280 ]; then pass "a round without mistakes ends with no offer"; else fail "the round's end screen shows #$seen where no offer should be"; fi
}

# A click on the point (x, y) of a window, timed to what it makes heard at Wine's sound output
# (scripts/lib/heard.py): then `heard` checks it as the word of the question it shows.
click_heard() {  # window x y
    local x y
    window_origin "$1"
    heard_result=$(python3 scripts/lib/heard.py $((x + $2)) $((y + $3)) || echo "-1 0")
}
heard_delays=()
heard() {  # what
    local delay=${heard_result% *} rms=${heard_result#* }
    if ((delay >= 0 && rms > 300)); then
        pass "$1 is heard at Wine's sound output (RMS $rms in its first second, from $delay ms after the click)"
        heard_delays+=("$delay")
    else
        fail "$1 is not heard at Wine's sound output (${delay} ms, RMS $rms)"
    fi
}

dictation() {
    local window seen word
    # The pasted list's words have no recordings: the program's own voice says them.
    click "$own" 670 349  # Диктант (DictationButton at 580,330, 180 x 39)
    if ! window=$(shown_window "Диктант" 30); then
        fail "the pasted list's dictation did not start"
        return
    fi
    pass "the pasted list, whose words have no recordings, is dictated"
    click_heard "$window" 301 449  # Начать: the first word is said
    shot 9a-own-dictation-question
    heard "the list's first word, «cat», said by the program's voice,"
    type_and_check cat
    seen=$(colour_of "$window")
    if [ "$seen" = 94FA72 ]; then pass "the list's first word typed right turns the window green"; else fail "the list's dictation shows #$seen after «cat»"; fi
    for word in dog rabbit; do
        click_heard "$window" 301 449  # Дальше
        heard "the list's word «$word», said by the program's voice,"
        type_and_check "$word"
    done
    click "$window" 534 448  # Выбор уровня
    own=$(shown_window "Свои слова" 30) || { fail "the list's dictation did not lead back to the list"; return; }
    # The list of blocks (BlockBox at 24,60, 370 x 36) opens over its box with its first block
    # there, which a second click chooses; then «Взять» (TakeBlockButton at 404,60, 120 x 36).
    click "$own" 209 78
    sleep 1
    click "$own" 209 78
    sleep 1
    click "$own" 464 78
    sleep 1
    shot 9b-own-textbook-block
    click "$own" 670 349
    if ! window=$(shown_window "Диктант" 30); then
        fail "Module 1's first block did not start a dictation"
        return
    fi
    click_heard "$window" 301 449  # Начать: the first word is said
    shot 9c-dictation-question
    heard "the block's first word, «tree house», from its recording,"
    click "$window" 308 190  # the answer box
    xdotool type --delay 50 "tree house"
    click "$window" 301 449  # Проверить
    sleep 1
    shot 9d-dictation-right
    seen=$(colour_of "$window")
    if [ "$seen" = 94FA72 ]; then pass "a dictation of Module 1's first block: its first word typed right turns the window green"; else fail "the dictation shows #$seen after the right word"; fi
    mistakes_round
    click "$window" 534 448  # Выбор уровня
    own=$(shown_window "Свои слова" 30) || fail "the dictation did not lead back to the list"
}

# «Результат для учителя» after the dictation: a name typed in the pupil's window and the
# link copied from it (read here from the clipboard), then pasted into «Результаты учеников»
# on the same computer, and the table saved through Windows' save dialog as CSV; the file read
# back here holds the dictation's row with its Russian level, after a byte order mark.
results_round_trip() {
    local result teacher link csv=$out/results.csv
    rm -f "$csv"
    click "$own" 670 397  # Результат для учителя (ResultButton at 575,378, 190 x 39)
    result=$(shown_window "Результат для учителя" 30) || { fail "«Результат для учителя» did not open"; return; }
    sleep 1
    click "$result" 234 109  # the name box (NameEdit at 24,90, 420 x 38)
    xdotool type --delay 50 "Masha"
    click "$result" 134 504  # Копировать ссылку (CopyLinkButton at 24,482, 220 x 44)
    sleep 1
    shot 9i-result-for-teacher
    link=$(xclip -o -selection clipboard 2>/dev/null || true)
    if [[ $link =~ ^result=[A-Za-z0-9_-]+$ ]]; then
        pass "«Копировать ссылку» puts the result's link on the clipboard (${#link} characters)"
    else
        fail "the clipboard holds «${link:0:60}» after «Копировать ссылку»"
    fi
    click "$result" 666 502  # Назад (BackButton at 576,478, 180 x 48)
    own=$(shown_window "Свои слова" 30) || { fail "the result did not lead back to the list"; return; }
    click "$own" 304 32  # Результаты учеников (ClassResultsButton at 212,14, 184 x 36)
    teacher=$(shown_window "Результаты учеников" 30) || { fail "«Результаты учеников» did not open"; return; }
    sleep 1
    click "$teacher" 304 138  # the box for the links (PasteEdit at 24,106, 560 x 64)
    xdotool key ctrl+v
    click "$teacher" 688 123  # Добавить
    sleep 1
    shot 9j-class-results
    click "$teacher" 671 417  # Сохранить таблицу… (SaveTableButton at 566,400, 210 x 34)
    if answer_file_dialog "Сохранить таблицу" "$csv"; then
        sleep 1
        if [ -f "$csv" ] && [ "$(head -c 3 "$csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] \
            && grep -q "^Masha;.*;Диктант;" "$csv"; then
            pass "the result pasted into «Результаты учеников» is saved as a CSV row: $(grep "^Masha;" "$csv" | head -c 90)"
        else
            fail "the table saved holds no row of the dictation: $(head -c 300 "$csv" 2>/dev/null | tr '\r\n' '  ')"
        fi
    fi
    click "$teacher" 686 522  # Назад
    own=$(shown_window "Свои слова" 30) || fail "«Результаты учеников» did not lead back to the list"
}

# A teacher's list of 20 pairs pasted as two spreadsheet columns (a tab between) into the
# own-words window, then a question of each level made from it; the hard level's first word
# (the list keeps its order) typed right. Starts and ends on the main page.
own_words() {
    local chooser own hard seen
    click "$main" 343 400  # START
    chooser=$(shown_window "Выбор модуля" 30) || { fail "START did not open the module chooser again"; return; }
    sleep 1
    # Свои слова (OwnWordsButton of modulechooser.ui at 560,392, 187 x 44)
    click "$chooser" 653 414
    own=$(shown_window "Свои слова" 30) || { fail "«Свои слова» did not open its window"; return; }
    pass "«Свои слова» opens the own-words window"
    sleep 1
    sed -n 's/ - /\t/p' docs/own-words-sample.txt | head -20 | xclip -selection clipboard
    click "$own" 274 280  # the list box (WordsEdit at 24,128, 500 x 304)
    xdotool key ctrl+v
    sleep 1
    shot 6-own-words
    # The level buttons (EasyButton, NormalButton, HardButton, DictationButton at 580,186 / 234 /
    # 282 / 330, 180 x 39)
    ask_level "Лёгкий уровень" 205 "393 468" "677 471" 7-own-easy || return
    ask_level "Средняя сложность" 253 "382 443" "685 505" 8-own-normal || return
    click "$own" 670 301
    if hard=$(shown_window "Сложный уровень" 30); then
        click "$hard" 301 449  # Начать
        sleep 1
        click "$hard" 308 190  # the answer box
        xdotool type --delay 50 cat
        click "$hard" 301 449  # Проверить
        sleep 1
        shot 9-own-hard-right
        seen=$(colour_of "$hard")
        if [ "$seen" = 94FA72 ]; then pass "the list's first word typed right turns the hard level green"; else fail "the hard level shows #$seen after the right word"; fi
        click "$hard" 534 448  # Выбор уровня
        own=$(shown_window "Свои слова" 30) || { fail "the hard level did not lead back to the list"; return; }
    else
        fail "the list's hard level did not open"
    fi
    dictation
    results_round_trip
    open_and_save_ansi_list
    worksheets
    # A list pasted again and left unsaved: the close at the end asks about it.
    sed -n 's/ - /\t/p' docs/own-words-sample.txt | head -5 | xclip -selection clipboard
    click "$own" 274 280
    xdotool key ctrl+a ctrl+v
    sleep 1
    click "$own" 670 522  # Назад
    chooser=$(shown_window "Выбор модуля" 30) || { fail "«Назад» did not lead to the module chooser"; return; }
    click "$chooser" 395 414  # На главную
    main=$(shown_window "Главная страница" 30) || fail "the main page did not come back after the list"
}

# Alt+F4 on the main page with a list unsaved in the own-words window: the question shows, and
# «Отмена» (clicked) keeps the program and the window; Alt+F4 again, and «Не сохранять»
# (clicked) lets the program end. Under Wine without a window manager a dialog that opened
# over a window may let a click or a key go by before it takes the input, so a button is
# clicked again (every 2 s, five times at most) until its answer shows.
close_with_unsaved_list() {
    local question width height
    xdotool windowfocus "$main" 2>/dev/null || true
    sleep 0.5
    xdotool key alt+F4
    if ! question=$(shown_window "Тренажёр правописания" 30); then
        fail "Alt+F4 with a list unsaved asked nothing"
        return
    fi
    sleep 1
    shot 24-question-before-end
    pass "Alt+F4 with a list unsaved asks «Сохранить список слов перед выходом?»"
    # The buttons along the bottom right edge, 26 pixels high: «Отмена» the last, «Не
    # сохранять» before it (as drawn at 100 %).
    eval "$(xwininfo -id "$question" | awk '/Width:/ {print "width=" $2} /Height:/ {print "height=" $2}')"
    for _ in 1 2 3 4 5; do
        xwininfo -id "$question" >/dev/null 2>&1 || break
        click "$question" $((width - 50)) $((height - 26))
        sleep 2
        xdotool search --onlyvisible --name "^Тренажёр правописания" >/dev/null 2>&1 || break
    done
    shot 24b-question-cancelled
    if xdotool search --onlyvisible --name "^Тренажёр правописания" >/dev/null 2>&1; then
        fail "«Отмена» left the question open"
    elif main=$(shown_window "Главная страница" 10); then
        pass "«Отмена» keeps the program and its window"
    else
        fail "after «Отмена» the main page is gone"
    fi
    xdotool windowfocus "$main" 2>/dev/null || true
    sleep 0.5
    xdotool key alt+F4
    question=$(shown_window "Тренажёр правописания" 30) || { fail "the second Alt+F4 asked nothing"; return; }
    sleep 1
    shot 25-question-again
    eval "$(xwininfo -id "$question" | awk '/Width:/ {print "width=" $2} /Height:/ {print "height=" $2}')"
    for _ in 1 2 3 4 5; do
        xwininfo -id "$question" >/dev/null 2>&1 || break
        click "$question" $((width - 162)) $((height - 26))
        sleep 2
        kill -0 "$program_pid" 2>/dev/null || break
    done
}

echo "== The program under Wine"
started=$(date +%s)
(cd "$folder" && exec wine spelling-trainer.exe) >"$out/program.log" 2>&1 &
program_pid=$!
if main=$(shown_window "Главная страница" 180); then
    pass "main page shown after $(($(date +%s) - started)) s"
    sleep 2
    shot 1-main-page
    # START (Button1 of mainpage.ui at 248,368, 191 x 65)
    click "$main" 343 400
    if chooser=$(shown_window "Выбор модуля" 30); then
        pass "START opens the module chooser"
        sleep 1
        shot 2-module-chooser
        # Module 1 (Button2 of modulechooser.ui at 74,148, 152 x 45)
        click "$chooser" 150 170
        if levels=$(shown_window "Выбор уровня" 30); then
            pass "Module 1 opens the block and level chooser"
            sleep 1
            shot 3-level-chooser
            # The easy level of block 1 (Button20 of levelchooser.ui, 160 x 39, in the panel module1:
            # 104,354 from the window's corner)
            click "$levels" 184 373
            if easy=$(shown_window "Лёгкий уровень" 30); then
                pass "the easy level opens"
                sleep 1
                shot 4-easy
                # На главную (Button3 of easy.ui at 24,448, 192 x 47)
                click "$easy" 120 471
                if main=$(shown_window "Главная страница" 30); then
                    pass "На главную leads back to the main page"
                    sleep 1
                    shot 5-main-page-again
                else
                    fail "the main page did not come back"
                fi
            else
                fail "the easy level did not open"
            fi
        else
            fail "the block and level chooser did not open"
        fi
    else
        fail "the module chooser did not open"
    fi
    own_words
    close_with_unsaved_list
else
    fail "no main page within 180 s"
    shot 0-no-main-page
fi
status=0
for _ in $(seq 60); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.5; done
if kill -0 "$program_pid" 2>/dev/null; then
    fail "the program still runs 30 s after «Не сохранять»"
else
    wait "$program_pid" || status=$?
    program_pid=
    if [ "$status" -eq 0 ]; then pass "«Не сохранять» ends the program with exit code 0"; else fail "exit code $status"; fi
fi
if [ -s "$out/program.log" ]; then
    echo "The program wrote:"
    cat "$out/program.log"
fi

echo "== The installer under Wine"
programs=$WINEPREFIX/drive_c/Program\ Files/Spelling\ Trainer
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Тренажёр\ правописания.lnk
desktop=$WINEPREFIX/drive_c/users/Public/Desktop/Тренажёр\ правописания.lnk
guide_menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Тренажёр\ правописания\ —\ Справка.lnk
wine "$installer" /S >/dev/null 2>&1 && wineserver -w
expected=$(cd "$folder" && find . -type f | sort)
if [ -d "$programs" ]; then
    installed=$(cd "$programs" && find . -type f ! -name uninstall.exe | sort)
    if [ "$installed" = "$expected" ]; then
        pass "installed the program's $(echo "$expected" | wc -l) files into Program Files"
    else
        fail "the installed files differ:"; diff <(echo "$expected") <(echo "$installed") || true
    fi
    if cmp -s "$folder/spelling-trainer.exe" "$programs/spelling-trainer.exe"; then
        pass "the installed program is the built one"
    else
        fail "the installed program differs from the built one"
    fi
    if [ -f "$programs/uninstall.exe" ]; then pass "uninstaller in place"; else fail "no uninstaller"; fi
else
    fail "nothing installed in $programs"
fi
if [ -f "$menu" ]; then pass "Start-menu shortcut"; else fail "no Start-menu shortcut at $menu"; fi
if [ -f "$desktop" ]; then pass "desktop shortcut"; else fail "no desktop shortcut at $desktop"; fi
# The guide's shortcut names its first page in the installed folder (the link keeps the path
# as text, in the system's code page and in UTF-16).
if [ -f "$guide_menu" ] && [ -f "$programs/guide/index.html" ] &&
    python3 -c 'import sys; b = open(sys.argv[1], "rb").read(); t = "guide\\index.html"
sys.exit(0 if t.encode() in b or t.encode("utf-16-le") in b else 1)' "$guide_menu"; then
    pass "Start-menu shortcut «Тренажёр правописания — Справка» to guide\\index.html"
else
    fail "no Start-menu shortcut to the installed guide at $guide_menu"
fi
if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\SpellingTrainer' /v DisplayVersion 2>/dev/null |
    grep -q DisplayVersion; then
    pass "listed in Programs and Features"
else
    fail "no uninstall entry in the registry"
fi

if [ -f "$programs/uninstall.exe" ]; then
    # The uninstaller copies itself away and runs from there; wait for that copy too.
    wine "$programs/uninstall.exe" /S >/dev/null 2>&1
    wineserver -w
    for _ in $(seq 30); do [ -e "$programs" ] || break; sleep 1; done
    if [ -e "$programs" ]; then
        fail "uninstalling left $(cd "$programs" && find . | tr '\n' ' ')"
    else
        pass "uninstalled: the folder is gone"
    fi
    if [ -f "$menu" ] || [ -f "$desktop" ] || [ -f "$guide_menu" ]; then
        fail "uninstalling left a shortcut"
    else
        pass "uninstalled: the shortcuts are gone"
    fi
    if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\SpellingTrainer' >/dev/null 2>&1; then
        fail "uninstalling left the registry entry"
    else
        pass "uninstalled: the registry entry is gone"
    fi
fi

if ((${#heard_delays[@]})); then
    echo "Words heard at Wine's sound output, ms from the click that showed the question: ${heard_delays[*]}" \
        "(median $(printf '%s\n' "${heard_delays[@]}" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'))"
fi
echo "Screenshots in $out"
if ((failures)); then
    echo "Smoke test under Wine: $failures failed"
    exit 1
fi
echo "Smoke test under Wine: all passed"
