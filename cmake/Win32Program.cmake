# Win32 build: zemok.exe (static run-time, GUI subsystem), the test build zemok-test.exe and the
# end-to-end test tools. The release holds zemok.exe only (scripts/release.sh builds that target).
enable_language(RC)
# The backend and the program shared by both exes; the test hooks (platform/win32/testhooks) are
# not in it.
file(GLOB ZEMOK_WIN32_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/win32/*.cpp)
add_library(zemok_win32 STATIC ${ZEMOK_WIN32_SOURCES} ${CMAKE_SOURCE_DIR}/src/entry/Win32Program.cpp)
# winspool, lz32, mpr and winmm are loaded when a command first needs them (Win32LateLibraries),
# not at start-up.
target_link_libraries(zemok_win32 PUBLIC zemok_record zemok_core shell32 user32 gdi32 comdlg32)
target_compile_options(zemok_win32 PRIVATE ${ZEMOK_WARNINGS})
target_compile_definitions(zemok_win32 PUBLIC WIN32_LEAN_AND_MEAN NOMINMAX)
# The resource compiler does not report what the .rc pulls in, so name it here.
set(ZEMOK_VERSION_RC_DEPENDS "${CMAKE_SOURCE_DIR}/resources/version_info.rc;${CMAKE_SOURCE_DIR}/resources/about_texts.h;${CMAKE_BINARY_DIR}/generated/zemok_version.h")
set_source_files_properties(${CMAKE_SOURCE_DIR}/resources/zemok.rc PROPERTIES OBJECT_DEPENDS
  "${CMAKE_SOURCE_DIR}/resources/zemok.ico;${CMAKE_SOURCE_DIR}/resources/message_dialog.h;${ZEMOK_VERSION_RC_DEPENDS}")

# zemok.exe, as it ships: no test hook.
add_executable(zemok WIN32 ${CMAKE_SOURCE_DIR}/src/entry/WinMain.cpp ${CMAKE_SOURCE_DIR}/resources/zemok.rc)
# The test build: the same program with the fault switch and the menu probe the end-to-end tests
# use (ZEMOK_TEST_FAULTS, ZEMOK_MENU_PROBE).
file(GLOB ZEMOK_TEST_HOOK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/win32/testhooks/*.cpp)
add_executable(zemok-test WIN32 ${CMAKE_SOURCE_DIR}/src/entry/TestWinMain.cpp ${ZEMOK_TEST_HOOK_SOURCES}
  ${CMAKE_SOURCE_DIR}/resources/zemok.rc)
foreach(program zemok zemok-test)
  target_link_libraries(${program} PRIVATE zemok_win32)
  target_compile_options(${program} PRIVATE ${ZEMOK_WARNINGS})
  target_link_options(${program} PRIVATE -static -static-libgcc -static-libstdc++)
endforeach()
set_target_properties(zemok PROPERTIES OUTPUT_NAME zemok)
# The same sources give the same zemok.exe on every machine: no link time in its header and no
# path of the machine's folders in what the compiler writes (__FILE__, debug information).
target_link_options(zemok PRIVATE -Wl,--no-insert-timestamp)
foreach(target zemok zemok_win32 zemok_record zemok_core)
  target_compile_options(${target} PRIVATE -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
                                           -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
endforeach()

include(cmake/ZemokDry.cmake)
# The tools ship beside zemok.exe: each with its version resource, and as reproducible as it is.
foreach(program zemok-dry zemok-check)
  target_sources(${program} PRIVATE ${CMAKE_SOURCE_DIR}/resources/${program}.rc)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/resources/${program}.rc PROPERTIES OBJECT_DEPENDS
    "${ZEMOK_VERSION_RC_DEPENDS}")
  target_include_directories(${program} PRIVATE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR}/generated)
  target_link_options(${program} PRIVATE -static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp)
endforeach()
foreach(target zemok-dry zemok-check zemok_dry zemok_dap zemok_check zemok_sim)
  if(TARGET ${target})
    target_compile_options(${target} PRIVATE -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
                                             -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
  endif()
endforeach()

# Each .cpp under tests/e2e/tools is one helper program of the end-to-end tests, and so is each
# directory there (all its .cpp files make one program of the directory's name).
file(GLOB ZEMOK_E2E_TOOLS CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/e2e/tools/*)
foreach(tool ${ZEMOK_E2E_TOOLS})
  get_filename_component(name ${tool} NAME_WE)
  if(IS_DIRECTORY ${tool})
    file(GLOB sources CONFIGURE_DEPENDS ${tool}/*.cpp)
  elseif(tool MATCHES "\\.cpp$")
    set(sources ${tool})
  else()
    continue()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE user32 gdi32 shell32 winspool)
  target_compile_options(${name} PRIVATE ${ZEMOK_WARNINGS})
  target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++)
endforeach()
