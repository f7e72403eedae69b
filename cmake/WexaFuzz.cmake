# Fuzz configuration: everything is built for libFuzzer's coverage guidance under
# AddressSanitizer and UndefinedBehaviorSanitizer with the checked standard library; the
# fuzz targets themselves link libFuzzer's driver. With WEXA_FUZZ_COVERAGE the same
# targets also record source coverage, to measure what a corpus reaches.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz targets need clang and libFuzzer: cmake --preset fuzz")
endif()
option(WEXA_FUZZ_COVERAGE "Record source coverage in the fuzz targets" OFF)
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fsanitize=address,undefined)
if(WEXA_FUZZ_COVERAGE)
  add_compile_options(-fprofile-instr-generate -fcoverage-mapping)
  add_link_options(-fprofile-instr-generate -fcoverage-mapping)
endif()
