# The simulated desktop, on which the native tests, zemok-dry and the fuzz targets run the
# interpreter.
file(GLOB_RECURSE ZEMOK_SIM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/sim/*.cpp)
add_library(zemok_sim STATIC ${ZEMOK_SIM_SOURCES})
target_link_libraries(zemok_sim PUBLIC zemok_core)
target_compile_options(zemok_sim PRIVATE ${ZEMOK_WARNINGS})
