// The cable dialog's pages of loads and generation along the cable.
#include <algorithm>
#include <cmath>

#include "core/drawing/kabelbelastingen.h"
#include "core/editing/klembord.h"
#include "core/editing/standaarden.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/warmtepomp.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/typetesten.h"
#include "core/typelib/typevergelijk.h"
#include "core/windows/editors/frbelasting.h"
#include "core/windows/editors/frelement.h"
#include "core/windows/editors/kabeldialoog.h"
#include "core/windows/editors/poorten.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Ties the controls of the cable dialog to the loads and generators held by the cable under edit,
// W.Edit. KoppelPaginas gives the controls their ranges and the item pages their callbacks;
// ToonPaginas then points the pages at the cable's vectors and fills lists and rows. Ordinary
// loads follow their own path: selecting one shows its values and keeps the unrounded figures in
// afgeleid_, and editing reads changed fields back and rewrites the row. The item pages store
// single fields through Wijzig. While controls are being filled, settingUp_, or a page's own
// SettingUp, keeps handlers from writing half-shown values back.
std::array<double*, 12> Waarden(TKabelBelasting& b) {
  return {&b.Pa, &b.Qa, &b.Pb, &b.Qb, &b.Pc, &b.Qc, &b.Pab, &b.Qab, &b.Pac, &b.Qac, &b.Pbc, &b.Qbc};
}

// The cell shows active power alone, times 1000: p 0.012 becomes 12. It stays blank when both
// parts are zero, so a purely reactive load shows a zero and can be told from an absent one.
std::string Vermogen(double p, double q) { return p == 0 && q == 0 ? std::string() : FormatFloatDecimals(0, false, 1000 * p); }

// Options 1 and 2 both show the profile controls. Without loaded program options the value counts
// as 2, so the controls are shown.
bool ProfielOptie() {
  const uint8_t o = ProgramOptions ? ProgramOptions->ProfielenInFormulieren : 2;
  return o == 1 || o == 2;
}

// A null growth or pattern gives an empty text, so the row builders need no test of their own.
std::string NaamVan(const TGroei* g) { return g ? g->Naam : std::string(); }
std::string NaamVan(const TPatroon* p) { return p ? p->Naam : std::string(); }

// The entry whose text equals the name; none when there is none.
int32_t IndexVanNaam(const TKeuze& k, const std::string& naam) { return naam.empty() ? -1 : k.IndexVanTekst(naam); }

// A profile is named only when its yearly consumption is not zero. With consumptions 3500 and 0
// the text is the first name; with both filled it is "A/B", or just "A" when the two profiles
// share a name. A missing load type counts as two zeros and gives an empty text.
std::string SAProfielTekst(const TKabelSA& sa) {
  const TBelastingType* t = sa.Belastingtype;
  const double j1 = t ? t->JaarVerbruik[1] : 0, j2 = t ? t->JaarVerbruik[2] : 0;
  const std::string n1 = NaamVan(sa.Patroon[1]), n2 = NaamVan(sa.Patroon[2]);
  if (j1 == 0 && j2 == 0) return {};
  if (j1 == 0) return n2;
  if (j2 == 0) return n1;
  return n1 == n2 ? n1 : n1 + "/" + n2;
}

// A stored number outside the list gives an empty cell instead of reading past the end.
std::string ListItem(const std::vector<std::string>& lijst, int32_t i) {
  return i >= 0 && i < static_cast<int32_t>(lijst.size()) ? Vertaal(lijst[static_cast<size_t>(i)]) : std::string();
}

// The position in these lists is the number stored in a lamp's Fasen, so entries can't be
// reordered or inserted without changing the meaning of existing cables. OV.Maak relies on h1-N
// being position 4.
const std::vector<std::string> OVFaseNamen = {"L1/L2/L3-N", "L1-N", "L2-N", "L3-N", "h1-N", "h2-N", "h3-N", "h4-N"};
const std::vector<std::string> OVFasenNamen = {"L1-L2-L3", "L1-L2", "L1-L3", "L2-L3"};

}  // namespace

// ---- Pages set up ----

void TKabelDialoog::KoppelPaginas() {
  // BelastingRij delivers its cells in this order, and the change handlers address single cells by
  // number: 0 for the distance, 7 for G, 8 for the growth and 9 for the profile. Moving a column
  // means changing those places too.
  Belastingen.Kolommen = {"Afstand", "L1-N", "L2-N", "L3-N", "L1-L2", "L1-L3", "L2-L3", "G", "Groei", "Profiel"};
  // The position chosen here is cast straight to TBelastingGedragSoort when a load is read back,
  // so the order has to follow that enumeration.
  for (const char* g : {"constante stroom", "constant vermogen", "constante impedantie"}) Gedrag.Voeg(Vertaal(g));
  BelastingAfstand.Zet("Afstand", 0, 100);
  BelastingG.Zet("Gelijktijdigheid", 0, 1);
  // Name and range are provisional: ToonBelastingWaarden sets them again for the quantities on
  // view, such as a cos phi in the second field.
  for (auto& rij : BelastingWaarde)
    for (TGetalInvoer& e : rij) e.Zet("P", -1000000, 1000000);
  // Both lists get the same texts in the same order, since the index is stored as Fasen and the
  // rows look it up again in CableSAPhaseNames.
  for (const std::string& f : CableSAPhaseNames()) {
    SAFasen.Voeg(Vertaal(f));
    PVFasen.Voeg(Vertaal(f));
  }
  for (const std::string& f : OVFaseNamen) OVFase.Voeg(f);
  for (const std::string& f : OVFasenNamen) OVFasen.Voeg(f);
  // Loading an item selects by the value of Soort, while reading back goes through the text and
  // HeatPumpKindFromText. The order must therefore match the enumeration, and the texts must be
  // ones that function recognises.
  for (TWarmtepompsoort s : {wps1kW, wpsGrond, wpsLucht}) {
    std::string t;
    GetHeatPumpKindText(s, t);
    WarmtepompSoort.Voeg(t);
  }
  // List position and TWoningtype value are the same number, 0 to 5; reading back is a plain cast
  // of the index.
  for (int32_t w = 0; w <= 5; ++w) {
    std::string t;
    GetDwellingTypeText(static_cast<TWoningtype>(w), t);
    WarmtepompWoningType.Voeg(t);
  }
  // The standard classes come first, so positions 0 to 5 can be translated through
  // DwellingLoadClasses. Other yearly figures are added behind them by Laadpunt.Laad, and
  // LaadpuntTypeCode depends on that split.
  for (int32_t c : DwellingLoadClasses) LaadpuntType.Voeg(DwellingLoadClassText(c) + "\t");
  // Mode 0 means a power entered directly, mode 1 a class from the type list.
  LaadpuntModus.Voeg("P");
  LaadpuntModus.Voeg(Vertaal("Type"));
  SAAfstand.Zet("Afstand", 0, 100);
  SAAantal.Zet("Aantal", 0, 1000);
  WoningRa.Zet("Ra", 0, 1000);
  OVAfstand.Zet("Afstand", 0, 100);
  OVAantal.Zet("Aantal", 0, 1000);
  PVAfstand.Zet("Afstand", 0, 100);
  PVAantal.Zet("Aantal", 0, 1000);
  PVPnom.Zet("Pnom", 0, 100000000);
  PVOrientatie.Zet("Oriëntatie", -360, 360);
  PVTilt.Zet("Helling", 0, 90);
  PVCosref.Zet("Cos phi", -1, 1);
  PVSchaling.Zet("Schaling", 0, 100000);
  WarmtepompAfstand.Zet("Afstand", 0, 100);
  WarmtepompAantal.Zet("Aantal", 0, 1000);
  WarmtepompOppervlakte.Zet("Oppervlakte", 0, 500);
  WarmtepompCosinus.Zet("Cos phi", 0.5, 1);
  LaadpuntAfstand.Zet("Afstand", 0, 100);
  LaadpuntAantal.Zet("Aantal", 0, 1000);
  LaadpuntP.Zet("P", 0, 1000);
  KokenAfstand.Zet("Afstand", 0, 100);
  KokenAantal.Zet("Aantal", 0, 1000);
  KokenP.Zet("P", 0, 1000);

  // There are six headings but Cellen returns five cells: the distance in the first column is not
  // among them. The other item pages are built the same way.
  SA.Lijst.Kolommen = {"Afstand", "Aantal", "Type", "Fase(n)", "Groei", "Profiel(en)"};
  SA.Cellen = [](const TKabelSA& s) {
    return std::vector<std::string>{std::to_string(s.Aantal), s.Belastingtype ? s.Belastingtype->Naam : std::string(),
                                    ListItem(CableSAPhaseNames(), s.Fasen), NaamVan(s.Groei), SAProfielTekst(s)};
  };
  SA.Activeer = [this](bool aan) {
    for (TBediening* b : std::initializer_list<TBediening*>{&SAAfstand, &SAAantal, &BelastingType, &SAFasen, &SAGroei,
                                                             &SAPatroon1, &SAPatroon2})
      b->Actief = aan;
  };
  // A null item means that nothing is selected; the controls then show neutral values such as
  // distance 50 and number 0, together with the default growth and profiles.
  SA.Laad = [this](const TKabelSA* s) {
    SAAfstand.Schrijf(s ? s->Afstand : 50);
    SAAantal.Schrijf(s ? s->Aantal : 0);
    // The type is looked up by name because each item holds its own copy of it, so its pointer
    // would not match an entry of the list.
    BelastingType.Kies(s && s->Belastingtype ? IndexVanNaam(BelastingType, s->Belastingtype->Naam) : -1);
    SAFasen.Kies(s ? s->Fasen : 0);
    SAGroei.Kies(SAGroei.IndexVan(s ? s->Groei : DefaultLoadGrowth()));
    SAPatroon1.Kies(SAPatroon1.IndexVan(s ? s->Patroon[1] : DefaultLoadPattern()));
    SAPatroon2.Kies(SAPatroon2.IndexVan(s ? s->Patroon[2] : DefaultLoadPattern()));
    ZetSAOnderschriften(s);
  };
  SA.Maak = [] {
    TKabelSA* s = CreateCableSA();
    SetDefaultCableConnectionPhases(*s);
    return s;
  };
  SA.Vrij = FreeCableSA;

  OV.Lijst.Kolommen = {"Afstand", "Aantal", "Type", "Fase(n)"};
  OV.Cellen = [this](const TKabelOV& o) {
    // The same Fasen number means different conductors for the two kinds of lamp: 1 is L1-N for a
    // phase-to-neutral type and L1-L2 for a phase-to-phase type. The type must be judged before
    // the number can be turned into text.
    const bool ff = o.OVType && OVFaseFase(*o.OVType);
    return std::vector<std::string>{std::to_string(o.Aantal), o.OVType ? o.OVType->Naam : std::string(),
                                    ListItem(ff ? OVFasenNamen : OVFaseNamen, o.Fasen)};
  };
  OV.Activeer = [this](bool aan) {
    for (TBediening* b : std::initializer_list<TBediening*>{&OVAfstand, &OVAantal, &OVType, &OVFase, &OVFasen})
      b->Actief = aan;
  };
  OV.Laad = [this](const TKabelOV* o) {
    OVAfstand.Schrijf(o ? o->Afstand : 50);
    OVAantal.Schrijf(o ? o->Aantal : 0);
    OVType.Kies(o && o->OVType ? IndexVanNaam(OVType, o->OVType->Naam) : -1);
    // Both phase lists are set, each falling back to its first entry when the number doesn't fit:
    // Fasen 6 selects h3-N here and position 0 in the phase-to-phase list. ToonOVGroep then
    // decides which of the two is visible, using the type selected just above.
    OVFase.Kies(o && o->Fasen >= 0 && o->Fasen <= 7 ? o->Fasen : 0);
    OVFasen.Kies(o && o->Fasen >= 0 && o->Fasen <= 3 ? o->Fasen : 0);
    ToonOVGroep(o);
    UpdateOVtypeImage();
  };
  OV.Maak = [this] {
    TKabelOV* o = CreateCableOV();
    // On a cable whose h1 is drawn, new lamps hang on h1.
    if (Schema().Rijen[5].Zichtbaar) o->Fasen = 4;
    return o;
  };
  // Builds a separate lamp from what the controls show. A field whose text can't be read leaves
  // the value that CreateCableOV gave.
  OV.UitBedieningen = [this] {
    TKabelOV* o = CreateCableOV();
    int32_t v = 0;
    if (OVAfstand.Status(v) != TEditStatus::Invalid) o->Afstand = static_cast<int16_t>(v);
    if (OVAantal.Status(v) != TEditStatus::Invalid) o->Aantal = static_cast<int16_t>(v);
    o->Fasen = static_cast<int8_t>(OVFasen.Zichtbaar ? OVFasen.Index : OVFase.Index);
    // The type's contents are copied into the lamp's own type object. Keeping the list's pointer
    // instead would tie the lamp to entries that ToonPaginas may destroy when it rebuilds
    // eigenOVType_.
    if (const TOVType* t = OVType.Object()) *o->OVType = *t;
    return o;
  };
  OV.Vrij = FreeCableOV;

  PV.Lijst.Kolommen = {"Afstand", "Aantal", "Pnom", "Oriëntatie", "Helling", "Cos phi", "Fase(n)"};
  PV.Cellen = [](const TKabelPV& p) {
    // Pnom is stored a factor 1000 smaller than it is shown: 0.003 appears as 3. Loading,
    // UitBedieningen and Wijzig use the same factor and have to stay in step.
    return std::vector<std::string>{std::to_string(p.Aantal), FormatFloatAuto(p.Pnom * 1000), FormatFloatAuto(p.Orientatie),
                                    FormatFloatAuto(p.Helling), FormatFloatAuto(p.Cosref),
                                    ListItem(CableSAPhaseNames(), p.Fasen)};
  };
  PV.Activeer = [this](bool aan) {
    for (TBediening* b : std::initializer_list<TBediening*>{&PVAfstand, &PVAantal, &PVPnom, &PVOrientatie, &PVTilt,
                                                             &PVCosref, &PVFasen})
      b->Actief = aan;
  };
  PV.Laad = [this](const TKabelPV* p) {
    PVAfstand.Schrijf(p ? p->Afstand : 50);
    PVAantal.Schrijf(p ? p->Aantal : 0);
    PVPnom.Schrijf(p ? p->Pnom * 1000 : 0);
    PVOrientatie.Schrijf(p ? p->Orientatie : 180);
    PVTilt.Schrijf(p ? p->Helling : 30);
    PVCosref.Schrijf(p ? p->Cosref : 1);
    PVFasen.Kies(p ? p->Fasen : 0);
  };
  PV.Maak = CreateCablePV;
  PV.UitBedieningen = [this] {
    TKabelPV* p = CreateCablePV();
    int32_t i = 0;
    double v = 0;
    if (PVAfstand.Status(i) != TEditStatus::Invalid) p->Afstand = static_cast<int16_t>(i);
    if (PVAantal.Status(i) != TEditStatus::Invalid) p->Aantal = static_cast<int16_t>(i);
    if (PVPnom.Status(v) != TEditStatus::Invalid) p->Pnom = v / 1000;
    if (PVOrientatie.Status(v) != TEditStatus::Invalid) p->Orientatie = v;
    if (PVTilt.Status(v) != TEditStatus::Invalid) p->Helling = v;
    if (PVCosref.Status(v) != TEditStatus::Invalid) p->Cosref = v;
    // An empty selection has index -1, which is stored as phase choice 0.
    p->Fasen = static_cast<int8_t>(std::max(0, PVFasen.Index));
    return p;
  };
  PV.Vrij = FreeCablePV;

  Warmtepomp.Lijst.Kolommen = {"Afstand", "Aantal", "Soort", "Woningtype", "Opp.", "Cos phi", "Profiel", "Pnom"};
  // The last cell is not a field of the item but is calculated from it by
  // GetCableHeatPumpLoadPower. Changes to the fields used there can alter it, which is a reason to
  // rebuild the whole row after an edit.
  Warmtepomp.Cellen = [](const TKabelWarmtepomp& w) {
    std::string soort, woning;
    GetHeatPumpKindText(w.Soort, soort);
    GetDwellingTypeText(w.Woningtype, woning);
    return std::vector<std::string>{std::to_string(w.Aantal),           soort,
                                    woning,                             FormatFloatAuto(w.Woonoppervlakte),
                                    FormatFloatAuto(w.Cosnom),          NaamVan(w.Patroon),
                                    FormatPowerForDisplay(GetCableHeatPumpLoadPower(w))};
  };
  Warmtepomp.Activeer = [this](bool aan) {
    for (TBediening* b : std::initializer_list<TBediening*>{&WarmtepompAfstand, &WarmtepompAantal, &WarmtepompSoort,
                                                             &WarmtepompWoningType, &WarmtepompOppervlakte,
                                                             &WarmtepompCosinus, &WarmtepompPatroon})
      b->Actief = aan;
  };
  Warmtepomp.Laad = [this](const TKabelWarmtepomp* w) {
    WarmtepompAfstand.Schrijf(w ? w->Afstand : 50);
    WarmtepompAantal.Schrijf(w ? w->Aantal : 0);
    WarmtepompSoort.Kies(w ? w->Soort : 0);
    WarmtepompWoningType.Kies(w ? w->Woningtype : 0);
    WarmtepompOppervlakte.Schrijf(w ? w->Woonoppervlakte : 125);
    WarmtepompCosinus.Schrijf(w ? w->Cosnom : 1);
    WarmtepompPatroon.Kies(WarmtepompPatroon.IndexVan(w ? w->Patroon : DefaultLoadPattern()));
  };
  Warmtepomp.Maak = CreateCableHeatPump;
  Warmtepomp.UitBedieningen = [this] {
    TKabelWarmtepomp* w = CreateCableHeatPump();
    int32_t i = 0;
    double v = 0;
    if (WarmtepompAfstand.Status(i) != TEditStatus::Invalid) w->Afstand = static_cast<int16_t>(i);
    if (WarmtepompAantal.Status(i) != TEditStatus::Invalid) w->Aantal = static_cast<int16_t>(i);
    w->Soort = HeatPumpKindFromText(WarmtepompSoort.Gekozen());
    // Without a selection the item keeps the dwelling type from CreateCableHeatPump; casting -1
    // would give a value outside the list.
    if (WarmtepompWoningType.Index >= 0) w->Woningtype = static_cast<TWoningtype>(WarmtepompWoningType.Index);
    if (WarmtepompOppervlakte.Status(v) != TEditStatus::Invalid) w->Woonoppervlakte = v;
    if (WarmtepompCosinus.Status(v) != TEditStatus::Invalid) w->Cosnom = v;
    if (WarmtepompPatroon.Object()) w->Patroon = WarmtepompPatroon.Object();
    return w;
  };
  Warmtepomp.Vrij = FreeCableHeatPump;

  Laadpunt.Lijst.Kolommen = {"Afstand", "Aantal", "P / type", "Profiel"};
  // V decides how a charge point is described: at 0 or below its power P counts and is shown with
  // the unit, above 0 V is the load class and P is not shown.
  Laadpunt.Cellen = [](const TKabelLaadpunt& l) {
    return std::vector<std::string>{
        std::to_string(l.Aantal),
        l.V <= 0 ? FormatPowerForDisplay(l.P) + " " + GetActivePowerUnitText() : DwellingLoadClassText(l.V),
        NaamVan(l.Patroon)};
  };
  Laadpunt.Activeer = [this](bool aan) {
    for (TBediening* b : std::initializer_list<TBediening*>{&LaadpuntAfstand, &LaadpuntAantal, &LaadpuntModus,
                                                             &LaadpuntP, &LaadpuntType, &LaadpuntPatroon})
      b->Actief = aan;
  };
  Laadpunt.Laad = [this](const TKabelLaadpunt* l) {
    LaadpuntAfstand.Schrijf(l ? l->Afstand : 50);
    LaadpuntAantal.Schrijf(l ? l->Aantal : 0);
    LaadpuntP.Schrijf(l ? ConvertPowerToDisplayUnit(l->P) : 0);
    LaadpuntPatroon.Kies(LaadpuntPatroon.IndexVan(l ? l->Patroon : DefaultLoadPattern()));
    // Finds the list entry for the stored class. A value among the six standard classes gives its
    // position. Another value, say 2750 if it is not standard, becomes the text "2750 kWh", which
    // is looked up first and added when absent, so selecting the same item again doesn't lengthen
    // the list.
    int32_t type = -1;
    if (l && l->V > 0) {
      for (int32_t i = 0; i < 6; ++i)
        if (DwellingLoadClasses[static_cast<size_t>(i)] == l->V) type = i;
      if (type < 0) {
        const std::string eigen = std::to_string(l->V) + " kWh";
        type = LaadpuntType.IndexVanTekst(eigen);
        if (type < 0) type = LaadpuntType.Voeg(eigen);
      }
    }
    LaadpuntType.Kies(type);
    // With no item selected the mode stays as it was.
    if (l) LaadpuntModus.Kies(l->V > 0 ? 1 : 0);
    // Comes last because LaadpuntModusClick writes to the item as well as enabling the right
    // field. In type mode it stores the class read from the type list, so if that list still
    // showed the previous item, this item's V would be overwritten.
    LaadpuntModusClick();
  };
  Laadpunt.Maak = CreateCableChargePoint;
  Laadpunt.UitBedieningen = [this] {
    TKabelLaadpunt* l = CreateCableChargePoint();
    int32_t i = 0;
    double v = 0;
    if (LaadpuntAfstand.Status(i) != TEditStatus::Invalid) l->Afstand = static_cast<int16_t>(i);
    if (LaadpuntAantal.Status(i) != TEditStatus::Invalid) l->Aantal = static_cast<int16_t>(i);
    // Power and class exclude each other: the mode decides which control is read, and the other
    // field keeps the value of the new item.
    if (LaadpuntModus.Index == 0 && LaadpuntP.Status(v) != TEditStatus::Invalid) l->P = ConvertPowerFromDisplayUnit(v);
    if (LaadpuntModus.Index == 1) l->V = LaadpuntTypeCode();
    if (LaadpuntPatroon.Object()) l->Patroon = LaadpuntPatroon.Object();
    return l;
  };
  Laadpunt.Vrij = FreeCableChargePoint;

  Koken.Lijst.Kolommen = {"Afstand", "Aantal", "P"};
  Koken.Cellen = [](const TKabelKoken& k) {
    return std::vector<std::string>{std::to_string(k.Aantal), FormatPowerForDisplay(k.P)};
  };
  Koken.Activeer = [this](bool aan) {
    for (TBediening* b : std::initializer_list<TBediening*>{&KokenAfstand, &KokenAantal, &KokenP}) b->Actief = aan;
  };
  Koken.Laad = [this](const TKabelKoken* k) {
    KokenAfstand.Schrijf(k ? k->Afstand : 50);
    KokenAantal.Schrijf(k ? k->Aantal : 0);
    // Powers are stored in the model's unit and edited in the display unit. The conversion here is
    // undone by ConvertPowerFromDisplayUnit in both UitBedieningen and Wijzig.
    KokenP.Schrijf(k ? ConvertPowerToDisplayUnit(k->P) : 0);
  };
  Koken.Maak = CreateCableCooking;
  Koken.UitBedieningen = [this] {
    TKabelKoken* k = CreateCableCooking();
    int32_t i = 0;
    double v = 0;
    if (KokenAfstand.Status(i) != TEditStatus::Invalid) k->Afstand = static_cast<int16_t>(i);
    if (KokenAantal.Status(i) != TEditStatus::Invalid) k->Aantal = static_cast<int16_t>(i);
    if (KokenP.Status(v) != TEditStatus::Invalid) k->P = ConvertPowerFromDisplayUnit(v);
    return k;
  };
  Koken.Vrij = FreeCableCooking;
}

// With alleenRijen set, only the rows and the selected distances are refreshed, and selection and
// lists stay as they are. Otherwise every list is refilled and the first ordinary load, if there
// is one, is selected.
void TKabelDialoog::ToonPaginas(bool alleenRijen) {
  TKabel& k = *W.Edit;
  // The pages work directly on the vectors of the edited cable, without a copy. The pointers are
  // set on each call, before any row is built.
  SA.Items = &k.SAs;
  OV.Items = &k.OVs;
  PV.Items = &k.PVs;
  Warmtepomp.Items = &k.Warmtepompen;
  Laadpunt.Items = &k.Laadpunten;
  Koken.Items = &k.Kokens;
  if (alleenRijen) {
    // The rows again, the selection kept; the selected item's distance shown anew.
    settingUp_ = true;
    // Both lengths are checked, so rows are neither read nor written beyond the shorter of the two
    // lists.
    for (size_t i = 0; i < k.Belastingen.size() && i < Belastingen.Rijen.size(); ++i)
      Belastingen.Rijen[i] = BelastingRij(*k.Belastingen[i]);
    if (const TKabelBelasting* b = GeselecteerdeBelasting()) BelastingAfstand.Schrijf(b->Afstand);
    settingUp_ = false;
    // One generic lambda serves all six pages, whose item types differ but share Items, Lijst, Rij
    // and Geselecteerd.
    auto rijen = [](auto& pagina, TGeheelInvoer& afstand) {
      for (size_t i = 0; i < pagina.Items->size() && i < pagina.Lijst.Rijen.size(); ++i)
        pagina.Lijst.Rijen[i] = pagina.Rij(*(*pagina.Items)[i]);
      if (const auto* item = pagina.Geselecteerd()) afstand.Schrijf(item->Afstand);
    };
    rijen(SA, SAAfstand);
    rijen(OV, OVAfstand);
    rijen(PV, PVAfstand);
    rijen(Warmtepomp, WarmtepompAfstand);
    rijen(Laadpunt, LaadpuntAfstand);
    rijen(Koken, KokenAfstand);
    return;
  }
  const bool profielen = ProfielOptie();
  Patroon.Zichtbaar = SAPatroon1.Zichtbaar = SAPatroon2.Zichtbaar = PVPatroon.Zichtbaar = WarmtepompPatroon.Zichtbaar =
      LaadpuntPatroon.Zichtbaar = profielen;
  const TNetwerk& n = *W.ThisNetwerk;
  // Growth and profile lists must be filled before a load or item is selected, because selecting
  // looks up the position of its growth and profile in them.
  VulGroeiLijst(Groei, n, nullptr);
  VulGroeiLijst(SAGroei, n, nullptr);
  for (TObjectLijst<TPatroon>* p : {&Patroon, &SAPatroon1, &SAPatroon2, &PVPatroon, &WarmtepompPatroon, &LaadpuntPatroon})
    VulProfielLijst(*p, n, nullptr);
  FillBelastingListView();
  BelastingListViewSelectItem(Belastingen.Rijen.empty() ? -1 : 0);
  // Load types and lamp types: preferred first, then the others, then the items' own.
  BelastingType.Leeg();
  eigenBelastingType_.clear();
  for (const bool voorkeur : {true, false})
    for (TBelastingType* t : LoadTypes)
      if (t && t->Voorkeur == voorkeur) BelastingType.Voeg(t->Naam, t);
  // An item may carry a type that equals none in the library. A copy is then added so that it can
  // still be shown and chosen, with eigenBelastingType_ owning it. Since added entries take part
  // in the test, two items with the same unknown type yield one entry.
  for (const TKabelSA* s : k.SAs)
    if (s->Belastingtype && std::none_of(BelastingType.Objecten.begin(), BelastingType.Objecten.end(),
                                         [&](const TBelastingType* t) { return AreLoadTypesEqual(*t, *s->Belastingtype); })) {
      eigenBelastingType_.push_back(std::make_unique<TBelastingType>(*s->Belastingtype));
      BelastingType.Voeg(s->Belastingtype->Naam, eigenBelastingType_.back().get());
    }
  OVType.Leeg();
  eigenOVType_.clear();
  for (const bool voorkeur : {true, false})
    for (TOVType* t : PublicLightingTypes)
      if (t && t->Voorkeur == voorkeur) OVType.Voeg(t->Naam, t);
  for (const TKabelOV* o : k.OVs) {
    // The comparison needs a string argument; its contents are not used here.
    std::string d;
    if (o->OVType && std::none_of(OVType.Objecten.begin(), OVType.Objecten.end(),
                                  [&](const TOVType* t) { return ComparePublicLightingTypes(*t, *o->OVType, d); })) {
      eigenOVType_.push_back(std::make_unique<TOVType>(*o->OVType));
      OVType.Voeg(o->OVType->Naam, eigenOVType_.back().get());
    }
  }
  // The pages are filled after the type lists, as loading the selected item looks up its type by
  // name in them.
  SA.Vul();
  WoningAarding.Aan = k.WoningAarding;
  WoningRa.Schrijf(k.WoningRa);
  OV.Vul();
  OVKopieren.Actief = !k.OVs.empty();
  OVPlakken.Actief = !CopiedLightingItems().empty();
  PVSchaling.Schrijf(k.PVSchaling);
  PVPatroon.Kies(PVPatroon.IndexVan(k.PVPatroon));
  PV.Vul();
  Warmtepomp.Vul();
  Laadpunt.Vul();
  Koken.Vul();
  // Pages 1 and 3 stand in for each other: when the open one has no items and the other has, the
  // dialog moves to the filled one. If both are empty or both filled, the choice stays, and other
  // page numbers are left alone.
  if (BelastingPagina == 1 && k.SAs.empty() && !k.OVs.empty()) BelastingPagina = 3;
  else if (BelastingPagina == 3 && !k.SAs.empty() && k.OVs.empty()) BelastingPagina = 1;
}

// ---- Ordinary loads ----

std::vector<std::string> TKabelDialoog::BelastingRij(const TKabelBelasting& b) const {
  return {std::to_string(b.Afstand) + " %", Vermogen(b.Pa, b.Qa), Vermogen(b.Pb, b.Qb), Vermogen(b.Pc, b.Qc),
          Vermogen(b.Pab, b.Qab), Vermogen(b.Pac, b.Qac), Vermogen(b.Pbc, b.Qbc), FormatFloatAuto(b.G),
          NaamVan(b.Groei), NaamVan(b.Patroon)};
}

// Gives null when nothing is selected or the index lies outside the cable's loads. Handlers use
// this as their guard and then index Belastingen.Rijen with the same number, so the rows and
// W.Edit->Belastingen must keep equal length and order.
TKabelBelasting* TKabelDialoog::GeselecteerdeBelasting() const {
  const auto& l = W.Edit->Belastingen;
  const int32_t i = Belastingen.Geselecteerd;
  return i >= 0 && i < static_cast<int32_t>(l.size()) ? l[static_cast<size_t>(i)] : nullptr;
}

void TKabelDialoog::FillBelastingListView() {
  Belastingen.Rijen.clear();
  for (const TKabelBelasting* b : W.Edit->Belastingen) Belastingen.Rijen.push_back(BelastingRij(*b));
}

// Works out five figures for each of the six connections, then shows two of them according to the
// group's form: 0 is P and Q, 1 is P and cos phi, 2 is S and cos phi, 3 is current and cos phi.
// The first group is phase to neutral, the second phase to phase. Callers set settingUp_ around
// it.
void TKabelDialoog::ToonBelastingWaarden(const TKabelBelasting& b) {
  const double unom = Unom1();
  const double standaardCos = ProgramOptions ? ProgramOptions->Wexa_DefaultBelastingCos : 1;
  const double pq[6][2] = {{b.Pa, b.Qa}, {b.Pb, b.Qb}, {b.Pc, b.Qc}, {b.Pab, b.Qab}, {b.Pac, b.Qac}, {b.Pbc, b.Qbc}};
  for (int32_t groep = 0; groep < 2; ++groep) {
    int32_t& form = groep == 0 ? FaseBelastingFormNr : FaseFaseBelastingFormNr;
    // Phase-to-neutral loads see the line voltage divided by the square root of three: a nominal
    // 400 gives about 230.9.
    const double u = groep == 0 ? unom / Wortel3 : unom;
    for (int32_t i = groep * 3; i < groep * 3 + 3; ++i) {
      auto& a = afgeleid_[static_cast<size_t>(i)];
      // For P 0.003 and Q 0.004 the entries become 3, 4, apparent power 5, the matching current
      // and cos phi 0.6.
      a[0] = 1000 * pq[i][0];
      a[1] = 1000 * pq[i][1];
      a[2] = std::sqrt(a[0] * a[0] + a[1] * a[1]);
      // Apparent power takes the sign of P, so generation remains visible as a negative value in
      // forms 2 and 3. P -3 and Q 4 give S -5 and cos phi 0.6, and multiplying them returns -3.
      if (a[0] < 0) a[2] = -a[2];
      a[3] = StroomBijSpanning(a[2], u);
      // Without power there is no cos phi to calculate, so the default from the options is shown,
      // or 1 when there are no options.
      a[4] = a[2] != 0 ? a[0] / a[2] : standaardCos;
      // P with cos phi can't express a purely reactive load: P is 0 and Q can't be derived from
      // it. The group moves on to S with cos phi, where Q 4 shows as 4 and 0. As form refers to
      // the member, the change also holds for loads selected later.
      if (form == 1 && a[0] == 0 && a[1] != 0) form = 2;
    }
    const TBelastingVorm& v = BelastingVorm(form);
    (groep == 0 ? FaseValueLabel1 : FaseFaseValueLabel1).Tekst = v.Kolom1;
    (groep == 0 ? FaseValueLabel2 : FaseFaseValueLabel2).Tekst = v.Kolom2;
    (groep == 0 ? FaseSymmetrisch : FaseFaseSymmetrisch).Aan = false;
    for (int32_t i = groep * 3; i < groep * 3 + 3; ++i) {
      const auto& a = afgeleid_[static_cast<size_t>(i)];
      auto& e = BelastingWaarde[static_cast<size_t>(i)];
      e[0].Zet(v.Naam1, -1000000, 1000000);
      e[1].Zet(v.Naam2, v.Min2, v.Max2);
      // Rounding affects the display alone. The full values stay in afgeleid_, and
      // ReadBelastingWaarden takes over fields marked as changed, so looking at a load doesn't
      // round it.
      e[0].Schrijf(RoundToDecimalPlaces(2, form <= 1 ? a[0] : form == 2 ? a[2] : a[3]));
      e[1].Schrijf(form == 0 ? RoundToDecimalPlaces(2, a[1]) : RoundToDecimalPlaces(3, a[4]));
    }
    // Symmetry is not stored but recognised from equal values, so a new load with all zeros counts
    // as symmetric.
    const bool sym = groep == 0 ? AreThreeDoublesEqual(b.Pa, b.Pb, b.Pc) && AreThreeDoublesEqual(b.Qa, b.Qb, b.Qc)
                                : AreThreeDoublesEqual(b.Pab, b.Pac, b.Pbc) && AreThreeDoublesEqual(b.Qab, b.Qac, b.Qbc);
    (groep == 0 ? FaseSymmetrisch : FaseFaseSymmetrisch).Aan = sym;
    // SymmetrischClick ends in ValueEditExit, which does nothing while settingUp_ is set. Without
    // that flag the fields would be read back after the first group, while the second could still
    // show another load's values.
    SymmetrischClick(groep == 1);
  }
}

// Writes the changed fields back into the load, using the current form of each group. Whatever the
// user did not touch is taken from the load itself or from the unrounded afgeleid_.
void TKabelDialoog::ReadBelastingWaarden(TKabelBelasting& b) {
  // During an OK run the shared okGang_ collects the outcome of the reading; at other times a
  // local one takes its place and is dropped afterwards.
  TOkGang los;
  TOkGang& ok = okGang_ ? *okGang_ : los;
  const double unom = Unom1();
  // The pointers come in pairs in the same order as the rows of BelastingWaarde: row i has P at 2i
  // and Q at 2i + 1, so row 4, L1-L3, uses 8 and 9.
  const std::array<double*, 12> w = Waarden(b);
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t form = i < 3 ? FaseBelastingFormNr : FaseFaseBelastingFormNr;
    const double u = i < 3 ? unom / Wortel3 : unom;
    auto& e = BelastingWaarde[static_cast<size_t>(i)];
    const auto& a = afgeleid_[static_cast<size_t>(i)];
    const double x = e[0].Lees(ok), y = e[1].Lees(ok);
    const bool cx = e[0].Gewijzigd, cy = e[1].Gewijzigd;
    double& p = *w[static_cast<size_t>(2 * i)];
    double& q = *w[static_cast<size_t>(2 * i + 1)];
    switch (form) {
      case 0:
        if (cx) p = x / 1000;
        if (cy) q = y / 1000;
        break;
      case 1:
        if (cx) p = x / 1000;
        // A new cos phi recalculates Q from the P just stored. If P alone changes, the old cos phi
        // is kept: going from P 3 to 6 at cos phi 0.6 takes Q from 4 to 8.
        if (cy) q = QFromPCos(y, p);
        else if (cx) q = QFromPCos(a[4], p);
        break;
      default: {
        // With both fields untouched the load is left exactly as it was, without a round trip
        // through S and cos phi.
        if (!cx && !cy) break;
        // Forms 2 and 3 both go through apparent power; an entered current is first multiplied by
        // the voltage. With u 0.2, a current of 10 and cos phi 0.5, s is 2 and p becomes 0.001. A
        // field that wasn't changed contributes its unrounded value.
        const double s = cx ? (form == 3 ? x * u : x) : a[2];
        const double c = cy ? y : a[4];
        p = s / 1000 * c;
        q = QFromSCos(c, s / 1000);
        break;
      }
    }
  }
  // Done after all rows are read, so the first connection wins over whatever the locked rows held.
  if (FaseSymmetrisch.Aan) {
    b.Pb = b.Pc = b.Pa;
    b.Qb = b.Qc = b.Qa;
  }
  if (FaseFaseSymmetrisch.Aan) {
    b.Pac = b.Pbc = b.Pab;
    b.Qac = b.Qbc = b.Qab;
  }
}

// Shows one load, or neutral values when the row doesn't exist. It does not save the load selected
// before: the selection changes at once, so pending edits must be stored first with
// BelastingListViewChanging.
void TKabelDialoog::BelastingListViewSelectItem(int32_t rij) {
  settingUp_ = true;
  Belastingen.Geselecteerd = rij >= 0 && rij < static_cast<int32_t>(Belastingen.Rijen.size()) ? rij : -1;
  const TKabelBelasting* b = GeselecteerdeBelasting();
  BelastingBewerkbaar.Actief = b != nullptr;
  for (TBediening* c : std::initializer_list<TBediening*>{&BelastingAfstand, &BelastingG, &Groei, &Gedrag, &Patroon,
                                                           &FaseSymmetrisch, &FaseFaseSymmetrisch})
    c->Actief = b != nullptr;
  for (auto& rij2 : BelastingWaarde)
    for (TGetalInvoer& e : rij2) e.Actief = b != nullptr;
  if (b) {
    BelastingAfstand.Schrijf(b->Afstand);
    BelastingG.Schrijf(b->G);
    Groei.Kies(Groei.IndexVan(b->Groei));
    Gedrag.Kies(b->GedragSoort);
    Patroon.Kies(Patroon.IndexVan(b->Patroon));
    ToonBelastingWaarden(*b);
  } else {
    BelastingAfstand.Schrijf(50);
    BelastingG.Schrijf(1);
    Groei.Kies(Groei.IndexVan(DefaultLoadGrowth()));
    Gedrag.Kies(0);
    Patroon.Kies(Patroon.IndexVan(DefaultLoadPattern()));
    for (auto& rij2 : BelastingWaarde)
      for (TGetalInvoer& e : rij2) e.Schrijf(0);
  }
  // The flag is cleared rather than restored, so a caller that had set it itself finds it off
  // after this call.
  settingUp_ = false;
}

// Stores all fields of the selected load. It has to run while the old row is still selected,
// because the target is found through the selection.
void TKabelDialoog::BelastingListViewChanging() {
  TKabelBelasting* b = GeselecteerdeBelasting();
  if (settingUp_ || !b) return;
  // The same choice as in ReadBelastingWaarden, so that distance and G report to the same OK run
  // as the powers.
  TOkGang los;
  TOkGang& ok = okGang_ ? *okGang_ : los;
  const int32_t afstand = BelastingAfstand.Lees(ok);
  if (BelastingAfstand.Gewijzigd) b->Afstand = static_cast<int16_t>(afstand);
  const double g = BelastingG.Lees(ok);
  if (BelastingG.Gewijzigd) b->G = g;
  // A growth or pattern the lists do not hold (one marked deleted) stays the load's.
  if (Groei.Object()) b->Groei = Groei.Object();
  if (Patroon.Object()) b->Patroon = Patroon.Object();
  if (Gedrag.Index >= 0) b->GedragSoort = static_cast<TBelastingGedragSoort>(Gedrag.Index);
  ReadBelastingWaarden(*b);
  Belastingen.Rijen[static_cast<size_t>(Belastingen.Geselecteerd)] = BelastingRij(*b);
}

// Stores the power fields alone. afgeleid_ is not recalculated here, so repeated reading starts
// from the figures last shown and does not build one change upon another.
void TKabelDialoog::ValueEditExit() {
  TKabelBelasting* b = GeselecteerdeBelasting();
  if (settingUp_ || !b) return;
  ReadBelastingWaarden(*b);
  Belastingen.Rijen[static_cast<size_t>(Belastingen.Geselecteerd)] = BelastingRij(*b);
}

void TKabelDialoog::Weergave(bool faseFase) {
  TKabelBelasting* b = GeselecteerdeBelasting();
  if (!b) return;
  // Reading comes before the form changes, since the form tells what the typed numbers mean.
  // Afterwards a current would be taken for an active power, for instance.
  ReadBelastingWaarden(*b);
  int32_t& form = faseFase ? FaseFaseBelastingFormNr : FaseBelastingFormNr;
  // Steps through 0, 1, 2, 3 and back to 0. For a purely reactive load the step to 1 ends at 2,
  // because ToonBelastingWaarden passes over that form.
  form = (form + 1) % 4;
  settingUp_ = true;
  ToonBelastingWaarden(*b);
  settingUp_ = false;
}

// With the box on, the second and third rows of the group are locked and follow the first.
// Switching it off unlocks them with the copied values still in place as a starting point. Nothing
// is enabled when no load is selected.
void TKabelDialoog::SymmetrischClick(bool faseFase) {
  const bool aan = (faseFase ? FaseFaseSymmetrisch : FaseSymmetrisch).Aan;
  const size_t eerste = faseFase ? 3 : 0;
  for (size_t i = eerste + 1; i <= eerste + 2; ++i)
    for (TGetalInvoer& e : BelastingWaarde[i]) e.Actief = !aan && GeselecteerdeBelasting() != nullptr;
  EersteRijGewijzigd(faseFase);
  ValueEditExit();
}

// Copies texts for display while the first row is being typed. The stored values of the other two
// rows are made equal separately, at the end of ReadBelastingWaarden.
void TKabelDialoog::EersteRijGewijzigd(bool faseFase) {
  if (!(faseFase ? FaseFaseSymmetrisch : FaseSymmetrisch).Aan) return;
  const size_t eerste = faseFase ? 3 : 0;
  for (size_t i = eerste + 1; i <= eerste + 2; ++i)
    for (size_t j = 0; j < 2; ++j) {
      TGetalInvoer& e = BelastingWaarde[i][j];
      e.Tekst = BelastingWaarde[eerste][j].Tekst;
    }
}

void TKabelDialoog::NieuwBelastingSpeedButtonClick() {
  // The current load is stored before the selection moves to the new one, as selecting doesn't
  // save. The new load then belongs to the cable's vector, and load and row are appended together
  // to keep their positions equal.
  BelastingListViewChanging();
  TKabelBelasting* b = CreateCableLoad();
  W.Edit->Belastingen.push_back(b);
  Belastingen.Rijen.push_back(BelastingRij(*b));
  BelastingListViewSelectItem(static_cast<int32_t>(Belastingen.Rijen.size()) - 1);
}

void TKabelDialoog::VerwijderBelastingSpeedButtonClick() {
  TKabelBelasting* b = GeselecteerdeBelasting();
  if (!b) return;
  const int32_t i = Belastingen.Geselecteerd;
  auto& l = W.Edit->Belastingen;
  // The load leaves both the vector and the rows before it is freed, so neither list refers to a
  // freed object.
  l.erase(l.begin() + i);
  Belastingen.Rijen.erase(Belastingen.Rijen.begin() + i);
  FreeCableLoad(b);
  Belastingen.Geselecteerd = -1;
  // The next load moves into the freed position; after removing the last row, the one before it is
  // taken. Deleting row 2 of three selects row 1, and deleting the sole load gives -1, which shows
  // the neutral values.
  BelastingListViewSelectItem(std::min<int32_t>(i, static_cast<int32_t>(Belastingen.Rijen.size()) - 1));
}

void TKabelDialoog::BelastingAfstandEditChange() {
  TKabelBelasting* b = GeselecteerdeBelasting();
  int32_t v = 0;
  // Runs while a number may be half typed: unreadable text and values outside 0 to 100 leave the
  // load and its row unchanged until the entry makes sense again.
  if (settingUp_ || !b || BelastingAfstand.Status(v) == TEditStatus::Invalid || v < 0 || v > 100) return;
  b->Afstand = static_cast<int16_t>(v);
  Belastingen.Rijen[static_cast<size_t>(Belastingen.Geselecteerd)][0] = std::to_string(v) + " %";
}

void TKabelDialoog::GEditChange() {
  if (settingUp_ || !GeselecteerdeBelasting()) return;
  // Only the cell follows the typing, with the raw text. The load's own G is set later by
  // BelastingListViewChanging, which also rebuilds the row from the stored value.
  Belastingen.Rijen[static_cast<size_t>(Belastingen.Geselecteerd)][7] = BelastingG.Tekst;
}

void TKabelDialoog::GroeiComboBoxClick() {
  TKabelBelasting* b = GeselecteerdeBelasting();
  // With no object behind the choice, the load keeps its growth; PatroonComboBoxClick treats the
  // profile likewise.
  if (settingUp_ || !b || !Groei.Object()) return;
  b->Groei = Groei.Object();
  Belastingen.Rijen[static_cast<size_t>(Belastingen.Geselecteerd)][8] = NaamVan(b->Groei);
}

void TKabelDialoog::PatroonComboBoxClick() {
  TKabelBelasting* b = GeselecteerdeBelasting();
  if (settingUp_ || !b || !Patroon.Object()) return;
  b->Patroon = Patroon.Object();
  Belastingen.Rijen[static_cast<size_t>(Belastingen.Geselecteerd)][9] = NaamVan(b->Patroon);
}

// ---- Zeduvu-Zedezuzu ----

void TKabelDialoog::ZetSAOnderschriften(const TKabelSA* sa) {
  // The captions follow the signs of the type's two yearly consumptions: negative is generation,
  // positive is load and zero means not applicable. Without a type the neutral captions with
  // numbers are used.
  const TBelastingType* t = sa ? sa->Belastingtype : nullptr;
  if (!t) {
    SAGroeiLabel.Tekst = Vertaal("Groei");
    SAPatroonLabel1.Tekst = Vertaal("Profiel") + " 1";
    SAPatroonLabel2.Tekst = Vertaal("Profiel") + " 2";
    return;
  }
  const auto teken = [](double x) { return x < 0 ? -1 : x > 0 ? 1 : 0; };
  const int32_t s1 = teken(t->JaarVerbruik[1]), s2 = teken(t->JaarVerbruik[2]);
  // Growth follows the sign of the first consumption, whatever the second is.
  SAGroeiLabel.Tekst = s1 < 0 ? Vertaal("Opwekgroei")
                              : s1 > 0 ? Vertaal("Belastinggroei") : Vertaal("Groei") + " " + Vertaal("(n.v.t.)");
  const auto label = [](int32_t s, int32_t ander, const char* nr) {
    std::string l = Vertaal(s < 0 ? "Opwekprofiel" : s > 0 ? "Belastingprofiel" : "Profiel");
    // A number is added when the captions would otherwise be the same, or when the consumption is
    // zero. With 3500 and -2000 they read Belastingprofiel and Opwekprofiel; with two positive
    // values, Belastingprofiel 1 and 2; with a second value of 0, that one becomes Profiel 2
    // (n.v.t.).
    if (s == 0 || s == ander) l += nr;
    if (s == 0) l += " " + Vertaal("(n.v.t.)");
    return l;
  };
  SAPatroonLabel1.Tekst = label(s1, s2, " 1");
  SAPatroonLabel2.Tekst = label(s2, s1, " 2");
}

void TKabelDialoog::BelastingTypeComboBoxClick() {
  TKabelSA* s = SA.Geselecteerd();
  const TBelastingType* t = BelastingType.Object();
  if (SA.SettingUp || !s || !t) return;
  *s->Belastingtype = *t;
  ZetSAOnderschriften(s);
  // When the options hold a table of load types, growth and both profiles are derived from the
  // name of the new type. A name that isn't in the list leaves the current choice, and each Wijzig
  // call then passes the choice on to the item.
  if (ProgramOptions && ProgramOptions->LS_SAP_Belastingtypen.Count() > 0) {
    std::string naam;
    GetSAPGrowth(t->Naam, naam);
    if (const int32_t i = IndexVanNaam(SAGroei, naam); i >= 0) SAGroei.Kies(i);
    Wijzig(TVeld::SAGroei);
    GetProfileNameForLoadType(t->Naam, 1, naam);
    if (const int32_t i = IndexVanNaam(SAPatroon1, naam); i >= 0) SAPatroon1.Kies(i);
    Wijzig(TVeld::SAPatroon1);
    GetProfileNameForLoadType(t->Naam, 2, naam);
    if (const int32_t i = IndexVanNaam(SAPatroon2, naam); i >= 0) SAPatroon2.Kies(i);
    Wijzig(TVeld::SAPatroon2);
  }
  // The row is rewritten even when no table applies, because the type name, and possibly the
  // profile text, has changed.
  SA.Herschrijf();
}

// ---- Lighting ----

bool TKabelDialoog::OVFaseFase(const TOVType& t) const { return t.Unom >= 0.8 * Unom1(); }

// The type chosen in the list goes before the lamp's own, so the right phase list appears while a
// new type is being picked. With neither available, the phase-to-neutral list is shown.
void TKabelDialoog::ToonOVGroep(const TKabelOV* ov) {
  const TOVType* t = OVType.Object();
  if (!t && ov) t = ov->OVType;
  // A type counts as phase to phase from 80 percent of the cable's nominal voltage: at 400 the
  // limit is 320, so a 400 type qualifies and a 230 type does not.
  const bool ff = t && OVFaseFase(*t);
  OVFasen.Zichtbaar = ff;
  OVFase.Zichtbaar = !ff;
}

void TKabelDialoog::UpdateOVtypeImage() {
  const std::string pad = TypeAfbeelding(OVType.Gekozen());
  OVtypeImage.Zichtbaar = !pad.empty();
  OVtypeImage.Tekst = pad;
  // The file name keeps its last value when the chosen type has no picture; just the image itself
  // is hidden then.
  if (!pad.empty()) OVtypePictureFileNaam = pad;
}

void TKabelDialoog::OVTypeComboBoxClick() {
  TKabelOV* o = OV.Geselecteerd();
  if (!OV.SettingUp && o && OVType.Object()) {
    *o->OVType = *OVType.Object();
    // The visible phase list is settled first, then OVFaseClick stores the index of that list.
    // Changing from phase to neutral to phase to phase would otherwise leave a number such as 6,
    // which has no meaning in the shorter list.
    ToonOVGroep(o);
    OVFaseClick();
    OV.Herschrijf();
  }
  UpdateOVtypeImage();
}

void TKabelDialoog::OVFaseClick() {
  // The visible list supplies the number, as the hidden one may hold a position that belongs to
  // the other kind of lamp.
  OV.Wijzig([this](TKabelOV& o) {
    if (OVFase.Zichtbaar && OVFase.Index >= 0) o.Fasen = static_cast<int8_t>(OVFase.Index);
    if (OVFasen.Zichtbaar && OVFasen.Index >= 0) o.Fasen = static_cast<int8_t>(OVFasen.Index);
  });
}

void TKabelDialoog::KopieerOVSpeedButtonClick() {
  CopyLightingItems(*W.Edit);
  OVPlakken.Actief = !CopiedLightingItems().empty();
}

void TKabelDialoog::PlakOVSpeedButtonClick() {
  // Rows are added for lamps from this old count onwards, which relies on PasteLightingItems
  // appending at the end. If nothing was pasted, the selection stays; otherwise the last new lamp
  // is selected.
  const size_t voor = W.Edit->OVs.size();
  PasteLightingItems(*W.Edit);
  for (size_t i = voor; i < W.Edit->OVs.size(); ++i) OV.Lijst.Rijen.push_back(OV.Rij(*W.Edit->OVs[i]));
  if (W.Edit->OVs.size() > voor) OV.Selecteer(static_cast<int32_t>(OV.Lijst.Rijen.size()) - 1);
  OVKopieren.Actief = !W.Edit->OVs.empty();
}

// ---- Charge points ----

int32_t TKabelDialoog::LaadpuntTypeCode() const {
  // Turns the list choice into the stored class: no choice gives 0, the first six positions are
  // looked up, and added entries are read from their text. There the last four characters, " kWh",
  // are cut off, so "2750 kWh" gives 2750.
  const int32_t i = LaadpuntType.Index;
  if (i < 0) return 0;
  if (i < 6) return DwellingLoadClasses[static_cast<size_t>(i)];
  const std::string t = LaadpuntType.Items[static_cast<size_t>(i)];
  return ParseIntegerOrZero(t.size() > 4 ? t.substr(0, t.size() - 4) : t);
}

void TKabelDialoog::LaadpuntModusClick() {
  // Any mode other than 1 counts as power, including no choice. One of the two value fields is
  // then enabled, provided an item is selected.
  const bool p = LaadpuntModus.Index != 1;
  const bool rij = Laadpunt.Geselecteerd() != nullptr;
  LaadpuntP.Actief = p && rij;
  LaadpuntType.Actief = !p && rij;
  TKabelLaadpunt* l = Laadpunt.Geselecteerd();
  if (!l) return;
  if (p) {
    // While filling the page the edit shows the point's own power: nothing to read back.
    double v = 0;
    if (!Laadpunt.SettingUp && LaadpuntP.Status(v) != TEditStatus::Invalid) l->P = ConvertPowerFromDisplayUnit(v);
    // Clearing V is what marks the point as given by power, since Laad and Cellen both judge by V.
    // The other branch clears P, so a point doesn't carry two descriptions at once.
    l->V = 0;
  } else {
    l->V = LaadpuntTypeCode();
    l->P = 0;
  }
  Laadpunt.Herschrijf();
}

void TKabelDialoog::LaadpuntTypeComboBoxClick() {
  // The class alone is replaced; P was already set to 0 when the mode changed to type.
  Laadpunt.Wijzig([this](TKabelLaadpunt& l) { l.V = LaadpuntTypeCode(); });
}

// ---- Single fields of the item pages ----

void TKabelDialoog::Wijzig(TVeld veld) {
  // Whole numbers reach the item only when they are readable and within the range set in
  // KoppelPaginas; otherwise the old value stays. The widest of these ranges ends at 1000, so the
  // later cast to int16_t loses nothing.
  auto geheel = [](TGeheelInvoer& e, auto zet) {
    int32_t v = 0;
    const TEditStatus s = e.Status(v);
    if (s == TEditStatus::Invalid || s == TEditStatus::TooLarge || s == TEditStatus::TooSmall) return false;
    zet(v);
    return true;
  };
  // Real numbers must also be marked as changed. The edit may show a converted or shortened value,
  // and storing that unasked would replace the more exact one in the item.
  auto getal = [](TGetalInvoer& e, auto zet) {
    double v = 0;
    const TEditStatus s = e.Status(v);
    if (s == TEditStatus::Invalid || s == TEditStatus::TooLarge || s == TEditStatus::TooSmall || !e.Gewijzigd) return false;
    zet(v);
    return true;
  };
  auto i16 = [](int32_t v) { return static_cast<int16_t>(v); };
  switch (veld) {
    case TVeld::SAAfstand: SA.Wijzig([&](TKabelSA& s) { geheel(SAAfstand, [&](int32_t v) { s.Afstand = i16(v); }); }); break;
    case TVeld::SAAantal: SA.Wijzig([&](TKabelSA& s) { geheel(SAAantal, [&](int32_t v) { s.Aantal = i16(v); }); }); break;
    case TVeld::SAFasen: SA.Wijzig([&](TKabelSA& s) { if (SAFasen.Index >= 0) s.Fasen = static_cast<int8_t>(SAFasen.Index); }); break;
    // Growth and profiles are replaced only when the list has an object for the choice, so an item
    // whose growth isn't in the list keeps it.
    case TVeld::SAGroei: SA.Wijzig([&](TKabelSA& s) { if (SAGroei.Object()) s.Groei = SAGroei.Object(); }); break;
    case TVeld::SAPatroon1: SA.Wijzig([&](TKabelSA& s) { if (SAPatroon1.Object()) s.Patroon[1] = SAPatroon1.Object(); }); break;
    case TVeld::SAPatroon2: SA.Wijzig([&](TKabelSA& s) { if (SAPatroon2.Object()) s.Patroon[2] = SAPatroon2.Object(); }); break;
    case TVeld::OVAfstand: OV.Wijzig([&](TKabelOV& o) { geheel(OVAfstand, [&](int32_t v) { o.Afstand = i16(v); }); }); break;
    case TVeld::OVAantal: OV.Wijzig([&](TKabelOV& o) { geheel(OVAantal, [&](int32_t v) { o.Aantal = i16(v); }); }); break;
    case TVeld::PVAfstand: PV.Wijzig([&](TKabelPV& p) { geheel(PVAfstand, [&](int32_t v) { p.Afstand = i16(v); }); }); break;
    case TVeld::PVAantal: PV.Wijzig([&](TKabelPV& p) { geheel(PVAantal, [&](int32_t v) { p.Aantal = i16(v); }); }); break;
    case TVeld::PVPnom: PV.Wijzig([&](TKabelPV& p) { getal(PVPnom, [&](double v) { p.Pnom = v / 1000; }); }); break;
    case TVeld::PVOrientatie: PV.Wijzig([&](TKabelPV& p) { getal(PVOrientatie, [&](double v) { p.Orientatie = v; }); }); break;
    case TVeld::PVTilt: PV.Wijzig([&](TKabelPV& p) { getal(PVTilt, [&](double v) { p.Helling = v; }); }); break;
    case TVeld::PVCosref: PV.Wijzig([&](TKabelPV& p) { getal(PVCosref, [&](double v) { p.Cosref = v; }); }); break;
    case TVeld::PVFasen: PV.Wijzig([&](TKabelPV& p) { if (PVFasen.Index >= 0) p.Fasen = static_cast<int8_t>(PVFasen.Index); }); break;
    case TVeld::WPAfstand:
      Warmtepomp.Wijzig([&](TKabelWarmtepomp& w) { geheel(WarmtepompAfstand, [&](int32_t v) { w.Afstand = i16(v); }); });
      break;
    case TVeld::WPAantal:
      Warmtepomp.Wijzig([&](TKabelWarmtepomp& w) { geheel(WarmtepompAantal, [&](int32_t v) { w.Aantal = i16(v); }); });
      break;
    case TVeld::WPSoort:
      Warmtepomp.Wijzig([&](TKabelWarmtepomp& w) { w.Soort = HeatPumpKindFromText(WarmtepompSoort.Gekozen()); });
      break;
    case TVeld::WPWoningtype:
      Warmtepomp.Wijzig([&](TKabelWarmtepomp& w) {
        if (WarmtepompWoningType.Index >= 0) w.Woningtype = static_cast<TWoningtype>(WarmtepompWoningType.Index);
      });
      break;
    case TVeld::WPOppervlakte:
      Warmtepomp.Wijzig([&](TKabelWarmtepomp& w) { getal(WarmtepompOppervlakte, [&](double v) { w.Woonoppervlakte = v; }); });
      break;
    case TVeld::WPCosinus:
      Warmtepomp.Wijzig([&](TKabelWarmtepomp& w) { getal(WarmtepompCosinus, [&](double v) { w.Cosnom = v; }); });
      break;
    case TVeld::WPPatroon:
      Warmtepomp.Wijzig([&](TKabelWarmtepomp& w) { if (WarmtepompPatroon.Object()) w.Patroon = WarmtepompPatroon.Object(); });
      break;
    case TVeld::LPAfstand:
      Laadpunt.Wijzig([&](TKabelLaadpunt& l) { geheel(LaadpuntAfstand, [&](int32_t v) { l.Afstand = i16(v); }); });
      break;
    case TVeld::LPAantal:
      Laadpunt.Wijzig([&](TKabelLaadpunt& l) { geheel(LaadpuntAantal, [&](int32_t v) { l.Aantal = i16(v); }); });
      break;
    case TVeld::LPP:
      // Only P is written: the field is enabled in power mode, where LaadpuntModusClick has
      // already set V to 0.
      Laadpunt.Wijzig([&](TKabelLaadpunt& l) { getal(LaadpuntP, [&](double v) { l.P = ConvertPowerFromDisplayUnit(v); }); });
      break;
    case TVeld::LPPatroon:
      Laadpunt.Wijzig([&](TKabelLaadpunt& l) { if (LaadpuntPatroon.Object()) l.Patroon = LaadpuntPatroon.Object(); });
      break;
    case TVeld::KokenAfstand:
      Koken.Wijzig([&](TKabelKoken& k) { geheel(KokenAfstand, [&](int32_t v) { k.Afstand = i16(v); }); });
      break;
    case TVeld::KokenAantal:
      Koken.Wijzig([&](TKabelKoken& k) { geheel(KokenAantal, [&](int32_t v) { k.Aantal = i16(v); }); });
      break;
    case TVeld::KokenP:
      Koken.Wijzig([&](TKabelKoken& k) { getal(KokenP, [&](double v) { k.P = ConvertPowerFromDisplayUnit(v); }); });
      break;
  }
}

// ---- The header drawing ----

void TKabelDialoog::TekenBelastingen(TCanvas& canvas, int32_t breedte, int32_t hoogte) const {
  // Draws the cable's loads in the header through a temporary presentation. It borrows the nodes,
  // colour and thickness of the real one but has its own corner points, so the drawing in the
  // network is not altered.
  TTakPresentatie p;
  TKnooppuntPresentatie eerste, tweede;
  if (W.ThisPresentatie) {
    p.FirstKnooppuntPresentatie = W.ThisPresentatie->FirstKnooppuntPresentatie;
    p.SecKnooppuntPresentatie = W.ThisPresentatie->SecKnooppuntPresentatie;
    p.Kleur = W.EditPresentatie->Kleur;
    p.Dikte = W.EditPresentatie->Dikte;
  }
  // When the cable has no presentation, or one of its nodes is absent, an empty local node takes
  // the place, so that DrawCableLoads gets two valid pointers.
  if (!p.FirstKnooppuntPresentatie) p.FirstKnooppuntPresentatie = &eerste;
  if (!p.SecKnooppuntPresentatie) p.SecKnooppuntPresentatie = &tweede;
  p.Grootte = 1;
  // The corners lie 40 beyond both edges at height 30: at width 300 the cable runs from -40 to
  // 340. The line drawn below covers just the visible part, from 0 to 300.
  THoekPunt a{-40, 30}, b{breedte + 40, 30};
  p.FirstHoeken.push_back(&a);
  p.SecHoeken.push_back(&b);
  canvas.SetPenColor(p.Kleur);
  canvas.SetPenWidth(std::max<int32_t>(1, p.Dikte));
  canvas.MoveTo(0, 30);
  canvas.LineTo(breedte, 30);
  const TDrawContext dc{canvas, {0, 0, breedte, hoogte}, 0, 1.0, 0, 0};
  DrawCableLoads(dc, *W.Edit, p, true);
  // The lists point at a and b, which are locals declared after p and thus disappear before it.
  // Emptying them here keeps p from holding dead pointers when it is destroyed itself.
  p.FirstHoeken.clear();
  p.SecHoeken.clear();
}

}  // namespace wexa
