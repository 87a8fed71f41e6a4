# The layout's arrows hold: through the folder of links it compiles against,
# a library reaches what it may use and nothing else, and no source climbs
# out of its folder with a relative include. Run by ctest with COMPILER,
# VIEWS (the build's include_views folder), SOURCE and SCRATCH set.
function(try_include library header expected)
  string(MAKE_C_IDENTIFIER "${library}_${header}" scratch)
  file(WRITE ${SCRATCH}/${scratch}.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${VIEWS}/${library} ${SCRATCH}/${scratch}.cpp
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(expected STREQUAL "reaches" AND NOT status EQUAL 0)
    message(FATAL_ERROR "${library} cannot include ${header}, which it may use")
  elseif(expected STREQUAL "blocked" AND status EQUAL 0)
    message(FATAL_ERROR "${library} can include ${header}, against the layout")
  endif()
endfunction()

file(MAKE_DIRECTORY ${SCRATCH})
# The engine sees only itself.
try_include(norufen_engine engine/engine.h reaches)
try_include(norufen_engine content/palette.h blocked)
try_include(norufen_engine platform/files/save_folder.h blocked)
# The content sees the engine, not the games.
try_include(norufen_content content/palette.h reaches)
try_include(norufen_content game/shop/shop_state.h blocked)
# Every library that shows words sees the catalogue of texts and its ids.
try_include(norufen_content text/ids.h reaches)
try_include(norufen_shop content/texts.h reaches)
try_include(norufen_audio content/texts.h reaches)
try_include(norufen_audio content/palette.h blocked)
try_include(norufen_files content/texts.h reaches)
try_include(norufen_files content/inventory.h blocked)
# Each game sees the engine, the content, and itself.
try_include(norufen_music game/music/tracks.h reaches)
try_include(norufen_music game/shop/shop_state.h blocked)
try_include(norufen_shop game/shop/shop_state.h reaches)
try_include(norufen_shop ui/shop.h reaches)
try_include(norufen_content ui/shop.h blocked)
# The keys' table is written with the ids; the renderer reads it through
# the content's header and sees no ids itself.
try_include(norufen_play_keys ui/title.h reaches)
try_include(norufen_render content/play_keys.h reaches)
try_include(norufen_render ui/title.h blocked)
try_include(norufen_shop game/music/tracks.h blocked)
try_include(norufen_shop game/bonus/stage.h blocked)
try_include(norufen_shop platform/render/fonts.h blocked)
# The renderer lies below both platforms and sees neither (its own headers
# need Qt, so what it reaches is shown with the files it sees).
try_include(norufen_render platform/files/plain_file.h reaches)
try_include(norufen_render platform/desktop/desktop_app.h blocked)
try_include(norufen_render platform/headless/replay_runner.h blocked)
# The desktop and the headless platform never see each other; both speak
# the session language below them.
try_include(norufen_desktop engine/session/state_dump.h reaches)
try_include(norufen_desktop platform/headless/replay_runner.h blocked)
try_include(norufen_headless engine/session/replay_script.h reaches)
try_include(norufen_headless platform/desktop/desktop_app.h blocked)
try_include(norufen_headless platform/desktop/watch_runner.h blocked)
# The replay session needs neither Qt nor either platform.
try_include(norufen_playback platform/playback/replay_session.h reaches)
try_include(norufen_playback platform/render/fonts.h blocked)
try_include(norufen_session engine/session/script_words.h reaches)
try_include(norufen_session platform/files/save_folder.h blocked)
try_include(norufen_files platform/files/save_folder.h reaches)
try_include(norufen_files platform/render/fonts.h blocked)
file(REMOVE_RECURSE ${SCRATCH})

# A relative include would reach past the views: none may climb or stay put
# with "../" or "./".
file(GLOB_RECURSE sources ${SOURCE}/engine/* ${SOURCE}/content/* ${SOURCE}/game/* ${SOURCE}/platform/*
  ${SOURCE}/main.cpp)
foreach(source ${sources})
  file(STRINGS ${source} relative REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\.?/")
  if(relative)
    message(FATAL_ERROR "${source} includes by a relative path: ${relative}")
  endif()
endforeach()
