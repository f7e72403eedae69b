// The program entry: batch mode for a control file (no display needed, no window created),
// else the interactive program.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
    std::printf("Wexa %s\n", WEXA_VERSION);
    return 0;
  }
  const bool batch = argc > 1 && wexa::IsBatchArgument(argv[1]);
  int status = 0;
  try {
    wexa::TProgrammaLevensduur lifetime;
    wexa::InitSettings();
    if (batch) {
      wexa::TStringList typeMessages;
      wexa::LoadTypeLibraryAtStart(typeMessages);
      PrintLines(wexa::SettingsMessages);
      PrintLines(typeMessages);
      wexa::TStringList messages;
      status = wexa::RunBatch(argv[1], messages);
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
