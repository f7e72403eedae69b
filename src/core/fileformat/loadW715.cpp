/*
 * Turns the lines of a network file into a network: each top-level line is matched by its first
 * field against the section tables, and the reader found consumes the lines of its section. The
 * loop and the section readers share one line index and one pending text through the context, so a
 * reader moves the loop forward and hands back the tag it stopped at. Faults become messages plus
 * the error flag while reading goes on. After the last line come the checks for a cut-off file,
 * the closing messages and the steps that need all sections read.
 */
#include "core/fileformat/loadW715.h"

#include <algorithm>
#include <memory>

#include "core/fileformat/afbeeldingen.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/leesmeldingen.h"
#include "core/fileformat/loadutils.h"
#include "core/fileformat/onbekendetypen.h"
#include "core/fileformat/secties.h"
#include "core/model/netwerk.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace loadw715_detail {

// Fits a reader that needs no kind to the signature of the section table; the kind byte is
// ignored.
template <void (*Read)(TSectieLeesContext&)>
void Plain(TSectieLeesContext& context, uint8_t) {
  Read(context);
}

constexpr TSectionReader OwnSections[] = {
    {"[OPTIONS]", &Plain<ReadOptionsSection>, 0},
    {"[CASE]", &Plain<ReadCaseSection>, 0},
    {"[PROPERTIES]", &Plain<ReadPropertiesSection>, 0},
    {"[COMMENT]", &Plain<ReadCommentSection>, 0},
    {"[HYPERLINKS]", &Plain<ReadHyperlinksSection>, 0},
    {"[VARIABLES]", &Plain<ReadVariablesSection>, 0, VariablesSectionReadSince},
    {"[LOADGROWTH]", &Plain<ReadLoadGrowthSection>, 0},
    {"[PROFILE]", &Plain<ReadLoadPatternSection>, 0},
    {"[SHEET]", &Plain<ReadSheetSection>, 0},
    {"[NODE]", &Plain<ReadNodeSection>, 0},
    {"[TEXT]", &Plain<ReadTextSection>, 0},
    {"[FRAME]", &Plain<ReadFrameSection>, 0},
    {"[LEGEND]", &Plain<ReadLegendSection>, 0},
    {"[SELECTION]", &Plain<ReadSelectionSection>, 0},
};

}  // namespace loadw715_detail

void AddFileEndsEarlyMessage(std::string_view sectionTag, int32_t linesRead, TStringList& messages, bool& errorFlag) {
  messages.Add(SayForm(leesmeldingen::EndsEarly, {sectionTag, std::to_string(linesRead)}));
  errorFlag = true;
}

// Looks through the file's own sections first, then the object sections. A tag without a reader,
// or one not in this version, gives null, and the caller reports it as unknown data.
const TSectionReader* FindSectionReader(std::string_view tag, int32_t version) {
  if (tag.empty()) return nullptr;
  for (const TSectionReader& entry : loadw715_detail::OwnSections)
    if (entry.Tag == tag && entry.In(version)) return &entry;
  for (const TSectionReader& entry : ObjectSectionReaders())
    if (entry.Read != nullptr && entry.Tag == tag && entry.In(version)) return &entry;
  return nullptr;
}

void ReadNetworkW7_15(const TStringList& lines, TNetwerk& network, TStringList& messages, bool& errorFlag,
                      std::string_view networkFolder) {
  ReadNetworkOfVersion(*FindFormatVersion(CurrentFormatVersion), lines, network, messages, errorFlag, networkFolder);
}

void ReadNetworkOfVersion(const TFormatVersion& version, const TStringList& lines, TNetwerk& network,
                          TStringList& messages, bool& errorFlag, std::string_view networkFolder) {
  const auto indexes = std::make_unique<TNetwerkLeesIndexen>();
  TNetworkPictures pictures(networkFolder, NetworkPicturesBoundBytes());
  int32_t index = 0;
  std::string pending;
  TSectieLeesContext context{lines, index, pending, errorFlag, messages, network, *indexes, networkFolder};
  context.Pictures = &pictures;
  context.Version = version.Version;
  std::string_view line;
  // The sections met and the file's own end lines among the comment lines between them,
  // for telling a file cut off at a section's end from a whole one.
  bool anySection = false, header = false, sheetSection = false, endsEarly = false;
  bool endPromised = false, endFound = false;
  std::string lastSection;
  const auto nextTopLevelLine = [&] {
    const int32_t from = index;
    const bool more = TakeNextDataLine(lines, index, line);
    for (int32_t i = from; i < (more ? index - 1 : index); ++i) {
      const std::string passed = Trim(lines[i]);
      endPromised = endPromised || passed == FileEndPromiseLine;
      endFound = endFound || passed == FileEndLine;
    }
    return more;
  };
  // What a section reader left pending goes before a new line; taking a line first would lose that
  // tag.
  while (!pending.empty() || nextTopLevelLine()) {
    std::string candidate;
    if (!pending.empty()) {
      candidate = UpperCaseKeyword(pending);
      pending.clear();
    } else {
      TVeldLezer fields(line);
      candidate = UpperCaseKeyword(fields.NextField());
    }
    // A section's closing "[]" arrives here through pending and needs no further action.
    if (candidate == "NETWORK" || candidate == "[]") continue;
    if (std::find(version.TagWords.begin(), version.TagWords.end(), candidate) != version.TagWords.end()) continue;
    if (const TSectionReader* reader = FindSectionReader(candidate, version.Version)) {
      // Only the first known section decides whether the file begins as a written one does.
      if (!anySection) header = candidate == "[OPTIONS]" || candidate == "[PROPERTIES]";
      anySection = true;
      sheetSection = sheetSection || candidate == "[SHEET]";
      lastSection = candidate;
      // A mark left by the previous section must not refuse the first object of this one.
      context.RecordOverLimit = false;
      context.Section = candidate;
      reader->Read(context, reader->Kind);
      context.Section = {};
      // Pending was emptied before the call, so if it is still empty the reader ran out of lines
      // without meeting a closing tag.
      if (pending.empty()) {
        AddFileEndsEarlyMessage(candidate, lines.Count(), messages, errorFlag);
        endsEarly = true;
      }
      continue;
    }
    // Lines of an unknown section are not skipped as a block: each comes through this loop and
    // gives its own message, except its "[]".
    messages.Add(SayForm(leesmeldingen::UnknownData, {candidate}));
    errorFlag = true;
  }
  if (endPromised) {
    // A cut inside a section has been said already.
    if (!endFound && !endsEarly) {
      messages.Add(lastSection.empty() ? SayForm(leesmeldingen::StopsBeforeFirstSection, {})
                                       : SayForm(leesmeldingen::StopsAfterSection, {lastSection}));
      errorFlag = true;
    }
  } else if (header && !sheetSection) {
    // Without the promise there is no end to look for, but a file that begins as every
    // writer begins ([PROPERTIES], [OPTIONS]) promises what every writer writes after it.
    messages.Add(SayForm(leesmeldingen::NoSheetSection, {}));
    errorFlag = true;
  }
  SayPassedOverLinesLeft(context);
  SayTypesNotInLibrary(network, context.Version, messages);
  // Runs after all sections are in and while the read index is whole; the index's field lists are
  // released only afterwards.
  ResolveRegulatedNodesInReadIndex(*indexes, network);
  FreeReadIndexFieldLists(*indexes);
}

}  // namespace wexa
