# Fuzz build: each tests/fuzz/fuzz_*.cpp is one libFuzzer target, linked with the simulated
# desktop, the checker and the dry run. scripts/fuzz.sh runs them with their seeds
# (tests/fuzz/seeds/NAME) and the dictionary of the script language (tests/fuzz/zemok.dict).
# The debug adapter's library brings the dry run, the checker and the simulated desktop with it.
include(cmake/ZemokDry.cmake)

file(GLOB ZEMOK_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_*.cpp)
foreach(source ${ZEMOK_FUZZ_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz)
  target_link_libraries(${name} PRIVATE zemok_dap)
  target_compile_options(${name} PRIVATE ${ZEMOK_WARNINGS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  list(APPEND ZEMOK_FUZZ_TARGETS ${name})
endforeach()
# The targets this build defines, one a line, for scripts/fuzz.sh: an executable of a target that
# is gone stays in the build folder, and must not be run. The glob above is checked at every
# build, so the list follows a new or removed target.
list(JOIN ZEMOK_FUZZ_TARGETS "\n" ZEMOK_FUZZ_TARGET_LINES)
file(WRITE ${CMAKE_BINARY_DIR}/fuzz-targets.txt "${ZEMOK_FUZZ_TARGET_LINES}\n")
