// The presentation objects of the sheets: [TEXT], [FRAME] and [LEGEND], with the pictures
// that frames and legend cells name.
#include <memory>
#include <utility>

#include "core/engineering/secundairhulp.h"
#include "core/fileformat/afbeeldingen.h"
#include "core/fileformat/bewaardeobjecten.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/sectiehulp.h"
#include "core/fileformat/leesdiensten.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/loadutils.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/secties.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "core/model/vrijgeven.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace sectie_tekst_detail {

using TPendingText = TPendingObject<TTekst, FreeText>;
using TPendingFrame = TPendingObject<TKader, FreeFrame>;
using TPendingLegend = TPendingObject<TLegenda, FreeLegend>;

// The picture of a file named in the network file, through the pictures of this read.
std::shared_ptr<const TPicture> LoadNamedPicture(TSectieLeesContext& context, std::string_view name) {
  // A read without a picture store simply yields no picture. Callers must therefore accept null.
  if (context.Pictures == nullptr) return nullptr;
  return context.Pictures->Load(name, context.Messages, context.ErrorFlag);
}

// The finishing step of the three kinds: find is the kind's finder in the read index, the
// accepted object goes into list and index.
template <class T, void (*Free)(T*), class Find, class Check, class Enter>
void FinishPresentationObject(TSectieLeesContext& context, TPendingObject<T, Free>& pending, bool invalid, Find find,
                              Check check, std::vector<T*>& list, Enter enter) {
  // The duplicate test searches the read index, so the object may enter the index only after this
  // call; otherwise it would be found as its own duplicate.
  T* object = FinishPendingObject(
      context, pending, invalid, [](const T& x) { return DescribeReadObject(&x); },
      [&](const T& x) { return find(context.Indexes, x.Nr) != nullptr; }, check);
  // Null means that no object was accepted, and then list and index stay untouched.
  if (object == nullptr) return;
  list.push_back(object);
  enter(context.Indexes, object);
}

// Called at every "#1" line for the text before it and once more at the end of the section, with
// the invalid flag collected over all records of that text.
void FinishText(TSectieLeesContext& context, TPendingText& pending, bool invalid) {
  FinishPresentationObject(context, pending, invalid, &FindTextInReadIndex, &CheckReadText, context.Network.TekstLijst,
                           &EnterTextInReadIndex);
}

void FinishFrame(TSectieLeesContext& context, TPendingFrame& pending, bool invalid) {
  FinishPresentationObject(context, pending, invalid, &FindFrameInReadIndex, &CheckReadFrame,
                           context.Network.KaderLijst, &EnterFrameInReadIndex);
}

void FinishLegend(TSectieLeesContext& context, TPendingLegend& pending, bool invalid) {
  FinishPresentationObject(context, pending, invalid, &FindLegendInReadIndex, &CheckReadLegend,
                           context.Network.LegendaLijst, &EnterLegendInReadIndex);
}

// The tag is repeated for each line of text and brings its own trailing space. A list of three
// lines gives three records, also when one of the lines is empty.
void WriteTextLines(TNetwerkSchrijver& out, std::string_view tag, const TStringList& lines) {
  for (const std::string& line : lines.Lines()) {
    out.WriteText(tag);
    out.WriteLineText(line);
    out.EndLine();
  }
}

// The text is taken from the raw line behind the tag and not through the field reader, so spaces
// inside it do not split it into fields.
void AddTextLine(TStringList& list, std::string_view line) { list.Add(std::string(TextAfterRecordTag(line))); }

}  // namespace sectie_tekst_detail

// ---- [TEXT] ----

void WriteTextSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  // The predicate selects the texts to write; the second lambda writes the records of one text:
  // its main line, its lines of text and then its presentations.
  WriteObjectSection(
      out, GetTextSectionTag(), network.TekstLijst, [](const TTekst* t) { return IsTextWritten(t); },
      [&](const TTekst& one) {
        const TTekst* text = &one;
        out.WriteText("#1 ");
        out.WriteInteger(text->Nr);
        out.WriteReal(text->Revision);
        out.EndLine();
        sectie_tekst_detail::WriteTextLines(out, "#2 ", text->Tekst);
        for (const TKardonObjectPresentatie* base : text->Presentaties) {
          const auto* p = static_cast<const TTekstPresentatie*>(base);
          // A presentation left out here does not affect the text itself, whose "#1" and "#2"
          // records are already written.
          if (!IsPresentationWritten(*p, p->Deleted)) continue;
          out.WriteText("#9 ");
          out.WriteInteger(WrittenSheetNumber(*p, true));
          out.WriteInteger(p->X);
          out.WriteInteger(p->Y);
          WriteTextStyle(out, *p);
          out.WriteFlag(p->TekstOpDeKop);
          out.EndLine();
        }
      });
}

void ReadTextSection(TSectieLeesContext& context) {
  using namespace sectie_tekst_detail;
  // Holds the text under construction between records, as lines and presentations follow their
  // "#1" line separately.
  TPendingText pending;
  bool invalid = false;
  const auto describe = [&] { return pending ? DescribeReadObject(pending.get()) : std::string(); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& f, std::string_view line) {
    if (tag == 1) {
      // The text before this main line is now complete. It has to be finished before invalid is
      // cleared and pending is replaced, or its errors would be lost.
      FinishText(context, pending, invalid);
      invalid = false;
      // The text is created without a network; it joins TekstLijst only when FinishText accepts
      // it.
      pending.reset(CreateText(nullptr));
      pending->Nr = f.Integer(invalid);
      pending->Revision = f.Real(invalid);
      return true;
    }
    // Lines of text or presentations before the first "#1" have no owner and are reported as not
    // handled.
    if (!pending) return false;
    if (tag == 2) {
      AddTextLine(pending->Tekst, line);
    } else if (tag == 9) {
      // The position 0, 0 is provisional; the coordinates of the record replace it below.
      TTekstPresentatie* p = AddTextPresentation(pending.get(), nullptr, 0, 0);
      p->Sheet = GetOrCreateSheetInReadIndex(context.Indexes, context.Network, f.Integer(invalid));
      // Coordinates are snapped while reading, so a position off the drawing grid comes back
      // moved, and a later save writes the snapped value.
      p->X = SnapToDrawingGrid(f.Integer(invalid));
      p->Y = SnapToDrawingGrid(f.Integer(invalid));
      ReadTextStyleOfVersion(context.Version, f, *p, invalid, true);
      // In older versions the record does not hold this flag, so nothing is taken from the line
      // and the presentation keeps the value it was created with.
      if (context.Version >= PresentationFontSince) p->TekstOpDeKop = f.Flag(invalid);
      // Comes after the sheet has been set, as the result depends on it.
      MarkUnplacedWithoutSheet(*p);
    }
    return tag == 2 || tag == 9;
  });
  // The last text has no main line after it and is finished here.
  FinishText(context, pending, invalid);
}

// ---- [FRAME] ----

void WriteFrameSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  // ReadFrameSection reads the main line and each "#9" record by position, so fields added or
  // moved here must be handled there in the same order.
  WriteObjectSection(
      out, GetFrameSectionTag(), network.KaderLijst, [](const TKader* f) { return IsFrameWritten(f); },
      [&](const TKader& one) {
        const TKader* frame = &one;
        out.WriteText("#1 ");
        out.WriteInteger(frame->Nr);
        out.WriteReal(frame->Revision);
        out.WriteString(frame->Naam);
        out.WriteFlag(frame->Container);
        // Only the name of the picture goes into the file, not its contents; reading loads the
        // picture again by this name.
        out.WriteString(frame->Afbeelding);
        out.EndLine();
        // Each line of the frame's text becomes a "#2" record, and the reader appends them in file
        // order, so the order of the lines is kept.
        sectie_tekst_detail::WriteTextLines(out, "#2 ", frame->Tekst);
        WriteGeoSeriesRecords(out, frame->GeoSeriesLijst);
        WriteParticularsRecords(out, frame->Bijzonderheden);
        for (const TKardonObjectPresentatie* base : frame->Presentaties) {
          const auto* p = static_cast<const TKaderPresentatie*>(base);
          if (!IsPresentationWritten(*p, p->Deleted)) continue;
          out.WriteText("#9 ");
          out.WriteInteger(WrittenSheetNumber(*p, true));
          out.WriteInteger(p->Soort);
          out.WriteIntegerPair(p->NaamX, p->NaamY);
          out.WriteFlag(p->Opvulling);
          out.WriteColour(p->Opvulkleur);
          out.WriteInteger(p->AfbeeldingGrootte);
          WriteLineStyle(out, *p);
          WriteTextStyle(out, *p);
          out.WriteFlag(p->GeenTekst);
          out.WriteFlag(p->TekstOpDeKop);
          out.WriteIntegerPair(p->StringsX, p->StringsY);
          // A frame has one group of corner points, marked "#"; a branch needs a second group for
          // its other end.
          WriteCornerPoints(out, "#", p->Hoeken);
          out.EndLine();
        }
      });
}

void ReadFrameSection(TSectieLeesContext& context) {
  using namespace sectie_tekst_detail;
  TPendingFrame pending;
  bool invalid = false;
  const auto describe = [&] { return pending ? DescribeReadObject(pending.get()) : std::string(); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& f, std::string_view line) {
    if (tag == 1) {
      // Finishes the frame before this one, with the errors gathered for it; only then may the
      // flag be cleared for the new frame.
      FinishFrame(context, pending, invalid);
      invalid = false;
      pending.reset(CreateFrame(nullptr));
      pending->Nr = f.Integer(invalid);
      pending->Revision = f.Real(invalid);
      pending->Naam = f.Text("Naam", 25);
      pending->Container = f.Flag(invalid);
      pending->Afbeelding = f.Text("Afbeelding");
      // The name stays in Afbeelding even when no picture is found, so saving the network again
      // does not lose the reference.
      pending->Picture = LoadNamedPicture(context, pending->Afbeelding);
      return true;
    }
    if (!pending) return false;
    switch (tag) {
      case 2:
        AddTextLine(pending->Tekst, line);
        return true;
      case 7:
        // The series is appended first and filled in place, which gives one series per "#7"
        // record.
        pending->GeoSeriesLijst.emplace_back();
        ReadGeoPoints(f, pending->GeoSeriesLijst.back(), invalid);
        return true;
      case 8:
        // In older versions the record counts as handled but its content is dropped, so it is not
        // reported as an unknown tag.
        if (context.Version >= FrameParticularsSince) ReadParticularsRecord(line, pending->Bijzonderheden);
        return true;
      case 9: {
        TKaderPresentatie* p = AddFramePresentation(pending.get(), nullptr);
        p->Sheet = GetOrCreateSheetInReadIndex(context.Indexes, context.Network, f.Integer(invalid));
        // The kind is first held as a plain integer, so that a value outside the enumeration is
        // not cast to TKaderSoort.
        const int32_t kind = f.Integer(invalid);
        // A number outside the range from ksPolygoon to ksRechtHoek leaves the kind that the
        // presentation was created with. It does not set invalid, so the frame is not refused for
        // it.
        if (kind >= ksPolygoon && kind <= ksRechtHoek) p->Soort = static_cast<TKaderSoort>(kind);
        p->NaamX = f.Integer(invalid);
        p->NaamY = f.Integer(invalid);
        p->Opvulling = f.Flag(invalid);
        p->Opvulkleur = f.Colour(invalid);
        p->AfbeeldingGrootte = f.Integer(invalid);
        ReadLineStyle(f, *p, invalid);
        ReadTextStyleOfVersion(context.Version, f, *p, invalid);
        ReadTextFlags(context.Version, f, *p, invalid);
        p->StringsX = f.Integer(invalid);
        p->StringsY = f.Integer(invalid);
        // The null arguments stand for the groups that a frame does not have; a branch passes a
        // second list here.
        ReadCornerPointGroups(f, &p->Hoeken, nullptr, nullptr, invalid);
        MarkUnplacedWithoutSheet(*p);
        return true;
      }
      default:
        return false;
    }
  });
  // Finishes the last frame, which has no "#1" line after it.
  FinishFrame(context, pending, invalid);
}

// ---- [LEGEND] ----

void WriteLegendSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  WriteObjectSection(
      out, GetLegendSectionTag(), network.LegendaLijst, [](const TLegenda* l) { return IsLegendWritten(l); },
      [&](const TLegenda& one) {
        const TLegenda* legend = &one;
        out.WriteText("#1 ");
        out.WriteInteger(legend->Nr);
        out.WriteReal(legend->Revision);
        out.WriteInteger(legend->Rijen);
        out.WriteInteger(legend->Kolommen);
        out.EndLine();
        sectie_tekst_detail::WriteTextLines(out, "#2 ", legend->Samenvoegingen);
        // A "#4" line does not say which cell it belongs to, so the lines of a cell must directly
        // follow its "#3" record. A cell in row 2, column 3 with text size 10 starts with "#3 2 3
        // 10".
        for (const TLegendaCel* cell : legend->Cellen) {
          out.WriteLine("#3 " + std::to_string(cell->Rij) + " " + std::to_string(cell->Kolom) + " " +
                        std::to_string(cell->TekstGrootte));
          sectie_tekst_detail::WriteTextLines(out, "#4 ", cell->Tekst);
        }
        for (const TKardonObjectPresentatie* base : legend->Presentaties) {
          const auto* p = static_cast<const TLegendaPresentatie*>(base);
          if (!IsPresentationWritten(*p, p->Deleted)) continue;
          out.WriteText("#9 ");
          out.WriteInteger(WrittenSheetNumber(*p, true));
          out.WriteInteger(p->X1);
          out.WriteInteger(p->Y1);
          out.WriteInteger(p->X2);
          out.WriteInteger(p->Y2);
          WriteLineStyle(out, *p);
          WriteTextStyle(out, *p);
          out.WriteFlag(p->GeenTekst);
          out.WriteFlag(p->TekstOpDeKop);
          out.EndLine();
        }
      });
}

void ReadLegendSection(TSectieLeesContext& context) {
  using namespace sectie_tekst_detail;
  TPendingLegend pending;
  // Points to the cell that the next "#4" lines belong to. It is a borrowed pointer to a cell of
  // the pending legend and does not own it.
  TLegendaCel* cell = nullptr;
  bool invalid = false;
  const auto describe = [&] { return pending ? DescribeReadObject(pending.get()) : std::string(); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& f, std::string_view line) {
    if (tag == 1) {
      FinishLegend(context, pending, invalid);
      // The cell belonged to the previous legend, which may have been refused and freed by the
      // call above. Without this reset a "#4" line before the new legend's first "#3" would write
      // to that old cell.
      cell = nullptr;
      invalid = false;
      pending.reset(CreateLegend(nullptr));
      pending->Nr = f.Integer(invalid);
      pending->Revision = f.Real(invalid);
      pending->Rijen = f.SmallInt(invalid);
      pending->Kolommen = f.SmallInt(invalid);
      return true;
    }
    if (!pending) return false;
    switch (tag) {
      case 2: {
        // Unlike lines of text, a merge entry is trimmed and an empty one is dropped, though the
        // record still counts as handled.
        std::string merge = Trim(TextAfterRecordTag(line));
        if (!merge.empty()) pending->Samenvoegingen.Add(std::move(merge));
        return true;
      }
      case 3:
        // From here on the new cell receives the "#4" lines, until the next "#3" or "#1".
        cell = AddLegendCell(pending.get());
        cell->Rij = f.SmallInt(invalid);
        cell->Kolom = f.SmallInt(invalid);
        cell->TekstGrootte = f.SmallInt(invalid);
        return true;
      case 4: {
        // A line of cell text without a preceding "#3" in this legend has no cell to go to and is
        // not handled.
        if (cell == nullptr) return false;
        AddTextLine(cell->Tekst, line);
        // The cell keeps the line untrimmed as its text; the trimmed copy serves only as a
        // possible file name. The extension is compared in upper case, so "plan.bmp" and
        // "plan.BMP" both count as pictures.
        const std::string name = Trim(TextAfterRecordTag(line));
        // Of several bitmap lines of one cell, the last one that loads gives its picture.
        if (UpperCaseKeyword(PathToUtf8(PathFromUtf8(name).extension())) == ".BMP") {
          std::shared_ptr<const TPicture> picture = LoadNamedPicture(context, name);
          // A failed load leaves the picture of an earlier line in place instead of clearing it.
          if (picture != nullptr) cell->Picture = std::move(picture);
        }
        return true;
      }
      case 9: {
        TLegendaPresentatie* p = AddLegendPresentation(pending.get(), nullptr, 0, 0, 0, 0);
        p->Sheet = GetOrCreateSheetInReadIndex(context.Indexes, context.Network, f.Integer(invalid));
        // Both corners of the legend are snapped to the drawing grid, replacing the zeros it was
        // created with.
        p->X1 = SnapToDrawingGrid(f.Integer(invalid));
        p->Y1 = SnapToDrawingGrid(f.Integer(invalid));
        p->X2 = SnapToDrawingGrid(f.Integer(invalid));
        p->Y2 = SnapToDrawingGrid(f.Integer(invalid));
        ReadLineStyle(f, *p, invalid);
        ReadTextStyleOfVersion(context.Version, f, *p, invalid);
        ReadTextFlags(context.Version, f, *p, invalid);
        MarkUnplacedWithoutSheet(*p);
        return true;
      }
      default:
        return false;
    }
  });
  // Finishes the last legend of the section; an empty section has nothing pending here.
  FinishLegend(context, pending, invalid);
}

}  // namespace wexa
