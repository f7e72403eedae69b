/*
 * Reads time series from text files and workbooks and attaches them to the network objects that
 * the column headers name. LeesProfielen chooses a reader by extension. The reader finds the time
 * columns, collects the moments and makes one TProfiel per remaining header, and KoppelProfielen
 * writes plain pointers to it into the matching slots. The list handed in by the caller owns the
 * profiles, so it must outlive those pointers or LaatProfielenLos must clear them first. Once the
 * profiles are linked, BepaalProfielTijden derives the moments that the linked profiles in use
 * have in common.
 */
#include "core/calc/profielbestand.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>

#include "core/calc/model9hulp.h"
#include "core/calc/netbelasting.h"
#include "core/calc/patronen.h"
#include "core/calc/profielen.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/tokenizer.h"
#include "platform/cp1252.h"
#include "platform/datetime.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"
#include "platform/workbook.h"

namespace wexa {

namespace profielbestand_detail {

// A profile file larger than this is refused before it is read.
constexpr std::uintmax_t MaxProfielBestandBytes = std::uintmax_t(256) * 1024 * 1024;

const std::array<const char*, 27> Eenheden{"A",    "A-",   "V",    "kV",   "pu",   "VA",   "kVA",
                                          "MVA",  "VA-",  "kVA-", "MVA-", "W",    "kW",   "MW",
                                          "W-",   "kW-",  "MW-",  "var",  "kvar", "Mvar", "var-",
                                          "kvar-", "Mvar-", "m/s", "%",    "\u2030", "procentpunt"};

// The comparison is exact, capitals included: "kW" is a unit and "KW" is not.
bool IsEenheid(const std::string& text) {
  return std::find(Eenheden.begin(), Eenheden.end(), text) != Eenheden.end();
}

std::string Unquote(const std::string& s) {
  // Takes off one outer pair only; the length test keeps a lone quote character from counting as
  // both ends.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// The time columns of a header row (later duplicates win); -1 where absent.
struct TTijdKolommen {
  int32_t Combi = -1, Datum = -1, Tijd = -1;
  bool IsTime(int32_t c) const { return c == Combi || c == Datum || c == Tijd; }
  // Exactly one of the two forms.
  bool Geldig() const {
    // A combined column next to a lone date or time column is accepted, and the moments then come
    // from the combined one. With all three present it is unclear which form holds, so the header
    // is refused, as it is with only one half of the pair.
    const bool separate = Datum >= 0 && Tijd >= 0;
    return Combi >= 0 ? !separate : separate;
  }
  void See(int32_t c, const std::string& header) {
    const std::string h = Utf8UpperCase(Trim(header));
    // A header matches in Dutch, in English or in the language Vertaal gives, whatever its
    // capitals.
    const auto is = [&h](const char* a, const char* b, const char* dutch) {
      return h == a || h == b || h == Utf8UpperCase(Vertaal(dutch));
    };
    if (h.empty()) return;
    if (is("DATUM & TIJD", "DATE & TIME", "DATUM & TIJD")) Combi = c;
    else if (is("DATUM", "DATE", "DATUM")) Datum = c;
    else if (is("TIJD", "TIME", "TIJD")) Tijd = c;
  }
};

// A moment from a combined text, or from date and time texts; false when a text does not read.
bool MomentFromTexts(const TTijdKolommen& k, const std::string& combi, const std::string& date, const std::string& time,
                     double& moment) {
  moment = 0;
  if (k.Combi >= 0) return TryTextToDateTime(Unquote(combi), moment);
  double d = 0, t = 0;
  if (!TryTextToDate(Unquote(date), d) || !TryTextToTime(Unquote(time), t)) return false;
  // A date text may carry a time and a time text a day; only the day of the one and the time of
  // the other are used.
  moment = DateOf(d) + TimeOf(t);
  // A sum of 1000 or less would later pass for a moment number, so it becomes 0. The result stays
  // true: the texts did read, and the callers leave the line out without a warning.
  if (moment <= 1000) moment = 0;
  return true;
}

void SkippedLine(TStringList& warnings, const std::string& where, int32_t line) {
  warnings.Add(Vertaal("Regel") + " " + std::to_string(line) + " " + Vertaal("van") + " " + where + " " +
               Vertaal("overgeslagen: de datum of tijd is ongeldig."));
}

// Links a new profile and reports it; keeps it when some slot took it.
void LinkAndReport(TNetwerk& net, std::unique_ptr<TProfiel> p, TStringList& warnings, TStringList& meldingen,
                   TProfielLijst& kept, TProfiel** linked) {
  // KoppelProfielen stores the address of the profile in the network. Moving the unique_ptr into
  // kept afterwards does not move the profile itself, so those addresses stay valid.
  const int32_t n = KoppelProfielen(net, *p);
  const std::string name = Vertaal("Profiel") + " " + p->Naam + " ";
  // With no slot taken nothing points to the profile, so it can be destroyed on return.
  if (n == 0) {
    warnings.Add(name + Vertaal("is niet gekoppeld") + ".");
    if (linked != nullptr) *linked = nullptr;
    return;
  }
  if (n == 1) meldingen.Add(name + Vertaal("is gekoppeld") + ".");
  else warnings.Add(name + Vertaal("is") + " " + std::to_string(n) + " " + Vertaal("keer gekoppeld") + ".");
  // The pointer has to be taken before the move below, which leaves p empty.
  if (linked != nullptr) *linked = p.get();
  kept.push_back(std::move(p));
}

// The fields of a text line at ";" without quoting, cut by their positions and at most max of
// them (the columns the header has: a field beyond them belongs to no profile); a trailing
// ";" adds no empty field.
void Fields(std::string_view line, std::size_t max, std::vector<std::string_view>& fields) {
  // The fields are views into the line, so they hold only as long as its text does. "a;b;" gives
  // two fields and "a;;b" three, the middle one empty; a ";" inside quotes cuts as well.
  fields.clear();
  std::size_t start = 0;
  while (start < line.size() && fields.size() < max) {
    const std::size_t semi = line.find(';', start);
    if (semi == std::string_view::npos) {
      fields.push_back(line.substr(start));
      break;
    }
    fields.push_back(line.substr(start, semi - start));
    start = semi + 1;
  }
}

bool ReadTextFile(TNetwerk& net, const std::string& file, TStringList& errors, TStringList& warnings,
                  TStringList& meldingen, TNetbelastingVoortgang* v, TProfielLijst& kept) {
  TStringList lines;
  try {
    const std::string bytes = ReadFileBytes(PathFromUtf8(file), MaxProfielBestandBytes);
    // A file that opens with the UTF-8 byte order mark is read as UTF-8 without those three bytes;
    // any other is taken as code page 1252.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) lines.SetText(RepairUtf8(bytes.substr(3)));
    else lines.SetText(Cp1252ToUtf8(bytes));
  } catch (const std::exception&) {
    errors.Add(Vertaal("Fout bij openen van") + " " + file + ".");
    return false;
  }
  std::vector<std::string_view> f;
  if (lines.Count() > 0) Fields(lines[0], std::numeric_limits<std::size_t>::max(), f);
  std::vector<std::string> header;
  // The headers are copied into strings of their own, because f is filled again for each later
  // line.
  header.reserve(f.size());
  for (const std::string_view h : f) header.push_back(Unquote(Trim(h)));
  TTijdKolommen k;
  for (std::size_t c = 0; c < header.size(); ++c) k.See(static_cast<int32_t>(c), header[c]);
  // A file that opens but has no usable time columns gives a warning and still returns true; false
  // is kept for a file that could not be read.
  if (!k.Geldig()) {
    warnings.Add(file + " " + Vertaal("is geen profielbestand") + ".");
    return true;
  }
  // Each line is cut twice, for its moment and then for its values, so that no more than one
  // line's fields are held at a time.
  const auto field = [&f](int32_t c) {
    // A column that is absent (-1) or lies beyond the end of a short line reads as empty text, so
    // the blank test below covers both.
    return c >= 0 && static_cast<std::size_t>(c) < f.size() ? std::string(f[static_cast<std::size_t>(c)]) : std::string();
  };
  // Indexed by line number, so that the second pass finds the moment of its line again; 0 stands
  // for a line without a usable one.
  std::vector<double> moments(static_cast<std::size_t>(lines.Count()), 0.0);
  bool any = false;
  for (int32_t i = 1; i < lines.Count(); ++i) {
    Fields(lines[i], header.size(), f);
    const bool blank = k.Combi >= 0 ? Trim(field(k.Combi)).empty()
                                    : Trim(field(k.Datum)).empty() || Trim(field(k.Tijd)).empty();
    if (blank) continue;
    double m = 0;
    if (!MomentFromTexts(k, field(k.Combi), field(k.Datum), field(k.Tijd), m)) {
      // i counts from 0 and the message from 1, as an editor shows the lines.
      if (i > 1) SkippedLine(warnings, file, i + 1);  // a unit line carries no moment
      continue;
    }
    moments[static_cast<std::size_t>(i)] = m;
    any = any || m > 0;
  }
  // The test comes before any profile is made, so a file without times leaves the links in the
  // network as they were.
  if (!any) {
    warnings.Add(Vertaal("Geen tijden in") + " " + file + ".");
    return true;
  }
  // Linking comes before the values are read, so values are parsed only for columns that some
  // object uses. The plain pointers stay good because kept owns the profiles.
  std::vector<std::pair<std::size_t, TProfiel*>> columns;
  for (std::size_t c = 0; c < header.size(); ++c) {
    if (k.IsTime(static_cast<int32_t>(c)) || header[c].empty()) continue;
    auto p = std::make_unique<TProfiel>();
    p->Naam = header[c];
    TProfiel* linked = nullptr;
    LinkAndReport(net, std::move(p), warnings, meldingen, kept, &linked);
    if (linked != nullptr) columns.emplace_back(c, linked);
  }
  if (v != nullptr) v->ToonFase(Vertaal("Inlezen..."), lines.Count(), false);
  for (int32_t i = 1; i < lines.Count(); ++i) {
    const double moment = moments[static_cast<std::size_t>(i)];
    // The line below the header may hold units and is looked at even without a moment. When it has
    // a moment it is a data line as well, and its numbers are added like those of the others.
    if (i == 1 || moment > 0) {
      Fields(lines[i], header.size(), f);
      for (const auto& [c, p] : columns) {
        if (c >= f.size()) continue;
        if (i == 1 && IsEenheid(Trim(f[c]))) p->Eenheid = Trim(f[c]);
        double value = 0;
        // A text that is no number adds no point, so t and f stay equally long but may be shorter
        // than in a neighbouring column. With one empty field in 96 lines the profile has 95
        // points, which ControleerProfielSynchroon reports later.
        if (moment > 0 && TryParseFloatText(f[c], value)) {
          p->t.push_back(moment);
          p->f.push_back(value);
        }
      }
    }
    if (v != nullptr) v->Stap();
  }
  return true;
}

bool CellIsNumber(const TCellValue& cell, double& x) {
  // A date cell carries its moment as a number, so it serves as a value and as a time without
  // going through text.
  if (cell.Kind == TCellKind::Number || cell.Kind == TCellKind::Date) {
    x = cell.Number;
    return true;
  }
  return cell.Kind == TCellKind::Text && TryParseFloatText(Trim(cell.Text), x);
}

// A sheet is walked by the cells it holds, never by its grid: a sheet of many headers and one
// far cell costs what it holds, not the rows times the columns between.
void ReadSheet(TNetwerk& net, const TWorksheet& sheet, TStringList& warnings,
               TStringList& meldingen, TNetbelastingVoortgang* v, TProfielLijst& kept) {
  // LastCol is an index, hence the 1. Fewer than two columns are padded with empty headers, which
  // are then neither a time nor a profile.
  const int32_t cols = std::max(sheet.LastCol() + 1, 2);
  // The cells below the header, column by column in row order.
  std::vector<std::vector<std::pair<int32_t, TCellValue>>> byColumn(static_cast<std::size_t>(cols));
  std::vector<std::string> header(static_cast<std::size_t>(cols));
  // The merges below depend on the cells of a column arriving with rising row numbers: they step
  // through two lists once and never look back.
  sheet.ForEachCell([&](int32_t c, int32_t r, const TCellValue& value) {
    if (r == 0) header[static_cast<std::size_t>(c)] = Trim(WorkbookCellText(value));
    else byColumn[static_cast<std::size_t>(c)].emplace_back(r, value);
  });
  TTijdKolommen k;
  for (int32_t c = 0; c < cols; ++c) k.See(c, header[static_cast<std::size_t>(c)]);
  if (!k.Geldig()) {
    warnings.Add(sheet.Name() + " " + Vertaal("is geen profielblad") + ".");
    return;
  }
  const auto blank = [](const TCellValue& cell) { return Trim(WorkbookCellText(cell)).empty(); };
  // The rows with a moment above 0, in row order.
  std::vector<std::pair<int32_t, double>> moments;
  if (k.Combi >= 0) {
    for (const auto& [r, cell] : byColumn[static_cast<std::size_t>(k.Combi)]) {
      if (blank(cell)) continue;
      double m = 0;
      // A number or date cell is taken as the moment itself; only a cell that is no number is read
      // as date text.
      if (!CellIsNumber(cell, m) && !TryTextToDateTime(Trim(cell.Text), m)) {
        SkippedLine(warnings, sheet.Name(), r + 1);
        continue;
      }
      if (m > 0) moments.emplace_back(r, m);
    }
  } else {
    // Both cells of a row must be filled: the two columns walked side by side.
    const auto& dates = byColumn[static_cast<std::size_t>(k.Datum)];
    const auto& times = byColumn[static_cast<std::size_t>(k.Tijd)];
    // j only moves forward, so both columns are passed once. Dates on rows 1, 2 and 4 with times
    // on rows 1, 3 and 4 leave rows 1 and 4.
    std::size_t j = 0;
    for (const auto& [r, dc] : dates) {
      while (j < times.size() && times[j].first < r) ++j;
      if (j == times.size() || times[j].first != r) continue;
      const TCellValue& tc = times[j].second;
      if (blank(dc) || blank(tc)) continue;
      double d = 0, t = 0;
      if ((!CellIsNumber(dc, d) && !TryTextToDate(Trim(dc.Text), d)) ||
          (!CellIsNumber(tc, t) && !TryTextToTime(Trim(tc.Text), t))) {
        // Row 1, just below the header, may hold units, so a text there that is no date or time
        // passes without a warning.
        if (r > 1) SkippedLine(warnings, sheet.Name(), r + 1);
        continue;
      }
      // A date cell can hold a time as well and a time cell a day number, so each contributes only
      // its own part.
      const double m = DateOf(d) + TimeOf(t);
      if (m > 1000) moments.emplace_back(r, m);
    }
  }
  // Without moments no profile is made, so nothing in the network is linked from this sheet.
  if (moments.empty()) {
    warnings.Add(Vertaal("Geen tijden op blad") + " " + sheet.Name() + ".");
    return;
  }
  if (v != nullptr) v->ToonFase(Vertaal("Inlezen..."), cols, false);
  for (int32_t c = 0; c < cols; ++c) {
    const std::string& name = header[static_cast<std::size_t>(c)];
    if (!k.IsTime(c) && !name.empty()) {
      auto p = std::make_unique<TProfiel>();
      p->Naam = name;
      const auto& cells = byColumn[static_cast<std::size_t>(c)];
      // The cells are in row order, so a unit in row 1 can only be the first of them. If that row
      // is empty, front() belongs to a lower row and is left alone.
      if (!cells.empty() && cells.front().first == 1 && IsEenheid(Trim(WorkbookCellText(cells.front().second))))
        p->Eenheid = Trim(WorkbookCellText(cells.front().second));
      // Moments and cells are both in row order.
      std::size_t m = 0;
      for (const auto& [r, cell] : cells) {
        while (m < moments.size() && moments[m].first < r) ++m;
        // Once the moments are used up no later cell can find its row, so the rest of the column
        // is skipped.
        if (m == moments.size()) break;
        double x = 0;
        if (moments[m].first == r && CellIsNumber(cell, x)) {
          p->t.push_back(moments[m].second);
          p->f.push_back(x);
        }
      }
      // Unlike in the text reader, the values are complete before linking, so an empty column
      // never takes the slot of an object.
      if (p->t.empty())
        warnings.Add(Vertaal("Profiel") + " " + p->Naam + " " + Vertaal("is leeg en daarom genegeerd") + ".");
      else
        LinkAndReport(net, std::move(p), warnings, meldingen, kept, nullptr);
    }
    if (v != nullptr) v->Stap();
  }
}

// A profile goes before the pattern of the same object. Profiles run on date-times, for which a
// varying free pattern has no values, so one in use without a profile makes the result false.
// Constant patterns and those that follow the clock can go along. The flag is only lowered, so the
// caller must start it at true.
void Collect(std::vector<TProfiel*>& list, bool& result, TProfiel* profile, const TPatroon* pattern) {
  if (profile != nullptr) {
    list.push_back(profile);
  } else if (pattern != nullptr && pattern->PatroonType != nullptr) {
    if (!IsConstantPatternType(*pattern->PatroonType) && !IsTimeRelatedPatternType(*pattern->PatroonType)) result = false;
  }
}

}  // namespace profielbestand_detail

int32_t KoppelProfielen(TNetwerk& Netwerk, TProfiel& Profiel) {
  std::array<std::string, 3> parts;
  // A name has up to three parts: node, element and slot, as in "N1.H1.PV". Quotes keep a dot
  // inside a part, and they come off only after the split.
  SplitQuotedFields(Profiel.Naam, U'.', U'"', parts);
  for (std::string& p : parts) p = profielbestand_detail::Unquote(p);
  if (parts[0].empty()) return 0;
  int32_t count = 0;
  // A name of one part stands for a transformer and must equal its name exactly; wildcards work
  // only for nodes and elements.
  if (parts[1].empty()) {
    for (TTak* b : Netwerk.TakLijst)
      if (GetBranchKindCode(b) == tkTrafo && TestBranchPredicateNoSheet(b, 2) && b->Naam == parts[0]) {
        static_cast<TTrafo*>(b)->TrapstandProfiel = &Profiel;
        ++count;
      }
    return count;
  }
  const std::string slot = Utf8UpperCase(parts[2]);
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    // The first part may match the node by name or by ID. Each match counts, so one profile can
    // serve many objects.
    if (!WildcardMatch(parts[0], node->Naam, true, true) && !WildcardMatch(parts[0], node->ID, true, true)) continue;
    for (TElement* e : node->ElementLijst) {
      if (!TestElementPredicateNoSheet(e, 2) || !WildcardMatch(parts[1], e->Naam, true, true)) continue;
      // Stays null when the slot text does not fit the kind of element, such as "PV" on an element
      // that is not a house connection; nothing is then linked or counted.
      TProfiel** target = nullptr;
      if (GetElementKindCode(e) == ekAansluiting) {
        auto* a = static_cast<TAansluiting*>(e);
        if (slot.empty() || slot == "BELASTING") target = &a->Profiel;
        else if (slot == "SA[1]") target = &a->SA.Profiel[1];
        else if (slot == "SA[2]") target = &a->SA.Profiel[2];
        else if (slot == "WARMTEPOMP") target = &a->Warmtepomp.Profiel;
        else if (slot == "OPWEKKING") target = &a->Opwekking.Profiel;
        else if (slot == "PV") target = &a->PV.Profiel;
        else if (slot == "WINDMOLEN") target = &a->Windmolen.Profiel;
        else if (slot == "ACCU") target = &a->Accu.Profiel;
        else if (slot == "LAADPUNT") target = &a->Laadpunt.Profiel;
        else if (slot == "LAADPUNTPOTENTIEEL") target = &a->LaadpuntPotentieel.Profiel;
      } else if (GetElementKindCode(e) == ekTrafoBel) {
        if (slot == "OPWEKKING" || slot == "GENERATION") target = &static_cast<TTrafoBel*>(e)->Opwekking.Profiel;
        else if (slot.empty()) target = &e->Profiel;
      } else if (slot.empty()) {
        target = &e->Profiel;
      }
      // A link already there is replaced, so of two columns that name the same slot the later one
      // is used. The earlier profile stays in the caller's list.
      if (target != nullptr) {
        *target = &Profiel;
        ++count;
      }
    }
  }
  return count;
}

bool LeesProfielen(TNetwerk& Netwerk, const std::string& Bestand, TStringList& Errors, TStringList& Warnings,
                   TStringList& Meldingen, TNetbelastingVoortgang* Voortgang, TProfielLijst& Gelezen) {
  using namespace profielbestand_detail;
  const std::filesystem::path path = PathFromUtf8(Bestand);
  if (!FileExists(path)) {
    Errors.Add(Bestand + " " + Vertaal("bestaat niet."));
    return false;
  }
  const std::string ext = AsciiUpperCase(PathToUtf8(path.extension()));
  if (ext == ".CSV" || ext == ".TXT") return ReadTextFile(Netwerk, Bestand, Errors, Warnings, Meldingen, Voortgang, Gelezen);
  // The prefix covers .xls and longer forms such as .xlsx. Another extension gives false without a
  // message.
  if (ext.rfind(".XLS", 0) != 0) return false;
  // The workbook is declared outside the try blocks, so that a failure to open (false) is told
  // apart from one while reading sheets.
  std::optional<TWorkbook> book;
  try {
    book.emplace(TWorkbook::Open(path));
  } catch (const std::exception& e) {
    Errors.Add(Vertaal("Fout") + " " + e.what() + " " + Vertaal("bij het openen van") + " " + Bestand + ".");
    return false;
  }
  try {
    for (int32_t s = 0; s < book->SheetCount(); ++s)
      ReadSheet(Netwerk, book->Sheet(s), Warnings, Meldingen, Voortgang, Gelezen);
  } catch (const std::exception& e) {
    // Profiles read before the failure are already linked and owned by the list, so the result
    // stays true and the error text carries the news.
    Errors.Add(Vertaal("Fout") + " " + e.what() + " " + Vertaal("bij het openen van") + " " + Bestand + ".");
  }
  return true;
}

// Clears the pointers without freeing the profiles. Call it before the list that owns them is
// emptied, or the slots would point to destroyed objects.
void LaatProfielenLos(TNetwerk& Netwerk) {
  ForEachProfielSlot(Netwerk, [](TProfiel*& slot) { slot = nullptr; });
}

bool ControleerProfielSynchroon(const TProfiel& Profiel, const TDatumTijdArray& Basis, TStringList& Meldingen) {
  const std::string head = Vertaal("Profiel") + " " + Profiel.Naam + " ";
  // Equal lengths are required first, because the loop below reads both arrays by the same index.
  if (Profiel.t.size() != Basis.size()) {
    Meldingen.Add(head + Vertaal("niet synchroon met basistijden, want") + " " + std::to_string(Profiel.t.size()) +
                  " " + Vertaal("i.p.v.") + " " + std::to_string(Basis.size()) + ".");
    return false;
  }
  // The moments are compared exactly and in order, so both arrays must be sorted. The check stops
  // at the first difference, which gives at most one message per profile.
  for (std::size_t i = 0; i < Basis.size(); ++i)
    if (Profiel.t[i] != Basis[i]) {
      Meldingen.Add(head + Vertaal("niet synchroon met basistijden op index") + " " + std::to_string(i) + ": " +
                    DateTimeToText(Profiel.t[i]) + " " + Vertaal("i.p.v.") + " " + DateTimeToText(Basis[i]));
      return false;
    }
  return true;
}

bool BepaalProfielTijden(TNetwerk& Netwerk, TDatumTijdArray& Tijden, TStringList& Meldingen,
                         TNetbelastingVoortgang* Voortgang) {
  using profielbestand_detail::Collect;
  bool result = true;
  std::vector<TProfiel*> list;
  for (TKnooppunt* node : Netwerk.KnoopLijst)
    for (TElement* e : node->ElementLijst) {
      // An element counts only with at least one of its phases switched in, so a profile on a
      // disconnected object does not narrow the common moments.
      if (!TestElementPredicateNoSheet(e, 2) || !(e->s_L1 || e->s_L2 || e->s_L3)) continue;
      if (GetElementKindCode(e) == ekAansluiting) {
        auto* a = static_cast<TAansluiting*>(e);
        if (a->Belasting.Aanwezig) Collect(list, result, a->Profiel, a->Patroon);
        if (a->SA.Aanwezig) {
          Collect(list, result, a->SA.Profiel[1], a->SA.Patroon[1]);
          Collect(list, result, a->SA.Profiel[2], a->SA.Patroon[2]);
        }
        if (a->Warmtepomp.Aanwezig) Collect(list, result, a->Warmtepomp.Profiel, a->Warmtepomp.Patroon);
        if (a->Opwekking.Aanwezig) Collect(list, result, a->Opwekking.Profiel, a->Opwekking.Patroon);
        if (a->PV.Aanwezig) Collect(list, result, a->PV.Profiel, a->PV.Patroon);
        if (a->Windmolen.Aanwezig) Collect(list, result, a->Windmolen.Profiel, a->Windmolen.Patroon);
        if (a->Accu.Aanwezig) Collect(list, result, a->Accu.Profiel, a->Accu.Patroon);
        if (a->Laadpunt.Aanwezig) Collect(list, result, a->Laadpunt.Profiel, a->Laadpunt.Patroon);
      } else {
        Collect(list, result, e->Profiel, e->Patroon);
      }
    }
  for (TTak* b : Netwerk.TakLijst)
    if (GetBranchKindCode(b) == tkTrafo && TestBranchPredicateNoSheet(b, 2) && b->_FirstClosed && b->_SecClosed &&
        static_cast<TTrafo*>(b)->TrapstandProfiel != nullptr)
      list.push_back(static_cast<TTrafo*>(b)->TrapstandProfiel);
  // Orders the profiles by number of points, the shortest first. A moment shared by all must also
  // occur in the shortest, so it is the smallest base to start from. A profile linked to several
  // slots stands in the list more than once, which does not change the outcome.
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (list[j]->t.size() < list[i]->t.size()) std::swap(list[i], list[j]);
  // Sorting has to come before the base is copied, since both the comparison by index and the
  // binary search need rising moments.
  for (TProfiel* p : list) SorteerProfielPunten(*p);
  TDatumTijdArray base = list.empty() ? TDatumTijdArray{} : list.front()->t;
  if (Voortgang != nullptr) Voortgang->ToonFase(Vertaal("Inventariseren..."), static_cast<int32_t>(list.size()), false);
  bool outOfStep = false;
  for (std::size_t i = 1; i < list.size(); ++i) {
    // The loop goes on after a mismatch, so that each profile out of step gets its message.
    if (!ControleerProfielSynchroon(*list[i], base, Meldingen)) outOfStep = true;
    if (Voortgang != nullptr) Voortgang->Stap();
  }
  if (outOfStep) {
    if (Voortgang != nullptr) Voortgang->ToonFase(Vertaal("Inventariseren..."), static_cast<int32_t>(base.size()), false);
    TDatumTijdArray kept;
    // Keeps the moments that occur in every profile: a base of 1:00, 2:00 and 3:00 against 1:00,
    // 3:00, 4:00 and 5:00 leaves 1:00 and 3:00. The inner loop stops at the first profile that
    // lacks the moment.
    for (double m : base) {
      bool everywhere = true;
      for (std::size_t i = 1; i < list.size() && everywhere; ++i)
        everywhere = std::binary_search(list[i]->t.begin(), list[i]->t.end(), m);
      if (everywhere) kept.push_back(m);
      if (Voortgang != nullptr) Voortgang->Stap();
    }
    base.swap(kept);
  }
  // Without linked profiles the base is empty, and so is Tijden.
  Tijden.clear();
  for (double m : base)
    if (m > 0) Tijden.push_back(m);
  // Tells only whether the patterns can go along with the profiles. Profiles out of step do not
  // make it false, and Tijden is filled either way.
  return result;
}

}  // namespace wexa
