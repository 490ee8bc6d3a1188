# Google Benchmark for the Windows naming-bench. Debian ships the library built for Linux only,
# so its Debian source package is fetched once into this build folder (tools/debian-source) and
# built here, static, with the Windows compiler; later configurations and builds reuse both.
set(benchmark_source ${CMAKE_BINARY_DIR}/benchmark-source)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/debian-source benchmark ${benchmark_source}
                RESULT_VARIABLE fetched)
if(NOT fetched EQUAL 0)
  message(FATAL_ERROR "naming-bench for Windows needs Google Benchmark's Debian source package, which could "
                      "not be fetched (see above). Configure with -DVUVU_BUILD_BENCH=OFF to build without it.")
endif()
# Its version, which Debian's build passes in as well (the source reads no Git tags).
file(STRINGS ${benchmark_source}/.unpacked benchmark_dsc)
string(REGEX REPLACE "^benchmark_([0-9.]+).*" "\\1" GIT_VERSION "${benchmark_dsc}")
# Its feature checks would run their test programs, which only Wine can; MinGW's libstdc++ has
# both features.
set(HAVE_STD_REGEX 1)
set(HAVE_STEADY_CLOCK 1)
set(BENCHMARK_ENABLE_TESTING OFF CACHE BOOL "" FORCE)
set(BENCHMARK_ENABLE_GTEST_TESTS OFF CACHE BOOL "" FORCE)
set(BENCHMARK_ENABLE_INSTALL OFF CACHE BOOL "" FORCE)
set(BENCHMARK_INSTALL_DOCS OFF CACHE BOOL "" FORCE)
set(BENCHMARK_ENABLE_WERROR OFF CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF)
add_subdirectory(${benchmark_source} ${CMAKE_BINARY_DIR}/benchmark EXCLUDE_FROM_ALL SYSTEM)
target_compile_options(benchmark PRIVATE -Wno-error)
