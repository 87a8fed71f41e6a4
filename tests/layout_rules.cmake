cmake_minimum_required(VERSION 3.22)
# What the layout tests share: a target's sources preprocessed as the build
# compiles them, and the rule for how an include is written. Needs COMPILER
# and FLAGS (the build's include_flags folder: one file a target, with its
# include folders, definitions and sources as the build has them).
set(ENV{LC_ALL} C)

# The three fields of a table's row "FIRST|SECOND|THIRD", into the
# variables named.
macro(layout_fields row first second third)
  string(REPLACE "|" ";" layout_row_fields "${row}")
  list(GET layout_row_fields 0 ${first})
  list(GET layout_row_fields 1 ${second})
  list(GET layout_row_fields 2 ${third})
endmacro()

# The compiler's flags for `target`.
function(layout_flags target out)
  set(file ${FLAGS}/${target}.cmake)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "the build names no target ${target} (no ${file})")
  endif()
  include(${file})
  set(flags -std=c++20 -fPIC)
  foreach(folder ${INCLUDE_DIRECTORIES})
    if(NOT folder STREQUAL "/usr/include")
      list(APPEND flags -I${folder})
    endif()
  endforeach()
  foreach(definition ${COMPILE_DEFINITIONS})
    list(APPEND flags -D${definition})
  endforeach()
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

# Whether `source` is one of `target`'s sources, as the build names it
# (relative to the source tree, or a path in the build).
function(layout_is_source_of target source out)
  include(${FLAGS}/${target}.cmake)
  if(source IN_LIST SOURCES)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Preprocesses `file` with `target`'s flags: status 0 when every include is
# found; `errors` the compiler's messages.
function(layout_preprocess target file status errors)
  layout_flags(${target} flags)
  execute_process(COMMAND ${COMPILER} ${flags} -E -o /dev/null ${file}
    RESULT_VARIABLE result ERROR_VARIABLE messages OUTPUT_QUIET)
  set(${status} ${result} PARENT_SCOPE)
  set(${errors} "${messages}" PARENT_SCOPE)
endfunction()

# The includes of `file` that break the rule, in `out`. No include's path
# holds a "." or ".." part; and in the rooms (`tops` given: the names at the
# top of the views) a quoted include names its header from the top of a
# view (engine/..., game/shop/..., ui/...). The compiler looks for a quoted
# include beside the including file first: a path climbing out of its
# folder, or one read from a folder that holds rooms, would reach past the
# view.
function(layout_broken_includes file tops out)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  set(broken)
  foreach(line ${includes})
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*)[\">]")
      continue()
    endif()
    set(quote ${CMAKE_MATCH_1})
    set(path ${CMAKE_MATCH_2})
    string(REGEX REPLACE "/.*" "" top "${path}")
    if(path MATCHES "(^|/)\\.\\.?(/|$)")
      list(APPEND broken "${line}")
    elseif(tops AND quote STREQUAL "\"" AND NOT top IN_LIST tops)
      list(APPEND broken "${line}")
    endif()
  endforeach()
  set(${out} "${broken}" PARENT_SCOPE)
endfunction()

# The names at the top of every view: the rooms and the build's ui/.
function(layout_view_tops views out)
  file(GLOB entries LIST_DIRECTORIES true ${views}/*/*)
  set(tops)
  foreach(entry ${entries})
    get_filename_component(name ${entry} NAME)
    list(APPEND tops ${name})
  endforeach()
  list(REMOVE_DUPLICATES tops)
  list(REMOVE_ITEM tops main.cpp)
  set(${out} ${tops} PARENT_SCOPE)
endfunction()
