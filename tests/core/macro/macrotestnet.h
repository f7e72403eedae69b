// A small network for the macro tests: a 10 kV source behind a transformer, two
// low-voltage nodes K1 and K2 joined by cable C1, a load L1 at K2, and the macro runner
// around it with a scripted user interface.
#pragma once

#include <string>
#include <vector>

#include "core/calc/lftestnet.h"
#include "core/macro/macrorun.h"
#include "core/model/gedeeld.h"
#include "core/model/options.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

namespace wexa::macro_test {

struct TMacroNet {
  lf_test::TLFNet t;
  TKnooppunt* mv = t.Node(10.0);
  TKnooppunt* k1 = t.Node(0.4);
  TKnooppunt* k2 = t.Node(0.4);
  TNetvoeding* source = t.Source(mv, 10.0);
  TTrafo* trafo = t.Transformer(mv, k1);
  TKabel* cable = t.Cable(k1, k2, 120);
  TBelasting* load = t.Load(k2, bgS, 0.01, 0.002, 0.01, 0.002, 0.01, 0.002);
  TCalculationOptions options = lf_test::TestOptions();

  TMacroNet() {
    mv->Naam = "MV";
    k1->Naam = "K1";
    k2->Naam = "K2";
    trafo->Naam = "T1";
    trafo->s_N_PE = true;
    trafo->s_PE_a = true;
    cable->Naam = "C1";
    load->Naam = "L1";
    source->Naam = "S1";
    t.sheet->Naam = "Blad 1";
  }

  TSelectie* Selection(const std::string& name, std::vector<TKardonObject*> members) {
    TSelectie* s = CreateStoredSelection();
    s->Naam = name;
    s->KardonObjecten = std::move(members);
    t.net->SelectieLijst.push_back(s);
    return s;
  }
};

struct TRunResult {
  bool Ok = false;
  std::vector<std::string> Output;
  std::vector<std::string> Messages;
  TMacroRunReport Report;
};

inline TStringList MacroLines(const std::string& text) {
  TStringList lines;
  lines.SetText(text);
  return lines;
}

inline TRunResult RunOn(TMacroNet& n, const std::string& text, const TMacroHooks& hooks = {}, bool writeBack = false) {
  TRunResult r;
  TStringList output;
  TStringList messages;
  r.Ok = RunMacroLines(MacroLines(text), *n.t.net, n.t.sheet, n.options, writeBack, output, messages, hooks, &r.Report);
  r.Output = output.Lines();
  r.Messages = messages.Lines();
  return r;
}

// Program options for the run's limits, freed with the scope.
struct TProgramOptionsScope {
  TProgramOptionsScope() {
    CreateProgramOptions();
    ProgramOptions->Macro_MaxTijd = 0;
  }
  ~TProgramOptionsScope() { FreeProgramOptions(); }
  TProgramOptionsScope(const TProgramOptionsScope&) = delete;
  TProgramOptionsScope& operator=(const TProgramOptionsScope&) = delete;
};

}  // namespace wexa::macro_test
