/*
 * Checks the data entered for a low-voltage network and builds that network, drawing included: a
 * source, two bars, a transformer and up to a fixed number of directions with cables and loads.
 * One set of data lives for the whole run of the program and is tested per direction and in
 * general. GetOut repeats the direction tests, compares the type pointers with the library and
 * then builds through TBouwer. Nodes, branches and protections are recorded in TGebouwd, so that
 * an exception halfway can be turned back. GetOut does not run CheckGeneral; that is left to the
 * caller.
 */
#include "core/windows/network/wizard.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/routering.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstposities.h"
#include "core/editing/standaarden.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/model/zoeken.h"
#include "core/typelib/typezoeken.h"
#include "platform/canvas.h"
#include "platform/errors.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

std::string Letter(int32_t d) { return std::string(1, static_cast<char>('A' + d - 1)); }

// Compares addresses and does not read the type itself, so that a pointer left from an earlier
// library can be tested. No type at all counts as known.
template <class T>
bool InBibliotheek(const T* type, const std::vector<T*>& lijst) {
  return !type || std::find(lijst.begin(), lijst.end(), type) != lijst.end();
}

// What one build made, so that a build that cannot finish takes it all back.
struct TGebouwd {
  TNetwerk& n;
  std::vector<TKnooppunt*> knopen;
  std::vector<TTak*> takken;
  std::vector<TSecundair*> secundair;
  TSheet* blad = nullptr;

  // Undoes the build from the outside in: protections before the branches that carry them,
  // branches before their nodes, the sheet last. Each object leaves its network list before it is
  // freed, so that no list keeps a pointer to freed memory.
  void TerugDraaien() {
    for (TSecundair* s : secundair) {
      std::erase(n.SecundairLijst, s);
      FreeSecondary(s);
    }
    for (TTak* t : takken) {
      std::erase(n.TakLijst, t);
      FreeBranch(t);
    }
    for (TKnooppunt* k : knopen) {
      std::erase(n.KnoopLijst, k);
      for (TElement* e : k->ElementLijst) FreeElement(e);
      k->ElementLijst.clear();
      k->FirstTakken.clear();
      k->SecTakken.clear();
      FreeNode(k);
    }
    if (blad) {
      std::erase(n.SheetLijst, blad);
      FreeSheet(blad);
    }
  }
};

// A node with its presentation on the new sheet.
struct TPlek {
  TKnooppunt* k = nullptr;
  TKnooppuntPresentatie* p = nullptr;
  explicit operator bool() const { return k != nullptr; }
};

// Creates the objects together with their presentation on blad. GetOut has to set blad before the
// first presentation is made and configuratie before the first RichtingKnoop, as both are read
// from here at each call.
struct TBouwer {
  const TWizardGegevens& g;
  TGebouwd& b;
  TSheet* blad = nullptr;
  int32_t configuratie = 0;

  TKnooppunt* Knoop(double unom, const std::string& naam) {
    TKnooppunt* k = CreateNode(&b.n);
    b.n.KnoopLijst.push_back(k);
    b.knopen.push_back(k);
    k->Unom = unom;
    k->Naam = naam;
    return k;
  }
  // The defaults go first and the wizard's own symbol, size and style over them; the other way
  // round the defaults could overwrite these. The text offsets come last, when symbol and size are
  // known.
  TKnooppuntPresentatie* Presentatie(TKnooppunt* k, int32_t x, int32_t y, TKnooppuntSymbool symbool, int32_t grootte) {
    TKnooppuntPresentatie* p = AddNodePresentation(k, blad, x, y);
    ApplyNodePresentationDefaults(*p);
    p->Symbool = symbool;
    p->Grootte = static_cast<int16_t>(grootte);
    p->Stijl = 0;
    SetDefaultNodeTextOffsets(*p, 0, true);
    return p;
  }
  // A node of a direction, with the earthing set of the wizard.
  TPlek RichtingKnoop(double unom, const std::string& naam, int32_t x, int32_t y) {
    TKnooppunt* k = Knoop(unom, naam);
    ApplyNodeEarthingSet(*k, configuratie);
    return {k, Presentatie(k, x, y, ksDichteCirkel, 1)};
  }
  // Ties a newly created branch into the network: its list, the branch lists of both end nodes,
  // and a presentation. The presentation gets its two ends before it is routed, and its route
  // before the texts are placed.
  template <class T>
  T* Tak(T* t, TKnooppuntPresentatie* a, TKnooppuntPresentatie* z) {
    b.n.TakLijst.push_back(t);
    b.takken.push_back(t);
    t->FirstKnoop->FirstTakken.push_back(t);
    t->SecKnoop->SecTakken.push_back(t);
    TTakPresentatie* p = AddBranchPresentation(t, blad);
    ApplyBranchPresentationDefaults(*p);
    p->FirstKnooppuntPresentatie = a;
    p->SecKnooppuntPresentatie = z;
    p->Stijl = 0;
    RouteBranchPresentation(*t, *p, 0);
    SetDefaultBranchTextOffsets(*t, *p, 0, true);
    return t;
  }
  // The presentation hangs on the first presentation of the branch, so drager has to have gone
  // through Tak before; otherwise this link stays null.
  void Secundair(TSecundair* s, TTak* drager) {
    s->Standaardiseerbaar = true;
    b.n.SecundairLijst.push_back(s);
    b.secundair.push_back(s);
    TSecundairPresentatie* p = AddSecondaryPresentation(s, blad);
    ApplySecondaryPresentationDefaults(*p);
    p->KardonObjectPresentatie = drager->Presentaties.empty() ? nullptr : drager->Presentaties.front();
    SetDefaultSecondaryTextOffsets(*s, *p, true);
  }
  // A fuse of the named type, else a breaker with that current protection; false when neither.
  bool Beveiliging(TTak* drager, int8_t zijde, const std::string& naam, double U, bool zekeringZonderType) {
    if (!naam.empty()) {
      if (const TSmeltveiligheidType* f = FindFuseTypeByNameAndUnom(naam, U, false)) {
        TSmeltVeiligheid* z = CreateFuse(&b.n, drager, zijde);
        CopyFuseType(*f, *z->SmeltveiligheidType);
        Secundair(z, drager);
        return true;
      }
      if (const TStroomType* st = FindCurrentProtectionTypeByName(naam)) {
        TVermogenSchakelaar* v = CreateCircuitBreaker(&b.n, drager, zijde);
        v->Stroom1 = true;
        if (!v->StroomType1) v->StroomType1 = new TStroomType();
        CopyCurrentProtectionType(*st, *v->StroomType1);
        Secundair(v, drager);
        return true;
      }
    }
    // Reached for an empty name as well as for one that is not found. GetOut passes true for the
    // first cable of a direction, which then gets a fuse without a type, and false for the
    // transformer, which then goes without a protection on that side.
    if (zekeringZonderType) Secundair(CreateFuse(&b.n, drager, zijde), drager);
    return zekeringZonderType;
  }
  void Patronen(TKabelSA& s) {
    if (!s.Belastingtype || s.Belastingtype->Naam.empty()) return;
    // Patroon is filled at places 1 and 2, the same numbers by which the profile names are asked.
    // A profile without a pattern of that name in this network leaves its place as it was.
    for (int k = 1; k <= 2; ++k) {
      std::string profiel;
      GetProfileNameForLoadType(s.Belastingtype->Naam, k, profiel);
      if (profiel.empty()) continue;
      if (TPatroon* p = FindLoadPatternByName(b.n, profiel)) s.Patroon[k] = p;
    }
  }
  TKabel* Kabel(TPlek a, TPlek z, const std::string& naam, double lengte, const TKabeltype* type) {
    TKabel* k = Tak(CreateCable(&b.n, a.k, z.k), a.p, z.p);
    k->Nieuw = true;
    k->Naam = naam;
    TKabeldeel* deel = AddCablePart(k, false);
    deel->Lengte = lengte;
    if (type) {
      // The part gets a type object of its own, filled from the library, so that the cable does
      // not hold a pointer into a library that may be read anew. The loads and lighting below do
      // the same.
      if (!deel->Kabeltype) deel->Kabeltype = new TKabeltype();
      CopyCableType(*type, *deel->Kabeltype);
    }
    return k;
  }
  void SA(TKabel* k, int32_t afstand, int32_t aantal, const TBelastingType* type, int32_t fasen) {
    if (aantal <= 0) return;
    TKabelSA* s = CreateCableSA();
    k->SAs.push_back(s);
    s->Afstand = static_cast<int16_t>(afstand);
    s->Aantal = static_cast<int16_t>(aantal);
    s->Fasen = static_cast<int8_t>(fasen);
    if (type) {
      if (!s->Belastingtype) s->Belastingtype = new TBelastingType();
      CopyLoadType(*type, *s->Belastingtype);
    }
    Patronen(*s);
  }
  void OV(TKabel* k, int32_t afstand, int32_t aantal, const TOVType* type, int32_t fasen) {
    if (aantal <= 0) return;
    TKabelOV* o = CreateCableOV();
    k->OVs.push_back(o);
    o->Afstand = static_cast<int16_t>(afstand);
    o->Aantal = static_cast<int16_t>(aantal);
    o->Fasen = static_cast<int8_t>(fasen);
    if (type) {
      if (!o->OVType) o->OVType = new TOVType();
      CopyOVType(*type, *o->OVType);
    }
  }
};

}  // namespace

void DrawWizardOverview(TCanvas& c, int32_t breedte, int32_t hoogte, bool takken) {
  c.SetPenColor(clBlack);
  c.SetPenWidth(1);
  c.SetPenStyle(psSolid);
  c.SetBrushStyle(bsClear);
  c.SetFontColor(clBlack);
  c.SetFontSize(7);
  auto punt = [&c](int32_t x, int32_t y) {
    c.SetBrushStyle(bsSolid);
    c.SetBrushColor(clBlack);
    c.Ellipse(x - 3, y - 3, x + 4, y + 4);
    c.SetBrushStyle(bsClear);
  };
  auto lijn = [&c](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
  };
  auto midden = [&c](int32_t x, int32_t y, const std::string& t) { c.TextOut(x - c.TextWidth(t) / 2, y, t); };
  // Five directions share the height; a direction needs room for its labels and branch below.
  const int32_t boven = 24, onder = takken ? 48 : 24;
  // Five rows have four gaps between them. A height of 272 with branches gives (272 - 24 - 48) / 4
  // = 50, which puts the rows at 24 to 224 and ym, the middle one, at 124. The lower bound of 1
  // keeps the rows in order when there is hardly any height.
  const int32_t stap = std::max<int32_t>(1, (hoogte - boven - onder) / 4);
  const int32_t ym = boven + 2 * stap;
  const int32_t lsX = std::min<int32_t>(170, breedte / 3);
  const int32_t plek = std::max<int32_t>(1, (breedte - lsX - 20) / WizardPosities);
  const int32_t h = c.TextHeight("A1a");
  // The source, the medium-voltage bar and the transformer, at the height of the middle direction.
  const int32_t msX = lsX / 3;
  c.Ellipse(4, ym - 12, 28, ym + 12);
  midden(16, ym - h / 2, "V");
  lijn(28, ym, msX, ym);
  c.SetPenWidth(3);
  lijn(msX, ym - stap / 2, msX, ym + stap / 2);
  c.SetPenWidth(1);
  const int32_t r = std::max<int32_t>(8, (lsX - msX) / 6);
  // The centres lie one radius apart, so that the two circles overlap as in the usual transformer
  // symbol. With lsX 170 and msX 56, r is 19, t1 is 104 and t2 is 123, and the lines meet the
  // circles at 85 and 142.
  const int32_t t1 = msX + (lsX - msX) / 2 - r / 2, t2 = t1 + r;  // the circles' centres
  lijn(msX, ym, t1 - r, ym);
  c.Ellipse(t1 - r, ym - r, t1 + r, ym + r);
  c.Ellipse(t2 - r, ym - r, t2 + r, ym + r);
  lijn(t2 + r, ym, lsX, ym);
  c.SetPenWidth(3);
  lijn(lsX, boven - 8, lsX, boven + 4 * stap + 8);
  c.SetPenWidth(1);
  for (int32_t d = 0; d < 5; ++d) {
    const int32_t y = boven + d * stap;
    const std::string letter(1, static_cast<char>('A' + d));
    lijn(lsX, y, lsX + WizardPosities * plek, y);
    for (int32_t p = 1; p <= WizardPosities; ++p) {
      const int32_t x = lsX + p * plek;
      punt(x, y);
      midden(x, y - h - 4, letter + std::to_string(p));
      if (!takken) continue;
      lijn(x, y, x, y + 22);
      punt(x, y + 22);
      midden(x, y + 27, letter + std::to_string(p) + "a");
    }
  }
}

// One set of data, made at the first call and kept, so that a later call finds what was last
// filled in. The initialiser works on its own n, because calling WizardGegevens from inside it
// would enter the same initialisation again.
TWizardGegevens& WizardGegevens() {
  static TWizardGegevens g = [] {
    TWizardGegevens n;
    ResetWizardTables(n);
    return n;
  }();
  return g;
}

// Clears only the two tables; the general data, such as the voltages, stay as they are. The phase
// choice comes from the program options, or is 4 while there are none.
void ResetWizardTables(TWizardGegevens& g) {
  TWizardBelastingPositie b;
  b.Fasen = b.SubFasen = ProgramOptions ? ProgramOptions->Wizard_Fasen : 4;
  for (auto& r : g.Belastingen) r.fill(b);
  for (auto& r : g.OV) r.fill(TWizardOVPositie{});
}

bool CheckDirection(const TWizardGegevens& g, int32_t d, std::string& melding) {
  if (d < 1 || d > WizardRichtingen) return true;
  for (int32_t p = 0; p < WizardPosities; ++p) {
    if (g.Soort == 0) {
      const TWizardBelastingPositie& e = g.Belastingen[d - 1][p];
      // A length and its cable type must both be there or both be absent: a length of 40 without a
      // type fails, and so does a type with length 0, while two empty fields pass. The same
      // pairing holds for the numbers and their types below.
      if ((e.Lengte > 0) != (e.Kabeltype != nullptr) || (e.SubLengte > 0) != (e.SubKabeltype != nullptr)) {
        melding = Vertaal("Kabeltype of lengte niet ingevuld.");
        return false;
      }
      if ((e.Aantal > 0) != (e.Belastingtype != nullptr) || (e.SubAantal > 0) != (e.SubBelastingtype != nullptr)) {
        melding = Vertaal("Belastingtype of aantal niet ingevuld.");
        return false;
      }
    } else {
      const TWizardOVPositie& e = g.OV[d - 1][p];
      if ((e.Lengte > 0) != (e.Kabeltype != nullptr)) {
        melding = Vertaal("Kabeltype of lengte niet ingevuld.");
        return false;
      }
      if ((e.Aantal1 > 0) != (e.OVType1 != nullptr) || (e.Aantal2 > 0) != (e.OVType2 != nullptr)) {
        melding = Vertaal("OV-type of aantal niet ingevuld.");
        return false;
      }
    }
  }
  return true;
}

// Stops at the first direction that fails and puts its letter before the message. Only the chosen
// number of directions is tested, so what was left in a direction beyond it does not matter.
bool CheckAllDirections(const TWizardGegevens& g, std::string& melding) {
  const int32_t n = std::clamp(g.AantalRichtingen, 0, WizardRichtingen);
  for (int32_t d = 1; d <= n; ++d) {
    std::string m;
    if (!CheckDirection(g, d, m)) {
      melding = Vertaal("Richting") + " " + Letter(d) + ": " + m;
      return false;
    }
  }
  return true;
}

bool CheckGeneral(const TWizardGegevens& g, TUserInterface& ui) {
  if (g.Sk2nom == 0) {
    ui.MessageDlg(Vertaal("Het kortsluitvermogen van de netvoeding is nul."), TMsgDlgType::mtError, mbOK);
    return false;
  }
  // Without a type there are no voltages to compare, so the user's answer is the result. GetOut
  // then places no transformer between the two bars.
  if (!g.Trafotype) {
    return ui.MessageDlg(Vertaal("Geen transformatortype gekozen.") + "\r\n" + Vertaal("Wilt u doorgaan?"),
                         TMsgDlgType::mtConfirmation, mbYesNo) == mrYes;
  }
  // The entered voltages are in volts and those of the type in kilovolts; the low one is a phase
  // voltage, hence the root of three. UnomLS 230 gives U2 = 0.398, so a type with 0.4 fits between
  // 0.319 and 0.478.
  const double U1 = g.UnomMS / 1000, U2 = std::sqrt(3.0) * g.UnomLS / 1000;
  const TTrafotype& t = *g.Trafotype;
  if (!(0.8 * U1 <= t.Unom1 && t.Unom1 <= 1.2 * U1 && 0.8 * U2 <= t.Unom2 && t.Unom2 <= 1.2 * U2)) {
    ui.MessageDlg(Vertaal("Het transformatortype past niet tussen de nonimale knooppuntspanningen."),
                  TMsgDlgType::mtError, mbOK);
    return false;
  }
  return true;
}

std::vector<TTrapstandItem> TapPositions(const TTrafotype& t) {
  std::vector<TTrapstandItem> items;
  // Tapmin may be the larger of the two, so the range is sorted first. It is also cut to -100 to
  // 100, and the loop stops at 101 entries even when that range holds more.
  const int32_t van = std::max<int32_t>(-100, std::min(t.Tapmin, t.Tapmax));
  const int32_t tot = std::min<int32_t>(100, std::max(t.Tapmin, t.Tapmax));
  for (int32_t tap = van; tap <= tot && items.size() < 101; ++tap) {
    // Counts the steps away from the nominal tap, with the sign turned when the numbering runs
    // downwards. With Unom1 10, Tapgrootte 0.25 and Tapnom 3, tap 1 gives k = -2 and 9500 V when
    // Tapmax is above Tapmin, and k = 2 and 10500 V when it is below.
    const int32_t k = t.Tapmax > t.Tapmin ? tap - t.Tapnom : t.Tapnom - tap;
    const double U = std::nearbyint((k * t.Tapgrootte + t.Unom1) * 1000);
    items.push_back({tap, std::to_string(tap) + "    (" + std::to_string(static_cast<int64_t>(U)) + " V)"});
  }
  return items;
}

bool GetOut(const TWizardGegevens& g, TNetwerk& n, std::string& reden) {
  reden.clear();
  const int32_t aantal = std::clamp(g.AantalRichtingen, 0, WizardRichtingen);
  // A page that failed its test may have been left by "Overslaan" and the wizard finished later
  // from the general page: every direction is tested before anything is built.
  if (!CheckAllDirections(g, reden)) return false;
  // The tables point into the type library, which may have been read anew since.
  bool bekend = InBibliotheek(g.Trafotype, TransformerTypes);
  // Both tables are tested whichever Soort is chosen, so an outdated type in the unused table also
  // refuses the build. This has to come before the first use of a type's contents below.
  for (int32_t d = 0; d < aantal; ++d)
    for (int32_t p = 0; p < WizardPosities; ++p) {
      const auto& e = g.Belastingen[d][p];
      const auto& o = g.OV[d][p];
      bekend = bekend && InBibliotheek(e.Kabeltype, CableTypes) && InBibliotheek(e.SubKabeltype, CableTypes) &&
               InBibliotheek(e.Belastingtype, LoadTypes) && InBibliotheek(e.SubBelastingtype, LoadTypes) &&
               InBibliotheek(o.Kabeltype, CableTypes) && InBibliotheek(o.OVType1, PublicLightingTypes) &&
               InBibliotheek(o.OVType2, PublicLightingTypes);
    }
  if (!bekend) {
    reden = Vertaal("De typebibliotheek is intussen opnieuw gelezen; kies de typen in de wizard opnieuw.");
    return false;
  }

  TGebouwd gebouwd{n};
  TBouwer b{g, gebouwd};
  try {
    TSheet* blad = CreateSheet(&n);
    gebouwd.blad = blad;
    n.SheetLijst.push_back(blad);
    blad->Naam = Vertaal("Blad") + " 1";
    SetDefaultSheetColour(*blad);
    b.blad = blad;
    if (!g.Trafotype && aantal == 0) return false;
    // The choice counts from 0 and the sets from 1: choice 2 becomes set 3, and a negative choice
    // becomes 0.
    b.configuratie = g.KnooppuntConfiguratie >= 0 ? g.KnooppuntConfiguratie + 1 : 0;
    const int32_t N = std::max(1, aantal);
    const int32_t G = DrawingGridStep;
    // The grid of the directions drawn twice as wide as the plain four units a metre and a
    // row per 240 units: the result texts of a node, of a cable's ends and of its middle are
    // each wider than a short cable at that scale, and the texts of a branch node would fill
    // the gap between two rows; with this room they find a free place beside their object.
    constexpr int32_t Ruimte = 2;

    TKnooppunt* ms = b.Knoop(g.UnomMS / 1000, Vertaal("MS"));
    TKnooppuntPresentatie* msP = b.Presentatie(ms, 13000, 15000, ksVerticaal, 4);
    msP->Dikte = 4;
    TNetvoeding* bron = CreateSource(ms);
    // Hung on the node at once, since TerugDraaien finds the source only through the node's
    // ElementLijst.
    ms->ElementLijst.push_back(bron);
    SetDefaultSourceValues(*bron);
    bron->Sk2nom = g.Sk2nom;
    TElementPresentatie* bronP = AddElementPresentation(bron, blad);
    ApplyElementPresentationDefaults(*bronP);
    bronP->KnooppuntPresentatie = msP;
    bronP->X = msP->X - 80;
    bronP->Y = msP->Y;
    bronP->Stijl = 0;
    SetDefaultElementTextOffsets(*bron, *bronP, true);

    // Rounded to whole volts before it becomes kilovolts: 230 gives 398.37, then 398 and so 0.398.
    const double uls = std::nearbyint(std::sqrt(3.0) * g.UnomLS) / 1000;
    TKnooppunt* ls = b.Knoop(uls, Vertaal("LS"));
    ApplyNodeEarthingSet(*ls, b.configuratie);
    ls->k_H1 = ls->k_H2 = ls->k_H3 = ls->k_H4 = 1;
    TKnooppuntPresentatie* lsP = b.Presentatie(ls, 13400, 15000, ksVerticaal, 12 * N * Ruimte);
    lsP->Dikte = 4;

    if (g.Trafotype) {
      TTrafo* t = b.Tak(CreateTransformer(&n, ms, ls), msP, lsP);
      SetDefaultTransformerValues(*t);
      if (!t->TrafoType) t->TrafoType = new TTrafotype();
      CopyTransformerType(*g.Trafotype, *t->TrafoType);
      t->Trapstand = static_cast<int16_t>(g.TrapstandGekozen ? g.Trapstand : g.Trafotype->Tapnom);
      for (int8_t zijde : {int8_t{1}, int8_t{2}}) {
        const double U = zijde == 1 ? ms->Unom : ls->Unom;
        std::string naam;
        GetProtectionTypeNameForTransformerType(g.Trafotype->Naam, naam, U);
        b.Beveiliging(t, zijde, naam, U, false);
      }
    }

    for (int32_t d = 1; d <= aantal; ++d) {
      const std::string L = Letter(d);
      // Spreads the rows evenly round the middle of the bar. With G 20 and three directions the
      // part in brackets is 240 * d - 480, so that they lie at -480, 0 and 480 from lsP->Y.
      const int32_t Yd = lsP->Y + Ruimte * (12 * G * d - 10 * (12 * N + 12));
      int32_t xOff = 0;
      TPlek vorige{ls, lsP};
      // Reads xOff at the moment of the call, so xOff has to be raised before a node is placed. It
      // counts in metres: 50 gives 4 * 2 * 50 = 400 units before snapping to the grid.
      auto x = [&] { return lsP->X + SnapToDrawingGrid(4 * Ruimte * xOff); };
      for (int32_t p = 1; p <= WizardPosities; ++p) {
        const double lengte = g.Soort == 0 ? g.Belastingen[d - 1][p - 1].Lengte : g.OV[d - 1][p - 1].Lengte;
        const TKabeltype* type = g.Soort == 0 ? g.Belastingen[d - 1][p - 1].Kabeltype : g.OV[d - 1][p - 1].Kabeltype;
        if (g.Soort != 0 && g.Soort != 1) break;
        TKabel* hoofd = nullptr;
        if (lengte > 0) {
          // The main line was interrupted at the position before, so it starts again at a new node
          // named after that position: with position 2 of direction A wholly empty, the cable of
          // position 3 runs from a separate A2 to A3.
          if (!vorige) {
            xOff += 3 * G;
            vorige = b.RichtingKnoop(ls->Unom, L + std::to_string(p - 1), x(), Yd);
          }
          // Nodes are drawn as far apart as the cable is long, but the first cable counts for at
          // least 20, which keeps the first node clear of the bar: a length of 5 gives 160 units
          // there instead of 40.
          xOff += std::max(static_cast<int32_t>(std::nearbyint(lengte)), p == 1 ? 20 : 0);
          TPlek eind = b.RichtingKnoop(ls->Unom, L + std::to_string(p), x(), Yd);
          const std::string naam = p == 1 ? "LS-" + L + "1" : L + std::to_string(p - 1) + "-" + L + std::to_string(p);
          hoofd = b.Kabel(vorige, eind, naam, lengte, type);
          if (g.Soort == 0) {
            const auto& e = g.Belastingen[d - 1][p - 1];
            b.SA(hoofd, e.Afstand, e.Aantal, e.Belastingtype, e.Fasen);
          } else {
            const auto& e = g.OV[d - 1][p - 1];
            b.OV(hoofd, e.Afstand1, e.Aantal1, e.OVType1, e.Fasen1);
            b.OV(hoofd, e.Afstand2, e.Aantal2, e.OVType2, e.Fasen2);
          }
          if (p == 1) {
            std::string naamBev;
            if (type) GetProtectionTypeNameForCableType(type->Naam, naamBev);
            b.Beveiliging(hoofd, 1, naamBev, hoofd->FirstKnoop->Unom, true);
          }
          vorige = eind;
        } else {
          vorige = {};
        }
        if (g.Soort == 0) {
          const auto& e = g.Belastingen[d - 1][p - 1];
          if (e.SubLengte > 0) {
            // A branch can be filled in where the main line has no cable. Its node then becomes
            // vorige, so that a cable at the next position starts from it and not from a second
            // node of the same name.
            if (!vorige) {
              xOff += 3 * G;
              vorige = b.RichtingKnoop(ls->Unom, L + std::to_string(p), x(), Yd);
            }
            // The branch node and its cable keep their default text offsets like every other
            // object: the sheet's text placement moves those clear of the main line's texts,
            // where offsets of their own would stay put as if the user had set them.
            TPlek tak = b.RichtingKnoop(ls->Unom, L + std::to_string(p) + "a", vorige.p->X, Yd + 6 * G * Ruimte);
            TKabel* sub = b.Kabel(vorige, tak, L + std::to_string(p) + "-" + L + std::to_string(p) + "a", e.SubLengte,
                                  e.SubKabeltype);
            b.SA(sub, e.SubAfstand, e.SubAantal, e.SubBelastingtype, e.SubFasen);
          }
        }
      }
    }
    return true;
  } catch (const std::exception& e) {
    // Takes back the sheet and all that was recorded on it, so that the caller is not left with
    // half a network, and hands over the exception's text as the reason.
    gebouwd.TerugDraaien();
    reden = e.what();
    return false;
  }
}

}  // namespace wexa
