# The simulated desktop and zemok-dry, a script run on it with a transcript of its effects. Built
# by the native preset (beside the tests) and by the win32 preset as a console program.
# zemok-dry --check runs the checker first.
include(cmake/ZemokCheck.cmake)

file(GLOB ZEMOK_DRY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/dry/*.cpp)
add_library(zemok_dry STATIC ${ZEMOK_DRY_SOURCES})
target_link_libraries(zemok_dry PUBLIC zemok_check zemok_sim)
target_compile_options(zemok_dry PRIVATE ${ZEMOK_WARNINGS})
# A fuzz build takes the library only: its targets link libFuzzer's main.
if(NOT ZEMOK_FUZZ)
  # The debug adapter (zemok-dry --dap) sits on the dry run.
  file(GLOB ZEMOK_DAP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/dry/dap/*.cpp)
  add_library(zemok_dap STATIC ${ZEMOK_DAP_SOURCES})
  target_link_libraries(zemok_dap PUBLIC zemok_dry zemok_json)
  target_compile_options(zemok_dap PRIVATE ${ZEMOK_WARNINGS})
  add_executable(zemok-dry ${CMAKE_SOURCE_DIR}/src/entry/DryMain.cpp)
  target_link_libraries(zemok-dry PRIVATE zemok_dap)
  target_compile_options(zemok-dry PRIVATE ${ZEMOK_WARNINGS})
endif()
