# Native build: the simulated desktop and the unit and scenario tests.
find_package(GTest REQUIRED)
enable_testing()

include(cmake/ZemokDry.cmake)

file(GLOB_RECURSE ZEMOK_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
add_executable(zemok_tests ${ZEMOK_TEST_SOURCES})
target_include_directories(zemok_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
# The language reference test reads docs/language.md from the source tree.
target_compile_definitions(zemok_tests PRIVATE ZEMOK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(zemok_tests PRIVATE zemok_dry zemok_record zemok_sim GTest::gtest GTest::gtest_main)
target_compile_options(zemok_tests PRIVATE ${ZEMOK_WARNINGS})

include(GoogleTest)
gtest_discover_tests(zemok_tests DISCOVERY_TIMEOUT 60)

# The protocol sessions, one test each: the debug adapter's (tests/dap/sessions/*.json) driven
# by the Python DAP client against zemok-dry --dap, and the language server's
# (tests/lsp/sessions/*.json) by the Python LSP client against zemok-check --lsp.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
function(zemok_session_tests protocol program)
  file(GLOB sessions CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${protocol}/sessions/*.json)
  foreach(session ${sessions})
    get_filename_component(name ${session} NAME_WE)
    add_test(NAME ${protocol}.${name} COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/${protocol}/run_sessions.py
             $<TARGET_FILE:${program}> ${session})
    set_tests_properties(${protocol}.${name} PROPERTIES TIMEOUT 60)
  endforeach()
endfunction()
zemok_session_tests(dap zemok-dry)
zemok_session_tests(lsp zemok-check)
# Debian's neovim, headless, with its own LSP client: the server's finding reaches an editor.
add_test(NAME lsp.neovim_smoke COMMAND bash ${CMAKE_SOURCE_DIR}/tests/lsp/neovim_smoke.sh $<TARGET_FILE:zemok-check>)
set_tests_properties(lsp.neovim_smoke PROPERTIES TIMEOUT 90)

# zemok-check --sarif against the SARIF 2.1.0 schema kept in tests/sarif.
add_test(NAME sarif.schema COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/sarif/validate_sarif.py
         $<TARGET_FILE:zemok-check>)
set_tests_properties(sarif.schema PROPERTIES TIMEOUT 60)
