// The detail window's result painters on the recording canvas: the helpers, the node page's
// texts and columns against its click test, the harmonic distortion re-derived, and pages
// painted over broken or partial results without a change to the network.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "core/attributes/attributen.h"
#include "core/fileformat/saveW715.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/texthelpers.h"
#include "core/model/omschrijving.h"
#include "platform/vertaal.h"
#include "core/model/testnetwerk.h"
#include "core/windows/detail/detailinfo.h"
#include "core/windows/detail/detailpaint.h"
#include "platform/recordingcanvas.h"

namespace wexa {
namespace {

using model_testnet::TestNetwerk;

// The options are made before the body of a derived fixture's constructor runs, so that body may
// change them, as DrieNet does with the units.
struct PaintNet : TestNetwerk {
  PaintNet() { CreateProgramOptions(); }
  ~PaintNet() { FreeProgramOptions(); }
  TDetailInfo d;
};

// The texts drawn, with the layout point of each (screen arguments: scale 1, origin 0).
struct Teksten {
  // Holds copies in the order of drawing, so the list stays usable after the canvas is gone. A
  // test may therefore return it from a lambda whose canvas is local.
  std::vector<std::pair<std::string, TPixelPoint>> lijst;
  explicit Teksten(const TRecordingCanvas& c) {
    for (const TCanvasCall& call : c.Calls)
      if (call.Op == TCanvasOp::TextOut) lijst.emplace_back(call.Text, call.Points.at(0));
  }
  // Gives the first exact match in drawing order, or null. The pointer refers into the list, so it
  // is valid while this object lives and the list is unchanged. When a text is drawn at two
  // places, the later one is not found this way.
  const TPixelPoint* Waar(const std::string& tekst) const {
    for (const auto& [t, p] : lijst)
      if (t == tekst) return &p;
    return nullptr;
  }
  // The place of a text that must be there ({-1, -1} when it is not).
  TPixelPoint Op(const std::string& tekst) const {
    // A missing text adds a failure that lists what was drawn but does not stop the test. The
    // returned point (-1, -1) then makes the comparison of the caller fail too, without a null
    // pointer to follow.
    const TPixelPoint* p = Waar(tekst);
    if (!p) {
      std::string alle;
      for (const auto& t : lijst) alle += "[" + t.first + "] ";
      ADD_FAILURE() << "no text " << tekst << " among " << alle;
    }
    return p ? *p : TPixelPoint{-1, -1};
  }
  bool Heeft(const std::string& begin) const {
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a prefix test. That lets a check such as the absence of "THD,L2" cover whatever number would
    // follow.
    return std::any_of(lijst.begin(), lijst.end(), [&](const auto& t) { return t.first.rfind(begin, 0) == 0; });
  }
};

TEST(DetailPaint, ComplexTextAndCurrentDirection) {
  CreateProgramOptions();
  struct Geval {
    const char* notatie;
    TComplex z;
    const char* tekst;
  };
  // The notation sets the letter and whether it stands before or after the imaginary part. An
  // unknown notation falls back to the "a+jb" form, and a negative zero must print with a plus
  // sign, so {1, -0.0} gives "1+j0".
  for (const Geval& g : {Geval{"a+jb", {3, -4}, "3-j4"}, Geval{"a+bj", {3, -4}, "3-4j"}, Geval{"a+ib", {3, 4}, "3+i4"},
                         Geval{"a+bi", {3, 4}, "3+4i"}, Geval{"x", {3, -4}, "3-j4"}, Geval{"a+jb", {1, -0.0}, "1+j0"}}) {
    ProgramOptions->ComplexFormat = g.notatie;
    EXPECT_EQ(FormatComplexValue(g.z, 0, 0), g.tekst) << g.notatie;
  }
  FreeProgramOptions();
  EXPECT_EQ(FormatComplexValue({3, -4}, 0, 0), "3-j4") << "without options";
  // U / I at the angle th: the sign of cos(th - 45 deg), so it changes at -45 and 135 degrees.
  auto richting = [](double graden) {
    const double a = graden * std::numbers::pi / 180;
    return GetCurrentDirection({1, 0}, {std::cos(a), std::sin(a)});
  };
  // The four angles lie one degree to each side of the two changes: at -44 the cosine of -89
  // degrees is just positive, at -46 that of -91 is just negative, and 134 and 136 do the same at
  // the other end.
  EXPECT_EQ(richting(-44), 1);
  EXPECT_EQ(richting(-46), -1);
  EXPECT_EQ(richting(134), 1);
  EXPECT_EQ(richting(136), -1);
  // A current of 0.05 or less has no direction. The limit itself still gives 0, and 0.0501 already
  // gives a sign.
  EXPECT_EQ(GetCurrentDirection({0.05, 0}, {230, 0}), 0);
  EXPECT_EQ(GetCurrentDirection({0.0501, 0}, {230, 0}), 1);
}

// A 0.4 kV node with a 10/0.4 kV transformer, a three-winding transformer with the node as its
// first node, two cables to B and one to C, and a variant-deleted load before a live one.
struct KnoopNet : PaintNet {
  TKnooppunt *n, *mv, *b, *c, *d2, *d3;
  TTak *trafo, *k1, *k2, *k3;
  TDwTrafo* drie;
  TElement *weg, *last;
  KnoopNet() {
    n = Node(), mv = Node(), b = Node(), c = Node(), d2 = Node(), d3 = Node();
    // The nominal voltages are line-to-line and in kV: 0.4 is shown on the node page as 400 /
    // 1.732 = 231 V between phase and neutral.
    n->Unom = b->Unom = c->Unom = 0.4;
    mv->Unom = d2->Unom = 10;
    d3->Unom = 0.4;
    n->Naam = "N";
    b->Naam = "B";
    // With an empty name and a filled ID, the far end of k2 has to be labelled by the ID in
    // brackets.
    c->Naam = "";
    c->ID = "C-id";
    // The order of creation matters to the column test. The transformer has n as its second end
    // and is therefore met before the cables, and k2 is made between k1 and k3, so the two cables
    // to B come together only if the page groups them.
    drie = ThreeWinding(n, d2, d3);
    trafo = Branch(tkTrafo, mv, n);
    k1 = Branch(tkKabel, n, b);
    k2 = Branch(tkKabel, n, c);
    k3 = Branch(tkKabel, n, b);
    k1->Naam = "k1", k2->Naam = "k2", k3->Naam = "k3";
    weg = Element(ekBelasting, n);
    last = Element(ekBelasting, n);
    // The deleted load comes before the live one in the node's elements. A painter or click test
    // that counted it would be one column off.
    weg->VariantDeleted = true;
    last->Naam = "L";
    net->LF9Result = new TLF9NetwerkResult;
    // A result needs both parts: the object that holds the values and the kind in the set of
    // results. The set is what the choice of buttons and sections goes by.
    net->Resultaten.Include(b9LF);
    auto* r = new TLF9KnoopResult;
    // Three phase voltages about 120 degrees apart. The second has a length of the root of 115² +
    // 199.2², which is 230.01, and that is why its line differs from the first in the last
    // decimal.
    r->Uan.Set(0, {230, 0});
    r->Ubn.Set(0, {-115, -199.2});
    r->Ucn.Set(0, {-115, 199.2});
    n->LF9Result = r;
    n->Resultaten.Include(b9LF);
    auto* e = new TLF9ElementResult;
    // The length is the root of 400 + 25 = 20.6, shown as 21 A.
    e->Ia.Set(1, {20, -5});
    // The element gets its own copy of the node's voltages, so node and element do not point at
    // the same result object.
    e->U = new TLF9KnoopResult(*r);
    last->LF9Result = e;
    last->Resultaten.Include(b9LF);
  }
};

TEST(DetailPaint, NodePageColumnsTextsAndClicks) {
  KnoopNet t;
  t.d.Setup(t.net, t.sheet, t.n, nullptr, nullptr, nullptr, b9LF, gvL, false);
  // The width is asked for before anything is painted and then used for the painting, in the same
  // order as a panel that must be sized first.
  const int32_t breedte = t.d.NodePanelWidth();
  TRecordingCanvas canvas;
  t.d.PaintNodeResults(canvas, breedte, 1.0, 0, 0, 8, true, 0);
  // The three-winding transformer's two columns, the transformer to the MV node, the two
  // cables to B side by side, the cable to C.
  EXPECT_EQ(t.d.TakToOtherKnoopLijst, (std::vector<TKardonObject*>{t.drie, t.drie, t.trafo, t.k1, t.k3, t.k2}));
  EXPECT_EQ(t.d.OtherKnoopLijst, (std::vector<TKnooppunt*>{t.d2, t.d3, t.mv, t.b, t.b, t.c}));
  const TDetailPaintMetrics& m = t.d.DetailPaintMetrics;
  const Teksten teksten(canvas);
  const TPixelPoint* unom = teksten.Waar("Unom fn: 231 V");
  ASSERT_NE(unom, nullptr);
  EXPECT_EQ(*unom, (TPixelPoint{10, m.NodeBarY - 20}));
  ASSERT_NE(teksten.Waar("N"), nullptr);
  EXPECT_EQ(teksten.Waar("N")->Y, m.NodeBarY - 35) << "blank short name and ID: the name on the first place";
  EXPECT_NE(teksten.Waar("(C-id)"), nullptr) << "a far node without a name shows its ID";
  // Row 1 of the result texts starts 5 below the bar, while the nominal voltage stands 20 above
  // it. The two numbers are the length and the angle of the complex value.
  EXPECT_EQ(teksten.Op("UL1N: 230,00 V   0 °"), (TPixelPoint{10, m.NodeBarY + 5}));
  EXPECT_TRUE(teksten.Heeft("UL2N: 230,01 V   -120 °"));
  // The live element sits in the first element column with its current.
  const int32_t xe = m.NodeElementX;
  EXPECT_EQ(teksten.Op("L"), (TPixelPoint{xe + 8, m.NodeBarY + 100}));
  EXPECT_EQ(teksten.Op("IL1: 21 A"), (TPixelPoint{xe + 8, m.NodeBarY + 5}));
  // The far-end bars of the two cables to B meet; the bar to C starts 20 further on.
  auto balk = [&](int32_t kolom) {
    const int32_t x = m.NodeBranchX + kolom * m.NodeColumnPitch;
    for (const TCanvasCall& call : canvas.Calls)
      if (call.Op == TCanvasOp::LineTo && call.Points.size() == 2 && call.Points[0].Y == m.NodeFarEndY &&
          call.Points[1].Y == m.NodeFarEndY && call.Points[0].X < x && call.Points[1].X > x)
        return std::pair{call.Points[0].X, call.Points[1].X};
    return std::pair{-1, -1};
  };
  EXPECT_EQ(balk(4).first, balk(3).second) << "second cable to B joined";
  // Columns that share a far node have touching bars, so the end of one is the start of the next.
  // A change of node leaves a gap of 20, which tells the reader that B and C are separate nodes.
  EXPECT_EQ(balk(5).first, balk(4).second + 20);
  // Each painted column's centre through the click test gives the object painted there.
  for (int32_t i = 0; i < 6; ++i) {
    t.d.FillSelectedKnoopLijst(t.n);
    t.d.PageControlChange(TDetailPagina::Knooppunt);
    ASSERT_EQ(t.d.PaintBoxMouseDown(m.NodeBranchX + i * m.NodeColumnPitch, m.NodeBranchMidY), TDetailKlik::Tak);
    EXPECT_EQ(t.d.ThisTakKardonObject, t.d.TakToOtherKnoopLijst[static_cast<size_t>(i)]) << i;
  }
  t.d.FillSelectedKnoopLijst(t.n);
  t.d.PageControlChange(TDetailPagina::Knooppunt);
  // The click is at the first element column, below the bar. It must give the live load, the same
  // object whose name and current were found in that column.
  ASSERT_EQ(t.d.PaintBoxMouseDown(xe, m.NodeElementY), TDetailKlik::Element);
  EXPECT_EQ(t.d.ThisElement, t.last) << "beyond the deleted element";

  // A far-end name longer than its column ends in "…" before the next column's name; a wider
  // zoom shows it whole.
  const std::string lang = "Middenspanningsstation Dorpsstraat-Noord";
  t.mv->Naam = lang;
  for (const int32_t zoom : {0, 200}) {
    SCOPED_TRACE(zoom);
    // The zoom has to be set before Setup and the painting, since the column pitch depends on it.
    // The height is the same in both rounds, so the column width is what makes the difference
    // between a cut and a whole name.
    t.d.SetVensterMaat(518, zoom);
    t.d.Setup(t.net, t.sheet, t.n, nullptr, nullptr, nullptr, b9LF, gvL, false);
    TRecordingCanvas namen;
    t.d.PaintNodeResults(namen, t.d.NodePanelWidth(), 1.0, 0, 0, 8, true, 0);
    std::vector<std::pair<int32_t, std::string>> boven;
    // The far-end names share one row, 20 above the bars, so the height alone picks them out of
    // the other texts.
    for (const auto& [tekst, p] : Teksten(namen).lijst)
      if (p.Y == t.d.DetailPaintMetrics.NodeFarEndY - 20) boven.emplace_back(p.X, tekst);
    // Sorted by x, because the order of drawing need not run from left to right, and the check
    // below compares neighbours.
    std::sort(boven.begin(), boven.end());
    // Written as i + 1 < size because the size is unsigned: size - 1 would wrap to a huge number
    // for an empty list.
    for (size_t i = 0; i + 1 < boven.size(); ++i)
      EXPECT_LT(boven[i].first + namen.TextWidth(boven[i].second), boven[i + 1].first) << boven[i].second;
    const auto mv = std::find_if(boven.begin(), boven.end(), [&](const auto& b) { return b.second.starts_with("Midden"); });
    ASSERT_NE(mv, boven.end());
    if (zoom == 0) {
      EXPECT_TRUE(mv->second.ends_with("\u2026")) << mv->second;
      // The ellipsis takes three bytes in UTF-8. Without them the text must be a true beginning of
      // the full name, so nothing but the end was cut.
      EXPECT_TRUE(lang.starts_with(mv->second.substr(0, mv->second.size() - 3))) << mv->second;
    } else {
      EXPECT_EQ(mv->second, lang);
    }
  }
}

TEST(DetailPaint, TotalHarmonicDistortionFromTheSpectrum) {
  PaintNet t;
  TKnooppunt* n = t.Node();
  n->Unom = 0.4;
  auto* r = new TH9KnoopResult;
  // The fundamental voltages decide which phases get a distortion line: L1 and L3 are about 230 V,
  // L2 is below the limit of 1 V.
  r->Uan_lf = {230, 0};
  r->Ubn_lf = {0.8, 0};  // at most 1 V: no distortion line for L2
  r->Ucn_lf = {-115, 199.19};
  double som = 0;
  // Fills the orders 2 to 100 and adds up the squared lengths, each 10 / h². The sum is about
  // 6.35, so the distortion is 100 * 2.52 / 230, about 1.10 %.
  for (int32_t h = 2; h <= 100; ++h) {
    r->Uan[h] = {3.0 / h, 1.0 / h};
    som += (3.0 / h) * (3.0 / h) + (1.0 / h) * (1.0 / h);
  }
  r->Uan_h_Kwadraat = static_cast<float>(som);
  // L3 gets the sum of squares but no spectrum, and its line must still appear: the sum alone is
  // enough for it.
  r->Ucn_h_Kwadraat = static_cast<float>(som);
  n->H9Result = r;
  n->Resultaten.Include(b9H);
  t.d.Setup(t.net, t.sheet, n, nullptr, nullptr, nullptr, b9H, gvL, false);
  TRecordingCanvas canvas;
  t.d.PaintNodeResults(canvas, 400, 1.0, 0, 0, 8, true, 0);
  const Teksten teksten(canvas);
  // The expected value is worked out from the double sum, while the result holds it as a float.
  // The comparison is on two decimals, where that difference does not show.
  const double thd = 100 * std::sqrt(som) / 230;
  EXPECT_NE(teksten.Waar("THD,L1N: " + FormatFloatDecimals(2, false, thd) + " %"), nullptr);
  EXPECT_TRUE(teksten.Heeft("THD,L3N: "));
  EXPECT_FALSE(teksten.Heeft("THD,L2N: "));
}

// The branch page's reliability, harmonic and network-test sections: the cable's extra row of
// the switching time, each end labelled by its own voltage level, no distortion of a phase
// current of 1 A or less.
TEST(DetailPaint, BranchPageReliabilityHarmonicsAndNetworkTest) {
  PaintNet t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  // The two ends lie at different voltage levels on purpose: the 0.4 kV end labels its phases L1
  // to L3, the 10 kV end uses a, b and c.
  a->Unom = 0.4;
  b->Unom = 10;
  TTak* link = t.Branch(tkLink, a, b);
  TTak* kabel = t.Branch(tkKabel, a, b);
  // Link and cable get equal values in separate result objects, so a difference between the two
  // painted pages can come from the type of branch alone.
  for (TTak* k : {link, kabel}) {
    k->BetrouwbaarheidResult = new TBetrouwbaarheidResult;
    k->BetrouwbaarheidResult->F = 0.0123;
    k->BetrouwbaarheidResult->KVm = 12;
    k->BetrouwbaarheidResult->Groep = 3;
    k->Resultaten.Include(bB);
  }
  // The flag tells whether the row with the switching time must be there: absent for the link,
  // present for the cable.
  for (auto [tak, schakeltijd] : {std::pair{link, false}, {kabel, true}}) {
    t.d.Setup(t.net, t.sheet, nullptr, tak, nullptr, nullptr, bB, gvL, false);
    TRecordingCanvas canvas;
    t.d.PaintPagina(canvas, TDetailPagina::Tak, 600, 1.0, 0, 0, 8, true, 0);
    const Teksten teksten(canvas);
    EXPECT_TRUE(teksten.Heeft("F: 0,0123 /jaar"));
    EXPECT_TRUE(teksten.Heeft("groep: 3"));
    EXPECT_EQ(teksten.Heeft("S: 12 min/jaar"), schakeltijd);
  }
  auto* h = new TH9TakResult;
  // The result stores squares: 100 is shown as 10 A, and the 4 at the second end as 2 A.
  h->I1a_rms_Kwadraat = 100;
  h->I1a_lf = {9, 0};
  h->I1a_h_Kwadraat = 0.81f;  // 0.9 A of harmonics on 9 A: 10 %
  h->I1b_lf = {1, 0};         // 1 A: no distortion line
  // Without the limit on the phase current this would give the root of 0.5 over 1 A, a distortion
  // of 71 %.
  h->I1b_h_Kwadraat = 0.5f;
  h->I2a_rms_Kwadraat = 4;
  link->H9Result = h;
  link->Resultaten.Include(b9H);
  t.d.Setup(t.net, t.sheet, nullptr, link, nullptr, nullptr, b9H, gvL, false);
  TRecordingCanvas canvas;
  t.d.PaintPagina(canvas, TDetailPagina::Tak, 600, 1.0, 0, 0, 8, true, 0);
  const Teksten teksten(canvas);
  EXPECT_NE(teksten.Waar("Irms,L1: 10 A"), nullptr);
  // A current that was not set is still listed as 0 A. The distortion is different: phase a at the
  // second end has no fundamental current and so gets no line.
  EXPECT_NE(teksten.Waar("Irms,PE: 0 A"), nullptr);
  EXPECT_NE(teksten.Waar("Irms,a: 2 A"), nullptr) << "the 10 kV end";
  EXPECT_NE(teksten.Waar("THD,L1: 10,00 %"), nullptr);
  EXPECT_FALSE(teksten.Heeft("THD,L2"));
  EXPECT_FALSE(teksten.Heeft("THD,a"));
  // The distortion stands beside the current it belongs to, on the same row.
  EXPECT_EQ(teksten.Op("THD,L1: 10,00 %").Y, teksten.Op("Irms,L1: 10 A").Y);
}

// The element page's touch safety (both sides of a house connection, the fault elsewhere),
// voltage stiffness of the line-to-line sub-result only, and reliability of a capacitor.
TEST(DetailPaint, ElementPageTouchSafetyStiffnessAndReliability) {
  PaintNet t;
  TKnooppunt* a = t.Node();
  a->Unom = 0.4;
  a->Naam = "A";
  // The cast is valid because this kind of element is created as a house connection. The fields
  // for front and back exist on that type and not on the base.
  auto* huis = static_cast<TAansluiting*>(t.Element(ekAansluiting, a));
  huis->Naam = "H1";
  TElement* c = t.Element(ekCondensator, a);
  // Each call makes a new situation, since the front and the back each keep their own list of
  // pointers.
  auto situatie = [](float tmax, float tuit) {
    auto* s = new TWexaSituatie;
    s->PureTmax = tmax;
    s->BevTuit = tuit;
    s->Ufout = 80;
    return s;
  };
  huis->WexaVoorResult = new TWexaKnoopResult;
  // The front has 12 s, above the ten seconds that are still written out, and a switching-off time
  // of 0, which stands for none. Together they give ">10 / » s" in the front column at x = 115.
  huis->WexaVoorResult->Situaties.push_back(situatie(12, 0));
  huis->WexaAchterResult = new TWexaKnoopResult;
  huis->WexaAchterResult->Situaties.push_back(situatie(0.5f, 0.2f));
  TKnooppunt* elders = t.Node();
  elders->Naam = "Elders";
  // Only the back has its fault elsewhere and has interruptions. Its texts must appear in the
  // second column at x = 200, and the row of interruptions must not appear for the front.
  huis->WexaAchterResult->AnderFoutObject = elders;
  huis->WexaAchterResult->NOnderbreking = 3;
  huis->WexaAchterResult->NOnderbreekVeilig = 2;
  huis->WexaAchterResult->Veilig = true;
  huis->Resultaten.Include(bWexa);
  t.d.Setup(t.net, t.sheet, nullptr, nullptr, huis, nullptr, bWexa, gvL, false);
  TRecordingCanvas w;
  t.d.PaintPagina(w, TDetailPagina::Element, 600, 1.0, 0, 0, 8, true, 0);
  const Teksten tw(w);
  EXPECT_EQ(tw.Op(">10 / \u00bb s").X, 115);
  EXPECT_EQ(tw.Op("0,500 / 0,200 s").X, 200);
  // The painting records how far its texts reach to the right. The longest text of the back column
  // starts at 200, so the recorded edge must be at least 200 plus its width.
  EXPECT_GE(t.d.TekstRechts, 200 + w.TextWidth("0,500 / 0,200 s")) << "where the panel must reach";
  EXPECT_EQ(tw.Op("Foutplaats:").Y, tw.Op("Elders").Y) << "the back names the fault's place";
  EXPECT_EQ(tw.Op("Elders").X, 200);
  EXPECT_EQ(tw.Op("2/3 veilig").X, 200);
  EXPECT_FALSE(tw.Heeft("onderbreking:")) << "no interruptions at the front";
  // The front's verdict was left at its default while the back was set to Veilig, so this text
  // belongs to the front.
  EXPECT_TRUE(tw.Heeft("aanr.onveilig"));

  // The sub-result is kept on the network, not passed to Setup, so it must be set before the page
  // is painted. With this one the page shows the line-to-line changes and leaves out those to
  // neutral.
  t.net->SVSubResultaat = sbSVs;
  huis->SpanningsVastheidResult = new TSpanningsVastheidKnoopResult;
  huis->SpanningsVastheidResult->dUL1L2max = 8;
  huis->Storingen[bSV] = 1;
  huis->Resultaten.Include(bSV);
  // The same element now carries two kinds of result. The kind given to Setup decides which
  // section is painted.
  t.d.Setup(t.net, t.sheet, nullptr, nullptr, huis, nullptr, bSV, gvL, false);
  TRecordingCanvas sv;
  t.d.PaintPagina(sv, TDetailPagina::Element, 600, 1.0, 0, 0, 8, true, 0);
  const Teksten ts(sv);
  // The percentage is taken over the line-to-line nominal voltage: 8 / 400 = 2.00 %.
  EXPECT_EQ(ts.Op("dUL1L2,max: 8,0 V (2,00 %)").Y, 235);
  EXPECT_FALSE(ts.Heeft("dUL1N,max"));
  EXPECT_FALSE(ts.Heeft("Zcircuit"));
  EXPECT_TRUE(ts.Heeft("ZL3: "));

  c->BetrouwbaarheidResult = new TBetrouwbaarheidResult;
  c->BetrouwbaarheidResult->Groep = 2;
  c->Resultaten.Include(bB);
  t.d.Setup(t.net, t.sheet, nullptr, nullptr, c, nullptr, bB, gvL, false);
  TRecordingCanvas b;
  t.d.PaintPagina(b, TDetailPagina::Element, 600, 1.0, 0, 0, 8, true, 0);
  const Teksten tb(b);
  EXPECT_TRUE(tb.Heeft("groep :2"));
  EXPECT_FALSE(tb.Heeft("NGE:"));
}

// The short-circuit withstand of the faulted house connection: a group whose conductor is absent
// keeps its fault line, a limit of 0 gives no percentage, the lower block moves down past seven
// lines; two faults give no sequence.
TEST(DetailPaint, HouseConnectionShortCircuitWithstand) {
  PaintNet t;
  TKnooppunt* a = t.Node();
  a->Unom = 0.4;
  auto* huis = static_cast<TAansluiting*>(t.Element(ekAansluiting, a));
  // Stops the test here when there is no cable type, because the next lines write through the
  // pointer.
  ASSERT_NE(huis->Kabeltype, nullptr);
  huis->Kabeltype->r_g = 0.5;  // line conductors, no neutral, earth and an extra conductor
  // Takes the neutral conductor away. Its stress line must go, but its "bij" line, which names the
  // fault, must stay.
  huis->Kabeltype->Nul = 0;
  huis->Kabeltype->r_a = 0.5;
  huis->Kabeltype->r_h = 0.5;
  auto* k = new TKortsluitTakResult;
  // The four stress cases in one object: the line conductors have a limit (0.5 of 2), and the
  // extra conductor has a stress of 0.5 against a limit of 0, where a percentage cannot be worked
  // out and "»" is shown instead.
  k->IkIkT = 0.5f;
  k->IkIkTmax = 2;
  k->IhIhT = 0.5f;
  k->IhIhTmax = 0;
  // All four groups point at the house connection as the place of the fault, which gives the four
  // "bij" lines counted below.
  k->FoutObject = k->FoutObject_n = k->FoutObject_a = k->FoutObject_h = huis;
  huis->KortsluitTakResult = k;
  huis->KortsluitFaultsResult = new TKortsluitFaultsResult;
  huis->KortsluitFaultsResult->Tk = 1000;
  // Two faults, so there is no single sequence of currents and times to list. The summary with the
  // clearing time is still painted.
  huis->KortsluitFaultsResult->Results = {new TKortsluitFaultResult, new TKortsluitFaultResult};
  huis->Storingen[bKRT] = 1;
  huis->Resultaten.Include(bKRT);
  t.d.Setup(t.net, t.sheet, nullptr, nullptr, huis, nullptr, bKRT, gvL, false);
  TRecordingCanvas c;
  t.d.PaintPagina(c, TDetailPagina::Element, 600, 1.0, 0, 0, 8, true, 0);
  const Teksten teksten(c);
  int32_t bij = 0;
  for (const auto& [tekst, p] : teksten.lijst) bij += tekst.rfind("bij ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(bij, 4) << "also the neutral's fault, without its conductor";
  EXPECT_FALSE(teksten.Heeft("In\u00b2t"));
  EXPECT_TRUE(teksten.Heeft("I\u00b2t / I\u00b2t,max: "));
  bool zonderGrens = false;
  for (const auto& [tekst, p] : teksten.lijst)
    if (tekst.rfind("Ih\u00b2t / Ih\u00b2t,max: ", 0) == 0) {
      const std::string eind = "MA\u00b2s (\u00bb %)";
      // The length is compared first: for a shorter text the unsigned subtraction would wrap, and
      // compare would throw on a start beyond the end.
      zonderGrens = tekst.size() > eind.size() && tekst.compare(tekst.size() - eind.size(), eind.size(), eind) == 0;
    }
  EXPECT_TRUE(zonderGrens) << "a limit of 0 with a stress above it";
  EXPECT_TRUE(teksten.Heeft("Conclusie: niet kortsluitvast"));
  // The lower block normally starts one row of 15 higher. The eighth line above would run into it,
  // so the whole block moves down, and the verdict below it follows at 190.
  EXPECT_EQ(teksten.Op("tk: \u00bb s").Y, 175) << "eight lines above: one row down";
  EXPECT_EQ(teksten.Op("netonveilig").Y, 190);
  for (const auto& [tekst, p] : teksten.lijst) EXPECT_LE(p.Y, 190) << tekst << ": no sequence of two faults";
}

// The branch page's touch safety along a cable (a table below ten positions, counts from ten on)
// and short-circuit withstand (the short form of an unlimited link, end currents of a single
// fault with the neutral only where it reaches 0.5 A, the clearing of a fault on the branch).
TEST(DetailPaint, BranchPageTouchSafetyAndShortCircuitWithstand) {
  PaintNet t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  a->Unom = b->Unom = 0.4;
  TTak* kabel = t.Branch(tkKabel, a, b);
  kabel->WexaResult = new TWexaTakResult;
  kabel->Resultaten.Include(bWexa);
  // Sets the window up again for every call, so changes made to the results in between are seen.
  // The canvas is local; what is returned are copies of its texts.
  auto paint = [&](TTak* tak, TBerekening soort) {
    t.d.Setup(t.net, t.sheet, nullptr, tak, nullptr, nullptr, soort, gvL, false);
    TRecordingCanvas c;
    t.d.PaintPagina(c, TDetailPagina::Tak, 600, 1.0, 0, 0, 8, true, 0);
    return Teksten(c);
  };
  EXPECT_EQ(paint(kabel, bWexa).Op("Afstand").Y, 155) << "an empty list: the header alone on row -1";
  // Ten positions, 0 to 90. The first has exactly 10 s and is safe; the other nine are just above
  // 10 s and unsafe. The counts below are therefore 1 and 9.
  for (int32_t i = 0; i < 10; ++i) {
    auto* s = new TWexaKabelSituatie;
    s->OpLengte = static_cast<float>(10 * i);
    s->PureTmax = i == 0 ? 10.0f : 10.001f;
    s->BevTuit = i == 0 ? 0.0f : 0.2f;
    s->Veilig = i == 0;
    kabel->WexaResult->KabelSituaties.push_back(s);
  }
  const Teksten tellingen = paint(kabel, bWexa);
  EXPECT_EQ(tellingen.Op("1").Y, 155);
  EXPECT_EQ(tellingen.Op("9").Y, 170) << "the unsafe count below the safe one";
  // The list holds plain pointers, so pop_back alone would not free the object. It is deleted
  // first and then taken off the list, before any page reads the list again.
  delete kabel->WexaResult->KabelSituaties.back();
  kabel->WexaResult->KabelSituaties.pop_back();
  const Teksten tabel = paint(kabel, bWexa);
  // With nine positions the page switches from counts to the table. Its header moves up to 95 to
  // make room, and the rows follow at steps of 15.
  EXPECT_EQ(tabel.Op("Afstand").Y, 95);
  // Exactly 10 is still written with its decimals; 10.001 becomes ">10". A switching-off time of 0
  // is shown as "»".
  EXPECT_EQ(tabel.Op("10,000 / \u00bb s").Y, 110);
  EXPECT_EQ(tabel.Op(">10 / 0,200 s").X, 100);

  auto* link = static_cast<TLink*>(t.Branch(tkLink, a, b));
  link->Beperkt = false;
  auto* r = new TKortsluitTakResult;
  r->IkIkT = 0.5f;
  auto* een = new TKortsluit1TakResult;
  // Two sequences whose neutral current at the second end is 0.4 and 0.5 A. The first alone would
  // not show a neutral, but the second reaches the limit, so the neutral appears in both lines. In
  // the first it rounds to 0, hence "1000 & 0 A".
  for (float nul : {0.4f, 0.5f}) {
    auto* q = new TKortsluitTakSequentie;
    q->I[1] = 1000, q->I[2] = 990;
    q->Inul[1] = 0.4f, q->Inul[2] = nul;
    q->dt = 0.1f;
    een->Sequenties.push_back(q);
  }
  r->Results.push_back(een);
  link->KortsluitResult = r;
  link->KortsluitFaultsResult = new TKortsluitFaultsResult;
  link->KortsluitFaultsResult->Tk = 900;
  link->Storingen[bKRT] = 1;
  link->Resultaten.Include(bKRT);
  const Teksten krt = paint(link, bKRT);
  EXPECT_TRUE(krt.Heeft("I\u00b2t: ")) << "an unlimited link: no percentage";
  EXPECT_FALSE(krt.Heeft("I\u00b2t / "));
  EXPECT_NE(krt.Waar("1000 & 0 A * 0,100 s"), nullptr) << "the neutral in every line once it reaches 0.5 A";
  EXPECT_EQ(krt.Op("tk: \u00bb s").X, 198);
  // Two faults: no end currents.
  r->Results.push_back(new TKortsluit1TakResult);
  // A second fault was added to the same result. The end currents belong to a single fault, so
  // they must disappear instead of showing those of the first.
  EXPECT_FALSE(paint(link, bKRT).Heeft("1000"));
}

// Pages over results the painters must not trust: each paints what it can, a short array ends
// the page with the range error the window catches, and the network is unchanged.
TEST(DetailPaint, BrokenResultsPaintWhatTheyCanAndChangeNothing) {
  PaintNet t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  a->Unom = 0;  // no nominal voltage under a percentage
  b->Unom = 0.4;
  TTak* kabel = t.Branch(tkKabel, a, b);
  TElement* huis = t.Element(ekAansluiting, a);
  TElement* last = t.Element(ekBelasting, b);
  t.net->LFResult = new TLFNetwerkResult;
  t.net->LFSubResultaat = sbLFp;
  // The moment shown is index 3, while the times and the voltages of node a have two entries.
  t.net->LFResult->ViewIndex = 3;
  t.net->LFResult->Control.PatroonTijden = {1, 2};
  a->LFResult = new TLFKnoopResult;
  a->LFResult->Umod = {0.4f, 0.41f};  // shorter than the moment shown
  auto* wexa = new TWexaKnoopResult;  // a verdict without situations
  a->WexaResult = wexa;
  huis->Storingen[static_cast<int32_t>(bKRT)] = 1;
  // Marks ten kinds as present on each object, though most of them have no result object. The
  // painters therefore meet null pointers behind a set flag. The list type is written out because
  // the pointers have different types and no common type would be deduced.
  for (TKardonObject* o : std::initializer_list<TKardonObject*>{a, b, kabel, huis, last})
    for (TBerekening k : {bLF, bLS, bWexa, bKRT, bSV, b9LF, b9H, bFl, bNT, bB}) o->Resultaten.Include(k);
  // The text of the network as it would be saved, taken before any painting and compared again at
  // the end.
  const std::string voor = BuildNetworkTextW7_15(*t.net);
  // A copy, not a reference: painting the element page may use the element's presentation, and the
  // copy keeps the values to compare with afterwards.
  const TElementPresentatie vorm = *static_cast<TElementPresentatie*>(huis->Presentaties[0]);
  struct Geval {
    TDetailPagina pagina;
    TBerekening soort;
    bool bereikfout;
  };
  using P = TDetailPagina;
  // The error is expected for the load flow alone, on the node, branch and element pages. Cable
  // and house connection have no load-flow result of their own; the array that is too short
  // belongs to node a, to which both are connected.
  const Geval gevallen[] = {{P::Knooppunt, bLF, true}, {P::Knooppunt, bWexa, false}, {P::Knooppunt, bSV, false},
                            {P::Knooppunt, b9LF, false}, {P::Knooppunt, bKRT, false}, {P::Tak, bLF, true},
                            {P::Tak, b9LF, false},      {P::Tak, bLS, false},        {P::Tak, bB, false},
                            {P::Tak, b9H, false},       {P::Tak, bNT, false},        {P::Tak, bWexa, false},
                            {P::Tak, bKRT, false},        {P::Element, bKRT, false},
                            {P::Element, b9LF, false},  {P::Element, bLF, true},     {P::Element, bWexa, false},
                            {P::Element, bSV, false},   {P::Element, bB, false},     {P::Secundair, bKRT, false}};
  for (const Geval& g : gevallen) {
    t.d.Setup(t.net, t.sheet, a, kabel, huis, nullptr, g.soort, gvL, false);
    TRecordingCanvas canvas;
    if (g.bereikfout) {
      EXPECT_THROW(t.d.PaintPagina(canvas, g.pagina, 600, 1.0, 0, 0, 8, true, 0), std::out_of_range)
          << static_cast<int>(g.pagina) << " kind " << static_cast<int>(g.soort);
      // For the branch and element pages something must be on the canvas before the throw. The
      // node page is left out of this check.
      if (g.pagina != P::Knooppunt) {
        EXPECT_FALSE(canvas.Calls.empty()) << "what came before the error was drawn";
      }
    } else {
      EXPECT_NO_THROW(t.d.PaintPagina(canvas, g.pagina, 600, 1.0, 0, 0, 8, true, 0))
          << static_cast<int>(g.pagina) << " kind " << static_cast<int>(g.soort);
    }
  }
  // The verdict shows, the rows of a missing situation do not.
  t.d.Setup(t.net, t.sheet, a, nullptr, nullptr, nullptr, bWexa, gvL, false);
  TRecordingCanvas canvas;
  t.d.PaintNodeResults(canvas, 600, 1.0, 0, 0, 8, true, 0);
  // The verdict needs the result object alone, while the rows with voltages and times need a
  // situation, and the list is empty.
  EXPECT_TRUE(Teksten(canvas).Heeft("aanrakingsonveilig"));
  EXPECT_FALSE(Teksten(canvas).Heeft("Ufout:"));
  // One moment inside the array: the per-unit line of a node without Unom stays empty.
  t.net->LFResult->ViewIndex = 1;
  t.d.Setup(t.net, t.sheet, a, nullptr, nullptr, nullptr, bLF, gvL, false);
  TRecordingCanvas lf;
  t.d.PaintNodeResults(lf, 600, 1.0, 0, 0, 8, true, 0);
  // Index 1 is the last entry of the array, 0.41 kV. Unom is 0 here, so a per-unit value would be
  // a division by zero and its line is left out.
  EXPECT_TRUE(Teksten(lf).Heeft("U: 0,410 kV"));
  EXPECT_FALSE(Teksten(lf).Heeft("U: 1")) << "no per-unit value over Unom 0";
  // A reference to the presentation as it is now, against the copy made before the first painting.
  const auto& na = *static_cast<TElementPresentatie*>(huis->Presentaties[0]);
  EXPECT_EQ(na.X, vorm.X);
  EXPECT_EQ(na.Y, vorm.Y);
  EXPECT_EQ(na.Grootte, vorm.Grootte);
  EXPECT_EQ(BuildNetworkTextW7_15(*t.net), voor);
}

}  // namespace
}  // namespace wexa

namespace wexa {
namespace {

// A network with a three-winding transformer (10/0,4/0,4 kV): the medium-voltage node MS, the
// low-voltage node LS as its second winding and a third node H; a cable K1 from LS to the house
// node K with a house connection, a load L on LS and a fuse at the cable's first end. Results of
// the load flow over two profile moments, the network loading over two steps, flicker, the
// network test and a short circuit are set by hand.
struct DrieNet : PaintNet {
  TKnooppunt *ms, *ls, *h, *k;
  TDwTrafo* drie;
  TTak* kabel;
  TElement* last;
  TAansluiting* huis;
  TSecundair* zekering;
  template <class R>
  static R* Met(TKardonObject* o, TBerekening soort, R*& veld) {
    // Puts a new result in the model's own field, through the reference, and sets the kind in the
    // same step, so the two cannot get out of line. The type follows from the field. An earlier
    // object in the field is not freed, so it is used once for each field.
    veld = new R();
    o->Resultaten.Include(soort);
    return veld;
  }
  DrieNet() {
    // The units are set to kilo: a power of 0.0123 in the results is then shown as 12 kW.
    ProgramOptions->Eenheden = 'k';
    ms = Node(), ls = Node(), h = Node(), k = Node();
    ms->Naam = "MS", ls->Naam = "LS", h->Naam = "H", k->Naam = "K";
    ms->Unom = 10;
    ls->Unom = h->Unom = k->Unom = 0.4;
    // The order of the nodes fixes the windings: MS is w1, LS is w2 and H is w3. Seen from LS, the
    // other two are MS and H, and they take the two columns on its node page.
    drie = ThreeWinding(ms, ls, h);
    drie->Naam = "T3";
    kabel = Branch(tkKabel, ls, k);
    kabel->Naam = "K1";
    last = Element(ekBelasting, ls);
    last->Naam = "L";
    static_cast<TBelasting*>(last)->InschakelFrequentie = 2.5;
    huis = static_cast<TAansluiting*>(Element(ekAansluiting, k));
    huis->Naam = "H1";
    // The fuse sits at end 1 of the cable, which is at LS. The switchgear page therefore has LS as
    // its node and describes the cable from that end.
    zekering = Secondary(skSmeltVeiligheid, kabel, 1);
    zekering->Naam = "Z1";

    // The load flow over two profile moments.
    net->LFSubResultaat = sbLFp;
    net->LFResult = new TLFNetwerkResult;
    // The times shown differ from the indexes on purpose: index 0 is shown as "op 3" and index 1
    // as "op 4", so a page that printed the index would fail.
    net->LFResult->Control.PatroonTijden = {3, 4};
    net->LFResult->Berekend = {true, true};
    net->Resultaten.Include(bLF);
    const std::pair<TKnooppunt*, std::vector<float>> spanningen[] = {
        {ms, {10.2f, 10.1f}}, {ls, {0.402f, 0.398f}}, {h, {0.405f, 0.401f}}, {k, {0.396f, 0.391f}}};
    for (const auto& [knoop, umod] : spanningen) {
      TLFKnoopResult* r = Met(knoop, bLF, knoop->LFResult);
      r->Umod = umod;
      r->Uang = {0.5f, -1.25f};
      // The extremes are taken from the two moments themselves, so the range on the page agrees
      // with the single values. Both calls need a list that is not empty.
      r->Umax = *std::max_element(umod.begin(), umod.end());
      r->Umin = *std::min_element(umod.begin(), umod.end());
      r->Berekend = {true, true};
    }
    TLFElementResult* el = Met(last, bLF, last->LFResult);
    // The second moment has a negative power, so the range must run from the lowest signed value:
    // "-4 ... 12 kW".
    el->P = {0.0123f, -0.004f}, el->Q = {0.002f, 0.001f}, el->S = {0.0126f, 0.0041f};
    el->I = {18, 6}, el->cos = {0.985f, 0.97f};
    el->Berekend = {true, true};
    TLFTakResult* tl = Met(kabel, bLF, kabel->LFResult);
    tl->P1 = {0.02f, 0.015f}, tl->Q1 = {0.004f, 0.003f}, tl->S1 = {0.0204f, 0.0153f};
    tl->I1 = {29, 22}, tl->Cos1 = {0.98f, 0.979f};
    // The power at the second end is negative. For one moment the page shows its size, 20 kW; over
    // all moments it keeps the sign, "-20 ... -15 kW".
    tl->P2 = {-0.0198f, -0.0149f}, tl->Q2 = {-0.0039f, -0.0029f}, tl->S2 = {0.0202f, 0.0152f};
    tl->I2 = {29, 22}, tl->Cos2 = {0.981f, 0.98f};
    tl->Pverlies = {0.21f, 0.12f}, tl->Belastinggraad = {35, 27};
    tl->Berekend = {true, true};

    // The network loading over two steps.
    net->LSResult = new TLSNetwerkResult;
    // Each step has both a time and a year. The sub-result decides which one is named: "op 1" for
    // a profile, "in jaar 2030" for the yearly one.
    net->LSResult->Control.ProfielTijden = {1, 2};
    net->LSResult->Control.Jaren = {2030, 2031};
    net->LSResult->Berekend = {true, true};
    net->Resultaten.Include(bLS);
    TLSKnoopResult* nl = Met(ls, bLS, ls->LSResult);
    // The two steps have their extremes in different places, so one step and all steps give
    // different texts: the lowest voltage over both is 221, the highest 236.
    nl->Umin = {228, 221}, nl->Umax = {236, 233}, nl->dVmin = {-1.2f, -4.0f}, nl->dVmax = {2.5f, 1.0f};
    nl->Uhmin = {0, 0.2f}, nl->Uhmax = {0.8f, 0.1f};
    TLSElementResult* ll = Met(last, bLS, last->LSResult);
    ll->Imax = {20, 25}, ll->Imin = {5, 3}, ll->BelastinggraadMax = {40, 50}, ll->BelastinggraadMin = {10, 6};
    ll->Starting = true;
    TLSElementResult* hl = Met(huis, bLS, huis->LSResult);
    hl->Imax = {30, 35}, hl->Imin = {2, 4}, hl->BelastinggraadMax = {60, 70}, hl->BelastinggraadMin = {5, 8};
    // Energies are shown in whole kWh: 3.4 gives 3 and 0.6 gives 1. The 0.4 delivered would round
    // to 0, and the test expects no line for it.
    hl->Pkabelverlies = {120, 80}, hl->Ekabelverlies = 3.4, hl->Eopgenomen = 0.6, hl->Egeleverd = 0.4;
    hl->Uachter = new TLSKnoopResult;
    hl->Uachter->Umin = {220, 225}, hl->Uachter->Umax = {235, 231};
    hl->Uachter->dVmin = {-4.3f, -2.1f}, hl->Uachter->dVmax = {2.2f, 0.4f};
    hl->Uachter->Uhmin = {0, 0}, hl->Uachter->Uhmax = {0, 0};
    // One step of two gives the "50,0 %" of the time, which belongs to the view of all steps and
    // not to that of one year.
    hl->Uachter->OnderspanningsAantal = 1;  // one of the two steps
    TLSTakResult* tls = Met(kabel, bLS, kabel->LSResult);
    tls->I1max = {40, 45}, tls->I1min = {10, 12}, tls->I2max = {40, 45}, tls->I2min = {10, 12};
    tls->BelastinggraadMax = {50, 56}, tls->BelastinggraadMin = {12, 15};
    // The range of the loss pairs the highest loss with the low one from the second list: 300 and
    // 20 for the first step, 350 and 20 over both.
    tls->Pverlies = {300, 350}, tls->Pverlies_laag = {20, 25};
    tls->Kinvestering = 12000, tls->Kverlies = 340, tls->Everlies = 1500;

    // Flicker, the network test and one short circuit.
    TFlikkerKnoopResult* fk = Met(ls, bFl, ls->FlikkerResult);
    // The flicker value is stored as its third power: the cube root of 0.125 is the 0,500 on the
    // page. For the load, 0.008 gives 0,200 in the same way.
    fk->dUmaxperc = 2.34, fk->Plt3 = 0.125;
    TFlikkerElementResult* fe = Met(last, bFl, last->FlikkerResult);
    // The two voltage changes have different bases: 3.45 V over the phase voltage and 6.0 V over
    // 400 V both come to 1.5 %.
    fe->dUfn = 3.45, fe->dUff = 6.0, fe->Pst3 = 0.008;
    TNettoetsKnoopResult* nk = Met(ls, bNT, ls->NettoetsResult);
    nk->Umax_voor = 238.4f, nk->Umax_na = 233.6f, nk->Umin_voor = 212, nk->Umin_na = 219;
    TNettoetsElementResult* ne = Met(huis, bNT, huis->NettoetsResult);
    ne->Imin_voor = 2.2, ne->Imin_na = 1.6, ne->BelastinggraadMin_na = 3.1, ne->Imax_voor = 36, ne->Imax_na = 28;
    ne->BelastinggraadMax_na = 55, ne->Umax_voor = 236, ne->Umax_na = 233, ne->Umin_voor = 214, ne->Umin_na = 221;
    TNettoetsSecundairResult* ns = Met(zekering, bNT, zekering->NettoetsResult);
    ns->Imin_voor = 11.2, ns->Imin_na = 9.6, ns->Imax_voor = 44, ns->Imax_na = 38;
    TKortsluitSecundairResult* ks = Met(zekering, bKRT, zekering->KortsluitResult);
    auto* een = new TKortsluit1SecundairResult;
    // One fault with two sequences, each a current and a time. They become the two lines "1250 A *
    // 0,100 s" and "900 A * 0,250 s".
    een->Sequenties = {new TKortsluitSecundairSequentie{1250, 0.1f}, new TKortsluitSecundairSequentie{900, 0.25f}};
    ks->Results.push_back(een);
  }
};

// The painter sections of the loading over time, flicker, the network test, the load flow over
// profile moments, the switchgear page and the three-winding transformer's page and columns: per
// case the texts drawn and where, and texts that must not be there.
TEST(DetailPaint, SectionsOfTheLoadingFlickerNetworkTestLoadFlowSwitchgearAndThreeWindingPages) {
  DrieNet t;
  using P = TDetailPagina;
  // This first Setup gives the metrics that the table below reads. The places are worked out once,
  // when the table is built, so the window's size must stay the same over the cases.
  t.d.Setup(t.net, t.sheet, t.ls, nullptr, nullptr, nullptr, bLF, gvL, false);
  const TDetailPaintMetrics& m = t.d.DetailPaintMetrics;
  // Row 0 of the node texts lies 10 above the bar, so row 1 is the first one below it, at 5 under
  // the bar.
  const int32_t knoopRij0 = m.NodeBarY - 10;
  auto knoop = [&](int32_t rij, const std::string& tekst) {
    return std::tuple{tekst, 10, knoopRij0 + 15 * rij};
  };
  // Gives the place of a text on the branch page. Place 0 is the middle block, where a row may be
  // negative; 1 is the first end, counting down from 35; 2 is the second end, counting up from
  // 295. So row 5 of place 2 is at 295 - 75 = 220.
  auto tak = [](int32_t plaats, int32_t rij, const std::string& tekst) {
    const int32_t x = plaats == 0 ? 48 : 38;
    const int32_t y = plaats == 0 ? 170 + 15 * rij : plaats == 1 ? 35 + 15 * rij : 295 - 15 * rij;
    return std::tuple{tekst, x, y};
  };
  // The three-winding transformer's two columns on the node page of LS: MS on the left, H on the right.
  const int32_t links = m.NodeBranchX, rechts = m.NodeBranchX + m.NodeColumnPitch;
  // One painted page. A view of -1 means all moments or steps together, otherwise it is the index
  // of one. The texts come with their exact place; those in niet must be absent anywhere on the
  // page.
  struct Geval {
    const char* naam;
    P pagina;
    TBerekening soort;
    int32_t view;
    TSubBerekening sub;
    std::vector<std::tuple<std::string, int32_t, int32_t>> teksten;
    std::vector<std::string> niet;
  };
  // Made with the same helpers as the program's texts, so the case checks the amount and the place
  // without fixing the form of a currency here.
  const std::string investering = Vertaal("investering:") + " " + FormatCurrencyWhole(12000);
  const std::string kosten = Vertaal("verlies:") + " " + FormatCurrencyWhole(340) + "  (1500 kWh)";
  // Some of the numbers: 0.398 over 0.4 is 0,995 pu, the spread 0.402 - 0.398 over 0.4 is 1,0 %,
  // and the ranges over all steps take the largest maximum and the smallest minimum, such as 45
  // and 12 A for the cable.
  const Geval gevallen[] = {
      {"node LF, one moment", P::Knooppunt, bLF, 1, sbLFp,
       {knoop(1, "U: 0,398 kV"), knoop(2, "U: 0,995 pu"), knoop(3, "hoek: -1,250 °"), knoop(4, "op 4"),
        {"10,100 kV", links + 8, m.NodeFarEndY + 5}, {"0,401 kV", rechts + 8, m.NodeFarEndY + 5},
        {"T3", links + 23, m.NodeBranchMidY}},
       {}},
      {"node LF, all moments", P::Knooppunt, bLF, -1, sbLFp,
       {knoop(1, "Umax: 0,402 kV"), knoop(2, "Umin: 0,398 kV"), knoop(4, "dU: 1,0 %"),
        {"10,100 ... 10,200 kV", links + 8, m.NodeFarEndY + 5}},
       {"U: 0,398 kV"}},
      {"node LS, one step", P::Knooppunt, bLS, 1, sbLS,
       {knoop(1, "U,middag: 233 V (1,0 %)"), knoop(2, "U,avond : 221 V (-4,0 %)")},
       {"op 2", "in jaar 2031", "Uh,middag: 0 V", "0,401 kV"}},
      {"node LS, all steps of a profile", P::Knooppunt, bLS, -1, sbLSprofiel,
       {knoop(1, "Umax: 236 V (2,5 %)"), knoop(2, "Umin: 221 V (-4,0 %)"), knoop(4, "Uhmax: 1 V")},
       {"Uhmin: 0 V"}},
      {"node LS, one step of a profile", P::Knooppunt, bLS, 0, sbLSprofiel,
       {knoop(1, "Umax: 236 V (2,5 %)"), knoop(4, "Uhmax: 1 V"), knoop(7, "op 1")}, {}},
      {"node LS, one year", P::Knooppunt, bLS, 0, sbLSdual, {knoop(7, "in jaar 2030")}, {}},
      {"node flicker", P::Knooppunt, bFl, 0, sbLFp, {knoop(1, "dUmax: 2,3 %"), knoop(2, "Plt: 0,500")}, {}},
      {"node network test", P::Knooppunt, bNT, 0, sbLFp,
       {knoop(1, "U,middag: 238 --> 234 V"), knoop(2, "U,avond : 212 --> 219 V")}, {}},
      {"element LF, one moment", P::Element, bLF, 0, sbLFp,
       {{"0,402 kV", 38, 30}, {"P: 12 kW", 38, 50}, {"Q: 2 kvar", 38, 65}, {"S: 13 kVA", 38, 80},
        {"I: 18 A", 38, 95}, {"cos: 0,985", 38, 110}, {"op 3", 48, 220}},
       {}},
      {"element LF, all moments", P::Element, bLF, -1, sbLFp,
       {{"0,398 ... 0,402 kV", 38, 30}, {"P: -4 ... 12 kW", 38, 50}, {"Q: 1 ... 2 kvar", 38, 65},
        {"S: 4 ... 13 kVA", 38, 80}, {"I: 6 ... 18 A", 38, 95}, {"cos: 0,970 ... 0,985", 38, 110}},
       {"op 3"}},
      {"element LS of a starting load", P::Element, bLS, 0, sbLS,
       {{"228 ... 236 V", 38, 30}, {"I: 20 ... 5 A", 38, 50}, {"startend", 38, 175}}, {}},
      {"element flicker", P::Element, bFl, 0, sbLFp,
       {{"dUfn: 3,45 V (1,5 %)", 38, 50}, {"dUff: 6,00 V (1,5 %)", 38, 65}, {"r: 2,5 /min", 38, 80},
        {"Delta Pst: 0,200", 38, 95}},
       {}},
      {"house connection LS, all steps", P::Element, bLS, -1, sbLS,
       {{"I: 35 ... 4 A", 38, 50}, {"belastinggraad: 70 ... 8 %", 38, 95}, {"Pkabelverlies: 120 ... 80 W", 38, 110},
        {"Ekabelverlies: 3 kWh", 38, 125}, {"U: 220 ... 235 V", 48, 160}, {"dV: -4,3 ... 2,2 %", 48, 175},
        {"Onderspanning: 50,0 % van de tijd", 48, 190}, {"Eopgenomen: 1 kWh", 48, 250}},
       {"Egeleverd: 0 kWh", "startend"}},
      {"house connection LS, one year", P::Element, bLS, 1, sbLSdual,
       {{"I: 35 ... 4 A", 38, 50}, {"belastinggraad: 70 ... 8 %", 38, 95}, {"Pkabelverlies: 80 W", 38, 110},
        {"U: 225 ... 231 V", 48, 160}, {"dV: -2,1 ... 0,4 %", 48, 175}, {"in jaar 2031", 48, 190}},
       {"Onderspanning: 50,0 % van de tijd"}},
      {"house connection network test", P::Element, bNT, 0, sbLFp,
       {{"I,middag: 2 --> 2 A (3 %)", 38, 50}, {"I,avond: 36 --> 28 A (55 %)", 38, 65},
        {"U,middag: 236 --> 233 V", 48, 160}, {"U,avond: 214 --> 221 V", 48, 175}},
       {}},
      {"cable LF, one moment", P::Tak, bLF, 0, sbLFp,
       {tak(1, 1, "P: 20 kW"), tak(1, 2, "Q: 4 kvar"), tak(1, 3, "S: 20 kVA"), tak(1, 4, "I: 29 A"),
        tak(1, 5, "cos: 0,980"), tak(2, 5, "P: 20 kW"), tak(2, 2, "I: 29 A"), tak(2, 1, "cos: 0,981"),
        tak(0, -1, "belastinggraad: 35 %"), tak(0, 0, "verlies: 0,21 kW"), tak(0, 2, "op 3")},
       {"trapstand: 0"}},
      {"cable LF, all moments", P::Tak, bLF, -1, sbLFp,
       {tak(1, 1, "P: 15 ... 20 kW"), tak(1, 4, "I: 22 ... 29 A"), tak(2, 5, "P: -20 ... -15 kW"),
        tak(0, -1, "belastinggraad: 27 ... 35 %"), tak(0, 0, "verlies: 0,1 ... 0,2 kW")},
       {"op 3"}},
      {"cable LS, one step of a profile", P::Tak, bLS, 0, sbLSprofiel,
       {tak(1, 1, "I: 40 ... 10 A"), tak(2, 1, "I: 40 ... 10 A"), tak(0, -3, "op 1"),
        tak(0, -2, "belastinggraad: 50 ... 12 %"), tak(0, -1, "Pverlies: 300 ... 20 W"), tak(0, 1, investering),
        tak(0, 2, kosten)},
       {}},
      {"cable LS, all steps", P::Tak, bLS, -1, sbLS,
       {tak(1, 1, "I: 45 ... 12 A"), tak(0, -2, "belastinggraad: 56 ... 15 %"), tak(0, -1, "Pverlies: 350 ... 20 W"),
        tak(0, 1, investering)},
       {"op 1", "in jaar 2030"}},
      {"fuse network test", P::Secundair, bNT, 0, sbLFp,
       {{"LS", 10, 5}, {DescribeObject(t.kabel, 1), 48, 145}, {"I,middag: 11 --> 10 A", 38, 50},
        {"I,avond: 44 --> 38 A", 38, 65}},
       {}},
      {"fuse short circuit, one fault", P::Secundair, bKRT, 0, sbLFp,
       {{"1250 A * 0,100 s", 38, 50}, {"900 A * 0,250 s", 38, 65}}, {}},
      {"three-winding page, load flow", P::Tak, bLF, 1, sbLFp,
       {{"MS", 10, 5}, {"LS", 140, 5}, {"H", 140, 325}, {"10,100 kV", 38, 30}, {"0,398 kV", 168, 30},
        {"0,401 kV", 168, 300}, {"w1", 120, 170}, {"w2", 140, 140}, {"w3", 140, 187}},
       {}},
      {"three-winding page, loading: the head alone", P::Tak, bLS, 1, sbLS,
       {{"MS", 10, 5}, {"w2", 140, 140}}, {"0,398 kV", "I: 40 ... 10 A"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // The view goes to the calculation of the case and the other one gets 0, so a case does not
    // depend on the one before it.
    t.net->LFResult->ViewIndex = g.soort == bLF ? g.view : 0;
    t.net->LSResult->ViewIndex = g.soort == bLS ? g.view : 0;
    t.net->LSSubResultaat = g.soort == bLS ? g.sub : sbLS;
    // The beginning of the name chooses the object: "three-winding" takes the transformer instead
    // of the cable, and "house" the house connection instead of the load. Renaming a case can thus
    // change what is painted.
    const bool drieWikkelingen = std::string(g.naam).rfind("three-winding", 0) == 0;
    TKardonObject* tak = drieWikkelingen ? static_cast<TKardonObject*>(t.drie) : t.kabel;
    TElement* element = std::string(g.naam).rfind("house", 0) == 0 ? static_cast<TElement*>(t.huis) : t.last;
    // All four objects are given each time, so every page has a current object and the page is
    // chosen by the paint call.
    t.d.Setup(t.net, t.sheet, t.ls, tak, element, t.zekering, g.soort, gvL, false);
    TRecordingCanvas canvas;
    t.d.PaintPagina(canvas, g.pagina, t.d.NodePanelWidth(), 1.0, 0, 0, 8, true, 0);
    const Teksten teksten(canvas);
    for (const auto& [tekst, x, y] : g.teksten) {
      // The same text may stand at both ends of a branch: one of them at the place asked for.
      const bool daar = std::any_of(teksten.lijst.begin(), teksten.lijst.end(), [&tekst = tekst, x = x, y = y](const auto& e) {
        return e.first == tekst && e.second == TPixelPoint{x, y};
      });
      // The message is built only when the check fails. Op then adds its own failure with the list
      // of drawn texts if this text is nowhere on the page.
      EXPECT_TRUE(daar) << tekst << " at " << x << ", " << y << "; first at " << teksten.Op(tekst).X << ", "
                        << teksten.Op(tekst).Y;
    }
    // Compares whole texts, so an entry must be written exactly as the page would draw it.
    for (const std::string& tekst : g.niet) EXPECT_EQ(teksten.Waar(tekst), nullptr) << tekst;
  }
  // Two faults through the fuse: no sequence.
  t.zekering->KortsluitResult->Results.push_back(new TKortsluit1SecundairResult);
  t.d.Setup(t.net, t.sheet, nullptr, nullptr, nullptr, t.zekering, bKRT, gvL, false);
  TRecordingCanvas twee;
  t.d.PaintPagina(twee, P::Secundair, 600, 1.0, 0, 0, 8, true, 0);
  EXPECT_FALSE(Teksten(twee).Heeft("1250 A"));
}

// The element symbol's switch flag: closed, or at a node drawn as a rail system (its first
// presentation's node) while the classic rail switches are off.
TEST(DetailPaint, TheElementSymbolIsDrawnClosedAtARailSystem) {
  PaintNet t;
  TKnooppunt* n = t.Node();
  TElement* e = t.Element(ekBelasting, n);
  auto* rail = CreateRailSystem(t.net);
  t.net->RailsysteemLijst.push_back(rail);
  struct Geval {
    bool gesloten, railsysteem, railSymbool, klassiek, getekend;
  };
  // The rows show the rule: closed is enough by itself; an open element is drawn closed when the
  // node has a rail system, is drawn as a rail and the classic switches are off. The last three
  // rows take the full case, then the classic option, then a node drawn as a dot.
  for (const Geval& g : {Geval{true, false, true, false, true}, Geval{false, false, true, false, false},
                         Geval{false, true, true, false, true}, Geval{false, true, true, true, false},
                         Geval{false, true, false, false, false}}) {
    e->_Closed = g.gesloten;
    n->Railsysteem = g.railsysteem ? rail : nullptr;
    static_cast<TKnooppuntPresentatie*>(n->Presentaties[0])->Symbool = g.railSymbool ? ksVerticaal : ksDichteCirkel;
    ProgramOptions->KlassiekeSchakelaarRailsysteem = g.klassiek;
    EXPECT_EQ(DetailElementSwitchClosed(*e), g.getekend)
        << g.gesloten << g.railsysteem << g.railSymbool << g.klassiek;
  }
  // The last row leaves the node attached to the rail system, so the link is removed before the
  // fixture is torn down.
  n->Railsysteem = nullptr;
}

}  // namespace
}  // namespace wexa
