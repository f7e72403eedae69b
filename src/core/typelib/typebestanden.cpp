/*
 * Finds the workbooks that hold component types and loads them into the type library. The search
 * gives up to two file names, taken from the options or, for the first one, from fixed names in
 * two folders. The read fills a separate TTypeLibrary, completes its asynchronous machines and
 * then swaps it with the library in force, so an incomplete read can be dropped without touching
 * what is in use. While the library is frozen, both the load and the defaults for the library in
 * force are refused with an exception.
 */
#include "core/typelib/typebestanden.h"

#include <system_error>

#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/typelib/typewerkmap.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace typebestanden_detail {

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
}

template <class List, class Rated>
void SetDefaults(List& list, Rated synchronousFactor) {
  for (auto* type : list) {
    // 6000 is 120 times 50 Hz: four poles give 1500, so a generator gets 1530 and a motor 1470.
    // The test on Polen also keeps a zero pole count out of the division.
    if (type->Toerental == 0 && type->Polen > 0) type->Toerental = 6000.0 / type->Polen * synchronousFactor;
    if (type->KippKoppel == 0) type->KippKoppel = 300;
  }
}

void SetDefaults(std::vector<TASyngenType*>& generators, std::vector<TASynMotType*>& motors) {
  SetDefaults(generators, 1.02);
  SetDefaults(motors, 0.98);
}

}  // namespace typebestanden_detail

void ZoekTypeBestandenIn(const std::string& typeFile1, const std::string& typeFile2,
                         const std::filesystem::path& currentFolder, const std::filesystem::path& programFolder,
                         std::string& file1, std::string& file2) {
  file1.clear();
  file2.clear();
  if (!IsBlankText(typeFile1)) {
    file1 = Trim(typeFile1);
  } else {
    // The folder outranks the extension: Types.xls in the current folder wins over Types.xlsx in
    // the program's folder. The loops run on after a hit, and the file1.empty() test is what keeps
    // the first one.
    for (const std::filesystem::path* folder : {&currentFolder, &programFolder}) {
      if (folder->empty()) continue;
      for (const char* name : {"Types.xlsx", "Types.xls"}) {
        const std::filesystem::path candidate = *folder / name;
        if (file1.empty() && FileExists(candidate)) file1 = PathToUtf8(candidate);
      }
    }
  }
  if (!IsBlankText(typeFile2)) file2 = Trim(typeFile2);
}

void ZoekTypeBestanden(std::string& file1, std::string& file2) {
  std::error_code error;
  std::filesystem::path current = std::filesystem::current_path(error);
  // An empty path makes the search skip this folder instead of failing.
  if (error) current.clear();
  const std::string option1 = ProgramOptions != nullptr ? ProgramOptions->TypeFile1 : std::string();
  const std::string option2 = ProgramOptions != nullptr ? ProgramOptions->TypeFile2 : std::string();
  ZoekTypeBestandenIn(option1, option2, current, typebestanden_detail::ProgramFolder(), file1, file2);
}

void LeesTypeBestanden(const std::string& file1, const std::string& file2, TStringList& messages,
                       const std::string& cacheFolder) {
  if (IsTypeLibraryFrozen())
    throw EWexaError(Vertaal("De typebibliotheek kan niet wijzigen terwijl een berekening loopt"));
  TTypeLibrary library;
  bool complete = true;
  if (!file1.empty()) {
    // The name is recorded after a successful read, so FileNaam1 stays unset for a file that
    // failed.
    if (LeesTypeWerkmap(file1, library, library.Loaded.Items1, &messages, cacheFolder))
      library.Loaded.FileNaam1 = file1;
    else
      complete = false;
  }
  if (!file2.empty()) {
    if (LeesTypeWerkmap(file2, library, library.Loaded.Items2, &messages, cacheFolder))
      library.Loaded.FileNaam2 = file2;
    else
      complete = false;
  }
  SetAsynchronousMachineTypeDefaults(library);
  const bool nothingInForce =
      CountTypeLibraryEntries() == 0 && LoadedTypeFiles.FileNaam1.empty() && LoadedTypeFiles.FileNaam2.empty();
  // With both names empty nothing fails, complete stays true, and an empty library replaces the
  // one in force.
  if (!complete && !nothingInForce) {
    messages.Add(Vertaal("De eerder ingelezen objecttypen blijven in gebruik."));
    return;
  }
  SwapWithTypeLibraryInForce(library);
}

void SetAsynchronousMachineTypeDefaults() {
  if (IsTypeLibraryFrozen())
    throw EWexaError(Vertaal("De typebibliotheek kan niet wijzigen terwijl een berekening loopt"));
  typebestanden_detail::SetDefaults(AsynchronousGeneratorTypes, AsynchronousMotorTypes);
}

void SetAsynchronousMachineTypeDefaults(TTypeLibrary& library) {
  typebestanden_detail::SetDefaults(library.AsynchronousGeneratorTypes, library.AsynchronousMotorTypes);
}

void CurrencyProblemText(std::string& text) {
  text.clear();
  const std::string& problem = LoadedTypeFiles.KabeltypeValutaProbleem;
  if (problem.empty()) return;
  const std::string valuta = ProgramOptions != nullptr ? ProgramOptions->Valuta : std::string();
  text = Vertaal("De prijzen in de") + " " + Vertaal("kabeltypen") + " " +
         Vertaal("konden niet automatisch geconverteerd worden van") + " " + problem + " " + Vertaal("naar") + " " +
         valuta + "." + "\r\n";
}

}  // namespace wexa
