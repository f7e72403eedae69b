// The bundled examples in result mode after the load flow, the short circuit and the network
// loading over the day, as a user opens and calculates them, and a generated radial network
// after touch voltage too: on every sheet no text block lies on another, covers a symbol or
// has a line drawn through it (nor, on the generated network, a fault mark), taken from the
// places the drawing lays the blocks out at; at the fitted zoom the nodes over their limits
// and the unsafe house connections show their result colour. The pictures at the fitted zoom
// and at 100 % are written under the build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../bench/lfbenchnet.h"
#include "afdrukregels.h"
#include "bladbouw.h"
#include "leesbaarheid.h"
#include "core/drawing/kabelbelastingen.h"
#include "core/drawing/kadergeometrie.h"
#include "core/drawing/presentatiezoeken.h"
#include "core/drawing/markeringen.h"
#include "core/drawing/routering.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekenbereik.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/drawing/tekstposities.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/fileformat/savenetwerk.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/openhulp.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "core/windows/network/wizard.h"
#include "core/typelib/typezoeken.h"
#include "core/model/typelists.h"
#include "core/model/typecopy.h"
#include "core/model/aanmaken.h"
#include "platform/workbookwriter.h"
#include "gui/network/fnetwerk.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace resultaatleesbaar_gui_test {
namespace {

namespace fs = std::filesystem;

using namespace leesbaarheid;
using namespace bladbouw;


bool IsGrensKleur(TColor c) {
  return c == ProgramOptions->LaagKleur || c == ProgramOptions->HoogKleur || c == ProgramOptions->HogerKleur ||
         c == ProgramOptions->AlertKleur;
}

QRgb AlsQt(TColor c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The result colours of the nodes over a limit on the sheet, each seen in the picture.
void ControleerKleuren(const TNetwerk& n, const TSheet* blad, const QImage& img) {
  std::set<TColor> kleuren;
  for (const TKnooppunt* k : n.KnoopLijst)
    for (const TKardonObjectPresentatie* q : k->Presentaties)
      if (OpBlad<TKnooppuntPresentatie>(q, blad) && IsGrensKleur(k->ResultKleur)) kleuren.insert(k->ResultKleur);
  for (const TColor c : kleuren) {
    int gezien = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) gezien += (img.pixel(x, y) & 0xFFFFFF) == (AlsQt(c) & 0xFFFFFF);
    EXPECT_GT(gezien, 20) << "result colour " << std::hex << c << " not seen at the fitted zoom";
  }
}

class Resultaatbladen : public TBladTest<testing::TestWithParam<const char*>> {};

// The window's active sheet at 100 % around the node of the name, when it is on the sheet, as a
// picture.
void RondKnoop(TNetwerkForm& f, const std::string& stam, const std::string& naam) {
  TNetwerkVenster& v = f.Venster();
  const TKardonObjectPresentatie* q = nullptr;
  for (const TKnooppunt* k : v.Net().KnoopLijst)
    if (!naam.empty() && k->Naam == naam) q = FindPresentationOnSheet(k, v.ActiveSheet);
  if (q == nullptr) return;
  const auto* p = static_cast<const TKnooppuntPresentatie*>(q);
  v.ActiveSheet->NetwerkSheet.M = {p->X, p->Y + 200};
  v.ZoomBy(1.0 / v.ActiveSheet->NetwerkSheet.Z);
  QCoreApplication::processEvents();
  const fs::path plaatjes = test::Schermafdrukken();
  std::string bij = naam;
  std::replace(bij.begin(), bij.end(), ' ', '_');
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((plaatjes / (stam + "_" + bij + ".png")).string())));
}

TEST_P(Resultaatbladen, EveryResultReadsCleanlyAndLimitsShowTheirColour) {
  ui.Strict = false;  // whatever the engines warn about
  const std::string naam = GetParam();
  const fs::path dir = test::RunMap() / ("resultaatleesbaar_" + std::to_string(getpid()));
  const fs::path plaatjes = test::Schermafdrukken();
  fs::create_directories(dir);
  fs::create_directories(plaatjes);
  const fs::path kopie = dir / (naam + ".wnf");
  fs::copy_file(voorbeeld_test::VoorbeeldBestand(naam + ".wnf"), kopie, fs::copy_options::overwrite_existing);
  {
    TNetwerkForm f(nullptr);
    f.resize(1600, 900);
    f.show();
    TNetwerkVenster& v = f.Venster();
    ASSERT_TRUE(v.MOpenNetwerk(kopie.string(), 0));
    QCoreApplication::processEvents();
    const TSoorten soorten = {{b9LF, "loadflow"}, {bKRT, "kortsluiting"}, {bLS, "netbelasting"}};
    NaElkeBerekening(f, soorten, [&](int blad, const char* berekening) {
      const std::string stam = "resultaat_" + naam + "_blad" + std::to_string(blad) + "_" + berekening;
      SCOPED_TRACE(stam);
      ControleerBlad(*v.Netwerk(), v.ActiveSheet);
      v.MZoomFull();
      QCoreApplication::processEvents();
      const QImage passend = f.grab().toImage();
      EXPECT_TRUE(passend.save(QString::fromStdString((plaatjes / (stam + ".png")).string())));
      ControleerKleuren(*v.Netwerk(), v.ActiveSheet, passend);
      v.ZoomBy(1.0 / v.ActiveSheet->NetwerkSheet.Z);
      QCoreApplication::processEvents();
      EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((plaatjes / (stam + "_100.png")).string())));
      // Where switch and fuse texts, branch-end currents and fault marks crowd.
      for (const char* drukte : {"LS-rek Kerkpad", "MSR Molenweg", "LS-rek Kerkplein"}) RondKnoop(f, stam, drukte);
      v.MZoomFull();
    });
  }
  fs::remove_all(dir);
}

// The window's last sheet fitted into it, grabbed and written under the build folder.
QImage PassendBlad(TNetwerkForm& f, const std::string& stam) {
  const fs::path plaatjes = test::Schermafdrukken();
  fs::create_directories(plaatjes);
  f.Bladen()->setCurrentIndex(f.Bladen()->count() - 1);
  f.Venster().MZoomFull();
  QCoreApplication::processEvents();
  const QImage img = f.grab().toImage();
  EXPECT_TRUE(img.save(QString::fromStdString((plaatjes / (stam + ".png")).string())));
  return img;
}

// Where a sheet point lies in the grabbed window.
QPoint Pixel(TNetwerkForm& f, int32_t x, int32_t y) {
  const TNetwerkSheet& zicht = f.Venster().ActiveSheet->NetwerkSheet;
  const QPoint tekening = f.Tekening()->mapTo(&f, QPoint(0, 0));
  return {tekening.x() + zicht.OffsetX + static_cast<int>(std::lround(zicht.Z * x)),
          tekening.y() + zicht.OffsetY + static_cast<int>(std::lround(zicht.Z * y))};
}

// Where the load flow finds a node outside its voltage band, the fitted sheet shows that
// node in its result colour at its place: the low-voltage example with a narrow band and a
// generated network of 1,001 nodes, each fitted into a maximised window.
TEST_F(Resultaatbladen, NodesOutsideTheirBandShowTheirColourAtTheFittedZoom) {
  ui.Strict = false;
  const fs::path dir = test::RunMap() / ("resultaatkleur_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path lv = dir / "lv-example.wnf";
  fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), lv, fs::copy_options::overwrite_existing);
  const double umin = ProgramOptions->Calc.LS_Umin, umax = ProgramOptions->Calc.LS_Umax;
  for (const std::string& bestand : {lv.string(), openhulp::SchrijfGegenereerdNet(dir)}) {
    SCOPED_TRACE(bestand);
    // A band the example's voltages leave at both ends.
    ProgramOptions->Calc.LS_Umin = 236;
    ProgramOptions->Calc.LS_Umax = 237.5;
    TNetwerkForm f(nullptr);
    f.resize(1600, 1000);
    f.show();
    TNetwerkVenster& v = f.Venster();
    ASSERT_TRUE(v.MOpenNetwerk(bestand, 0));
    v.MLF9Berekening(true);
    ProgramOptions->Calc.LS_Umin = umin;
    ProgramOptions->Calc.LS_Umax = umax;
    ASSERT_EQ(v.NetwerkMode, nmResult);
    const QImage img = PassendBlad(f, "resultaatkleur_" + fs::path(bestand).stem().string());
    const TNetwerkSheet& zicht = v.ActiveSheet->NetwerkSheet;
    int32_t gekleurd = 0;
    for (const TKnooppunt* k : v.Netwerk()->KnoopLijst)
      for (const TKardonObjectPresentatie* q : k->Presentaties) {
        if (!OpBlad<TKnooppuntPresentatie>(q, v.ActiveSheet) || !IsGrensKleur(k->ResultKleur)) continue;
        const auto* p = static_cast<const TKnooppuntPresentatie*>(q);
        ++gekleurd;
        const QPoint c = Pixel(f, p->X, p->Y);
        const int cx = c.x(), cy = c.y();
        int gezien = 0;
        for (int y = cy - 5; y <= cy + 5; ++y)
          for (int x = cx - 5; x <= cx + 5; ++x)
            if (img.rect().contains(x, y)) gezien += (img.pixel(x, y) & 0xFFFFFF) == (AlsQt(k->ResultKleur) & 0xFFFFFF);
        EXPECT_GE(gezien, 20) << k->Naam << " at zoom " << zicht.Z;
      }
    EXPECT_GT(gekleurd, 0);
  }
  fs::remove_all(dir);
}

// The window's active sheet as pictures: fitted, at 100 %, and at 100 % around the node named
// when there is one.
void Fotos(TNetwerkForm& f, const std::string& stam, const std::string& rond) {
  TNetwerkVenster& v = f.Venster();
  const fs::path plaatjes = test::Schermafdrukken();
  fs::create_directories(plaatjes);
  v.MZoomFull();
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((plaatjes / (stam + ".png")).string())));
  v.ZoomBy(1.0 / v.ActiveSheet->NetwerkSheet.Z);
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((plaatjes / (stam + "_100.png")).string())));
  RondKnoop(f, stam, rond);
}

// Every text block of the sheet by the name of its object, sorted.
using TIndeling = std::vector<std::pair<std::string, std::string>>;
TIndeling Indeling(const TNetwerk& n, const TSheet* blad) {
  TIndeling v;
  for (const TVak& t : Tekstvakken(n, blad)) v.push_back({t.Wie, Tekst(t.R)});
  std::sort(v.begin(), v.end());
  return v;
}

// After the load flow, the short circuit, touch voltage and the loading over the day every
// sheet of the window reads cleanly; the sheets in edit mode and each result are written as
// pictures. With indelingen, the layout of each result is kept there.
void LeesNaElkeBerekening(TNetwerkForm& f, const std::string& naam, const std::string& rond = {},
                          std::vector<TIndeling>* indelingen = nullptr) {
  TNetwerkVenster& v = f.Venster();
  const auto foto = [&](const std::string& stam) { Fotos(f, stam, rond); };
  v.MEditMode();
  foto("eigen_" + naam + "_bewerken");
  const TSoorten soorten = {{b9LF, "loadflow"}, {bKRT, "kortsluiting"}, {bWexa, "aanraking"}, {bLS, "netbelasting"}};
  NaElkeBerekening(f, soorten, [&](int blad, const char* berekening) {
    ControleerBlad(*v.Netwerk(), v.ActiveSheet, true);
    if (indelingen != nullptr) indelingen->push_back(Indeling(*v.Netwerk(), v.ActiveSheet));
    foto("eigen_" + naam + "_blad" + std::to_string(blad) + "_" + berekening);
  });
}

// How a generated radial network is drawn: its feeders, how many loads the node at the end of
// each side branch has, and at every how many main nodes the side branch ends in a joint: a
// second node a grid step beyond, joined by a short cable and with a load of its own (0: none).
struct TStraalnetVorm {
  int32_t Richtingen = 8;
  int32_t Lasten = 0;
  int32_t Tweeling = 0;
};

// A radial network of 290 nodes with every label at its default place: the station's
// low-voltage rail feeds eight cables, and each feeder runs down in slanted sections and
// orthogonal bends, with a house connection at every node of its main line and a side branch
// at every other one; with the shape given, fewer feeders, more loads and twin nodes.
std::string SchrijfStraalnet(const fs::path& dir, const TStraalnetVorm& vorm = {}) {
  lf_bench::TLFNet t;
  TNetwerk& n = *t.net;
  t.sheet->Naam = "Blad 1";
  t.sheet->Kleur = 0x00FFFFFF;
  const auto plek = [](TKnooppunt* k, int32_t x, int32_t y) {
    auto* p = static_cast<TKnooppuntPresentatie*>(k->Presentaties.at(0));
    p->X = x;
    p->Y = y;
    p->Symbool = ksDichteCirkel;
    return p;
  };
  TKnooppunt* mv = t.Node(10.0);
  mv->Naam = "MS-rail";
  plek(mv, 4400, 200);
  t.Source(mv, 10.5)->s_N = true;
  mv->s_N_PE = true;
  mv->s_PE_a = true;
  TKnooppunt* rail = t.Node(0.4);
  rail->Naam = "LS-rail";
  TKnooppuntPresentatie* rp = plek(rail, 4400, 600);
  rp->Symbool = ksHorizontaal;
  rp->Grootte = 400;
  TTrafo* tr = t.Transformer(mv, rail);
  tr->TrafoType->Snom = 0.63;
  tr->s_N_PE = true;
  tr->s_PE_a = true;
  int32_t nummer = 0;
  std::vector<std::pair<TTak*, uint8_t>> routes;
  const auto huis = [&](TKnooppunt* k) {
    TAansluiting* a = t.Add(CreateHouseConnection(k), k);
    a->Naam = "Huis " + std::to_string(nummer);
    a->Lengte = 12;
    lf_test::SetLowVoltageCableType(*a->Kabeltype);
    a->Belasting.Aanwezig = true;
    a->Belasting.GedragSoort = bgS;
    a->Belasting.P1 = 0.0025;
    a->Belasting.Q1 = 0.0005;
  };
  int32_t lasten = 0;
  const auto last = [&](TKnooppunt* k) {
    TBelasting* l = t.Load(k, bgS, 0.001, 0.0003, 0.001, 0.0003, 0.001, 0.0003);
    l->Naam = "Last " + std::to_string(++lasten);
  };
  for (int32_t f = 0; f < vorm.Richtingen; ++f) {
    TKnooppunt* vorige = rail;
    const int32_t x0 = 700 + f * 1000;
    for (int32_t k = 0; k < 24; ++k) {
      TKnooppunt* knoop = t.Node(0.4);
      knoop->Naam = "K" + std::to_string(f + 1) + "." + std::to_string(k + 1);
      plek(knoop, x0 + (k % 2) * 200, 1000 + k * 320);
      TKabel* c = t.Cable(vorige, knoop, 45);
      c->Naam = "Kabel " + std::to_string(++nummer);
      // From the rail and at every fourth section the cable bends; elsewhere it runs slanted.
      routes.emplace_back(c, k == 0 || k % 4 == 3 ? 0 : 2);
      huis(knoop);
      if (k % 2 == 0) {
        TKnooppunt* zij = t.Node(0.4);
        zij->Naam = knoop->Naam + "z";
        const TKnooppuntPresentatie* zp = plek(zij, x0 + 500, 1000 + k * 320 + 120);
        TKabel* z = t.Cable(knoop, zij, 30);
        z->Naam = "Kabel " + std::to_string(++nummer);
        routes.emplace_back(z, 2);
        for (int32_t i = 0; i < vorm.Lasten; ++i) last(zij);
        // A joint at the end of the side branch: a second node a grid step further, a short
        // cable between the two and a load at it.
        if (vorm.Tweeling > 0 && k % vorm.Tweeling == 0) {
          TKnooppunt* tweeling = t.Node(0.4);
          tweeling->Naam = zij->Naam + "t";
          plek(tweeling, zp->X + DrawingGridStep, zp->Y);
          TKabel* kort = t.Cable(zij, tweeling, 2);
          kort->Naam = "Kabel " + std::to_string(++nummer);
          routes.emplace_back(kort, 0);
          last(tweeling);
        }
      }
      vorige = knoop;
    }
  }
  for (auto& [tak, modus] : routes)
    RouteBranchPresentation(*tak, *static_cast<TTakPresentatie*>(tak->Presentaties.at(0)), modus);
  RouteBranchPresentation(*tr, *static_cast<TTakPresentatie*>(tr->Presentaties.at(0)), 0);
  for (TKnooppunt* k : n.KnoopLijst) {
    SetDefaultNodeTextOffsets(*static_cast<TKnooppuntPresentatie*>(k->Presentaties.at(0)), 0, true);
    for (TElement* e : k->ElementLijst) {
      auto* p = static_cast<TElementPresentatie*>(e->Presentaties.at(0));
      PlaceElementPresentation(*e, *p, 0, 0);
      SetDefaultElementTextOffsets(*e, *p, true);
    }
  }
  for (TTak* b : n.TakLijst)
    SetDefaultBranchTextOffsets(*b, *static_cast<TTakPresentatie*>(b->Presentaties.at(0)), 0, true);
  const std::string bestand = (dir / "straalnet.wnf").string();
  TStringList m;
  EXPECT_TRUE(SaveNetworkFile(n, bestand, FormatVersionCurrent, false, &m)) << m.Text();
  return bestand;
}

TEST_F(Resultaatbladen, AGeneratedRadialNetworkReadsCleanlyAfterEveryCalculation) {
  ui.Strict = false;
  const fs::path dir = test::RunMap() / ("straalnet_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string bestand = SchrijfStraalnet(dir);
  {
    TNetwerkForm f(nullptr);
    f.resize(1600, 900);
    f.show();
    ASSERT_TRUE(f.Venster().MOpenNetwerk(bestand, 0));
    EXPECT_GE(f.Venster().Net().KnoopLijst.size(), 290u);
    LeesNaElkeBerekening(f, "straalnet", "LS-rail");
  }
  fs::remove_all(dir);
}

// The window's sheet in its mode printed as one page (or what the window shows of it) and read
// back: no two printed lines run into each other. The PDF and its rendered page stay under
// the build folder.
void ControleerAfdruk(TNetwerkForm& f, const std::string& stam, bool watHetVensterToont = false) {
  const fs::path plaatjes = test::Schermafdrukken();
  fs::create_directories(plaatjes);
  const fs::path pdf = plaatjes / ("afdruk_" + stam + ".pdf");
  afdrukregels::DrukAf(f.Venster(), pdf, watHetVensterToont);
  ASSERT_TRUE(fs::exists(pdf));
  afdrukregels::ControleerRegels(pdf);
  afdrukregels::Render(pdf);
}

// A radial network as an import from elsewhere may bring it: three feeders whose side branches
// end in a node with two loads, every fourth of them in a joint with a load beyond it a grid
// step away, every label at its default place. Its sheet reads cleanly after every
// calculation, and so does the page printed after the last of what the window shows around a
// joint.
TEST_F(Resultaatbladen, AGeneratedNetworkWithLoadsCrowdingItsNodesReadsCleanlyOnScreenAndOnPaper) {
  ui.Strict = false;
  const fs::path dir = test::RunMap() / ("drukstraalnet_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string bestand = SchrijfStraalnet(dir, {.Richtingen = 3, .Lasten = 2, .Tweeling = 4});
  {
    TNetwerkForm f(nullptr);
    f.resize(1600, 900);
    f.show();
    ASSERT_TRUE(f.Venster().MOpenNetwerk(bestand, 0));
    LeesNaElkeBerekening(f, "drukstraalnet", "K1.9z");
    // On one page the whole sheet prints its texts at about a point; what the window shows at
    // 100 % around a joint is the page a user reads.
    ControleerAfdruk(f, "drukstraalnet_netbelasting", true);
  }
  fs::remove_all(dir);
}

// A workbook that adds a load at each of the nodes.
std::string Belastingwerkmap(const fs::path& dir, const std::vector<std::pair<std::string, std::string>>& lasten) {
  TWritableWorkbook book;
  TWritableSheet& blad = book.AddSheet("Belastingen");
  blad.SetText(0, 0, "$NAAM+");
  blad.SetText(1, 0, "$KNOOPPUNT");
  blad.SetText(2, 0, "P");
  blad.SetText(3, 0, "COS");
  int32_t rij = 0;
  for (const auto& [naam, knoop] : lasten) {
    blad.SetText(0, ++rij, naam);
    blad.SetText(1, rij, knoop);
    blad.SetNumber(2, rij, 0.008);
    blad.SetNumber(3, rij, 0.95);
  }
  const std::string bestand = (dir / "belastingen.xlsx").string();
  book.Save(bestand);
  return bestand;
}
// The network a new user makes: the new-network wizard's station with two directions and their
// branch positions, then, through the window's own commands and clicks, a house connection, a
// node added while a node is selected and a cable to it, and loads read from a workbook
// through the import. The house connection runs clear of the node's label and lands on no
// symbol, the new node lands clear of the node selected, no imported load lands on a symbol;
// after the load flow and the short circuit the sheet reads cleanly, the new cable included.
// The sheet is written as pictures in edit mode and after each calculation, fitted, at 100 %
// and around that node.
TEST_F(Resultaatbladen, OnAWizardNetworkNewObjectsLandBesideTheOldOnes) {
  ui.Strict = false;
  const fs::path dir = test::RunMap() / ("wizardnet_" + std::to_string(getpid()));
  fs::create_directories(dir);
  {
    TNetwerkForm f(nullptr);
    f.resize(1600, 900);
    f.show();
    TNetwerkVenster& v = f.Venster();
    TWizardGegevens g;
    ResetWizardTables(g);
    g.Sk2nom = 300;
    g.Trafotype = FindTransformerTypeByName("400 kVA 10/0,4 kV Dyn5");
    const TKabeltype* hoofd = FindCableTypeByName("4x150 Al XLPE");
    const TKabeltype* tak = FindCableTypeByName("4x35 Al XLPE");
    ASSERT_TRUE(g.Trafotype && hoofd && tak && !LoadTypes.empty());
    g.AantalRichtingen = 2;
    for (int32_t d = 0; d < 2; ++d)
      for (int32_t p = 0; p < 4; ++p) {
        TWizardBelastingPositie& e = g.Belastingen[size_t(d)][size_t(p)];
        e.Lengte = 40 + 10 * p;
        e.Kabeltype = hoofd;
        e.Aantal = 4;
        e.Belastingtype = LoadTypes.front();
        if (p % 2 == 0) {
          e.SubLengte = 15;
          e.SubKabeltype = tak;
          e.SubAantal = 3;
          e.SubBelastingtype = LoadTypes.front();
        }
      }
    TKnooppunt* a1a = nullptr;
    ASSERT_NO_FATAL_FAILURE(WizardNet(v, g, "A1a", a1a));

    // The object dialogs answer OK at once; the names are given as a user types them there.
    v.Dialogen.EditObject = nullptr;
    // A house connection at A1a from the ribbon: its line runs through no label, its symbol
    // lies on nothing drawn.
    std::vector<TRect> labels;
    GetNodeTextBoxes(*a1a, *OpHetBlad(v, a1a), false, false, labels,
                     TSheetTextLayout::For(v.Net(), v.ActiveSheet, false).get());
    ASSERT_FALSE(labels.empty());
    ASSERT_NO_FATAL_FAILURE(KlikOp(v, a1a));
    v.MNieuwElement(ekAansluiting, true);
    TElement* huis = a1a->ElementLijst.back();
    ASSERT_EQ(GetElementKindCode(huis), ekAansluiting);
    huis->Naam = "Huis 1";
    const auto* hp = static_cast<const TElementPresentatie*>(FindPresentationOnSheet(huis, v.ActiveSheet));
    TSegment lijn;
    GetElementEndPoints(*huis, *hp, lijn);
    for (const TRect& r : labels)
      EXPECT_FALSE(Doorkruist(r, {"", {lijn.X1, lijn.Y1}, {lijn.X2, lijn.Y2}})) << Tekst(r);
    TRect symbool;
    GetElementSymbolRect(*huis, *hp, symbool);
    for (const TVak& s : Symbolen(v.Net(), v.ActiveSheet))
      if (s.Wie != Naam(*huis)) EXPECT_FALSE(Overlappen(s.R, symbool)) << s.Wie;
    // A node with A1a selected by a click: beside it, not on it.
    ASSERT_NO_FATAL_FAILURE(KlikOp(v, a1a));
    v.MNieuwKnooppunt(true);
    TKnooppunt* b1 = v.Net().KnoopLijst.back();
    ASSERT_NE(b1, a1a);
    b1->Naam = "Nieuw 1";
    TRect ra, rb;
    GetNodeSymbolRect(*OpHetBlad(v, a1a), ra);
    GetNodeSymbolRect(*OpHetBlad(v, b1), rb);
    // Apart, not touching: a rail symbol has no width.
    EXPECT_FALSE(ra.Left <= rb.Right && rb.Left <= ra.Right && ra.Top <= rb.Bottom && rb.Top <= ra.Bottom)
        << Tekst(ra) << " " << Tekst(rb);
    // A cable from A1a to it and a house connection at A1a, each from the selection.
    ASSERT_NO_FATAL_FAILURE(KlikOp(v, a1a));
    ASSERT_NO_FATAL_FAILURE(KlikOp(v, b1, true));
    v.MNieuwTak(tkKabel);
    ASSERT_EQ(GetBranchKindCode(v.Net().TakLijst.back()), tkKabel);
    v.Net().TakLijst.back()->Naam = "A1a-Nieuw 1";
    // Loads read from a workbook at the crowded nodes of the first direction.
    const size_t elementen = a1a->ElementLijst.size();
    const std::string werkmap =
        Belastingwerkmap(dir, {{"Bakkerij", "A1"}, {"School", "A1a"}, {"Garage", "Nieuw 1"}, {"Winkel", "B2"}});
    v.Commando(TNetwerkOpdracht{.Commando = TNetwerkCommando::MImporteer, .Bestanden = {werkmap}});
    ASSERT_EQ(a1a->ElementLijst.size(), elementen + 1);
    EXPECT_EQ(a1a->ElementLijst.back()->Naam, "School");
    // None of the loads it brought lands on a symbol drawn before.
    const std::vector<TVak> symbolen = Symbolen(v.Net(), v.ActiveSheet);
    for (const TVak& s : symbolen)
      for (const char* last : {"Bakkerij", "School", "Garage", "Winkel"})
        if (s.Wie == std::string("element ") + last)
          for (const TVak& t : symbolen)
            if (&t != &s) EXPECT_FALSE(Overlappen(s.R, t.R)) << s.Wie << " on " << t.Wie;
    Fotos(f, "eigen_wizard_bewerken", "A1a");
    NaElkeBerekening(f, {{b9LF, "loadflow"}, {bKRT, "kortsluiting"}}, [&](int, const char* berekening) {
      ControleerBlad(v.Net(), v.ActiveSheet, true);
      Fotos(f, std::string("eigen_wizard_") + berekening, "A1a");
    });
  }
  fs::remove_all(dir);
}

// The network saved in the file, opened again in a window of its own and read by lees: every
// block lies where it lay in the session.
void HeropendAlsInDeSessie(const std::string& bestand, const std::vector<TIndeling>& inSessie,
                           const std::function<void(TNetwerkForm&, std::vector<TIndeling>&)>& lees) {
  std::vector<TIndeling> heropend;
  {
    TNetwerkForm f(nullptr);
    f.resize(1600, 900);
    f.show();
    ASSERT_TRUE(f.Venster().MOpenNetwerk(bestand, 0));
    QCoreApplication::processEvents();
    lees(f, heropend);
  }
  ASSERT_EQ(inSessie.size(), heropend.size());
  for (size_t i = 0; i < inSessie.size(); ++i) EXPECT_EQ(inSessie[i], heropend[i]) << "layout " << i;
}

// What the user types in the dialogs of what he adds beside the node named van: the new node's
// name naar, a 40 m cable van-naar of the cable type, "Huis naar" as a 12 m house connection of
// the house type (with a small load when belast) and a source's short-circuit power.
std::function<TModalResult(TNetwerk&, TKardonObject&, TKardonObjectPresentatie*, bool, bool&)> WatDeGebruikerTypt(
    const std::string& van, const std::string& naar, const TKabeltype& kabeltype, const TKabeltype& huistype,
    bool belast) {
  return [=, &kabeltype, &huistype](TNetwerk&, TKardonObject& o, TKardonObjectPresentatie*, bool, bool&) {
    switch (GetObjectKindCode(&o)) {
      case okKnooppunt: static_cast<TKnooppunt&>(o).Naam = naar; break;
      case okTak: {
        auto& kabel = static_cast<TKabel&>(o);
        kabel.Naam = van + "-" + naar;
        kabel.Kabeldelen.at(0)->Lengte = 40;
        CopyCableType(kabeltype, *kabel.Kabeldelen.at(0)->Kabeltype);
        break;
      }
      case okElement:
        if (GetElementKindCode(static_cast<TElement*>(&o)) == ekNetvoeding) {
          static_cast<TNetvoeding&>(o).Sk2nom = 300;
        } else {
          auto& huis = static_cast<TAansluiting&>(o);
          huis.Naam = "Huis " + naar;
          huis.Lengte = 12;
          CopyCableType(huistype, *huis.Kabeltype);
          if (belast) {
            huis.Belasting.Aanwezig = true;
            huis.Belasting.GedragSoort = bgS;
            huis.Belasting.P1 = 0.002;
          }
        }
        break;
      default: break;
    }
    return mrOk;
  };
}

// The network of a user who starts with the wizard's station (one direction of three nodes
// with their branch nodes and two dwellings on each branch cable) and then, through the
// window's own commands and clicks, adds a node while A3 is selected, a 40 m cable from A3 to
// it, a house connection at it from the ribbon, and seven loads read from a workbook. The
// object dialogs take what the user types there.
void BouwEigenNet(TNetwerkForm& f, const fs::path& dir) {
  TNetwerkVenster& v = f.Venster();
  TWizardGegevens g;
  ResetWizardTables(g);
  g.Sk2nom = 250;
  g.Trafotype = FindTransformerTypeByName("400 kVA 10/0,4 kV Dyn5");
  const TKabeltype* hoofd = FindCableTypeByName("4x150 Al XLPE");
  const TKabeltype* tak = FindCableTypeByName("4x50 Cu XLPE");
  const TKabeltype* huisKabel = FindCableTypeByName("4x10 Cu XLPE");
  const TBelastingType* woning = FindLoadTypeByName("Woning 3500 kWh");
  ASSERT_TRUE(g.Trafotype && hoofd && tak && huisKabel && woning);
  g.AantalRichtingen = 1;
  for (int32_t p = 0; p < 3; ++p) {
    TWizardBelastingPositie& e = g.Belastingen[0][size_t(p)];
    e.Lengte = 40;
    e.Kabeltype = hoofd;
    e.SubLengte = 15;
    e.SubKabeltype = tak;
    e.SubAantal = 2;
    e.SubBelastingtype = woning;
  }
  TKnooppunt* a3 = nullptr;
  ASSERT_NO_FATAL_FAILURE(WizardNet(v, g, "A3", a3));
  v.Dialogen.EditObject = WatDeGebruikerTypt("A3", "A4", *hoofd, *huisKabel, false);
  ASSERT_NO_FATAL_FAILURE(KlikOp(v, a3));
  v.MNieuwKnooppunt(true);
  TKnooppunt* a4 = Knoop(v.Net(), "A4");
  ASSERT_NE(a4, nullptr);
  ASSERT_NO_FATAL_FAILURE(KlikOp(v, a3));
  ASSERT_NO_FATAL_FAILURE(KlikOp(v, a4, true));
  v.MNieuwTak(tkKabel);
  ASSERT_EQ(v.Net().TakLijst.back()->Naam, "A3-A4");
  ASSERT_NO_FATAL_FAILURE(KlikOp(v, a4));
  v.MNieuwElement(ekAansluiting, true);
  ASSERT_EQ(a4->ElementLijst.size(), 1u);
  v.Dialogen.EditObject = nullptr;
  std::vector<std::pair<std::string, std::string>> lasten;
  for (const char* k : {"A1", "A2", "A3", "A1a", "A2a", "A3a", "A4"}) lasten.push_back({std::string("Last ") + k, k});
  v.Commando(TNetwerkOpdracht{.Commando = TNetwerkCommando::MImporteer, .Bestanden = {Belastingwerkmap(dir, lasten)}});
  ASSERT_EQ(a4->ElementLijst.size(), 2u);
}

// The network a user builds by hand reads after the load flow, the short circuit, touch voltage
// and the loading over the day, with no object left out of the test: in the session in which
// he built it, and after it was saved and opened again, where every block lies where it lay
// in the session.
TEST_F(Resultaatbladen, TheNetworkAUserBuildsReadsAfterEveryCalculationInTheSessionAndAfterReopening) {
  ui.Strict = false;
  const fs::path dir = test::RunMap() / ("eigennet_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string bestand = (dir / "eigen.wnf").string();
  std::vector<TIndeling> inSessie;
  {
    TNetwerkForm f(nullptr);
    f.resize(1600, 900);
    f.show();
    ASSERT_NO_FATAL_FAILURE(BouwEigenNet(f, dir));
    LeesNaElkeBerekening(f, "zelfgebouwd", "A3", &inSessie);
    ControleerAfdruk(f, "zelfgebouwd_netbelasting");
    f.Venster().MEditMode();
    ui.AnswerSaveFileFilter(true, bestand, 1);
    f.Venster().MBewaarAlsNetwerk();
    ASSERT_TRUE(fs::exists(bestand));
  }
  HeropendAlsInDeSessie(bestand, inSessie, [](TNetwerkForm& f, std::vector<TIndeling>& heropend) {
    LeesNaElkeBerekening(f, "zelfgebouwd_heropend", "A3", &heropend);
  });
  fs::remove_all(dir);
}

// After touch voltage the house connections shown in a result colour stand out as clearly as
// the branches on the fitted sheet of streets: each shows a line of that colour several
// pixels thick, not a thin stroke.
TEST_F(Resultaatbladen, HouseConnectionsInAResultColourShowAtTheFittedZoom) {
  ui.Strict = false;
  const fs::path dir = test::RunMap() / ("aansluitkleur_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path lv = dir / "lv-example.wnf";
  fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), lv, fs::copy_options::overwrite_existing);
  {
    TNetwerkForm f(nullptr);
    f.resize(1600, 1000);
    f.show();
    TNetwerkVenster& v = f.Venster();
    ASSERT_TRUE(v.MOpenNetwerk(lv.string(), 0));
    v.MWexaBerekening(true);
    ASSERT_EQ(v.ActiveResultaat, bWexa);
    const QImage img = PassendBlad(f, "aansluitkleur_lv-example");
    int32_t gekleurd = 0;
    for (const TKnooppunt* k : v.Netwerk()->KnoopLijst)
      for (const TElement* e : k->ElementLijst)
        for (const TKardonObjectPresentatie* q : e->Presentaties) {
          const auto* p = static_cast<const TElementPresentatie*>(q);
          if (!OpBlad<TElementPresentatie>(q, v.ActiveSheet) || GetElementKindCode(e) != ekAansluiting ||
              !IsGrensKleur(e->ResultKleur) || p->TekenKleur1 != e->ResultKleur)
            continue;
          ++gekleurd;
          // Across the middle of its line the colour lies at least three pixels wide.
          TSegment s;
          GetElementEndPoints(*e, *p, s);
          const QPoint a = Pixel(f, s.X1, s.Y1), b = Pixel(f, s.X2, s.Y2), m = (a + b) / 2;
          const bool staand = std::abs(b.x() - a.x()) < std::abs(b.y() - a.y());
          int breed = 0;
          for (int d = -6; d <= 6; ++d) {
            const QPoint c = staand ? QPoint(m.x() + d, m.y()) : QPoint(m.x(), m.y() + d);
            if (img.rect().contains(c)) breed += (img.pixel(c) & 0xFFFFFF) == (AlsQt(e->ResultKleur) & 0xFFFFFF);
          }
          EXPECT_GE(breed, 3) << e->Naam << " at zoom " << v.ActiveSheet->NetwerkSheet.Z;
        }
    EXPECT_GT(gekleurd, 0);
  }
  fs::remove_all(dir);
}

// ---- A network drawn from an empty sheet ----

// The network of a user who starts from an empty sheet and draws, through the window's own
// clicks and commands, a 10 kV source, a 400 kVA transformer to the station's rail, three
// outgoing cables each with its fuse at the station, three feeders of 14 nodes in all, house
// connections, loads, a PV installation and a load switch; a node added while the node at the
// end of a feeder is selected, a node clicked close beside another, and a copy of a node with
// its load pasted at a free point. The object dialogs take what he types there.
class TStationNet : public TVensterBouw {
 public:
  // A new network whose wizard the user skipped: one empty sheet.
  explicit TStationNet(TNetwerkForm& f) : TVensterBouw(f.Venster(), {11200, 10100}) {}

  void Bouw() {
    const TKabeltype* hoofd = FindCableTypeByName("4x150 Al XLPE");
    const TKabeltype* streng = FindCableTypeByName("4x95 Al XLPE");
    const TKabeltype* dun = FindCableTypeByName("4x50 Al XLPE");
    const TKabeltype* huis = FindCableTypeByName("4x16 Cu XLPE");
    const TSmeltveiligheidType* huisZekering = FindFuseTypeByName("gG 25 A");
    const TTrafotype* trafo = FindTransformerTypeByName("400 kVA 10/0,4 kV Dyn5");
    ASSERT_TRUE(hoofd && streng && dun && huis && huisZekering && trafo);
    TKnooppunt* ms = Knoop_("MS-rail", 10000, 10000, 10);
    TKnooppunt* rek = Knoop_("LS-rek", 10500, 10000);
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, ms));
    vul_ = [](TKardonObject& o) {
      auto& s = static_cast<TNetvoeding&>(o);
      s.Naam = "Net 10 kV";
      s.Sk2nom = 300;
    };
    v_.MNieuwElement(ekNetvoeding, true);
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, ms));
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, rek, true));
    vul_ = [&](TKardonObject& o) {
      auto& t = static_cast<TTrafo&>(o);
      t.Naam = "Trafo 1";
      CopyTransformerType(*trafo, *t.TrafoType);
      t.s_N_PE = t.s_PE_a = true;
      t.Ra = 1;
    };
    v_.MNieuwTak(tkTrafo);
    // Three feeders, each leaving the station through a fuse.
    const struct {
      const char* Letter;
      int32_t Y;
      const char* Zekering;
      double Lengte;
    } richtingen[3] = {{"A", 9700, "gG 160 A", 180}, {"B", 10000, "gG 250 A", 160}, {"C", 10300, "gG 200 A", 200}};
    for (const auto& r : richtingen) {
      const std::string l = r.Letter;
      TKnooppunt* vorige = rek;
      for (int32_t i = 1; i <= (l == "C" ? 2 : 3); ++i) {
        TKnooppunt* k = Knoop_(l + std::to_string(i), 10400 + 600 * i, r.Y);
        Kabel(vorige, k, i == 1 ? "Kabel " + l + "1" : vorige->Naam + "-" + k->Naam, i == 1 ? hoofd : streng,
              i == 1 ? r.Lengte : 120);
        if (i == 1) Zekering(rek, v_.Net().TakLijst.back(), "Zekering " + l, FindFuseTypeByName(r.Zekering));
        vorige = k;
      }
    }
    TKnooppunt* a3 = Knoop(v_.Net(), "A3");
    TKnooppunt* b2 = Knoop(v_.Net(), "B2");
    TKnooppunt* b3 = Knoop(v_.Net(), "B3");
    TKnooppunt* c2 = Knoop(v_.Net(), "C2");
    ASSERT_TRUE(a3 && b2 && b3 && c2);
    TKnooppunt* c2a = Knoop_("C2a", 11600, 10640);
    Kabel(c2, c2a, "C2-C2a", dun, 60);
    // House connections, each through its dialog.
    for (TKnooppunt* k : {Knoop(v_.Net(), "A2"), a3, Knoop(v_.Net(), "B1"), c2}) {
      ASSERT_NO_FATAL_FAILURE(KlikOp(v_, k));
      vul_ = [&](TKardonObject& o) {
        auto& h = static_cast<TAansluiting&>(o);
        h.Naam = "Huis " + k->Naam;
        h.Lengte = 12;
        CopyCableType(*huis, *h.Kabeltype);
        CopyFuseType(*huisZekering, *h.Smeltveiligheidtype);
        h.Belasting.Aanwezig = true;
        h.Belasting.GedragSoort = bgS;
        h.Belasting.P1 = 0.002;
        h.Belasting.Q1 = 0.0005;
      };
      v_.MNieuwElement(ekAansluiting, true);
    }
    // A node beside A3, selected at the end of its feeder, a cable to it and a house connection.
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, a3));
    vul_ = [](TKardonObject& o) { static_cast<TKnooppunt&>(o).Naam = "A4"; };
    v_.MNieuwKnooppunt(true);
    TKnooppunt* a4 = Knoop(v_.Net(), "A4");
    ASSERT_NE(a4, nullptr);
    Kabel(a3, a4, "A3-A4", dun, 40);
    // A node clicked close beside B3, with a short cable to it.
    TKnooppunt* b3b = Knoop_("B3b", 12240, 10000);
    Kabel(b3, b3b, "B3-B3b", dun, 8);
    for (TKnooppunt* k : {Knoop(v_.Net(), "A1"), Knoop(v_.Net(), "A2"), b3, b3b, c2a}) Last(k, 0.006);
    // The PV installation and a load switch at B2 towards B3.
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, b2));
    vul_ = [](TKardonObject& o) {
      auto& pv = static_cast<TPV&>(o);
      pv.Naam = "PV B2";
      pv.Paneel[1].Pnom = 0.015;
      pv.Inverter.Pnom = 0.015;
    };
    v_.MNieuwElement(ekPV, true);
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, b2));
    ASSERT_NO_FATAL_FAILURE(KlikOpTak(v_, Tak("B2-B3")));
    vul_ = [](TKardonObject& o) { static_cast<TSecundair&>(o).Naam = "Schakelaar B2"; };
    v_.MNieuwSecundair(skLastSchakelaar);
    // C2a and its load, taken with a band from a free point, copied and pasted there.
    const TPoint begin{11400, 10560};
    KlikOpPunt(v_, 0, 0);  // nothing selected
    {
      const double z = v_.ActiveSheet->NetwerkSheet.Z;
      const TPoint o = v_.SheetOffset();
      const auto px = [&](int32_t x, int32_t y) {
        return TPoint{o.X + int32_t(std::lround(z * x)), o.Y + int32_t(std::lround(z * y))};
      };
      const TPoint a = px(begin.X, begin.Y), b = px(11800, 10720);
      v_.FormMouseDown(TMuisKnop::Links, {false, true, false}, a.X, a.Y);
      v_.FormMouseMove({false, true, false}, b.X, b.Y);
      v_.FormMouseUp(TMuisKnop::Links, {false, true, false}, b.X, b.Y);
    }
    ASSERT_TRUE(c2a->Selected);
    v_.MEditCopy();
    v_.MEditPaste(0);
    TKnooppunt* c3 = v_.Net().KnoopLijst.back();
    ASSERT_NE(c3, c2a);
    ControleerGeplakt(*c3);
    c3->Naam = "C3";
    Kabel(c2a, c3, "C2a-C3", dun, 30);
    // A house connection at A4 from the options' set, placed from the ribbon.
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, a4));
    vul_ = [&](TKardonObject& o) {
      auto& h = static_cast<TAansluiting&>(o);
      h.Naam = "Huis A4";
      h.Lengte = 12;
      CopyCableType(*huis, *h.Kabeltype);
    };
    v_.MNieuwElement(ekAansluiting, true);
    vul_ = nullptr;
  }

  // What the paste brought, the node and its load with their texts where they stand, lies on
  // nothing drawn before: no symbol on another, no line through a symbol or a text.
  void ControleerGeplakt(const TKnooppunt& k) const {
    std::vector<TVak> geplakt;
    for (const TVak& s : Symbolen(v_.Net(), v_.ActiveSheet))
      if (s.Van == &k || (GetObjectKindCode(s.Van) == okElement && static_cast<const TElement*>(s.Van)->Knooppunt == &k))
        geplakt.push_back(s);
    std::vector<TRect> teksten;
    for (const TKardonObjectPresentatie* q : k.Presentaties)
      GetNodeTextBoxes(k, *static_cast<const TKnooppuntPresentatie*>(q), false, false, teksten, nullptr);
    for (const TElement* e : k.ElementLijst)
      for (const TKardonObjectPresentatie* q : e->Presentaties)
        GetElementTextBoxes(*e, *static_cast<const TElementPresentatie*>(q), false, false, teksten, nullptr);
    ASSERT_EQ(geplakt.size(), 2u);
    ASSERT_FALSE(teksten.empty());
    for (const TRect& t : teksten) geplakt.push_back({"tekst", t});
    const auto vanGeplakt = [&](const TKardonObject* o) {
      return o == &k || (o != nullptr && GetObjectKindCode(o) == okElement &&
                         static_cast<const TElement*>(o)->Knooppunt == &k);
    };
    for (const TVak& g : geplakt) {
      for (const TVak& s : Symbolen(v_.Net(), v_.ActiveSheet))
        if (!vanGeplakt(s.Van)) EXPECT_FALSE(Overlappen(g.R, s.R)) << g.Wie << " " << Tekst(g.R) << " on " << s.Wie;
      for (const TLijn& l : Lijnen(v_.Net(), v_.ActiveSheet))
        if (!vanGeplakt(l.Van)) EXPECT_FALSE(Doorkruist(g.R, l)) << g.Wie << " " << Tekst(g.R) << " across " << l.Wie;
    }
  }

  TTak* Tak(const std::string& naam) const {
    for (TTak* t : v_.Net().TakLijst)
      if (t->Naam == naam) return t;
    return nullptr;
  }

 private:
  void Last(TKnooppunt* k, double p) {
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, k));
    vul_ = [&](TKardonObject& o) {
      auto& l = static_cast<TBelasting&>(o);
      l.Naam = "Last " + k->Naam;
      l.GedragSoort = bgS;
      l.Pa = l.Pb = l.Pc = p / 3;
      l.Qa = l.Qb = l.Qc = p / 10;
    };
    v_.MNieuwElement(ekBelasting, true);
  }
};

// Whether the element lies clear of the sheet: its line through no node but its own, its
// symbol on no other symbol.
void ControleerElementVrij(const TNetwerkVenster& v, const TElement& e) {
  const auto* p = static_cast<const TElementPresentatie*>(FindPresentationOnSheet(&e, v.ActiveSheet));
  ASSERT_NE(p, nullptr);
  TSegment s;
  GetElementEndPoints(e, *p, s);
  const TLijn lijn{Naam(e), {s.X1, s.Y1}, {s.X2, s.Y2}, &e};
  TRect symbool;
  GetElementSymbolRect(e, *p, symbool);
  for (const TVak& x : Symbolen(v.Net(), v.ActiveSheet)) {
    if (x.Van == &e) continue;
    EXPECT_FALSE(Overlappen(x.R, symbool)) << Naam(e) << " on " << x.Wie;
    if (IsKnoop(x.Van) && x.Van != e.Knooppunt) EXPECT_FALSE(Raakt(x.R, lijn)) << Naam(e) << " through " << x.Wie;
  }
}

// The fuses at the node, each with its text where a reader takes it for that fuse's: beside
// its symbol (within two line pitches), on the side of the rail its cable leaves on, no other
// switch's symbol clearly nearer; stacked in the order of their cables along the rail.
void ControleerZekeringen(const TNetwerk& n, const TSheet* blad, const TKnooppunt* rek) {
  const std::vector<TVak> tekst = Tekstvakken(n, blad), symbool = Symbolen(n, blad);
  const TVak* rail = SymboolVan(rek, symbool);
  ASSERT_NE(rail, nullptr);
  struct TZekering {
    std::string Naam;
    TRect Tekst, Symbool;
    TPoint Eind;  // where its cable leaves the rail
  };
  std::vector<TZekering> zekeringen;
  for (const TSecundair* s : n.SecundairLijst) {
    if (GetSecondaryKindCode(s) != skSmeltVeiligheid || s->KardonObject == nullptr ||
        GetObjectKindCode(s->KardonObject) != okTak)
      continue;
    const auto* t = static_cast<const TTak*>(s->KardonObject);
    TPoint e1, e2;
    if ((s->Zijde == 1 ? t->FirstKnoop : t->SecKnoop) != rek || !Einden(*t, blad, e1, e2)) continue;
    const TVak *tv = nullptr, *sv = SymboolVan(s, symbool);
    for (const TVak& v : tekst)
      if (v.Van == s) tv = &v;
    ASSERT_TRUE(tv && sv) << s->Naam;
    zekeringen.push_back({s->Naam, tv->R, sv->R, s->Zijde == 1 ? e1 : e2});
  }
  ASSERT_EQ(zekeringen.size(), 3u);
  const double regel = Regelafstand(rek, blad);
  for (const TZekering& z : zekeringen) {
    const double eigen = Afstand(z.Tekst, z.Symbool);
    EXPECT_LE(eigen, 2 * regel) << z.Naam << " " << Tekst(z.Tekst) << " beside " << Tekst(z.Symbool);
    EXPECT_GE(z.Tekst.Left, rail->R.Right) << z.Naam << " " << Tekst(z.Tekst);
    // Of two symbols about as near (lines a few text lines apart) the reader takes the one the
    // stack gives it; none may be clearly nearer.
    for (const TZekering& ander : zekeringen)
      if (&ander != &z)
        EXPECT_GE(Afstand(z.Tekst, ander.Symbool), eigen - regel / 3)
            << z.Naam << " " << Tekst(z.Tekst) << " by " << ander.Naam;
  }
  std::sort(zekeringen.begin(), zekeringen.end(),
            [](const TZekering& a, const TZekering& b) { return a.Eind.Y < b.Eind.Y; });
  for (size_t i = 1; i < zekeringen.size(); ++i)
    EXPECT_LT(zekeringen[i - 1].Tekst.Top + zekeringen[i - 1].Tekst.Bottom,
              zekeringen[i].Tekst.Top + zekeringen[i].Tekst.Bottom)
        << zekeringen[i - 1].Naam << " above " << zekeringen[i].Naam;
}

// Of two nodes close together, no name block lies nearer the other node's symbol than its
// own: a reader looks for a named node at the nearest one.
void ControleerNamenBijEigenKnoop(const TNetwerk& n, const TSheet* blad, const std::string& a, const std::string& b) {
  const std::vector<TVak> tekst = Tekstvakken(n, blad), symbool = Symbolen(n, blad);
  const TKnooppunt *ka = Knoop(n, a), *kb = Knoop(n, b);
  ASSERT_TRUE(ka && kb);
  const TVak *sa = SymboolVan(ka, symbool), *sb = SymboolVan(kb, symbool);
  ASSERT_TRUE(sa && sb);
  for (const TVak& t : tekst)
    if (t.Genoemd && (t.Van == ka || t.Van == kb)) {
      const TVak &eigen = t.Van == ka ? *sa : *sb, &ander = t.Van == ka ? *sb : *sa;
      EXPECT_LE(Afstand(t.R, eigen.R), Afstand(t.R, ander.R)) << t.Wie << " " << Tekst(t.R) << " by " << ander.Wie;
    }
}

// On the printed page each fuse's name stands with its rating right under it, and the three
// from the top down in the order of their cables.
void ControleerZekeringenOpPapier(const fs::path& pdf,
                                  const std::vector<std::pair<std::string, std::string>>& volgorde) {
  const std::vector<afdrukregels::TWoord> woorden = afdrukregels::Woorden(pdf);
  double vorige = -1;
  for (const auto& [letter, waarde] : volgorde) {
    const afdrukregels::TWoord* naam = nullptr;
    for (size_t i = 0; i + 1 < woorden.size() && naam == nullptr; ++i)
      if (woorden[i].Woord == "Zekering" && woorden[i + 1].Woord == letter &&
          std::abs(woorden[i + 1].Y0 - woorden[i].Y0) < 1)
        naam = &woorden[i];
    ASSERT_NE(naam, nullptr) << "Zekering " << letter << " not printed";
    const double hoog = naam->Y1 - naam->Y0;
    bool eronder = false;
    for (const afdrukregels::TWoord& w : woorden)
      eronder = eronder || (w.Woord == waarde && std::abs(w.X0 - naam->X0) < hoog && w.Y0 > naam->Y0 &&
                            w.Y0 < naam->Y0 + 2 * hoog);
    EXPECT_TRUE(eronder) << "Zekering " << letter << ": no " << waarde << " under it";
    EXPECT_GT(naam->Y0, vorige) << "Zekering " << letter;
    vorige = naam->Y0;
  }
}

// The station of a user who draws his network from an empty sheet (TStationNet): after the
// load flow, the short circuit, touch voltage and the loading over the day, each fuse's text
// stands beside its own symbol at the station, the three stacked in the order of their cables,
// on screen and on the printed page, the names of the two close nodes B3 and B3b stand no
// nearer the other's rail than their own, and the whole sheet reads cleanly; the same after it is
// saved and opened again, where every block lies where it lay in the session. The house
// connection he adds at the node placed beside the end of a feeder, and every other object he
// placed from the ribbon, lies on no other symbol and runs through no node but its own.
TEST_F(Resultaatbladen, AStationWithAFusePerCableReadsOnScreenAndOnPaperAfterEveryCalculation) {
  ui.Strict = false;
  const fs::path dir = test::RunMap() / ("stationnet_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string bestand = (dir / "station.wnf").string();
  const std::vector<std::pair<std::string, std::string>> zekeringen = {{"A", "160"}, {"B", "250"}, {"C", "200"}};
  std::vector<TIndeling> inSessie;
  const TSoorten soorten = {{b9LF, "loadflow"}, {bKRT, "kortsluiting"}, {bWexa, "aanraking"}, {bLS, "netbelasting"}};
  const auto lees = [&](TNetwerkForm& f, const std::string& naam, std::vector<TIndeling>& indelingen) {
    TNetwerkVenster& v = f.Venster();
    const TKnooppunt* rek = Knoop(v.Net(), "LS-rek");
    ASSERT_NE(rek, nullptr);
    v.MEditMode();
    // Nothing selected, so that every calculation takes the whole network.
    KlikOpPunt(v, 9000, 9000);
    Fotos(f, "eigen_" + naam + "_bewerken", "LS-rek");
    NaElkeBerekening(f, soorten, [&](int, const char* berekening) {
      ControleerBlad(v.Net(), v.ActiveSheet, true);
      ControleerZekeringen(v.Net(), v.ActiveSheet, rek);
      ControleerNamenBijEigenKnoop(v.Net(), v.ActiveSheet, "B3", "B3b");
      indelingen.push_back(Indeling(v.Net(), v.ActiveSheet));
      Fotos(f, "eigen_" + naam + "_" + berekening, "LS-rek");
      RondKnoop(f, "eigen_" + naam + "_" + berekening, "B3");
      const std::string stam = naam + "_" + berekening;
      ControleerAfdruk(f, stam);
      ControleerZekeringenOpPapier(test::Schermafdrukken() / ("afdruk_" + stam + ".pdf"),
                                   zekeringen);
    });
  };
  {
    TNetwerkForm f(nullptr);
    f.resize(1600, 900);
    f.show();
    TStationNet net(f);
    ASSERT_NO_FATAL_FAILURE(net.Bouw());
    TNetwerkVenster& v = f.Venster();
    for (const TKnooppunt* k : v.Net().KnoopLijst)
      for (const TElement* e : k->ElementLijst) ControleerElementVrij(v, *e);
    lees(f, "station", inSessie);
    v.MEditMode();
    ui.AnswerSaveFileFilter(true, bestand, 1);
    v.MBewaarAlsNetwerk();
    ASSERT_TRUE(fs::exists(bestand));
  }
  HeropendAlsInDeSessie(bestand, inSessie, [&](TNetwerkForm& f, std::vector<TIndeling>& heropend) {
    f.Venster().ZoomBy(1.0 / f.Venster().ActiveSheet->NetwerkSheet.Z);
    lees(f, "station_heropend", heropend);
  });
  fs::remove_all(dir);
}

// The three nodes of a line, N2 between N1 and N3 with a cable in and a cable out; a source
// at N1 so that it can be calculated. With N2 selected, in edit mode and after the load flow
// (its own blocks above it and the cables' end blocks below), the user adds a node, a cable
// from N2 to it and a house connection at it from the ribbon: the node lands clear of what
// is drawn, the house connection runs through no node but its own and lands on no symbol,
// and after every calculation the sheet reads cleanly.
TEST_F(Resultaatbladen, ANodeAddedBesideANodeInTheMiddleOfALineGetsRoomAndSoDoesTheHouseConnectionAfterIt) {
  ui.Strict = false;
  const fs::path dir = test::RunMap() / ("middenindelijn_" + std::to_string(getpid()));
  fs::create_directories(dir);
  for (const bool naBerekening : {false, true}) {
    SCOPED_TRACE(naBerekening ? "after the load flow" : "in edit mode");
    const fs::path kopie = dir / "middenindelijn.wnf";
    fs::copy_file(fs::path(testpaths::FixturesDir()) / "vast" / "middenindelijn.wnf", kopie,
                  fs::copy_options::overwrite_existing);
    TNetwerkForm f(nullptr);
    f.resize(1600, 900);
    f.show();
    TNetwerkVenster& v = f.Venster();
    ASSERT_TRUE(v.MOpenNetwerk(kopie.string(), 0));
    v.ZoomBy(1.0 / v.ActiveSheet->NetwerkSheet.Z);
    QCoreApplication::processEvents();
    TKnooppunt *n1 = Knoop(v.Net(), "N1"), *n2 = Knoop(v.Net(), "N2");
    ASSERT_TRUE(n1 && n2);
    const TKabeltype *kabeltype = FindCableTypeByName("4x50 Al XLPE"), *huistype = FindCableTypeByName("4x16 Cu XLPE");
    ASSERT_TRUE(kabeltype && huistype);
    v.Dialogen.EditObject = WatDeGebruikerTypt("N2", "N4", *kabeltype, *huistype, true);
    ASSERT_NO_FATAL_FAILURE(KlikOp(v, n1));
    v.MNieuwElement(ekNetvoeding, true);
    if (naBerekening) {
      v.MLF9Berekening(true);
      ASSERT_EQ(v.NetwerkMode, nmResult);
    }
    ASSERT_NO_FATAL_FAILURE(KlikOp(v, n2));
    v.MNieuwKnooppunt(true);
    TKnooppunt* n4 = Knoop(v.Net(), "N4");
    ASSERT_NE(n4, nullptr);
    // Beside N2, on nothing drawn: its symbol with a grid step of room touches no symbol.
    TRect r4;
    GetNodeSymbolRect(*OpHetBlad(v, n4), r4);
    r4 = {r4.Left - DrawingGridStep, r4.Top - DrawingGridStep, r4.Right + DrawingGridStep, r4.Bottom + DrawingGridStep};
    for (const TVak& s : Symbolen(v.Net(), v.ActiveSheet))
      if (s.Van != n4) EXPECT_FALSE(Overlappen(s.R, r4)) << s.Wie << " " << Tekst(s.R);
    v.MEditMode();
    ASSERT_NO_FATAL_FAILURE(KlikOp(v, n2));
    ASSERT_NO_FATAL_FAILURE(KlikOp(v, n4, true));
    v.MNieuwTak(tkKabel);
    ASSERT_EQ(v.Net().TakLijst.back()->Naam, "N2-N4");
    ASSERT_NO_FATAL_FAILURE(KlikOp(v, n4));
    v.MNieuwElement(ekAansluiting, true);
    ASSERT_EQ(n4->ElementLijst.size(), 1u);
    ControleerElementVrij(v, *n4->ElementLijst.front());
    v.Dialogen.EditObject = nullptr;
    LeesNaElkeBerekening(f, std::string("middenindelijn") + (naBerekening ? "_na" : ""), "N2");
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Voorbeelden, Resultaatbladen, testing::Values("lv-example", "mv-example", "lv-geo-example"),
                         [](const testing::TestParamInfo<const char*>& i) {
                           std::string s = i.param;
                           for (char& c : s)
                             if (c == '-') c = '_';
                           return s;
                         });

}  // namespace
}  // namespace resultaatleesbaar_gui_test
}  // namespace wexa
