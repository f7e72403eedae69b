/*
 * Turns cables, house connections, branches, secondary objects and three-winding transformers into
 * pieces of label text. Finished lines go into a caller's TStringList, mostly through
 * AddLabelLine, which drops blank ones; smaller pieces come back as strings for the caller to
 * join. The Dutch words pass through LabelWord, so they follow the translation. A missing type
 * object gives empty names or no line instead of ending the label. Nothing is kept between calls:
 * results land in return values and reference arguments.
 */
#include "core/drawing/labelregels.h"

#include "core/engineering/belastingen.h"
#include "core/engineering/warmtepomp.h"
#include "core/drawing/weergavetekst.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/netwerk.h"
#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

std::string TypeNameOf(const TKabeltype* type) { return type != nullptr ? type->Naam : std::string(); }
std::string TypeShortNameOf(const TKabeltype* type) { return type != nullptr ? type->ShortNaam : std::string(); }

// The space at the end belongs to the result: callers put a type name or a power straight behind
// it.
std::string CountTimes(int32_t count) { return std::to_string(count) + " " + LabelWord("keer") + " "; }

}  // namespace

std::string LabelWord(std::string_view dutch) { return Vertaal(dutch); }

// Blank lines are dropped here so that callers can pass optional fields without testing them
// first; a line that is kept goes in unchanged, untrimmed.
void AddLabelLine(TStringList& lines, const std::string& line) {
  if (!IsBlankText(line)) lines.Add(line);
}

std::string LabelPower(double x) { return FormatFloatAuto(ConvertPowerToDisplayUnit(x)); }

std::string CableParallelText(const TKabeldeel& part) {
  return part.Parallel == 1 ? std::string() : CountTimes(part.Parallel);
}

// The returns run from the most to the least specific request. With both type switches on and a
// blank short name the second return applies, so no empty brackets appear; with the short name
// alone the full name stands in for a blank one. For a length of 120, two parallel cables and both
// names the text is "120 m 2 keer name (2 keer short)".
std::string CablePartLine(const TKabeldeel& part, bool length, bool type, bool shortType) {
  std::string line = length ? FormatFloatAuto(part.Lengte) + " m " : std::string();
  const std::string c = CableParallelText(part);
  const std::string n = TypeNameOf(part.Kabeltype);
  const std::string k = TypeShortNameOf(part.Kabeltype);
  if (type && shortType && !IsBlankText(k)) return line + c + n + " (" + c + k + ")";
  if (type) return line + c + n;
  if (shortType) return line + c + (IsBlankText(k) ? n : k);
  return Trim(line);
}

void AddCableLoadLines(const TKabel& cable, TStringList& lines) {
  // Without a first node the currents are worked out with a voltage of 0.
  const double unom = cable.FirstKnoop != nullptr ? cable.FirstKnoop->Unom : 0.0;
  const std::string kw = GetActivePowerUnitText();
  for (const TKabelBelasting* load : cable.Belastingen) {
    if (load == nullptr) continue;
    double i1 = 0, i2 = 0, i3 = 0, in = 0;
    // The voltage stands between the second and third current in this argument list, so the order
    // must be kept. The value received in the last argument is not shown on the line.
    CableLoadPhaseCurrents(*load, i1, i2, unom, i3, in);
    AddLabelLine(lines, FormatFloatDecimals(0, false, i1) + "/" + FormatFloatDecimals(0, false, i2) + "/" +
                            FormatFloatDecimals(0, false, i3) + " A");
  }
  // An entry without a type still gives a line, because its count alone makes the text non-blank.
  for (const TKabelSA* sa : cable.SAs)
    if (sa != nullptr && sa->Aantal > 0)
      AddLabelLine(lines, std::to_string(sa->Aantal) + " " +
                              (sa->Belastingtype != nullptr ? sa->Belastingtype->Naam : std::string()));
  // The heat-pump power is calculated from the entry and goes through RoundPowerForDisplay, unlike
  // the charging, cooking and PV powers, which use LabelPower.
  for (const TKabelWarmtepomp* wp : cable.Warmtepompen)
    if (wp != nullptr && wp->Aantal > 0)
      AddLabelLine(lines, CountTimes(wp->Aantal) +
                              FormatFloatAuto(RoundPowerForDisplay(GetCableHeatPumpLoadPower(*wp))) + " " + kw);
  for (const TKabelOV* ov : cable.OVs)
    if (ov != nullptr && ov->Aantal > 0)
      AddLabelLine(lines, std::to_string(ov->Aantal) + " " + (ov->OVType != nullptr ? ov->OVType->Naam : std::string()));
  // A V above 0 takes precedence and is shown in kWh; otherwise the power P is shown in the
  // display unit.
  for (const TKabelLaadpunt* lp : cable.Laadpunten)
    if (lp != nullptr && lp->Aantal > 0)
      AddLabelLine(lines, CountTimes(lp->Aantal) +
                              (lp->V > 0 ? std::to_string(lp->V) + " kWh" : LabelPower(lp->P) + " " + kw));
  for (const TKabelKoken* k : cable.Kokens)
    if (k != nullptr && k->Aantal > 0) AddLabelLine(lines, CountTimes(k->Aantal) + LabelPower(k->P) + " " + kw);
  // The "p" is glued to the unit text, so a unit "kW" reads "kWp".
  for (const TKabelPV* pv : cable.PVs)
    if (pv != nullptr && pv->Aantal > 0)
      AddLabelLine(lines, CountTimes(pv->Aantal) + LabelPower(pv->Pnom) + " " + kw + "p");
}

void AddConsumerLines(int32_t large, int32_t generous, int32_t small, TStringList& lines) {
  // Adds directly, since a line that starts with a count cannot be blank. A count of 1 takes the
  // singular word; zero and negative counts give no line.
  const auto add = [&lines](int32_t n, std::string_view one, std::string_view more) {
    if (n > 0) lines.Add(std::to_string(n) + " " + LabelWord(n == 1 ? one : more));
  };
  add(large, "grootverbruiker", "grootverbruikers");
  add(generous, "royaalverbruiker", "royaalverbruikers");
  add(small, "kleinverbruiker", "kleinverbruikers");
}

// The first entry gets the "; " as well, so the result can be appended to an existing text without
// testing whether it is empty.
std::string ConsumerSummaryText(int32_t large, int32_t generous, int32_t small) {
  std::string s;
  const auto add = [&s](int32_t n, std::string_view word) {
    if (n > 0) s += "; " + std::to_string(n) + " " + LabelWord(word);
  };
  add(large, "gv");
  add(generous, "rv");
  add(small, "kv");
  return s;
}

// Without a cable type the length and "m " remain, with the space at the end.
std::string HouseConnectionTypeLine(const TAansluiting& connection, bool shortType) {
  const std::string k = TypeShortNameOf(connection.Kabeltype);
  const std::string name = shortType && !IsBlankText(k) ? k : TypeNameOf(connection.Kabeltype);
  return FormatFloatAuto(connection.Lengte) + " m " + name;
}

// Both names are cleared first, so a kind without a case or a branch without a type leaves no text
// from an earlier call.
void BranchTypeNames(const TTak& branch, std::string& name, std::string& shortName) {
  name.clear();
  shortName.clear();
  // Generic because the type classes differ; it needs just Naam and ShortNaam, so a new branch
  // kind takes one more case.
  const auto take = [&](const auto* type) {
    if (type != nullptr) name = type->Naam, shortName = type->ShortNaam;
  };
  // The kind code decides the static_cast, which checks nothing at run time: each case must name
  // the struct that belongs to its code.
  switch (GetBranchKindCode(&branch)) {
    case tkTrafo:
      take(static_cast<const TTrafo&>(branch).TrafoType);
      break;
    case tkSmoorSpoel:
      take(static_cast<const TSmoorSpoel&>(branch).SmoorSpoelType);
      break;
    case tkSpecialTrafo:
      take(static_cast<const TSpecialTrafo&>(branch).SpecialTrafoType);
      break;
    default:
      break;
  }
}

// Works like BranchTypeNames, with the nominal current reset to 0 first and taken from the same
// type object as the names.
void SecondaryTypeNames(const TSecundair& secondary, std::string& name, std::string& shortName, double& inom) {
  name.clear();
  shortName.clear();
  inom = 0;
  const auto take = [&](const auto* type) {
    if (type != nullptr) name = type->Naam, shortName = type->ShortNaam, inom = type->Inom;
  };
  switch (GetSecondaryKindCode(&secondary)) {
    case skLastSchakelaar:
      take(static_cast<const TLastSchakelaar&>(secondary).LastSchakelaarType);
      break;
    case skSmeltVeiligheid:
      take(static_cast<const TSmeltVeiligheid&>(secondary).SmeltveiligheidType);
      break;
    case skVermogenSchakelaar:
      take(static_cast<const TVermogenSchakelaar&>(secondary).VermogenSchakelaarType);
      break;
    default:
      break;
  }
}

// The lists are emptied even when all switches are off, so a caller has to add its own lines after
// this call, not before.
void AddThreeWindingCommonLines(const TDwTrafo& transformer, const TNetwerk& network, const TThreeWindingSwitches& on,
                                TStringList& first, TStringList& sec, TStringList& third, TStringList& mid) {
  first.Clear();
  sec.Clear();
  third.Clear();
  mid.Clear();
  if (on.Fields) {
    AddLabelLine(first, transformer.FirstVeld);
    AddLabelLine(sec, transformer.SecVeld);
    AddLabelLine(third, transformer.ThirdVeld);
  }
  if (on.Name) AddLabelLine(mid, transformer.Naam);
  if (on.Particulars) AddParticularsLines(transformer.Bijzonderheden, network.Eigenschappen, mid);
  if (on.Type && transformer.DwTrafotype != nullptr) AddLabelLine(mid, transformer.DwTrafotype->Naam);
  // Added without the blank test, as the two tap numbers and the slash are present in any case.
  if (on.Taps)
    mid.Add(LabelWord("traps:") + " " + std::to_string(transformer._Trapstand_u) + "/" +
            std::to_string(transformer._Trapstand_i));
  if (on.Ratio) {
    std::string ratio;
    ThreeWindingTapText(transformer, ratio);
    AddLabelLine(mid, ratio);
  }
}

}  // namespace wexa
