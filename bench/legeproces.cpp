// A program that does nothing, linked as the program is (the same C++ runtime): the batch-run
// benchmark starts it beside the program, so that the start-up figure can be told apart from
// what starting any process costs on the machine.
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv, argv + argc);
  return arguments.empty() ? 1 : 0;
}
