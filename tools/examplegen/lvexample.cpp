// The low-voltage example: station Akkerweg in the village of Rietveld.
//
// Sheet "Station": the 10 kV infeed, the transformer, the LV rail and the head of each
// feeder down to the first joint in its street. Sheet "Straten": the LV rail again at the
// left, one feeder per row along its street, the house connections above (odd numbers)
// and below (even numbers) the joint they hang on.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/typezoeken.h"
#include "examplegen/examplebuilder.h"
#include "examplegen/examples.h"
#include "examplegen/woningen.h"

namespace wexa::examplegen {

namespace {

constexpr double LvExampleUnom = 0.4;

// The layout leaves room for the result texts of every calculation: a cable's texts at both
// ends and in its middle, a joint's voltages, and a house connection's currents below its
// symbol, each clear of the others.
constexpr int32_t StationMvX = 960, StationMvY = 260, StationRailX = 960, StationRailY = 560;
constexpr int32_t StationFeederStep = 400, StationHeadLength = 320, StationJointY = StationRailY + StationHeadLength;
constexpr int32_t StreetHeadLength = 800, StreetJointStep = 400, HouseDistance = 140;
int32_t StreetRowY(int32_t feeder) { return 400 + 760 * feeder; }
int32_t JointX(std::size_t j) { return 100 + StreetHeadLength + StreetJointStep * static_cast<int32_t>(j); }

struct TLvFeeder {
  const char* street;
  const char* code;       // of the node identifiers
  const char* postcode;
  const char* fuse;       // at the head of the feeder in the station
  // The connections have their own earth electrode beside the PEN of the network (a
  // foundation electrode of newer houses), of this resistance in ohm; 0 for none.
  double houseRa;
  // From the station to the first joint in the street; a transition joint between two
  // cables of the head.
  std::vector<TCableData> head;
  std::vector<TCableData> streetCables;  // one per stretch between two joints
  std::vector<THouse> houses;      // joint j serves the numbers 2j + 1 and 2j + 2
};

const std::vector<TLvFeeder>& LvFeeders() {
  static const std::vector<TLvFeeder> feeders = {
      {"Akkerweg",
       "AKW",
       "7431 AK",
       "gG 200 A",
       0,
       {{"4x150 Al XLPE", 85}},
       {{"4x150 Al XLPE", 32}, {"4x150 Al XLPE", 28}, {"4x150 Al XLPE", 30}, {"4x95 Al XLPE", 26},
        {"4x95 Al XLPE", 34}},
       {{1, 3500},
        {2, 2500},
        {3, 3500, 4.0},
        {4, 5000},
        {5, 2500},
        {6, 3500},
        {7, 1500},
        {8, 3500, 5.5},
        {9, 3500},
        {10, 2500},
        {11, 5000},
        {12, 3500}}},
      {"Beukenlaan",
       "BKL",
       "7431 AL",
       "gG 160 A",
       0,
       {{"4x95 Al XLPE", 40}},
       {{"4x95 Al XLPE", 24}, {"4x95 Al XLPE", 27}, {"4x95 Al XLPE", 25}, {"4x95 Al XLPE", 30}},
       {{1, 2500},
        {2, 3500},
        {3, 3500},
        {4, 1500},
        {5, 3500, 3.0},
        {6, 5000},
        {7, 2500},
        {8, 3500},
        {9, 2500},
        {10, 3500}}},
      {"Dorpsstraat",
       "DPS",
       "7431 BA",
       "gG 250 A",
       0,
       // An older PVC cable whose stretch out of the station was renewed in XLPE.
       {{"4x150 Al XLPE", 25}, {"4x150 Al PVC", 95}},
       {{"4x150 Al PVC", 38}, {"4x150 Al PVC", 35}, {"4x95 Al PVC", 36}, {"4x95 Al PVC", 33}, {"4x95 Al PVC", 40}},
       {{1, 10000, 0, 0, true},
        {2, 3500},
        {3, 2500},
        {4, 3500},
        {5, 5000},
        {6, 2500},
        {7, 3500},
        {8, 1500},
        {9, 3500},
        {10, 5000, 6.0},
        {11, 2500},
        {12, 3500}}},
      {"Eikenhof",
       "EKH",
       "7431 BC",
       "gG 160 A",
       // A newer block of flats and houses, each with a foundation earth electrode.
       30,
       {{"4x95 Al XLPE", 35}},
       {{"4x95 Al XLPE", 22}, {"4x95 Al XLPE", 20}, {"4x95 Al XLPE", 24}},
       {{1, 3500},
        {2, 2500, 4.5},
        {3, 3500},
        {4, 2500},
        {5, 5000, 0, 0, false, 2.5},
        {6, 3500},
        {7, 1500, 0, 2},
        {8, 1500, 0, 3}}},
      {"Lindelaan",
       "LDL",
       "7431 BE",
       "gG 200 A",
       0,
       {{"4x150 Al XLPE", 70}},
       {{"4x150 Al XLPE", 30}, {"4x150 Al XLPE", 28}, {"4x95 Al XLPE", 31}, {"4x95 Al XLPE", 29}},
       {{1, 3500},
        {2, 2500},
        {3, 5000, 0, 0, false, 3.0},
        {4, 3500, 3.5},
        {5, 2500},
        {6, 3500},
        {7, 3500, 5.0},
        {8, 1500},
        {9, 2500},
        {10, 3500}}},
  };
  return feeders;
}

}  // namespace

TNetwerk* BuildLowVoltageExample() {
  TOwnedNetwork holder(CreateNetwork());
  TExampleBuilder b(*holder);
  b.SetProperties("LS-net station Akkerweg", "Voorbeeldnet laagspanning",
                  {"Voorbeeldnet: een 10/0,4 kV-station van 400 kVA met vijf kabelstrengen en 52 aansluitingen."});

  TSheet* station = b.AddSheet("Station");
  TSheet* streets = b.AddSheet("Straten");
  b.AddText(station, 80, 20, {"Station Akkerweg, Rietveld", "10/0,4 kV, 400 kVA, vijf LS-strengen"}, 14);
  b.AddText(streets, 80, 20, {"LS-strengen station Akkerweg"}, 14);

  // The infeed: the 10 kV field of the station, fed from the substation's network.
  TKnooppunt* mv = b.AddNode("MS-veld Akkerweg", "MS AKW", "MSR 4711-MS", 10.0);
  mv->Functie = "MS-installatie";
  mv->Bijzonderheden.Add("Adres=Akkerweg 2");
  b.ShowNode(mv, station, StationMvX, StationMvY, ksHorizontaal, 4);
  TNetvoeding* source = b.AttachElement(CreateSource(mv), "Net 10 kV OS Rietveld");
  source->Umin = 10.2;
  source->Umax = 10.6;
  source->Uref = 10.4;
  source->Sk2nom = 250.0;
  b.ShowElement(source, station, StationMvX, StationMvY - 160);

  // The LV rail with a field per feeder and one for the transformer.
  TKnooppunt* rail = b.AddNode("LS-rek Akkerweg", "LS AKW", "MSR 4711-LS", LvExampleUnom);
  rail->Functie = "LS-rek";
  // The rail carries the PEN of the feeders.
  rail->s_N_PE = true;
  rail->Bijzonderheden.Add("Adres=Akkerweg 2");
  rail->Velden.push_back(TVeld{"Trafo"});
  for (int k = 1; k <= 5; ++k) rail->Velden.push_back(TVeld{"Veld " + std::to_string(k)});
  b.ShowNode(rail, station, StationRailX, StationRailY, ksHorizontaal, 90);
  b.ShowNode(rail, streets, 100, StreetRowY(2), ksVerticaal, 170);

  TTrafo* transformer = b.AddTransformer(mv, rail, "Trafo Akkerweg", "400 kVA 10/0,4 kV Dyn5");
  transformer->FirstVeld = "Trafoveld";
  transformer->SecVeld = "Trafo";
  transformer->Bijzonderheden.Add("Bouwjaar=2016");
  // The LV star point is tied to the station's earth electrode (TN-C-S).
  transformer->N2 = 1;
  transformer->s_N_PE = true;
  transformer->s_PE_a = true;
  transformer->Ra = 1.0;
  b.ShowBranch(transformer, station, {{StationMvX, StationMvY}}, {{StationMvX, StationRailY}});
  TKader* frame = b.AddFrame(station, "Station Akkerweg", 40, StationMvY - 120, 2100, StationRailY + 80);
  // The name stands right of the line up to the source, which crosses the frame's top edge
  // near its middle.
  static_cast<TKaderPresentatie*>(frame->Presentaties.front())->NaamX += 300;

  const std::vector<TLvFeeder>& feeders = LvFeeders();
  for (std::size_t f = 0; f < feeders.size(); ++f) {
    const TLvFeeder& feeder = feeders[f];
    const int feederNumber = static_cast<int>(f) + 1;
    const std::string veld = "Veld " + std::to_string(feederNumber);
    const std::string cableName = "Streng " + std::to_string(feederNumber) + " " + feeder.street;
    const int32_t stationX = 160 + StationFeederStep * static_cast<int32_t>(f);
    const int32_t rowY = StreetRowY(static_cast<int32_t>(f));

    // The joints along the street; the first is where the feeder enters the street.
    std::vector<TKnooppunt*> joints;
    for (std::size_t j = 0; j <= feeder.streetCables.size(); ++j) {
      const int n = static_cast<int>(j) + 1;
      TKnooppunt* joint = b.AddNode(std::string(feeder.street) + " mof " + std::to_string(n),
                                    std::string(feeder.code) + "-" + TwoDigits(n),
                                    std::string("LS-") + feeder.code + "-" + TwoDigits(n), LvExampleUnom);
      joint->Functie = "Mof";
      // The fourth core of the street cables is the PEN: N and PE are one at every joint.
      joint->s_N_PE = true;
      // The PEN is earthed at the end of every feeder and halfway along the longer ones.
      const std::size_t last = feeder.streetCables.size();
      if (j == last || (last >= 4 && j == last / 2)) {
        joint->s_PE_a = true;
        joint->Ra = j == last ? 10.0 : 20.0;
      }
      b.ShowNode(joint, streets, JointX(j), rowY, ksDichteCirkel, 1);
      joints.push_back(joint);
    }
    // The station sheet shows the head of the feeder down to its first joint, or down to the
    // transition joint of a head of two cables, where the street begins.
    const int32_t pieces = static_cast<int32_t>(feeder.head.size());
    if (pieces == 1) b.ShowNode(joints.front(), station, stationX, StationJointY, ksDichteCirkel, 1);

    // The head of the feeder, with its transition joints spread evenly along the line.
    TKnooppunt* from = rail;
    for (int32_t i = 0; i < pieces; ++i) {
      TKnooppunt* to = joints.front();
      const int32_t streetX = 100 + StreetHeadLength * i / pieces;
      const int32_t nextStreetX = 100 + StreetHeadLength * (i + 1) / pieces;
      if (i + 1 < pieces) {
        to = b.AddNode(std::string(feeder.street) + " overgangsmof", std::string(feeder.code) + "-OM",
                       std::string("LS-") + feeder.code + "-OM", LvExampleUnom);
        to->Functie = "Overgangsmof";
        to->s_N_PE = true;
        if (i == 0) b.ShowNode(to, station, stationX, StationJointY, ksOpenCirkel, 1);
        b.ShowNode(to, streets, nextStreetX, rowY, ksOpenCirkel, 1);
        // The fast charger on the village square, at the one transition joint, where the old
        // cable begins: a three-phase rectifier whose harmonic currents the feeder carries.
        TBelasting* charger = b.AttachElement(CreateLoad(to), "Snellader Dorpsplein");
        charger->Pa = charger->Pb = charger->Pc = 0.05 / 3.0;
        charger->Qa = charger->Qb = charger->Qc = 0.05 / 3.0 * 0.2;
        charger->GedragSoort = bgS;
        const char* spectrum = "6-pulsbrug (ideaal)";
        CopyHarmonicsType(*RequireLibraryType(FindHarmonicsTypeByName(spectrum), spectrum),
                          *charger->VariabelHarmonischenType);
        b.ShowElement(charger, streets, nextStreetX, rowY + HouseDistance);
      }
      TKabel* cable = b.AddCable(from, to, cableName, feeder.head[static_cast<std::size_t>(i)]);
      if (i == 0) b.ShowBranch(cable, station, {{stationX, StationRailY}}, {{stationX, StationJointY}});
      b.ShowBranch(cable, streets, {{streetX, rowY}}, {{nextStreetX, rowY}});
      if (i == 0) {
        cable->FirstVeld = veld;
        auto* fuse = b.AddFuse(cable, 1, "Zekering " + veld, feeder.fuse);
        b.ShowSecondary(fuse, station);
        b.ShowSecondary(fuse, streets);
      }
      from = to;
    }
    b.AddText(streets, 120, rowY - 120, {veld + ": " + feeder.street});

    for (std::size_t j = 0; j < feeder.streetCables.size(); ++j) {
      TKabel* cable = b.AddCable(joints[j], joints[j + 1], cableName, feeder.streetCables[j]);
      b.ShowBranch(cable, streets, {{JointX(j), rowY}}, {{JointX(j + 1), rowY}});
    }

    for (const THouse& house : feeder.houses) {
      const std::size_t j = static_cast<std::size_t>((house.number - 1) / 2);
      TKnooppunt* joint = joints.at(j);
      TAansluiting* connection =
          AddHouse(b, joint, THouseStreet{feeder.street, feeder.postcode, "Rietveld", feeder.houseRa},
                   EanCode(0, feederNumber, house.number), house);
      b.ShowElement(connection, streets, JointX(j), house.number % 2 == 1 ? rowY - HouseDistance : rowY + HouseDistance);
    }

  }
  return holder.release();
}

}  // namespace wexa::examplegen
