#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace zonderscherm_test {
namespace {

namespace fs = std::filesystem;

// The executable, with no display and no Qt platform in its environment: a control file still
// runs batch mode and writes the report, as no window is ever made for it.
TEST(ZonderScherm, BatchModeNeedsNoDisplay) {
  const fs::path map = test::RunMap() / "zonderscherm_test";
  fs::remove_all(map);
  fs::create_directories(map);
  const std::string netwerk = (fs::path(testpaths::SourceDir()) / "examples" / "lv-example.wnf").string();
  std::ofstream(map / "run.ctl") << "[FILES]\r\nnetwork=" << netwerk << "\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n";
  const std::string program = std::string(testpaths::BinaryDir()) + "/src/app/wexa";
  const std::string d = map.string();
  const std::string opdracht = "cd '" + d + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME='" + d +
                               "' XDG_CONFIG_HOME='" + d + "/config' XDG_DATA_HOME='" + d + "/data' '" + program +
                               "' run.ctl >'" + d + "/out.txt' 2>'" + d + "/err.txt'";
  const int status = std::system(opdracht.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  std::ifstream fouten(map / "err.txt");
  EXPECT_EQ(WEXITSTATUS(status), 0) << std::string(std::istreambuf_iterator<char>(fouten), {});
  std::ifstream uit(map / "uit.txt");
  const std::string rapport((std::istreambuf_iterator<char>(uit)), {});
  EXPECT_NE(rapport.find("KNOOPPUNTEN"), std::string::npos);
}

}  // namespace
}  // namespace zonderscherm_test
}  // namespace wexa
