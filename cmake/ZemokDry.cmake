# The simulated desktop and zemok-dry, a script run on it with a transcript of its effects. Built
# by the native preset (beside the tests) and by the win32 preset as a console program.
include(cmake/SimDesktop.cmake)

file(GLOB ZEMOK_DRY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/dry/*.cpp)
list(REMOVE_ITEM ZEMOK_DRY_SOURCES ${CMAKE_SOURCE_DIR}/src/dry/DryMain.cpp)
add_library(zemok_dry STATIC ${ZEMOK_DRY_SOURCES})
target_link_libraries(zemok_dry PUBLIC zemok_sim)
target_compile_options(zemok_dry PRIVATE ${ZEMOK_WARNINGS})
# A fuzz build takes the library only: its targets link libFuzzer's main.
if(NOT ZEMOK_FUZZ)
  add_executable(zemok-dry ${CMAKE_SOURCE_DIR}/src/dry/DryMain.cpp)
  target_link_libraries(zemok-dry PRIVATE zemok_dry)
  target_compile_options(zemok-dry PRIVATE ${ZEMOK_WARNINGS})
endif()
