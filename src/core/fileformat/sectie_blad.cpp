// The shared, non-electrical sections: [SHEET], [LOADGROWTH], [PROFILE] and [SELECTION].
#include <algorithm>
#include <cstdlib>

#include "core/fileformat/bewaardeobjecten.h"
#include "core/fileformat/leesdiensten.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/loadutils.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/secties.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/typealias.h"
#include "core/typelib/typezoeken.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace sectie_blad_detail {

using TPendingSheet = TPendingObject<TSheet, FreeSheet>;
using TPendingGrowth = TPendingObject<TGroei, FreeLoadGrowth>;
using TPendingPattern = TPendingObject<TPatroon, FreeLoadPattern>;
using TPendingSelection = TPendingObject<TSelectie, FreeStoredSelection>;

// Limits the lines written only; ReadSelectionSection takes as many references as a line holds.
constexpr int32_t MembersPerLine = 30;

// The growth, profile and selection writers pass this test to WriteObjectSection; the sheet writer
// makes the same test in its own loop.
template <class T>
bool IsLive(const T* x) {
  return !x->Deleted;
}

// The name of the k-th object with a blank name in this section: the word, a blank and k.
std::string MadeUpName(std::string_view word, int32_t& blankCount) {
  // The counter belongs to the caller and starts at 0 for each section read. It counts blank
  // names, not positions: sheets named "A", blank, "B" and blank get the numbers 1 and 2 for the
  // second and the fourth.
  return Vertaal(word) + " " + std::to_string(++blankCount);
}

// A pattern spans two lines, so it can be judged only when the next one starts or the section
// ends. ReadLoadPatternSection calls this at both moments; the call at the first pattern finds
// nothing pending and returns at once.
void FinishPattern(TSectieLeesContext& context, TPendingPattern& pending, bool invalid) {
  if (!pending) return;
  // The fill comes before the check, so that CheckReadPattern sees the completed type.
  if (context.Version >= LoadPatternFillSince) FillLoadPatternTypeFromLibrary(*pending);
  // A number already in the read index counts as a duplicate. A null result means that the pattern
  // was not accepted, and then it enters neither the list nor the index.
  TPatroon* pattern = FinishPendingObject(
      context, pending, invalid, &DescribeReadPattern,
      [&](const TPatroon& x) { return FindPatternInReadIndex(context.Indexes, x.Nr) != nullptr; }, &CheckReadPattern);
  if (pattern == nullptr) return;
  context.Network.PatroonLijst.push_back(pattern);
  // Entering the pattern makes its number known to the duplicate test of later patterns and to the
  // elements that refer to a pattern by number.
  EnterPatternInReadIndex(context.Indexes, pattern);
}

// A selection holds references only, each to an object already read: a long line costs
// no more than its own length, and nothing is refused for it.
void FinishSelection(TSectieLeesContext& context, TPendingSelection& pending) {
  // The limit mark is taken even when no selection is pending, so it cannot linger and count
  // against a later record.
  TakeRecordOverLimit(context);
  // Release hands the ownership to the network's list. There is no number to compare, so
  // selections have no duplicate test.
  if (pending) context.Network.SelectieLijst.push_back(pending.release());
}

}  // namespace sectie_blad_detail

// ---- [SHEET] ----

void WriteSheetSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  out.BeginSection(GetSheetSectionTag());
  for (const TSheet* sheet : network.SheetLijst) {
    if (sheet->Deleted) continue;
    out.SetObject(sheet);
    out.WriteText("#1 ");
    out.WriteInteger(sheet->Nr);
    out.WriteString(sheet->Naam);
    out.WriteColour(sheet->Kleur);
    out.WriteInteger(sheet->GrofRasterBreedte);
    out.WriteInteger(sheet->GrofRasterHoogte);
    out.WriteInteger(sheet->KaartBladBreedte);
    out.WriteInteger(sheet->KaartBladHoogte);
    out.WriteInteger(sheet->KaartBladRasterBreedte);
    out.WriteInteger(sheet->KaartBladRasterHoogte);
    out.WriteInteger(sheet->KaartBladRasterLinks);
    out.WriteInteger(sheet->KaartBladRasterBoven);
    out.WriteInteger(sheet->KaartBladNummering);
    out.WriteInteger(sheet->KaartBladNummerOffset);
    out.EndLine();
    // Each comment line becomes a record of its own after the sheet's main line, and the reader
    // joins them in file order. A sheet without comment lines writes none.
    for (const std::string& line : sheet->Commentaar.Lines()) {
      out.WriteText("#2 ");
      out.WriteLineText(line);
      out.EndLine();
    }
  }
  out.EndSection();
}

void ReadSheetSection(TSectieLeesContext& context) {
  // Points to the last accepted sheet, which the network's list already holds. Comment records are
  // added to it there, and the description for messages is taken from it.
  TSheet* current = nullptr;
  int32_t blankNames = 0;
  const auto describe = [&] { return current != nullptr ? DescribeReadSheet(*current) : std::string(); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& f, std::string_view line) {
    // A sheet is finished on its own line and reads fixed fields only: a line past the
    // field limit holds nothing more, and its mark must not fall on the next sheet.
    TakeRecordOverLimit(context);
    if (tag == 2) {
      // The comment of a refused sheet goes with it.
      if (current != nullptr) current->Commentaar.Add(std::string(TextAfterRecordTag(line)));
      return true;
    }
    if (tag != 1) return false;
    // Cleared before the new sheet is read. If that sheet is refused, its comment records find no
    // current sheet, instead of ending up with the one before it.
    current = nullptr;
    bool invalid = false;
    sectie_blad_detail::TPendingSheet sheet(CreateSheet(nullptr));
    sheet->Nr = f.Integer(invalid);
    sheet->Naam = f.Text("Naam", 25);
    sheet->Kleur = f.Colour(invalid);
    sheet->GrofRasterBreedte = f.Integer(invalid);
    sheet->GrofRasterHoogte = f.Integer(invalid);
    sheet->KaartBladBreedte = f.Integer(invalid);
    sheet->KaartBladHoogte = f.Integer(invalid);
    sheet->KaartBladRasterBreedte = f.Integer(invalid);
    sheet->KaartBladRasterHoogte = f.Integer(invalid);
    sheet->KaartBladRasterLinks = f.Integer(invalid);
    sheet->KaartBladRasterBoven = f.Integer(invalid);
    sheet->KaartBladNummering = f.Integer(invalid);
    sheet->KaartBladNummerOffset = f.Integer(invalid);
    // The name is made up before the check, so the check and its messages see the final name. A
    // blank sheet that is then refused has still used up a number.
    if (IsBlankText(sheet->Naam)) sheet->Naam = sectie_blad_detail::MadeUpName("Blad", blankNames);
    current = FinishPendingObject(
        context, sheet, invalid, &DescribeReadSheet,
        [&](const TSheet& x) { return FindSheetInReadIndex(context.Indexes, x.Nr) != nullptr; }, &CheckReadSheet);
    // A refused sheet still counts as a record that was recognised, hence true; false is kept for
    // tags this section does not know.
    if (current == nullptr) return true;
    context.Network.SheetLijst.push_back(current);
    EnterSheetInReadIndex(context.Indexes, current);
    return true;
  });
}

// ---- [LOADGROWTH] ----

void WriteLoadGrowthSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  WriteObjectSection(out, GetLoadGrowthSectionTag(), network.GroeiLijst, sectie_blad_detail::IsLive<TGroei>,
                     [&](const TGroei& growth) {
                       out.WriteText("#1 ");
                       out.WriteInteger(growth.Nr);
                       out.WriteString(growth.Naam);
                       // One growth figure is stored per object, the element at index 1, and the
                       // reader fills the same element.
                       out.WriteReal(growth.Groei[1]);
                       // Every kind other than linear is written as "E". The blank after the
                       // letter is part of the text because WriteText is used here for bare pieces
                       // of a line.
                       out.WriteText(growth.GroeiSoort == bgLineair ? "L " : "E ");
                       out.EndLine();
                     });
}

void ReadLoadGrowthSection(TSectieLeesContext& context) {
  // Serves the description for messages only. It is cleared at each main line, so a problem in a
  // new record is not reported under the name of the growth before it.
  const TGroei* last = nullptr;
  const auto describe = [&] { return last != nullptr ? DescribeReadGrowth(*last) : std::string(); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& f, std::string_view) {
    TakeRecordOverLimit(context);  // fixed fields only, as a sheet's
    if (tag != 1) return false;
    last = nullptr;
    bool invalid = false;
    sectie_blad_detail::TPendingGrowth growth(CreateLoadGrowth(nullptr));
    growth->Nr = f.Integer(invalid);
    growth->Naam = f.Text("Naam", 25);
    growth->Groei[1] = f.Real(invalid);
    // The letter is compared in upper case, so "l" and "L" both give linear growth. Another or a
    // missing letter leaves the kind that CreateLoadGrowth set.
    const std::string kind = UpperCaseKeyword(f.NextField());
    if (kind == "E")
      growth->GroeiSoort = bgExponentieel;
    else if (kind == "L")
      growth->GroeiSoort = bgLineair;
    TGroei* accepted = FinishPendingObject(
        context, growth, invalid, &DescribeReadGrowth,
        [&](const TGroei& x) { return FindGrowthInReadIndex(context.Indexes, x.Nr) != nullptr; }, &CheckReadGrowth);
    if (accepted == nullptr) return true;
    context.Network.GroeiLijst.push_back(accepted);
    // List and index are updated together and only after acceptance; a refused growth thus leaves
    // its number free for a later record.
    EnterGrowthInReadIndex(context.Indexes, accepted);
    last = accepted;
    return true;
  });
}

// ---- [PROFILE] ----

void WriteLoadPatternSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  WriteObjectSection(out, GetLoadPatternSectionTag(), network.PatroonLijst, sectie_blad_detail::IsLive<TPatroon>,
                     [&](const TPatroon& pattern) {
                       const TPatroonType& type = *pattern.PatroonType;
                       out.WriteText("#1 ");
                       out.WriteInteger(pattern.Nr);
                       out.WriteString(pattern.Naam);
                       out.WriteString(type.Naam);
                       out.EndLine();
                       out.WriteText("#2 ");
                       out.WriteInteger(type.Soort);
                       // The size of Soort, without its sign, is the number of values that follow:
                       // both 24 and -24 give 24 values, and 0 gives none. The cap keeps the loop
                       // within the array when Soort is larger. The reader derives the count in
                       // the same way, so Soort must come first on the line.
                       const int32_t n =
                           std::min<int32_t>(std::abs(static_cast<int32_t>(type.Soort)), PatroonWaardenCount);
                       for (int32_t i = 1; i <= n; ++i) out.WriteReal(type.f[i]);
                       out.EndLine();
                     });
}

void ReadLoadPatternSection(TSectieLeesContext& context) {
  using namespace sectie_blad_detail;
  // Holds the pattern whose lines are still being read, across the calls for each record. It owns
  // the object until FinishPattern passes it on.
  TPendingPattern pending;
  bool invalid = false;
  const auto describe = [&] { return pending ? DescribeReadPattern(*pending) : std::string(); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& f, std::string_view) {
    if (tag == 1) {
      // The previous pattern must be finished before the flag is cleared, since the flag still
      // tells whether that pattern's own fields were valid. Swapping these steps would lose its
      // errors.
      FinishPattern(context, pending, invalid);
      invalid = false;
      pending.reset(CreateLoadPattern(nullptr));
      pending->Nr = f.Integer(invalid);
      pending->Naam = f.Text("Naam", 25);
      const std::string typeName = f.Text("Profieltype", 30);
      pending->PatroonType->Naam = typeName;
      // A field holding just two quote characters counts as no type name, like an empty one.
      // Otherwise a type found in the library supplies starting values, which the second record
      // then overwrites as far as it goes.
      if (!typeName.empty() && typeName != "\"\"") {
        if (const TPatroonType* library = FindProfileTypeByName(typeName))
          CopyLoadPatternType(*library, *pending->PatroonType);
      }
      return true;
    }
    // A value record before the first main line has no pattern to fill and is reported as not
    // recognised.
    if (tag != 2 || !pending) return false;
    TPatroonType& type = *pending->PatroonType;
    type.Soort = f.SmallInt(invalid);
    const int32_t n = std::min<int32_t>(std::abs(static_cast<int32_t>(type.Soort)), PatroonWaardenCount);
    for (int32_t i = 1; i <= n; ++i) {
      // The readers of the older versions took the first thousand values only: a line of
      // theirs may end there, and the rest keeps its value.
      if (i > OlderProfileValuesRequired && context.Version < CurrentFormatVersion && f.IsBlank()) break;
      type.f[i] = f.Real(invalid);
    }
    return true;
  });
  // No further main line follows the last pattern, so it has to be finished here.
  FinishPattern(context, pending, invalid);
}

// ---- [SELECTION] ----

void WriteSelectionSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  WriteObjectSection(out, GetSelectionSectionTag(), network.SelectieLijst, sectie_blad_detail::IsLive<TSelectie>,
                     [&](const TSelectie& selection) {
                       out.WriteText("#1 ");
                       out.WriteString(selection.Naam);
                       int32_t count = 0;
                       for (const TKardonObject* member : selection.KardonObjecten) {
                         // Members that are not written are skipped before the count goes up, so
                         // they leave no gaps and no dangling references in the file.
                         if (!IsObjectWritten(member)) continue;
                         // A new line starts at counts 0, 30, 60 and so on: 65 written members
                         // give lines of 30, 30 and 5. The first member also closes the line with
                         // the name.
                         if (count++ % sectie_blad_detail::MembersPerLine == 0) {
                           out.EndLine();
                           out.WriteText("#2 ");
                         }
                         out.WriteText(GetObjectReferenceCode(member));
                         out.WriteText(" ");
                       }
                       // Closes the last line of members, or the line with the name when no member
                       // was written.
                       out.EndLine();
                     });
}

void ReadSelectionSection(TSectieLeesContext& context) {
  using namespace sectie_blad_detail;
  TPendingSelection pending;
  int32_t blankNames = 0;
  const auto describe = [&] { return pending ? Vertaal("Selectie") + " " + pending->Naam : std::string(); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& f, std::string_view) {
    if (tag == 1) {
      // A selection is complete when the next one starts, as its members may be spread over
      // several lines that all add to the pending object.
      FinishSelection(context, pending);
      pending.reset(CreateStoredSelection());
      pending->Naam = f.Text("Naam", 25);
      if (IsBlankText(pending->Naam)) pending->Naam = MadeUpName("Selectie", blankNames);
      return true;
    }
    if (tag != 2 || !pending) return false;
    while (!f.IsBlank()) {
      // A reference that the index cannot resolve is dropped and the rest of the selection is
      // kept. The objects must therefore be in the index before this section is read.
      if (TKardonObject* member = FindObjectByCodeInReadIndex(context.Indexes, f.NextField()))
        pending->KardonObjecten.push_back(member);
    }
    return true;
  });
  // Stores the last selection, which no later main line would push into the network.
  FinishSelection(context, pending);
}

}  // namespace wexa
