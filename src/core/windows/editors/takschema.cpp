#include "core/windows/editors/takschema.h"

#include "core/model/options.h"

namespace wexa {

namespace {

void SchemaLijn(TCanvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

void Pen(TCanvas& c, TColor kleur, int32_t dikte, TPenStyle stijl = psSolid) {
  c.SetPenColor(kleur);
  c.SetPenWidth(dikte);
  c.SetPenStyle(stijl);
}

// An earth electrode: a stem and three bars getting shorter.
void Aarde(TCanvas& c, int32_t x, int32_t y) {
  SchemaLijn(c, x - 8, y, x + 9, y);
  SchemaLijn(c, x - 5, y + 4, x + 6, y + 4);
  SchemaLijn(c, x - 2, y + 8, x + 3, y + 8);
}

// A switch drawn open (the blade up) or half open (one blade up, one closed).
void SchakelaarBeeld(TCanvas& c, int32_t x, int32_t y, bool half) {
  Pen(c, clBlack, 1);
  SchemaLijn(c, x, y + 8, x + 4, y + 8);
  SchemaLijn(c, x + 4, y + 8, x + 14, y + 1);
  SchemaLijn(c, x + 16, y + 8, x + 20, y + 8);
  if (half) SchemaLijn(c, x + 4, y + 10, x + 16, y + 10);
}

}  // namespace

TSchemaInhoud ElementSchema(const TElementFrameLogica& l, const TElementSchemaVorm& vorm) {
  TSchemaInhoud s;
  s.EenEind = true;
  s.ElementLetter = vorm.Letter;
  const int32_t fase = l.EenfaseFase();
  const bool nul = vorm.Nul && l.s_N.Zichtbaar;
  for (int32_t r = 0; r < (vorm.Nul ? 4 : 3); ++r) {
    TSchemaRij& rij = s.Rijen[static_cast<size_t>(r)];
    // The node has all its conductors; the element lands on the connected ones only.
    rij.Stubs = true;
    rij.Zichtbaar = r < 3 ? fase == 0 || fase == r + 1 : nul;
    rij.Kleur = GeleiderKleur(r);
    rij.EersteLetter = l.Letters[static_cast<size_t>(r)].Tekst;
  }
  if (vorm.Aarding) {
    s.Aarding[0].Koppeling = l.NPE;
    s.Aarding[0].Elektrode = l.Elektrode;
    s.Aarding[0].Verbinding = l.PEBalk;
    s.Aarding[0].Ra = l.RaLinks;
    // The earthing hangs from the node's PE.
    s.Rijen[4].Stubs = l.PEBalk;
    s.Rijen[4].Kleur = GeleiderKleur(4);
    s.Rijen[4].EersteLetter = l.PEBalk ? l.Letters[4].Tekst : std::string();
  }
  s.Open[0] = l.OpenBeeld.Zichtbaar;
  s.HalfOpen[0] = l.HalfOpenBeeld.Zichtbaar;
  return s;
}

TColor GeleiderKleur(int32_t rij) {
  const TOptions* o = ProgramOptions;
  if (!o) return clBlack;
  if (rij <= 2) return o->LKleur;
  if (rij == 3) return o->NKleur;
  if (rij == 4) return o->PEKleur;
  return o->HKleur;
}

void TekenTakSchema(TCanvas& c, const TSchemaMaten& m, const TSchemaInhoud& s) {
  const int32_t n = m.AantalRijen;
  // The node stubs and the letters.
  for (int32_t r = 0; r < n; ++r) {
    const TSchemaRij& rij = s.Rijen[static_cast<size_t>(r)];
    if (rij.Stubs) {
      Pen(c, rij.Kleur, 3);
      for (int32_t e = 0; e < (s.EenEind ? 1 : 2); ++e) SchemaLijn(c, m.StubLinks(e), m.Y(r), m.StubRechts(e), m.Y(r));
    }
    c.SetFontColor(clBlack);
    if (!rij.Letter.empty()) c.TextOut(m.StubRechts(1) + 4, m.Y(r) - 7, rij.Letter);
    if (!rij.EersteLetter.empty()) c.TextOut(2, m.Y(r) - 7, rij.EersteLetter);
  }
  // The branch's conductors and their lines to the node conductors.
  for (int32_t r = 0; r < n; ++r) {
    const TSchemaRij& rij = s.Rijen[static_cast<size_t>(r)];
    if (!rij.Zichtbaar) continue;
    Pen(c, rij.Kleur, 2, rij.Gestippeld ? psDot : psSolid);
    SchemaLijn(c, m.LijnLinks(), m.Y(r), m.LijnRechts(), m.Y(r));
    Pen(c, rij.Kleur, 1, rij.Gestippeld ? psDot : psSolid);
    for (int32_t e = 0; e < (s.EenEind ? 1 : 2); ++e) {
      int32_t naar = r;
      if (s.Verbindingen) {
        const int8_t k = s.K[static_cast<size_t>(e)][static_cast<size_t>(r)];
        if (k < 1 || k > 9 || k > n) continue;
        naar = k - 1;
      }
      const int32_t x = e == 0 ? m.StubRechts(0) : m.StubLinks(1);
      SchemaLijn(c, x, m.Y(naar), e == 0 ? m.LijnLinks() : m.LijnRechts(), m.Y(r));
    }
  }
  // The symbol of the kind across the phase conductors.
  const int32_t mx = (m.LijnLinks() + m.LijnRechts()) / 2;
  c.SetBrushColor(clWhite);
  c.SetBrushStyle(bsSolid);
  switch (s.Symbool) {
    case TTakSymbool::Trafo:
    case TTakSymbool::SpecialeTrafo: {
      Pen(c, clBlack, 1);
      const int32_t y0 = m.Y(0) - 8, y1 = m.Y(2) + 8;
      const int32_t d = y1 - y0;
      const bool links = s.Symbool == TTakSymbool::SpecialeTrafo && s.Tapzijde == 1;
      const bool rechts = s.Symbool == TTakSymbool::SpecialeTrafo && s.Tapzijde == 2;
      c.SetBrushStyle(bsClear);
      if (!links) c.Ellipse(mx - d + 6, y0, mx + 6, y1);
      if (!rechts) c.Ellipse(mx - 6, y0, mx + d - 6, y1);
      // The tapped winding drawn as an arc beside the other.
      if (links) c.Arc(mx - d, y0 - d / 3, mx + 12, y1 + d / 3, mx, y0, mx - d, (y0 + y1) / 2);
      if (rechts) c.Arc(mx - 12, y0 - d / 3, mx + d, y1 + d / 3, mx, y1, mx + d, (y0 + y1) / 2);
      break;
    }
    case TTakSymbool::Smoorspoel:
      Pen(c, s.LKleur, 2);
      c.SetBrushStyle(bsClear);
      for (int32_t r = 0; r < 3; ++r) {
        const int32_t x = mx - 10, y = m.Y(r) - 10;
        c.Arc(x, y, x + 21, y + 20, x + 21, y + 10, x + 11, y + 20);
      }
      break;
    default: break;
  }
  if (s.EenEind) {
    // The element itself at the end of its conductors.
    Pen(c, clBlack, 1);
    int32_t eerste = -1, laatste = 0;
    for (int32_t r = 0; r < n; ++r)
      if (s.Rijen[static_cast<size_t>(r)].Zichtbaar) {
        if (eerste < 0) eerste = r;
        laatste = r;
      }
    if (eerste < 0) eerste = 0;
    const int32_t boven = m.Y(eerste) - 10, onder = m.Y(laatste) + 10;
    c.Rectangle(m.LijnRechts(), boven, m.LijnRechts() + 40, onder);
    if (!s.ElementLetter.empty()) {
      c.SetFontColor(clBlack);
      c.TextOut(m.LijnRechts() + 20 - c.TextWidth(s.ElementLetter) / 2,
                (boven + onder) / 2 - c.TextHeight(s.ElementLetter) / 2, s.ElementLetter);
    }
  }
  c.SetBrushStyle(bsClear);
  // The earthing of both end nodes under their stubs.
  const int32_t pe = 4;
  for (int32_t e = 0; e < (s.EenEind ? 1 : 2); ++e) {
    const TEindAarding& a = s.Aarding[static_cast<size_t>(e)];
    const int32_t x = (m.StubLinks(e) + m.StubRechts(e)) / 2;
    Pen(c, GeleiderKleur(pe), 1);
    if (a.Koppeling) SchemaLijn(c, x - 6, m.Y(3), x - 6, m.Y(pe));
    if (a.Verbinding) SchemaLijn(c, x, m.Y(pe), x, m.Y(pe) + 6);
    if (a.Elektrode) {
      const int32_t y = m.AardingY();
      SchemaLijn(c, x, m.Y(pe), x, y);
      Aarde(c, x, y);
      if (a.Ra.Zichtbaar) c.TextOut(e == 0 ? x + 10 : x - 10 - c.TextWidth(a.Ra.Tekst), y + 2, a.Ra.Tekst);
    }
  }
  // The protections of the auxiliary conductors: a fuse as a small box, a relay as an "X".
  for (int32_t e = 0; e < 2 && n > 5; ++e) {
    const int8_t b = s.HBeveiliging[static_cast<size_t>(e)];
    if (!b) continue;
    const int32_t x = e == 0 ? m.LijnLinks() + 8 : m.LijnRechts() - 22;
    for (int32_t r = 5; r < n; ++r) {
      Pen(c, GeleiderKleur(r), 1, b == 1 ? psDot : psSolid);
      if (b == 3) {
        c.SetFontColor(GeleiderKleur(r));
        c.TextOut(x + 4, m.Y(r) - 7, "X");
      } else {
        c.Rectangle(x, m.Y(r) - 4, x + 14, m.Y(r) + 4);
      }
    }
  }
  // The pictures of an open or half-open end above its boxes.
  for (int32_t e = 0; e < (s.EenEind ? 1 : 2); ++e)
    if (s.Open[static_cast<size_t>(e)] || s.HalfOpen[static_cast<size_t>(e)])
      SchakelaarBeeld(c, m.Vak(e) - 2, 0, !s.Open[static_cast<size_t>(e)]);
}

}  // namespace wexa
