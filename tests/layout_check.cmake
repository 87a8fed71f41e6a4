# The layout's arrows hold. Compiled as the build compiles it (the include
# folders and definitions the build has for it), each target reaches what
# it may use and nothing else; and every include is written so that it
# cannot reach past a view. Run by ctest with COMPILER, FLAGS (the build's
# include_flags folder), VIEWS (its include_views folder), SOURCE and
# SCRATCH set.
include(${CMAKE_CURRENT_LIST_DIR}/layout_rules.cmake)

# A target, the headers it reaches, and those it must not (a header in <>
# is a system one: Qt stays out of the engine, the content, the games and
# the playback).
set(cases
  "norufen_engine|engine/engine.h|engine/session/json.h content/palette.h game/install_game.h platform/files/save_folder.h <QString>"
  "norufen_session|engine/session/replay_script.h engine/engine.h|content/saving.h game/install_game.h platform/files/save_folder.h <QString>"
  "norufen_content|content/palette.h engine/screen.h text/ids.h|engine/session/json.h game/shop/shop_state.h ui/shop.h platform/render/fonts.h <QString>"
  "norufen_music|game/music/tracks.h ui/music.h|game/shop/shop_state.h game/story/story_effect.h engine/session/json.h platform/audio/fluid_midi_device.h"
  "norufen_story|game/story/story_effect.h game/music/mailbox.h|game/music/tracks.h game/shop/story_step.h game/bonus/stage.h"
  "norufen_bonus|game/bonus/stage.h ui/title.h|game/shop/shop_state.h game/music/tracks.h engine/session/json.h platform/render/fonts.h"
  "norufen_shop|game/shop/shop_state.h game/shop/scenes/scenes.h ui/shop.h content/texts.h|game/music/tracks.h game/bonus/stage.h game/title/title.h engine/session/json.h platform/render/fonts.h <QString>"
  "norufen_title|game/title/title.h game/shop/shop_start.h|game/shop/story_engine.h game/shop/shop_state.h game/bonus/stage.h"
  "norufen_game|game/install_game.h game/shop/shop_state.h|engine/session/json.h platform/render/fonts.h"
  "norufen_files|platform/files/save_folder.h engine/session/terminal_text.h content/texts.h|content/inventory.h engine/session/json.h game/install_game.h platform/render/fonts.h platform/playback/replay_session.h <QString>"
  "norufen_audio|platform/audio/fluid_midi_device.h content/texts.h|content/palette.h content/music_requests.h platform/render/fonts.h platform/files/save_folder.h <QString>"
  "norufen_play_keys|content/play_keys.h ui/title.h|game/shop/shop_state.h platform/render/fonts.h"
  "norufen_synth_setup|platform/audio/synth_setup.h|engine/engine.h"
  "norufen_render|platform/render/screen_view.h platform/files/plain_file.h content/play_keys.h <QWidget>|ui/title.h platform/desktop/desktop_app.h platform/headless/replay_runner.h platform/playback/replay_session.h engine/session/json.h game/install_game.h"
  "norufen_playback|platform/playback/replay_session.h engine/session/replay_script.h|platform/render/fonts.h platform/desktop/desktop_app.h platform/headless/replay_runner.h game/install_game.h <QString>"
  "norufen_desktop|platform/desktop/desktop_app.h platform/render/screen_view.h engine/session/state_dump.h game/music/tracks.h|platform/headless/replay_runner.h game/shop/shop_state.h game/install_game.h"
  "norufen_headless|platform/headless/replay_runner.h engine/session/replay_script.h|platform/desktop/desktop_app.h platform/desktop/watch_runner.h platform/audio/fluid_midi_device.h game/install_game.h"
  "norufen_program|platform/command_line.h|platform/render/fonts.h game/install_game.h"
  "norufen|platform/desktop/desktop_app.h platform/headless/replay_runner.h game/install_game.h|platform/render/fonts.h game/shop/shop_state.h engine/session/json.h")

file(MAKE_DIRECTORY ${SCRATCH})
set(failures)
foreach(case ${cases})
  layout_fields("${case}" target reaches blocked)
  string(REPLACE " " ";" reaches "${reaches}")
  string(REPLACE " " ";" blocked "${blocked}")
  foreach(header ${reaches} ${blocked})
    if(header MATCHES "^<")
      set(line "#include ${header}")
    else()
      set(line "#include \"${header}\"")
    endif()
    string(MAKE_C_IDENTIFIER "${target}_${header}" name)
    file(WRITE ${SCRATCH}/${name}.cpp "${line}\n")
    layout_preprocess(${target} ${SCRATCH}/${name}.cpp status errors)
    if(header IN_LIST reaches AND NOT status EQUAL 0)
      list(APPEND failures "${target} cannot include ${header}, which it may use:\n${errors}")
    elseif(header IN_LIST blocked AND status EQUAL 0)
      list(APPEND failures "${target} can include ${header}, against the layout")
    elseif(header IN_LIST blocked AND NOT errors MATCHES "No such file or directory")
      list(APPEND failures "${target} fails on ${header} for another reason than not finding it:\n${errors}")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})

# Every include is written as the rule asks: the rooms' from the top of a
# view, and nobody's with a "." or ".." in its path.
layout_view_tops(${VIEWS} tops)
file(GLOB_RECURSE rooms ${SOURCE}/engine/* ${SOURCE}/content/* ${SOURCE}/game/* ${SOURCE}/platform/*)
file(GLOB_RECURSE others ${SOURCE}/tests/*.cpp ${SOURCE}/tests/*.h ${SOURCE}/tools/*.cpp ${SOURCE}/tools/*.h
  ${SOURCE}/bench/*.cpp ${SOURCE}/bench/*.h)
foreach(source ${rooms} ${SOURCE}/main.cpp ${others})
  if(source IN_LIST others)
    layout_broken_includes(${source} "" broken)
  else()
    layout_broken_includes(${source} "${tops}" broken)
  endif()
  foreach(line ${broken})
    list(APPEND failures "${source} includes past its view: ${line}")
  endforeach()
endforeach()

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
