/*
 * Writes the results of a network-loading calculation to a sectioned text file and reads such a
 * file back into a network. One set of visitor functions lays down the lines of a node, element or
 * branch, shared by the writer, the reader's layout and the check for finite values. Reading goes
 * from tokens to sections to object blocks. The calculation code must come before the sections,
 * and the calculated moments before the objects, since their number fixes the length of the object
 * lists. A block that does not fit is dropped and reported while reading goes on; an exception
 * clears this calculation's results.
 */
#include "core/calc/resultaatbestand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include "core/calc/lsmeldingen.h"
#include "core/calc/lsverwerking.h"
#include "core/drawing/kleuren.h"
#include "core/engineering/teksthulp.h"
#include "core/fileformat/berekeningscodes.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/netwerkkopie.h"
#include "core/model/tokenizer.h"
#include "core/model/vrijgeven.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace resultaatbestand_detail {

// ---- Writing ----

class TWriter {
 public:
  explicit TWriter(std::ostream& out) : out_(out) {}
  // Texts are UTF-8 in memory and cp1252 in the file. The line end is written out in full because
  // SaveResultFile opens the stream in binary mode, which adds no carriage return itself.
  void Line(std::string_view text) {
    out_ << Utf8ToCp1252(text) << "\r\n";
  }
  void Value(std::string_view key, std::string_view value) {
    std::string line(key);
    line += '=';
    line += value;
    Line(line);
  }
  void Real(std::string_view key, double x) { Value(key, FormatFloatAuto(x)); }
  void Int(std::string_view key, int32_t x) { Value(key, std::to_string(x)); }
  void Flag(std::string_view key, bool b) { Value(key, b ? "1" : "0"); }
  // One item per calculated moment, rounded to the given decimals, so a value read back can differ
  // slightly from the one saved. An empty array gives "[]", which ListBody reads as zero items.
  void Floats(std::string_view key, const TLSReeks& a, int32_t decimals) {
    std::string v = "[";
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (i > 0) v += ';';
      v += FormatFloatDecimals(decimals, false, a[i]);
    }
    Value(key, v + "]");
  }
  // True and false become T and F: the array {true, false} is written as "[T;F]".
  void Flags(std::string_view key, const std::vector<bool>& a) {
    std::string v = "[";
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (i > 0) v += ';';
      v += a[i] ? 'T' : 'F';
    }
    Value(key, v + "]");
  }
  // True is written as -1 here, unlike Flag, which writes 1. The reader compares with the text
  // "-1", so a 1 on this line would read back as false.
  void Starting(std::string_view key, bool b) { Value(key, b ? "-1" : "0"); }
  // Entries 1 and 2 of a pair are joined by a comma and the moments by a semicolon: the pairs 3,2
  // and 3,4 give "[3,2;3,4]". The comma is free for this because the values are whole numbers.
  void Taps(std::string_view key, const TLSReeksVan<TTrapstandPaar>& a) {
    std::string v = "[";
    for (std::size_t i = 0; i < a.size(); ++i)
      v += (i > 0 ? ";" : "") + std::to_string(a[i][1]) + "," + std::to_string(a[i][2]);
    Value(key, v + "]");
  }

 private:
  std::ostream& out_;
};

// The lines of an object block after its head, in the order of the file, for the writer and
// the reader alike: each line is handed its key and the field it holds. The flags say which
// lines the object's kind has.
template <class V>
void VisitVoltages(V& v, TLSKnoopResult& r, const std::string& suffix, bool extra) {
  // The suffix keeps the two ends of a branch apart, as in Umin1 and Umin2; nodes and connections
  // pass none. The result comes in by non-const reference because the reader's layout stores the
  // addresses of its fields to fill them later. A list added here becomes required on reading: a
  // block without it is dropped as incomplete.
  v.Floats("Umin" + suffix, r.Umin, 2);
  v.Floats("dUmin" + suffix, r.dUmin, 1);
  v.Floats("dVmin" + suffix, r.dVmin, 1);
  if (extra) v.Floats("Uhmin" + suffix, r.Uhmin, 2);
  v.Floats("Umax" + suffix, r.Umax, 2);
  v.Floats("dUmax" + suffix, r.dUmax, 1);
  v.Floats("dVmax" + suffix, r.dVmax, 1);
  if (extra) v.Floats("Uhmax" + suffix, r.Uhmax, 2);
  v.Int("Onderspanning" + suffix, r.OnderspanningsAantal);
  v.Int("Overspanning" + suffix, r.OverspanningsAantal);
}

// Which optional lines an element has. They follow from the element in the network, not from the
// file, so writer and reader agree only while the element is of the same kind and has the same
// battery setting.
struct TElementLines {
  bool HouseConnection = false;
  bool HouseBattery = false;
  bool Battery = false;
};

// The kind is tested before the cast to TAansluiting, and the order of the && matters: the cast
// holds for connections alone. Battery covers both a battery element and a connection with a
// battery of its own, so both get the SoC and Eaccuverlies lines, while Paccuinverterverlies is
// kept to the connection.
TElementLines ElementLinesOf(const TElement& e) {
  TElementLines k;
  k.HouseConnection = GetElementKindCode(&e) == ekAansluiting;
  k.HouseBattery = k.HouseConnection && static_cast<const TAansluiting&>(e).Accu.Aanwezig;
  k.Battery = GetElementKindCode(&e) == ekAccu || k.HouseBattery;
  return k;
}

// The order of the calls is the order of the lines in the file. The reader finds lines by key, so
// for reading the order is free, but the keys and the kind of each line must stay as they are for
// existing files to be read.
template <class V>
void VisitElement(V& v, TLSElementResult& r, const TElementLines& k) {
  const bool hc = k.HouseConnection;
  v.Floats("Imax", r.Imax, 1);
  if (hc) v.Floats("Ihmax", r.Ihmax, 1);
  if (hc) v.Floats("Pkabelverlies", r.Pkabelverlies, 0);
  if (k.HouseBattery) v.Floats("Paccuinverterverlies", r.Paccuinverterverlies, 0);
  v.Floats("BelastinggraadMax", r.BelastinggraadMax, 0);
  v.Flags("OndervoedMax", r.OndervoedMax);
  v.Flags("OvervoedMax", r.OvervoedMax);
  v.Floats("Imin", r.Imin, 1);
  if (hc) v.Floats("Ihmin", r.Ihmin, 1);
  v.Floats("BelastinggraadMin", r.BelastinggraadMin, 0);
  v.Flags("OndervoedMin", r.OndervoedMin);
  v.Flags("OvervoedMin", r.OvervoedMin);
  v.Floats("Iaanymax", r.Iaanymax, 1);
  v.Floats("Ibanymax", r.Ibanymax, 1);
  v.Floats("Icanymax", r.Icanymax, 1);
  // The voltages behind a connection carry no suffix, as an element block has one set of them.
  // Without a Uachter the lines are left out altogether, which is why StartBlock gives its probe
  // one before it counts the lists.
  if (hc && r.Uachter != nullptr) VisitVoltages(v, *r.Uachter, "", true);
  v.Starting("Starting", r.Starting);
  if (k.Battery) v.Floats("SoC", r.SoC, 0);
  if (hc) v.Real("Ekabelverlies", r.Ekabelverlies);
  if (k.Battery) v.Real("Eaccuverlies", r.Eaccuinverterverlies);
  v.Real("Eopgenomen", r.Eopgenomen);
  v.Real("Egeleverd", r.Egeleverd);
}

// A link has the same extra lines as a cable, namely the four "h" currents and the "h" voltages at
// both ends; both kinds of transformer have the tap positions instead. The flags come from the
// branch in the network, on reading as well as on writing.
template <class V>
void VisitBranch(V& v, TLSTakResult& r, uint8_t kind) {
  const bool cable = kind == tkKabel || kind == tkLink;
  const bool trafo = kind == tkTrafo || kind == tkSpecialTrafo;
  v.Floats("I1max", r.I1max, 1);
  v.Floats("I2max", r.I2max, 1);
  if (cable) v.Floats("I1hmax", r.I1hmax, 1);
  if (cable) v.Floats("I2hmax", r.I2hmax, 1);
  v.Floats("Smax", r.Smax, 2);
  v.Floats("Pverlies", r.Pverlies, 0);
  v.Floats("Pverlies_laag", r.Pverlies_laag, 0);
  v.Floats("BelastinggraadMax", r.BelastinggraadMax, 0);
  v.Flags("OndervoedMax", r.OndervoedMax);
  v.Flags("OvervoedMax", r.OvervoedMax);
  v.Floats("I1min", r.I1min, 1);
  v.Floats("I2min", r.I2min, 1);
  if (cable) v.Floats("I1hmin", r.I1hmin, 1);
  if (cable) v.Floats("I2hmin", r.I2hmin, 1);
  v.Floats("Smin", r.Smin, 2);
  v.Floats("BelastinggraadMin", r.BelastinggraadMin, 0);
  v.Flags("OndervoedMin", r.OndervoedMin);
  v.Flags("OvervoedMin", r.OvervoedMin);
  v.Floats("Iaanymax", r.Iaanymax, 1);
  v.Floats("Ibanymax", r.Ibanymax, 1);
  v.Floats("Icanymax", r.Icanymax, 1);
  if (r.U1 != nullptr) VisitVoltages(v, *r.U1, "1", cable);
  if (r.U2 != nullptr) VisitVoltages(v, *r.U2, "2", cable);
  v.Real("Everlies", r.Everlies);
  v.Real("Kinvestering", r.Kinvestering);
  v.Real("Kverlies", r.Kverlies);
  if (trafo) v.Taps("Trapstanden", r.NieuweTrapstanden);
}

// Shortcut must come first: the reader opens a block on it and ignores the lines of an object
// until it has one. Naam and ID then serve as a check that the code still points to the same
// object. The name is cut to 25, and the reader cuts the network's name likewise before comparing.
void WriteHead(TWriter& w, const TKardonObject* o, const std::string& name) {
  w.Value("Shortcut", GetObjectReferenceCode(o));
  w.Value("Naam", Utf8Left(name, 25));
  w.Value("ID", GetObjectIDText(o));
}

// Needs a network with an LSResult, which SaveResultFile checks beforehand. The order of the
// sections is part of the format: the reader needs the calculation code before any section, and
// Berekend before the objects.
void WriteFile(std::ostream& out, const TNetwerk& net) {
  TWriter w(out);
  const TLSNetwerkResult& n = *net.LSResult;
  std::string code;
  // The reader passes over the two lines before this code; the code itself is what makes it clear
  // the old results and create a new one.
  GetCalculationKindFileCode(bLS, code);
  w.Line("W7.15");
  w.Line("RESULT");
  w.Line(code);
  w.Line("");
  const TCalculationOptions& o = n.CalculationOptions;
  w.Line("[OPTIONS]");
  w.Real("Frequentie", o.Frequentie);
  w.Real("Warmteweerstand", o.Wexa_WarmteWeerstand);
  w.Real("kWhprijs", o.LS_PrijsKWhVerlies);
  w.Real("kWprijs", o.LS_PrijsKWVerlies);
  w.Real("BedrijfstijdBelasting", o.LS_BedrijfstijdBelastingVerlies);
  w.Real("BedrijfstijdOpwekking", o.LS_BedrijfstijdOpwekkingVerlies);
  w.Real("Rente", o.LS_NettoRente);
  w.Real("Umin", o.LS_Umin);
  w.Real("Umax", o.LS_Umax);
  w.Real("MinimaleBelasting", o.LS_MinimaleBelasting);
  w.Real("MinimaleOpwekking", o.LS_MinimaleOpwekking);
  // The empty tag closes the section. The reader stops a section at the first line whose first
  // field starts with "[", so without this line it would run on to the next header.
  w.Line("[]");
  w.Line("");
  const TLSControl& c = n.Control;
  w.Line("[CONTROL]");
  GetSubCalculationFileCode(c.Soort, code);
  w.Value("Subberekening", code);
  w.Int("Jaar", c.Jaar);
  w.Flag("Trapstanden", c.TrapstandenAanpassen);
  w.Flag("OVonsteken", c.OVonsteken);
  w.Flag("MotorenStarten", c.MotorenStarten);
  w.Int("PVpotentieel", c.PVpotentieelSchalingsPercentage);
  w.Int("Laadpuntpotentieel", c.LaadpuntpotentieelSchalingsPercentage);
  std::string list = "[";
  for (std::size_t i = 0; i < c.ProfielTijden.size(); ++i) list += (i > 0 ? ";" : "") + FormatFloatAuto(c.ProfielTijden[i]);
  w.Value("Profieltijden", list + "]");
  list = "[";
  for (std::size_t i = 0; i < c.Jaren.size(); ++i) list += (i > 0 ? ";" : "") + std::to_string(c.Jaren[i]);
  w.Value("Jaren", list + "]");
  w.Line("[]");
  w.Line("");
  w.Line("[RESULT]");
  // The length of this list is the number of moments that the reader holds the object lists
  // against.
  w.Flags("Berekend", n.Berekend);
  w.Line("[]");
  w.Line("");
  w.Line("[NODES]");
  for (const TKnooppunt* node : net.KnoopLijst) {
    // An object needs both the mark in its set of results and the result itself; otherwise it gets
    // no block at all, not even a head.
    if (!node->Resultaten.Contains(bLS) || node->LSResult == nullptr) continue;
    WriteHead(w, node, node->Naam);
    VisitVoltages(w, *node->LSResult, "", true);
  }
  w.Line("[]");
  w.Line("");
  w.Line("[ELEMENTS]");
  for (const TKnooppunt* node : net.KnoopLijst)
    for (const TElement* e : node->ElementLijst) {
      if (!e->Resultaten.Contains(bLS) || e->LSResult == nullptr) continue;
      WriteHead(w, e, e->Naam);
      VisitElement(w, *e->LSResult, ElementLinesOf(*e));
    }
  w.Line("[]");
  w.Line("");
  w.Line("[BRANCHES]");
  for (const TTak* b : net.TakLijst) {
    if (!b->Resultaten.Contains(bLS) || b->LSResult == nullptr) continue;
    WriteHead(w, b, b->Naam);
    VisitBranch(w, *b->LSResult, GetBranchKindCode(b));
  }
  // The closing line of [BRANCHES] is the reader's proof that the file is whole, so it must be
  // written even for a network without branches and must stay last.
  w.Line("[]");
}

// ---- Reading ----

// The body of a list value: between the first "[" and the closing "]"; without the closing
// "]" up to the last ";", the rest dropped. False for a value without "[". Items is the number
// of items of the body; "[]" has none.
bool ListBody(std::string_view value, std::string_view& body, std::size_t& items) {
  // "[1;2;3]" gives the body "1;2;3" with 3 items. Cut short as "[1;2;3" it gives "1;2" with 2
  // items, because the last number may have lost digits. "[5" gives true with no items.
  body = {};
  items = 0;
  const std::size_t open = value.find('[');
  if (open == std::string_view::npos) return false;
  const std::size_t close = value.find(']', open + 1);
  if (close != std::string_view::npos) {
    body = value.substr(open + 1, close - open - 1);
    if (Trim(body).empty()) return true;
  } else {
    const std::size_t last = value.rfind(';');
    if (last == std::string_view::npos || last <= open) return true;
    body = value.substr(open + 1, last - open - 1);
  }
  // One more item than there are separators, so an empty item counts too: "1;;3" has 3 items. That
  // keeps the later items at the position of their own moment.
  items = static_cast<std::size_t>(std::count(body.begin(), body.end(), ';')) + 1;
  return true;
}

// Returns a part of the same text without copying it, so the result is valid no longer than the
// text behind it.
std::string_view TrimView(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Every item of a body, trimmed, in order.
template <class F>
void ForEachItem(std::string_view body, std::size_t items, F f) {
  // The number of items must be the one ListBody gave for this body. It is what ends the loop, and
  // callers size their array by it or compare it with the array before they index with i.
  std::size_t start = 0;
  for (std::size_t i = 0; i < items; ++i) {
    const std::size_t semi = body.find(';', start);
    f(i, TrimView(body.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start)));
    // After the last item semi is npos and this wraps round to 0. That does no harm, because the
    // loop ends there when the count is right; a count too high would start again at the first
    // item.
    start = semi + 1;
  }
}

// Text that cannot be read gives 0, and the caller cannot tell it from a real zero.
double Real(std::string_view text) {
  text = TrimView(text);
  // The plain form of the writer (digits, a sign, an exponent, a point or comma) is read at
  // once; anything else by the general reader.
  const char separator = CurrentLocale().DecimalSeparator;
  // from_chars needs a point as decimal sign, hence the copy in which a comma or the separator of
  // the locale is replaced. Longer texts than the buffer holds go to the general reader.
  char plain[64];
  bool fast = !text.empty() && text.size() < sizeof plain && text.front() != 'e' && text.front() != 'E';
  for (std::size_t i = 0; fast && i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E') plain[i] = c;
    else if (c == ',' || c == separator) plain[i] = '.';
    else fast = false;
  }
  if (fast) {
    double x = 0;
    const auto [end, ec] = std::from_chars(plain, plain + text.size(), x);
    // Both tests are needed. "12,5" becomes "12.5" and is read whole, but "1.234,5" becomes
    // "1.234.5", where the number ends at the second point; the text then goes to the general
    // reader in its first form.
    if (ec == std::errc() && end == plain + text.size()) return x;
  }
  bool error = false;
  const double x = ParseFloatText(text, error);
  return error ? 0 : x;
}
// Parsed in 64 bits so that the range can be tested afterwards: "3000000000" is read, found above
// INT32_MAX and gives 0. Text left after the number, as in "12.5", gives 0 as well.
int32_t Int(std::string_view text) {
  const std::string_view t = TrimView(text);
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || v < INT32_MIN || v > INT32_MAX) return 0;
  return static_cast<int32_t>(v);
}

// The lines an object block has, gathered from the block's own layout: each knows its field.
struct TBlockLine {
  enum TKind : uint8_t { Floats, Flags, Taps, Real, Int, Starting } Kind;
  std::string Key;   // upper case
  std::string Name;  // as the writer writes it
  // Points into the result of the current object, and Kind alone tells its type, so every cast
  // must match the overload that added the line. It is valid as long as that result lives.
  void* Field;
  // Set by FillList, thus for lists alone. A single value that is missing from the block goes
  // unnoticed and keeps what the new result was made with.
  bool Seen = false;
  bool IsList() const { return Kind == Floats || Kind == Flags || Kind == Taps; }
};

// A visitor that reads nothing itself: the same walk that writes the lines for TWriter here notes
// the key, kind and address of each field. ObjectLine later looks the lines up by key. The number
// of decimals has no meaning for reading and is ignored.
class TBlockLayout {
 public:
  void Floats(const std::string& key, TLSReeks& a, int32_t) { Add(TBlockLine::Floats, key, &a); }
  void Flags(const std::string& key, std::vector<bool>& a) { Add(TBlockLine::Flags, key, &a); }
  void Taps(const std::string& key, TLSReeksVan<TTrapstandPaar>& a) { Add(TBlockLine::Taps, key, &a); }
  void Real(const std::string& key, double& x) { Add(TBlockLine::Real, key, &x); }
  void Int(const std::string& key, int32_t& x) { Add(TBlockLine::Int, key, &x); }
  void Starting(const std::string& key, bool& b) { Add(TBlockLine::Starting, key, &b); }
  std::vector<TBlockLine> Lines;

 private:
  void Add(TBlockLine::TKind kind, const std::string& key, void* field) {
    // The key is stored in upper case because Section turns the keys of the file into upper case
    // before they are compared.
    Lines.push_back({kind, AsciiUpperCase(key), key, field});
  }
};

// Reads one file into the network it is given. At most one object block is open at a time:
// current_ and layout_ belong together and are emptied together, and a null current_ makes
// ObjectLine pass over lines up to the next Shortcut.
class TReader {
 public:
  TReader(TNetwerk& net, const TSheet* sheet, TStringList& errors, TStringList& messages, std::uintmax_t fileBytes)
      : net_(net), sheet_(sheet), errors_(errors), messages_(messages), fileBytes_(fileBytes) {}

  // Returns bLS once the calculation code has been met, even if blocks were dropped or the file
  // was cut short, and bGeen if the code was not in the file.
  TBerekening Read(std::istream& in, const std::string& fileName) {
    fileName_ = fileName;
    std::string line;
    bool first = true;
    while (NextLine(in, line, first)) {
      std::string rest = line;
      const std::string token = AsciiUpperCase(ReadNextField(rest));
      Token(in, token);
      // Section stops at a tag and leaves it in pending_. That may be "[]" but also the header of
      // a next section when the closing line is missing, so it is treated as a token of its own.
      // That token can open a section that leaves a tag again, hence the loop.
      while (!pending_.empty()) {
        const std::string t = AsciiUpperCase(pending_);
        pending_.clear();
        Token(in, t);
      }
    }
    if (kind_ == bLS) {
      // The writer ends every file with the closing line of its last section: a file that
      // stops before it was cut short, and what it lacks is lost.
      if (!complete_ && !cutReported_)
        errors_.Add(Vertaal("Het resultaatbestand is onvolledig: het eindigt voor het einde van sectie") +
                    " [BRANCHES]; " + Vertaal("resultaten die daarna kwamen ontbreken") + ".");
      TLSNetwerkResult& r = *net_.LSResult;
      // The view starts at the last year: with 5 years the index is 4, and without years it is -1.
      // It can be set only here, since the years and the kind of sub-calculation come from the
      // file.
      if (net_.LSSubResultaat == sbLS || net_.LSSubResultaat == sbLSdual || net_.LSSubResultaat == sbLSperiode)
        r.ViewIndex = static_cast<int32_t>(r.Control.Jaren.size()) - 1;
      else if (net_.LSSubResultaat == sbLSprofiel)
        r.ViewIndex = -1;
      ClearResultColours(net_, bLS);
      NetworkLoadSummaryMessages(net_, sheet_, messages_);
    }
    return kind_;
  }

 private:
  bool GetLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    // Counted before the carriage return is removed, with one added for the line feed that getline
    // takes away, so the count stays in bytes of the file. StartBlock uses it to find what is
    // left.
    consumed_ += line.size() + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }

  void Decode(std::string& line) const {
    // Plain ASCII is the same in both encodings, so such lines, the long number lists among them,
    // skip the conversion.
    const bool ascii = std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) line = utf8_ ? RepairUtf8(line) : Cp1252ToUtf8(line);
  }

  // Used between sections, where empty lines and lines starting with "*" are skipped. Inside a
  // section the lines come straight from GetLine.
  bool NextLine(std::istream& in, std::string& line, bool& first) {
    while (GetLine(in, line)) {
      // A UTF-8 byte order mark on the very first line switches the whole file to UTF-8; without
      // it the text is taken as cp1252, the encoding the writer uses. The mark must go before
      // Decode and before the line is compared with the known tokens.
      if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) {
        utf8_ = true;
        line.erase(0, 3);
      }
      first = false;
      Decode(line);
      const std::string t = Trim(line);
      if (!t.empty() && t[0] != '*') return true;
    }
    return false;
  }

  void Token(std::istream& in, const std::string& token) {
    std::string code;
    GetCalculationKindFileCode(bLS, code);
    // These lines carry no data. "[]" arrives here as the pending tag of a closed section.
    if (token == "W7.15" || token == "RESULT" || token == "[]") return;
    if (token == AsciiUpperCase(code)) {
      kind_ = bLS;
      // Every network-loading result goes, the objects' as well as the network's: the file's
      // results must not mix with those of another run.
      FreeAllResults(net_, {bLS});
      // The objects' results have just been freed, so a Berekend line of any length may follow
      // again.
      objectResults_ = false;
      net_.Resultaten.Include(bLS);
      // Held by the network through a plain pointer. Option, Control and Result write through it
      // without a test, which is why their sections are read only after this point.
      net_.LSResult = new TLSNetwerkResult();
      return;
    }
    if (token == "[OPTIONS]" || token == "[CONTROL]" || token == "[RESULT]") {
      if (kind_ == bLS) Section(in, token);
      return;
    }
    if (token == "[NODES]" || token == "[ELEMENTS]" || token == "[BRANCHES]") {
      // Entered without the calculation code too. Section then reads up to the closing tag and
      // passes no line on to ObjectLine.
      Section(in, token);
      return;
    }
    errors_.Add(Vertaal("Onbekende gegevens:") + " " + token);
  }

  // Hands each "key=value" line to the method for its header until a tag or the end of the file.
  // Lines without "=" are skipped, and the key is compared without trimming.
  void Section(std::istream& in, const std::string& header) {
    std::string line;
    complete_ = false;
    while (GetLine(in, line)) {
      Decode(line);
      // Only a line whose first field is a tag ends the section: the field is taken apart
      // only then, not for every long list line.
      const std::size_t first = line.find_first_not_of(' ');
      std::string field;
      if (first != std::string::npos && line[first] == '[') {
        std::string rest = line;
        field = ReadNextField(rest);
      }
      if (!field.empty() && field[0] == '[') {
        // The last block of a section has no following Shortcut to close it, so its completeness
        // is tested here.
        EndBlock();
        // True after the last section alone: a section that follows sets it back to false on
        // entry.
        complete_ = header == "[BRANCHES]";
        pending_ = field;
        return;
      }
      const std::size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = AsciiUpperCase(line.substr(0, eq));
      // A view into line, which the next GetLine overwrites; whoever keeps the value must copy it,
      // as ObjectLine does with the shortcut.
      const std::string_view value = std::string_view(line).substr(eq + 1);
      if (header == "[OPTIONS]") Option(key, value);
      else if (header == "[CONTROL]") Control(key, value);
      else if (header == "[RESULT]") Result(key, value);
      else if (kind_ == bLS) ObjectLine(header, key, value);
    }
    // Reached when the file ends before a tag. The block being read is kept if all its lists were
    // there and dropped otherwise.
    EndBlock();
    errors_.Add(Vertaal("Het resultaatbestand eindigt voortijdig in sectie") + " " + header + "; " +
                Vertaal("resultaten die daarna kwamen ontbreken") + ".");
    // Keeps Read from adding its own message about the same cut.
    cutReported_ = true;
  }

  void Option(const std::string& key, std::string_view value) {
    TCalculationOptions& o = net_.LSResult->CalculationOptions;
    // Keys in upper case, matching the names WriteFile gives them; an option added there needs an
    // entry here to be read back. An unknown key is ignored and its field left as it was.
    static const std::map<std::string, double TCalculationOptions::*> fields{
        {"FREQUENTIE", &TCalculationOptions::Frequentie},
        {"WARMTEWEERSTAND", &TCalculationOptions::Wexa_WarmteWeerstand},
        {"KWHPRIJS", &TCalculationOptions::LS_PrijsKWhVerlies},
        {"KWPRIJS", &TCalculationOptions::LS_PrijsKWVerlies},
        {"BEDRIJFSTIJDBELASTING", &TCalculationOptions::LS_BedrijfstijdBelastingVerlies},
        {"BEDRIJFSTIJDOPWEKKING", &TCalculationOptions::LS_BedrijfstijdOpwekkingVerlies},
        {"RENTE", &TCalculationOptions::LS_NettoRente},
        {"UMIN", &TCalculationOptions::LS_Umin},
        {"UMAX", &TCalculationOptions::LS_Umax},
        {"MINIMALEBELASTING", &TCalculationOptions::LS_MinimaleBelasting},
        {"MINIMALEOPWEKKING", &TCalculationOptions::LS_MinimaleOpwekking}};
    if (const auto f = fields.find(key); f != fields.end()) o.*(f->second) = Real(value);
  }

  void Control(const std::string& key, std::string_view value) {
    TLSControl& c = net_.LSResult->Control;
    bool error = false;
    std::string_view body;
    std::size_t items = 0;
    if (key == "SUBBEREKENING") {
      // The code of a plain one-year run is empty.
      c.Soort = value.empty() ? sbLS : ParseSubCalculationFileCode(std::string(value));
      // The network holds the kind of sub-calculation as well, and Read chooses the view index by
      // that copy.
      net_.LSSubResultaat = c.Soort;
    } else if (key == "JAAR") {
      c.Jaar = Int(value);
    } else if (key == "PVPOTENTIEEL") {
      c.PVpotentieelSchalingsPercentage = Int(value);
    } else if (key == "LAADPUNTPOTENTIEEL") {
      c.LaadpuntpotentieelSchalingsPercentage = Int(value);
    } else if (key == "TRAPSTANDEN") {
      c.TrapstandenAanpassen = ParseBooleanWord(Trim(value), error);
    } else if (key == "OVONSTEKEN") {
      c.OVonsteken = ParseBooleanWord(Trim(value), error);
    } else if (key == "MOTORENSTARTEN") {
      c.MotorenStarten = ParseBooleanWord(Trim(value), error);
    } else if (key == "PROFIELTIJDEN") {
      if (ListBody(value, body, items)) {
        // The array gets its size first, because the items are stored by index.
        c.ProfielTijden.assign(items, 0.0);
        ForEachItem(body, items, [&](std::size_t i, std::string_view s) { c.ProfielTijden[i] = Real(s); });
      }
    } else if (key == "JAREN") {
      c.Jaren.clear();
      if (ListBody(value, body, items)) {
        c.Jaren.assign(items, 0);
        ForEachItem(body, items, [&](std::size_t i, std::string_view s) { c.Jaren[i] = Int(s); });
      }
    }
  }

  void Result(const std::string& key, std::string_view value) {
    std::string_view body;
    std::size_t items = 0;
    if (key == "BEREKEND" && ListBody(value, body, items)) {
      // The objects read before hold one entry per moment calculated then: another count
      // would leave them out of step with the network, and what the program saves of that
      // would not read again.
      if (objectResults_ && items != Moments()) {
        errors_.Add(Vertaal("Berekend overgeslagen: de resultaten van de objecten ervoor hebben een ander aantal "
                            "berekende momenten."));
        return;
      }
      std::vector<bool>& b = net_.LSResult->Berekend;
      // This sets the number of moments for all object blocks that follow. Anything but T or t
      // counts as not calculated, yet still takes its place in the list.
      b.assign(items, false);
      ForEachItem(body, items, [&](std::size_t i, std::string_view s) { b[i] = s == "T" || s == "t"; });
    }
  }

  std::size_t Moments() const { return net_.LSResult != nullptr ? net_.LSResult->Berekend.size() : 0; }

  // ---- Object blocks ----

  // The new result of the current object has the shape a run gives it (one entry per
  // calculated moment; the branch ends without deviations from the feeding node), and each of
  // its lists must be in the block with exactly that length: a list of another length would
  // leave entries that belong to no moment, or too few for the views that index them, and a
  // list that is not there would pass zeros off as results.

  // Why the list cannot fill its array, empty when it can: a list of another length than
  // the array, or a value that the array's single-precision entries cannot hold (it would
  // stand there as infinity, which no result is and no save writes).
  static constexpr const char* WrongLength = "overgeslagen: een lijst heeft niet één waarde per berekend moment.";
  // ObjectLine recognises this reason by its address, not its text, so FillList must return this
  // very constant. The closing colon is there because the key of the list is put behind it.
  static constexpr const char* OutOfRange = "overgeslagen: een lijst heeft een waarde buiten het bereik van een resultaat:";
  static const char* FillList(TBlockLine& l, std::string_view value) {
    std::string_view body;
    std::size_t items = 0;
    // A value without "[" gives no reason here, but the line stays unseen, so EndBlock drops the
    // block as incomplete.
    if (!ListBody(value, body, items)) return nullptr;
    switch (l.Kind) {
      case TBlockLine::Floats: {
        auto& a = *static_cast<TLSReeks*>(l.Field);
        // Tested before anything is stored, since the items are written by index into an array
        // that already has its size.
        if (items != a.size()) return WrongLength;
        bool held = true;
        ForEachItem(body, items, [&](std::size_t i, std::string_view s) {
          const double x = Real(s);
          // 1e39, for one, is a valid double but lies above the largest float, about 3.4e38. The
          // test is put this way round so that a NaN fails it as well. Entries stored before the
          // failure do not matter: the caller drops the whole result.
          if (std::fabs(x) <= std::numeric_limits<float>::max()) a[i] = static_cast<float>(x);
          else held = false;
        });
        if (!held) return OutOfRange;
        break;
      }
      case TBlockLine::Flags: {
        auto& a = *static_cast<std::vector<bool>*>(l.Field);
        if (items != a.size()) return WrongLength;
        ForEachItem(body, items, [&](std::size_t i, std::string_view s) { a[i] = s == "T" || s == "t"; });
        break;
      }
      // Leaves the tap positions alone, as ObjectLine handles the single values itself before it
      // gets here.
      default: {
        auto& a = *static_cast<TLSReeksVan<TTrapstandPaar>*>(l.Field);
        if (items != a.size()) return WrongLength;
        ForEachItem(body, items, [&](std::size_t i, std::string_view s) {
          const std::size_t comma = s.find(',');
          a[i][1] = Int(s.substr(0, comma));
          // "3,4" gives 3 and 4. With "3" there is no comma: the first part is then the whole item
          // and the second entry becomes 0.
          a[i][2] = comma == std::string_view::npos ? 0 : Int(s.substr(comma + 1));
        });
        break;
      }
    }
    l.Seen = true;
    return nullptr;
  }

  // what, when given, follows the reason as it stands (a key of the file).
  void Drop(const std::string& why, const std::string& what = {}) {
    if (current_ == nullptr) return;
    // The fields in layout_ point into the result that is freed here, so the layout must be
    // emptied before another line is looked up. With current_ null, the remaining lines of the
    // block are ignored.
    FreeObjectLS(current_);
    if (!why.empty())
      errors_.Add(Vertaal("Resultaten van") + " " + shortcut_ + " " + Vertaal(why.c_str()) + (what.empty() ? "" : " " + what));
    current_ = nullptr;
    layout_.Lines.clear();
  }

  // The static cast must match the kind code. Only the network-loading result is freed; results of
  // other calculations on the object are left alone.
  static void FreeObjectLS(TKardonObject* o) {
    switch (GetObjectKindCode(o)) {
      case okKnooppunt: FreeNodeResults(static_cast<TKnooppunt*>(o), {bLS}); break;
      case okElement: FreeElementResults(static_cast<TElement*>(o), {bLS}); break;
      case okTak: FreeBranchResults(static_cast<TTak*>(o), {bLS}); break;
      default: break;
    }
  }

  // Called at a new Shortcut, at a tag and at the end of the file. With no block open, as after
  // Drop, it has nothing to test.
  void EndBlock() {
    if (current_ != nullptr &&
        std::any_of(layout_.Lines.begin(), layout_.Lines.end(), [](const TBlockLine& l) { return l.IsList() && !l.Seen; }))
      Drop("overgeslagen: het blok is onvolledig.");
    current_ = nullptr;
    layout_.Lines.clear();
  }

  // The lines the object's kind has; its result made in the shape of a run.
  bool StartBlock(const std::string& header, TKardonObject* o) {
    const uint8_t kind = GetObjectKindCode(o);
    // Limited to INT32_MAX because the functions that make the results take a 32-bit count.
    const int32_t n = static_cast<int32_t>(std::min<std::size_t>(Moments(), INT32_MAX));
    // A first walk over empty results on the stack, just to count the lists. Its field pointers
    // end with this method, so nothing may be filled through this layout; layout_ gets its own
    // walk over the real result below.
    TBlockLayout layout;
    if (header == "[NODES]" && kind == okKnooppunt) {
      TLSKnoopResult probe;
      VisitVoltages(layout, probe, "", true);
    } else if (header == "[ELEMENTS]" && kind == okElement) {
      TLSElementResult probe;
      TLSKnoopResult behind;
      if (GetElementKindCode(static_cast<TElement*>(o)) == ekAansluiting) probe.Uachter = &behind;
      VisitElement(layout, probe, ElementLinesOf(*static_cast<TElement*>(o)));
    } else if (header == "[BRANCHES]" && kind == okTak) {
      TLSTakResult probe;
      TLSKnoopResult u1, u2;
      probe.U1 = &u1;
      probe.U2 = &u2;
      VisitBranch(layout, probe, GetBranchKindCode(static_cast<TTak*>(o)));
    } else {
      // An object that does not belong in this section gets no block, and its lines are passed
      // over without a message.
      return false;
    }
    // Each list of the block takes at least a byte per moment (its separators, its key) of what
    // is left of the file: a count the rest cannot hold is refused before anything is made for
    // it, so that what the reader holds stays within a small multiple of the file's size.
    const std::size_t lists = static_cast<std::size_t>(
        std::count_if(layout.Lines.begin(), layout.Lines.end(), [](const TBlockLine& l) { return l.IsList(); }));
    // consumed_ can come out one above the file size when the last line has no line feed. The
    // comparison keeps the unsigned subtraction from wrapping to a huge number.
    const std::uintmax_t left = fileBytes_ > consumed_ ? fileBytes_ - consumed_ : 0;
    // A node has 8 lists, so with 800 bytes left 100 moments are accepted and 101 refused.
    if (lists > 0 && static_cast<std::uintmax_t>(n) > left / lists) {
      errors_.Add(Vertaal("Resultaten van") + " " + shortcut_ + " " +
                  Vertaal("overgeslagen: de rest van het bestand kan geen") + " " + std::to_string(n) + " " +
                  Vertaal("berekende momenten bevatten."));
      return false;
    }
    layout_.Lines.clear();
    // From here on a Berekend line with another count is refused by Result.
    objectResults_ = true;
    switch (kind) {
      case okKnooppunt: VisitVoltages(layout_, *MaakLSKnoopResult(*static_cast<TKnooppunt*>(o), n), "", true); break;
      case okElement: {
        auto* e = static_cast<TElement*>(o);
        VisitElement(layout_, *MaakLSElementResult(*e, n), ElementLinesOf(*e));
        break;
      }
      default: {
        auto* b = static_cast<TTak*>(o);
        VisitBranch(layout_, *MaakLSTakResult(*b, n), GetBranchKindCode(b));
        break;
      }
    }
    return true;
  }

  void ObjectLine(const std::string& header, const std::string& key, std::string_view value) {
    if (key == "SHORTCUT") {
      // Must come before shortcut_ changes: if the previous block is incomplete, the message has
      // to name that object.
      EndBlock();
      shortcut_ = std::string(value);
      TKardonObject* o = FindObjectByReferenceCode(net_, shortcut_);
      // current_ was emptied by EndBlock, so it stays null when no block is started.
      if (StartBlock(header, o)) current_ = o;
      return;
    }
    if (current_ == nullptr) return;
    if (key == "NAAM") {
      std::string name;
      switch (GetObjectKindCode(current_)) {
        case okKnooppunt: name = static_cast<TKnooppunt*>(current_)->Naam; break;
        case okElement: name = static_cast<TElement*>(current_)->Naam; break;
        default: name = static_cast<TTak*>(current_)->Naam; break;
      }
      // Cut to the same length as in WriteHead. The comparison is exact, so a renamed object loses
      // its results rather than getting those of another one.
      if (value != Utf8Left(name, 25)) Drop("overgeslagen: de naam is anders dan in het netwerk.");
      return;
    }
    if (key == "ID") {
      if (value != GetObjectIDText(current_)) Drop("overgeslagen: de ID is anders dan in het netwerk.");
      return;
    }
    // The suffixes make the keys within a block unique, so the first match is the right one. A key
    // the object's kind does not have is ignored.
    for (TBlockLine& l : layout_.Lines) {
      if (l.Key != key) continue;
      switch (l.Kind) {
        case TBlockLine::Real: *static_cast<double*>(l.Field) = Real(value); break;
        case TBlockLine::Int: *static_cast<int32_t*>(l.Field) = Int(value); break;
        case TBlockLine::Starting: *static_cast<bool*>(l.Field) = TrimView(value) == "-1"; break;
        default:
          // The name is passed on in the writer's spelling, as Key is in upper case.
          if (const char* why = FillList(l, value)) Drop(why, why == OutOfRange ? l.Name : std::string());
          break;
      }
      return;
    }
  }

  TNetwerk& net_;
  const TSheet* sheet_;
  TStringList& errors_;
  TStringList& messages_;
  std::uintmax_t fileBytes_;
  // Bytes taken from the file so far, line ends included.
  std::uintmax_t consumed_ = 0;
  std::string fileName_;
  // The tag that ended the last section, still to be handled by Read; empty when there is none.
  std::string pending_;
  TBerekening kind_ = bGeen;
  bool utf8_ = false;
  bool complete_ = false;  // the last section read was the last one and it was closed
  bool cutReported_ = false;
  bool objectResults_ = false;  // an object's result has been made in the shape of Moments()
  TKardonObject* current_ = nullptr;
  TBlockLayout layout_;
  // The code as it stands in the file, kept for messages even if the object could not be used.
  std::string shortcut_;
};

// The first value of the results that is no finite number, as "object, key"; empty when
// there is none. The reader takes such a text as 0, so the file is not written with it.
class TFiniteCheck {
 public:
  // To be set before an object is visited, as Note puts it in front of the key.
  std::string Object;
  std::string Found;
  void Floats(std::string_view key, const TLSReeks& a, int32_t) {
    if (std::any_of(a.begin(), a.end(), [](float x) { return !std::isfinite(x); })) Note(key);
  }
  void Real(std::string_view key, double x) {
    if (!std::isfinite(x)) Note(key);
  }
  // Flags and whole numbers are finite by nature, but the visitor functions call these for any
  // visitor, so they must exist.
  void Flags(std::string_view, const std::vector<bool>&) {}
  void Int(std::string_view, int32_t) {}
  void Starting(std::string_view, bool) {}
  void Taps(std::string_view, const TLSReeksVan<TTrapstandPaar>&) {}

 private:
  void Note(std::string_view key) {
    // The first find stays; later ones in the same object do not replace it.
    if (Found.empty()) Found = Object + ", " + std::string(key);
  }
};

// Goes through the objects under the same conditions as WriteFile, so what is tested is what would
// be written. Once a value is found the remaining objects are not visited. A bad profile time
// gives "[CONTROL], Profieltijden".
std::string FirstNonFinite(const TNetwerk& net) {
  TFiniteCheck c;
  const TLSNetwerkResult& n = *net.LSResult;
  c.Object = "[CONTROL]";
  for (const double t : n.Control.ProfielTijden) c.Real("Profieltijden", t);
  for (const TKnooppunt* node : net.KnoopLijst) {
    if (node->Resultaten.Contains(bLS) && node->LSResult != nullptr && c.Found.empty()) {
      c.Object = DescribeObject(node, 8);
      VisitVoltages(c, *node->LSResult, "", true);
    }
    for (const TElement* e : node->ElementLijst)
      if (e->Resultaten.Contains(bLS) && e->LSResult != nullptr && c.Found.empty()) {
        c.Object = DescribeObject(e, 8);
        VisitElement(c, *e->LSResult, ElementLinesOf(*e));
      }
  }
  for (const TTak* b : net.TakLijst)
    if (b->Resultaten.Contains(bLS) && b->LSResult != nullptr && c.Found.empty()) {
      c.Object = DescribeObject(b, 8);
      VisitBranch(c, *b->LSResult, GetBranchKindCode(b));
    }
  return c.Found;
}

}  // namespace resultaatbestand_detail

// False when there is no result, when a value is not finite or when writing fails. A message is
// given for a value that is not finite and not for the other two, so melding may stay untouched on
// failure.
bool SaveResultFile(const TNetwerk& Netwerk, const std::string& FileName, std::string* melding) {
  if (Netwerk.LSResult == nullptr) return false;
  if (const std::string waarde = resultaatbestand_detail::FirstNonFinite(Netwerk); !waarde.empty()) {
    if (melding) *melding = Vertaal("De resultaten zijn niet opgeslagen: een waarde is geen getal") + ": " + waarde;
    return false;
  }
  try {
    ReplaceFileWith(PathFromUtf8(FileName), [&](int, const std::filesystem::path& temporary) {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      if (!out) throw std::runtime_error("cannot write");
      resultaatbestand_detail::WriteFile(out, Netwerk);
      // Data may still be in the buffer; without the flush, a full disk would go unseen by the
      // test that follows. The exception leaves the callback and ends in the catch below as false.
      out.flush();
      if (!out) throw std::runtime_error("cannot write");
    });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Changes the network in place. A file that cannot be opened leaves its results as they were, but
// once the calculation code is read the old network-loading results are gone, whatever follows.
TBerekening ReadResultFile(TNetwerk& Netwerk, const TSheet* Sheet, const std::string& FileName, TStringList& Errors,
                           TStringList& Messages) {
  const std::filesystem::path path = PathFromUtf8(FileName);
  std::ifstream in;
  // Binary, so that the bytes the reader counts can be compared with the file size; it strips the
  // carriage returns itself.
  if (FileExists(path)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    Errors.Add(Vertaal("Fout bij openen") + " " + FileName + ".");
    return bGeen;
  }
  try {
    const std::optional<std::uintmax_t> bytes = FileSizeBytes(path);
    // An unknown size becomes 0. StartBlock then sees nothing left in the file and refuses each
    // block that has lists and at least one moment.
    resultaatbestand_detail::TReader reader(Netwerk, Sheet, Errors, Messages, bytes.value_or(0));
    return reader.Read(in, FileName);
  } catch (const std::exception& e) {
    // What was read so far does not stand on its own: no half result stays behind.
    FreeAllResults(Netwerk, {bLS});
    Errors.Add(Vertaal("Fout bij het lezen van") + " " + FileName + ": " + e.what());
    return bGeen;
  }
}

}  // namespace wexa
