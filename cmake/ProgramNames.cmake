# SPDX-License-Identifier: GPL-3.0-or-later
# The program's names, the lines that say what it is, and its maker: the one place for them.
# The desktop entry and the metainfo (packaging/), the Debian package, the Windows version
# information and installer (packaging/windows/), the page and the web app manifest
# (packaging/web/) and the program itself (src/widgets/version.h.in) take them from here.

# The name on menus, shortcuts, title bars and the page.
set(TRAINER_NAME_RU "Тренажёр правописания")
set(TRAINER_NAME_EN "Spelling Trainer")
# The name under an icon where there is little room (the installed web app).
set(TRAINER_SHORT_NAME_RU "Тренажёр")
# What kind of program it is (the desktop entry's GenericName).
set(TRAINER_GENERIC_NAME_RU "${TRAINER_NAME_RU} английских слов")
set(TRAINER_GENERIC_NAME_EN "English spelling trainer")
# One line on what it is for (the desktop entry's Comment, the metainfo's summary).
set(TRAINER_SUMMARY_RU "Правописание английских слов для учеников 2 класса")
set(TRAINER_SUMMARY_EN "Practise the spelling of English words in the second grade")
# One sentence for the page, the web app and the Debian package's description.
set(TRAINER_DESCRIPTION_RU "${TRAINER_GENERIC_NAME_RU} для учеников 2 класса")
# The maker, as the metainfo, the Debian package, the Windows version information and
# Programs and Features name it.
set(TRAINER_DEVELOPER "Spelling Trainer developers")
