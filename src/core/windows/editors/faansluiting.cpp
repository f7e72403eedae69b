/*
 * Runs the property dialog of a house connection on a working copy: FormShow loads the copy into
 * the controls, the click handlers refresh what depends on a choice, and OkButtonClick reads
 * everything back, checks it and ends with W.RondAf. Two handlers form the hub:
 * FasenRadioGroupClick recomputes all that hangs on the phase choice, and
 * BelastingItemCheckBoxClick decides which parts have a page. SettingUp is true while FormShow
 * runs, so handlers called from there don't overwrite stored data. Chosen cable, protection and
 * efficiency types are copied into the working copy at once; most other values wait for OK.
 */
#include "core/windows/editors/faansluiting.h"

#include <charconv>
#include <cmath>

#include "core/engineering/aansluitvermogens.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/geo.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/sunwind.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/warmtepomp.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/typetesten.h"
#include "core/typelib/typezoeken.h"
#include "core/typelib/typevergelijk.h"
#include "core/windows/editors/faccu.h"
#include "core/windows/editors/knoopdialoog.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The position in this table is the index of the PVDoorsnede and WindDoorsnede entries and of
// kKabelR below, so the three must change together. Entry 1 is the text "2,5", the section 2.5 and
// 7.41 ohm/km.
constexpr double kDoorsneden[4] = {1.5, 2.5, 4, 6};
constexpr double kKabelR[4] = {12.0, 7.41, 4.61, 3.08};  // ohm/km of the installation cables

// The comparers also want a string in which to describe the difference; here only the yes or no
// counts, so the text is dropped.
template <class T>
bool AanslGelijk(bool (*vergelijk)(const T&, const T&, std::string&), const T& a, const T& b) {
  std::string verschil;
  return vergelijk(a, b, verschil);
}

// The search goes on after the inserted text, so naar may itself contain van: turning "9" into
// "99" in "3x9" gives "3x99" and stops. The text van must not be empty, as an empty one is found
// at every position and the loop would never end.
std::string AanslVervang(std::string s, const std::string& van, const std::string& naar) {
  for (size_t i = s.find(van); i != std::string::npos; i = s.find(van, i + naar.size())) s.replace(i, van.size(), naar);
  return s;
}

// 1 decimal below 10, none from 10 on.
std::string AanslStroom(double i) { return FormatFloatDecimals(std::abs(i) < 10 ? 1 : 0, false, i); }

// The exact comparison works because 1.5, 2.5, 4 and 6 have exact binary values. Another stored
// section gives -1, so the list shows no choice and LeesDelen leaves that section as it is.
int32_t AanslDoorsnede(double d) {
  for (int32_t i = 0; i < 4; ++i)
    if (d == kDoorsneden[i]) return i;
  return -1;
}

// A profile list with the part's pattern chosen and its visibility by the options.
void AanslVulProfiel(TObjectLijst<TPatroon>& lijst, const TNetwerk& n, const TPatroon* p) {
  VulProfielLijst(lijst, n, p);
  lijst.Zichtbaar = ProfielZichtbaar(p);
}

// A reference the list holds replaces the part's; with no entry chosen the part keeps its own.
template <class T>
void AanslLeesObject(const TObjectLijst<T>& lijst, T*& veld) {
  if (lijst.Object()) veld = lijst.Object();
}

// The list is emptied before the copies are freed, since its entries may point at them. Without an
// own type the list stays empty and its click handler has nothing to copy.
void AanslVulEfficientie(TObjectLijst<TRendementType>& lijst, const TRendementType* eigen, TTypeKopieen<TRendementType>& k) {
  lijst.Leeg();
  k.clear();
  if (!eigen) return;
  // With alleenMetNaam false an own type without a name gets an entry too, so its curve isn't lost
  // from the list.
  VulTypeLijst<TRendementType>(lijst, nullptr, EfficiencyTypes, {}, *eigen, CompareEfficiencyTypes, false, k);
}

// Where a new house connection's cable comes from, when the options give it none: the first
// cable set, empty or naming a type the library lacks for the node's voltage, and where the
// user fills it. Empty when the set names a type the library has.
std::string StandardSetNote(const TAansluiting& a) {
  // Without options there is no set to explain, so the error message in OkButtonClick stands
  // alone.
  if (ProgramOptions == nullptr) return {};
  const std::string& cable = ProgramOptions->Wexa_DefaultAansluitingKabeltypeNaam[1];
  const double unom = a.Knooppunt != nullptr ? a.Knooppunt->Unom : 0.0;
  std::string why;
  if (cable.empty())
    why = Vertaal("Kabeltype van betreffende standaardaansluiting niet ingevuld!");
  else if (FindCableTypeByNameAndUnom(cable, unom) == nullptr)
    why = Vertaal("Kabeltype van betreffende standaardaansluiting onbekend!");
  if (why.empty()) return {};
  // The note starts with a space because OkButtonClick appends it to the sentence about the
  // missing cable type.
  return " " + why + " " + Vertaal("Een nieuwe aansluiting krijgt de kabel van set 1 onder") + " " +
         Vertaal("Opties") + " | " + Vertaal("Netwerk") + " | " + Vertaal("Objectconfiguraties") + " | " +
         Vertaal("Aansluiting") + " | " + Vertaal("Kabel") + ".";
}

}  // namespace

// Gives the peak power in kW of n connections of a load type, where the second term grows with the
// root of n. With alfa 0.25, beta 0.02 and 3600 kWh, one connection gives 0.9 + 1.2 = 2.1 kW and
// four give 3.6 + 2.4 = 6.0 kW, not four times 2.1. A missing type, a count below 1 or a set other
// than 1 or 2 gives 0.
double LoadTypeMaxPower(const TBelastingType* type, int32_t set, int32_t n) {
  if (!type || n < 1 || set < 1 || set > 2) return 0;
  // The formula works on the size of the consumption, as the root of a negative number does not
  // exist; the sign returns in the result, so a generating type gives a negative power.
  const double v = std::abs(type->JaarVerbruik[set]);
  const double p = type->Alfa[set] * 0.001 * v * n + type->Beta[set] * std::sqrt(n * v);
  return type->JaarVerbruik[set] < 0 ? -p : p;
}

// Only the first six entries of the charging list have a fixed class. An entry that FormShow added
// for another consumption gives 0 here, and LeesDelen takes its number from the text.
int32_t LaadpuntJaarverbruik(int32_t entry) {
  return entry >= 0 && entry < 6 ? DwellingLoadClasses[static_cast<size_t>(entry)] : 0;
}

// Turns a yearly consumption in kWh into a power in kW with one decimal: 2500 kWh gives 0.3257 *
// 50 + 0.0004083 * 2500 = 17.306, so 17.3. The caller divides by 1000 before storing it.
double LaadpuntVermogen(int32_t v) {
  return RoundToDecimalPlaces(1, 0.3257 * std::sqrt(static_cast<double>(v)) + 0.0004083 * v);
}

// The entries are added in the order of the stored codes, as LeesDelen and OkButtonClick cast the
// index back. For Fasen 0 is one phase of no fixed choice, 1 to 3 are L1 to L3 and 4 is
// three-phase; the handlers test these numbers directly.
TAansluitingDialoog::TAansluitingDialoog() : nulSmelt_(std::make_unique<TSmeltveiligheidType>()) {
  Adres.MaxLengte = 0;
  Postcode.MaxLengte = 7;
  for (const char* s : {"combi", "gebouw", "lichtmast", "laadpunt"}) Soort.Voeg(Vertaal(s));
  for (const char* s : {"éénfase, willekeurig", "L1", "L2", "L3", "driefasen"}) Fasen.Voeg(Vertaal(s));
  Aansluitwaarde.Bewerkbaar = true;
  FillAansluitwaardeComboBox();
  for (const char* s : {"constante stroom", "constant vermogen", "constante impedantie"}) {
    BelastingGedrag.Voeg(Vertaal(s));
    OpwekkingGedrag.Voeg(Vertaal(s));
  }
  // OVFase and OVFasen share the one stored code a.OV.Fasen, and the list on show gives its
  // meaning: 3 is L3-N in the first and L2-L3 in the second. Codes 4 to 7 exist only in the first
  // and stand for the auxiliary conductors h1 to h4.
  for (const char* s : {"L1/L2/L3-N", "L1-N", "L2-N", "L3-N", "h1-N", "h2-N", "h3-N", "h4-N"}) OVFase.Voeg(s);
  for (const char* s : {"L1-L2-L3", "L1-L2", "L1-L3", "L2-L3"}) OVFasen.Voeg(s);
  for (const char* s : {"een kW", "grond", "lucht"}) WarmtepompSoort.Voeg(Vertaal(s));
  for (const char* s : {"onbekend", "tussenwoning", "hoekwoning", "twee-onder-een-kapwoning", "vrijstaande woning",
                        "appartement"})
    WoningType.Voeg(Vertaal(s));
  for (int32_t v : DwellingLoadClasses) LaadpuntType.Voeg(DwellingLoadClassText(v));
  for (TKeuze* f : {&PVFasenLijst, &WindFasenLijst})
    for (const char* s : {"willekeurig", "L1", "L2", "L3", "driefasen"}) f->Voeg(Vertaal(s));
  for (TKeuze* t : {&PVQTaktiek, &WindQTaktiek})
    for (const char* s : {"Vast", "Q(U)", "Q(P)"}) t->Voeg(Vertaal(s));
  for (const char* s : {"Geen", "P(U)"}) PVPTaktiek.Voeg(Vertaal(s));
  for (TKeuze* d : {&PVDoorsnede, &WindDoorsnede})
    for (const char* s : {"1,5", "2,5", "4", "6"}) d->Voeg(s);
  for (const char* s : {"5 bladen à 1,8 m", "3 bladen à 1,8 m", "5 bladen à 1,2 m", "3 bladen à 1,2 m"})
    WindSoort.Voeg(Vertaal(s));
  for (const char* s : {"no loss", "basic", "advanced"}) AccuSoort.Voeg(s);
  // The list is hidden, yet FormShow still selects the stored kind in it and LeesDelen reads it
  // back, so its entries must keep matching the codes.
  AccuSoort.Zichtbaar = false;
  for (const char* s : {"Eigen stroom eerst", "Eerst x % terugleveren", "Later x % terugleveren; boven SoC y %",
                        "'s Morgens leeg", "'s Nachts opladen met snelheid z",
                        "Tarno winter; 's nachts opladen met snelheid z",
                        "Tarno zomer; later x % terugleveren; boven SoC y %"})
    HEMSRegime.Voeg(Vertaal(s));
  GeoPunten.Kolommen = {"X", "Y"};

  const auto g = TEenheid::Gelijk;
  const auto kilo = TEenheid::Kilo;
  const auto niveau = [this] { return Unom(); };
  TGetalTabel& t = tabel_;
  // Makes the read and the write of a binding from one accessor that returns a reference to the
  // field. The accessor is captured by copy, since the parameter is gone once reel returns, and is
  // called anew on each use. The last argument gives the voltage level for boxes shown in volts.
  const auto reel = [&t](TGetalInvoer* e, const char* naam, double min, double max, TEenheid eenheid,
                         std::function<double&()> veld, std::function<double()> lv = {}) {
    t.Getallen.push_back({e, naam, min, max, eenheid, [veld] { return veld(); }, [veld](double v) { veld() = v; },
                          std::move(lv)});
  };
  // A reference to the pointer itself, not a copy of it: W.Edit gets its object only after the
  // constructor, and through the reference the accessors see the object of that moment. They hold
  // on to this dialog's member, so the dialog must stay at its address.
  TAansluiting*& a = W.Edit;
  // The cable length is shown as at least 1 m; only a typed length goes back.
  t.Getallen.push_back({&Lengte, "Lengte", 1, 1000, g, [&a] { return std::max(1.0, a->Lengte); },
                        [&a](double v) { a->Lengte = v; }});
  reel(&Ra, "Ra", 0, 1000, g, [&a]() -> double& { return a->Ra; });
  reel(&Iaardlek, "Aardlekschakelaarstroom", 0, 1000, g, [&a]() -> double& { return a->Iaardlek; });
  reel(&BelastingInschakel, "Inschakelfrequentie", 0, 10, g,
       [&a]() -> double& { return a->Belasting.InschakelFrequentie; });
  reel(&OpwekkingInschakel, "Inschakelfrequentie", 0, 10, g,
       [&a]() -> double& { return a->Opwekking.InschakelFrequentie; });
  // The maximum of 1000 fits the int16_t to which the typed count is cast.
  t.Gehelen.push_back({&SAAantal, "Aantal", 0, 1000, [&a] { return static_cast<int32_t>(a->SA.Aantal); },
                       [&a](int32_t v) { a->SA.Aantal = static_cast<int16_t>(v); }});
  t.Gehelen.push_back({&OVAantal, "Aantal", 0, 1000, [&a] { return static_cast<int32_t>(a->OV.Aantal); },
                       [&a](int32_t v) { a->OV.Aantal = static_cast<int16_t>(v); }});
  // The number of heat pumps is a floating-point field, unlike the two counts above, so it is
  // bound among the reals.
  reel(&WarmtepompAantal, "Aantal", 0, 1000, g, [&a]() -> double& { return a->Warmtepomp.Aantal; });
  reel(&WarmtepompOppervlakte, "Oppervlakte", 0, 500, g,
       [&a]() -> double& { return a->Warmtepomp.Woonoppervlakte; });
  reel(&WarmtepompCos, "Cos phi", 0.5, 1, g, [&a]() -> double& { return a->Warmtepomp.Cosnom; });
  reel(&LaadpuntP, "P", 0, 100, kilo, [&a]() -> double& { return a->Laadpunt.P; });
  reel(&LaadpuntPotentieelP, "P", 0, 100, kilo, [&a]() -> double& { return a->LaadpuntPotentieel.P; });
  reel(&KokenP, "P", 0, 100, kilo, [&a]() -> double& { return a->Koken.P; });
  // PV.
  reel(&PVSchaling, "Schaling", 0, 1500, g, [&a]() -> double& { return a->PV.Schaling; });
  // The model numbers the panel sets from 1 and the controls from 0; s is a copy per round, so
  // each accessor keeps its own set.
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t s = i + 1;
    reel(&PVPnom[i], "Pnom", 0, 100000000, kilo, [&a, s]() -> double& { return a->PV.Paneel[s].Pnom; });
    reel(&PVTilt[i], "Helling", 0, 90, g, [&a, s]() -> double& { return a->PV.Paneel[s].Helling; });
    reel(&PVOrientatie[i], "Oriëntatie", -360, 360, g,
         [&a, s]() -> double& { return a->PV.Paneel[s].Orientatie; });
  }
  reel(&PVInverterPnom, "Pnom", 0, 100000000, kilo, [&a]() -> double& { return a->PV.Inverter.Pnom; });
  // Switch-off voltages in display volts at the node's level; only a typed one goes back.
  reel(&PVUuit, "Uitschakelspanning", 0, 1000, TEenheid::Volt,
       [&a]() -> double& { return a->PV.Inverter.Uuit; }, niveau);
  reel(&PVCosref, "Cos phi", -1, 1, g, [&a]() -> double& { return a->PV.Inverter.Qregeling.Cosref; });
  // The curves have five points, counted from 0 in both the controls and the model. The reactive
  // output is signed, the active output is not.
  for (int32_t i = 0; i < 5; ++i) {
    reel(&PVQIn[i], "Input", 0, 1.1, g,
         [&a, i]() -> double& { return a->PV.Inverter.Qregeling.Curve.Input[i]; });
    reel(&PVQUit[i], "Output", -0.75, 0.75, g,
         [&a, i]() -> double& { return a->PV.Inverter.Qregeling.Curve.Output_pu[i]; });
    reel(&PVPIn[i], "Input", 0, 1.1, g,
         [&a, i]() -> double& { return a->PV.Inverter.Pregeling.Curve.Input[i]; });
    reel(&PVPUit[i], "Output", 0, 1, g,
         [&a, i]() -> double& { return a->PV.Inverter.Pregeling.Curve.Output[i]; });
  }
  reel(&PVKabelLengte, "Aansluitkabellengte", 0, 100, g, [&a]() -> double& { return a->PV.Kabel.Lengte; });
  reel(&PVpotPnom, "Pnom", 0, 100000000, kilo, [&a]() -> double& { return a->PVpotentieel.Paneel.Pnom; });
  reel(&PVpotOrientatie, "Oriëntatie", -360, 360, g,
       [&a]() -> double& { return a->PVpotentieel.Paneel.Orientatie; });
  reel(&PVpotTilt, "Helling", 0, 90, g, [&a]() -> double& { return a->PVpotentieel.Paneel.Helling; });
  reel(&PVpotUuit, "Uitschakelspanning", 0, 1000, TEenheid::Volt,
       [&a]() -> double& { return a->PVpotentieel.Uuit; }, niveau);
  // Wind turbine.
  reel(&Windsnelheid, "Windsnelheid", 0, 35, g, [&a]() -> double& { return a->Windmolen.Windsnelheid; });
  reel(&WindSnom, "Snom", 0, 100000000, kilo, [&a]() -> double& { return a->Windmolen.Snom; });
  reel(&WindInverterPnom, "Pnom", 0, 100000000, kilo,
       [&a]() -> double& { return a->Windmolen.Inverter.Pnom; });
  reel(&WindUuit, "Uitschakelspanning", 0, 1000, TEenheid::Volt,
       [&a]() -> double& { return a->Windmolen.Inverter.Uuit; }, niveau);
  reel(&WindCosref, "Cos phi", -1, 1, g,
       [&a]() -> double& { return a->Windmolen.Inverter.Qregeling.Cosref; });
  for (int32_t i = 0; i < 5; ++i) {
    reel(&WindQIn[i], "Input", 0, 1.1, g,
         [&a, i]() -> double& { return a->Windmolen.Inverter.Qregeling.Curve.Input[i]; });
    reel(&WindQUit[i], "Output", -0.75, 0.75, g,
         [&a, i]() -> double& { return a->Windmolen.Inverter.Qregeling.Curve.Output_pu[i]; });
  }
  reel(&WindKabelLengte, "Aansluitkabellengte", 0, 100, g,
       [&a]() -> double& { return a->Windmolen.Kabel.Lengte; });
  // Battery and HEMS.
  reel(&AccuSoC, "SOC", 0, 100, g, [&a]() -> double& { return a->Accu.SoC; });
  reel(&AccuCosref, "Cos phi", -1, 1, g, [&a]() -> double& { return a->Accu.Inverter.Cosref; });
  reel(&AccuInverterPnom, "Pnom", 0, 100000000, kilo, [&a]() -> double& { return a->Accu.Inverter.Pnom; });
  reel(&AccuCapaciteit, "Capaciteit", 0, 100000000, kilo, [&a]() -> double& { return a->Accu.Capaciteit; });
  reel(&AccuCrate, "C-rate", 0.1, 1, g, [&a]() -> double& { return a->Accu.Crate; });
  reel(&AccuPref, "P", -100000, 100000, kilo, [&a]() -> double& { return a->Accu.Pref; });
  // The names x, y and z are those in the regime texts: x and y are percentages up to 100 there,
  // and z is a charging speed with a maximum of 1.
  const char* hems[3] = {"x", "y", "z"};
  const double hemsMax[3] = {100, 100, 1};
  for (int32_t i = 0; i < 3; ++i)
    reel(&HemsParameter[i], hems[i], 0, hemsMax[i], g, [&a, i]() -> double& { return a->HEMS.Parameter[i]; });
  // Geography.
  reel(&GX, "X", -100000000, 100000000, g, [&a]() -> double& { return a->GX; });
  reel(&GY, "Y", -100000000, 100000000, g, [&a]() -> double& { return a->GY; });
}

TAansluitingDialoog::~TAansluitingDialoog() = default;

// --- identity, kind, phases, connection value ---

void TAansluitingDialoog::FillAansluitwaardeComboBox() {
  // The text and the choice are kept aside because the list is rebuilt from nothing. The text is
  // put back last and separately, as the box is editable and may hold a value that no entry has.
  const std::string tekst = Aansluitwaarde.Tekst;
  const int32_t index = Aansluitwaarde.Index;
  Aansluitwaarde.Leeg();
  static constexpr std::pair<int, int> waarden[] = {{1, 6},  {1, 10}, {1, 16}, {1, 25}, {1, 35}, {1, 40}, {1, 50},
                                                     {1, 63}, {3, 25}, {3, 35}, {3, 40}, {3, 50}, {3, 63}, {3, 80}};
  for (const auto& [fasen, ampere] : waarden) {
    std::string s = AansluitwaardeFormaat;
    // The phase digit must be replaced before the amperes. With the format "3x99 A" and the pair 1
    // and 35 this gives "1x99 A" and then "1x35 A"; the other way round the 3 of 35 would be
    // replaced too and leave "1x15 A".
    s = AanslVervang(s, "3", std::to_string(fasen));
    s = AanslVervang(s, "99", std::to_string(ampere));
    Aansluitwaarde.Voeg(s);
  }
  Aansluitwaarde.Voeg(Vertaal("groot"));
  Aansluitwaarde.Index = index < Aansluitwaarde.Aantal() ? index : -1;
  Aansluitwaarde.Tekst = tekst;
}

// Takes the way of writing from a stored value, so that the list offers its entries in the same
// style. The first digit becomes 3 and the others 9: "1x25 A" gives "3x99 A". One ampere digit is
// widened to two and three are cut to two, so "1x6 A" and "3x100 A" give that format as well.
void TAansluitingDialoog::AdoptAansluitwaardeFormaat(const std::string& waarde) {
  std::string s = waarde;
  int32_t cijfers = 0;
  for (char& c : s)
    if (c >= '0' && c <= '9') c = cijfers++ == 0 ? '3' : '9';
  // A text with fewer than two digits, such as "groot", says nothing about the format and leaves
  // the present one in use.
  if (cijfers < 2) return;
  s = AanslVervang(s, "999", "99");
  if (s.find("99") == std::string::npos) s = AanslVervang(s, "9", "99");
  if (s == AansluitwaardeFormaat) return;
  AansluitwaardeFormaat = s;
  FillAansluitwaardeComboBox();
}

// Spreads connections without a chosen phase over L1 to L3 by node and sub-number: node 7 with
// sub-number 1 gives 8 % 3 = 2, so phase 3. The extra + 3 is for negative sums, since % keeps the
// sign in C++: -1 also gives phase 3 and not 0.
int32_t TAansluitingDialoog::StandaardFase() const {
  const TAansluiting& a = *W.Edit;
  const int32_t nr = a.Knooppunt ? a.Knooppunt->Nr : 0;
  return ((nr + a.SubNr) % 3 + 3) % 3 + 1;
}

// Offers the button that moves L1 to an auxiliary conductor: only for a lamp post on L1 whose
// first conductor still has code 1, at a node that has such conductors. Call it after each change
// of kind, phase or k[1].
void TAansluitingDialoog::L1h1Regel() {
  const TAansluiting& a = *W.Edit;
  L1h1.Zichtbaar = Soort.Index == asOV && Fasen.Index == 1 && a.k[1] == 1 && a.Knooppunt &&
                   NodeHasExtraConductors(*a.Knooppunt);
}

// Decides which parts the kind offers: a building gets all but public lighting, a lamp post only
// public lighting, a charging point only the two charging parts, and combi gets everything. A part
// that is already ticked stays visible under another kind, so the user can still see and clear it.
void TAansluitingDialoog::SoortComboBoxClick() {
  BeeldOV.Zichtbaar = Soort.Index == asOV;
  BeeldLP.Zichtbaar = Soort.Index == asLP;
  BeeldCombi.Zichtbaar = !BeeldOV.Zichtbaar && !BeeldLP.Zichtbaar;
  L1h1Regel();
  const int32_t s = Soort.Index;
  const bool gebouw = s == asCombi || s == asGebouw;
  for (int32_t d = 0; d < adAantal; ++d) {
    bool geboden = gebouw;
    if (d == adOV) geboden = s == asCombi || s == asOV;
    if (d == adLaadpunt || d == adLaadpuntPotentieel) geboden = gebouw || s == asLP;
    Deel[d].Zichtbaar = Deel[d].Aan || geboden;
  }
  Potentieel.Zichtbaar = Deel[adPVpotentieel].Zichtbaar;
}

// Converts a power in kW to a current per phase, from the line voltage in kV and without a power
// factor. For 11 kW on three phases at 0.4 kV this is 11000 / 3 / 230.9 = 15.9, shown as "3 * 16";
// 2 kW on one phase gives 8.66 with one decimal.
std::string TAansluitingDialoog::StroomTekst(double pKW) const {
  const double u = Unom();
  const bool drie = Fasen.Index == 4;
  // Without a voltage there is no current to show.
  const double i = u > 0 ? pKW * 1000 / (drie ? 3 : 1) / (u * 1000 / Wortel3) : 0;
  return std::string(drie ? "3 * " : "1 * ") + AanslStroom(i);
}

// Recomputes what depends on the phase choice: the conductors in use, the load frames, and the
// texts and lists of the heat pump, charging, cooking, PV and wind. Other handlers call it too
// when the count or presence of the load type or lighting changes.
void TAansluitingDialoog::FasenRadioGroupClick() {
  L1h1Regel();
  const TAansluiting& a = *W.Edit;
  // Only the lamp list on show counts, as both keep an index. No list or no choice ends up as 0.
  const int32_t lampIndex = OVFase.Zichtbaar ? OVFase.Index : OVFasen.Zichtbaar ? OVFasen.Index : 0;
  const bool eenfase = !a.OV.OVtype || !AreLampsBetweenPhases(a.OV.OVtype->Unom, Unom());
  // The count stays 0 when the part is not ticked, so a number left in its box claims no
  // conductor.
  int32_t sa = 0, ov = 0;
  if (Deel[adSA].Aan) SAAantal.Status(sa);
  OVAantal.Status(ov);
  const uint16_t bits = GetHouseConnectionConductorSet(StandaardFase(), Fasen.Index, sa, Deel[adOV].Aan, eenfase, ov,
                                                       std::max(0, lampIndex));
  // Bit f belongs to element f, so the value 5 marks the first and the third phase as used.
  for (int32_t f = 0; f < 3; ++f) FaseGebruikt[f] = (bits & (1u << f)) != 0;
  // Skipped while loading, because HerVoedFrames writes the frames' values into the working copy.
  // Merely opening the dialog would then change the stored rows, which LeesDelen takes care to
  // avoid.
  if (!SettingUp) HerVoedFrames();
  WarmtepompEditChange();
  LabelsStromen();
  PVInverterPnomEditChange();
  PVAansluitKabelDoorsnedeComboBoxClick();
  WindmolenInverterPnomEditChange();
}

// Switches the two load frames between one and three rows without losing what was typed: each
// frame is first read into the working copy and then shown again from it with the new number of
// phases. Reading after SetBelasting would only return the old stored values.
void TAansluitingDialoog::HerVoedFrames() {
  TAansluiting& a = *W.Edit;
  TOkGang stil;
  // A throwaway gang marked Stil takes whatever the frames report, so a half-typed number does not
  // end up in a real OK.
  stil.Stil = true;
  const int32_t n = Fasen.Index == 4 ? 3 : 1;
  const double cos = ProgramOptions ? ProgramOptions->Wexa_DefaultBelastingCos : 1.0;
  ZetBelastingWaarden(a.Belasting, BelastingFrame.GetBelasting(stil));
  BelastingFrame.SetBelasting(n, BelastingWaardenVan(a.Belasting), Unom(), cos);
  ZetBelastingWaarden(a.Opwekking, OpwekkingFrame.GetBelasting(stil));
  OpwekkingFrame.SetBelasting(n, BelastingWaardenVan(a.Opwekking), Unom(), 1);
  fasenGetoond_ = Fasen.Index;
}

// --- cable and protection ---

void TAansluitingDialoog::FillKabelTypeComboBoxes() {
  // The lists go first and the copies after them, because the lists may hold pointers to the
  // copies of the previous filling.
  KabelType.Leeg();
  KabelShortType.Leeg();
  kabelKopieen_.clear();
  const double u = Unom();
  const TKabeltype& eigen = *W.Edit->Kabeltype;
  // Each cable goes into both lists at once, so the same index means the same cable in the two.
  // The click handlers copy the index across and depend on this.
  const auto voeg = [this](TKabeltype* t) {
    KabelType.Voeg(t->Naam, t);
    KabelShortType.Voeg(t->ShortNaam, t);
  };
  // Two passes put the preferred types first; the voltage test keeps out cables that do not fit
  // the connection's voltage.
  for (const bool voorkeur : {true, false})
    for (TKabeltype* t : CableTypes)
      if (t && t->Voorkeur == voorkeur && InVenster(t->Unom, u, 0.75, 3.5)) voeg(t);
  int32_t gekozen = -1;
  // An empty own cable leaves both lists without a choice. Otherwise the first equal entry is
  // chosen, and if there is none a private copy is added at the end, so a cable that is absent
  // from the library or fails the voltage test can still be shown and kept.
  if (!IsCableTypeEmpty(eigen)) {
    for (int32_t i = 0; i < KabelType.Aantal() && gekozen < 0; ++i)
      if (AanslGelijk(CompareCableTypes, *KabelType.Objecten[i], eigen)) gekozen = i;
    if (gekozen < 0) {
      kabelKopieen_.push_back(std::make_unique<TKabeltype>());
      CopyCableType(eigen, *kabelKopieen_.back());
      voeg(kabelKopieen_.back().get());
      gekozen = KabelType.Aantal() - 1;
    }
  }
  KabelType.Kies(gekozen);
  KabelShortType.Kies(gekozen);
}

// Fuses and current protections share one list. BeveiligingObjecten runs parallel to it and holds
// for each entry one of the two pointers, so both must grow together. Entry 0 is the empty fuse
// and stands for no protection.
void TAansluitingDialoog::FillBeveiligingTypeComboBox() {
  Beveiliging.Leeg();
  BeveiligingObjecten.clear();
  smeltKopieen_.clear();
  stroomKopieen_.clear();
  const double u = Unom();
  const auto smelt = [this](TSmeltveiligheidType* t) {
    Beveiliging.Voeg(t->Naam);
    BeveiligingObjecten.push_back({t, nullptr});
  };
  const auto stroom = [this](TStroomType* t) {
    Beveiliging.Voeg(t->Naam);
    BeveiligingObjecten.push_back({nullptr, t});
  };
  smelt(nulSmelt_.get());
  for (const bool voorkeur : {true, false}) {
    for (TSmeltveiligheidType* t : FuseTypes)
      if (t && t->Voorkeur == voorkeur && InVenster(t->Unom, u, 0.75, 3.5)) smelt(t);
    for (TStroomType* t : CurrentProtectionTypes)
      if (t && t->Voorkeur == voorkeur) stroom(t);
  }
  const TAansluiting& a = *W.Edit;
  int32_t gekozen = -1;
  // Looks up the connection's own type among the entries of its sort, with veld saying which of
  // the two pointers to compare. An unnamed type counts as absent. A type that is not listed is
  // added as a private copy.
  const auto zoek = [&](auto* eigen, auto TBeveiligingKeuze::*veld, auto vergelijk, auto& kopieen, auto voeg) {
    if (!eigen || eigen->Naam.empty()) return;
    for (size_t i = 0; i < BeveiligingObjecten.size(); ++i)
      if (auto* t = BeveiligingObjecten[i].*veld; t && AanslGelijk(vergelijk, *t, *eigen)) {
        // A match on entry 0 is no choice, as that means no protection. If both the fuse and the
        // current protection are listed the upper one is chosen, and a listed match also wins over
        // a copy added at the end: 5 replaces 20.
        if (i > 0 && (gekozen < 0 || static_cast<int32_t>(i) < gekozen)) gekozen = static_cast<int32_t>(i);
        return;
      }
    using T = std::remove_cvref_t<decltype(*eigen)>;
    kopieen.push_back(std::make_unique<T>(*eigen));
    voeg(kopieen.back().get());
    if (gekozen < 0) gekozen = static_cast<int32_t>(BeveiligingObjecten.size()) - 1;
  };
  zoek(a.Smeltveiligheidtype, &TBeveiligingKeuze::Smelt, CompareFuseTypes, smeltKopieen_, smelt);
  zoek(a.Stroomtype, &TBeveiligingKeuze::Stroom, CompareCurrentProtectionTypes, stroomKopieen_, stroom);
  Beveiliging.Kies(gekozen >= 0 ? gekozen : 0);
}

// Brings the short-name list to the same index and copies the cable into the working copy. The
// conductors are drawn from that copy, so ShowKabelGeleiders has to come after it.
void TAansluitingDialoog::KabelTypeComboBoxClick() {
  KabelShortType.Kies(KabelType.Index);
  if (const TKabeltype* t = KabelType.Object()) CopyCableType(*t, *W.Edit->Kabeltype);
  ShowKabelGeleiders();
}

// Passes the index to the main list and lets its handler do the work, so both lists take one path.
void TAansluitingDialoog::KabelShortTypeComboBoxClick() {
  KabelType.Kies(KabelShortType.Index);
  KabelTypeComboBoxClick();
}

// Keeps at most one sort of protection: choosing a fuse resets the current protection and the
// other way round. Entry 0 copies the empty fuse and resets the other, which leaves both empty.
void TAansluitingDialoog::BeveiligingTypeComboBoxClick() {
  TAansluiting& a = *W.Edit;
  const int32_t i = Beveiliging.Index;
  // An index outside the list gives an entry without pointers, and both protections are reset.
  const TBeveiligingKeuze k = i >= 0 && i < static_cast<int32_t>(BeveiligingObjecten.size()) ? BeveiligingObjecten[i]
                                                                                            : TBeveiligingKeuze{};
  if (k.Smelt) CopyFuseType(*k.Smelt, *a.Smeltveiligheidtype);
  else *a.Smeltveiligheidtype = TSmeltveiligheidType();
  if (k.Stroom) CopyCurrentProtectionType(*k.Stroom, *a.Stroomtype);
  else *a.Stroomtype = TStroomType();
}

// The sets are numbered from 1 to 3 and the result from 0. Without options there are still three
// names, all empty, so the position keeps telling the set; FormShow hides the set button when all
// are blank.
std::vector<std::string> TAansluitingDialoog::KabelSetNamen() const {
  std::vector<std::string> namen;
  for (int32_t n = 1; n <= 3; ++n)
    namen.push_back(ProgramOptions ? ProgramOptions->Wexa_DefaultAansluitingKabelSetNaam[n] : std::string());
  return namen;
}

std::vector<std::string> TAansluitingDialoog::BeveiligingSetNamen() const {
  std::vector<std::string> namen;
  for (int32_t n = 1; n <= 3; ++n)
    namen.push_back(ProgramOptions ? ProgramOptions->Wexa_DefaultAansluitingBeveiligingSetNaam[n] : std::string());
  return namen;
}

void TAansluitingDialoog::PMKabelSetClick(int32_t n) {
  if (!ProgramOptions || n < 1 || n > 3) return;
  // Raised to at least 1 m, the minimum that the length box accepts.
  Lengte.Vul(std::max(1.0, ProgramOptions->Wexa_DefaultAansluitingKabelLengte[n]));
  const int32_t i = KabelType.IndexVanTekst(ProgramOptions->Wexa_DefaultAansluitingKabeltypeNaam[n], true);
  KabelType.Kies(i);
  KabelTypeComboBoxClick();
}

void TAansluitingDialoog::PMBeveiligingSetClick(int32_t n) {
  if (!ProgramOptions || n < 1 || n > 3) return;
  Beveiliging.Kies(Beveiliging.IndexVanTekst(ProgramOptions->Wexa_DefaultAansluitingBeveiligingTypeNaam[n], true));
  // The handler is what brings the chosen protection into the working copy, so it has to follow
  // the choice.
  BeveiligingTypeComboBoxClick();
}

// --- conductors and earthing ---

void TAansluitingDialoog::ShowKabelGeleiders() {
  // Derives the conductors from the cable's data: one is present when its resistance or reactance
  // is not zero. The neutral needs a phase conductor as well as its own mark.
  const TAansluiting& a = *W.Edit;
  const TKabeltype& t = *a.Kabeltype;
  FaseVast = t.r_g != 0 || t.x_g != 0;
  NulVast = FaseVast && t.Nul != 0;
  PEVast = t.r_a != 0 || t.x_a != 0;
  HGeleider.Zichtbaar = t.r_h != 0 || t.x_h != 0;
  InomLabel.Zichtbaar = FaseVast;
  const double g = ProgramOptions ? ProgramOptions->Calc.Wexa_WarmteWeerstand : 0;
  InomLabel.Tekst = Vertaal("Inom") + ": " + FormatFloatDecimals(0, false, GetCableTypeInomAtG(t, g)) + " A";
  const uint8_t optie = ProgramOptions ? ProgramOptions->HulpsysteemInFormulieren : 0;
  bool hulp = HGeleider.Zichtbaar;
  for (int32_t i = 1; i <= 3; ++i) hulp = hulp || (a.k[i] >= 6 && a.k[i] <= 9);
  // Option 2 always shows the auxiliary bars, option 1 only when the cable has such a conductor or
  // a phase is connected to a code from 6 to 9, and other values hide them.
  HulpBalken.Zichtbaar = optie == 2 || (optie == 1 && hulp);
}

// Accepts the codes 1 to 3 and 6 to 9 and ignores 4, 5 and the rest. The bars and the L1 button
// both depend on the codes, so both are refreshed.
void TAansluitingDialoog::KiesGeleider(int32_t fase, int32_t code) {
  if (fase < 1 || fase > 3 || code < 1 || code > 9 || code == 4 || code == 5) return;
  W.Edit->k[fase] = static_cast<int8_t>(code);
  ShowKabelGeleiders();
  L1h1Regel();
}

// Moves the first phase to code 6. The button can go at once, since L1h1Regel shows it only while
// that code is 1.
void TAansluitingDialoog::L1h1SpeedButtonClick() {
  W.Edit->k[1] = 6;
  ShowKabelGeleiders();
  L1h1.Zichtbaar = false;
}

// Builds the list of earthing configurations and finds the one that fits the boxes.
// ConfiguratieArraytje runs parallel to the list and tells what an entry is: 0 for "Eigen", 1 to 3
// for a set from the options and -1 for a stored name that fits no set.
void TAansluitingDialoog::ToonConfiguratie() {
  TAansluiting& a = *W.Edit;
  double ra = 0;
  // Reads the box and not the field, so the number table must have been shown first; FormShow does
  // this through ToonFrame.
  Ra.Status(ra);
  // Uses the options without testing them, so the loops below check ProgramOptions before they
  // call it. All three switches and Ra must be equal to those of the set.
  const auto past = [&](int32_t n) {
    const TOptions& o = *ProgramOptions;
    return s_Nh_PEh.Aan == o.Wexa_DefaultAansluitingAardingS_na[n] &&
           s_PEh_PEh.Aan == o.Wexa_DefaultAansluitingAardingS_ma[n] &&
           s_PEh_a.Aan == o.Wexa_DefaultAansluitingAardingS_aa[n] && ra == o.Wexa_DefaultAansluitingAardingRa[n];
  };
  const auto naam = [](int32_t n) { return ProgramOptions->Wexa_DefaultAansluitingAardingSetNaam[n]; };
  // A "?" means the name still has to be found: the first named set that fits gives it, and
  // without one the name becomes empty, which shows as "Eigen".
  if (a.Aardingsconfiguratie == "?") {
    for (int32_t n = 1; ProgramOptions && n <= 3; ++n)
      if (!naam(n).empty() && past(n)) {
        a.Aardingsconfiguratie = naam(n);
        break;
      }
    if (a.Aardingsconfiguratie == "?") a.Aardingsconfiguratie.clear();
  }
  Configuratie.Leeg();
  ConfiguratieArraytje.clear();
  Configuratie.Voeg(Vertaal("Eigen"));
  ConfiguratieArraytje.push_back(0);
  int32_t gekozen = 0;
  for (int32_t n = 1; ProgramOptions && n <= 3; ++n) {
    if (naam(n).empty()) continue;
    const int32_t i = Configuratie.Voeg(naam(n));
    ConfiguratieArraytje.push_back(n);
    // Fitting values are not enough: the stored name must also be that of the set, or the entry
    // stays unchosen.
    if (past(n) && naam(n) == a.Aardingsconfiguratie) gekozen = i;
  }
  // A stored name without a fitting set gets an entry of its own, so OK writes the same name back
  // instead of clearing it.
  if (gekozen == 0 && !a.Aardingsconfiguratie.empty()) {
    gekozen = Configuratie.Voeg(a.Aardingsconfiguratie);
    ConfiguratieArraytje.push_back(-1);
  }
  Configuratie.Kies(gekozen);
  ConfiguratieRadioGroupClick();
}

// A set from the options fills the switches and Ra and locks them. "Eigen" and a stored name keep
// the values as they are and open them for editing.
void TAansluitingDialoog::ConfiguratieRadioGroupClick() {
  const int32_t i = Configuratie.Index;
  const int32_t n = i >= 0 && i < static_cast<int32_t>(ConfiguratieArraytje.size()) ? ConfiguratieArraytje[i] : 0;
  // While the dialog loads, the boxes hold the connection's own values, so the set's values are
  // not written over them.
  if (!SettingUp && n >= 1 && n <= 3 && ProgramOptions) {
    const TOptions& o = *ProgramOptions;
    s_Nh_PEh.Aan = o.Wexa_DefaultAansluitingAardingS_na[n];
    s_PEh_PEh.Aan = o.Wexa_DefaultAansluitingAardingS_ma[n];
    s_PEh_a.Aan = o.Wexa_DefaultAansluitingAardingS_aa[n];
    Ra.Vul(o.Wexa_DefaultAansluitingAardingRa[n]);
  }
  s_Nh_PEh.Actief = s_PEh_PEh.Actief = s_PEh_a.Actief = Ra.Actief = n < 1;
}

// --- parts behind the meter ---

void TAansluitingDialoog::BelastingItemCheckBoxClick(int32_t deel) {
  // The ticked parts get a page, and a part the user has just ticked comes to the front. FormShow
  // passes -1, which matches no part and so only refreshes the pages.
  for (int32_t d = 0; d < adAantal; ++d) {
    PaginaGetoond[d] = Deel[d].Aan;
    if (!SettingUp && d == deel && Deel[d].Aan) ActievePagina = d;
  }
  // The page in front may be the one whose part was just cleared; then none is active.
  if (ActievePagina >= 0 && !PaginaGetoond[ActievePagina]) ActievePagina = -1;
  AccuZelf.Zichtbaar = !Deel[adHEMS].Aan;
  // Only the load type and the lighting count in the conductor set, so other parts need no new
  // phase calculation.
  if (deel == adSA || deel == adOV) FasenRadioGroupClick();
}

// Shows the peak power of one and of all connections, and words the growth and profile labels by
// the sign of the yearly consumption. The type may be nil; LoadTypeMaxPower then gives 0 and the
// labels fall back to neutral texts.
void TAansluitingDialoog::ToonSA(const TBelastingType* type, int32_t aantal) {
  SAPmax1.Tekst = std::string(aantal == 1 ? "Pmax" : "Pmax,1") + ": " +
                  FormatFloatDecimals(2, false, LoadTypeMaxPower(type, 1, 1)) + " kW";
  SAPmax1Hint = type ? "V=" + FormatFloatAuto(type->JaarVerbruik[1]) + " kWh/jaar; alfa=" +
                           FormatFloatAuto(type->Alfa[1]) + "*1e-3; beta=" + FormatFloatAuto(type->Beta[1])
                     : std::string();
  SAPmaxn.Tekst = "Pmax," + std::to_string(aantal) + ": " +
                  FormatFloatDecimals(1, false, LoadTypeMaxPower(type, 1, aantal)) + " kW";
  SAPmaxn.Zichtbaar = type && aantal > 1;
  const auto teken = [](double v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
  const int32_t s1 = type ? teken(type->JaarVerbruik[1]) : 0, s2 = type ? teken(type->JaarVerbruik[2]) : 0;
  const std::string nvt = " " + Vertaal("(n.v.t.)");
  if (!type) {
    SAGroeiLabel.Tekst = Vertaal("Groei");
    SAPatroonLabel1.Tekst = Vertaal("Profiel 1");
    SAPatroonLabel2.Tekst = Vertaal("Profiel 2");
    return;
  }
  // The growth label follows the first consumption only, while each profile label follows its own.
  SAGroeiLabel.Tekst = s1 < 0 ? Vertaal("Opwekgroei") : s1 == 0 ? Vertaal("Groei") + nvt : Vertaal("Belastinggroei");
  // A number is added only where the labels would otherwise be alike, or where the consumption is
  // 0. With 3500 and -2000 they read "Belastingprofiel" and "Opwekprofiel", with two positive
  // values "Belastingprofiel 1" and "Belastingprofiel 2", and a 0 in the second gives "Profiel 2
  // (n.v.t.)".
  const auto label = [&](int32_t s, int32_t ander, const char* nr) {
    std::string t = s < 0 ? Vertaal("Opwekprofiel") : s == 0 ? Vertaal("Profiel") : Vertaal("Belastingprofiel");
    if (s == 0 || s == ander) t += nr;
    if (s == 0) t += nvt;
    return t;
  };
  SAPatroonLabel1.Tekst = label(s1, s2, " 1");
  SAPatroonLabel2.Tekst = label(s2, s1, " 2");
}

// Copies the chosen load type and then proposes the growth and profiles that the options link to
// its name. FormShow calls ToonSA instead of this handler, so opening the dialog does not replace
// the stored growth and profiles.
void TAansluitingDialoog::SATypeComboBoxClick() {
  const TBelastingType* t = SAType.Object();
  int32_t aantal = 0;
  SAAantal.Status(aantal);
  SAPmax1.Zichtbaar = t != nullptr;
  if (!t) {
    SAPmaxn.Zichtbaar = false;
    ToonSA(nullptr, aantal);
    return;
  }
  CopyLoadType(*t, *W.Edit->SA.Belastingtype);
  ToonSA(t, aantal);
  if (ProgramOptions && !ProgramOptions->LS_SAP_Belastingtypen.Empty()) {
    std::string naam;
    GetSAPGrowth(t->Naam, naam);
    // A proposed name that the list does not hold leaves the present choice alone; the same goes
    // for both profiles.
    if (const int32_t i = SAGroei.IndexVanTekst(naam); i >= 0) SAGroei.Kies(i);
    GetProfileNameForLoadType(t->Naam, 1, naam);
    if (const int32_t i = SAPatroon1.IndexVanTekst(naam); i >= 0) SAPatroon1.Kies(i);
    GetProfileNameForLoadType(t->Naam, 2, naam);
    if (const int32_t i = SAPatroon2.IndexVanTekst(naam); i >= 0) SAPatroon2.Kies(i);
  }
}

// The count enters both the conductor set and the "Pmax,n" text, so both handlers run.
void TAansluitingDialoog::SAAantalEditExit() {
  FasenRadioGroupClick();
  SATypeComboBoxClick();
}

// The lamp's voltage against the connection's decides whether it hangs between phase and neutral
// or between phases, and so which of the two lists is shown. Without a type the phase-to-neutral
// list is used.
void TAansluitingDialoog::OVTypeComboBoxClick() {
  const TOVType* t = OVType.Object();
  if (t) CopyOVType(*t, *W.Edit->OV.OVtype);
  const bool eenfase = !t || !AreLampsBetweenPhases(t->Unom, Unom());
  OVFase.Zichtbaar = eenfase;
  OVFasen.Zichtbaar = !eenfase;
  OVAfbeelding = t ? TypeAfbeelding(OVType.Gekozen()) : std::string();
}

// Refreshes the heat pump's texts from the boxes as they stand. It also runs from
// FasenRadioGroupClick, because the current depends on the number of phases.
void TAansluitingDialoog::WarmtepompEditChange() {
  const int32_t k = WarmtepompSoort.Index < 0 ? 0 : WarmtepompSoort.Index;
  const int32_t t = WoningType.Index;
  double area = 0, n = 0, cos = 0;
  WarmtepompOppervlakte.Status(area);
  WarmtepompAantal.Status(n);
  WarmtepompCos.Status(cos);
  const auto soort = static_cast<TWarmtepompsoort>(k);
  const auto woning = static_cast<TWoningtype>(t < 0 ? 255 : t);
  const double pn = CalcHeatPumpPower(soort, woning, area, n), p1 = CalcHeatPumpPower(soort, woning, area, 1);
  // The power per pump is shown apart only for more than one pump, and not for the first kind.
  const bool meer = n > 1 && k != 0;
  const std::string nTekst = meer ? "," + FormatFloatAuto(n) : std::string();
  WarmtepompPnomn.Tekst = Vertaal("Pnom") + nTekst + ": " + FormatFloatDecimals(1, false, pn * 1000) + " kW";
  const double u = Unom();
  const bool drie = Fasen.Index == 4;
  // Power in kW over voltage in kV gives amperes directly: 6 kW on three phases at 0.4 kV and cos
  // phi 1 is 6 / 3 / 0.2309 = 8.66 A. Without a voltage or a cos phi the current is 0, which
  // avoids a division by zero.
  const double i = u > 0 && cos > 0 ? pn * 1000 / (drie ? 3 : 1) / cos / (u / Wortel3) : 0;
  WarmtepompInomn.Tekst =
      Vertaal("Inom") + nTekst + ": " + (drie ? "3 * " : "1 * ") + AanslStroom(i) + " A";
  WarmtepompPnom1.Tekst = Vertaal("Pnom") + ",1: " + FormatFloatDecimals(1, false, p1 * 1000) + " kW";
  WarmtepompPnom1.Zichtbaar = meer;
  WoningType.Actief = WarmtepompOppervlakte.Actief = k == 1 || k == 2;
  // One row per entry of WoningType, with the floor areas between which the power still changes.
  // For entry 1, "tussenwoning", an area of 90 m² lies under its limit of 100 and brings up the
  // first text.
  static constexpr int32_t grenzen[6][2] = {{60, 200}, {100, 175}, {100, 175}, {100, 200}, {100, 200}, {60, 150}};
  const int32_t lo = t >= 0 && t < 6 ? grenzen[t][0] : 0, hi = t >= 0 && t < 6 ? grenzen[t][1] : 0;
  OppervlakteWaarschuwing.Zichtbaar = area < lo || area > hi;
  OppervlakteWaarschuwing.Tekst =
      area < lo ? Vertaal("(onder de") + " " + std::to_string(lo) + " m² " + Vertaal("wordt het vermogen niet meer kleiner)")
                : Vertaal("(boven de") + " " + std::to_string(hi) + " m² " + Vertaal("wordt het vermogen niet meer groter)");
}

// A click by the user, not one made while loading, is remembered until the next FormShow.
// LeesDelen then derives the power again even if the yearly consumption is unchanged.
void TAansluitingDialoog::LaadpuntRadioClick() {
  LaadpuntP.Actief = LaadpuntPKnop.Aan;
  LaadpuntType.Actief = LaadpuntTypeKnop.Aan;
  laadpuntAangeraakt_ = laadpuntAangeraakt_ || !SettingUp;
}

void TAansluitingDialoog::LabelsStromen() {
  // Gives back the power only when its label is shown, so an unreadable text or a missing voltage
  // counts as 0 in the cooking sum below.
  const auto label = [this](const TGetalInvoer& e, TTekstLabel& l) {
    double p = 0;
    const bool leesbaar = TryParseFloatText(e.Tekst, p);
    l.Zichtbaar = leesbaar && p > 0 && Unom() > 0;
    l.Tekst = "(I: " + StroomTekst(p) + " A)";
    return l.Zichtbaar ? p : 0.0;
  };
  label(LaadpuntP, LaadpuntI);
  label(LaadpuntPotentieelP, LaadpuntPotentieelI);
  const double koken = label(KokenP, KokenI);
  KokenIaccent.Zichtbaar = KokenI.Zichtbaar;
  const double u = Unom();
  const bool drie = Fasen.Index == 4;
  const double i = u > 0 ? koken * 1000 / (drie ? 3 : 1) / (u * 1000 / Wortel3) : 0;
  KokenIaccent.Tekst = std::string("(I': ") + (drie ? "3 * " : "1 * ") + AanslStroom(0.2 * i) + " A)";
}

void TAansluitingDialoog::PVInverterPnomEditChange() {
  double p = 0;
  TryParseFloatText(PVInverterPnom.Tekst, p);
  // The phase list is offered only on a three-phase connection and for an inverter of up to 5 kW;
  // the limit lies just above 5, so a 5 with a small rounding error still passes.
  // PVAansluitKabelDoorsnedeComboBoxClick uses the same limit, so change both together.
  PVFasenLijst.Zichtbaar = PVFasulator.Zichtbaar = Fasen.Index == 4 && p <= 5.001;
  const int32_t f = Fasen.Index;
  // Names the phases that follow from the connection itself; for a one-phase connection without a
  // fixed phase that is the one from StandaardFase.
  PVDefaultFasen.Tekst = f == 0 ? std::string("L") + std::to_string(StandaardFase())
                         : f >= 1 && f <= 3 ? "L" + std::to_string(f)
                         : f == 4 ? Vertaal("driefasen") : std::string();
}

// Chooses the inverter's phase from the house number in the address box as typed. The result is
// used as an index into PVFasenLijst, in which 0 is "willekeurig" and 1 to 3 are L1 to L3.
void TAansluitingDialoog::PVFasulatorSpeedButtonClick() {
  std::string straat, toevoeging;
  int32_t nummer = 0;
  SplitStreetHouseNumber(Adres.Tekst, straat, nummer, toevoeging);
  if (nummer <= 0) {
    UI().MessageDlg(Vertaal("Huisnummer onbekend."), TMsgDlgType::mtError, mbCancel);
    return;
  }
  PVFasenLijst.Kies(PhaseFromHouseNumber(nummer, toevoeging));
}

void TAansluitingDialoog::PVAansluitKabelDoorsnedeComboBoxClick() {
  const int32_t d = PVDoorsnede.Index;
  double lengte = 0, p = 0;
  PVKabelLengte.Status(lengte);
  PVInverterPnom.Status(p);
  const double r = (d >= 0 && d < 4 ? kKabelR[d] : 0) * lengte / 1000;
  // The number of phases that carry the power: one on a one-phase connection, three above 5 kW on
  // a three-phase one, and below that as PVFasenLijst says. Without a choice it stays 0, which
  // hides the text and keeps the division by n from being reached.
  int32_t n = 0;
  if (Fasen.Index >= 0 && Fasen.Index <= 3) n = 1;
  else if (Fasen.Index == 4) n = p > 5.001 ? 3 : PVFasenLijst.Index == 4 ? 3 : PVFasenLijst.Index >= 0 ? 1 : 0;
  PVdU.Zichtbaar = lengte > 0 && n > 0 && Unom() > 0;
  if (!PVdU.Zichtbaar) {
    PVdU.Tekst.clear();
    return;
  }
  const double pf = p / n;
  const double i = pf / (Unom() / Wortel3);
  // On one phase the current also returns through the cable, so the resistance counts twice; on
  // three phases the return is taken as zero.
  const double du = i * r * (n == 1 ? 2 : 1);
  PVdU.Tekst = "dU: " + FormatFloatDecimals(0, false, du) + " V " + Vertaal("bij") + " " +
               FormatFloatDecimals(1, false, pf) + " kW" + (n >= 2 ? " " + Vertaal("per fase") : std::string());
}

// Index 0 shows the fixed cos phi, 1 and 2 show the curve, and without a choice neither is shown.
void TAansluitingDialoog::PVQRegelingTaktiekComboBoxClick() {
  PVCosrefRij.Zichtbaar = PVQTaktiek.Index == 0;
  PVQCurve.Zichtbaar = PVQTaktiek.Index == 1 || PVQTaktiek.Index == 2;
  PVQInLabel.Tekst = ChooseStringByCode3(PVQTaktiek.Index, "U [pu]", "P [pu]", "");
}

void TAansluitingDialoog::PVPRegelingTaktiekComboBoxClick() { PVPCurve.Zichtbaar = PVPTaktiek.Index == 1; }

void TAansluitingDialoog::PVRendementTypeComboBoxClick() {
  if (const TRendementType* t = PVRendement.Object(); t && W.Edit->PV.Inverter.RendementType)
    CopyEfficiencyType(*t, *W.Edit->PV.Inverter.RendementType);
}

// Follows the same rule and limit as the PV inverter, so the two should stay alike.
void TAansluitingDialoog::WindmolenInverterPnomEditChange() {
  double p = 0;
  TryParseFloatText(WindInverterPnom.Tekst, p);
  WindFasenLijst.Zichtbaar = Fasen.Index == 4 && p <= 5.001;
  const int32_t f = Fasen.Index;
  WindDefaultFasen.Tekst = f == 0 ? std::string("L") + std::to_string(StandaardFase())
                           : f >= 1 && f <= 3 ? "L" + std::to_string(f)
                           : f == 4 ? Vertaal("driefasen") : std::string();
}

void TAansluitingDialoog::WindmolenRegelingTaktiekComboBoxClick() {
  WindCosrefRij.Zichtbaar = WindQTaktiek.Index == 0;
  WindQCurve.Zichtbaar = WindQTaktiek.Index == 1 || WindQTaktiek.Index == 2;
  WindQInLabel.Tekst = ChooseStringByCode3(WindQTaktiek.Index, "U [pu]", "P [pu]", "");
}

void TAansluitingDialoog::WindmolenRendementTypeComboBoxClick() {
  if (const TRendementType* t = WindRendement.Object(); t && W.Edit->Windmolen.Inverter.RendementType)
    CopyEfficiencyType(*t, *W.Edit->Windmolen.Inverter.RendementType);
}

void TAansluitingDialoog::AccuOplaadRendementTypeComboBoxClick() {
  if (const TRendementType* t = AccuOplaad.Object(); t && W.Edit->Accu.Inverter.OplaadRendementType)
    CopyEfficiencyType(*t, *W.Edit->Accu.Inverter.OplaadRendementType);
  // The power shown is computed from the types in the working copy, so the copy above must come
  // first.
  AccuRendementItemChange();
}

void TAansluitingDialoog::AccuOntlaadRendementTypeComboBoxClick() {
  if (const TRendementType* t = AccuOntlaad.Object(); t && W.Edit->Accu.Inverter.OntlaadRendementType)
    CopyEfficiencyType(*t, *W.Edit->Accu.Inverter.OntlaadRendementType);
  AccuRendementItemChange();
}

// Works from the two texts as typed and the efficiency types in the working copy. With a zero, an
// unreadable number or a missing type there is nothing to compute, and the old text is cleared so
// that it doesn't stay beside new input.
void TAansluitingDialoog::AccuRendementItemChange() {
  double p = 0, pn = 0;
  const TAansluitingAccuInverter& inv = W.Edit->Accu.Inverter;
  if (!TryParseFloatText(AccuPref.Tekst, p) || !TryParseFloatText(AccuInverterPnom.Tekst, pn) || p == 0 || pn == 0 ||
      !inv.OplaadRendementType || !inv.OntlaadRendementType) {
    AccuPdc.Tekst.clear();
    return;
  }
  AccuPdc.Tekst = AccuPdcTekst(p, pn, *inv.OplaadRendementType, *inv.OntlaadRendementType);
}

// --- geography ---

void TAansluitingDialoog::ToonGeo() {
  const TAansluiting& a = *W.Edit;
  const TKnooppunt* k = a.Knooppunt;
  // A position counts as known when it is valid in either the RD or the WGS84 system.
  const auto bekend = [](double x, double y) { return IsValidRDCoordinate(x, y) || IsValidWGS84Coordinate(x, y); };
  KnooppuntCoordinaten.Zichtbaar = k && bekend(k->GX, k->GY);
  KnooppuntCoordinaten.Tekst = k ? FormatFloatAuto(k->GX) + "; " + FormatFloatAuto(k->GY) : std::string();
  // The distance needs both ends, so it is hidden as soon as the node or the connection has no
  // valid position, although its text is still made.
  KnooppuntAfstand.Zichtbaar = KnooppuntCoordinaten.Zichtbaar && bekend(a.GX, a.GY);
  KnooppuntAfstand.Tekst =
      k ? FormatFloatDecimals(1, false, GetGeoDistance(k->GX, k->GY, a.GX, a.GY, 0)) + " m" : std::string();
  GeoPunten.Rijen.clear();
  double totaal = 0;
  for (size_t i = 0; i < a.GeoSerie.size(); ++i) {
    const TGeoPunt* p = a.GeoSerie[i];
    GeoPunten.Rijen.push_back({FormatFloatAuto(p->X), FormatFloatAuto(p->Y)});
    // Adds up the stretches between neighbouring points, so the first point adds nothing and a
    // series of one point has length 0, which hides the total.
    if (i > 0) totaal += GetGeoDistance(a.GeoSerie[i - 1]->X, a.GeoSerie[i - 1]->Y, p->X, p->Y, 0);
  }
  GeoLengte.Zichtbaar = totaal > 0;
  GeoLengte.Tekst = Vertaal("Totaal") + ": " + FormatFloatDecimals(1, false, totaal) + " m";
}

void TAansluitingDialoog::GeoVerwijderenButtonClick() {
  // The series holds bare pointers that it owns, so the points are deleted before the list is
  // emptied.
  for (TGeoPunt* p : W.Edit->GeoSerie) delete p;
  W.Edit->GeoSerie.clear();
  ToonGeo();
}

// Reads the boxes and not the fields, as typed coordinates reach the working copy only at OK.
void TAansluitingDialoog::GoogleMapsButtonClick() {
  double x = 0, y = 0;
  GX.Status(x);
  GY.Status(y);
  OpenKaartAdres(x, y, Frame.Naam.Tekst);
}

void TAansluitingDialoog::CycloramaButtonClick() {
  double x = 0, y = 0;
  GX.Status(x);
  GY.Status(y);
  OpenPanoramaAdres(x, y);
}

// --- show and OK ---

void TAansluitingDialoog::FormShow() {
  // Stays true until the last line: the handlers called below then leave the load frames, the
  // earthing boxes, the active page and the charging choice as loaded.
  SettingUp = true;
  TAansluiting& a = *W.Edit;
  const TNetwerk& n = *W.ThisNetwerk;
  Adres.Tekst = a.Adres;
  Postcode.Tekst = a.Postcode;
  Woonplaats.Tekst = a.Woonplaats;
  // Comes before the lookup because it may rebuild the list in the stored value's style. The text
  // is set after the choice, so a value without an entry is still shown as stored.
  AdoptAansluitwaardeFormaat(a.Aansluitwaarde);
  Aansluitwaarde.Kies(Aansluitwaarde.IndexVanTekst(a.Aansluitwaarde));
  Aansluitwaarde.Tekst = a.Aansluitwaarde;
  Soort.Kies(a.Soort);
  Risico.Aan = a.Risico;
  // The boxes, the frame's pages and the numbers of the binding table.
  s_PE.Aan = a.s_PE;
  s_Nh_PEh.Aan = a.s_Nh_PEh;
  s_PEh_PEh.Aan = a.s_PEh_PEh;
  s_PEh_a.Aan = a.s_PEh_a;
  s_Hh.Aan = a.s_Hh;
  ToonFrame(true, nullptr);
  KabelSetje.Zichtbaar = BeveiligingSetje.Zichtbaar = false;
  for (const std::string& s : KabelSetNamen()) KabelSetje.Zichtbaar = KabelSetje.Zichtbaar || !IsBlankText(s);
  for (const std::string& s : BeveiligingSetNamen())
    BeveiligingSetje.Zichtbaar = BeveiligingSetje.Zichtbaar || !IsBlankText(s);
  FillKabelTypeComboBoxes();
  ShowKabelGeleiders();
  FillBeveiligingTypeComboBox();
  // Lists and pages of the parts.
  VulGroeiLijst(BelastingGroei, n, a.Belasting.Groei);
  VulGroeiLijst(SAGroei, n, a.SA.Groei);
  // Set after ToonFrame has filled the frame's profile list, so that the rule for profiles has the
  // last word on its visibility.
  Frame.Profiel.Zichtbaar = ProfielZichtbaar(a.Patroon);
  AanslVulProfiel(OpwekkingPatroon, n, a.Opwekking.Patroon);
  AanslVulProfiel(SAPatroon1, n, a.SA.Patroon[1]);
  AanslVulProfiel(SAPatroon2, n, a.SA.Patroon[2]);
  AanslVulProfiel(WarmtepompPatroon, n, a.Warmtepomp.Patroon);
  AanslVulProfiel(LaadpuntPatroon, n, a.Laadpunt.Patroon);
  AanslVulProfiel(LaadpuntPotentieelPatroon, n, a.LaadpuntPotentieel.Patroon);
  // Overrules the visibility that AanslVulProfiel has just set: this list is always shown.
  LaadpuntPotentieelPatroon.Zichtbaar = true;
  AanslVulProfiel(PVPatroon, n, a.PV.Patroon);
  AanslVulProfiel(WindmolenPatroon, n, a.Windmolen.Patroon);
  AanslVulProfiel(AccuPatroon, n, a.Accu.Patroon);
  AanslVulEfficientie(PVRendement, a.PV.Inverter.RendementType, pvKopieen_);
  AanslVulEfficientie(WindRendement, a.Windmolen.Inverter.RendementType, windKopieen_);
  AanslVulEfficientie(AccuOplaad, a.Accu.Inverter.OplaadRendementType, oplaadKopieen_);
  AanslVulEfficientie(AccuOntlaad, a.Accu.Inverter.OntlaadRendementType, ontlaadKopieen_);
  // Consumption and generation.
  const int32_t fasen = a.Fasen == 4 ? 3 : 1;
  const double cos = ProgramOptions ? ProgramOptions->Wexa_DefaultBelastingCos : 1.0;
  BelastingFrame.SetBelasting(fasen, BelastingWaardenVan(a.Belasting), Unom(), cos);
  OpwekkingFrame.SetBelasting(fasen, BelastingWaardenVan(a.Opwekking), Unom(), 1);
  fasenGetoond_ = a.Fasen;
  BelastingGedrag.Kies(a.Belasting.GedragSoort);
  OpwekkingGedrag.Kies(a.Opwekking.GedragSoort);
  BelastingPiekt.Aan = a.Belasting.PiektOmgekeerd;
  OpwekkingPiekt.Aan = a.Opwekking.PiektOmgekeerd;
  const std::string g = Vertaal("Gelijktijdigheid") + ": " + FormatFloatAuto(a.Knooppunt ? a.Knooppunt->G : 0.0);
  BelastingGelijktijdigheid.Tekst = OpwekkingGelijktijdigheid.Tekst = g;
  // Zeduvu-Zedezuzu and public lighting.
  VulTypeLijst<TBelastingType>(
      SAType, nullptr, LoadTypes, {}, *a.SA.Belastingtype,
      [](const TBelastingType& x, const TBelastingType& y, std::string&) { return AreLoadTypesEqual(x, y); }, true,
      saKopieen_);
  SAPmax1.Zichtbaar = SAType.Index >= 0;
  ToonSA(a.SA.Belastingtype, a.SA.Aantal);
  // ToonSA may have switched this label on for a type with more than one connection, so it is
  // hidden again when the list has no choice.
  if (!SAPmax1.Zichtbaar) SAPmaxn.Zichtbaar = false;
  VulTypeLijst<TOVType>(OVType, nullptr, PublicLightingTypes, {}, *a.OV.OVtype, ComparePublicLightingTypes, true,
                        ovKopieen_);
  OVAfbeelding = OVType.Index >= 0 ? TypeAfbeelding(OVType.Gekozen()) : std::string();
  // Both lists get the same code; the visibility set below tells which one LeesDelen will read.
  OVFase.Kies(a.OV.Fasen);
  OVFasen.Kies(a.OV.Fasen);
  OVFase.Zichtbaar = !AreLampsBetweenPhases(a.OV.OVtype->Unom, Unom());
  OVFasen.Zichtbaar = !OVFase.Zichtbaar;
  // Heat pump, charging point, cooking.
  WarmtepompSoort.Kies(a.Warmtepomp.Soort);
  WoningType.Kies(a.Warmtepomp.Woningtype);
  // A consumption of 0 means that the charging point is given by its power. Otherwise the entry is
  // sought, by class for the first six and by text for those added earlier. A value such as 4321
  // without an entry is added as "4321 kWh"; LeesDelen cuts off the last four characters to get
  // the number back, so that form must stay.
  const int32_t v = a.Laadpunt.V;
  int32_t entry = -1;
  for (int32_t i = 0; i < LaadpuntType.Aantal(); ++i)
    if (i < 6 ? LaadpuntJaarverbruik(i) == v : LaadpuntType.Items[i] == std::to_string(v) + " kWh") entry = i;
  if (v > 0 && entry < 0) entry = LaadpuntType.Voeg(std::to_string(v) + " kWh");
  LaadpuntType.Kies(v == 0 ? -1 : entry);
  laadpuntVGetoond_ = v;
  // Cleared before LaadpuntRadioClick runs below, which only sets it outside loading.
  laadpuntAangeraakt_ = false;
  LaadpuntPKnop.Aan = v == 0;
  LaadpuntTypeKnop.Aan = v > 0;
  LaadpuntRadioClick();
  // PV, wind, battery, HEMS.
  PVFasenLijst.Kies(a.PV.Inverter.Fasen);
  PVQTaktiek.Kies(a.PV.Inverter.Qregeling.Taktiek);
  PVQRegelingTaktiekComboBoxClick();
  PVGeenPgeenQ.Aan = a.PV.Inverter.Qregeling.GeenPgeenQ;
  PVPTaktiek.Kies(a.PV.Inverter.Pregeling.Taktiek);
  PVPRegelingTaktiekComboBoxClick();
  PVDoorsnede.Kies(AanslDoorsnede(a.PV.Kabel.Doorsnede));
  WindSoort.Kies(a.Windmolen.Soort);
  WindFasenLijst.Kies(a.Windmolen.Inverter.Fasen);
  WindQTaktiek.Kies(a.Windmolen.Inverter.Qregeling.Taktiek);
  WindmolenRegelingTaktiekComboBoxClick();
  WindGeenPgeenQ.Aan = a.Windmolen.Inverter.Qregeling.GeenPgeenQ;
  WindDoorsnede.Kies(AanslDoorsnede(a.Windmolen.Kabel.Doorsnede));
  AccuSoort.Kies(a.Accu.Soort);
  HEMSRegime.Kies(a.HEMS.Regime);
  AccuRendementItemChange();
  // The phase choice, the earthing configuration, the parts and the kind.
  Fasen.Kies(a.Fasen);
  // Comes after the heat pump, PV and wind choices, because the handlers it calls read them.
  FasenRadioGroupClick();
  ToonConfiguratie();
  Deel[adBelasting].Aan = a.Belasting.Aanwezig;
  Deel[adSA].Aan = a.SA.Aanwezig;
  Deel[adOV].Aan = a.OV.Aanwezig;
  Deel[adWarmtepomp].Aan = a.Warmtepomp.Aanwezig;
  Deel[adLaadpunt].Aan = a.Laadpunt.Aanwezig;
  Deel[adKoken].Aan = a.Koken.Aanwezig;
  Deel[adOpwekking].Aan = a.Opwekking.Aanwezig;
  Deel[adPV].Aan = a.PV.Aanwezig;
  Deel[adWindmolen].Aan = a.Windmolen.Aanwezig;
  Deel[adAccu].Aan = a.Accu.Aanwezig;
  Deel[adHEMS].Aan = a.HEMS.Aanwezig;
  Deel[adPVpotentieel].Aan = a.PVpotentieel.Aanwezig;
  Deel[adLaadpuntPotentieel].Aan = a.LaadpuntPotentieel.Aanwezig;
  ActievePagina = -1;
  // Needs the ticks above, as a ticked part stays visible whatever the kind is.
  SoortComboBoxClick();
  BelastingItemCheckBoxClick(-1);
  // Run a second time because the conductor set depends on the ticks of the load type and the
  // lighting, which were not yet loaded at the first call.
  FasenRadioGroupClick();
  ToonGeo();
  SettingUp = false;
}

// Reads the parts behind the meter into the working copy. The data of a part that is not ticked is
// read too, so clearing a tick only changes its presence and not its values. A list without a
// choice leaves the stored value alone.
void TAansluitingDialoog::LeesDelen(TOkGang& ok) {
  TAansluiting& a = *W.Edit;
  a.Belasting.Aanwezig = Deel[adBelasting].Aan;
  a.SA.Aanwezig = Deel[adSA].Aan;
  a.Warmtepomp.Aanwezig = Deel[adWarmtepomp].Aan;
  a.OV.Aanwezig = Deel[adOV].Aan;
  a.Laadpunt.Aanwezig = Deel[adLaadpunt].Aan;
  a.LaadpuntPotentieel.Aanwezig = Deel[adLaadpuntPotentieel].Aan;
  a.Koken.Aanwezig = Deel[adKoken].Aan;
  a.Opwekking.Aanwezig = Deel[adOpwekking].Aan;
  a.PV.Aanwezig = Deel[adPV].Aan;
  a.PVpotentieel.Aanwezig = Deel[adPVpotentieel].Aan;
  a.Windmolen.Aanwezig = Deel[adWindmolen].Aan;
  a.Accu.Aanwezig = Deel[adAccu].Aan;
  a.HEMS.Aanwezig = Deel[adHEMS].Aan;
  if (BelastingGedrag.Index >= 0) a.Belasting.GedragSoort = static_cast<TBelastingGedragSoort>(BelastingGedrag.Index);
  if (OpwekkingGedrag.Index >= 0)
    a.Opwekking.GedragSoort = static_cast<TBelastingGedragSoort>(OpwekkingGedrag.Index);
  a.Belasting.PiektOmgekeerd = BelastingPiekt.Aan;
  a.Opwekking.PiektOmgekeerd = OpwekkingPiekt.Aan;
  // The frames give back what they were given unless a row was typed in; a one-phase frame
  // spreads its total over the phases, so an untouched one leaves the stored rows alone.
  const TBelastingWaarden b = BelastingFrame.GetBelasting(ok), o = OpwekkingFrame.GetBelasting(ok);
  if (BelastingFrame.Veranderd()) ZetBelastingWaarden(a.Belasting, b);
  if (OpwekkingFrame.Veranderd()) ZetBelastingWaarden(a.Opwekking, o);
  AanslLeesObject(BelastingGroei, a.Belasting.Groei);
  AanslLeesObject(SAGroei, a.SA.Groei);
  AanslLeesObject(SAPatroon1, a.SA.Patroon[1]);
  AanslLeesObject(SAPatroon2, a.SA.Patroon[2]);
  AanslLeesObject(OpwekkingPatroon, a.Opwekking.Patroon);
  AanslLeesObject(WarmtepompPatroon, a.Warmtepomp.Patroon);
  AanslLeesObject(LaadpuntPatroon, a.Laadpunt.Patroon);
  AanslLeesObject(LaadpuntPotentieelPatroon, a.LaadpuntPotentieel.Patroon);
  AanslLeesObject(PVPatroon, a.PV.Patroon);
  AanslLeesObject(WindmolenPatroon, a.Windmolen.Patroon);
  AanslLeesObject(AccuPatroon, a.Accu.Patroon);
  // Public lighting: the phases from the group shown.
  if (OVFase.Zichtbaar && OVFase.Index >= 0) a.OV.Fasen = static_cast<int8_t>(OVFase.Index);
  else if (OVFasen.Zichtbaar && OVFasen.Index >= 0) a.OV.Fasen = static_cast<int8_t>(OVFasen.Index);
  // Heat pump.
  if (WarmtepompSoort.Index >= 0) a.Warmtepomp.Soort = static_cast<TWarmtepompsoort>(WarmtepompSoort.Index);
  if (WoningType.Index >= 0) a.Warmtepomp.Woningtype = static_cast<TWoningtype>(WoningType.Index);
  // Charging point: by its power, or by the yearly consumption of a type.
  if (LaadpuntTypeKnop.Aan) {
    // No entry gives 0, one of the first six its class, and a later one the number in its text:
    // "4321 kWh" becomes 4321. The power is derived only if this differs from what was shown or
    // the user touched the choice; 2500 kWh stores 17.3 / 1000 = 0.0173.
    const int32_t i = LaadpuntType.Index;
    int32_t v = 0;
    if (i >= 0 && i < 6) v = LaadpuntJaarverbruik(i);
    else if (i >= 6) v = std::atoi(DeleteLastChars(LaadpuntType.Items[i], 4).c_str());
    // A power the user did not ask to derive again stays as stored.
    if (v != laadpuntVGetoond_ || laadpuntAangeraakt_) a.Laadpunt.P = LaadpuntVermogen(v) / 1000;
    a.Laadpunt.V = v;
  } else {
    // The 0 marks the charging point as given by its power, which is how FormShow reads it. The
    // power itself has come in through the number table.
    a.Laadpunt.V = 0;
  }
  // PV, wind, battery, HEMS.
  if (a.PV.Inverter.RendementType) a.PV.Inverter.RendementType->Naam = TakeLeftChars(PVRendement.Gekozen(), 30);
  if (PVFasenLijst.Index >= 0) a.PV.Inverter.Fasen = static_cast<int8_t>(PVFasenLijst.Index);
  if (PVQTaktiek.Index >= 0) a.PV.Inverter.Qregeling.Taktiek = static_cast<int8_t>(PVQTaktiek.Index);
  a.PV.Inverter.Qregeling.GeenPgeenQ = PVGeenPgeenQ.Aan;
  if (PVPTaktiek.Index >= 0) a.PV.Inverter.Pregeling.Taktiek = static_cast<int8_t>(PVPTaktiek.Index);
  // The index leads back to the section through the table; a stored section outside it has no
  // index and is kept.
  if (PVDoorsnede.Index >= 0) a.PV.Kabel.Doorsnede = kDoorsneden[PVDoorsnede.Index];
  if (WindSoort.Index >= 0) a.Windmolen.Soort = static_cast<int8_t>(WindSoort.Index);
  if (a.Windmolen.Inverter.RendementType)
    a.Windmolen.Inverter.RendementType->Naam = TakeLeftChars(WindRendement.Gekozen(), 30);
  if (WindFasenLijst.Index >= 0) a.Windmolen.Inverter.Fasen = static_cast<int8_t>(WindFasenLijst.Index);
  if (WindQTaktiek.Index >= 0) a.Windmolen.Inverter.Qregeling.Taktiek = static_cast<int8_t>(WindQTaktiek.Index);
  a.Windmolen.Inverter.Qregeling.GeenPgeenQ = WindGeenPgeenQ.Aan;
  if (WindDoorsnede.Index >= 0) a.Windmolen.Kabel.Doorsnede = kDoorsneden[WindDoorsnede.Index];
  if (AccuSoort.Index >= 0) a.Accu.Soort = static_cast<int8_t>(AccuSoort.Index);
  if (a.Accu.Inverter.OplaadRendementType)
    a.Accu.Inverter.OplaadRendementType->Naam = TakeLeftChars(AccuOplaad.Gekozen(), 30);
  if (a.Accu.Inverter.OntlaadRendementType)
    a.Accu.Inverter.OntlaadRendementType->Naam = TakeLeftChars(AccuOntlaad.Gekozen(), 30);
  if (HEMSRegime.Index >= 0) a.HEMS.Regime = static_cast<THemsRegime>(HEMSRegime.Index);
}

// Tests the working copy for contradictions, so it must run after the fields and parts have been
// read. A missing type of a part that is present is an error; a mismatch between size, phases,
// protection and current only gives a warning.
void TAansluitingDialoog::Bevestig(TOkGang& ok) {
  TAansluiting& a = *W.Edit;
  const int32_t soort = ConnectionSizeKind(a.Aansluitwaarde);
  if (a.Fasen <= 3 && soort == 3) ok.Waarschuw(Vertaal("De aansluitwaarde correspondeert niet met de fasekeuze."));
  if (a.Fasen == 4 && soort == 1) ok.Waarschuw(Vertaal("De aansluitwaarde correspondeert niet met de fasenkeuze."));
  if (a.SA.Aanwezig && a.SA.Belastingtype->Naam.empty()) ok.Fout(Vertaal("Belastingtype niet ingevuld."), &SAType);
  if (a.OV.Aanwezig && a.OV.OVtype->Naam.empty()) ok.Fout(Vertaal("OV-type niet ingevuld."), &OVType);
  // Codes 4 to 7 are h1 to h4 in the phase-to-neutral list, so the connection must have data for
  // those conductors.
  if (a.OV.Aanwezig && a.OV.Fasen >= 4 && a.OV.Fasen <= 7 && !HasHouseConnectionExtraConductorData(a))
    ok.Waarschuw(Vertaal("OV is aangesloten op ontbrekende hulpgeleiders."));
  const double r = ConnectionFuseRating(a.Aansluitwaarde);
  // Without a readable rating there is nothing to compare with, and without a node no currents are
  // calculated.
  if (r <= 0 || !a.Knooppunt) return;
  // The protection list leaves at most one of the two filled after a choice, so the larger value
  // is the one that applies. Without protection it is 0 and the comparison is skipped.
  const double ip = std::max(a.Smeltveiligheidtype->Inom, a.Stroomtype->Inom);
  if (ip > 0 && GetRelativeDifference(ip, r) > 0.5)
    ok.Waarschuw(Vertaal("De beveiligingswaarde correspondeert niet met de aansluitwaarde."));
  // Consumption and generation are calculated apart, because together they could cancel: 30 A of
  // load and 30 A of generation would give 0 while each exceeds a rating of 25 A.
  THouseConnectionParts last;
  last.Load = last.SA = last.PublicLighting = last.ChargePoint = last.HeatPump = last.Cooking = true;
  THouseConnectionParts opwekking;
  opwekking.Generation = opwekking.PV = opwekking.WindTurbine = true;
  double i[4] = {};
  CalcHouseConnectionPhaseCurrents(a, i[0], i[1], i[2], i[3], last);
  if (i[0] > r || i[1] > r || i[2] > r) ok.Waarschuw(Vertaal("De belastingstroom is groter dan de aansluitwaarde."));
  CalcHouseConnectionPhaseCurrents(a, i[0], i[1], i[2], i[3], opwekking);
  // Generation currents come out negative, hence the sign. The fourth current is not tested in
  // either check.
  if (-i[0] > r || -i[1] > r || -i[2] > r)
    ok.Waarschuw(Vertaal("De opwekkingstroom is groter dan de aansluitwaarde."));
}

// Reads the frame and the numbers first, then the general fields, the parts and the checks, and
// leaves W.RondAf for the end. The checks in Bevestig use the phases, size and types from the
// working copy, so those have to be stored before it runs.
void TAansluitingDialoog::OkButtonClick(TOkGang& ok) {
  TAansluiting& a = *W.Edit;
  LeesFrame(ok);  // field, name, switches, profile, particulars, note, presentation; the numbers
  ok.ZonderQuote(Adres.Tekst, "Adres", &Adres);
  ok.ZonderQuote(Postcode.Tekst, "Postcode", &Postcode);
  ok.ZonderQuote(Woonplaats.Tekst, "Woonplaats", &Woonplaats);
  ok.ZonderQuote(Aansluitwaarde.Gekozen(), "Aansluitwaarde", &Aansluitwaarde);
  a.Adres = Adres.Tekst;
  // Cut to the same 7 characters that the constructor sets as the box's maximum.
  a.Postcode = TakeLeftChars(Postcode.Tekst, 7);
  a.Woonplaats = Woonplaats.Tekst;
  if (Fasen.Index >= 0) a.Fasen = static_cast<int8_t>(Fasen.Index);
  a.s_PE = s_PE.Aan;
  a.s_Nh_PEh = s_Nh_PEh.Aan;
  a.s_PEh_PEh = s_PEh_PEh.Aan;
  a.s_PEh_a = s_PEh_a.Aan;
  a.s_Hh = s_Hh.Aan;
  a.Aansluitwaarde = Aansluitwaarde.Gekozen();
  if (Soort.Index >= 0) a.Soort = static_cast<TAansluitingSoort>(Soort.Index);
  a.Risico = Risico.Aan;
  // Entry 0 is "Eigen" and is stored as an empty name, as is no choice at all. A set or a kept
  // stored name is written as it is shown.
  a.Aardingsconfiguratie = Configuratie.Index <= 0 ? std::string() : Configuratie.Gekozen();
  // The cable's name comes from the working copy, which the list's handler fills, so this tests
  // the cable that would really be stored.
  if (a.Kabeltype->Naam.empty()) ok.Fout(Vertaal("Kabeltype niet ingevuld.") + StandardSetNote(a), &KabelType);
  LeesDelen(ok);
  Bevestig(ok);
  W.RondAf(ok, Frame.Tabs);
}

}  // namespace wexa
