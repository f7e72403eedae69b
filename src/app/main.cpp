// The program entry. `wexa` runs batch mode for a control file (no display needed, no window
// created) and starts the interactive program otherwise. Batch mode needs nothing of the user
// interface, so `wexa` links none of it: the interactive program is its sibling `wexa-gui`
// (built from this file with the user interface), which `wexa` starts in its own place with the
// same arguments. A build without the user interface has `wexa` alone.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "core/windows/main/batch.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/main/programma.h"
#include "platform/stringlist.h"

#ifdef WEXA_WITH_GUI
#include "gui/main/programma.h"
#include "gui/network/netwerkkoppeling.h"
#endif

namespace {

void PrintLines(const wexa::TStringList& lines) {
  for (int i = 0; i < lines.Count(); ++i) std::fprintf(stderr, "%s\n", lines[i].c_str());
}

// A batch run reads the type library only once it is about to read a network; its messages
// come where they always came, after the settings' and before the run's.
void LoadTypeLibraryForBatch() {
  wexa::TStringList typeMessages;
  wexa::LoadTypeLibraryAtStart(typeMessages);
  PrintLines(typeMessages);
}

#ifdef WEXA_GUI_PROGRAM
// The interactive program beside this one, in its place: the same arguments, the same
// environment. Returns only when it could not be started.
int StartInteractiveProgram(char** argv) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without its own place the sibling is not looked for in the working folder, where any
  // program of that name could stand.
  if (ec) {
    std::fprintf(stderr, "The user interface %s could not be found: %s\n", WEXA_GUI_PROGRAM, ec.message().c_str());
    return 1;
  }
  const std::filesystem::path program = self.parent_path() / WEXA_GUI_PROGRAM;
  const std::string path = program.string();
  std::vector<char*> arguments;
  arguments.push_back(const_cast<char*>(path.c_str()));
  for (char** a = argv + 1; *a != nullptr; ++a) arguments.push_back(*a);
  arguments.push_back(nullptr);
  ::execv(path.c_str(), arguments.data());
  std::fprintf(stderr, "The user interface %s could not be started: %s\n", path.c_str(), std::strerror(errno));
  return 1;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
    std::printf("Wexa %s\n", WEXA_VERSION);
    return 0;
  }
  const bool batch = argc > 1 && wexa::IsBatchArgument(argv[1]);
#ifdef WEXA_GUI_PROGRAM
  if (!batch) return StartInteractiveProgram(argv);
#endif
  int status = 0;
  try {
    wexa::TProgrammaLevensduur lifetime;
    wexa::InitSettings();
    if (batch) {
      PrintLines(wexa::SettingsMessages);
      for (const std::string& line : wexa::SettingsPassedOverLines()) std::fprintf(stderr, "%s\n", line.c_str());
      wexa::TStringList messages;
      status = wexa::RunBatch(argv[1], messages, &LoadTypeLibraryForBatch);
      PrintLines(messages);
    } else {
#ifdef WEXA_WITH_GUI
      wexa::TProgrammaHaken haken;
      haken.Koppelen = [](wexa::TKardonKoppelingen& k) { wexa::KoppelNetwerkVenster(k); };
      status = wexa::ProgramMain(argc, argv, haken);
#else
      std::printf("Wexa %s\n", WEXA_VERSION);
      wexa::TStringList typeMessages;
      wexa::LoadTypeLibraryAtStart(typeMessages);
      PrintLines(wexa::SettingsMessages);
      PrintLines(typeMessages);
#endif
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    status = batch ? wexa::BatchStopped : 1;
  }
  return status;
}
