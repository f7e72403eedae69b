// The program entry: batch mode for a control file, else the main window.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
    std::printf("Wexa %s\n", WEXA_VERSION);
    return 0;
  }
  std::printf("Wexa %s\n", WEXA_VERSION);
  return 0;
}
