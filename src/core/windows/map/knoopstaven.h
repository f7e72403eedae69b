// The 3D bars on the nodes of the front network, one bar mode at a time: calculation results
// (load-flow cones, reliability), delivered and consumed power, load and generation, transformer
// loading, customer counts, installed capacities, and the load and generation per region.
#pragma once

#include <cstdint>
#include <string_view>

namespace wexa {

class TKaartNetwerkVenster;
class TKaartVenster;
struct TKaartActies;
struct TKnooppunt;
struct TSelectie;

// The bar modes in the order they are asked; the regions replace all the others.
enum class TStaafModus : uint8_t {
  Geen, Rekenresultaat, LevOpn, BelastingOpwekking, Transformator, Verbruikers, PIR, Gebieden
};
TStaafModus KiesStaafModus(const TKaartActies& acties);
// The value group of the bar modes: choosing one unchecks the others.
bool IsStaafModusActie(std::string_view naam);
void KiesStaafModusActie(TKaartActies& acties, std::string_view naam);

// The bars of one node at map position (ux, uy) by the mode.
void BuildNodeBars(TKaartVenster& kaart, TStaafModus modus, TKnooppunt* knoop, TKaartNetwerkVenster* venster,
                   double ux, double uy);
// The load bar and the stacked generation bars by fuel of one region (a selection whose name
// begins with "@"); nothing for nil or a region without any placed node.
void BuildAreaFuelBars(TKaartVenster& kaart, const TSelectie* selectie, TKaartNetwerkVenster* venster);

}  // namespace wexa
