# Read by cpack before it packs: the package's file times are
# SOURCE_DATE_EPOCH's when cpack is run with it, else the date the build was
# configured with (cmake/reproducible_build.cmake: the builder's
# SOURCE_DATE_EPOCH or dist/changelog's newest entry), never the time of
# packing.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_NORUFEN_SOURCE_DATE_EPOCH})
endif()
