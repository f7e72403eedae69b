/*
 * Checks that a picture's format is told from its bytes, and that loading a file keeps those bytes
 * unchanged while refusing text, oversized and absent files with EWexaError.
 */
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "eigenmap.h"
#include "platform/errors.h"

namespace wexa {
namespace {

TEST(Picture, DetectsTheFormatFromTheFirstBytes) {
  struct Case {
    std::string bytes;
    TPictureFormat format;
  };
  // A signature must be complete: the first four bytes of a PNG give Unknown. SVG is found behind
  // a byte order mark, blanks and an XML declaration, but XML with another root is Unknown. The
  // length given to std::string keeps the zero bytes, at which a bare literal would end.
  const Case cases[] = {
      {"", TPictureFormat::None},
      {std::string("\x89PNG\r\n\x1A\n\0\0", 10), TPictureFormat::Png},
      {"\xFF\xD8\xFF\xE0xx", TPictureFormat::Jpeg},
      {"BM" + std::string(20, '\0'), TPictureFormat::Bmp},
      {"GIF89a...", TPictureFormat::Gif},
      {"\xEF\xBB\xBF  <?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>", TPictureFormat::Svg},
      {"<SVG></SVG>", TPictureFormat::Svg},
      {"<?xml version=\"1.0\"?><html/>", TPictureFormat::Unknown},
      {"\x89PNG", TPictureFormat::Unknown},
      {"just text", TPictureFormat::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectPictureFormat(c.bytes), c.format) << c.bytes;
}

TEST(Picture, LoadsAnImageFileAndRefusesOthers) {
  const test::TEigenMap map("picture");
  const std::filesystem::path& dir = map.Path();
  const std::string png("\x89PNG\r\n\x1A\n\x01\x02", 10);
  std::ofstream(dir / "p.png", std::ios::binary) << png;
  std::ofstream(dir / "p.txt", std::ios::binary) << "not an image";
  const TPicture p = LoadPictureFile(dir / "p.png");
  EXPECT_EQ(p.Format, TPictureFormat::Png);
  EXPECT_EQ(std::string(p.Data.begin(), p.Data.end()), png);
  EXPECT_EQ(PictureFileExtension(p.Format), "png");
  EXPECT_THROW(LoadPictureFile(dir / "p.txt"), EWexaError);
  // The second argument is a size limit: the file holds 10 bytes, so a limit of 5 refuses it.
  EXPECT_THROW(LoadPictureFile(dir / "p.png", 5), EWexaError);
  EXPECT_THROW(LoadPictureFile(dir / "absent.png"), EWexaError);
  TPicture copy = p;
  EXPECT_EQ(copy, p);
  copy.Clear();
  EXPECT_TRUE(copy.Empty());
  EXPECT_EQ(copy.Format, TPictureFormat::None);
}

}  // namespace
}  // namespace wexa
