#include "core/calc/resultaatbestand.h"

#include <fstream>
#include <functional>
#include <map>
#include <string_view>

#include "core/calc/lsmeldingen.h"
#include "core/calc/lsverwerking.h"
#include "core/drawing/kleuren.h"
#include "core/engineering/teksthulp.h"
#include "core/fileformat/berekeningscodes.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/netwerkkopie.h"
#include "core/model/tokenizer.h"
#include "core/model/vrijgeven.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace resultaatbestand_detail {

// ---- Writing ----

class TWriter {
 public:
  explicit TWriter(std::ostream& out) : out_(out) {}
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
  void Floats(std::string_view key, const std::vector<float>& a, int32_t decimals) {
    std::string v = "[";
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (i > 0) v += ';';
      v += FormatFloatDecimals(decimals, false, a[i]);
    }
    Value(key, v + "]");
  }
  void Flags(std::string_view key, const std::vector<bool>& a) {
    std::string v = "[";
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (i > 0) v += ';';
      v += a[i] ? 'T' : 'F';
    }
    Value(key, v + "]");
  }

 private:
  std::ostream& out_;
};

void WriteVoltages(TWriter& w, const TLSKnoopResult& r, const std::string& suffix, bool extra) {
  w.Floats("Umin" + suffix, r.Umin, 2);
  w.Floats("dUmin" + suffix, r.dUmin, 1);
  w.Floats("dVmin" + suffix, r.dVmin, 1);
  if (extra) w.Floats("Uhmin" + suffix, r.Uhmin, 2);
  w.Floats("Umax" + suffix, r.Umax, 2);
  w.Floats("dUmax" + suffix, r.dUmax, 1);
  w.Floats("dVmax" + suffix, r.dVmax, 1);
  if (extra) w.Floats("Uhmax" + suffix, r.Uhmax, 2);
  w.Int("Onderspanning" + suffix, r.OnderspanningsAantal);
  w.Int("Overspanning" + suffix, r.OverspanningsAantal);
}

void WriteHead(TWriter& w, const TKardonObject* o, const std::string& name) {
  w.Value("Shortcut", GetObjectReferenceCode(o));
  w.Value("Naam", Utf8Left(name, 25));
  w.Value("ID", GetObjectIDText(o));
}

void WriteFile(std::ostream& out, const TNetwerk& net) {
  TWriter w(out);
  const TLSNetwerkResult& n = *net.LSResult;
  std::string code;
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
  w.Flags("Berekend", n.Berekend);
  w.Line("[]");
  w.Line("");
  w.Line("[NODES]");
  for (const TKnooppunt* node : net.KnoopLijst) {
    if (!node->Resultaten.Contains(bLS) || node->LSResult == nullptr) continue;
    WriteHead(w, node, node->Naam);
    WriteVoltages(w, *node->LSResult, "", true);
  }
  w.Line("[]");
  w.Line("");
  w.Line("[ELEMENTS]");
  for (const TKnooppunt* node : net.KnoopLijst)
    for (const TElement* e : node->ElementLijst) {
      if (!e->Resultaten.Contains(bLS) || e->LSResult == nullptr) continue;
      const TLSElementResult& r = *e->LSResult;
      const bool hc = GetElementKindCode(e) == ekAansluiting;
      const bool hcAccu = hc && static_cast<const TAansluiting*>(e)->Accu.Aanwezig;
      const bool accu = GetElementKindCode(e) == ekAccu || hcAccu;
      WriteHead(w, e, e->Naam);
      w.Floats("Imax", r.Imax, 1);
      if (hc) w.Floats("Ihmax", r.Ihmax, 1);
      if (hc) w.Floats("Pkabelverlies", r.Pkabelverlies, 0);
      if (hcAccu) w.Floats("Paccuinverterverlies", r.Paccuinverterverlies, 0);
      w.Floats("BelastinggraadMax", r.BelastinggraadMax, 0);
      w.Flags("OndervoedMax", r.OndervoedMax);
      w.Flags("OvervoedMax", r.OvervoedMax);
      w.Floats("Imin", r.Imin, 1);
      if (hc) w.Floats("Ihmin", r.Ihmin, 1);
      w.Floats("BelastinggraadMin", r.BelastinggraadMin, 0);
      w.Flags("OndervoedMin", r.OndervoedMin);
      w.Flags("OvervoedMin", r.OvervoedMin);
      w.Floats("Iaanymax", r.Iaanymax, 1);
      w.Floats("Ibanymax", r.Ibanymax, 1);
      w.Floats("Icanymax", r.Icanymax, 1);
      if (hc && r.Uachter != nullptr) WriteVoltages(w, *r.Uachter, "", true);
      w.Value("Starting", r.Starting ? "-1" : "0");
      if (accu) w.Floats("SoC", r.SoC, 0);
      if (hc) w.Real("Ekabelverlies", r.Ekabelverlies);
      if (accu) w.Real("Eaccuverlies", r.Eaccuinverterverlies);
      w.Real("Eopgenomen", r.Eopgenomen);
      w.Real("Egeleverd", r.Egeleverd);
    }
  w.Line("[]");
  w.Line("");
  w.Line("[BRANCHES]");
  for (const TTak* b : net.TakLijst) {
    if (!b->Resultaten.Contains(bLS) || b->LSResult == nullptr) continue;
    const TLSTakResult& r = *b->LSResult;
    const uint8_t kind = GetBranchKindCode(b);
    const bool cable = kind == tkKabel || kind == tkLink;
    const bool trafo = kind == tkTrafo || kind == tkSpecialTrafo;
    WriteHead(w, b, b->Naam);
    w.Floats("I1max", r.I1max, 1);
    w.Floats("I2max", r.I2max, 1);
    if (cable) w.Floats("I1hmax", r.I1hmax, 1);
    if (cable) w.Floats("I2hmax", r.I2hmax, 1);
    w.Floats("Smax", r.Smax, 2);
    w.Floats("Pverlies", r.Pverlies, 0);
    w.Floats("Pverlies_laag", r.Pverlies_laag, 0);
    w.Floats("BelastinggraadMax", r.BelastinggraadMax, 0);
    w.Flags("OndervoedMax", r.OndervoedMax);
    w.Flags("OvervoedMax", r.OvervoedMax);
    w.Floats("I1min", r.I1min, 1);
    w.Floats("I2min", r.I2min, 1);
    if (cable) w.Floats("I1hmin", r.I1hmin, 1);
    if (cable) w.Floats("I2hmin", r.I2hmin, 1);
    w.Floats("Smin", r.Smin, 2);
    w.Floats("BelastinggraadMin", r.BelastinggraadMin, 0);
    w.Flags("OndervoedMin", r.OndervoedMin);
    w.Flags("OvervoedMin", r.OvervoedMin);
    w.Floats("Iaanymax", r.Iaanymax, 1);
    w.Floats("Ibanymax", r.Ibanymax, 1);
    w.Floats("Icanymax", r.Icanymax, 1);
    if (r.U1 != nullptr) WriteVoltages(w, *r.U1, "1", cable);
    if (r.U2 != nullptr) WriteVoltages(w, *r.U2, "2", cable);
    w.Real("Everlies", r.Everlies);
    w.Real("Kinvestering", r.Kinvestering);
    w.Real("Kverlies", r.Kverlies);
    if (trafo) {
      list = "[";
      for (std::size_t i = 0; i < r.NieuweTrapstanden.size(); ++i)
        list += (i > 0 ? ";" : "") + std::to_string(r.NieuweTrapstanden[i][1]) + "," +
                std::to_string(r.NieuweTrapstanden[i][2]);
      w.Value("Trapstanden", list + "]");
    }
  }
  w.Line("[]");
}

// ---- Reading ----

// The items of a list value: between the first "[" and the closing "]"; without the closing
// "]" up to the last ";". False for a value without "[".
bool ListItems(const std::string& value, std::vector<std::string>& items) {
  items.clear();
  const std::size_t open = value.find('[');
  if (open == std::string::npos) return false;
  std::string body;
  const std::size_t close = value.find(']', open + 1);
  if (close != std::string::npos) {
    body = value.substr(open + 1, close - open - 1);
  } else {
    const std::size_t last = value.rfind(';');
    body = last != std::string::npos && last > open ? value.substr(open + 1, last - open - 1) : std::string();
    if (last == std::string::npos || last <= open) return true;
  }
  if (Trim(body).empty() && close != std::string::npos) return true;
  std::size_t start = 0;
  while (true) {
    const std::size_t semi = body.find(';', start);
    items.push_back(Trim(body.substr(start, semi == std::string::npos ? std::string::npos : semi - start)));
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
  return true;
}

double Real(const std::string& text) {
  bool error = false;
  const double x = ParseFloatText(Trim(text), error);
  return error ? 0 : x;
}
int32_t Int(const std::string& text) {
  const std::string t = Trim(text);
  try {
    std::size_t used = 0;
    const long v = std::stol(t, &used);
    if (used != t.size() || v < INT32_MIN || v > INT32_MAX) return 0;
    return static_cast<int32_t>(v);
  } catch (...) {
    return 0;
  }
}

class TReader {
 public:
  TReader(TNetwerk& net, const TSheet* sheet, TStringList& errors, TStringList& messages)
      : net_(net), sheet_(sheet), errors_(errors), messages_(messages) {}

  TBerekening Read(std::istream& in, const std::string& fileName) {
    fileName_ = fileName;
    std::string line;
    bool first = true;
    while (NextLine(in, line, first)) {
      std::string rest = line;
      const std::string token = AsciiUpperCase(ReadNextField(rest));
      Token(in, token);
      while (!pending_.empty()) {
        const std::string t = AsciiUpperCase(pending_);
        pending_.clear();
        Token(in, t);
      }
    }
    if (kind_ == bLS) {
      TLSNetwerkResult& r = *net_.LSResult;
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
  bool NextLine(std::istream& in, std::string& line, bool& first) {
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) {
        utf8_ = true;
        line.erase(0, 3);
      }
      first = false;
      line = utf8_ ? RepairUtf8(line) : Cp1252ToUtf8(line);
      const std::string t = Trim(line);
      if (!t.empty() && t[0] != '*') return true;
    }
    return false;
  }

  void Token(std::istream& in, const std::string& token) {
    std::string code;
    GetCalculationKindFileCode(bLS, code);
    if (token == "W7.15" || token == "RESULT" || token == "[]") return;
    if (token == AsciiUpperCase(code)) {
      kind_ = bLS;
      // Every network-loading result goes, the objects' as well as the network's: the file's
      // results must not mix with those of another run.
      FreeAllResults(net_, {bLS});
      net_.Resultaten.Include(bLS);
      net_.LSResult = new TLSNetwerkResult();
      return;
    }
    if (token == "[OPTIONS]" || token == "[CONTROL]" || token == "[RESULT]") {
      if (kind_ == bLS) Section(in, token);
      return;
    }
    if (token == "[NODES]" || token == "[ELEMENTS]" || token == "[BRANCHES]") {
      Section(in, token);
      return;
    }
    errors_.Add(Vertaal("Onbekende gegevens:") + " " + token);
  }

  void Section(std::istream& in, const std::string& header) {
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      line = utf8_ ? RepairUtf8(line) : Cp1252ToUtf8(line);
      std::string rest = line;
      const std::string field = ReadNextField(rest);
      if (!field.empty() && field[0] == '[') {
        EndBlock();
        pending_ = field;
        return;
      }
      const std::size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = AsciiUpperCase(line.substr(0, eq));
      const std::string value = line.substr(eq + 1);
      if (header == "[OPTIONS]") Option(key, value);
      else if (header == "[CONTROL]") Control(key, value);
      else if (header == "[RESULT]") Result(key, value);
      else if (kind_ == bLS) ObjectLine(header, key, value);
    }
    EndBlock();
  }

  void Option(const std::string& key, const std::string& value) {
    TCalculationOptions& o = net_.LSResult->CalculationOptions;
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

  void Control(const std::string& key, const std::string& value) {
    TLSControl& c = net_.LSResult->Control;
    bool error = false;
    std::vector<std::string> items;
    if (key == "SUBBEREKENING") {
      // The code of a plain one-year run is empty.
      c.Soort = value.empty() ? sbLS : ParseSubCalculationFileCode(value);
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
      if (ListItems(value, items)) {
        c.ProfielTijden.clear();
        for (const std::string& s : items) c.ProfielTijden.push_back(Real(s));
      }
    } else if (key == "JAREN") {
      c.Jaren.clear();
      if (ListItems(value, items))
        for (const std::string& s : items) c.Jaren.push_back(Int(s));
    }
  }

  void Result(const std::string& key, const std::string& value) {
    std::vector<std::string> items;
    if (key == "BEREKEND" && ListItems(value, items)) {
      std::vector<bool>& b = net_.LSResult->Berekend;
      b.clear();
      for (const std::string& s : items) b.push_back(s == "T" || s == "t");
    }
  }

  std::size_t Moments() const { return net_.LSResult != nullptr ? net_.LSResult->Berekend.size() : 0; }

  // ---- Object blocks ----

  // The new result of the current object has the shape a run gives it (one entry per
  // calculated moment; the branch ends without deviations from the feeding node), and a list
  // must have exactly that length: a list of another length would leave entries that belong to
  // no moment, or too few for the views that index them.

  void Floats(std::vector<float>& a, const std::string& value, bool& bad) {
    std::vector<std::string> items;
    if (!ListItems(value, items)) return;
    if (items.size() != a.size()) {
      bad = true;
      return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) a[i] = static_cast<float>(Real(items[i]));
  }
  void Flags(std::vector<bool>& a, const std::string& value, bool& bad) {
    std::vector<std::string> items;
    if (!ListItems(value, items)) return;
    if (items.size() != a.size()) {
      bad = true;
      return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) a[i] = items[i] == "T" || items[i] == "t";
  }
  void Taps(std::vector<TTrapstandPaar>& a, const std::string& value, bool& bad) {
    std::vector<std::string> items;
    if (!ListItems(value, items)) return;
    if (items.size() != a.size()) {
      bad = true;
      return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::size_t comma = items[i].find(',');
      a[i][1] = Int(items[i].substr(0, comma));
      a[i][2] = comma == std::string::npos ? 0 : Int(items[i].substr(comma + 1));
    }
  }

  void VoltageKey(TLSKnoopResult* r, const std::string& key, const std::string& value, bool& bad, bool& known) {
    known = true;
    if (r == nullptr) return;
    if (key == "UMIN") Floats(r->Umin, value, bad);
    else if (key == "DUMIN") Floats(r->dUmin, value, bad);
    else if (key == "DVMIN") Floats(r->dVmin, value, bad);
    else if (key == "UHMIN") Floats(r->Uhmin, value, bad);
    else if (key == "UMAX") Floats(r->Umax, value, bad);
    else if (key == "DUMAX") Floats(r->dUmax, value, bad);
    else if (key == "DVMAX") Floats(r->dVmax, value, bad);
    else if (key == "UHMAX") Floats(r->Uhmax, value, bad);
    else if (key == "ONDERSPANNING") r->OnderspanningsAantal = Int(value);
    else if (key == "OVERSPANNING") r->OverspanningsAantal = Int(value);
    else known = false;
  }

  void ElementKey(TLSElementResult& r, const std::string& key, const std::string& value, bool& bad) {
    static const std::map<std::string, std::vector<float> TLSElementResult::*> floats{
        {"IMAX", &TLSElementResult::Imax},
        {"IHMAX", &TLSElementResult::Ihmax},
        {"PKABELVERLIES", &TLSElementResult::Pkabelverlies},
        {"PACCUINVERTERVERLIES", &TLSElementResult::Paccuinverterverlies},
        {"BELASTINGGRAADMAX", &TLSElementResult::BelastinggraadMax},
        {"IMIN", &TLSElementResult::Imin},
        {"IHMIN", &TLSElementResult::Ihmin},
        {"BELASTINGGRAADMIN", &TLSElementResult::BelastinggraadMin},
        {"IAANYMAX", &TLSElementResult::Iaanymax},
        {"IBANYMAX", &TLSElementResult::Ibanymax},
        {"ICANYMAX", &TLSElementResult::Icanymax},
        {"SOC", &TLSElementResult::SoC}};
    static const std::map<std::string, std::vector<bool> TLSElementResult::*> flags{
        {"ONDERVOEDMAX", &TLSElementResult::OndervoedMax},
        {"OVERVOEDMAX", &TLSElementResult::OvervoedMax},
        {"ONDERVOEDMIN", &TLSElementResult::OndervoedMin},
        {"OVERVOEDMIN", &TLSElementResult::OvervoedMin}};
    static const std::map<std::string, double TLSElementResult::*> reals{
        {"EKABELVERLIES", &TLSElementResult::Ekabelverlies},
        {"EACCUVERLIES", &TLSElementResult::Eaccuinverterverlies},
        {"EOPGENOMEN", &TLSElementResult::Eopgenomen},
        {"EGELEVERD", &TLSElementResult::Egeleverd}};
    if (const auto f = floats.find(key); f != floats.end()) return Floats(r.*(f->second), value, bad);
    if (const auto f = flags.find(key); f != flags.end()) return Flags(r.*(f->second), value, bad);
    if (const auto f = reals.find(key); f != reals.end()) {
      r.*(f->second) = Real(value);
      return;
    }
    if (key == "STARTING") {
      r.Starting = Trim(value) == "-1";
      return;
    }
    bool known = false;
    VoltageKey(r.Uachter, key, value, bad, known);
  }

  void BranchKey(TLSTakResult& r, const std::string& key, const std::string& value, bool& bad) {
    static const std::map<std::string, std::vector<float> TLSTakResult::*> floats{
        {"I1MAX", &TLSTakResult::I1max},   {"I2MAX", &TLSTakResult::I2max},
        {"I1HMAX", &TLSTakResult::I1hmax}, {"I2HMAX", &TLSTakResult::I2hmax},
        {"SMAX", &TLSTakResult::Smax},     {"PVERLIES", &TLSTakResult::Pverlies},
        {"PVERLIES_LAAG", &TLSTakResult::Pverlies_laag}, {"BELASTINGGRAADMAX", &TLSTakResult::BelastinggraadMax},
        {"I1MIN", &TLSTakResult::I1min},   {"I2MIN", &TLSTakResult::I2min},
        {"I1HMIN", &TLSTakResult::I1hmin}, {"I2HMIN", &TLSTakResult::I2hmin},
        {"SMIN", &TLSTakResult::Smin},     {"BELASTINGGRAADMIN", &TLSTakResult::BelastinggraadMin},
        {"IAANYMAX", &TLSTakResult::Iaanymax}, {"IBANYMAX", &TLSTakResult::Ibanymax},
        {"ICANYMAX", &TLSTakResult::Icanymax}};
    static const std::map<std::string, std::vector<bool> TLSTakResult::*> flags{
        {"ONDERVOEDMAX", &TLSTakResult::OndervoedMax},
        {"OVERVOEDMAX", &TLSTakResult::OvervoedMax},
        {"ONDERVOEDMIN", &TLSTakResult::OndervoedMin},
        {"OVERVOEDMIN", &TLSTakResult::OvervoedMin}};
    if (const auto f = floats.find(key); f != floats.end()) return Floats(r.*(f->second), value, bad);
    if (const auto f = flags.find(key); f != flags.end()) return Flags(r.*(f->second), value, bad);
    if (key == "EVERLIES") r.Everlies = Real(value);
    else if (key == "KINVESTERING") r.Kinvestering = Real(value);
    else if (key == "KVERLIES") r.Kverlies = Real(value);
    else if (key == "TRAPSTANDEN") Taps(r.NieuweTrapstanden, value, bad);
    else if (!key.empty() && (key.back() == '1' || key.back() == '2')) {
      bool known = false;
      VoltageKey(key.back() == '1' ? r.U1 : r.U2, key.substr(0, key.size() - 1), value, bad, known);
    }
  }

  void Drop(const std::string& why) {
    if (current_ == nullptr) return;
    FreeObjectLS(current_);
    if (!why.empty()) errors_.Add(Vertaal("Resultaten van") + " " + shortcut_ + " " + Vertaal(why.c_str()));
    current_ = nullptr;
  }

  static void FreeObjectLS(TKardonObject* o) {
    switch (GetObjectKindCode(o)) {
      case okKnooppunt: FreeNodeResults(static_cast<TKnooppunt*>(o), {bLS}); break;
      case okElement: FreeElementResults(static_cast<TElement*>(o), {bLS}); break;
      case okTak: FreeBranchResults(static_cast<TTak*>(o), {bLS}); break;
      default: break;
    }
  }

  void EndBlock() { current_ = nullptr; }

  void ObjectLine(const std::string& header, const std::string& key, const std::string& value) {
    if (key == "SHORTCUT") {
      current_ = nullptr;
      shortcut_ = value;
      TKardonObject* o = FindObjectByReferenceCode(net_, value);
      const uint8_t kind = GetObjectKindCode(o);
      const int32_t n = static_cast<int32_t>(Moments());
      if (header == "[NODES]" && kind == okKnooppunt) {
        MaakLSKnoopResult(*static_cast<TKnooppunt*>(o), n);
      } else if (header == "[ELEMENTS]" && kind == okElement) {
        MaakLSElementResult(*static_cast<TElement*>(o), n);
      } else if (header == "[BRANCHES]" && kind == okTak) {
        MaakLSTakResult(*static_cast<TTak*>(o), n);
      } else {
        return;
      }
      current_ = o;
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
      if (value != Utf8Left(name, 25)) Drop("overgeslagen: de naam is anders dan in het netwerk.");
      return;
    }
    if (key == "ID") {
      if (value != GetObjectIDText(current_)) Drop("overgeslagen: de ID is anders dan in het netwerk.");
      return;
    }
    bool bad = false;
    switch (GetObjectKindCode(current_)) {
      case okKnooppunt: {
        bool known = false;
        VoltageKey(static_cast<TKnooppunt*>(current_)->LSResult, key, value, bad, known);
        break;
      }
      case okElement: ElementKey(*static_cast<TElement*>(current_)->LSResult, key, value, bad); break;
      default: BranchKey(*static_cast<TTak*>(current_)->LSResult, key, value, bad); break;
    }
    if (bad) Drop("overgeslagen: een lijst heeft niet één waarde per berekend moment.");
  }

  TNetwerk& net_;
  const TSheet* sheet_;
  TStringList& errors_;
  TStringList& messages_;
  std::string fileName_;
  std::string pending_;
  TBerekening kind_ = bGeen;
  bool utf8_ = false;
  TKardonObject* current_ = nullptr;
  std::string shortcut_;
};

}  // namespace resultaatbestand_detail

bool SaveResultFile(const TNetwerk& Netwerk, const std::string& FileName) {
  if (Netwerk.LSResult == nullptr) return false;
  try {
    ReplaceFileWith(PathFromUtf8(FileName), [&](int, const std::filesystem::path& temporary) {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      if (!out) throw std::runtime_error("cannot write");
      resultaatbestand_detail::WriteFile(out, Netwerk);
      out.flush();
      if (!out) throw std::runtime_error("cannot write");
    });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TBerekening ReadResultFile(TNetwerk& Netwerk, const TSheet* Sheet, const std::string& FileName, TStringList& Errors,
                           TStringList& Messages) {
  const std::filesystem::path path = PathFromUtf8(FileName);
  std::ifstream in;
  if (FileExists(path)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    Errors.Add(Vertaal("Fout bij openen") + " " + FileName + ".");
    return bGeen;
  }
  try {
    resultaatbestand_detail::TReader reader(Netwerk, Sheet, Errors, Messages);
    return reader.Read(in, FileName);
  } catch (const std::exception& e) {
    // What was read so far does not stand on its own: no half result stays behind.
    FreeAllResults(Netwerk, {bLS});
    Errors.Add(Vertaal("Fout bij het lezen van") + " " + FileName + ": " + e.what());
    return bGeen;
  }
}

}  // namespace wexa
