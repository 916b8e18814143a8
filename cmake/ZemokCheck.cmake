# zemok-check, the checker: the interpreter's own line reader, parser and tables, and the rules
# in src/check. Built by the native preset and by the win32 preset as a console program. It
# reads IF conditions with the condition table on an empty simulated desktop, so it links that.
include(cmake/SimDesktop.cmake)

include(cmake/JsonLibrary.cmake)

# Where each finding links to: the language reference, whose sections carry the rules' names.
set(ZEMOK_REFERENCE_URL "https://github.com/zemok/zemok/blob/main/docs/language.md"
    CACHE STRING "The address of docs/language.md that the checker's findings link to")

# The language server (zemok-check --lsp) lives in src/check/lsp.
file(GLOB_RECURSE ZEMOK_CHECK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/check/*.cpp)
add_library(zemok_check STATIC ${ZEMOK_CHECK_SOURCES})
target_link_libraries(zemok_check PUBLIC zemok_sim zemok_protocol)
target_compile_options(zemok_check PRIVATE ${ZEMOK_WARNINGS})
target_compile_definitions(zemok_check PRIVATE ZEMOK_REFERENCE_URL="${ZEMOK_REFERENCE_URL}")
# The server's hover texts come from the language reference, made anew when it changes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZEMOK_LANGUAGE_DOCS ${CMAKE_BINARY_DIR}/generated/LanguageDocs.h)
add_custom_command(OUTPUT ${ZEMOK_LANGUAGE_DOCS}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/LanguageDocs.py ${CMAKE_SOURCE_DIR}/docs/language.md
          ${ZEMOK_LANGUAGE_DOCS}
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/language.md ${CMAKE_SOURCE_DIR}/cmake/LanguageDocs.py
  COMMENT "Hover texts from docs/language.md")
target_sources(zemok_check PRIVATE ${ZEMOK_LANGUAGE_DOCS})
# A fuzz build links only its fuzz targets (the fuzzer's run-time comes with them).
if(NOT ZEMOK_FUZZ)
  add_executable(zemok-check ${CMAKE_SOURCE_DIR}/src/entry/CheckMain.cpp)
  target_link_libraries(zemok-check PRIVATE zemok_check)
  target_compile_options(zemok-check PRIVATE ${ZEMOK_WARNINGS})
endif()
