# The fuzz targets without libFuzzer: each target's LLVMFuzzerTestOneInput
# with a small main that replays its corpus (fuzz/corpus/<target>), built by
# the project's own compiler and run by CTest as fuzz_corpus.<target>. In the
# sanitizer build this puts every kept input through AddressSanitizer and
# UndefinedBehaviorSanitizer at each test run. Included by tests/CMakeLists.txt.
set(FUZZ_DIR ${PROJECT_SOURCE_DIR}/fuzz)

# The targets read their input through clang's FuzzedDataProvider.h, a header
# of its own. It is copied out of clang's folder rather than put on the
# include path, where clang's own copies of the standard headers would follow it.
file(GLOB FUZZ_HEADER_HINTS /usr/lib/llvm-*/lib/clang/*/include /usr/lib/clang/*/include /usr/local/lib/clang/*/include)
find_file(FUZZED_DATA_PROVIDER fuzzer/FuzzedDataProvider.h HINTS ${FUZZ_HEADER_HINTS})
if(NOT FUZZED_DATA_PROVIDER)
  if(TALLOWBY_SANITIZE)
    message(FATAL_ERROR "fuzzer/FuzzedDataProvider.h (clang) not found: the sanitizer build replays the fuzz corpora")
  endif()
  message(STATUS "fuzzer/FuzzedDataProvider.h (clang) not found: the fuzz corpora are not replayed")
  return()
endif()
configure_file(${FUZZED_DATA_PROVIDER} ${CMAKE_BINARY_DIR}/fuzz-replay/fuzzer/FuzzedDataProvider.h COPYONLY)

# The batch tool's commands without its main, for fuzz_check: from an archive
# the linker takes only the objects it needs, so the tool's main stays out.
add_library(fuzz_replay_cli STATIC $<TARGET_OBJECTS:tallowby_cli_commands>)
target_include_directories(fuzz_replay_cli PUBLIC $<TARGET_PROPERTY:tallowby_cli_commands,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(fuzz_replay_cli PUBLIC tallowby_aids)

set(FUZZ_TARGETS
  fuzz_data_records fuzz_report_store fuzz_comment_file fuzz_import fuzz_csv_records fuzz_check fuzz_composer
  fuzz_backup)
foreach(target ${FUZZ_TARGETS})
  add_executable(replay_${target} ${FUZZ_DIR}/${target}.cpp ${FUZZ_DIR}/replay_main.cpp)
  target_include_directories(replay_${target} PRIVATE ${FUZZ_DIR} ${CMAKE_BINARY_DIR}/fuzz-replay)
  target_link_libraries(replay_${target} PRIVATE tallowby_core fuzz_replay_cli)
  set_target_properties(replay_${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME fuzz_corpus.${target} COMMAND replay_${target} ${FUZZ_DIR}/corpus/${target})
endforeach()
