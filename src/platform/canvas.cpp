#include "platform/canvas.h"

namespace wexa {

TCanvas::~TCanvas() = default;

}  // namespace wexa
