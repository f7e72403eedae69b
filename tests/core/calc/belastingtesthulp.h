// Small helpers shared by the tests of the load, inverter and house-connection models: complex
// comparisons, a free pattern of a few values, and a 0.4 kV node.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "core/model/complex.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/errors.h"

namespace wexa::belastingtest {

inline void ExpectComplexNear(TComplex actual, TComplex expected, double tolerance, const char* what = "") {
  EXPECT_NEAR(actual.re, expected.re, tolerance) << what << " (real part)";
  EXPECT_NEAR(actual.im, expected.im, tolerance) << what << " (imaginary part)";
}

inline void ExpectZero(TComplex actual, const char* what = "") {
  EXPECT_EQ(actual.re, 0.0) << what;
  EXPECT_EQ(actual.im, 0.0) << what;
}

// The call must stop with a data error whose message names the object.
template <class Call>
void ExpectDataErrorNaming(Call call, const std::string& name) {
  try {
    call();
    ADD_FAILURE() << "no error naming " << name;
  } catch (const EWexaError& e) {
    EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
  }
}

// A free pattern: moment k (1, 2, ...) gives the k-th value.
struct TestPattern {
  std::unique_ptr<TPatroonType> Type = std::make_unique<TPatroonType>();
  TPatroon Patroon;
  explicit TestPattern(std::initializer_list<double> values) {
    int32_t k = 0;
    for (double v : values) Type->f[++k] = v;
    Type->Soort = static_cast<int16_t>(k);
    Patroon.PatroonType = Type.get();
  }
};

// A low-voltage node with simultaneity factor 1.
inline void MakeLowVoltageNode(TKnooppunt& node, int32_t nr = 1) {
  node.Nr = nr;
  node.Unom = 0.4;
  node.G = 1;
}

// A 0.4 kV cable of one part between nodes 1 and 2, with phase data and a full neutral.
struct TestCable {
  TKnooppunt first;
  TKnooppunt second;
  TKabeltype type;
  TKabeldeel part;
  TKabel cable;
  TestCable() {
    MakeLowVoltageNode(first, 1);
    MakeLowVoltageNode(second, 2);
    type.r_g = 0.2;
    type.x_g = 0.08;
    type.Nul = 1;
    part.Kabeltype = &type;
    part.Lengte = 100;
    cable.Kabeldelen.push_back(&part);
    cable.FirstKnoop = &first;
    cable.SecKnoop = &second;
  }
  TestCable(const TestCable&) = delete;
  TestCable& operator=(const TestCable&) = delete;
};

// Unom² / 3 and Unom² of a 0.4 kV node.
inline constexpr double kStar04 = 0.16 / 3;
inline constexpr double kDelta04 = 0.16;

}  // namespace wexa::belastingtest
