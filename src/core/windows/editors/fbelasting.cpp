#include "core/windows/editors/fbelasting.h"

#include "core/engineering/belastingen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/typelib/typevergelijk.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The six rows of a load (it has no single-phase total of its own).
TBelastingWaarden LastWaarden(const TBelasting& b) {
  TBelastingWaarden w;
  w.Pa = b.Pa, w.Qa = b.Qa, w.Pb = b.Pb, w.Qb = b.Qb, w.Pc = b.Pc, w.Qc = b.Qc;
  w.Pab = b.Pab, w.Qab = b.Qab, w.Pac = b.Pac, w.Qac = b.Qac, w.Pbc = b.Pbc, w.Qbc = b.Qbc;
  return w;
}

void ZetLastWaarden(TBelasting& b, const TBelastingWaarden& w) {
  b.Pa = w.Pa, b.Qa = w.Qa, b.Pb = w.Pb, b.Qb = w.Qb, b.Pc = w.Pc, b.Qc = w.Qc;
  b.Pab = w.Pab, b.Qab = w.Qab, b.Pac = w.Pac, b.Qac = w.Qac, b.Pbc = w.Pbc, b.Qbc = w.Qbc;
}

}  // namespace

TBelastingDialoog::TBelastingDialoog() : nul_(std::make_unique<THarmonischenType>()) {
  // The behaviours are shown as they stand.
  for (const char* g : {"constante stroom", "constant vermogen", "constante impedantie"}) GedragSoort.Voeg(g);
  tabel_.Getallen = {{&InschakelFrequentie, "Inschakelfrequentie", 0, 10, TEenheid::Gelijk,
                      [this] { return W.Edit->InschakelFrequentie; },
                      [this](double v) { W.Edit->InschakelFrequentie = v; }}};
}

TBelastingDialoog::~TBelastingDialoog() = default;

void TBelastingDialoog::FormShow() {
  TBelasting& b = *W.Edit;
  const TNetwerk& n = *W.ThisNetwerk;
  VulGroeiLijst(Groei, n, b.Groei);
  if (b.VariabelHarmonischenType)
    VulTypeLijst<THarmonischenType>(Harmonischen, nul_.get(), HarmonicsTypes, {}, *b.VariabelHarmonischenType,
                                    CompareHarmonicsTypes, false, kopieen_);
  ToonFrame(true, nullptr);
  GedragSoort.Kies(static_cast<int32_t>(b.GedragSoort));
  PiektOmgekeerd.Aan = b.PiektOmgekeerd;
  const TKnooppunt* k = b.Knooppunt;
  GelijktijdigheidLabel.Tekst = Vertaal("Gelijktijdigheid") + ": " + FormatFloatAuto(k ? k->G : 0.0);
  const double unom = KnoopUnom();
  Waarden.SetBelasting(3, LastWaarden(b), unom, ProgramOptions ? ProgramOptions->Wexa_DefaultBelastingCos : 1.0);
  // Conductor names of the node's level, shown as they stand.
  const bool laag = k && unom < 1;
  static constexpr const char* Laag[7] = {"L - N", "L1 - N", "L2 - N", "L3 - N", "L1 - L2", "L1 - L3", "L2 - L3"};
  static constexpr const char* Hoog[7] = {"l - n", "a - n", "b - n", "c - n", "a - b", "a - c", "b - c"};
  for (size_t i = 0; i < 7; ++i) Waarden.Rijen[i].Label.Tekst = laag ? Laag[i] : Hoog[i];
  ShowStromen();
}

void TBelastingDialoog::HarmonischenTypeComboBoxClick() {
  if (const THarmonischenType* t = Harmonischen.Object(); t && W.Edit->VariabelHarmonischenType)
    CopyHarmonicsType(*t, *W.Edit->VariabelHarmonischenType);
}

void TBelastingDialoog::ReadControls(TOkGang& ok) {
  LeesFrame(ok);
  TBelasting& b = *W.Edit;
  if (GedragSoort.Index >= 0) b.GedragSoort = static_cast<TBelastingGedragSoort>(GedragSoort.Index);
  // A growth the list does not hold (one marked deleted) stays the load's.
  if (Groei.Object()) b.Groei = Groei.Object();
  b.PiektOmgekeerd = PiektOmgekeerd.Aan;
  ZetLastWaarden(b, Waarden.GetBelasting(ok));
}

void TBelastingDialoog::ValueEditExit() {
  // Each edit reports its own bad value when it is left; this reading says nothing, so no
  // message of another edit comes again.
  TOkGang stil;
  stil.Stil = true;
  ReadControls(stil);
  ShowStromen();
}

void TBelastingDialoog::ShowStromen() {
  const bool alle = Frame.s_L1.Aan && Frame.s_L2.Aan && Frame.s_L3.Aan && Frame.s_N.Aan;
  const bool laag = W.Edit->Knooppunt && KnoopUnom() < 1;
  static constexpr const char* Laag[4] = {"IL1: ", "IL2: ", "IL3: ", "IN: "};
  static constexpr const char* Hoog[4] = {"Ia: ", "Ib: ", "Ic: ", "In: "};
  double i[4] = {0, 0, 0, 0};
  if (alle && W.Edit->Knooppunt) {
    // The currents of what the edits hold now, not yet of the load itself.
    TBelasting& b = *W.Edit;
    const TBelastingWaarden oud = LastWaarden(b);
    TOkGang stil;
    stil.Stil = true;
    ZetLastWaarden(b, Waarden.GetBelasting(stil));
    LoadPhaseValues(b, i[0], i[1], i[2], i[3]);
    ZetLastWaarden(b, oud);
  }
  for (size_t n = 0; n < 4; ++n) {
    Stromen[n].Zichtbaar = alle;
    Stromen[n].Tekst = std::string(laag ? Laag[n] : Hoog[n]) + FormatFloatDecimals(0, false, i[n]) + " A";
  }
}

void TBelastingDialoog::OkButtonClick(TOkGang& ok) {
  ReadControls(ok);
  if (!ok.Ok()) return;
  W.RondAf(ok, Frame.Tabs);
}

}  // namespace wexa
