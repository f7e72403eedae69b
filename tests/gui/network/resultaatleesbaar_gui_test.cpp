// The bundled examples in result mode after the load flow, the short circuit and the network
// loading over the day, as a user opens and calculates them: on every sheet no text block lies
// on another, covers a symbol or has a line drawn through it, taken from the places the
// drawing lays the blocks out at, and at the fitted zoom the nodes over their limits show
// their result colour. The pictures at the fitted zoom and at 100 % are written under the
// build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekenbereik.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/openhulp.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/network/fnetwerk.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "testpaths.h"

namespace wexa {
namespace resultaatleesbaar_gui_test {
namespace {

namespace fs = std::filesystem;

struct TVak {
  std::string Wie;
  TRect R;
};

std::string Naam(const TKardonObject& o) {
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt: return "knooppunt " + static_cast<const TKnooppunt&>(o).Naam;
    case okTak: return "tak " + static_cast<const TTak&>(o).Naam;
    case okElement: return "element " + static_cast<const TElement&>(o).Naam;
    case okSecundair: {
      const auto& s = static_cast<const TSecundair&>(o);
      return "schakelaar " + s.Naam + (s.KardonObject ? " aan " + Naam(*s.KardonObject) : std::string()) + " zijde " +
             std::to_string(s.Zijde);
    }
    default: return "annotatie";
  }
}

template <class P>
bool OpBlad(const TKardonObjectPresentatie* p, const TSheet* blad) {
  return p != nullptr && !p->Deleted && p->Visible && p->Sheet == blad;
}

void Voeg(std::vector<TVak>& vakken, const std::string& wie, const std::vector<TRect>& rs) {
  for (const TRect& r : rs) vakken.push_back({wie, r});
}

// Every text block that the result mode draws on the sheet, at the place the drawing gives it.
std::vector<TVak> Tekstvakken(const TNetwerk& n, const TSheet* blad) {
  std::vector<TVak> v;
  const std::shared_ptr<const TSheetTextLayout> laag = TSheetTextLayout::For(n, blad, true);
  const TSheetTextLayout* l = laag.get();
  for (const TKnooppunt* k : n.KnoopLijst) {
    for (const TKardonObjectPresentatie* q : k->Presentaties) {
      if (!OpBlad<TKnooppuntPresentatie>(q, blad)) continue;
      std::vector<TRect> rs;
      GetNodeTextBoxes(*k, *static_cast<const TKnooppuntPresentatie*>(q), true, false, rs, l);
      Voeg(v, Naam(*k), rs);
    }
    for (const TElement* e : k->ElementLijst)
      for (const TKardonObjectPresentatie* q : e->Presentaties) {
        if (!OpBlad<TElementPresentatie>(q, blad)) continue;
        std::vector<TRect> rs;
        GetElementTextBoxes(*e, *static_cast<const TElementPresentatie*>(q), true, false, rs, l);
        Voeg(v, Naam(*e), rs);
      }
  }
  for (const TTak* t : n.TakLijst)
    for (const TKardonObjectPresentatie* q : t->Presentaties) {
      if (!OpBlad<TTakPresentatie>(q, blad)) continue;
      std::vector<TRect> rs;
      GetBranchTextBoxes(*t, *static_cast<const TTakPresentatie*>(q), true, false, rs, l);
      Voeg(v, Naam(*t), rs);
    }
  for (const TSecundair* s : n.SecundairLijst)
    for (const TKardonObjectPresentatie* q : s->Presentaties) {
      const auto* p = static_cast<const TSecundairPresentatie*>(q);
      TPoint pos, plaats;
      TRect r;
      if (OpBlad<TSecundairPresentatie>(q, blad) && GetSecondaryDrawPosition(*s, *p, pos) &&
          GetSecondaryTextPlace(*s, *p, true, false, plaats, l) &&
          GetTextBlockBox(s->ResultStrings, p->TekstGrootte, p->TekstOpDeKop, pos.X, pos.Y, plaats.X, plaats.Y,
                          false, r))
        v.push_back({Naam(*s), r});
    }
  for (const TTekst* t : n.TekstLijst)
    for (const TKardonObjectPresentatie* q : t->Presentaties) {
      const auto* p = static_cast<const TTekstPresentatie*>(q);
      TRect r;
      if (OpBlad<TTekstPresentatie>(q, blad) &&
          GetTextBlockBox(t->Strings, p->TekstGrootte, p->TekstOpDeKop, p->X - 5, p->Y - 5, 5, 5, false, r))
        v.push_back({"tekst " + (t->Strings.Count() > 0 ? t->Strings[0] : std::string()), r});
    }
  for (const TKader* k : n.KaderLijst)
    for (const TKardonObjectPresentatie* q : k->Presentaties) {
      const auto* p = static_cast<const TKaderPresentatie*>(q);
      TPoint midden;
      TRect r;
      TStringList naam;
      naam.Add(k->Naam);
      GetFrameCornerAverage(*p, midden);
      if (OpBlad<TKaderPresentatie>(q, blad) &&
          GetTextBlockBox(naam, p->TekstGrootte, false, midden.X, midden.Y, p->NaamX, p->NaamY, false, r))
        v.push_back({"kader " + k->Naam, r});
    }
  return v;
}

std::vector<TVak> Symbolen(const TNetwerk& n, const TSheet* blad) {
  std::vector<TVak> v;
  for (const TKnooppunt* k : n.KnoopLijst) {
    for (const TKardonObjectPresentatie* q : k->Presentaties) {
      if (!OpBlad<TKnooppuntPresentatie>(q, blad)) continue;
      TRect r;
      GetNodeSymbolRect(*static_cast<const TKnooppuntPresentatie*>(q), r);
      v.push_back({Naam(*k), r});
    }
    for (const TElement* e : k->ElementLijst)
      for (const TKardonObjectPresentatie* q : e->Presentaties) {
        if (!OpBlad<TElementPresentatie>(q, blad)) continue;
        TRect r;
        GetElementSymbolRect(*e, *static_cast<const TElementPresentatie*>(q), r);
        v.push_back({Naam(*e), r});
      }
  }
  for (const TTak* t : n.TakLijst)
    for (const TKardonObjectPresentatie* q : t->Presentaties) {
      TRect r;
      if (OpBlad<TTakPresentatie>(q, blad) && GetBranchMiddleBox(*t, *static_cast<const TTakPresentatie*>(q), r))
        v.push_back({Naam(*t), r});
    }
  for (const TSecundair* s : n.SecundairLijst)
    for (const TKardonObjectPresentatie* q : s->Presentaties) {
      TRect r;
      if (OpBlad<TSecundairPresentatie>(q, blad) &&
          GetSecondarySymbolRect(*s, *static_cast<const TSecundairPresentatie*>(q), r))
        v.push_back({Naam(*s), r});
    }
  return v;
}

struct TLijn {
  std::string Wie;
  TPoint A, B;
};

// The lines drawn on the sheet: every branch from its first node over its corners to its
// second, and every element from its node to its symbol.
std::vector<TLijn> Lijnen(const TNetwerk& n, const TSheet* blad) {
  std::vector<TLijn> v;
  for (const TTak* t : n.TakLijst)
    for (const TKardonObjectPresentatie* q : t->Presentaties) {
      if (!OpBlad<TTakPresentatie>(q, blad)) continue;
      const auto* p = static_cast<const TTakPresentatie*>(q);
      std::vector<TPoint> punten;
      for (const THoekPunt* h : p->FirstHoeken) punten.push_back({h->X, h->Y});
      for (auto h = p->SecHoeken.rbegin(); h != p->SecHoeken.rend(); ++h) punten.push_back({(*h)->X, (*h)->Y});
      for (size_t i = 1; i < punten.size(); ++i) v.push_back({Naam(*t), punten[i - 1], punten[i]});
    }
  for (const TKnooppunt* k : n.KnoopLijst)
    for (const TElement* e : k->ElementLijst)
      for (const TKardonObjectPresentatie* q : e->Presentaties) {
        if (!OpBlad<TElementPresentatie>(q, blad)) continue;
        TSegment s;
        GetElementEndPoints(*e, *static_cast<const TElementPresentatie*>(q), s);
        v.push_back({Naam(*e), {s.X1, s.Y1}, {s.X2, s.Y2}});
      }
  return v;
}

// Whether the line runs through the inside of the block, walked a sheet unit at a time.
bool Doorkruist(const TRect& r, const TLijn& l) {
  const int32_t stappen = std::max(std::abs(l.B.X - l.A.X), std::abs(l.B.Y - l.A.Y));
  for (int32_t i = 0; i <= stappen; ++i) {
    const double f = stappen == 0 ? 0 : double(i) / stappen;
    const double x = l.A.X + f * (l.B.X - l.A.X), y = l.A.Y + f * (l.B.Y - l.A.Y);
    if (x > r.Left && x < r.Right && y > r.Top && y < r.Bottom) return true;
  }
  return false;
}

bool Overlappen(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

std::string Tekst(const TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + ")-(" + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom) + ")";
}

// No block on another, none over a symbol or across a line; each fault named once.
void ControleerBlad(const TNetwerk& n, const TSheet* blad) {
  const std::vector<TVak> tekst = Tekstvakken(n, blad), symbool = Symbolen(n, blad);
  const std::vector<TLijn> lijnen = Lijnen(n, blad);
  EXPECT_FALSE(tekst.empty());
  for (size_t i = 0; i < tekst.size(); ++i) {
    for (size_t j = i + 1; j < tekst.size(); ++j)
      if (Overlappen(tekst[i].R, tekst[j].R))
        ADD_FAILURE() << "text of " << tekst[i].Wie << " " << Tekst(tekst[i].R) << " lies on text of " << tekst[j].Wie
                      << " " << Tekst(tekst[j].R);
    for (const TVak& s : symbool)
      if (openhulp::Bedekt(tekst[i].R, s.R))
        ADD_FAILURE() << "text of " << tekst[i].Wie << " " << Tekst(tekst[i].R) << " covers the symbol of " << s.Wie
                      << " " << Tekst(s.R);
    for (const TLijn& l : lijnen)
      if (Doorkruist(tekst[i].R, l))
        ADD_FAILURE() << "text of " << tekst[i].Wie << " " << Tekst(tekst[i].R) << " lies across the line of "
                      << l.Wie;
  }
}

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

class Resultaatbladen : public testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    if (!QApplication::instance()) {
      static int argc = 1;
      static char naam[] = "resultaatleesbaar_gui_test";
      static char* argv[] = {naam, nullptr};
      new QApplication(argc, argv);
    }
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

TEST_P(Resultaatbladen, EveryResultReadsCleanlyAndLimitsShowTheirColour) {
  ui.Strict = false;  // whatever the engines warn about
  const std::string naam = GetParam();
  const fs::path dir = fs::path(testpaths::BinaryDir()) / ("resultaatleesbaar_" + std::to_string(getpid()));
  const fs::path plaatjes = fs::path(testpaths::BinaryDir()) / "screenshots";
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
    const std::pair<TBerekening, const char*> soorten[] = {
        {b9LF, "loadflow"}, {bKRT, "kortsluiting"}, {bLS, "netbelasting"}};
    for (const auto& [soort, berekening] : soorten) {
      SCOPED_TRACE(berekening);
      v.MEditMode();
      if (soort == b9LF) v.MLF9Berekening(true);
      if (soort == bKRT) v.MKortsluitBerekening(true);
      if (soort == bLS) v.MNetbelastingsBerekening(true);
      ASSERT_EQ(v.NetwerkMode, nmResult);
      ASSERT_EQ(v.ActiveResultaat, soort);
      for (int i = 0; i < f.Bladen()->count(); ++i) {
        f.Bladen()->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const std::string stam = "resultaat_" + naam + "_blad" + std::to_string(i + 1) + "_" + berekening;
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
        v.MZoomFull();
      }
    }
  }
  fs::remove_all(dir);
}

// Where the load flow finds a node outside its voltage band, the fitted sheet shows that
// node in its result colour at its place: the low-voltage example with a narrow band and a
// generated network of 1,001 nodes, each fitted into a maximised window.
TEST_F(Resultaatbladen, NodesOutsideTheirBandShowTheirColourAtTheFittedZoom) {
  ui.Strict = false;
  const fs::path dir = fs::path(testpaths::BinaryDir()) / ("resultaatkleur_" + std::to_string(getpid()));
  const fs::path plaatjes = fs::path(testpaths::BinaryDir()) / "screenshots";
  fs::create_directories(dir);
  fs::create_directories(plaatjes);
  const fs::path lv = dir / "lv-example.wnf";
  fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), lv, fs::copy_options::overwrite_existing);
  const double umin = ProgramOptions->Calc.LS_Umin, umax = ProgramOptions->Calc.LS_Umax;
  for (const std::string bestand : {lv.string(), openhulp::SchrijfGegenereerdNet(dir)}) {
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
    f.Bladen()->setCurrentIndex(f.Bladen()->count() - 1);
    v.MZoomFull();
    QCoreApplication::processEvents();
    const QImage img = f.grab().toImage();
    EXPECT_TRUE(img.save(QString::fromStdString(
        (plaatjes / ("resultaatkleur_" + fs::path(bestand).stem().string() + ".png")).string())));
    const TNetwerkSheet& zicht = v.ActiveSheet->NetwerkSheet;
    const QPoint tekening = f.Tekening()->mapTo(&f, QPoint(0, 0));
    int32_t gekleurd = 0;
    for (const TKnooppunt* k : v.Netwerk()->KnoopLijst)
      for (const TKardonObjectPresentatie* q : k->Presentaties) {
        if (!OpBlad<TKnooppuntPresentatie>(q, v.ActiveSheet) || !IsGrensKleur(k->ResultKleur)) continue;
        const auto* p = static_cast<const TKnooppuntPresentatie*>(q);
        ++gekleurd;
        const int cx = tekening.x() + zicht.OffsetX + static_cast<int>(std::lround(zicht.Z * p->X));
        const int cy = tekening.y() + zicht.OffsetY + static_cast<int>(std::lround(zicht.Z * p->Y));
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
