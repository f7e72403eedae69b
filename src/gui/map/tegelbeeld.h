// Decoded tile pixels as a picture for the map's drawing, without a copy.
#pragma once

#include <QtGui/QImage>

#include "platform/beeldcodec.h"

namespace wexa {

QImage AlsQImage(TBeeldPixels&& beeld);

}  // namespace wexa
