// The window lays its texts out beside its own thread: a grid mesh drawn through the window's
// commands, with loads at its nodes, after the load flow; a node dragged a grid step.
// While the search of the sheet as it is now is held back the window paints at once, the moved
// node's texts beside it where the finished layout had them, and the finished layout the window
// then shows and prints is the layout made anew from the one before it. Alles fits the sheet at
// once and again when the finished layout is there; Representeren and the copy answer at once,
// with the texts as the screen shows them; without a thread to search on, the texts stand at
// their stored offsets.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStatusBar>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "afdrukregels.h"
#include "bladbouw.h"
#include "core/drawing/tekenbereik.h"
#include "core/drawing/tekstwerker.h"
#include "core/drawing/tekstwerkhulp.h"
#include "core/editing/schikken.h"
#include "core/exchange/bladkopie.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/options.h"
#include "core/model/typecopy.h"
#include "core/typelib/typebestanden.h"
#include "core/typelib/typezoeken.h"
#include "core/windows/main/actiestaat.h"
#include "gui/main/fkardon.h"
#include "gui/network/fgedeeldeitems.h"
#include "programmaopzet.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace tekstwerk_gui_test {
namespace {

namespace fs = std::filesystem;
using namespace bladbouw;

// n x n nodes s units apart, 80 m cables between neighbours, a load of 3 kW at every node but
// the corner, which a transformer feeds from a 10 kV source.
class TMaasRaster : public TVensterBouw {
 public:
  explicit TMaasRaster(TNetwerkVenster& v) : TVensterBouw(v, {10100, 10100}) {}

  void Bouw(int32_t n, int32_t s) {
    const TKabeltype* kabel = FindCableTypeByName("4x150 Al XLPE");
    ASSERT_NE(kabel, nullptr);
    TKnooppunt* mv = Knoop_("Net MS", 9800, 10000, 10);
    ASSERT_NO_FATAL_FAILURE(Bron(mv));
    std::vector<TKnooppunt*> knopen;
    for (int32_t j = 0; j < n; ++j)
      for (int32_t i = 0; i < n; ++i)
        knopen.push_back(Knoop_("K" + std::to_string(i + 1) + std::to_string(j + 1), 10000 + i * s, 10000 + j * s));
    Trafo(mv, knopen.front(), "Trafo", FindTransformerTypeByName("1000 kVA 10/0,4 kV Dyn5"));
    const auto at = [&](int32_t i, int32_t j) { return knopen[size_t(j * n + i)]; };
    for (int32_t j = 0; j < n; ++j)
      for (int32_t i = 0; i < n; ++i) {
        if (i + 1 < n) Kabel(at(i, j), at(i + 1, j), "Kabel " + at(i, j)->Naam + "-" + at(i + 1, j)->Naam, kabel, 80);
        if (j + 1 < n) Kabel(at(i, j), at(i, j + 1), "Kabel " + at(i, j)->Naam + "-" + at(i, j + 1)->Naam, kabel, 80);
      }
    for (size_t k = 1; k < knopen.size(); ++k)
      ASSERT_NE(Last(knopen[k], "Last " + knopen[k]->Naam, 0.001, 0.00025), nullptr) << knopen[k]->Naam;
    vul_ = nullptr;
    KlikOpPunt(v_, 9000, 9000);  // nothing selected
    midden_ = at(n / 2, n / 2);
  }
  TKnooppunt* Midden() const { return midden_; }

 private:
  TKnooppunt* midden_ = nullptr;
};

class TekstenNaastHetVenster : public TBladTest<> {};

// A window of its own to show the mesh in, where a node dragged moves at once.
struct TRasterVenster {
  const bool slepen = ProgramOptions->SleepVerhindering;
  TNetwerkForm f{nullptr};
  TNetwerkVenster& v = f.Venster();
  TMaasRaster raster{v};
  TRasterVenster() {
    ProgramOptions->SleepVerhindering = false;
    f.resize(1200, 800);
    f.show();
  }
  ~TRasterVenster() { ProgramOptions->SleepVerhindering = slepen; }
};

TEST_F(TekstenNaastHetVenster, ADraggedNodeIsPaintedAtOnceAndTheFinishedLayoutIsTheLayoutMadeAnewFromTheOneBefore) {
  ui.Strict = false;
  tekstwerk_test::TGate sluis;
  {
    TRasterVenster w;
    TNetwerkForm& f = w.f;
    TNetwerkVenster& v = w.v;
    TMaasRaster& raster = w.raster;
    ASSERT_NO_FATAL_FAILURE(raster.Bouw(3, 100));
    Bereken(v, b9LF);
    ASSERT_EQ(v.NetwerkMode, nmResult);
    (void)f.Tekening()->grab();  // the window's first paint
    TTextLayouts* teksten = TTextLayouts::Of(v.Net());
    ASSERT_NE(teksten, nullptr);
    const auto voor = TSheetTextLayout::For(v.Net(), v.ActiveSheet, true);
    // No search runs now: the hook may be set.
    TTextLayoutsSeam::BeforeSearch(*teksten, [&] { sluis.Pass(); });

    // The middle node dragged a grid step down in two moves, pressed on its rail where no text
    // lies on it.
    TKnooppunt* k = raster.Midden();
    const TKnooppuntPresentatie* p = OpHetBlad(v, k);
    const TSheetTextLayout::TEntry* was = voor->Find(p);
    ASSERT_NE(was, nullptr);
    const int32_t hoogte = p->Y;
    sluis.Hold();
    ASSERT_NO_FATAL_FAILURE(SleepKnoop(v, k, 0, DrawingGridStep, 2));
    ASSERT_EQ(p->Y, hoogte + DrawingGridStep) << "the node was not dragged a grid step";
    // The paint returns while the search waits, with the node's texts where they stood beside it.
    const QImage beeld = f.Tekening()->grab().toImage();
    EXPECT_FALSE(TTextLayoutsSeam::Ready(*teksten, v.ActiveSheet, true));
    const auto getoond = TSheetTextLayout::Shown(v.Net(), v.ActiveSheet, true);
    const TSheetTextLayout::TEntry* nu = getoond->Find(p);
    ASSERT_NE(nu, nullptr);
    EXPECT_EQ(nu->Offset[0], was->Offset[0]);
    EXPECT_EQ(nu->Box[0].Top, was->Box[0].Top + DrawingGridStep);
    const fs::path plaatjes = test::Schermafdrukken();
    fs::create_directories(plaatjes);
    EXPECT_TRUE(beeld.save(QString::fromStdString((plaatjes / "raster_gesleept_zoekend.png").string())));

    sluis.Open();
    const auto na = TSheetTextLayout::For(v.Net(), v.ActiveSheet, true);
    EXPECT_TRUE(TTextLayoutsSeam::Ready(*teksten, v.ActiveSheet, true));
    tekstwerk_test::ExpectSameLayout(*na, *TSheetTextLayout::Make(v.Net(), v.ActiveSheet, true, false, voor),
                                     "after the drag");
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        f.Tekening()->grab().toImage().save(QString::fromStdString((plaatjes / "raster_gesleept_klaar.png").string())));
    TTextLayoutsSeam::BeforeSearch(*teksten, nullptr);
  }
}

// Beeld > Alles while the texts of the sheet are being laid out fits the sheet at once, as the
// screen shows it, and fits it again to the finished layout when that arrives; where the user
// moved the view in between, or holds a node to drag it, the view stays as he has it.
TEST_F(TekstenNaastHetVenster, AllesWhileTheTextsAreLaidOutFitsAtOnceAndAgainWhenTheyAreThere) {
  ui.Strict = false;
  tekstwerk_test::TGate sluis;
  TRasterVenster w;
  TNetwerkVenster& v = w.v;
  ASSERT_NO_FATAL_FAILURE(w.raster.Bouw(3, 100));
  (void)w.f.Tekening()->grab();
  TTextLayouts* teksten = TTextLayouts::Of(v.Net());
  ASSERT_NE(teksten, nullptr);
  TTextLayoutsSeam::BeforeSearch(*teksten, [&] { sluis.Pass(); });
  const TNetwerkSheet& blad = v.ActiveSheet->NetwerkSheet;
  // What the user does between Alles and the finished layout: nothing, scroll, or hold a node to
  // drag it, where the fit waits for the layout that comes after.
  enum TTussen { niets, schuiven, vasthouden };
  for (const auto& [soort, tussen] :
       {std::pair{b9LF, niets}, std::pair{bKRT, schuiven}, std::pair{bWexa, vasthouden}}) {
    SCOPED_TRACE(tussen == niets ? "the view as fitted" : tussen == schuiven ? "the view moved" : "a node held");
    sluis.Hold();
    Bereken(v, soort);
    ASSERT_EQ(v.NetwerkMode, nmResult);
    v.MZoomFull();
    // Fitted while the search waits.
    EXPECT_FALSE(TTextLayoutsSeam::Ready(*teksten, v.ActiveSheet, true));
    const float z = blad.Z;
    const TPoint m = blad.M;
    TPoint vast{};
    if (tussen == schuiven) v.ScrollBy(40, 0);
    if (tussen == vasthouden)
      ASSERT_TRUE(PakKnoop(v, w.raster.Midden(), [&](int32_t x, int32_t y) {
        v.FormMouseDown(TMuisKnop::Links, {}, x, y);
        vast = {x, y};
        if (v.Paintmode == pmSleep) return true;
        v.FormMouseUp(TMuisKnop::Links, {}, x, y);
        return false;
      }));
    const float zGelaten = blad.Z;
    const TPoint mGelaten = blad.M;
    sluis.Open();
    (void)TSheetTextLayout::For(v.Net(), v.ActiveSheet, true);
    QCoreApplication::processEvents();
    if (tussen != niets) {
      EXPECT_EQ(blad.Z, zGelaten);
      EXPECT_EQ(blad.M, mGelaten);
    }
    if (tussen == schuiven) continue;
    if (tussen == vasthouden) {
      v.FormMouseUp(TMuisKnop::Links, {}, vast.X, vast.Y);
      v.TekstenGereed();  // as the next layout arrives
    }
    // The finished layout reaches further than the one shown while it was searched, so the
    // sheet was fitted anew, as Alles fits it now.
    const float zKlaar = blad.Z;
    const TPoint mKlaar = blad.M;
    EXPECT_TRUE(zKlaar != z || !(mKlaar == m)) << "the finished layout is fitted as the one shown before it";
    v.MZoomFull();
    EXPECT_EQ(blad.Z, zKlaar);
    EXPECT_EQ(blad.M, mKlaar);
  }
  TTextLayoutsSeam::BeforeSearch(*teksten, nullptr);
}

// Where no thread can be made to lay the texts out, the window draws every text at its stored
// offset, says so once in the status bar, and neither the paint, Alles nor printing waits for a
// search, in either mode: the mesh drawn and saved in one window, opened in another.
TEST_F(TekstenNaastHetVenster, WithoutAThreadForItsTextsTheWindowDrawsTheStoredOffsetsAndSaysSoOnce) {
  ui.Strict = false;
  const fs::path bestand = test::RunMap() / "tekstwerk_zonder_draad.wnf";
  {
    TRasterVenster w;
    ASSERT_NO_FATAL_FAILURE(w.raster.Bouw(3, 100));
    ASSERT_TRUE(SaveNetworkFile(w.v.Net(), bestand.string(), 0, false));
  }
  const TTextLayoutsSeam::TNoThreads geenDraad;
  {
    TRasterVenster w;
    TNetwerkVenster& v = w.v;
    ASSERT_TRUE(v.MOpenNetwerk(bestand.string(), 0));
    Bereken(v, b9LF);
    (void)w.f.Tekening()->grab();
    v.MZoomFull();
    v.MEditMode();
    (void)w.f.Tekening()->grab();
    v.MZoomFull();
    Bereken(v, b9LF);
    (void)w.f.Tekening()->grab();
    TTextLayouts* teksten = TTextLayouts::Of(v.Net());
    ASSERT_NE(teksten, nullptr);
    EXPECT_TRUE(teksten->CannotSearch());
    const auto getoond = TSheetTextLayout::Shown(v.Net(), v.ActiveSheet, true);
    EXPECT_EQ(TSheetTextLayout::For(v.Net(), v.ActiveSheet, true), getoond);
    for (const auto& [p, e] : getoond->Entries)
      for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b)
        if ((e.Laid & (1u << b)) != 0) EXPECT_EQ(e.Offset[b], e.Default[b]);
    int gezegd = 0;
    for (const std::string& s : ui.Statuses) gezegd += s.find("niet worden geschikt") != std::string::npos;
    EXPECT_EQ(gezegd, 1);
  }
}

// The mesh in edit mode, its texts laid out, then a node dragged a grid step while the search of
// the sheet as it is now is held back at the gate: the sheet's finished layout is not there, and
// will not be until the test opens the gate. A command that waited for it would go on only at
// the gate's time limit, and the search would have finished by then.
struct TZoekendRaster {
  tekstwerk_test::TGate sluis;  // outlives the window, whose search may wait at it
  TRasterVenster w;
  TNetwerkForm& f = w.f;
  TNetwerkVenster& v = w.v;
  TTextLayouts* teksten = nullptr;
  TSheet* bron = nullptr;

  void Bouw() {
    ASSERT_NO_FATAL_FAILURE(w.raster.Bouw(3, 100));
    ASSERT_EQ(v.NetwerkMode, nmEdit);
    (void)f.Tekening()->grab();
    bron = v.ActiveSheet;
    (void)TSheetTextLayout::For(v.Net(), bron, false);
    teksten = TTextLayouts::Of(v.Net());
    ASSERT_NE(teksten, nullptr);
    TTextLayoutsSeam::BeforeSearch(*teksten, [this] { sluis.Pass(); });  // no search runs now
    sluis.Hold();
    ASSERT_NO_FATAL_FAILURE(SleepKnoop(v, w.raster.Midden(), 0, DrawingGridStep));
    (void)f.Tekening()->grab();  // the search of the sheet as it is now starts, held at the gate
    ASSERT_FALSE(TTextLayoutsSeam::Ready(*teksten, bron, false));
    v.MSelecteerAlles();
  }
  // The gate opened: the search held back goes on, let go by the opening, not by the time limit.
  void Open() {
    sluis.Open();
    (void)TSheetTextLayout::For(v.Net(), bron, false);
    EXPECT_TRUE(sluis.Held()) << "the search was not held back, or went on only at the gate's time limit";
  }
  ~TZoekendRaster() {
    sluis.Open();
    if (teksten != nullptr) TTextLayoutsSeam::BeforeSearch(*teksten, nullptr);
  }
};

// "Representeren" while the texts of the source sheet are being laid out answers at once: the
// selection lands with the top left corner of its extent, its texts where the screen shows them,
// at the point clicked on the new sheet, every node moved alike.
TEST_F(TekstenNaastHetVenster, RepresentingWhileTheSourcesTextsAreLaidOutAnswersAtOnce) {
  ui.Strict = false;
  TZoekendRaster w;
  ASSERT_NO_FATAL_FAILURE(w.Bouw());
  TNetwerkVenster& v = w.v;
  const TNetwerk& n = v.Net();
  ASSERT_EQ(SelecteerScope(), 0);
  // A new sheet through its command, the dialog confirmed as it stands.
  KoppelGedeeldeItemDialogen(v.GedeeldeDialogen, &w.f);
  TItemForm::Uitvoerder() = [](TItemForm& form) {
    form.accept();
    return form.result() == QDialog::Accepted;
  };
  v.MNieuwSheet();
  TItemForm::Uitvoerder() = nullptr;
  ASSERT_EQ(n.SheetLijst.size(), 2u);
  TSheet* doel = v.ActiveSheet;
  ASSERT_NE(doel, w.bron);
  ASSERT_EQ(n.SheetLijst.front(), w.bron);
  // The selection's extent as the screen shows the source sheet (its layout carried along).
  TRect omvang{};
  ASSERT_TRUE(GetSheetDrawingExtent(n, *w.bron, true, omvang, false, TTextsOf::Shown));
  KlikOpPunt(v, 10233, 10147);  // on the empty new sheet: the source's selection stays
  const TPoint punt = v.WorldMouseLeftDown;

  v.MEditRepresenteren(true, 0);
  EXPECT_FALSE(TTextLayoutsSeam::Ready(*w.teksten, w.bron, false)) << "Representeren waited for the texts";

  std::vector<TKnooppunt*> knopen(n.KnoopLijst.begin(), n.KnoopLijst.end());
  ASSERT_FALSE(knopen.empty());
  const auto* van = static_cast<const TKnooppuntPresentatie*>(FindPresentationOnSheet(knopen.front(), w.bron));
  const auto* naar = static_cast<const TKnooppuntPresentatie*>(FindPresentationOnSheet(knopen.front(), doel));
  ASSERT_NE(van, nullptr);
  ASSERT_NE(naar, nullptr);
  const int32_t dx = naar->X - van->X, dy = naar->Y - van->Y;
  EXPECT_LE(std::abs(omvang.Left + dx - punt.X), DrawingGridStep / 2);
  EXPECT_LE(std::abs(omvang.Top + dy - punt.Y), DrawingGridStep / 2);
  for (TKnooppunt* k : knopen) {
    const auto* a = static_cast<const TKnooppuntPresentatie*>(FindPresentationOnSheet(k, w.bron));
    const auto* b = static_cast<const TKnooppuntPresentatie*>(FindPresentationOnSheet(k, doel));
    ASSERT_NE(a, nullptr) << k->Naam;
    ASSERT_NE(b, nullptr) << k->Naam << " not represented";
    EXPECT_EQ(b->X - a->X, dx) << k->Naam;
    EXPECT_EQ(b->Y - a->Y, dy) << k->Naam;
    EXPECT_TRUE(k->Selected) << k->Naam;
  }
  w.Open();
}

// Copying the selection while the texts of the sheet are being laid out answers at once, the
// picture on the clipboard drawn as the screen shows the sheet.
TEST_F(TekstenNaastHetVenster, CopyingWhileTheTextsAreLaidOutAnswersAtOnce) {
  ui.Strict = false;
  TZoekendRaster w;
  ASSERT_NO_FATAL_FAILURE(w.Bouw());
  QClipboard* klembord = QGuiApplication::clipboard();
  ASSERT_NE(klembord, nullptr);
  klembord->clear();
  w.v.MEditCopy();
  EXPECT_FALSE(TTextLayoutsSeam::Ready(*w.teksten, w.bron, false)) << "the copy waited for the texts";
  EXPECT_FALSE(klembord->image().isNull());
  w.Open();
}

// Zoom to the next selected object while the texts of the sheet are being laid out answers at
// once, and zooms to the object as the screen shows it: its block that the layout moved away
// from where it is stored counted where it stands.
TEST_F(TekstenNaastHetVenster, ZoomToTheNextSelectedObjectAnswersAtOnceWithItsTextsAsShown) {
  ui.Strict = false;
  TZoekendRaster w;
  ASSERT_NO_FATAL_FAILURE(w.Bouw());
  TNetwerkVenster& v = w.v;
  TNetwerk& n = *v.Netwerk();
  const auto getoond = TSheetTextLayout::Shown(n, w.bron, false);
  // Of the objects, the one with the block the layout took furthest beyond what the object
  // covers with its texts where they are stored.
  TKardonObject* verst = nullptr;
  TRect blok{};
  int32_t buiten = 0;
  const auto kijk = [&](TKardonObject* o) {
    TRect opgeslagen;
    if (!GetObjectExtentAtStoredOffsets(o, w.bron, false, opgeslagen, false)) return;
    for (const TKardonObjectPresentatie* p : o->Presentaties)
      if (const TSheetTextLayout::TEntry* e = getoond->Find(p))
        for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b) {
          const TRect& r = e->Box[b];
          const int32_t d = std::max({opgeslagen.Left - r.Left, r.Right - opgeslagen.Right, opgeslagen.Top - r.Top,
                                      r.Bottom - opgeslagen.Bottom});
          if ((e->WithBox & (1u << b)) != 0 && d > buiten) {
            buiten = d;
            verst = o;
            blok = r;
          }
        }
  };
  for (TKnooppunt* k : n.KnoopLijst) {
    kijk(k);
    for (TElement* e : k->ElementLijst) kijk(e);
  }
  for (TTak* t : n.TakLijst) kijk(t);
  ASSERT_NE(verst, nullptr) << "the layout took no block beyond where its object's texts are stored";
  KlikOpPunt(v, 9000, 9000);  // nothing selected
  verst->Selected = true;
  v.MZoomVolgendGeselecteerd();
  EXPECT_FALSE(TTextLayoutsSeam::Ready(*w.teksten, w.bron, false)) << "the zoom waited for the texts";
  TRect zo{}, opgeslagen{};
  ASSERT_TRUE(GetObjectExtentOnSheet(n, verst, w.bron, false, zo, false, TTextsOf::Shown));
  ASSERT_TRUE(GetObjectExtentAtStoredOffsets(verst, w.bron, false, opgeslagen, false));
  // The extent measures a block as the drawing writes it, the layout with a little room: the
  // block's middle is in it.
  const auto binnen = [](const TRect& r, const TPoint& p) {
    return p.X >= r.Left && p.X <= r.Right && p.Y >= r.Top && p.Y <= r.Bottom;
  };
  const TPoint blokMidden{(blok.Left + blok.Right) / 2, (blok.Top + blok.Bottom) / 2};
  ASSERT_FALSE(binnen(opgeslagen, blokMidden));
  EXPECT_TRUE(binnen(zo, blokMidden)) << "the moved block is left out of the object as it is shown";
  const TPoint midden{int32_t((int64_t(zo.Left) + zo.Right) / 2), int32_t((int64_t(zo.Top) + zo.Bottom) / 2)};
  const TPoint daar{int32_t((int64_t(opgeslagen.Left) + opgeslagen.Right) / 2),
                    int32_t((int64_t(opgeslagen.Top) + opgeslagen.Bottom) / 2)};
  ASSERT_FALSE(midden == daar);
  EXPECT_EQ(v.ActiveSheet->NetwerkSheet.M, midden) << "the zoom is not around the object as it is shown";
  w.Open();
}

// A click where the window shows nothing of the sheet: nothing selected.
void KlikNaastHetNet(TNetwerkVenster& v) {
  v.FormMouseDown(TMuisKnop::Links, {}, 2, 2);
  v.FormMouseUp(TMuisKnop::Links, {}, 2, 2);
}

// In the program's window, the bundled library read: a mesh of 4 x 4 nodes 100 units apart with
// three house connections at every node, so crowded that some texts find no place near their
// objects; shown at 100 % around its middle, nothing selected, its finished layout painted. How
// many texts stand away.
int32_t TekstenVerWeg(TNetwerkForm& form) {
  TNetwerkVenster& v = form.Venster();
  TStringList meldingen;
  LeesTypeBestanden(std::string(testpaths::SourceDir()) + "/examples/Types.xlsx", "", meldingen);
  {
    TMaasHuizen net(v, 4, 100, 3);
    net.Bouw();
    v.ActiveSheet->NetwerkSheet.M = net.Midden();
  }
  KlikNaastHetNet(v);
  const int32_t weg = TSheetTextLayout::For(v.Net(), v.ActiveSheet, false)->BlocksAway();
  (void)form.Tekening()->grab();
  return weg;
}

// The main window closed when the test ends, however: the program's loop ends with it.
struct TSluit {
  TKardonForm& f;
  TNetwerkVenster& v;
  ~TSluit() {
    v.Modified = false;  // no close question
    f.close();
  }
};

// Printing, and every other wait of the window's thread for a finished layout (the preview, the
// PDF, the exports, the report's pictures), shows the hourglass and says in the status bar that
// the texts are being laid out while it waits, and neither once the wait is over: the status bar
// says again how many texts stand away from their objects. The example in the program's own
// window, its texts too large for all to stand near their objects, a node moved so that the
// sheet's texts are laid out anew.
TEST(TekstenWachten, AWaitForTheFinishedLayoutShowsTheHourglassAndSaysSo) {
  programmaopzet::MetVoorbeeldInProgramma("tekstwachten_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    const TSluit sluit{f, v};
    f.ToonStatusMelding({});
    ASSERT_GT(TekstenVerWeg(form), 0);  // no search runs now
    TTextLayouts* teksten = TTextLayouts::Of(v.Net());
    ASSERT_NE(teksten, nullptr);
    TKnooppuntPresentatie* p = nullptr;
    for (TKnooppunt* k : v.Netwerk()->KnoopLijst)
      if (p == nullptr) p = static_cast<TKnooppuntPresentatie*>(FindPresentationOnSheet(k, v.ActiveSheet));
    ASSERT_NE(p, nullptr);
    QLabel* melding = f.StatusPanel(MeldingStatusPanel);
    const fs::path plaatjes = test::Schermafdrukken();
    fs::create_directories(plaatjes);
    std::string gezegd;
    for (const bool afdrukken : {false, true}) {
      SCOPED_TRACE(afdrukken ? "printed" : "the finished layout asked for");
      // Seen from the search, once the window's thread waits for it (the window's thread
      // changes nothing of what is read while it waits).
      bool wacht = false;
      int cursor = -1;
      TTextLayoutsSeam::BeforeSearch(*teksten, [&] {
        for (int i = 0; i < 6000 && !TTextLayoutsSeam::Waits(*teksten); ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        wacht = TTextLayoutsSeam::Waits(*teksten);
        const QCursor* c = QApplication::overrideCursor();
        cursor = c != nullptr ? int(c->shape()) : -1;
        gezegd = melding->text().toStdString();
      });
      p->X += DrawingGridStep;
      if (afdrukken)
        afdrukregels::DrukAf(v, plaatjes / "tekstwachten.pdf");
      else
        (void)TSheetTextLayout::For(v.Net(), v.ActiveSheet, false);
      TTextLayoutsSeam::BeforeSearch(*teksten, nullptr);
      EXPECT_TRUE(wacht) << "nothing waited for the search";
      EXPECT_EQ(cursor, int(Qt::WaitCursor));
      EXPECT_EQ(gezegd, "De teksten worden geschikt...");
      EXPECT_EQ(QApplication::overrideCursor(), nullptr);
      (void)form.Tekening()->grab();
      EXPECT_EQ(melding->text().toStdString(),
                TextsAwayText(TSheetTextLayout::For(v.Net(), v.ActiveSheet, false)->BlocksAway()));
    }
    // The status bar as it read during the wait, for a person to look at.
    f.ToonStatusMelding(gezegd);
    EXPECT_TRUE(f.statusBar()->grab().save(QString::fromStdString((plaatjes / "tekstwachten_status.png").string())));
    f.ToonStatusMelding({});
  });
}

// While texts stand away from their objects the status bar says how many and what gives them
// room, whole in a main window 1,280 or 1,600 pixels wide; a click that selects, or another
// message, takes its place only while it stands; another sheet shown, or none, says nothing of
// them; once no text stands away it is gone. The
// pictures of both widths stay under the build folder.
TEST(TekstenWeg, TheStatusBarSaysWholeHowManyStandAwayForAsLongAsTheyDo) {
  programmaopzet::MetVoorbeeldInProgramma("tekstenweg_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    const TSluit sluit{f, v};
    QLabel* melding = f.StatusPanel(MeldingStatusPanel);
    f.ToonStatusMelding({});
    const int32_t weg = TekstenVerWeg(form);
    ASSERT_GT(weg, 0);
    const std::string gezegd = TextsAwayText(weg);
    EXPECT_EQ(melding->text().toStdString(), gezegd);
    const fs::path plaatjes = test::Schermafdrukken();
    fs::create_directories(plaatjes);
    for (const int breed : {1280, 1600}) {
      SCOPED_TRACE(breed);
      f.resize(breed, 800);
      QCoreApplication::processEvents();
      (void)form.Tekening()->grab();
      EXPECT_EQ(melding->text().toStdString(), gezegd);
      EXPECT_LE(melding->fontMetrics().horizontalAdvance(melding->text()), melding->contentsRect().width())
          << "cut off at " << melding->contentsRect().width() << " pixels";
      const fs::path png = plaatjes / ("tekstenweg_" + std::to_string(breed) + ".png");
      EXPECT_TRUE(f.grab().save(QString::fromStdString(png.string())));
    }
    // A cable clicked: its length while it is selected, the count again once nothing is.
    TTak* kabel = nullptr;
    for (TTak* t : v.Net().TakLijst)
      if (kabel == nullptr && GetBranchKindCode(t) == tkKabel && FindPresentationOnSheet(t, v.ActiveSheet)) kabel = t;
    ASSERT_NE(kabel, nullptr);
    KlikOpTak(v, kabel);
    ASSERT_TRUE(kabel->Selected);
    EXPECT_NE(melding->text().toStdString().find("geselecteerd op dit blad"), std::string::npos)
        << melding->text().toStdString();
    KlikNaastHetNet(v);
    EXPECT_EQ(melding->text().toStdString(), gezegd);
    // Another message in its place until it goes, as every message goes after a while.
    f.ToonStatusMelding("Opgeslagen");
    EXPECT_EQ(melding->text().toStdString(), "Opgeslagen");
    f.ToonStatusMelding({});
    EXPECT_EQ(melding->text().toStdString(), gezegd);
    // Another sheet shown says nothing of this one's texts, before its own search has ended; this
    // one shown again, its count again.
    TSheet* blad = v.ActiveSheet;
    const auto nieuw = v.GedeeldeDialogen.Sheet;
    v.GedeeldeDialogen.Sheet = [](TSheet&, bool) { return true; };
    tekstwerk_test::TGate sluis;
    TTextLayouts* teksten = TTextLayouts::Of(v.Net());
    ASSERT_NE(teksten, nullptr);
    TTextLayoutsSeam::BeforeSearch(*teksten, [&] { sluis.Pass(); });
    sluis.Hold();
    v.MNieuwSheet();
    v.GedeeldeDialogen.Sheet = nieuw;
    ASSERT_NE(v.ActiveSheet, blad);
    (void)form.Tekening()->grab();
    EXPECT_TRUE(melding->text().isEmpty()) << melding->text().toStdString();
    sluis.Open();
    TTextLayoutsSeam::BeforeSearch(*teksten, nullptr);
    v.ShowSheet(blad);
    (void)TSheetTextLayout::For(v.Net(), v.ActiveSheet, false);
    (void)form.Tekening()->grab();
    EXPECT_EQ(melding->text().toStdString(), gezegd);
    // No sheet shown at all: nothing of any sheet's texts; the sheet shown again, its count again.
    v.SelectTab(-1);
    ASSERT_EQ(v.ActiveSheet, nullptr);
    (void)form.Tekening()->grab();
    EXPECT_TRUE(melding->text().isEmpty()) << melding->text().toStdString();
    v.ShowSheet(blad);
    (void)form.Tekening()->grab();
    EXPECT_EQ(melding->text().toStdString(), gezegd);
    // The drawing scaled up four times, as the status bar advises: every text finds a place near
    // its object, and the status bar says nothing of them any more.
    const auto schalen = v.GereedschapDialogen.Schalen;
    v.GereedschapDialogen.Schalen = [](int32_t&, int32_t&, TSchaalFactoren& s) {
      s.SchaalX = s.SchaalY = 4;
      return true;
    };
    v.MSelecteerAlles();
    v.MEditSchaal(true);
    v.GereedschapDialogen.Schalen = schalen;
    KlikNaastHetNet(v);
    ASSERT_EQ(TSheetTextLayout::For(v.Net(), v.ActiveSheet, false)->BlocksAway(), 0);
    (void)form.Tekening()->grab();
    EXPECT_TRUE(melding->text().isEmpty()) << melding->text().toStdString();
  });
}

}  // namespace
}  // namespace tekstwerk_gui_test
}  // namespace wexa
