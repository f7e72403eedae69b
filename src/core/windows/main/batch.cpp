#include "core/windows/main/batch.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/calc/loadflow.h"
#include "core/editing/plaatsen.h"
#include "core/editing/werkwaarden.h"
#include "core/fileformat/openen.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/tokenizer.h"
#include "core/model/vrijgeven.h"
#include "core/windows/main/batchrapport.h"
#include "platform/envfile.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

std::string BatchNetworkFile;
std::string BatchResultFile;
std::string BatchCalculation;
std::string BatchReport;

namespace batch_detail {

namespace fs = std::filesystem;

// Files of the program's own kinds, which a result must never overwrite: the settings files
// (options, views and reports) and the key of the stored passwords among them.
bool HasProgramFileExtension(const fs::path& path) {
  const std::string ext = AsciiUpperCase(PathToUtf8(path.extension()));
  for (const char* own : {".WNF", ".~WNF", ".CTL", ".WRF", ".WMC", ".XLSX", ".XLS", ".XLSM", ".DSK", ".SET", ".CFG", ".INI", ".KEY"})
    if (ext == own) return true;
  return false;
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec) && !ec) return true;
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// An existing file whose first line is a network file's version tag, whatever its size.
bool LooksLikeNetworkFile(const fs::path& path) {
  std::string head;
  try {
    head = ReadFileHead(path, 64);
  } catch (const std::exception&) {
    return false;
  }
  const std::size_t end = head.find_first_of("\r\n");
  return GetNetworkFileVersionCode(Trim(head.substr(0, end))) > 0;
}

// Why the result path cannot be resolved: a link that leads nowhere or round in a loop, or
// a path through something that is no folder; empty when it can (a path to a file that is
// not there yet, in a folder that is, resolves).
std::string UnresolvableResultPath(const fs::path& result) {
  const std::string name = PathToUtf8(result);
  const auto refused = [&](int e) {
    return "Result file " + name + " cannot be resolved (" + std::strerror(e) + "); nothing written.";
  };
  struct stat st {};
  if (::lstat(result.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode) && ::stat(result.c_str(), &st) != 0) return refused(errno);
    return {};
  }
  if (errno != ENOENT) return refused(errno);
  // The file is not there: a link among its folders that leads nowhere cannot be resolved
  // either; a folder that is simply missing is left to the writing, which reports it.
  fs::path prefix;
  for (const fs::path& part : result.parent_path()) {
    prefix /= part;
    if (::lstat(prefix.c_str(), &st) != 0) break;
    if (S_ISLNK(st.st_mode) && ::stat(prefix.c_str(), &st) != 0) return refused(errno);
  }
  return {};
}

bool IsHiddenName(const fs::path& part) {
  const std::string s = PathToUtf8(part);
  return s.size() > 1 && s[0] == '.' && s != "..";
}

// A file or folder with a dot in front on the result's path (the shell's start files, the keys
// of remote logins, the settings of the user's programs): in the path as the control file names
// it, or, with links resolved, below the folder the run started in. Empty when there is none.
std::string HiddenPartOf(const fs::path& result) {
  for (const fs::path& part : result)
    if (IsHiddenName(part)) return PathToUtf8(part);
  std::error_code ec;
  const fs::path here = fs::weakly_canonical(fs::current_path(ec), ec);
  const fs::path resolved = fs::weakly_canonical(fs::absolute(result, ec), ec);
  if (ec) return {};
  auto h = here.begin();
  auto r = resolved.begin();
  for (; h != here.end() && r != resolved.end() && *h == *r; ++h) ++r;
  for (; r != resolved.end(); ++r)
    if (IsHiddenName(*r)) return PathToUtf8(*r);
  return {};
}

// Why the result file may not be written; empty when it may.
std::string RefuseResultFile(const fs::path& result, const fs::path& network, const fs::path& control) {
  const std::string name = PathToUtf8(result);
  if (const std::string hidden = HiddenPartOf(result); !hidden.empty())
    return "Result file " + name + " is a hidden file or lies in a hidden folder (" + hidden + "); nothing written.";
  if (SameFile(result, network)) return "Result file " + name + " is the network file; nothing written.";
  if (SameFile(result, control)) return "Result file " + name + " is the control file; nothing written.";
  if (ProgramOptions != nullptr && !ProgramOptions->OptieFileNaam.empty() &&
      SameFile(result, PathFromUtf8(ProgramOptions->OptieFileNaam)))
    return "Result file " + name + " is the options file; nothing written.";
  std::error_code ec;
  if (fs::exists(result, ec) && !fs::is_regular_file(result, ec))
    return "Result file " + name + " is not a regular file; nothing written.";
  // The kind is the file's that is written: the one a link leads to.
  const fs::path resolved = fs::weakly_canonical(result, ec);
  if (HasProgramFileExtension(result) || (!ec && HasProgramFileExtension(resolved)) || LooksLikeNetworkFile(result))
    return "Result file " + name + " is not a text result file; nothing written.";
  return {};
}

// Writes the lines into the result file; when it cannot, the message (the program's text, then
// the cause) goes to messages.
bool WriteResultText(const std::string& fileName, const TStringList& lines, TStringList& messages,
                     const char* failure = "not writable.") {
  std::string why;
  if (WriteResultLines(lines, fileName, &why)) return true;
  messages.Add("Result file " + fileName + " " + failure + (why.empty() ? std::string() : " " + why));
  return false;
}

struct TNetworkOwner {
  TNetwerk* Network = CreateNetwork();
  ~TNetworkOwner() {
    ClearNetwork(*Network);
    FreeNetwork(Network);
  }
  TNetworkOwner() = default;
  TNetworkOwner(const TNetworkOwner&) = delete;
  TNetworkOwner& operator=(const TNetworkOwner&) = delete;
};

}  // namespace batch_detail

bool IsBatchArgument(std::string_view argument) {
  const std::string ext = AsciiUpperCase(PathToUtf8(PathFromUtf8(argument).extension()));
  return ext == ".CTL";
}

void ReadControlFile(const std::string& path) {
  // A control file without a byte order mark is read as UTF-8 when it is valid UTF-8, as the
  // editors of this desktop write it; otherwise as the settings files are (code page 1252).
  const std::string bytes = ReadFileBytes(PathFromUtf8(path), std::uintmax_t(64) << 20);
  const bool utf8 = bytes.rfind("\xEF\xBB\xBF", 0) != 0 && IsValidUtf8(bytes);
  TMemIniFile ini(utf8 ? std::string() : path);
  if (utf8) {
    TStringList lines;
    lines.SetText(bytes);
    ini.SetStrings(lines);
  }
  BatchNetworkFile = ini.ReadString("FILES", "network", "");
  BatchResultFile = ini.ReadString("FILES", "result", "");
  BatchCalculation = ini.ReadString("OPTIONS", "calculation", "");
  BatchReport = ini.ReadString("OPTIONS", "report", "");
}

namespace batch_detail {

bool FullLoadFlow(TNetwerk& network, TStringList& errors, TStringList& warnings) {
  if (ProgramOptions == nullptr) {
    errors.Add("No program options.");
    return false;
  }
  return BerekenLF9(network, nullptr, LF9ControlDefaults, ProgramOptions->Calc, &errors, &warnings);
}

}  // namespace batch_detail

int RunBatch(const std::string& argument, TStringList& messages, TBatchVoorbereiding BeforeNetwork) {
  return RunBatchWith(argument, messages, &batch_detail::FullLoadFlow, BeforeNetwork);
}

int RunBatchWith(const std::string& argument, TStringList& messages, TBatchCalculation calculation,
                 TBatchVoorbereiding BeforeNetwork) {
  using namespace batch_detail;
  const fs::path control = PathFromUtf8(argument);
  if (argument.empty() || !FileExists(control)) {
    messages.Add("Control file doesn't exist.");
    return BatchStopped;
  }
  try {
    ReadControlFile(PathToUtf8(control));
  } catch (const std::exception& e) {
    messages.Add(std::string("Control file not readable: ") + e.what());
    return BatchStopped;
  }
  if (BatchNetworkFile.empty()) {
    messages.Add("Network file not entered.");
    return BatchStopped;
  }
  if (BatchResultFile.empty()) BatchResultFile = PathToUtf8(PathFromUtf8(BatchNetworkFile).replace_extension(".txt"));
  if (!FileExists(PathFromUtf8(BatchNetworkFile))) {
    messages.Add("Network file " + BatchNetworkFile + " doesn't exist.");
    return BatchStopped;
  }
  // Nothing is written to a result path that cannot be resolved: the run reports that the
  // result could not be written.
  const std::string unresolvable = UnresolvableResultPath(PathFromUtf8(BatchResultFile));
  if (!unresolvable.empty()) {
    messages.Add(unresolvable);
    return BatchReportNotWritten;
  }
  const std::string refusal = RefuseResultFile(PathFromUtf8(BatchResultFile), PathFromUtf8(BatchNetworkFile), control);
  if (!refusal.empty()) {
    messages.Add(refusal);
    return BatchStopped;
  }
  // The result file exists, empty, from here on, so that a later failure never leaves the
  // outcome of an earlier run in it.
  if (!WriteResultText(BatchResultFile, TStringList(), messages, "not openable.")) return BatchStopped;

  if (BeforeNetwork != nullptr) BeforeNetwork();
  TNetworkOwner owner;
  TNetwerk& network = *owner.Network;
  TStringList lines;
  try {
    if (OpenNetworkFile(network, BatchNetworkFile, lines) != OpenNetworkFileRead) {
      WriteResultText(BatchResultFile, lines, messages);
      return BatchNetworkNotLoaded;
    }
  } catch (const std::exception& e) {
    lines.Add(e.what());
    WriteResultText(BatchResultFile, lines, messages);
    return BatchNetworkNotLoaded;
  }
  // An object without a place in the drawing counts as deleted in every calculation: a run
  // of the smaller network must not pass for one of the whole file.
  if (const int32_t unplaced = CountUnplacedObjects(network); unplaced > 0) {
    lines.Add(BatchNetworkFile + " " + Vertaal("bevat") + " " + std::to_string(unplaced) + " " +
              Vertaal("ongeplaatste objecten") + ".");
    lines.Add(Vertaal("Doe Start | Bewerken | Grafisch | Plaatsen om deze objecten te plaatsen."));
    WriteResultText(BatchResultFile, lines, messages);
    return BatchNetworkNotLoaded;
  }

  std::string kind = BatchCalculation;
  if (!SameTextIgnoringCase(ReadNextField(kind), "LF")) {
    messages.Add("Calculation " + BatchCalculation + " is not done: only LF is calculated; the result file is empty.");
    return BatchNotCalculated;
  }

  TStringList errors, warnings;
  bool calculated = false;
  try {
    // The working values of the network's study setting, which a network window sets when it
    // opens a network; without them the load flow would calculate with values never filled.
    ApplyNetworkSetting(network);
    calculated = calculation(network, errors, warnings);
  } catch (const std::exception& e) {
    errors.Add(e.what());
    calculated = false;
  }
  if (!calculated) {
    WriteResultText(BatchResultFile, errors, messages);
    return BatchLoadFlowFailed;
  }
  network.Resultaten.Include(b9LF);
  try {
    std::string why;
    if (!WriteBatchReport(network, BatchReport, BatchResultFile, warnings, &why)) {
      messages.Add("Result file " + BatchResultFile + " not writable." + (why.empty() ? std::string() : " " + why));
      return BatchReportNotWritten;
    }
  } catch (const std::exception& e) {
    messages.Add(std::string("Report not written: ") + e.what());
    return BatchReportNotWritten;
  }
  // A load flow that did not converge, or that left part of the network out, must not pass
  // for a clean run: a script sees the status, a reader the lines.
  if (warnings.Count() == 0) return BatchReportWritten;
  for (int i = 0; i < warnings.Count(); ++i) messages.Add("Load flow warning: " + warnings[i]);
  return BatchReportWithWarnings;
}

void ReleaseBatchTexts() {
  BatchNetworkFile.clear();
  BatchResultFile.clear();
  BatchCalculation.clear();
  BatchReport.clear();
}

}  // namespace wexa
