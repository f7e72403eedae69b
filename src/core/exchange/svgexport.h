// The schematic of one sheet as an HTML page with one inline SVG drawing: branches as lines,
// three-winding transformers as triangles, elements as circles with their connecting lines
// and nodes as rectangles or bars, each with its text block. One pixel is one sheet unit,
// counted from the drawing's upper-left corner.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/kardonobject.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
class TStringList;

// Six lower-case hexadecimal digits, red first; a system colour as its usual RGB value.
std::string SvgColour(TColor colour);

void BuildSvgPage(const TNetwerk& network, const TSheet& sheet, bool resultMode, TStringList& lines);
// Writes the page (UTF-8, CR LF) so that it is complete or untouched; false when it could
// not be written.
bool SchrijfSVG(const TNetwerk& network, const TSheet& sheet, bool resultMode, const std::string& fileName);

// The geographic export command: the KML file of the sheet (after asking before replacing
// one that exists), opened in the desktop's program for it, then the HTML drawing beside it
// (written always, never reported). The files are the temporary folder and the caption as
// a bare file name. False when the KML file was not written.
bool GeographicExportCommand(const TNetwerk& network, const TSheet& sheet, bool resultMode, const std::string& caption);

}  // namespace wexa
