# Includes planted against the arrows are refused. Each is planted at the
# top of a copy of a real source, placed where the build compiles that
# source from (a copy of the tree, or of the view main.cpp is compiled
# through), and the copy is preprocessed as the build compiles it: the
# include must break the include rule or not be found. The unplanted copy
# must preprocess there first, so a refusal is the plant's doing. Run by
# ctest with COMPILER, FLAGS, VIEWS, SOURCE and SCRATCH set.
include(${CMAKE_CURRENT_LIST_DIR}/layout_rules.cmake)

# The target that compiles the source, the source, and the planted include.
set(plants
  # Against the games' walls.
  "norufen_shop|game/shop/business_day.cpp|\"game/music/tracks.h\""
  "norufen_shop|game/shop/business_day.cpp|\"scenes/../../bonus/stage.h\""
  "norufen_shop|game/shop/business_day.cpp|\"engine/session/json.h\""
  "norufen_title|game/title/title.cpp|\"game/shop/story_engine.h\""
  "norufen_title|game/title/title.cpp|\"game/bonus/stage.h\""
  "norufen_music|game/music/music_controller.cpp|\"game/shop/shop_state.h\""
  "norufen_story|game/story/story_effect.cpp|\"game/music/music_controller.h\""
  "norufen_bonus|game/bonus/actions.cpp|\"game/shop/shop_state.h\""
  # engine -> nothing above it, nor its session language.
  "norufen_engine|engine/engine.cpp|\"content/inventory.h\""
  "norufen_engine|engine/screen.cpp|\"engine/session/state_dump.h\""
  "norufen_engine|engine/engine.cpp|\"session/json.h\""
  "norufen_session|engine/session/replay_script.cpp|\"content/saving.h\""
  # content -> engine only.
  "norufen_content|content/saving.cpp|\"game/shop/save_game.h\""
  "norufen_content|content/inventory_shop.cpp|\"ui/shop.h\""
  # game -> content, engine: no platform, no Qt.
  "norufen_bonus|game/bonus/travel_tick.cpp|\"platform/render/fonts.h\""
  "norufen_shop|game/shop/stocking.cpp|<QString>"
  # The platforms' floors: files, audio, render, playback.
  "norufen_files|platform/files/save_folder.cpp|\"platform/render/fonts.h\""
  "norufen_files|platform/files/save_folder.cpp|\"game/shop/save_game.h\""
  "norufen_audio|platform/audio/fluid_midi_device.cpp|\"content/music_requests.h\""
  "norufen_render|platform/render/screen_view.cpp|\"platform/desktop/desktop_app.h\""
  "norufen_render|platform/render/label_text.cpp|\"platform/headless/replay_runner.h\""
  "norufen_render|platform/render/screen_view.cpp|\"game/install_game.h\""
  "norufen_render|platform/render/screen_shots.cpp|\"engine/session/json.h\""
  "norufen_playback|platform/playback/replay_session.cpp|\"platform/render/fonts.h\""
  "norufen_playback|platform/playback/script_file.cpp|<QString>"
  # The desktop and the headless platform never see each other.
  "norufen_desktop|platform/desktop/desktop_app.cpp|\"platform/headless/replay_runner.h\""
  "norufen_desktop|platform/desktop/desktop_app.cpp|\"platform/desktop/../render/fonts.h\""
  "norufen_desktop|platform/desktop/desktop_session.cpp|\"game/shop/shop_state.h\""
  "norufen_headless|platform/headless/replay_runner.cpp|\"platform/desktop/watch_runner.h\""
  "norufen_headless|platform/headless/replay_runner.cpp|\"platform/audio/fluid_midi_device.h\""
  # The program and main.cpp at the top.
  "norufen_program|platform/command_line.cpp|\"render/fonts.h\""
  "norufen|main.cpp|\"platform/render/screen_view.h\""
  "norufen|main.cpp|\"game/shop/shop_state.h\"")

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/tree)
file(COPY ${SOURCE}/engine ${SOURCE}/content ${SOURCE}/game ${SOURCE}/platform DESTINATION ${SCRATCH}/tree)

# A copy of a view: its folders made again, its links made again to the
# same files.
function(copy_view from to)
  file(MAKE_DIRECTORY ${to})
  file(GLOB entries LIST_DIRECTORIES true ${from}/*)
  foreach(entry ${entries})
    get_filename_component(name ${entry} NAME)
    if(IS_SYMLINK ${entry})
      file(READ_SYMLINK ${entry} destination)
      file(CREATE_LINK ${destination} ${to}/${name} SYMBOLIC)
    else()
      copy_view(${entry} ${to}/${name})
    endif()
  endforeach()
endfunction()

# Where the build compiles `source` of `target` from, made again in the
# scratch folder: the copy of the tree, or a copy of the target's view.
function(plant_place target source out)
  include(${FLAGS}/${target}.cmake)
  if(source IN_LIST SOURCES)
    set(${out} ${SCRATCH}/tree/${source} PARENT_SCOPE)
  elseif("${VIEWS}/${target}/${source}" IN_LIST SOURCES)
    set(view ${SCRATCH}/view_${target})
    if(NOT EXISTS ${view})
      copy_view(${VIEWS}/${target} ${view})
      file(REMOVE ${view}/${source})
    endif()
    set(${out} ${view}/${source} PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${source} is not a source of ${target}")
  endif()
endfunction()

layout_view_tops(${VIEWS} tops)
set(failures)
foreach(plant ${plants})
  layout_fields("${plant}" target source include)
  plant_place(${target} ${source} place)
  file(READ ${SOURCE}/${source} original)
  file(WRITE ${place} "${original}")
  layout_preprocess(${target} ${place} status errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${source} does not preprocess unplanted as ${target}:\n${errors}")
  endif()
  file(WRITE ${place} "#include ${include}\n${original}")
  layout_broken_includes(${place} "${tops}" broken)
  if(broken)
    message(STATUS "${source} (${target}) + ${include}: refused by the include rule")
  else()
    layout_preprocess(${target} ${place} status errors)
    if(status EQUAL 0)
      list(APPEND failures "${source} (${target}) + ${include}: compiles")
    elseif(errors MATCHES "No such file or directory")
      message(STATUS "${source} (${target}) + ${include}: not found, does not compile")
    else()
      list(APPEND failures "${source} (${target}) + ${include}: fails for another reason:\n${errors}")
    endif()
  endif()
  file(WRITE ${place} "${original}")
endforeach()
file(REMOVE_RECURSE ${SCRATCH})

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "planted includes got through:\n${failures}")
endif()
