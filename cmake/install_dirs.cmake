# Where an installation puts the game's own files, under the prefix, and how
# the program finds them from its own folder (so a moved installation runs).
# The synthesizer module is compiled code for one architecture, so it goes
# under lib/<multiarch>/ even when the prefix's library folder is plain lib.
if(CMAKE_INSTALL_LIBDIR STREQUAL "lib" AND CMAKE_LIBRARY_ARCHITECTURE)
  set(module_dir lib/${CMAKE_LIBRARY_ARCHITECTURE}/norufen)
else()
  set(module_dir ${CMAKE_INSTALL_LIBDIR}/norufen)
endif()
set(NORUFEN_INSTALL_MODULEDIR ${module_dir} CACHE STRING "Folder of the synthesizer module")
set(NORUFEN_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/norufen CACHE STRING "Folder of the pictures and tunes")

foreach(dir MODULEDIR GAMEDATADIR)
  if(IS_ABSOLUTE ${NORUFEN_INSTALL_${dir}})
    set(NORUFEN_INSTALL_FULL_${dir} ${NORUFEN_INSTALL_${dir}})
  else()
    set(NORUFEN_INSTALL_FULL_${dir} ${CMAKE_INSTALL_PREFIX}/${NORUFEN_INSTALL_${dir}})
  endif()
endforeach()
file(RELATIVE_PATH NORUFEN_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${NORUFEN_INSTALL_FULL_GAMEDATADIR})
file(RELATIVE_PATH NORUFEN_MODULES_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${NORUFEN_INSTALL_FULL_MODULEDIR})
