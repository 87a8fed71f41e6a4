# A misspelt or misused widget id does not compile. Each case of
# widget_id_cases.cpp is compiled alone: case 0, the right uses, must
# compile (so the check itself is sound); every other case must fail, and
# its compiler's message must name what is wrong. Run by ctest with
# COMPILER, VIEW (the include view of a game library) and SOURCE set.
set(flags -std=c++20 -fsyntax-only -I${VIEW})

function(compile_case number)
  execute_process(COMMAND ${COMPILER} ${flags} -DCASE=${number} ${SOURCE}
    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE output)
  set(status ${status} PARENT_SCOPE)
  set(errors "${output}${errors}" PARENT_SCOPE)
endfunction()

compile_case(0)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the right uses of the widget ids do not compile:\n${errors}")
endif()

# Each case with a word its compiler's message must contain.
foreach(case "1|kanee" "2|Button" "3|ShopScreen" "4|TitleScreen" "5|onTick" "6|onClick" "7|shopp")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 number)
  list(GET parts 1 word)
  compile_case(${number})
  if(status EQUAL 0)
    message(FATAL_ERROR "case ${number} of the widget id misuses compiles")
  endif()
  string(FIND "${errors}" "${word}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "case ${number} fails to compile, but its message does not name ${word}:\n${errors}")
  endif()
  message(STATUS "case ${number}: refused, as it must be")
endforeach()
