/*
 * Shows the network's objects as sheets of text cells, one sheet per kind, lets blocks of cells be
 * copied, pasted, sorted and replaced, and writes the result back. VulEditGrid builds the columns
 * from the table of kinds and keeps each row's text twice, in Cellen and in Vulling. The block
 * operations change only the sheet, not the objects. EditGridOK checks all sheets first and then
 * writes the cells whose two texts differ, through one TSchrijver per row that reports the object
 * to undo before its first change.
 */
#include "core/windows/editors/feditgrid.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/attributes/attributen_catalogus.h"
#include "core/attributes/attributen_elementen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/invoergrenzen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "core/editing/selecteren.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/editors/bewerkwandeling.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/numtext.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// A row holds the sheet's name, the object kind, the kind within it, the number of leading columns
// that stay closed to editing, and the attribute numbers in column order. For a cable the 2 closes
// 104 and 109 and leaves 102 as the first open column. The position in this table is also the
// index into grid.Bladen. An empty number list gives a sheet with the object's description only.
constexpr std::array<TEditGridSoort, EditGridTabCount> Soorten{{
    {"Knooppunt", okKnooppunt, 0, 1, "111,102,103,104,112,114,115"},
    {"Kabel", okTak, tkKabel, 2, "104,109,102,106,111,161"},
    {"Verbinding", okTak, tkVerbinding, 2, ""},
    {"Link", okTak, tkLink, 2, "104,109,102,106,111"},
    {"Smoorspoel", okTak, tkSmoorSpoel, 2, "104,109,102,106,111"},
    {"Transformator", okTak, tkTrafo, 2, "104,109,102,106,111,141"},
    {"Speciale transformator", okTak, tkSpecialTrafo, 2, "104,109,102,106,111,141"},
    {"3w-transformator", okDwTrafo, 0, 3, ""},
    {"Netvoeding", okElement, ekNetvoeding, 1, "102,106,107,161,162,144,149"},
    {"Synchrone generator", okElement, ekSyngen, 1, "102,144,106,107,141"},
    {"Synchrone motor", okElement, ekSynMot, 1, ""},
    {"Asynchrone generator", okElement, ekASynGen, 1, "102,106,107,141"},
    {"Asynchrone motor", okElement, ekASynMot, 1, "102,106,107,141"},
    {"Asynchrone motorgroep", okElement, ekASynMotGroep, 1, ""},
    {"Belasting", okElement, ekBelasting, 1, "102,106,107"},
    {"Transformatorbelasting", okElement, ekTrafoBel, 1, ""},
    {"Condensator", okElement, ekCondensator, 1, "102,106,107,141,144,145"},
    {"Spoel", okElement, ekSpoel, 1, ""},
    {"Nulpuntstransformator", okElement, ekNultrafo, 1, "102,106,107"},
    {"Windturbine", okElement, ekWindturbine, 1, ""},
    {"PV", okElement, ekPV, 1, "102,106,107,141"},
    {"Aansluiting", okElement, ekAansluiting, 1, "102,106,107,141"},
    {"Accu", okElement, ekAccu, 1, "102,106,107,151,152,153"},
    {"Lastschakelaar", okSecundair, skLastSchakelaar, 2, ""},
    {"Smeltveiligheid", okSecundair, skSmeltVeiligheid, 2, "103,104,102"},
    {"Vermogenschakelaar", okSecundair, skVermogenSchakelaar, 2, "103,104,102"},
    {"Kortsluitverklikker", okSecundair, skVerklikker, 2, ""},
    {"Meetveld", okSecundair, skMeetveld, 0, "103,104,102"},
}};

std::vector<int32_t> Nummers(std::string_view tekst) {
  std::vector<int32_t> uit;
  while (!tekst.empty()) {
    const size_t komma = tekst.find(',');
    int32_t n = 0;
    // At the last number komma is npos and substr takes all that is left, so it is read before the
    // loop ends. A piece that is no number is passed over.
    if (TryParseInt32(tekst.substr(0, komma), n)) uit.push_back(n);
    if (komma == std::string_view::npos) break;
    tekst.remove_prefix(komma + 1);
  }
  return uit;
}

bool HoortBijTab(const TEditGridSoort& s, const TKardonObject* o) {
  // This test has to come first: it is what makes the casts below valid. For nodes and
  // three-winding transformers it decides alone, as their Soort is not looked at.
  if (GetObjectKindCode(o) != s.ObjectSoort) return false;
  switch (s.ObjectSoort) {
    case okTak: return GetBranchKindCode(static_cast<const TTak*>(o)) == s.Soort;
    case okElement: return GetElementKindCode(static_cast<const TElement*>(o)) == s.Soort;
    case okSecundair: return GetSecondaryKindCode(static_cast<const TSecundair*>(o)) == s.Soort;
    default: return true;
  }
}

bool CatalogusVan(const TEditGridSoort& s, TAttribuutObject& boom) {
  switch (s.ObjectSoort) {
    case okKnooppunt: boom = aoKnooppunt; return true;
    case okTak: return AttributeObjectOfBranchKind(s.Soort, boom);
    case okElement: return AttributeObjectOfElementKind(s.Soort, boom);
    case okSecundair: return AttributeObjectOfSecondaryKind(s.Soort, boom);
    // Three-winding transformers end here, and VulEditGrid then gives their sheet the description
    // column.
    default: return false;
  }
}

// The numbers a cable does not answer itself: CelWaarde takes them from its first cable part. 161,
// the length, is one of them, and SchrijfCel writes it back to that same part.
bool IsKabeldeelNummer(int32_t n) { return (n >= 161 && n <= 165) || (n >= 171 && n <= 187); }

// The value the grid shows and OK writes: the entered one where the catalogue gives the
// working value of the study year.
std::optional<double> IngevoerdeWaarde(const TKardonObject& o, int32_t n) {
  // An empty result means the catalogue's value stands. Each number answered here has its
  // counterpart in SchrijfCel, which writes the same field; the powers are converted to the
  // display unit here and back again there. A change on one side needs the same change on the
  // other, or OK would store a value in another unit than the one shown.
  const uint8_t soort = GetObjectKindCode(&o);
  if (soort == okKnooppunt) return n == 112 ? std::optional(static_cast<const TKnooppunt&>(o).G) : std::nullopt;
  if (soort != okElement) return std::nullopt;
  const auto& e = static_cast<const TElement&>(o);
  switch (GetElementKindCode(&e)) {
    case ekSyngen:
      if (n == 141) return ConvertPowerToDisplayUnit(static_cast<const TSyngen&>(e).Pref);
      break;
    case ekASynGen:
      if (n == 141) return ConvertPowerToDisplayUnit(static_cast<const TASynGen&>(e).Pref);
      break;
    case ekASynMot:
      if (n == 141) return ConvertPowerToDisplayUnit(static_cast<const TASynMot&>(e).Pmech);
      break;
    case ekCondensator:
      if (n == 141) return ConvertPowerToDisplayUnit(static_cast<const TCondensator&>(e).Q);
      break;
    case ekAccu: {
      const auto& a = static_cast<const TAccu&>(e);
      if (n == 151) return ConvertPowerToDisplayUnit(a.Pref);
      if (n == 152) return ConvertPowerToDisplayUnit(a.Qref);
      if (n == 153) return a.SoC;
      break;
    }
    case ekPV:
      if (n == 141) return static_cast<const TPV&>(e).Schaling;
      break;
    default: break;
  }
  return std::nullopt;
}

void CelWaarde(const TKardonObject& o, const TAttribuutBeschrijving& d, const TNetwerk& network,
               TAttribuutWaarde& v) {
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt: KnooppuntAttribuutWaarde(static_cast<const TKnooppunt&>(o), d, network, v); break;
    case okTak: {
      const auto& t = static_cast<const TTak&>(o);
      if (GetBranchKindCode(&t) == tkKabel && IsKabeldeelNummer(d.Roepnummer)) {
        const auto& k = static_cast<const TKabel&>(t);
        ResetAttributeValue(v);
        // A cable without parts gives an unavailable value, which is still formatted so that the
        // cell has its text.
        if (SetAttributeAvailable(!k.Kabeldelen.empty(), v)) {
          GetCablePartAttributeValue(*k.Kabeldelen.front(), d, v);
          return;
        }
        FormatAttributeValue(v, d);
        return;
      }
      GetBranchKindAttributeValue(t, d, network, v);
      break;
    }
    case okElement: GetElementKindAttributeValue(static_cast<const TElement&>(o), d, network, v); break;
    case okSecundair: GetSecondaryKindAttributeValue(static_cast<const TSecundair&>(o), d, network, v); break;
    default: ResetAttributeValue(v); FormatAttributeValue(v, d); break;
  }
  // This has to follow the catalogue call, which would otherwise overwrite the entered value. Only
  // the number and its text are replaced; whether the value counts as available stays as the
  // catalogue left it.
  if (const std::optional<double> ingevoerd = IngevoerdeWaarde(o, d.Roepnummer)) {
    v.RealValue = *ingevoerd;
    FormatAttributeValue(v, d);
  }
}

// ---- Checks ----

bool LeesReeel(std::string_view tekst, double& v) {
  return TryParseFloatPoint(ToPointDecimal(tekst), v);
}

TKnooppunt* KnoopVan(TKardonObject* o) {
  return GetObjectKindCode(o) == okElement ? static_cast<TElement*>(o)->Knooppunt : nullptr;
}

double Unom(TKardonObject* o) {
  const TKnooppunt* k = KnoopVan(o);
  // Without a node the voltage is 0, which NaarKV treats as low voltage.
  return k ? k->Unom : 0.0;
}

// Volts of a source's cell in kV: the line voltage from 1 kV on, the phase voltage below.
double NaarKV(double volt, double unom) { return unom >= 1.0 ? volt / 1000.0 : volt * std::sqrt(3.0) / 1000.0; }

// The bounds may come in either order: a tap range given as 5 to 1 admits the same positions as 1
// to 5.
bool Binnen(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// The checks of particular attributes, once the cell fits its kind. Where the property
// dialog of the field has a range, the grid takes no value outside it.
bool ControleerWaarde(const TEditGridSoort& s, const TEditGridRij& rij, const TEditGridBlad& blad, int32_t n,
                      std::string_view tekst) {
  double v = 0;
  if (!LeesReeel(tekst, v)) return true;  // texts and switches: the kind check said it all
  TKardonObject* o = rij.Object;
  // A name made of digits also parses as a number and gets this far, so each case lets the
  // attribute numbers it has no range for pass.
  switch (s.ObjectSoort) {
    case okKnooppunt:
      if (n == 114 || n == 115) return std::fabs(v) <= GeoCoordinaatGrens;
      return n != 112 || (v >= 0 && v <= 10);
    case okTak:
      if (s.Soort == tkKabel && n == 161) return v >= KabelLengteMinimum && v <= KabelLengteMaximum;
      if (s.Soort == tkTrafo && n == 141) {
        const TTrafotype* t = static_cast<TTrafo*>(o)->TrafoType;
        // Without a type there is no tap range to hold the position against, and any number
        // passes.
        return !t || Binnen(v, t->Tapmin, t->Tapmax);
      }
      if (s.Soort == tkSpecialTrafo && n == 141) {
        const TSpecialTrafotype* t = static_cast<TSpecialTrafo*>(o)->SpecialTrafoType;
        return !t || Binnen(v, t->Tapmin, t->Tapmax);
      }
      return true;
    case okElement: break;
    default: return true;
  }
  const double unom = Unom(o);
  // The ratings of the types are in the model's unit, so the cell's power is converted before it
  // is compared.
  const double p = ConvertPowerFromDisplayUnit(v);
  switch (s.Soort) {
    case ekNetvoeding: {
      if (n == 149) return v >= 0 && v <= KortsluitvermogenMaximum;
      if (n != 161 && n != 162) return true;
      // Both limits are checked as line voltage in kV. At a 0.4 kV node a cell of 230 V becomes
      // 230 * sqrt(3) / 1000 = 0.398 and has to lie between 0.2 and 0.6; at 10 kV a cell of 10500
      // becomes 10.5, within 5 to 15.
      const double u = NaarKV(v, unom);
      double ondergrens = 0.5 * unom;
      if (n == 162) {
        // Umax may not lie below the row's Umin as it stands in the grid.
        const auto it = std::find_if(blad.Kolommen.begin(), blad.Kolommen.end(),
                                     [](const TAttribuutBeschrijving* d) { return d && d->Roepnummer == 161; });
        double umin = 0;
        // Umin is taken from the cell and not from the object, so that a Umin and Umax changed
        // together are judged against each other. If the column is absent or its text is no
        // number, half the nominal voltage remains the lower bound.
        if (it != blad.Kolommen.end() && LeesReeel(rij.Cellen.at(static_cast<size_t>(it - blad.Kolommen.begin())), umin))
          ondergrens = std::max(ondergrens, NaarKV(umin, unom));
      }
      return u >= ondergrens && u <= 1.5 * unom;
    }
    case ekSyngen: {
      const TSyngenType* t = static_cast<TSyngen*>(o)->SyngenType;
      // A missing type counts as a rating of 0, so only a set point of 0 passes; the two
      // asynchronous machines below follow the same rule with a factor of 1.5.
      return n != 141 || (p >= 0 && p <= 1.2 * (t ? t->Snom : 0.0));
    }
    case ekASynGen: {
      const TASyngenType* t = static_cast<TASynGen*>(o)->AsynGenType;
      return n != 141 || (p >= 0 && p <= 1.5 * (t ? t->Pnom : 0.0));
    }
    case ekASynMot: {
      const TASynMotType* t = static_cast<TASynMot*>(o)->AsynMotType;
      return n != 141 || (p >= 0 && p <= 1.5 * (t ? t->Pmnom : 0.0));
    }
    case ekAansluiting: return n != 141 || v >= 1;
    default: return true;
  }
}

// ---- Writing ----

struct TSchrijver {
  TNetwerk& network;
  TUndoList& undo;
  TKardonObject* object = nullptr;
  bool veranderd = false;

  void Voor() {
    // Every setter calls this before it assigns, so that undo is given the object while its old
    // values still stand. The flag keeps it to one undo entry per row, however many cells change,
    // and later tells EditGridOK which objects to select.
    if (!veranderd) AddObjectToUndoSession(undo, 0, network, object, nullptr);
    veranderd = true;
  }
  void Naam(std::string& veld, std::string_view tekst) {
    // The text is cut before it is compared, so a longer text that starts with the present 25
    // characters counts as no change.
    const std::string nieuw = TakeLeftChars(tekst, 25);
    if (nieuw == veld) return;
    Voor();
    veld = nieuw;
    object->Revision = Now();
  }
  void KorteNaam(std::string& veld, std::string_view tekst) {
    if (tekst == veld) return;
    Voor();
    veld = TakeLeftChars(tekst, 15);
  }
  void Reeel(double& veld, double waarde) {
    if (!RealsDiffer(veld, waarde)) return;
    Voor();
    veld = waarde;
  }
  void Tekst(double& veld, std::string_view tekst, double factor = 1.0, bool afronden = false) {
    double v = 0;
    if (!LeesReeel(tekst, v)) return;
    // The factor brings the cell's unit to the model's, and rounding comes after it: 230 V at low
    // voltage is 0.39837 kV and is stored as 0.398.
    Reeel(veld, afronden ? RoundToDecimalPlaces(3, v * factor) : v * factor);
  }
  void Vermogen(double& veld, std::string_view tekst) {
    double v = 0;
    if (LeesReeel(tekst, v)) Reeel(veld, ConvertPowerFromDisplayUnit(v));
  }
  void Geheel(int16_t& veld, std::string_view tekst) {
    int32_t v = 0;
    // The field has 16 bits, so the range is tested before the cast; a number outside it is
    // dropped without a change.
    if (!TryParseInt32(tekst, v) || v < INT16_MIN || v > INT16_MAX || v == veld) return;
    Voor();
    veld = static_cast<int16_t>(v);
  }
  void Driepolig(bool& a, bool& b, bool& c, std::string_view tekst) {
    bool stand = false;
    if (tekst == Vertaal("in")) stand = true;
    else if (tekst != Vertaal("uit")) return;  // "i/u" never writes
    // When all three poles already stand as asked, nothing is reported to undo. With two poles in
    // and one out, "in" does count as a change and closes the third.
    if (a == stand && b == stand && c == stand) return;
    Voor();
    a = b = c = stand;
  }
  static bool RealsDiffer(double oud, double nieuw) {
    // Two zeros are handled apart because the division below would be 0 / 0. The difference is
    // relative: 100 and 100.000000001 differ by 1e-11 of their size and count as equal, while
    // going from 0 to any other value gives 1 and counts as a change.
    if (oud == 0 && nieuw == 0) return false;
    return std::abs(oud - nieuw) / std::max(std::abs(oud), std::abs(nieuw)) > 1e-10;
  }
};

void SchrijfCel(TSchrijver& w, const TEditGridSoort& s, int32_t n, std::string_view tekst) {
  TKardonObject* o = w.object;
  // The same number means different fields for different kinds: 106 is the name of an element but
  // the first-side switches of a branch, and 102 is the name of a node, branch or secondary
  // object. The kind therefore has to be chosen before the number. A number without a case writes
  // nothing.
  switch (s.ObjectSoort) {
    case okKnooppunt: {
      auto& k = *static_cast<TKnooppunt*>(o);
      switch (n) {
        case 102: w.Naam(k.Naam, tekst); break;
        case 103: w.KorteNaam(k.ShortNaam, tekst); break;
        case 104: w.Naam(k.ID, tekst); break;
        case 112: w.Tekst(k.G, tekst); break;
        case 114: w.Tekst(k.GX, tekst); break;
        case 115: w.Tekst(k.GY, tekst); break;
        default: break;
      }
      return;
    }
    case okTak: {
      auto& t = *static_cast<TTak*>(o);
      switch (n) {
        case 102: w.Naam(t.Naam, tekst); return;
        case 106: w.Driepolig(t.First_s_L1, t.First_s_L2, t.First_s_L3, tekst); return;
        case 111: w.Driepolig(t.Sec_s_L1, t.Sec_s_L2, t.Sec_s_L3, tekst); return;
        default: break;
      }
      if (s.Soort == tkKabel && n == 161) {
        auto& k = static_cast<TKabel&>(t);
        if (!k.Kabeldelen.empty()) w.Tekst(k.Kabeldelen.front()->Lengte, tekst);
      } else if (s.Soort == tkTrafo && n == 141) {
        w.Geheel(static_cast<TTrafo&>(t).Trapstand, tekst);
      } else if (s.Soort == tkSpecialTrafo && n == 141) {
        auto& st = static_cast<TSpecialTrafo&>(t);
        const int16_t oud = st.Trapstand;
        w.Geheel(st.Trapstand, tekst);
        // The other two phases follow only when the position really changed; a text that is no
        // number, or equals the present position, leaves differing positions of b and c as they
        // are.
        if (st.Trapstand != oud) st.Trapstand_b = st.Trapstand_c = st.Trapstand;
      }
      return;
    }
    case okElement: {
      auto& e = *static_cast<TElement*>(o);
      switch (n) {
        case 106: w.Naam(e.Naam, tekst); return;
        case 107: w.Driepolig(e.s_L1, e.s_L2, e.s_L3, tekst); return;
        default: break;
      }
      const double unom = e.Knooppunt ? e.Knooppunt->Unom : 0.0;
      // This has to agree with NaarKV, which the check used on the same cell: plain volts to kV
      // from 1 kV on, phase voltage to line voltage below.
      const double factor = unom >= 1.0 ? 0.001 : std::sqrt(3.0) / 1000.0;
      switch (s.Soort) {
        case ekNetvoeding: {
          auto& v = static_cast<TNetvoeding&>(e);
          if (n == 161) w.Tekst(v.Umin, tekst, factor, true);
          else if (n == 162) w.Tekst(v.Umax, tekst, factor, true);
          else if (n == 149) w.Tekst(v.Sk2nom, tekst);
          break;
        }
        case ekSyngen:
          if (n == 141) w.Vermogen(static_cast<TSyngen&>(e).Pref, tekst);
          break;
        case ekASynGen:
          if (n == 141) w.Vermogen(static_cast<TASynGen&>(e).Pref, tekst);
          break;
        case ekASynMot:
          if (n == 141) w.Vermogen(static_cast<TASynMot&>(e).Pmech, tekst);
          break;
        case ekCondensator: {
          auto& c = static_cast<TCondensator&>(e);
          if (n == 141) w.Vermogen(c.Q, tekst);
          else if (n == 144) w.Tekst(c.PassiefFilter.Frequentie, tekst);
          else if (n == 145) w.Tekst(c.PassiefFilter.Kwaliteit, tekst);
          break;
        }
        case ekPV:
          if (n == 141) w.Tekst(static_cast<TPV&>(e).Schaling, tekst);
          break;
        case ekAansluiting:
          if (n == 141) w.Tekst(static_cast<TAansluiting&>(e).Lengte, tekst);
          break;
        case ekAccu: {
          auto& a = static_cast<TAccu&>(e);
          if (n == 151) w.Vermogen(a.Pref, tekst);
          else if (n == 152) w.Vermogen(a.Qref, tekst);
          else if (n == 153) w.Tekst(a.SoC, tekst);
          break;
        }
        default: break;
      }
      return;
    }
    case okSecundair:
      if (n == 102) w.Naam(static_cast<TSecundair*>(o)->Naam, tekst);
      return;
    default: return;
  }
}

// ---- Lines of tab-separated text ----

std::vector<std::string> Regels(std::string_view tekst) {
  std::vector<std::string> regels;
  std::string regel;
  for (size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c == '\r' || c == '\n') {
      regels.push_back(regel);
      regel.clear();
      // A carriage return with its line feed is one line end, so the second character is skipped;
      // either one alone ends a line too.
      if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
    } else {
      regel += c;
    }
  }
  // The last piece is added even when it is empty: "a\r\nb\r\n" gives "a", "b" and an empty line,
  // which KlembordCellen takes off. The result therefore has at least one line.
  regels.push_back(regel);
  return regels;
}

bool Geldig(const TEditGridBlad& blad, const TCelBereik& b) {
  // A valid range lies wholly right of the closed columns and inside the sheet, with its corners
  // in order. Callers test it before they index, since Cel throws outside the sheet. A sheet
  // without rows has no valid range.
  return b.Links >= blad.Vast && b.Links <= b.Rechts && b.Boven >= 0 && b.Boven <= b.Onder &&
         b.Rechts < static_cast<int32_t>(blad.Kolommen.size()) && b.Onder < static_cast<int32_t>(blad.Rijen.size());
}

std::string& Cel(TEditGridBlad& blad, int32_t rij, int32_t kolom) {
  return blad.Rijen.at(static_cast<size_t>(rij)).Cellen.at(static_cast<size_t>(kolom));
}

}  // namespace

const std::array<TEditGridSoort, EditGridTabCount>& EditGridSoorten() { return Soorten; }

std::vector<std::vector<std::string>> KlembordCellen(std::string_view tekst) {
  std::vector<std::string> regels = Regels(tekst);
  // One closing empty line comes from the final line end and is no row. A text that is empty
  // altogether keeps its single line, by which PlakCellen recognises an empty clipboard.
  if (regels.size() > 1 && regels.back().empty()) regels.pop_back();
  std::vector<std::vector<std::string>> cellen;
  for (const std::string& r : regels) cellen.push_back(SplitTabFields(r));
  return cellen;
}

std::string EditGridKop(const TAttribuutBeschrijving& d) {
  return d.Eenheid.empty() ? d.Naam : d.Naam + " [" + d.Eenheid + "]";
}

void VulEditGrid(const TAttribuutCatalogus& catalogue, const TNetwerk& network, const TSheet* sheet,
                 TEditGridGegevens& grid) {
  // The columns of all sheets are made before any row, because a row gets its cells by walking
  // through the columns of its sheet.
  for (size_t t = 0; t < Soorten.size(); ++t) {
    const TEditGridSoort& s = Soorten[t];
    TEditGridBlad& blad = grid.Bladen[t];
    blad = {};
    TAttribuutObject boom{};
    if (*s.Kolommen && CatalogusVan(s, boom)) {
      for (const int32_t n : Nummers(s.Kolommen))
        if (const TAttribuutBeschrijving* d = FindAttributeDescription(catalogue, boom, n)) {
          blad.Kolommen.push_back(d);
          blad.Koppen.push_back(EditGridKop(*d));
        }
      // Numbers the catalogue does not have are left out above, so there may be fewer columns than
      // the table lists; the count of closed columns may not exceed them.
      blad.Vast = std::min<int32_t>(s.Vast, static_cast<int32_t>(blad.Kolommen.size()));
    }
    if (blad.Kolommen.empty()) {
      // A kind without columns still lists its objects, by name only.
      blad.Kolommen.push_back(nullptr);
      blad.Koppen.push_back(Vertaal("Object"));
      // The only column is closed, so no range on this sheet passes Geldig and EditGridOK has no
      // cell to visit. The null description tells the filling below to use the object's
      // description.
      blad.Vast = 1;
    }
  }
  std::vector<TKardonObject*> objecten;
  CollectObjectsByPredicate(network, sheet, 8, true, true, AllElementKinds, AllBranchKinds, true, AllSecondaryKinds,
                            false, false, false, objecten);
  TAttribuutWaarde v;
  for (TKardonObject* o : objecten)
    for (size_t t = 0; t < Soorten.size(); ++t) {
      // An object goes to the first sheet whose kinds match and the search stops there; one that
      // matches none is left out of the grid.
      if (!HoortBijTab(Soorten[t], o)) continue;
      TEditGridBlad& blad = grid.Bladen[t];
      TEditGridRij rij;
      rij.Object = o;
      for (const TAttribuutBeschrijving* d : blad.Kolommen) {
        if (!d) {
          rij.Cellen.push_back(DescribeObject(o, 1));
          rij.NietBeschikbaar.push_back(false);
          continue;
        }
        CelWaarde(*o, *d, network, v);
        rij.Cellen.push_back(v.TrimmedString);
        rij.NietBeschikbaar.push_back(!v.Available);
      }
      // The text as filled is kept beside the cells, after the last cell is in, because EditGridOK
      // finds the user's changes by comparing the two.
      rij.Vulling = rij.Cellen;
      blad.Rijen.push_back(std::move(rij));
      break;
    }
}

std::string KopieerCellen(const TEditGridBlad& blad, const TCelBereik* bereik) {
  std::string uit;
  const auto regel = [&](const std::vector<std::string>& cellen, int32_t links, int32_t rechts) {
    for (int32_t k = links; k <= rechts; ++k) {
      if (k > links) uit += '\t';
      uit += cellen.at(static_cast<size_t>(k));
    }
    uit += "\r\n";
  };
  // Without a range the whole sheet is copied with its headings and closed columns; with one, only
  // its cells and no headings. A range that is not valid gives an empty text.
  if (!bereik) {
    const int32_t rechts = static_cast<int32_t>(blad.Koppen.size()) - 1;
    regel(blad.Koppen, 0, rechts);
    for (const TEditGridRij& r : blad.Rijen) regel(r.Cellen, 0, rechts);
    return uit;
  }
  if (!Geldig(blad, *bereik)) return uit;
  for (int32_t r = bereik->Boven; r <= bereik->Onder; ++r)
    regel(blad.Rijen.at(static_cast<size_t>(r)).Cellen, bereik->Links, bereik->Rechts);
  return uit;
}

bool PlakCellen(TEditGridBlad& blad, const TCelBereik& selectie, std::string_view klembord) {
  const std::vector<std::vector<std::string>> regels = KlembordCellen(klembord);
  // An empty clipboard is refused without a message, so it does not wipe the selected cells. This
  // and the tests that follow all come before the first cell is written, so a refused paste
  // changes nothing.
  if (regels.size() == 1 && regels.front().size() == 1 && regels.front().front().empty()) return false;
  if (!Geldig(blad, selectie)) return false;
  const size_t kolommen = regels.front().size();
  for (const std::vector<std::string>& r : regels)
    if (r.size() != kolommen) {
      UI().MessageDlg(Vertaal("Het klembord is niet rechthoekig."), TMsgDlgType::mtError, mbCancel);
      return false;
    }
  // A single value fills the whole selection: one copied cell pasted on 3 rows by 2 columns sets 6
  // cells. Any larger block must have exactly the size of the selection.
  if (regels.size() == 1 && kolommen == 1) {
    for (int32_t k = selectie.Links; k <= selectie.Rechts; ++k)
      for (int32_t r = selectie.Boven; r <= selectie.Onder; ++r) {
        Cel(blad, r, k) = regels.front().front();
        blad.Rijen.at(static_cast<size_t>(r)).Gewijzigd = true;
      }
    return true;
  }
  const int32_t hoog = selectie.Onder - selectie.Boven + 1, breed = selectie.Rechts - selectie.Links + 1;
  if (static_cast<size_t>(hoog) != regels.size() || static_cast<size_t>(breed) != kolommen) {
    UI().MessageDlg(Vertaal("De grootte van het klembord") + " (" + std::to_string(regels.size()) + " " +
                        Vertaal("rijen") + ", " + std::to_string(kolommen) + " " + Vertaal("kolommen") + ") " +
                        Vertaal("komt niet overeen met uw selectie."),
                    TMsgDlgType::mtError, mbCancel);
    return false;
  }
  for (int32_t i = 0; i < hoog; ++i) {
    const std::vector<std::string>& velden = regels.at(static_cast<size_t>(i));
    for (int32_t k = 0; k < breed; ++k) Cel(blad, selectie.Boven + i, selectie.Links + k) = velden.at(static_cast<size_t>(k));
    blad.Rijen.at(static_cast<size_t>(selectie.Boven + i)).Gewijzigd = true;
  }
  return true;
}

// Sorting needs one column, which gives the keys, and at least two rows.
bool KanSorteren(const TCelBereik& s) { return s.Links == s.Rechts && s.Boven < s.Onder; }

void SorteerRijen(TEditGridBlad& blad, const TCelBereik& s) {
  if (!KanSorteren(s) || !Geldig(blad, s)) return;
  struct TSleutel {
    bool Getal = false;
    double Waarde = 0;
    std::string Tekst;
  };
  const auto sleutel = [&](int32_t r) {
    TSleutel k;
    k.Tekst = Cel(blad, r, s.Links);
    k.Getal = TryParseFloatText(k.Tekst, k.Waarde);
    return k;
  };
  const auto voor = [](const TSleutel& a, const TSleutel& b) {
    // Numbers come before texts; numbers are ordered by value and texts by their bytes, so
    // capitals precede small letters. The cells "10", "b", "9" become "9", "10", "b", where
    // ordering by text would put "10" before "9".
    if (a.Getal != b.Getal) return a.Getal;
    return a.Getal ? a.Waarde < b.Waarde : a.Tekst < b.Tekst;
  };
  std::vector<TSleutel> sleutels;
  for (int32_t r = s.Boven; r <= s.Onder; ++r) sleutels.push_back(sleutel(r));
  const auto plaats = [&](int32_t r) { return static_cast<size_t>(r - s.Boven); };
  for (int32_t i = s.Boven; i < s.Onder; ++i)
    for (int32_t j = i + 1; j <= s.Onder; ++j)
      if (voor(sleutels[plaats(j)], sleutels[plaats(i)])) {
        // Keys and rows are swapped together, or the keys would no longer belong to their rows.
        // Whole rows move, each with its object, cells and filled text, so sorting alone makes no
        // cell count as changed. Rows with equal keys may end up in another order than before.
        std::swap(sleutels[plaats(i)], sleutels[plaats(j)]);
        std::swap(blad.Rijen.at(static_cast<size_t>(i)), blad.Rijen.at(static_cast<size_t>(j)));
      }
}

bool VervangInCellen(TEditGridBlad& blad, const TCelBereik& s, std::string_view zoek, std::string_view door) {
  // An empty search text has to stop here: it would be found at every position without moving
  // begin on, and the loop below would not end.
  if (zoek.empty() || !Geldig(blad, s)) return false;
  bool iets = false;
  for (int32_t r = s.Boven; r <= s.Onder; ++r)
    for (int32_t k = s.Links; k <= s.Rechts; ++k) {
      std::string& cel = Cel(blad, r, k);
      std::string nieuw;
      size_t begin = 0;
      // The search runs over the old text and goes on behind each match, so inserted text is not
      // searched again: replacing "a" by "aa" turns "a-a" into "aa-aa".
      for (size_t p; (p = cel.find(zoek, begin)) != std::string::npos; begin = p + zoek.size())
        nieuw.append(cel, begin, p - begin).append(door);
      nieuw.append(cel, begin, std::string::npos);
      if (nieuw == cel) continue;
      cel = std::move(nieuw);
      blad.Rijen.at(static_cast<size_t>(r)).Gewijzigd = true;
      iets = true;
    }
  return iets;
}

bool ControleerCelTekst(const TAttribuutBeschrijving& d, std::string_view tekst) {
  // The length is counted in characters and not in bytes, so an accented letter takes one place.
  if (static_cast<int64_t>(Utf8Length(tekst)) > d.Lengte) return false;
  switch (d.Soort) {
    case AttrTekst: return tekst.find('\'') == std::string_view::npos && FirstCharacterNotInCp1252(tekst).empty();
    case AttrAuto:
    case AttrVast: {
      double v = 0;
      return LeesReeel(tekst, v);
    }
    case AttrGeheel: {
      int32_t v = 0;
      return TryParseInt32(tekst, v);
    }
    case AttrJaNee: return tekst == Vertaal("ja") || tekst == Vertaal("nee");
    case AttrSchakelaar: return tekst == Vertaal("in") || tekst == Vertaal("uit");
    // The mixed state "i/u" is accepted here because a cell may show it; writing it has no effect
    // in Driepolig.
    case AttrSchakelaars: return tekst == Vertaal("in") || tekst == Vertaal("uit") || tekst == Vertaal("i/u");
    default: return true;
  }
}

bool EditGridOK(TEditGridGegevens& grid, TNetwerk& network, const TSheet* sheet, TUndoList& undo, TCelPlaats& fout) {
  fout = {};
  TBusyScope bezig;
  int32_t aantal = 0;
  // This first pass only checks, over all sheets, so that one bad cell keeps the whole grid from
  // being written. It stops at the first refusal and gives its sheet, row and column in fout.
  for (size_t t = 0; t < Soorten.size(); ++t) {
    const TEditGridBlad& blad = grid.Bladen[t];
    aantal += static_cast<int32_t>(blad.Rijen.size());
    for (size_t r = 0; r < blad.Rijen.size(); ++r) {
      const TEditGridRij& rij = blad.Rijen[r];
      for (size_t k = static_cast<size_t>(blad.Vast); k < blad.Kolommen.size(); ++k) {
        const TAttribuutBeschrijving* d = blad.Kolommen[k];
        if (!d) continue;
        const std::string& tekst = rij.Cellen.at(k);
        // A value the object could not give is no value to check while it stands untouched.
        if (rij.NietBeschikbaar.at(k) && tekst == rij.Vulling.at(k)) continue;
        // The kind check goes first because ControleerWaarde passes any text that is no number.
        // Cells the user did not touch are checked as well, apart from the unavailable ones
        // skipped above.
        if (ControleerCelTekst(*d, tekst) && ControleerWaarde(Soorten[t], rij, blad, d->Roepnummer, tekst)) continue;
        fout = {static_cast<int32_t>(t), static_cast<int32_t>(r), static_cast<int32_t>(k)};
        // A text a save writes between apostrophes, or one with a character the file cannot
        // hold: why it is refused is not to be seen.
        if (d->Soort == AttrTekst)
          if (const std::string melding = OnbewaarbaarMelding(tekst, d->Naam, TTextPlace::QuotedLines); !melding.empty())
            UI().MessageDlg(melding, TMsgDlgType::mtError, mbCancel);
        return false;
      }
    }
  }
  TBewerkWandeling wandeling(network, undo, aantal, Vertaal("Bewerken individueel"));
  for (size_t t = 0; t < Soorten.size(); ++t) {
    TEditGridBlad& blad = grid.Bladen[t];
    for (TEditGridRij& rij : blad.Rijen) {
      // Each row gets its own writer, so its changed flag and its undo entry start afresh.
      TSchrijver w{network, undo, rij.Object};
      for (size_t k = static_cast<size_t>(blad.Vast); k < blad.Kolommen.size(); ++k) {
        const TAttribuutBeschrijving* d = blad.Kolommen[k];
        // Only what the user changed goes back: a cell shown rounded writes nothing.
        if (d && rij.Cellen.at(k) != rij.Vulling.at(k)) SchrijfCel(w, Soorten[t], d->Roepnummer, rij.Cellen.at(k));
      }
      // After OK the selection shows what was edited: a changed object becomes selected and an
      // unchanged one loses its selection.
      rij.Object->Selected = w.veranderd;
      if (!wandeling.Stap()) return false;
    }
  }
  // Texts, frames and legends have no sheet in the grid, so the loop above did not reach them;
  // their old selection is cleared here to leave only edited objects selected.
  for (TTekst* x : network.TekstLijst)
    if (HasTextPresentationVisibleOnSheet(x, sheet)) x->Selected = false;
  for (TKader* x : network.KaderLijst)
    if (HasFramePresentationVisibleOnSheet(x, sheet)) x->Selected = false;
  for (TLegenda* x : network.LegendaLijst)
    if (HasLegendPresentationVisibleOnSheet(x, sheet)) x->Selected = false;
  DeselectOffSheet(network, sheet);
  return true;
}

}  // namespace wexa
