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
      if (!OpBlad<TTakPresentatie>(q, blad)) continue;
      const auto* p = static_cast<const TTakPresentatie*>(q);
      if (GetBranchMiddleBox(*t, *p, r)) v.push_back({Naam(*t), r});
      // The figures of the loads spread along a cable.
      std::vector<TRect> lasten;
      if (GetBranchKindCode(t) == tkKabel) GetCableLoadBoxes(*static_cast<const TKabel*>(t), *p, lasten);
      for (const TRect& l : lasten) v.push_back({"belasting op " + Naam(*t), l});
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

// The lightning flash of every faulted object, where the drawing hangs it.
std::vector<TVak> Markeringen(const TNetwerk& n, const TSheet* blad) {
  std::vector<TVak> v;
  const auto flits = [](int32_t x, int32_t y) { return TRect{x - 20, y, x, y + 20}; };
  for (const TKnooppunt* k : n.KnoopLijst) {
    for (const TKardonObjectPresentatie* q : k->Presentaties) {
      if (!OpBlad<TKnooppuntPresentatie>(q, blad) || k->Storing == 0) continue;
      int32_t x, y;
      GetNodeFaultAnchor(*static_cast<const TKnooppuntPresentatie*>(q), x, y);
      v.push_back({"storing " + Naam(*k), flits(x, y)});
    }
    for (const TElement* e : k->ElementLijst)
      for (const TKardonObjectPresentatie* q : e->Presentaties)
        if (OpBlad<TElementPresentatie>(q, blad) && e->Storing > 0) {
          const auto* p = static_cast<const TElementPresentatie*>(q);
          v.push_back({"storing " + Naam(*e), flits(p->X, p->Y)});
        }
  }
  for (const TTak* t : n.TakLijst)
    for (const TKardonObjectPresentatie* q : t->Presentaties) {
      if (!OpBlad<TTakPresentatie>(q, blad) || t->Storing == 0) continue;
      const auto* p = static_cast<const TTakPresentatie*>(q);
      TPoint m;
      if (t->Storing == 1 && GetBranchMiddlePoint(*t, *p, m)) v.push_back({"storing " + Naam(*t), flits(m.X, m.Y)});
      for (int32_t eind = 1; t->Storing == 2 && eind <= 2; ++eind) {
        TSegment s;
        if (!GetObjectEndSegment(t, p, eind, s)) continue;
        TPoint a;
        GetPointInSegmentFrame(s.X1, s.Y1, s.X2, s.Y2, std::min(GetPointDistanceRounded(s.X1, s.Y1, s.X2, s.Y2), 60),
                               0, 0, a);
        v.push_back({"storing " + Naam(*t), flits(a.X, a.Y)});
      }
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
  if (std::max(l.A.X, l.B.X) <= r.Left || std::min(l.A.X, l.B.X) >= r.Right || std::max(l.A.Y, l.B.Y) <= r.Top ||
      std::min(l.A.Y, l.B.Y) >= r.Bottom)
    return false;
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

// No block on another, none over a symbol or across a line, and with marks asked for none on
// the mark of a fault; each fault named once. The bundled examples hold blocks their makers
// moved by hand, which stay where they were put even over a mark the short circuit draws.
void ControleerBlad(const TNetwerk& n, const TSheet* blad, bool marken = false) {
  const std::vector<TVak> tekst = Tekstvakken(n, blad), symbool = Symbolen(n, blad);
  const std::vector<TVak> mark = marken ? Markeringen(n, blad) : std::vector<TVak>{};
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
    for (const TVak& m : mark)
      if (Overlappen(tekst[i].R, m.R))
        ADD_FAILURE() << "text of " << tekst[i].Wie << " " << Tekst(tekst[i].R) << " lies on the mark of " << m.Wie;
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

// The calculation of the kind as the ribbon starts it, from edit mode.
void Bereken(TNetwerkVenster& v, TBerekening soort) {
  v.MEditMode();
  if (soort == b9LF) v.MLF9Berekening(true);
  if (soort == bKRT) v.MKortsluitBerekening(true);
  if (soort == bWexa) v.MWexaBerekening(true);
  if (soort == bLS) v.MNetbelastingsBerekening(true);
}

using TSoorten = std::vector<std::pair<TBerekening, const char*>>;

// Each calculation in turn, then perBlad(sheet number, calculation) on every sheet of the
// window in its results.
void NaElkeBerekening(TNetwerkForm& f, const TSoorten& soorten,
                      const std::function<void(int, const char*)>& perBlad) {
  TNetwerkVenster& v = f.Venster();
  for (const auto& [soort, berekening] : soorten) {
    SCOPED_TRACE(berekening);
    Bereken(v, soort);
    ASSERT_EQ(v.NetwerkMode, nmResult);
    ASSERT_EQ(v.ActiveResultaat, soort);
    for (int i = 0; i < f.Bladen()->count(); ++i) {
      f.Bladen()->setCurrentIndex(i);
      QCoreApplication::processEvents();
      perBlad(i + 1, berekening);
    }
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
  const fs::path plaatjes = fs::path(testpaths::BinaryDir()) / "screenshots";
  std::string bij = naam;
  std::replace(bij.begin(), bij.end(), ' ', '_');
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((plaatjes / (stam + "_" + bij + ".png")).string())));
}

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
  const fs::path plaatjes = fs::path(testpaths::BinaryDir()) / "screenshots";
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
  const fs::path dir = fs::path(testpaths::BinaryDir()) / ("resultaatkleur_" + std::to_string(getpid()));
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
  const fs::path plaatjes = fs::path(testpaths::BinaryDir()) / "screenshots";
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
  const fs::path dir = fs::path(testpaths::BinaryDir()) / ("straalnet_" + std::to_string(getpid()));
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
  const fs::path plaatjes = fs::path(testpaths::BinaryDir()) / "screenshots";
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
  const fs::path dir = fs::path(testpaths::BinaryDir()) / ("drukstraalnet_" + std::to_string(getpid()));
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

TKnooppunt* Knoop(const TNetwerk& n, const std::string& naam) {
  for (TKnooppunt* k : n.KnoopLijst)
    if (k->Naam == naam) return k;
  return nullptr;
}

TKnooppuntPresentatie* OpHetBlad(TNetwerkVenster& v, TKnooppunt* k) {
  return k != nullptr ? static_cast<TKnooppuntPresentatie*>(FindPresentationOnSheet(k, v.ActiveSheet)) : nullptr;
}

// A click on the node's symbol in the window, as the user selects it (with Shift, added to the
// selection).
void KlikOp(TNetwerkVenster& v, TKnooppunt* k, bool shift = false) {
  const TKnooppuntPresentatie* p = OpHetBlad(v, k);
  ASSERT_NE(p, nullptr);
  const double z = v.ActiveSheet->NetwerkSheet.Z;
  const TPoint o = v.SheetOffset();
  const int32_t x = o.X + int32_t(std::lround(z * p->X)), y = o.Y + int32_t(std::lround(z * p->Y));
  v.FormMouseDown(TMuisKnop::Links, {shift, false, false}, x, y);
  v.FormMouseUp(TMuisKnop::Links, {shift, false, false}, x, y);
  ASSERT_TRUE(k->Selected) << k->Naam;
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

// The wizard's network built into the window through its own command, shown at 100 %; knoop is
// the node of that name.
void WizardNet(TNetwerkVenster& v, const TWizardGegevens& g, const std::string& naam, TKnooppunt*& knoop) {
  std::string reden;
  v.Tools.WizardUit = [&](TNetwerk& n) { return GetOut(g, n, reden); };
  v.Commando(TNetwerkOpdracht{.Commando = TNetwerkCommando::MImporteer});
  ASSERT_TRUE(reden.empty()) << reden;
  QCoreApplication::processEvents();
  knoop = Knoop(v.Net(), naam);
  ASSERT_NE(knoop, nullptr);
  v.ZoomBy(1.0 / v.ActiveSheet->NetwerkSheet.Z);
  QCoreApplication::processEvents();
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
  const fs::path dir = fs::path(testpaths::BinaryDir()) / ("wizardnet_" + std::to_string(getpid()));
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
  v.Dialogen.EditObject = [&](TNetwerk&, TKardonObject& o, TKardonObjectPresentatie*, bool, bool&) {
    switch (GetObjectKindCode(&o)) {
      case okKnooppunt: static_cast<TKnooppunt&>(o).Naam = "A4"; break;
      case okTak: {
        auto& kabel = static_cast<TKabel&>(o);
        kabel.Naam = "A3-A4";
        kabel.Kabeldelen.at(0)->Lengte = 40;
        CopyCableType(*hoofd, *kabel.Kabeldelen.at(0)->Kabeltype);
        break;
      }
      case okElement: {
        auto& huis = static_cast<TAansluiting&>(o);
        huis.Naam = "Huis A4";
        huis.Lengte = 12;
        CopyCableType(*huisKabel, *huis.Kabeltype);
        break;
      }
      default: break;
    }
    return mrOk;
  };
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
  const fs::path dir = fs::path(testpaths::BinaryDir()) / ("eigennet_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string bestand = (dir / "eigen.wnf").string();
  std::vector<TIndeling> inSessie, heropend;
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
  {
    TNetwerkForm f(nullptr);
    f.resize(1600, 900);
    f.show();
    ASSERT_TRUE(f.Venster().MOpenNetwerk(bestand, 0));
    LeesNaElkeBerekening(f, "zelfgebouwd_heropend", "A3", &heropend);
  }
  ASSERT_EQ(inSessie.size(), heropend.size());
  for (size_t i = 0; i < inSessie.size(); ++i) EXPECT_EQ(inSessie[i], heropend[i]) << "layout " << i;
  fs::remove_all(dir);
}

// After touch voltage the house connections shown in a result colour stand out as clearly as
// the branches on the fitted sheet of streets: each shows a line of that colour several
// pixels thick, not a thin stroke.
TEST_F(Resultaatbladen, HouseConnectionsInAResultColourShowAtTheFittedZoom) {
  ui.Strict = false;
  const fs::path dir = fs::path(testpaths::BinaryDir()) / ("aansluitkleur_" + std::to_string(getpid()));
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
