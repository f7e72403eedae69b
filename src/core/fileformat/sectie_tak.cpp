// The branch sections' shared writer and records, and the [LINK] section: a link adds
// eight auxiliary-conductor switches to the common part of the main line.
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/sectie_tak.h"

#include <algorithm>

#include "core/engineering/secundairhulp.h"
#include "core/fileformat/bewaardeobjecten.h"
#include "core/fileformat/leesdiensten.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/sectie_objecten.h"
#include "core/fileformat/sectiehulp.h"
#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle_takken.h"
#include "platform/stringlist.h"

namespace wexa {

namespace sectie_tak_detail {

// A branch end without a node is written as number 0, so the field keeps its place on the line and
// the fields after it do not shift.
int32_t NodeNumber(const TKnooppunt* node) { return node != nullptr ? node->Nr : 0; }

// The main line has no field names, so the order here must stay that of ReadBranchCommonFields:
// number, revision, both node numbers, name, five conductor switches per end, both bays and the
// failure frequency.
void WriteCommonFields(TNetwerkSchrijver& out, const TTak& b) {
  out.WriteInteger(b.Nr);
  out.WriteReal(b.Revision);
  out.WriteInteger(NodeNumber(b.FirstKnoop));
  out.WriteInteger(NodeNumber(b.SecKnoop));
  out.WriteString(b.Naam);
  for (const bool s : {b.First_s_L1, b.First_s_L2, b.First_s_L3, b.First_s_N, b.First_s_PE}) out.WriteFlag(s);
  for (const bool s : {b.Sec_s_L1, b.Sec_s_L2, b.Sec_s_L3, b.Sec_s_N, b.Sec_s_PE}) out.WriteFlag(s);
  out.WriteString(b.FirstVeld);
  out.WriteString(b.SecVeld);
  out.WriteReal(b.Faalfrequentie);
}

// The reader takes a branch end without corner points for an unplaced branch and drops the
// presentation. A branch placed in memory without corner points (built by code, not drawn)
// would vanish on reopening, so such an end is written with one corner point on its node:
// the same line on the sheet, and the branch comes back.
void WriteEndCornerPoints(TNetwerkSchrijver& out, std::string_view mark, const std::vector<THoekPunt*>& corners,
                          const TKnooppuntPresentatie* node) {
  // Three ends go out unchanged: one that has corner points, one for which the caller passes no
  // node presentation, and one whose node is itself unplaced. A point added in the last case would
  // not help, since MarkUnplacedBranchPresentation also tests the node.
  if (!corners.empty() || node == nullptr || node->Unplaced) {
    WriteCornerPoints(out, mark, corners);
    return;
  }
  // The point lives on the stack and its address is used only during the call, so the presentation
  // itself is not changed. With a node at X 200, Y 340 the end gets the single corner point 200,
  // 340.
  THoekPunt at;
  at.X = node->X;
  at.Y = node->Y;
  WriteCornerPoints(out, mark, std::vector<THoekPunt*>{&at});
}

// ReadBranchPresentationRecord takes these fields by position: sheet, look, four pairs of text
// offsets, the note offsets, two flags, then the corner points of the first end and of the second.
// A change of order here needs the same change there.
void WritePresentation(TNetwerkSchrijver& out, const TTakPresentatie& p) {
  out.WriteText("#9 ");
  out.WriteInteger(WrittenSheetNumber(p, false));
  WritePresentationLook(out, p, true);
  out.WriteIntegerPair(p.FirstStringsX, p.FirstStringsY);
  out.WriteIntegerPair(p.SecStringsX, p.SecStringsY);
  out.WriteIntegerPair(p.MidStringsX, p.MidStringsY);
  out.WriteIntegerPair(p.StoringStringsX, p.StoringStringsY);
  out.WriteIntegerPair(p.NotitieX, p.NotitieY);
  out.WriteFlag(p.FirstVlagOmgekeerd);
  out.WriteFlag(p.SecVlagOmgekeerd);
  // An unplaced course is written as it is, so that it reads back unplaced.
  WriteEndCornerPoints(out, "#", p.FirstHoeken, p.Unplaced ? nullptr : p.FirstKnooppuntPresentatie);
  WriteEndCornerPoints(out, "##", p.SecHoeken, p.Unplaced ? nullptr : p.SecKnooppuntPresentatie);
  out.EndLine();
}

// The common fields and the kind's own fields share one "#1" line, which is why EndLine comes only
// after the first switch. The kind code decides each static_cast, so it must agree with the real
// type of the branch.
void WriteBranch(TNetwerkSchrijver& out, const TTak& branch) {
  out.WriteText("#1 ");
  WriteCommonFields(out, branch);
  switch (GetBranchKindCode(&branch)) {
    case tkLink: WriteLinkFields(out, static_cast<const TLink&>(branch)); break;
    case tkKabel: WriteCableFields(out, static_cast<const TKabel&>(branch)); break;
    case tkTrafo: WriteTransformerFields(out, static_cast<const TTrafo&>(branch)); break;
    case tkSpecialTrafo: WriteSpecialTransformerFields(out, static_cast<const TSpecialTrafo&>(branch)); break;
    case tkSmoorSpoel: WriteChokeCoilFields(out, static_cast<const TSmoorSpoel&>(branch)); break;
    default: break;
  }
  out.EndLine();
  // Records on lines of their own can start only now that the main line is closed. A link has none
  // of its own and falls through to the default.
  switch (GetBranchKindCode(&branch)) {
    case tkKabel: WriteCableRecords(out, static_cast<const TKabel&>(branch)); break;
    case tkTrafo: WriteTransformerRecords(out, static_cast<const TTrafo&>(branch)); break;
    case tkSpecialTrafo: WriteSpecialTransformerRecords(out, static_cast<const TSpecialTrafo&>(branch)); break;
    case tkSmoorSpoel: WriteChokeCoilRecords(out, static_cast<const TSmoorSpoel&>(branch)); break;
    default: break;
  }
  // ReadBranchSharedRecord goes by the tag and not by position, so the note "#10" may stand before
  // the presentations "#9".
  WriteGeoSeriesRecords(out, branch.GeoSeriesLijst);
  WriteParticularsRecords(out, branch.Bijzonderheden);
  WriteNoteRecord(out, branch.Notitie);
  for (const TKardonObjectPresentatie* base : branch.Presentaties) {
    const auto* p = static_cast<const TTakPresentatie*>(base);
    // A presentation that is skipped here leaves the branch in the file; just that "#9" record is
    // absent.
    if (IsPresentationWritten(*p, IsBranchPresentationDeleted(p))) WritePresentation(out, *p);
  }
}

using TPendingLink = TPendingObject<TLink, FreeLink>;

}  // namespace sectie_tak_detail

// ---- Writing ----

void WriteBranchSection(const TNetwerk& network, TNetwerkSchrijver& out, uint8_t branchKind) {
  const auto& branches = network.TakLijst;
  // One predicate serves both the test beforehand and the loop, so the section header is written
  // exactly when at least one branch follows it.
  const auto written = [branchKind](const TTak* b) { return GetBranchKindCode(b) == branchKind && IsBranchWritten(b); };
  if (std::none_of(branches.begin(), branches.end(), written)) return;
  out.BeginSection(GetBranchSectionTag(branchKind));
  for (const TTak* branch : branches)
    if (written(branch)) {
      out.SetObject(branch);
      sectie_tak_detail::WriteBranch(out, *branch);
    }
  out.EndSection();
}

void WriteBranchSwitchStates(TNetwerkSchrijver& out, const TTak& branch) {
  // The reader tests the same constant. Writing the two flags for an older version would make the
  // line longer than that version's reader expects.
  if (out.Version() < SwitchStatesSince) return;
  out.WriteFlag(branch.FirstClosed);
  out.WriteFlag(branch.SecClosed);
}

// The order is four switches of the first end, four of the second, the switch states of both ends
// and then the rating. ReadLinkSection reads them back in this order.
void WriteLinkFields(TNetwerkSchrijver& out, const TLink& l) {
  for (const bool s : {l.First_s_H1, l.First_s_H2, l.First_s_H3, l.First_s_H4}) out.WriteFlag(s);
  for (const bool s : {l.Sec_s_H1, l.Sec_s_H2, l.Sec_s_H3, l.Sec_s_H4}) out.WriteFlag(s);
  WriteBranchSwitchStates(out, l);
  // The rating closes the line, so returning early drops only these last three fields. New link
  // fields for a later version belong after them, behind a version test of their own.
  if (out.Version() < LinkRatingSince) return;
  out.WriteFlag(l.Beperkt);
  out.WriteReal(l.Inom);
  out.WriteReal(l.Ik1s);
}

// ---- Reading ----

void PeekBranchEndNodes(const TSectieLeesContext& context, TVeldLezer fields, TKnooppunt*& first,
                        TKnooppunt*& second) {
  // The field reader comes in by value, so the caller's reader stays at the start of the line.
  // Errors are ignored because ReadBranchCommonFields reads the same numbers again and reports
  // them then. From a line starting 12, 3.5, 4, 7 this skips 12 and 3.5 and looks up nodes 4 and
  // 7.
  bool ignored = false;
  fields.NextField();  // number
  fields.NextField();  // revision
  first = FindNodeInReadIndex(context.Indexes, fields.Integer(ignored));
  second = FindNodeInReadIndex(context.Indexes, fields.Integer(ignored));
}

void ReadBranchCommonFields(TSectieLeesContext& context, TVeldLezer& f, TTak& b, bool& invalid) {
  b.Nr = f.Integer(invalid);
  b.Revision = f.Real(invalid);
  // The nodes must already be in the read index at this point. An end may stay null, which
  // AcceptReadBranch allows for.
  b.FirstKnoop = FindNodeInReadIndex(context.Indexes, f.Integer(invalid));
  b.SecKnoop = FindNodeInReadIndex(context.Indexes, f.Integer(invalid));
  b.Naam = f.Text("Naam", 25);
  // One() is not given the invalid flag, so a conductor switch cannot make the record invalid,
  // unlike the numbers around it.
  for (bool* s : {&b.First_s_L1, &b.First_s_L2, &b.First_s_L3, &b.First_s_N, &b.First_s_PE}) *s = f.One();
  for (bool* s : {&b.Sec_s_L1, &b.Sec_s_L2, &b.Sec_s_L3, &b.Sec_s_N, &b.Sec_s_PE}) *s = f.One();
  // Fields that an older version lacks must not be taken from the line: each one taken too many
  // would shift the kind's own fields that follow.
  if (context.Version >= BaysSince) {
    b.FirstVeld = f.Text("Veld1");
    b.SecVeld = f.Text("Veld2");
  }
  // Every kind keeps its failure frequency: the field is in every file, and a link or coil
  // whose value the user entered keeps it over a save and reopen.
  if (context.Version >= BranchFailureFrequencySince) b.Faalfrequentie = f.Real(invalid);
}

void ReadBranchSwitchStates(int32_t version, TVeldLezer& fields, TTak& branch, bool& invalid) {
  if (version >= SwitchStatesSince) {
    ReadFurtherFlag(fields, branch.FirstClosed, invalid);
    ReadFurtherFlag(fields, branch.SecClosed, invalid);
  }
  // This stands outside the version test, so the working copies also match when the file has no
  // switch states and the branch keeps the values it was created with.
  branch._FirstClosed = branch.FirstClosed;
  branch._SecClosed = branch.SecClosed;
}

void MarkUnplacedBranchPresentation(TTakPresentatie& p) {
  const TKnooppuntPresentatie* first = p.FirstKnooppuntPresentatie;
  const TKnooppuntPresentatie* second = p.SecKnooppuntPresentatie;
  // The pointers are tested before they are followed, so the order of the conditions matters. A
  // course on sheet 2 whose first node presentation lies on sheet 1 fails the test, even with
  // corner points at both ends.
  const bool placed = p.Sheet != nullptr && first != nullptr && second != nullptr && !first->Unplaced &&
                      !second->Unplaced && first->Sheet == p.Sheet && second->Sheet == p.Sheet &&
                      !p.FirstHoeken.empty() && !p.SecHoeken.empty();
  // A placed course keeps its flags as they are; this function sets Deleted and Unplaced but does
  // not clear them.
  if (placed) return;
  p.Deleted = true;
  p.Unplaced = true;
}

void ReadBranchPresentationRecord(TSectieLeesContext& context, TVeldLezer& f, TTak& branch, bool& invalid) {
  TTakPresentatie* p = AddBranchPresentation(&branch, nullptr);
  // The sheet has to be known before the end presentations are looked up below, because that
  // search is limited to this sheet.
  p->Sheet = GetOrCreateSheetInReadIndex(context.Indexes, context.Network, f.Integer(invalid));
  ReadPresentationLook(context.Version, f, *p, invalid);
  for (int32_t* v : {&p->FirstStringsX, &p->FirstStringsY, &p->SecStringsX, &p->SecStringsY, &p->MidStringsX,
                     &p->MidStringsY, &p->StoringStringsX, &p->StoringStringsY})
    *v = f.Integer(invalid);
  ReadNoteOffsets(context.Version, f, p->NotitieX, p->NotitieY, invalid);
  p->FirstVlagOmgekeerd = f.Flag(invalid);
  p->SecVlagOmgekeerd = f.Flag(invalid);
  ReadCornerPointGroups(f, &p->FirstHoeken, &p->SecHoeken, nullptr, invalid);
  // The search starts from the branch's end nodes, so ReadBranchCommonFields must have filled them
  // first; the main line precedes its "#9" records.
  p->FirstKnooppuntPresentatie =
      static_cast<TKnooppuntPresentatie*>(FindPresentationOnSheetForRead(branch.FirstKnoop, p->Sheet));
  p->SecKnooppuntPresentatie =
      static_cast<TKnooppuntPresentatie*>(FindPresentationOnSheetForRead(branch.SecKnoop, p->Sheet));
  // The placement test comes last because it needs the sheet, both corner lists and both end
  // presentations.
  MarkUnplacedBranchPresentation(*p);
}

bool ReadBranchSharedRecord(TSectieLeesContext& context, int32_t tag, TVeldLezer& fields, std::string_view line,
                            TTak& branch, bool& invalid) {
  switch (tag) {
    case 7:
      // Every kind reads its geo series back: they are written for every kind.
      branch.GeoSeriesLijst.emplace_back();
      // Each "#7" record fills the series just appended, so a branch gets as many geo series as it
      // has such records.
      ReadGeoPoints(fields, branch.GeoSeriesLijst.back(), invalid);
      return true;
    // Particulars and notes are read from the raw line and do not receive the invalid flag, so
    // they cannot cause the branch to be refused, whereas "#7" and "#9" can.
    case 8: ReadParticularsRecord(line, branch.Bijzonderheden); return true;
    case 9: ReadBranchPresentationRecord(context, fields, branch, invalid); return true;
    case 10: ReadNoteRecord(line, branch.Notitie); return true;
    default: return false;
  }
}

// Numbers are compared within one kind, so a cable 5 and a link 5 can stand in the same file, but
// two links 5 cannot.
bool IsBranchNumberInReadIndex(const TNetwerkLeesIndexen& t, const TTak& branch) {
  const int32_t nr = branch.Nr;
  switch (GetBranchKindCode(&branch)) {
    case tkVerbinding: return FindConnectionInReadIndex(t, nr) != nullptr;
    case tkKabel: return FindCableInReadIndex(t, nr) != nullptr;
    case tkTrafo: return FindTransformerInReadIndex(t, nr) != nullptr;
    case tkSmoorSpoel: return FindChokeCoilInReadIndex(t, nr) != nullptr;
    case tkSpecialTrafo: return FindSpecialTransformerInReadIndex(t, nr) != nullptr;
    case tkLink: return FindLinkInReadIndex(t, nr) != nullptr;
    default: return false;
  }
}

void AcceptReadBranch(TSectieLeesContext& context, TTak* branch) {
  // TakLijst takes over the pointer that FinishReadBranch released from the pending object. The
  // duplicate test must run before this step, since afterwards the index would find the branch
  // itself.
  context.Network.TakLijst.push_back(branch);
  if (branch->FirstKnoop != nullptr) branch->FirstKnoop->FirstTakken.push_back(branch);
  if (branch->SecKnoop != nullptr) branch->SecKnoop->SecTakken.push_back(branch);
  EnterBranchInReadIndex(context.Indexes, branch);
}

// ---- [LINK] ----

void ReadLinkSection(TSectieLeesContext& context, uint8_t) {
  using sectie_tak_detail::TPendingLink;
  // Holds the link being read until its last record is in; the geo series, particulars, note and
  // presentations after a "#1" line all belong to it.
  TPendingLink pending;
  bool invalid = false;
  const auto describe = [&] { return pending ? DescribeReadObject(pending.get()) : std::string(); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& f, std::string_view line) {
    if (tag == 1) {
      // A new main line is the sign that the previous link is complete. It is finished with its
      // own invalid flag, which is why the reset comes after this call. On the first "#1" nothing
      // is pending and the call just returns.
      FinishReadBranch(context, pending, invalid, &CheckLink);
      invalid = false;
      TKnooppunt* first = nullptr;
      TKnooppunt* second = nullptr;
      PeekBranchEndNodes(context, f, first, second);
      pending.reset(CreateLink(nullptr, first, second));
      TLink& l = *pending;
      ReadBranchCommonFields(context, f, l, invalid);
      for (bool* s : {&l.First_s_H1, &l.First_s_H2, &l.First_s_H3, &l.First_s_H4}) *s = f.One();
      for (bool* s : {&l.Sec_s_H1, &l.Sec_s_H2, &l.Sec_s_H3, &l.Sec_s_H4}) *s = f.One();
      ReadBranchSwitchStates(context.Version, f, l, invalid);
      // The rating follows: a link of limited rating keeps it.
      if (context.Version >= LinkRatingSince) {
        ReadFurtherFlag(f, l.Beperkt, invalid);
        ReadFurtherReal(f, l.Inom, invalid);
        ReadFurtherReal(f, l.Ik1s, invalid);
      }
      return true;
    }
    // A record before the first "#1" has no link to go to and is reported as not handled; the test
    // of pending also keeps the dereference from running on an empty one.
    return pending && ReadBranchSharedRecord(context, tag, f, line, *pending, invalid);
  });
  // No further main line follows the last link, so it is finished here.
  FinishReadBranch(context, pending, invalid, &CheckLink);
}

}  // namespace wexa
