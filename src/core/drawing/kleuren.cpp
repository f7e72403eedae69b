/*
 * Handles the colours of network objects: result colours per calculation, drawing colours taken
 * from presentations, automatic colours and colour names. Each object holds an array ResultKleuren
 * with an entry per TBerekening and one ResultKleur. ClearResultColours and ColourConductorIslands
 * write the array, and SelectResultColours copies one entry into ResultKleur, so it has to run
 * after the entries are filled. The remaining functions are lookups, and the last two decide
 * whether a branch or a winding pair links the groups at its ends.
 */
#include "core/drawing/kleuren.h"

#include "core/editing/geleidereilanden.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/drawing/presentatiezoeken.h"
#include "core/model/predicaten.h"

#include <algorithm>
#include <cstdio>

namespace wexa {

// Resets the entry of one calculation and leaves those of the others alone. Elements are reached
// through the ElementLijst of their node. ResultKleur keeps its value until SelectResultColours
// runs.
void ClearResultColours(TNetwerk& Netwerk, TBerekening Kind) {
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    node->ResultKleuren[Kind] = 0;
    for (TElement* element : node->ElementLijst)
      if (element != nullptr) element->ResultKleuren[Kind] = 0;
  }
  for (TTak* branch : Netwerk.TakLijst)
    if (branch != nullptr) branch->ResultKleuren[Kind] = 0;
  for (TDwTrafo* transformer : Netwerk.DwTrafoLijst)
    if (transformer != nullptr) transformer->ResultKleuren[Kind] = 0;
  for (TSecundair* secondary : Netwerk.SecundairLijst)
    if (secondary != nullptr) secondary->ResultKleuren[Kind] = 0;
}

// Overwrites the entry of objects inside a conductor island and leaves other objects as they are,
// so it can run on top of colours already filled in. Three-winding transformers are not touched.
// Without ProgramOptions the island colour is 0.
void ColourConductorIslands(TNetwerk& Netwerk, TBerekening Kind) {
  const TColor colour = ProgramOptions != nullptr ? ProgramOptions->EilandKleur : 0;
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (IsNodeInConductorIsland(*node, false)) node->ResultKleuren[Kind] = colour;
    for (TElement* element : node->ElementLijst)
      if (element != nullptr && IsElementInConductorIsland(*element, false)) element->ResultKleuren[Kind] = colour;
  }
  for (TTak* branch : Netwerk.TakLijst)
    if (branch != nullptr && IsBranchInConductorIsland(*branch, false)) branch->ResultKleuren[Kind] = colour;
  for (TSecundair* secondary : Netwerk.SecundairLijst)
    if (secondary != nullptr && IsSecondaryInConductorIsland(secondary)) secondary->ResultKleuren[Kind] = colour;
}

// A copy, not a link: later changes to ResultKleuren[Kind] show up in ResultKleur after another
// call.
void SelectResultColours(TNetwerk& Netwerk, TBerekening Kind) {
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    node->ResultKleur = node->ResultKleuren[Kind];
    for (TElement* element : node->ElementLijst)
      if (element != nullptr) element->ResultKleur = element->ResultKleuren[Kind];
  }
  for (TTak* branch : Netwerk.TakLijst)
    if (branch != nullptr) branch->ResultKleur = branch->ResultKleuren[Kind];
  for (TDwTrafo* transformer : Netwerk.DwTrafoLijst)
    if (transformer != nullptr) transformer->ResultKleur = transformer->ResultKleuren[Kind];
  for (TSecundair* secondary : Netwerk.SecundairLijst)
    if (secondary != nullptr) secondary->ResultKleur = secondary->ResultKleuren[Kind];
}

// Uses whatever presentation the lookup finds for the object and sheet; without one the result is
// 0, which is also the value of black.
TColor GetDrawColour(const TKardonObject* object, const TSheet* sheet) {
  const TKardonObjectPresentatie* p = FindPresentationOnSheetOrFirst(object, sheet);
  return p != nullptr ? p->Kleur : 0;
}

// which picks one of the three drawing colours, 1 to 3; any other number gives 0, just as a
// missing presentation does.
TColor GetPresentationDrawColour(const TKardonObject* object, const TSheet* sheet, int32_t which) {
  const TKardonObjectPresentatie* p = FindPresentationOnSheetOrFirst(object, sheet);
  if (p == nullptr) return 0;
  switch (which) {
    case 1:
      return p->TekenKleur1;
    case 2:
      return p->TekenKleur2;
    case 3:
      return p->TekenKleur3;
    default:
      return 0;
  }
}

// Style 0 stands in when the object has no presentation.
int32_t GetDrawStyle(const TKardonObject* object, const TSheet* sheet) {
  const TKardonObjectPresentatie* p = FindPresentationOnSheetOrFirst(object, sheet);
  return p != nullptr ? p->TekenStijl : 0;
}

// Replaces the contents of colours. Deleted sheets are left out, and two sheets with the same
// colour give two entries, so positions need not match those in SheetLijst.
void GetSheetColours(const TNetwerk& network, TKleurArray& colours) {
  colours.clear();
  for (const TSheet* sheet : network.SheetLijst)
    if (sheet != nullptr && !sheet->Deleted) colours.push_back(sheet->Kleur);
}

// Hands out the usable automatic colours in turn, counting from 1, and starts over when they run
// out. Returns 0 for a number below 1 or when nothing is left to choose from.
TColor GetAutoColour(int32_t number, const TKleurArray& excluded) {
  if (number < 1 || ProgramOptions == nullptr) return 0;
  TKleurArray candidates;
  // AutoKleuren is used from index 1 to 16. Slots holding 0 count as unset and are dropped, as are
  // the excluded colours, before the counting starts.
  for (int32_t i = 1; i <= 16; ++i) {
    const TColor c = ProgramOptions->AutoKleuren[i];
    if (c != 0 && std::find(excluded.begin(), excluded.end(), c) == excluded.end()) candidates.push_back(c);
  }
  if (candidates.empty()) return 0;
  // With three candidates, numbers 1, 2 and 3 give the first, second and third, and number 4 gives
  // 3 % 3 = 0, the first again.
  return candidates[size_t(number - 1) % candidates.size()];
}

TColor GetAutoColourPlain(int32_t number) { return GetAutoColour(number, {}); }

namespace {
// Value holds red in the lowest byte and blue in the highest of the three, the reverse of the CSS
// notation: Red is 0x0000FF and Blue 0xFF0000. A new row must go in at its place by this value,
// because WebColourName searches the table by halving.
struct TWebColour {
  TColor Value;
  const char* Name;
};
// The CSS named colours, one name per value, in order of increasing value.
constexpr TWebColour WebColours[] = {
    {0x000000, "Black"},
    {0x000080, "Maroon"},
    {0x00008B, "DarkRed"},
    {0x0000FF, "Red"},
    {0x0045FF, "OrangeRed"},
    {0x006400, "Darkgreen"},
    {0x008000, "Green"},
    {0x008080, "Olive"},
    {0x008CFF, "DarkOrange"},
    {0x00A5FF, "Orange"},
    {0x00D7FF, "Gold"},
    {0x00FC7C, "LawnGreen"},
    {0x00FF00, "Lime"},
    {0x00FF7F, "Chartreuse"},
    {0x00FFFF, "Yellow"},
    {0x0B86B8, "DarkGoldenRod"},
    {0x13458B, "SaddleBrown"},
    {0x1E69D2, "Chocolate"},
    {0x20A5DA, "GoldenRod"},
    {0x2222B2, "Firebrick"},
    {0x228B22, "ForestGreen"},
    {0x238E6B, "OliveDrab"},
    {0x2A2AA5, "Brown"},
    {0x2D52A0, "Sienna"},
    {0x2F6B55, "DarkOliveGreen"},
    {0x2FFFAD, "GreenYellow"},
    {0x32CD32, "LimeGreen"},
    {0x32CD9A, "YellowGreen"},
    {0x3C14DC, "Crimson"},
    {0x3F85CD, "Peru"},
    {0x4763FF, "Tomato"},
    {0x4F4F2F, "DarkSlategray"},
    {0x507FFF, "Coral"},
    {0x578B2E, "SeaGreen"},
    {0x5C5CCD, "IndianRed"},
    {0x60A4F4, "SandyBrown"},
    {0x696969, "DimGray"},
    {0x6BB7BD, "DarkKhaki"},
    {0x701919, "MidnightBlue"},
    {0x71B33C, "MediumSeaGreen"},
    {0x7280FA, "Salmon"},
    {0x7A96E9, "DarkSalmon"},
    {0x7AA0FF, "LightSalmon"},
    {0x7FFF00, "SpringGreen"},
    {0x800000, "Navy"},
    {0x800080, "Purple"},
    {0x808000, "Teal"},
    {0x808080, "Gray"},
    {0x8080F0, "LightCoral"},
    {0x82004B, "Indigo"},
    {0x8515C7, "MediumVioletRed"},
    {0x87B8DE, "Burlywood"},
    {0x8B0000, "DarkBlue"},
    {0x8B008B, "DarkMagenta"},
    {0x8B3D48, "DarkSlateBlue"},
    {0x8B8B00, "DarkCyan"},
    {0x8CB4D2, "Tan"},
    {0x8CE6F0, "Khaki"},
    {0x8F8FBC, "RosyBrown"},
    {0x8FBC8F, "DarkSeaGreen"},
    {0x908070, "SlateGray"},
    {0x90EE90, "LightGreen"},
    {0x9314FF, "DeepPink"},
    {0x9370DB, "PaleVioletRed"},
    {0x98FB98, "PaleGreen"},
    {0x998877, "LightSlateGray"},
    {0x9AFA00, "MediumSpringGreen"},
    {0xA09E5F, "CadetBlue"},
    {0xA9A9A9, "DarkGray"},
    {0xAAB220, "LightSeaGreen"},
    {0xAACD66, "MediumAquamarine"},
    {0xAAE8EE, "PaleGoldenrod"},
    {0xADDEFF, "NavajoWhite"},
    {0xB3DEF5, "Wheat"},
    {0xB469FF, "HotPink"},
    {0xB48246, "SteelBlue"},
    {0xB5E4FF, "Moccasin"},
    {0xB9DAFF, "PeachPuff"},
    {0xC0C0C0, "Silver"},
    {0xC1B6FF, "LightPink"},
    {0xC4E4FF, "Bisque"},
    {0xCBC0FF, "Pink"},
    {0xCC3299, "DarkOrchid"},
    {0xCCD148, "MediumTurquoise"},
    {0xCD0000, "MediumBlue"},
    {0xCD5A6A, "SlateBlue"},
    {0xCDEBFF, "BlanchedAlmond"},
    {0xCDFAFF, "LemonChiffon"},
    {0xD0E040, "Turquoise"},
    {0xD1CE00, "DarkTurquoise"},
    {0xD2FAFA, "LightGoldenrodYellow"},
    {0xD30094, "DarkViolet"},
    {0xD355BA, "MediumOrchid"},
    {0xD3D3D3, "Lightgrey"},
    {0xD4FF7F, "Aquamarine"},
    {0xD5EFFF, "PapayaWhip"},
    {0xD670DA, "Orchid"},
    {0xD7EBFA, "AntiqueWhite"},
    {0xD8BFD8, "Thistle"},
    {0xDB7093, "MediumPurple"},
    {0xDCDCDC, "Gainsboro"},
    {0xDCF5F5, "Beige"},
    {0xDCF8FF, "CornSilk"},
    {0xDDA0DD, "Plum"},
    {0xDEC4B0, "LightSteelBlue"},
    {0xE0FFFF, "LightYellow"},
    {0xE16941, "RoyalBlue"},
    {0xE1E4FF, "MistyRose"},
    {0xE22B8A, "BlueViolet"},
    {0xE6D8AD, "LightBlue"},
    {0xE6E0B0, "PowderBlue"},
    {0xE6F0FA, "Linen"},
    {0xE6F5FD, "OldLace"},
    {0xEBCE87, "SkyBlue"},
    {0xED9564, "CornFlowerBlue"},
    {0xEE687B, "MediumSlateBlue"},
    {0xEE82EE, "Violet"},
    {0xEEEEAF, "PaleTurquoise"},
    {0xEEF5FF, "Seashell"},
    {0xF0FAFF, "FloralWhite"},
    {0xF0FFF0, "Honeydew"},
    {0xF0FFFF, "Ivory"},
    {0xF5F0FF, "LavenderBlush"},
    {0xF5F5F5, "WhiteSmoke"},
    {0xFACE87, "LightSkyBlue"},
    {0xFAE6E6, "Lavender"},
    {0xFAFAFF, "Snow"},
    {0xFAFFF5, "Mintcream"},
    {0xFF0000, "Blue"},
    {0xFF00FF, "Magenta"},
    {0xFF901E, "DodgerBlue"},
    {0xFFBF00, "DeepskyBlue"},
    {0xFFF8F0, "AliceBlue"},
    {0xFFF8F8, "GhostWhite"},
    {0xFFFF00, "Cyan"},
    {0xFFFFE0, "LightCyan"},
    {0xFFFFF0, "Azure"},
    {0xFFFFFF, "White"},
};
}  // namespace

// Gives the CSS name on an exact match and otherwise the value as a dollar sign with eight
// hexadecimal digits; nearby colours are not matched.
void WebColourName(TColor colour, std::string& text) {
  const auto* end = std::end(WebColours);
  // Finds the first row whose value is not below colour, which still has to be compared. For
  // 0x000001 that row is Maroon, 0x000080, so the text becomes $00000001.
  const auto* at = std::lower_bound(std::begin(WebColours), end, colour,
                                    [](const TWebColour& c, TColor v) { return c.Value < v; });
  if (at != end && at->Value == colour) {
    text = at->Name;
    return;
  }
  // The text needs 9 characters and a terminator, so 16 is ample.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "$%.8X", static_cast<unsigned>(colour));
  text = buffer;
}

// True when the branch passes the predicate test, has at least one of its three phase flags set at
// both ends, and has LLBool clear for ends 1 and 2.
bool IsBranchGroupLink(const TTak* branch, const TNetwerk*) {
  if (branch == nullptr || !TestBranchPredicateNoSheet(branch, 2)) return false;
  const bool first = branch->First_s_L1 || branch->First_s_L2 || branch->First_s_L3;
  const bool second = branch->Sec_s_L1 || branch->Sec_s_L2 || branch->Sec_s_L3;
  return first && second && !branch->LLBool[1] && !branch->LLBool[2];
}

bool IsThreeWindingGroupLink(const TDwTrafo* transformer, int32_t pair, const TNetwerk*) {
  if (transformer == nullptr || !TestThreeWindingTransformerPredicateNoSheet(transformer, 2)) return false;
  // Entry 0 is a filler, so that winding numbers 1 to 3 index this array the same way as LLBool.
  const bool closed[4] = {false, transformer->_FirstClosed, transformer->_SecClosed, transformer->_ThirdClosed};
  int32_t a, b;
  // Pair 1 is windings 1 and 2, pair 2 is 1 and 3, pair 3 is 2 and 3; other numbers give false.
  switch (pair) {
    case 1:
      a = 1, b = 2;
      break;
    case 2:
      a = 1, b = 3;
      break;
    case 3:
      a = 2, b = 3;
      break;
    default:
      return false;
  }
  // The winding outside the pair has no say here: pair 2 can be a link while the second winding is
  // open.
  return closed[a] && closed[b] && !transformer->LLBool[a] && !transformer->LLBool[b];
}

}  // namespace wexa
