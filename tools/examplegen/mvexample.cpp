// The medium-voltage example: ring Rietveld-Noord out of substation Rietveld.
//
// One sheet: the 10 kV rail of the substation at the left with its two feeder breakers,
// the ring drawn as a rectangle through four ring-main units, the transformers and their
// low-voltage loads outside the ring. The ring is open at ring-main unit Sportpark.
#include <cmath>
#include <memory>
#include <string>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/typezoeken.h"
#include "examplegen/examplebuilder.h"
#include "examplegen/examples.h"

namespace wexa::examplegen {

namespace {

constexpr const char* MvCable240 = "3x1x240 Al XLPE 6/10 kV 25 Cu";
constexpr const char* MvCable150 = "3x1x150 Al XLPE 6/10 kV 16 Cu";
constexpr const char* MvLoadSwitch = "Lastschakelaar 630 A 20 kA";

// A ring-main unit: its node, the transformer behind it (when it has one) with the LV
// rail and the load of the district it feeds.
struct TMvStation {
  const char* name;
  const char* shortName;
  const char* id;
  const char* address;
  int32_t x;
  int32_t y;
  const char* transformerType;  // nullptr: a switching point without transformer
  double loadMW;
  double cosPhi;
  int32_t lvY;  // the LV rail above or below the ring
  // A direct-on-line motor on the LV rail that starts now and then (nullptr: none), and a
  // fast charger with a rectifier (kW, 0: none).
  const char* motorType = nullptr;
  double chargerKW = 0;
};

// The compressor of a cold store: its starting current is what the flicker calculation sees.
void MvAddMotor(TExampleBuilder& b, TSheet* sheet, TKnooppunt* lv, const TMvStation& s) {
  TASynMot* motor = b.AttachElement(CreateAsynchronousMotor(lv), "Compressor koelhuis");
  CopyAsynchronousMotorType(*RequireLibraryType(FindAsynchronousMotorTypeByNameAndUnom(s.motorType, lv->Unom),
                                                s.motorType),
                            *motor->AsynMotType);
  motor->Pmech = motor->AsynMotType->Pmnom * 0.8;
  motor->_Pmech = motor->Pmech;
  motor->IaInom = motor->AsynMotType->IaInom;
  motor->InschakelFrequentie = 0.2;
  b.ShowElement(motor, sheet, s.x + 320, s.lvY < s.y ? s.lvY - 160 : s.lvY + 160);
}

// A fast charger whose rectifier injects the harmonic currents of a six-pulse bridge.
void MvAddCharger(TExampleBuilder& b, TSheet* sheet, TKnooppunt* lv, const TMvStation& s) {
  TBelasting* charger = b.AttachElement(CreateLoad(lv), "Snellader " + std::string(s.name).substr(4));
  charger->Pa = charger->Pb = charger->Pc = s.chargerKW / 3000.0;
  charger->Qa = charger->Qb = charger->Qc = s.chargerKW / 3000.0 * 0.2;
  charger->GedragSoort = bgS;
  const char* spectrum = "6-pulsbrug (ideaal)";
  CopyHarmonicsType(*RequireLibraryType(FindHarmonicsTypeByName(spectrum), spectrum),
                    *charger->VariabelHarmonischenType);
  b.ShowElement(charger, sheet, s.x - 240, s.lvY < s.y ? s.lvY - 160 : s.lvY + 160);
}

// The station's transformer with its LV rail and the load behind it.
void MvAddTransformerStation(TExampleBuilder& b, TSheet* sheet, TKnooppunt* node, const TMvStation& s) {
  const std::string place = std::string(s.name).substr(4);  // the name without "MSR "
  TKnooppunt* lv = b.AddNode("LS-rek " + place, std::string("LS ") + s.shortName, std::string(s.id) + "-LS", 0.4);
  lv->Functie = "LS-rek";
  // The rail carries the PEN of the low-voltage feeders, earthed with the transformer's
  // star point (TN-C-S).
  lv->s_N_PE = true;
  lv->Bijzonderheden.Add(std::string("Adres=") + s.address);
  // A rail wide enough for the motor or charger beside the district load.
  const bool more = s.motorType != nullptr || s.chargerKW > 0;
  b.ShowNode(lv, sheet, s.x, s.lvY, ksHorizontaal, more ? 36 : 4);

  TTrafo* transformer = b.AddTransformer(node, lv, "Trafo " + place, s.transformerType);
  transformer->FirstVeld = "Trafoveld";
  transformer->SecVeld = "Trafo";
  transformer->N2 = 1;
  transformer->s_N_PE = true;
  transformer->s_PE_a = true;
  transformer->Ra = 1.0;
  b.ShowBranch(transformer, sheet, {{s.x, s.y}}, {{s.x, s.lvY}});

  // The district behind the station as one load, balanced over the phases.
  TBelasting* load = b.AttachElement(CreateLoad(lv), "Wijk " + place);
  const double p = s.loadMW / 3.0;
  const double q = p * std::sqrt(1.0 - s.cosPhi * s.cosPhi) / s.cosPhi;
  load->Pa = load->Pb = load->Pc = p;
  load->Qa = load->Qb = load->Qc = q;
  load->GedragSoort = bgS;
  b.ShowElement(load, sheet, s.x, s.lvY < s.y ? s.lvY - 160 : s.lvY + 160);
  if (s.motorType != nullptr) MvAddMotor(b, sheet, lv, s);
  if (s.chargerKW > 0) MvAddCharger(b, sheet, lv, s);
}

}  // namespace

TNetwerk* BuildMediumVoltageExample() {
  TOwnedNetwork holder(CreateNetwork());
  TExampleBuilder b(*holder);
  b.SetProperties("MS-ring Rietveld-Noord", "Voorbeeldnet middenspanning",
                  {"Voorbeeldnet: een 10 kV-ring uit onderstation Rietveld, open bij MSR Sportpark."});

  TSheet* sheet = b.AddSheet("MS-ring");
  b.AddText(sheet, 80, 40, {"MS-ring Rietveld-Noord", "10 kV, open bij MSR Sportpark"}, 14);

  // The substation's 10 kV rail with the upstream network behind it.
  TKnooppunt* rail = b.AddNode("OS Rietveld 10 kV", "OS RTV", "OS-RTV-10", 10.0);
  rail->Functie = "MS-rail onderstation";
  rail->Velden = {TVeld{"Veld 3"}, TVeld{"Veld 4"}};
  b.ShowNode(rail, sheet, 200, 1200, ksVerticaal, 48);
  TNetvoeding* source = b.AttachElement(CreateSource(rail), "Net 150/10 kV");
  source->Umin = 10.3;
  source->Umax = 10.5;
  source->Uref = 10.4;
  source->Sk2nom = 300.0;
  b.ShowElement(source, sheet, 40, 1200);

  const TMvStation stations[] = {
      {"MSR Kerkplein", "KPL", "MSR 4801", "Kerkplein 1", 1200, 800, "630 kVA 10/0,4 kV Dyn5", 0.36, 0.95, 400,
       nullptr, 150},
      {"MSR Molenweg", "MLW", "MSR 4802", "Molenweg 14", 2000, 800, "400 kVA 10/0,4 kV Dyn5", 0.23, 0.95, 400},
      {"MSR Sportpark", "SPP", "MSR 4803", "Sportlaan 3", 2000, 1600, nullptr, 0, 0, 0},
      {"MSR Industrieweg", "IDW", "MSR 4804", "Industrieweg 27", 1200, 1600, "250 kVA 10/0,4 kV Dyn5", 0.15, 0.9,
       2000, "ASM 0,4 kV 55 kW 4p IE3"},
  };
  TKnooppunt* nodes[4] = {};
  for (int i = 0; i < 4; ++i) {
    const TMvStation& s = stations[i];
    TKnooppunt* n = b.AddNode(s.name, s.shortName, s.id, 10.0);
    n->Functie = "Ringkabelstation";
    n->Bijzonderheden.Add(std::string("Adres=") + s.address);
    n->Velden = {TVeld{"Kabel 1"}, TVeld{"Kabel 2"}};
    if (s.transformerType != nullptr) n->Velden.push_back(TVeld{"Trafoveld"});
    b.ShowNode(n, sheet, s.x, s.y, ksDichtVierkant, 1);
    nodes[i] = n;
    if (s.transformerType != nullptr) MvAddTransformerStation(b, sheet, n, s);
  }

  // The ring: from field 3 along Kerkplein, Molenweg, Sportpark and Industrieweg back to
  // field 4.
  // A joint in the last stretch, where an older 150 mm2 cable goes on from a newer one.
  TKnooppunt* joint = b.AddNode("Mof Ring Noord", "MOF RN", "MS-MOF-0417", 10.0);
  joint->Functie = "Overgangsmof";
  b.ShowNode(joint, sheet, 500, 1600, ksOpenCirkel, 1);
  TKabel* k1 = b.AddCable(rail, nodes[0], "Ring Noord veld 3", {MvCable240, 1200});
  TKabel* k2 = b.AddCable(nodes[0], nodes[1], "Kerkplein-Molenweg", {MvCable240, 850});
  TKabel* k3 = b.AddCable(nodes[1], nodes[2], "Molenweg-Sportpark", {MvCable150, 1100});
  TKabel* k4 = b.AddCable(nodes[2], nodes[3], "Sportpark-Industrieweg", {MvCable150, 900});
  TKabel* k5 = b.AddCable(rail, joint, "Ring Noord veld 4", {MvCable240, 700});
  TKabel* k6 = b.AddCable(joint, nodes[3], "Ring Noord veld 4", {MvCable150, 650});
  k1->FirstVeld = "Veld 3";
  k5->FirstVeld = "Veld 4";
  k1->SecVeld = k2->SecVeld = k3->SecVeld = k6->SecVeld = "Kabel 1";
  k2->FirstVeld = k3->FirstVeld = k4->FirstVeld = k4->SecVeld = "Kabel 2";
  b.ShowBranch(k1, sheet, {{200, 800}}, {{1200, 800}});
  b.ShowBranch(k2, sheet, {{1200, 800}}, {{2000, 800}});
  b.ShowBranch(k3, sheet, {{2000, 800}}, {{2000, 1600}});
  b.ShowBranch(k4, sheet, {{2000, 1600}}, {{1200, 1600}});
  b.ShowBranch(k5, sheet, {{200, 1600}}, {{500, 1600}});
  b.ShowBranch(k6, sheet, {{500, 1600}}, {{1200, 1600}});

  // The normally open point of the ring.
  k4->FirstClosed = false;
  k4->_FirstClosed = false;

  auto* breaker3 = b.AddCircuitBreaker(k1, 1, "VS veld 3", "VS 12 kV 630 A 20 kA", "MS relais DT 400/2000 A");
  auto* breaker4 = b.AddCircuitBreaker(k5, 1, "VS veld 4", "VS 12 kV 630 A 20 kA", "MS relais DT 400/2000 A");
  b.ShowSecondary(breaker3, sheet);
  b.ShowSecondary(breaker4, sheet);

  // The cable fields of the ring-main units.
  struct MvField {
    TKabel* cable;
    int8_t side;
    const char* name;
  };
  const MvField fields[] = {
      {k1, 2, "KPL kabel 1"}, {k2, 1, "KPL kabel 2"}, {k2, 2, "MLW kabel 1"}, {k3, 1, "MLW kabel 2"},
      {k3, 2, "SPP kabel 1"}, {k4, 1, "SPP kabel 2"}, {k6, 2, "IDW kabel 1"}, {k4, 2, "IDW kabel 2"},
  };
  for (const MvField& f : fields) {
    TLastSchakelaar* s = b.AddLoadSwitch(f.cable, f.side, f.name, MvLoadSwitch);
    b.ShowSecondary(s, sheet);
  }
  return holder.release();
}

}  // namespace wexa::examplegen
