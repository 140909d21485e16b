# SPDX-License-Identifier: GPL-3.0-or-later
# Build step of the browser build's pictures and of the guide's screenshots: a PNG reduced to
# at most 256 colours by pngquant (dithered; its Offset text is kept). Where pngquant cannot keep the quality
# asked for, or its result would be larger, the rendering is taken as it is.
# Usage: cmake -DPNGQUANT=pngquant -DINPUT=rendering.png -DOUTPUT=reduced.png -P quantise_png.cmake
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(
    COMMAND ${PNGQUANT} --quality=80-95 --speed 1 --skip-if-larger --force --output ${OUTPUT} ${INPUT}
    RESULT_VARIABLE result)
# 98: larger than the rendering; 99: below the quality.
if(result EQUAL 98 OR result EQUAL 99)
    file(COPY_FILE ${INPUT} ${OUTPUT})
elseif(NOT result EQUAL 0)
    message(FATAL_ERROR "${PNGQUANT} could not reduce ${INPUT}: ${result}")
endif()
