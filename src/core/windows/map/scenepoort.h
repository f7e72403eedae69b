// The map window's port to whatever draws its scene: build every buffer from the scene
// records, refill one layer after a change, draw a frame. The window logic only calls it; the
// renderer implements it, and tests use the recording scene below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/scenerecords.h"

namespace wexa {

enum class TSceneLaag : uint8_t { Tegels, Netwerken, Knopen, Takken, Aansluitingen, Overlays, Markeringen, Hud };

class TScenePoort {
 public:
  virtual ~TScenePoort() = default;
  // Every buffer anew from the records; false when the renderer could not build them (it then
  // says so itself and draws what it has).
  virtual bool BuildScene(const TKaartScene& scene, const TKaartBeeld& beeld) = 0;
  virtual void RefillLayer(TSceneLaag laag, const TKaartScene& scene, const TKaartBeeld& beeld) = 0;
  virtual void Render(const TKaartScene& scene, const TKaartBeeld& beeld, const std::vector<TMapUnit>& units) = 0;
  // Whether it can draw at all (a device exists); without one the window shows its plain
  // background and says why.
  virtual bool Beschikbaar() const { return true; }
  // Whether it draws the scene in 3D (bars, areas, films, pictures) and offers the off-screen
  // effects (heat map, glow).
  virtual bool Ruimtelijk() const { return false; }
  virtual bool Effecten() const { return false; }
  // Writes the last drawn frame as a picture file (whole or not at all); false when it could not,
  // with the cause in oorzaak when one is known (why the file could not be written).
  virtual bool SlaBeeldOp(const std::string& /*pad*/, std::string& /*oorzaak*/) { return false; }
};

// Records every call with what the scene held then.
class TOpnameScene : public TScenePoort {
 public:
  struct TOproep {
    std::string Soort;  // "BuildScene", "RefillLayer", "Render"
    TSceneLaag Laag{};
    int32_t TakLines = 0, KnoopCircles = 0, Aansluitpunten = 0;
    int32_t zl = 0;
  };
  bool BuildScene(const TKaartScene& scene, const TKaartBeeld& beeld) override;
  void RefillLayer(TSceneLaag laag, const TKaartScene& scene, const TKaartBeeld& beeld) override;
  void Render(const TKaartScene& scene, const TKaartBeeld& beeld, const std::vector<TMapUnit>& units) override;
  int32_t Aantal(const std::string& soort) const;
  std::vector<TOproep> Oproepen;
  bool BouwLukt = true;
};

}  // namespace wexa
