// The detail window on the bundled low-voltage example after a load flow, opened through the
// network window's hooks: the page of the first selected cable, next, "Bewerken" handing the
// object back for its property dialog, the four pages on screen, copied and printed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <memory>

#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/detail/detailpaint.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/network/fdetail.h"
#include "gui/network/fdetailgrafiek.h"
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsSimpleTextItem>
#include <QtWidgets/QGraphicsTextItem>
#include "core/model/resultaten.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "platform/vertaal.h"
#include "gui/schermafdruk.h"
#include "platform/recordingcanvas.h"
#include "proces.h"
#include "testmappen.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

// The texts a person sees in a chart window: the visible text items of its scene.
QStringList ZichtbareTeksten(const QChartView* view) {
  QStringList t;
  for (const QGraphicsItem* i : view->scene()->items()) {
    if (!i->isVisible()) continue;
    if (const auto* s = dynamic_cast<const QGraphicsSimpleTextItem*>(i)) t << s->text();
    if (const auto* s = dynamic_cast<const QGraphicsTextItem*>(i)) t << s->toPlainText();
  }
  return t;
}

// Shows the window as the detail window does, lets it draw, and hides it again.
void ToonEnVerberg(QWidget& w) {
  w.show();
  QCoreApplication::processEvents();
  w.hide();
}

class DetailVenster : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    schermafdruk::ZorgVoorApplicatie();
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    dir_ = test::RunMap() / ("fdetail_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    const fs::path kopie = dir_ / "lv-example.wnf";
    fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), kopie, fs::copy_options::overwrite_existing);
    v = std::make_unique<TNetwerkVenster>();
    ASSERT_TRUE(v->MOpenNetwerk(kopie.string(), 0));
    ui.Strict = false;
    v->DoLF9Berekening(LF9ControlDefaults, ProgramOptions->Calc);
    ui.Strict = true;
    ASSERT_EQ(v->ActiveResultaat, b9LF);
    KoppelDetailVenster(*v, nullptr);
  }
  void TearDown() override {
    TDetailInfoForm::Uitvoerder() = nullptr;
    v.reset();
    fs::remove_all(dir_);
  }
  // The node with the most elements and branches, and the first house connection.
  TKnooppunt* DruksteKnoop() const {
    TKnooppunt* knoop = nullptr;
    for (TKnooppunt* k : v->Net().KnoopLijst)
      if (!knoop ||
          k->ElementLijst.size() + k->FirstTakken.size() > knoop->ElementLijst.size() + knoop->FirstTakken.size())
        knoop = k;
    return knoop;
  }
  TElement* EersteAansluiting() const {
    for (TKnooppunt* k : v->Net().KnoopLijst)
      for (TElement* e : k->ElementLijst)
        if (GetElementKindCode(e) == ekAansluiting) return e;
    return nullptr;
  }
  // The cables drawn on the sheet shown, in network order.
  std::vector<TKabel*> Kabels() const {
    std::vector<TKabel*> k;
    for (TTak* t : v->Net().TakLijst)
      if (GetBranchKindCode(t) == tkKabel && HasBranchPresentationVisibleOnSheet(t, v->ActiveSheet))
        k.push_back(static_cast<TKabel*>(t));
    return k;
  }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  std::unique_ptr<TNetwerkVenster> v;
  fs::path dir_;
};

TEST_F(DetailVenster, BrowsesTheSelectedCablesAndHandsOneBackForEditing) {
  const std::vector<TKabel*> kabels = Kabels();
  ASSERT_GE(kabels.size(), 2u);
  for (TTak* t : v->Netwerk()->TakLijst) t->Selected = GetBranchKindCode(t) == tkKabel;
  TKardonObject* bewerkt = nullptr;
  v->Dialogen.EditObject = [&](TNetwerk&, TKardonObject& o, TKardonObjectPresentatie*, bool, bool&) {
    bewerkt = &o;
    return mrCancel;
  };
  bool getoond = false;
  TDetailInfoForm::Uitvoerder() = [&](TDetailInfoForm& f) {
    getoond = true;
    EXPECT_EQ(f.PageControl->currentIndex(), 1) << "the branch page: only cables are selected";
    EXPECT_EQ(f.Info().ThisTakKardonObject, kabels[0]);
    EXPECT_FALSE(f.VorigeSpeedButton->isEnabled());
    EXPECT_TRUE(f.VolgendeSpeedButton->isEnabled());
    f.VolgendeSpeedButton->click();
    EXPECT_EQ(f.Info().ThisTakKardonObject, kabels[1]);
    EXPECT_TRUE(f.VorigeSpeedButton->isEnabled());
    EXPECT_EQ(f.EditButton->text().toStdString(), "Bekijken");
    f.EditButton->click();
    return f.result() == QDialog::Accepted;
  };
  ProgramOptions->EditVerhindering = true;
  v->MResultMode();
  v->MDetailInfo();
  ProgramOptions->EditVerhindering = false;
  EXPECT_TRUE(getoond);
  EXPECT_EQ(bewerkt, kabels[1]) << "the property dialog of the cable shown";
}

TEST_F(DetailVenster, EachPageShowsItsObjectOnScreenClipboardAndPaper) {
  TNetwerk& n = *v->Netwerk();
  TKnooppunt* knoop = DruksteKnoop();
  ASSERT_NE(knoop, nullptr);
  ASSERT_FALSE(knoop->ElementLijst.empty() && knoop->FirstTakken.empty());
  TKabel* kabel = Kabels().front();
  TElement* element = EersteAansluiting();
  ASSERT_NE(element, nullptr);
  ASSERT_FALSE(n.SecundairLijst.empty());
  TSecundair* secundair = n.SecundairLijst.front();

  TDetailInfoForm form;
  form.Setup(&n, v->ActiveSheet, knoop, kabel, element, secundair, b9LF, gvL, false);
  form.resize(900, 600);
  EXPECT_TRUE(form.GrafiekButton->isVisibleTo(&form)) << "phasors of the node";
  const QImage knooppunt = schermafdruk::Schermafdruk(form, "detail_knooppunt");
  EXPECT_GE(form.KnooppuntPaintBox->width(), form.Info().NodePanelWidth());
  const char* namen[] = {"detail_tak", "detail_element", "detail_schakelaar"};
  for (int p = 1; p <= 3; ++p) {
    form.PageControl->setCurrentIndex(p);
    EXPECT_EQ(static_cast<int>(form.Info().Pagina()), p);
    schermafdruk::Schermafdruk(form, namen[p - 1], QSize(900, 600));
  }
  EXPECT_EQ(form.TakEigenschappen->Pagina().Waarde(Vertaal("Naam:")), kabel->Naam);

  // The copy holds what the screen shows, as SVG and as a bitmap of the panel's size.
  form.PageControl->setCurrentIndex(1);
  form.CopyPanelToClipboard();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  // The branch page names the branch's nodes, not the branch itself.
  ASSERT_NE(kabel->FirstKnoop, nullptr);
  EXPECT_TRUE(data->data("image/svg+xml").contains(QByteArray::fromStdString(NameOrIDText(kabel->FirstKnoop))));
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(265, 394));
}

// The touch safety of a house connection at the front and the back: the back's "tmax / tuit"
// value stands whole on the element panel, which widens for it, on screen and in the copy.
TEST_F(DetailVenster, TheTouchSafetyValuesStandWholeOnTheElementPanel) {
  TNetwerk& n = *v->Netwerk();
  auto* huis = static_cast<TAansluiting*>(EersteAansluiting());
  ASSERT_NE(huis, nullptr);
  // 5 s allowed, switched off after 9,296 s at the front and 0,005 s at the back.
  for (auto [zijde, tuit] : {std::pair{&huis->WexaVoorResult, 9.296f}, {&huis->WexaAchterResult, 0.005f}}) {
    *zijde = new TWexaKnoopResult;
    (*zijde)->Situaties.push_back(new TWexaSituatie);
    (*zijde)->Situaties.back()->PureTmax = 5;
    (*zijde)->Situaties.back()->BevTuit = tuit;
  }
  huis->WexaAchterResult->Veilig = true;
  huis->Storingen[bWexa] = 1;
  huis->Resultaten.Include(bWexa);
  TDetailInfoForm form;
  form.Setup(&n, v->ActiveSheet, nullptr, nullptr, huis, nullptr, bWexa, gvL, false);
  form.PageControl->setCurrentIndex(2);
  form.resize(900, 600);
  form.show();
  QCoreApplication::processEvents();
  schermafdruk::Schermafdruk(form, "detail_element_aanraking", QSize(900, 600));
  EXPECT_GT(form.Info().TekstRechts, 265) << "wider than the panel's own width";
  EXPECT_GE(form.ElementPaintBox->width(), form.Info().TekstRechts);
  form.CopyPanelToClipboard();
  EXPECT_EQ(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData()).width(),
            form.ElementPaintBox->width());
  form.hide();
}

// The words of the first page of a PDF with their boxes in points, and the page's size, as
// the PDF's own text layer gives them.
struct TPdfWoord {
  std::string Tekst;
  double X0, Y0, X1, Y1;
};
struct TPdfPagina {
  double Breedte = 0, Hoogte = 0;
  std::vector<TPdfWoord> Woorden;
};

TPdfPagina LeesPdfPagina(const fs::path& pdf) {
  int uit = -1;
  const pid_t pid = test::StartProces({"/usr/bin/pdftotext", "-bbox", "-f", "1", "-l", "1", pdf.string(), "-"}, &uit);
  EXPECT_GT(pid, 0);
  std::string html;
  char buf[4096];
  for (ssize_t n; (n = read(uit, buf, sizeof buf)) > 0;) html.append(buf, static_cast<size_t>(n));
  close(uit);
  EXPECT_EQ(test::WachtOpProces(pid), 0);
  TPdfPagina p;
  std::smatch m;
  if (std::regex_search(html, m, std::regex(R"x(<page width="([0-9.]+)" height="([0-9.]+)")x"))) {
    p.Breedte = std::stod(m[1]);
    p.Hoogte = std::stod(m[2]);
  }
  const std::regex woord(
      R"x(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)x");
  for (auto i = std::sregex_iterator(html.begin(), html.end(), woord); i != std::sregex_iterator(); ++i)
    p.Woorden.push_back({(*i)[5], std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), std::stod((*i)[4])});
  return p;
}

// A PDF's first page as a PNG among the screenshots.
void Plaatje(const fs::path& pdf, const std::string& naam) {
  const fs::path png = test::Schermafdrukken() / naam;
  const pid_t pid = test::StartProces({"/usr/bin/pdftoppm", "-png", "-r", "50", "-singlefile", pdf.string(), png.string()});
  EXPECT_EQ(test::WachtOpProces(pid), 0) << naam;
}

// The detail window's own print command (the printer it makes, the print dialog answered by
// a PDF file) at 6, 12 and 50 pt, on A4: every row of the panel is on the page, up to the one
// written lowest; the layout grows with the font from the same margin while it fits, and
// shrinks to the page where it would not.
TEST_F(DetailVenster, APrintedPanelFitsItsPageAtEveryFontSize) {
  TNetwerk& n = *v->Netwerk();
  TKnooppunt* knoop = DruksteKnoop();
  TElement* element = EersteAansluiting();
  ASSERT_NE(element, nullptr);
  TDetailInfoForm form;
  form.Setup(&n, v->ActiveSheet, knoop, nullptr, element, nullptr, b9LF, gvL, false);
  form.resize(900, 600);
  form.show();
  QCoreApplication::processEvents();
  fs::path doel;
  struct TTerug {
    std::function<bool(QPrinter&, QWidget*)> keuze = TDetailInfoForm::PrinterKeuze();
    ~TTerug() { TDetailInfoForm::PrinterKeuze() = keuze; }
  } terug;
  TDetailInfoForm::PrinterKeuze() = [&doel](QPrinter& printer, QWidget*) {
    EXPECT_GE(printer.resolution(), 300) << "the printer's own resolution, not the screen's";
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(doel.string()));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    return true;
  };
  struct TGeval {
    int pagina;
    const char* naam;
  };
  for (const TGeval& g : {TGeval{2, "element"}, TGeval{0, "knooppunt"}}) {
    form.PageControl->setCurrentIndex(g.pagina);
    // The rows the painter writes, and the lowest of them, from a recording of the panel.
    TRecordingCanvas opname;
    form.Info().PaintPagina(opname, form.Info().Pagina(), form.KnooppuntPaintBox->width(), 1.0, 0, 0, 8, true, 0);
    const TCanvasCall* laagste = nullptr;
    for (const TCanvasCall& c : opname.Calls)
      if (c.Op == TCanvasOp::TextOut && !c.Text.empty() && (!laagste || c.Points[0].Y > laagste->Points[0].Y))
        laagste = &c;
    ASSERT_NE(laagste, nullptr) << g.naam;
    const std::string laatsteWoord = laagste->Text.substr(0, laagste->Text.find(' '));
    std::map<int, TPdfPagina> gedrukt;
    for (int pt : {6, 12, 50}) {
      doel = dir_ / (std::string("detail_") + g.naam + "_" + std::to_string(pt) + ".pdf");
      form.PrintPanel(pt);
      ASSERT_TRUE(fs::exists(doel)) << doel;
      const TPdfPagina p = LeesPdfPagina(doel);
      ASSERT_GT(p.Hoogte, p.Breedte) << "A4 upright";
      ASSERT_FALSE(p.Woorden.empty()) << doel;
      for (const TPdfWoord& w : p.Woorden) {
        EXPECT_GE(w.X0, 0) << g.naam << " " << pt << " pt: " << w.Tekst;
        EXPECT_LE(w.X1, p.Breedte) << g.naam << " " << pt << " pt: " << w.Tekst;
        EXPECT_LE(w.Y1, p.Hoogte) << g.naam << " " << pt << " pt: " << w.Tekst;
      }
      const bool laatste = std::any_of(p.Woorden.begin(), p.Woorden.end(), [&](const TPdfWoord& w) {
        return w.Tekst == laatsteWoord;
      });
      EXPECT_TRUE(laatste) << g.naam << " " << pt << " pt: the lowest row \"" << laagste->Text << "\" is not on the page";
      gedrukt[pt] = p;
    }
    // From 6 to 12 pt the panel doubles from its top-left margin: the lowest word's distance
    // from the highest doubles with it.
    auto hoogte = [](const TPdfPagina& p) {
      double boven = 1e9, onder = 0, links = 1e9;
      for (const TPdfWoord& w : p.Woorden) {
        boven = std::min(boven, w.Y0);
        onder = std::max(onder, w.Y0);
        links = std::min(links, w.X0);
      }
      return std::make_pair(onder - boven, links);
    };
    const auto [h6, l6] = hoogte(gedrukt[6]);
    const auto [h12, l12] = hoogte(gedrukt[12]);
    if (g.pagina == 2) {
      EXPECT_NEAR(h12 / h6, 2.0, 0.1) << g.naam;
      EXPECT_NEAR(l12, l6, 6) << g.naam;
    }
    // At 50 pt the panel takes the page it would overrun: more than half of its height or width.
    const auto [h50, l50] = hoogte(gedrukt[50]);
    (void)l50;
    EXPECT_GT(h50, h12) << g.naam;
  }
  // The toolbar's 10 pt print of the element page, as a picture for a person to look at.
  doel = dir_ / "detail_element_10.pdf";
  form.PageControl->setCurrentIndex(2);
  form.PrintSpeedButton->click();
  Plaatje(doel, "detail_afdruk_element_10pt");
  Plaatje(dir_ / "detail_knooppunt_50.pdf", "detail_afdruk_knooppunt_50pt");
}

TEST_F(DetailVenster, TheThreeChartsShowTheirQuantitiesAndEachShowingOnlyItsOwnAxes) {
  TNetwerk& n = *v->Netwerk();
  TKnooppunt* knoop = nullptr;
  for (TKnooppunt* k : n.KnoopLijst)
    if (!knoop && k->Unom < 1 && k->LF9Result) knoop = k;
  ASSERT_NE(knoop, nullptr);
  TKabel* kabel = Kabels().front();
  TVectorForm vector;
  vector.SetUp(knoop, 0, &n);
  EXPECT_EQ(vector.Grafiek().Pijlen.size(), 4u);
  EXPECT_EQ(vector.Chart()->title().toStdString(), vector.Grafiek().Titel);
  ToonEnVerberg(vector);
  EXPECT_TRUE(ZichtbareTeksten(vector.ChartView()).contains("im(U) (V)"));
  // The window is kept and shown again for a cable end: the voltages' axes are gone.
  vector.SetUp(kabel, 1, &n);
  schermafdruk::Schermafdruk(vector, "grafiek_vector_tweede");
  vector.show();
  QCoreApplication::processEvents();
  const QStringList teksten = ZichtbareTeksten(vector.ChartView());
  EXPECT_TRUE(teksten.contains("im(I) (A)")) << teksten.join("|").toStdString();
  EXPECT_FALSE(teksten.contains("im(U) (V)")) << teksten.join("|").toStdString();
  EXPECT_FALSE(teksten.contains("re(U) (V)")) << teksten.join("|").toStdString();
  EXPECT_EQ(vector.Chart()->axes().size(), 2);
  vector.hide();

  // A spectrum of its own on the node: the fundamental and two harmonics; and one on the cable.
  knoop->H9Result = new TH9KnoopResult();
  knoop->Resultaten.Include(b9H);
  knoop->H9Result->Uan_lf = {230, 0};
  knoop->H9Result->Ubn_lf = {-115, -199.2};
  knoop->H9Result->Ucn_lf = {-115, 199.2};
  knoop->H9Result->Uan[5] = {0, 12};
  knoop->H9Result->Ubn[7] = {8, 0};
  kabel->H9Result = new TH9TakResult();
  kabel->Resultaten.Include(b9H);
  kabel->H9Result->I1a_lf = {30, 0};
  TWaveForm golf;
  golf.SetUp(knoop, &n);
  EXPECT_EQ(golf.Chart()->series().size(), 3);
  schermafdruk::Schermafdruk(golf, "grafiek_golf");
  golf.SetUp(kabel, &n);
  golf.show();
  QCoreApplication::processEvents();
  const QStringList golfteksten = ZichtbareTeksten(golf.ChartView());
  EXPECT_TRUE(golfteksten.contains("I (A)")) << golfteksten.join("|").toStdString();
  EXPECT_FALSE(golfteksten.contains("U (V)")) << golfteksten.join("|").toStdString();
  EXPECT_EQ(golfteksten.count("t (ms)"), 1) << golfteksten.join("|").toStdString();
  // The axis numbers in the value boxes' decimal sign, the last one whole within the chart.
  EXPECT_TRUE(golfteksten.contains("100,0")) << golfteksten.join("|").toStdString();
  EXPECT_FALSE(golfteksten.contains("100.0")) << golfteksten.join("|").toStdString();
  for (const QGraphicsItem* i : golf.ChartView()->scene()->items()) {
    const auto* t = dynamic_cast<const QGraphicsTextItem*>(i);
    if (t && t->isVisible() && t->toPlainText() == "100,0")
      EXPECT_TRUE(golf.Chart()->rect().contains(t->sceneBoundingRect())) << "100,0";
  }
  schermafdruk::Schermafdruk(golf, "grafiek_golf_kabel");
  golf.hide();

  TKabelThermischForm thermisch;
  thermisch.Setup(kabel);
  EXPECT_EQ(thermisch.Grafiek().Punten.size(), 2u);
  schermafdruk::Schermafdruk(thermisch, "grafiek_thermisch");
  thermisch.CopyChartToClipboard();
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

}  // namespace
}  // namespace wexa
