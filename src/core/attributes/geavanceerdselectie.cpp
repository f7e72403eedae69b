/*
 * Shows the objects in scope as one table per page of GeavanceerdPaginas, with the columns of a
 * chosen report, and turns the chosen rows into the network's selection. FormShow builds the
 * attribute catalogue and the report list, then VulRijen sets the rows and VulKolommen the
 * columns, which ends in VulCellen for each page. KiesRapport repeats the column half alone.
 * Within a table Rijen, Sleutels and Gekozen run parallel by row, and Kolommen, the cells and the
 * keys by column, so a change of order or number must be made in each of them. OKButtonClick
 * finally writes the Selected flags.
 */
#include "core/attributes/geavanceerdselectie.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_set>

#include "core/attributes/attributen_catalogus.h"
#include "core/attributes/attributen_elementen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/attributes/rapportdefinities.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/numtext.h"
#include "platform/ui.h"

namespace wexa {

// The position in this array is the page number used throughout, also as index into tabellen_.
// Each entry gives the caption, the attribute kind, the source of the objects and the kind code
// within that source, 0 where the source is not divided by code. VulRijen files the objects by
// source and code, and WaardeVan casts by source, so an entry must name the source that its
// objects really come from.
const std::array<TGeavanceerdPagina, GeavanceerdPaginaAantal>& GeavanceerdPaginas() {
  static const std::array<TGeavanceerdPagina, GeavanceerdPaginaAantal> paginas{{
      {"Knooppunt", aoKnooppunt, gbKnooppunt, 0},
      {"Kabel", aoKabel, gbKabel, tkKabel},
      {"Verbinding", aoVerbinding, gbVerbinding, tkVerbinding},
      {"Link", aoLink, gbTak, tkLink},
      {"Smoorspoel", aoSmoorspoel, gbTak, tkSmoorSpoel},
      {"Transformator", aoTrafo, gbTak, tkTrafo},
      {"Speciale transformator", aoSpecialTrafo, gbTak, tkSpecialTrafo},
      {"3w-transformator", aoDwTrafo, gbDwTrafo, 0},
      {"Netvoeding", aoNetvoeding, gbElement, ekNetvoeding},
      {"Synchrone generator", aoSyngen, gbElement, ekSyngen},
      {"Synchrone motor", aoSynMot, gbElement, ekSynMot},
      {"Asynchrone generator", aoAsyngen, gbElement, ekASynGen},
      {"Asynchrone motor", aoAsynmot, gbElement, ekASynMot},
      {"Asynchrone motorgroep", aoAsynmotGroep, gbElement, ekASynMotGroep},
      {"Windturbine", aoWindturbine, gbElement, ekWindturbine},
      {"PV", aoPV, gbElement, ekPV},
      {"Belasting", aoBelasting, gbElement, ekBelasting},
      {"Transformatorbelasting", aoTrafoBel, gbElement, ekTrafoBel},
      {"Condensator", aoCondensator, gbElement, ekCondensator},
      {"Spoel", aoSpoel, gbElement, ekSpoel},
      {"Nulpuntstransformator", aoNulTrafo, gbElement, ekNultrafo},
      {"Aansluiting", aoAansluiting, gbElement, ekAansluiting},
      {"Accu", aoAccu, gbElement, ekAccu},
      {"Lastschakelaar", aoLastschakelaar, gbSecundair, skLastSchakelaar},
      {"Smeltveiligheid", aoSmeltveiligheid, gbSecundair, skSmeltVeiligheid},
      {"Vermogenschakelaar", aoVermogenschakelaar, gbSecundair, skVermogenSchakelaar},
      {"Kortsluitverklikker", aoVerklikker, gbSecundair, skVerklikker},
      {"Meetveld", aoMeetveld, gbSecundair, skMeetveld},
      {"Tekst", aoTekst, gbTekst, 0},
      {"Kader", aoKader, gbKader, 0},
      {"Belastingsgedrag", aoGedrag, gbGedrag, 0},
      {"Belastinggroei", aoGroei, gbGroei, 0},
      {"Profiel", aoPatroon, gbPatroon, 0},
  }};
  return paginas;
}

namespace {

// The part values of a cable row: its cable type and length (161 to 164) and the part's own
// data (171 to 180). 181 to 187 are values of the whole cable and come from its getter.
bool IsKabeldeelKolom(int32_t n) { return (n >= 161 && n <= 164) || (n >= 171 && n <= 180); }
// One unbroken range, unlike the cable's: number 168 is read from the part for a connection but
// from the whole object for a cable.
bool IsVerbindingdeelKolom(int32_t n) { return n >= 161 && n <= 175; }

// Behaviours, growths and patterns are no TKardonObject, so this must be tested before a row's
// Object is cast to one.
bool IsNetwerkObject(TGeavanceerdBron b) { return b != gbGedrag && b != gbGroei && b != gbPatroon; }

// Dates, yes/no values and switches are not in this list, although ColumnClick sorts them by
// number.
bool IsRechts(char16_t soort) {
  return soort == AttrAuto || soort == AttrVast || soort == AttrGeheel || soort == AttrComplex;
}

// The key a cell sorts by: texts by their cell, reals by the value as shown.
TCelSleutel SleutelVan(const TAttribuutWaarde& v) {
  TCelSleutel s;
  s.Beschikbaar = v.Available;
  // Getal keeps its default here; VergelijkCel looks at Beschikbaar before it reads the number.
  if (!v.Available) return s;
  switch (v.Soort) {
    case asString:
      // Texts need no number, since the comparison takes the cell itself.
      break;
    case asInteger:
      s.Getal = v.IntegerValue;
      break;
    case asReal: {
      double getoond = 0;
      // Values that look the same also sort as equal: 1.234 and 1.231, both shown as 1.23, get the
      // key 1.23 and keep their mutual order. The full value is used when the shown text cannot be
      // read as a number.
      s.Getal = TryParseFloatAnySeparator(v.TrimmedString, getoond) ? getoond : v.RealValue;
      break;
    }
    case asBoolean:
      s.Getal = v.BoolValue ? 1 : 0;
      break;
    case asComplex:
      // Complex values have no natural order, so the modulus stands in: 3 + 4j sorts as 5.
      s.Getal = GetComplexModulus(v.ComplexValue);
      break;
    case asDate:
      s.Getal = v.RealValue;
      break;
  }
  return s;
}

// -1, 0 or 1; not available first, then by the key: texts by their characters, numbers by
// value with a value that is no number after every number.
int VergelijkCel(const TCelSleutel& a, const std::string& ta, const TCelSleutel& b, const std::string& tb,
                 bool tekst) {
  // Two unavailable cells are equal, which keeps their rows in the order they had.
  if (!a.Beschikbaar) return b.Beschikbaar ? -1 : 0;
  if (!b.Beschikbaar) return 1;
  if (tekst) {
    // Compares the bytes of the text, so capitals come before small letters: "Zon" precedes
    // "aarde".
    const int c = ta.compare(tb);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  const bool na = std::isnan(a.Getal), nb = std::isnan(b.Getal);
  // A NaN is neither smaller nor larger than a number under <, which would make it equal to each
  // of them and break the consistent order that std::stable_sort requires. Two NaNs are equal
  // here, and one NaN goes last.
  if (na || nb) return na == nb ? 0 : (na ? 1 : -1);
  return a.Getal < b.Getal ? -1 : (b.Getal < a.Getal ? 1 : 0);
}

}  // namespace

// Seven units per character and 16 extra: a length of 20 gives 156. A complex value shown as a
// real gets half the characters, thus 10 and a width of 86.
int32_t GeavanceerdKolomBreedte(const TAttribuutBeschrijving& d, bool complexAsReal) {
  const int32_t tekens = d.Soort == AttrComplex && complexAsReal ? d.Lengte / 2 : d.Lengte;
  return tekens * 7 + 16;
}

// Attributes that depend on no calculation are always offered. The others need results of their
// calculation in the network, and when they name subcalculations, just bLF, bLS and bSV can still
// admit them, through IsAttributeListedForCalculation; for another calculation the answer is no.
bool GeavanceerdAangeboden(const TAttribuutBeschrijving& d, const TNetwerk& network) {
  if (d.Berekening == bGeen) return true;
  if (!network.Resultaten.Contains(d.Berekening)) return false;
  if (d.SubBerekeningen.Empty()) return true;
  switch (d.Berekening) {
    case bLF:
    case bLS:
    case bSV:
      return IsAttributeListedForCalculation(d, network, d.Berekening);
    default:
      return false;
  }
}

TSelecteerGeavanceerd::TSelecteerGeavanceerd() = default;
// Defined here, where TAttribuutCatalogus is a complete type, as destroying the catalogue through
// its smart pointer requires.
TSelecteerGeavanceerd::~TSelecteerGeavanceerd() = default;

void TSelecteerGeavanceerd::Setup(TNetwerk* aNetwerk, const TSheet* aSheet, int32_t aSelecteerMode) {
  netwerk_ = aNetwerk;
  sheet_ = aSheet;
  mode_ = aSelecteerMode;
}

bool TSelecteerGeavanceerd::In(const void* o) const {
  // A mode other than 1 is treated as 0. The pointer must belong to a TKardonObject, so
  // behaviours, growths and patterns must not be passed in.
  return TestObjectVisibility(static_cast<const TKardonObject*>(o), sheet_, mode_ == 1 ? 1 : 0);
}

// Gives nullptr when rapport_ is -1 or out of range; VulKolommen then leaves the pages without
// columns.
const TReport* TSelecteerGeavanceerd::GekozenRapport() const {
  return rapport_ >= 0 && static_cast<size_t>(rapport_) < rapporten_.size() ? rapporten_[static_cast<size_t>(rapport_)]
                                                                            : nullptr;
}

void TSelecteerGeavanceerd::FormShow() {
  TBusyScope bezig;
  dubbelGeklikt_ = false;
  // Captions and units follow the options as they are now.
  catalogus_ = std::make_unique<TAttribuutCatalogus>();
  BuildAttributeCatalogue(*catalogus_);
  // The report chosen last stays while it exists.
  const std::string vorige = GekozenRapport() ? rapportNamen_.at(static_cast<size_t>(rapport_)) : std::string();
  // The previous name had to be copied before this point, because rapport_ is an index into the
  // lists cleared here. The choice is found again by name, as both its position and its pointer
  // may differ in the new list.
  rapporten_.clear();
  rapportNamen_.clear();
  for (const TReport* r : ListAvailableReports(true)) {
    rapporten_.push_back(r);
    rapportNamen_.push_back(r->Naam);
  }
  // The first report is the fallback, and -1 stands for an empty list. With equal names the loop
  // below stops at the first.
  rapport_ = rapporten_.empty() ? -1 : 0;
  for (size_t i = 0; i < rapportNamen_.size(); ++i)
    if (!vorige.empty() && rapportNamen_[i] == vorige) {
      rapport_ = static_cast<int32_t>(i);
      break;
    }
  // Rows must come before columns: VulKolommen gives no columns to a page without rows, and
  // gathers the characteristics from the objects in the rows.
  VulRijen();
  VulKolommen();
}

// Lets go of the object pointers, rows and columns while the window is hidden. The report list and
// the chosen report remain for the next FormShow.
void TSelecteerGeavanceerd::FormHide() {
  for (TGeavanceerdTabel& t : tabellen_) t = {};
}

// Empties the tables and files each object in scope under its page. The columns are not touched,
// so VulKolommen has to follow to bring cells and keys in line with the new rows.
void TSelecteerGeavanceerd::VulRijen() {
  for (TGeavanceerdTabel& t : tabellen_) {
    t.Tabel.Rijen.clear();
    t.Gekozen.clear();
    t.Sleutels.clear();
  }
  if (!netwerk_) return;
  TNetwerk& n = *netwerk_;
  // Which page takes the objects of each kind code.
  std::array<int32_t, 8> takPagina{};
  std::array<int32_t, 16> elementPagina{};
  std::array<int32_t, 8> secundairPagina{};
  // -1 marks a kind without a page. The loop below turns the page list around, from kind code to
  // page number, so that each object finds its page without a search.
  takPagina.fill(-1);
  elementPagina.fill(-1);
  secundairPagina.fill(-1);
  int32_t knoop = -1, dw = -1, tekst = -1, kader = -1, gedrag = -1, groei = -1, patroon = -1;
  for (int32_t i = 0; i < GeavanceerdPaginaAantal; ++i) {
    const TGeavanceerdPagina& p = GeavanceerdPaginas()[static_cast<size_t>(i)];
    switch (p.Bron) {
      case gbKnooppunt: knoop = i; break;
      // The at() throws when a code in the page list does not fit the array, instead of writing
      // beyond it; a new kind with a higher code needs a larger array.
      case gbKabel: case gbVerbinding: case gbTak: takPagina.at(p.Code) = i; break;
      case gbDwTrafo: dw = i; break;
      case gbElement: elementPagina.at(p.Code) = i; break;
      case gbSecundair: secundairPagina.at(p.Code) = i; break;
      case gbTekst: tekst = i; break;
      case gbKader: kader = i; break;
      case gbGedrag: gedrag = i; break;
      case gbGroei: groei = i; break;
      case gbPatroon: patroon = i; break;
    }
  }
  // The one place where rows are added, so that Rijen and Gekozen grow together. The mark starts
  // as the object's present selection, which makes an OK without changes keep the selected objects
  // that have a row.
  auto voeg = [this](int32_t pagina, void* object, int32_t deel, bool gekozen) {
    if (pagina < 0) return;
    TGeavanceerdTabel& t = tabellen_.at(static_cast<size_t>(pagina));
    t.Tabel.Rijen.push_back({object, deel, {}, {}, 0});
    t.Gekozen.push_back(gekozen);
  };
  for (TKnooppunt* k : n.KnoopLijst)
    if (k && In(k)) voeg(knoop, k, -1, k->Selected);
  for (TTak* t : n.TakLijst) {
    if (!t || !In(t)) continue;
    const uint8_t soort = GetBranchKindCode(t);
    // The code comes from the object and may lie beyond the array; then the page is -1 and voeg
    // drops the row.
    const int32_t pagina = soort < takPagina.size() ? takPagina[soort] : -1;
    if (soort == tkKabel) {
      const auto& delen = static_cast<TKabel*>(t)->Kabeldelen;
      // One row per part, with the part's index in Deel: a cable of three parts gets rows 0, 1 and
      // 2 that share one object and start with the same mark. A cable without parts gets no row.
      for (size_t d = 0; d < delen.size(); ++d) voeg(pagina, t, static_cast<int32_t>(d), t->Selected);
    } else if (soort == tkVerbinding) {
      const auto& delen = static_cast<TVerbinding*>(t)->Verbindingdelen;
      for (size_t d = 0; d < delen.size(); ++d) voeg(pagina, t, static_cast<int32_t>(d), t->Selected);
    } else {
      voeg(pagina, t, -1, t->Selected);
    }
  }
  for (TDwTrafo* d : n.DwTrafoLijst)
    if (d && In(d)) voeg(dw, d, -1, d->Selected);
  for (TKnooppunt* k : n.KnoopLijst) {
    if (!k) continue;
    // The scope is tested on the element itself, so an element can have a row while its node has
    // none.
    for (TElement* e : k->ElementLijst) {
      if (!e || !In(e)) continue;
      const uint8_t soort = GetElementKindCode(e);
      voeg(soort < elementPagina.size() ? elementPagina[soort] : -1, e, -1, e->Selected);
    }
  }
  for (TSecundair* s : n.SecundairLijst) {
    if (!s || !In(s)) continue;
    const uint8_t soort = GetSecondaryKindCode(s);
    voeg(soort < secundairPagina.size() ? secundairPagina[soort] : -1, s, -1, s->Selected);
  }
  for (TTekst* t : n.TekstLijst)
    if (t && In(t)) voeg(tekst, t, -1, t->Selected);
  for (TKader* f : n.KaderLijst)
    if (f && In(f)) voeg(kader, f, -1, f->Selected);
  for (TGedrag* g : n.GedragLijst)
    if (g && !g->Deleted) voeg(gedrag, g, -1, false);
  for (TGroei* g : n.GroeiLijst)
    if (g && !g->Deleted) voeg(groei, g, -1, false);
  for (TPatroon* p : n.PatroonLijst)
    if (p && !p->Deleted) voeg(patroon, p, -1, false);
}

// An index outside the list changes nothing. The rows are not rebuilt, so the marks and the row
// order stay as they were, including the order left by an earlier sort.
void TSelecteerGeavanceerd::KiesRapport(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= rapporten_.size()) return;
  rapport_ = index;
  TBusyScope bezig;
  VulKolommen();
}

void TSelecteerGeavanceerd::VulKolommen() {
  const TReport* rapport = GekozenRapport();
  const bool complexAlsReeel = ReportOutputOptions.ComplexAsReal;
  // The cells show complex values as the report's options say.
  FormatComplexAsReal = complexAlsReeel;
  for (int32_t i = 0; i < GeavanceerdPaginaAantal; ++i) {
    const TGeavanceerdPagina& p = GeavanceerdPaginas()[static_cast<size_t>(i)];
    TGeavanceerdTabel& t = tabellen_[static_cast<size_t>(i)];
    t.Kolommen.clear();
    t.Tabel.Rechts.clear();
    t.Tabel.Kolommen.clear();
    t.Tabel.Breedtes.clear();
    // The sort mark belonged to a column that may be gone. The rows themselves are not put back in
    // their first order.
    t.Tabel.Sort = 0;
    if (rapport && catalogus_ && netwerk_ && !t.Tabel.Rijen.empty()) {
      const TAttribuutBoom& boom = catalogus_->Boom(p.Soort);
      // The columns take the order in which the report lists its numbers. Numbers that are unknown
      // in the tree, 0, groups and attributes that are not offered are passed over.
      for (const int32_t nummer : rapport->Lijst(p.Soort)) {
        const TAttribuutKnoop* knoop = FindTreeNodeByCode(boom, nummer);
        if (!knoop || nummer == 0) continue;
        const TAttribuutBeschrijving& d = knoop->Beschrijving;
        if (!GeavanceerdAangeboden(d, *netwerk_) || d.Soort == AttrGroep) continue;
        if (d.Soort == AttrKenmerken) {
          // The cast to TKardonObject below would be invalid for rows of behaviours, growths and
          // patterns.
          if (!IsNetwerkObject(p.Bron)) continue;
          std::vector<TKardonObject*> objecten;
          std::unordered_set<const void*> gezien;
          // Cables and connections have a row per part, so an object may occur several times; the
          // set lets it through once, at its first row.
          for (const TSelectieRij& r : t.Tabel.Rijen)
            if (gezien.insert(r.Object).second) objecten.push_back(static_cast<TKardonObject*>(r.Object));
          for (TAttribuutBeschrijving& k : MakeCharacteristicDescriptions(objecten)) {
            // One number in the report can expand to several columns here, one per description.
            // Heading, width, alignment and description are added together to keep the four lists
            // equally long.
            t.Tabel.Kolommen.push_back(k.Naam);
            t.Tabel.Breedtes.push_back(GeavanceerdKolomBreedte(k, complexAlsReeel));
            t.Tabel.Rechts.push_back(false);
            // Moved last, because the heading and the width are read from k above.
            t.Kolommen.push_back(std::move(k));
          }
          continue;
        }
        t.Tabel.Kolommen.push_back(knoop->Tekst);
        t.Tabel.Breedtes.push_back(GeavanceerdKolomBreedte(d, complexAlsReeel));
        t.Tabel.Rechts.push_back(IsRechts(d.Soort));
        t.Kolommen.push_back(d);
      }
    }
    // Called for a page without columns too, so that cells and keys of the previous report
    // disappear.
    VulCellen(i);
  }
}

// The casts rely on VulRijen having put objects of the page's own source in the rows. netwerk_ is
// dereferenced without a test, which holds because VulKolommen adds columns just when there is a
// network, and VulCellen comes here once per column.
void TSelecteerGeavanceerd::WaardeVan(const TGeavanceerdPagina& p, const TSelectieRij& rij,
                                      const TAttribuutBeschrijving& d, TAttribuutWaarde& v) const {
  const TNetwerk& n = *netwerk_;
  switch (p.Bron) {
    case gbKnooppunt:
      KnooppuntAttribuutWaarde(*static_cast<const TKnooppunt*>(rij.Object), d, n, v);
      break;
    case gbKabel: {
      const auto& kabel = *static_cast<const TKabel*>(rij.Object);
      // Part values use the index in Deel; a value of the whole cable is the same on each of its
      // rows. The at() throws if the cable has fewer parts by now than when the rows were made.
      if (IsKabeldeelKolom(d.Roepnummer))
        GetCablePartAttributeValue(*kabel.Kabeldelen.at(static_cast<size_t>(rij.Deel)), d, v);
      else
        GetCableAttributeValue(kabel, d, n, v);
      break;
    }
    case gbVerbinding: {
      const auto& verbinding = *static_cast<const TVerbinding*>(rij.Object);
      if (IsVerbindingdeelKolom(d.Roepnummer))
        GetConnectionPartAttributeValue(*verbinding.Verbindingdelen.at(static_cast<size_t>(rij.Deel)), d, n, v);
      else
        GetConnectionAttributeValue(verbinding, d, n, v);
      break;
    }
    case gbTak:
      GetBranchKindAttributeValue(*static_cast<const TTak*>(rij.Object), d, n, v);
      break;
    case gbDwTrafo:
      GetThreeWindingTransformerAttributeValue(*static_cast<const TDwTrafo*>(rij.Object), d, n, v);
      break;
    case gbElement:
      GetElementKindAttributeValue(*static_cast<const TElement*>(rij.Object), d, n, v);
      break;
    case gbSecundair:
      GetSecondaryKindAttributeValue(*static_cast<const TSecundair*>(rij.Object), d, n, v);
      break;
    case gbTekst:
      GetTextAttributeValue(*static_cast<const TTekst*>(rij.Object), d, n, v);
      break;
    case gbKader:
      GetFrameAttributeValue(*static_cast<const TKader*>(rij.Object), d, n, v);
      break;
    case gbGedrag:
      GetBehaviourAttributeValue(*static_cast<const TGedrag*>(rij.Object), d, v);
      break;
    case gbGroei:
      GetGrowthAttributeValue(*static_cast<const TGroei*>(rij.Object), d, v);
      break;
    case gbPatroon:
      GetPatternAttributeValue(*static_cast<const TPatroon*>(rij.Object), d, v);
      break;
  }
}

void TSelecteerGeavanceerd::VulCellen(int32_t pagina) {
  const TGeavanceerdPagina& p = GeavanceerdPaginas()[static_cast<size_t>(pagina)];
  TGeavanceerdTabel& t = tabellen_[static_cast<size_t>(pagina)];
  const size_t kolommen = t.Kolommen.size();
  // Keys are laid out like the cells, first by row and then by column, so that ColumnClick can
  // read Sleutels[row][column].
  t.Sleutels.assign(t.Tabel.Rijen.size(), {});
  TAttribuutWaarde v;
  for (size_t r = 0; r < t.Tabel.Rijen.size(); ++r) {
    TSelectieRij& rij = t.Tabel.Rijen[r];
    rij.Cellen.assign(kolommen, {});
    std::vector<TCelSleutel>& sleutels = t.Sleutels[r];
    sleutels.assign(kolommen, {});
    for (size_t k = 0; k < kolommen; ++k) {
      // A fresh value for each cell, so that nothing of the previous one remains when a getter
      // leaves a field unset.
      v = TAttribuutWaarde{};
      WaardeVan(p, rij, t.Kolommen[k], v);
      // The key must be taken before the text is moved out on the next line, since for reals
      // SleutelVan reads TrimmedString.
      sleutels[k] = SleutelVan(v);
      rij.Cellen[k] = std::move(v.TrimmedString);
    }
  }
}

// Both are needed: columns without rows or rows without columns leave nothing to show.
bool TSelecteerGeavanceerd::PaginaGebruikt(int32_t pagina) const {
  const TGeavanceerdTabel& t = Tabel(pagina);
  return !t.Kolommen.empty() && !t.Tabel.Rijen.empty();
}

void TSelecteerGeavanceerd::ColumnClick(int32_t pagina, int32_t kolom) {
  TGeavanceerdTabel& t = Tabel(pagina);
  if (kolom < 0 || static_cast<size_t>(kolom) >= t.Kolommen.size()) return;
  TBusyScope bezig;
  t.Tabel.Sort = KolomKlik(t.Tabel.Sort, kolom);
  // An odd Sort means ascending, an even one descending.
  const bool oplopend = t.Tabel.Sort % 2 == 1;
  const size_t k = static_cast<size_t>(kolom);
  // Decides between cell text and Getal. The kinds named here compare by number, the others by
  // their characters; a kind with numeric values that is missing here would put "10" before "9".
  const bool tekst = t.Kolommen[k].Soort != AttrAuto && t.Kolommen[k].Soort != AttrVast &&
                     t.Kolommen[k].Soort != AttrGeheel && t.Kolommen[k].Soort != AttrComplex &&
                     t.Kolommen[k].Soort != AttrDatum && t.Kolommen[k].Soort != AttrJaNee &&
                     t.Kolommen[k].Soort != AttrSchakelaar && t.Kolommen[k].Soort != AttrSchakelaars;
  // Sorts row numbers instead of rows, because three parallel lists must get the same new order
  // and the comparison reads them while sorting.
  std::vector<size_t> volgorde(t.Tabel.Rijen.size());
  std::iota(volgorde.begin(), volgorde.end(), size_t{0});
  std::stable_sort(volgorde.begin(), volgorde.end(), [&](size_t a, size_t b) {
    const int c = VergelijkCel(t.Sleutels[a][k], t.Tabel.Rijen[a].Cellen[k], t.Sleutels[b][k],
                               t.Tabel.Rijen[b].Cellen[k], tekst);
    // Descending turns the test around rather than the result, so equal rows keep their order in
    // both directions. Unavailable cells come first when ascending and last when descending.
    return oplopend ? c < 0 : c > 0;
  });
  std::vector<TSelectieRij> rijen;
  std::vector<std::vector<TCelSleutel>> sleutels;
  std::vector<bool> gekozen;
  rijen.reserve(volgorde.size());
  sleutels.reserve(volgorde.size());
  gekozen.reserve(volgorde.size());
  // Each old row number occurs once in volgorde, so no row is moved from twice. With the order 2,
  // 0, 1 the old row 2 becomes row 0 and takes its keys and its mark along.
  for (size_t i : volgorde) {
    rijen.push_back(std::move(t.Tabel.Rijen[i]));
    sleutels.push_back(std::move(t.Sleutels[i]));
    gekozen.push_back(t.Gekozen[i]);
  }
  t.Tabel.Rijen = std::move(rijen);
  t.Sleutels = std::move(sleutels);
  t.Gekozen = std::move(gekozen);
}

// Replaces the whole choice of the page: rows not named lose their mark, and numbers outside the
// table are ignored.
void TSelecteerGeavanceerd::ZetGekozen(int32_t pagina, const std::vector<int32_t>& rijen) {
  TGeavanceerdTabel& t = Tabel(pagina);
  t.Gekozen.assign(t.Tabel.Rijen.size(), false);
  for (int32_t r : rijen)
    if (r >= 0 && static_cast<size_t>(r) < t.Gekozen.size()) t.Gekozen[static_cast<size_t>(r)] = true;
}

// Ascending numbers in the present row order; after ColumnClick the same rows have other numbers.
std::vector<int32_t> TSelecteerGeavanceerd::GekozenRijen(int32_t pagina) const {
  const TGeavanceerdTabel& t = Tabel(pagina);
  std::vector<int32_t> rijen;
  for (size_t r = 0; r < t.Gekozen.size(); ++r)
    if (t.Gekozen[r]) rijen.push_back(static_cast<int32_t>(r));
  return rijen;
}

std::string TSelecteerGeavanceerd::KopieerGekozen(int32_t pagina) const {
  // The rows are handed over in table order, whatever the order in which they were chosen.
  return RijenAlsTabTekst(Tabel(pagina).Tabel, GekozenRijen(pagina));
}

void TSelecteerGeavanceerd::OKButtonClick(bool dubbelGeklikt) {
  TBusyScope bezig;
  std::unordered_set<const TGedrag*> gedragingen;
  std::unordered_set<const TGroei*> groeien;
  std::unordered_set<const TPatroon*> patronen;
  // Every object with a row: deselected first, then selected by any chosen row of it.
  for (int32_t i = 0; i < GeavanceerdPaginaAantal; ++i)
    if (IsNetwerkObject(GeavanceerdPaginas()[static_cast<size_t>(i)].Bron))
      for (const TSelectieRij& r : tabellen_[static_cast<size_t>(i)].Tabel.Rijen)
        static_cast<TKardonObject*>(r.Object)->Selected = false;
  // A second pass is necessary because of the part rows: with just part 1 of a three-part cable
  // chosen, deselecting in this same loop would clear the cable again at the row of part 2.
  // Objects without a row keep the selection they had.
  for (int32_t i = 0; i < GeavanceerdPaginaAantal; ++i) {
    const TGeavanceerdBron bron = GeavanceerdPaginas()[static_cast<size_t>(i)].Bron;
    const TGeavanceerdTabel& t = tabellen_[static_cast<size_t>(i)];
    for (size_t r = 0; r < t.Tabel.Rijen.size(); ++r) {
      if (r >= t.Gekozen.size() || !t.Gekozen[r]) continue;
      void* o = t.Tabel.Rijen[r].Object;
      // These three carry no Selected flag; they are collected, and the elements that use them are
      // looked up afterwards.
      if (bron == gbGedrag) gedragingen.insert(static_cast<const TGedrag*>(o));
      else if (bron == gbGroei) groeien.insert(static_cast<const TGroei*>(o));
      else if (bron == gbPatroon) patronen.insert(static_cast<const TPatroon*>(o));
      else static_cast<TKardonObject*>(o)->Selected = true;
    }
  }
  // The users of a chosen behaviour, growth or pattern are added.
  if (netwerk_ && (!gedragingen.empty() || !groeien.empty() || !patronen.empty()))
    for (TKnooppunt* k : netwerk_->KnoopLijst) {
      if (!k) continue;
      for (TElement* e : k->ElementLijst) {
        // Elements are added for their use of a chosen item even when their own row is unchosen,
        // but not outside the scope.
        if (!e || !In(e)) continue;
        const TGedrag* gedrag = nullptr;
        const TGroei* groei = nullptr;
        // Behaviour and growth are read for these two kinds of load alone; the pattern is tested
        // below for each kind of element.
        if (GetElementKindCode(e) == ekBelasting) {
          gedrag = static_cast<const TBelasting*>(e)->Gedrag;
          groei = static_cast<const TBelasting*>(e)->Groei;
        } else if (GetElementKindCode(e) == ekTrafoBel) {
          gedrag = static_cast<const TTrafoBel*>(e)->Gedrag;
          groei = static_cast<const TTrafoBel*>(e)->Groei;
        }
        if ((gedrag && gedragingen.count(gedrag)) || (groei && groeien.count(groei)) ||
            (e->Patroon && patronen.count(e->Patroon)))
          e->Selected = true;
      }
    }
  // Kept until the next FormShow resets it, so that it can still be read after this call.
  dubbelGeklikt_ = dubbelGeklikt;
}

}  // namespace wexa
