// What the export tests share: a folder of their own, the bundled low-voltage example after
// its load flow, and a workbook read back by an independent reader (openpyxl) as JSON.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/calc/loadflow.h"
#include "core/editing/werkwaarden.h"
#include "core/fileformat/openen.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/vrijgeven.h"
#include "platform/stringlist.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa::export_test {

namespace fs = std::filesystem;

// An empty folder for the running test, in the run's own folder.
inline fs::path TestFolder() {
  return test::MapVanDezeTest("exports");
}

// The interpreter that carries the distribution's python3-openpyxl and python3-docx.
inline std::string Python() {
  return fs::exists("/usr/bin/python3") ? std::string("/usr/bin/python3") : std::string("python3");
}

// Runs a command and returns what it printed; throws when it fails.
inline std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) throw std::runtime_error("cannot run: " + command);
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, p) != nullptr) output += buffer;
  const int status = pclose(p);
  if (status != 0) throw std::runtime_error("command failed: " + command + "\n" + output);
  return output;
}

// The bytes of a file; empty when it cannot be read.
inline std::string ReadFileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string ScriptPath(const char* name) {
  return (fs::path(testpaths::SourceDir()) / "tests" / "core" / "exchange" / name).string();
}

// The workbook as openpyxl sees it: sheets in order with name, size, frozen cell, merged
// ranges, page set-up and the cells of the first rows (value, type, bold, italic, colour,
// alignment); plus the number of formula elements in the sheet XML and the title.
inline nlohmann::json ReadBackWorkbook(const fs::path& file, int rows = 50) {
  return nlohmann::json::parse(
      RunCommand(Python() + " " + ScriptPath("leeswerkmap.py") + " '" + file.string() + "' " + std::to_string(rows)));
}

inline const nlohmann::json& SheetNamed(const nlohmann::json& book, const std::string& name) {
  for (const auto& s : book.at("sheets"))
    if (s.at("name") == name) return s;
  throw std::runtime_error("no sheet " + name);
}

inline std::vector<std::string> SheetNames(const nlohmann::json& book) {
  std::vector<std::string> names;
  for (const auto& s : book.at("sheets")) names.push_back(s.at("name"));
  return names;
}

// The bundled low-voltage example, opened as the program opens it, with or without its
// load flow.
struct TExample {
  TNetwerk* Net = nullptr;
  explicit TExample(bool loadFlow) {
    InitializeModelGlobals();
    if (ProgramOptions == nullptr) CreateProgramOptions();
    Net = CreateNetwork();
    TStringList messages;
    const auto file = fs::path(testpaths::SourceDir()) / "examples" / "lv-example.wnf";
    if (OpenNetworkFile(*Net, file.string(), messages) != 0)
      throw std::runtime_error("the bundled example does not open: " + messages.Text());
    ApplyNetworkSetting(*Net);
    if (loadFlow) {
      TStringList errors, warnings;
      if (!BerekenLF9(*Net, nullptr, LF9ControlDefaults, ProgramOptions->Calc, &errors, &warnings))
        throw std::runtime_error("the load flow of the example fails: " + errors.Text());
      Net->Resultaten.Include(b9LF);
    }
  }
  ~TExample() {
    ClearNetwork(*Net);
    FreeNetwork(Net);
    FreeProgramOptions();
  }
  TExample(const TExample&) = delete;
  TExample& operator=(const TExample&) = delete;
};

}  // namespace wexa::export_test
