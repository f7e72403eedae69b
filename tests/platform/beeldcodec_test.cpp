/*
 * Checks the image codec from both sides: a picture made in memory must survive coding to PNG and
 * decoding, and a JPEG fixture must show known colours at known places. Damaged, foreign or
 * oversized input must give false, a message and an empty picture. Pixels are 32-bit values with
 * alpha in the top byte, then red, green and blue, stored row by row.
 */
#include "platform/beeldcodec.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/envfile.h"
#include "testpaths.h"

namespace wexa {
namespace beeldcodec_test {
namespace {

// Each pixel tells its own place, so a swapped axis or channel shows up: x goes into red, y into
// green. At x = 6, y = 4 the value is 0x80060433, with an alpha of 0x80 that a codec dropping
// transparency would lose.
TBeeldPixels Vlak(int32_t w, int32_t h) {
  TBeeldPixels p;
  p.Breedte = w;
  p.Hoogte = h;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      p.Argb.push_back(0x80000000u | (uint32_t(x) << 16) | (uint32_t(y) << 8) | 0x33u);
  return p;
}

TEST(BeeldCodec, PngRoundTripKeepsEveryPixelAndItsAlpha) {
  const TBeeldPixels in = Vlak(7, 5);
  const std::string png = CodeerPng(in);
  ASSERT_FALSE(png.empty());
  TBeeldPixels uit;
  std::string fout;
  ASSERT_TRUE(DecodeerBeeld(png, uit, fout)) << fout;
  EXPECT_EQ(uit.Breedte, 7);
  EXPECT_EQ(uit.Hoogte, 5);
  EXPECT_EQ(uit.Argb, in.Argb);
}

TEST(BeeldCodec, JpegDecodesToItsSizeWithTheColoursOfItsCorners) {
  const std::string jpg =
      ReadFileBytes(std::filesystem::path(testpaths::FixturesDir()) / "luchtfoto500.jpg", 1 << 20);
  TBeeldPixels uit;
  std::string fout;
  ASSERT_TRUE(DecodeerBeeld(jpg, uit, fout)) << fout;
  ASSERT_EQ(uit.Breedte, 500);
  ASSERT_EQ(uit.Hoogte, 500);
  // The picture runs from black-blue at the top left to yellow-blue at the bottom right.
  auto kanaal = [&](int32_t x, int32_t y, int s) { return int((uit.Argb[size_t(y) * 500 + size_t(x)] >> s) & 0xFF); };
  // JPEG has no alpha, so the decoder must fill in opaque. The colours below get a margin of 8
  // because the compression is lossy.
  EXPECT_EQ(uit.Argb[0] >> 24, 0xFFu);
  EXPECT_NEAR(kanaal(0, 0, 16), 0, 8);
  EXPECT_NEAR(kanaal(499, 499, 16), 254, 8);
  EXPECT_NEAR(kanaal(499, 499, 8), 254, 8);
  EXPECT_NEAR(kanaal(250, 250, 0), 128, 8);
}

TEST(BeeldCodec, BrokenTruncatedForeignAndHugeImagesAreRefused) {
  const std::string png = CodeerPng(Vlak(64, 64));
  const std::string jpg =
      ReadFileBytes(std::filesystem::path(testpaths::FixturesDir()) / "luchtfoto500.jpg", 1 << 20);
  // A PNG header that claims 100000 by 100000 pixels (no pixel memory is taken for it).
  std::string reus = png;
  // Width and height stand at bytes 16 and 20 of a PNG, high byte first: 00 01 86 A0 is 100000.
  for (size_t o : {size_t(16), size_t(20)}) {
    reus[o] = 0;
    reus[o + 1] = 1;
    reus[o + 2] = char(0x86);
    reus[o + 3] = char(0xA0);
  }
  const struct {
    const char* naam;
    std::string bytes;
  } gevallen[] = {
      {"empty", ""},
      {"one byte", "\x89"},
      {"html", "<html><body>Service unavailable</body></html>"},
      {"png cut in half", png.substr(0, png.size() / 2)},
      {"jpeg cut in half", jpg.substr(0, jpg.size() / 2)},
      {"jpeg header only", jpg.substr(0, 600)},
      {"png too large", reus},
  };
  for (const auto& g : gevallen) {
    TBeeldPixels uit;
    std::string fout;
    EXPECT_FALSE(DecodeerBeeld(g.bytes, uit, fout)) << g.naam;
    EXPECT_FALSE(fout.empty()) << g.naam;
    EXPECT_TRUE(uit.Leeg()) << g.naam;
  }
  TBeeldPixels uit;
  std::string fout;
  // The same PNG is sound, but its 64 * 64 = 4096 pixels exceed the cap of 4032 given here.
  EXPECT_FALSE(DecodeerBeeld(png, uit, fout, 64 * 63)) << "over the pixel cap";
}

}  // namespace
}  // namespace beeldcodec_test
}  // namespace wexa
