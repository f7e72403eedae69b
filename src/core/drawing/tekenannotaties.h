// The annotation objects of a sheet (text objects, frames with their pictures, legends
// with their cells) and the note box that any object can show beside its symbol.
#pragma once

#include <cstdint>
#include <string>

#include "core/drawing/canvasprim.h"

namespace wexa {

inline constexpr int32_t NoteTextSize = 10;
inline constexpr int32_t NoteLineWidth = 1;

// Each drawer draws the object's presentations that are visible on the sheet.
void TekenTekstObject(const TTekst& text, const TSheet* sheet, const TDrawContext& dc);
void TekenKader(const TKader& frame, const TSheet* sheet, const TDrawContext& dc);
void TekenLegenda(const TLegenda& legend, const TSheet* sheet, const TDrawContext& dc);
void DrawFrameName(const TKader& frame, const TKaderPresentatie& presentation, const TDrawContext& dc);
void DrawFrameTexts(const TKader& frame, const TKaderPresentatie& presentation, const TDrawContext& dc);
// A yellow box with the note's lines at the anchor plus the offset; nothing for an empty
// note or an anchor outside the clip rectangle.
void DrawNote(const TDrawContext& dc, const std::string& note, bool selected, const std::string& font,
              int32_t anchorX, int32_t anchorY, int32_t offsetX, int32_t offsetY);
// The text colour of a drawer: the selection colour for a selected object on screen.
TColor TextColourOf(const TDrawContext& dc, bool selected, TColor own);

}  // namespace wexa
