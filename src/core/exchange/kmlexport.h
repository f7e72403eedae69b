// The geographic objects of a network as a KML 2.1 file for a globe viewer: nodes and house
// connections as icons, branches and three-winding transformers as lines, cable joints as
// icons, frames as areas or lines, and the open ends and protections as named pins. The
// file is ISO-8859-1 with numeric character references for what that code lacks, every
// value escaped, numbers with a decimal point whatever the user's settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/kardonobject.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TTak;
class TStringList;

// Which objects the geographic exports take, by the option Geo_ObjectenWeergave: 0 every
// active object, 1 the selected ones visible on some sheet, 2 the selected ones visible on
// the sheet; other values none.
bool GeoObjectFilter(const TKardonObject* object, const TSheet* sheet);

// "&" becomes "en", "<" and control characters "_".
std::string KmlEscapeText(std::string_view text);
// "ff" (or "7f" half transparent) and the six hexadecimal digits of the colour value
// (alpha, blue, green, red).
std::string KmlColour(TColor colour, bool halfTransparent);
// The position of the branch's end of that side (1 or 2): its node's, or the nearest end of
// one of its series when that lies within a tenth of the branch's length.
void FindBranchEndGeoPoint(const TTak& branch, int32_t side, double& x, double& y);

// The file as lines (without line ends).
void BuildKml(const TNetwerk& network, const TSheet* sheet, bool resultMode, TStringList& lines);
// Writes the file (CR LF, ISO-8859-1) so that it is complete or untouched; false when it
// could not be written.
bool SchrijfKML(const TNetwerk& network, const TSheet* sheet, bool resultMode, const std::string& fileName);

// The geographic export command's files: the temporary folder (a private folder in it when
// other users may write there, PrivateFolderIn) and the caption as a bare file name
// (characters a file name cannot hold replaced), with the extension. Throws EWexaError when
// the temporary folder cannot be had.
std::string GeoExportFileName(const std::string& caption, const std::string& extension);

// "&", "<" and ">" as entities; with forValue also '"' and control characters (as "_"), for
// values that must reach a reader exactly, such as addresses.
std::string EscapeXmlText(std::string_view text, bool forValue);

// Text in ISO-8859-1: characters above U+00FF as numeric character references.
std::string Utf8ToLatin1WithReferences(std::string_view text);

}  // namespace wexa
