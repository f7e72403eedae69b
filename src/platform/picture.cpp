/*
 * Recognises an image by its leading bytes, not by its file name, and keeps those bytes undecoded.
 * PictureFromBytes accepts anything and records what was detected, while LoadPictureFile refuses
 * empty and unrecognised content.
 */
#include "platform/picture.h"

#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/utf8.h"

namespace wexa {

TPictureFormat DetectPictureFormat(std::string_view b) {
  if (b.empty()) return TPictureFormat::None;
  // substr clamps to the length of the input, so a shorter text simply fails to match.
  if (b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8)) return TPictureFormat::Png;
  if (b.size() >= 3 && b.substr(0, 3) == "\xFF\xD8\xFF") return TPictureFormat::Jpeg;
  // Two letters alone would match ordinary text, so the 14 bytes of a bitmap file header are
  // required as well.
  if (b.substr(0, 2) == "BM" && b.size() >= 14) return TPictureFormat::Bmp;
  if (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a") return TPictureFormat::Gif;
  // SVG is text: skip a byte order mark and white space, then an XML declaration,
  // comments or a doctype may come before the <svg element.
  std::string_view s = b.substr(0, 4096);
  // The mark has to go before trimming, or the text would not begin with "<" in the tests below.
  if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
  const std::string head = AsciiLowerCase(Trim(s));
  // An XML declaration or comment can open other documents too, so "<svg" must also occur within
  // the first 4096 bytes.
  if ((head.rfind("<?xml", 0) == 0 || head.rfind("<svg", 0) == 0 || head.rfind("<!--", 0) == 0 ||
       head.rfind("<!doctype svg", 0) == 0) &&
      head.find("<svg") != std::string::npos)
    return TPictureFormat::Svg;
  return TPictureFormat::Unknown;
}

TPicture PictureFromBytes(std::string_view bytes) {
  TPicture p;
  p.Format = DetectPictureFormat(bytes);
  p.Data.assign(bytes.begin(), bytes.end());
  return p;
}

TPicture LoadPictureFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  const std::string bytes = ReadFileBytes(file, maxBytes);
  TPicture p = PictureFromBytes(bytes);
  if (p.Format == TPictureFormat::None || p.Format == TPictureFormat::Unknown)
    throw EWexaError("Geen bekend afbeeldingsformaat: " + PathToUtf8(file));
  return p;
}

std::string PictureFileExtension(TPictureFormat format) {
  switch (format) {
    case TPictureFormat::Png: return "png";
    case TPictureFormat::Jpeg: return "jpg";
    case TPictureFormat::Bmp: return "bmp";
    case TPictureFormat::Gif: return "gif";
    case TPictureFormat::Svg: return "svg";
    default: return "";
  }
}

}  // namespace wexa
