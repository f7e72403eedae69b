// The program-wide state the calculations read (the model's globals, the run settings and the
// program options), made before each test of a fixture and freed after it.
#pragma once

#include <gtest/gtest.h>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/options.h"

namespace wexa::calc_test {

class TRekenOmgeving : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeModelGlobals();
    InitializeCalcRunSettings();
    CreateProgramOptions();
  }
  void TearDown() override {
    ReleaseCalcRunSettings();
    FreeProgramOptions();
  }
};

}  // namespace wexa::calc_test
