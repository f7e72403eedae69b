/*
 * Translates between a line of thirteen character fields and pairs of switch name and value.
 * Fields holds the layout as a table, and ViewLineLayout flattens it once into a list of used
 * positions that decoding and encoding both walk, which keeps the two directions in step. The
 * callers supply callbacks that set or get a value by name, so nothing here knows the view itself.
 */
#include "core/windows/main/weergaveregel.h"

#include <array>

#include "core/model/tokenizer.h"
#include "core/windows/main/instellingen.h"

namespace wexa {

namespace weergaveregel_detail {

// The switch of every position of each field; "" for a reserved position. A name ending in
// "#" is a digit position (the "#" is not part of the name).
const std::array<std::vector<std::string_view>, 13>& Fields() {
  // The place of a name in this table is the file format: inserting or removing one shifts every
  // later position of its field and changes the meaning of lines already saved. Empty names hold a
  // place and count in the field's length: field 8 is seven characters long, though only five are
  // used. Field 12 consists of a single reserved position.
  static const std::array<std::vector<std::string_view>, 13> fields = {{
      {"EditKnooppuntID", "EditKnooppuntUnom", "EditKnooppuntRailtype", "EditKnooppuntShort",
       "EditKnooppuntBijzonderheden", "EditKnooppuntNaam", "EditKnooppuntFasen", "EditKnooppuntBladen",
       "EditKnooppuntKlant"},
      {"EditTakNaam", "EditTakKabeldelen", "EditTakType", "EditTakTrafoUk", "EditTakInom", "EditTakKabelBelasting",
       "EditTakBijzonderheden", "EditTakKabelLengte", "EditTakTrafoTapstand", "EditTakTrafoTapOV", "EditTakShortType",
       "EditTakDunsteKabeldeel", "EditTakFasen", "EditTakVelden", "EditTakSnom", "EditTakTrafoSchakeling"},
      {"EditElementNaam", "EditElementType", "EditElementNom", "EditElementTrafoBelTapstand",
       "EditElementTrafoBelTapOV", "EditElementBijzonderheden", "EditElementRef", "EditElementTrafoBelSchakeling",
       "EditElementVeld", "EditElementVerbruikers", "EditElementFasen", "EditElementPIR", "EditElementHuisnummer",
       "EditElementAdres"},
      {"EditSecundairNaam", "EditSecundairType", "EditSecundairShortType", "EditSecundairInstelling",
       "EditSecundairBijzonderheden", "EditSecundairInstellingKort", "EditSecundairInom",
       "EditSecundairInstellingLang", "EditSecundairMetingen"},
      {"ResultKnooppuntID", "ResultKnooppuntRailtype", "ResultKnooppuntShort", "ResultKnooppuntBijzonderheden",
       "ResultKnooppuntNaam"},
      {"ResultTakNaam", "ResultTakKabeldelen", "ResultTakType", "ResultTakKabelBelasting", "ResultTakTrafoTapstand",
       "ResultTakTrafoTapOV", "ResultTakBijzonderheden", "ResultTakShortType", "ResultTakKabelLengte",
       "ResultTakVelden"},
      {"ResultElementNaam", "ResultElementType", "", "ResultElementTrafoBelTapstand", "ResultElementTrafoBelTapOV",
       "ResultElementBijzonderheden", "ResultElementVeld", "ResultElementVerbruikers"},
      {"ResultSecundairNaam", "ResultSecundairType", "ResultSecundairShortType", "ResultSecundairInstelling",
       "ResultSecundairBijzonderheden", "", ""},
      {"LFResultKnooppuntUmod", "LFResultKnooppuntUang", "LFResultKnooppuntReserve0", "LFResultKnooppuntVoorStartNa",
       "LFResultKnooppuntReserve1", "LFResultKnooppuntdU", "LFResultKnooppuntUpu", "", "IECResultKnooppuntSk2",
       "IECResultKnooppuntIk2", "IECResultKnooppuntIp", "IECResultKnooppuntZi", "IECResultKnooppuntIb", "", "",
       "FAResultKnooppuntU012", "FAResultKnooppuntUabc", "FAResultKnooppuntIk012", "FAResultKnooppuntIkabc",
       "FAResultKnooppuntUabcgekoppeld", "", "", "", "LF9ResultKnooppuntDetails", "", "", "", "",
       "WEXAResultKnooppuntIf", "WEXAResultKnooppuntUf", "WEXAResultKnooppuntUa", "WEXAResultKnooppuntIm",
       "WEXAResultKnooppuntT", "WEXAResultKnooppuntAanrakingsveiligheid", "", "", "LSResultKnooppuntUmodVolt",
       "LSResultKnooppuntUmodProcent", "LSResultKnooppuntVmodProcent", "LSResultKnooppuntWelke#",
       "LSResultKnooppuntHulp", "", "BResultKnooppuntF", "BResultKnooppuntD", "BResultKnooppuntPmj",
       "BResultKnooppuntP", "", "", "", "KRTResultKnooppuntTk", "KRTResultKnooppuntNetveiligheid", "", "", "",
       "SVResultKnooppuntdU", "SVResultKnooppuntZ", "SVResultKnooppuntOverigeFasen", "", "", ""},
      {"LFResultTakBelastinggraad", "LFResultTakImax", "LFResultTakP", "LFResultTakQ", "LFResultTakI", "LFResultTakS",
       "LFResultTakVoorStartNa", "LFResultTakReserve0", "LFResultTakPverlies", "LFResultTakImaxInom",
       "LFResultTakCos", "IECResultTakI", "IECResultTakImax", "IECResultTakIk2", "IECResultTakReserve0", "", "", "",
       "FAResultTakI012", "FAResultTakIabc", "FAResultTakI012max", "FAResultTakIabcmax", "FAResultTakIk012",
       "FAResultTakIkabc", "FAResultTakReserve0", "", "", "", "LF9ResultTakDetails", "", "", "", "", "",
       "LSResultTakI", "LSResultTakTrafoS", "LSResultTakPverlies", "LSResultTakBelastinggraad", "LSResultTakKosten",
       "BResultTakF", "BResultTakD", "BResultTakPmj", "BResultTakP", "", "", "", "KRTResultTakIItnom",
       "KRTResultTakIIt", "KRTResultTakIItprocent", "KRTResultTakKortsluitvastheid", "KRTResultTakTk",
       "KRTResultTakNetveiligheid", "KRTResultTakReserve3", "LSResultTakWelke#"},
      {"LFResultElementP", "LFResultElementQ", "LFResultElementI", "LFResultElementS", "LFResultElementCos",
       "LFResultElementBelastinggraad", "LFResultElementVoorStartNa", "", "IECResultElementI", "IECResultElementIb",
       "", "", "FAResultElementI012", "FAResultElementIabc", "FAResultElementIk012", "FAResultElementIkabc", "",
       "LF9ResultElementDetails", "", "", "WEXAResultElementAansluitingIf", "WEXAResultElementAansluitingUf",
       "WEXAResultElementAansluitingUa", "WEXAResultElementAansluitingIm", "WEXAResultElementAansluitingT",
       "WEXAResultElementAansluitingVoor", "WEXAResultElementAansluitingAchter",
       "WEXAResultElementAansluitingAanrakingsveiligheid", "LSResultElementI", "LSResultElementU",
       "LSResultElementWelke#", "", "BResultElementF", "BResultElementD", "BResultElementPmj", "BResultElementP",
       "BResultElementNGE", "", "", "", "KRTResultElementTk", "KRTResultElementNetveiligheid",
       "KRTResultElementIItnom", "KRTResultElementIIt", "KRTResultElementIItprocent",
       "KRTResultElementKortsluitvastheid", "", "", "", "SVResultElementdU", "SVResultElementZ",
       "SVResultElementOverigeFasen", "", "", ""},
      {""},
      {"ResultDecimaalBeperking#", "ResultZonderVermogensEenheid"},
  }};
  return fields;
}

}  // namespace weergaveregel_detail

const std::vector<TViewLinePosition>& ViewLineLayout() {
  // Built at the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const std::vector<TViewLinePosition> layout = [] {
    std::vector<TViewLinePosition> positions;
    const auto& fields = weergaveregel_detail::Fields();
    for (std::size_t f = 0; f < fields.size(); ++f) {
      for (std::size_t p = 0; p < fields[f].size(); ++p) {
        std::string_view name = fields[f][p];
        // A reserved position is left out but still counted by p: the third name of field 7 is
        // empty, so ResultElementTrafoBelTapstand gets position 4.
        if (name.empty()) continue;
        const bool digit = name.back() == '#';
        // Only the view is shortened; it still points into a string literal, so the layout may
        // keep it. "ResultDecimaalBeperking#" thus becomes field 13, position 1, without the "#"
        // and with Digit true.
        if (digit) name.remove_suffix(1);
        positions.push_back({static_cast<int>(f + 1), static_cast<int>(p + 1), name, digit});
      }
    }
    return positions;
  }();
  return layout;
}

int ViewLineFieldLength(int field) {
  const auto& fields = weergaveregel_detail::Fields();
  // Fields count from 1; a number outside 1..13 gives length 0 instead of an access outside the
  // table.
  if (field < 1 || field > static_cast<int>(fields.size())) return 0;
  return static_cast<int>(fields.at(static_cast<std::size_t>(field - 1)).size());
}

void DecodeViewLine(std::string_view line, const std::function<void(std::string_view, int)>& set) {
  std::array<std::string, 13> texts;
  // ReadNextField works on this copy and takes the fields off its front, so the thirteen calls
  // must run in order.
  std::string rest(line);
  for (std::string& text : texts) text = ReadNextField(rest);
  // The walk follows the layout and not the text: set is called for each switch even when the line
  // is empty, so no earlier value survives, and characters beyond a field's known length are
  // ignored. A first field "101" gives EditKnooppuntID 1, EditKnooppuntUnom 0,
  // EditKnooppuntRailtype 1 and 0 for the other six.
  for (const TViewLinePosition& p : ViewLineLayout()) {
    const std::string& text = texts.at(static_cast<std::size_t>(p.Field - 1));
    // A field shorter than the layout reads as "0" from its end on. The character then counts by
    // the kind of position: a "7" gives 7 at a digit position but 0 at a switch, where only "1"
    // means on.
    const char c = p.Position <= static_cast<int>(text.size()) ? text[static_cast<std::size_t>(p.Position - 1)] : '0';
    set(p.Switch, p.Digit ? (c >= '1' && c <= '9' ? c - '0' : 0) : (c == '1' ? 1 : 0));
  }
}

std::string EncodeViewLine(const std::function<int(std::string_view)>& get) {
  std::array<std::string, 13> texts;
  // Each field starts at its full length in zeros. That fills the reserved positions, which the
  // walk below does not visit, and makes sure that each position it writes exists.
  for (std::size_t f = 0; f < texts.size(); ++f)
    texts[f] = std::string(static_cast<std::size_t>(ViewLineFieldLength(static_cast<int>(f + 1))), '0');
  for (const TViewLinePosition& p : ViewLineLayout()) {
    // At a switch any value other than 0 is written as on; only digit positions keep the number.
    const int value = get(p.Switch);
    texts.at(static_cast<std::size_t>(p.Field - 1)).at(static_cast<std::size_t>(p.Position - 1)) =
        p.Digit ? SmallNumberDigit(value) : BooleanDigit(value != 0);
  }
  std::string line;
  // The blank goes before each field but the first, so none trails. With ResultDecimaalBeperking
  // at 2 and ResultZonderVermogensEenheid off, the line ends in " 0 20": the reserved field 12,
  // then field 13.
  for (std::size_t f = 0; f < texts.size(); ++f) {
    if (f > 0) line += ' ';
    line += texts[f];
  }
  return line;
}

}  // namespace wexa
