/*
 * Writes label text from model objects into string lists that those same objects carry, so a
 * drawing step can later place the lines beside each symbol. Each builder walks the TView switches
 * in a fixed order, and that order is the order of the lines on the sheet. Data that belongs to
 * one kind of object is reached by asking for a kind code first and then casting to the matching
 * type. The builders share no state except one list: BuildElementEditTexts may append to the
 * EditUpStrings of its node, which BuildNodeEditTexts clears. A node therefore has to be built
 * before its elements, or their summary lines are lost.
 */
#include "core/drawing/bewerkteksten.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/drawing/beeldinstellingen.h"
#include "core/drawing/labelregels.h"
#include "core/drawing/weergave.h"
#include "core/drawing/weergavetekst.h"
#include "core/engineering/aansluitvermogens.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/engineering/warmtepomp.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

// The cast to unsigned keeps all sixteen bits, so a value with the top bit set (-32768) reaches
// the formatter as the bit set 32768 and not as a negative number.
std::string ConductorLine(int16_t conductors, double unom) {
  std::string text;
  FormatConductorSetText(static_cast<uint16_t>(conductors), "-", text, unom);
  return text;
}

// Conductor lines of positions 1..last, then 6..9 when any of them is in use.
void AddConductorLines(const TGeleiderArray<int16_t>& fasen, int last, double unom, TStringList& lines) {
  // Positions count from 1, and a position without conductors still gets its line, so a reader can
  // tell the positions apart by their place in the list.
  for (int i = 1; i <= last; ++i) lines.Add(ConductorLine(fasen[i], unom));
  bool extra = false;
  // One used position is enough to show all four: with only position 7 filled, lines for 6, 7, 8
  // and 9 are added and keep their places.
  for (int i = 6; i <= 9; ++i) extra = extra || fasen[i] != 0;
  if (extra)
    for (int i = 6; i <= 9; ++i) lines.Add(ConductorLine(fasen[i], unom));
}

// The unit is written once, behind the last value: 12, 11 and 0 become "12/11/0 A".
std::string Currents3Text(double i1, double i2, double i3) {
  return FormatFloatDecimals(0, false, i1) + "/" + FormatFloatDecimals(0, false, i2) + "/" +
         FormatFloatDecimals(0, false, i3) + " A";
}

// The load part of a transformer load, its generation and its PV, with "+" where a negative
// part follows ("500-50" or "500+50").
std::string TransformerLoadPowerText(const TTrafoBel& load) {
  // Load and generation are shown as apparent power, the root of P squared plus Q squared, so P =
  // 300 and Q = 400 count as 500. A part that is zero is left out, and the result is empty when
  // all three are zero.
  std::string t;
  if (load.Belasting._P != 0 || load.Belasting._Q != 0)
    t += FormatPowerForDisplay(std::hypot(load.Belasting._P, load.Belasting._Q));
  if (load.Opwekking._P != 0 || load.Opwekking._Q != 0)
    t += "-" + FormatPowerForDisplay(std::hypot(load.Opwekking._P, load.Opwekking._Q));
  if (load.PV.Pnom != 0) t += "-" + LabelPower(load.PV.Pnom);
  // The first two parts are magnitudes and cannot be negative, so a double minus comes from a PV
  // value with its own sign: "500" with PV -50 gives "500--50" and then "500+50". The search
  // resumes at the replaced spot, which now holds a plus, so the loop ends.
  for (size_t at = t.find("--"); at != std::string::npos; at = t.find("--", at)) t.replace(at, 2, "+");
  return t;
}

// House-connection lines a..g, or d and e alone.
void AddHouseConnectionPowerLines(const TAansluiting& c, bool all, TStringList& lines) {
  // The caller passes its "ref" switch as all. With all false, only the heat pump and the charging
  // point can add a line.
  const std::string kw = GetActivePowerUnitText();
  // The three parts are summed into one set of phase currents. The connection must hang on a node
  // for this; without one the line is left out.
  if (all && (c.Belasting.Aanwezig || c.Opwekking.Aanwezig || c.Koken.Aanwezig) && c.Knooppunt != nullptr) {
    // Only these parts are switched on for the calculation; the heat pump, charging point, PV and
    // wind turbine get lines of their own further down. The neutral current is calculated too but
    // not shown.
    THouseConnectionParts parts;
    parts.FactorOne = true;
    parts.Load = true;
    parts.Generation = true;
    parts.Cooking = true;
    double i1 = 0, i2 = 0, i3 = 0, in = 0;
    CalcHouseConnectionPhaseCurrents(c, i1, i2, i3, in, parts);
    AddLabelLine(lines, Currents3Text(i1, i2, i3));
  }
  // A count of 1 is not written. For other counts a type name that starts with a digit gets the
  // word "keer" in between, because the two numbers would otherwise read as one: 3 of "40 W"
  // becomes "3 keer 40 W", while 3 of "lamp" becomes "3 lamp".
  if (all && c.SA.Aanwezig) {
    const std::string type = c.SA.Belastingtype != nullptr ? c.SA.Belastingtype->Naam : std::string();
    std::string line = type;
    if (c.SA.Aantal != 1) {
      const bool digit = !type.empty() && type[0] >= '0' && type[0] <= '9';
      line = std::to_string(c.SA.Aantal) + " " + (digit ? LabelWord("keer") + " " : std::string()) + type;
    }
    AddLabelLine(lines, line);
  }
  // Unlike the SA line above, the count is written even when it is 1.
  if (all && c.OV.Aanwezig)
    AddLabelLine(lines, std::to_string(c.OV.Aantal) + " " + (c.OV.OVtype != nullptr ? c.OV.OVtype->Naam : std::string()));
  if (c.Warmtepomp.Aanwezig)
    AddLabelLine(lines, FormatFloatDecimals(1, false, ConvertPowerToDisplayUnit(GetHouseConnectionHeatPumpPower(c))) +
                            " " + kw);
  // A positive V takes precedence and is shown as a whole number of kWh; only without it is the
  // power P shown.
  if (c.Laadpunt.Aanwezig)
    AddLabelLine(lines, c.Laadpunt.V > 0 ? std::to_string(c.Laadpunt.V) + " kWh" : LabelPower(c.Laadpunt.P) + " " + kw);
  // The three panel entries are added to one peak power, and the "p" is glued to the unit, as in
  // "kWp".
  if (all && c.PV.Aanwezig)
    AddLabelLine(lines, LabelPower(c.PV.Paneel[1].Pnom + c.PV.Paneel[2].Pnom + c.PV.Paneel[3].Pnom) + " " + kw + "p");
  if (all && c.Windmolen.Aanwezig) AddLabelLine(lines, LabelPower(c.Windmolen.Snom) + " " + GetApparentPowerUnitText());
}

// The power line of an element: set value, nominal value or "set van nominal".
std::string SetAndNominal(bool nom, bool ref, const std::string& set, const std::string& nominal,
                          const std::string& unitSet, const std::string& unitNominal) {
  // An empty unitSet means that both values share the nominal unit, which is then written once:
  // "80 van 100 kW". With different units both are written: "80 kW van 100 kVA". When neither
  // switch is on the result is empty.
  if (nom && ref) return set + (unitSet.empty() ? "" : " " + unitSet) + " " + LabelWord("van") + " " + nominal + " " + unitNominal;
  if (nom) return nominal + " " + unitNominal;
  if (ref) return set + " " + (unitSet.empty() ? unitNominal : unitSet);
  return {};
}

}  // namespace

void BuildNodeEditTexts(TKnooppunt& node, const TNetwerk& network, const TView& view) {
  TStringList& lines = node.EditUpStrings;
  lines.Clear();
  if (view.EditKnooppuntNaam) AddLabelLine(lines, node.Naam);
  if (view.EditKnooppuntShort) AddLabelLine(lines, node.ShortNaam);
  if (view.EditKnooppuntID) AddLabelLine(lines, node.ID);
  if (view.EditKnooppuntBijzonderheden) AddParticularsLines(node.Bijzonderheden, network.Eigenschappen, lines);
  if (view.EditKnooppuntUnom) {
    // Unom is held in kV and shown in V. A low-voltage node shows the phase voltage, so 0.4 gives
    // 400 / 1.732 = 231 V; other nodes show the line voltage, so 10 gives 10000 V.
    if (IsLowVoltageNode(&node)) {
      lines.Add(LabelWord("Ufn:") + " " + FormatFloatDecimals(0, false, node.Unom * 1000.0 / std::sqrt(3.0)) + " V");
    } else {
      lines.Add(LabelWord("Uff:") + " " + FormatFloatAuto(node.Unom * 1000.0) + " V");
    }
  }
  // A node lists five positions before the optional 6 to 9.
  if (view.EditKnooppuntFasen) AddConductorLines(node._Fasen, 5, node.Unom, lines);
  if (view.EditKnooppuntBladen) AddSheetNameLines(node, lines);
}

void BuildElementEditTexts(TElement& element, const TNetwerk& network, const TView& view, const RDisplay& display) {
  TStringList& lines = element.EditSymStrings;
  lines.Clear();
  element.EditFirstStrings.Clear();
  // The casts below are unchecked and rely on this code alone, so a case label and the type it
  // casts to must stay in step.
  const uint8_t kind = GetElementKindCode(&element);
  // A load or transformer load that is not drawn itself still has to be readable. Its main data is
  // then also gathered in s, which ends up as one line at the node.
  const bool summary = display.Edit.Zichtbaarheid.GeenBelastingen && (kind == ekBelasting || kind == ekTrafoBel) &&
                       !IsMarkedVisible(&element);
  std::string s;
  // Does nothing unless summary is set, so the steps below can call it without testing. Each part
  // brings its own separator in front; the one at the very start is removed at the end.
  const auto toSummary = [&s, summary](const std::string& text) {
    if (summary) s += "; " + text;
  };
  // An element without a node is formatted with a nominal voltage of 0.
  const double unom = element.Knooppunt != nullptr ? element.Knooppunt->Unom : 0.0;

  if (view.EditElementNaam) {
    AddLabelLine(lines, element.Naam);
    toSummary(element.Naam);
  }
  if (kind == ekAansluiting) {
    const auto& c = static_cast<const TAansluiting&>(element);
    if (view.EditElementAdres) AddLabelLine(lines, c.Adres);
    // The number is cut out of the address text, since there is no separate field for it here:
    // number 12 with addition "a" gives "12a". A number of 0 or lower adds no line.
    if (view.EditElementHuisnummer) {
      std::string street, addition;
      int32_t number = 0;
      SplitStreetHouseNumber(c.Adres, street, number, addition);
      if (number > 0) lines.Add(std::to_string(number) + addition);
    }
  }
  // The field name goes to the separate EditFirstStrings list and not among the symbol lines.
  if (view.EditElementVeld) AddLabelLine(element.EditFirstStrings, element.Veld);
  if (view.EditElementBijzonderheden) AddParticularsLines(element.Bijzonderheden, network.Eigenschappen, lines);
  // Each kind keeps its type object in a member of its own, so the name has to be fetched per
  // kind. An element without a type leaves the text empty.
  if (view.EditElementType) {
    std::string type;
    switch (kind) {
      case ekSyngen: {
        const auto* t = static_cast<const TSyngen&>(element).SyngenType;
        if (t != nullptr) type = t->Naam;
        break;
      }
      case ekSynMot: {
        const auto* t = static_cast<const TSynMot&>(element).SynMotType;
        if (t != nullptr) type = t->Naam;
        break;
      }
      case ekASynGen: {
        const auto* t = static_cast<const TASynGen&>(element).AsynGenType;
        if (t != nullptr) type = t->Naam;
        break;
      }
      case ekASynMot: {
        const auto* t = static_cast<const TASynMot&>(element).AsynMotType;
        if (t != nullptr) type = t->Naam;
        break;
      }
      case ekASynMotGroep: {
        const auto* t = static_cast<const TASynMotGroep&>(element).AsynMotType;
        if (t != nullptr) type = t->Naam;
        break;
      }
      case ekTrafoBel: {
        const auto* t = static_cast<const TTrafoBel&>(element).TrafoType;
        // Only transformer loads prefer the short name here, falling back on the full name when
        // the short one is blank.
        if (t != nullptr) type = IsBlankText(t->ShortNaam) ? t->Naam : t->ShortNaam;
        toSummary(type);
        break;
      }
      case ekWindturbine: {
        const auto* t = static_cast<const TWindturbine&>(element).WindturbineType;
        if (t != nullptr) type = t->Naam;
        break;
      }
      case ekAansluiting:
        type = HouseConnectionTypeLine(static_cast<const TAansluiting&>(element), view.EditTakShortType);
        break;
      default:
        break;
    }
    AddLabelLine(lines, type);
  }
  const bool nom = view.EditElementNom;
  const bool ref = view.EditElementRef;
  // One block serves both switches, because together they make one combined line and not two.
  if (nom || ref) {
    const std::string kw = GetActivePowerUnitText();
    const std::string kva = GetApparentPowerUnitText();
    switch (kind) {
      case ekSyngen: {
        const auto& g = static_cast<const TSyngen&>(element);
        // Without a type the nominal value counts as 0, so the line is still built and the set
        // value stays visible.
        const double snom = g.SyngenType != nullptr ? g.SyngenType->Snom : 0.0;
        // The set value is active power and the nominal value is apparent power, so both units are
        // passed.
        AddLabelLine(lines, SetAndNominal(nom, ref, LabelPower(g._Pref), LabelPower(snom), kw, kva));
        break;
      }
      case ekSynMot: {
        const auto& m = static_cast<const TSynMot&>(element);
        const double snom = m.SynMotType != nullptr ? m.SynMotType->Snom : 0.0;
        AddLabelLine(lines, SetAndNominal(nom, ref, LabelPower(m._Pref), LabelPower(snom), kw, kva));
        break;
      }
      case ekASynGen: {
        const auto& g = static_cast<const TASynGen&>(element);
        const double pnom = g.AsynGenType != nullptr ? g.AsynGenType->Pnom : 0.0;
        // Set and nominal values are both active power here, so the unit for the set value is left
        // empty and appears once.
        AddLabelLine(lines, SetAndNominal(nom, ref, LabelPower(g._Pref), LabelPower(pnom), "", kw));
        break;
      }
      case ekASynMot: {
        const auto& m = static_cast<const TASynMot&>(element);
        const double pnom = m.AsynMotType != nullptr ? m.AsynMotType->Pmnom : 0.0;
        AddLabelLine(lines, SetAndNominal(nom, ref, LabelPower(m._Pmech), LabelPower(pnom), "", kw));
        break;
      }
      case ekASynMotGroep: {
        const auto& m = static_cast<const TASynMotGroep&>(element);
        const double pmnom = m.AsynMotType != nullptr ? m.AsynMotType->Pmnom : 0.0;
        // Bref is a percentage and applies to AantalIn machines, while the nominal value counts
        // all Aantal machines. With Bref 80, AantalIn 3, Aantal 4 and 100 per machine the line
        // reads 240 "van" 400.
        const double set = m._Bref / 100.0 * m.AantalIn * pmnom;
        AddLabelLine(lines, SetAndNominal(nom, ref, LabelPower(set), LabelPower(m.Aantal * pmnom), "", kw));
        break;
      }
      // A plain load has no nominal value, so only the "ref" switch gives a line: the three phase
      // values. A node is required for them.
      case ekBelasting:
        if (ref && element.Knooppunt != nullptr) {
          double i1 = 0, i2 = 0, i3 = 0, in = 0;
          LoadPhaseValues(static_cast<const TBelasting&>(element), i1, i2, i3, in);
          AddLabelLine(lines, Currents3Text(i1, i2, i3));
        }
        break;
      case ekTrafoBel: {
        const auto& t = static_cast<const TTrafoBel&>(element);
        const std::string snom = LabelPower(t.TrafoType != nullptr ? t.TrafoType->Snom : 0.0);
        // With both switches the load text comes first and the transformer rating after "van";
        // with one switch only that part is shown. The unit is written once because both sides are
        // apparent power.
        const std::string text = nom && ref ? TransformerLoadPowerText(t) + " " + LabelWord("van") + " " + snom + " " + kva
                                 : nom      ? snom + " " + kva
                                            : TransformerLoadPowerText(t) + " " + kva;
        AddLabelLine(lines, text);
        toSummary(text);
        break;
      }
      case ekAansluiting:
        // Passing ref as the "all" argument limits the nominal switch on its own to the heat pump
        // and charging point lines.
        AddHouseConnectionPowerLines(static_cast<const TAansluiting&>(element), ref, lines);
        break;
      case ekAccu:
        // A battery has one value to show, so either of the two switches brings up the same line.
        AddLabelLine(lines, LabelPower(static_cast<const TAccu&>(element)._Pref) + " " + kw);
        break;
      default:
        break;
    }
  }
  if (kind == ekTrafoBel) {
    const auto& t = static_cast<const TTrafoBel&>(element);
    // The vector group is read from the transformer type and needs one; the tap position below
    // belongs to the load object itself and is shown without a type.
    if (view.EditElementTrafoBelSchakeling && t.TrafoType != nullptr) {
      const std::string group = VectorGroupText(t.TrafoType->Schak1, t.TrafoType->Schak2, t.TrafoType->Klok);
      lines.Add(group);
      toSummary(group);
    }
    if (view.EditElementTrafoBelTapstand) {
      const std::string tap = LabelWord("trap:") + " " + std::to_string(t._Trapstand);
      lines.Add(tap);
      toSummary(tap);
    }
    if (view.EditElementTrafoBelTapOV) {
      std::string ratio;
      TransformerLoadTapText(t, ratio);
      AddLabelLine(lines, ratio);
      toSummary(ratio);
    }
  }
  if (kind == ekBelasting || kind == ekTrafoBel) {
    // The two kinds carry the same figures in unrelated types. They are copied to locals first, so
    // that the lines and the summary below are written once for both.
    int32_t large = 0, generous = 0, small = 0;
    double pir[5] = {};
    if (kind == ekBelasting) {
      const auto& b = static_cast<const TBelasting&>(element);
      large = b.Grootverbruikers, generous = b.Royaalverbruikers, small = b.Kleinverbruikers;
      pir[0] = b.PIR_Zonnepanelen, pir[1] = b.PIR_HRe, pir[2] = b.PIR_Wind, pir[3] = b.PIR_Water, pir[4] = b.PIR_WKK;
    } else {
      const auto& b = static_cast<const TTrafoBel&>(element);
      large = b.Grootverbruikers, generous = b.Royaalverbruikers, small = b.Kleinverbruikers;
      pir[0] = b.PIR_Zonnepanelen, pir[1] = b.PIR_HRe, pir[2] = b.PIR_Wind, pir[3] = b.PIR_Water, pir[4] = b.PIR_WKK;
    }
    if (view.EditElementVerbruikers) {
      AddConsumerLines(large, generous, small, lines);
      if (summary) s += ConsumerSummaryText(large, generous, small);
    }
    if (view.EditElementPIR) {
      // The names pair up with pir by index, so the order must match the assignments above: index
      // 0 is zonnepanelen and index 4 is WKK. Sources of zero or less are skipped.
      static constexpr std::string_view sources[5] = {"zonnepanelen", "HRe", "wind", "water", "WKK"};
      for (int i = 0; i < 5; ++i)
        if (pir[i] > 0)
          lines.Add(LabelPower(pir[i]) + " " + GetActivePowerUnitText() + "p " + LabelWord(sources[i]));
    }
  }
  // House connections list five conductor positions, other elements four.
  if (view.EditElementFasen) AddConductorLines(element._Fasen, kind == ekAansluiting ? 5 : 4, unom, lines);

  // Drops the separator that the first part brought along: "; A; B" becomes "A; B".
  if (s.rfind("; ", 0) == 0) s.erase(0, 2);
  // This list belongs to the node and is not cleared here, so building the same element twice
  // without rebuilding its node would show the summary twice.
  if (!IsBlankText(s) && element.Knooppunt != nullptr) element.Knooppunt->EditUpStrings.Add(s);
}

// Lines about one end go to the first or second list and everything about the branch as a whole
// goes to the middle list. The kind code decides which casts are valid, as it does for elements.
void BuildBranchEditTexts(TTak& branch, const TNetwerk& network, const TView& view) {
  TStringList& first = branch.EditFirstStrings;
  TStringList& sec = branch.EditSecStrings;
  TStringList& mid = branch.EditMidStrings;
  first.Clear();
  sec.Clear();
  mid.Clear();
  const uint8_t kind = GetBranchKindCode(&branch);
  if (view.EditTakVelden) {
    AddLabelLine(first, branch.FirstVeld);
    AddLabelLine(sec, branch.SecVeld);
  }
  if (view.EditTakNaam) AddLabelLine(mid, branch.Naam);
  if (view.EditTakBijzonderheden) AddParticularsLines(branch.Bijzonderheden, network.Eigenschappen, mid);
  // A cable can consist of several parts and gets a line for each; empty entries in the list are
  // skipped.
  if (kind == tkKabel)
    for (const TKabeldeel* part : static_cast<const TKabel&>(branch).Kabeldelen)
      if (part != nullptr)
        AddLabelLine(mid, CablePartLine(*part, view.EditTakKabelLengte, view.EditTakType, view.EditTakShortType));

  std::string typeName, typeShort;
  // Both names are fetched in one call, after which each switch picks its own.
  BranchTypeNames(branch, typeName, typeShort);
  if (view.EditTakType) AddLabelLine(mid, typeName);
  if (view.EditTakShortType) AddLabelLine(mid, typeShort);
  // An ordinary transformer has one uk in its type and shows nothing without a type. For a special
  // transformer the value is obtained through a function that takes the whole branch.
  if (view.EditTakTrafoUk) {
    if (kind == tkTrafo) {
      if (const auto* t = static_cast<const TTrafo&>(branch).TrafoType) mid.Add("uk: " + FormatFloatAuto(t->Uk) + " %");
    } else if (kind == tkSpecialTrafo) {
      mid.Add("uk: " + FormatFloatAuto(GetSpecialTransformerUk(static_cast<const TSpecialTrafo&>(branch))) + " %");
    }
  }
  if (view.EditTakTrafoSchakeling) {
    if (kind == tkTrafo) {
      if (const auto* t = static_cast<const TTrafo&>(branch).TrafoType) mid.Add(VectorGroupText(t->Schak1, t->Schak2, t->Klok));
    } else if (kind == tkSpecialTrafo) {
      if (const auto* t = static_cast<const TSpecialTrafo&>(branch).SpecialTrafoType) {
        // The text follows from the kind of autotransformer and not from stored winding codes.
        // Both YN0 kinds share one text, and kinds not listed get no line.
        switch (t->Soort) {
          case stSpaarYd11:
            mid.Add("YD11");
            break;
          case stSpaarY0:
            mid.Add("Y0");
            break;
          case stSpaarYN0:
          case stSpaarYN0asym:
            mid.Add("YN0");
            break;
          default:
            break;
        }
      }
    }
  }
  if (view.EditTakTrafoTapstand) {
    if (kind == tkTrafo) mid.Add(LabelWord("trap:") + " " + std::to_string(static_cast<const TTrafo&>(branch).Trapstand));
    if (kind == tkSpecialTrafo)
      mid.Add(LabelWord("trap:") + " " + std::to_string(static_cast<const TSpecialTrafo&>(branch).Trapstand));
  }
  // At most one of the two calls fills ratio; for a branch that is no transformer it stays empty.
  if (view.EditTakTrafoTapOV) {
    std::string ratio;
    if (kind == tkTrafo) TransformerRatioText(static_cast<const TTrafo&>(branch), ratio);
    if (kind == tkSpecialTrafo) SpecialTransformerRatioText(static_cast<const TSpecialTrafo&>(branch), ratio);
    AddLabelLine(mid, ratio);
  }
  // Program options may be absent. Each use below then falls back on a fixed value: 1, 0 and, for
  // the maximum load, 100 percent.
  const TCalculationOptions* calc = ProgramOptions != nullptr ? &ProgramOptions->Calc : nullptr;
  if (view.EditTakInom) {
    // Connections and cables get their current from a calculation over the whole branch, coils
    // from their type. A link has a rated current only when Beperkt is set. Other kinds show
    // nothing here.
    switch (kind) {
      case tkVerbinding:
        mid.Add(FormatFloatAuto(GetConnectionTotalByKey(static_cast<const TVerbinding&>(branch), false,
                                                        calc != nullptr ? calc->VerbindingInom : 1, "Inom_", 0)) +
                " A");
        break;
      case tkKabel:
        mid.Add(FormatFloatDecimals(0, false,
                                    GetCableTotalByKey(static_cast<const TKabel&>(branch), false, "Inom_", 50, 0,
                                                       calc != nullptr ? calc->Wexa_WarmteWeerstand : 0)) +
                " A");
        break;
      case tkSmoorSpoel:
        if (const auto* t = static_cast<const TSmoorSpoel&>(branch).SmoorSpoelType) mid.Add(FormatFloatAuto(t->Inom) + " A");
        break;
      case tkLink: {
        const auto& l = static_cast<const TLink&>(branch);
        if (l.Beperkt) mid.Add(FormatFloatAuto(l.Inom) + " A");
        break;
      }
      default:
        break;
    }
  }
  if (view.EditTakSnom && (kind == tkTrafo || kind == tkSpecialTrafo))
    mid.Add(LabelPower(GetBranchNominalPower(&branch, 1, 0)) + " " + GetApparentPowerUnitText());
  if (kind == tkKabel) {
    const auto& cable = static_cast<const TKabel&>(branch);
    if (view.EditTakKabelBelasting) AddCableLoadLines(cable, mid);
    // Joins the names of the fuse type and the relay type of one cable end; a missing one adds
    // nothing. The text is cut to max, 60 for full names and 30 for short ones, to limit the label
    // width.
    const auto protectionNames = [](const TSmeltveiligheidType* fuse, const TStroomType* relay, bool shortName,
                                    int32_t max) {
      std::string t = (fuse != nullptr ? (shortName ? fuse->ShortNaam : fuse->Naam) : std::string()) +
                      (relay != nullptr ? (shortName ? relay->ShortNaam : relay->Naam) : std::string());
      return TakeLeftChars(t, max);
    };
    if (view.EditSecundairType) {
      AddLabelLine(first, protectionNames(cable.First_h_Smeltveiligheidtype, cable.First_h_Stroomtype, false, 60));
      AddLabelLine(sec, protectionNames(cable.Sec_h_Smeltveiligheidtype, cable.Sec_h_Stroomtype, false, 60));
    }
    if (view.EditSecundairShortType) {
      AddLabelLine(first, protectionNames(cable.First_h_Smeltveiligheidtype, cable.First_h_Stroomtype, true, 30));
      AddLabelLine(sec, protectionNames(cable.Sec_h_Smeltveiligheidtype, cable.Sec_h_Stroomtype, true, 30));
    }
  }
  // Each group of conductors is tested separately, so the number of lines varies: 1 to 3 are the
  // phases, 4 the neutral, 5 the earth and 6 to 9 the extra conductors. The nominal voltage comes
  // from the second node, or is 0 without one.
  if (view.EditTakFasen && (kind == tkKabel || kind == tkSmoorSpoel || kind == tkLink)) {
    const double unom = branch.SecKnoop != nullptr ? branch.SecKnoop->Unom : 0.0;
    if (HasBranchPhaseConductorData(branch))
      for (int i = 1; i <= 3; ++i) mid.Add(ConductorLine(branch._Fasen[i], unom));
    if (HasBranchNeutralConductor(branch, 2)) mid.Add(ConductorLine(branch._Fasen[4], unom));
    if (HasBranchEarthConductorData(branch)) mid.Add(ConductorLine(branch._Fasen[5], unom));
    if (HasBranchExtraConductorData(branch))
      for (int i = 6; i <= 9; ++i) mid.Add(ConductorLine(branch._Fasen[i], unom));
  }
  if (view.EditTakDunsteKabeldeel && kind == tkKabel) {
    // WeakestCablePart returns the part and writes its current to rating; without such a part no
    // line is added.
    double rating = 0;
    const TKabeldeel* part = WeakestCablePart(static_cast<const TKabel&>(branch), rating);
    if (part != nullptr) {
      std::string name;
      if (part->Kabeltype != nullptr) name = IsBlankText(part->Kabeltype->ShortNaam) ? part->Kabeltype->Naam : part->Kabeltype->ShortNaam;
      std::string line = CableParallelText(*part) + name + " (" + FormatFloatDecimals(0, false, rating);
      const double bmax = calc != nullptr ? calc->Bmaxmax_Verbindingen : 100.0;
      // The part behind ">" is the current that remains at the allowed maximum load. A rating of
      // 200 with a maximum of 80 percent gives "(200 > 160 A)"; at 100 percent both would be
      // equal, so only "(200 A)" is shown.
      if (bmax != 100) line += " > " + FormatFloatDecimals(0, false, rating * bmax / 100.0);
      mid.Add(line + " A)");
    }
  }
  // A link with the same text at both ends shows it once, at the first end. This has to come last,
  // when both lists are complete.
  if (kind == tkLink && SameTextLists(first, sec, false)) sec.Clear();
}

void BuildThreeWindingEditTexts(TDwTrafo& transformer, const TNetwerk& network, const TView& view) {
  TStringList& mid = transformer.EditMidStrings;
  // The braced switches are matched by position and not by name, so their order must follow the
  // fields of the receiving type.
  AddThreeWindingCommonLines(transformer, network,
                             {view.EditTakVelden, view.EditTakNaam, view.EditTakBijzonderheden, view.EditTakType,
                              view.EditTakTrafoTapstand, view.EditTakTrafoTapOV},
                             transformer.EditFirstStrings, transformer.EditSecStrings, transformer.EditThirdStrings, mid);
  // One line for the three windings in order, with the unit once at the end, for example "40 / 40
  // / 10 MVA".
  if (view.EditTakSnom)
    mid.Add(LabelPower(GetThreeWindingTransformerSnom(&transformer, 1)) + " / " +
            LabelPower(GetThreeWindingTransformerSnom(&transformer, 2)) + " / " +
            LabelPower(GetThreeWindingTransformerSnom(&transformer, 3)) + " " + GetApparentPowerUnitText());
}

void BuildSecondaryEditTexts(TSecundair& secondary, const TNetwerk& network, const TView& view) {
  TStringList& lines = secondary.EditStrings;
  lines.Clear();
  const uint8_t kind = GetSecondaryKindCode(&secondary);
  if (view.EditSecundairNaam) AddLabelLine(lines, secondary.Naam);
  if (view.EditSecundairBijzonderheden) AddParticularsLines(secondary.Bijzonderheden, network.Eigenschappen, lines);
  std::string typeName, typeShort;
  double typeInom = 0;
  // Also delivers the rated current of the type, which the switch and fuse branches below use.
  SecondaryTypeNames(secondary, typeName, typeShort, typeInom);
  if (view.EditSecundairType) AddLabelLine(lines, typeName);
  if (view.EditSecundairShortType) AddLabelLine(lines, typeShort);
  if (view.EditSecundairInom) {
    if (kind == skMeetveld) {
      const auto& field = static_cast<const TMeetveld&>(secondary);
      // A measuring field has two current transformer positions, counted from 1, each with its own
      // type. They are read directly instead of using typeInom, and one that is absent, has no
      // type or has no positive current is skipped.
      for (int i = 1; i <= 2; ++i) {
        const TStroomMeetTrafo& ct = field.StroomMeetTrafo[i];
        if (ct.Aanwezig && ct.StroomMeetTrafoType != nullptr && ct.StroomMeetTrafoType->Inom > 0)
          lines.Add(FormatFloatAuto(ct.StroomMeetTrafoType->Inom) + " A");
      }
    } else if ((kind == skLastSchakelaar || kind == skVermogenSchakelaar) && typeInom > 0) {
      lines.Add(FormatFloatAuto(typeInom) + " A");
    } else if (kind == skSmeltVeiligheid &&
               static_cast<const TSmeltVeiligheid&>(secondary).SmeltveiligheidType != nullptr) {
      lines.Add(FormatFloatAuto(typeInom));
    }
  }
  // When several setting switches are on, the most detailed one wins: 3 for long, 2 for normal, 1
  // for short and 0 for none.
  const int32_t level = view.EditSecundairInstellingLang ? 3
                        : view.EditSecundairInstelling   ? 2
                        : view.EditSecundairInstellingKort ? 1
                                                           : 0;
  SecondaryDisplayLines(&secondary, view.EditSecundairType, view.EditSecundairShortType, level, lines);
  if (view.EditSecundairMetingen && kind == skMeetveld) {
    const TStringList& m = static_cast<const TMeetveld&>(secondary).Metingen;
    // Shows at most the last four entries: with 6 the loop starts at index 2, and with 3 the lower
    // bound of 0 stops it from starting at -1.
    for (int i = std::max(0, m.Count() - 4); i < m.Count(); ++i) {
      std::string line = m[i];
      const size_t eq = line.find('=');
      // Only the first equals sign is replaced, so "I=12" becomes "I: 12" and later ones in the
      // value stay.
      if (eq != std::string::npos) line.replace(eq, 1, ": ");
      lines.Add(line);
    }
  }
}

}  // namespace wexa
