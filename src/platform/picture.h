// A picture as the model keeps it: the encoded bytes of an image file and
// their format. Only the drawing layer decodes them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

enum class TPictureFormat : uint8_t { None, Png, Jpeg, Bmp, Gif, Svg, Unknown };

struct TPicture {
  TPictureFormat Format = TPictureFormat::None;
  std::vector<uint8_t> Data;

  bool Empty() const { return Data.empty(); }
  void Clear() {
    Data.clear();
    Format = TPictureFormat::None;
  }
  friend bool operator==(const TPicture&, const TPicture&) = default;
};

// The format that the first bytes of an encoded image show: None for no bytes,
// Unknown for bytes of no known image format.
TPictureFormat DetectPictureFormat(std::string_view bytes);
// A picture holding the bytes and their detected format.
TPicture PictureFromBytes(std::string_view bytes);
// Reads an image file (a regular file of at most maxBytes). Throws EWexaError
// naming the file when it cannot be read, is too large or is no known image.
TPicture LoadPictureFile(const std::filesystem::path& file, std::uintmax_t maxBytes = std::uintmax_t(256) << 20);
// Lower-case file extension without the point for a format ("png", "jpg", ...);
// empty for None and Unknown.
std::string PictureFileExtension(TPictureFormat format);

}  // namespace wexa
