// The network-wide sections: [OPTIONS], [PROPERTIES] and the free-text sections
// [COMMENT], [HYPERLINKS] and [VARIABLES].
#include "core/engineering/objecttests.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/loadutils.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/secties.h"
#include "core/model/netwerk.h"
#include "core/model/texthelpers.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace sectie_kop_detail {

// A free-text line whose first field begins with "[" would end its section when the file
// is read back. Such a line is written behind this mark, which the reader takes off again;
// every other line is written as it is, so files without such lines keep their form.
constexpr std::string_view ListLineMark = "[~]";

bool FirstFieldIsBracketed(std::string_view line) {
  TVeldLezer fields(line);
  const std::string_view first = fields.NextField();
  return !first.empty() && first.front() == '[';
}

void WriteListSection(TNetwerkSchrijver& out, std::string_view tag, const TStringList& list) {
  if (list.Empty()) return;
  out.BeginSection(tag);
  for (const std::string& line : list.Lines()) {
    if (FirstFieldIsBracketed(line)) out.WriteText(ListLineMark);
    out.WriteLineText(line);
    out.EndLine();
  }
  out.EndSection();
}

void ReadListSection(TSectieLeesContext& context, TStringList& list) {
  std::string_view line;
  while (TakeNextLine(context.Lines, context.Index, line)) {
    if (line.starts_with(ListLineMark)) {
      list.Add(std::string(line.substr(ListLineMark.size())));
      continue;
    }
    TVeldLezer fields(line);
    const std::string_view first = fields.NextField();
    if (!first.empty() && first.front() == '[') {
      context.PendingTag.assign(first);
      return;
    }
    list.Add(std::string(line));
  }
}

// A number (non-zero is true) or the words true and false in any case; anything else
// leaves the flag as it was and gives false.
bool ReadBooleanText(std::string_view value, bool& flag) {
  const std::string text = Trim(value);
  int32_t n = 0;
  if (TryParseIntegerText(text, n)) {
    flag = n != 0;
  } else if (SameTextIgnoringCase(text, "true")) {
    flag = true;
  } else if (SameTextIgnoringCase(text, "false")) {
    flag = false;
  } else {
    return false;
  }
  return true;
}

}  // namespace sectie_kop_detail

void WriteOptionsSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  out.BeginSection("[OPTIONS]");
  WriteKeyLine(out, "Currency", network.Valuta);
  out.EndSection();
}

void WritePropertiesSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  if (!HasNetworkPropertiesContent(network)) return;
  const TNetwerkEigenschappen& p = network.Eigenschappen;
  out.BeginSection("[PROPERTIES]");
  WriteKeyLine(out, "Customer", p.Klant);
  WriteKeyLine(out, "Place", p.Plaats);
  // The region has a key only when it is filled: a file without one stays as it always was.
  if (!p.Regio.empty()) WriteKeyLine(out, "Region", p.Regio);
  WriteKeyLine(out, "Country", p.Land);
  WriteKeyLine(out, "Project", p.Project);
  WriteKeyLine(out, "Description", p.Omschrijving);
  WriteKeyLine(out, "Version", p.Versie);
  WriteKeyLine(out, "State", p.Status);
  WriteKeyLine(out, "By", p.Door);
  WriteRealKeyLine(out, "Date", p.Datum);
  for (const std::string& line : p.OnzichtbareKenmerken.Lines()) WriteKeyLine(out, "Invisible", line);
  WriteKeyLine(out, "AskHistory", p.HistorieVragen ? "-1" : "0");
  for (const std::string& line : p.Historie.Lines()) WriteKeyLine(out, "History", line);
  for (const std::string& line : p.Gebruikers.Lines()) WriteKeyLine(out, "User", line);
  out.EndSection();
}

void WriteCommentSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  sectie_kop_detail::WriteListSection(out, "[COMMENT]", network.Commentaar);
}

void WriteHyperlinksSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  sectie_kop_detail::WriteListSection(out, "[HYPERLINKS]", network.Hyperlinks);
}

void WriteVariablesSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  sectie_kop_detail::WriteListSection(out, "[VARIABLES]", network.Variabelen);
}

void ReadOptionsSection(TSectieLeesContext& context) {
  ReadKeyLines(context, [&](const std::string& key, std::string_view value) {
    if (key == "CURRENCY") context.Network.Valuta = std::string(value);
  });
}

void ReadPropertiesSection(TSectieLeesContext& context) {
  TNetwerkEigenschappen& p = context.Network.Eigenschappen;
  ReadKeyLines(context, [&](const std::string& key, std::string_view value) {
    const std::string text(value);
    if (key == "CUSTOMER")
      p.Klant = text;
    else if (key == "PLACE")
      p.Plaats = text;
    else if (key == "REGION")
      p.Regio = text;
    else if (key == "COUNTRY")
      p.Land = text;
    else if (key == "PROJECT")
      p.Project = text;
    else if (key == "DESCRIPTION")
      p.Omschrijving = text;
    else if (key == "VERSION")
      p.Versie = text;
    else if (key == "STATE")
      p.Status = text;
    else if (key == "BY")
      p.Door = text;
    else if (key == "DATE")
      p.Datum = ParseFloatOrZero(text);
    else if (key == "INVISIBLE")
      p.OnzichtbareKenmerken.Add(text);
    else if (key == "ASKHISTORY") {
      // The oldest versions knew no other words: the read ends there, with the line named.
      if (!sectie_kop_detail::ReadBooleanText(text, p.HistorieVragen) && context.Version <= OutOfRangeEndsReadUntil)
        RaiseReadError(context.Index, "ASKHISTORY", Vertaal("geen waarheidswaarde") + ": " + text);
    }
    else if (key == "HISTORY")
      p.Historie.Add(text);
    else if (key == "USER")
      p.Gebruikers.Add(text);
  });
}

void ReadCommentSection(TSectieLeesContext& context) {
  sectie_kop_detail::ReadListSection(context, context.Network.Commentaar);
}

void ReadHyperlinksSection(TSectieLeesContext& context) {
  sectie_kop_detail::ReadListSection(context, context.Network.Hyperlinks);
}

void ReadVariablesSection(TSectieLeesContext& context) {
  sectie_kop_detail::ReadListSection(context, context.Network.Variabelen);
}

}  // namespace wexa
