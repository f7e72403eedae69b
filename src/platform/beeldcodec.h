// Decoding of PNG and JPEG images into pixels, on any thread (libpng, libjpeg), and a plain
// PNG writer. The map tiles are decoded here by their workers, so the user-interface thread
// only hands finished pixels to the drawing layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

struct TBeeldPixels {
  int32_t Breedte = 0, Hoogte = 0;
  std::vector<uint32_t> Argb;  // 0xAARRGGBB, not premultiplied, rows from the top
  bool Leeg() const { return Argb.empty(); }
};

// Decodes a PNG or JPEG. False, with the reason in fout, for anything else, a broken or
// truncated image, or one of more than maxPixels pixels (checked before any pixel is made).
bool DecodeerBeeld(std::string_view bytes, TBeeldPixels& uit, std::string& fout,
                   std::size_t maxPixels = std::size_t(4096) * 4096);

// The pixels as a PNG file's bytes; empty when they cannot be written.
std::string CodeerPng(const TBeeldPixels& beeld);

}  // namespace wexa
