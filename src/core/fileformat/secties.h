// The sections of a network file of the current version and how each plugs into the
// reader (loadW715) and the writer (saveW715): one reader per section tag, one writer per
// section in the fixed order of the file.
//
// HOW A SECTION MODULE PLUGS IN
//
// 1. The module (one .cpp per section or family, e.g. sectie_kabel.cpp) defines a reader
//    and a writer with these forms:
//        void ReadXxxSection(TSectieLeesContext& context, uint8_t kind);
//        void WriteXxxSection(const TNetwerk& network, TNetwerkSchrijver& out, uint8_t kind);
//    `kind` is the kind code the table entry carries (branch, element or secondary kind);
//    a section without kinds ignores it.
// 2. The reader follows the object-section pattern: ReadSectionRecords (loadutils.h)
//    yields the record lines; "#1" finishes the pending object and starts a new one, made
//    by the creation service without network; the other tags fill the pending object, and
//    the record handler returns false for a line it passes over (a tag it does not know, a
//    record before the first object), which is said with the pending object's description;
//    after ReadSectionRecords returns, the pending object is finished. Finishing: invalid-number
//    flag, then the duplicate test against the read index, then the data check, then the
//    section's own tests; a refusal calls RejectReadObject (one message line, error flag)
//    and frees the object with its kind's free service; an acceptance appends the object to
//    its network list and enters it in the index (leesindex.h). FinishPendingObject
//    (loadutils.h) does the first three on a TPendingObject. Shared record forms:
//    particulars, note, geo points, corner points and the no-sheet placement rule
//    (loadutils.h); embedded cable, fuse and current-protection type records
//    (typerecords.h). Fields are read with TVeldLezer, written with TNetwerkSchrijver
//    (netwerkschrijver.h), whose field writers each put one blank behind the field. A text
//    field is read with its caption (TVeldLezer::Text), so that an apostrophe in it, which
//    a save writes as "_", is read as a save gives it back and said.
// 3. The writer writes the whole section: nothing at all when the kind has no object that
//    counts as not deleted; else BeginSection(tag), the records, EndSection()
//    (WriteObjectSection in netwerkschrijver.h). Objects that count as deleted and
//    presentations that are Deleted are never written.
// 4. The entries go into the tables of the object sections in sectietabel_objecten.cpp
//    (the module of the branch, element and secondary sections): ObjectSectionReaders()
//    gets {tag, reader, kind} per tag, ObjectSectionWriters() gets {writer, kind} in file
//    order: [LINK], [CABLE], [TRANSFORMER], [SPECIAL TRANSFORMER], [COIL], [SOURCE],
//    [SYNCHRONOUS GENERATOR], [ASYNCHRONOUS GENERATOR], [ASYNCHRONOUS MOTOR], [LOAD],
//    [SHUNTCAPACITOR], [ZIGZAGCOIL], [HOME], [ACCU], [PV], [MEASURE FIELD], [FUSE],
//    [CIRCUIT BREAKER], [LOAD SWITCH]. The writer puts them between [NODE] and [TEXT]; the
//    reader dispatches their tags like its own. Nothing else needs to change.
// 5. Fields that a save and reopen would silently change must not exist: what the file
//    cannot hold is listed by the data-loss check (gegevensverlies.h).
// 6. Tests: the round-trip network of tests/core/fileformat (testnetwerkbouw.h) gets the
//    section's objects from AddObjectSectionKinds in testnetwerk_objecten.h; the round-trip
//    test then saves, opens and saves it again and compares files and every field.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace wexa {

struct TNetwerk;
struct TSectieLeesContext;
class TNetwerkSchrijver;

using TSectionReadFunction = void (*)(TSectieLeesContext& context, uint8_t kind);
using TSectionWriteFunction = void (*)(const TNetwerk& network, TNetwerkSchrijver& out, uint8_t kind);

// Since and Until bound the versions (formaatversies.h) that hold the section.
struct TSectionReader {
  std::string_view Tag;  // in capitals, with its brackets: "[CABLE]"
  TSectionReadFunction Read;
  uint8_t Kind;
  int32_t Since = 0;
  int32_t Until = 99;
  bool In(int32_t version) const { return version >= Since && version <= Until; }
};

struct TSectionWriter {
  TSectionWriteFunction Write;
  uint8_t Kind;
  int32_t Since = 0;
  int32_t Until = 99;
  bool In(int32_t version) const { return version >= Since && version <= Until; }
};

// The sections of the branches, elements and secondary objects (sectietabel_objecten.cpp).
std::span<const TSectionReader> ObjectSectionReaders();
std::span<const TSectionWriter> ObjectSectionWriters();

// The reader of a section tag (already in upper case), over all sections of the version;
// nullptr when the version has no section of that tag.
const TSectionReader* FindSectionReader(std::string_view tag, int32_t version);
// Every section writer of the writer's version in file order, from [PROPERTIES] to [CASE].
void WriteAllSections(const TNetwerk& network, TNetwerkSchrijver& out);

// The sections of the versions whose cables name their loads, load groups, lighting, PV
// and heat pumps in sections of their own, after [LEGEND] (sectie_kabeldelen.cpp).
void WriteCableSubObjectSection(const TNetwerk& network, TNetwerkSchrijver& out, uint8_t kind);
void ReadCableSubObjectSection(TSectieLeesContext& context, uint8_t kind);
// The kinds of those sections; the heat pumps as loads is the form of the versions before
// [CABLE HEATPUMP].
inline constexpr uint8_t CableSubObjectLoads = 1;
inline constexpr uint8_t CableSubObjectLoadGroups = 2;
inline constexpr uint8_t CableSubObjectLighting = 3;
inline constexpr uint8_t CableSubObjectPV = 4;
inline constexpr uint8_t CableSubObjectHeatPumps = 5;
inline constexpr uint8_t CableSubObjectHeatPumpsAsLoads = 6;

// ---- The network-wide and shared sections ----

// [OPTIONS], [PROPERTIES], [COMMENT], [HYPERLINKS], [VARIABLES].
void WriteOptionsSection(const TNetwerk& network, TNetwerkSchrijver& out);
void WritePropertiesSection(const TNetwerk& network, TNetwerkSchrijver& out);
void WriteCommentSection(const TNetwerk& network, TNetwerkSchrijver& out);
void WriteHyperlinksSection(const TNetwerk& network, TNetwerkSchrijver& out);
void WriteVariablesSection(const TNetwerk& network, TNetwerkSchrijver& out);
void ReadOptionsSection(TSectieLeesContext& context);
void ReadPropertiesSection(TSectieLeesContext& context);
void ReadCommentSection(TSectieLeesContext& context);
void ReadHyperlinksSection(TSectieLeesContext& context);
void ReadVariablesSection(TSectieLeesContext& context);

// [CASE], one section per stored calculation case.
void WriteCaseSection(const TNetwerk& network, TNetwerkSchrijver& out);
void ReadCaseSection(TSectieLeesContext& context);

// [NODE].
void WriteNodeSection(const TNetwerk& network, TNetwerkSchrijver& out);
void ReadNodeSection(TSectieLeesContext& context);

// [SHEET], [LOADGROWTH], [PROFILE], [SELECTION].
void WriteSheetSection(const TNetwerk& network, TNetwerkSchrijver& out);
void WriteLoadGrowthSection(const TNetwerk& network, TNetwerkSchrijver& out);
void WriteLoadPatternSection(const TNetwerk& network, TNetwerkSchrijver& out);
void WriteSelectionSection(const TNetwerk& network, TNetwerkSchrijver& out);
void ReadSheetSection(TSectieLeesContext& context);
void ReadLoadGrowthSection(TSectieLeesContext& context);
void ReadLoadPatternSection(TSectieLeesContext& context);
void ReadSelectionSection(TSectieLeesContext& context);

// [TEXT], [FRAME], [LEGEND].
void WriteTextSection(const TNetwerk& network, TNetwerkSchrijver& out);
void WriteFrameSection(const TNetwerk& network, TNetwerkSchrijver& out);
void WriteLegendSection(const TNetwerk& network, TNetwerkSchrijver& out);
void ReadTextSection(TSectieLeesContext& context);
void ReadFrameSection(TSectieLeesContext& context);
void ReadLegendSection(TSectieLeesContext& context);

}  // namespace wexa
