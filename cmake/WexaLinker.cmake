# clang's builds (tests, worker threads, fuzz targets) link with lld: the sanitized test
# programs are large, and lld links each in a quarter of the system linker's CPU time. Without
# lld the system linker serves.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld WEXA_HAVE_LLD)
  if(WEXA_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
