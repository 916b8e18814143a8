# Native benchmark of the run loop on the simulated desktop, and of a dry run's set-up of the
# largest scenarios (Google Benchmark). Built by the bench preset, optimised and without
# sanitizers, so its figures mean something.
find_package(benchmark REQUIRED)
add_executable(zemok_bench ${CMAKE_SOURCE_DIR}/tests/bench/RunLoopBench.cpp
  ${CMAKE_SOURCE_DIR}/tests/bench/ScenarioSetupBench.cpp)
target_include_directories(zemok_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
target_link_libraries(zemok_bench PRIVATE zemok_dry benchmark::benchmark)
target_compile_options(zemok_bench PRIVATE ${ZEMOK_WARNINGS})
