#include "core/windows/main/batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/calc/loadflow.h"
#include "core/editing/plaatsen.h"
#include "core/editing/werkwaarden.h"
#include "core/fileformat/leesmeldingen.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/programmabestanden.h"
#include "core/fileformat/vorigeversie.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/tokenizer.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/meldingen.h"
#include "core/windows/main/batchrapport.h"
#include "core/windows/main/batchresultaat.h"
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

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec) && !ec) return true;
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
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
// it, or, with links resolved (resolved, when given), below the folder the run started in. For
// the result the run chose itself, beside the network, only its own name counts: the network's
// folder is where the user keeps it. Empty when there is none.
std::string HiddenPartOf(const fs::path& result, const fs::path& resolved, bool besideNetwork) {
  if (besideNetwork) {
    for (const fs::path& name : {result.filename(), resolved.filename()})
      if (IsHiddenName(name)) return PathToUtf8(name);
    return {};
  }
  for (const fs::path& part : result)
    if (IsHiddenName(part)) return PathToUtf8(part);
  std::error_code ec;
  const fs::path here = fs::weakly_canonical(fs::current_path(ec), ec);
  if (ec || resolved.empty()) return {};
  auto h = here.begin();
  auto r = resolved.begin();
  for (; h != here.end() && r != resolved.end() && *h == *r; ++h) ++r;
  for (; r != resolved.end(); ++r)
    if (IsHiddenName(*r)) return PathToUtf8(*r);
  return {};
}

std::string HiddenResultRefusal(const fs::path& result, const fs::path& resolved, bool besideNetwork) {
  const std::string hidden = HiddenPartOf(result, resolved, besideNetwork);
  if (hidden.empty()) return {};
  return "Result file " + PathToUtf8(result) + " is a hidden file or lies in a hidden folder (" + hidden +
         "); nothing written." + (besideNetwork ? " Name another result with result= in [FILES]." : "");
}

// Whether the file there is, whole, a result a run of the program wrote: recognised by its form
// from its first byte to its last (IsBatchResult), never by its first lines or by a mark that a
// copy or an archive carries along with any document.
bool IsOwnResult(const TWriteFolder& folder, const std::string& name) {
  const TFd f{::openat(folder.Fd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  struct stat st {};
  return f.fd >= 0 && ::fstat(f.fd, &st) == 0 && S_ISREG(st.st_mode) && IsBatchResult(f.fd);
}

// Why the result file may not be written; empty when it may. A control file may come from
// anyone: what it names as the result is written only as a new file, or over a result of the
// program's own, never over another file of the user's or into a folder programs are taken
// from.
std::string RefuseResultFile(const fs::path& result, const TWritePlace& place, const fs::path& network,
                             const fs::path& control, bool besideNetwork) {
  const std::string name = PathToUtf8(result);
  const fs::path resolved = place.Path();
  if (const std::string hidden = HiddenResultRefusal(result, resolved, besideNetwork); !hidden.empty()) return hidden;
  if (SameFile(resolved, network)) return "Result file " + name + " is the network file; nothing written.";
  if (SameFile(resolved, control)) return "Result file " + name + " is the control file; nothing written.";
  if (ProgramOptions != nullptr && !ProgramOptions->OptieFileNaam.empty() &&
      SameFile(resolved, PathFromUtf8(ProgramOptions->OptieFileNaam)))
    return "Result file " + name + " is the options file; nothing written.";
  struct stat st {};
  const bool there = ::fstatat(place.Folder->Fd(), place.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (there && !S_ISREG(st.st_mode)) return "Result file " + name + " is not a regular file; nothing written.";
  // The kind is the file's that is written: the one a link leads to.
  if (ProgramFileKindAt(result, place) != TProgramFileKind::None)
    return "Result file " + name + " is not a text result file; nothing written.";
  const std::vector<fs::path> programs = ProgramFolders();
  if (std::find(programs.begin(), programs.end(), resolved.parent_path()) != programs.end())
    return "Result file " + name + " would lie in a folder programs are taken from (" +
           PathToUtf8(resolved.parent_path()) + "); nothing written.";
  if (there && !IsOwnResult(*place.Folder, place.Name))
    return "Result file " + name + " is there and is no result of this program; nothing written.";
  return {};
}

// Why the network file cannot be read as one, before anything is written: not there, no
// regular file, larger than a network file may be, not readable, or one whose content runs on
// past its size. Empty when it can be.
std::string RefuseNetworkFile(const std::string& network) {
  const std::string name = "Network file " + network;
  struct stat st {};
  if (::stat(network.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return name + " doesn't exist.";
    return name + " cannot be read (" + std::strerror(errno) + ").";
  }
  if (S_ISDIR(st.st_mode)) return name + " is a folder.";
  if (S_ISFIFO(st.st_mode)) return name + " is a named pipe, not a file.";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return name + " is a device, not a file.";
  if (!S_ISREG(st.st_mode)) return name + " is not a regular file.";
  if (static_cast<std::uintmax_t>(st.st_size) > MaxNetworkFileBytes)
    return name + " is too large (" + std::to_string(static_cast<std::uintmax_t>(st.st_size) >> 20) +
           " MB; a network file holds at most " + std::to_string(MaxNetworkFileBytes >> 20) + " MB).";
  const TFd f{::open(network.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (f.fd < 0) return name + " cannot be read (" + std::strerror(errno) + ").";
  // The kernel's own files say they hold nothing (or a page) and go on past it: the reader
  // refuses them, and the run says why before it starts.
  char past = 0;
  if (::fstat(f.fd, &st) == 0 && ::pread(f.fd, &past, 1, st.st_size) > 0)
    return name + " holds more than its size (" + std::to_string(static_cast<std::uintmax_t>(st.st_size)) +
           " bytes) says: a file of the system, not a network file.";
  return {};
}

// The name the result a run replaces is kept under, beside it: "uit.txt" as "uit.~txt".
fs::path PreviousResultName(const fs::path& result) {
  const std::string ext = PathToUtf8(result.extension());
  fs::path previous = result;
  return previous.replace_extension(PathFromUtf8(".~" + (ext.empty() ? std::string() : ext.substr(1))));
}

// Why the file under entry, whose path is named, may not take the previous result: it is no
// result of the program's. Another user's is said to be theirs, since only that user can remove
// it; empty when it may.
std::string KeepsOtherThanAResult(const TWriteFolder& folder, const std::string& entry, const std::string& named) {
  if (IsOwnResult(folder, entry)) return {};
  struct stat st {};
  const bool others = ::fstatat(folder.Fd(), entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_uid != ::geteuid();
  return named + (others ? " is another user's and is no result of this program" : " is there and is no result of this program");
}

// Why a write was refused or failed, in the batch's own words: the writer's causes are the
// window's, in Dutch.
std::string WriteCause(const std::exception& e) {
  const auto* write = dynamic_cast<const EWriteError*>(&e);
  if (write == nullptr) return e.what();
  switch (write->Fault()) {
    case TWriteFault::OthersLink:
      return "a link of another user in a folder that others may write";
    case TWriteFault::LinkNotFollowed:
      return std::string("a link that cannot be followed (") + std::strerror(write->Errno()) + ")";
    case TWriteFault::NotRegular:
      return "not a regular file";
    case TWriteFault::Protected:
      return write->Errno() == EPERM ? "another user's file in a folder whose sticky bit lets only its owner replace it"
                                     : "protected against overwriting";
    case TWriteFault::Replaced:
      return write->Errno() == EEXIST ? "the name was taken after it was found free"
                                      : "replaced by another folder or by a link after it was judged";
    case TWriteFault::System:
      break;
  }
  return std::strerror(write->Errno());
}

// That the result could not be written, and why in the batch's own words where the writer
// caught the failure.
std::string NotWritable(const std::string& fileName, const TCodePageWrite& written) {
  std::string cause = written.Error;
  if (written.Failure) {
    try {
      std::rethrow_exception(written.Failure);
    } catch (const std::exception& e) {
      cause = WriteCause(e);
    } catch (...) {
    }
  }
  return "Result file " + fileName + " not writable" + (cause.empty() ? std::string(".") : ": " + cause + ".");
}

// Keeps the result there (when there is one with anything in it) as the previous result; says
// where on standard error. False, with the reason in messages, when it could not be kept. Every
// name it may be kept under is held to the result's own rule: what stands there is replaced only
// where it is a result of the program's, never another file of the user's, such as the network
// a received control file names under it.
bool KeepPreviousResult(const TWritePlace& place, TStringList& messages) {
  struct stat st {};
  if (::fstatat(place.Folder->Fd(), place.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_size == 0) return true;
  const fs::path previous = PreviousResultName(PathFromUtf8(BatchResultFile));
  const TVorigeVersie kept = KeepPreviousVersion(place, previous, [&](const TWriteFolder& folder, const std::string& entry) {
    return KeepsOtherThanAResult(folder, entry, PathToUtf8(previous.parent_path() / PathFromUtf8(entry)));
  });
  const std::string notHad = kept.NietVervangen ? PathToUtf8(previous.filename()) + " could not be replaced: " +
                                                      WriteCause(*kept.NietVervangen)
                                                : std::string();
  if (!kept.BewaardAls.empty()) {
    messages.Add("Previous result kept as " + kept.BewaardAls + (notHad.empty() ? "." : " (" + notHad + ")."));
    return true;
  }
  std::string why = !kept.Weigering.empty() ? kept.Weigering
                    : kept.NietGemaakt != 0 ? std::string(std::strerror(kept.NietGemaakt))
                                            : std::string();
  if (!notHad.empty()) why += (why.empty() ? "" : "; ") + notHad;
  messages.Add("Result file " + BatchResultFile + " could not be kept as the previous result (" + why +
               "); nothing written.");
  return false;
}

// Begins the result: from here on the file is there, empty, so that a later failure never
// leaves the outcome of an earlier run in it. The result it replaces is kept as the previous
// result only once the write has been judged possible, just before the empty file takes its
// name: a run refused its result keeps no copy of what stands there. False, with the reason in
// messages, when the result cannot be begun or the previous one cannot be kept; nothing is
// written then.
bool BeginResult(TStringList& messages) {
  struct TNotKept {};
  try {
    const TNarrowedFiles narrowed;
    WriteFileAtomically(PathFromUtf8(BatchResultFile), std::string_view(), [&](const TWritePlace& place) {
      if (!KeepPreviousResult(place, messages)) throw TNotKept{};
    });
    // Another user's result, or one whose group cannot come along: who may read it is said.
    for (const std::string& name : narrowed.Names())
      messages.Add("Fewer users may read or write " + name +
                   " than the original file: its owner, group or access list could not come along.");
  } catch (const TNotKept&) {
    return false;
  } catch (const std::exception& e) {
    messages.Add("Result file " + BatchResultFile + " not openable: " + WriteCause(e) + ".");
    return false;
  }
  return true;
}

// Writes the lines into the result file; when it cannot, the message (the program's text, then
// the cause) goes to messages.
bool WriteResultText(const std::string& fileName, const TStringList& lines, TStringList& messages) {
  const TCodePageWrite written = WriteResultLines(lines, fileName);
  if (!written.Written) {
    messages.Add(NotWritable(fileName, written));
    return false;
  }
  if (const std::string lacking = LackingCharactersText(fileName, written); !lacking.empty())
    messages.Add(lacking);
  return true;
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

std::vector<TMessageForm> BatchMessageForms() {
  std::vector<TMessageForm> forms = NetworkReaderMessageForms();
  for (const std::vector<TMessageForm>& more : {CheckMessageForms(), LoadFlowErrorForms()})
    forms.insert(forms.end(), more.begin(), more.end());
  for (TMessageForm own : {TMessageForm(batchmeldingen::Unplaced), TMessageForm(batchmeldingen::PlaceThem),
                           TMessageForm(batchmeldingen::NoProgramOptions)})
    forms.push_back(own);
  return forms;
}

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
    errors.Add(SayForm(batchmeldingen::NoProgramOptions, {}));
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
  const bool besideNetwork = BatchResultFile.empty();
  if (besideNetwork) BatchResultFile = PathToUtf8(PathFromUtf8(BatchNetworkFile).replace_extension(".txt"));
  if (const std::string refused = RefuseNetworkFile(BatchNetworkFile); !refused.empty()) {
    messages.Add(refused);
    return BatchStopped;
  }
  // Nothing is written to a result path that cannot be resolved: the run reports that the
  // result could not be written.
  const std::string unresolvable = UnresolvableResultPath(PathFromUtf8(BatchResultFile));
  if (!unresolvable.empty()) {
    messages.Add(unresolvable);
    return BatchReportNotWritten;
  }
  // The result's folder is judged now and held to the end of the run: every write of the
  // result goes there, and only while its path still leads to that folder.
  if (const std::string hidden = HiddenResultRefusal(PathFromUtf8(BatchResultFile), {}, besideNetwork);
      !hidden.empty()) {
    messages.Add(hidden);
    return BatchStopped;
  }
  TWritePlace place;
  try {
    place = OpenWritePlace(PathFromUtf8(BatchResultFile));
  } catch (const std::exception& e) {
    messages.Add("Result file " + BatchResultFile + " not openable: " + WriteCause(e) + ".");
    return BatchStopped;
  }
  const std::string refusal =
      RefuseResultFile(PathFromUtf8(BatchResultFile), place, PathFromUtf8(BatchNetworkFile), control, besideNetwork);
  if (!refusal.empty()) {
    messages.Add(refusal);
    return BatchStopped;
  }
  const TWritePlaceHold hold(std::move(place));
  // A result the check takes for the program's own may still be a copy of one with a number
  // changed by hand, which no form tells: the result it replaces is kept beside the new one,
  // as a network's previous version is, and a run that cannot keep it writes nothing.
  if (!BeginResult(messages)) return BatchStopped;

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
    lines.Add(SayForm(leesmeldingen::OpenBrokenOff, {BatchNetworkFile, e.what()}));
    WriteResultText(BatchResultFile, lines, messages);
    return BatchNetworkNotLoaded;
  }
  // A clean read may still have read something otherwise than the file holds it (a text with
  // an apostrophe, a line passed over, a type the library lacks): said, as the window says it.
  for (int i = 0; i < lines.Count(); ++i) messages.Add("Network file warning: " + lines[i]);
  // An object without a place in the drawing counts as deleted in every calculation: a run
  // of the smaller network must not pass for one of the whole file.
  if (const int32_t unplaced = CountUnplacedObjects(network); unplaced > 0) {
    lines.Add(SayForm(batchmeldingen::Unplaced, {BatchNetworkFile, std::to_string(unplaced)}));
    lines.Add(SayForm(batchmeldingen::PlaceThem, {}));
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
    errors.Add(SayForm(loadflowmeldingen::BrokenOff, {e.what()}));
    calculated = false;
  }
  if (!calculated) {
    WriteResultText(BatchResultFile, errors, messages);
    return BatchLoadFlowFailed;
  }
  network.Resultaten.Include(b9LF);
  try {
    const TCodePageWrite written = WriteBatchReport(network, BatchReport, BatchResultFile, warnings);
    if (!written.Written) {
      messages.Add(NotWritable(BatchResultFile, written));
      return BatchReportNotWritten;
    }
    if (const std::string lacking = LackingCharactersText(BatchResultFile, written); !lacking.empty())
      messages.Add(lacking);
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
