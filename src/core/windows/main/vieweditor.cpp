#include "core/windows/main/vieweditor.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/drawing/weergave.h"
#include "platform/vertaal.h"

namespace wexa {

namespace vieweditor_detail {

constexpr bool E = false, R = true;  // edit mode, result mode
constexpr bool V = true;             // hidden
constexpr TViewVakSoort X = TViewVakSoort::Vinkje, Prd = TViewVakSoort::Periode, N = TViewVakSoort::Niveau;

// The three switchgear setting boxes, which exclude one another, in the order they are set.
constexpr const char* Instellingen[] = {"EditSecundairInstelling", "EditSecundairInstellingKort",
                                        "EditSecundairInstellingLang"};
// The boxes of the element page's touch-safety sub-page that follow "voor" and "achter".
constexpr const char* AanrakingsVakken[] = {"WEXAResultElementAansluitingIf", "WEXAResultElementAansluitingUf",
                                            "WEXAResultElementAansluitingUa", "WEXAResultElementAansluitingIm",
                                            "WEXAResultElementAansluitingT",
                                            "WEXAResultElementAansluitingAanrakingsveiligheid"};

bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

}  // namespace vieweditor_detail

const std::vector<TViewVak>& ViewVakken() {
  using namespace vieweditor_detail;
  static const std::vector<TViewVak> vakken = {
      // Nodes, edit mode and result mode on the page itself.
      {"Knooppunt", "", "", E, "ID", "EditKnooppuntID", false, X},
      {"Knooppunt", "", "", E, "Unom", "EditKnooppuntUnom", false, X},
      {"Knooppunt", "", "", E, "Railtype", "EditKnooppuntRailtype", false, X},
      {"Knooppunt", "", "", E, "Bijzonderheden", "EditKnooppuntBijzonderheden", false, X},
      {"Knooppunt", "", "", E, "Korte naam", "EditKnooppuntShort", false, X},
      {"Knooppunt", "", "", E, "Naam", "EditKnooppuntNaam", false, X},
      {"Knooppunt", "", "", E, "Fasen", "EditKnooppuntFasen", false, X},
      {"Knooppunt", "", "", E, "Bladen", "EditKnooppuntBladen", false, X},
      {"Knooppunt", "", "", E, "Klant", "EditKnooppuntKlant", V, X},
      {"Knooppunt", "", "", R, "ID", "ResultKnooppuntID", false, X},
      {"Knooppunt", "", "", R, "Railtype", "ResultKnooppuntRailtype", false, X},
      {"Knooppunt", "", "", R, "Bijzonderheden", "ResultKnooppuntBijzonderheden", false, X},
      {"Knooppunt", "", "", R, "Korte naam", "ResultKnooppuntShort", false, X},
      {"Knooppunt", "", "", R, "Naam", "ResultKnooppuntNaam", false, X},
      {"Knooppunt", "Loadflow", "LFKnooppunt", R, "U [kV]", "LFResultKnooppuntUmod", false, X},
      {"Knooppunt", "Loadflow", "LFKnooppunt", R, "hoek", "LFResultKnooppuntUang", false, X},
      {"Knooppunt", "Loadflow", "LFKnooppunt", R, "voor, start, na", "LFResultKnooppuntVoorStartNa", false, X},
      {"Knooppunt", "Loadflow", "LFKnooppunt", R, "dU", "LFResultKnooppuntdU", false, X},
      {"Knooppunt", "Loadflow", "LFKnooppunt", R, "U [pu]", "LFResultKnooppuntUpu", false, X},
      {"Knooppunt", "IEC (60)909", "IECKnooppunt", R, "Sk\"", "IECResultKnooppuntSk2", false, X},
      {"Knooppunt", "IEC (60)909", "IECKnooppunt", R, "Ik\"", "IECResultKnooppuntIk2", false, X},
      {"Knooppunt", "IEC (60)909", "IECKnooppunt", R, "Ip", "IECResultKnooppuntIp", false, X},
      {"Knooppunt", "IEC (60)909", "IECKnooppunt", R, "Ib", "IECResultKnooppuntIb", false, X},
      {"Knooppunt", "IEC (60)909", "IECKnooppunt", R, "Zi", "IECResultKnooppuntZi", false, X},
      {"Knooppunt", "Storing sequentieel", "FAKnooppunt", R, "U012", "FAResultKnooppuntU012", false, X},
      {"Knooppunt", "Storing sequentieel", "FAKnooppunt", R, "Uabc", "FAResultKnooppuntUabc", false, X},
      {"Knooppunt", "Storing sequentieel", "FAKnooppunt", R, "Ik\"012", "FAResultKnooppuntIk012", false, X},
      {"Knooppunt", "Storing sequentieel", "FAKnooppunt", R, "Ik\"abc", "FAResultKnooppuntIkabc", false, X},
      {"Knooppunt", "Storing sequentieel", "FAKnooppunt", R, "gekoppeld", "FAResultKnooppuntUabcgekoppeld", false, X},
      {"Knooppunt", "Betrouwbaarheid", "BKnooppunt", R, "F", "BResultKnooppuntF", false, X},
      {"Knooppunt", "Betrouwbaarheid", "BKnooppunt", R, "D", "BResultKnooppuntD", false, X},
      {"Knooppunt", "Betrouwbaarheid", "BKnooppunt", R, "P [min/jaar]", "BResultKnooppuntPmj", false, X},
      {"Knooppunt", "Betrouwbaarheid", "BKnooppunt", R, "P [%]", "BResultKnooppuntP", false, X},
      {"Knooppunt", "Netbelasting", "LSKnooppunt", R, "U", "LSResultKnooppuntUmodVolt", false, X},
      {"Knooppunt", "Netbelasting", "LSKnooppunt", R, "dU", "LSResultKnooppuntUmodProcent", false, X},
      {"Knooppunt", "Netbelasting", "LSKnooppunt", R, "Hulpgeleiders", "LSResultKnooppuntHulp", false, X},
      {"Knooppunt", "Netbelasting", "LSKnooppunt", R, "dV", "LSResultKnooppuntVmodProcent", false, X},
      {"Knooppunt", "Netbelasting", "LSKnooppunt", R, "", "LSResultKnooppuntWelke", false, Prd},
      {"Knooppunt", "Loadflow", "LF9Knooppunt", R, "Details", "LF9ResultKnooppuntDetails", false, X},
      {"Knooppunt", "Aanrakingsveiligheid", "WEXAKnooppunt", R, "Ifout", "WEXAResultKnooppuntIf", false, X},
      {"Knooppunt", "Aanrakingsveiligheid", "WEXAKnooppunt", R, "Ufout", "WEXAResultKnooppuntUf", false, X},
      {"Knooppunt", "Aanrakingsveiligheid", "WEXAKnooppunt", R, "tijden", "WEXAResultKnooppuntT", false, X},
      {"Knooppunt", "Aanrakingsveiligheid", "WEXAKnooppunt", R, "Umens", "WEXAResultKnooppuntUa", false, X},
      {"Knooppunt", "Aanrakingsveiligheid", "WEXAKnooppunt", R, "Imens", "WEXAResultKnooppuntIm", false, X},
      {"Knooppunt", "Aanrakingsveiligheid", "WEXAKnooppunt", R, "Aanrakingsveiligheid",
       "WEXAResultKnooppuntAanrakingsveiligheid", false, X},
      {"Knooppunt", "Kortsluiting", "KRTKnooppunt", R, "tk", "KRTResultKnooppuntTk", false, X},
      {"Knooppunt", "Kortsluiting", "KRTKnooppunt", R, "Netveiligheid", "KRTResultKnooppuntNetveiligheid", false, X},
      {"Knooppunt", "Spanningsvastheid", "SVKnooppunt", R, "dU", "SVResultKnooppuntdU", false, X},
      {"Knooppunt", "Spanningsvastheid", "SVKnooppunt", R, "Z", "SVResultKnooppuntZ", false, X},
      {"Knooppunt", "Spanningsvastheid", "SVKnooppunt", R, "Overige fasen", "SVResultKnooppuntOverigeFasen", false, X},
      // Branches.
      {"Tak", "", "", E, "Naam", "EditTakNaam", false, X},
      {"Tak", "", "", E, "Kabeldelen", "EditTakKabeldelen", V, X},
      {"Tak", "", "", E, "Type", "EditTakType", false, X},
      {"Tak", "", "", E, "Snom", "EditTakSnom", false, X},
      {"Tak", "", "", E, "Trafo uk", "EditTakTrafoUk", V, X},
      {"Tak", "", "", E, "Kabelbelastingen", "EditTakKabelBelasting", false, X},
      {"Tak", "", "", E, "Trafo trapstand", "EditTakTrafoTapstand", false, X},
      {"Tak", "", "", E, "Trafo overzet", "EditTakTrafoTapOV", false, X},
      {"Tak", "", "", E, "Type kort", "EditTakShortType", false, X},
      {"Tak", "", "", E, "Bijzonderheden", "EditTakBijzonderheden", false, X},
      {"Tak", "", "", E, "Dunste kabeldeel", "EditTakDunsteKabeldeel", V, X},
      {"Tak", "", "", E, "Kabellengte", "EditTakKabelLengte", false, X},
      {"Tak", "", "", E, "Fasen", "EditTakFasen", false, X},
      {"Tak", "", "", E, "Velden", "EditTakVelden", false, X},
      {"Tak", "", "", E, "Inom", "EditTakInom", false, X},
      {"Tak", "", "", E, "Trafo schakeling", "EditTakTrafoSchakeling", V, X},
      {"Tak", "", "", R, "Naam", "ResultTakNaam", false, X},
      {"Tak", "", "", R, "Kabeldelen", "ResultTakKabeldelen", V, X},
      {"Tak", "", "", R, "Type", "ResultTakType", false, X},
      {"Tak", "", "", R, "Kabelbelastingen", "ResultTakKabelBelasting", false, X},
      {"Tak", "", "", R, "Trafo trapstand", "ResultTakTrafoTapstand", false, X},
      {"Tak", "", "", R, "Trafo overzet", "ResultTakTrafoTapOV", false, X},
      {"Tak", "", "", R, "Type kort", "ResultTakShortType", false, X},
      {"Tak", "", "", R, "Bijzonderheden", "ResultTakBijzonderheden", false, X},
      {"Tak", "", "", R, "Kabellengte", "ResultTakKabelLengte", false, X},
      {"Tak", "", "", R, "Velden", "ResultTakVelden", false, X},
      {"Tak", "Loadflow", "LFTak", R, "belastinggraad", "LFResultTakBelastinggraad", false, X},
      {"Tak", "Loadflow", "LFTak", R, "Imax", "LFResultTakImax", false, X},
      {"Tak", "Loadflow", "LFTak", R, "P", "LFResultTakP", false, X},
      {"Tak", "Loadflow", "LFTak", R, "Q", "LFResultTakQ", false, X},
      {"Tak", "Loadflow", "LFTak", R, "I", "LFResultTakI", false, X},
      {"Tak", "Loadflow", "LFTak", R, "S", "LFResultTakS", false, X},
      {"Tak", "Loadflow", "LFTak", R, "voor, start, na", "LFResultTakVoorStartNa", false, X},
      {"Tak", "Loadflow", "LFTak", R, "Pverlies", "LFResultTakPverlies", false, X},
      {"Tak", "Loadflow", "LFTak", R, "I/Inom' of S/Snom'", "LFResultTakImaxInom", false, X},
      {"Tak", "Loadflow", "LFTak", R, "cos phi", "LFResultTakCos", false, X},
      {"Tak", "IEC (60)909", "IECTak", R, "Ik\"", "IECResultTakIk2", false, X},
      {"Tak", "IEC (60)909", "IECTak", R, "I", "IECResultTakI", false, X},
      {"Tak", "IEC (60)909", "IECTak", R, "Imax", "IECResultTakImax", false, X},
      {"Tak", "Storing sequentieel", "FATak", R, "I012", "FAResultTakI012", false, X},
      {"Tak", "Storing sequentieel", "FATak", R, "Iabc", "FAResultTakIabc", false, X},
      {"Tak", "Storing sequentieel", "FATak", R, "Ik\"012", "FAResultTakIk012", false, X},
      {"Tak", "Storing sequentieel", "FATak", R, "Ik\"abc", "FAResultTakIkabc", false, X},
      {"Tak", "Storing sequentieel", "FATak", R, "I012max", "FAResultTakI012max", false, X},
      {"Tak", "Storing sequentieel", "FATak", R, "Iabcmax", "FAResultTakIabcmax", false, X},
      {"Tak", "Betrouwbaarheid", "BTak", R, "F", "BResultTakF", false, X},
      {"Tak", "Betrouwbaarheid", "BTak", R, "D", "BResultTakD", false, X},
      {"Tak", "Betrouwbaarheid", "BTak", R, "P [min/jaar]", "BResultTakPmj", false, X},
      {"Tak", "Betrouwbaarheid", "BTak", R, "P [%]", "BResultTakP", false, X},
      {"Tak", "Netbelasting", "LSTak", R, "S (transformator)", "LSResultTakTrafoS", false, X},
      {"Tak", "Netbelasting", "LSTak", R, "I", "LSResultTakI", false, X},
      {"Tak", "Netbelasting", "LSTak", R, "Pverlies", "LSResultTakPverlies", V, X},
      {"Tak", "Netbelasting", "LSTak", R, "Belastinggraad", "LSResultTakBelastinggraad", false, X},
      {"Tak", "Netbelasting", "LSTak", R, "Kosten", "LSResultTakKosten", false, X},
      {"Tak", "Netbelasting", "LSTak", R, "", "LSResultTakWelke", false, Prd},
      {"Tak", "Loadflow", "LF9Tak", R, "Details", "LF9ResultTakDetails", false, X},
      {"Tak", "Kortsluiting", "KRTTak", R, "I²t,nom", "KRTResultTakIItnom", false, X},
      {"Tak", "Kortsluiting", "KRTTak", R, "I²t", "KRTResultTakIIt", false, X},
      {"Tak", "Kortsluiting", "KRTTak", R, "I²t / I²t,nom", "KRTResultTakIItprocent", false, X},
      {"Tak", "Kortsluiting", "KRTTak", R, "Kortsluitvastheid", "KRTResultTakKortsluitvastheid", false, X},
      {"Tak", "Kortsluiting", "KRTTak", R, "tk", "KRTResultTakTk", false, X},
      {"Tak", "Kortsluiting", "KRTTak", R, "Netveiligheid", "KRTResultTakNetveiligheid", false, X},
      // Elements.
      {"Element", "", "", R, "Naam", "ResultElementNaam", false, X},
      {"Element", "", "", R, "Type", "ResultElementType", false, X},
      {"Element", "", "", R, "Trafo trapstand", "ResultElementTrafoBelTapstand", V, X},
      {"Element", "", "", R, "Trafo overzet", "ResultElementTrafoBelTapOV", V, X},
      {"Element", "", "", R, "Bijzonderheden", "ResultElementBijzonderheden", false, X},
      {"Element", "", "", R, "Veld", "ResultElementVeld", false, X},
      {"Element", "", "", R, "Verbruikers", "ResultElementVerbruikers", V, X},
      {"Element", "", "", E, "Naam", "EditElementNaam", false, X},
      {"Element", "", "", E, "Type (kort)", "EditElementType", false, X},
      {"Element", "", "", E, "Snom of Pnom", "EditElementNom", false, X},
      {"Element", "", "", E, "Trafo trapstand", "EditElementTrafoBelTapstand", V, X},
      {"Element", "", "", E, "Trafo overzet", "EditElementTrafoBelTapOV", V, X},
      {"Element", "", "", E, "S of P of I", "EditElementRef", false, X},
      {"Element", "", "", E, "Bijzonderheden", "EditElementBijzonderheden", false, X},
      {"Element", "", "", E, "Trafo schakeling", "EditElementTrafoBelSchakeling", V, X},
      {"Element", "", "", E, "Veld", "EditElementVeld", false, X},
      {"Element", "", "", E, "Verbruikers", "EditElementVerbruikers", V, X},
      {"Element", "", "", E, "Fasen", "EditElementFasen", false, X},
      {"Element", "", "", E, "PIR", "EditElementPIR", V, X},
      {"Element", "", "", E, "Huisnummer", "EditElementHuisnummer", false, X},
      {"Element", "", "", E, "Adres", "EditElementAdres", false, X},
      {"Element", "Loadflow", "LFElement", R, "P", "LFResultElementP", false, X},
      {"Element", "Loadflow", "LFElement", R, "Q", "LFResultElementQ", false, X},
      {"Element", "Loadflow", "LFElement", R, "I", "LFResultElementI", false, X},
      {"Element", "Loadflow", "LFElement", R, "S", "LFResultElementS", false, X},
      {"Element", "Loadflow", "LFElement", R, "cos phi", "LFResultElementCos", false, X},
      {"Element", "Loadflow", "LFElement", R, "belastinggraad", "LFResultElementBelastinggraad", false, X},
      {"Element", "Loadflow", "LFElement", R, "voor, start, na", "LFResultElementVoorStartNa", false, X},
      {"Element", "IEC (60)909", "IECElement", R, "I", "IECResultElementI", false, X},
      {"Element", "IEC (60)909", "IECElement", R, "Ib", "IECResultElementIb", false, X},
      {"Element", "Storing sequentieel", "FAElement", R, "I012", "FAResultElementI012", false, X},
      {"Element", "Storing sequentieel", "FAElement", R, "Iabc", "FAResultElementIabc", false, X},
      {"Element", "Storing sequentieel", "FAElement", R, "Ik\"abc", "FAResultElementIkabc", false, X},
      {"Element", "Storing sequentieel", "FAElement", R, "Ik\"012", "FAResultElementIk012", false, X},
      {"Element", "Betrouwbaarheid", "BElement", R, "F", "BResultElementF", false, X},
      {"Element", "Betrouwbaarheid", "BElement", R, "D", "BResultElementD", false, X},
      {"Element", "Betrouwbaarheid", "BElement", R, "P [min/jaar]", "BResultElementPmj", false, X},
      {"Element", "Betrouwbaarheid", "BElement", R, "P [%]", "BResultElementP", false, X},
      {"Element", "Betrouwbaarheid", "BElement", R, "NGE", "BResultElementNGE", false, X},
      {"Element", "Netbelasting", "LSElement", R, "I", "LSResultElementI", false, X},
      {"Element", "Netbelasting", "LSElement", R, "U", "LSResultElementU", false, X},
      {"Element", "Netbelasting", "LSElement", R, "", "LSResultElementWelke", false, Prd},
      {"Element", "Loadflow", "LF9Element", R, "Details", "LF9ResultElementDetails", false, X},
      {"Element", "Aanrakingsveiligheid", "WexaElement", R, "Ifout", "WEXAResultElementAansluitingIf", false, X},
      {"Element", "Aanrakingsveiligheid", "WexaElement", R, "Ufout", "WEXAResultElementAansluitingUf", false, X},
      {"Element", "Aanrakingsveiligheid", "WexaElement", R, "Umens", "WEXAResultElementAansluitingUa", false, X},
      {"Element", "Aanrakingsveiligheid", "WexaElement", R, "Imens", "WEXAResultElementAansluitingIm", false, X},
      {"Element", "Aanrakingsveiligheid", "WexaElement", R, "tijden", "WEXAResultElementAansluitingT", false, X},
      {"Element", "Aanrakingsveiligheid", "WexaElement", R, "voor", "WEXAResultElementAansluitingVoor", false, X},
      {"Element", "Aanrakingsveiligheid", "WexaElement", R, "achter", "WEXAResultElementAansluitingAchter", false, X},
      {"Element", "Aanrakingsveiligheid", "WexaElement", R, "Aanrakingsveiligheid",
       "WEXAResultElementAansluitingAanrakingsveiligheid", false, X},
      {"Element", "Kortsluiting", "KRTElement", R, "tk", "KRTResultElementTk", false, X},
      {"Element", "Kortsluiting", "KRTElement", R, "Netveiligheid", "KRTResultElementNetveiligheid", false, X},
      {"Element", "Kortsluiting", "KRTElement", R, "I²t,nom", "KRTResultElementIItnom", false, X},
      {"Element", "Kortsluiting", "KRTElement", R, "I²t", "KRTResultElementIIt", false, X},
      {"Element", "Kortsluiting", "KRTElement", R, "I²t / I²t,nom", "KRTResultElementIItprocent", false, X},
      {"Element", "Kortsluiting", "KRTElement", R, "Kortsluitvastheid", "KRTResultElementKortsluitvastheid", false, X},
      {"Element", "Spanningsvastheid", "SVElement", R, "dU", "SVResultElementdU", false, X},
      {"Element", "Spanningsvastheid", "SVElement", R, "Z", "SVResultElementZ", false, X},
      {"Element", "Spanningsvastheid", "SVElement", R, "Overige fasen", "SVResultElementOverigeFasen", false, X},
      // Switchgear.
      {"Schakelaar en beveiliging", "", "", E, "Type", "EditSecundairType", false, X},
      {"Schakelaar en beveiliging", "", "", E, "Instelling", "EditSecundairInstelling", false, X},
      {"Schakelaar en beveiliging", "", "", E, "Naam", "EditSecundairNaam", false, X},
      {"Schakelaar en beveiliging", "", "", E, "Type kort", "EditSecundairShortType", false, X},
      {"Schakelaar en beveiliging", "", "", E, "Bijzonderheden", "EditSecundairBijzonderheden", false, X},
      {"Schakelaar en beveiliging", "", "", E, "Instelling kort", "EditSecundairInstellingKort", false, X},
      {"Schakelaar en beveiliging", "", "", E, "Inom", "EditSecundairInom", false, X},
      {"Schakelaar en beveiliging", "", "", E, "Instelling lang", "EditSecundairInstellingLang", false, X},
      {"Schakelaar en beveiliging", "", "", E, "Metingen", "EditSecundairMetingen", false, X},
      {"Schakelaar en beveiliging", "", "", R, "Type", "ResultSecundairType", false, X},
      {"Schakelaar en beveiliging", "", "", R, "Instelling", "ResultSecundairInstelling", false, X},
      {"Schakelaar en beveiliging", "", "", R, "Naam", "ResultSecundairNaam", false, X},
      {"Schakelaar en beveiliging", "", "", R, "Type kort", "ResultSecundairShortType", false, X},
      {"Schakelaar en beveiliging", "", "", R, "Bijzonderheden", "ResultSecundairBijzonderheden", false, X},
      // The decimal reduction, on a page that is not shown.
      {"Overig", "", "", R, "Niveau decimaalreductie resultaten", "ResultDecimaalBeperking", V, N},
  };
  return vakken;
}

bool IsViewSubPaginaZichtbaar(const char* subNaam) {
  using namespace vieweditor_detail;
  for (const char* verborgen : {"LFKnooppunt", "IECKnooppunt", "FAKnooppunt", "LFTak", "IECTak", "FATak", "LFElement",
                                "IECElement", "FAElement"})
    if (Is(subNaam, verborgen)) return false;
  return true;
}

void TViewEditor::FormShow() {
  lijst_.FormShow(shownView_);
  KiesView(lijst_.Gekozen());
}

void TViewEditor::KiesView(int32_t index) {
  using namespace vieweditor_detail;
  if (!lijst_.Kies(index)) return;
  // Showing sets the three setting boxes in their order, each clearing the others: of a view
  // with more than one set only the last one stays.
  if (TView* w = lijst_.Werk()) {
    const char* laatste = nullptr;
    for (const char* veld : Instellingen)
      if (w->*FindViewField(veld)->Switch) laatste = veld;
    if (laatste)
      for (const char* veld : Instellingen) w->*FindViewField(veld)->Switch = Is(veld, laatste);
  }
}

int32_t TViewEditor::Waarde(const char* veld) const {
  const TView* w = lijst_.Werk();
  const TViewField* f = FindViewField(veld);
  if (!w || !f) return 0;
  return f->Switch ? (w->*f->Switch ? 1 : 0) : w->*f->Number;
}

void TViewEditor::Zet(const char* veld, int32_t waarde) {
  using namespace vieweditor_detail;
  TView* w = lijst_.Werk();
  const TViewField* f = FindViewField(veld);
  if (!w || !f || !Enabled(veld)) return;
  if (f->Switch) {
    w->*f->Switch = waarde != 0;
    const bool instelling = std::any_of(std::begin(Instellingen), std::end(Instellingen),
                                        [veld](const char* i) { return Is(i, veld); });
    if (waarde != 0 && instelling)
      for (const char* ander : Instellingen)
        if (!Is(ander, veld)) w->*FindViewField(ander)->Switch = false;
    return;
  }
  w->*f->Number = static_cast<uint8_t>(std::clamp<int32_t>(waarde, 0, f->Max));
}

bool TViewEditor::Enabled(const char* veld) const {
  using namespace vieweditor_detail;
  if (!Bewerkbaar()) return false;
  for (const char* v : AanrakingsVakken)
    if (Is(v, veld)) return lijst_.Werk()->WEXAResultElementAansluitingVoor || lijst_.Werk()->WEXAResultElementAansluitingAchter;
  return true;
}

std::string TViewEditor::ViewFileNaam() const { return lijst_.Werk() ? lijst_.Werk()->ViewFileNaam : std::string(); }

void TViewEditor::Nieuw() {
  lijst_.Nieuw(Vertaal("Nieuwe view"), nullptr);
  KiesView(lijst_.Gekozen());
}

void TViewEditor::Kopieer() {
  const TView* bron = lijst_.Werk();
  if (!bron) return;
  lijst_.Nieuw(Vertaal("Kopie van") + " " + bron->Naam, bron);
  KiesView(lijst_.Gekozen());
}

void TViewEditor::VerwijderView() {
  lijst_.Verwijder();
  KiesView(lijst_.Gekozen());
}

}  // namespace wexa
