# Two builds of the same sources give the same bytes, wherever they are
# built, whenever, and under whatever umask (Debian's reproducible builds).
#
# The date stamped on what the build makes (the manual page's date, the
# package's file times) is SOURCE_DATE_EPOCH when the builder sets it, else
# the time of dist/changelog's newest entry: NORUFEN_SOURCE_DATE_EPOCH.
# A command run as ${NORUFEN_WITH_SOURCE_DATE} COMMAND... sees it, and a
# rule that runs one depends on ${NORUFEN_SOURCE_DATE_FILE}.
file(STRINGS ${CMAKE_SOURCE_DIR}/dist/changelog changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/changelog)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(NORUFEN_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
  if(NOT NORUFEN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${NORUFEN_SOURCE_DATE_EPOCH}', not a count of seconds")
  endif()
else()
  # The trailer line: " -- NAME <ADDRESS>  Sun, 13 Dec 2026 12:00:00 +0000".
  string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${changelog_trailer}")
  execute_process(COMMAND date --utc --date=${changelog_date} +%s OUTPUT_VARIABLE NORUFEN_SOURCE_DATE_EPOCH
    ERROR_VARIABLE date_error RESULT_VARIABLE date_failed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(date_failed OR NOT changelog_trailer OR NOT NORUFEN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "dist/changelog's newest entry ends with '${changelog_trailer}', "
      "which gives no date: ${date_error}")
  endif()
endif()
set(NORUFEN_WITH_SOURCE_DATE ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${NORUFEN_SOURCE_DATE_EPOCH})
# Rewritten only when the date changes: what is dated depends on it, so a
# build configured with another date makes it again.
set(NORUFEN_SOURCE_DATE_FILE ${CMAKE_BINARY_DIR}/source_date_epoch)
file(CONFIGURE OUTPUT ${NORUFEN_SOURCE_DATE_FILE} CONTENT "${NORUFEN_SOURCE_DATE_EPOCH}\n")

# The folders the build happens in reach the debug information, and through
# it the program's and the module's GNU build IDs, which stay in the
# stripped files: each is written as a name of its own. The build folder is
# mapped last, as the compiler tries the last map first (a build folder
# may lie inside the sources).
set(NORUFEN_PREFIX_MAPS -ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
