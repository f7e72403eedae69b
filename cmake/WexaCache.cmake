# The compiler cache. Paths under the source tree are hashed relative to it and the working
# folder is left out, so a clone or worktree in another folder rebuilds from what an earlier
# one left in the cache. The sloppiness lets precompiled headers be cached as well.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(WEXA_CCACHE_LAUNCHER
    ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=true
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${WEXA_CCACHE_LAUNCHER})
  set(CMAKE_C_COMPILER_LAUNCHER ${WEXA_CCACHE_LAUNCHER})
endif()
# Source paths in file names the code sees (__FILE__ in test assertions, unity batches that
# include sources by their full path) and in debug information are relative to the tree.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
