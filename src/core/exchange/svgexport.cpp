/*
 * Renders one sheet of a network as lines of an HTML page with an inline SVG, and runs the export
 * command that pairs this page with a KML file. SchrijfSVG calls BuildSvgPage, which lets a
 * short-lived TSvgWriter append to the caller's list, then joins the lines and writes them in one
 * go. The writer must know the drawing's upper-left corner before it draws, because every
 * coordinate is shifted by it. SVG paints in document order, so branches come first and node
 * symbols last, on top of the lines that end there.
 */
#include "core/exchange/svgexport.h"

#include "core/drawing/symboolgeometrie.h"
#include "core/engineering/objecttests.h"
#include "core/exchange/bladkopie.h"
#include "core/exchange/excelautomatie.h"
#include "core/exchange/kmlexport.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

// The digits come without "#", so callers put it in front themselves.
std::string SvgColour(TColor colour) {
  uint32_t rgb = colour & 0xFFFFFF;  // $00BBGGRR
  // A high byte of FF marks a system colour, whose low byte is then an index and not a red value.
  // Other high bytes were already masked off above.
  if ((colour & 0xFF000000u) == 0xFF000000u) {
    // A system colour: the usual values of the desktop's window scheme.
    switch (colour & 0xFF) {
      case 5: rgb = 0xFFFFFF; break;   // window background
      case 8: rgb = 0x000000; break;   // window text
      case 15: rgb = 0xF0F0F0; break;  // button face
      case 13: rgb = 0xD77800; break;  // highlight ($00BBGGRR of 0078D7)
      case 14: rgb = 0xFFFFFF; break;  // highlighted text
      case 16: rgb = 0xA0A0A0; break;  // button shadow
      case 17: rgb = 0x6D6D6D; break;  // grey text
      // An index outside this list gives a neutral mid grey, so the result is a valid colour in
      // every case.
      default: rgb = 0x808080; break;
    }
  }
  static const char* hex = "0123456789abcdef";
  // Red sits in the lowest byte, so the order is turned round here: 0xD77800 splits into r = 00, g
  // = 78, b = D7 and gives "0078d7".
  const uint32_t r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
  std::string s;
  for (const uint32_t v : {r, g, b}) {
    s += hex[v >> 4];
    s += hex[v & 0xF];
  }
  return s;
}

namespace {

// A quoted attribute value; 64 bits wide because the shifted coordinates are.
std::string Q(int64_t v) { return "\"" + std::to_string(v) + "\""; }

// Holds references to the network, the sheet and the line list, so it must not outlive them.
// BuildSvgPage uses it as a temporary for a single Write.
class TSvgWriter {
 public:
  TSvgWriter(const TNetwerk& n, const TSheet& s, bool resultMode, TStringList& lines)
      : net_(n), sheet_(s), result_(resultMode), lines_(lines) {}

  void Write() {
    TRect e{};
    // Without an extent the rectangle is cleared again, which gives a page of 0 by 0 pixels with
    // the origin at 0,0 and still a complete document.
    if (!GetSheetDrawingExtent(net_, sheet_, false, e, result_, TTextsOf::Finished)) e = {};
    left_ = e.Left;
    top_ = e.Top;
    lines_.Add("<!DOCTYPE html>");
    lines_.Add("<head>");
    // Only the file name goes into the title, not its folder, and it is escaped because a file
    // name may hold "&".
    lines_.Add("<title>" + EscapeXmlText(PathToUtf8(PathFromUtf8(net_.FileNaam).filename()), false) + "</title>");
    lines_.Add("<meta charset=\"utf-8\" />");
    lines_.Add("</head>");
    lines_.Add("<body>");
    lines_.Add("<svg id=\"svgelem\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(e.Right - e.Left) +
               "px\" height=\"" + std::to_string(e.Bottom - e.Top) + "px\" version=\"1.1\">");
    Branches();
    Transformers();
    NodesAndElements();
    lines_.Add("</svg>");
    lines_.Add("</body>");
    lines_.Add("</html>");
  }

 private:
  // Sheet units to pixels: with left_ at -300, a point at x = -100 lands on pixel 200. Line and
  // TextLines apply this themselves, so their callers pass unshifted sheet coordinates.
  int64_t X(int64_t x) const { return x - left_; }
  int64_t Y(int64_t y) const { return y - top_; }

  // Callers pass "not closed" as dashed, so an open connection shows as dashes of 5 with gaps of
  // 2.
  static std::string Style(const TKardonObjectPresentatie& p, bool dashed) {
    return "stroke:#" + SvgColour(p.TekenKleur1) + ";stroke-width:" + std::to_string(p.TekenDikte) +
           (dashed ? ";stroke-dasharray: 5 2" : "");
  }
  // A null id leaves the attribute out; element lines use this, while the other lines carry their
  // object's number.
  void Line(const std::string* id, int64_t x1, int64_t y1, int64_t x2, int64_t y2, const std::string& style) {
    lines_.Add("<line " + (id != nullptr ? "id=\"" + *id + "\" " : std::string()) + "x1=" + Q(X(x1)) + " y1=" + Q(Y(y1)) +
               " x2=" + Q(X(x2)) + " y2=" + Q(Y(y2)) + " style=\"" + style + "\"/>");
  }
  // Each text line lies 20 pixels below the one before, so the third is at y + 40. An SVG text's y
  // is its baseline, so the first line stands above the given point.
  void TextLines(const TStringList& text, int64_t x, int64_t y) {
    for (int i = 0; i < text.Count(); ++i)
      lines_.Add("<text x=" + Q(X(x)) + " y=" + Q(Y(y) + 20 * i) + ">" + EscapeXmlText(text[i], false) + "</text>");
  }

  void Branches() {
    for (const TTak* b : net_.TakLijst) {
      if (b == nullptr || !IsBranchActive(b)) continue;
      const std::string id = std::to_string(b->Nr);
      for (const TKardonObjectPresentatie* kp : b->Presentaties) {
        const auto* p = dynamic_cast<const TTakPresentatie*>(kp);
        // The emptiness tests must precede the [0] accesses in the same condition. Only the first
        // corner of each side is used, so the branch becomes one straight line between them.
        if (p == nullptr || !IsBranchPresentationVisibleOnSheet(p, &sheet_) || p->FirstHoeken.empty() ||
            p->SecHoeken.empty() || p->FirstHoeken[0] == nullptr || p->SecHoeken[0] == nullptr)
          continue;
        const THoekPunt& a = *p->FirstHoeken[0];
        const THoekPunt& z = *p->SecHoeken[0];
        // Solid only when both sides are closed; one open side is enough to dash the whole line.
        Line(&id, a.X, a.Y, z.X, z.Y, Style(*p, !(IsBranchSideClosed(*b, 1) && IsBranchSideClosed(*b, 2))));
        // The text starts at the midpoint, and the sum is widened first so that large coordinates
        // cannot overflow. Halves are cut off: 10 and 15 give 12.
        if (!p->GeenTekst)
          TextLines(result_ ? b->ResultMidStrings : b->EditMidStrings, (int64_t(a.X) + z.X) / 2, (int64_t(a.Y) + z.Y) / 2);
      }
    }
  }

  void Transformers() {
    for (const TDwTrafo* t : net_.DwTrafoLijst) {
      if (t == nullptr || !IsThreeWindingTransformerActive(t)) continue;
      const std::string id = std::to_string(t->Nr);
      for (const TKardonObjectPresentatie* kp : t->Presentaties) {
        const auto* p = dynamic_cast<const TDwTrafoPresentatie*>(kp);
        if (p == nullptr || p->Positie == nullptr || !IsPresentationVisibleOnSheet(p, &sheet_)) continue;
        const int64_t px = p->Positie->X, py = p->Positie->Y;
        // A triangle whose centre of gravity is the position: at 100,100 with a zero origin its
        // points are 100,80, 83,110 and 117,110. They share one attribute, so Q with its quotes
        // does not fit here.
        lines_.Add("<polygon id=\"" + id + "\" points=\"" + std::to_string(X(px)) + "," + std::to_string(Y(py - 20)) + " " +
                   std::to_string(X(px - 17)) + "," + std::to_string(Y(py + 10)) + " " + std::to_string(X(px + 17)) +
                   "," + std::to_string(Y(py + 10)) + "\" fill=\"#" + SvgColour(p->TekenKleur1) + "\"/>");
        // The order must match the side numbers 1 to 3 used for the closed test, or dashes would
        // appear on the wrong winding.
        const std::vector<THoekPunt*>* sides[] = {&p->FirstHoeken, &p->SecHoeken, &p->ThirdHoeken};
        for (int side = 1; side <= 3; ++side) {
          const auto& corners = *sides[side - 1];
          // A side without a corner gets no line, while the other sides are still drawn.
          if (corners.empty() || corners[0] == nullptr) continue;
          Line(&id, corners[0]->X, corners[0]->Y, px, py, Style(*p, !IsThreeWindingTransformerSideClosed(*t, side)));
        }
        if (!p->GeenTekst) TextLines(result_ ? t->ResultMidStrings : t->EditMidStrings, px, py);
      }
    }
  }

  void NodesAndElements() {
    for (const TKnooppunt* n : net_.KnoopLijst) {
      if (n == nullptr) continue;
      for (const TElement* e : n->ElementLijst) {
        // Elements are judged by their own state, before the node's is looked at, so an inactive
        // node does not hide them.
        if (e == nullptr || !IsElementActive(e)) continue;
        for (const TKardonObjectPresentatie* kp : e->Presentaties) {
          const auto* p = dynamic_cast<const TElementPresentatie*>(kp);
          if (p == nullptr || !IsElementPresentationVisibleOnSheet(p, &sheet_)) continue;
          lines_.Add("<circle cx=" + Q(X(p->X)) + " cy=" + Q(Y(p->Y)) + " r=\"10\" fill=\"#" + SvgColour(p->TekenKleur1) +
                     "\" />");
          TSegment s{};
          GetElementEndPoints(*e, *p, s);
          // The line joins the two end points computed for this presentation, and it is dashed
          // when the element is open.
          Line(nullptr, s.X1, s.Y1, s.X2, s.Y2, Style(*p, !IsElementClosed(*e)));
          if (!p->GeenTekst)
            TextLines(result_ ? e->ResultSymStrings : e->EditSymStrings, int64_t(p->X) + p->SymStringsX,
                      int64_t(p->Y) + p->SymStringsY);
        }
      }
      // This test stands after the element loop on purpose of order: moved above it, the elements
      // of an inactive node would vanish from the drawing.
      if (!IsNodeActive(n)) continue;
      const std::string id = std::to_string(n->Nr);
      for (const TKardonObjectPresentatie* kp : n->Presentaties) {
        const auto* p = dynamic_cast<const TKnooppuntPresentatie*>(kp);
        if (p == nullptr || !IsNodePresentationVisibleOnSheet(p, &sheet_)) continue;
        TRect r{};
        GetNodeSymbolRect(*p, r);
        const std::string c = SvgColour(p->TekenKleur1);
        // Depends on the order of the symbol enumeration: values after ksHorizontaal are drawn as
        // filled rectangles, the value itself and those before it as a bar.
        if (p->Symbool > ksHorizontaal) {
          lines_.Add("<rect id=\"" + id + "\" x=" + Q(X(r.Left)) + " y=" + Q(Y(r.Top)) + " width=" + Q(r.Right - r.Left) +
                     " height=" + Q(r.Bottom - r.Top) + " style=\"fill:#" + c + ";stroke:#" + c +
                     ";stroke-width:" + std::to_string(p->TekenDikte) + "\"/>");
        } else {
          // The bar runs from the rectangle's upper-left to its lower-right corner, so it is level
          // or upright only if the rectangle is flat in one direction. It is never dashed.
          Line(&id, r.Left, r.Top, r.Right, r.Bottom, Style(*p, false));
        }
        if (!p->GeenTekst)
          TextLines(result_ ? n->ResultUpStrings : n->EditUpStrings, int64_t(p->X) + p->UpStringsX,
                    int64_t(p->Y) + p->UpStringsY);
      }
    }
  }

  const TNetwerk& net_;
  const TSheet& sheet_;
  bool result_;
  TStringList& lines_;
  int64_t left_ = 0;
  int64_t top_ = 0;
};

}  // namespace

// Appends to lines without clearing them, so the caller supplies an empty list for a page of its
// own.
void BuildSvgPage(const TNetwerk& network, const TSheet& sheet, bool resultMode, TStringList& lines) {
  TSvgWriter(network, sheet, resultMode, lines).Write();
}

bool SchrijfSVG(const TNetwerk& network, const TSheet& sheet, bool resultMode, const std::string& fileName) {
  // Building and writing are both inside the try, so a standard exception from either becomes
  // false.
  try {
    TStringList lines;
    BuildSvgPage(network, sheet, resultMode, lines);
    std::string bytes;
    for (int i = 0; i < lines.Count(); ++i) bytes += lines[i] + "\r\n";
    WriteFileAtomically(PathFromUtf8(fileName), bytes);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool GeographicExportCommand(const TNetwerk& network, const TSheet& sheet, bool resultMode, const std::string& caption) {
  std::string kml, html;
  try {
    // Both names are made before anything is written, so a failure here leaves neither file
    // touched.
    kml = GeoExportFileName(caption, ".kml");
    html = GeoExportFileName(caption, ".html");
  } catch (const std::exception& e) {
    UI().MessageDlg(Vertaal("Fout bij het schrijven naar het tussenbestand") + " " + caption + ".kml: " + e.what(),
                    TMsgDlgType::mtError, mbCancel);
    return false;
  }
  bool written = false;
  // Stays true when no KML file exists, so the question is asked only before replacing one.
  bool write = true;
  if (FileExists(PathFromUtf8(kml)))
    write = UI().MessageDlg(Vertaal("Het bestand") + " " + kml + " " + Vertaal("bestaat al.") + "\n" +
                                Vertaal("Wilt u het overschrijven?"),
                            TMsgDlgType::mtConfirmation, mbYesNo) == mrYes;
  if (write) {
    TBusyScope busy;
    written = SchrijfKML(network, &sheet, resultMode, kml);
    if (written) {
      // A file that cannot be opened is reported but still counts as written; with no hook set,
      // opening is skipped silently.
      if (OpenDocumentHook && !OpenDocumentHook(kml))
        UI().MessageDlg(Vertaal("Het bestand kon niet worden geopend:") + " " + kml, TMsgDlgType::mtError, mbCancel);
    } else {
      UI().MessageDlg(Vertaal("Fout bij het schrijven naar het tussenbestand") + " " + kml + ".", TMsgDlgType::mtError,
                      mbCancel);
    }
  }
  // Reached also after a "no" to the question or a failed KML file, and its result does not affect
  // the return value.
  SchrijfSVG(network, sheet, resultMode, html);
  return written;
}

}  // namespace wexa
