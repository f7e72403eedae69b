// The program entry: batch mode for a control file (no display needed, no window created),
// else the interactive program.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "core/attributes/rapportdefinities.h"
#include "core/drawing/weergave.h"
#include "core/macro/tekstmacros.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/options.h"
#include "core/model/typelists.h"
#include "core/windows/main/batch.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/main/instellingen.h"
#include "platform/stringlist.h"

namespace {

void PrintLines(const wexa::TStringList& lines) {
  for (int i = 0; i < lines.Count(); ++i) std::fprintf(stderr, "%s\n", lines[i].c_str());
}

// What start-up makes, freed in the reverse order whatever happened in between.
struct TProgramLifetime {
  TProgramLifetime() {
    wexa::InitializeModelGlobals();
    wexa::InitializeCalcRunSettings();
    wexa::CreateProgramOptions();
    wexa::InitializeReportDefinitions();
    wexa::ConnectTextMacros();
  }
  ~TProgramLifetime() {
    wexa::ReleaseBatchTexts();
    wexa::FinalizeSettings();
    wexa::ReleaseDesktopGlobals();
    wexa::FreeReportDefinitions();
    wexa::FreeUserViews();
    wexa::ClearTypeLibrary();
    wexa::ReleaseCalcRunSettings();
    wexa::FreeProgramOptions();
  }
  TProgramLifetime(const TProgramLifetime&) = delete;
  TProgramLifetime& operator=(const TProgramLifetime&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
    std::printf("Wexa %s\n", WEXA_VERSION);
    return 0;
  }
  const bool batch = argc > 1 && wexa::IsBatchArgument(argv[1]);
  int status = 0;
  try {
    TProgramLifetime lifetime;
    wexa::InitSettings();
    wexa::TStringList typeMessages;
    wexa::LoadTypeLibraryAtStart(typeMessages);
    if (batch) {
      PrintLines(wexa::SettingsMessages);
      PrintLines(typeMessages);
      wexa::TStringList messages;
      status = wexa::RunBatch(argv[1], messages);
      PrintLines(messages);
    } else {
      std::printf("Wexa %s\n", WEXA_VERSION);
      PrintLines(wexa::SettingsMessages);
      PrintLines(typeMessages);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    status = batch ? wexa::BatchStopped : 1;
  }
  return status;
}
