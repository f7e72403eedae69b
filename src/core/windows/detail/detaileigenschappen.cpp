/*
 * Builds the property pages of branches, elements and secondary objects as plain data: a page has
 * blocks, a block has rows, and a row has a caption, its values and flags for what is visible. The
 * three Show functions at the end read an object's kind code, cast to the matching class and hand
 * over to the function for that kind. That function fills a TBouw, which adds rows to the block
 * started last, so the order of the calls is the layout of the page. Rows that don't apply are
 * mostly added with their flags off instead of being left out. The objects are taken as const, and
 * a missing type or node gives empty texts or default values.
 */
#include "core/windows/detail/detaileigenschappen.h"

#include <cmath>
#include <string>

#include "core/engineering/aansluitvermogens.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/engineering/warmtepomp.h"
#include "core/model/aanmaken.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace detaileigenschappen_detail {}

// Searches block by block and returns the first match. Captions are stored translated, so the
// argument must be the translated text too. Where a page uses one caption twice, such as
// "Profiel:" for a transformer load, the later row can't be reached this way. The pointer refers
// into the page and must not outlive it.
const TEigenschapRij* TEigenschapPagina::Rij(const std::string& caption) const {
  for (const TEigenschapBlok& b : Blokken)
    for (const TEigenschapRij& r : b.Rijen)
      if (r.Caption == caption) return &r;
  return nullptr;
}

// A missing row, a hidden value and a row without values all give the empty text, so the caller
// can't tell them apart here. Of several values just the first is returned.
std::string TEigenschapPagina::Waarde(const std::string& caption) const {
  const TEigenschapRij* r = Rij(caption);
  return r && r->WaardeZichtbaar && !r->Waarden.empty() ? r->Waarden.front() : std::string();
}

namespace detaileigenschappen_detail {

std::string Auto(double x) { return FormatFloatAuto(x); }
std::string Met(double x, std::string_view eenheid) { return FormatFloatAuto(x) + " " + std::string(eenheid); }
std::string Heel(int64_t x) { return std::to_string(x); }
std::string Dec(int32_t decimalen, double x) { return FormatFloatDecimals(decimalen, false, x); }
// Accepts a null type, so callers can fill a name row without testing the pointer first.
template <class T>
std::string TypeNaam(const T* type) {
  return type ? type->Naam : std::string();
}
std::string PatroonNaam(const TPatroon* p) { return p ? p->Naam : std::string(); }
// Converts to the display unit but adds no unit text. The helpers P, Q and S below add the fitting
// one; other callers have to do that themselves.
std::string Weergave(double x) { return FormatFloatAuto(ConvertPowerToDisplayUnit(x)); }
std::string P(double x) { return Weergave(x) + " " + GetActivePowerUnitText(); }
std::string Q(double x) { return Weergave(x) + " " + GetReactivePowerUnitText(); }
std::string S(double x) { return Weergave(x) + " " + GetApparentPowerUnitText(); }
std::string Vermogen(double x) { return FormatPowerForDisplay(x); }
// Without any power the quotient would be 0 / 0, so 1 is given. The sign of the active power is
// dropped: p = -3 and q = 4 give 3 / 5 = 0.6.
std::string Cos(double p, double q) {
  if (p == 0 && q == 0) return "1";
  return Dec(3, std::fabs(p) / std::sqrt(p * p + q * q));
}

// Builds a page of one block, row by row.
struct TBouw {
  TEigenschapPagina Pagina;
  // Starts the first block at once, because Rij and Raster write to the last block and need one to
  // exist.
  explicit TBouw(const char* caption) {
    Pagina.Caption = Vertaal(caption);
    Pagina.Blokken.emplace_back();
  }
  // Later rows go to this new block. Callers set columns, title or visibility on the returned
  // block before they start another one, and should keep doing so, since adding a block may move
  // the earlier ones.
  TEigenschapBlok& Blok(const char* titel = nullptr) {
    Pagina.Blokken.emplace_back();
    if (titel) Pagina.Blokken.back().Titel = Vertaal(titel);
    return Pagina.Blokken.back();
  }
  // A row of one value; the caption is translated.
  TEigenschapRij& Rij(const char* caption, std::string waarde, bool zichtbaar = true) {
    TEigenschapRij r;
    // A null caption makes a row with just a value, used for a line that continues the one above.
    // With zichtbaar false both flags go off, but the value is still stored.
    r.Caption = caption ? Vertaal(caption) : std::string();
    r.CaptionZichtbaar = caption != nullptr && zichtbaar;
    r.Waarden = {std::move(waarde)};
    r.WaardeZichtbaar = zichtbaar;
    Pagina.Blokken.back().Rijen.push_back(std::move(r));
    return Pagina.Blokken.back().Rijen.back();
  }
  // A row whose caption stays while its value may hide.
  TEigenschapRij& Waarde(const char* caption, std::string waarde, bool waardeZichtbaar) {
    // The row is made fully visible first, then just the value's flag is changed. This is the
    // difference from passing false to Rij, which hides the caption too.
    TEigenschapRij& r = Rij(caption, std::move(waarde));
    r.WaardeZichtbaar = waardeZichtbaar;
    return r;
  }
  // Holds one value for each column of the block, in the order of its Kolommen. The counts aren't
  // compared here, so the caller must keep them equal.
  TEigenschapRij& Raster(const char* caption, std::vector<std::string> waarden, std::string eenheid = {}) {
    TEigenschapRij r;
    r.Caption = Vertaal(caption);
    r.Waarden = std::move(waarden);
    r.Eenheid = std::move(eenheid);
    Pagina.Blokken.back().Rijen.push_back(std::move(r));
    return Pagina.Blokken.back().Rijen.back();
  }
};

// A rated voltage at the level of the node.
std::string Niveau(double u, const TKnooppunt* knoop) {
  // Without a node the voltage itself serves as the level, so a text is still made.
  return Auto(ConvertKVToDisplayVoltsAtLevel(u, knoop ? knoop->Unom : u)) + " V";
}

// A voltage of the element's system in volts: line voltage from 1 kV, phase voltage below.
std::string SysteemSpanning(double v, const TKnooppunt* knoop) {
  // For example 10 on a node that isn't low-voltage gives 10000 V, while 0.4 on a low-voltage node
  // gives 400 / 1.732 = 231 V, without decimals.
  if (!IsLowVoltageNode(knoop)) return Auto(v * 1000) + " V";
  return Dec(0, v * 1000 / std::sqrt(3.0)) + " V";
}

// Gives the position with its range behind it, such as "3 (1 ... 5)". The range is shown as it
// stands, and a position outside it isn't corrected.
std::string Tapbereik(int64_t stand, int64_t min, int64_t max, const char* tussen = " ... ") {
  return Heel(stand) + " (" + Heel(min) + tussen + Heel(max) + ")";
}

// ---- Branches ----

TEigenschapPagina Verbinding(const TVerbinding& v) {
  TBouw b("Verbinding");
  const TCalculationOptions* c = ProgramOptions ? &ProgramOptions->Calc : nullptr;
  // Without program options the totals are made with the temperature switch off, 1 as the choice
  // for Inom and 20 as the conductor temperature.
  const TConnectionTotals t = ConnectionPartTotals(v, c && c->GeleiderTemperatuurToepassen, c ? c->VerbindingInom : 1,
                                                   c ? c->GeleiderTemperatuur : 20);
  b.Rij("Naam:", v.Naam);
  b.Rij("R:", Met(t.R, "Ohm"));
  b.Rij("X:", Met(t.X, "Ohm"));
  b.Rij("C:", Met(t.C, "µF"));
  b.Rij("R0:", Met(t.R0, "Ohm"));
  b.Rij("X0:", Met(t.X0, "Ohm"));
  b.Rij("C0:", Met(t.C0, "µF"));
  b.Rij("Inom:", Met(t.Inom_, "A"));
  b.Rij("Ik (1s):", Met(t.Ik1s, "kA"));
  return b.Pagina;
}

TEigenschapPagina Kabel(const TKabel& k) {
  TBouw b("Kabel");
  // Type and length come from the first part alone, also when the cable has more parts. A cable
  // without parts shows both rows empty.
  const TKabeldeel* eerste = k.Kabeldelen.empty() ? nullptr : k.Kabeldelen.front();
  b.Rij("Naam:", k.Naam);
  b.Rij("Type:", eerste ? TypeNaam(eerste->Kabeltype) : std::string());
  b.Rij("Lengte:", eerste ? Met(eerste->Lengte, "m") : std::string());
  double p = 0;
  for (const TKabelBelasting* l : k.Belastingen) p += l->Pa + l->Pb + l->Pc + l->Pab + l->Pac + l->Pbc;
  // The value hides when the sum is exactly 0, which is also the case when loads and negative
  // loads cancel out, such as 5 and -5.
  b.Waarde("Belastingen:", Vermogen(p) + " " + GetActivePowerUnitText(), p != 0);
  // Works for any list of pointers to objects with an Aantal, and adds up those counts instead of
  // counting the list's entries: two entries of 3 and 4 show 7. At 0 the caption stays and the
  // value hides.
  auto aantal = [&b](const char* caption, const auto& lijst) {
    int64_t n = 0;
    for (const auto* x : lijst) n += x->Aantal;
    b.Waarde(caption, Heel(n), n > 0);
  };
  aantal("SA-belastingen:", k.SAs);
  aantal("Warmtepompen:", k.Warmtepompen);
  aantal("Openbare verlichtingen:", k.OVs);
  aantal("Laadpunten:", k.Laadpunten);
  aantal("Koken:", k.Kokens);
  aantal("PV's:", k.PVs);
  return b.Pagina;
}

TEigenschapPagina Trafo(const TTrafo& t) {
  TBouw b("Transformator");
  const TTrafotype* type = t.TrafoType;
  const TTrafoSpanningsRegeling& r = t.SpanningsRegeling;
  b.Rij("Naam:", t.Naam);
  b.Rij("Type:", TypeNaam(type));
  // The type's values are multiplied by 1000 for display in kVA and V: a Snom of 0.4 reads 400
  // kVA. Without a type these rows are empty.
  b.Rij("Snom:", type ? Met(type->Snom * 1000, "kVA") : std::string());
  b.Rij("Unom w1:", type ? Met(type->Unom1 * 1000, "V") : std::string());
  b.Rij("Unom w2:", type ? Met(type->Unom2 * 1000, "V") : std::string());
  b.Rij("Trapstand:", type ? Tapbereik(t.Trapstand, type->Tapmin, type->Tapmax) : Heel(t.Trapstand));
  // The control rows need a control of its own with status 1. Further down Soort decides between
  // the rows: 0 allows Rc and Xc, 1 allows Umin and Umax, so the two pairs never show together.
  const bool regeling = r.EigenAanwezig && r.Status == 1;
  b.Rij("Uset:", Niveau(r.Uset, t.SecKnoop), regeling);
  b.Rij("Uband:", Niveau(r.Uband, t.SecKnoop), regeling);
  // Rc and Xc show as a pair as soon as one of them differs from 0; with both at 0 there is
  // nothing to show.
  const bool compound = regeling && r.Soort == 0 && (r.Rc != 0 || r.Xc != 0);
  b.Rij("Rc:", Met(r.Rc, "Ohm"), compound);
  b.Rij("Xc:", Met(r.Xc, "Ohm"), compound);
  const bool belasting = regeling && r.Soort == 1;
  b.Rij("Umin:", Niveau(r.Umin, t.SecKnoop) + " " + Vertaal("bij P kleiner dan") + " " + Heel(r.Pmin) + " %",
        belasting);
  b.Rij("Umax:", Niveau(r.Umax, t.SecKnoop) + " " + Vertaal("bij P groter dan") + " " + Heel(r.Pmax) + " %",
        belasting);
  return b.Pagina;
}

TEigenschapPagina Smoorspoel(const TSmoorSpoel& s) {
  TBouw b("Smoorspoel");
  const TSmoorSpoelType* type = s.SmoorSpoelType;
  b.Rij("Naam:", s.Naam);
  b.Rij("Type:", TypeNaam(type));
  b.Rij("Unom:", type ? Met(type->Unom, "kV") : std::string());
  b.Rij("Inom:", type ? Met(type->Inom, "A") : std::string());
  return b.Pagina;
}

TEigenschapPagina SpecialTrafo(const TSpecialTrafo& s) {
  TBouw b("Speciale transformator");
  const TSpecialTrafotype* type = s.SpecialTrafoType;
  b.Rij("Naam:", s.Naam);
  b.Rij("Type:", TypeNaam(type));
  std::string soort;
  // Without a type the text stays empty, as the lookup is skipped.
  if (type) GetSpecialTransformerKindText(type->Soort, soort);
  b.Rij("Soort:", soort);
  b.Rij("Snom:", type ? Met(type->Snom * 1000, "kVA") : std::string());
  b.Rij("Unom w1:", type ? Met(type->Unom1 * 1000, "V") : std::string());
  b.Rij("Unom w2:", type ? Met(type->Unom2 * 1000, "V") : std::string());
  std::string stand = Heel(s.Trapstand);
  // This one kind has a tap position for each phase, joined by slashes, such as "3/4/5 (1 ... 9)".
  // The other kinds show Trapstand alone.
  if (type && type->Soort == stSpaarYN0asym) stand += "/" + Heel(s.Trapstand_b) + "/" + Heel(s.Trapstand_c);
  if (type) stand += " (" + Heel(type->Tapmin) + " ... " + Heel(type->Tapmax) + ")";
  b.Rij("Trapstand:", stand);
  const bool regeling = s.SpanningsRegeling.Aanwezig && s.SpanningsRegeling.Aan;
  // Here the captions remain while the values hide, unlike the page of the ordinary transformer,
  // where the whole rows disappear.
  b.Waarde("Uset:", Niveau(s.SpanningsRegeling.Uset, s.SecKnoop), regeling);
  b.Waarde("Uband:", Niveau(s.SpanningsRegeling.Uband, s.SecKnoop), regeling);
  return b.Pagina;
}

TEigenschapPagina Link(const TLink& l) {
  TBouw b("Link");
  b.Rij("Naam:", l.Naam);
  // Both ratings show only when Beperkt is set, but they are stored in the page either way.
  b.Rij("Inom:", Met(l.Inom, "A"), l.Beperkt);
  b.Rij("Ik (1s):", Met(l.Ik1s, "kA"), l.Beperkt);
  return b.Pagina;
}

// Gives the impedance as "0.5+j2" for 1, a word for 2 and nothing for other numbers. No unit is
// added: the grid of the three windings has it as its own field, and SynMot appends it.
std::string Aarding(int32_t n, double re, double xe) {
  if (n == 1) return Auto(re) + "+j" + Auto(xe);
  if (n == 2) return Vertaal("extern");
  return {};
}

TEigenschapPagina DwTrafo(const TDwTrafo& d) {
  TBouw b("Driewikkelingstransformator");
  const TDwTrafoType* t = d.DwTrafotype;
  // Stands in for a missing type, so the page keeps its full layout with default values and needs
  // no test at each row. It must live as long as the reference made from it, which is until the
  // end of this function.
  const TDwTrafoType leeg{};
  const TDwTrafoType& type = t ? *t : leeg;
  b.Rij("Naam:", d.Naam);
  b.Rij("Type:", type.Naam);
  // The first winding keeps its letters as given, the other two are written small and followed by
  // their clock number. The texts "YN", "D" and "Y" with clock numbers 5 and 0 would give
  // "YNd5y0".
  auto schakeling = [](TSchakeling s, bool klein) {
    std::string tekst;
    GetWindingConnectionText(s, tekst);
    if (klein) tekst = AsciiLowerCase(tekst);
    return tekst;
  };
  b.Rij("Schakeling:", schakeling(type.schak1, false) + schakeling(type.schak2, true) + Heel(type.Klok12) +
                           schakeling(type.schak3, true) + Heel(type.Klok13));
  TEigenschapBlok& raster = b.Blok();
  raster.Kolommen = {"w1", "w2", "w3"};
  auto naam = [](const TKnooppunt* k) { return k ? k->Naam : std::string(); };
  b.Raster("Naam:", {naam(d.FirstKnoop), naam(d.SecKnoop), naam(d.ThirdKnoop)});
  b.Raster("Unom:", {Auto(type.Unom1), Auto(type.Unom2), Auto(type.Unom3)}, "kV");
  const std::vector<std::string> snom = {Weergave(type.Snom1), Weergave(type.Snom2), Weergave(type.Snom3)};
  b.Raster("Snom:", snom, GetApparentPowerUnitText());
  const double eigen[] = {d.Snom1_, d.Snom2_, d.Snom3_};
  std::vector<std::string> snomAcc;
  // A rating of the transformer's own replaces the type's for that winding alone, and 0 means that
  // there is none. Own values of 0, 40 and 0 therefore change just the second column.
  for (size_t w = 0; w < 3; ++w) snomAcc.push_back(eigen[w] != 0 ? Weergave(eigen[w]) : snom[w]);
  b.Raster("Snom':", snomAcc, GetApparentPowerUnitText());
  b.Raster("Ik (2s):", {Auto(type.Ik2s1), Auto(type.Ik2s2), Auto(type.Ik2s3)}, "kA");
  b.Raster("Aarding:", {Aarding(d.N1, d.Re1, d.Xe1), Aarding(d.N2, d.Re2, d.Xe2), Aarding(d.N3, d.Re3, d.Xe3)},
           "Ohm");
  b.Blok("Regelbare trap");
  b.Rij("Zijde:", Vertaal("w") + Heel(type.tapzijde_u));
  b.Rij("Grootte:", Met(type.tapgrootte_u, "kV"));
  b.Rij("Stand:", Tapbereik(d._Trapstand_u, type.tapmin_u, type.tapmax_u));
  b.Blok("Instelbare trap");
  b.Rij("Zijde:", Vertaal("w") + Heel(type.tapzijde_i));
  b.Rij("Grootte:", Met(type.tapgrootte_i, "kV"));
  b.Rij("Stand:", Tapbereik(d._Trapstand_i, type.tapmin_i, type.tapmax_i));
  b.Blok();
  b.Rij("Fasedraaiing w1-w2:", Auto(d.FaseDraaiing12) + " " + Vertaal("graden"));
  b.Rij("Fasedraaiing w1-w3:", Auto(d.FaseDraaiing13) + " " + Vertaal("graden"));
  const TDwTrafoSpanningsRegeling& r = d.SpanningsRegeling;
  b.Blok("Spanningsregeling");
  std::string status;
  switch (r.Status) {
    case 0: status = Vertaal("geen"); break;
    case 1: status = Vertaal("eigen"); break;
    // Status 2 and 3 share the same word. Status 3 is told apart by the second value of the row
    // below, and an unknown status leaves the text empty.
    case 2:
    case 3: status = Vertaal("meester"); break;
    default: break;
  }
  // Added directly because Rij makes rows of a single value, while this one has two. The second is
  // empty unless the status is 3.
  b.Pagina.Blokken.back().Rijen.push_back(
      {Vertaal("Status:"), {status, r.Status == 3 ? Vertaal("eigen standby") : std::string()}});
  TEigenschapBlok& eigenBlok = b.Blok("Eigen regeling");
  // With status 3 both this block and the master block can show, as the own control then stands
  // by. A hidden block is still filled, so its rows can be found on the page.
  eigenBlok.Zichtbaar = r.EigenAanwezig && (r.Status == 1 || r.Status == 3);
  b.Rij("Meetzijde:", Vertaal("w") + Heel(r.Meetzijde));
  b.Rij("Uset:", Met(r.Uset, "kV"));
  b.Rij("Uband:", Met(r.Uband, "kV"));
  b.Rij("Rc:", Met(r.Rc, "Ohm"));
  b.Rij("Xc:", Met(r.Xc, "Ohm"));
  TEigenschapBlok& meester = b.Blok("Meesterregeling");
  meester.Zichtbaar = r.Status == 2 || r.Status == 3;
  b.Rij("Trafo:", r.MasterDwTrafo ? r.MasterDwTrafo->Naam : std::string());
  return b.Pagina;
}

// ---- Elements ----

// Whether the profile rows of an element show: always with the option at 2, with 1 only for
// a pattern other than the built-in default.
bool ProfielZichtbaar(const TPatroon* patroon) {
  // Without program options the setting counts as 0, which hides the profile rows.
  const int32_t optie = ProgramOptions ? ProgramOptions->ProfielenInFormulieren : 0;
  return optie == 2 || (optie == 1 && !IsBuiltInLoadPattern(patroon));
}

std::string Verbruikers(int32_t groot, int32_t royaal, int32_t klein) {
  // Each part that isn't 0 starts with a comma and a blank, and the first two characters are cut
  // off at the end. With 2, 0 and 5 this gives "2 groot, 5 klein"; with three zeros the text stays
  // empty.
  std::string t;
  if (groot != 0) t += ", " + Heel(groot) + " " + Vertaal("groot");
  if (royaal != 0) t += ", " + Heel(royaal) + " " + Vertaal("royaal");
  if (klein != 0) t += ", " + Heel(klein) + " " + Vertaal("klein");
  return t.size() >= 2 ? t.substr(2) : t;
}

std::string Harmonischen(const THarmonischenType* variabel, const THarmonischenType* vast) {
  return JoinTwoTexts(TypeNaam(variabel), TypeNaam(vast), " & ", "", "");
}

TEigenschapPagina Netvoeding(const TNetvoeding& e) {
  TBouw b("Netvoeding");
  const TKnooppunt* n = e.Knooppunt;
  const bool profiel = ProfielZichtbaar(e.Patroon);
  b.Rij("Naam:", e.Naam);
  b.Rij("Uprofiel:", SysteemSpanning(e.Uref, n), profiel);
  b.Rij("Profiel:", PatroonNaam(e.Patroon), profiel);
  const double unom = n ? n->Unom : 0;
  // The current follows from the power as Sk / (sqrt(3) * Unom): 100 MVA at 10 kV gives 100 /
  // 17.32 = 5.77 kA. Without a node or a voltage the row is empty, which avoids a division by 0.
  b.Rij("Ik\"nom:", unom > 0 ? Dec(2, e.Sk2nom / (std::sqrt(3.0) * unom)) + " kA" : std::string());
  b.Rij("Sk\"nom:", Dec(1, e.Sk2nom) + " MVA");
  b.Rij("Umin:", SysteemSpanning(e.Umin, n));
  b.Rij("Umax:", SysteemSpanning(e.Umax, n));
  return b.Pagina;
}

TEigenschapPagina Syngen(const TSyngen& e) {
  TBouw b("Synchrone generator");
  b.Rij("Naam:", e.Naam);
  b.Rij("P:", P(e._Pref));
  b.Rij("Type:", TypeNaam(e.SyngenType));
  b.Rij("Profiel:", PatroonNaam(e.Patroon), ProfielZichtbaar(e.Patroon));
  b.Rij(nullptr, Vertaal("Isochrone regeling"), e.IsochroneRegeling);
  // The control mode decides which one of the three set values gets a row. The others aren't added
  // at all, so the number of rows is the same for these modes but their captions differ.
  switch (e._Regeling) {
    case sgrCos: b.Rij("Cos phi:", Auto(e.Cosref)); break;
    case sgrQ: b.Rij("Qref:", Q(e.Qref)); break;
    case sgrU: b.Rij("Uref:", SysteemSpanning(e.Uref, e.Knooppunt)); break;
  }
  // Names the node that is controlled when one is set. Otherwise the row remains on the page with
  // an empty value.
  b.Rij(nullptr, e.RegelKnooppunt ? Vertaal("op") + " " + e.RegelKnooppunt->Naam : std::string());
  return b.Pagina;
}

TEigenschapPagina SynMot(const TSynMot& e) {
  TBouw b("Synchrone motor");
  b.Rij("Naam:", e.Naam);
  b.Rij("Cos phi:", Auto(e.Cosref));
  b.Rij("Pref:", P(e._Pref));
  b.Rij("Type:", TypeNaam(e.SynMotType));
  b.Rij(nullptr, Vertaal(e.LevertQ ? "Q leveren" : "Q opnemen"));
  b.Rij("Profiel:", PatroonNaam(e.Patroon));
  // Number 0 is worded here, because Aarding gives an empty text for it. The unit is added for 1
  // alone, since the other results are words without a figure.
  std::string aarding = e.N == 0 ? Vertaal("geen") : Aarding(e.N, e.Re, e.Xe);
  if (e.N == 1) aarding += " Ohm";
  b.Rij("Aarding:", aarding);
  return b.Pagina;
}

TEigenschapPagina AsynGen(const TASynGen& e) {
  TBouw b("Asynchrone generator");
  b.Rij("Naam:", e.Naam);
  b.Rij("Pas:", P(e._Pref));
  b.Rij("Type:", TypeNaam(e.AsynGenType));
  b.Rij("Profiel:", PatroonNaam(e.Patroon), ProfielZichtbaar(e.Patroon));
  return b.Pagina;
}

TEigenschapPagina AsynMot(const TASynMot& e) {
  TBouw b("Asynchrone motor");
  b.Rij("Naam:", e.Naam);
  b.Rij("Pas:", P(e._Pmech));
  b.Rij("Ia/Inom:", Auto(e.IaInom) + " " + Vertaal("(bij motorstart)"));
  b.Rij("Type:", TypeNaam(e.AsynMotType));
  b.Rij("Profiel:", PatroonNaam(e.Patroon), ProfielZichtbaar(e.Patroon));
  b.Rij(nullptr, Vertaal("Geen teruglevering"), e.NietTerug);
  return b.Pagina;
}

TEigenschapPagina AsynMotGroep(const TASynMotGroep& e) {
  TBouw b("Asynchrone motorgroep");
  // Same approach as for the three-winding transformer: a default type replaces a missing one, so
  // the rated values show as defaults instead of each being tested for null.
  const TASynMotType leeg{};
  const TASynMotType& t = e.AsynMotType ? *e.AsynMotType : leeg;
  b.Rij("Naam:", e.Naam);
  b.Rij("Type:", t.Naam);
  b.Rij("Aantal:", Heel(e.Aantal));
  b.Rij("In bedrijf:", Heel(e.AantalIn));
  b.Rij("Belastinggraad:", Met(e.Bref, "%"));
  b.Rij("Profiel:", PatroonNaam(e.Patroon));
  b.Rij("Unom:", Met(t.Unom, "kV"));
  b.Rij("Pas,nom:", P(t.Pmnom));
  b.Rij("cos phi nom:", Auto(t.Cosnom));
  b.Rij("Rendement:", Met(t.Rendement, "%"));
  b.Rij("Ia/Inom:", Auto(t.IaInom));
  b.Rij("R/X:", Auto(t.R_X));
  b.Rij("Polen:", Heel(t.Polen));
  return b.Pagina;
}

// The load's totals follow from its six phase values; the page shows those sums and leaves
// the load itself as it is, so that viewing it never changes the network.
TEigenschapPagina Belasting(const TBelasting& e) {
  TBouw b("Belasting");
  const TKnooppunt* n = e.Knooppunt;
  const double p = e.Pa + e.Pb + e.Pc + e.Pab + e.Pac + e.Pbc;
  const double q = e.Qa + e.Qb + e.Qc + e.Qab + e.Qac + e.Qbc;
  b.Rij("Naam:", e.Naam);
  b.Rij("Gelijktijdigheid:", n ? Auto(n->_G) : std::string());
  b.Rij("P:", Vermogen(p) + " " + GetActivePowerUnitText());
  b.Rij("Q:", Vermogen(q) + " " + GetReactivePowerUnitText());
  // The apparent power and the current come from the shared load functions, not from the sums p
  // and q above, which serve the rows for P, Q and cos phi.
  b.Rij("S:", Vermogen(LoadApparentPower(e)) + " " + GetApparentPowerUnitText());
  b.Rij("I:", n && n->Unom > 0 ? Dec(0, LoadAverageCurrent(e)) + " A" : std::string());
  b.Rij("Cos phi:", Cos(p, q));
  b.Rij("Gedrag:", GetLoadModelWord(e.GedragSoort));
  b.Rij("Groei:", GetLoadGrowthDisplayName(e.Groei));
  b.Rij("Profiel:", PatroonNaam(e.Patroon), ProfielZichtbaar(e.Patroon));
  b.Rij("Harmonischen:", Harmonischen(e.VariabelHarmonischenType, e.VastHarmonischenType));
  // The whole row hides when the three counts add up to 0, in which case Verbruikers gives an
  // empty text as well.
  b.Rij("Verbruikers:", Verbruikers(e.Grootverbruikers, e.Royaalverbruikers, e.Kleinverbruikers),
        e.Grootverbruikers + e.Royaalverbruikers + e.Kleinverbruikers > 0);
  TEigenschapBlok& fasen = b.Blok();
  const bool ls = IsLowVoltageNode(n);
  // Just the names of the phases depend on the voltage level. Their order is fixed: three phase
  // values, then three values between phases, the same as in the arrays pp and qq below. A change
  // of one must be made in the others too.
  fasen.Kolommen = ls ? std::vector<std::string>{"L1", "L2", "L3", "L1-L2", "L1-L3", "L2-L3"}
                      : std::vector<std::string>{"a", "b", "c", "a-b", "a-c", "b-c"};
  const double pp[] = {e.Pa, e.Pb, e.Pc, e.Pab, e.Pac, e.Pbc};
  const double qq[] = {e.Qa, e.Qb, e.Qc, e.Qab, e.Qac, e.Qbc};
  std::vector<std::string> rp, rq, rs, ri, rc;
  const double unom = n ? n->Unom : 0;
  for (int k = 0; k < 6; ++k) {
    // The root loses the sign, so it is put back from the active power: P = -3 and Q = 4 give S =
    // -5. The current below is derived from this value and turns negative with it.
    const double s = (pp[k] > 0 ? 1 : pp[k] < 0 ? -1 : 0) * std::sqrt(pp[k] * pp[k] + qq[k] * qq[k]);
    rp.push_back(Vermogen(pp[k]));
    rq.push_back(Vermogen(qq[k]));
    rs.push_back(Vermogen(s));
    // The first three columns are loads on one phase and use the phase voltage, the other three
    // use the line voltage. At 0.4 kV a value of 0.0023 gives 2.3 / 0.2309 = 10 A in the first
    // case and 2.3 / 0.4 = 5.75, shown as 6 A, in the second.
    const double u = k < 3 ? unom / std::sqrt(3.0) : unom;
    // Without a node or a voltage u is 0, and the column gets an empty text so that the grid keeps
    // its six values.
    ri.push_back(u > 0 ? Dec(0, s * 1000 / u) : std::string());
    rc.push_back(Cos(pp[k], qq[k]));
  }
  b.Raster("P:", rp, "kW");
  b.Raster("Q:", rq, "kvar");
  b.Raster("S:", rs, "kVA");
  b.Raster("I:", ri, "A");
  b.Raster("Cos phi:", rc);
  return b.Pagina;
}

// "P en Q is S c.q. I met cos" of a record of a transformer load.
std::string Samenvatting(double p, double q, const TKnooppunt* n) {
  const double s = std::sqrt(p * p + q * q);
  std::string t = Weergave(p) + " " + GetActivePowerUnitText() + " " + Vertaal("en") + " " + Weergave(q) + " " +
                  GetReactivePowerUnitText() + " " + Vertaal("is") + " " + Vermogen(s) + " " +
                  GetApparentPowerUnitText();
  const double unom = n ? n->Unom : 0;
  // The current of a three-phase load: 0.1 at 0.4 kV gives 100 / (1.732 * 0.4) = 144 A. The part
  // is left out without a voltage, as it would divide by 0.
  if (unom > 0) t += " c.q. " + Dec(0, s * 1000 / (std::sqrt(3.0) * unom)) + " A";
  // The test also guards the division, since s is 0 exactly when p and q both are. In that case
  // the text ends without a cos.
  if (p != 0 || q != 0) t += " " + Vertaal("met") + " cos " + Dec(3, std::fabs(p) / s);
  return t;
}

TEigenschapPagina TrafoBel(const TTrafoBel& e) {
  TBouw b("Transformatorbelasting");
  const TKnooppunt* n = e.Knooppunt;
  const TTrafotype leeg{};
  const TTrafotype& t = e.TrafoType ? *e.TrafoType : leeg;
  b.Rij("Naam:", e.Naam);
  b.Rij("Gelijktijdigheid:", n ? Auto(n->_G) : std::string());
  b.Rij("Belasting:", Samenvatting(e.Belasting._P, e.Belasting._Q, n));
  b.Rij("Opwekking:", Samenvatting(e.Opwekking._P, e.Opwekking._Q, n));
  // The letter is joined to the unit text, so a unit of "kW" reads "kWp".
  b.Rij("PV:", P(e.PV.Pnom) + "p");
  b.Rij("Gedrag:", GetLoadBehaviourDisplayName(e.Gedrag));
  b.Rij("Groei:", GetLoadGrowthDisplayName(e.Groei));
  b.Rij("Profiel:", PatroonNaam(e.Patroon));
  // The second row with this caption belongs to the generation, the first to the load. Their order
  // is the only thing that tells them apart on the page.
  b.Rij("Profiel:", PatroonNaam(e.Opwekking.Patroon));
  b.Rij("Harmonischen:", Harmonischen(e.VariabelHarmonischenType, e.VastHarmonischenType));
  b.Waarde("Verbruikers:", Verbruikers(e.Grootverbruikers, e.Royaalverbruikers, e.Kleinverbruikers),
           e.Grootverbruikers + e.Royaalverbruikers + e.Kleinverbruikers > 0);
  b.Rij("Trafotype:", t.Naam);
  b.Rij("Snom:", S(t.Snom));
  b.Rij("Unom w1:", Met(t.Unom1, "kV"));
  b.Rij("Unom w2:", Met(t.Unom2, "kV"));
  b.Rij("Trapgrootte:", Met(t.Tapgrootte, "kV"));
  // The same text as on the other pages, but with four dots between the limits.
  b.Rij("Trapstand:", Tapbereik(e.Trapstand, t.Tapmin, t.Tapmax, " .... "));
  std::string overzet;
  // The text needs the transformer type. Without one it stays empty, and the row below is added
  // with an empty value.
  if (e.TrafoType) TransformerLoadTapText(e, overzet);
  b.Rij(nullptr, overzet);
  return b.Pagina;
}

// Shared by TCondensator and TSpoel, which have the same field names but are handled as separate
// classes. The control rows are always filled, and Regeling decides whether their block shows.
template <class T>
TEigenschapPagina Shunt(const T& e, const char* caption) {
  TBouw b(caption);
  b.Rij("Naam:", e.Naam);
  b.Rij("Q:", Q(e._Q));
  b.Blok("Spanningsregeling").Zichtbaar = e.Regeling;
  b.Rij("Uin:", Met(e.Uin, "kV"));
  b.Rij("Uuit:", Met(e.Uuit, "kV"));
  return b.Pagina;
}

TEigenschapPagina Condensator(const TCondensator& e) {
  TEigenschapPagina p = Shunt(e, "Condensator");
  // The builder has gone when Shunt returns, so this block is put together by hand and added
  // behind the others. It shows as soon as one of its two values is above 0.
  TEigenschapBlok filter;
  filter.Titel = Vertaal("Harmonischenfilter");
  filter.Zichtbaar = e.PassiefFilter.Frequentie > 0 || e.PassiefFilter.Kwaliteit > 0;
  filter.Rijen.push_back({Vertaal("Frequentie:"), {Met(e.PassiefFilter.Frequentie, "Hz")}});
  filter.Rijen.push_back({Vertaal("Kwaliteit:"), {Auto(e.PassiefFilter.Kwaliteit)}});
  p.Blokken.push_back(std::move(filter));
  return p;
}

TEigenschapPagina Nultrafo(const TNultrafo& e) {
  TBouw b("Nulpuntstransformator");
  b.Rij("Naam:", e.Naam);
  b.Rij("Type:", TypeNaam(e.NulTrafoType));
  b.Rij("R0:", e.NulTrafoType ? Met(e.NulTrafoType->R0, "Ohm") : std::string());
  b.Rij("X0:", e.NulTrafoType ? Met(e.NulTrafoType->X0, "Ohm") : std::string());
  return b.Pagina;
}

TEigenschapPagina Windturbine(const TWindturbine& e) {
  TBouw b("Windturbine");
  b.Rij("Naam:", e.Naam);
  b.Rij("Type:", TypeNaam(e.WindturbineType));
  b.Rij("Profiel:", PatroonNaam(e.Patroon));
  // Opgave picks which of the two rows shows, wind speed or power. Both are filled, so the hidden
  // one can still be found by its caption.
  b.Rij("Windsnelheid:", Auto(e._Windsnelheid), e.Opgave == wtoV);
  b.Rij("Pref:", P(e._Pref), e.Opgave == wtoP);
  return b.Pagina;
}

// The three phase currents of one part of a house connection, joined by "/".
std::string Fasestromen(const TAansluiting& a, THouseConnectionParts deel) {
  // Without a node or a positive voltage there is no current to give, and the calculation is not
  // called.
  if (!a.Knooppunt || a.Knooppunt->Unom <= 0) return {};
  double i1 = 0, i2 = 0, i3 = 0, in = 0;
  // Deel selects which part of the connection is counted. The neutral current is returned as well
  // but isn't part of the text.
  CalcHouseConnectionPhaseCurrents(a, i1, i2, i3, in, deel);
  return Dec(0, i1) + "/" + Dec(0, i2) + "/" + Dec(0, i3);
}

TEigenschapPagina Aansluiting(const TAansluiting& a) {
  TBouw b("Aansluiting");
  const TKnooppunt* n = a.Knooppunt;
  b.Rij("Naam:", a.Naam);
  b.Rij("Kabeltype:", TypeNaam(a.Kabeltype));
  b.Rij("Lengte:", Met(a.Lengte, "m"));
  std::string fasen;
  GetConnectionPhaseText(a.Fasen, false, fasen);
  b.Rij("Fasen:", fasen);
  // A value of 0 stands for no earth-leakage device, so it shows as an empty text and not as "0
  // mA".
  b.Rij("Aardlek:", a.Iaardlek == 0 ? std::string() : Met(a.Iaardlek, "mA"));
  // The two names are joined without a separator, so the row reads as one name as long as just one
  // of the two types is set.
  b.Rij("Beveiliging:", TypeNaam(a.Smeltveiligheidtype) + TypeNaam(a.Stroomtype));
  b.Rij("Aansluitwaarde:", a.Aansluitwaarde);
  b.Rij("Soort:", GetHouseConnectionKindText(a.Soort));
  b.Rij("Ra:", Met(a.Ra, "Ohm"), a.s_PEh_a);
  b.Rij(nullptr, Vertaal("Risico-aansluiting!"), a.Risico);
  // Chooses where the totals come from. For Fasen below 4 they are the two single values p1 and
  // q1; from 4 on those are dropped and the six phase values are added up instead. Load and
  // generation both use it, each with its own arrays.
  auto pq = [&a](double p1, double q1, const double (&pp)[6], const double (&qq)[6], double& p, double& q) {
    p = p1, q = q1;
    if (a.Fasen >= 4) {
      p = q = 0;
      for (int k = 0; k < 6; ++k) p += pp[k], q += qq[k];
    }
  };
  // Ends in a separator because both callers add the current directly behind it.
  auto tekstPQ = [](double p, double q) {
    return "P=" + Vermogen(p) + " " + GetActivePowerUnitText() + "; Q=" + Vermogen(q) + " " +
           GetReactivePowerUnitText() + "; ";
  };
  {
    const TAansluitingBelasting& l = a.Belasting;
    const double pp[6] = {l.Pa, l.Pb, l.Pc, l.Pab, l.Pac, l.Pbc}, qq[6] = {l.Qa, l.Qb, l.Qc, l.Qab, l.Qac, l.Qbc};
    double p = 0, q = 0;
    pq(l.P1, l.Q1, pp, qq, p, q);
    // All parts start switched off and just the load is switched on, so the currents belong to the
    // load and don't include generation or other parts of the connection.
    THouseConnectionParts deel{};
    deel.Load = true;
    std::string t = tekstPQ(p, q) + "I=" + Fasestromen(a, deel) + " A; " + Vertaal("groei") + "=" +
                    GetLoadGrowthDisplayName(l.Groei);
    if (ProfielZichtbaar(a.Patroon)) t += "; " + Vertaal("profiel") + "=" + PatroonNaam(a.Patroon);
    b.Rij("Belasting:", t, l.Aanwezig);
  }
  {
    const TAansluitingSA& sa = a.SA;
    // The count is left out when it is 1; with 3 the text starts with "3 " and then the type's
    // name.
    std::string t = sa.Aantal == 1 ? std::string() : Heel(sa.Aantal) + " ";
    t += TypeNaam(sa.Belastingtype) + "; " + Vertaal("groei") + "=" + GetLoadGrowthDisplayName(sa.Groei);
    // The first pattern alone decides whether profile names show. Which names follow depends on
    // the yearly consumption below.
    if (ProfielZichtbaar(sa.Patroon[1])) {
      t += "; " + Vertaal("profiel") + "=";
      const double j1 = sa.Belastingtype ? sa.Belastingtype->JaarVerbruik[1] : 0;
      const double j2 = sa.Belastingtype ? sa.Belastingtype->JaarVerbruik[2] : 0;
      // A name appears for a consumption other than 0, and the slash just when both have one.
      // Without a type both count as 0, and no name follows the equals sign.
      if (j1 != 0) t += PatroonNaam(sa.Patroon[1]);
      if (j1 != 0 && j2 != 0) t += "/";
      if (j2 != 0) t += PatroonNaam(sa.Patroon[2]);
    }
    b.Rij("SA-belasting:", t, sa.Aanwezig);
  }
  {
    const TAansluitingOV& ov = a.OV;
    std::string fase;
    // The flag tells PhaseSetText whether the lighting's rated voltage is near that of the node.
    // With a node at 0.4 the limit is 0.32, so a type of 0.4 sets it and one of 0.23 doesn't. A
    // missing type or node leaves it false.
    const bool tussen = ov.OVtype && n && ov.OVtype->Unom >= 0.8 * n->Unom;
    PhaseSetText(ov.Fasen, tussen, fase);
    b.Rij("OV:", Heel(ov.Aantal) + " " + TypeNaam(ov.OVtype) + " " + Vertaal("op") + " " + fase, ov.Aanwezig);
  }
  b.Rij("Laadpunt:",
        a.Laadpunt.V > 0 ? Heel(a.Laadpunt.V) + " kWh" : Vermogen(a.Laadpunt.P) + " " + GetActivePowerUnitText(),
        a.Laadpunt.Aanwezig);
  const TAansluitingWarmtepomp& wp = a.Warmtepomp;
  // The power isn't stored but calculated from the kind, the dwelling and the count. This happens
  // also when there is no heat pump; the result is then just hidden.
  b.Rij("Warmtepomp:",
        Vermogen(CalcHeatPumpPower(wp.Soort, wp.Woningtype, wp.Woonoppervlakte, wp.Aantal)) + " " +
            GetActivePowerUnitText(),
        wp.Aanwezig);
  // The factor is plain text behind the power. The figure shown has not been multiplied by it.
  b.Rij("Koken:", Vermogen(a.Koken.P) + " " + GetActivePowerUnitText() + " * 0,2", a.Koken.Aanwezig);
  {
    const TAansluitingOpwekking& o = a.Opwekking;
    const double pp[6] = {o.Pa, o.Pb, o.Pc, o.Pab, o.Pac, o.Pbc}, qq[6] = {o.Qa, o.Qb, o.Qc, o.Qab, o.Qac, o.Qbc};
    double p = 0, q = 0;
    pq(o.P1, o.Q1, pp, qq, p, q);
    // The counterpart of the load above: just the generation is switched on for the currents.
    THouseConnectionParts deel{};
    deel.Generation = true;
    std::string t = tekstPQ(p, q) + "I=" + Fasestromen(a, deel) + " A";
    if (ProfielZichtbaar(o.Patroon)) t += "; " + Vertaal("profiel") + "=" + PatroonNaam(o.Patroon);
    b.Rij("Opwekking:", t, o.Aanwezig);
  }
  const double pv = a.PV.Paneel[1].Pnom + a.PV.Paneel[2].Pnom + a.PV.Paneel[3].Pnom;
  b.Rij("PV:", Vermogen(pv) + " " + GetActivePowerUnitText() + "p ", a.PV.Aanwezig);
  b.Rij("Windmolen:", Vermogen(a.Windmolen.Snom) + " " + GetApparentPowerUnitText(), a.Windmolen.Aanwezig);
  // Always in kWh, so the capacity is multiplied by 1000: 0.01 reads 10 kWh. The page of a
  // separate battery follows the chosen display unit instead.
  b.Rij("Accu:", Auto(a.Accu.Capaciteit * 1000) + " kWh", a.Accu.Aanwezig);
  std::string hems;
  GetHemsRegimeText(a.HEMS.Regime, hems);
  b.Rij("HEMS:", hems, a.HEMS.Aanwezig);
  b.Rij("Potentiële PV:", P(a.PVpotentieel.Paneel.Pnom) + "p ", a.PVpotentieel.Aanwezig);
  b.Rij("Potentiële EV:", P(a.LaadpuntPotentieel.P), a.LaadpuntPotentieel.Aanwezig);
  return b.Pagina;
}

TEigenschapPagina Accu(const TAccu& e) {
  TBouw b("Accu");
  b.Rij("Naam:", e.Naam);
  b.Rij("C-rate:", Met(e.Crate, "/h"));
  // P ends in the unit of power, so the letter behind it turns that into energy, such as "kW" into
  // "kWh".
  b.Rij("Capaciteit:", P(e.Capaciteit) + "h");
  b.Rij("SoC:", Met(e._SoC, "%"));
  b.Rij("P:", P(e._Pref));
  b.Rij("Profiel:", PatroonNaam(e.Patroon));
  b.Rij("Q:", Q(e._Qref));
  // The second row with this caption belongs to the reactive power in the row above it, as the
  // first does to the active power.
  b.Rij("Profiel:", PatroonNaam(e.Q_Patroon));
  b.Blok("Rendement");
  b.Rij("- opladen:", TypeNaam(e.Inverter.OplaadRendementType));
  b.Rij("- ontladen:", TypeNaam(e.Inverter.OntlaadRendementType));
  b.Blok();
  b.Rij("Harmonischen:", TypeNaam(e.HarmonischenType));
  return b.Pagina;
}

TEigenschapPagina PV(const TPV& e) {
  TBouw b("PV");
  b.Rij("Naam:", e.Naam);
  b.Rij("Schaling:", Met(e._Schaling, "‰"));
  b.Rij("Profiel:", PatroonNaam(e.Patroon));
  b.Rij("Breedtegraad:", Met(e.Breedtegraad, "° NB"));
  b.Rij("Lengtegraad:", Met(e.Lengtegraad, "° OL"));
  b.Blok("Panelen");
  const char* namen[] = {"#1:", "#2:", "#3:"};
  for (int i = 1; i <= 3; ++i) {
    // The panels are numbered from 1 and the captions in namen from 0, hence the shift by one. A
    // panel without power keeps its row, but hidden.
    const TPaneel& p = e.Paneel[i];
    b.Rij(namen[i - 1], P(p.Pnom) + "; " + Auto(p.Orientatie) + " °; " + Auto(p.Helling) + " °", p.Pnom != 0);
  }
  return b.Pagina;
}

// ---- Switchgear ----

std::string Scheiding(const std::string& tekst) { return AppendUnlessBlank(tekst, "; "); }

std::string MeetTrafoTekst(bool aanwezig, const std::string& functie, const std::string& naam,
                           const std::string& verhouding, const std::string& klasse) {
  if (!aanwezig) return {};
  // Each part brings its own separator behind it, so no part has to know whether another one
  // follows. The joined text can therefore end in a separator.
  return Scheiding(functie) + Scheiding(naam) + Scheiding(verhouding) + Scheiding(klasse);
}

TEigenschapPagina Meetveld(const TMeetveld& m) {
  TBouw b("Meetveld");
  b.Rij("Naam:", m.Naam);
  const TSpanningMeetTrafo& u = m.SpanningMeetTrafo;
  const TSpanningMeetTrafoType* ut = u.SpanningMeetTrafoType;
  // Without a type the three texts that come from it are empty, and the function text still shows.
  b.Rij("Spanningmeettransformator:", MeetTrafoTekst(u.Aanwezig, u.Functie, ut ? ut->Naam : "",
                                                     ut ? ut->Overzetverhouding : "", ut ? ut->Klasse : ""));
  const char* namen[] = {"Eerste stroommeettransformator:", "Tweede stroommeettransformator:"};
  for (int i = 1; i <= 2; ++i) {
    // The current transformers are numbered from 1, so element 0 isn't used here.
    const TStroomMeetTrafo& s = m.StroomMeetTrafo[i];
    const TStroomMeetTrafoType* st = s.StroomMeetTrafoType;
    b.Rij(namen[i - 1], MeetTrafoTekst(s.Aanwezig, s.Functie, st ? st->Naam : "", st ? st->Overzetverhouding : "",
                                       st ? st->Klasse : ""));
  }
  return b.Pagina;
}

TEigenschapPagina LastSchakelaar(const TLastSchakelaar& l) {
  TBouw b("Lastschakelaar");
  const TLastSchakelaarType* t = l.LastSchakelaarType;
  b.Rij("Naam:", l.Naam);
  b.Rij("Type:", TypeNaam(t));
  b.Rij("Inom:", t ? Met(t->Inom, "A") : std::string());
  b.Rij("Ik,thermisch:", t ? Auto(t->Ikthermisch) + " kA, bij " + Auto(t->Tthermisch) + " s" : std::string());
  return b.Pagina;
}

TEigenschapPagina Smeltveiligheid(const TSmeltVeiligheid& s) {
  TBouw b("Smeltveiligheid");
  const TSmeltveiligheidType* t = s.SmeltveiligheidType;
  b.Rij("Naam:", s.Naam);
  b.Rij("Type:", TypeNaam(t));
  b.Rij("Inom:", t ? Met(t->Inom, "A") : std::string());
  return b.Pagina;
}

TEigenschapPagina Vermogenschakelaar(const TVermogenSchakelaar& v) {
  TBouw b("Vermogenschakelaar");
  const TVermogenSchakelaarType* t = v.VermogenSchakelaarType;
  b.Rij("Naam:", v.Naam);
  b.Rij("Type:", TypeNaam(t));
  b.Rij("Inom:", t ? Met(t->Inom, "A") : std::string());
  b.Rij("Ik,thermisch:", t ? Auto(t->Ikthermisch) + " kA, bij " + Auto(t->Tthermisch) + " s" : std::string());
  // Makes the text of one current or earth-fault protection, or an empty one when it is off. The
  // last argument is the function number with which GetSecondaryProtectionSettingText finds the
  // settings, so it must match the fields passed along: 1 and 2 for current, 3 and 4 for earth
  // fault. Without a type the curve kind is asked for with -1.
  auto beveiliging = [&v](bool aan, int32_t richting, const TStroomType* type, int32_t functie) {
    if (!aan) return std::string();
    return Scheiding(GetDirectionText(richting)) + Scheiding(TypeNaam(type)) +
           BreakerCurveKindText(type ? type->InstellingSoort : -1) + "; " +
           GetSecondaryProtectionSettingText(&v, functie);
  };
  // The second functions' captions stay hidden; their values stand on lines of their own.
  auto rij = [&b](const char* caption, std::string waarde, bool captionZichtbaar) {
    // The row is added as visible and just its caption is switched off afterwards. The caption
    // text stays stored, so the row can still be found by it.
    TEigenschapRij& r = b.Rij(caption, std::move(waarde));
    r.CaptionZichtbaar = captionZichtbaar;
  };
  rij("Eerste stroombeveiliging:", beveiliging(v.Stroom1, v.StroomRichting1, v.StroomType1, 1), true);
  rij("Tweede stroombeveiliging:", beveiliging(v.Stroom2, v.StroomRichting2, v.StroomType2, 2), false);
  rij("Eerste aardfoutbeveiliging:", beveiliging(v.Aard1, v.AardRichting1, v.Aardtype1, 3), true);
  rij("Tweede aardfoutbeveiliging:", beveiliging(v.Aard2, v.AardRichting2, v.Aardtype2, 4), false);
  std::string spanning;
  if (v.Spanning) {
    const std::string naam = TypeNaam(v.SpanningType);
    // The separator follows the type's name only when there is one, so a missing type leaves no
    // loose mark in the text.
    spanning = Scheiding(GetDirectionText(v.SpanningRichting)) + (naam.empty() ? naam : naam + "; ") +
               GetSecondaryProtectionSettingText(&v, 5);
  }
  rij("Spanningsbeveiliging:", spanning, true);
  // The function numbers don't follow the order of the rows: differential is 9 but stands before
  // distance with 6. Rows can be moved freely, but each must keep its number.
  rij("Differentiaalbeveiliging:", v.Differentiaal.Aanwezig ? GetSecondaryProtectionSettingText(&v, 9) : "", false);
  // A shorter form for the protections shown without a direction or a curve kind. It gives an
  // empty text when the protection is off.
  auto metNaam = [&v](bool aan, const std::string& naam, int32_t functie) {
    if (!aan) return std::string();
    return (naam.empty() ? naam : naam + "; ") + GetSecondaryProtectionSettingText(&v, functie);
  };
  rij("Distantiebeveiliging:", metNaam(v.Distantie, TypeNaam(v.DistantieType), 6), false);
  rij("Onbalansbeveiliging:", metNaam(v.Onbalans, TypeNaam(v.OnbalansType), 7), false);
  rij("Thermische beveiliging:", v.Thermisch.Aanwezig ? GetSecondaryProtectionSettingText(&v, 8) : "", false);
  return b.Pagina;
}

TEigenschapPagina Verklikker(const TVerklikker& v) {
  TBouw b("Kortsluitverklikker");
  // A value of 0 counts as not filled in and gives an empty text, so the row shows no "0 A" or "0
  // s".
  auto waarde = [](double x, const char* eenheid) { return x == 0 ? std::string() : Met(x, eenheid); };
  b.Rij("Naam:", v.Naam);
  b.Rij("Fasestroom:", waarde(v.FaseStroom, "A"));
  b.Rij("Fasetijd:", waarde(v.FaseResponsTijd, "s"));
  b.Rij("Aardstroom:", waarde(v.AardStroom, "A"));
  b.Rij("Aardtijd:", waarde(v.AardResponsTijd, "s"));
  return b.Pagina;
}

}  // namespace detaileigenschappen_detail

TEigenschapPagina ShowTakProperties(const TKardonObject* o) {
  using namespace detaileigenschappen_detail;
  // A three-winding transformer has an object kind of its own and no branch kind, so it must be
  // handled before the test that turns away everything but branches. Other objects get an empty
  // page without caption or blocks.
  if (GetObjectKindCode(o) == okDwTrafo) return DwTrafo(*static_cast<const TDwTrafo*>(o));
  if (GetObjectKindCode(o) != okTak) return {};
  const auto* t = static_cast<const TTak*>(o);
  // The casts aren't checked at run time, so each kind code must stay paired with its own class. A
  // new branch kind needs a case here, or its page stays empty.
  switch (GetBranchKindCode(t)) {
    case tkVerbinding: return Verbinding(*static_cast<const TVerbinding*>(t));
    case tkKabel: return Kabel(*static_cast<const TKabel*>(t));
    case tkTrafo: return Trafo(*static_cast<const TTrafo*>(t));
    case tkSmoorSpoel: return Smoorspoel(*static_cast<const TSmoorSpoel*>(t));
    case tkSpecialTrafo: return SpecialTrafo(*static_cast<const TSpecialTrafo*>(t));
    case tkLink: return Link(*static_cast<const TLink*>(t));
    default: return {};
  }
}

TEigenschapPagina ShowElementProperties(const TElement* e) {
  using namespace detaileigenschappen_detail;
  switch (GetElementKindCode(e)) {
    case ekNetvoeding: return Netvoeding(*static_cast<const TNetvoeding*>(e));
    case ekSyngen: return Syngen(*static_cast<const TSyngen*>(e));
    case ekSynMot: return SynMot(*static_cast<const TSynMot*>(e));
    case ekASynGen: return AsynGen(*static_cast<const TASynGen*>(e));
    case ekASynMot: return AsynMot(*static_cast<const TASynMot*>(e));
    case ekASynMotGroep: return AsynMotGroep(*static_cast<const TASynMotGroep*>(e));
    case ekBelasting: return Belasting(*static_cast<const TBelasting*>(e));
    case ekTrafoBel: return TrafoBel(*static_cast<const TTrafoBel*>(e));
    case ekCondensator: return Condensator(*static_cast<const TCondensator*>(e));
    // A coil has nothing beyond the shared rows, so Shunt makes its page directly. The capacitor
    // goes through its own function, which adds the filter block.
    case ekSpoel: return Shunt(*static_cast<const TSpoel*>(e), "Spoel");
    case ekNultrafo: return Nultrafo(*static_cast<const TNultrafo*>(e));
    case ekWindturbine: return Windturbine(*static_cast<const TWindturbine*>(e));
    case ekAansluiting: return Aansluiting(*static_cast<const TAansluiting*>(e));
    case ekAccu: return Accu(*static_cast<const TAccu*>(e));
    case ekPV: return PV(*static_cast<const TPV*>(e));
    default: return {};
  }
}

TEigenschapPagina ShowSecundairProperties(const TSecundair* s) {
  using namespace detaileigenschappen_detail;
  // Works like the two functions above: the kind code selects the class, and an unknown kind gives
  // an empty page.
  switch (GetSecondaryKindCode(s)) {
    case skMeetveld: return Meetveld(*static_cast<const TMeetveld*>(s));
    case skLastSchakelaar: return LastSchakelaar(*static_cast<const TLastSchakelaar*>(s));
    case skSmeltVeiligheid: return Smeltveiligheid(*static_cast<const TSmeltVeiligheid*>(s));
    case skVermogenSchakelaar: return Vermogenschakelaar(*static_cast<const TVermogenSchakelaar*>(s));
    case skVerklikker: return Verklikker(*static_cast<const TVerklikker*>(s));
    default: return {};
  }
}

}  // namespace wexa
