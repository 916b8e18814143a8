# The seam's contract (tests/contract): one test source built twice, against the simulated
# desktop natively (zemok_contract, part of ctest) and against the Win32 backend with mingw
# (zemok-contract.exe, run under Wine by scripts/test-contract.sh).
file(GLOB ZEMOK_CONTRACT_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/contract/*Test.cpp)
if(WIN32)
  # GoogleTest from its sources, as Debian's googletest package ships them.
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # mingw's win32 thread model has no std::mutex, which GoogleTest's Notification uses: ours,
  # over a Win32 event, takes its place.
  target_compile_definitions(gtest PUBLIC GTEST_HAS_NOTIFICATION_=1)
  target_compile_options(gtest PUBLIC -include ${CMAKE_SOURCE_DIR}/tests/contract/MingwNotification.h)
  target_sources(gtest PRIVATE ${CMAKE_SOURCE_DIR}/tests/contract/MingwNotification.cpp)
  file(GLOB_RECURSE ZEMOK_CONTRACT_BACKEND CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/win32/*.cpp)
  list(FILTER ZEMOK_CONTRACT_BACKEND EXCLUDE REGEX "/WinMain\\.cpp$")
  add_executable(zemok-contract ${ZEMOK_CONTRACT_TESTS} ${ZEMOK_CONTRACT_BACKEND}
                                ${CMAKE_SOURCE_DIR}/tests/contract/Win32ContractBackend.cpp
                                ${CMAKE_SOURCE_DIR}/resources/zemok.rc)
  target_link_libraries(zemok-contract PRIVATE zemok_core gtest gtest_main shell32 user32 gdi32 comdlg32)
  target_compile_definitions(zemok-contract PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
  target_link_options(zemok-contract PRIVATE -static -static-libgcc -static-libstdc++)
else()
  add_executable(zemok_contract ${ZEMOK_CONTRACT_TESTS} ${CMAKE_SOURCE_DIR}/tests/contract/SimContractBackend.cpp)
  target_link_libraries(zemok_contract PRIVATE zemok_sim GTest::gtest GTest::gtest_main)
  target_compile_options(zemok_contract PRIVATE ${ZEMOK_WARNINGS})
  gtest_discover_tests(zemok_contract DISCOVERY_TIMEOUT 60)
endif()
