# Run by CPack on the staged Debian package: Debian keeps the programs of
# games in /usr/games rather than /usr/bin. The game finds its data and
# module from either, both lying one level below the prefix.
set(prefix "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(from "${prefix}/${CPACK_NORUFEN_PROGRAM_DIR}")
file(MAKE_DIRECTORY "${prefix}/games")
# As every other folder of the package, whatever the umask.
file(CHMOD "${prefix}/games" PERMISSIONS ${CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
file(RENAME "${from}/norufen" "${prefix}/games/norufen")
file(GLOB left "${from}/*")
if(NOT left)
  file(REMOVE_RECURSE "${from}")
endif()
