// Pointing on the map: what the resting mouse points at (a station, node circles that unfold
// into a fan when they lie on top of each other, a sleeve, or the lines of branches, house
// connections and HVDC links of the front network), the pulsing highlight of pointed lines,
// the list of pointed objects that Ctrl shows, and the hint text at the mouse. The objects
// under the mouse are found through a grid index over the scene records, so a hover step
// costs the same on a network of fifty thousand nodes as on one of fifty.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/windows/map/scenerecords.h"

namespace wexa {

class TKaartVenster;
struct TMuis;
struct TTak;

// A uniform grid over boxes in map units. An item lies in every cell its box meets; items
// whose box meets very many cells are kept aside and tested on every query.
class TKaartIndex {
 public:
  struct TVak {
    float x1, y1, x2, y2;  // x1 <= x2, y1 <= y2
  };
  void Bouw(std::vector<TVak> vakken);
  void Leeg();
  bool Gebouwd() const { return gebouwd_; }
  int32_t Aantal() const { return static_cast<int32_t>(vakken_.size()); }
  // The items whose box, widened by r on every side, holds (x, y), bounds included; ascending.
  void Zoek(double x, double y, double r, std::vector<int32_t>& uit) const;
  // The records of items a and b swapped places: the index follows.
  void Wissel(int32_t a, int32_t b);

 private:
  template <class F>
  void Cellen(const TVak& v, F f) const;
  std::vector<TVak> vakken_;
  double x0_ = 0, y0_ = 0, cel_ = 1;
  int32_t nx_ = 0, ny_ = 0;
  std::vector<int32_t> begin_, items_, groot_;
  mutable std::vector<uint32_t> stempel_;
  mutable uint32_t ronde_ = 0;
  bool gebouwd_ = false;
};

struct TPointedKardonObject {
  TKardonObject* PKardonObject{};
  TKabeldeel* PKabeldeel{};
  const TGeoSerie* PGeoSerie{};
  std::string TextMid, TextKnp1, TextKnp2;
  uint32_t TekstKleur{};
  int32_t Icon1{}, Icon2{}, Vlag1{}, Vlag2{};
};

// Whether two branches belong to one main cable: equal non-blank names, else equal non-blank
// values of their remark "Hoofdleiding" (or "ID" when that is blank).
bool IsSameMainCable(const TKardonObject* a, const TKardonObject* b);

class TKaartWijzen {
 public:
  explicit TKaartWijzen(TKaartVenster& kaart) : kaart_(kaart) {}
  TKaartWijzen(const TKaartWijzen&) = delete;
  TKaartWijzen& operator=(const TKaartWijzen&) = delete;

  // ---- What the window is given ----
  // Starts (true) or stops the 30 ms blink timer and the fan's unfold timer.
  std::function<void(bool)> BlinkTimer, UitklapTimer;
  // A redraw was asked for.
  std::function<void()> Herteken;
  // The pointed objects' list changed; the window draws it (and the hint) at PointedInfoX/Y.
  std::function<void()> LijstGewijzigd;

  // ---- State ----
  int32_t nPointedStation = -1;
  TKnooppunt* PointedKnooppunt = nullptr;
  TKnooppunt* oldPointedKnooppunt = nullptr;
  TMof* PointedMof = nullptr;
  TMof* oldPointedMof = nullptr;
  std::vector<TPointedKardonObject> PointedKardonObjects;
  std::vector<float> PointedLineWidths;  // the pulse width of each entry of PointedLines, map units
  const TGeoSerie* SelectedAndPointedGeoSerie = nullptr;
  bool bZoomingKnooppunten = false, bSetZoomKnooppunten = false, bWithinCircle = false;
  int32_t MousePointX = 0, MousePointY = 0;
  double nDistance = 0;
  int32_t nDistanceCounter = 0;
  int32_t PointedInfoX = 0, PointedInfoY = 0, PointedInfoXOff = 0, PointedInfoYOff = 0, PointedInfoWidth = 0;
  int32_t nSelectedKardonObject = 0;  // 1-based row under the mouse, 0 for none
  bool bPopupWindow = false;
  int32_t LineCounter = 0;
  bool bCounterUp = false;
  bool bTekenBlink = false, bTekenUitklappen = false;
  bool BlinkLoopt = false, UitklappenLoopt = false;
  int32_t TrackBarMoffen = 50, TrackBarLijndikte = 8;
  static constexpr int32_t kRijHoogte = 36;

  // ---- Sizes (ground units) ----
  double KnoopStraal(bool loslaten) const;
  double MofStraal() const;
  double LijnTolerantie() const;
  double FanRadius(int32_t n) const;
  double HighlightLineWidth() const;
  // The pulse glows: the setting asks for it and the view offers the effects.
  bool Gloeit() const;

  // ---- Steps ----
  // The hover step at a paint-box point (no gesture active).
  void Hover(const TMuis& m);
  bool ResetPointedCircles();
  void ClearPointedObjects();
  // Lets go of everything pointed (the scene's records are going, a network closes).
  void Vergeet();
  // Every 30 ms while lines are pointed; ctrl: the Ctrl key is down.
  void BlinkStap(bool ctrl);
  // The pointed objects' list: a move over it, a left and a right press on it.
  void HoverPointedListRow(int32_t x, int32_t y);
  void LijstLinks(int32_t x, int32_t y);
  void LijstRechts(int32_t x, int32_t y);
  bool InLijst(int32_t x) const;
  // The rows of the list (names of the pointed objects) and the hint at the mouse.
  std::vector<std::string> LijstRijen() const;
  std::string Hint() const;

  bool IsAlreadyPointed(const TKardonObject* o) const;
  bool IsLinePointed(const TKardonObject* o) const;
  bool IsPartPointed(const TKabeldeel* deel, const TGeoSerie* serie) const;

  // ---- The index ----
  // The scene's records were rebuilt: the index is made again at its next use.
  void SceneVeranderd();
  const TKaartIndex& KnoopIndex();
  const TKaartIndex& LijnIndex();
  const TKaartIndex& MofIndex();
  const TKaartIndex& AansluitIndex();
  // Circle i and j of KnoopCircles swap places (the index follows).
  void WisselCircles(int32_t i, int32_t j);

 private:
  void UpdatePointedObjects(int32_t X, int32_t Y, double sx, double sy, bool& lijnGewezen, bool& knoopGewezen);
  void UpdatePointedFan(int32_t X, int32_t Y, double gx, double gy);
  void BuildPointedLines();
  void Vraag();
  TKaartVenster& kaart_;
  TKaartIndex knopen_, lijnen_, moffen_, aansluitingen_;
  std::unordered_map<const TKardonObject*, std::vector<int32_t>> lijnenVan_;  // the lines of each object
  mutable std::vector<int32_t> kandidaten_;
};

}  // namespace wexa
