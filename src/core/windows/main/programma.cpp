/*
 * Ties the program's set-up and clean-up to one object's lifetime: the constructor runs the make
 * and connect steps one after another, the destructor the release steps.
 */
#include "core/windows/main/programma.h"

#include "core/attributes/rapportdefinities.h"
#include "core/drawing/weergave.h"
#include "core/editing/koppelingen.h"
#include "core/macro/tekstmacros.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/options.h"
#include "core/model/typelists.h"
#include "core/windows/main/batch.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/main/instellingen.h"

namespace wexa {

TProgrammaLevensduur::TProgrammaLevensduur() {
  InitializeModelGlobals();
  InitializeCalcRunSettings();
  CreateProgramOptions();
  InitializeReportDefinitions();
  ConnectTextMacros();
  ConnectEditingAnalyses();
}

// The report definitions, made after the program options, are freed before them; keep that order
// when adding a step.
TProgrammaLevensduur::~TProgrammaLevensduur() {
  ReleaseBatchTexts();
  FinalizeSettings();
  ReleaseDesktopGlobals();
  FreeReportDefinitions();
  FreeUserViews();
  ClearTypeLibrary();
  ReleaseCalcRunSettings();
  FreeProgramOptions();
}

}  // namespace wexa
