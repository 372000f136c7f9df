# Writes the header that names the build in the about window: the commit
# the sources are at when the program is built (or LUMIVANE_BUILD when
# given). Run on every build; the header is rewritten only when its text
# changes, so an unchanged commit recompiles and relinks nothing.
#
# cmake -DOUT=<header> -DSOURCE_DIR=<dir> -DVERSION=<x.y.z> [-DBUILD=<id>] -P BuildId.cmake
if(NOT BUILD)
  execute_process(COMMAND git rev-parse --short HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE BUILD OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET RESULT_VARIABLE git_failed)
  if(git_failed OR BUILD STREQUAL "")
    set(BUILD "local")
  endif()
endif()
string(CONCAT text "// Made by cmake/BuildId.cmake at build time.\n#pragma once\n"
       "#define LUMIVANE_VERSION \"${VERSION}\"\n#define LUMIVANE_BUILD \"${BUILD}\"\n")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
