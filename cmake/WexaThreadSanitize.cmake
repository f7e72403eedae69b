# The worker-thread configuration: ThreadSanitizer cannot share a build with AddressSanitizer,
# so the tests that run worker threads are built once more with it and run on their own. Their
# few seconds of running do not pay for an optimised build: unoptimised code compiles faster.
set(WEXA_TSAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
add_compile_options(${WEXA_TSAN_FLAGS} -O0 -g1)
add_link_options(-fsanitize=thread)
