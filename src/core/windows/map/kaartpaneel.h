// The side panel of the map window as data: the positions of its sliders and the colours of
// its swatches, the bands of the load-flow filter and the colour range with their labels,
// and what a change does to the settings and the scene. The window's widgets only show it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wexa {

class TKaartVenster;

inline constexpr int32_t kOpenBovengrens = 2147483647;

struct TBand {
  int32_t Onder = 0, Boven = 0;
  friend bool operator==(const TBand&, const TBand&) = default;
};
// The branch-loading band of two bar positions (0..150): a bar at the maximum opens it upwards.
TBand TakBand(int32_t a, int32_t b);
// The node-voltage band of two bar positions (70..130).
TBand KnoopBand(int32_t a, int32_t b);
// "a - b %", ">= a %" (open upwards), "<= b %" (from 0, node band only).
std::string TakBandTekst(const TBand& band);
std::string KnoopBandTekst(const TBand& band);
std::string BereikTekst(int32_t onder, int32_t boven);

struct TKaartPaneel {
  // Bar positions, by the bars' names.
  int32_t TrackBarSluier = 0, TrackBarLijndikte = 0, TrackBarBolletjes = 5, TrackBarMoffen = 5;
  int32_t TrackBarTekst = 0, TrackBarStaafBreedte = 0, TrackBarStaafHoogte = 0;
  int32_t TrackBar1 = 0, TrackBar2 = 70, TrackBar3 = 90, TrackBar4 = 110;
  int32_t TrackBar6 = 90, TrackBar7 = 110, TrackBar8 = 0, TrackBar9 = 120;
  // The range of the voltage colour bars (TrackBar6, TrackBar7), which the front network's
  // result sets (80..120, or 0..110 for the fault-current result).
  int32_t SpanningBereikMin = 80, SpanningBereikMax = 120;
  int32_t TrackBarHeatmap = 80, TrackBarPQanimatie = 70;
  bool Vergrendel = false;
  // Colours ($00BBGGRR).
  uint32_t KleurPanelSluier = 0, KleurPanelTekst = 0xFFFFFF;
  uint32_t KleurPanelTakFilter = 0x008000, KleurPanelTakFilterNIET = 0x0000FF;
  uint32_t KleurPanelKnoopFilter = 0x008000, KleurPanelKnoopFilterNIET = 0x0000FF;
  // Band labels and the colour range bounds (percent).
  std::string Label11 = "0-70 %", Label13 = "90-110 %", Label7 = "90 - 110 %", Label9 = "0 - 120 %";
  int32_t MinPuValueU = 90, MaxPuValueU = 110, MinPuValueI = 0, MaxPuValueI = 120;
  int32_t gPreviousLijndikte = 0;
  // Which groups of controls are in force.
  bool PQAan = false, StaafAan = false, HeatmapAan = false, LFfilterAan = false;
  bool KleurUAan = false, KleurIAan = false;
  bool bFormShowing = false;
};

// What a change asked of the scene (the last one; tests).
enum class TPaneelWerk : uint8_t { Niets, Tekenen, Buffers, Scene, Raster };

// The starting state of the controls from the settings and the actions (the window's show).
void InitPanelControls(TKaartVenster& venster, TKaartPaneel& paneel);
// The enabled states of the control groups from the actions (after every action).
void PaneelSchakelaars(const TKaartVenster& venster, TKaartPaneel& paneel);
// A bar moved to a position: the setting, the scene parts that hang on it, then drawn.
// An unknown bar name does nothing. With the lock on, a bar of the pair moves the other too.
TPaneelWerk TrackBarChange(TKaartVenster& venster, TKaartPaneel& paneel, std::string_view naam, int32_t positie);
// A swatch took a colour (its own when the colour dialog was cancelled).
TPaneelWerk KleurPanelClick(TKaartVenster& venster, TKaartPaneel& paneel, std::string_view naam, uint32_t kleur);
// The colour range shows the voltage (true) or the branch loading.
void KleurBereikKeuze(TKaartVenster& venster, TKaartPaneel& paneel, bool spanning);
// The voltage colour bars get the range a..b: their positions are kept within it and the
// colour scale follows the positions, as a move of the bars would set it.
void ZetSpanningsBereik(TKaartVenster& venster, TKaartPaneel& paneel, int32_t a, int32_t b);
// The default settings of the panel's controls and their settings.
void PaneelStandaard(TKaartVenster& venster, TKaartPaneel& paneel);

}  // namespace wexa
