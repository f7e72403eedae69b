// The geometry of frames: bounds (widened by a picture), centre, average point, whether a
// point or another frame lies inside, and setting, keeping rectangular or extending the
// corner list.
#pragma once

#include <cstdint>

#include "core/model/kardonobject.h"

namespace wexa {

struct TPicture;

// The bounding box of the corner points; a picture frame's box grows by half the picture's
// scaled size on every side. Nothing is written for a frame without corner points (false).
bool GetFrameBounds(const TKader* frame, const TKaderPresentatie& presentation, TRect& bounds);
// The middle of the corner points' box, without the picture.
void GetFrameCentre(const TKaderPresentatie& presentation, TPoint& centre);
// The average corner point (truncated); (0, 0) without corner points.
void GetFrameCornerAverage(const TKaderPresentatie& presentation, TPoint& average);
bool IsPointInFrame(int32_t x, int32_t y, const TKader* frame, const TKaderPresentatie& presentation);
bool IsFrameInFrame(const TKader* a, const TKaderPresentatie& pa, const TKader* b, const TKaderPresentatie& pb);
// Replace the corner list (the old points are freed).
void SetFrameRectangle(TKaderPresentatie& presentation, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void SetFramePoint(TKaderPresentatie& presentation, int32_t x, int32_t y);
// Sizes the frame to what it shows, when forced or when its outline has no width or height:
// a picture frame with a picture becomes the picture at its size, around the outline's centre;
// any other frame without size is opened around its text lines, a grid step clear of them.
// A frame that holds objects is drawn by the user around them, so its outline is kept.
void SetFrameSizeFromContents(const TKader& frame, TKaderPresentatie& presentation, bool force);
// After a corner of a four-point frame was moved, its neighbours follow so that the frame
// stays an axis-parallel rectangle.
void KeepFrameRectangular(TKaderPresentatie& presentation, const THoekPunt* moved);
bool InsertFrameBend(TKaderPresentatie& presentation, const THoekPunt* p1, const THoekPunt* p2, int32_t x, int32_t y);
void FindFrameCornersAtX(const TKaderPresentatie& presentation, int32_t x, THoekPunt*& first, THoekPunt*& second);
void FindFrameCornersAtY(const TKaderPresentatie& presentation, int32_t y, THoekPunt*& first, THoekPunt*& second);

// The picture size in sheet units that a frame or legend cell uses (its pixel size, one
// sheet unit per pixel); false when the picture is absent or its size cannot be read.
bool GetPictureSize(const TPicture* picture, int32_t& width, int32_t& height);

}  // namespace wexa
