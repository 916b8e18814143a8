# Native build: the simulated desktop and the unit and scenario tests.
find_package(GTest REQUIRED)
enable_testing()

file(GLOB_RECURSE ZEMOK_SIM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/sim/*.cpp)
add_library(zemok_sim STATIC ${ZEMOK_SIM_SOURCES})
target_link_libraries(zemok_sim PUBLIC zemok_core)
target_compile_options(zemok_sim PRIVATE ${ZEMOK_WARNINGS})

# zemok-dry: a script run on the simulated desktop, with a transcript of its effects.
file(GLOB ZEMOK_DRY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/dry/*.cpp)
list(REMOVE_ITEM ZEMOK_DRY_SOURCES ${CMAKE_SOURCE_DIR}/src/dry/DryMain.cpp)
add_library(zemok_dry STATIC ${ZEMOK_DRY_SOURCES})
target_link_libraries(zemok_dry PUBLIC zemok_sim)
target_compile_options(zemok_dry PRIVATE ${ZEMOK_WARNINGS})
add_executable(zemok-dry ${CMAKE_SOURCE_DIR}/src/dry/DryMain.cpp)
target_link_libraries(zemok-dry PRIVATE zemok_dry)
target_compile_options(zemok-dry PRIVATE ${ZEMOK_WARNINGS})

file(GLOB_RECURSE ZEMOK_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
add_executable(zemok_tests ${ZEMOK_TEST_SOURCES})
target_include_directories(zemok_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
target_link_libraries(zemok_tests PRIVATE zemok_dry zemok_sim GTest::gtest GTest::gtest_main)
target_compile_options(zemok_tests PRIVATE ${ZEMOK_WARNINGS})

include(GoogleTest)
gtest_discover_tests(zemok_tests DISCOVERY_TIMEOUT 60)
