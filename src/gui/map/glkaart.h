// The map's 3D view on OpenGL (3.3 core, on Mesa's software renderer where there is no
// device): it uploads the scene's vertex bytes per buffer when they changed, the tile
// pictures as textures, and draws the frame's calls in order. It decides nothing: camera,
// colours and the order come from the scene built in core. Without a context it says so
// and the window falls back to its flat painter.
#pragma once

#include <QtOpenGLWidgets/QOpenGLWidget>

#include <functional>
#include <memory>

#include "core/windows/map/scenepoort.h"

namespace wexa {

class TKaartVenster;

// The map's font picture: 16 by 16 cells of 64 pixels, every character of the files' code page
// in the cell GlyphCel gives it, white on transparent in the bundled sans-serif face.
QImage KaartLetterBeeld();

class TGLKaart : public QOpenGLWidget, public TScenePoort {
 public:
  // tegel gives the picture of a grid unit, or nullptr while it has none.
  TGLKaart(QWidget* parent, TKaartVenster& logica, std::function<const QImage*(int32_t eenheid)> tegel);
  ~TGLKaart() override;

  bool BuildScene(const TKaartScene& scene, const TKaartBeeld& beeld) override;
  void RefillLayer(TSceneLaag laag, const TKaartScene& scene, const TKaartBeeld& beeld) override;
  void Render(const TKaartScene& scene, const TKaartBeeld& beeld, const std::vector<TMapUnit>& units) override;
  bool Beschikbaar() const override;
  bool Ruimtelijk() const override { return Beschikbaar(); }
  // The heat map and the glow: framebuffer objects and their programs were made.
  bool Effecten() const override;
  bool SlaBeeldOp(const std::string& pad, std::string& oorzaak) override;
  // The samples per pixel the view was made with, from the settings' anti-aliasing level.
  int32_t MonstersGevraagd() const { return monsters_; }
  static int32_t Monsters(int32_t antiAliasingLevel);
  // Why the view cannot draw (empty while it can or has not tried yet).
  const QString& Fout() const { return fout_; }
  // Called once the first context was made or failed.
  std::function<void()> ContextGereed;
  // The overlay pictures over a grid unit with their opacity, drawn over its tile.
  std::function<std::vector<std::pair<const QImage*, uint8_t>>(int32_t eenheid)> Overlays;

 protected:
  void initializeGL() override;
  void resizeGL(int w, int h) override;
  void paintGL() override;

 private:
  struct TGL;
  // A textured screen call: texts in the font picture, buttons and icons in the icon picture.
  void TekenSchermBeeld(const TTekenOproep& o, uint32_t stride, int w, int h);
  std::unique_ptr<TGL> gl_;
  TKaartVenster& logica_;
  std::function<const QImage*(int32_t)> tegel_;
  QString fout_;
  bool klaar_ = false;
  int32_t monsters_ = 0;
};

}  // namespace wexa
