#include "gui/map/platfilm.h"

#include <QtGui/QFont>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cstring>

#include "core/windows/map/kaartfilm.h"
#include "core/windows/map/kaartvenster.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

QColor Argb(uint32_t c) { return QColor::fromRgba(c); }

// A quad of the control: its rectangle and the colours at its top and bottom.
struct TQuad {
  QRectF r;
  QColor boven, onder;
};

TQuad Quad(const TVertexBytes& vb, std::size_t q) {
  TTexturedScreenVertex v[6];
  std::memcpy(v, vb.Bytes.data() + q * 6 * sizeof(TTexturedScreenVertex), sizeof(v));
  float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
  TQuad uit{{}, Argb(v[0].color), Argb(v[0].color)};
  for (const TTexturedScreenVertex& t : v) {
    x0 = std::min(x0, t.x), x1 = std::max(x1, t.x);
    if (t.y < y0) y0 = t.y, uit.boven = Argb(t.color);
    if (t.y > y1) y1 = t.y, uit.onder = Argb(t.color);
  }
  uit.r = QRectF(QPointF(x0, y0), QPointF(x1, y1));
  return uit;
}

// The symbol of a button: triangles and bars in the middle of its square.
void Symbool(QPainter& p, const QRectF& r, TFilmKnop knop) {
  const QPointF m = r.center();
  const double h = r.height() * 0.28;
  auto driehoek = [&](double x, bool rechts) {
    QPainterPath pad;
    pad.moveTo(x + (rechts ? -h : h), m.y() - h);
    pad.lineTo(x + (rechts ? h : -h), m.y());
    pad.lineTo(x + (rechts ? -h : h), m.y() + h);
    pad.closeSubpath();
    p.drawPath(pad);
  };
  auto streep = [&](double x) { p.drawRect(QRectF(x - h * 0.25, m.y() - h, h * 0.5, 2 * h)); };
  switch (knop) {
    case TFilmKnop::Speel: driehoek(m.x(), true); break;
    case TFilmKnop::Pauze: streep(m.x() - h * 0.5), streep(m.x() + h * 0.5); break;
    case TFilmKnop::StapTerug: streep(m.x() - h), driehoek(m.x() + h * 0.3, false); break;
    case TFilmKnop::StapVooruit: driehoek(m.x() - h * 0.3, true), streep(m.x() + h); break;
    case TFilmKnop::SkipTerug: driehoek(m.x() - h * 0.5, false), driehoek(m.x() + h * 0.5, false); break;
    case TFilmKnop::SkipVooruit: driehoek(m.x() - h * 0.5, true), driehoek(m.x() + h * 0.5, true); break;
    case TFilmKnop::Geen: break;
  }
}

}  // namespace

void TekenPlayControlPlat(QPainter& p, const TKaartVenster& kaart) {
  const TKaartFilm& f = kaart.Film;
  const TVertexBytes& vb = kaart.SceneRecords.Buffers[TSceneBuffer::PlayControl];
  if (!f.Getoond() || vb.Count() < 54) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // The box, the panel, the track and the knob.
  for (std::size_t q = 0; q < 4; ++q) {
    const TQuad d = Quad(vb, q);
    QLinearGradient g(d.r.topLeft(), d.r.bottomLeft());
    g.setColorAt(0, d.boven);
    g.setColorAt(1, d.onder);
    p.fillRect(d.r, g);
  }
  // The buttons in the order they are written: play or pause, step back, step forward, skip
  // back, skip forward; route steps have no play button.
  const bool loopt = f.TimerOntladingen || f.TimerPatroon;
  const TFilmKnop knoppen[] = {loopt ? TFilmKnop::Pauze : TFilmKnop::Speel, TFilmKnop::StapTerug,
                               TFilmKnop::StapVooruit, TFilmKnop::SkipTerug, TFilmKnop::SkipVooruit};
  for (std::size_t q = 4; q < 9; ++q) {
    if (q == 4 && !loopt && f.bRoute) continue;
    const TQuad d = Quad(vb, q);
    const QRectF r = d.r.adjusted(2, 2, -2, -2);
    p.setBrush(d.boven);
    p.drawRoundedRect(r, 3, 3);
    // The symbol light on the grey button, dark on the lit one.
    p.setBrush(d.boven.value() > 150 ? QColor(30, 30, 30) : QColor(235, 235, 235));
    Symbool(p, r, knoppen[q - 4]);
  }
  // The calendar or route figures in white.
  p.setPen(Qt::white);
  QFont letter("Liberation Sans");
  for (const TFilmTekst& t : PlayControlTekstRegels(kaart)) {
    // The glyph cell of the view's font: 7.6 / 0.625 / 1.3 pixels at size 0.
    const double cel = 7.6 / 0.625 / 1.3 * (1 + t.Grootte);
    letter.setPixelSize(std::max(6, static_cast<int>(cel * 0.85)));
    letter.setBold(t.Grootte >= 2);
    p.setFont(letter);
    p.drawText(QRectF(t.x, t.y, 400, cel * 1.2), Qt::AlignLeft | Qt::AlignTop, QS(t.Tekst));
  }
  p.restore();
}

}  // namespace wexa
