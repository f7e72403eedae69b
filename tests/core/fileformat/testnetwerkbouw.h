// The network of the round-trip tests, built in code with every kind the file holds and
// with awkward values (apostrophes in free texts, a two-line note, colours with the high
// bit, a comment line that begins with "["), a scratch folder, and a network holder.
// The branch, element and secondary kinds are added by AddObjectSectionKinds
// (testnetwerk_objecten.h), so that the tests of those sections extend the same network.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/typebestanden.h"
#include "eigenmap.h"
#include "platform/stringlist.h"
#include "testpaths.h"

namespace wexa::fileformat_test {

// As the delete command does it everywhere: every presentation of every branch, element and
// switch deleted, so that the object counts as deleted and no file holds it. What stays is a
// drawing of nodes only.
inline void DeleteBranchesElementsAndSwitches(TNetwerk& net) {
  // Only the Deleted flag is set on each presentation; no object is freed or taken out of its
  // list, so the loops below can walk the lists undisturbed. An object without presentations
  // passes through unchanged.
  const auto remove = [](TKardonObject* o) {
    for (TKardonObjectPresentatie* p : o->Presentaties) p->Deleted = true;
  };
  for (TTak* b : net.TakLijst) remove(b);
  // Elements hang in the list of their node, so they are reached through the nodes. The
  // presentations of the nodes themselves are left alone, which is what keeps the nodes in the
  // drawing.
  for (TKnooppunt* n : net.KnoopLijst)
    for (TElement* e : n->ElementLijst) remove(e);
  for (TSecundair* s : net.SecundairLijst) remove(s);
}

// The program's start as the bundled examples need it: shared objects, run settings,
// options and the bundled type library; the messages of reading the library are returned.
// TearDownBundledLibrary undoes it.
inline int StartWithBundledLibrary() {
  InitializeModelGlobals();
  InitializeCalcRunSettings();
  CreateProgramOptions();
  TStringList messages;
  LeesTypeBestanden(std::string(testpaths::SourceDir()) + "/examples/Types.xlsx", "", messages);
  SetAsynchronousMachineTypeDefaults();
  // Zero means that the library was read without a message; a suite that needs the whole library
  // asserts this before its tests run.
  return messages.Count();
}
// The library is cleared before the options are freed, the reverse of the order in which
// StartWithBundledLibrary sets them up.
inline void TearDownBundledLibrary() {
  ClearTypeLibrary();
  FreeProgramOptions();
}

// Owns a network: emptied and freed at the end.
struct TNetworkHolder {
  TNetwerk* net = CreateNetwork();
  TNetworkHolder() = default;
  // The holder owns a raw pointer, so a copy would empty and free the same network twice. Deleting
  // the copy operations also leaves the holder without a move.
  TNetworkHolder(const TNetworkHolder&) = delete;
  TNetworkHolder& operator=(const TNetworkHolder&) = delete;
  ~TNetworkHolder() {
    // Emptying comes first because it works on the network itself, which must still exist at that
    // point.
    ClearNetwork(*net);
    FreeNetwork(net);
  }
  TNetwerk& operator*() const { return *net; }
  TNetwerk* operator->() const { return net; }
};

// A folder of its own under the temporary folder, removed at the end.
struct TScratchFolder {
  // Declared before path on purpose: members are initialised in order of declaration, and path is
  // taken from map.Path().
  test::TEigenMap map;
  std::filesystem::path path;
  explicit TScratchFolder(const std::string& name) : map("fileformat_" + name), path(map.Path()) {}
  // Only composes the full name; the file itself is made by whoever writes to it.
  std::string File(const std::string& name) const { return (path / name).string(); }
};

// The network under test with handles to what the object sections hang on.
struct TRoundTripNetwork {
  // Must stay above net, which is a reference bound to the network this holder creates. Since the
  // holder can be neither copied nor moved, the whole struct can't be either, and
  // BuildRoundTripNetwork hands it out through a unique_ptr.
  TNetworkHolder holder;
  TNetwerk& net = *holder;
  TSheet* sheet1 = nullptr;
  TSheet* sheet2 = nullptr;
  // The same pointers as in net.KnoopLijst, in order of creation. FillSharedSections gives index 0
  // Station, 1 Kast 1, 2 Kast 2, 3 MS-rail and 4 MS-veld, so inserting a node between them shifts
  // every use by index.
  std::vector<TKnooppunt*> nodes;  // low-voltage nodes 0.4 kV, then two of 10 kV
  TGroei* growth = nullptr;
  TPatroon* pattern = nullptr;

  // Returns the first presentation of the node on that sheet, or nullptr if it has none there.
  // After FillSharedSections, Station is found on both sheets and Kast 1 on sheet1 only. The cast
  // relies on a node carrying nothing but node presentations.
  TKnooppuntPresentatie* NodePresentation(const TKnooppunt* node, const TSheet* sheet) const {
    for (TKardonObjectPresentatie* p : node->Presentaties)
      if (p->Sheet == sheet) return static_cast<TKnooppuntPresentatie*>(p);
    return nullptr;
  }
};

// The numbers given to the sheet all differ, and one is negative, so two fields swapped between
// writing and reading show up as a difference.
inline TSheet* AddRoundTripSheet(TRoundTripNetwork& t, const std::string& name, TColor colour) {
  TSheet* s = CreateSheet(&t.net);
  s->Naam = name;
  s->Kleur = colour;
  s->GrofRasterBreedte = 100;
  s->GrofRasterHoogte = 80;
  s->KaartBladBreedte = 2000;
  s->KaartBladHoogte = 1400;
  s->KaartBladRasterBreedte = 4;
  s->KaartBladRasterHoogte = 3;
  s->KaartBladRasterLinks = -20;
  s->KaartBladRasterBoven = 40;
  s->KaartBladNummering = 2;
  s->KaartBladNummerOffset = 7;
  t.net.SheetLijst.push_back(s);
  return s;
}

// Needs t.sheet1, because the node is placed on it. The short name, ID and position follow from
// the number the node got at creation: number 3 gives "K3", "ID-3" and x = 120.
inline TKnooppunt* AddRoundTripNode(TRoundTripNetwork& t, const std::string& name, double unom) {
  TKnooppunt* n = CreateNode(&t.net);
  n->Revision = 45123.5;
  n->Naam = name;
  n->ShortNaam = "K" + std::to_string(n->Nr);
  n->ID = "ID-" + std::to_string(n->Nr);
  n->Unom = unom;
  n->G = 0.75;
  n->Aardingsconfiguratie = "TN-C-S";
  n->s_N_PE = true;
  n->Ra = 2.5;
  n->k_H1 = 4;
  n->k_H2 = -1;
  // 127 and -128 are the two ends of the signed 8-bit range; a narrower or unsigned reading of
  // these fields would change them.
  n->k_H3 = 127;
  n->k_H4 = -128;
  n->s_H2 = true;
  n->s_H4 = true;
  // Both coordinates are exact in binary (an eighth and a half), so they can be compared for
  // equality, provided the file keeps enough digits: 155000.125 needs nine.
  n->GX = 155000.125;
  n->GY = 463000.5;
  n->Faalfrequentie = 0.0015;
  n->Velden = {TVeld{"Veld 1"}, TVeld{"Veld 2"}};
  TKnooppuntPresentatie* p = AddNodePresentation(n, t.sheet1, 40 * n->Nr, 60);
  p->Symbool = ksOpenCirkel;
  p->Kleur = 0xFF00000Fu;  // a system colour: the high bit set
  p->Grootte = 2;
  p->Dikte = 3;
  p->Stijl = 2;
  p->TekstKleur = 0x00123456u;
  p->TekstGrootte = 9;
  p->TekstStijl = 3;
  p->TekstOpDeKop = true;
  p->SchuineTekst = true;
  p->UpStringsX = -13;
  p->UpStringsY = 7;
  p->StoringStringsX = 5;
  p->StoringStringsY = -5;
  p->NotitieX = 11;
  p->NotitieY = 17;
  // The node goes into the network for saving and into t.nodes for the tests; both lists must get
  // it, in the same order.
  t.net.KnoopLijst.push_back(n);
  t.nodes.push_back(n);
  return n;
}

// The network-wide data and every shared and presentation kind.
inline void FillSharedSections(TRoundTripNetwork& t) {
  TNetwerk& net = t.net;
  net.Valuta = "EUR";
  TNetwerkEigenschappen& p = net.Eigenschappen;
  p.Klant = "Netbeheer Noord";
  p.Plaats = "Zwolle";
  p.Land = "Nederland";
  p.Project = "Wijk 't Zand";
  // The value itself contains "=", so a line of the form name=value survives only if it is split
  // at the first one.
  p.Omschrijving = "Uitbreiding = fase 2";
  p.Versie = "3";
  p.Status = "concept";
  p.Door = "J. de Vries";
  p.Datum = 45123.25;
  p.OnzichtbareKenmerken.Add("EAN");
  p.HistorieVragen = true;
  p.Historie.Add("2023-07-01 aangemaakt");
  p.Historie.Add("2023-07-02 kabels aangepast");
  p.Gebruikers.Add("jdv");
  net.Commentaar.Add("Eerste regel");
  // An empty line in the middle of the comment has to come back as a line of its own, not vanish
  // or end the text.
  net.Commentaar.Add("");
  // The next lines resemble the file's own syntax: section tags begin with "[" and the closing
  // line with "*". Taken literally, they would end the comment early or open a section. The one
  // with leading blanks also shows whether indentation is kept.
  net.Commentaar.Add("[geen sectie] maar commentaar");
  net.Commentaar.Add("  '[ook' dit niet");
  net.Commentaar.Add("* regel met ster");
  net.Commentaar.Add("[~] met het merkteken");
  net.Hyperlinks.Add("https://example.org/net?id=5&x='a'");
  net.Variabelen.Add("Jaar=2030");
  // Here the name in front of "=" looks like a section tag.
  net.Variabelen.Add("[Blok]=1");

  // The sheets come before the nodes, since AddRoundTripNode places each node on t.sheet1. This
  // colour has its high bit set and doesn't fit in a signed 32-bit number as a positive value.
  t.sheet1 = AddRoundTripSheet(t, "Noord", 0x80FFFFFFu);
  t.sheet1->Commentaar.Add("blad met 'quotes'");
  t.sheet1->Commentaar.Add("  ingesprongen");
  t.sheet2 = AddRoundTripSheet(t, "Zuid", 0x00C0C0C0u);

  t.growth = CreateLoadGrowth(&net);
  t.growth->Naam = "Groei 2 procent";
  t.growth->Groei[1] = 2;
  net.GroeiLijst.push_back(t.growth);
  TGroei* linear = CreateLoadGrowth(&net);
  linear->Naam = "Lineair";
  linear->Groei[1] = -0.5;
  linear->GroeiSoort = bgLineair;
  net.GroeiLijst.push_back(linear);

  t.pattern = CreateLoadPattern(&net);
  t.pattern->Naam = "Dagpatroon";
  // PatroonType is used without being made here, so CreateLoadPattern has to supply it.
  t.pattern->PatroonType->Naam = "Eigen";
  t.pattern->PatroonType->Soort = -24;
  // The values count from index 1. Steps of 1/32 are exact in binary: f[1] is 0.28125 and f[24] is
  // 1.0.
  for (int i = 1; i <= 24; ++i) t.pattern->PatroonType->f[i] = 0.25 + i / 32.0;
  net.PatroonLijst.push_back(t.pattern);

  TKnooppunt* a = AddRoundTripNode(t, "Station", 0.4);
  // One string with a CR LF inside it, so the note has to be split over lines in the file and
  // joined again at reading.
  a->Notitie = "Eerste regel van de notitie\r\nTweede regel met 'quote'";
  a->Bijzonderheden.Add("Adres=Kerkstraat 1");
  a->Bijzonderheden.Add("vrije tekst zonder is-teken");
  a->Functie = "Verdeelkast";
  // A second presentation of the same node, on the other sheet and with other values, so that
  // mixing up the two sheets is noticed.
  TKnooppuntPresentatie* second = AddNodePresentation(a, t.sheet2, 100, 200);
  second->Kleur = 0x00FF00FFu;
  second->Symbool = ksHorizontaal;
  second->Grootte = 4;
  AddRoundTripNode(t, "Kast 1", 0.4);
  AddRoundTripNode(t, "Kast 2", 0.4);
  AddRoundTripNode(t, "MS-rail", 10);
  AddRoundTripNode(t, "MS-veld", 10);

  TTekst* text = CreateText(&net);
  text->Revision = 45000;
  text->Tekst.Add("Tekst met 'quote'");
  text->Tekst.Add("  tweede regel");
  TTekstPresentatie* tp = AddTextPresentation(text, t.sheet1, 120, 240);
  tp->TekstKleur = 0x800000FFu;
  tp->TekstGrootte = 12;
  tp->Lettertype = "Courier New";
  tp->TekstStijl = 2;
  tp->TekstOpDeKop = true;
  net.TekstLijst.push_back(text);

  TKader* frame = CreateFrame(&net);
  frame->Revision = 45001.5;
  frame->Naam = "Wijk";
  frame->Container = false;
  frame->Tekst.Add("Kader");
  frame->Bijzonderheden.Add("Gebied=Noord");
  // The series must exist before points are added to element 0 below.
  frame->GeoSeriesLijst.resize(1);
  // Only the first pair spells out its type; the braced one after it takes that type over, so the
  // first can't be shortened too.
  for (auto [x, y] : {std::pair{5.5, 52.25}, {5.625, 52.5}}) {
    auto* g = new TGeoPunt();
    g->X = x;
    g->Y = y;
    frame->GeoSeriesLijst[0].push_back(g);
  }
  TKaderPresentatie* fp = AddFramePresentation(frame, t.sheet1);
  fp->Soort = ksPolygoon;
  fp->NaamX = -3;
  fp->NaamY = 9;
  fp->Opvulling = true;
  fp->Opvulkleur = 0xFFFFFFFEu;
  fp->AfbeeldingGrootte = 50;
  fp->Kleur = 0x000000FFu;
  fp->Dikte = 2;
  fp->Stijl = 1;
  fp->TekstKleur = 0x00ABCDEFu;
  fp->TekstGrootte = 8;
  fp->TekstStijl = 4;
  fp->GeenTekst = true;
  fp->StringsX = 15;
  fp->StringsY = -25;
  for (auto [x, y] : {std::pair{0, 0}, {200, 0}, {200, 100}}) {
    auto* c = new THoekPunt();
    c->X = x;
    c->Y = y;
    fp->Hoeken.push_back(c);
  }
  net.KaderLijst.push_back(frame);

  TLegenda* legend = CreateLegend(&net);
  legend->Revision = 45002;
  legend->Rijen = 3;
  legend->Kolommen = 2;
  legend->Samenvoegingen.Add("1,1-1,2");
  // Only cells (1,1) and (2,2) exist in a grid of three rows by two columns, and the second has no
  // text, so both absent and empty cells are covered.
  TLegendaCel* cell = AddLegendCell(legend);
  cell->Rij = 1;
  cell->Kolom = 1;
  cell->TekstGrootte = 10;
  cell->Tekst.Add("Legenda");
  cell->Tekst.Add("met twee regels");
  TLegendaCel* cell2 = AddLegendCell(legend);
  cell2->Rij = 2;
  cell2->Kolom = 2;
  cell2->TekstGrootte = 8;
  TLegendaPresentatie* lp = AddLegendPresentation(legend, t.sheet2, 20, 40, 220, 140);
  lp->Kleur = 0x00FFFFFFu;
  lp->Dikte = 1;
  lp->TekstKleur = 0x80000008u;
  lp->TekstGrootte = 7;
  lp->Lettertype = "Arial";
  net.LegendaLijst.push_back(legend);

  TSelectie* selection = CreateStoredSelection();
  selection->Naam = "Kasten";
  // Starts at 1 to pass over Station: the selection holds Kast 1 and Kast 2, then the text and the
  // legend. It stores pointers to objects made above, so it has to be filled after them.
  for (std::size_t i = 1; i <= 2; ++i) selection->KardonObjecten.push_back(t.nodes[i]);
  selection->KardonObjecten.push_back(text);
  selection->KardonObjecten.push_back(legend);
  net.SelectieLijst.push_back(selection);
}

// Stored calculation cases of the five kinds the file holds, every stored option given.
inline void AddRoundTripCases(TRoundTripNetwork& t) {
  // Sets the options shared by the cases and switches on four fixed entries of Active, plus those
  // listed for the case. It only switches on; an entry not named keeps its initial value.
  const auto common = [](TCalcCase& c, std::initializer_list<int> active) {
    TCalculationOptions& o = c.CalculationOptions;
    o.Frequentie = 50;
    o.GeleiderTemperatuurToepassen = true;
    o.GeleiderTemperatuur = 70;
    o.Wexa_WarmteWeerstand = 1.25;
    for (int a : {12, 13, 14, 16}) o.Active[a] = true;
    for (int a : active) o.Active[a] = true;
  };
  auto* ls = new TLSCase();
  ls->Naam = "Netbelasting 2030";
  ls->Datum = 45100.5;
  ls->Berekening = bLS;
  ls->Control.Jaar = 2030;
  ls->Control.TrapstandenAanpassen = true;
  ls->Control.MotorenStarten = true;
  common(*ls, {207, 208, 202, 203, 204, 215, 205, 210, 211});
  ls->CalculationOptions.LS_Umin = 0.9;
  ls->CalculationOptions.LS_Umax = 1.1;
  ls->CalculationOptions.LS_PrijsKWhVerlies = 0.08;
  ls->CalculationOptions.LS_NettoRente = 4.5;
  t.net.Cases.push_back(ls);

  auto* wexa = new TWexaCase();
  wexa->Naam = "Aanraking";
  wexa->Berekening = bWexa;
  wexa->Control.WandelendeKnooppuntConfiguratie = 1;
  wexa->Control.WandelendeAansluitingAardingConfiguratie = 1;
  wexa->Control.WandelendeAansluitingKabelSet = 1;
  wexa->Control.WandelendeAansluitingBeveiligingSet = 1;
  common(*wexa, {220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 242});
  TCalculationOptions& wo = wexa->CalculationOptions;
  wo.AV_Foutfase = 6;
  wo.AV_ItgCurve = "C1, 5 s";
  // Both resolutions get one value per case, 20 here and 10 in the KRT case, so options leaking
  // from one case into another are visible.
  wo.AV_KabelResolutie = wo.Kortsluiting_KabelResolutie = 20;
  wo.AV_Onderbreking_NulKabel = true;
  t.net.Cases.push_back(wexa);

  auto* krt = new TKRTCase();
  krt->Naam = "Kortsluiting";
  krt->Berekening = bKRT;
  krt->Control.SluitingArray[0] = true;
  krt->Control.SluitingArray[19] = true;
  krt->Control.BoogweerstandArray[2] = true;
  common(*krt, {241, 243, 227, 242, 244});
  krt->CalculationOptions.Kortsluiting_MaxFoutTijd = 5;
  krt->CalculationOptions.Kortsluiting_KabelResolutie = krt->CalculationOptions.AV_KabelResolutie = 10;
  t.net.Cases.push_back(krt);

  auto* sv = new TSVCase();
  sv->Naam = "Spanningsvastheid";
  sv->Berekening = bSV;
  sv->Control.Soort = sbSVs;
  common(*sv, {251, 252, 253, 254, 255, 256, 257, 258, 259});
  sv->CalculationOptions.SV_Faseasym[1] = 2;
  sv->CalculationOptions.SV_Pasym[1] = 3.5;
  t.net.Cases.push_back(sv);

  auto* lf = new TLF9Case();
  lf->Naam = "Loadflow";
  lf->Berekening = b9LF;
  lf->Control.Jaar = 2025;
  lf->Control.Uref = 1;
  lf->Control.OpwekkingSchalingsPercentage = 80;
  lf->Control.BelastingSchalingsPercentage = 120;
  lf->Control.PatroonTijd = 45200.75;
  lf->Control.OVstatus = 1;
  lf->Control.Motorstatus = 1;
  common(*lf, {207, 208});
  t.net.Cases.push_back(lf);
}

}  // namespace wexa::fileformat_test

#include "testnetwerk_objecten.h"

namespace wexa::fileformat_test {

// The order matters: FillSharedSections sets the sheets, nodes, growth and pattern that the object
// sections hang on, and until then those handles are null or empty.
inline std::unique_ptr<TRoundTripNetwork> BuildRoundTripNetwork() {
  auto t = std::make_unique<TRoundTripNetwork>();
  FillSharedSections(*t);
  AddObjectSectionKinds(*t);
  AddRoundTripCases(*t);
  return t;
}

}  // namespace wexa::fileformat_test
