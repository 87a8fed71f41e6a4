# What `cmake --install` puts where: the program in bin/, the synthesizer
# module under lib/<multiarch>/norufen/, pictures and tunes under
# share/norufen/, the launcher, icons, store metadata, manual pages (English
# and Japanese) and licences where a Linux desktop looks for them.
find_program(GZIP gzip REQUIRED)
find_program(SCDOC scdoc)

set(read_only OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(folders OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS norufen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS norufen_synth LIBRARY DESTINATION ${NORUFEN_INSTALL_MODULEDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION ${NORUFEN_INSTALL_GAMEDATADIR}
  FILE_PERMISSIONS ${read_only} DIRECTORY_PERMISSIONS ${folders}
  PATTERN modules EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/dist/norufen.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/invalid.norufen.norufen.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon, drawn anew for each size.
set(missing_icons)
foreach(size 16 24 32 48 64 128 256)
  set(icon ${CMAKE_SOURCE_DIR}/assets/icon/norufen-${size}.png)
  if(EXISTS ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME norufen.png)
  else()
    list(APPEND missing_icons norufen-${size}.png)
  endif()
endforeach()
if(missing_icons)
  message(WARNING "Not in assets/icon, so not installed: ${missing_icons}")
endif()

# The manual pages, from their scdoc sources, dated as the sources are:
# English, and the same page in Japanese (`man -L ja norufen`), by one rule.
function(norufen_manual_page target source folder mandir comment)
  set(page ${CMAKE_BINARY_DIR}/${folder}/norufen.6)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/${folder}
    COMMAND ${NORUFEN_WITH_SOURCE_DATE} sh -c "\"$0\" < \"$1\" > \"$2\"" ${SCDOC} ${CMAKE_SOURCE_DIR}/${source} ${page}
    COMMAND ${GZIP} -9nf ${page}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source} ${NORUFEN_SOURCE_DATE_FILE} COMMENT "${comment}" VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${mandir})
endfunction()
if(SCDOC)
  norufen_manual_page(norufen_manual doc/norufen.6.scd doc ${CMAKE_INSTALL_MANDIR}/man6 "Writing the manual page")
  norufen_manual_page(norufen_manual_ja doc/ja/norufen.6.scd doc/ja ${CMAKE_INSTALL_MANDIR}/ja/man6
    "Writing the Japanese manual page")
else()
  message(STATUS "scdoc not found: the manual page is neither built nor installed")
endif()

# The README, the licences, the Debian copyright file and the changelog,
# compressed.
# The changelog's newest entry must name the version being built.
file(STRINGS ${CMAKE_SOURCE_DIR}/dist/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^norufen \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "dist/changelog begins with '${newest}', not an entry for version ${PROJECT_VERSION}: "
    "add one")
endif()
set(changelog ${CMAKE_BINARY_DIR}/dist/changelog)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/dist/changelog ${changelog}
  COMMAND ${GZIP} -9nf ${changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/changelog COMMENT "Compressing the changelog" VERBATIM)
add_custom_target(norufen_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/LICENSE-ASSETS
  ${CMAKE_SOURCE_DIR}/dist/copyright ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
