#include "core/windows/main/zoomvenster.h"

#include <gtest/gtest.h>

namespace wexa {
namespace zoomvenster_test {
namespace {

TEST(ZoomVenster, ThePointLiesInTheMiddleAtAFixedScale) {
  const TZoomBeeld b = ZoomVensterBeeld(514, 322, 1000, 400);
  // The point maps to the window's middle: offset + 0.75 * point = half the window.
  EXPECT_EQ(b.OffsetX + 0.75 * 1000, 257);
  EXPECT_EQ(b.OffsetY + 0.75 * 400, 161);
  EXPECT_EQ(b.Links, 1000 - 343 - 13);
  EXPECT_EQ(b.Rechts, 1000 + 343 + 13);
  EXPECT_EQ(b.Boven, 400 - 215 - 13);
  EXPECT_EQ(ZoomVensterDpiSchaal(96), 1);
  EXPECT_DOUBLE_EQ(ZoomVensterDpiSchaal(144), 96.0 / 144);
  EXPECT_EQ(ZoomVensterDpiSchaal(0), 1);
}

}  // namespace
}  // namespace zoomvenster_test
}  // namespace wexa
