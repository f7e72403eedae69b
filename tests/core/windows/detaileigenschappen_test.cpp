// The property sub-pages of the detail window: which rows show, their texts, and that viewing
// a load leaves it as it is.
#include <gtest/gtest.h>

#include "core/model/options.h"
#include "core/model/testnetwerk.h"
#include "core/windows/detail/detaileigenschappen.h"
#include "platform/locale.h"
#include "platform/vertaal.h"

namespace wexa {
namespace {

using model_testnet::TestNetwerk;

// A test network with program options and powers in kW. The options are global, so they are made
// and freed with each test and a changed unit cannot leak into the next one.
struct EigenschapOpzet : TestNetwerk {
  EigenschapOpzet() {
    CreateProgramOptions();
    ProgramOptions->Eenheden = 'k';
  }
  ~EigenschapOpzet() { FreeProgramOptions(); }
  // Fixes the decimal sign to a point, so the expected texts hold under any regional setting.
  TScopedLocaleSettings locale{WithDecimalSeparator(DefaultLocaleSettings(), '.')};
};

// Tells whether the value of a row shows. A missing row counts as not shown, and a caption may
// still be visible while its value is hidden. The caption is translated here before the lookup.
bool Toont(const TEigenschapPagina& p, const char* caption) {
  const TEigenschapRij* r = p.Rij(Vertaal(caption));
  return r && r->WaardeZichtbaar;
}

TEST(DetailEigenschappen, BranchPagesShowWhatTheirDataHolds) {
  EigenschapOpzet t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  b->Unom = 0.4;
  auto* kabel = static_cast<TKabel*>(t.Branch(tkKabel, a, b));
  AddCablePart(kabel, false)->Lengte = 120;
  TEigenschapPagina p = ShowTakProperties(kabel);
  EXPECT_EQ(p.Caption, "Kabel");
  EXPECT_EQ(p.Waarde("Lengte:"), "120 m");
  for (const char* c : {"Belastingen:", "SA-belastingen:", "Warmtepompen:", "Openbare verlichtingen:", "Laadpunten:",
                        "Koken:", "PV's:"}) {
    // Without data the value is hidden but the caption stays, unlike the regulation rows further
    // down, where the caption goes too.
    EXPECT_FALSE(Toont(p, c)) << c;
    EXPECT_TRUE(p.Rij(c)->CaptionZichtbaar) << c;
  }
  auto* last = CreateCableLoad();
  // Powers are stored in MW: 0.0123 is 12.3 kW, shown in whole kilowatts as 12, and in MW with
  // three decimals as 0.012.
  last->Pa = 0.0123;
  kabel->Belastingen.push_back(last);
  EXPECT_EQ(ShowTakProperties(kabel).Waarde("Belastingen:"), "12 kW");
  // The unit is read when a page is built, so a new page is needed to see the change.
  ProgramOptions->Eenheden = 'M';
  EXPECT_EQ(ShowTakProperties(kabel).Waarde("Belastingen:"), "0.012 MW");

  auto* trafo = static_cast<TTrafo*>(t.Branch(tkTrafo, a, b));
  trafo->SpanningsRegeling.EigenAanwezig = true;
  // The regulation is present but its status is 0, and that alone is enough to hide its rows.
  trafo->SpanningsRegeling.Status = 0;
  p = ShowTakProperties(trafo);
  for (const char* c : {"Uset:", "Uband:", "Rc:", "Xc:", "Umin:", "Umax:"}) EXPECT_FALSE(p.Rij(c)->CaptionZichtbaar) << c;
  trafo->SpanningsRegeling.Status = 1;
  trafo->SpanningsRegeling.Uset = 0.41;
  // Uset is a line voltage in kV: 0.41 / √3 = 0.2367 kV, rounded to 237 V.
  EXPECT_EQ(ShowTakProperties(trafo).Waarde("Uset:"), "237 V") << "phase voltage of the 0.4 kV side";

  auto* speciaal = static_cast<TSpecialTrafo*>(t.Branch(tkSpecialTrafo, a, b));
  speciaal->SpecialTrafoType->Soort = stSpaarYN0asym;
  speciaal->SpecialTrafoType->Tapmin = 1;
  speciaal->SpecialTrafoType->Tapmax = 9;
  // An asymmetrical type has a tap for each phase, so three different positions are shown,
  // followed by the range from the type.
  speciaal->Trapstand = 3, speciaal->Trapstand_b = 4, speciaal->Trapstand_c = 5;
  EXPECT_EQ(ShowTakProperties(speciaal).Waarde("Trapstand:"), "3/4/5 (1 ... 9)");

  auto* link = static_cast<TLink*>(t.Branch(tkLink, a, b));
  p = ShowTakProperties(link);
  EXPECT_TRUE(Toont(p, "Naam:"));
  EXPECT_FALSE(Toont(p, "Inom:") || Toont(p, "Ik (1s):"));

  TDwTrafo* drie = t.ThreeWinding(a, b, t.Node());
  drie->DwTrafotype->Snom1 = 0.4;
  drie->DwTrafotype->Snom2 = 0.25;
  // The transformer's own value goes before that of its type. Side 1 shows 0.5 instead of 0.4,
  // side 2 has no own value and falls back on 0.25, and side 3 has neither and shows 0.
  drie->Snom1_ = 0.5;
  const TEigenschapPagina drieP = ShowTakProperties(drie);
  const TEigenschapRij* eigen = drieP.Rij("Snom':");
  ASSERT_NE(eigen, nullptr);
  EXPECT_EQ(eigen->Waarden, (std::vector<std::string>{"0.5", "0.25", "0"}));
  // Without a branch the page is empty and can still be asked for its caption.
  EXPECT_EQ(ShowTakProperties(nullptr).Caption, "");
}

TEST(DetailEigenschappen, AnElementPageReadsItsElementWithoutChangingIt) {
  EigenschapOpzet t;
  TKnooppunt* mv = t.Node();
  mv->Unom = 10;
  TKnooppunt* lv = t.Node();
  lv->Unom = 0.4;
  auto* bron = static_cast<TNetvoeding*>(t.Element(ekNetvoeding, mv));
  // The current follows from the power and the 10 kV of the node: 250 / (√3 · 10) = 14.43 kA.
  bron->Sk2nom = 250;
  bron->Uref = 10;
  ProgramOptions->ProfielenInFormulieren = 2;
  TEigenschapPagina p = ShowElementProperties(bron);
  EXPECT_EQ(p.Waarde("Ik\"nom:"), "14.43 kA");
  EXPECT_EQ(p.Waarde("Sk\"nom:"), "250.0 MVA");
  // At 10 kV the line voltage is shown; the source at 0.4 kV below shows the phase voltage, 0.4 /
  // √3 = 231 V.
  EXPECT_EQ(p.Waarde("Uprofiel:"), "10000 V");
  auto* ls = static_cast<TNetvoeding*>(t.Element(ekNetvoeding, lv));
  ls->Uref = 0.4;
  EXPECT_EQ(ShowElementProperties(ls).Waarde("Uprofiel:"), "231 V");
  ProgramOptions->ProfielenInFormulieren = 1;
  EXPECT_FALSE(Toont(ShowElementProperties(ls), "Profiel:")) << "the default pattern";

  // The totals shown are the sums of the phase values; the load's own fields stay.
  auto* last = static_cast<TBelasting*>(t.Element(ekBelasting, lv));
  // These totals differ on purpose from the phase values below. The page must show 0.003 + 0.002
  // MW = 5 kW, and the 0.5 must still be there afterwards.
  last->P = last->_P = 0.5;
  last->Q = last->_Q = 0.1;
  last->Pa = 0.003;
  last->Pbc = 0.002;
  p = ShowElementProperties(last);
  EXPECT_EQ(p.Waarde("P:"), "5 kW");
  // The phases carry no reactive power, so the factor is 1; the Q of 0.1 set above plays no part
  // in it.
  EXPECT_EQ(p.Waarde("Cos phi:"), "1.000");
  EXPECT_EQ(last->P, 0.5);
  EXPECT_EQ(last->_P, 0.5);
  EXPECT_EQ(last->Q, 0.1);
  // A reference into p, so p must not be assigned again while it is in use; the last check builds
  // a page of its own for that reason.
  const TEigenschapBlok& fasen = p.Blokken.back();
  EXPECT_EQ(fasen.Kolommen.front(), "L1");
  ASSERT_EQ(fasen.Rijen.back().Waarden.size(), 6u);
  EXPECT_EQ(fasen.Rijen.back().Waarden[1], "1") << "no power in the column";
  // The column names follow the voltage of the node: "L1" at 0.4 kV, "a" at 10 kV.
  EXPECT_EQ(ShowElementProperties(t.Element(ekBelasting, mv)).Blokken.back().Kolommen.front(), "a");

  auto* huis = static_cast<TAansluiting*>(t.Element(ekAansluiting, lv));
  // A new house connection has none of these parts, so no value may show, not even as a zero.
  for (const char* c : {"Belasting:", "SA-belasting:", "OV:", "Laadpunt:", "Warmtepomp:", "Koken:", "Opwekking:", "PV:",
                        "Windmolen:", "Accu:", "HEMS:", "Potentiële PV:", "Potentiële EV:"})
    EXPECT_FALSE(Toont(ShowElementProperties(huis), c)) << c;
  huis->PV.Aanwezig = true;
  // The panel power is in MW as well, 0.003 being 3 kWp. The blank at the end is part of the text.
  huis->PV.Paneel[1].Pnom = 0.003;
  EXPECT_EQ(ShowElementProperties(huis).Waarde("PV:"), "3 kWp ");

  auto* pv = static_cast<TPV*>(t.Element(ekPV, lv));
  pv->Paneel[1].Pnom = 0.004;
  p = ShowElementProperties(pv);
  EXPECT_TRUE(Toont(p, "#1:"));
  // Panels count from 1, and a panel without power has no visible row.
  EXPECT_FALSE(Toont(p, "#2:") || Toont(p, "#3:"));
  EXPECT_EQ(ShowElementProperties(nullptr).Caption, "");
}

TEST(DetailEigenschappen, SwitchgearPages) {
  EigenschapOpzet t;
  TKnooppunt* a = t.Node();
  TTak* kabel = t.Branch(tkKabel, a, t.Node());
  auto* verklikker = static_cast<TVerklikker*>(t.Secondary(skVerklikker, kabel, 1));
  verklikker->AardStroom = 40;
  TEigenschapPagina p = ShowSecundairProperties(verklikker);
  // A current that was not filled in gives an empty text, not "0 A".
  EXPECT_EQ(p.Waarde("Fasestroom:"), "");
  EXPECT_EQ(p.Waarde("Aardstroom:"), "40 A");
  auto* meetveld = static_cast<TMeetveld*>(t.Secondary(skMeetveld, kabel, 1));
  meetveld->StroomMeetTrafo[1].Aanwezig = true;
  meetveld->StroomMeetTrafo[1].StroomMeetTrafoType->Naam = "CT";
  meetveld->StroomMeetTrafo[1].StroomMeetTrafoType->Overzetverhouding = "400/5";
  p = ShowSecundairProperties(meetveld);
  EXPECT_EQ(p.Waarde("Spanningmeettransformator:"), "");
  // Each part is followed by its own "; ", which leaves one at the end of the text.
  EXPECT_EQ(p.Waarde("Eerste stroommeettransformator:"), "CT; 400/5; ");
  auto* schakelaar = static_cast<TVermogenSchakelaar*>(t.Secondary(skVermogenSchakelaar, kabel, 1));
  // With just the first protection present, the second loses its caption as well as its value.
  schakelaar->Stroom1 = true;
  p = ShowSecundairProperties(schakelaar);
  EXPECT_NE(p.Waarde("Eerste stroombeveiliging:"), "");
  EXPECT_EQ(p.Waarde("Tweede stroombeveiliging:"), "");
  EXPECT_FALSE(p.Rij("Tweede stroombeveiliging:")->CaptionZichtbaar);
}

}  // namespace
}  // namespace wexa
