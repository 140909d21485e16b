# SPDX-License-Identifier: GPL-3.0-or-later
#
# Finishes a site folder (the install prefix, or TRAINER_SITE): the version, from the files'
# contents, and the .wasm's size go into the page; the service worker gets the version and
# the list of files with their hashes; then every file that compresses gets a .br and a .gz
# copy beside it.
#   cmake -DTRAINER_SITE=<folder> -DTRAINER_SERVICE_WORKER=<sw.js.in> -P finish_site.cmake
# (-DTRAINER_SITE_COMPRESSED_COPIES=OFF: no .br and .gz copies, for a site served only for
# a test.)
if(NOT TRAINER_SITE)
    set(TRAINER_SITE "${CMAKE_INSTALL_PREFIX}")
endif()
if(NOT IS_ABSOLUTE "${TRAINER_SITE}" OR NOT EXISTS "${TRAINER_SITE}/index.html")
    message(FATAL_ERROR "No site at ${TRAINER_SITE}: give the install prefix as an absolute path")
endif()
file(GLOB_RECURSE files RELATIVE "${TRAINER_SITE}" "${TRAINER_SITE}/*")
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
list(REMOVE_ITEM files sw.js)
list(SORT files)

# The version: from every file's contents, the page and the service worker as made before
# anything is filled in (so that a site finished twice keeps its version).
file(READ "${TRAINER_SITE}/index.html" page)
string(REGEX REPLACE "wasmBytes = Number\\(\"[^\"]*\"\\)" "wasmBytes = Number(\"%WASM_BYTES%\")" page "${page}")
string(REGEX REPLACE "const siteVersion = \"[^\"]*\"" "const siteVersion = \"%SITE_VERSION%\"" page "${page}")
string(SHA256 page_hash "${page}")
file(SHA256 "${TRAINER_SERVICE_WORKER}" worker_hash)
set(hashes "${page_hash} index.html\n${worker_hash} sw.js\n")
set(wasm "")
foreach(file IN LISTS files)
    if(file STREQUAL "index.html")
        continue()
    endif()
    file(SHA256 "${TRAINER_SITE}/${file}" hash)
    file(SIZE "${TRAINER_SITE}/${file}" size)
    set("entry_${file}" "[\"${hash}\", ${size}]")
    string(APPEND hashes "${hash} ${file}\n")
    if(file MATCHES "^[^/]*\\.wasm$")
        set(wasm "${file}")
        set(wasm_bytes ${size})
    endif()
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 12 version)

string(REPLACE "%WASM_BYTES%" "${wasm_bytes}" page "${page}")
string(REPLACE "%SITE_VERSION%" "${version}" page "${page}")
file(WRITE "${TRAINER_SITE}/index.html" "${page}")

# The service worker's list: every file with the SHA-256 and size of its contents, which it
# checks what it downloads against.
# The page's entry is made now that it is filled in.
file(SHA256 "${TRAINER_SITE}/index.html" hash)
file(SIZE "${TRAINER_SITE}/index.html" size)
set("entry_index.html" "[\"${hash}\", ${size}]")
# The program's files first, then the voice's, then the guide's: what a first visit needs
# soonest is fetched first.
set(program_files ${files})
list(FILTER program_files EXCLUDE REGEX "^(guide|voice)/")
set(voice_files ${files})
list(FILTER voice_files INCLUDE REGEX "^voice/")
set(guide_files ${files})
list(FILTER guide_files INCLUDE REGEX "^guide/")
set(list "")
foreach(file IN LISTS program_files voice_files guide_files)
    if(list)
        string(APPEND list ",\n    ")
    endif()
    string(APPEND list "\"${file}\": ${entry_${file}}")
endforeach()
file(READ "${TRAINER_SERVICE_WORKER}" worker)
string(REPLACE "%SITE_VERSION%" "${version}" worker "${worker}")
string(REPLACE "%SITE_FILES%" "{\n    ${list}\n}" worker "${worker}")
file(WRITE "${TRAINER_SITE}/sw.js" "${worker}")

if(DEFINED TRAINER_SITE_COMPRESSED_COPIES AND NOT TRAINER_SITE_COMPRESSED_COPIES)
    file(GLOB_RECURSE stale "${TRAINER_SITE}/*.br" "${TRAINER_SITE}/*.gz")
    if(stale)
        file(REMOVE ${stale})
    endif()
    message(STATUS "Site ${version} in ${TRAINER_SITE}: ${wasm} ${wasm_bytes} bytes")
    return()
endif()
# PNG pictures are compressed already.
find_program(BROTLI brotli REQUIRED)
find_program(GZIP gzip REQUIRED)
foreach(file IN LISTS files ITEMS sw.js)
    if(file MATCHES "\\.(html|css|js|wasm|webmanifest|ico)$")
        execute_process(COMMAND ${BROTLI} --force --quality=11 --keep "${TRAINER_SITE}/${file}" COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND ${GZIP} --force --best --keep --no-name "${TRAINER_SITE}/${file}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
message(STATUS "Site ${version} in ${TRAINER_SITE}: ${wasm} ${wasm_bytes} bytes")
