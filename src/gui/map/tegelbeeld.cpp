#include "gui/map/tegelbeeld.h"

#include <vector>

namespace wexa {

QImage AlsQImage(TBeeldPixels&& beeld) {
  if (beeld.Leeg()) return {};
  // The picture takes over the pixel vector and frees it with its last copy.
  auto* px = new std::vector<uint32_t>(std::move(beeld.Argb));
  return QImage(
      reinterpret_cast<uchar*>(px->data()), beeld.Breedte, beeld.Hoogte, beeld.Breedte * 4, QImage::Format_ARGB32,
      [](void* p) { delete static_cast<std::vector<uint32_t>*>(p); }, px);
}

}  // namespace wexa
