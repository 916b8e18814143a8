include_guard(GLOBAL)
# JSON for the debug adapter and the language server: Debian's header-only nlohmann-json3-dev, as
# the target zemok_json.
# A native build takes the package's own CMake configuration. The cross build cannot put the
# host's /usr/include on its include path (the host's C headers would shadow mingw-w64's), so it
# reaches the headers through a directory of its own that holds only a link to them.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3.2 REQUIRED)
  add_library(zemok_json INTERFACE)
  target_link_libraries(zemok_json INTERFACE nlohmann_json::nlohmann_json)
else()
  find_path(ZEMOK_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ZEMOK_JSON_HEADERS)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install Debian's nlohmann-json3-dev (scripts/install-deps.sh)")
  endif()
  set(ZEMOK_JSON_LINKS ${CMAKE_BINARY_DIR}/json-include)
  file(MAKE_DIRECTORY ${ZEMOK_JSON_LINKS})
  file(CREATE_LINK ${ZEMOK_JSON_HEADERS}/nlohmann ${ZEMOK_JSON_LINKS}/nlohmann SYMBOLIC)
  add_library(zemok_json INTERFACE)
  target_include_directories(zemok_json SYSTEM INTERFACE ${ZEMOK_JSON_LINKS})
endif()

# The framing both protocols share: the debug adapter's and the language server's.
add_library(zemok_protocol STATIC ${CMAKE_SOURCE_DIR}/src/protocol/MessageChannel.cpp
                                  ${CMAKE_SOURCE_DIR}/src/protocol/JsonString.cpp)
target_include_directories(zemok_protocol PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(zemok_protocol PUBLIC zemok_json zemok_core)
target_compile_options(zemok_protocol PRIVATE ${ZEMOK_WARNINGS})
