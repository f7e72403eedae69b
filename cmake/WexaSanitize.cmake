# Test configuration: every target is built with the sanitizers and the
# bounds-checked standard library, so that a leak, an invalid access, an
# undefined operation or an out-of-range index fails the test that caused it.
set(WEXA_SAN_FLAGS
  -fsanitize=address,undefined
  -fno-sanitize-recover=all
  -fno-omit-frame-pointer)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # clang (the test preset) instruments unoptimised code at half of gcc's compile time, and the
  # fuzz targets link the same libraries; line tables (-g1) are all the sanitizers' reports need.
  add_compile_options(${WEXA_SAN_FLAGS} -O0 -g1)
else()
  # -Og keeps the code under test quick to run while compiling faster than -O1.
  add_compile_options(${WEXA_SAN_FLAGS} -Og -g1)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fsanitize=address,undefined)
