// Where a cable or a node is split, as the split dialogs show it: the cable as a line of its
// parts with the distance in whole metres from the first node, the node as its rail with every
// connection at its place along it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

struct TKabel;
struct TKardonObject;
struct TKnooppunt;
struct TSheet;

// The distance slider of a cable: 0 to the length rounded up to whole metres, a page of a
// twentieth, starting halfway.
struct TKabelSplitBereik {
  double Lengte = 0;
  int32_t Max = 0;
  int32_t Pagina = 0;
  int32_t Positie = 0;
};
TKabelSplitBereik KabelSplitBereik(const TKabel& kabel);
// The distances from the first node of the boundaries between the cable's parts.
std::vector<double> KabelSnaps(const TKabel& kabel);
// The boundary nearest the position, rounded to whole metres (half to even; the earlier wins
// a tie); the position itself when there is none.
int32_t SnapAfstand(const std::vector<double>& snaps, int32_t positie);
// "6 m van 12,3 m".
std::string KabelAfstandTekst(int32_t positie, double lengte);

// One connection of a node where it meets the rail drawn on the sheet.
struct TRailAansluiting {
  TKardonObject* Object = nullptr;
  std::string Naam;
  double Procent = 0;     // along the rail: 0 at the top of a vertical or the right end of a horizontal rail
  bool Rechts = false;    // it leaves the rail to the right of the drawing
  bool Zichtbaar = true;  // drawn on the sheet, not only present there
};

// Measures every connection of the node along its rail on the sheet, keeping the percentage in
// the connection's first scratch value for the split (a connection not drawn there gets no
// number and goes to the new node); returns the connections drawn, in the node's order.
std::vector<TRailAansluiting> MeetLangsRail(TKnooppunt& knoop, const TSheet* sheet);

}  // namespace wexa
