/*
 * Builds the network report once, as a stream of header, tables, rows and cells sent to a
 * TReportOutput, so that text, Word and Excel share one source of content. BuildNetworkReport
 * walks the sections in a fixed order, picks the objects through the shared sorted lists, turns
 * the definition's attribute numbers into columns and has a getter fill each cell.
 * TTextReportOutput lays the stream out in fixed widths and hands lines to a sink, either a string
 * list or a file. RapporteerNetwerk chooses the destination from the report options. Shared
 * behaviours, growths and patterns are gathered while the elements are written, so their tables
 * must come later.
 */
#include "core/exchange/netwerkrapport.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/attributes/attributen.h"
#include "core/attributes/attributen_catalogus.h"
#include "core/attributes/attributen_elementen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/exchange/rekenrapporten.h"
#include "core/attributes/rapportdefinities.h"
#include "core/calc/gesorteerdelijsten.h"
#include "core/editing/topologie.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/teksthulp.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/calccontrol.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/referenties.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/tellen.h"
#include "core/model/texthelpers.h"
#include "platform/cp1252.h"
#include "platform/datetime.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace netwerkrapport_detail {

// The letter of a column's Soort decides its alignment: these are padded on the right, the number
// letters below on the left.
bool IsTextLetter(char16_t s) { return s == u'A' || s == u'B' || s == u'C' || s == u'S' || s == u'T'; }
bool IsNumberLetter(char16_t s) { return s == u'D' || s == u'F' || s == u'I' || s == u'X'; }

// Changes a to z alone and leaves other bytes as they are, so UTF-8 sequences stay intact and an
// accented letter keeps its case. Table titles in the text report and in NetworkReportTableTitles
// both pass through here and therefore compare equal.
std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Caption widths, the separator line and blanked cells all measure through this function;
// measuring one of them in bytes would shift the columns as soon as a caption holds an accented
// letter.
int32_t TextLength(std::string_view text) { return static_cast<int32_t>(Utf8Length(text)); }

// Where the text report's lines go.
class TLineSink {
 public:
  virtual ~TLineSink() = default;
  virtual void Add(std::string_view line) = 0;
};

class TListSink final : public TLineSink {
 public:
  explicit TListSink(TStringList& lines) : lines_(lines) {}
  void Add(std::string_view line) override { lines_.Add(std::string(line)); }

 private:
  TStringList& lines_;
};

// The lines as a text file holds them (CP1252, each ended by CR LF), written to the file as they
// come a megabyte at a time: a large report is never held whole. What a line holds that the
// file cannot keep (a network's file name, say, whose characters the code page lacks) is noted
// in write. Failed() tells a write that failed from anything the report itself throws.
class TFileSink final : public TLineSink {
 public:
  // Keeps references to the name and to the write result, so both must outlive the sink. The extra
  // 4096 bytes leave room for the line that takes the buffer past the chunk size, so that it
  // seldom has to grow.
  TFileSink(int fd, const std::string& name, TCodePageWrite& write) : fd_(fd), name_(name), write_(write) {
    buffer_.reserve(Chunk + 4096);
  }
  void Add(std::string_view line) override {
    // The line number is raised before the call, so the first line counts as 1.
    AppendLineAsCp1252(buffer_, line, ++lines_, write_);
    buffer_ += "\r\n";
    if (buffer_.size() >= Chunk) Flush();
  }
  // The flag is set before the write and cleared after it, so it stays true just when
  // WriteAllBytes throws. There is no flush on destruction: whoever fills the sink has to call
  // this at the end, or the last part, less than a chunk, never reaches the file.
  void Flush() {
    failed_ = true;
    WriteAllBytes(fd_, buffer_, name_);
    failed_ = false;
    buffer_.clear();
  }
  bool Failed() const { return failed_; }

 private:
  static constexpr std::size_t Chunk = std::size_t{1} << 20;
  int fd_;
  const std::string& name_;
  TCodePageWrite& write_;
  int32_t lines_ = 0;
  std::string buffer_;
  bool failed_ = false;
};

// The text report: fixed-width columns under a caption, unit and dash line.
class TTextReportOutput final : public TReportOutput {
 public:
  TTextReportOutput(TLineSink& lines, bool complexAsReal) : lines_(lines), complexAsReal_(complexAsReal) {}
  void WriteHeader(const TStringList& header) override {
    for (int i = 0; i < header.Count(); ++i) lines_.Add(header[i]);
  }
  void BeginTable(const std::string& title, const std::vector<TAttribuutBeschrijving>& columns, int32_t) override {
    std::string captions, units, dashes;
    for (const TAttribuutBeschrijving& c : columns) {
      int32_t width = std::max(TextLength(c.Naam), c.Lengte);
      // A complex value shown as a real one needs half the room, but never less than its caption.
      // With Lengte 20 and the caption "Ik" the column is 20 wide for complex and 10 for real
      // values; a caption of 12 characters would keep it at 12.
      if (c.Soort == AttrComplex && complexAsReal_) width = std::max(TextLength(c.Naam), c.Lengte / 2);
      if (IsTextLetter(c.Soort)) {
        captions += PadWithTrailingSpaces(c.Naam, width) + " ";
        units += PadWithLeadingSpaces(c.Eenheid, width) + " ";
      } else if (IsNumberLetter(c.Soort)) {
        captions += PadWithLeadingSpaces(c.Naam, width) + " ";
        units += PadWithLeadingSpaces(c.Eenheid, width) + " ";
      }
      dashes += MakeDashes(width) + " ";
    }
    // The caption line ends in the blank after the last column, which the separator leaves off:
    // columns of 10 and 8 give a caption line of 11 + 9 = 20 characters and 19 dashes. It is kept
    // for EndTable, which closes the table with the same line.
    separator_ = MakeDashes(TextLength(captions) - 1);
    lines_.Add(UpperAscii(title));
    lines_.Add(separator_);
    lines_.Add(captions);
    lines_.Add(units);
    lines_.Add(dashes);
  }
  void BeginRow() override { row_.clear(); }
  void Cell(const TAttribuutWaarde& value) override {
    // Relies on the getter having padded SizedString to the column's width; nothing is aligned
    // here. The added blank matches the one after each caption.
    row_ += value.SizedString;
    row_ += ' ';
  }
  void EndRow() override {
    // A row with nothing but blanks is left out, so the text may show fewer rows than the count
    // given to BeginTable.
    if (!IsBlankText(row_)) lines_.Add(row_);
  }
  void EndTable() override {
    lines_.Add(separator_);
    lines_.Add("");
  }

 private:
  TLineSink& lines_;
  bool complexAsReal_;
  std::string separator_;
  std::string row_;
};

// The reported objects of one section: the objects of the kind that pass the row predicate
// and, unless all objects are reported, are selected, in the report's order (the shared
// sorted lists: by name, ID, along the network or by the reported calculation's result).
struct TReportScope {
  // Holds references to the network and the settings, so it is meant to live no longer than the
  // report call that makes it.
  TNetwerk& Network;
  const TSheet* Sheet;
  int32_t Predicate;
  const TTextReportSettings& Settings;
  TBerekening Calculation;

  // Used for texts and frames, which have no sorted list; the other kinds pass the same choice to
  // the list fillers as their "only selected" argument.
  bool Takes(const TKardonObject* object, bool passes) const {
    return passes && (Settings.AllObjects || object->Selected);
  }
};

// Attribute 132 is the protection group in any of these lists.
bool ReportNeedsProtectionGroups(const TReportListSource& lists) {
  // One hit is enough, as the groups are determined once for the whole network before any cell is
  // filled.
  for (TAttribuutObject kind : {aoKnooppunt, aoLink, aoKabel, aoVerbinding, aoSmoorspoel, aoTrafo, aoSpecialTrafo,
                                aoDwTrafo, aoNetvoeding, aoSyngen, aoSynMot, aoAsyngen, aoAsynmot, aoAsynmotGroep,
                                aoWindturbine, aoBelasting, aoTrafoBel, aoCondensator, aoSpoel, aoNulTrafo,
                                aoAansluiting, aoAccu, aoPV, aoLastschakelaar, aoVerklikker, aoMeetveld}) {
    const std::span<const int32_t> list = lists(kind);
    if (std::find(list.begin(), list.end(), 132) != list.end()) return true;
  }
  return false;
}

// The objects of a list that the test passes, in list order.
template <class T, class Test>
std::vector<T*> ReportedObjects(const std::vector<T*>& from, Test passes) {
  std::vector<T*> list;
  for (T* o : from)
    if (o != nullptr && passes(o)) list.push_back(o);
  return list;
}

// The shared sorted list just filled, as objects of its kind.
template <class T>
std::vector<T*> TakeSortedList() {
  std::vector<T*> list;
  list.reserve(SortedObjectList.size());
  // Copies the pointers out of the shared list, because the next fill reuses it; the main cables
  // section needs two such results side by side. The cast is unchecked, so T must be the type of
  // the list filled just before.
  for (TKardonObject* o : SortedObjectList) list.push_back(static_cast<T*>(o));
  return list;
}

std::vector<TKnooppunt*> ReportedNodes(const TReportScope& s) {
  FillSortedNodeList(s.Network, s.Sheet, s.Predicate, !s.Settings.AllObjects, s.Settings.Sortering, s.Calculation, 1);
  return TakeSortedList<TKnooppunt>();
}

// The kind becomes a one-bit set: kind 2 gives 1 << 2 = 4. Selection is a parameter here and not
// read from the settings, because the main cables need the reported cables as well as the full
// list.
std::vector<TTak*> ReportedBranches(const TReportScope& s, uint8_t kind, bool onlySelected) {
  FillSortedBranchList(s.Network, static_cast<uint8_t>(1u << kind), s.Sheet, s.Predicate, onlySelected,
                       s.Settings.Sortering, s.Calculation, 1);
  return TakeSortedList<TTak>();
}

std::vector<TDwTrafo*> ReportedThreeWindingTransformers(const TReportScope& s) {
  FillSortedThreeWindingTransformerList(s.Network, s.Sheet, s.Predicate, !s.Settings.AllObjects, s.Settings.Sortering,
                                        s.Calculation, 1);
  return TakeSortedList<TDwTrafo>();
}

// The kinds run up to 15, whose bit is 32768, the highest that the 16-bit set can hold. A kind 16
// would be lost in the cast.
std::vector<TElement*> ReportedElements(const TReportScope& s, uint8_t kind) {
  FillSortedElementList(s.Network, static_cast<uint16_t>(1u << kind), s.Sheet, s.Predicate, !s.Settings.AllObjects,
                        s.Settings.Sortering, s.Calculation, 1);
  return TakeSortedList<TElement>();
}

// Switchgear is sorted by name or ID only.
std::vector<TSecundair*> ReportedSecondaries(const TReportScope& s, uint8_t kind) {
  FillSortedSwitchgearList(s.Network, static_cast<uint8_t>(1u << kind), s.Sheet, s.Predicate, !s.Settings.AllObjects,
                           s.Settings.Sortering);
  return TakeSortedList<TSecundair>();
}

// The columns of a table: the catalogue entries of the definition's numbers, characteristic
// columns for the objects' remark names, result entries only for the reported calculation.
std::vector<TAttribuutBeschrijving> BuildReportColumns(const TAttribuutBoom& tree, std::span<const int32_t> numbers,
                                                       const std::vector<TKardonObject*>* objects,
                                                       const TNetwerk& network, TBerekening calculation) {
  std::vector<TAttribuutBeschrijving> columns;
  // The columns follow the order of the definition's numbers. Zero and numbers that the catalogue
  // does not know are passed over silently, so a report definition with such numbers still works,
  // with fewer columns.
  for (const int32_t number : numbers) {
    const TAttribuutKnoop* node = FindTreeNodeByCode(tree, number);
    if (node == nullptr || number == 0) continue;
    const TAttribuutBeschrijving& d = node->Beschrijving;
    if (d.Berekening == bGeen) {
      if (d.Soort == AttrKenmerken) {
        // Kinds reported without an object list get no characteristic columns.
        if (objects == nullptr) continue;
        TRemarkNameList keys;
        CollectRemarkNames(*objects, keys, true, false);
        // One number can grow into several columns at this place: with the names "Merk" and "Jaar"
        // among the objects it gives two, each with the longest length found for that name. The
        // set thus depends on the objects reported, which is why these are gathered before the
        // columns.
        for (const TRemarkName& key : keys)
          columns.push_back(MaakAttribuutBeschrijving(RemarkAttributeNumber, key.Naam, AttrTekst, key.MaxLengte, 0, "",
                                                      bGeen, {}));
      } else {
        columns.push_back(d);
      }
    } else if (IsAttributeListedForCalculation(d, network, calculation)) {
      columns.push_back(d);
    }
  }
  return columns;
}

template <class T>
std::vector<TKardonObject*> AsObjects(const std::vector<T*>& list) {
  // A vector of derived pointers does not convert to a vector of base pointers, so the pointers
  // are copied one by one; the objects themselves are not.
  return std::vector<TKardonObject*>(list.begin(), list.end());
}

// A table with one row per object; value(object, column, record) fills one cell.
template <class T, class Getter>
void WriteObjectTable(TReportOutput& table, const std::string& title, const std::vector<T*>& objects,
                      const std::vector<TAttribuutBeschrijving>& columns, Getter value) {
  // Without objects or without columns nothing is written, not even the title. Callers rely on
  // this and do not test for it themselves.
  if (objects.empty() || columns.empty()) return;
  table.BeginTable(title, columns, static_cast<int32_t>(objects.size()));
  for (T* object : objects) {
    table.BeginRow();
    for (const TAttribuutBeschrijving& column : columns) {
      // A fresh value for each cell, so that nothing of the previous column remains when a getter
      // leaves a field alone.
      TAttribuutWaarde v;
      value(*object, column, v);
      table.Cell(v);
    }
    table.EndRow();
  }
  table.EndTable();
}

// 167 to 170 are not part columns for a cable and go to the branch getter; for a connection the
// range is unbroken and includes them.
bool IsCablePartColumn(int32_t n) { return (n >= 161 && n <= 166) || (n >= 171 && n <= 188); }
bool IsConnectionPartColumn(int32_t n) { return n >= 161 && n <= 175; }

// Replaces the text by as many blanks as it had characters, which keeps the later columns in
// place, and marks the value as not available for outputs that do not use the sized text.
void BlankBranchValue(TAttribuutWaarde& v) {
  v.Available = false;
  v.SizedString = MakeSpaces(TextLength(v.SizedString));
}

// Cables and connections: one row per part when a part column is asked for, the branch
// columns then only on the first part row unless they are to be repeated.
template <class TBranch, class TPart, class BranchGetter, class PartGetter, class PartsOf>
void WritePartTable(TReportOutput& table, const std::string& title, const std::vector<TTak*>& branches,
                    const std::vector<TAttribuutBeschrijving>& columns, const TTextReportSettings& settings,
                    bool (*isPart)(int32_t), BranchGetter branchValue, PartGetter partValue, PartsOf partsOf) {
  if (branches.empty() || columns.empty()) return;
  // A single part column in the definition switches the whole table to one row per part.
  const bool perPart = std::any_of(columns.begin(), columns.end(),
                                   [isPart](const TAttribuutBeschrijving& c) { return isPart(c.Roepnummer); });
  std::size_t rowCount = 0;
  // Must count just as the loop below does, since the output is told the number of rows
  // beforehand. Cables with 3 and 2 parts make 5 rows with a part column and 2 without. A branch
  // without parts adds no row in the first case and one row in the second.
  for (TTak* b : branches) rowCount += perPart ? partsOf(static_cast<TBranch&>(*b)).size() : 1;
  table.BeginTable(title, columns, static_cast<int32_t>(rowCount));
  for (TTak* b : branches) {
    // The list holds the base type, so the caller must pass branches of the one kind that matches
    // TBranch.
    auto& branch = static_cast<TBranch&>(*b);
    const auto& parts = partsOf(branch);
    const std::size_t rows = perPart ? parts.size() : 1;
    for (std::size_t i = 0; i < rows; ++i) {
      table.BeginRow();
      for (const TAttribuutBeschrijving& column : columns) {
        TAttribuutWaarde v;
        if (perPart && isPart(column.Roepnummer)) {
          const TPart* part = parts.at(i);
          // A missing part still yields an empty cell; skipping it would move the later cells of
          // the row one column to the left.
          if (part != nullptr) partValue(*part, column, v);
        } else {
          branchValue(branch, column, v);
          // The value is fetched on later rows as well, because the blanking takes its width from
          // the text. With three parts and no repeating, the branch's name stands on the first row
          // and blanks of the same width on the other two.
          if (i > 0 && !settings.RepeatTak) BlankBranchValue(v);
        }
        table.Cell(v);
      }
      table.EndRow();
    }
  }
  table.EndTable();
}

void AddPropertyLines(const TNetwerk& network, TStringList& lines, bool compact) {
  const TNetwerkEigenschappen& p = network.Eigenschappen;
  // The full form is looked up for translation with its padding and colon, so the blanks are part
  // of the key: changing them here means changing the translations too.
  const std::pair<const char*, const std::string*> items[] = {
      {"Klant       : ", &p.Klant},   {"Plaats      : ", &p.Plaats},  {"Regio       : ", &p.Regio},
      {"Land        : ", &p.Land},    {"Project     : ", &p.Project}, {"Omschrijving: ", &p.Omschrijving},
      {"Versie      : ", &p.Versie},  {"Status      : ", &p.Status},  {"Door        : ", &p.Door}};
  // The short form: the label without the blanks that line up the text report.
  auto label = [compact](std::string_view text) {
    if (!compact) return Vertaal(text);
    // Cuts at the first blank or colon: "Klant       : " becomes "Klant", then "Klant: ", and that
    // short text is what gets translated.
    std::string word(text.substr(0, text.find_first_of(" :")));
    return Vertaal(word + ": ");
  };
  for (const auto& [text, value] : items)
    if (!IsBlankText(*value)) lines.Add(label(text) + *value);
  // Zero means that no date was set, and the line is left out.
  if (p.Datum > 0) lines.Add(label("Datum       : ") + DateToText(p.Datum));
  lines.Add("");
}

void AddListBlock(const char* caption, const TStringList& list, TStringList& lines) {
  if (list.Empty()) return;
  lines.Add(caption);
  for (int i = 0; i < list.Count(); ++i) lines.Add(list[i]);
  lines.Add("");
}

template <class T>
void AddUnique(std::vector<T*>& list, T* item) {
  // Keeps the order of first appearance and ignores null. The search is linear, which suits the
  // small number of distinct shared objects but not a list of all elements.
  if (item != nullptr && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// The behaviours, growths and patterns the reported elements use, in the order met.
struct TCollectedShared {
  std::vector<TGedrag*> Gedragingen;
  std::vector<TGroei*> Groeien;
  std::vector<TPatroon*> Patronen;

  // Every element can contribute its pattern; loads and transformer loads add a behaviour and a
  // growth, a battery its second pattern. Built-in ones are left out, so the later tables list
  // just what is defined apart from those.
  void Collect(TElement& e) {
    if (!IsBuiltInLoadPattern(e.Patroon)) AddUnique(Patronen, e.Patroon);
    if (auto* load = dynamic_cast<TBelasting*>(&e)) Behaviour(load->Gedrag, load->Groei);
    if (auto* load = dynamic_cast<TTrafoBel*>(&e)) Behaviour(load->Gedrag, load->Groei);
    if (auto* battery = dynamic_cast<TAccu*>(&e))
      if (!IsBuiltInLoadPattern(battery->Q_Patroon)) AddUnique(Patronen, battery->Q_Patroon);
  }
  void Behaviour(TGedrag* gedrag, TGroei* groei) {
    if (!IsBuiltInLoadBehaviour(gedrag)) AddUnique(Gedragingen, gedrag);
    if (!IsBuiltInLoadGrowth(groei)) AddUnique(Groeien, groei);
  }
};

// Element kinds in report order with their definition list.
struct TElementSection {
  uint8_t Kind;
  TAttribuutObject List;
};
// The order of the rows is the order in the report, not that of the kind numbers: 12 and 15 come
// before 7. Kind selects the objects, List the column definition, so a row must keep the two
// matched.
constexpr TElementSection ElementSections[] = {
    {1, aoNetvoeding}, {2, aoSyngen},       {3, aoSynMot},      {4, aoAsyngen}, {5, aoAsynmot},
    {6, aoAsynmotGroep}, {12, aoWindturbine}, {15, aoPV},        {7, aoBelasting}, {8, aoTrafoBel},
    {9, aoCondensator}, {10, aoSpoel},      {11, aoNulTrafo},   {13, aoAansluiting}, {14, aoAccu}};

// Kind 1 comes last on purpose of the report's order; BuildNetworkReport and
// NetworkReportTableTitles both walk this table.
constexpr std::pair<uint8_t, TAttribuutObject> SecondarySections[] = {
    {2, aoLastschakelaar}, {3, aoSmeltveiligheid}, {4, aoVermogenschakelaar}, {5, aoVerklikker}, {1, aoMeetveld}};

constexpr std::pair<uint8_t, TAttribuutObject> PlainBranchSections[] = {
    {6, aoLink}, {4, aoSmoorspoel}, {3, aoTrafo}, {5, aoSpecialTrafo}};

}  // namespace netwerkrapport_detail

void BuildNetworkReportText(TNetwerk& network, const TSheet* sheet, const std::string& reportName,
                            const TReportListSource& lists, TBerekening calculation,
                            const TTextReportSettings& settings, TStringList& lines, const TStringList* runWarnings) {
  // The lines are added after whatever the list already holds; it is not emptied first.
  netwerkrapport_detail::TListSink sink(lines);
  netwerkrapport_detail::TTextReportOutput output(sink, settings.ComplexAsReal);
  BuildNetworkReport(network, sheet, reportName, lists, calculation, settings, output, runWarnings);
}

TCodePageWrite WriteNetworkReportTextFile(TNetwerk& network, const TSheet* sheet, const std::string& reportName,
                                          const TReportListSource& lists, TBerekening calculation,
                                          const TTextReportSettings& settings, const std::string& fileName,
                                          const TStringList* runWarnings) {
  using namespace netwerkrapport_detail;
  // Tells the two sorts of failure apart: true means that the report itself threw, and then the
  // exception passes on to the caller; false means that the file failed, and then the result
  // carries the error.
  bool reportFailed = false;
  TCodePageWrite written;
  try {
    ReplaceFileWith(PathFromUtf8(fileName), [&](int fd, const std::filesystem::path&) {
      TFileSink sink(fd, fileName, written);
      TTextReportOutput output(sink, settings.ComplexAsReal);
      try {
        BuildNetworkReport(network, sheet, reportName, lists, calculation, settings, output, runWarnings);
      } catch (...) {
        // The exception may come from building the report or from a chunk written in the middle of
        // it; the sink knows which.
        reportFailed = !sink.Failed();
        throw;
      }
      // Writes the last part of the buffer. It stands outside the inner try, so a failure here
      // counts as one of the file.
      sink.Flush();
    });
    // Set after ReplaceFileWith has returned and not at the last line, because putting the
    // finished file in place can still fail.
    written.Written = true;
    return written;
  } catch (const std::exception& e) {
    // The file could not be made, written, made durable or named; the report's own failures
    // pass on, as they did before it reached the file.
    if (reportFailed) throw;
    // A new result instead of the half-filled one, so that notes on characters lost in a file that
    // was not made do not reach the caller. The exception itself goes along for callers that want
    // more than its text.
    TCodePageWrite failed;
    failed.Error = e.what();
    failed.Failure = std::current_exception();
    return failed;
  } catch (...) {
    if (reportFailed) throw;
    return {};
  }
}

void BuildNetworkReport(TNetwerk& network, const TSheet* sheet, const std::string& reportName,
                        const TReportListSource& lists, TBerekening calculation, const TTextReportSettings& settings,
                        TReportOutput& output, const TStringList* runWarnings) {
  using namespace netwerkrapport_detail;
  // Asked once from the output; it chooses the short title, the short header and labels without
  // padding.
  const bool compact = output.Compact();
  {
    TStringList lines;
    lines.Add(SayForm(compact ? TMessageForm(rapportkop::ReportShort) : TMessageForm(rapportkop::Report), {reportName}));
    AppendReportHeader(network, lines, compact);
    lines.Add("");
    if (settings.Eigenschappen) AddPropertyLines(network, lines, compact);
    if (settings.Commentaar) AddListBlock("Commentaar:", network.Commentaar, lines);
    if (settings.Hyperlinks) AddListBlock("Hyperlinks:", network.Hyperlinks, lines);
    // At most one of these five applies, as a report covers a single calculation; with another
    // calculation the header has no such block.
    if (calculation == b9LF) ReportLoadFlowInfo(network, lines);
    if (calculation == bLS) ReportNetworkLoadInfo(network, lines);
    if (calculation == bWexa) ReportTouchVoltageInfo(network, lines);
    if (calculation == bKRT) ReportShortCircuitInfo(network, lines);
    if (calculation == bSV) ReportStiffnessInfo(network, lines);
    if (runWarnings != nullptr && runWarnings->Count() > 0) {
      lines.Add("");
      lines.AddStrings(*runWarnings);
    }
    lines.Add("");
    // The header goes out in one piece and before the first table; outputs may count on that
    // order.
    output.WriteHeader(lines);
  }
  // Has to come before the tables, since the getters read the groups while the cells are filled.
  // It is skipped when no column asks for them.
  if (ReportNeedsProtectionGroups(lists)) DetermineProtectionGroups(network, false, false);

  // Values of complex attributes follow the report's choice while its cells are filled.
  struct TComplexSwitch {
    // The setting is global, so the old value is put back on leaving the function, also when a
    // getter throws; otherwise later texts elsewhere would follow this report's choice.
    bool Old;
    explicit TComplexSwitch(bool now) : Old(FormatComplexAsReal.exchange(now)) {}
    ~TComplexSwitch() { FormatComplexAsReal = Old; }
  } complexSwitch(settings.ComplexAsReal);

  auto catalogue = std::make_unique<TAttribuutCatalogus>();
  BuildAttributeCatalogue(*catalogue);
  // The row predicate is 8 when a sheet is given and 7 for the whole network.
  const TReportScope scope{network, sheet, sheet != nullptr ? 8 : 7, settings, calculation};
  // Joins the two halves of a column choice: the catalogue's tree for the kind and the
  // definition's numbers for it. An empty number list gives no columns, and with that no table.
  auto columnsOf = [&](TAttribuutObject kind, const std::vector<TKardonObject*>* objects) {
    return BuildReportColumns(catalogue->Boom(kind), lists(kind), objects, network, calculation);
  };

  // 1 nodes
  if (!lists(aoKnooppunt).empty()) {
    const auto nodes = ReportedNodes(scope);
    const auto objects = AsObjects(nodes);
    WriteObjectTable(output, GetNodePluralWord(), nodes, columnsOf(aoKnooppunt, &objects),
                     [&](TKnooppunt& n, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                       KnooppuntAttribuutWaarde(n, d, network, v);
                     });
  }
  // 2 main cables
  if (!lists(aoHoofdkabel).empty()) {
    // Two lists: the cables to report and all cables of the scope. The main cables are built from
    // both, so that one can be put together beyond the selected cables. When all objects are
    // reported the two lists are the same.
    const auto reported = ReportedBranches(scope, 2, !settings.AllObjects);
    if (!reported.empty()) {
      const auto all = ReportedBranches(scope, 2, false);
      TMainCableList mainCables;
      BuildMainCableList(AsObjects(reported), AsObjects(all), mainCables);
      try {
        WriteObjectTable(output, Vertaal("Hoofdkabels"), mainCables, columnsOf(aoHoofdkabel, nullptr),
                         [&](THoofdkabel& m, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                           GetMainCableAttributeValue(m, d, network, v);
                         });
      } catch (...) {
        // The main cables are made for this table alone and belong to this block, so they are
        // freed on the normal way out as well as when a cell throws.
        FreeMainCableList(mainCables);
        throw;
      }
      FreeMainCableList(mainCables);
    }
  }
  // 3 cables, 4 connections
  if (!lists(aoKabel).empty()) {
    const auto cables = ReportedBranches(scope, 2, !settings.AllObjects);
    const auto objects = AsObjects(cables);
    // The branch and part types are written out because they cannot be deduced: the list holds
    // plain branches and the getters are lambdas.
    WritePartTable<TKabel, TKabeldeel>(
        output, GetBranchKindPluralWord(2), cables, columnsOf(aoKabel, &objects), settings, IsCablePartColumn,
        [&](TKabel& c, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) { GetCableAttributeValue(c, d, network, v); },
        [&](const TKabeldeel& p, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
          GetCablePartAttributeValue(p, d, v);
        },
        [](TKabel& c) -> const std::vector<TKabeldeel*>& { return c.Kabeldelen; });
  }
  if (!lists(aoVerbinding).empty()) {
    const auto connections = ReportedBranches(scope, 1, !settings.AllObjects);
    const auto objects = AsObjects(connections);
    WritePartTable<TVerbinding, TVerbindingdeel>(
        output, GetBranchKindPluralWord(1), connections, columnsOf(aoVerbinding, &objects), settings,
        IsConnectionPartColumn,
        [&](TVerbinding& c, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
          GetConnectionAttributeValue(c, d, network, v);
        },
        [&](const TVerbindingdeel& p, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
          GetConnectionPartAttributeValue(p, d, network, v);
        },
        [](TVerbinding& c) -> const std::vector<TVerbindingdeel*>& { return c.Verbindingdelen; });
  }
  // 5 to 8: links, choke coils, transformers, special transformers
  for (const auto& [kind, list] : PlainBranchSections) {
    if (lists(list).empty()) continue;
    const auto branches = ReportedBranches(scope, kind, !settings.AllObjects);
    const auto objects = AsObjects(branches);
    WriteObjectTable(output, GetBranchKindPluralWord(kind), branches, columnsOf(list, &objects),
                     [&](TTak& b, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                       // One getter serves the four kinds, as it takes the base type and the rows
                       // of PlainBranchSections differ only in kind and column list.
                       GetBranchKindAttributeValue(b, d, network, v);
                     });
  }
  // 9 three-winding transformers
  if (!lists(aoDwTrafo).empty()) {
    const auto transformers = ReportedThreeWindingTransformers(scope);
    const auto objects = AsObjects(transformers);
    WriteObjectTable(output, GetThreeWindingTransformerPluralWord(), transformers, columnsOf(aoDwTrafo, &objects),
                     [&](TDwTrafo& t, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                       GetThreeWindingTransformerAttributeValue(t, d, network, v);
                     });
  }
  // 10 to 24 elements, collecting the shared objects they use
  TCollectedShared shared;
  for (const TElementSection& section : ElementSections) {
    if (lists(section.List).empty()) continue;
    const auto elements = ReportedElements(scope, section.Kind);
    const auto objects = AsObjects(elements);
    const auto columns = columnsOf(section.List, &objects);
    // Elements of a section without columns are not collected either, so a behaviour used by them
    // alone does not appear in the report.
    if (elements.empty() || columns.empty()) continue;
    output.BeginTable(GetElementKindPluralWord(section.Kind), columns, static_cast<int32_t>(elements.size()));
    for (TElement* e : elements) {
      output.BeginRow();
      for (const TAttribuutBeschrijving& column : columns) {
        TAttribuutWaarde v;
        GetElementKindAttributeValue(*e, column, network, v);
        output.Cell(v);
      }
      output.EndRow();
      // Runs once per element, whereas the getter of WriteObjectTable runs once per cell; that is
      // why this table has a loop of its own.
      shared.Collect(*e);
    }
    output.EndTable();
  }
  // 25 to 29 switchgear
  for (const auto& [kind, list] : SecondarySections) {
    if (lists(list).empty()) continue;
    const auto secondaries = ReportedSecondaries(scope, kind);
    const auto objects = AsObjects(secondaries);
    WriteObjectTable(output, GetSecondaryKindPluralWord(kind), secondaries, columnsOf(list, &objects),
                     [&](TSecundair& o, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                       GetSecondaryKindAttributeValue(o, d, network, v);
                     });
  }
  // 30 to 32 the collected behaviours, growths and patterns
  WriteObjectTable(output, GetLoadBehaviourPluralWord(), shared.Gedragingen, columnsOf(aoGedrag, nullptr),
                   [](TGedrag& g, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                     GetBehaviourAttributeValue(g, d, v);
                   });
  WriteObjectTable(output, GetLoadGrowthPluralWord(), shared.Groeien, columnsOf(aoGroei, nullptr),
                   [](TGroei& g, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                     GetGrowthAttributeValue(g, d, v);
                   });
  WriteObjectTable(output, GetLoadPatternPluralWord(), shared.Patronen, columnsOf(aoPatroon, nullptr),
                   [](TPatroon& p, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                     GetPatternAttributeValue(p, d, v);
                   });
  // 33 texts, 34 frames: shown objects, selected or all
  const auto texts = ReportedObjects(network.TekstLijst, [&](const TTekst* t) {
    return scope.Takes(t, TestTextPredicate(t, sheet, scope.Predicate));
  });
  WriteObjectTable(output, GetTextPluralWord(), texts, columnsOf(aoTekst, nullptr),
                   [&](TTekst& t, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                     GetTextAttributeValue(t, d, network, v);
                   });
  const auto frames = ReportedObjects(network.KaderLijst, [&](const TKader* f) {
    return scope.Takes(f, TestFramePredicate(f, sheet, scope.Predicate));
  });
  WriteObjectTable(output, GetFramePluralWord(), frames, columnsOf(aoKader, nullptr),
                   [&](TKader& f, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                     GetFrameAttributeValue(f, d, network, v);
                   });
}

std::vector<std::string> NetworkReportTableTitles() {
  using netwerkrapport_detail::UpperAscii;
  // Has to name the same tables as BuildNetworkReport, in the capitals that the text report uses,
  // so a section added there needs its title here as well. The order is not that of the report:
  // the titles from the three section tables are appended at the end.
  std::vector<std::string> titles{GetNodePluralWord(),         Vertaal("Hoofdkabels"),
                                  GetBranchKindPluralWord(2),  GetBranchKindPluralWord(1),
                                  GetThreeWindingTransformerPluralWord(), GetLoadBehaviourPluralWord(),
                                  GetLoadGrowthPluralWord(),   GetLoadPatternPluralWord(),
                                  GetTextPluralWord(),         GetFramePluralWord()};
  for (const auto& [kind, list] : netwerkrapport_detail::PlainBranchSections) titles.push_back(GetBranchKindPluralWord(kind));
  for (const auto& section : netwerkrapport_detail::ElementSections) titles.push_back(GetElementKindPluralWord(section.Kind));
  for (const auto& [kind, list] : netwerkrapport_detail::SecondarySections) titles.push_back(GetSecondaryKindPluralWord(kind));
  for (std::string& t : titles) t = UpperAscii(t);
  return titles;
}

TTextReportSettings ReportSettingsFrom(const TReportOptions& o) {
  // Copies the options that bear on the content; where the report goes (Doel, TxtFileNaam) is left
  // to RapporteerNetwerk.
  TTextReportSettings settings;
  settings.AllObjects = o.AllObjects;
  settings.Sortering = o.Sortering;
  settings.ComplexAsReal = o.ComplexAsReal;
  settings.Eigenschappen = o.Eigenschappen;
  settings.Commentaar = o.Commentaar;
  settings.Hyperlinks = o.Hyperlinks;
  settings.RepeatTak = o.RepeatTak;
  return settings;
}

bool RapporteerNetwerk(TNetwerk& network, const TSheet* sheet, const TReport& report, bool resultMode,
                       TBerekening calculation, TWexaView view, const TStringList* runWarnings,
                       TCodePageWrite* textFile) {
  const TReportOptions& o = ReportOutputOptions;
  // Refers to the report instead of copying it, so the function object is for use within this
  // call.
  const TReportListSource lists = [&report](TAttribuutObject kind) {
    return std::span<const int32_t>(report.Lijst(kind));
  };
  // The Word and Excel writers get the content as a callback: they set up their own output and
  // call this to have it filled.
  const TReportFill fill = [&](TReportOutput& output) {
    BuildNetworkReport(network, sheet, report.Naam, lists, calculation, ReportSettingsFrom(o), output);
  };
  if (o.Doel == 1) {
    std::string file;
    return WriteWordReport(network, sheet, report.Naam, resultMode, view, o, fill, file);
  }
  if (o.Doel == 2) return WriteExcelReport(network, sheet, resultMode, view, o, fill);
  // What remains is the text report: to a file when a name is set, else to the window.
  if (!o.TxtFileNaam.empty()) {
    TCodePageWrite written = WriteNetworkReportTextFile(network, sheet, report.Naam, lists, calculation,
                                                        ReportSettingsFrom(o), o.TxtFileNaam, runWarnings);
    // Read before the result is moved to the caller, after which its fields may no longer be
    // relied on.
    const bool ok = written.Written;
    if (textFile != nullptr) *textFile = std::move(written);
    return ok;
  }
  TStringList lines;
  BuildNetworkReportText(network, sheet, report.Naam, lists, calculation, ReportSettingsFrom(o), lines, runWarnings);
  // With neither a file nor a window the report reaches nobody: that is no success.
  if (!ShowReportText) return false;
  ShowReportText(Vertaal("Netwerk rapporteren"), lines);
  return true;
}

TCodePageWrite WriteLinesToTextFile(const TStringList& lines, const std::string& fileName) {
  try {
    // Failures that are standard exceptions become a result with the text and the exception
    // itself, in the same form as WriteNetworkReportTextFile, so callers can treat the two alike.
    return lines.SaveToFile(fileName, TTextEncoding::Cp1252, TLineBreak::CrLf);
  } catch (const std::exception& e) {
    TCodePageWrite niet;
    niet.Error = e.what();
    niet.Failure = std::current_exception();
    return niet;
  }
}

std::string ReportColumnLetters(int32_t n) {
  // The limit is 26 + 676 + 17576 = 18278, the last column with three letters ("ZZZ"). Zero,
  // negative and larger numbers give an empty text.
  if (n < 1 || n > 26 + 26 * 26 + 26 * 26 * 26) return {};
  std::string letters;
  while (n > 0) {
    // There is no letter for zero, so one is taken off before each division. For 28: 27 % 26 = 1
    // gives "B" and 27 / 26 = 1 remains; then 0 gives "A", together "AB". Without this step 26
    // would become "BA" instead of "Z".
    --n;
    letters.insert(letters.begin(), static_cast<char>('A' + n % 26));
    n /= 26;
  }
  return letters;
}

}  // namespace wexa
