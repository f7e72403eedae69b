#include "core/fileformat/saveW715.h"

#include <filesystem>
#include <initializer_list>
#include <span>
#include <system_error>

#include "core/fileformat/formaatversies.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/secties.h"
#include "core/fileformat/vorigeversie.h"
#include "core/model/netwerk.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace savew715_detail {

template <void (*Write)(const TNetwerk&, TNetwerkSchrijver&)>
void Plain(const TNetwerk& network, TNetwerkSchrijver& out, uint8_t) {
  Write(network, out);
}

// The order of the file: every reference by number points back to an earlier section.
constexpr TSectionWriter SectionsBeforeObjects[] = {
    {&Plain<WritePropertiesSection>, 0}, {&Plain<WriteOptionsSection>, 0},   {&Plain<WriteCommentSection>, 0},
    {&Plain<WriteHyperlinksSection>, 0}, {&Plain<WriteVariablesSection>, 0, VariablesSectionWrittenSince},
    {&Plain<WriteLoadPatternSection>, 0},
    {&Plain<WriteLoadGrowthSection>, 0}, {&Plain<WriteSheetSection>, 0},     {&Plain<WriteNodeSection>, 0},
};
// The older versions write the objects along cables after [LEGEND], each naming its cable,
// and before W7.13 the heat pumps among the cable loads, in a second [CABLE LOAD].
constexpr int32_t SeparateUntil = CableSubObjectsInCableSince - 1;
constexpr TSectionWriter SectionsAfterObjects[] = {
    {&Plain<WriteTextSection>, 0},
    {&Plain<WriteFrameSection>, 0},
    {&Plain<WriteLegendSection>, 0},
    {&WriteCableSubObjectSection, CableSubObjectLoads, 0, SeparateUntil},
    {&WriteCableSubObjectSection, CableSubObjectLoadGroups, 0, SeparateUntil},
    {&WriteCableSubObjectSection, CableSubObjectLighting, 0, SeparateUntil},
    {&WriteCableSubObjectSection, CableSubObjectPV, 0, SeparateUntil},
    {&WriteCableSubObjectSection, CableSubObjectHeatPumps, CableHeatPumpSectionSince, SeparateUntil},
    {&WriteCableSubObjectSection, CableSubObjectHeatPumpsAsLoads, 0, CableHeatPumpSectionSince - 1},
    {&Plain<WriteSelectionSection>, 0},
    {&Plain<WriteCaseSection>, 0},
};

void AddFailure(TStringList* messages, const std::string& text) {
  if (messages != nullptr) messages->Add(text);
}

}  // namespace savew715_detail

void WriteAllSections(const TNetwerk& network, TNetwerkSchrijver& out) {
  const int32_t version = out.Version();
  for (const auto& list : {std::span<const TSectionWriter>(savew715_detail::SectionsBeforeObjects),
                           ObjectSectionWriters(), std::span<const TSectionWriter>(savew715_detail::SectionsAfterObjects)})
    for (const TSectionWriter& s : list)
      if (s.In(version)) s.Write(network, out, s.Kind);
}

namespace savew715_detail {

void WriteWholeFile(const TNetwerk& network, TNetwerkSchrijver& out, std::string_view tag) {
  out.Reserve(ExpectedNetworkFileBytes(network));
  out.WriteLine(tag);
  out.WriteLine("NETWORK");
  out.WriteEmptyLine();
  out.WriteLine(FileEndPromiseLine);
  out.WriteEmptyLine();
  WriteAllSections(network, out);
  out.WriteLine(FileEndLine);
}

}  // namespace savew715_detail

std::size_t ExpectedNetworkFileBytes(const TNetwerk& network) {
  // A line or two of some 150 bytes per object and presentation, and cables with their
  // types and parts a few times that.
  const std::size_t objects = network.KnoopLijst.size() * 2 + network.TakLijst.size() * 4 +
                              network.SecundairLijst.size() * 2 + network.TekstLijst.size() +
                              network.KaderLijst.size() + network.LegendaLijst.size();
  return 65536 + objects * 160;
}

std::string BuildNetworkTextW7_15(const TNetwerk& network) { return BuildNetworkTextOfVersion(network, CurrentFormatVersion); }

std::string BuildNetworkTextOfVersion(const TNetwerk& network, int32_t version) {
  TNetwerkSchrijver out(version);
  savew715_detail::WriteWholeFile(network, out, FindFormatVersion(version)->Tag);
  return Cp1252ToUtf8(out.Bytes());
}

std::string NetworkBackupFileName(const std::string& fileName) {
  std::filesystem::path path = PathFromUtf8(fileName);
  path.replace_extension(".~wnf");
  return PathToUtf8(path);
}

std::string SlotBestandNaam(const std::string& netwerkBestand) {
  const std::filesystem::path p(netwerkBestand);
  return (p.parent_path() / FileNameBeside(".", p.filename().string(), ".lock")).string();
}

bool SaveNetworkW7_15(const TNetwerk& network, const std::string& fileName, bool verify, TStringList* messages) {
  return SaveNetworkOfVersion(network, CurrentFormatVersion, fileName, verify, messages);
}

bool SaveNetworkOfVersion(const TNetwerk& network, int32_t version, const std::string& fileName, bool verify,
                          TStringList* messages) {
  using savew715_detail::AddFailure;
  std::string bytes;
  try {
    TNetwerkSchrijver out(version);
    savew715_detail::WriteWholeFile(network, out, FindFormatVersion(version)->Tag);
    // The readers refuse a number that is not finite and drop its object: such a file is
    // not written, and the file already there stays as it is.
    if (out.HoldsNonFinite()) {
      AddFailure(messages, out.NonFiniteMessage() + " " + Vertaal("Het bestand is niet gewijzigd") + ": " + fileName);
      return false;
    }
    bytes = out.TakeBytes();
  } catch (const std::exception& e) {
    AddFailure(messages, Vertaal("Fout bij opslaan") + " " + fileName + ": " + e.what());
    return false;
  }
  const std::filesystem::path path = PathFromUtf8(fileName);
  const std::filesystem::path backup = PathFromUtf8(NetworkBackupFileName(fileName));
  try {
    // Written beside the file and renamed over it: the name holds the old or the new file.
    // The previous file is kept as the backup before anything replaces it, while the new
    // bytes go to the disk: a second name of the same file where the file system allows it
    // (the new file then gets a name of its own), else a copy. When it cannot be kept
    // (there is none, or it cannot be copied) the save goes on, and a kept file says so.
    TVorigeVersie vorige;
    WriteFileAtomically(path, bytes, [&](const TWritePlace& place) {
      if (backup != path) vorige = KeepPreviousVersion(place, backup);
    });
    if (!vorige.Melding.empty()) AddFailure(messages, vorige.Melding);
  } catch (const std::exception& e) {
    AddFailure(messages, e.what());
    return false;
  }
  if (!verify) return true;
  try {
    if (ReadFileBytes(path, bytes.size() + 1) == bytes) return true;
  } catch (const std::exception&) {
  }
  AddFailure(messages,
             Vertaal("Het opgeslagen netwerk is niet gelijk aan het netwerk in het geheugen") + ": " + fileName);
  return false;
}

}  // namespace wexa
