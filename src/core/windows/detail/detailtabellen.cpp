/*
 * Turns stored calculation results into the tables behind the detail button. DetailButtonTabellen
 * picks the result records that fit the shown object and the current calculation, and hands each
 * to a builder that returns a finished table. A builder starts with Nieuw, adds description lines,
 * then columns, then cells addressed by column and row number, so the order in which columns are
 * added fixes the numbers used later. Network loading tables take their rows from Stappen,
 * harmonic tables from the active orders, and fault tables from a running row counter. The results
 * are only read, through pointers that have to stay valid while the tables are built.
 */
#include "core/windows/detail/detailtabellen.h"

#include <span>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "core/calc/patronen.h"
#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/windows/detail/detailinfo.h"
#include "platform/vertaal.h"

namespace wexa {

namespace detailtabellen_detail {

std::string Dec(int32_t decimalen, double x) { return FormatFloatDecimals(decimalen, false, x); }
std::string V(const char* nl) { return Vertaal(nl); }

// A column: caption, unit, kind, width and extra spaces; the caption is translated.
int32_t Kolom(TTabel& t, const char* caption, const std::string& eenheid, char soort, int32_t breedte,
              int32_t extra = 0) {
  // The returned column number is what AddCell needs. Builders with optional columns keep it
  // instead of counting columns themselves.
  return t.AddKolom(V(caption), eenheid, soort, breedte, extra);
}
// The same with a group heading above the caption. The place of the char tells the two overloads
// apart: it is the fourth argument without a group and the fifth with one, and a char does not
// convert implicitly to std::string.
int32_t Kolom(TTabel& t, const char* groep, const char* caption, const std::string& eenheid, char soort,
              int32_t breedte, int32_t extra = 0) {
  return t.AddKolom(V(groep), V(caption), eenheid, soort, breedte, extra);
}

// The title is translated here, so callers pass the Dutch source text.
TDetailTabel Nieuw(const char* titel, int32_t help) {
  TDetailTabel d;
  d.Tabel.Titel = V(titel);
  d.HelpContext = help;
  return d;
}

// A result series can be shorter than the list of steps. Reading past its end gives no value
// instead of undefined behaviour, and callers turn that into an empty cell.
std::optional<double> Bij(std::span<const float> reeks, size_t stap) {
  if (stap >= reeks.size()) return std::nullopt;
  return reeks[stap];
}

std::string Cel(std::span<const float> reeks, size_t stap, int32_t decimalen) {
  const std::optional<double> w = Bij(reeks, stap);
  return w ? Dec(decimalen, *w) : std::string();
}

// The voltage level that decides how conductors are named at a protection.
double ProtectionNominalVoltage(const TKardonObject* o) {
  // The kind code decides which static_cast is valid, so a cast may only stand under its own case.
  // A result of 0 means that no voltage is known: another kind of object, or no node attached.
  switch (GetObjectKindCode(o)) {
    case okSecundair: {
      const auto* s = static_cast<const TSecundair*>(o);
      const uint8_t soort = GetSecondaryKindCode(s);
      if (soort != skSmeltVeiligheid && soort != skVermogenSchakelaar) return 0;
      const TKnooppunt* k = GetSecondaryNode(s);
      return k ? k->Unom : 0;
    }
    case okElement: {
      const auto* e = static_cast<const TElement*>(o);
      return GetElementKindCode(e) == ekAansluiting && e->Knooppunt ? e->Knooppunt->Unom : 0;
    }
    case okTak: {
      const auto* t = static_cast<const TTak*>(o);
      // A cable takes the voltage of its first node, whichever end the protection is at.
      return GetBranchKindCode(t) == tkKabel && t->FirstKnoop ? t->FirstKnoop->Unom : 0;
    }
    default: return 0;
  }
}

// Only the low 16 bits of the set are passed on. Both callers test the protection object for null
// before they come here, because its voltage decides the conductor names.
std::string Geleiders(TWexaGeleiderSet set, const TKardonObject* bev) {
  std::string tekst;
  FormatConductorSetText(static_cast<uint16_t>(set.Bits), "", tekst, ProtectionNominalVoltage(bev));
  return tekst;
}

// The arc argument is an index into the list of resistances, not a value in ohms; it is converted
// before it is printed.
std::string Fouttekst(uint8_t sluiting, uint8_t boog) {
  std::string geleiders;
  GetConductorFaultTypeText(sluiting, geleiders);
  return geleiders + "; " + FormatFloatAuto(GetArcResistanceOfIndex(boog)) + " Ohm";
}

// The separator belongs to the distance, so a caller can put the fault text straight behind it: 25
// gives "25 m; " and 0 or less gives nothing.
std::string Afstand(int32_t afstand) { return afstand > 0 ? std::to_string(afstand) + " m; " : std::string(); }

std::string Knoop(const TElement& e) { return e.Knooppunt ? e.Knooppunt->Naam : std::string(); }

// ---- Reliability, short circuit, touch safety ----

TDetailTabel ShowReliabilityDetails(const TBetrouwbaarheidResult& r, const std::string& omschrijving) {
  // One row per failing object, then an empty row, then the total. With three items the rows are 0
  // to 2, row 3 stays empty and the total is on row 4.
  TDetailTabel d = Nieuw("Details betrouwbaarheid", 1160);
  TTabel& t = d.Tabel;
  t.AddBeschrijving(V("Bijdrage van falende objecten aan de niet-beschikbaarheid van") + " " + omschrijving);
  Kolom(t, "Falend", "", 'C', 28);
  Kolom(t, "F", "/" + V("jaar"), 'R', 7);
  Kolom(t, "D", "min", 'R', 7);
  Kolom(t, "P", "m/j", 'R', 7);
  int32_t rij = 0;
  for (const TBetrouwbaarheidsItem* item : r.BItems) {
    t.AddCell(0, rij, DescribeObject(item->fObject, 4));
    t.AddCell(1, rij, Dec(4, item->F));
    // The outage per failure; no failures, no duration.
    t.AddCell(2, rij, item->F != 0 ? Dec(0, item->Pmj / item->F) : std::string());
    // Pmj is in minutes per year and the formatter takes hours, hence the division by 60. An item
    // with F 0.05 and Pmj 6 shows a duration of 120 minutes and passes 0.1 hour here.
    t.AddCell(3, rij, FormatHoursMinutes(item->Pmj / 60));
    ++rij;
  }
  ++rij;
  t.AddCell(0, rij, V("Totaal"));
  // The totals come from the result itself and are not summed from the rows. The duration column
  // has no total.
  t.AddCell(1, rij, Dec(4, r.F));
  t.AddCell(3, rij, FormatHoursMinutes(r.Pmj / 60));
  return d;
}

// Only the word is translated; the brackets are added around it so that the verdict can be
// appended to a description line.
std::string NetSafetyVerdictText(const TKortsluitFaultsResult& r) {
  return "(" + V(r.Netveilig ? "netveilig" : "netonveilig") + ")";
}
std::string ShortCircuitProofText(const TKortsluitTakResult& r) {
  return "(" + V(r.KortsluitVast ? "wel kortsluitvast" : "niet kortsluitvast") + ")";
}
std::string TouchSafetyVerdictText(const TWexaKnoopResult& r) {
  return "(" + V(r.Veilig ? "aanrakingsveilig" : "aanrakingsonveilig") + ")";
}

// Each fault starts a block: its description is on the first row only, and its switching sequences
// run down from that same row in the other columns.
TDetailTabel ShowShortCircuitFaultDetails(const TKortsluitFaultsResult& r, const std::string& omschrijving) {
  TDetailTabel d = Nieuw("Details kortsluiting", 692);
  TTabel& t = d.Tabel;
  t.AddBeschrijving(omschrijving);
  Kolom(t, "Foutplaats", "Kortsluiting", "", 'C', 50);
  Kolom(t, "Foutplaats", "Ifout", "A", 'R', 6);
  Kolom(t, "Beveiliging", "t", "s", 'R', 8, 1);
  Kolom(t, "Beveiliging", "dt", "s", 'R', 8);
  Kolom(t, "Beveiliging", "Fase(n)", "", 'C', 8);
  Kolom(t, "Beveiliging", "I", "A", 'R', 8);
  Kolom(t, "Beveiliging", "U", "V", 'R', 8);
  Kolom(t, "Beveiliging", "Naam", "", 'C', 20);
  int32_t rij = 0;
  for (const TKortsluitFaultResult* f : r.Results) {
    t.AddCell(0, rij, Afstand(f->Afstand) + Fouttekst(f->SluitingIndex, f->BoogweerstandIndex));
    int32_t stap = rij;
    for (const TKortsluitFaultSequentie* s : f->Sequenties) {
      t.AddCell(1, stap, Dec(0, s->Ifout));
      // A sequence without a protection shows just the fault current; the six protection cells
      // stay empty. The test also guards the calls that need the object.
      if (s->BevObject) {
        t.AddCell(2, stap, Dec(3, s->BevTuit));
        t.AddCell(3, stap, Dec(3, s->BevdTuit));
        t.AddCell(4, stap, Geleiders(s->BevUit, s->BevObject));
        t.AddCell(5, stap, Dec(0, s->BevI));
        t.AddCell(6, stap, Dec(0, s->BevU));
        t.AddCell(7, stap, DescribeObject(s->BevObject, 1));
      }
      ++stap;
    }
    // The next block starts after one empty row. A fault on row 0 with three sequences ends with
    // stap at 3 and continues on row 4. Without sequences stap is still 0, and the max with rij +
    // 1 keeps the description row from being overwritten: the next block starts on row 2.
    rij = std::max(stap, rij + 1) + 1;
  }
  return d;
}

// The text that opens a fault of a currents table.
std::string FoutOpIn(const TKardonObject* fout, int32_t afstand, uint8_t sluiting, uint8_t boog) {
  return V(GetObjectKindCode(fout) == okKnooppunt ? "op" : "in") + " " + DescribeObject(fout, 5) + "; " +
         Afstand(afstand) + Fouttekst(sluiting, boog);
}

// Currents through a branch or a house connection that was a fault location.
struct TStroomKolommen {
  bool I, In, Ia, Ih;
};

// Builds the same blocks of rows as the fault table, but with current columns that depend on the
// conductors present. The aarde flag changes only the caption of the third current, not the
// values.
TDetailTabel Stromen(const std::vector<TKortsluit1TakResult*>& lijst, const std::string& omschrijving,
                     TStroomKolommen k, bool aarde) {
  TDetailTabel d = Nieuw("Details kortsluiting", 692);
  TTabel& t = d.Tabel;
  t.AddBeschrijving(omschrijving);
  Kolom(t, "Kortsluiting", "", 'C', 50);
  const int32_t ki = k.I ? Kolom(t, "I", "A", 'R', 6) : -1;
  const int32_t kn = k.In ? Kolom(t, "In", "A", 'R', 6) : -1;
  const int32_t ka = k.Ia ? Kolom(t, aarde ? "Ia" : "Ipe", "A", 'R', 6) : -1;
  const int32_t kh = k.Ih ? Kolom(t, "Ih", "A", 'R', 6) : -1;
  const int32_t kdt = Kolom(t, "dt", "s", 'R', 8);
  int32_t rij = 0;
  for (const TKortsluit1TakResult* f : lijst) {
    t.AddCell(0, rij, FoutOpIn(f->FoutObject, f->Afstand, f->SluitingIndex, f->BoogweerstandIndex));
    int32_t stap = rij;
    for (const TKortsluitTakSequentie* s : f->Sequenties) {
      // The array runs from index 1 to 2 and only the larger of the two values is shown: 812 and
      // 640 give 812.
      auto groot = [](const Array<float, 1, 2>& a) { return Dec(0, std::max(a[1], a[2])); };
      if (ki >= 0) t.AddCell(ki, stap, groot(s->I));
      if (kn >= 0) t.AddCell(kn, stap, groot(s->Inul));
      if (ka >= 0) t.AddCell(ka, stap, groot(s->Ia));
      if (kh >= 0) t.AddCell(kh, stap, groot(s->Ih));
      t.AddCell(kdt, stap, Dec(3, s->dt));
      ++stap;
    }
    rij = std::max(stap, rij + 1) + 1;
  }
  return d;
}

// The variant for elements: each sequence holds a single current, so there is no pair to compare
// and the columns are fixed.
TDetailTabel ElementStromen(const TKortsluitElementResult& r, const std::string& omschrijving) {
  TDetailTabel d = Nieuw("Details kortsluiting", 692);
  TTabel& t = d.Tabel;
  t.AddBeschrijving(omschrijving);
  Kolom(t, "Kortsluiting", "", 'C', 50);
  Kolom(t, "I", "A", 'R', 6);
  Kolom(t, "dt", "s", 'R', 8);
  int32_t rij = 0;
  for (const TKortSluit1ElementResult* f : r.Results) {
    t.AddCell(0, rij, FoutOpIn(f->FoutObject, f->Afstand, f->SluitingIndex, f->BoogweerstandIndex));
    int32_t stap = rij;
    for (const TKortsluitElementSequentie* s : f->Sequenties) {
      t.AddCell(1, stap, Dec(0, s->I));
      t.AddCell(2, stap, Dec(3, s->dt));
      ++stap;
    }
    // The same row step as in the other fault tables: at least one row per fault, then an empty
    // one.
    rij = std::max(stap, rij + 1) + 1;
  }
  return d;
}

// Exactly 10 is still printed with three decimals; only a larger value becomes "> 10".
std::string TmaxTekst(double t) { return t > 10 ? "> 10" : Dec(3, t); }

// Used for nodes and for both sides of a house connection. With foutplaats set, two columns come
// first and all later columns move up by two, so the code below works from the saved numbers
// eerste and bev.
TDetailTabel ShowTouchSafetyDetails(const TWexaKnoopResult& r, bool foutplaats, const std::string& omschrijving) {
  TDetailTabel d = Nieuw("Details aanrakingsveiligheid", 672);
  TTabel& t = d.Tabel;
  t.AddBeschrijving(omschrijving);
  // Present when the values here result from a fault at another object; that object is then named
  // on a second description line.
  if (r.AnderFoutObject) t.AddBeschrijving(V("Foutplaats:") + " " + DescribeObject(r.AnderFoutObject, 5));
  const char* g = foutplaats ? "Foutplaats" : "Hier";
  if (foutplaats) {
    Kolom(t, "Foutplaats", "Ifout", "A", 'R', 6);
    Kolom(t, "Foutplaats", "Zfout", "Ohm", 'R', 8);
  }
  // The six touch columns must stay next to each other and in this order, because the cells are
  // filled at eerste + 0 to eerste + 5. The number is 2 at a fault location and 0 elsewhere.
  const int32_t eerste = Kolom(t, g, "Ufout", "V", 'R', 6);
  Kolom(t, g, "Umens", "V", 'R', 6);
  Kolom(t, g, "Rmens", "Ohm", 'R', 6);
  Kolom(t, g, "Imens", "mA", 'R', 6);
  Kolom(t, g, "tmax", "s", 'R', 8, 1);
  Kolom(t, g, "voelgraadbijdrage", "%", 'R', 8);
  // The five protection columns are addressed in the same way from bev, which is 8 at a fault
  // location and 6 elsewhere. A column put in between needs its offsets changed in the loop as
  // well.
  const int32_t bev = Kolom(t, "Beveiliging", "t", "s", 'R', 8);
  Kolom(t, "Beveiliging", "dt", "s", 'R', 8);
  Kolom(t, "Beveiliging", "Fase(n)", "", 'C', 8);
  Kolom(t, "Beveiliging", "I", "A", 'R', 8);
  Kolom(t, "Beveiliging", "Naam", "", 'C', 20);
  int32_t rij = 0;
  for (const TWexaSituatie* s : r.Situaties) {
    if (foutplaats) {
      t.AddCell(0, rij, Dec(0, s->Ifout));
      t.AddCell(1, rij, Dec(3, s->Zfout));
    }
    t.AddCell(eerste, rij, Dec(1, s->Ufout));
    t.AddCell(eerste + 1, rij, Dec(1, s->Umens));
    t.AddCell(eerste + 2, rij, Dec(0, s->Rmens));
    t.AddCell(eerste + 3, rij, Dec(0, s->Imens));
    t.AddCell(eerste + 4, rij, TmaxTekst(s->PureTmax));
    t.AddCell(eerste + 5, rij, Dec(0, s->Voelgraadbijdrage));
    // Without a protection the row keeps its touch values and leaves the last five cells empty.
    if (s->BevObject) {
      t.AddCell(bev, rij, Dec(3, s->BevTuit));
      t.AddCell(bev + 1, rij, Dec(3, s->BevdTuit));
      t.AddCell(bev + 2, rij, Geleiders(s->BevUit, s->BevObject));
      t.AddCell(bev + 3, rij, Dec(0, s->BevI));
      t.AddCell(bev + 4, rij, DescribeObject(s->BevObject, 1));
    }
    ++rij;
  }
  return d;
}

// One row per calculated place along the branch, so the first column gives the position and the
// last one the verdict for that place. A missing end node leaves its name empty in the
// description.
TDetailTabel KabelSituaties(const TTak& tak, const TWexaTakResult& r) {
  TDetailTabel d = Nieuw("Details aanrakingsveiligheid", 672);
  TTabel& t = d.Tabel;
  const std::string regel = V("Aanrakingsveiligheid van ") + GetBranchKindWordOf(&tak) + " " + tak.Naam + " " +
                            V("van") + " " + (tak.FirstKnoop ? tak.FirstKnoop->Naam : "") + " " + V("naar") + " " +
                            (tak.SecKnoop ? tak.SecKnoop->Naam : "");
  t.AddBeschrijving(Vertaal(regel));
  Kolom(t, "Afstand", "m", 'R', 6);
  Kolom(t, "Ifout", "A", 'R', 6);
  Kolom(t, "Zfout", "Ohm", 'R', 8);
  Kolom(t, "Ufout", "V", 'R', 6);
  Kolom(t, "Umens", "V", 'R', 6);
  Kolom(t, "Rmens", "Ohm", 'R', 6);
  Kolom(t, "Imens", "mA", 'R', 6);
  Kolom(t, "tmax", "s", 'R', 6);
  Kolom(t, "tuit", "s", 'R', 6);
  Kolom(t, "Aanraking", "", 'C', 10);
  int32_t rij = 0;
  for (const TWexaKabelSituatie* s : r.KabelSituaties) {
    t.AddCell(0, rij, Dec(0, s->OpLengte));
    t.AddCell(1, rij, Dec(0, s->Ifout));
    t.AddCell(2, rij, Dec(3, s->Zfout));
    t.AddCell(3, rij, Dec(1, s->Ufout));
    t.AddCell(4, rij, Dec(1, s->Umens));
    t.AddCell(5, rij, Dec(0, s->Rmens));
    t.AddCell(6, rij, Dec(0, s->Imens));
    t.AddCell(7, rij, TmaxTekst(s->PureTmax));
    // A switching time of exactly zero is shown as a sign instead of 0.000.
    t.AddCell(8, rij, s->BevTuit == 0 ? "»" : Dec(3, s->BevTuit));
    t.AddCell(9, rij, V(s->Veilig ? "veilig" : "onveilig"));
    ++rij;
  }
  return d;
}

// ---- Per-conductor load flow ----

TDetailTabel LoadflowKnooppunt(const TKnooppunt& k, const TNetwerk& n) {
  // Shows voltage and angle per conductor and per pair of conductors. The caller has checked that
  // LF9Result is set; it is dereferenced here without a test.
  TDetailTabel d = Nieuw("Details loadflow", 612);
  TTabel& t = d.Tabel;
  t.AddBeschrijving(V("Spanningen op") + " " + DescribeObject(&k, 3));
  Kolom(t, "Item", "", 'C', 8);
  Kolom(t, "Spanning", "V", 'R', 8);
  Kolom(t, "Hoek", "°", 'R', 8);
  const TLF9KnoopResult& r = *k.LF9Result;
  // The value is used as an index into each TLF9Waarde, so it is limited to -1 to 1: a stored 3
  // would read element 1. Without a network result element 0 is taken.
  const int32_t x = n.LF9Result ? std::clamp(n.LF9Result->Control.Ushow, -1, 1) : 0;
  const bool ls = IsLowVoltageNode(&k);
  // The row numbers are fixed, and the numbers skipped between the groups (5, 9, 13, 17, 22 and
  // 27) give empty rows. A null Mv marks a row that exists only at low voltage.
  struct TRij {
    int32_t Rij;
    const char* Ls;
    const char* Mv;
    const TLF9Waarde* Waarde;
  };
  const TRij rijen[] = {
      {0, "L1", "a", &r.Ua},          {1, "L2", "b", &r.Ub},         {2, "L3", "c", &r.Uc},
      {3, "N", "n", &r.Un},           {4, "PE", "e", &r.Upe},        {6, "L1-N", "a-n", &r.Uan},
      {7, "L2-N", "b-n", &r.Ubn},     {8, "L3-N", "c-n", &r.Ucn},    {10, "L1-PE", "a-e", &r.Uae},
      {11, "L2-PE", "b-e", &r.Ube},   {12, "L3-PE", "c-e", &r.Uce},  {14, "L1-L2", "a-b", &r.Uab},
      {15, "L1-L3", "a-c", &r.Uac},   {16, "L2-L3", "b-c", &r.Ubc},  {18, "h1", nullptr, &r.Uh1},
      {19, "h2", nullptr, &r.Uh2},    {20, "h3", nullptr, &r.Uh3},   {21, "h4", nullptr, &r.Uh4},
      {23, "h1-N", nullptr, &r.Uh1n}, {24, "h2-N", nullptr, &r.Uh2n}, {25, "h3-N", nullptr, &r.Uh3n},
      {26, "h4-N", nullptr, &r.Uh4n}, {28, "h1-h2", nullptr, &r.Uh1h2}, {29, "h1-h3", nullptr, &r.Uh1h3},
      {30, "h1-h4", nullptr, &r.Uh1h4}, {31, "h2-h3", nullptr, &r.Uh2h3}, {32, "h2-h4", nullptr, &r.Uh2h4},
      {33, "h3-h4", nullptr, &r.Uh3h4},
  };
  for (const TRij& rij : rijen) {
    // The rows without an Mv name are all at the end, from row 18 on, so skipping them leaves no
    // hole: at other voltages the table simply ends at row 16.
    if (!rij.Mv && !ls) continue;
    const TComplex u = (*rij.Waarde)[x];
    t.AddCell(0, rij.Rij, ls ? rij.Ls : rij.Mv);
    t.AddCell(1, rij.Rij, Dec(2, GetComplexModulus(u)));
    // The argument is in radians and is shown in degrees: pi / 2 becomes 90.
    t.AddCell(2, rij.Rij, Dec(0, GetComplexArgument(u) * 180 / std::numbers::pi));
  }
  return d;
}

// ---- Network loading over time ----

// The moment column and the steps that were calculated.
struct TStappen {
  bool Profiel = false;
  std::vector<size_t> Stappen;
  std::vector<std::string> Momenten;
};

TStappen Stappen(const TNetwerk& n) {
  TStappen s;
  // Set before the early return, so that a network without results still gets the right captions
  // above an empty table.
  s.Profiel = n.LSSubResultaat == sbLSprofiel;
  if (!n.LSResult) return s;
  const TLSNetwerkResult& r = *n.LSResult;
  for (size_t i = 0; i < r.Berekend.size(); ++i) {
    if (!r.Berekend[i]) continue;
    s.Stappen.push_back(i);
    if (s.Profiel) {
      // A moment that is missing from the control data is added as empty text. Leaving it out
      // would shift all later moments against their values.
      s.Momenten.push_back(i < r.Control.ProfielTijden.size() ? FormatCalculationMomentText(r.Control.ProfielTijden[i])
                                                              : std::string());
    } else {
      s.Momenten.push_back(i < r.Control.Jaren.size() ? std::to_string(r.Control.Jaren[i]) : std::string());
    }
  }
  return s;
}

// Must be called before other columns are added, because the moments are written to column 0.
void MomentKolom(TTabel& t, const TStappen& s) {
  if (s.Profiel) Kolom(t, "Tijd", "", 'C', 16);
  else Kolom(t, "Jaar", "", 'R', 4);
  for (size_t r = 0; r < s.Momenten.size(); ++r) t.AddCell(0, static_cast<int32_t>(r), s.Momenten[r]);
}

// One column of per-step values: profile or yearly caption, unit, kind, width, extra spaces.
struct TReeksKolom {
  const char* Profiel;
  const char* Jaar;
  const char* Eenheid;
  int32_t Breedte;
  int32_t Extra;
  const TLSReeks* Reeks;
  int32_t Decimalen;
  double LeegTot = -1;  // a value up to this stays empty (-1: none does)
};

// Columns that do not apply are dropped completely, while a missing value within a column only
// leaves its cell empty.
void Reeksen(TTabel& t, const TStappen& s, const std::vector<TReeksKolom>& kolommen) {
  for (const TReeksKolom& k : kolommen) {
    const char* caption = s.Profiel ? k.Profiel : k.Jaar;
    if (!caption || !k.Reeks) continue;
    const int32_t c = Kolom(t, caption, k.Eenheid, 'R', k.Breedte, k.Extra);
    for (size_t r = 0; r < s.Stappen.size(); ++r) {
      // The row number and the step number differ as soon as a step was not calculated, so the
      // series is read through Stappen and the cell is written at r.
      const std::optional<double> w = Bij(*k.Reeks, s.Stappen[r]);
      // With a limit of 0.5 the values 0.4 and 0.5 stay empty and 0.6 is shown. The default of -1
      // switches the test off, so negative values are still printed then.
      if (w && !(k.LeegTot >= 0 && *w <= k.LeegTot)) t.AddCell(c, static_cast<int32_t>(r), Dec(k.Decimalen, *w));
    }
  }
}

TDetailTabel NetbelastingKnooppunt(const TKnooppunt& k, const TNetwerk& n) {
  TDetailTabel d = Nieuw("Details netbelasting", 662);
  TTabel& t = d.Tabel;
  t.AddBeschrijving(V("Spanning op") + " " + DescribeObject(&k, 3));
  const TStappen s = Stappen(n);
  MomentKolom(t, s);
  const TLSKnoopResult& r = *k.LSResult;
  // The yearly captions name the minimum as evening and the maximum as afternoon; the series
  // behind them are the same. The 0.5 for the Uh columns keeps near-zero voltages out of the
  // table.
  Reeksen(t, s,
          {{"Umin", "U,avond", "V", 5, 1, &r.Umin, 0},
           {"dUmin", "dU,avond", "%", 5, 0, &r.dUmin, 1},
           {"dVmin", "dV,avond", "%", 5, 0, &r.dVmin, 1},
           {"Uhmin", "Uh,avond", "V", 5, 0, &r.Uhmin, 0, 0.5},
           {"Umax", "U,middag", "V", 5, 1, &r.Umax, 0},
           {"dUmax", "dU,middag", "%", 5, 0, &r.dUmax, 1},
           {"dVmax", "dV,middag", "%", 5, 0, &r.dVmax, 1},
           {"Uhmax", "Uh,middag", "V", 5, 0, &r.Uhmax, 0, 0.5}});
  return d;
}

// The columns have only a profile caption, so in yearly mode nothing but the moments would appear.
// Both callers add this table in profile mode only.
TDetailTabel FaseStromen(const std::string& omschrijving, const TStappen& s, const TLSReeks& ia,
                         const TLSReeks& ib, const TLSReeks& ic) {
  TDetailTabel d = Nieuw("Details netbelasting", 662);
  TTabel& t = d.Tabel;
  t.AddBeschrijving(V("Fasestromen van") + " " + omschrijving);
  MomentKolom(t, s);
  Reeksen(t, s, {{"Ia", nullptr, "A", 6, 0, &ia, 0}, {"Ib", nullptr, "A", 6, 0, &ib, 0}, {"Ic", nullptr, "A", 6, 0, &ic, 0}});
  return d;
}

// Appends to the list instead of returning a table, because a profile calculation gives two: the
// general one and the phase currents.
void NetbelastingTak(const TTak& tak, const TNetwerk& n, std::vector<TDetailTabel>& uit) {
  TDetailTabel d = Nieuw("Details netbelasting", 662);
  TTabel& t = d.Tabel;
  t.AddBeschrijving(V("Stromen van") + " " + DescribeObject(&tak, 5));
  const TStappen s = Stappen(n);
  MomentKolom(t, s);
  const TLSTakResult& r = *tak.LSResult;
  const bool hulp = HasBranchExtraConductorData(tak);
  // Takes the series by reference, so the pointer refers to the result itself and is still valid
  // when Reeksen reads it. Null drops the column for a branch without extra conductors.
  auto h = [hulp](const TLSReeks& v) { return hulp ? &v : nullptr; };
  // For currents the maximum goes with the evening and the minimum with the afternoon, the reverse
  // of the node voltages. Pverlies is listed twice with opposite null captions: it appears once
  // per table, after the evening columns in yearly mode and last in profile mode.
  Reeksen(t, s,
          {{"I1max", "I1,avond", "A", 6, 1, &r.I1max, 0},
           {"I2max", "I2,avond", "A", 6, 0, &r.I2max, 0},
           {"Ih1max", "Ih1,avond", "A", 6, 0, h(r.I1hmax), 0},
           {"Ih2max", "Ih2,avond", "A", 6, 0, h(r.I2hmax), 0},
           {"Belastinggraad,max", "Belastinggraad,avond", "%", 3, 0, &r.BelastinggraadMax, 0},
           {nullptr, "Pverlies,avond", "W", 6, 0, &r.Pverlies, 0},
           {"I1min", "I1,middag", "A", 6, 1, &r.I1min, 0},
           {"I2min", "I2,middag", "A", 6, 0, &r.I2min, 0},
           {"Ih1min", "Ih1,middag", "A", 6, 0, h(r.I1hmin), 0},
           {"Ih2min", "Ih2,middag", "A", 6, 0, h(r.I2hmin), 0},
           {"Belastinggraad,min", "Belastinggraad,middag", "%", 3, 0, &r.BelastinggraadMin, 0},
           {"Pverlies", nullptr, "W", 6, 0, &r.Pverlies, 0},
           {nullptr, "Pverlies,middag", "W", 6, 0, &r.Pverlies_laag, 0}});
  const uint8_t soort = GetBranchKindCode(&tak);
  if (soort == tkTrafo || soort == tkSpecialTrafo) {
    const int32_t c = Kolom(t, "Trapstand", "", 'I', 3);
    for (size_t rij = 0; rij < s.Stappen.size(); ++rij)
      if (s.Stappen[rij] < r.NieuweTrapstanden.size()) {
        const TTrapstandPaar& p = r.NieuweTrapstanden[s.Stappen[rij]];
        t.AddCell(c, static_cast<int32_t>(rij), FormatIntOrIntPair(p[1], p[2]));
      }
  }
  // The table is moved out here, so the reference t must not be used after this line.
  uit.push_back(std::move(d));
  if (s.Profiel) uit.push_back(FaseStromen(DescribeObject(&tak, 5), s, r.Iaanymax, r.Ibanymax, r.Icanymax));
}

// Like the branch version it adds one table, plus the phase currents for a profile. Which columns
// appear depends on the kind of element.
void NetbelastingElement(const TElement& e, const TNetwerk& n, std::vector<TDetailTabel>& uit) {
  TDetailTabel d = Nieuw("Details netbelasting", 662);
  TTabel& t = d.Tabel;
  t.AddBeschrijving(V("Resultaten van") + " " + DescribeObject(&e, 5));
  const TStappen s = Stappen(n);
  MomentKolom(t, s);
  const TLSElementResult& r = *e.LSResult;
  const bool hc = GetElementKindCode(&e) == ekAansluiting;
  // The test on hc comes first because the cast is valid only for a house connection; the same
  // holds for the battery test below.
  const bool extra = hc && HasHouseConnectionExtraConductorData(static_cast<const TAansluiting&>(e));
  const bool belasting = HasElementKindLoading(e);
  // Only a house connection has voltages of its own to show here. When u is null, uv returns null
  // for all six voltage series and their columns disappear.
  const TLSKnoopResult* u = hc ? r.Uachter : nullptr;
  const bool accu = GetElementKindCode(&e) == ekAccu || (hc && static_cast<const TAansluiting&>(e).Accu.Aanwezig);
  auto als = [](bool ja, const TLSReeks& v) { return ja ? &v : nullptr; };
  // The member pointer is applied only after u has been tested. Passing &u->Umin directly in the
  // list would dereference a null pointer for other elements.
  auto uv = [&](const TLSReeks TLSKnoopResult::*veld, bool ja) {
    return u && ja ? &(u->*veld) : nullptr;
  };
  Reeksen(t, s,
          {{"Imax", "I,avond", "A", 6, 1, &r.Imax, 0},
           {"Ihmax", "Ih,avond", "A", 6, 0, als(extra, r.Ihmax), 0},
           {"Belastinggraad,max", "Belastinggraad,avond", "%", 3, 0, als(belasting, r.BelastinggraadMax), 0},
           {"Umin", "U,avond", "V", 6, 0, uv(&TLSKnoopResult::Umin, true), 0},
           {"dVmin", "dV,avond", "%", 6, 1, uv(&TLSKnoopResult::dVmin, true), 1},
           {"Uhmin", "Uh,avond", "V", 6, 0, uv(&TLSKnoopResult::Uhmin, extra), 0},
           {"Imin", "I,middag", "A", 6, 1, &r.Imin, 0},
           {"Ihmin", "Ih,middag", "A", 6, 0, als(extra, r.Ihmin), 0},
           {"Belastinggraad,min", "Belastinggraad,middag", "%", 3, 0, als(belasting, r.BelastinggraadMin), 0},
           {"Umax", "U,middag", "V", 6, 0, uv(&TLSKnoopResult::Umax, true), 0},
           {"dVmax", "dV,middag", "%", 6, 1, uv(&TLSKnoopResult::dVmax, true), 1},
           {"Uhmax", "Uh,middag", "V", 6, 0, uv(&TLSKnoopResult::Uhmax, extra), 0},
           {"Pkabelverlies", nullptr, "W", 3, 0, als(hc, r.Pkabelverlies), 0},
           {hc ? "Paccuinverterverlies" : "Pinverterverlies", nullptr, "W", 3, 0, als(accu, r.Paccuinverterverlies), 0},
           {"SoC", nullptr, "%", 3, 1, als(accu, r.SoC), 0}});
  uit.push_back(std::move(d));
  if (s.Profiel) uit.push_back(FaseStromen(DescribeObject(&e, 5), s, r.Iaanymax, r.Ibanymax, r.Icanymax));
}

// ---- Harmonics ----

// The first column: one row per active harmonic order.
void OrdeKolom(TTabel& t, const THarmActive& actief) {
  const int32_t c = Kolom(t, "h", "", 'R', 2);
  int32_t rij = 0;
  for (int h = 2; h <= 100; ++h)
    if (actief[h]) t.AddCell(c, rij++, std::to_string(h));
}

std::string Mod(TComplex z) { return Dec(1, GetComplexModulus(z)); }

// A low-voltage node shows the voltages to neutral, any other node those between the phases. The
// arrays for names, spectra and fundamentals must keep the same order, since one index is used for
// all three.
TDetailTabel HarmonischenKnooppunt(const TKnooppunt& k) {
  TDetailTabel d = Nieuw("Details harmonischen", 1330);
  TTabel& t = d.Tabel;
  t.AddBeschrijving(V("Harmonische spanningen van") + " " + DescribeObject(&k, 3));
  const TH9KnoopResult& r = *k.H9Result;
  const bool ls = IsLowVoltageNode(&k);
  const char* namen[3] = {ls ? "UL1N" : "Uab", ls ? "UL2N" : "Uac", ls ? "UL3N" : "Ubc"};
  const THarmSpectrum* spectra[3] = {ls ? &r.Uan : &r.Uab, ls ? &r.Ubn : &r.Uac, ls ? &r.Ucn : &r.Ubc};
  const TComplex grond[3] = {ls ? r.Uan_lf : r.Uab_lf, ls ? r.Ubn_lf : r.Uac_lf, ls ? r.Ucn_lf : r.Ubc_lf};
  OrdeKolom(t, r.Active);
  int32_t kolom[6];
  // All voltage columns come first and then the percentages, so order i has its volts in kolom[i]
  // and its percentage in kolom[3 + i]. With a fundamental of 230 V, 6.9 V gives 3.0 %.
  for (int i = 0; i < 3; ++i) kolom[i] = t.AddKolom(namen[i], "V", 'R', 7, i == 0 ? 1 : 0);
  for (int i = 0; i < 3; ++i) kolom[3 + i] = t.AddKolom(namen[i], "%", 'R', 4, i == 0 ? 1 : 0);
  int32_t rij = 0;
  for (int h = 2; h <= 100; ++h) {
    if (!r.Active[h]) continue;
    for (int i = 0; i < 3; ++i) {
      t.AddCell(kolom[i], rij, Mod((*spectra[i])[h]));
      const double u1 = GetComplexModulus(grond[i]);
      // A fundamental of zero gives no percentage.
      if (u1 != 0) t.AddCell(kolom[3 + i], rij, Dec(1, GetComplexModulus((*spectra[i])[h]) / u1 * 100));
    }
    ++rij;
  }
  return d;
}

// Shows the currents at both ends of the branch side by side, first end first.
TDetailTabel HarmonischenTak(const TTak& tak) {
  TDetailTabel d = Nieuw("Details harmonischen", 1330);
  TTabel& t = d.Tabel;
  t.AddBeschrijving(V("Harmonische stromen van") + " " + DescribeObject(&tak, 5));
  const TH9TakResult& r = *tak.H9Result;
  const bool fase = HasBranchPhaseConductorData(tak), aarde = HasBranchEarthConductorData(tak);
  const bool hulp = HasBranchExtraConductorData(tak);
  struct TEind {
    bool Ls, Nul;
    const THarmSpectrum *a, *b, *c, *n, *pe, *h1, *h2, *h3, *h4;
  };
  // Each end looks at its own node, so a branch between two voltage levels can have IL names on
  // one side and Ia names on the other. The neutral is also tested per end.
  const TEind einden[2] = {
      {IsLowVoltageNode(tak.FirstKnoop), HasBranchNeutralConductor(tak, 1), &r.I1a, &r.I1b, &r.I1c, &r.I1n, &r.I1pe,
       &r.I1h1, &r.I1h2, &r.I1h3, &r.I1h4},
      {IsLowVoltageNode(tak.SecKnoop), HasBranchNeutralConductor(tak, 2), &r.I2a, &r.I2b, &r.I2c, &r.I2n, &r.I2pe,
       &r.I2h1, &r.I2h2, &r.I2h3, &r.I2h4}};
  OrdeKolom(t, r.Active);
  // Ties a column to its spectrum, so that the row loop needs no knowledge of ends or conductors.
  // A cell with Gevuld false keeps its column but leaves it empty.
  struct TCel {
    int32_t Kolom;
    const THarmSpectrum* Spectrum;
    bool Gevuld;
  };
  std::vector<TCel> cellen;
  for (int z = 0; z < 2; ++z) {
    const TEind& e = einden[z];
    const char* ls[] = {"IL1", "IL2", "IL3", "IN", "IPE"};
    const char* mv[] = {"Ia", "Ib", "Ic", "In", "Ie"};
    const THarmSpectrum* s[] = {e.a, e.b, e.c, e.n, e.pe};
    const bool gevuld[] = {fase, fase, fase, e.Nul, aarde};
    auto naam = [z](const std::string& n) { return z == 0 ? n + "->" : "<-" + n; };
    // The five main columns are added at both ends whether or not the conductor exists. The extra
    // conductors below are left out entirely when absent, so the table has 11 columns, or 19 with
    // them.
    for (int i = 0; i < 5; ++i)
      cellen.push_back({t.AddKolom(naam(e.Ls ? ls[i] : mv[i]), "A", 'R', 6, 0), s[i], gevuld[i]});
    if (hulp) {
      const THarmSpectrum* hs[] = {e.h1, e.h2, e.h3, e.h4};
      for (int i = 0; i < 4; ++i) cellen.push_back({t.AddKolom(naam("Ih" + std::to_string(i + 1)), "A", 'R', 6, 0), hs[i], true});
    }
  }
  int32_t rij = 0;
  for (int h = 2; h <= 100; ++h) {
    if (!r.Active[h]) continue;
    for (const TCel& c : cellen)
      if (c.Gevuld) t.AddCell(c.Kolom, rij, Mod((*c.Spectrum)[h]));
    ++rij;
  }
  return d;
}

// An element has one connection, so there is one set of four currents, and all four are filled for
// every active order.
TDetailTabel HarmonischenElement(const TElement& e) {
  TDetailTabel d = Nieuw("Details harmonischen", 1330);
  TTabel& t = d.Tabel;
  t.AddBeschrijving(V("Harmonische stromen van") + " " + DescribeObject(&e, 3) + " " + V("aan knooppunt") + " " +
                    Knoop(e));
  const TH9ElementResult& r = *e.H9Result;
  const bool ls = IsLowVoltageNode(e.Knooppunt);
  const char* namen[] = {ls ? "IL1" : "Ia", ls ? "IL2" : "Ib", ls ? "IL3" : "Ic", ls ? "IN" : "In"};
  const THarmSpectrum* s[] = {&r.Ia, &r.Ib, &r.Ic, &r.Inul};
  OrdeKolom(t, r.Active);
  int32_t kolom[4];
  for (int i = 0; i < 4; ++i) kolom[i] = t.AddKolom(namen[i], "A", 'R', 6, 0);
  int32_t rij = 0;
  for (int h = 2; h <= 100; ++h) {
    if (!r.Active[h]) continue;
    for (int i = 0; i < 4; ++i) t.AddCell(kolom[i], rij, Mod((*s[i])[h]));
    ++rij;
  }
  return d;
}

}  // namespace detailtabellen_detail

// The entry point. It returns an empty list when there is nothing to show. Builders dereference
// their result without a test, so each call here is guarded by both the kind of calculation and
// the result pointer.
std::vector<TDetailTabel> DetailButtonTabellen(const TDetailInfo& info) {
  using namespace detailtabellen_detail;
  std::vector<TDetailTabel> uit;
  const TBerekening k = info.ThisBerekening;
  const TNetwerk* n = info.ThisNetwerk;
  if (!n) return uit;
  switch (info.Pagina()) {
    case TDetailPagina::Knooppunt: {
      const TKnooppunt* x = info.ThisKnooppunt;
      if (!HeeftDetailResultaat(x, k)) return uit;
      if (k == bB && x->BetrouwbaarheidResult)
        uit.push_back(ShowReliabilityDetails(*x->BetrouwbaarheidResult, DescribeObject(x, 5)));
      if (k == bLS && x->LSResult) uit.push_back(NetbelastingKnooppunt(*x, *n));
      // Storing other than zero marks the node as a fault location, which adds the fault current
      // and impedance columns.
      if (k == bWexa && x->WexaResult)
        uit.push_back(ShowTouchSafetyDetails(*x->WexaResult, x->Storing != 0,
                                             V("Knooppunt:") + " " + x->Naam + " " + TouchSafetyVerdictText(*x->WexaResult)));
      if (k == bKRT && x->KortsluitResult)
        uit.push_back(ShowShortCircuitFaultDetails(*x->KortsluitResult, V("Kortsluitresultaten van") + " " +
                                                                            DescribeObject(x, 3) + " " +
                                                                            NetSafetyVerdictText(*x->KortsluitResult)));
      if (k == b9LF && x->LF9Result) uit.push_back(LoadflowKnooppunt(*x, *n));
      if (k == b9H && x->H9Result) uit.push_back(HarmonischenKnooppunt(*x));
      return uit;
    }
    case TDetailPagina::Tak: {
      // A three-winding transformer shown on the branch page has no tables.
      if (GetObjectKindCode(info.ThisTakKardonObject) != okTak) return uit;
      const auto* x = static_cast<const TTak*>(info.ThisTakKardonObject);
      if (!HeeftDetailResultaat(x, k)) return uit;
      if (k == bB && x->BetrouwbaarheidResult)
        uit.push_back(ShowReliabilityDetails(*x->BetrouwbaarheidResult, DescribeObject(x, 5)));
      if (k == bLS && x->LSResult) NetbelastingTak(*x, *n, uit);
      if (k == bWexa && x->WexaResult) uit.push_back(KabelSituaties(*x, *x->WexaResult));
      // A branch can give two tables: first the faults in the branch itself, if it was a fault
      // location, and then the currents through it.
      if (k == bKRT) {
        if (x->Storingen[bKRT] && x->KortsluitFaultsResult)
          uit.push_back(ShowShortCircuitFaultDetails(
              *x->KortsluitFaultsResult, V("Kortsluitresultaten van") + " " + DescribeObject(x, 5) + " " +
                                             NetSafetyVerdictText(*x->KortsluitFaultsResult)));
        if (x->KortsluitResult)
          uit.push_back(Stromen(x->KortsluitResult->Results,
                                V("Stromen in") + " " + DescribeObject(x, 5) + " " +
                                    ShortCircuitProofText(*x->KortsluitResult),
                                {HasBranchPhaseConductorData(*x),
                                 HasBranchNeutralConductor(*x, 1) || HasBranchNeutralConductor(*x, 2),
                                 HasBranchEarthConductorData(*x), HasBranchExtraConductorData(*x)},
                                false));
      }
      if (k == b9H && x->H9Result) uit.push_back(HarmonischenTak(*x));
      return uit;
    }
    case TDetailPagina::Element: {
      const TElement* x = info.ThisElement;
      if (!HeeftDetailResultaat(x, k)) return uit;
      const bool hc = GetElementKindCode(x) == ekAansluiting;
      // Stays null for all other elements, so the tests on a below also serve as the test for a
      // house connection.
      const auto* a = hc ? static_cast<const TAansluiting*>(x) : nullptr;
      const std::string aan = " " + V("aan knooppunt") + " " + Knoop(*x);
      if (k == bB && x->BetrouwbaarheidResult)
        uit.push_back(ShowReliabilityDetails(*x->BetrouwbaarheidResult, DescribeObject(x, 5)));
      if (k == bLS && x->LSResult) NetbelastingElement(*x, *n, uit);
      // Touch safety exists here only for house connections, with a table for each side that has a
      // result.
      if (k == bWexa && a) {
        const bool fout = x->Storing != 0;
        if (a->WexaVoorResult)
          uit.push_back(ShowTouchSafetyDetails(*a->WexaVoorResult, fout,
                                               V("Aansluiting (voor):") + " " + a->Naam + " " +
                                                   TouchSafetyVerdictText(*a->WexaVoorResult) + aan));
        if (a->WexaAchterResult)
          uit.push_back(ShowTouchSafetyDetails(*a->WexaAchterResult, fout,
                                               V("Aansluiting (achter):") + " " + a->Naam + " " +
                                                   TouchSafetyVerdictText(*a->WexaAchterResult) + aan));
      }
      if (k == bKRT) {
        // A house connection that was a fault location uses its own fault and current results. If
        // both are missing there is no table, as the else branch is not tried then.
        if (a && x->Storingen[bKRT]) {
          if (a->KortsluitFaultsResult)
            uit.push_back(ShowShortCircuitFaultDetails(*a->KortsluitFaultsResult,
                                                       V("Kortsluitresultaten van") + " " + DescribeObject(x, 3) +
                                                           " " + NetSafetyVerdictText(*a->KortsluitFaultsResult) + aan));
          if (a->KortsluitTakResult)
            uit.push_back(Stromen(a->KortsluitTakResult->Results,
                                  V("Stromen in") + " " + DescribeObject(x, 3) + " " +
                                      ShortCircuitProofText(*a->KortsluitTakResult) + aan,
                                  {HasHouseConnectionPhaseConductorData(*a), HasHouseConnectionNeutralConductor(*a),
                                   HasHouseConnectionEarthConductorData(*a), HasHouseConnectionExtraConductorData(*a)},
                                  true));
        } else if (x->KortsluitResult) {
          uit.push_back(ElementStromen(*x->KortsluitResult, V("Stromen in") + " " + DescribeObject(x, 3) + aan));
        }
      }
      if (k == b9H && x->H9Result) uit.push_back(HarmonischenElement(*x));
      return uit;
    }
    case TDetailPagina::Secundair: return uit;
  }
  return uit;
}

}  // namespace wexa
