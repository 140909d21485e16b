# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix thread model, so that
# std::thread and C++ mutexes work the way Qt expects). Used to build Qt itself; the trainer
# is built with the toolchain file of that Qt, which chains to this one.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TRAINER_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TRAINER_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TRAINER_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TRAINER_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW root (and the Qt prefix that CMAKE_PREFIX_PATH
# or the Qt toolchain file adds); programs run at build time come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TRAINER_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
