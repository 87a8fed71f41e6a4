# The layout's arrows hold: through the folder of links it compiles against,
# a library reaches what it may use and nothing else. Run by ctest with
# COMPILER, VIEWS (the build's include_views folder) and SCRATCH set.
function(try_include library header expected)
  file(WRITE ${SCRATCH}/${library}.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${VIEWS}/${library} ${SCRATCH}/${library}.cpp
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(expected STREQUAL "reaches" AND NOT status EQUAL 0)
    message(FATAL_ERROR "${library} cannot include ${header}, which it may use")
  elseif(expected STREQUAL "blocked" AND status EQUAL 0)
    message(FATAL_ERROR "${library} can include ${header}, against the layout")
  endif()
endfunction()

file(MAKE_DIRECTORY ${SCRATCH})
try_include(norufen_app app/engine.h reaches)
try_include(norufen_app platform/files/save_folder.h blocked)
try_include(norufen_app shop/shop_state.h blocked)
try_include(norufen_app music/tracks.h blocked)
try_include(norufen_music music/tracks.h reaches)
try_include(norufen_music shop/shop_state.h blocked)
try_include(norufen_shop shop/shop_state.h reaches)
try_include(norufen_shop music/tracks.h blocked)
try_include(norufen_shop platform/qt/fonts.h blocked)
try_include(norufen_files platform/files/save_folder.h reaches)
try_include(norufen_files platform/qt/fonts.h blocked)
# The session language, the replay session included, needs neither
# platform; the desktop reaches only that much of headless/.
try_include(norufen_dump platform/headless/replay_session.h reaches)
try_include(norufen_dump platform/qt/fonts.h blocked)
try_include(norufen_qt platform/headless/script_words.h reaches)
try_include(norufen_qt platform/headless/replay_runner.h blocked)
file(REMOVE_RECURSE ${SCRATCH})
