/*
 * Logs each build, refill and render call as a snapshot in call order, drawing nothing, so that a
 * caller can afterwards count or inspect them.
 */
#include "core/windows/map/scenepoort.h"

#include <algorithm>

namespace wexa {

namespace {
// Copies the counts, so later scene changes leave earlier entries intact.
TOpnameScene::TOproep Maak(const char* soort, const TKaartScene& s, const TKaartBeeld& b) {
  TOpnameScene::TOproep o;
  o.Soort = soort;
  o.TakLines = s.TakLines.Count;
  o.KnoopCircles = s.KnoopCircles.Count;
  o.Aansluitpunten = s.Aansluitpunten.Count;
  o.zl = b.zl;
  return o;
}
}  // namespace

bool TOpnameScene::BuildScene(const TKaartScene& scene, const TKaartBeeld& beeld) {
  Oproepen.push_back(Maak("BuildScene", scene, beeld));
  // A build set to fail is logged too.
  return BouwLukt;
}

void TOpnameScene::RefillLayer(TSceneLaag laag, const TKaartScene& scene, const TKaartBeeld& beeld) {
  Oproepen.push_back(Maak("RefillLayer", scene, beeld));
  // Other entries keep the default layer, Tegels.
  Oproepen.back().Laag = laag;
}

void TOpnameScene::Render(const TKaartScene& scene, const TKaartBeeld& beeld, const std::vector<TMapUnit>&) {
  Oproepen.push_back(Maak("Render", scene, beeld));
}

// Matches exactly; an unknown name gives 0.
int32_t TOpnameScene::Aantal(const std::string& soort) const {
  return static_cast<int32_t>(
      std::count_if(Oproepen.begin(), Oproepen.end(), [&](const TOproep& o) { return o.Soort == soort; }));
}

}  // namespace wexa
