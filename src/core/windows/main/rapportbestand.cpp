/*
 * Turns report definitions into lines of attribute numbers and back. Reading goes from an ini
 * section to ParseReportLine, which cuts a line into fields and hands them to the one-letter or
 * the two-letter reader; both append to the lists of the same TReport, which then goes into
 * UserReports. Writing passes over UserReports, makes each line from the two-letter table alone
 * and leaves the files to WriteDefinitionFiles. A line in the one-letter form is therefore read
 * but comes out in the two-letter form: "K:A" becomes "CA:161 ".
 */
#include "core/windows/main/rapportbestand.h"

#include <unistd.h>

#include <map>
#include <memory>
#include <vector>

#include "core/attributes/rapportdefinities.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/tokenizer.h"
#include "core/windows/main/definitiebestanden.h"
#include "core/windows/main/instellingen.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace rapportbestand_detail {

// Couples a field's code with the list it fills. Reader and writer share the table, so a list
// without an entry here is neither read in this form nor written.
struct TCodeOfList {
  const char* Code;
  TAttribuutObject List;
};

// The two-letter codes in the order the writer writes them.
constexpr TCodeOfList TwoLetterCodes[] = {
    {"ND", aoKnooppunt},   {"LN", aoVerbinding},      {"LK", aoLink},          {"CA", aoKabel},
    {"TR", aoTrafo},       {"ST", aoSpecialTrafo},    {"CL", aoSmoorspoel},    {"3W", aoDwTrafo},
    {"SR", aoNetvoeding},  {"SG", aoSyngen},          {"SM", aoSynMot},        {"AG", aoAsyngen},
    {"AM", aoAsynmot},     {"MG", aoAsynmotGroep},    {"LD", aoBelasting},     {"TL", aoTrafoBel},
    {"CP", aoCondensator}, {"SC", aoSpoel},           {"ZZ", aoNulTrafo},      {"WT", aoWindturbine},
    {"HM", aoAansluiting}, {"AC", aoAccu},            {"PV", aoPV},            {"BH", aoGedrag},
    {"GR", aoGroei},       {"PT", aoPatroon},         {"TX", aoTekst},         {"FR", aoKader},
    {"LS", aoLastschakelaar}, {"FS", aoSmeltveiligheid}, {"CB", aoVermogenschakelaar}, {"IN", aoVerklikker},
    {"MF", aoMeetveld}};

// A run of character codes From..To giving the numbers First, First + 1, ...
struct TLegacyRange {
  uint8_t From;
  uint8_t To;
  int16_t First;
};

// A letter of the one-letter form, its list and the character ranges it knows. LegacyNumber takes
// the first range that fits, so ranges of one letter should not overlap.
struct TLegacyCode {
  char Code;
  TAttribuutObject List;
  std::vector<TLegacyRange> Ranges;
};

// The table is built on the first call and kept for the run. Letters with an empty range list
// still count as known: each of their characters gives 0 and so still lengthens the list.
const std::vector<TLegacyCode>& LegacyReportCodes() {
  static const std::vector<TLegacyRange> element = {{48, 48, 131}, {49, 51, 101}, {52, 55, 105}, {85, 85, 132},
                                                    {94, 94, 109}, {160, 163, 221}, {227, 228, 201}};
  // Takes the shared base by value, so adding a letter's own ranges leaves element and branchHead
  // as they are for the next letter.
  auto with = [](std::vector<TLegacyRange> base, std::initializer_list<TLegacyRange> more) {
    base.insert(base.end(), more);
    return base;
  };
  // Ranges shared by the letters I, K, T, W and S; element serves V, U, A, M, B, R, Z and H. A
  // change in either reaches each of those letters.
  static const std::vector<TLegacyRange> branchHead = {{40, 40, 103}, {41, 41, 108}, {49, 50, 101},
                                                       {51, 53, 104}, {54, 56, 109}, {62, 62, 113}, {94, 94, 114}};
  static const std::vector<TLegacyCode> codes = {
      {'N', aoKnooppunt, {{49, 50, 101}, {51, 51, 104}, {52, 52, 111}, {53, 53, 103}, {54, 54, 105}, {65, 65, 112},
                          {66, 73, 121}, {75, 76, 114}, {94, 94, 106}, {160, 177, 271}, {179, 191, 289},
                          {222, 222, 208}, {223, 223, 207}, {224, 229, 201}, {230, 238, 241}, {239, 240, 261},
                          {243, 254, 221}}},
      {'L', aoVerbinding, {}},
      {'I', aoLink, with(branchHead, {{67, 72, 141}, {160, 169, 221}})},
      {'K', aoKabel, with(branchHead, {{57, 57, 141}, {59, 59, 142}, {65, 65, 161}, {67, 72, 143}, {75, 76, 149},
                                       {97, 97, 171}, {110, 110, 172}, {113, 115, 194}, {117, 118, 192},
                                       {119, 119, 191}, {120, 122, 197}, {160, 169, 221}, {224, 227, 201},
                                       {230, 231, 209}, {235, 237, 206}, {241, 241, 241}, {243, 249, 251}})},
      {'T', aoTrafo, with(branchHead, {{68, 72, 142}, {73, 73, 141}, {74, 76, 147}, {97, 97, 161}, {99, 101, 163},
                                       {110, 110, 162}, {160, 170, 221}, {224, 227, 201}, {228, 228, 209},
                                       {231, 231, 210}, {234, 237, 205}, {245, 249, 253}})},
      {'W', aoSpecialTrafo,
       with(branchHead, {{68, 72, 142}, {73, 73, 141}, {74, 76, 147}, {84, 85, 150}, {97, 97, 161}, {99, 101, 164},
                         {110, 110, 163}, {122, 122, 162}, {160, 170, 221}, {224, 227, 201}, {228, 228, 209},
                         {231, 231, 210}, {234, 237, 205}, {245, 249, 253}})},
      {'S', aoSmoorspoel, with(branchHead, {{97, 97, 151}, {99, 100, 153}, {109, 109, 164}, {110, 110, 152},
                                            {160, 169, 221}, {225, 227, 202}, {231, 231, 210}, {235, 237, 206},
                                            {245, 249, 253}})},
      {'D', aoDwTrafo, {}},
      {'V', aoNetvoeding, with(element, {{66, 66, 144}, {70, 72, 161}, {75, 75, 149}})},
      {'U', aoSyngen, with(element, {{65, 65, 144}, {66, 66, 141}, {67, 67, 145}, {69, 69, 146}, {73, 73, 147},
                                     {97, 99, 161}})},
      {'Y', aoSynMot, {}},
      {'A', aoAsyngen, with(element, {{65, 65, 141}, {97, 99, 161}})},
      {'M', aoAsynmot, with(element, {{65, 65, 141}, {66, 66, 143}, {97, 99, 161}})},
      {'Q', aoAsynmotGroep, {}},
      {'B', aoBelasting, with(element, {{65, 69, 151}, {72, 72, 156}})},
      {'F', aoTrafoBel, {}},
      {'R', aoCondensator, with(element, {{66, 66, 141}})},
      {'P', aoSpoel, {}},
      {'Z', aoNulTrafo, with(element, {{97, 97, 161}})},
      {'J', aoWindturbine, {}},
      {'H', aoAansluiting, with(element, {{65, 65, 141}, {72, 80, 143}, {97, 98, 161}, {103, 104, 171},
                                          {106, 108, 181}, {114, 115, 186}, {116, 117, 191}, {164, 165, 225},
                                          {230, 238, 241}, {239, 240, 261}, {245, 247, 263}, {249, 249, 266}})},
      {'G', aoGedrag, {}},
      {'E', aoPatroon, {}},
      {'X', aoTekst, {{49, 49, 101}, {65, 66, 102}}},
      {'#', aoLastschakelaar, {}},
      {'$', aoSmeltveiligheid, {{48, 48, 131}, {49, 52, 101}, {53, 53, 109}, {54, 54, 105}, {55, 55, 111},
                                {56, 57, 106}, {94, 94, 110}, {97, 98, 161}}},
      {'<', aoVermogenschakelaar, {{48, 48, 131}, {49, 52, 101}, {53, 53, 109}, {54, 54, 105}, {55, 55, 111},
                                   {56, 57, 106}, {94, 94, 110}, {97, 98, 171}, {110, 111, 291}}},
      {'>', aoVerklikker, {}},
  };
  return codes;
}

// From and To both belong to the range. For K the character F (70) falls in {67, 72, 143} and
// gives 143 + 3 = 146; a character outside the ranges gives 0.
int32_t LegacyNumber(const TLegacyCode& code, int character) {
  for (const TLegacyRange& r : code.Ranges)
    if (character >= r.From && character <= r.To) return r.First + (character - r.From);
  return 0;
}

// The one-letter form: one character per attribute, each character's code page value (1 to
// 255) looked up in the letter's table.
void AppendLegacyCodes(TReport& report, char letter, std::string_view characters) {
  for (const TLegacyCode& code : LegacyReportCodes()) {
    if (code.Code != letter) continue;
    std::size_t i = 0;
    while (i < characters.size()) {
      const std::size_t start = i;
      // Steps by whole UTF-8 characters, since the tables are keyed by code page values: a
      // character above 127 takes several bytes in the text but one byte as a key.
      i = Utf8NextBoundary(characters, i);
      std::size_t replaced = 0;
      const std::string one = Utf8ToCp1252(characters.substr(start, i - start), &replaced);
      if (one.size() != 1 || replaced != 0) continue;  // a character the code page lacks
      const int value = static_cast<uint8_t>(one[0]);
      if (value >= 1 && value <= 255) report.Lijst(code.List).push_back(LegacyNumber(code, value));
    }
    return;
  }
}

// Cuts at commas; a part that is not an integer is skipped while the parts round it still count.
// The code must already be in capitals, as ParseReportLine makes it.
void AppendNumberList(TReport& report, std::string_view code, std::string_view numbers) {
  for (const TCodeOfList& c : TwoLetterCodes) {
    if (code != c.Code) continue;
    std::size_t start = 0;
    // For "12,7" the parts start at 0 and 3; after the last part start becomes 5, past the size of
    // 4, which ends the loop.
    while (start <= numbers.size()) {
      std::size_t end = numbers.find(',', start);
      if (end == std::string_view::npos) end = numbers.size();
      const std::string_view part = numbers.substr(start, end - start);
      int32_t n = 0;
      if (IsIntegerText(part) && TryParseIntegerText(part, n)) report.Lijst(c.List).push_back(n);
      start = end + 1;
    }
    return;
  }
}


}  // namespace rapportbestand_detail

void ParseReportLine(TReport& report, std::string_view line) {
  using namespace rapportbestand_detail;
  // A copy, because ReadNextField shortens rest by the field it returns; the loop stops at the
  // first blank field.
  std::string rest(line);
  while (true) {
    std::string field = ReadNextField(rest);
    if (IsBlankText(field)) break;
    if (field.size() > 2 && field[1] == ':') {
      // Only the letter is made upper case. The characters after it must keep their case, as the
      // tables tell them apart: for K, A gives 161 and a gives 171.
      char letter = field[0];
      if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
      field.erase(0, 2);
      AppendLegacyCodes(report, letter, field);
    }
    if (field.size() > 3 && field[2] == ':') {
      const std::string code = AsciiUpperCase(field.substr(0, 2));
      AppendNumberList(report, code, std::string_view(field).substr(3));
    }
  }
}

std::string JoinIntegers(std::span<const int32_t> numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(numbers[i]);
  }
  return text;
}

// Goes by the table's order, not by the order in which a line was read, so two definitions with
// equal lists give equal lines.
std::string FormatReportLine(const TReport& report) {
  using namespace rapportbestand_detail;
  std::string line;
  for (const TCodeOfList& c : TwoLetterCodes) {
    const std::vector<int32_t>& list = report.Lijst(c.List);
    if (!list.empty()) line += std::string(c.Code) + ":" + JoinIntegers(list) + " ";
  }
  return line;
}

void ReadReportsSection(const TMemIniFile& ini, const std::string& fileName, bool readOnly) {
  TStringList keys;
  ini.ReadSection("Reports", keys);
  for (int i = 0; i < keys.Count(); ++i) {
    if (keys[i].empty()) continue;
    // FreeReport runs as the deleter if parsing throws; release hands the report to UserReports
    // once it is complete.
    std::unique_ptr<TReport, void (*)(TReport*)> report(CreateReport(), &FreeReport);
    report->ReadOnly = readOnly;
    report->ReportFileNaam = fileName;
    report->Naam = keys[i];
    // Both names start equal. Naam may change later, while GelezenNaam keeps the key under which
    // the definition was read; WriteReportsFiles passes on both.
    report->GelezenNaam = keys[i];
    ParseReportLine(*report, ini.ReadString("Reports", keys[i], ""));
    UserReports.push_back(report.release());
  }
}

// An exception becomes a line in SettingsMessages instead of reaching the caller; reports pushed
// from this file before it stay in UserReports.
void ReadReportsFile(const std::string& fileName) {
  if (!FileExists(PathFromUtf8(fileName))) return;
  try {
    if (const std::unique_ptr<TMemIniFile> ini = ReadSettingsFile(fileName))
      ReadReportsSection(*ini, fileName, IsReadOnlyDefinitionFile(fileName));
  } catch (const std::exception& e) {
    SettingsMessages.Add(e.what());
  }
}

// Collects first, then writes with one call. The entries point at strings inside the reports, so
// the reports must stay alive until that call returns. No line is made for a deleted report.
bool WriteReportsFiles(TStringList& errors, TStringList& lacking) {
  std::vector<TDefinitieInBestand> definities;
  for (TReport* report : UserReports)
    if (report != nullptr)
      definities.push_back({report->ReadOnly, report->Deleted, &report->ReportFileNaam, &report->GelezenNaam,
                            &report->Naam, report->Deleted ? std::string() : FormatReportLine(*report)});
  return WriteDefinitionFiles(definities, "Reports", StartFolder + std::string(ProductName) + "Reports.ini", errors, lacking);
}

}  // namespace wexa
