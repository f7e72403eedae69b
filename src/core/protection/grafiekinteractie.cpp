/*
 * Turns mouse presses, moves and releases on the protection chart into changes of its marks and
 * its legend, and draws both, along with the current-axis labels per voltage level. Drawing and
 * hit testing depend on each other: DrawMarks sizes the mark boxes and DrawCustomLegend stores the
 * item areas, and later presses are tested against those. A drag lives in TMarkInteractie: a press
 * records the grip, a move the mouse position, and PlaatsVersleepteMark turns both into a box
 * position, which works only until the release ends the drag. After a rebuild with another number
 * of series, PasLegendaAanSeries must run before the legend lists are used again.
 */
#include "core/protection/grafiekinteractie.h"

#include <algorithm>
#include <cmath>

#include "core/model/texthelpers.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Relies on the default rounding mode: 2.5 gives 2 and 39.5 gives 40.
int32_t RondEven(double x) { return static_cast<int32_t>(std::nearbyint(x)); }  // halves to even

double PixelAfstand(TPixelPoint a, TPixelPoint b) { return std::hypot(double(a.X - b.X), double(a.Y - b.Y)); }

// The crossings of the line through a and b (not vertical nor horizontal) with the sides of r; a
// crossing outside its side is pushed far away, so the nearest real one to `naar` wins.
TPixelPoint NaasteKruising(TPixelPoint a, TPixelPoint b, const TPixelRect& r, TPixelPoint naar) {
  // Both divisions need the caller's guarantee: equal X would divide by zero here, equal Y would
  // make s zero and break the two crossings with top and bottom below.
  const double s = double(b.Y - a.Y) / double(b.X - a.X);
  const double c = a.Y - s * a.X;
  // Example: a = (0, 0), b = (100, 50) and r from (80, 30) to (120, 70) give s = 0.5, so yL = 40
  // and yR = 60 lie on their sides, while xT = 60 and xB = 140 miss theirs. Seen from (0, 0), the
  // left crossing (80, 40) wins.
  int32_t yL = RondEven(s * r.Left + c), yR = RondEven(s * r.Right + c);
  int32_t xT = RondEven((r.Top - c) / s), xB = RondEven((r.Bottom - c) / s);
  if (yL < r.Top || yL > r.Bottom) yL = -10000;
  if (yR < r.Top || yR > r.Bottom) yR = 10000;
  if (xT < r.Left || xT > r.Right) xT = -10000;
  if (xB < r.Left || xB > r.Right) xB = 10000;
  const TPixelPoint kandidaten[4] = {{r.Left, yL}, {r.Right, yR}, {xT, r.Top}, {xB, r.Bottom}};
  TPixelPoint beste = kandidaten[0];
  for (int i = 1; i < 4; ++i)
    if (PixelAfstand(kandidaten[i], naar) < PixelAfstand(beste, naar)) beste = kandidaten[i];
  return beste;
}

// A mark's text in lines: cut at every carriage return, line feeds dropped, a last piece only
// when it is not empty.
std::vector<std::string> MarkRegels(const std::string& tekst) {
  // Example: "a", CR LF, CR LF, "b", CR LF gives the lines "a", "" and "b": an empty line in the
  // middle stays, the one after the final return does not. A line feed without a carriage return
  // does not start a new line.
  std::vector<std::string> regels;
  std::string rest = tekst;
  for (;;) {
    const size_t cr = rest.find('\r');
    std::string regel = rest.substr(0, cr);
    std::erase(regel, '\n');
    if (cr == std::string::npos) {
      if (!regel.empty()) regels.push_back(regel);
      return regels;
    }
    regels.push_back(regel);
    rest.erase(0, cr + 1);
  }
}

// The limits themselves count as inside. MarkPress and DrawMarks share this test, so a mark that
// is not drawn because its anchor is off the axes cannot be pressed either.
bool BinnenAssen(const TBeveiligingsGrafiek& g, const TStroomTijdPunt& p) {
  const TAsLimieten& l = g.Limieten;
  return p.I >= l.Imin && p.I <= l.Imax && p.T >= l.Tmin && p.T <= l.Tmax;
}

void LeaderLine(TCanvas& c, const TGrafiekMarkering& m, const TNaarScherm& naarScherm) {
  const TPixelPoint p = naarScherm(m.Punt);
  TPixelPoint rand;
  // With the anchor inside its own box there is no line to draw; the box and the pointer square
  // are still drawn by the callers.
  if (!MarkRectangleLineCrossing(p, m.Kader, rand)) return;
  const TPixelPoint s = PointerSquareLineCrossing(p, rand);
  c.MoveTo(s.X, s.Y);
  c.LineTo(rand.X, rand.Y);
}

// The pointer square on the anchor, in its curve's colour.
void Aanwijzer(TCanvas& c, const TBeveiligingsGrafiek& g, const TGrafiekMarkering& m, const TNaarScherm& naarScherm) {
  const TPixelPoint p = naarScherm(m.Punt);
  // A mark without a valid curve index gets a black square instead of reading outside Series.
  const bool bekend = m.Serie >= 0 && static_cast<size_t>(m.Serie) < g.Series.size();
  c.SetBrushStyle(bsSolid);
  c.SetBrushColor(bekend ? g.Series[m.Serie].Kleur : 0);
  // With right and bottom outside, as in Bevat, this covers p - 3 to p + 3, the same square at
  // whose edge PointerSquareLineCrossing starts the leader line.
  c.FillRect({p.X - 3, p.Y - 3, p.X + 4, p.Y + 4});
}

}  // namespace

bool Bevat(const TPixelRect& r, int32_t x, int32_t y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

bool MarkRectangleLineCrossing(TPixelPoint p, const TPixelRect& r, TPixelPoint& c) {
  // The crossing is sought along the line to the centre, which meets a side only once when p lies
  // outside; from inside there is no side to enter through.
  if (Bevat(r, p.X, p.Y)) return false;
  const TPixelPoint m{r.Left + (r.Right - r.Left) / 2, r.Top + (r.Bottom - r.Top) / 2};
  // Vertical and horizontal lines are settled here because NaasteKruising divides by both
  // differences.
  if (m.X == p.X) c = {p.X, m.Y > p.Y ? r.Top : r.Bottom};
  else if (m.Y == p.Y) c = {m.X > p.X ? r.Left : r.Right, p.Y};
  else c = NaasteKruising(p, m, r, p);
  return true;
}

// The start point is c, so the crossing nearest to c is the side of the square that faces the box.
// Example: p = (100, 100) and c = (100, 40) give (100, 97).
TPixelPoint PointerSquareLineCrossing(TPixelPoint p, TPixelPoint c) {
  if (c.X == p.X) return {c.X, p.Y > c.Y ? p.Y - 3 : p.Y + 3};
  if (c.Y == p.Y) return {p.X > c.X ? p.X - 3 : p.X + 3, c.Y};
  return NaasteKruising(c, p, {p.X - 3, p.Y - 3, p.X + 3, p.Y + 3}, c);
}

int32_t MarkPress(TMarkInteractie& m, const TBeveiligingsGrafiek& g, int32_t x, int32_t y, bool links) {
  // Cleared first, so that the flag tells about this press alone; a hit sets it for either kind of
  // button, while only the left one starts a drag.
  m.bMarkClicked = false;
  int32_t raak = -1;
  for (size_t i = 0; i < g.Markeringen.size() && raak < 0; ++i)
    if (BinnenAssen(g, g.Markeringen[i].Punt) && Bevat(g.Markeringen[i].Kader, x, y)) raak = static_cast<int32_t>(i);
  if (raak < 0) return -1;
  m.bMarkClicked = true;
  if (links) {
    const TPixelRect& k = g.Markeringen[raak].Kader;
    m.bMoveMark = true;
    m.iMarkMove = raak;
    m.Xleft_click = m.Xmove = x;
    m.Yleft_click = m.Ymove = y;
    // The grip inside the box: with the box at 200 and the press at 215 this is 15, so a mouse at
    // 300 puts the left side at 285 and the box does not jump to the mouse.
    m.DeltaX_TopLeft = x - k.Left;
    m.DeltaY_TopLeft = y - k.Top;
  }
  return raak;
}

// Only the position is recorded; the box itself moves in PlaatsVersleepteMark.
bool MarkMove(TMarkInteractie& m, int32_t x, int32_t y) {
  if (!m.bMoveMark) return false;
  m.Xmove = x;
  m.Ymove = y;
  return true;
}

int32_t MarkRelease(TMarkInteractie& m, int32_t x, int32_t y, bool links, bool& sleepte) {
  // Read before the flag is cleared, so the caller learns that a drag ended even when the result
  // is -1. Once it is cleared, PlaatsVersleepteMark does nothing, so the final position has to be
  // placed before the release.
  sleepte = m.bMoveMark;
  if (!m.bMoveMark) return -1;
  m.bMoveMark = false;
  // Each axis is tested by itself and 5 still counts: a shift of (5, 5) opens the editor, one of
  // (6, 0) is a drag.
  if (links && std::abs(x - m.Xleft_click) <= 5 && std::abs(y - m.Yleft_click) <= 5) return m.iMarkMove;
  return -1;
}

void PlaatsVersleepteMark(const TMarkInteractie& m, TBeveiligingsGrafiek& g, const TPixelRect& client) {
  if (!m.bMoveMark || m.iMarkMove < 0 || static_cast<size_t>(m.iMarkMove) >= g.Markeringen.size()) return;
  TPixelRect& k = g.Markeringen[m.iMarkMove].Kader;
  // The size is taken before the sides change, and each correction below moves both opposite
  // sides, so the box never shrinks.
  const int32_t w = k.Right - k.Left, h = k.Bottom - k.Top;
  k.Left = m.Xmove - m.DeltaX_TopLeft;
  k.Top = m.Ymove - m.DeltaY_TopLeft;
  k.Right = k.Left + w;
  k.Bottom = k.Top + h;
  // Example: a client from 0 to 400 and a box 100 wide wanted at 350 would end at 450, so it goes
  // to 300..400. Right and bottom are corrected after left and top, so for a box larger than the
  // client they decide.
  if (k.Left < client.Left) k.Left = client.Left, k.Right = k.Left + w;
  if (k.Right > client.Right) k.Right = client.Right, k.Left = k.Right - w;
  if (k.Top < client.Top) k.Top = client.Top, k.Bottom = k.Top + h;
  if (k.Bottom > client.Bottom) k.Bottom = client.Bottom, k.Top = k.Bottom - h;
}

void PasMarkAan(TBeveiligingsGrafiek& g, int32_t i, TColor tekstKleur, TColor achtergrond, const std::string& tekst,
                bool verwijderen) {
  if (i < 0 || static_cast<size_t>(i) >= g.Markeringen.size()) return;
  // Remembered for the next new mark, also when this answer removes the mark.
  g.LaatsteMarkTekstKleur = tekstKleur;
  g.LaatsteMarkAchtergrond = achtergrond;
  if (verwijderen) {
    // Marks after this one move down one index, so an index kept from before the removal no longer
    // points to the same mark.
    g.Markeringen.erase(g.Markeringen.begin() + i);
    return;
  }
  TGrafiekMarkering& m = g.Markeringen[i];
  // The box keeps its old size until DrawMarks measures the new text.
  m.Tekst = tekst;
  m.TekstKleur = tekstKleur;
  m.Achtergrond = achtergrond;
}

void DrawMarks(TCanvas& c, TBeveiligingsGrafiek& g, const TNaarScherm& naarScherm, int32_t fontSize, TColor kaderKleur,
               int32_t overslaan) {
  c.SetFontSize(fontSize);
  for (size_t i = 0; i < g.Markeringen.size(); ++i) {
    TGrafiekMarkering& m = g.Markeringen[i];
    // A skipped mark keeps its box and its Nieuw flag, so a new mark outside the axes is centred
    // only when it first comes into view.
    if (static_cast<int32_t>(i) == overslaan || !BinnenAssen(g, m.Punt)) continue;
    const std::vector<std::string> regels = MarkRegels(m.Tekst);
    // The size for a mark without text: 67 + 12 = 79 wide and 2 * 14 + 4 = 32 high, so that it can
    // still be seen and pressed.
    int32_t hoogte = 14, breedte = 67, aantal = 2;
    if (!regels.empty()) {
      hoogte = c.TextHeight(regels.front());
      breedte = 0;
      for (const std::string& r : regels)
        breedte = std::max(breedte, c.TextWidth(!r.empty() && r.back() == ' ' ? r + "." : r));
      aantal = static_cast<int32_t>(regels.size());
    }
    // Room for the margins used when the text is written: 6 pixels left and right, 2 above and
    // below.
    const int32_t w = breedte + 12, h = aantal * hoogte + 4;
    if (m.Nieuw) {
      // Centred above the press that made it, clear of the pointer square on its anchor (which
      // at a larger font stood on the box's last line).
      const int32_t x = m.Kader.Left, y = m.Kader.Top;
      // Example: a press at (300, 200) with an empty box of 79 by 32 puts left at 300 - 40 = 260
      // and top at 160, so the bottom lies 8 pixels above the press.
      m.Kader.Left = x - RondEven(w / 2.0);
      m.Kader.Top = y - h - 8;
      // Must be cleared after one pass, or each repaint would shift the box further up and to the
      // left.
      m.Nieuw = false;
    }
    // Left and top stay fixed and the size follows from them, so another font or text makes the
    // box grow to the right and downwards.
    m.Kader.Right = m.Kader.Left + w;
    m.Kader.Bottom = m.Kader.Top + h;
    c.SetPenColor(kaderKleur);
    c.SetPenWidth(1);
    c.SetPenStyle(psSolid);
    c.SetBrushStyle(bsSolid);
    c.SetBrushColor(m.Achtergrond);
    c.Rectangle(m.Kader.Left, m.Kader.Top, m.Kader.Right, m.Kader.Bottom);
    c.SetFontColor(m.TekstKleur);
    c.SetBrushStyle(bsClear);
    for (size_t k = 0; k < regels.size(); ++k)
      c.TextOut(m.Kader.Left + 6, m.Kader.Top + 2 + static_cast<int32_t>(k) * hoogte, regels[k]);
    LeaderLine(c, m, naarScherm);
    Aanwijzer(c, g, m, naarScherm);
  }
  c.SetBrushStyle(bsClear);
}

// Uses the box as it stands: DrawMarks must have sized it and PlaatsVersleepteMark placed it.
// Unlike DrawMarks it does not test the anchor against the axes.
void DrawDraggedMark(TCanvas& c, TBeveiligingsGrafiek& g, int32_t i, const TNaarScherm& naarScherm, TColor kaderKleur) {
  if (i < 0 || static_cast<size_t>(i) >= g.Markeringen.size()) return;
  const TGrafiekMarkering& m = g.Markeringen[i];
  c.SetPenColor(kaderKleur);
  c.SetPenWidth(1);
  c.SetPenStyle(psSolid);
  c.SetBrushStyle(bsClear);
  c.Rectangle(m.Kader.Left, m.Kader.Top, m.Kader.Right, m.Kader.Bottom);
  LeaderLine(c, m, naarScherm);
  Aanwijzer(c, g, m, naarScherm);
  c.SetBrushStyle(bsClear);
}

int32_t SeriesPointAt(const TGrafiekSerie& s, const TNaarScherm& naarScherm, int32_t x, int32_t y, int32_t marge) {
  const TPixelPoint q{x, y};
  std::vector<TPixelPoint> p;
  p.reserve(s.Punten.size());
  for (const TStroomTijdPunt& a : s.Punten) p.push_back(naarScherm(a));
  // A single point has no segment to test, so it is treated as a marker, with a square margin
  // around it. An empty series passes through both loops to -1.
  if (s.Puntserie || p.size() == 1) {
    for (size_t k = 0; k < p.size(); ++k)
      if (std::abs(p[k].X - x) <= marge && std::abs(p[k].Y - y) <= marge) return static_cast<int32_t>(k);
    return -1;
  }
  for (size_t k = 0; k + 1 < p.size(); ++k) {
    const double dx = p[k + 1].X - p[k].X, dy = p[k + 1].Y - p[k].Y;
    const double l2 = dx * dx + dy * dy;
    // The projection of the mouse on the segment, 0 at its start and 1 at its end. Example: from
    // (0, 0) to (100, 0) with the mouse at (40, 3), t = 0.4 and the distance is 3, a hit with a
    // margin of 4. Two points on the same pixel have length 0 and take t = 0 to avoid dividing by
    // it.
    double t = l2 > 0 ? ((x - p[k].X) * dx + (y - p[k].Y) * dy) / l2 : 0;
    // Without the clamp, a mouse beyond the end of the segment but in line with it would count as
    // a hit.
    t = std::clamp(t, 0.0, 1.0);
    const double ax = p[k].X + t * dx - q.X, ay = p[k].Y + t * dy - q.Y;
    // The first segment within the margin wins, not the nearest one.
    if (std::hypot(ax, ay) <= marge) return static_cast<int32_t>(k);
  }
  return -1;
}

int32_t LegendPositie(const TEigenLegenda& l, int32_t s) {
  // Without an own legend, or for an index outside the lists, series and legend position are the
  // same number.
  if (l.bCustomLegend && s >= 0 && static_cast<size_t>(s) < l.SeriesLegendIndex.size()) return l.SeriesLegendIndex[s];
  return s;
}

void PasLegendaAanSeries(TEigenLegenda& l, size_t n) {
  // With an equal count the user's order, colours and line counts survive the rebuild.
  if (!l.bCustomLegend || l.LegendSeriesIndex.size() == n) return;
  l.nLegendStrPerItem.assign(n, 1);
  l.LegendSeriesIndex.resize(n);
  l.SeriesLegendIndex.resize(n);
  // LegendSeriesIndex (position to series) and SeriesLegendIndex (series to position) must remain
  // each other's inverse; the identity is the simplest such pair.
  for (size_t i = 0; i < n; ++i) l.LegendSeriesIndex[i] = l.SeriesLegendIndex[i] = static_cast<int32_t>(i);
  l.LegendFontColors.assign(n, 0);
  // The old areas belong to the old items; until the next drawing LegendItemAt finds nothing.
  l.LegendRects.clear();
  l.iSelLegendItem = -1;
}

void PasLegendaItemAan(TEigenLegenda& l, TBeveiligingsGrafiek& g, int32_t p, int32_t n, const std::string& tekst,
                       int32_t q, TColor tekstKleur, TColor lijnKleur, TGrafiekPen pen) {
  const size_t aantal = g.Series.size();
  if (p < 0 || static_cast<size_t>(p) >= aantal) return;
  if (!l.bCustomLegend) {
    l.bCustomLegend = true;
    // aantal is above 0 here, so an empty list differs from it and PasLegendaAanSeries does not
    // return early on leftover lists of the same length.
    l.LegendSeriesIndex.clear();  // PasLegendaAanSeries starts the lists again
    PasLegendaAanSeries(l, aantal);
  }
  // p is a position in the legend, not a series index; after an earlier swap the two differ.
  const int32_t s = l.LegendSeriesIndex[p];
  TGrafiekSerie& serie = g.Series[s];
  // Sleutel keeps the title from the rebuild, by which marks find their curve again.
  serie.Titel = tekst;
  serie.Kleur = lijnKleur;
  serie.Pen = pen;
  l.nLegendStrPerItem[p] = n;
  l.LegendFontColors[p] = tekstKleur;
  // Example: with three items in the original order, p = 0 and q = 2 make LegendSeriesIndex {2, 1,
  // 0}, and the inverse then gets entry 2 = 0 and entry 0 = 2. A q outside the list leaves the
  // item in place.
  if (q >= 0 && static_cast<size_t>(q) < aantal && q != p) {
    std::swap(l.nLegendStrPerItem[p], l.nLegendStrPerItem[q]);
    std::swap(l.LegendFontColors[p], l.LegendFontColors[q]);
    std::swap(l.LegendSeriesIndex[p], l.LegendSeriesIndex[q]);
    l.SeriesLegendIndex[l.LegendSeriesIndex[p]] = p;
    l.SeriesLegendIndex[l.LegendSeriesIndex[q]] = q;
  }
}

int32_t LegendItemAt(const TEigenLegenda& l, int32_t x, int32_t y) {
  if (!l.bCustomLegend) return -1;
  for (size_t p = 0; p < l.LegendRects.size(); ++p)
    if (Bevat(l.LegendRects[p], x, y)) return static_cast<int32_t>(p);
  return -1;
}

bool LegendHover(TEigenLegenda& l, int32_t x, int32_t y) {
  // While bSeriesSelected is set the highlight stays as it is.
  if (!l.bCustomLegend || l.bSeriesSelected) return false;
  const int32_t oud = l.iSelLegendItem;
  // In the space between two items the mouse is inside the frame but on no item, which also gives
  // -1.
  l.iSelLegendItem = Bevat(l.NewRectLegend, x, y) ? LegendItemAt(l, x, y) : -1;
  return l.iSelLegendItem != oud;
}

void DrawCustomLegend(TCanvas& c, TEigenLegenda& l, const TBeveiligingsGrafiek& g, const TPixelRect& vak,
                      int32_t fontSize, int32_t lijnDikte, TColor achtergrond, TColor kaderKleur) {
  const size_t n = std::min(l.LegendSeriesIndex.size(), g.Series.size());
  if (!l.bCustomLegend || n == 0) return;
  c.SetFontSize(fontSize);
  // A text line of space between the items as soon as one of them has several lines.
  int32_t extra = 0;
  for (size_t p = 0; p < n; ++p) extra += l.nLegendStrPerItem[p] - 1;
  const int32_t regel = c.TextHeight("Height");
  // Half a text line: a line height of 15 gives 7.5, rounded to 8.
  const int32_t gat = extra != 0 ? RondEven(regel / 2.0) : 0;
  // Measure first: the frame is as wide as the widest item.
  std::vector<std::vector<std::string>> teksten(n);
  int32_t breedte = 0;
  for (size_t p = 0; p < n; ++p) {
    teksten[p] = MarkRegels(g.Series[l.LegendSeriesIndex[p]].Titel);
    // An item with an empty title still takes one line, so it has a sample and an area that can be
    // pressed.
    if (teksten[p].empty()) teksten[p].push_back("");
    for (const std::string& r : teksten[p]) breedte = std::max(breedte, c.TextWidth(r));
  }
  // A line sample of 20 pixels with 6 before and after it, so the text starts 32 pixels from the
  // left side of the frame.
  const int32_t L = vak.Left + 6, R = L + 20, tekstX = R + 6;
  int32_t d = 4;
  for (size_t p = 0; p < n; ++p) d += static_cast<int32_t>(teksten[p].size()) * regel + gat;
  // Centred in the room the chart keeps for its legend, as the chart centres its own.
  const int32_t hoogte = d + 4 - gat;
  // A legend taller than the room starts at its top and runs on below it.
  const int32_t top = vak.Top + std::max(0, (vak.Bottom - vak.Top - hoogte) / 2);
  TPixelRect kader{vak.Left, top, std::max(vak.Right, tekstX + breedte + 6), top + hoogte};
  c.SetPenColor(achtergrond);
  c.SetPenWidth(1);
  c.SetPenStyle(psSolid);
  c.SetBrushStyle(bsSolid);
  c.SetBrushColor(achtergrond);
  // The chart's own legend vanishes under the background, then the window's is drawn.
  c.Rectangle(std::min(vak.Left, kader.Left), std::min(vak.Top, kader.Top), std::max(vak.Right, kader.Right),
              std::max(vak.Bottom, kader.Bottom));
  l.LegendRects.assign(n, TPixelRect{});
  d = 4;
  for (size_t p = 0; p < n; ++p) {
    const TGrafiekSerie& s = g.Series[l.LegendSeriesIndex[p]];
    const int32_t y = top + d;
    const int32_t hoogte = static_cast<int32_t>(teksten[p].size()) * regel;
    c.SetBrushStyle(bsClear);
    c.SetFontColor(static_cast<int32_t>(p) == l.iSelLegendItem ? 0x0000FF : l.LegendFontColors[p]);
    for (size_t k = 0; k < teksten[p].size(); ++k) c.TextOut(tekstX, y + static_cast<int32_t>(k) * regel, teksten[p][k]);
    // The sample sits beside the first line of an item, also when it has several.
    const int32_t midden = y + regel / 2;
    if (s.Puntserie) {
      c.SetPenColor(s.Kleur);
      c.SetPenWidth(1);
      c.SetBrushStyle(bsSolid);
      c.SetBrushColor(s.Kleur);
      c.Rectangle(L + 6, midden - 4, R - 6, midden + 4);
    } else {
      c.SetPenColor(s.Kleur);
      c.SetPenWidth(lijnDikte);
      c.SetPenStyle(s.Pen == TGrafiekPen::Streep            ? psDash
                    : s.Pen == TGrafiekPen::Punt            ? psDot
                    : s.Pen == TGrafiekPen::StreepPunt      ? psDashDot
                    : s.Pen == TGrafiekPen::StreepPuntPunt ? psDashDotDot
                                                            : psSolid);
      c.MoveTo(L, midden);
      c.LineTo(R, midden);
      c.SetPenStyle(psSolid);
    }
    // The area runs over the full width of the frame, so the sample and the room after the text
    // react too; the gap below the item does not.
    l.LegendRects[p] = {kader.Left, y, kader.Right, y + hoogte};
    d += hoogte + gat;
  }
  c.SetPenWidth(1);
  c.SetPenColor(kaderKleur);
  c.SetBrushStyle(bsClear);
  c.Rectangle(kader.Left, kader.Top, kader.Right, kader.Bottom);
  // LegendHover compares the mouse with this frame first, so it must be the one just drawn.
  l.NewRectLegend = kader;
}

std::string GetalMetDuizendtallen(double x) {
  const bool negatief = x < 0;
  std::string cijfers = std::to_string(static_cast<long long>(std::llround(std::abs(x))));
  // Working from the right keeps the positions further left valid after each insertion: 1234567
  // becomes "1234 567" and then "1 234 567".
  for (int i = static_cast<int>(cijfers.size()) - 3; i > 0; i -= 3) cijfers.insert(static_cast<size_t>(i), " ");
  return negatief ? "-" + cijfers : cijfers;
}

std::vector<TSpanningsLabel> SpanningsLabels(double Imin, double Imax, double Uref, const std::vector<double>& andere) {
  std::vector<TSpanningsLabel> labels;
  // Written as a negation so that a value that is not a number also gives an empty list; the
  // logarithm and the division below need positive values.
  if (!(Imin > 0 && Imax >= Imin && Uref > 0)) return labels;
  auto tekst = [](double e) { return e >= 1 ? GetalMetDuizendtallen(e) : FormatFloatThreeSignificant(3, e); };
  // The margin of 1e-9 keeps a decade that falls exactly on a limit in spite of rounding. Example:
  // 20 to 10000 gives 100, 1000 and 10000; 20 to 90 holds no decade and gives no labels.
  for (int macht = static_cast<int>(std::ceil(std::log10(Imin) - 1e-9)); std::pow(10.0, macht) <= Imax * (1 + 1e-9);
       ++macht) {
    TSpanningsLabel l;
    l.Waarde = std::pow(10.0, macht);
    l.Regels.push_back(tekst(l.Waarde));
    // The same power at another voltage: 100 A at 10 kV is 100 * 10 / 0.4 = 2500 A at 0.4 kV. A
    // level at or below 0 gets an empty text, so line k + 1 still belongs to level k.
    for (double U : andere) l.Regels.push_back(U > 0 ? tekst(l.Waarde * Uref / U) : "");
    labels.push_back(std::move(l));
  }
  if (!labels.empty()) {
    std::vector<std::string>& r = labels.back().Regels;
    // DrawSpanningsLabels looks for " A (" to find the end of the number, so the two texts must
    // stay the same.
    r[0] += " A (" + FormatFloatAuto(Uref) + " " + Vertaal("kV") + ")";
    for (size_t k = 0; k < andere.size(); ++k)
      r[k + 1] += " A (" + FormatFloatAuto(andere[k]) + " " + Vertaal("kV") + ")";
  }
  return labels;
}

void DrawSpanningsLabels(TCanvas& c, const std::vector<TSpanningsLabel>& labels,
                         const std::function<int32_t(double)>& naarX, int32_t y, const TPixelRect& legenda,
                         int32_t fontSize) {
  if (labels.empty()) return;
  c.SetFontSize(fontSize);
  c.SetFontColor(0);
  c.SetBrushStyle(bsClear);
  const int32_t regel = c.TextHeight("Height");
  const size_t n = labels.size();
  std::vector<int32_t> links(n), breedte(n);
  for (size_t i = 0; i < n; ++i) {
    breedte[i] = 0;
    for (const std::string& r : labels[i].Regels) breedte[i] = std::max(breedte[i], c.TextWidth(r));
    links[i] = naarX(labels[i].Waarde) - breedte[i] / 2;
  }
  // The last label carries the units: it starts at its value's column, and ends before the legend
  // when the legend reaches down to the labels.
  const std::string& eerste = labels[n - 1].Regels.front();
  // Only the number is centred on the column, so the unit behind it sticks out to the right.
  links[n - 1] = naarX(labels[n - 1].Waarde) - c.TextWidth(eerste.substr(0, eerste.find(" A ("))) / 2;
  const int32_t hoogte = regel * static_cast<int32_t>(labels[n - 1].Regels.size());
  // The legend matters only when it has a width and its height overlaps the lines of the labels.
  const bool naastLegenda = legenda.Right > legenda.Left && y < legenda.Bottom && y + hoogte > legenda.Top;
  if (naastLegenda && links[n - 1] + breedte[n - 1] > legenda.Left - 2) links[n - 1] = legenda.Left - 2 - breedte[n - 1];
  // A label that would touch its left neighbour or the last one is left out.
  std::vector<bool> staat(n, false);
  // The last label is reserved first because it names the unit and the levels; the others give way
  // to it.
  staat[n - 1] = true;
  int32_t vorigeRechts = -1000000;
  for (size_t i = 0; i + 1 < n; ++i) {
    // At least 6 pixels must stay free on both sides: after a label ending at 100, the next one
    // may start at 106. A label left out does not move vorigeRechts, so the one after it is
    // compared with the last label that stays.
    if (links[i] < vorigeRechts + 6 || links[i] + breedte[i] + 6 > links[n - 1]) continue;
    staat[i] = true;
    vorigeRechts = links[i] + breedte[i];
  }
  for (size_t i = 0; i < n; ++i) {
    if (!staat[i]) continue;
    for (size_t k = 0; k < labels[i].Regels.size(); ++k) {
      const std::string& r = labels[i].Regels[k];
      // The last label's lines share one left side; in the others each line is centred within the
      // width of the label.
      const int32_t x = i + 1 == n ? links[i] : links[i] + (breedte[i] - c.TextWidth(r)) / 2;
      c.TextOut(x, y + static_cast<int32_t>(k) * regel, r);
    }
  }
}

}  // namespace wexa
