# The Debian package, built by `make deb` (cpack -G DEB): what the
# installation holds, under /usr (the program in /usr/games), with the
# libraries it needs worked out from the program and the module
# (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME norufen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the norufen developers")
set(CPACK_PACKAGE_CONTACT "norufen developers <dev@norufen.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "item shop game with a story and a bonus action game")
set(CPACK_PACKAGE_DESCRIPTION
  "Run a newly built item shop for half a year of in-game days: stock herbs,
holy water and med kits, keep thieves away, advertise, and follow the story
to one of three endings. A bonus action game sends a traveller east after a
bandit gang: he jumps over rocks and houses, slashes through trees and
devours the animals he meets. On the title screen START 1 plays the story,
START 2 business days only, and Extra starts the bonus game, whose buttons
are Jump, Slash and Devour; in Japanese these read START１, START２, おまけ,
跳ぶ, 斬る and 食す. The game speaks English under an English locale and
Japanese under any other, and is played with the mouse or the keyboard.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Captions need the Japanese font and windows need Qt's platform plugins;
# music needs a General MIDI SoundFont, without which the game plays on in
# silence.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-dejavu-extra, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | sf2-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# A game's program goes to /usr/games in a Debian package.
set(CPACK_NORUFEN_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_games_dir.cmake)
# The same sources give the same package, byte for byte: its file times
# are the sources' date, not the time of packing.
set(CPACK_NORUFEN_SOURCE_DATE_EPOCH ${NORUFEN_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_source_date.cmake)
# ... and the modes of its members are dpkg-deb's, not the umask's.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_member_modes.cmake)

include(CPack)
