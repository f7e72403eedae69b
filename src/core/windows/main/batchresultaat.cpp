#include "core/windows/main/batchresultaat.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/options.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "platform/cp1252.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace batchresultaat_detail {

// A line far longer than the widest table row is no line of a result.
constexpr std::size_t MaxLineBytes = std::size_t(1) << 20;

// The lines of the file as the result writers end them, each by CR LF, read a block at a time.
class TResultLines {
 public:
  explicit TResultLines(int fd) : fd_(fd) {}

  // The next line, without its CR LF, as it stands in the file (its bytes in the code page).
  // False at the end, and where the file leaves the form (Bad() then): a line ended otherwise
  // or not at all, a carriage return or a zero byte inside a line, a line beyond all bounds.
  bool Next(std::string& line) {
    for (;;) {
      const std::size_t end = buffer_.find('\n', pos_);
      if (end != std::string::npos) {
        if (end == pos_ || buffer_[end - 1] != '\r') return Fail();
        line.assign(buffer_, pos_, end - 1 - pos_);
        pos_ = end + 1;
        if (line.find_first_of(std::string_view("\r\0", 2)) != std::string::npos) return Fail();
        return true;
      }
      if (atEnd_) return pos_ < buffer_.size() ? Fail() : false;
      buffer_.erase(0, pos_);
      pos_ = 0;
      if (buffer_.size() > MaxLineBytes) return Fail();
      char block[65536];
      const ssize_t n = ::read(fd_, block, sizeof block);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return Fail();
      if (n == 0) atEnd_ = true;
      buffer_.append(block, static_cast<std::size_t>(n));
    }
  }
  bool Bad() const { return bad_; }

 private:
  bool Fail() {
    bad_ = true;
    return false;
  }

  int fd_;
  std::string buffer_;
  std::size_t pos_ = 0;
  bool atEnd_ = false, bad_ = false;
};

// A fixed text of the program as a file may hold it: in Dutch, or in the translation in force
// when it was written.
std::vector<std::string> BothForms(std::string_view dutch) {
  std::vector<std::string> forms{std::string(dutch)};
  if (std::string own = Vertaal(dutch); own != forms.front()) forms.push_back(std::move(own));
  return forms;
}

bool StartsWithOne(std::string_view line, const std::vector<std::string>& texts) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return line.starts_with(t); });
}

bool IsOne(std::string_view line, const std::vector<std::string>& texts) {
  return std::find(texts.begin(), texts.end(), line) != texts.end();
}

// The label of a line "label : value" of the report's header, trimmed; empty without a colon.
std::string LabelOf(std::string_view line) {
  const std::size_t colon = line.find(':');
  return colon == std::string_view::npos ? std::string() : Trim(line.substr(0, colon));
}

// What the messages and the report may say, gathered once for a file.
struct TVocabulary {
  std::vector<std::string> MessageStarts, WholeMessages, KindWords;
  std::vector<std::string> Skipped, Line, ReadAs, More, MoreEnd, Holds, Unplaced;
  std::vector<std::string> Labels, Report, Program, Network, Date, Time, Calculation, Warnings;

  TVocabulary() {
    const auto add = [](std::vector<std::string>& to, std::string_view dutch, std::string_view after = {}) {
      for (const std::string& form : BothForms(dutch)) to.push_back(form + std::string(after));
    };
    // The network's opener and readers, and the load flow.
    for (const char* start : {"Fout bij openen", "Het netwerkbestand eindigt voortijdig in sectie",
                              "Het netwerkbestand houdt op"})
      add(MessageStarts, start, " ");
    for (const char* start : {"Onjuiste netwerkversie", "Netwerkbestanden van deze versie kunnen niet worden ingelezen",
                              "Het netwerkbestand bevat na de kop geen gegevens; het is mogelijk afgebroken",
                              "Afbeelding weggelaten"})
      add(MessageStarts, start, ": ");
    add(MessageStarts, "Onbekende gegevens:", " ");
    for (const char* start : {"! Loadflow:", "! Loadflow: Fout", "! Loadflow: Fout in admittantiematrix!"})
      add(MessageStarts, start);
    for (const char* whole :
         {"Het netwerk bestaat niet.", "Geen netwerk.",
          "Het netwerkbestand heeft geen sectie [SHEET], die elk netwerkbestand heeft; het is mogelijk afgebroken.",
          "Doe Start | Bewerken | Grafisch | Plaatsen om deze objecten te plaatsen.",
          "Tijdgelerateerde profielen en vrije profielen kunnen niet gezamenlijk berekend worden.",
          "De profieltijd is niet opgegeven.", "Het profielitem is niet opgegeven.", "Het profielitem is te groot."})
      add(WholeMessages, whole);
    WholeMessages.push_back("No program options.");
    add(Skipped, "overgeslagen:", " ");
    add(Line, "regel", " ");
    add(ReadAs, "gelezen als", " \"");
    add(More, "Nog", " ");
    add(MoreEnd, "regels in secties overgeslagen.");
    add(Holds, "bevat", " ");
    add(Unplaced, "ongeplaatste objecten", ".");
    // What a reader's message about one of its objects begins with: the object's kind.
    for (const std::string& w : {GetNodeWord(), GetThreeWindingTransformerWord(), GetTextWord(), GetFrameWord(),
                                 GetLegendWord(), GetSheetWord(), GetSelectionWord(), GetVariantWord(),
                                 GetScenarioWord(), GetDynamicCaseWord(), GetLoadBehaviourWord(), GetLoadGrowthWord(),
                                 GetLoadPatternWord(), GetMutualCouplingWord(), GetRailSystemWord(),
                                 GetProtectionWord(), GetCableLoadWord(), GetCableSAWord(), GetCableOVWord(),
                                 GetCablePVWord(), GetCableHeatPumpWord()})
      KindWords.push_back(w);
    for (int kind = 1; kind < 64; ++kind)
      for (const std::string& w : {GetElementKindWord(static_cast<uint8_t>(kind)),
                                   GetBranchKindWord(static_cast<uint8_t>(kind)),
                                   GetSecondaryKindWord(static_cast<uint8_t>(kind))})
        if (!w.empty()) KindWords.push_back(w);
    // The report's heading and the load flow's settings, by their labels.
    const auto labels = [](std::vector<std::string>& to, std::string_view key) {
      for (const std::string& form : BothForms(key)) to.push_back(LabelOf(form));
    };
    labels(Report, "Rapport     :");
    labels(Program, "Programma   :");
    labels(Network, "Netwerk     :");
    labels(Date, "Datum       :");
    labels(Time, "Tijd        :");
    labels(Calculation, "Berekening  : loadflow");
    for (const char* key :
         {"Berekening  : loadflow", "Jaar        :", "Opwekking   :", "Belasting   :", "PV          :", "Profieltijd :",
          "Profielitem :", "Netvoeding  :", "Spanningen  :", "Openbare verlichting: uit", "Openbare verlichting: aan",
          "Openbare verlichting: ontsteken", "Sommige motoren     : uit", "Sommige motoren     : starten",
          "Warmteweerstand     :", "Geleidertemperatuur :"})
      labels(Labels, key);
    Labels.push_back("Umax");
    Labels.push_back("Umin");
    // The load flow's warnings, which the report holds after its settings.
    for (const char* start : {"! Loadflow:", "Driewikkelingstransformator wordt niet berekend:"}) add(Warnings, start);
    for (const char* start : {"De transformatorschakeling", "De transformatorschakelingen"}) add(Warnings, start, " ");
  }

  // A reader's message about one of its objects: its kind, its name and number in brackets
  // (and where it is), then what became of it: "Kabel K1 [7]: B - C: ongeldige numerieke waarde;".
  bool IsObjectMessage(std::string_view line) const {
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos) return false;
    const std::string_view who = line.substr(0, colon);
    const bool kind = std::any_of(KindWords.begin(), KindWords.end(), [&](const std::string& w) {
      return who.size() > w.size() && who[w.size()] == ' ' && SameTextIgnoringCase(who.substr(0, w.size()), w);
    });
    if (!kind) return false;
    for (std::size_t open = who.find('['); open != std::string_view::npos; open = who.find('[', open + 1)) {
      std::size_t i = open + 1;
      while (i < who.size() && who[i] >= '0' && who[i] <= '9') ++i;
      if (i > open + 1 && i < who.size() && who[i] == ']') return true;
    }
    return false;
  }

  // A line a reader says of a line of the network file it passed over: "<who>: regel 12 overgeslagen: ...".
  bool IsSkippedLine(std::string_view line) const {
    for (const std::string& l : Line)
      for (std::size_t at = line.find(": " + l); at != std::string_view::npos; at = line.find(": " + l, at + 1)) {
        std::size_t i = at + 2 + l.size();
        const std::size_t digits = i;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
        if (i > digits && i < line.size() && line[i] == ' ' && StartsWithOne(line.substr(i + 1), Skipped)) return true;
      }
    return false;
  }

  bool IsMessage(std::string_view line) const {
    if (StartsWithOne(line, MessageStarts) || IsOne(line, WholeMessages) || IsObjectMessage(line) ||
        IsSkippedLine(line))
      return true;
    // "<who>: <field> "<as written>" gelezen als "<as read>"."
    if (line.ends_with("\".") &&
        std::any_of(ReadAs.begin(), ReadAs.end(), [&](const std::string& r) { return line.find(" " + r) != line.npos; }))
      return true;
    // "Nog 12 regels in secties overgeslagen."
    if (StartsWithOne(line, More) &&
        std::any_of(MoreEnd.begin(), MoreEnd.end(), [&](const std::string& e) { return line.ends_with(" " + e); }))
      return true;
    // "<network> bevat 3 ongeplaatste objecten."
    return std::any_of(Unplaced.begin(), Unplaced.end(), [&](const std::string& u) { return line.ends_with(" " + u); }) &&
           std::any_of(Holds.begin(), Holds.end(), [&](const std::string& h) { return line.find(" " + h) != line.npos; });
  }

  bool IsHeaderLine(std::string_view line) const {
    return line.empty() || IsOne(LabelOf(line), Labels) || StartsWithOne(line, Warnings);
  }
};

// A table's title: the kind's plural in capitals, and no label.
bool IsTitle(std::string_view line) {
  return !IsBlankText(line) && line.find(':') == std::string_view::npos &&
         std::none_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool AllDashes(std::string_view line) {
  return !line.empty() && line.find_first_not_of('-') == std::string_view::npos;
}

// The dashes under the columns: one run of dashes per column, each followed by one blank.
bool ColumnDashes(std::string_view line) {
  if (line.size() < 2 || line.back() != ' ' || line.front() != '-') return false;
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == ' ' && (line[i - 1] != '-' || (i + 1 < line.size() && line[i + 1] != '-'))) return false;
  return line.find_first_not_of("- ") == std::string_view::npos;
}

// A row under the columns: every cell as wide as its column and followed by one blank, so that
// the blanks stand where the dashes have theirs; a value wider than its column pushes the cells
// after it on, and the row then only ends in the blank that follows every cell.
bool FitsColumns(std::string_view row, std::string_view dashes) {
  if (IsBlankText(row) || row.size() < dashes.size() || row.back() != ' ') return false;
  if (row.size() > dashes.size()) return true;
  for (std::size_t i = 0; i < dashes.size(); ++i)
    if (dashes[i] == ' ' && row[i] != ' ') return false;
  return true;
}

bool IsReport(TResultLines& lines, std::string first, const TVocabulary& v) {
  std::string raw = std::move(first), line;
  const auto next = [&] {
    if (!lines.Next(raw)) return false;
    line = Cp1252ToUtf8(raw);
    return true;
  };
  line = Cp1252ToUtf8(raw);
  // The heading: the report, the program, the network and when.
  const auto labelled = [&](const std::vector<std::string>& labels) {
    return line.find(": ") != std::string::npos && IsOne(LabelOf(line), labels);
  };
  if (!labelled(v.Report)) return false;
  if (!next() || !labelled(v.Program) || line.find(": " + std::string(ProductName) + " ") == std::string::npos)
    return false;
  if (!next() || !line.empty()) return false;
  for (const std::vector<std::string>* label : {&v.Network, &v.Date, &v.Time})
    if (!next() || !labelled(*label)) return false;
  if (!next() || !line.empty()) return false;
  // The load flow's settings and warnings, up to the first table.
  bool calculation = false, blank = true;
  for (;;) {
    if (!next()) return !lines.Bad() && calculation && blank;
    if (IsTitle(line)) break;
    if (!v.IsHeaderLine(line)) return false;
    calculation = calculation || IsOne(LabelOf(line), v.Calculation);
    blank = line.empty();
  }
  if (!calculation || !blank) return false;
  // Tables, and nothing else, to the end.
  for (;;) {
    std::string separator, dashes;
    if (!next() || !AllDashes(raw)) return false;
    separator = raw;
    if (!next()) return false;
    const std::size_t captions = raw.size();
    if (!next() || raw.size() != captions) return false;
    if (!next() || !ColumnDashes(raw) || raw.size() != captions || raw.size() != separator.size() + 1) return false;
    dashes = raw;
    bool rows = false;
    for (;;) {
      if (!next()) return false;
      if (raw == separator) break;
      if (!FitsColumns(raw, dashes)) return false;
      rows = true;
    }
    if (!rows || !next() || !raw.empty()) return false;
    if (!next()) return !lines.Bad();
    if (!IsTitle(line)) return false;
  }
}

}  // namespace batchresultaat_detail

bool IsBatchResult(int fd) {
  using namespace batchresultaat_detail;
  TResultLines lines(fd);
  std::string first;
  if (!lines.Next(first)) return !lines.Bad();  // nothing at all
  const TVocabulary vocabulary;
  const std::string heading = Cp1252ToUtf8(first);
  if (IsOne(LabelOf(heading), vocabulary.Report)) return IsReport(lines, std::move(first), vocabulary);
  if (!vocabulary.IsMessage(heading)) return false;
  for (std::string raw; lines.Next(raw);)
    if (!vocabulary.IsMessage(Cp1252ToUtf8(raw))) return false;
  return !lines.Bad();
}

}  // namespace wexa
