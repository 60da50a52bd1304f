# The index of class-wide resets: rebuilt whenever a client source changes,
# so that a GAME_CLASS_RESET added anywhere under client/ is called by
# ClassReset::run (GameLogic/ClassReset.h).
file(GLOB_RECURSE _cr_client_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/client/*.cpp)
set(_cr_index ${CMAKE_BINARY_DIR}/generated/GameLogic/ClassResetIndex.cpp)
add_custom_command(
  OUTPUT ${_cr_index}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/client -DOUT=${_cr_index}
          -P ${CMAKE_SOURCE_DIR}/cmake/ScanClassResets.cmake
  DEPENDS ${_cr_client_sources} ${CMAKE_SOURCE_DIR}/cmake/ScanClassResets.cmake
  COMMENT "Indexing class-wide resets"
  VERBATIM)
list(APPEND CLIENT_GENERATED_SOURCES ${_cr_index})
