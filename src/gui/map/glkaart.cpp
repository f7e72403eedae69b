/*
 * Draws the map's scene records with OpenGL 3.3 in a Qt widget. BuildScene, RefillLayer and Render
 * only ask for a repaint; paintGL then draws tiles, overlays, veil and the frame's draw calls in
 * that order, sending heat map and glow through half-size pictures when it can. initializeGL has
 * to build the GL state first; until then paintGL returns at once and Beschikbaar is false. Vertex
 * buffers are uploaded again only when their version number changes. The GL objects live in one
 * struct, which must be destroyed while the context is current.
 */
#include "gui/map/glkaart.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtGui/QFontMetrics>
#include <QtGui/QOffscreenSurface>
#include <QtGui/QPainter>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLExtraFunctions>
#include <QtOpenGL/QOpenGLBuffer>
#include <QtOpenGL/QOpenGLFramebufferObject>
#include <QtOpenGL/QOpenGLShaderProgram>
#include <QtOpenGL/QOpenGLTexture>
#include <QtOpenGL/QOpenGLVertexArrayObject>

#include <array>
#include <cmath>

#include "core/windows/map/glyphen.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/vlakken.h"
#include "gui/qtekst.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The constructor uses this for both the widget and its trial context, so the trial tests the very
// format the widget asks for. The depth buffer serves the draw calls that have Diepte set.
QSurfaceFormat KaartFormaat(int32_t monsters) {
  QSurfaceFormat f;
  f.setVersion(3, 3);
  f.setProfile(QSurfaceFormat::CoreProfile);
  f.setDepthBufferSize(24);
  f.setSamples(monsters);
  return f;
}

// Clip depth 0..w of the left-handed matrices to OpenGL's -w..w.
constexpr const char* kSceneVS = R"(#version 330 core
layout(location = 0) in vec3 pos;
layout(location = 1) in vec4 kleur;
layout(location = 2) in float grootte;
layout(location = 3) in vec3 normaal;
layout(location = 4) in vec2 uv;
uniform mat4 view;
uniform mat4 proj;
uniform float hoogte;
uniform vec2 puntBereik;
out vec4 vKleur;
out vec3 vNormaal;
out vec3 vPos;
out float vDiepte;
out vec2 vUv;
void main() {
  vec4 oog = view * vec4(pos, 1.0);
  gl_Position = proj * oog;
  gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;
  vUv = uv;
  float d = max(length(oog.xyz), 1e-6);
  gl_PointSize = clamp(hoogte * grootte / (2.0 * d), puntBereik.x, puntBereik.y);
  vKleur = kleur;
  vNormaal = normaal;
  vPos = pos;
  vDiepte = oog.z;
}
)";

// beeld is TPuntBeeld cast to int, so these numbers must stay in step with that enum. In p the y
// axis runs down: shape 5 has its tip at the top (p.y = -0.8) and is 0.48 wide to either side at
// p.y = 0. The light sits at the eye, and abs() lights both sides of a face, from 0.45 edge-on to
// 1.0 head-on; a vertex without a normal gets a fixed one. Mist from 10 to 20 leaves half of the
// colour at depth 15.
constexpr const char* kSceneFS = R"(#version 330 core
in vec4 vKleur;
in vec3 vNormaal;
in vec3 vPos;
in float vDiepte;
in vec2 vUv;
uniform bool textuur;
uniform bool moduleer;
uniform sampler2D tex;
uniform int beeld;
uniform bool verlicht;
uniform vec3 oogPunt;
uniform bool mist;
uniform vec2 mistBereik;
uniform vec3 mistKleur;
out vec4 uit;
void main() {
  vec4 c = textuur ? texture(tex, vUv) * (moduleer ? vKleur : vec4(1.0)) : vKleur;
  if (beeld != 0) {
    vec2 p = gl_PointCoord * 2.0 - 1.0;
    float r = length(p);
    if (beeld == 1 || beeld == 2) {
      if (r > 1.0) discard;
      float rand = smoothstep(0.62, 0.78, r);
      c.rgb = mix(c.rgb, beeld == 2 ? vec3(1.0) : c.rgb * 0.35, rand);
      c.a *= 1.0 - smoothstep(0.9, 1.0, r);
    } else if (beeld == 3 || beeld == 4) {
      if (max(abs(p.x), abs(p.y)) > 0.85) c.rgb = beeld == 4 ? vec3(1.0) : c.rgb * 0.35;
    } else if (beeld == 5) {
      if (p.y < -0.8 || abs(p.x) > (p.y + 0.8) * 0.6) discard;
    } else if (beeld == 6) {
      if (r > 1.0 || (p.y > 0.2 && abs(p.x) > 0.15 && r > 0.55)) discard;
    } else if (beeld == 8) {
      if (r > 1.0) discard;
      c.a *= 1.0 - smoothstep(0.25, 1.0, r);
    }
  }
  if (verlicht) {
    vec3 l = normalize(oogPunt - vPos);
    vec3 n = length(vNormaal) > 0.0 ? normalize(vNormaal) : vec3(0.0, 0.0, -1.0);
    c.rgb *= 0.45 + 0.55 * abs(dot(n, l));
  }
  if (mist) {
    float f = clamp((mistBereik.y - vDiepte) / max(mistBereik.y - mistBereik.x, 1e-6), 0.0, 1.0);
    c.rgb = mix(mistKleur, c.rgb, f);
  }
  uit = c;
}
)";

// Turns view pixels, with y running down, into clip space: on a view 800 wide, x = 200 becomes 200
// / 800 * 2 - 1 = -0.5, and y = 0 becomes 1, the top edge. The z and w of the vertex are not used.
constexpr const char* kSchermVS = R"(#version 330 core
layout(location = 0) in vec4 pos;
layout(location = 1) in vec4 kleur;
uniform vec2 maat;
out vec4 vKleur;
void main() {
  gl_Position = vec4(pos.x / maat.x * 2.0 - 1.0, 1.0 - pos.y / maat.y * 2.0, 0.0, 1.0);
  vKleur = kleur;
}
)";

constexpr const char* kSchermFS = R"(#version 330 core
in vec4 vKleur;
out vec4 uit;
void main() { uit = vKleur; }
)";

// A quad over the whole target from the vertex number alone, texture (0, 0) at the bottom left
// as OpenGL's targets hold their rows.
constexpr const char* kQuadVS = R"(#version 330 core
out vec2 uv;
void main() {
  vec2 p = vec2((gl_VertexID & 1) != 0 ? 1.0 : -1.0, (gl_VertexID & 2) != 0 ? 1.0 : -1.0);
  uv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The two heat pictures through their ramps: darkness is the ramp position; where both stay
// white nothing shows.
constexpr const char* kHeatFS = R"(#version 330 core
in vec2 uv;
uniform sampler2D heet;
uniform sampler2D koud;
uniform sampler2D rampH;
uniform sampler2D rampC;
out vec4 uit;
void main() {
  vec3 h = texture(heet, uv).rgb;
  vec3 c = texture(koud, uv).rgb;
  vec4 H = texture(rampH, vec2(1.0 - (h.r + h.g + h.b) / 3.0, 0.5));
  vec4 C = texture(rampC, vec2(1.0 - (c.r + c.g + c.b) / 3.0, 0.5));
  float s = C.a + H.a;
  if (s < 1e-4) discard;
  uit = (C * C.a + H * H.a) / s;
}
)";

// The glow: the 13 samples of the blur kernel, every one of them weighted.
constexpr const char* kBlurFS = R"(#version 330 core
in vec2 uv;
uniform sampler2D tex;
uniform vec2 offsets[13];
uniform vec4 weights[13];
out vec4 uit;
void main() {
  vec4 s = vec4(0.0);
  for (int i = 0; i < 13; ++i) s += weights[i] * texture(tex, uv + offsets[i]);
  uit = s;
}
)";

// Pre-transformed textured quads: the screen texts in the font picture, the player's buttons
// and the info panel's icons in the icon picture, tinted by their vertex colour.
constexpr const char* kSchermBeeldVS = R"(#version 330 core
layout(location = 0) in vec4 pos;
layout(location = 1) in vec4 kleur;
layout(location = 4) in vec2 uv;
uniform vec2 maat;
out vec4 vKleur;
out vec2 vUv;
void main() {
  gl_Position = vec4(pos.x / maat.x * 2.0 - 1.0, 1.0 - pos.y / maat.y * 2.0, 0.0, 1.0);
  vKleur = kleur;
  vUv = uv;
}
)";

// The multiplication gives white parts of the picture the vertex colour and keeps dark symbols
// dark.
constexpr const char* kSchermBeeldFS = R"(#version 330 core
in vec4 vKleur;
in vec2 vUv;
uniform sampler2D tex;
out vec4 uit;
void main() { uit = texture(tex, vUv) * vKleur; }
)";

GLenum Soort(TPrimitief p) {
  switch (p) {
    case TPrimitief::Punten: return GL_POINTS;
    case TPrimitief::Lijnen: return GL_LINES;
    case TPrimitief::Driehoeken: return GL_TRIANGLES;
    case TPrimitief::Waaier: return GL_TRIANGLE_FAN;
    case TPrimitief::Strook: return GL_TRIANGLE_STRIP;
  }
  return GL_POINTS;
}

// Sparks add their light to what lies under them; everything else blends by its alpha.
void TekenOproep(QOpenGLExtraFunctions* f, const TTekenOproep& o) {
  const bool optellen = o.Beeld == TPuntBeeld::Vonk;
  // The factor GL_ONE for the target keeps the light already there, so overlapping sparks get
  // brighter.
  if (optellen) f->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  f->glDrawArrays(Soort(o.Soort), o.Eerste, o.Aantal);
  if (optellen) f->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

// A row-vector matrix has its translation in the bottom row. The constructor reads the values row
// by row, and the transpose moves the translation to the last column, where view * pos in the
// shader needs it.
QMatrix4x4 Matrix(const TMatrix4& m) {
  // The row-vector matrix's memory read column-major is the matrix OpenGL multiplies with.
  return QMatrix4x4(m.data()).transposed();
}

}  // namespace

// Draws the font picture as 16 by 16 cells of 64 pixels, with the character code as the cell
// number: "A", code 65, lands in column 1, row 4, at pixel (64, 256). The glyphs are white so that
// the vertex colour can tint them.
QImage KaartLetterBeeld() {
  QImage img(1024, 1024, QImage::Format_RGBA8888);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(60);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  for (int code = 33; code < 256; ++code) {
    const std::string teken = Cp1252ToUtf8(std::string(1, static_cast<char>(code)));
    std::size_t i = 0;
    // The code goes to UTF-8 and back through GlyphCel, and is drawn only if it returns unchanged,
    // so a drawn glyph lies in the very cell that GlyphCel names for it.
    const int32_t c = GlyphCel(Utf8DecodeAt(teken, i));
    if (c != code) continue;  // a control character: blank
    const QRect cel((c % 16) * 64, (c / 16) * 64, 64, 64);
    const QString t = QString::fromStdString(teken);
    // A glyph wider than its cell ("W", "‰", "—") is drawn narrower: none reaches into the
    // next cell, which a label of that character would show.
    const int breedte = QFontMetrics(f).horizontalAdvance(t);
    // 62 is the cell's 64 pixels less the left margin of 2. A glyph 80 wide gets 62 / 80 = 0.775,
    // and the text box is widened to 62 / 0.775 = 80 so that it measures 62 again after scaling.
    const double smal = breedte > 62 ? 62.0 / breedte : 1.0;
    p.save();
    // Set before the translation and scaling, because cel is in coordinates of the whole picture.
    p.setClipRect(cel);
    p.translate(cel.left() + 2, cel.top());
    p.scale(smal, 1);
    p.drawText(QRectF(0, 0, 62 / smal, 60), Qt::AlignLeft | Qt::AlignBottom, t);
    p.restore();
  }
  p.end();
  return img;
}

namespace {

// The icon picture: one 64-pixel cell per icon in a row. Buttons are white keys with a dark
// symbol (the key takes the button colour); the panel's icons are white shapes with a dark rim.
QImage IconenBeeld() {
  // Icon i takes the pixels from 64 * i up to 64 * i + 63, so the order of the ic constants is the
  // order of the cells.
  QImage img(64 * icAantal, 64, QImage::Format_RGBA8888);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor donker(30, 30, 30);
  // A triangle in the box x, y, w, h, pointing right or left. For (22, 16, 24, 32, true) the
  // corners are (22, 16), (22, 48) and (46, 32).
  auto driehoek = [&](double x, double y, double w, double h, bool rechts) {
    const QPointF d[3] = {rechts ? QPointF(x, y) : QPointF(x + w, y), rechts ? QPointF(x, y + h) : QPointF(x + w, y + h),
                          rechts ? QPointF(x + w, y + h / 2) : QPointF(x, y + h / 2)};
    p.drawPolygon(d, 3);
  };
  for (int i = 0; i < icAantal; ++i) {
    p.save();
    p.translate(64 * i, 0);
    // Relies on the player's buttons having the lowest numbers, up to icSkipVooruit. The dark
    // brush without a pen stays set for the symbol drawn on the key.
    if (i <= icSkipVooruit) {
      p.setPen(QPen(QColor(60, 60, 60), 2));
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRectF(3, 3, 58, 58), 8, 8);
      p.setPen(Qt::NoPen);
      p.setBrush(donker);
    }
    switch (i) {
      case icSkipTerug: driehoek(12, 18, 20, 28, false), driehoek(32, 18, 20, 28, false); break;
      case icStapTerug: p.drawRect(QRectF(17, 18, 6, 28)), driehoek(25, 18, 22, 28, false); break;
      case icSpeel: driehoek(22, 16, 24, 32, true); break;
      case icPauze: p.drawRect(QRectF(20, 17, 9, 30)), p.drawRect(QRectF(35, 17, 9, 30)); break;
      case icStapVooruit: driehoek(17, 18, 22, 28, true), p.drawRect(QRectF(41, 18, 6, 28)); break;
      case icSkipVooruit: driehoek(12, 18, 20, 28, true), driehoek(32, 18, 20, 28, true); break;
      case icKnoop:
        p.setPen(QPen(donker, 5));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(8, 8, 48, 48));
        break;
      case icAansluiting: {
        p.setPen(QPen(donker, 4));
        p.setBrush(Qt::white);
        const QPointF huis[5] = {{10, 30}, {32, 8}, {54, 30}, {54, 56}, {10, 56}};
        p.drawPolygon(huis, 5);
        break;
      }
      case icVlag:
        p.setPen(QPen(donker, 4));
        p.drawLine(QPointF(12, 6), QPointF(12, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(14, 8, 40, 26));
        break;
      // Entirely white, so that multiplying by the vertex colour gives an even area of that
      // colour.
      case icVlak: p.fillRect(QRect(0, 0, 64, 64), Qt::white); break;
      default: break;
    }
    p.restore();
  }
  p.end();
  return img;
}

}  // namespace

// The one owner of the widget's GL objects. They can be freed only while the context is current,
// so whoever resets the pointer to this struct must see to that first.
struct TGLKaart::TGL {
  QOpenGLVertexArrayObject vao;
  QOpenGLShaderProgram scene, scherm, schermBeeld;
  std::unique_ptr<QOpenGLTexture> iconen;
  std::array<QOpenGLBuffer, static_cast<std::size_t>(TSceneBuffer::Aantal)> buffers;
  // The version of each scene buffer at its last upload. geladen is needed beside it because these
  // start at 0, and a buffer at version 0 would otherwise count as uploaded already.
  std::array<uint32_t, static_cast<std::size_t>(TSceneBuffer::Aantal)> versies{};
  std::array<bool, static_cast<std::size_t>(TSceneBuffer::Aantal)> geladen{};
  QOpenGLBuffer tegels, sluier;
  // Textures of tiles and overlays by the cacheKey of their image. The pointers are owned here and
  // deleted by the destructor, or by paintGL when the set has grown too large.
  QHash<qint64, QOpenGLTexture*> texturen;
  std::unique_ptr<QOpenGLTexture> letters;
  // The off-screen effects: programs, the two ramps, and the half-size targets (kept while
  // the view keeps its size).
  QOpenGLShaderProgram heat, blur;
  std::unique_ptr<QOpenGLTexture> rampH, rampC;
  std::unique_ptr<QOpenGLFramebufferObject> heet, koud, gloed;
  // Becomes true only when both effect programs and both ramps exist; the heat and glow passes
  // test it before they use them.
  bool effecten = false;
  float puntMin = 1, puntMax = 64;
  ~TGL() { qDeleteAll(texturen); }
};

int32_t TGLKaart::Monsters(int32_t antiAliasingLevel) {
  // A sample count, or from 256 up a quality level of the display's own multisampling.
  if (antiAliasingLevel <= 0) return 0;
  // So 8 asks for 8 samples, and 300, being a quality level, for 4.
  return antiAliasingLevel < 256 ? antiAliasingLevel : 4;
}

TGLKaart::TGLKaart(QWidget* parent, TKaartVenster& logica, std::function<const QImage*(int32_t)> tegel)
    : QOpenGLWidget(parent),
      logica_(logica),
      tegel_(std::move(tegel)),
      monsters_(Monsters(logica.Opties.AntiAliasingLevel)) {
  // Must be set before the widget is first shown, since Qt makes the context with the format it
  // has then.
  setFormat(KaartFormaat(monsters_));
  // Mouse events pass through to the widget underneath, so this view handles none itself.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // A context that cannot be made is known before the widget tries: then the window keeps
  // its flat painter and says why.
  QOpenGLContext proef;
  proef.setFormat(KaartFormaat(monsters_));
  // A created context can have a lower version than was asked for, so success alone is not enough.
  // Version 3.3 counts as 33 and passes; 2.1 counts as 21 and sets fout_.
  if (!proef.create() || proef.format().majorVersion() * 10 + proef.format().minorVersion() < 33)
    fout_ = QS(Vertaal("Geen OpenGL 3.3 op dit scherm: de kaart wordt vlak getekend"));
}

TGLKaart::~TGLKaart() {
  if (gl_) {
    makeCurrent();
    // Done by hand while the context is current; left to the member's own destruction it would
    // come after doneCurrent, when the GL objects can no longer be freed properly.
    gl_.reset();
    doneCurrent();
  }
}

// Both tests are needed: the constructor's trial can set fout_ before initializeGL has run, and
// klaar_ stays false until initializeGL reaches its end.
bool TGLKaart::Beschikbaar() const { return fout_.isEmpty() && klaar_; }

bool TGLKaart::Effecten() const { return Beschikbaar() && gl_ && gl_->effecten; }

// Each way out calls ContextGereed if it is set, after failure as well as success, so the receiver
// has to ask Beschikbaar which of the two it was.
void TGLKaart::initializeGL() {
  auto* ctx = context();
  if (!ctx || !ctx->isValid()) {
    fout_ = QS(Vertaal("Geen OpenGL 3.3 op dit scherm: de kaart wordt vlak getekend"));
    if (ContextGereed) ContextGereed();
    return;
  }
  gl_ = std::make_unique<TGL>();
  // Stops at the first step that fails. The message stays in the program's log, from which the
  // text in fout_ is put together below.
  auto bouw = [&](QOpenGLShaderProgram& p, const char* vs, const char* fs) {
    return p.addShaderFromSourceCode(QOpenGLShader::Vertex, vs) &&
           p.addShaderFromSourceCode(QOpenGLShader::Fragment, fs) && p.link();
  };
  if (!bouw(gl_->scene, kSceneVS, kSceneFS) || !bouw(gl_->scherm, kSchermVS, kSchermFS) ||
      !bouw(gl_->schermBeeld, kSchermBeeldVS, kSchermBeeldFS)) {
    fout_ = QS(Vertaal("De kaart kan niet in 3D getekend worden:")) + " " + gl_->scene.log() + gl_->scherm.log() +
            gl_->schermBeeld.log();
    // An empty gl_ is what tells paintGL that there is nothing to draw with.
    gl_.reset();
    if (ContextGereed) ContextGereed();
    return;
  }
  gl_->letters = std::make_unique<QOpenGLTexture>(KaartLetterBeeld(), QOpenGLTexture::DontGenerateMipMaps);
  gl_->letters->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
  gl_->letters->setWrapMode(QOpenGLTexture::ClampToEdge);
  // The heat map and the glow need framebuffer objects and their two programs; without them
  // the view draws everything else and the heat map stays off.
  if (QOpenGLFramebufferObject::hasOpenGLFramebufferObjects() && bouw(gl_->heat, kQuadVS, kHeatFS) &&
      bouw(gl_->blur, kQuadVS, kBlurFS)) {
    // The ramp becomes a texture of 256 by 1 pixels with entry 0 at the left. kHeatFS looks it up
    // at 1 minus the mean brightness, so a white pixel reads the first entry and a black one the
    // last. Clamping keeps the linear filter from mixing the two ends.
    auto ramp = [](THeatMapType t) {
      const auto r = HeatMapRamp(t);
      QImage img(256, 1, QImage::Format_ARGB32);
      for (int i = 0; i < 256; ++i) img.setPixel(i, 0, r[static_cast<std::size_t>(i)]);
      auto tex = std::make_unique<QOpenGLTexture>(img, QOpenGLTexture::DontGenerateMipMaps);
      tex->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
      tex->setWrapMode(QOpenGLTexture::ClampToEdge);
      return tex;
    };
    gl_->rampH = ramp(THeatMapType::hmHot);
    gl_->rampC = ramp(THeatMapType::hmCold);
    gl_->effecten = true;
  }
  gl_->iconen = std::make_unique<QOpenGLTexture>(IconenBeeld(), QOpenGLTexture::DontGenerateMipMaps);
  gl_->iconen->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
  gl_->iconen->setWrapMode(QOpenGLTexture::ClampToEdge);
  gl_->vao.create();
  for (QOpenGLBuffer& b : gl_->buffers) b.create();
  gl_->tegels.create();
  gl_->sluier.create();
  // The values 1 and 64 stand if the query writes nothing. The upper one later caps the point
  // sizes in paintGL.
  GLfloat bereik[2] = {1, 64};
  ctx->functions()->glGetFloatv(GL_POINT_SIZE_RANGE, bereik);
  gl_->puntMin = bereik[0], gl_->puntMax = bereik[1];
  // Set before the callback, so that the receiver already sees Beschikbaar as true.
  klaar_ = true;
  if (ContextGereed) ContextGereed();
}

void TGLKaart::resizeGL(int w, int h) {
  // The grid follows the paint box; the logic lays it out anew.
  logica_.Resize(w, h);
}

// Builds nothing: update() queues a repaint, and several requests before the next one end in a
// single paintGL. That reads logica_ and not these arguments, so a change has to be in logica_ to
// show.
bool TGLKaart::BuildScene(const TKaartScene&, const TKaartBeeld&) {
  update();
  return true;
}

void TGLKaart::RefillLayer(TSceneLaag, const TKaartScene&, const TKaartBeeld&) { update(); }

void TGLKaart::Render(const TKaartScene&, const TKaartBeeld&, const std::vector<TMapUnit>&) { update(); }

void TGLKaart::paintGL() {
  if (!gl_) return;
  QOpenGLExtraFunctions* f = context()->extraFunctions();
  TGL& g = *gl_;
  // Runs before SceneRecords is read, so that what it changes in logica_ still counts for this
  // frame.
  BouwFrame(logica_);
  const TKaartScene& s = logica_.SceneRecords;
  const TSceneFrame& fr = s.Frame;
  // The size in device pixels: a widget 400 wide at a pixel ratio of 1.5 gives 600. It is at least
  // 1 because the screen shaders divide by it.
  const int w = std::max(1, static_cast<int>(width() * devicePixelRatioF()));
  const int h = std::max(1, static_cast<int>(height() * devicePixelRatioF()));
  f->glViewport(0, 0, w, h);
  const QColor bg = QColor::fromRgba(fr.Achtergrond), grond = QColor::fromRgba(fr.Grond);
  f->glClearColor(bg.redF(), bg.greenF(), bg.blueF(), 1);
  f->glClearDepthf(1);
  f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Off unless a draw call asks for it with Diepte; everything else covers what was drawn earlier,
  // so the order of drawing decides.
  f->glDisable(GL_DEPTH_TEST);
  f->glDisable(GL_CULL_FACE);
  f->glEnable(GL_BLEND);
  // The frame stays opaque: the window composes the view as an opaque picture.
  f->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  // Without this the gl_PointSize computed in the scene shader is ignored.
  f->glEnable(GL_PROGRAM_POINT_SIZE);
  // A core profile needs a bound vertex array object to draw. The passes all share this one, so
  // attributes switched on by one pass stay on until the next switches them off.
  g.vao.bind();
  const QMatrix4x4 view = Matrix(fr.View), proj = Matrix(fr.Proj), projBars = Matrix(fr.ProjBars);
  const QVector3D mistKleur(grond.redF(), grond.greenF(), grond.blueF());

  // The scene program for textured quads of 24-byte vertices: the tiles as they are, the
  // text glyphs tinted by their vertex colour.
  auto Getextureerd = [&](bool moduleer) {
    g.scene.bind();
    g.scene.setUniformValue("view", view);
    g.scene.setUniformValue("proj", proj);
    g.scene.setUniformValue("tex", 0);
    g.scene.setUniformValue("textuur", true);
    g.scene.setUniformValue("moduleer", moduleer);
    g.scene.setUniformValue("beeld", 0);
    g.scene.setUniformValue("verlicht", false);
    g.scene.setUniformValue("mist", fr.Mist);
    g.scene.setUniformValue("mistBereik", QVector2D(fr.MistStart, fr.MistEind));
    g.scene.setUniformValue("mistKleur", mistKleur);
    // Leaves the five attributes off, so callers switch on what their vertices have after this
    // call, not before. Attribute 2 then supplies a constant size of 1.
    for (int l = 0; l < 5; ++l) f->glDisableVertexAttribArray(l);
    f->glVertexAttrib1f(2, 1);
  };
  // Position, colour and texture point of 24-byte vertices (tinted textured quads).
  auto TreeAttributen = [&] {
    // The pointers refer to the buffer bound at this moment, so that has to be bound first.
    // GL_BGRA fits a colour written as 0xAARRGGBB, whose bytes lie in memory as B, G, R, A; the
    // GL_TRUE scales 0..255 to 0..1.
    f->glEnableVertexAttribArray(0);
    f->glEnableVertexAttribArray(1);
    f->glEnableVertexAttribArray(4);
    f->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TTreeVertex), nullptr);
    f->glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(TTreeVertex),
                             reinterpret_cast<void*>(offsetof(TTreeVertex, color)));
    f->glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, sizeof(TTreeVertex),
                             reinterpret_cast<void*>(offsetof(TTreeVertex, u)));
  };
  // Tiles under the veil.
  if (fr.Tegels && tegel_) {
    const TKaartBeeld& b = logica_.Beeld;
    // The smaller of the grid's size and the units present, so MapUnits is not read past its end.
    const int32_t n = std::min<int32_t>(b.UnitsX * b.UnitsY, static_cast<int32_t>(logica_.MapUnits.size()));
    std::vector<TTreeVertex> v;
    // Pairs of a quad's first vertex in v and its texture. All quads share one upload but are
    // drawn one at a time, since each needs its own texture.
    std::vector<std::pair<int32_t, QOpenGLTexture*>> tex, over;
    auto textuur = [&](const QImage* img) {
      // cacheKey changes with the image's contents, so an altered picture gets a new texture. For
      // an unknown key operator[] inserts a null pointer, which the test below fills in.
      QOpenGLTexture*& t = g.texturen[img->cacheKey()];
      if (!t) {
        t = new QOpenGLTexture(img->convertToFormat(QImage::Format_RGBA8888), QOpenGLTexture::DontGenerateMipMaps);
        t->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
        t->setWrapMode(QOpenGLTexture::ClampToEdge);
      }
      return t;
    };
    for (int32_t i = 0; i < n; ++i) {
      const QImage* img = tegel_(i);
      if (!img || img->isNull()) continue;
      tex.emplace_back(static_cast<int32_t>(v.size()), textuur(img));
      const TMapUnit& u = logica_.MapUnits[static_cast<std::size_t>(i)];
      // Drawn below as a strip of exactly four vertices, so u.v has to hold four in strip order.
      v.insert(v.end(), std::begin(u.v), std::end(u.v));
    }
    // The overlays' pictures over the tiles, their opacity in the vertex colour.
    for (int32_t i = 0; Overlays && i < n; ++i)
      for (auto [img, alfa] : Overlays(i)) {
        if (!img || img->isNull()) continue;
        over.emplace_back(static_cast<int32_t>(v.size()), textuur(img));
        for (TTreeVertex q : logica_.MapUnits[static_cast<std::size_t>(i)].v) {
          // Opacity in the top byte over white: an alfa of 128 gives 0x80FFFFFF, which halves the
          // picture's opacity and leaves its colours alone.
          q.color = (uint32_t{alfa} << 24) | 0xFFFFFFu;
          v.push_back(q);
        }
      }
    if (!tex.empty() || !over.empty()) {
      g.tegels.bind();
      g.tegels.allocate(v.data(), static_cast<int>(v.size() * sizeof(TTreeVertex)));
      Getextureerd(false);
      f->glEnableVertexAttribArray(0);
      f->glEnableVertexAttribArray(4);
      f->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TTreeVertex), nullptr);
      f->glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, sizeof(TTreeVertex),
                               reinterpret_cast<void*>(offsetof(TTreeVertex, u)));
      for (auto [eerste, t] : tex) {
        t->bind(0);
        f->glDrawArrays(GL_TRIANGLE_STRIP, eerste, 4);
      }
      if (!over.empty()) {
        // Now with the vertex colour counted, since that carries the opacity. The call switches
        // the attributes off again, so they are set up anew after it.
        Getextureerd(true);
        TreeAttributen();
        for (auto [eerste, t] : over) {
          t->bind(0);
          f->glDrawArrays(GL_TRIANGLE_STRIP, eerste, 4);
        }
      }
      // Textures of tiles that left the cache go too, so the set stays bounded.
      if (g.texturen.size() > 600) {
        // Comes after the drawing because tex and over point to these textures until then. Those
        // still in use are made again in the next frame.
        qDeleteAll(g.texturen);
        g.texturen.clear();
      }
    }
  }
  // The veil over the tiles, in the background colour.
  if (fr.Sluier >= 1 && fr.Tegels) {
    // Sluier becomes the alpha and the colour's own top byte is dropped: 96 with 0xFF102030 gives
    // 0x60102030.
    const uint32_t c = (static_cast<uint32_t>(fr.Sluier) << 24) | (fr.SluierKleur & 0xFFFFFF);
    const TScreenVertex q[4] = {{0, 0, 0, 1, c},
                                {static_cast<float>(w), 0, 0, 1, c},
                                {0, static_cast<float>(h), 0, 1, c},
                                {static_cast<float>(w), static_cast<float>(h), 0, 1, c}};
    g.sluier.bind();
    g.sluier.allocate(q, sizeof(q));
    g.scherm.bind();
    g.scherm.setUniformValue("maat", QVector2D(w, h));
    for (int l = 0; l < 5; ++l) f->glDisableVertexAttribArray(l);
    f->glEnableVertexAttribArray(0);
    f->glEnableVertexAttribArray(1);
    f->glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(TScreenVertex), nullptr);
    f->glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(TScreenVertex),
                             reinterpret_cast<void*>(offsetof(TScreenVertex, color)));
    f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }

  // The scene's buffers: upload what changed since the last frame.
  for (std::size_t i = 0; i < g.buffers.size(); ++i) {
    const TVertexBytes& vb = s.Buffers.B[i];
    // An equal version is taken to mean equal contents, so whoever changes a buffer's bytes must
    // also change its version, or the old vertices stay in use.
    if (g.geladen[i] && g.versies[i] == s.Buffers.Versie[i]) continue;
    g.buffers[i].bind();
    // An empty buffer is still allocated, with size 0, so that old vertices do not linger; the
    // range test in teken then refuses draws from it.
    g.buffers[i].allocate(vb.Bytes.empty() ? nullptr : vb.Bytes.data(), static_cast<int>(vb.Bytes.size()));
    g.versies[i] = s.Buffers.Versie[i];
    g.geladen[i] = true;
  }
  const float f40 = 1.0f;
  // Draws one call, choosing the program by its kind: textured screen quads, plain screen figures,
  // texts in the scene, and otherwise the scene program. The heat and glow passes use it too, so
  // it draws into whichever framebuffer they have bound and leaves the viewport to them.
  auto teken = [&](const TTekenOproep& o) {
    const std::size_t bi = static_cast<std::size_t>(o.Buffer);
    const TVertexBytes& vb = s.Buffers.B[bi];
    // A range that runs past the buffer is skipped whole, not shortened: 20 vertices from number
    // 90 in a buffer of 100 draw nothing.
    if (o.Aantal <= 0 || static_cast<std::size_t>(o.Eerste + o.Aantal) > vb.Count()) return;
    g.buffers[bi].bind();
    // An array left on by the previous call would still be read for this one, with a pointer into
    // another buffer.
    for (int l = 0; l < 5; ++l) f->glDisableVertexAttribArray(l);
    if (o.Scherm && vb.Formaat == fvfTexturedScreenVertex && o.Beeld != TPuntBeeld::Geen) {
      TekenSchermBeeld(o, vb.Stride, w, h);
      return;
    }
    if (o.Scherm) {
      g.scherm.bind();
      g.scherm.setUniformValue("maat", QVector2D(w, h));
      f->glEnableVertexAttribArray(0);
      f->glEnableVertexAttribArray(1);
      f->glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(vb.Stride), nullptr);
      // The colour follows the four floats of the position, hence byte 16.
      f->glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(vb.Stride),
                               reinterpret_cast<void*>(std::size_t{16}));
      f->glDisable(GL_DEPTH_TEST);
      f->glDrawArrays(Soort(o.Soort), o.Eerste, o.Aantal);
      return;
    }
    if (o.Beeld == TPuntBeeld::Tekst) {
      Getextureerd(true);
      g.letters->bind(0);
      TreeAttributen();
      f->glDisable(GL_DEPTH_TEST);
      f->glDrawArrays(GL_TRIANGLES, o.Eerste, o.Aantal);
      return;
    }
    g.scene.bind();
    g.scene.setUniformValue("moduleer", false);
    g.scene.setUniformValue("view", view);
    // Calls with depth have a projection of their own and, a few lines down, go without mist.
    g.scene.setUniformValue("proj", o.Diepte ? projBars : proj);
    g.scene.setUniformValue("hoogte", static_cast<float>(h));
    // Limits in pixels for the size the shader derives from distance. With a view height of 800,
    // grootte 0.5 and distance 10 that size is 800 * 0.5 / 20 = 20; a MaxPuntGrootte of 16 would
    // bring it down to 16, and a far point does not shrink below 4.
    g.scene.setUniformValue("puntBereik",
                            QVector2D(std::min(4.0f, g.puntMax), std::clamp(o.MaxPuntGrootte * f40, 4.0f, g.puntMax)));
    g.scene.setUniformValue("textuur", false);
    g.scene.setUniformValue("beeld", static_cast<int>(o.Beeld));
    g.scene.setUniformValue("verlicht", o.Verlicht);
    g.scene.setUniformValue("oogPunt", QVector3D(fr.Oog[0], fr.Oog[1], fr.Oog[2]));
    g.scene.setUniformValue("mist", fr.Mist && !o.Diepte);
    g.scene.setUniformValue("mistBereik", QVector2D(fr.MistStart, fr.MistEind));
    g.scene.setUniformValue("mistKleur", mistKleur);
    f->glEnableVertexAttribArray(0);
    f->glEnableVertexAttribArray(1);
    f->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(vb.Stride), nullptr);
    // Point vertices hold their size at byte 12 and the colour at 16. The other scene vertices
    // hold a normal at 12 and the colour at 24, and take a constant size of 1.
    if (vb.Formaat == fvfPointVertex) {
      f->glEnableVertexAttribArray(2);
      f->glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(vb.Stride),
                               reinterpret_cast<void*>(std::size_t{12}));
      f->glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(vb.Stride),
                               reinterpret_cast<void*>(std::size_t{16}));
    } else {
      f->glVertexAttrib1f(2, 1);
      f->glEnableVertexAttribArray(3);
      f->glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(vb.Stride),
                               reinterpret_cast<void*>(std::size_t{12}));
      f->glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(vb.Stride),
                               reinterpret_cast<void*>(std::size_t{24}));
    }
    if (o.Diepte) {
      f->glEnable(GL_DEPTH_TEST);
      // Less or equal, so a later figure at exactly the same depth still shows over an earlier
      // one.
      f->glDepthFunc(GL_LEQUAL);
    } else {
      f->glDisable(GL_DEPTH_TEST);
    }
    TekenOproep(f, o);
    };
  // The heat-map pass: hot and cold discs into half-size pictures, composed through the ramps.
  const int hw = w / 2, hh = h / 2;
  // Reuses the picture while its size fits and makes a new one otherwise. One that fails is
  // dropped, so the caller gets null and the next frame tries again.
  auto doel = [&](std::unique_ptr<QOpenGLFramebufferObject>& fbo) {
    if (!fbo || fbo->width() != hw || fbo->height() != hh) {
      fbo = std::make_unique<QOpenGLFramebufferObject>(hw, hh, QOpenGLFramebufferObject::NoAttachment, GL_TEXTURE_2D,
                                                       GL_RGBA8);
      if (!fbo->isValid()) fbo.reset();
    }
    return fbo.get();
  };
  auto terug = [&] {
    // QOpenGLWidget draws into a framebuffer of its own and not into number 0, so it has to be
    // asked which one. The viewport goes back to full size along with it.
    f->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
    f->glViewport(0, 0, w, h);
  };
  auto heatPass = [&](const TTekenOproep& o) {
    // A paint box of one pixel leaves no room for the half-size pictures: nothing that frame.
    if (!g.effecten || hw < 1 || hh < 1) return;
    QOpenGLFramebufferObject* pictures[2] = {doel(g.heet), doel(g.koud)};
    if (!pictures[0] || !pictures[1]) return;
    const THeatMapType soorten[2] = {THeatMapType::hmHot, THeatMapType::hmCold};
    for (int i = 0; i < 2; ++i) {
      pictures[i]->bind();
      f->glViewport(0, 0, hw, hh);
      // White is what the shader takes for "nothing here": it looks up the start of the ramp.
      f->glClearColor(1, 1, 1, 0);
      f->glClear(GL_COLOR_BUFFER_BIT);
      // Each circle has 20 vertices, so circle 3 starts at vertex 60; one whose vertices do not
      // all lie before the end of the call is left out. Hot and cold circles share the buffer, so
      // they are drawn singly, each into the picture of its own type.
      for (int32_t c = 0; c < s.HeatMapCircles.Count && 20 * (c + 1) <= o.Eerste + o.Aantal; ++c) {
        if (s.HeatMapCircles[c].heatmaptype != soorten[i]) continue;
        TTekenOproep schijf = o;
        schijf.Buffer = TSceneBuffer::HeatMap;
        schijf.Eerste = 20 * c;
        schijf.Aantal = 20;
        teken(schijf);
      }
    }
    terug();
    g.heat.bind();
    // These are texture units: 0 and 1 for the two pictures, 2 and 3 for their ramps, matching the
    // bindings below.
    g.heat.setUniformValue("heet", 0);
    g.heat.setUniformValue("koud", 1);
    g.heat.setUniformValue("rampH", 2);
    g.heat.setUniformValue("rampC", 3);
    f->glActiveTexture(GL_TEXTURE0);
    f->glBindTexture(GL_TEXTURE_2D, pictures[0]->texture());
    f->glActiveTexture(GL_TEXTURE1);
    f->glBindTexture(GL_TEXTURE_2D, pictures[1]->texture());
    for (GLuint t : {pictures[0]->texture(), pictures[1]->texture()}) {
      // glTexParameteri works on the texture of the active unit, so each picture's unit is made
      // active again. The linear filter smooths the enlargement from half to full size.
      f->glActiveTexture(t == pictures[0]->texture() ? GL_TEXTURE0 : GL_TEXTURE1);
      f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    g.rampH->bind(2);
    g.rampC->bind(3);
    for (int l = 0; l < 5; ++l) f->glDisableVertexAttribArray(l);
    // No vertex arrays are needed: kQuadVS makes the corners from the vertex number, 0 giving (-1,
    // -1) and 3 giving (1, 1).
    f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Runs down from 3 so that unit 0 is the active one again at the end. It also unbinds the
    // pictures before they are drawn into again.
    for (GLenum u : {GL_TEXTURE3, GL_TEXTURE2, GL_TEXTURE1, GL_TEXTURE0}) {
      f->glActiveTexture(u);
      f->glBindTexture(GL_TEXTURE_2D, 0);
    }
  };
  // The glow: the calls between its start and end into a half-size picture on transparent
  // grey, then blurred onto the frame.
  auto gloedPass = [&](std::size_t van, std::size_t tot) {
    QOpenGLFramebufferObject* fbo = g.effecten && hw >= 1 && hh >= 1 ? doel(g.gloed) : nullptr;
    // Without a picture to blur, the figures are drawn straight onto the frame: they lose the glow
    // but do not vanish.
    if (!fbo) {
      for (std::size_t i = van; i < tot; ++i) teken(fr.Oproepen[i]);
      return;
    }
    fbo->bind();
    f->glViewport(0, 0, hw, hh);
    f->glClearColor(0.5f, 0.5f, 0.5f, 0);
    f->glClear(GL_COLOR_BUFFER_BIT);
    // Here alpha must build up from 0, since the blur lays the picture over the frame by it: a
    // figure of opacity 0.5 gives 0.5, a second one over it 0.5 + 0.5 * 0.5 = 0.75. The frame's
    // own setting would leave it at 0.
    f->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (std::size_t i = van; i < tot; ++i) teken(fr.Oproepen[i]);
    f->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    terug();
    // The offsets are added to texture coordinates, so the kernel is asked for at the size of the
    // picture it samples, not at that of the view.
    const TBlurKernel k = GetGaussBlurSampleOffsets(hw, hh, 3.0f, 1.0f, 1.5f);
    g.blur.bind();
    g.blur.setUniformValue("tex", 0);
    // The kernel is handed over as plain floats, two for an offset and four for a weight. The 13
    // must equal the array sizes in kBlurFS.
    g.blur.setUniformValueArray("offsets", reinterpret_cast<const GLfloat*>(k.Offsets.data()), 13, 2);
    g.blur.setUniformValueArray("weights", reinterpret_cast<const GLfloat*>(k.Weights.data()), 13, 4);
    f->glActiveTexture(GL_TEXTURE0);
    f->glBindTexture(GL_TEXTURE_2D, fbo->texture());
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (int l = 0; l < 5; ++l) f->glDisableVertexAttribArray(l);
    f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    f->glBindTexture(GL_TEXTURE_2D, 0);
  };
  // The list's order is kept, since later calls cover earlier ones. Neighbouring calls with Gloed
  // are blurred together: if 4, 5 and 6 have it, j stops at 7, the pass draws 4 up to but not
  // including 7, and the loop goes on at 7.
  for (std::size_t i = 0; i < fr.Oproepen.size();) {
    const TTekenOproep& o = fr.Oproepen[i];
    if (o.Buffer == TSceneBuffer::HeatMap) {
      heatPass(o);
      ++i;
    } else if (o.Gloed) {
      std::size_t j = i;
      while (j < fr.Oproepen.size() && fr.Oproepen[j].Gloed) ++j;
      gloedPass(i, j);
      i = j;
    } else {
      teken(o);
      ++i;
    }
  }
  f->glDisable(GL_DEPTH_TEST);
  g.vao.release();
}

// Relies on teken having bound the vertex buffer and switched the attributes off. Texts take the
// font picture and other values of Beeld the icon picture.
void TGLKaart::TekenSchermBeeld(const TTekenOproep& o, uint32_t stride, int w, int h) {
  QOpenGLExtraFunctions* f = context()->extraFunctions();
  TGL& g = *gl_;
  g.schermBeeld.bind();
  g.schermBeeld.setUniformValue("maat", QVector2D(w, h));
  g.schermBeeld.setUniformValue("tex", 0);
  (o.Beeld == TPuntBeeld::Tekst ? g.letters : g.iconen)->bind(0);
  const auto s = static_cast<GLsizei>(stride);
  f->glEnableVertexAttribArray(0);
  f->glEnableVertexAttribArray(1);
  f->glEnableVertexAttribArray(4);
  f->glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, s, nullptr);
  f->glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, s,
                           reinterpret_cast<void*>(offsetof(TTexturedScreenVertex, color)));
  f->glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(TTexturedScreenVertex, u)));
  f->glDisable(GL_DEPTH_TEST);
  f->glDrawArrays(Soort(o.Soort), o.Eerste, o.Aantal);
}

// Gives false on failure, but fills oorzaak only when the writing itself fails. Without a usable
// view, a grabbed picture or a successful encoding it stays as the caller passed it.
bool TGLKaart::SlaBeeldOp(const std::string& pad, std::string& oorzaak) {
  if (!Beschikbaar()) return false;
  // Renders the view anew for the picture, so it shows the present state and not the last frame on
  // screen.
  const QImage beeld = grabFramebuffer();
  if (beeld.isNull()) return false;
  const QString p = QS(pad);
  const QString ext = QFileInfo(p).suffix().toLower();
  // The suffix is compared in lower case, so "PNG" works as well. An unknown or missing one gives
  // BMP contents under the name as it was passed.
  const char* formaat = ext == "png" ? "PNG" : ext == "jpg" || ext == "jpeg" ? "JPG" : "BMP";
  // Made in memory and written beside and moved into place through the folder's descriptor: a
  // failed write leaves no half picture, and another user's link, on the way or under the
  // name, is not followed.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!beeld.convertToFormat(QImage::Format_RGB32).save(&buffer, formaat)) return false;
  try {
    WriteFileAtomically(PathFromUtf8(pad), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const std::exception& e) {
    oorzaak = WriteFailureCause(e);
    return false;
  }
  return true;
}

}  // namespace wexa
