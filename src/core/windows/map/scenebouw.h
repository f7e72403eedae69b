// The map's scene from the open networks: the scene records of every network window (nodes,
// house connections, branches along their routes, sleeves, HVDC links, the front window's
// frames), their colours from selection, filters and results, the 3D bars on the nodes, the
// vertex buffers written from the records, and the ordered draw calls of one frame.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/berekening.h"
#include "core/windows/map/scenerecords.h"

namespace wexa {

struct THVDCVerbinding;
struct TKardonObject;
struct TNetwerk;
class TKaartNetwerkVenster;
class TKaartVenster;

// The view state the scene reads beyond the window's actions and settings: the side panel's
// track bars and the colour range.
struct TSceneStaat {
  int32_t TrackBarLijndikte = 20;
  int32_t TrackBarMoffen = 50;
  int32_t TrackBarStaafBreedte = 100, TrackBarStaafHoogte = 100;
  int32_t TrackBarSluier = 90;  // veil opacity 0..255
  int32_t TrackBarTekst = 160;
  double MinPuValue = 0.8, MaxPuValue = 1.2;
  int32_t TakFilterOndergrens = 0, TakFilterBovengrens = 70;
  int32_t KnoopFilterOndergrens = 90, KnoopFilterBovengrens = 110;
  double zl_cont = 8;
  // The largest primitive count of one draw call the renderer takes.
  int32_t MaxPrimitiveCount = 1048575;
  uint32_t SluierKleur = 0xFFFFFF;  // $00BBGGRR
  double BaseZ = -2.0;
};

// ---- Colours (RGB outputs left unchanged where a rule says stop) ----
struct TKleurInvoer {
  const TKaartNetwerkVenster* OnTop = nullptr;
  uint32_t InactiefNetKleur = 0x808080, GeselecteerdKleur = 0x0000FF;
  uint32_t TakFilterKleur = 0x008000, TakFilterKleurNiet = 0x0000FF;
  uint32_t KnoopFilterKleur = 0x008000, KnoopFilterKleurNiet = 0x0000FF;
  bool SelectionOnly = false, LFfilter = false, LFfilterU = false, LFfilterI = false;
  bool ColorRange = false, ColorRangeU = false, ColorRangeLoad = false;
  double MinPuValue = 0.8, MaxPuValue = 1.2;
  int32_t TakFilterOndergrens = 0, TakFilterBovengrens = 70;
  int32_t KnoopFilterOndergrens = 90, KnoopFilterBovengrens = 110;
  // The profile film runs at this step: colours follow it.
  bool bPatroon = false;
  int32_t PatroonIdx = 0;
};
TKleurInvoer KleurInvoer(const TKaartVenster& venster);
void ColorRangeColour(const TKleurInvoer& in, TBerekening kind, double value, uint8_t& r, uint8_t& g, uint8_t& b);
void NodeColour(const TKleurInvoer& in, const TKardonObject* object, const TKaartNetwerkVenster* venster, uint8_t& r,
                uint8_t& g, uint8_t& b);
void BranchColour(const TKleurInvoer& in, const TKardonObject* object, const TKaartNetwerkVenster* venster, uint8_t& r,
                  uint8_t& g, uint8_t& b);
// An HVDC link's loading in percent of its rating at the load flow's step shown: the larger
// apparent power of its two end elements; false while no step is shown or an end has no result.
bool HVDCLoading(const THVDCVerbinding& link, const TNetwerk& netwerk, double& procent);

// ---- Networks into the records ----
// Fills the voltage levels of the nominal-voltage filter from the network (at most 48
// collected levels, then 450 with HVDC links and 0); true when any was added.
bool ZetSpanningsNiveaus(const TNetwerk* netwerk, std::array<TUnomFilterItem, 51>& filter);
// The HVDC links the nodes' "@HVDC" particulars describe, once per network.
void BuildHVDCLinks(TNetwerk& netwerk);

// The load-flow step shown: the view index under a profile result (-1: none), else 1.
int32_t LFStap(const TNetwerk& n);
// Steps through the open windows, the front one first in the list, and fills the records.
void BouwNetwerkRecords(TKaartVenster& venster, const std::vector<TKaartNetwerkVenster*>& vensters);
// The bars on the front network's nodes by the checked bar mode.
void Build3DObjects(TKaartVenster& venster);

// ---- Records into the vertex buffers ----
float LijnHalveBreedte(const TKaartVenster& venster);
void FillBranchLines(TKaartVenster& venster);
void FillNodeCircles(TKaartVenster& venster);
void FillPointLayers(TKaartVenster& venster);  // geo points, sleeves, connections
void FillKaderTriangles(TKaartVenster& venster);
void Scale3DBars(TKaartVenster& venster);
void FillSceneBuffers(TKaartVenster& venster);

// ---- One frame ----
// The chunks (first item, item count) of a batched list of n items of c per call.
std::vector<std::pair<int32_t, int32_t>> Batches(int32_t n, int32_t c);
// The camera, fog, head-up display and ordered draw calls of the frame into scene.Frame.
void BouwFrame(TKaartVenster& venster);

}  // namespace wexa
