// A picture of a sheet (all its objects or only the selected ones), the longer side a given
// number of pixels: as a scalable drawing and a bitmap on the clipboard for the copy
// command, as a PNG for the report's sheet pictures, and as an SVG file when asked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/drawing/tekenbereik.h"
#include "core/model/kardonobject.h"

class QByteArray;
class QPainter;
class QString;

namespace wexa {

struct TNetwerk;
struct TSheet;

// A picture of width x height pixels that draw paints, as SVG (at dpi, with the title) and as
// PNG on white; either output may be nil.
void RenderPicture(int32_t width, int32_t height, int32_t dpi, const QString& title,
                   const std::function<void(QPainter&)>& draw, QByteArray* svg, QByteArray* png);
// Both forms of a picture on the clipboard.
void SetPictureOnClipboard(const QByteArray& svg, const QByteArray& png);

// The drawing as SVG and as PNG, its texts where the layout asked for puts them; false (both
// empty) when the sheet has nothing to draw.
bool RenderSheetPicture(int32_t size, const TNetwerk& network, const TSheet& sheet, bool allObjects, bool resultMode,
                        TWexaView view, TTextsOf texts, QByteArray* svg, QByteArray* png);

// Puts the picture on the clipboard (SVG and PNG) and, when fileName is not blank, writes
// the SVG there (a ".emf" name becomes ".svg"); a failing file write is ignored, as the
// clipboard still holds the picture. False, with the clipboard emptied, when there is
// nothing to draw.
bool CopySheetAsMetafile(int32_t size, const TNetwerk& network, const TSheet& sheet, bool allObjects, bool resultMode,
                         TWexaView view, TTextsOf texts, const std::string& fileName);

// The report's sheet picture, its texts at their finished places: the PNG's bytes, empty when
// nothing is drawn.
std::string SheetPicturePng(const TNetwerk& network, const TSheet& sheet, int32_t size, bool allObjects,
                            bool resultMode, TWexaView view);

}  // namespace wexa
