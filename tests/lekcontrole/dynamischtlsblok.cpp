// A library with a thread-local block of its own, opened while the program runs, so that glibc
// allocates the block per thread on its first use.
extern "C" {
__thread void* wexa_tls_vakken[2];
void** wexa_tls_blok() { return wexa_tls_vakken; }
}
