// The network window's widget: the bundled examples opened, every sheet painted (edit mode
// and after a load flow) into pictures under the build folder, the mouse driving the window
// logic with its rubber band, the tabs following the sheets, and the close question.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRubberBand>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTabBar>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/editing/undo.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "core/windows/main/actiestaat.h"
#include "gui/editors/faansluiting.h"
#include "gui/editors/fkabel.h"
#include "gui/editors/fknoop.h"
#include "gui/editors/fmskabel.h"
#include "core/calc/loadflow.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/texthelpers.h"
#include "core/windows/editors/mskabeldialoog.h"
#include "gui/objectdialoogtest.h"
#include "gui/network/fnetwerk.h"
#include "gui/numericedit.h"
#include "gui/network/fpatroongrafiek.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "core/model/resultaten.h"
#include "platform/datetime.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace fnetwerk_test {
namespace {

namespace fs = std::filesystem;

// A second QApplication in one process is not allowed, hence the early return. The arguments are
// static because Qt keeps references to them, and the application stays alive until the process
// ends.
void ZorgVoorApplicatie() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char naam[] = "fnetwerk_test";
  static char* argv[] = {naam, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

// Sends one mouse event straight to w, with p in the pixels of w. The handler has finished when
// this returns, so a test can check the result on the next line. knop is the button that changed
// and knoppen those held afterwards: a press has left in both, a drag has none and left, a release
// has left and none.
void Muis(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton knop, Qt::MouseButtons knoppen,
          Qt::KeyboardModifiers toetsen = {}) {
  QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), knop, knoppen, toetsen);
  QCoreApplication::sendEvent(w, &e);
}

std::string Voorbeeld(const std::string& naam) { return std::string(testpaths::SourceDir()) + "/examples/" + naam; }

// The pixels (every second one) that differ from the sheet's white.
int Getekend(const QImage& img) {
  // Steps by two in both directions, so a piece of 30 x 30 pixels gives 15 x 15 = 225 samples. The
  // mask drops the alpha byte, which leaves only the colour to be compared with white.
  int n = 0;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) n += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
  return n;
}

class NetwerkForm : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ZorgVoorApplicatie();
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    // The process number keeps test programs that run at the same time out of each other's folder.
    dir_ = test::RunMap() / ("fnetwerk_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    ProgramOptions->NFProtection = true;
    ui.Strict = false;
    // No person to answer the property dialogs: they are confirmed unchanged.
    TObjectForm::Uitvoerder() = objectdialoogtest::BevestigOngewijzigd;
  }
  void TearDown() override {
    // The hook is static, so it is emptied here rather than left set for code that runs after this
    // fixture.
    TObjectForm::Uitvoerder() = nullptr;
    fs::remove_all(dir_);
  }
  // A copy of the example opened in a window of 1000 x 700.
  std::unique_ptr<TNetwerkForm> Open(const std::string& naam) {
    // The window gets its size and is shown before the file is opened, so that the sheet is fitted
    // into the real drawing area. The tests save into the file they opened, which is why a copy is
    // opened and the bundled example stays as it is.
    auto f = std::make_unique<TNetwerkForm>(nullptr);
    f->resize(1000, 700);
    f->show();
    const fs::path kopie = dir_ / naam;
    fs::copy_file(Voorbeeld(naam), kopie, fs::copy_options::overwrite_existing);
    EXPECT_TRUE(f->Venster().MOpenNetwerk(kopie.string(), 0));
    QCoreApplication::processEvents();
    return f;
  }
  // The low-voltage example with a node that a press at greep grabs, in view at zoom 1.
  std::unique_ptr<TNetwerkForm> OpenMetKnoop(TKnooppunt*& k, TPoint& greep);
  // The pictures do not go into dir_, because TearDown removes that folder and they are meant to
  // be looked at after the run.
  static fs::path Plaatjes() {
    const fs::path p = test::Schermafdrukken();
    fs::create_directories(p);
    return p;
  }

  // The scope refers to ui, so ui must be constructed before it and destroyed after it.
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  fs::path dir_;
};

TEST_F(NetwerkForm, BundledExamplesDrawEverySheetInEditModeAndAfterALoadFlow) {
  for (const std::string naam : {"lv-example", "mv-example"}) {
    SCOPED_TRACE(naam);
    auto f = Open(naam + ".wnf");
    TNetwerkVenster& v = f->Venster();
    EXPECT_EQ(f->windowTitle().toStdString(), naam + ".wnf");
    ASSERT_GT(v.Tabs().size(), 0u);
    EXPECT_EQ(f->Bladen()->count(), static_cast<int>(v.Tabs().size()));
    // Edit mode comes first: the load flow switches the window to result mode, and the pictures of
    // the second round are taken there.
    for (const bool resultaat : {false, true}) {
      if (resultaat) {
        v.MLF9Berekening(true);
        EXPECT_EQ(v.NetwerkMode, nmResult);
      }
      for (int i = 0; i < f->Bladen()->count(); ++i) {
        // Changing the tab in the widget must reach the window logic at once. TabIndex and
        // ActiveSheet are compared without running the event loop in between.
        f->Bladen()->setCurrentIndex(i);
        EXPECT_EQ(v.TabIndex(), i);
        EXPECT_EQ(v.ActiveSheet, v.Tabs()[static_cast<size_t>(i)]);
        const QImage img = f->grab().toImage();
        const fs::path png = Plaatjes() / ("netwerkvenster_" + naam + "_blad" + std::to_string(i + 1) +
                                           (resultaat ? "_loadflow" : "") + ".png");
        EXPECT_TRUE(img.save(QString::fromStdString(png.string())));
        // The sheet is fitted into the window: drawn, and not only a corner of it.
        EXPECT_GT(Getekend(img.copy(0, 0, img.width(), f->Tekening()->height())), 500) << png;
      }
    }
  }
}

TEST_F(NetwerkForm, ThePdfOfAllSheetsIsWrittenWholeOrNotAtAll) {
  auto f = Open("lv-example.wnf");
  TNetwerkVenster& v = f->Venster();
  v.MLF9Berekening(true);
  const std::vector<TAfdrukPagina> paginas = v.PdfPaginas();
  ASSERT_GE(paginas.size(), 4u);
  std::string melding;
  const fs::path pdf = Plaatjes() / "netwerkvenster_lv-example.pdf";
  ASSERT_TRUE(v.Omgeving.SchrijfPdf(pdf.string(), paginas, melding)) << melding;
  std::ifstream in(pdf, std::ios::binary);
  const std::string inhoud((std::istreambuf_iterator<char>(in)), {});
  // rfind with position 0 can match only at the very start, so this asks whether the file begins
  // with the PDF mark.
  EXPECT_EQ(inhoud.rfind("%PDF", 0), 0u);
  // One page object per page ("/Type /Page", not the "/Type /Pages" tree).
  size_t paginaTelling = 0;
  // The search text also matches the start of "/Type /Pages". Comparing 12 characters from the hit
  // tells the two apart, and a hit on the tree adds nothing to the count.
  for (size_t p = inhoud.find("/Type /Page"); p != std::string::npos; p = inhoud.find("/Type /Page", p + 1))
    paginaTelling += inhoud.compare(p, 12, "/Type /Pages") != 0 ? 1 : 0;
  EXPECT_EQ(paginaTelling, paginas.size());
  EXPECT_GT(inhoud.size(), 10000u);
  // A file with ".part" after the name would be half-written output left behind.
  EXPECT_FALSE(fs::exists(pdf.string() + ".part"));
  // A folder that is not there: a message, no file.
  const fs::path weg = dir_ / "weg" / "net.pdf";
  EXPECT_FALSE(v.Omgeving.SchrijfPdf(weg.string(), paginas, melding));
  EXPECT_FALSE(melding.empty());
  EXPECT_FALSE(fs::exists(weg));
}

// The chart of the network loading, on results the test fills: a day of quarter hours.
TEST_F(NetwerkForm, ThePatternTimeChartOfNodeVoltages) {
  // The network is built by hand and belongs to this test: everything made below hangs from it
  // until ClearNetwork and FreeNetwork at the end.
  TNetwerk* n = CreateNetwork();
  TSheet* blad = CreateSheet(n);
  n->SheetLijst.push_back(blad);
  n->LSSubResultaat = sbLSprofiel;
  n->LSResult = new TLSNetwerkResult();
  n->LSResult->CalculationOptions.LS_Umin = 207;
  n->LSResult->CalculationOptions.LS_Umax = 253;
  const double t0 = EncodeDate(2024, 3, 1);
  // Times are in days, so a step of 1/96 is fifteen minutes and the last moment is 23:45. Berekend
  // gets one entry for each time, and the voltage lists of the nodes below have the same 96
  // entries.
  for (int i = 0; i < 96; ++i) {
    n->LSResult->Control.ProfielTijden.push_back(t0 + i / 96.0);
    n->LSResult->Berekend.push_back(true);
  }
  for (int k = 0; k < 3; ++k) {
    TKnooppunt* knoop = CreateNode(n);
    knoop->Naam = "Mof " + std::to_string(k + 1);
    AddNodePresentation(knoop, blad, 0, 0);
    knoop->Selected = true;
    knoop->Resultaten.Include(bLS);
    knoop->LSResult = new TLSKnoopResult();
    for (int i = 0; i < 96; ++i) {
      // Half a sine over the day: zero at midnight and deepest at i = 48, noon, with 12, 24 and 36
      // V for the three nodes. Umin then falls to 224, 212 and 200 V, so only "Mof 3" goes below
      // the limit of 207. Its Umax falls by half as much, to 220 V.
      const double dal = 12 * (k + 1) * std::sin(3.14159 * i / 96.0);
      knoop->LSResult->Umin.push_back(static_cast<float>(236 - dal));
      knoop->LSResult->Umax.push_back(static_cast<float>(238 - dal / 2));
    }
    n->KnoopLijst.push_back(knoop);
  }
  {
    // The form was set up with the network, so this block ends its life before the network is
    // cleared and freed.
    TPatroonGrafiekForm f;
    f.resize(1000, 650);
    f.SetUp(n, blad);
    f.KnooppuntResultaat->setCurrentIndex(2);
    f.Bouw();
    f.show();
    QCoreApplication::processEvents();
    // Two series for each of the three nodes.
    EXPECT_EQ(f.Grafiek().Reeksen.size(), 6u);
    EXPECT_TRUE(f.Grafiek().Grenslijnen);
    EXPECT_TRUE(f.Paginas->isTabVisible(0));
    const QImage img = f.grab().toImage();
    EXPECT_TRUE(img.save(QString::fromStdString((Plaatjes() / "patroongrafiek.png").string())));
    EXPECT_GT(Getekend(img), 2000);
  }
  ClearNetwork(*n);
  FreeNetwork(n);
}

TEST_F(NetwerkForm, TheMouseDrivesTheLogicAndTheRubberBandFollows) {
  auto f = Open("lv-example.wnf");
  TNetwerkVenster& v = f->Venster();
  QWidget* t = f->Tekening();
  // The band is a child of the drawing, so its geometry is in the same pixels as the mouse
  // positions sent to t.
  auto* band = t->findChild<QRubberBand*>();
  ASSERT_NE(band, nullptr);
  // Empty space (the window's corner): a rectangle selection with its band.
  Muis(t, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(v.Paintmode, pmRectSelect);
  Muis(t, QEvent::MouseMove, {80, 60}, Qt::NoButton, Qt::LeftButton);
  EXPECT_TRUE(band->isVisible());
  // A QRect made from two points includes both corners: this one is 76 wide and 56 high, one more
  // than the distance the mouse travelled.
  EXPECT_EQ(band->geometry(), QRect(QPoint(5, 5), QPoint(80, 60)));
  Muis(t, QEvent::MouseButtonRelease, {80, 60}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(v.Paintmode, pmGeen);
  EXPECT_FALSE(band->isVisible());
  // A click on a node's symbol selects it, a click on empty space deselects it again.
  TKnooppunt* knoop = nullptr;
  const TKnooppuntPresentatie* kp = nullptr;
  // Takes the first node presentation that is drawn on the active sheet. The loops run on after a
  // hit, and the test on knoop keeps later ones from replacing it.
  for (TKnooppunt* k : v.Netwerk()->KnoopLijst)
    for (const TKardonObjectPresentatie* p : k->Presentaties)
      if (!knoop && p->Sheet == v.ActiveSheet && p->Visible && !p->Deleted) {
        knoop = k;
        kp = static_cast<const TKnooppuntPresentatie*>(p);
      }
  ASSERT_NE(knoop, nullptr);
  const TPoint o = v.SheetOffset();
  const float zoom = v.ActiveSheet->NetwerkSheet.Z;
  // From sheet to window: the offset plus zoom times the position, rounded to the nearest pixel.
  // With offset 10, zoom 0.5 and X = 301 this gives 160.5 and so pixel 161. The zoom is whatever
  // the fit of the sheet made it.
  const QPoint pixel(static_cast<int>(std::lround(o.X + zoom * kp->X)), static_cast<int>(std::lround(o.Y + zoom * kp->Y)));
  Muis(t, QEvent::MouseButtonPress, pixel, Qt::LeftButton, Qt::LeftButton);
  Muis(t, QEvent::MouseButtonRelease, pixel, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(knoop->Selected) << knoop->Naam;
  Muis(t, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
  Muis(t, QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(knoop->Selected);
  // Ctrl and the wheel zoom about the pointer.
  const float z = v.ActiveSheet->NetwerkSheet.Z;
  // An angle of 120 is one notch of an ordinary wheel, turned away from the user.
  QWheelEvent wiel(QPointF(500, 300), t->mapToGlobal(QPointF(500, 300)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(t, &wiel);
  EXPECT_GT(v.ActiveSheet->NetwerkSheet.Z, z);
  // A key goes to the logic: PageDown shows the next sheet, when there is one.
  if (v.Tabs().size() > 1) {
    QKeyEvent toets(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(t, &toets);
    EXPECT_EQ(v.TabIndex(), 1);
    EXPECT_EQ(f->Bladen()->currentIndex(), 1);
  }
}

TEST_F(NetwerkForm, TabsFollowANewSheetAndClosingAsksOnceWhenChanged) {
  auto f = Open("lv-example.wnf");
  TNetwerkVenster& v = f->Venster();
  // Tabs count from 0, so the old count is also the index of the tab that is added.
  const int voor = f->Bladen()->count();
  v.AddNewSheet();
  v.RefreshSheetTabs();
  v.NetworkChanged(5);
  v.DrawNetwork();
  EXPECT_EQ(f->Bladen()->count(), voor + 1);
  EXPECT_EQ(f->Bladen()->tabText(voor).toStdString(), v.Tabs().back()->Naam);
  // From here on the questions are scripted. Cancel must keep the window open and No must close
  // it. With nothing pending at the end, both answers were used, one for each attempt to close.
  ui.Strict = true;
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(f->close());
  EXPECT_TRUE(f->isVisible());
  ui.AnswerMessage(mrNo);
  EXPECT_TRUE(f->close());
  EXPECT_EQ(ui.Pending(), 0u);
}

// The first node drawn on the active sheet, grabbed at its centre: the press must take the
// node itself, not its label. The view centred there at zoom 1. Nil when none.
// A low-voltage node, whose voltage the dialog shows in phase volts.
TKnooppunt* GrijpKnoop(TNetwerkVenster& v, TPoint& greep) {
  for (TKnooppunt* k : v.Netwerk()->KnoopLijst)
    for (TKardonObjectPresentatie* q : k->Presentaties) {
      // Unom is in kV, so 1 and higher is not low voltage. The break leaves only the loop over the
      // presentations, and the search goes on with the next node.
      if (k->Unom >= 1) break;
      if (q->Sheet != v.ActiveSheet || q->Deleted || !q->Visible) continue;
      const auto* p = static_cast<TKnooppuntPresentatie*>(q);
      greep = {p->X, p->Y};
      THitInfo hit;
      // Asks the same hit test the window logic offers, at zoom 1. A miss is reported as a failure
      // but does not stop the search; the node is still returned.
      EXPECT_TRUE(v.Blad.FindObjectAtPoint(*v.Netwerk(), v.ActiveSheet, greep, false, 1, hit) && hit.Object == k &&
                  hit.Part == 0)
          << k->Naam << ": a press at its centre takes something else";
      v.SetViewport(greep.X, greep.Y, 1);
      return k;
    }
  // A function that returns a value cannot use the ASSERT macros, so the failure is added by hand
  // and callers must stop on null.
  ADD_FAILURE() << "no node on the sheet";
  return nullptr;
}

// Defined here and not in the class because it needs GrijpKnoop. The window is returned even when
// no node was found, so the caller tests k before using it.
std::unique_ptr<TNetwerkForm> NetwerkForm::OpenMetKnoop(TKnooppunt*& k, TPoint& greep) {
  auto f = Open("lv-example.wnf");
  k = GrijpKnoop(f->Venster(), greep);
  return f;
}

// Adds the offset without scaling, so it holds only after the view was set to zoom 1, as
// GrijpKnoop and GrijpKabel do. With offset (20, 10) the sheet point (300, 200) is pixel (320,
// 210).
QPoint PixelVan(TNetwerkVenster& v, TPoint w) {
  const TPoint o = v.SheetOffset();
  return {o.X + w.X, o.Y + w.Y};  // at zoom 1
}

TEST_F(NetwerkForm, ANodeDraggedWithTheMouseMovesAndIsDrawnWhereItWent) {
  TPoint greep;
  TKnooppunt* k = nullptr;
  auto f = OpenMetKnoop(k, greep);
  if (!k) return;
  TNetwerkVenster& v = f->Venster();
  auto* p = static_cast<TKnooppuntPresentatie*>(FindPresentationPresentOnSheet(k, v.ActiveSheet));
  // A copy of the place before the drag, because p itself changes with it.
  const TPoint van{p->X, p->Y};
  QWidget* t = f->Tekening();
  const QPoint a = PixelVan(v, greep);
  Muis(t, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
  Muis(t, QEvent::MouseMove, a + QPoint(60, 40), Qt::NoButton, Qt::LeftButton);
  // The pointer ends 120 to the right and 81 down, while the node is expected 120 and 80 further.
  // The place is thus rounded and does not follow the pointer to the pixel.
  Muis(t, QEvent::MouseMove, a + QPoint(120, 81), Qt::NoButton, Qt::LeftButton);
  Muis(t, QEvent::MouseButtonRelease, a + QPoint(120, 81), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(p->X, van.X + 120);
  EXPECT_EQ(p->Y, van.Y + 80);
  // The whole drag, two moves and a release, is one step for undo.
  ASSERT_EQ(v.UndoSessions.size(), 1u);
  EXPECT_TRUE(v.Modified);
  const QImage img = f->grab().toImage();
  EXPECT_TRUE(img.save(QString::fromStdString((Plaatjes() / "netwerkvenster_na_slepen.png").string())));
  // The node is drawn at its new place: the sheet there is no longer blank.
  const QPoint nu = PixelVan(v, {p->X, p->Y});
  EXPECT_GT(Getekend(img.copy(nu.x() - 15, nu.y() - 15, 30, 30)), 0);
  // Checked through the same p, so undo must put the old place back into the existing presentation
  // and not replace it by a new object.
  v.MEditUndo(0);
  EXPECT_EQ((TPoint{p->X, p->Y}), van);
}

TEST_F(NetwerkForm, ADoubleClickEditsTheNodeInItsDialogWithUndo) {
  std::vector<QString> fouten;  // the numeric edits' reports
  TPoint greep;
  TKnooppunt* k = nullptr;
  auto f = OpenMetKnoop(k, greep);
  if (!k) return;
  TNetwerkVenster& v = f->Venster();
  const std::string oud = k->Naam;
  const double unom = k->Unom;
  // The presenter is shared by all numeric edits and refers to a local of this test, so it is
  // emptied again once the dialog is done.
  SetNumericEditErrorPresenter([&](QWidget*, const QString& m) { fouten.push_back(m); });
  // Counts how often the dialog ran. The presses and releases around the double click must not
  // open it a second time.
  int keer = 0;
  DialoogUitvoerder<TKnoopForm>() = [&](TKnoopForm& form) {
    ++keer;
    EXPECT_EQ(form.windowTitle().toStdString(), "Knooppunt");
    auto* naam = form.findChild<QLineEdit*>("NaamEdit");
    auto* unom = form.findChild<TDoubleEdit*>("UnomEdit");
    EXPECT_EQ(naam->text().toStdString(), oud);
    objectdialoogtest::Typ(naam, "Rail Noord");
    EXPECT_EQ(naam->maxLength(), 25);
    // A bad voltage is refused and writes nothing, not even the new name.
    objectdialoogtest::Typ(unom, "abc");
    EXPECT_FALSE(objectdialoogtest::BevestigOngewijzigd(form));
    EXPECT_EQ(k->Naam, oud);
    // Entered as phase voltage: 231 times the square root of 3 is 400.1 V. The node must end at
    // exactly 0.4 kV, so the value that is written is rounded and 0.4001 would fail the check
    // below.
    objectdialoogtest::Typ(unom, "231");
    if (keer == 1) {
      // Looked at: the window with the dialog open over it.
      form.show();
      QImage venster = f->grab().toImage();
      const QImage dialoog = form.grab().toImage();
      QPainter schilder(&venster);
      schilder.drawImage(QPoint(40, 40), dialoog);
      // The painter must let go of the picture before it is saved.
      schilder.end();
      EXPECT_TRUE(venster.save(QString::fromStdString((Plaatjes() / "netwerkvenster_eigenschappen.png").string())));
      form.hide();
    }
    return objectdialoogtest::BevestigOngewijzigd(form);
  };
  const QPoint a = PixelVan(v, greep);
  // The order Qt gives for a real double click: press, release, double click, release. Events sent
  // by hand are not combined into a double click, so all four are sent.
  Muis(f->Tekening(), QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
  Muis(f->Tekening(), QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
  Muis(f->Tekening(), QEvent::MouseButtonDblClick, a, Qt::LeftButton, Qt::LeftButton);
  Muis(f->Tekening(), QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
  SetNumericEditErrorPresenter({});
  DialoogUitvoerder<TKnoopForm>() = nullptr;
  EXPECT_EQ(keer, 1);
  // The refused voltage was reported, naming its field.
  ASSERT_FALSE(ui.Asked.empty());
  EXPECT_NE(ui.Asked.front().Text.find("Unom"), std::string::npos) << ui.Asked.front().Text;
  EXPECT_EQ(k->Naam, "Rail Noord");
  EXPECT_DOUBLE_EQ(k->Unom, 0.4);
  // Selecting the node with the first press adds no step; the edit with name and voltage together
  // is one.
  ASSERT_EQ(v.UndoSessions.size(), 1u);
  EXPECT_EQ(v.UndoSessions[0]->LaatsteActie, "Bewerken");
  v.MEditUndo(0);
  EXPECT_EQ(k->Naam, oud);
  EXPECT_DOUBLE_EQ(k->Unom, unom);
}

// A cable of the active sheet that a press at greep grabs, in view at zoom 1.
TKabel* GrijpKabel(TNetwerkVenster& v, TPoint& greep) {
  for (TTak* t : v.Netwerk()->TakLijst) {
    if (GetBranchKindCode(t) != tkKabel) continue;
    for (TKardonObjectPresentatie* q : t->Presentaties) {
      const auto* p = static_cast<TTakPresentatie*>(q);
      // Both ends must be drawn, since their positions are used below.
      if (q->Sheet != v.ActiveSheet || q->Deleted || !q->Visible || !p->FirstKnooppuntPresentatie ||
          !p->SecKnooppuntPresentatie)
        continue;
      const TKnooppuntPresentatie& a = *p->FirstKnooppuntPresentatie;
      const TKnooppuntPresentatie& b = *p->SecKnooppuntPresentatie;
      // Tries 19 points on the straight line between the two nodes, from 5 to 95 percent, and
      // leaves out the ends, where the nodes themselves lie. Multiplying before dividing keeps the
      // whole-number steps exact enough: from X = 100 to 300 the first point is 110. A cable that
      // is hit nowhere on this line is passed over for the next.
      for (int32_t i = 1; i < 20; ++i) {
        THitInfo hit;
        const TPoint w{a.X + (b.X - a.X) * i / 20, a.Y + (b.Y - a.Y) * i / 20};
        if (v.Blad.FindObjectAtPoint(*v.Netwerk(), v.ActiveSheet, w, false, 1, hit) && hit.Object == t) {
          // The view moves only once a point is found, so that greep lies in the window for the
          // mouse events that follow.
          v.SetViewport(w.X, w.Y, 1);
          greep = w;
          return static_cast<TKabel*>(t);
        }
      }
    }
  }
  ADD_FAILURE() << "no cable of the sheet that a press grabs";
  return nullptr;
}

std::string LeesBestand(const std::string& pad) {
  // Binary, because the files are compared byte for byte. A file that cannot be opened gives an
  // empty string.
  std::ifstream in(pad, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(NetwerkForm, ADoubleClickedCableTakesItsNewTypeAndLengthIntoTheFileAndUndoGivesTheSavedFileBack) {
  auto f = Open("lv-example.wnf");
  TNetwerkVenster& v = f->Venster();
  TPoint greep;
  TKabel* c = GrijpKabel(v, greep);
  if (!c) return;
  const std::string pad = v.Netwerk()->FileNaam;
  // The file as this program writes it before the edit.
  v.MBewaarNetwerk();
  ASSERT_TRUE(v.NetwerkBewaard);
  const std::string voor = LeesBestand(pad);
  const std::string oudType = c->Kabeldelen.at(0)->Kabeltype->Naam;
  std::string nieuwType;
  DialoogUitvoerder<TKabelForm>() = [&](TKabelForm& form) {
    auto* type = form.findChild<QComboBox*>("KabelTypeComboBox");
    // Any type other than the present one: the second when the first is chosen, otherwise the
    // first.
    const int anders = type->currentIndex() == 0 ? 1 : 0;
    type->setCurrentIndex(anders);
    // Qt sends activated only when a user chooses an entry, not for setCurrentIndex, so the signal
    // is given by hand for whatever the dialog has connected to it.
    Q_EMIT type->activated(anders);
    nieuwType = type->currentText().toStdString();
    objectdialoogtest::Typ(form.findChild<TDoubleEdit*>("LengteEdit"), "87");
    return objectdialoogtest::BevestigOngewijzigd(form);
  };
  const QPoint a = PixelVan(v, greep);
  Muis(f->Tekening(), QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
  Muis(f->Tekening(), QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
  Muis(f->Tekening(), QEvent::MouseButtonDblClick, a, Qt::LeftButton, Qt::LeftButton);
  Muis(f->Tekening(), QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
  DialoogUitvoerder<TKabelForm>() = nullptr;
  // Still empty when the dialog did not run, and then the comparisons below would say nothing
  // about it.
  ASSERT_FALSE(nieuwType.empty());
  EXPECT_NE(nieuwType, oudType);
  EXPECT_EQ(c->Kabeldelen.at(0)->Kabeltype->Naam, nieuwType);
  EXPECT_DOUBLE_EQ(c->Kabeldelen.at(0)->Lengte, 87);
  const auto& takken = v.Netwerk()->TakLijst;
  // The place in the list identifies the cable in the file read back, where the objects are new
  // and the pointer c means nothing.
  const size_t plaats = static_cast<size_t>(std::find(takken.begin(), takken.end(), c) - takken.begin());

  v.MBewaarNetwerk();
  ASSERT_TRUE(v.NetwerkBewaard);
  EXPECT_NE(LeesBestand(pad), voor);
  {
    // A second window reads the file from disk, so the values compared come from what was saved
    // and not from the network in memory. It is gone again before the file is written once more.
    auto g = std::make_unique<TNetwerkForm>(nullptr);
    ASSERT_TRUE(g->Venster().MOpenNetwerk(pad, 0));
    ASSERT_LT(plaats, g->Venster().Netwerk()->TakLijst.size());
    const auto* terug = dynamic_cast<const TKabel*>(g->Venster().Netwerk()->TakLijst[plaats]);
    ASSERT_NE(terug, nullptr);
    EXPECT_EQ(terug->Kabeldelen.at(0)->Kabeltype->Naam, nieuwType);
    EXPECT_DOUBLE_EQ(terug->Kabeldelen.at(0)->Lengte, 87);
  }
  // Undone and saved, the file is the one saved before the edit.
  v.MEditUndo(0);
  EXPECT_EQ(c->Kabeldelen.at(0)->Kabeltype->Naam, oudType);
  v.MBewaarNetwerk();
  ASSERT_TRUE(v.NetwerkBewaard);
  EXPECT_EQ(LeesBestand(pad), voor);
}

TEST_F(NetwerkForm, AHouseConnectionTakesItsChargingPointIntoTheFileAndUndoGivesTheSavedFileBack) {
  auto f = Open("lv-example.wnf");
  TNetwerkVenster& v = f->Venster();
  TAansluiting* a = nullptr;
  size_t knoop = 0;
  // The break below ends only the inner loop; the test on a ends the outer one and keeps the index
  // of the node that holds the connection.
  for (size_t i = 0; i < v.Netwerk()->KnoopLijst.size() && !a; ++i)
    for (TElement* e : v.Netwerk()->KnoopLijst[i]->ElementLijst)
      if (GetElementKindCode(e) == ekAansluiting && !static_cast<TAansluiting*>(e)->Laadpunt.Aanwezig) {
        a = static_cast<TAansluiting*>(e);
        knoop = i;
        break;
      }
  ASSERT_NE(a, nullptr);
  const std::string naam = a->Naam;
  const std::string pad = v.Netwerk()->FileNaam;
  v.MBewaarNetwerk();
  ASSERT_TRUE(v.NetwerkBewaard);
  const std::string voor = LeesBestand(pad);
  // The charging point switched on with 11 kW, and a longer service cable.
  DialoogUitvoerder<TAansluitingForm>() = [](TAansluitingForm& form) {
    form.Paginas()->setCurrentIndex(1);
    // click, unlike setting the check state, also sends the clicked signal, as the mouse would.
    // The page of the charging point must then come forward by itself.
    form.findChild<QCheckBox*>("LaadpuntCheckBox")->click();
    EXPECT_EQ(form.DeelPaginas()->currentWidget(), form.DeelPagina(adLaadpunt));
    form.Logica().LaadpuntP.Typ("11");
    objectdialoogtest::Typ(form.findChild<TDoubleEdit*>("LengteEdit"), "22");
    return objectdialoogtest::BevestigOngewijzigd(form);
  };
  // Stays null when the connection is not drawn on the active sheet.
  TKardonObjectPresentatie* p = nullptr;
  for (TKardonObjectPresentatie* q : a->Presentaties)
    if (q->Sheet == v.ActiveSheet) p = q;
  EXPECT_TRUE(v.EditOneKardonObject(a, p, true, true));
  DialoogUitvoerder<TAansluitingForm>() = nullptr;
  EXPECT_TRUE(a->Laadpunt.Aanwezig);
  // Typed in kW and stored in MW: 11 becomes 0.011.
  EXPECT_DOUBLE_EQ(a->Laadpunt.P, 0.011);
  EXPECT_DOUBLE_EQ(a->Lengte, 22);
  v.MBewaarNetwerk();
  ASSERT_TRUE(v.NetwerkBewaard);
  EXPECT_NE(LeesBestand(pad), voor);
  {
    auto g = std::make_unique<TNetwerkForm>(nullptr);
    ASSERT_TRUE(g->Venster().MOpenNetwerk(pad, 0));
    const TAansluiting* terug = nullptr;
    // In the reopened file the connection is found by its name among the elements of the node at
    // the same index.
    for (TElement* e : g->Venster().Netwerk()->KnoopLijst.at(knoop)->ElementLijst)
      if (e->Naam == naam) terug = static_cast<const TAansluiting*>(e);
    ASSERT_NE(terug, nullptr);
    EXPECT_TRUE(terug->Laadpunt.Aanwezig);
    EXPECT_DOUBLE_EQ(terug->Laadpunt.P, 0.011);
    EXPECT_DOUBLE_EQ(terug->Lengte, 22);
  }
  // One undo, saved: the file of before the edit.
  v.MEditUndo(0);
  EXPECT_FALSE(a->Laadpunt.Aanwezig);
  v.MBewaarNetwerk();
  ASSERT_TRUE(v.NetwerkBewaard);
  EXPECT_EQ(LeesBestand(pad), voor);
}

// The magnitudes of the node voltages (V) of a load flow of the network as it stands.
std::vector<double> Knoopspanningen(TNetwerk& n) {
  // A copy, so that the run cannot change the shared defaults.
  TLF9Control control = LF9ControlDefaults;
  TStringList fouten, waarschuwingen;
  EXPECT_TRUE(BerekenLF9(n, nullptr, control, ProgramOptions->Calc, &fouten, &waarschuwingen)) << fouten.Text();
  std::vector<double> u;
  // Each node with a result gives 16 numbers: three phases and neutral, at the indices -1 to 2.
  // Nodes without a result are left out, so two lists can be compared entry by entry only when
  // their lengths agree.
  for (const TKnooppunt* k : n.KnoopLijst)
    if (const TLF9KnoopResult* r = k->LF9Result)
      for (const TLF9Waarde* w : {&r->Ua, &r->Ub, &r->Uc, &r->Un})
        for (int32_t i = -1; i <= 2; ++i) u.push_back(std::hypot((*w)[i].re, (*w)[i].im));
  return u;
}

TEST_F(NetwerkForm, AMediumVoltageCableDrawnFromItsLoadSideIsTurnedRoundWithItsBaysAndTheLoadFlowStaysAsItWas) {
  auto f = Open("mv-example.wnf");
  TNetwerkVenster& v = f->Venster();
  TKabel* c = nullptr;
  for (TTak* t : v.Netwerk()->TakLijst) {
    if (GetBranchKindCode(t) != tkKabel || IsLowVoltageNode(t->FirstKnoop)) continue;
    // A dialog logic without a window, set up only to ask whether it turned the ends of this
    // cable. The loop does not stop at a hit, so the last such cable is used.
    TMSKabelDialoog d;
    d.Setup(*static_cast<TKabel*>(t), nullptr, *v.Netwerk(), true);
    if (d.Verwisseld()) c = static_cast<TKabel*>(t);
  }
  ASSERT_NE(c, nullptr) << "the example has a cable drawn from its load side";
  const std::vector<double> voor = Knoopspanningen(*v.Netwerk());
  ASSERT_FALSE(voor.empty());
  // Kept from before the edit, because afterwards the ends and bays of c have changed places.
  TKnooppunt* eerste = c->FirstKnoop;
  const std::string veld1 = c->FirstVeld, veld2 = c->SecVeld;
  // The user changes nothing and presses OK; the turning round comes from the dialog itself.
  DialoogUitvoerder<TMSKabelForm>() = [](TMSKabelForm& form) { return objectdialoogtest::BevestigOngewijzigd(form); };
  TKardonObjectPresentatie* p = nullptr;
  for (TKardonObjectPresentatie* q : c->Presentaties)
    if (q->Sheet == v.ActiveSheet) p = q;
  EXPECT_TRUE(v.EditOneKardonObject(c, p, true, true));
  DialoogUitvoerder<TMSKabelForm>() = nullptr;
  EXPECT_EQ(c->SecKnoop, eerste);
  EXPECT_EQ(c->FirstVeld, veld2);
  EXPECT_EQ(c->SecVeld, veld1);
  // The branch list of the node must follow the ends: the cable now belongs in the list of its new
  // first node.
  const auto& eigen = c->FirstKnoop->FirstTakken;
  EXPECT_NE(std::find(eigen.begin(), eigen.end(), c), eigen.end());
  // The same network in another order of its branches: equal within the load flow's convergence.
  const std::vector<double> na = Knoopspanningen(*v.Netwerk());
  ASSERT_EQ(na.size(), voor.size());
  for (size_t i = 0; i < na.size(); ++i) EXPECT_NEAR(na[i], voor[i], LF9Convergence) << i;
  v.Modified = false;
}

// "Verzenden" hands the copy to the desktop's mail program (a stub xdg-email here, which
// keeps its arguments): when it takes the message the user is asked nothing and the body's
// line ends arrive once; when it fails the user is told where the copy of the network lies.
TEST_F(NetwerkForm, SendingReportsAMailProgramThatFailsAndNamesTheCopy) {
  auto f = Open("lv-example.wnf");
  TNetwerkVenster& v = f->Venster();
  const fs::path stub = dir_ / "bin" / "xdg-email";
  const fs::path argumenten = dir_ / "argumenten";
  fs::create_directories(stub.parent_path());
  // Copied into a string before setenv, which may make the pointer from getenv invalid. The stub's
  // folder is then put in front of the old path, so that the stub is found before an installed
  // xdg-email.
  const std::string pad = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (stub.parent_path().string() + ":" + pad).c_str(), 1);
  for (const int afloop : {0, 3}) {  // 3: xdg-email found no way to open a mail
    SCOPED_TRACE(afloop);
    {
      std::ofstream s(stub);
      // The stub writes each argument followed by a zero byte, because the body of the mail has
      // line ends of its own and lines could not separate the arguments. Its exit code is afloop,
      // so one script plays both success and failure.
      s << "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" << argumenten.string() << "'\nexit " << afloop << "\n";
    }
    fs::permissions(stub, fs::perms::owner_all);
    // Removed before each round, so that the second cannot read the arguments of the first when
    // the stub was not started.
    fs::remove(argumenten);
    ui.Asked.clear();
    v.MMailNetwerk();
    std::ifstream in(argumenten, std::ios::binary);
    std::vector<std::string> args;
    // Splits at the zero bytes. Seven arguments are demanded before the places 2, 4 and 6, the
    // subject, the body and the path of the copy, are used.
    for (std::string a; std::getline(in, a, '\0');) args.push_back(a);
    ASSERT_EQ(args.size(), 7u);
    EXPECT_EQ(args[2], "Netwerkbestand");
    EXPECT_EQ(args[4].find('\r'), std::string::npos);
    EXPECT_NE(args[4].find("Beste,\n\nBijgaand"), std::string::npos) << args[4];
    const std::string kopie = args[6];
    EXPECT_TRUE(fs::exists(kopie)) << kopie;
    if (afloop == 0) {
      EXPECT_TRUE(ui.Asked.empty());
    } else {
      ASSERT_EQ(ui.Asked.size(), 1u);
      EXPECT_EQ(ui.Asked[0].Text.rfind("Er is geen e-mailprogramma gevonden.", 0), 0u) << ui.Asked[0].Text;
      EXPECT_NE(ui.Asked[0].Text.find(kopie), std::string::npos) << ui.Asked[0].Text;
    }
  }
  setenv("PATH", pad.c_str(), 1);
}

TEST_F(NetwerkForm, AReadOnlyDialogOffersOnlyClosing) {
  TNetwerk* n = CreateNetwork();
  TKnooppunt* k = CreateNode(n);
  n->KnoopLijst.push_back(k);
  DialoogUitvoerder<TKnoopForm>() = [](TKnoopForm& form) {
    // isHidden and not isVisible: the form is not on the screen, and then isVisible is false for
    // every button, also for one that was not hidden.
    EXPECT_TRUE(form.Knoppen()->button(QDialogButtonBox::Ok)->isHidden());
    form.findChild<QLineEdit*>("NaamEdit")->setText("x");
    // accept is called directly, as if something other than the button led to it. The result is
    // set to Rejected first, so that it can become Accepted only if the read-only form lets the
    // call through.
    form.setResult(QDialog::Rejected);
    form.accept();
    return form.result() == QDialog::Accepted;
  };
  EXPECT_EQ(TKnoopForm::Bewerk(*n, *k, nullptr, false, false), mrCancel);
  DialoogUitvoerder<TKnoopForm>() = nullptr;
  // A new node has an empty name, so the "x" typed into the form did not reach it.
  EXPECT_EQ(k->Naam, "");
  ClearNetwork(*n);
  FreeNetwork(n);
}

}  // namespace
}  // namespace fnetwerk_test
}  // namespace wexa
