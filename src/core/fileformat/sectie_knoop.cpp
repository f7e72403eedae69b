// The [NODE] section: every node with its earthing data, field names, particulars, note
// and one presentation per sheet.
#include <algorithm>

#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/fileformat/bewaardeobjecten.h"
#include "core/fileformat/leesdiensten.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/loadutils.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/secties.h"
#include "core/fileformat/sectiehulp.h"
#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/meldingen.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace sectie_knoop_detail {

using TPendingNode = TPendingObject<TKnooppunt, FreeNode>;

// The records go out in a fixed order: #1, #3, particulars, #8, note, then one #9 per
// presentation. Values carry no labels, so each one must stand at the position where
// ReadNodeRecord or ReadNodePresentation takes it up; adding or moving a field here needs the same
// change there, under the same version test.
void WriteNode(TNetwerkSchrijver& out, const TKnooppunt& node) {
  out.WriteText("#1 ");
  out.WriteInteger(node.Nr);
  out.WriteReal(node.Revision);
  out.WriteString(node.Naam);
  out.WriteString(node.ShortNaam);
  out.WriteString(node.ID);
  out.WriteReal(node.Unom);
  out.WriteReal(node.G);
  out.WriteString(node.Aardingsconfiguratie);
  out.WriteFlag(node.s_N_PE);
  out.WriteFlag(node.s_PE_a);
  out.WriteReal(node.Ra);
  out.WriteInteger(node.k_H1);
  out.WriteInteger(node.k_H2);
  out.WriteInteger(node.k_H3);
  out.WriteInteger(node.k_H4);
  out.WriteFlag(node.s_H1);
  out.WriteFlag(node.s_H2);
  out.WriteFlag(node.s_H3);
  out.WriteFlag(node.s_H4);
  out.WriteReal(node.GX);
  out.WriteReal(node.GY);
  // The fields the older versions held here are written as their readers discard them.
  if (out.Version() <= NodeFormerFieldsUntil) out.WriteFlag(false);
  out.WriteReal(node.Faalfrequentie);
  // The comparison is an equality because just one version has this extra integer; ReadNodeRecord
  // consumes it under the same test.
  if (out.Version() == NodeFormerTrailingIntegerIn) out.WriteInteger(0);
  out.EndLine();
  // No count is written: the reader takes names until the line is blank. A node without fields
  // gets no #3 record at all.
  if (!node.Velden.empty()) {
    out.WriteText("#3 ");
    for (const TVeld& field : node.Velden) out.WriteString(field.Naam);
    out.EndLine();
  }
  WriteParticularsRecords(out, node.Bijzonderheden);
  // The function travels as a particular named Functie. When the particulars already hold one,
  // line #8 is left out so that the file does not carry it twice. On reading, #8 fills
  // Bijzonderheden and not node.Functie, so a later save writes it through
  // WriteParticularsRecords.
  if (out.Version() >= NodeFunctionLineSince && !node.Functie.empty() &&
      GetRemarkValuesByName(node.Bijzonderheden, "Functie").empty()) {
    out.WriteText("#8 Functie=");
    out.WriteLineText(node.Functie);
    out.EndLine();
  }
  WriteNoteRecord(out, node.Notitie);
  for (const TKardonObjectPresentatie* base : node.Presentaties) {
    // The cast is unchecked and relies on a node's list holding nothing but node presentations.
    const auto* p = static_cast<const TKnooppuntPresentatie*>(base);
    if (!IsPresentationWritten(*p, p->Deleted)) continue;
    out.WriteText("#9 ");
    // The file refers to a sheet by number; ReadNodePresentation turns that number back into a
    // sheet through the read index.
    out.WriteInteger(WrittenSheetNumber(*p, true));
    out.WriteInteger(p->X);
    out.WriteInteger(p->Y);
    out.WriteInteger(EncodeNodeSymbolCode(p->Symbool));
    out.WriteColour(p->Kleur);
    out.WriteInteger(p->Grootte);
    out.WriteInteger(p->Dikte);
    out.WriteInteger(p->Stijl);
    WriteTextStyle(out, *p);
    out.WriteFlag(p->GeenTekst);
    out.WriteFlag(p->TekstOpDeKop);
    out.WriteFlag(p->SchuineTekst);
    out.WriteInteger(p->UpStringsX);
    out.WriteInteger(p->UpStringsY);
    out.WriteInteger(p->StoringStringsX);
    out.WriteInteger(p->StoringStringsY);
    out.WriteInteger(p->NotitieX);
    out.WriteInteger(p->NotitieY);
    out.EndLine();
  }
}

// Each call consumes the next field, so the order of the statements is the file layout. Values
// that are no longer used must still be read, or all later ones would shift by one place.
void ReadNodeRecord(TVeldLezer& f, TKnooppunt& node, bool& invalid, int32_t version) {
  node.Nr = f.Integer(invalid);
  node.Revision = f.Real(invalid);
  node.Naam = f.Text("Naam", 25);
  node.ShortNaam = f.Text("Korte naam", 15);
  node.ID = f.Text("ID", 25);
  node.Unom = f.Real(invalid);
  node.G = f.Real(invalid);
  // Older versions have nothing at this position. The unknown configuration is filled in first and
  // gives way only if the end of the line supplies one.
  if (version >= NodeEarthingInPlaceSince) node.Aardingsconfiguratie = f.Text("Aardingsconfiguratie");
  else node.Aardingsconfiguratie = UnknownEarthingConfiguration;
  node.s_N_PE = f.One();
  node.s_PE_a = f.One();
  node.Ra = f.Real(invalid);
  node.k_H1 = f.ShortInt(invalid);
  node.k_H2 = f.ShortInt(invalid);
  node.k_H3 = f.ShortInt(invalid);
  node.k_H4 = f.ShortInt(invalid);
  node.s_H1 = f.One();
  node.s_H2 = f.One();
  node.s_H3 = f.One();
  node.s_H4 = f.One();
  node.GX = f.RealOrZero();
  node.GY = f.RealOrZero();
  // W7.2 and W7.3 may end the line with the configuration.
  if (version < NodeEarthingInPlaceSince && version >= NodeEarthingAtEndSince && !f.IsBlank())
    node.Aardingsconfiguratie = f.Text("Aardingsconfiguratie");
  // The result is dropped on purpose; the call only steps over the former flag so that the failure
  // frequency is read from its own position.
  if (version <= NodeFormerFieldsUntil && version >= NodeFormerFlagSince) f.Flag(invalid);
  // Three cases: newer versions always read the field, older ones from FailureFrequencySince on
  // read it through ReadFurtherReal, and still earlier ones leave the value the node was created
  // with.
  if (version > OptionalLineEndsUntil) node.Faalfrequentie = f.Real(invalid);
  else if (version >= FailureFrequencySince) ReadFurtherReal(f, node.Faalfrequentie, invalid);
  if (version == NodeFormerTrailingIntegerIn) f.Integer(invalid);
}

// The presentation is attached to the node before its fields are read, so a bad field does not
// detach it. It is reported through invalid, which FinishNode weighs for the node as a whole.
void ReadNodePresentation(TSectieLeesContext& context, TVeldLezer& f, TKnooppunt& node, bool& invalid) {
  TKnooppuntPresentatie* p = AddNodePresentation(&node, nullptr, 0, 0);
  p->Sheet = GetOrCreateSheetInReadIndex(context.Indexes, context.Network, f.Integer(invalid));
  // Only the position is snapped to the grid; the text and note offsets further on are kept as
  // read.
  p->X = SnapToDrawingGrid(f.Integer(invalid));
  p->Y = SnapToDrawingGrid(f.Integer(invalid));
  p->Symbool = DecodeNodeSymbolCode(f.Integer(invalid));
  p->Kleur = f.Colour(invalid);
  p->Grootte = f.SmallInt(invalid);
  // Testing for unequal to zero also catches negative odd sizes, since -3 % 2 is -1 in C++; such a
  // size becomes -2.
  if ((p->Symbool == ksVerticaal || p->Symbool == ksHorizontaal) && p->Grootte % 2 != 0) {
    // A rail is drawn with an even size. Where the file's versions refuse what does not fit
    // (before W7.5) the rounded size must fit as well; later versions hold it at the largest.
    f.CheckRange(int32_t{p->Grootte} + 1, -32768, 32767);
    // Size 5 becomes 6. For 32767 the sum is 32768, which no longer fits in 16 bits, so the
    // minimum gives 32766, the largest even value that does.
    p->Grootte = static_cast<int16_t>(std::min<int32_t>(p->Grootte + 1, 32766));
  }
  p->Dikte = f.ShortInt(invalid);
  // The style is written and, unlike in the older readers, read back: a save and reopen
  // keeps what the user chose.
  ReadLineStyleOfVersion(context.Version, f, *p, invalid);
  ReadTextStyleOfVersion(context.Version, f, *p, invalid);
  ReadTextFlags(context.Version, f, *p, invalid);
  p->SchuineTekst = f.Flag(invalid);
  p->UpStringsX = f.Integer(invalid);
  p->UpStringsY = f.Integer(invalid);
  p->StoringStringsX = f.Integer(invalid);
  p->StoringStringsY = f.Integer(invalid);
  ReadNoteOffsets(context.Version, f, p->NotitieX, p->NotitieY, invalid);
  // This has to follow the assignment of Sheet above.
  MarkUnplacedWithoutSheet(*p);
}

// Runs at every new #1 record and once at the end of the section, so the first call finds nothing
// pending. The lambdas supply the description, the test for a number already taken and the check
// of the contents. Without a resulting node, neither the network nor the index changes.
void FinishNode(TSectieLeesContext& context, TPendingNode& pending, bool invalid) {
  TKnooppunt* node = FinishPendingObject(
      context, pending, invalid, [](const TKnooppunt& n) { return DescribeReadObject(&n); },
      [&](const TKnooppunt& n) { return FindNodeInReadIndex(context.Indexes, n.Nr) != nullptr; },
      [&](TKnooppunt& n, std::string& message) { return CheckReadNode(n, message, RepairsChecks(context.Version)); });
  if (node == nullptr) return;
  context.Network.KnoopLijst.push_back(node);
  // Later nodes are tested for duplicate numbers against this index, so a node that is in the list
  // but not entered here would go unnoticed.
  EnterNodeInReadIndex(context.Indexes, node);
}

}  // namespace sectie_knoop_detail

void WriteNodeSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  WriteObjectSection(
      out, GetNodeSectionTag(), network.KnoopLijst, [](const TKnooppunt* n) { return IsNodeWritten(n); },
      [&](const TKnooppunt& n) { sectie_knoop_detail::WriteNode(out, n); });
}

// A node is spread over several records and nothing marks its end. It therefore stays pending,
// outside the network's list, until the next #1 or the end of the section completes it.
void ReadNodeSection(TSectieLeesContext& context) {
  using namespace sectie_knoop_detail;
  TPendingNode pending;
  bool invalid = false;
  // Captures by reference, so it describes whichever node is pending when it is called, and yields
  // an empty text before the first one.
  const auto describe = [&] { return pending ? DescribeReadObject(pending.get()) : std::string(); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& fields, std::string_view line) {
    if (tag == 1) {
      // The previous node must be finished with its own invalid flag before the flag is cleared
      // and pending is replaced.
      FinishNode(context, pending, invalid);
      invalid = false;
      pending.reset(CreateNode(nullptr));
      ReadNodeRecord(fields, *pending, invalid, context.Version);
      return true;
    }
    // Records before the first #1 have no node to belong to and are turned down.
    if (!pending) return false;
    switch (tag) {
      case 3:
        // In versions before the field list, the record is accepted but its contents are ignored.
        if (context.Version < NodeFieldListSince) return true;
        while (!fields.IsBlank()) pending->Velden.push_back(TVeld{fields.Text("Veld")});
        return true;
      case 8:
        ReadParticularsRecord(line, pending->Bijzonderheden);
        return true;
      case 10:
        ReadNoteRecord(line, pending->Notitie);
        return true;
      case 9:
        // Shares the flag with the #1 record, so an invalid presentation field counts against the
        // node itself.
        ReadNodePresentation(context, fields, *pending, invalid);
        return true;
      case 2:  // the one record the format names as passed over
        return true;
      default:
        return false;
    }
  });
  // No #1 follows the last node, so without this call it would never reach the network.
  FinishNode(context, pending, invalid);
}

}  // namespace wexa
