#include "core/windows/editors/fnetvoeding.h"

#include <cmath>

#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/typelib/controle_elementen.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

constexpr double Wortel3Netvoeding = 1.7320508075688772;

}  // namespace

TNetvoedingDialoog::TNetvoedingDialoog() {
  const auto niveau = [this] { return KnoopUnom(); };
  tabel_.Getallen = {
      {&Umax, "Umax", 0, 100000, TEenheid::Volt, [this] { return W.Edit->Umax; },
       [this](double v) { W.Edit->Umax = v; }, niveau},
      {&Umin, "Umin", 0, 100000, TEenheid::Volt, [this] { return W.Edit->Umin; },
       [this](double v) { W.Edit->Umin = v; }, niveau},
      {&Upatroon, "Uprofiel", 0, 100000, TEenheid::Volt, [this] { return W.Edit->Uref; },
       [this](double v) { W.Edit->Uref = v; }, niveau},
      {&Faalfrequentie, "Faalfrequentie", 0, 1000, TEenheid::Gelijk, [this] { return W.Edit->Faalfrequentie; },
       [this](double v) { W.Edit->Faalfrequentie = v; }},
      // The short-circuit level in the quantity shown; a current needs the node's voltage, and
      // at 0 kV there is none to show or to convert back.
      {&Val1, "Sk\"nom", 0, 100000000, TEenheid::Gelijk,
       [this] {
         const double u = KnoopUnom();
         if (VeiligheidFormNr == 0) return W.Edit->Sk2nom;
         return u > 0 ? W.Edit->Sk2nom / (Wortel3Netvoeding * u) : 0.0;
       },
       [this](double v) {
         const double u = KnoopUnom();
         if (VeiligheidFormNr == 0) W.Edit->Sk2nom = v;
         else if (u > 0) W.Edit->Sk2nom = Wortel3Netvoeding * v * u;
       }},
  };
}

void TNetvoedingDialoog::FormShow() {
  ToonFrame(true, nullptr);
  ShowValues();
  FindAlternatives();
}

void TNetvoedingDialoog::ShowValues() {
  TNetvoeding& e = *W.Edit;
  Frame.ToonAlgemeen(e);
  const bool ik = VeiligheidFormNr == 1;
  // These texts are shown as they stand.
  tabel_.Getallen.back().Naam = ik ? "Ik\"nom" : "Sk\"nom";
  Val1Label.Tekst = ik ? "Ik\"nom" : "Sk\"nom";
  Unit1Label.Tekst = ik ? "kA" : "MVA";
  tabel_.Toon();
  Val1.Actief = !ik || KnoopUnom() > 0;
  Val1EditChange();
  Frame.Profiel.Kies(Frame.Profiel.IndexVan(e.Patroon));
  PatroonTab = ProfielZichtbaar(e.Patroon);
}

void TNetvoedingDialoog::Val1EditChange() {
  double v = 0;
  TryParseFloatText(Trim(Val1.Tekst), v);
  Val1Nul = v == 0;
}

void TNetvoedingDialoog::ReadControls(TOkGang& ok) {
  LeesFrame(ok);
  TNetvoeding& e = *W.Edit;
  // With the profile page hidden the profile voltage stays, unless it left the band.
  if (!PatroonTab && (e.Uref < e.Umin || e.Uref > e.Umax)) e.Uref = (e.Umin + e.Umax) / 2;
}

void TNetvoedingDialoog::WeergaveButtonClick() {
  TOkGang ok;
  ReadControls(ok);
  VeiligheidFormNr = VeiligheidFormNr == 1 ? 0 : 1;
  ShowValues();
}

void TNetvoedingDialoog::FindAlternatives() {
  AltUmin.clear();
  AltUmax.clear();
  const double unom = KnoopUnom();
  const bool laag = unom < 1;
  const double v = laag ? unom * 1000 / Wortel3Netvoeding : unom * 1000;
  for (int i = 1; ProgramOptions && i <= 5; ++i) {
    double lo = ProgramOptions->Wexa_DefaultNetvoedingUmin[i], hi = ProgramOptions->Wexa_DefaultNetvoedingUmax[i];
    if (hi < lo) continue;
    if (0.95 * lo <= v && v <= 1.05 * hi) {
      if (laag) {
        lo = std::nearbyint(lo);
        hi = std::nearbyint(hi);
      }
      AltUmin.push_back(lo);
      AltUmax.push_back(hi);
    }
  }
  AlternatiefButton.Zichtbaar = !AltUmin.empty();
  NextAlternatief = 0;
  double umin = 0, umax = 0;
  Umin.Status(umin);
  Umax.Status(umax);
  while (NextAlternatief + 1 < static_cast<int32_t>(AltUmin.size()) &&
         AltUmin[static_cast<size_t>(NextAlternatief)] == umin && AltUmax[static_cast<size_t>(NextAlternatief)] == umax)
    ++NextAlternatief;
}

void TNetvoedingDialoog::AlternatiefButtonClick() {
  if (AltUmin.empty()) return;
  const size_t i = static_cast<size_t>(NextAlternatief);
  // Shown as if typed: they reach the source on OK.
  Umin.Typ(FormatEditDouble(AltUmin.at(i)));
  Umax.Typ(FormatEditDouble(AltUmax.at(i)));
  NextAlternatief = (NextAlternatief + 1) % static_cast<int32_t>(AltUmin.size());
}

void TNetvoedingDialoog::OkButtonClick(TOkGang& ok) {
  ReadControls(ok);
  if (!ok.Ok()) return;
  // A source without short-circuit power would give every fault no current, which no
  // protection clears: the wizard refuses it, and so does its dialog.
  if (W.Edit->Sk2nom <= 0) {
    ok.Fout(Vertaal("Het kortsluitvermogen van de netvoeding is nul."), &Val1);
    return;
  }
  W.RondAf(ok, Frame.Tabs);
}

}  // namespace wexa
