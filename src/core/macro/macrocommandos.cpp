// The commands of the macro language that work on output, text files, tables, networks,
// calculations, topology selections, macro results and user input.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/calc/loadflow.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/opennetwerkbestanden.h"
#include "core/fileformat/programmabestanden.h"
#include "core/fileformat/saveW715.h"
#include "core/fileformat/vorigeversie.h"
#include "core/fileformat/gegevensverlies.h"
#include "core/fileformat/savenetwerk.h"
#include "core/macro/macrorun_intern.h"
#include "core/model/aanmaken.h"
#include "core/model/instellingenmappen.h"
#include "core/model/calccontrol.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/macroinput.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/meldingen.h"
#include "core/typelib/typebestanden.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/locale.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace fs = std::filesystem;

// A command that has no engine in this build reports this code ("onbekende fout").
inline constexpr int32_t macroNoEngine = 1;

// Changes the text only when each character could belong to a number. With a decimal comma "3,5"
// becomes "3.5", while "3,5 kV" comes back as it was because of the space and the letters.
// Characters are checked, not the form, so "1,2,3" becomes "1.2.3"; an empty text stays empty.
std::string NormaliseMacroNumberText(std::string_view text) {
  const char sep = CurrentLocale().DecimalSeparator;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e' || c == sep))
      return std::string(text);
  std::string s(text);
  std::replace(s.begin(), s.end(), sep, '.');
  return s;
}

// Text that the operand classifier already takes as a literal, or as nil, stays bare; other text,
// and text it reports an error on, goes between quotes so that an assignment reads it as text. The
// test kind <= opString leans on the order of TOperandKind: a kind added before opString would
// count as a literal here.
std::string MacroLiteralOfText(std::string_view text) {
  int32_t error = 0;
  const TOperandKind kind = ClassifyMacroOperand(text, error);
  if (error == 0 && (kind <= opString || kind == opNil)) return std::string(text);
  return "'" + std::string(text) + "'";
}

// ---- paths ----

namespace {

// Where a file really lies: "..", "." and symbolic links resolved as far as the path exists.
fs::path Resolved(const fs::path& p) {
  std::error_code ec;
  // weakly_canonical resolves the part of the path that exists and adds the rest by its text, so a
  // file still to be made gets a usable place too. A relative path is first taken from the working
  // directory.
  fs::path r = fs::weakly_canonical(p.is_relative() ? fs::absolute(p, ec) : p, ec);
  return ec ? p.lexically_normal() : r;
}

// Whether the resolved file lies in the resolved folder or below it.
bool IsInside(const fs::path& folder, const fs::path& file) {
  // Compares whole path parts, not characters, so "/a/net" does not hold "/a/network/x". Both
  // paths have to be resolved beforehand, since ".." and links are not looked at here.
  auto fi = folder.begin();
  auto pi = file.begin();
  for (; fi != folder.end(); ++fi, ++pi) {
    if (fi->empty() && std::next(fi) == folder.end()) break;  // a trailing separator
    if (pi == file.end() || *fi != *pi) return false;
  }
  // The file must have at least one part left after the folder's parts: a folder does not lie
  // inside itself.
  return pi != file.end();
}

// A blank name matches nothing, so callers can pass names that may not be set. Equal resolved
// paths match without the file existing; equivalent() adds the case of one file under two names,
// such as a hard link, and gives false when it cannot compare.
bool SameFile(const fs::path& resolved, const std::string& other) {
  if (IsBlankText(other)) return false;
  std::error_code ec;
  const fs::path o = Resolved(fs::path(other));
  return o == resolved || fs::equivalent(resolved, o, ec);
}

// A settings file of the program in one of its settings folders: its options, views and
// reports, settings sets, the desktop file with its key, the parsed type library and the map
// window's settings.
bool IsSettingsFile(const fs::path& resolved) {
  const std::string name = AsciiLowerCase(resolved.filename().string());
  const std::string ext = AsciiLowerCase(resolved.extension().string());
  // The name or the extension makes a file a candidate, in lower case so that "X.INI" counts like
  // "x.ini". The folder test below must hold as well: an .ini file elsewhere is not a settings
  // file here.
  const bool settingsKind = name.starts_with(AsciiLowerCase(std::string(ProductName))) || ext == ".ini" ||
                            ext == ".dsk" || ext == ".set" || ext == ".cfg" || ext == ".key";
  if (!settingsKind) return false;
  for (const std::string* folder : {&StartFolder, &DesktopFolder, &SetFolder})
    if (!IsBlankText(*folder) && SameFile(resolved.parent_path(), *folder)) return true;
  return false;
}

}  // namespace

namespace {

// The place a name stands for: relative names start in the network's folder, else in the
// macro's folder.
fs::path macrocommandosPlace(const TMacroRun& run, const std::string& name) {
  fs::path p(name);
  if (p.is_relative()) {
    if (!run.Folder.empty()) p = fs::path(run.Folder) / p;
    else if (!run.MacroFolder.empty()) p = fs::path(run.MacroFolder) / p;
  }
  // With neither folder known a relative name is still relative here, and Resolved takes it from
  // the working directory.
  return Resolved(p);
}

// Whether a resolved file lies in one of the folders a macro may use.
bool macrocommandosAllowed(const TMacroRun& run, const fs::path& file) {
  // The folder is resolved just as the file was, so both sides compare by their real place: a link
  // inside the folder that leads elsewhere counts as elsewhere. An empty folder name allows
  // nothing.
  for (const std::string* folder : {&run.Folder, &run.MacroFolder})
    if (!folder->empty() && IsInside(Resolved(fs::path(*folder)), file)) return true;
  return false;
}

// The folder the file dialogs open in, chosen in the same order as macrocommandosPlace uses for
// relative names: the network's, else the macro's.
std::string macrocommandosStartFolder(const TMacroRun& run) { return run.Folder.empty() ? run.MacroFolder : run.Folder; }

// The user's home folders: the one the shell starts from and the one the system names.
std::vector<fs::path> macrocommandosHomes() {
  std::vector<fs::path> homes;
  const std::string home = EnvironmentVariable("HOME");
  if (!home.empty()) homes.push_back(Resolved(PathFromUtf8(home)));
  // getpwuid gives null for a user without an account entry, and the entry may hold no folder;
  // both leave just the folder from HOME. The two may be the same folder, which does no harm
  // because the list is only searched.
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr && *pw->pw_dir != '\0')
    homes.push_back(Resolved(fs::path(pw->pw_dir)));
  return homes;
}

// Why a file in the folders a macro may use is still written only where the user chooses: a
// hidden file or folder below them (a name beginning with a dot: the shell's start files, the
// keys of remote logins, a desktop's settings); any file in the home folder when that is the
// folder that allows it (the home folder holds such files of every program, and the user's own
// programs below it), and any file directly in it; a file in a folder the shell takes programs
// from, or one that is there with an execute bit: a received macro replaces no program. Empty
// when the macro may write it.
std::string macrocommandosOnlyByChoice(const TMacroRun& run, const fs::path& file) {
  const std::vector<fs::path> homes = macrocommandosHomes();
  const auto isHome = [&](const fs::path& folder) { return std::find(homes.begin(), homes.end(), folder) != homes.end(); };
  // plain: a folder other than the home folder allows the file. belowHome: the home folder allows
  // it. With the network in the home folder and the macro in its subfolder "net", a file in "net"
  // sets both, and plain then outweighs belowHome in the test further down.
  bool plain = false;
  bool belowHome = false;
  for (const std::string* folder : {&run.Folder, &run.MacroFolder}) {
    if (folder->empty()) continue;
    const fs::path base = Resolved(fs::path(*folder));
    // A folder that does not hold the file has no say about it.
    if (!IsInside(base, file)) continue;
    bool hidden = false;
    // Only the parts below the base folder are tested, the file name among them. For base
    // "/x/.net" the file "/x/.net/a.txt" is therefore not hidden, while "/x/.net/.b/a.txt" is.
    for (const fs::path& part : file.lexically_relative(base)) hidden = hidden || part.string().starts_with(".");
    // Hidden as seen from one folder does not settle it: the other folder may itself lie below the
    // dotted part and still allow the file.
    if (hidden) continue;
    if (isHome(base)) belowHome = true;
    else plain = true;
  }
  // The caller has already found that one of the folders holds the file, so neither flag set means
  // that each folder holding it found a dotted part below itself.
  if (!plain && !belowHome) return Vertaal("Verborgen bestand of map, niet geschreven");
  // Tested even when plain is set: a base folder above the home folder, such as its parent, also
  // allows files lying directly in the home folder.
  if (isHome(file.parent_path())) return Vertaal("Direct in de thuismap, niet geschreven");
  if (!plain) return Vertaal("In een map onder de thuismap, niet geschreven");
  const std::vector<fs::path> programs = ProgramFolders();
  if (std::find(programs.begin(), programs.end(), file.parent_path()) != programs.end())
    return Vertaal("In een map met programma's, niet geschreven");
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  // A file that is not there is no regular file and passes. One execute bit, for owner, group or
  // others, is enough to hold the write back.
  if (!ec && fs::is_regular_file(st) &&
      (st.permissions() & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) != fs::perms::none)
    return Vertaal("Uitvoerbaar bestand, niet geschreven");
  return {};
}

}  // namespace

// Gives the path to read, or an empty text when there is none; the caller turns that into its own
// error. A blank name, a missing file and a folder stay without a note, and only a file outside
// the folders that the user did not choose leaves one.
std::string TMacroRun::ResolveReadPath(const std::string& name) {
  if (IsBlankText(name)) return {};
  const fs::path place = macrocommandosPlace(*this, name);
  std::error_code ec;
  // A file that is not there is the command's own failure, wherever it was looked for.
  if (!fs::exists(place, ec)) return {};
  // Inside the folders no question is asked, and something other than a regular file gives an
  // empty text rather than a dialog.
  if (macrocommandosAllowed(*this, place)) return fs::is_regular_file(place, ec) ? place.string() : std::string();
  // Elsewhere only a file the user chooses.
  TFileChoice choice;
  choice.Title = Vertaal("Openen");
  choice.InitialDir = macrocommandosStartFolder(*this);
  choice.FileName = place.filename().string();
  choice.MustExist = true;
  std::vector<std::string> chosen;
  // The choice itself gives the permission: the chosen file may have another name or folder than
  // the macro asked for, and is not held against the macro's folders again. Exactly one regular
  // file is accepted.
  if (WaitOnUser([&] { return UI().ChooseOpenFile(choice, chosen); }) && chosen.size() == 1 &&
      fs::is_regular_file(chosen[0], ec))
    return Resolved(fs::path(chosen[0])).string();
  LineNotes.push_back(Vertaal("Buiten de mappen van netwerk en macro, niet gelezen") + ": " + place.string());
  return {};
}

bool TMacroRun::FileExists(const std::string& name) const {
  if (IsBlankText(name)) return false;
  // Only inside the folders a macro may read: elsewhere the answer would tell what lies there.
  const fs::path place = macrocommandosPlace(*this, name);
  std::error_code ec;
  // Unlike ResolveReadPath this never asks the user, and it answers true for a folder as well.
  return fs::exists(place, ec) && macrocommandosAllowed(*this, place);
}

// What the program itself stands on is never written by a macro, wherever it lies: true, with
// the refusal named, for such a file.
bool TMacroRun::RefusedWriteTarget(const fs::path& target) {
  std::string typeFile1;
  std::string typeFile2;
  // Both names are filled in by the call; one left blank matches nothing in SameFile.
  ZoekTypeBestanden(typeFile1, typeFile2);
  const std::string optionsFile = ProgramOptions != nullptr ? ProgramOptions->OptieFileNaam : std::string();
  // The network's backup is the only copy of its previous save, and a garbled lock would let
  // another program take the network over.
  const std::string lock = Source.FileNaam.empty() ? std::string() : SlotBestandNaam(Source.FileNaam);
  // The tests below add to this flag, so the order of the names does not matter and a single match
  // is enough.
  bool refused = IsSettingsFile(target);
  for (const std::string* file : {static_cast<const std::string*>(&Source.FileNaam), &Hooks.MacroFile,
                                  static_cast<const std::string*>(&typeFile1), static_cast<const std::string*>(&typeFile2),
                                  &optionsFile, &lock})
    refused = refused || SameFile(target, *file);
  // The names the save keeps the previous version under when the backup name cannot be had.
  if (!Source.FileNaam.empty())
    for (const fs::path& previous : PreviousVersionNames(PathFromUtf8(NetworkBackupFileName(Source.FileNaam))))
      refused = refused || SameFile(target, previous.string());
  // The note is written here, so a caller that gets true only has to stop.
  if (refused) LineNotes.push_back(Vertaal("Dit bestand mag een macro niet schrijven") + ": " + target.string());
  return refused;
}

// The reason why a macro may not write this place, or an empty text when it may. byChoice, where
// given, becomes true only for a reason that falls away once the user has chosen the file; chosen
// tells that this has happened. The kinds other than Network give the same answer whether chosen
// or not.
std::string MacroWriteRefusal(const TWritePlace& place, TMacroWrite what, bool chosen, bool* byChoice) {
  if (byChoice) *byChoice = false;
  // The window holds the only other copy of its network, which its next save writes anew.
  if (IsOpenNetworkFile(place)) return Vertaal("Netwerkbestand van een geopend netwerk, niet geschreven");
  switch (ProgramFileKindAt(place.Given, place)) {
    case TProgramFileKind::None: return {};
    case TProgramFileKind::Network: {
      if (what != TMacroWrite::Network) return Vertaal("Netwerkbestand, niet geschreven");
      // A network the macro makes; one that is there it replaces only where the user says so.
      struct stat st {};
      // Looks the name up in the folder held open, not along the path again. AT_SYMLINK_NOFOLLOW
      // makes a link count as something that is there, even one leading nowhere. A name that
      // cannot be found is a new network and may be written.
      if (chosen || ::fstatat(place.Folder->Fd(), place.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
      if (byChoice) *byChoice = true;
      return Vertaal("Bestaand netwerkbestand, niet geschreven");
    }
    case TProgramFileKind::PreviousNetwork: return Vertaal("Vorige versie van een netwerk, niet geschreven");
    case TProgramFileKind::Lock: return Vertaal("Slot van een netwerk, niet geschreven");
    case TProgramFileKind::NetLocations: return Vertaal("Netlocatiebestand, niet geschreven");
    case TProgramFileKind::Workbook:
      // A workbook may be replaced by the export alone; a text file or a network under such a name
      // is refused.
      return what == TMacroWrite::Workbook ? std::string() : Vertaal("Werkmap, niet geschreven");
    case TProgramFileKind::Other: return Vertaal("Bestand van het programma, niet geschreven");
  }
  return {};
}

// Gives the place to write to with its folder held, or null. Except for a blank name, each refusal
// leaves a note. The order matters: the program's own files are refused first, then the user is
// asked where needed, and last the final target is judged, because the user may have chosen
// another file than the macro named.
std::shared_ptr<const TWritePlace> TMacroRun::ResolveWritePlace(const std::string& name, TMacroWrite what) {
  if (IsBlankText(name)) return {};
  const fs::path place = macrocommandosPlace(*this, name);
  fs::path target = place;
  const bool allowed = macrocommandosAllowed(*this, place);
  // Done before the dialog, so that inside the folders no question is put about a file that is
  // refused anyway. A place outside goes to the dialog first, and what is chosen there is tested
  // afterwards.
  if (allowed && RefusedWriteTarget(place)) return {};
  std::string onlyByChoice = allowed ? macrocommandosOnlyByChoice(*this, place)
                                     : Vertaal("Buiten de mappen van netwerk en macro, niet geschreven");
  // An existing network is saved over only where the user chooses it. What it may never write
  // is refused below, on the place held to the write, without asking anything.
  if (onlyByChoice.empty()) {
    bool byChoice = false;
    try {
      // A trial judgement to learn whether the user must be asked. Only a reason that a choice can
      // lift is kept; the others come back from the final judgement, which also writes their note.
      const std::string refusal = MacroWriteRefusal(OpenWritePlace(place), what, false, &byChoice);
      if (byChoice) onlyByChoice = refusal;
    } catch (const std::exception&) {
      // The judgement of the place itself, below, says why it cannot be written.
    }
  }
  const bool chosen = !onlyByChoice.empty();
  if (chosen) {
    // Elsewhere, and there, only where the user chooses.
    TFileChoice choice;
    choice.Title = Vertaal("Opslaan als");
    choice.InitialDir = macrocommandosStartFolder(*this);
    choice.FileName = place.filename().string();
    choice.MustExist = false;
    choice.ConfirmOverwrite = true;
    // Within this block chosen is the path the user gave and hides the flag of the same name;
    // after the block the name means the flag again.
    std::string chosen;
    if (!WaitOnUser([&] { return UI().ChooseSaveFile(choice, chosen); }) || chosen.empty()) {
      // The note gives the reason for asking and the place the macro named, as no other target
      // came out of the dialog.
      LineNotes.push_back(onlyByChoice + ": " + place.string());
      return {};
    }
    // Resolved again, because the place opened below is compared with this path and a link left in
    // it would count as a difference.
    target = Resolved(fs::path(chosen));
  }
  std::error_code ec;
  // Folders, devices and pipes are turned away; a name that does not exist yet passes.
  if (fs::exists(target, ec) && !fs::is_regular_file(target, ec)) {
    LineNotes.push_back(Vertaal("Geen gewoon bestand, niet geschreven") + ": " + target.string());
    return {};
  }
  // A target that was not chosen is still the place tested at the start, so only a choice needs
  // this test.
  if (chosen && RefusedWriteTarget(target)) return {};
  // Its folder is held from here to the write, which goes there only while the path still
  // leads to it: a folder on the way that someone swaps meanwhile is never followed.
  auto judged = std::make_shared<TWritePlace>();
  try {
    *judged = OpenWritePlace(target);
  } catch (const std::exception& e) {
    LineNotes.push_back(e.what());
    return {};
  }
  // The opened place must report the path that the tests above were about. If a part of the way
  // changed in between, those tests say nothing about this folder and the write is given up.
  if (judged->Path() != target) {
    LineNotes.push_back(Vertaal("Gewijzigd tijdens het beoordelen, niet geschreven") + ": " + target.string());
    return {};
  }
  // The place held to the write, judged as it is: also what the user chose.
  if (const std::string refusal = MacroWriteRefusal(*judged, what, chosen); !refusal.empty()) {
    LineNotes.push_back(refusal + ": " + target.string());
    return {};
  }
  // Shared, so that an open text file can keep the place from its opening until CloseTextFile
  // writes it.
  return judged;
}

// ---- output ----

void TMacroRun::SetPQS(const std::vector<std::string>& p, int32_t& error) {
  // The parameter is compared as it is written and not evaluated, with or without quotes. A small
  // "m" means mega just like "M". An unknown letter gives an error and leaves the unit as it was.
  const std::string& t = p[0];
  if (t == "k" || t == "K" || t == "'k'" || t == "'K'") PowerUnit = MacroUnitKilo;
  else if (t == "M" || t == "m" || t == "'M'" || t == "'m'") PowerUnit = MacroUnitMega;
  else if (t == "_" || t == "'_'") PowerUnit = MacroUnitBase;
  else error = macroerr::OnjuisteWaarde;
}

void TMacroRun::Text(const std::vector<std::string>& p, int32_t& error, TStringList& to) {
  // The parts are joined into one line without anything between them. The line is added only after
  // all of them have been evaluated, so a failing part leaves no half line in the output.
  std::string line;
  for (const std::string& text : p) {
    TTypedValue v;
    if (!Evaluate(text, v, error)) return;
    line += MacroValueText(v);
    // Tested after each part, so that a long list of parameters stops soon after the bound instead
    // of being built up to its end.
    if (line.size() > MacroMaxTextBytes) {
      error = macroerr::WaardeBuitenBereik;
      return;
    }
  }
  // What goes to the run's output stays until the run ends: it counts against its bound.
  if (&to == Output) CountOutput(line.size());
  to.Add(line);
}

void TMacroRun::Debug(const std::vector<std::string>& p, int32_t& error) {
  // Text is given a list of its own here, so it does not count the line against the output bound.
  // That is done below, and only when there is a hook to receive the line.
  TStringList line;
  Text(p, error, line);
  if (error == 0 && line.Count() == 1 && Hooks.DebugLine) {
    CountOutput(line[0].size());
    Hooks.DebugLine(line[0]);
  }
}

void TMacroRun::TextResultColour(const std::vector<std::string>& p, int32_t& error) {
  TTypedValue v;
  // The colour is evaluated even when nothing waits for it, so a wrong parameter gives its error
  // in both cases.
  if (!EvaluateKind(p[0], vReal, v, error) || Colour == nullptr) return;
  Colour->Set = true;
  Colour->Colour = MacroColour(v.Real);
}

// ---- text files ----

namespace {
bool macrocommandosSlot(TMacroRun& run, const std::string& text, int32_t& slot, int32_t& error) {
  if (!run.EvaluateInt(text, slot, error)) return false;
  // The slots run from 1 to 9, and the number serves directly as the index into Files and Tables,
  // without subtracting one.
  if (slot < 1 || slot > 9) {
    error = macroerr::NummerBuitenBereik;
    return false;
  }
  return true;
}
}  // namespace

void TMacroRun::TfOpen(const std::vector<std::string>& p, bool write, int32_t& error) {
  int32_t slot = 0;
  if (!macrocommandosSlot(*this, p[0], slot, error)) return;
  TMacroTextFile& f = Files[static_cast<std::size_t>(slot)];
  // A slot must be closed before it is used again; opening over it would drop text that has not
  // been written yet.
  if (f.Open) {
    error = macroerr::IndexBezet;
    return;
  }
  TTypedValue name;
  TTypedValue sep;
  if (!EvaluateKind(p[1], vString, name, error) || !EvaluateKind(p[2], vString, sep, error)) return;
  // The new state is built aside and moved into the slot at the end, so an opening that fails
  // halfway leaves the slot closed and free.
  TMacroTextFile fresh;
  if (write) {
    // Opening for writing puts nothing on disk. The place is judged and held, the text gathers in
    // memory, and CloseTextFile writes it in one go.
    fresh.Place = ResolveWritePlace(name.Txt, TMacroWrite::Text);
    if (!fresh.Place) {
      error = macroerr::OpenenBestand;
      return;
    }
    fresh.Path = fresh.Place->Given.string();
    fresh.Writing = true;
  } else {
    fresh.Path = ResolveReadPath(name.Txt);
    if (fresh.Path.empty()) {
      error = macroerr::OpenenBestand;
      return;
    }
    try {
      // The whole file is read here, up to the bound, and turned into UTF-8. Reading fields
      // afterwards works on this copy and does not see later changes to the file.
      fresh.Content = Cp1252ToUtf8(ReadFileBytes(fresh.Path, MacroMaxReadBytes));
    } catch (const std::exception&) {
      error = macroerr::OpenenBestand;
      return;
    }
  }
  fresh.Open = true;
  fresh.Separator = sep.Txt;
  f = std::move(fresh);
}

bool TMacroRun::CloseTextFile(int32_t slot) {
  TMacroTextFile& f = Files[static_cast<std::size_t>(slot)];
  // Closing a slot that is not open succeeds, so a double close gives no error.
  if (!f.Open) return true;
  bool ok = true;
  if (f.Writing) {
    try {
      // Into the folder judged at the opening, and only while its path still leads there.
      const TWritePlaceHold hold(*f.Place);
      // Judged again as it is written: a network put under the name since the opening stays.
      WriteFileAtomically(f.Place->Given, Utf8ToCp1252(f.Content), [](const TWritePlace& place) {
        // An exception thrown from this check ends up in the catch below, so a refusal becomes a
        // note and a failed close.
        if (const std::string refusal = MacroWriteRefusal(place, TMacroWrite::Text, false); !refusal.empty())
          throw EWexaError(refusal + ": " + PathToUtf8(place.Given));
      });
      // A text the macro made may hold what the code page lacks: said, line by line.
      TCodePageWrite geschreven;
      // Reached only when the write has returned without an exception. The lines are then gone
      // through for characters the code page lacks; that gives a note but leaves the close a
      // success.
      geschreven.Written = true;
      TStringList regels;
      regels.SetText(f.Content);
      for (int i = 0; i < regels.Count(); ++i) geschreven.NoteLacking(regels[i], i + 1);
      if (std::string melding = LackingCharactersText(f.Place->Given.string(), geschreven); !melding.empty())
        LineNotes.push_back(std::move(melding));
    } catch (const std::exception& e) {
      LineNotes.push_back(e.what());  // the cause: a full disk, a folder that went read-only
      ok = false;
    }
  }
  // The slot is emptied after a failed write too. Its text is then gone, and a second close finds
  // nothing open and reports success.
  f = TMacroTextFile{};
  return ok;
}

void TMacroRun::TfClose(const std::vector<std::string>& p, int32_t& error) {
  int32_t slot = 0;
  if (!macrocommandosSlot(*this, p[0], slot, error)) return;
  if (!CloseTextFile(slot)) error = macroerr::OpenenBestand;
}

// The open text file the first parameter names, for reading or for writing; nil with the
// line's error otherwise. A line without the index has no file to name.
namespace {
// Used by reading and writing alike. The pointer leads into run.Files itself, so changes to the
// position or the content stay in the slot.
TMacroTextFile* macrocommandosOpenTextFile(TMacroRun& run, const std::vector<std::string>& p, bool writing,
                                           int32_t& error) {
  if (p.empty()) {
    error = macroerr::AantalParameters;
    return nullptr;
  }
  int32_t slot = 0;
  if (!macrocommandosSlot(run, p[0], slot, error)) return nullptr;
  TMacroTextFile& f = run.Files[static_cast<std::size_t>(slot)];
  // A file opened for the other direction gives the same error as one that is not open.
  if (!f.Open || f.Writing != writing) {
    error = macroerr::NietGeopend;
    return nullptr;
  }
  return &f;
}
}  // namespace

void TMacroRun::TfWrite(const std::vector<std::string>& p, bool line, int32_t& error) {
  TMacroTextFile* file = macrocommandosOpenTextFile(*this, p, true, error);
  if (file == nullptr) return;
  TMacroTextFile& f = *file;
  // The first failing field gives the line's error and later ones go to MoreErrors; the remaining
  // fields are still written.
  int32_t first = 0;
  for (std::size_t i = 1; i < p.size(); ++i) {
    Pace();
    // SchrijfRegel says that the current line already holds a field, and it lives on between
    // calls. With separator ";", writing 1 and 2 and then 3 with the line's end gives "1;2;3" on
    // one line.
    if (f.SchrijfRegel) f.Content += f.Separator;
    TTypedValue v;
    int32_t e = 0;
    // A field that fails adds no text but keeps its place, because its separator is already there:
    // with a failing second field the line reads "a;;c" and the columns stay aligned.
    if (Evaluate(p[i], v, e)) f.Content += MacroValueText(v);
    else if (first == 0) first = e;
    else MoreErrors.push_back(e);
    f.SchrijfRegel = true;
    // The bound is on the whole text held for the file. Reaching it ends the command at once, and
    // this error takes the place of one found in an earlier field.
    if (f.Content.size() > (MacroMaxReadBytes)) {
      error = macroerr::WaardeBuitenBereik;
      return;
    }
  }
  if (line) {
    // Without fields this ends the line left open by an earlier call, or writes an empty one.
    // Clearing the flag keeps a separator from opening the next line.
    f.Content += "\r\n";
    f.SchrijfRegel = false;
  }
  error = first;
}

void TMacroRun::TfRead(const std::vector<std::string>& p, bool line, int32_t& error) {
  TMacroTextFile* file = macrocommandosOpenTextFile(*this, p, false, error);
  if (file == nullptr) return;
  TMacroTextFile& f = *file;
  const std::string_view content = f.Content;
  // The end of the current line, searched once for all the fields read from it.
  const auto lineEnd = [&]() {
    // The remembered end holds while the position lies between LineFrom and LineEnd. Once a line
    // end has been passed the position is beyond it and the search is done anew, so reading many
    // fields from one long line does not scan it again for each.
    if (f.LineFrom == std::string::npos || f.Pos < f.LineFrom || f.Pos > f.LineEnd) {
      f.LineFrom = f.Pos;
      // A last line without a line end finds nothing, and min turns that into the end of the
      // content.
      f.LineEnd = std::min(content.find_first_of("\r\n", f.Pos), content.size());
    }
    return f.LineEnd;
  };
  int32_t first = 0;
  for (std::size_t i = 1; i < p.size(); ++i) {
    // The field runs to the separator or to the end of the line, whichever comes first.
    const std::size_t end = lineEnd();
    // The search sees the content only up to the line's end, so a separator on the next line is
    // not found. With an empty separator the rest of the line is one field.
    const std::size_t at = f.Separator.empty() ? std::string::npos : FindBytes(content.substr(0, end), f.Separator, f.Pos);
    std::string field;
    if (at == std::string::npos) {
      // The inner min keeps the length at zero when the position is already at or past the end,
      // where a plain subtraction would wrap. With "a;b" and separator ";" the fields are "a", "b"
      // and from then on empty: too many variables on a line get empty fields and do not read into
      // the next one.
      field = f.Content.substr(f.Pos, end - std::min(end, f.Pos));
      f.Pos = std::max(f.Pos, end);
    } else {
      field = f.Content.substr(f.Pos, at - f.Pos);
      f.Pos = at + f.Separator.size();
    }
    // Long fields cost more of the run's pace: one of 1000 bytes counts as 1 + 3 = 4 steps.
    Pace(1 + field.size() / 256);
    field = NormaliseMacroNumberText(field);
    TTypedValue current;
    int32_t own = 0;
    std::string literal;
    // What the variable holds now decides how the field is read. For a number an empty field
    // becomes 0; for a text "12" stays the text '12'; for other kinds, or a variable that cannot
    // be evaluated, the field's own look decides. The error of this trial evaluation is dropped on
    // purpose: the assignment below reports its own.
    if (!Evaluate(p[i], current, own)) literal = MacroLiteralOfText(field);
    else if (current.ValueType == vReal) literal = Trim(field).empty() ? "0" : Trim(field);
    else if (current.ValueType == vString) literal = "'" + field + "'";
    else literal = MacroLiteralOfText(field);
    int32_t e = 0;
    MacroAssign(p[i], literal, 0, e);
    if (e != 0) {
      // A field that cannot be assigned does not stop the reading, so the position moves on and
      // the later variables still get their own columns.
      if (first == 0) first = e;
      else MoreErrors.push_back(e);
    }
  }
  if (line) {
    // Skips what is left of the line, then one line end: CR LF, a lone LF or a lone CR. With
    // "a;b", CR LF, "c", reading one field leaves the position at "b", and this step brings it to
    // "c".
    f.Pos = std::max(f.Pos, lineEnd());
    if (f.Pos < f.Content.size() && f.Content[f.Pos] == '\r') ++f.Pos;
    if (f.Pos < f.Content.size() && f.Content[f.Pos] == '\n') ++f.Pos;
  }
  error = first;
}

// ---- tables ----

bool TMacroRun::TableCell(const std::vector<std::string>& p, int32_t& slot, int32_t& row, int32_t& col,
                          int32_t& error) {
  // Rows and columns count from 0, slots from 1. The parameters are evaluated in order and the
  // first that fails or is out of range ends the command; Store and Restore rely on these bounds
  // for their indexes.
  if (!macrocommandosSlot(*this, p[0], slot, error) || !EvaluateInt(p[1], row, error)) return false;
  if (row < 0 || row > MacroMaxTableRow) {
    error = macroerr::NummerBuitenBereik;
    return false;
  }
  if (!EvaluateInt(p[2], col, error)) return false;
  if (col < 0 || col > MacroMaxTableColumn) {
    error = macroerr::NummerBuitenBereik;
    return false;
  }
  return true;
}

void TMacroRun::Store(const std::vector<std::string>& p, int32_t& error) {
  int32_t slot = 0, row = 0, col = 0;
  if (!TableCell(p, slot, row, col, error)) return;
  TTypedValue v;
  // Evaluated before the table grows, so a failing value changes nothing.
  if (!Evaluate(p[3], v, error)) return;
  TMacroTable& t = Tables[static_cast<std::size_t>(slot)];
  if (t.size() < static_cast<std::size_t>(row + 1)) t.resize(static_cast<std::size_t>(row + 1));
  std::vector<std::string>& r = t[static_cast<std::size_t>(row)];
  if (r.size() < static_cast<std::size_t>(col + 1)) {
    // Only the cells really added count, over all tables together: a row of 2 cells stored to at
    // column 5 grows to 6 and adds 4. The bound is tested before the resize, so a refused store
    // leaves the row as it was.
    const std::size_t extra = static_cast<std::size_t>(col + 1) - r.size();
    if (TableCells + extra > MacroMaxTableCells) {
      error = macroerr::NummerBuitenBereik;
      return;
    }
    r.resize(static_cast<std::size_t>(col + 1));
    TableCells += extra;
  }
  std::string& cell = r[static_cast<std::size_t>(col)];
  // A text value is the cell's text as it is: no copy of a long text.
  std::string text = v.ValueType == vString ? std::move(v.Txt) : MacroValueText(v);
  TableBytes += text.size();
  // The new text is added first and the old one taken off after it, never below zero, since the
  // counter has no sign. Replacing "abc" by "hello" changes it by +5 - 3 = 2.
  TableBytes -= std::min<std::uintmax_t>(TableBytes, cell.size());
  cell = std::move(text);
}

void TMacroRun::Restore(const std::vector<std::string>& p, int32_t& error) {
  int32_t slot = 0, row = 0, col = 0;
  if (!TableCell(p, slot, row, col, error)) return;
  TMacroTable& t = Tables[static_cast<std::size_t>(slot)];
  if (t.size() < static_cast<std::size_t>(row + 1)) t.resize(static_cast<std::size_t>(row + 1));
  const std::vector<std::string>& r = t[static_cast<std::size_t>(row)];
  // A cell that was never stored reads as an empty text and is no error. The row itself is not
  // lengthened, so reading does not use up the cell bound.
  const std::string text = static_cast<std::size_t>(col) < r.size() ? r[static_cast<std::size_t>(col)] : std::string();
  AssignLiteralText(p[3], text, error);
}

// ---- calculations ----

void TMacroRun::Calculation(int32_t code, const std::vector<std::string>& p, int32_t& error) {
  const TMacroCalculationHooks& calc = Hooks.Calculations;
  // Sets ResultKind only when a calculation succeeds; otherwise the error code tells which one
  // failed. The texts an engine puts in its lists stay local here. Only the first calculation is
  // called directly, the others go through hooks that may be absent, which counts as a failed
  // calculation.
  switch (code) {
    case 55: {
      TLF9Control c;
      // These values hold for parameters the macro leaves out: year 0, all scaling at 100 percent,
      // the high supply voltage.
      c.Jaar = 0;
      c.OpwekkingSchalingsPercentage = 100;
      c.BelastingSchalingsPercentage = 100;
      c.PVSchalingsPercentage = 100;
      c.Uref = 1;  // high supply voltage
      c.Ushow = 1;
      c.OVstatus = 1;
      c.Motorstatus = 1;
      for (std::size_t i = 0; i < p.size(); ++i) {
        TTypedValue v;
        if (!Evaluate(p[i], v, error)) return;
        // Parameters after the sixth are evaluated, so an error in them still counts, but their
        // value is not used.
        if (i >= 6) continue;
        if (v.ValueType != vReal) {
          error = macroerr::Waardesoort;
          return;
        }
        int32_t n = 0;
        // A pattern time keeps its fraction, so the third parameter is not rounded in that mode.
        // The mode is known by then, because the second parameter is handled in the round before.
        if (i != 2 || c.BelastingOpgaveWijze != 1) {
          if (!RoundMacroInt(v.Real, n)) {
            error = macroerr::WaardeBuitenBereik;
            return;
          }
        }
        switch (i) {
          case 0: c.Jaar = n; break;
          case 1:
            // The second parameter is a percentage or a switch for the third: (0, 80, 90) scales
            // generation to 80 and load to 90 percent, (0, -1, 12.5) takes pattern time 12.5 and
            // (0, -2, 3) takes pattern item 3. The generation percentage stays 100 in the last
            // two.
            if (n == -1) c.BelastingOpgaveWijze = 1;
            else if (n == -2) c.BelastingOpgaveWijze = 2;
            else c.OpwekkingSchalingsPercentage = n;
            break;
          case 2:
            if (c.BelastingOpgaveWijze == 1) c.PatroonTijd = v.Real;
            else if (c.BelastingOpgaveWijze == 2) c.PatroonItem = n;
            else c.BelastingSchalingsPercentage = n;
            break;
          case 3:
            // 0 high, 1 average, 2 low supply voltage: the load flow counts +1, 0, -1.
            if (n < 0 || n > 2) {
              error = macroerr::WaardeBuitenBereik;
              return;
            }
            c.Uref = 1 - n;
            c.Ushow = c.Uref;
            break;
          case 4: c.OVstatus = n; break;
          case 5: c.Motorstatus = n; break;
          default: break;
        }
      }
      TStringList errors;
      TStringList warnings;
      if (BerekenLF9(*Net, nullptr, c, Options, &errors, &warnings)) ResultKind = b9LF;
      else error = macroerr::Loadflow;
      return;
    }
    case 65: {
      TLSControl c;
      TTypedValue period, kind, taps;
      if (!EvaluateKind(p[0], vReal, period, error)) return;
      if (!RoundMacroInt(period.Real, c.Jaar)) {
        error = macroerr::WaardeBuitenBereik;
        return;
      }
      c.Soort = sbLS;
      if (!EvaluateKind(p[1], vReal, kind, error)) return;
      if (kind.Real < 0 || kind.Real > 3) {
        error = macroerr::WaardeBuitenBereik;
        return;
      }
      if (!EvaluateKind(p[2], vBoolean, taps, error)) return;
      c.TrapstandenAanpassen = taps.Bool;
      TTypedValue extra;
      int32_t own = 0;
      // The fourth parameter may fail or be something other than a text: its error goes into a
      // variable of its own and both settings then stay off.
      if (Evaluate(p[3], extra, own) && extra.ValueType == vString) {
        const std::string u = AsciiUpperCase(extra.Txt);
        c.MotorenStarten = u == "MS";
        c.OVonsteken = u == "OV";
      }
      if (c.MotorenStarten) {
        for (TKnooppunt* n : Net->KnoopLijst)
          for (TElement* e : n->ElementLijst) {
            // Written for each element, not only for the motors, so a mark left by an earlier
            // calculation is cleared. Marked are the selected asynchronous motors that pass the
            // predicate.
            e->DevBool[2] = e->Selected && TestElementPredicateNoSheet(e, 2) && GetElementKindCode(e) == ekASynMot;
          }
      }
      if (!calc.Netbelasting) {
        error = macroerr::Loadflow;
        return;
      }
      TStringList e1, e2, e3;
      if (calc.Netbelasting(*Net, c, Options, e1, e2, e3)) ResultKind = bLS;
      else error = macroerr::Loadflow;
      return;
    }
    case 66: {
      TWexaControl c;
      c.OokAchterDeMeterkast = true;
      c.OokOpMoffen = false;
      c.Welke = 0;
      // Without a cable resolution the two parameters are not even evaluated, and the sets keep
      // the values the control starts with.
      if (Options.AV_KabelResolutie > 0) {
        TTypedValue nodeSet, connSet;
        if (!Evaluate(p[0], nodeSet, error)) return;
        if (nodeSet.ValueType == vString && ProgramOptions != nullptr) {
          // Names must match exactly. The loop runs on after a match, so with the same name in two
          // sets the higher number wins; a name without a match leaves the value as it was, and
          // the range test below judges it.
          for (int i = 1; i <= 5; ++i)
            if (ProgramOptions->Wexa_DefaultKnooppuntSetNaam[i] == nodeSet.Txt) c.WandelendeKnooppuntConfiguratie = i;
        } else if (nodeSet.ValueType == vReal) {
          RoundMacroInt(nodeSet.Real, c.WandelendeKnooppuntConfiguratie);
        }
        if (!Evaluate(p[1], connSet, error)) return;
        if (connSet.ValueType == vString && ProgramOptions != nullptr) {
          // One name is looked up in three lists on their own, so it may set earthing, cable and
          // protection to different numbers. A number, handled below, sets all three to the same
          // one.
          for (int i = 1; i <= 3; ++i) {
            if (ProgramOptions->Wexa_DefaultAansluitingAardingSetNaam[i] == connSet.Txt)
              c.WandelendeAansluitingAardingConfiguratie = i;
            if (ProgramOptions->Wexa_DefaultAansluitingKabelSetNaam[i] == connSet.Txt) c.WandelendeAansluitingKabelSet = i;
            if (ProgramOptions->Wexa_DefaultAansluitingBeveiligingSetNaam[i] == connSet.Txt)
              c.WandelendeAansluitingBeveiligingSet = i;
          }
        } else if (connSet.ValueType == vReal) {
          int32_t n = 0;
          RoundMacroInt(connSet.Real, n);
          c.WandelendeAansluitingAardingConfiguratie = c.WandelendeAansluitingKabelSet =
              c.WandelendeAansluitingBeveiligingSet = n;
        }
        const auto in = [](int32_t v, int32_t hi) { return v >= 1 && v <= hi; };
        // Tested once after both ways of choosing, so a number out of range and a name that left
        // an unusable value end with the same error.
        if (!in(c.WandelendeKnooppuntConfiguratie, 5) || !in(c.WandelendeAansluitingAardingConfiguratie, 3) ||
            !in(c.WandelendeAansluitingKabelSet, 3) || !in(c.WandelendeAansluitingBeveiligingSet, 3)) {
          error = macroerr::WaardeBuitenBereik;
          return;
        }
      }
      TStringList e1, e2;
      if (calc.Aanrakingsveiligheid && calc.Aanrakingsveiligheid(*Net, c, Options, e1, e2)) ResultKind = bWexa;
      else error = macroerr::Aanraking;
      return;
    }
    case 67: {
      TTypedValue object, closure, arc;
      if (!EvaluateKind(p[0], vObject, object, error) || !EvaluateKind(p[1], vReal, closure, error) ||
          !EvaluateKind(p[2], vReal, arc, error))
        return;
      int32_t si = 0, bi = 0;
      // The range is that of the uint8_t fields below, where a larger number would be cut off: 256
      // would become 0.
      if (!RoundMacroInt(closure.Real, si) || !RoundMacroInt(arc.Real, bi) || si < 0 || si > 255 || bi < 0 ||
          bi > 255) {
        error = macroerr::WaardeBuitenBereik;
        return;
      }
      TKRTControl c;
      c.SingleNodeKardonObject = object.xObject.Drawn();
      c.Welke = 0;
      c.SluitingIndex = static_cast<uint8_t>(si);
      c.BoogweerstandIndex = static_cast<uint8_t>(bi);
      // Besides the index itself, the matching entry of the array is switched on. An index beyond
      // the entries tested for here is passed on as an index alone.
      if (si <= 19) c.SluitingArray[si] = true;
      if (bi <= 3) c.BoogweerstandArray[bi] = true;
      TStringList e1, e2;
      if (calc.Kortsluiting && calc.Kortsluiting(*Net, c, Options, e1, e2)) ResultKind = bKRT;
      else error = macroerr::Kortsluiting;
      return;
    }
    case 68: {
      TTypedValue object, set;
      if (!EvaluateKind(p[0], vObject, object, error) || !EvaluateKind(p[1], vReal, set, error)) return;
      int32_t s = 0;
      // Tested before use, because s indexes the option arrays below.
      if (!RoundMacroInt(set.Real, s) || s < 1 || s > 3) {
        error = macroerr::NummerBuitenBereik;
        return;
      }
      TSVControl c;
      TKardonObject* o = object.xObject.Drawn();
      // The kind is tested before the cast: only an element may be read as a TElement. For an
      // object that is neither a node nor a connection the calculation gets no single object.
      const bool nodeOrHome = GetObjectKindCode(o) == okKnooppunt ||
                              (GetObjectKindCode(o) == okElement &&
                               GetElementKindCode(static_cast<TElement*>(o)) == ekAansluiting);
      c.SingleNodeKardonObject = nodeOrHome ? o : nullptr;
      c.Welke = 0;
      c.Setje = static_cast<uint8_t>(s);
      const TCalculationOptions& po = ProgramOptions != nullptr ? ProgramOptions->Calc : Options;
      const bool asym = po.SV_Pasym[s] != 0 || po.SV_Qasym[s] != 0;
      const bool sym = po.SV_Psym[s] != 0 || po.SV_Qsym[s] != 0;
      // The kind follows from which powers of the set are not zero: both sorts give sbSVas, only
      // asymmetrical sbSVa, only symmetrical sbSVs and none sbGeen. One of P and Q is enough to
      // count.
      c.Soort = asym && sym ? sbSVas : asym ? sbSVa : sym ? sbSVs : sbGeen;
      TStringList e1, e2;
      if (calc.Spanningsvastheid && calc.Spanningsvastheid(*Net, c, Options, e1, e2)) ResultKind = bSV;
      else error = macroerr::Spanningsvastheid;
      return;
    }
    default:
      // The calculation kinds without an engine: their results are freed, nothing runs.
      return;
  }
}

// ---- macro results and input ----

void TMacroRun::View(const std::vector<std::string>& p, bool colour, int32_t& error, bool& wrote) {
  // Becomes true only at the very end, so the caller can tell a stored result from a nil object or
  // an unsuitable kind, which pass without an error.
  wrote = false;
  TTypedValue object;
  if (!EvaluateKind(p[0], vObject, object, error)) return;
  std::string line;
  TColor c = 0;
  if (colour) {
    TTypedValue v;
    if (!EvaluateKind(p[1], vReal, v, error)) return;
    c = MacroColour(v.Real);
  } else {
    for (std::size_t i = 1; i < p.size(); ++i) {
      TTypedValue v;
      if (!Evaluate(p[i], v, error)) return;
      line += MacroValueText(v);
    }
  }
  TKardonObject* o = object.xObject.Drawn();
  if (o == nullptr) return;
  // The result is kept on the object that DevObject[3] names, not on the one the macro holds.
  auto* source = static_cast<TKardonObject*>(o->DevObject[3]);
  const uint8_t kind = GetObjectKindCode(source);
  // Leans on the order of the kind codes: the switch below handles the kinds from okKnooppunt up
  // to okSecundair, and its default casts to TSecundair. A kind added in between needs a case of
  // its own.
  if (source == nullptr || kind < okKnooppunt || kind > okSecundair) return;
  TMacroResult** slot = nullptr;
  switch (kind) {
    case okKnooppunt: slot = &static_cast<TKnooppunt*>(source)->MacroResult; break;
    case okTak: slot = &static_cast<TTak*>(source)->MacroResult; break;
    case okDwTrafo: slot = &static_cast<TDwTrafo*>(source)->MacroResult; break;
    case okElement: slot = &static_cast<TElement*>(source)->MacroResult; break;
    default: slot = &static_cast<TSecundair*>(source)->MacroResult; break;
  }
  // The first result for an object starts clean: strings left from before are cleared while bMacro
  // is not yet in Resultaten. Later calls find it there and add their line to the earlier ones.
  if (!source->Resultaten.Contains(bMacro) || *slot == nullptr) {
    if (*slot == nullptr) *slot = new TMacroResult;
    (*slot)->Strings.Clear();
    source->Resultaten.Include(bMacro);
  }
  if (colour) source->ResultKleuren[bMacro] = c;
  else (*slot)->Strings.Add(line);
  wrote = true;
}

void TMacroRun::Input(const std::vector<std::string>& p, int32_t& error) {
  TTypedValue current;
  // The variable must already have a value: its type decides which kind of question is asked, and
  // its value goes along in the request.
  if (!Evaluate(p[0], current, error)) return;
  TTypedValue prompt;
  if (!EvaluateKind(p[1], vString, prompt, error)) return;
  if (Hooks.InputAsker == nullptr) {
    error = macroNoEngine;
    return;
  }
  TMacroInputRequest request;
  request.Kenmerk = prompt.Txt;
  request.Netwerk = Net;
  switch (current.ValueType) {
    case vBoolean: request.InputSoort = miBoolean; break;
    case vReal: request.InputSoort = miValue; break;
    case vString: request.InputSoort = miText; break;
    case vSwitch: request.InputSoort = miSwitch; break;
    case vSupply: request.InputSoort = miSupply; break;
    case vObject: request.InputSoort = miObject; break;
  }
  request.Bool = current.Bool;
  request.Real = current.Real;
  request.Txt = current.Txt;
  request.Object = current.xObject.Drawn();
  TMacroInputAnswer answer;
  // When the user gives no answer the variable keeps its value, and this is no error.
  if (!WaitOnUser([&] { return Hooks.InputAsker->AskMacroInput(request, answer); })) return;
  // Starts from the current value, so the type stays and only the one field belonging to it is
  // replaced by the answer.
  TTypedValue value = current;
  switch (current.ValueType) {
    case vBoolean: case vSwitch: case vSupply: value.Bool = answer.Bool; break;
    case vReal: value.Real = answer.Real; break;
    case vString: value.Txt = answer.Txt; break;
    case vObject: value.xObject = MacroRef(answer.Object); break;
  }
  SetMacroAttribute(p[0], 0, value, error);
}

// ---- networks ----

void TMacroRun::ReplaceRunNetwork(TNetwerk* fresh,
                                  const std::vector<std::pair<TKardonObject*, TKardonObject*>>* map) {
  // Takes over fresh and frees the old network. References to old objects are first moved along
  // the map, or emptied when there is none; this has to happen while the old network still exists,
  // because its lists are searched to find the place of sheets, selections and the like.
  TNetwerk* old = Net;
  const auto mapDrawn = [&](TKardonObject* o) -> TKardonObject* {
    if (map == nullptr || o == nullptr) return nullptr;
    for (const auto& [from, to] : *map)
      if (from == o) return to;
    return nullptr;
  };
  const auto mapRef = [&](TMacroObjectRef& r) {
    const auto byIndex = [&](const auto& oldList, const auto& newList) {
      for (std::size_t i = 0; i < oldList.size(); ++i)
        if (static_cast<void*>(oldList[i]) == r.Ptr) {
          // These kinds are not in the map and are matched by position: the third sheet of the old
          // network becomes the third of the new one, or nothing when the new list is shorter or
          // there is no map.
          r = map != nullptr && i < newList.size() ? MacroRef(newList[i]) : TMacroObjectRef{};
          return;
        }
    };
    switch (r.Kind) {
      case TMacroObjectKind::Object: r = MacroRef(mapDrawn(r.Drawn())); break;
      case TMacroObjectKind::Network:
        // A reference to the network itself moves to the new one even without a map.
        if (r.Ptr == old) r = MacroRef(fresh);
        break;
      case TMacroObjectKind::Sheet: byIndex(old->SheetLijst, fresh->SheetLijst); break;
      case TMacroObjectKind::Selection: byIndex(old->SelectieLijst, fresh->SelectieLijst); break;
      case TMacroObjectKind::Behaviour: byIndex(old->GedragLijst, fresh->GedragLijst); break;
      case TMacroObjectKind::Growth: byIndex(old->GroeiLijst, fresh->GroeiLijst); break;
      case TMacroObjectKind::Variant: byIndex(old->VariantLijst, fresh->VariantLijst); break;
      case TMacroObjectKind::Scenario: byIndex(old->ScenarioLijst, fresh->ScenarioLijst); break;
      default: break;
    }
  };
  for (TVariabele& v : Variables)
    if (v.Value.ValueType == vObject) mapRef(v.Value.xObject);
  for (TMacroFrame& f : Stack) {
    for (TMacroObjectRef& r : f.ForList) mapRef(r);
    // Objects without a counterpart leave the loop's list, and an index beyond the shorter list is
    // set to its size: with 5 objects, index 4 and 2 left over, it becomes 2.
    std::erase_if(f.ForList, [](const TMacroObjectRef& r) { return r.IsNone(); });
    if (f.ForIndex >= static_cast<int32_t>(f.ForList.size())) f.ForIndex = static_cast<int32_t>(f.ForList.size());
  }
  if (MacroSheet != nullptr) {
    TMacroObjectRef s = MacroRef(MacroSheet);
    mapRef(s);
    MacroSheet = s.IsNone() ? nullptr : static_cast<TSheet*>(s.Ptr);
  }
  // Scratch object slots of the new network may name objects of the old one.
  ForEachRunObjectOf(*fresh, [&](TKardonObject& o) {
    for (int i = 1; i <= 3; ++i) o.MacroObject[i] = mapDrawn(static_cast<TKardonObject*>(o.MacroObject[i]));
  });
  // The run points to the new network before the old one is freed, so Net does not lead to freed
  // memory in between.
  Net = fresh;
  ClearNetwork(*old);
  FreeNetwork(old);
}

void TMacroRun::OpenNetwork(const std::vector<std::string>& p, int32_t& error) {
  TTypedValue name;
  if (!EvaluateKind(p[0], vString, name, error)) return;
  TNetwerk* fresh = CreateNetwork();
  const std::string path = ResolveReadPath(name.Txt);
  TStringList messages;
  int32_t result = OpenNetworkFileRefused;
  if (!path.empty()) {
    try {
      result = OpenNetworkFile(*fresh, path, messages);
    } catch (const std::exception&) {
      result = OpenNetworkFileRefused;
    }
  }
  // A failed opening gives the error but does not stop here: the run goes on with the new network
  // as far as it was read, and the old one is gone in both cases.
  if (result != OpenNetworkFileRead) error = macroerr::OpenenNetwerk;
  // Copies kept of the network being replaced would lead into it.
  FreeStoredNetworks();
  ReplaceRunNetwork(fresh, nullptr);
  // A network of the macro's own, not one the user has open: it counts against the bound.
  OpenedNetworkBytes = NetworkHeldBytes(*Net);
  if (Hooks.Topology.DetermineSupplyOrder) Hooks.Topology.DetermineSupplyOrder(*Net);
  int32_t ignored = 0;
  // The variables are set to the new network without reporting: an error in these assignments
  // would hide the result of the opening itself.
  AssignVariable("Network", 0, MacroObjectValue(MacroRef(Net)), ignored);
  AssignVariable("Thissheet", 0, MacroStringValue({}), ignored);
  MacroSheet = nullptr;
}

void TMacroRun::SaveNetwork(const std::vector<std::string>& p, int32_t& error) {
  TTypedValue name;
  if (!EvaluateKind(p[0], vString, name, error)) return;
  const std::shared_ptr<const TWritePlace> place = ResolveWritePlace(name.Txt, TMacroWrite::Network);
  bool ok = false;
  if (place) {
    TStringList why;
    try {
      const TWritePlaceHold hold(*place);
      // Runs within the life of hold, so the judged folder stays held until the save has finished.
      // The reasons are collected in why and noted after success and failure alike.
      ok = SaveNetworkFile(*Net, place->Given.string(), FormatVersionCurrent, false, &why);
    } catch (const std::exception& e) {
      why.Add(e.what());
      ok = false;
    }
    // A failure's cause, or what became of the previous version of the file it saved over.
    for (int i = 0; i < why.Count(); ++i) LineNotes.push_back(why[i]);
    // What the file could not hold of the network (a character the code page lacks, a kind no
    // format keeps): said, as a save in the window asks it.
    if (TStringList lost; ok && ListDataLostInOldFormat(*Net, FormatVersionCurrent, lost)) {
      LineNotes.push_back(name.Txt + ": " + Vertaal("het bestand bewaart niet:"));
      // Starts at 1: the first line of the list is left out, and the heading just noted, with the
      // file's name, stands in its place.
      for (int i = 1; i < lost.Count(); ++i) LineNotes.push_back(lost[i]);
    }
  }
  if (!ok) error = macroerr::OpslaanNetwerk;
}

void TMacroRun::StoreNetwork(const std::vector<std::string>& p, int32_t& error) {
  int32_t index = 0;
  if (!EvaluateInt(p[0], index, error)) return;
  // The kept networks are numbered 0 to 9, unlike the text files and tables, which start at 1.
  if (index < 0 || index > 9) {
    error = macroerr::NummerBuitenBereik;
    return;
  }
  // The copy is counted against the run's bound before it is made.
  const std::size_t i = static_cast<std::size_t>(index);
  const std::uintmax_t bytes = NetworkHeldBytes(*Net);
  // The copy now in the slot is taken off, since the new one replaces it: with 100 held, 30 of it
  // in this slot, and a new copy of 40, the bound is tested against 110.
  if (HeldBytes() - StoredBytes[i] + bytes > MaxHeldBytes) throw MemoryBoundReached();
  TNetwerk* copy = CreateNetwork();
  // The copy is finished before the slot's old one is freed, so a failure halfway clears up the
  // half copy and keeps the network stored earlier.
  try {
    CopyNetwork(*Net, *copy, true);
  } catch (...) {
    ClearNetwork(*copy);
    FreeNetwork(copy);
    throw;
  }
  if (TNetwerk*& slot = Stored[i]; slot != nullptr) {
    ClearNetwork(*slot);
    FreeNetwork(slot);
  }
  Stored[i] = copy;
  StoredBytes[i] = bytes;
}

void TMacroRun::RestoreNetwork(const std::vector<std::string>& p, int32_t& error) {
  int32_t index = 0;
  if (!EvaluateInt(p[0], index, error)) return;
  if (index < 0 || index > 9) {
    error = macroerr::NummerBuitenBereik;
    return;
  }
  TNetwerk* stored = Stored[static_cast<std::size_t>(index)];
  if (stored == nullptr) {
    error = macroerr::GeenStored;
    return;
  }
  // The stored objects name the objects of the run's network they were copied from; a
  // fresh copy of the stored network takes the run network's place, and whatever named
  // the old objects is pointed at their new counterparts.
  std::vector<std::pair<TKardonObject*, TKardonObject*>> oldToStored;
  // Gathered before the copying below, which gives CopyObject of the stored objects a new meaning.
  // Stored objects without an original in the run's network are left out.
  ForEachRunObjectOf(*stored, [&](TKardonObject& s) {
    if (s.CopyObject != nullptr) oldToStored.emplace_back(s.CopyObject, &s);
  });
  TNetwerk* fresh = CreateNetwork();
  CopyNetwork(*stored, *fresh, true);
  std::vector<std::pair<TKardonObject*, TKardonObject*>> oldToNew;
  oldToNew.reserve(oldToStored.size());
  // After the copying each stored object names its fresh counterpart, so old to stored and stored
  // to fresh join into old to fresh. The stored network is now tied to the network about to run,
  // which lets the same slot be restored again later.
  for (const auto& [old, s] : oldToStored) oldToNew.emplace_back(old, s->CopyObject);
  // What the run changed outside the objects stays: the study setting and the selections.
  fresh->Instelling.Jaar = Net->Instelling.Jaar;
  fresh->Instelling.VariatieDatum = Net->Instelling.VariatieDatum;
  // Gives -1 for an item that is not in the list, and so for no variant or scenario at all; the
  // lines below turn that into null.
  const auto indexIn = [](const auto& list, const auto* item) -> int {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == item) return static_cast<int>(i);
    return -1;
  };
  // Variant and scenario are found again by their position, because the fresh network has objects
  // of its own. A position beyond its list gives no variant or scenario.
  const int vi = indexIn(Net->VariantLijst, Net->Instelling.Variant);
  const int si = indexIn(Net->ScenarioLijst, Net->Instelling.Scenario);
  fresh->Instelling.Variant = vi >= 0 && vi < static_cast<int>(fresh->VariantLijst.size()) ? fresh->VariantLijst[vi] : nullptr;
  fresh->Instelling.Scenario =
      si >= 0 && si < static_cast<int>(fresh->ScenarioLijst.size()) ? fresh->ScenarioLijst[si] : nullptr;
  // The selections that came with the copy are freed before the list is cleared, as the list holds
  // bare pointers. The run's current selections are then rebuilt in their place.
  for (TSelectie* s : fresh->SelectieLijst) FreeStoredSelection(s);
  fresh->SelectieLijst.clear();
  for (const TSelectie* s : Net->SelectieLijst) {
    TSelectie* copy = CreateStoredSelection();
    copy->Deleted = s->Deleted;
    copy->Naam = s->Naam;
    for (TKardonObject* o : s->KardonObjecten) {
      for (const auto& [old, now] : oldToNew)
        if (old == o && now != nullptr) copy->KardonObjecten.push_back(now);
    }
    fresh->SelectieLijst.push_back(copy);
  }
  // The other kept networks name the old objects too.
  for (TNetwerk* other : Stored) {
    // The network being restored is skipped: its objects already name the fresh ones since the
    // copying, and the search for old objects would empty those links.
    if (other == nullptr || other == stored) continue;
    ForEachRunObjectOf(*other, [&](TKardonObject& o) {
      TKardonObject* to = nullptr;
      for (const auto& [old, now] : oldToNew)
        if (old == o.CopyObject) to = now;
      // Becomes null for an object that is not in the fresh network, so that no link to the
      // network about to be freed remains. A later restore of that slot then leaves the object out
      // of its map.
      o.CopyObject = to;
    });
  }
  // Frees the old network, so whatever is taken from it, such as settings, selections and links,
  // must be done before this call.
  ReplaceRunNetwork(fresh, &oldToNew);
  int32_t ignored = 0;
  AssignVariable("Network", 0, MacroObjectValue(MacroRef(Net)), ignored);
  Changed = true;
}

void TMacroRun::ShowNetwork(const std::vector<std::string>& p, int32_t& error) {
  std::string caption = Vertaal("Via macro");
  if (!p.empty()) {
    TTypedValue v;
    if (!EvaluateKind(p[0], vString, v, error)) return;
    caption = v.Txt;
  }
  // Without a hook nothing is shown and the command still succeeds.
  if (Hooks.ShowNetwork) Hooks.ShowNetwork(*Net, caption);
}

void MergeMacroHooks(TMacroHooks& into, const TMacroHooks& from) {
  // Only what is set in from replaces something, so an unset hook does not wipe out one already
  // present. A hook added to the structures needs its own line below, or it gets lost in the
  // merge.
  const auto take = [](auto& to, const auto& given) {
    if (given) to = given;
  };
  if (!from.MacroFile.empty()) into.MacroFile = from.MacroFile;
  take(into.InputAsker, from.InputAsker);
  take(into.DebugReset, from.DebugReset);
  take(into.DebugLine, from.DebugLine);
  take(into.ShowNetwork, from.ShowNetwork);
  take(into.ExportNetwork, from.ExportNetwork);
  take(into.OpenDocument, from.OpenDocument);
  const TMacroTopologyHooks& t = from.Topology;
  take(into.Topology.DetermineSupplyOrder, t.DetermineSupplyOrder);
  take(into.Topology.DetermineFlowDirections, t.DetermineFlowDirections);
  take(into.Topology.DetermineMeshes, t.DetermineMeshes);
  take(into.Topology.DeselectAll, t.DeselectAll);
  take(into.Topology.Trace, t.Trace);
  take(into.Topology.SelectRoute, t.SelectRoute);
  take(into.Topology.SelectSupplyRoute, t.SelectSupplyRoute);
  take(into.Topology.SelectSameFeedingDirection, t.SelectSameFeedingDirection);
  take(into.Topology.MoveObjectToNode, t.MoveObjectToNode);
  const TMacroCalculationHooks& c = from.Calculations;
  take(into.Calculations.Netbelasting, c.Netbelasting);
  take(into.Calculations.Aanrakingsveiligheid, c.Aanrakingsveiligheid);
  take(into.Calculations.Kortsluiting, c.Kortsluiting);
  take(into.Calculations.Spanningsvastheid, c.Spanningsvastheid);
}

void TMacroRun::ExportNetwork(const std::vector<std::string>& p, int32_t& error) {
  TTypedValue name;
  if (!EvaluateKind(p[0], vString, name, error)) return;
  const std::shared_ptr<const TWritePlace> place = ResolveWritePlace(name.Txt, TMacroWrite::Workbook);
  // A refused place and an absent export hook give the macro the same error; for a refusal the
  // notes of ResolveWritePlace tell the cause.
  if (!place || !Hooks.ExportNetwork) {
    error = macroerr::OpslaanExcel;
    return;
  }
  const TWritePlaceHold hold(*place);
  if (!Hooks.ExportNetwork(*Net, place->Given.string())) error = macroerr::OpslaanExcel;
}

// ---- topology ----

void TMacroRun::Topology(int32_t code, const std::vector<std::string>& p, int32_t& error) {
  const TMacroTopologyHooks& t = Hooks.Topology;
  const auto nodeOrElement = [](TKardonObject* o) {
    return GetObjectKindCode(o) == okKnooppunt || GetObjectKindCode(o) == okElement;
  };
  switch (code) {
    case 69: {
      // limited stays false when the third parameter is left out.
      TTypedValue a, b, limited = MacroBoolValue(false);
      if (!EvaluateKind(p[0], vObject, a, error)) return;
      TKardonObject* node = a.xObject.Drawn();
      // Nil is accepted as the start, which is then given by the second object alone; an object of
      // another kind than a node is an error.
      if (!a.xObject.IsNone() && GetObjectKindCode(node) != okKnooppunt) {
        error = macroerr::WaardeBuitenBereik;
        return;
      }
      if (!EvaluateKind(p[1], vObject, b, error)) return;
      if (p.size() > 2 && !EvaluateKind(p[2], vBoolean, limited, error)) return;
      TKardonObject* via = b.xObject.Drawn();
      const uint8_t vk = GetObjectKindCode(via);
      const bool usable = vk == okTak || vk == okDwTrafo || vk == okElement || vk == okSecundair;
      if (node == nullptr && !usable) {
        error = macroerr::WaardeBuitenBereik;
        return;
      }
      // The hooks are tested before anything is deselected, so without an engine the user's
      // selection stays as it was.
      if (!t.DeselectAll || !t.Trace) {
        error = macroNoEngine;
        return;
      }
      t.DeselectAll(*Net);
      // A node with a branch or transformer traces from the node by way of that object, and a node
      // without a usable second object traces from the node alone. Without a node, an element or
      // secondary object is the start. Other pairs, such as a node with an element, only clear the
      // selection and give no error.
      const bool traced = (node != nullptr && (vk == okTak || vk == okDwTrafo || !usable)) ||
                          (node == nullptr && (vk == okElement || vk == okSecundair));
      if (traced) t.Trace(*Net, node, usable ? via : nullptr, limited.Bool);
      return;
    }
    case 70: case 71: {
      // ROUTE between two nodes or elements, FEEDING from one to its source.
      TKardonObject* ends[2] = {nullptr, nullptr};
      // With one parameter the second end stays null; the feeding command uses only the first.
      for (std::size_t i = 0; i < p.size() && i < 2; ++i) {
        TTypedValue v;
        if (!EvaluateKind(p[i], vObject, v, error)) return;
        ends[i] = v.xObject.Drawn();
        if (!nodeOrElement(ends[i])) {
          error = macroerr::WaardeBuitenBereik;
          return;
        }
      }
      // Each code needs just its own hook besides the deselecting, so one of the two commands can
      // work while the other has no engine.
      if (!t.DeselectAll || (code == 70 ? !t.SelectRoute : !t.SelectSupplyRoute)) {
        error = macroNoEngine;
        return;
      }
      t.DeselectAll(*Net);
      if (code == 70) t.SelectRoute(*Net, ends[0], ends[1]);
      else t.SelectSupplyRoute(*Net, ends[0]);
      return;
    }
    case 72: {
      TTypedValue a;
      if (!EvaluateKind(p[0], vObject, a, error)) return;
      TKardonObject* o = a.xObject.Drawn();
      if (o == nullptr) {
        error = macroerr::WaardeBuitenBereik;
        return;
      }
      if (!t.DeselectAll || !t.SelectSameFeedingDirection) {
        error = macroNoEngine;
        return;
      }
      t.DeselectAll(*Net);
      // The engine is given no object, only the network and the level: the selected object marks
      // where it starts. It must therefore be selected after the deselecting, which would clear
      // it.
      o->Selected = true;
      // The level is 0 when the macro leaves it out.
      int32_t level = 0;
      if (p.size() > 1 && !EvaluateInt(p[1], level, error)) return;
      t.SelectSameFeedingDirection(*Net, level);
      return;
    }
    default: return;
  }
}

}  // namespace wexa
