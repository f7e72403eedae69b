// The geographic low-voltage example: station Kerkpad in the village of Wiekendam, every
// node, cable route and house connection placed in the national grid.
//
// Three feeders leave the station along the streets: the Kerkstraat to the east, the
// Molenweg to the north (bending north-east at its end) and the Populierenlaan to the west
// and then south. Each cable follows its street with route points at the bends; the houses
// stand on both sides of the street beside the joint that serves them. The one sheet
// "Wiekendam" draws the streets as they lie, 24 sheet units to the metre: at that scale the
// texts every calculation writes beside a cable, a joint and a house fit between the houses,
// and the station has room for its rail, transformer and source between the streets that
// meet at its door.
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstposities.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "platform/stringlist.h"
#include "examplegen/examplebuilder.h"
#include "examplegen/examples.h"
#include "examplegen/woningen.h"

namespace wexa::examplegen {

namespace {

constexpr double GeoUnom = 0.4;

// The station's place in the national grid (RD metres); the streets are given in metres
// east and north of it.
constexpr double StationX = 171480.0, StationY = 446320.0;

struct TLocal {
  double x, y;
};

struct TGeoStreet {
  const char* street;
  const char* code;
  const char* postcode;
  const char* fuse;
  int32_t railX;  // where the feeder leaves the rail, in sheet units east of the station
  TCableData head;                   // from the station to the first joint
  std::vector<TLocal> headBends;     // the head's route between the station and the first joint
  std::vector<TLocal> joints;        // along the street
  std::vector<std::vector<TLocal>> bends;  // per stretch between two joints: its route points
  std::vector<std::string> cableTypes;     // per stretch
  std::vector<THouse> houses;        // joint j serves the numbers 2j + 1 and 2j + 2
  TCorner label;                     // the feeder's caption, in sheet units from its last joint
  int houseTextBeside = 0;           // a house whose texts stand beside its symbol, not beyond it
};

const std::vector<TGeoStreet>& GeoStreets() {
  static const std::vector<TGeoStreet> streets = {
      {"Kerkstraat",
       "KST",
       "4031 KA",
       "gG 200 A",
       -40,
       {"4x150 Al XLPE", 0},
       {{6, -6}},
       {{36, -6}, {66, -6}, {96, -6}, {126, -6}, {154, -16}},
       {{}, {}, {}, {{142, -7}, {150, -11}}},
       {"4x150 Al XLPE", "4x150 Al XLPE", "4x95 Al XLPE", "4x95 Al XLPE"},
       {{1, 10000, 0, 0, true},
        {2, 3500},
        {3, 2500, 4.0},
        {4, 3500},
        {5, 5000},
        {6, 2500},
        {7, 3500, 5.5},
        {8, 1500},
        {9, 3500},
        {10, 2500}},
       {240, -20}},
      {"Molenweg",
       "MLW",
       "4031 KB",
       "gG 160 A",
       -140,
       {"4x150 Al XLPE", 0},
       {{-6, 6}},
       {{-6, 40}, {-6, 70}, {-6, 100}, {8, 126}, {30, 144}},
       {{}, {}, {{-6, 112}, {-1, 120}}, {{18, 137}}},
       {"4x95 Al XLPE", "4x95 Al XLPE", "4x95 Al XLPE", "4x95 Al XLPE"},
       {{1, 3500},
        {2, 2500},
        {3, 3500, 3.0},
        {4, 5000, 0, 0, false, 3.0},
        {5, 2500},
        {6, 3500},
        {7, 1500, 0, 2},
        {8, 3500, 4.5},
        {9, 2500},
        {10, 3500}},
       {40, -180}},
      {"Populierenlaan",
       "PPL",
       "4031 KC",
       "gG 160 A",
       -280,
       {"4x95 Al XLPE", 0},
       {{-6, -6}},
       {{-40, -6}, {-70, -6}, {-100, -6}, {-116, -30}, {-116, -60}},
       {{}, {}, {{-112, -7}, {-116, -14}}, {}},
       {"4x95 Al XLPE", "4x95 Al XLPE", "4x95 Al XLPE", "4x95 Al XLPE"},
       {{1, 2500},
        {2, 3500},
        {3, 3500, 5.0},
        {4, 2500},
        {5, 1500, 0, 3},
        {6, 3500},
        {7, 5000, 0, 0, false, 2.5},
        {8, 3500},
        {9, 2500, 3.5},
        {10, 3500}},
       {40, 120},
       7},
  };
  return streets;
}

// Sheet positions: 24 units to the metre from the station, on the sheet's grid of 20.
constexpr int32_t SheetScale = 24, StationSheetX = 3300, StationSheetY = 4020;
int32_t OnGrid(double v) { return static_cast<int32_t>(std::lround(v / 20)) * 20; }
int32_t SheetX(double x) { return OnGrid(StationSheetX + SheetScale * x); }
int32_t SheetY(double y) { return OnGrid(StationSheetY - SheetScale * y); }

// The station between the streets, drawn larger than it stands: the rail sixteen metres
// north of the street, so that each feeder's fuse and head texts fit on its way down to the
// street; the transformer and the source above its east end, clear of the Molenweg's texts
// on one side and of the first Kerkstraat house's on the other.
constexpr int32_t RailY = StationSheetY - 240, RailX = StationSheetX - 60;
constexpr int32_t TransformerX = StationSheetX + 160, MvY = RailY - 440, SourceY = MvY - 160;
TCorner SheetCorner(const TLocal& p) { return {SheetX(p.x), SheetY(p.y)}; }

double Distance(const TLocal& a, const TLocal& b) { return std::hypot(b.x - a.x, b.y - a.y); }

void Place(TKnooppunt* node, const TLocal& p) {
  node->GX = StationX + p.x;
  node->GY = StationY + p.y;
}

// The cable's route from its first node to its second, and its length: the route's length
// in whole metres, with a metre of slack at each end for the joints.
void Route(TKabel* cable, const std::vector<TLocal>& points) {
  TGeoSerie series;
  double length = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    auto* p = new TGeoPunt();
    p->X = StationX + points[i].x;
    p->Y = StationY + points[i].y;
    series.push_back(p);
    if (i > 0) length += Distance(points[i - 1], points[i]);
  }
  cable->GeoSeriesLijst.push_back(series);
  cable->Kabeldelen.front()->Lengte = std::ceil(length) + 2;
}

// A cable's end at a joint and the corner its line goes to from there.
struct TCableEnd {
  TTak* cable;
  TTakPresentatie* shown;
  int32_t end;
  TCorner toward;
};

// A joint on the sheet with the cable ends and the house lines (to where each house symbol
// starts) that meet there.
struct TJointOnSheet {
  const TKnooppunt* node;
  TKnooppuntPresentatie* shown;
  std::vector<TCableEnd> ends;
  std::vector<TCorner> houses;
};

TStringList Lines(std::initializer_list<std::string> lines) {
  TStringList l;
  for (const std::string& line : lines) l.Add(line);
  return l;
}

// Whether the line from a to b passes through r, or within a few units of it.
bool Crosses(const TRect& r, const TPoint& a, const TCorner& b) {
  constexpr int32_t Steps = 100, Margin = 4;
  for (int32_t i = 0; i <= Steps; ++i) {
    const double x = a.X + double(b.first - a.X) * i / Steps, y = a.Y + double(b.second - a.Y) * i / Steps;
    if (x > r.Left - Margin && x < r.Right + Margin && y > r.Top - Margin && y < r.Bottom + Margin) return true;
  }
  return false;
}

// Clear of the lines and, by a margin for the drawing's own anchors, of the blocks taken.
bool Clear(const TRect& box, const TPoint& at, const std::vector<TCorner>& lines, const std::vector<TRect>& taken) {
  constexpr int32_t Margin = 10;
  for (const TCorner& line : lines)
    if (Crosses(box, at, line)) return false;
  for (const TRect& r : taken)
    if (box.Left < r.Right + Margin && r.Left < box.Right + Margin && box.Top < r.Bottom + Margin &&
        r.Top < box.Bottom + Margin)
      return false;
  return true;
}

// The houses stand beside their joint, not straight across the street from it, and where a
// street bends its cables meet the joint at a slant: the default places of a joint's texts
// and of a cable's currents at its end can then lie on a line. Such a block goes to another
// corner of its anchor, or else away from it in steps of a line (along its cable first), to
// the nearest place clear of every line at the joint and of the blocks placed before it,
// measured on the widest block a calculation writes there. A block that is clear where it
// is keeps its default.
void KeepJointTextsOffLines(const TJointOnSheet& joint) {
  constexpr int32_t Step = 12, MostSteps = 20;
  static const TStringList endResults = Lines({"IL1: 000 A", "IL2: 000 A", "IL3: 000 A", "IN: 000 A", "IPE: 000 A"});
  const TStringList nodeResults = Lines({joint.node->Naam, "L1/L2/L3-N: 00000 A op 0,000 s",
                                         "L1-N: 00000 A op 0,000 s", "tk: 0,000 s", "netveilig", "UPE: 0 V"});
  static const TStringList faultResults = Lines({"L1/L2/L3-N: 00000 A", "L1-N: 00000 A", "Ie: 000 A"});
  std::vector<TCorner> lines = joint.houses;
  for (const TCableEnd& e : joint.ends) lines.push_back(e.toward);
  // The middle blocks of the cables that meet here, where the drawing puts them.
  std::vector<TRect> taken;
  for (const TCableEnd& e : joint.ends) {
    const TStringList middle = Lines({e.cable->Naam, "00 m 150 Al XLPE", "100 %", "100 %"});
    TSegment m;
    TPoint o;
    TRect box;
    if (GetBranchMiddleSegment(*e.cable, *e.shown, m) && GetDefaultBranchTextOffset(*e.cable, *e.shown, 3, o) &&
        GetSegmentTextBlockBox(middle, e.shown->TekstGrootte, false, m.X1, m.Y1, m.X2, m.Y2, o.X, o.Y, false, box))
      taken.push_back(box);
  }
  // The nearest place, from the default on, whose block is clear; false when there is none.
  auto place = [&](const TStringList& sample, int32_t size, const TPoint& at, const TPoint& start, double dx,
                   double dy, TPoint& found) {
    const double s = std::sqrt(0.5);
    const std::pair<double, double> ways[] = {{dx, dy}, {1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                              {s, s},   {s, -s}, {-s, s}, {-s, -s}};
    for (int32_t k = 0; k <= MostSteps; ++k)
      for (const TPoint sign : {TPoint{1, 1}, TPoint{-1, 1}, TPoint{1, -1}, TPoint{-1, -1}})
        for (const auto& [wx, wy] : ways) {
          const TPoint o{sign.X * start.X + static_cast<int32_t>(std::lround(k * Step * wx)),
                         sign.Y * start.Y + static_cast<int32_t>(std::lround(k * Step * wy))};
          TRect box;
          if (!GetTextBlockBox(sample, size, false, at.X, at.Y, o.X, o.Y, false, box)) return false;
          if (!Clear(box, at, lines, taken)) continue;
          taken.push_back(box);
          found = o;
          return true;
        }
    return false;
  };
  const TPoint centre{joint.shown->X, joint.shown->Y};
  TPoint offset, found;
  const std::pair<const TStringList*, std::pair<int32_t*, int32_t*>> nodeBlocks[] = {
      {&nodeResults, {&joint.shown->UpStringsX, &joint.shown->UpStringsY}},
      {&faultResults, {&joint.shown->StoringStringsX, &joint.shown->StoringStringsY}}};
  for (int32_t block = 3; block <= 4; ++block) {
    const auto& [sample, fields] = nodeBlocks[block - 3];
    if (GetDefaultNodeTextOffset(*joint.shown, block, offset) &&
        place(*sample, joint.shown->TekstGrootte, centre, offset, 0, 0, found) &&
        (found.X != offset.X || found.Y != offset.Y)) {
      *fields.first = found.X;
      *fields.second = found.Y;
    }
  }
  for (const TCableEnd& e : joint.ends) {
    TPoint at;
    if (!GetBranchEndPoint(*e.cable, *e.shown, e.end, at) ||
        !GetDefaultBranchTextOffset(*e.cable, *e.shown, e.end, offset))
      continue;
    const double dx = e.toward.first - at.X, dy = e.toward.second - at.Y, d = std::hypot(dx, dy);
    if (d == 0 || !place(endResults, e.shown->TekstGrootte, at, offset, dx / d, dy / d, found) ||
        (found.X == offset.X && found.Y == offset.Y))
      continue;
    (e.end == 1 ? e.shown->FirstStringsX : e.shown->SecStringsX) = found.X;
    (e.end == 1 ? e.shown->FirstStringsY : e.shown->SecStringsY) = found.Y;
  }
}

}  // namespace

TNetwerk* BuildGeographicExample() {
  TOwnedNetwork holder(CreateNetwork());
  TExampleBuilder b(*holder);
  b.SetProperties("LS-net station Kerkpad", "Voorbeeldnet laagspanning met ligging",
                  {"Voorbeeldnet: een 10/0,4 kV-station van 400 kVA met drie kabelstrengen en 30 aansluitingen,",
                   "met de ligging van knooppunten, kabels en aansluitingen in RD-coordinaten."},
                  "Wiekendam");

  TSheet* sheet = b.AddSheet("Wiekendam");
  b.AddText(sheet, 100, 60, {"Station Kerkpad, Wiekendam", "10/0,4 kV, 400 kVA, drie LS-strengen"}, 14);

  const TLocal station{0, 0};
  TKnooppunt* mv = b.AddNode("MS-veld Kerkpad", "MS KPD", "MSR 5102-MS", 10.0);
  mv->Functie = "MS-installatie";
  mv->Bijzonderheden.Add("Adres=Kerkpad 1");
  Place(mv, {-3, 3});
  b.ShowNode(mv, sheet, TransformerX, MvY, ksHorizontaal, 4);
  TNetvoeding* source = b.AttachElement(CreateSource(mv), "Net 10 kV OS Wiekendam");
  source->Umin = 10.2;
  source->Umax = 10.6;
  source->Uref = 10.4;
  source->Sk2nom = 200.0;
  b.ShowElement(source, sheet, TransformerX, SourceY);

  TKnooppunt* rail = b.AddNode("LS-rek Kerkpad", "LS KPD", "MSR 5102-LS", GeoUnom);
  rail->Functie = "LS-rek";
  rail->s_N_PE = true;
  rail->Bijzonderheden.Add("Adres=Kerkpad 1");
  rail->Velden.push_back(TVeld{"Trafo"});
  for (int k = 1; k <= 3; ++k) rail->Velden.push_back(TVeld{"Veld " + std::to_string(k)});
  Place(rail, station);
  TKnooppuntPresentatie* railShown = b.ShowNode(rail, sheet, RailX, RailY, ksHorizontaal, 24);
  // The rail's texts below its east end: above it they would lie on the texts of the first
  // house of the Kerkstraat.
  railShown->UpStringsX = 240;
  railShown->UpStringsY = 8;

  TTrafo* transformer = b.AddTransformer(mv, rail, "Trafo Kerkpad", "400 kVA 10/0,4 kV Dyn5");
  transformer->FirstVeld = "Trafoveld";
  transformer->SecVeld = "Trafo";
  transformer->Bijzonderheden.Add("Bouwjaar=2019");
  transformer->N2 = 1;
  transformer->s_N_PE = true;
  transformer->s_PE_a = true;
  transformer->Ra = 1.0;
  b.ShowBranch(transformer, sheet, {{TransformerX, MvY}}, {{TransformerX, RailY}});

  const std::vector<TGeoStreet>& streets = GeoStreets();
  for (std::size_t f = 0; f < streets.size(); ++f) {
    const TGeoStreet& s = streets[f];
    const int feederNumber = static_cast<int>(f) + 1;
    const std::string veld = "Veld " + std::to_string(feederNumber);
    const std::string cableName = "Streng " + std::to_string(feederNumber) + " " + s.street;

    std::vector<TKnooppunt*> joints;
    std::vector<TJointOnSheet> onSheet;
    const std::size_t last = s.joints.size() - 1;
    for (std::size_t j = 0; j < s.joints.size(); ++j) {
      const int n = static_cast<int>(j) + 1;
      TKnooppunt* joint = b.AddNode(std::string(s.street) + " mof " + std::to_string(n),
                                    std::string(s.code) + "-" + TwoDigits(n),
                                    std::string("LS-") + s.code + "-" + TwoDigits(n), GeoUnom);
      joint->Functie = "Mof";
      joint->s_N_PE = true;
      // The PEN is earthed at the end of the feeder and halfway along it.
      if (j == last || j == last / 2) {
        joint->s_PE_a = true;
        joint->Ra = j == last ? 10.0 : 20.0;
      }
      Place(joint, s.joints[j]);
      const TCorner at = SheetCorner(s.joints[j]);
      onSheet.push_back({joint, b.ShowNode(joint, sheet, at.first, at.second, ksDichteCirkel, 1)});
      joints.push_back(joint);
    }

    // The head: out of the station, round the corner into the street.
    TKabel* head = b.AddCable(rail, joints.front(), cableName, s.head);
    std::vector<TLocal> route{station};
    route.insert(route.end(), s.headBends.begin(), s.headBends.end());
    route.push_back(s.joints.front());
    Route(head, route);
    const TCorner first = SheetCorner(s.joints.front());
    const int32_t railX = StationSheetX + s.railX;
    std::vector<TCorner> corners{{railX, RailY}};
    if (first.first != railX && first.second != RailY) corners.push_back({railX, first.second});
    onSheet.front().ends.push_back({head, b.ShowBranch(head, sheet, corners, {first}), 2, corners.back()});
    head->FirstVeld = veld;
    b.ShowSecondary(b.AddFuse(head, 1, "Zekering " + veld, s.fuse), sheet);
    b.AddText(sheet, SheetX(s.joints.back().x) + s.label.first, SheetY(s.joints.back().y) + s.label.second,
              {veld + ": " + s.street});

    for (std::size_t j = 0; j + 1 < s.joints.size(); ++j) {
      TKabel* cable = b.AddCable(joints[j], joints[j + 1], cableName, {s.cableTypes[j], 0});
      route = {s.joints[j]};
      route.insert(route.end(), s.bends[j].begin(), s.bends[j].end());
      route.push_back(s.joints[j + 1]);
      Route(cable, route);
      std::vector<TCorner> line{SheetCorner(s.joints[j])};
      for (const TLocal& p : s.bends[j]) line.push_back(SheetCorner(p));
      const TCorner next = SheetCorner(s.joints[j + 1]);
      TTakPresentatie* shown = b.ShowBranch(cable, sheet, line, {next});
      onSheet[j].ends.push_back({cable, shown, 1, line.size() > 1 ? line[1] : next});
      onSheet[j + 1].ends.push_back({cable, shown, 2, line.back()});
    }

    // The houses stand fifteen metres either side of the street, a little before (odd
    // numbers, on the left going out) or after (even numbers, on the right) their joint.
    for (const THouse& house : s.houses) {
      const std::size_t j = static_cast<std::size_t>((house.number - 1) / 2);
      const TLocal& at = s.joints.at(j);
      const TLocal& before = j > 0 ? s.joints[j - 1] : s.headBends.empty() ? station : s.headBends.back();
      const TLocal& after = j + 1 < s.joints.size() ? s.joints[j + 1] : at;
      const double dx = after.x - before.x, dy = after.y - before.y, d = std::hypot(dx, dy);
      const double ux = dx / d, uy = dy / d;
      const double side = house.number % 2 == 1 ? 1.0 : -1.0;
      const TLocal place{std::round((at.x - side * 15 * uy - side * 6 * ux) * 10) / 10,
                         std::round((at.y + side * 15 * ux - side * 6 * uy) * 10) / 10};
      TAansluiting* c = AddHouse(b, joints[j], THouseStreet{s.street, s.postcode, "Wiekendam"},
                                 EanCode(1, feederNumber, house.number), house);
      c->GX = StationX + place.x;
      c->GY = StationY + place.y;
      c->Lengte = std::ceil(Distance(at, place)) + 3;
      TElementPresentatie* shown = b.ShowElement(c, sheet, SheetX(place.x), SheetY(place.y));
      onSheet[j].houses.push_back({shown->X, shown->Y});
      // Where the street turns, the texts beyond the symbol would lie on those of the house
      // before the corner: they stand beside the symbol, level with the joint.
      TPoint line, beyond, note;
      if (house.number == s.houseTextBeside && GetDefaultElementTextOffsets(*c, *shown, line, beyond, note)) {
        shown->SymStringsX = beyond.X + 20;
        shown->SymStringsY = 0;
      }
    }
    for (const TJointOnSheet& joint : onSheet) KeepJointTextsOffLines(joint);
  }
  return holder.release();
}

}  // namespace wexa::examplegen
