# The worker-thread configuration: ThreadSanitizer cannot share a build with AddressSanitizer,
# so the tests that run worker threads are built once more with it and run on their own.
set(WEXA_TSAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
add_compile_options(${WEXA_TSAN_FLAGS} -O1 -g1)
add_link_options(-fsanitize=thread)
