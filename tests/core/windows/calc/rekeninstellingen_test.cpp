// The rules of the calculation settings dialogs: their layouts, OK states, captions from the
// option sets and what they write back.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../calc/lftestnet.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "core/windows/calc/rekeninstellingen.h"
#include "platform/stringlist.h"
#include "testpaths.h"

namespace wexa {
namespace rekeninstellingen_test {
namespace {

// Builds a control with just the listed kinds and resistances switched on. The numbers are used
// directly as indexes into SluitingArray and BoogweerstandArray, so each must lie inside those
// arrays; an empty list leaves its array as the constructor made it.
TKRTControl Kinds(std::initializer_list<int> kinds, std::initializer_list<int> resistances) {
  TKRTControl c;
  for (int k : kinds) c.SluitingArray[k] = true;
  for (int r : resistances) c.BoogweerstandArray[r] = true;
  return c;
}

TEST(ShortCircuitDialogs, CompactOrExtendedAndWhenOkMayBePressed) {
  // Kinds 0 and 1 with resistance 0 fit the compact layout; one value outside that, such as kind 5
  // or resistance 2, is enough for the extended one. The table holds ints so that a failure
  // message prints numbers, where a uint8_t would be streamed as a character.
  const struct {
    int kind, resistance;
    bool compact;
  } single[] = {{0, 0, true}, {1, 0, true}, {5, 0, false}, {1, 2, false}, {19, 0, false}};
  for (const auto& k : single) {
    TKRTControl c;
    c.SluitingIndex = static_cast<uint8_t>(k.kind);
    c.BoogweerstandIndex = static_cast<uint8_t>(k.resistance);
    EXPECT_EQ(IsSingleShortCircuitCompact(c), k.compact) << k.kind << "/" << k.resistance;
  }
  // With several choices every chosen one has to fit the compact layout, so one outsider,
  // resistance 3 or kind 5 below, forces the extended layout.
  EXPECT_TRUE(IsMultiShortCircuitCompact(Kinds({0, 1}, {0})));
  EXPECT_FALSE(IsMultiShortCircuitCompact(Kinds({1}, {})));  // no resistance at all: extended
  EXPECT_FALSE(IsMultiShortCircuitCompact(Kinds({1}, {0, 3})));
  EXPECT_FALSE(IsMultiShortCircuitCompact(Kinds({1, 5}, {0})));
  // Complete asks for at least one kind and at least one resistance, whichever they are; either
  // list left empty is refused.
  EXPECT_TRUE(IsMultiShortCircuitComplete(Kinds({5}, {2})));
  EXPECT_FALSE(IsMultiShortCircuitComplete(Kinds({}, {0})));
  EXPECT_FALSE(IsMultiShortCircuitComplete(Kinds({1}, {})));
  EXPECT_EQ(DistanceLabelText(50), "Afstand: 50 %");
  TKRTControl c;
  // Three different numbers, so that swapped arguments would show in the checks.
  GetoutSingleShortCircuit(c, 5, 3, 77);
  EXPECT_EQ(c.SluitingIndex, 5);
  EXPECT_EQ(c.BoogweerstandIndex, 3);
  EXPECT_EQ(c.Afstand, 77);
}

TEST(TouchAndStiffnessDialogs, CaptionsFromTheOptionSets) {
  TOptions o;
  // The name arrays count from 1: slot 2 comes out as the second caption. A slot without a name of
  // its own gets a numbered caption instead.
  o.Wexa_DefaultKnooppuntSetNaam[2] = "TN-C-S";
  o.Wexa_DefaultAansluitingKabelSetNaam[1] = "Standaard";
  EXPECT_EQ(NodeConfigurationCaptions(o),
            (std::vector<std::string>{"Configuratie 1", "TN-C-S", "Configuratie 3", "Configuratie 4", "Configuratie 5"}));
  EXPECT_EQ(ConnectionCableSetCaptions(o), (std::vector<std::string>{"Standaard", "Set 2", "Set 3"}));
  EXPECT_EQ(EarthingConfigurationCaptions(o).size(), 3u);
  TCalculationOptions c;
  // The powers in the two captions for set 1 are the values that set has after this call; the test
  // itself sets just the name.
  FillDefaultCalculationOptions(c);
  c.SV_SetNaam[1] = "Woning";
  EXPECT_EQ(StiffnessSetCaptions(c), (std::vector<std::string>{"Woning", "Set 2", "Set 3"}));
  // The 3.5 goes through FormatFloatAuto instead of standing in the literal, so the expectation
  // holds for whichever decimal sign that helper writes.
  EXPECT_EQ(AsymmetricStiffnessCaption(c, 1), "Asymmetrisch  (fase=L1, P=" + FormatFloatAuto(3.5) + " kW, Q=0 kvar)");
  EXPECT_EQ(SymmetricStiffnessCaption(c, 1), "Symmetrisch  (P=11 kW, Q=0 kvar)");
  // The two boxes and the four kinds map one to one, with sbGeen for both boxes off, so the table
  // can be checked in both directions.
  const struct {
    bool a, s;
    TSubBerekening soort;
  } boxes[] = {{true, true, sbSVas}, {false, true, sbSVs}, {true, false, sbSVa}, {false, false, sbGeen}};
  for (const auto& b : boxes) {
    EXPECT_EQ(StiffnessSoort(b.a, b.s), b.soort);
    // Both flags start as the opposite of the expected value; if StiffnessBoxes left one of them
    // unwritten, the check would fail.
    bool a = !b.a, s = !b.s;
    StiffnessBoxes(b.soort, a, s);
    EXPECT_EQ(a, b.a);
    EXPECT_EQ(s, b.s);
  }
}

TEST(LoadFlowDialog, WhatShowsAndWhatIsWrittenBack) {
  // Items and Uref run in opposite directions: Uref 1 is item 0, item 1 is Uref 0 and Uref -1 is
  // item 2. A value outside that range, such as 7, selects no item and gives -1.
  EXPECT_EQ(UrefItem(1), 0);
  EXPECT_EQ(UrefItem(-1), 2);
  EXPECT_EQ(UrefItem(7), -1);
  EXPECT_EQ(UrefOfItem(1), 0);
  EXPECT_TRUE(LoadFlowViewOf(0).Percentages);
  EXPECT_EQ(LoadFlowViewOf(2).MiddleUrefCaption, "profielitem");
  bool warning = true;
  // The first flag tells whether a varying free profile exists, the second whether a varying
  // time-related one does. Choice 0 uses neither, so even both together give no notice.
  EXPECT_EQ(LoadFlowProfileNotice(0, true, true, warning), "");
  EXPECT_EQ(LoadFlowProfileNotice(1, true, true, warning),
            "Tijdgelerateerde profielen en vrije profielen kunnen niet gezamenlijk berekend worden.");
  EXPECT_TRUE(warning);
  // The flag is written by the call as well: it is true beside the message about mixed profiles
  // and becomes false when the chosen sort of profile is missing.
  EXPECT_EQ(LoadFlowProfileNotice(1, true, false, warning), "Geen varierend tijdgerelateerd profiel aanwezig.");
  EXPECT_FALSE(warning);
  EXPECT_EQ(LoadFlowProfileNotice(2, false, true, warning), "Geen varierend vrij profiel aanwezig.");
  // A profile moment writes back the moment only; the percentages keep their old values.
  TLF9Control c;
  c.OpwekkingSchalingsPercentage = 80;
  TLoadFlowEntries e;
  // Choice 1 is the profile moment. It is stored as BelastingOpgaveWijze 1 and makes the 120
  // entered below stay out of the control, which keeps its 80.
  e.Opgave = 1;
  e.Opwekking = 120;
  e.PatroonTijd = 45000.5;
  // Item 2 has to be translated on the way back, giving Uref -1; storing the item number itself
  // would be wrong.
  e.UrefItem = 2;
  GetoutLoadFlow(e, c);
  EXPECT_EQ(c.OpwekkingSchalingsPercentage, 80);
  EXPECT_EQ(c.PatroonTijd, 45000.5);
  EXPECT_EQ(c.Uref, -1);
  EXPECT_EQ(c.BelastingOpgaveWijze, 1);
}

TEST(NetworkLoadingDialog, TimeAndYearItems) {
  TLSControl c;
  // One kind covers two time items: sbLSprofiel is item 3 without a file name and item 4 as soon
  // as ProfielBestand is filled.
  c.Soort = sbLSprofiel;
  EXPECT_EQ(TimeItemOf(c), 3);
  c.ProfielBestand = "p.xlsx";
  EXPECT_EQ(TimeItemOf(c), 4);
  // A stiffness kind has no place among the time items, so the answer is -1.
  c.Soort = sbSVa;
  EXPECT_EQ(TimeItemOf(c), -1);
  // Year 0 is item 0, a year equal to the second argument is item 1 and another year, such as 7
  // beside 10, is item 2.
  EXPECT_EQ(YearItemOf(10, 10), 1);  // also for a period
  EXPECT_EQ(YearItemOf(0, 10), 0);
  EXPECT_EQ(YearItemOf(7, 10), 2);
  // The first argument is the time item, the second the number of years that the item text shows.
  // Time item 4, the external profile, hides the whole group.
  EXPECT_EQ(YearGroupOf(2, 10).Items[1], "10 jaar");
  EXPECT_EQ(YearGroupOf(1, 10).Caption, "Eindjaar");
  EXPECT_FALSE(YearGroupOf(4, 10).Visible);
  // An external profile with year item 2 stores year 0; tap changing rules out parallel work.
  TNetworkLoadingEntries e;
  e.TimeItem = 4;
  e.YearItem = 2;
  // Filled on purpose although the external profile ignores it: the first write must give year 0,
  // the second must give this 10.
  e.SpinYear = 10;
  e.ProfielBestand = "p.xlsx";
  e.Parallel = true;
  e.Trapstanden = true;
  // The control still holds sbSVa from the checks above, so the kind has to be replaced by this
  // call.
  GetoutNetworkLoading(e, c);
  EXPECT_EQ(c.Soort, sbLSprofiel);
  EXPECT_EQ(c.Jaar, 0);
  EXPECT_EQ(c.ProfielBestand, "p.xlsx");
  EXPECT_FALSE(c.Parallelprocessing);
  // Just the time item changes. Year item 2 now takes SpinYear, and the file name is emptied in
  // the control although the entries still hold it; a name left behind would turn up as an
  // external profile in TimeItemOf.
  e.TimeItem = 2;
  GetoutNetworkLoading(e, c);
  EXPECT_EQ(c.Jaar, 10);
  EXPECT_EQ(c.ProfielBestand, "");
}

TEST(CombinedCalculationDialog, FixedValuesAndTheMainChoices) {
  TLSControl ls;
  // The starting values differ from what the combined run must leave behind: OVonsteken has to go
  // off and the node pointer has to become null.
  ls.OVonsteken = true;
  TWexaControl wexa;
  TKnooppunt node;
  wexa.SingleNodeKardonObject = &node;
  TKRTControl krt = Kinds({1, 5}, {2});
  krt.SingleNodeKardonObject = &node;
  TSVControl sv;
  sv.Soort = sbSVs;
  // Kinds 0 and 1 are read from the control into boxes of their own, and sbSVs comes in as
  // symmetric without asymmetric.
  TCombiEntries e = CombiEntriesOf(ls, krt, sv);
  EXPECT_FALSE(e.Kind0);
  EXPECT_TRUE(e.Kind1);
  EXPECT_FALSE(e.Asymmetric);
  // With Kind1 off no fault kind remains, because kind 5, set in the control beforehand, is
  // cleared by the write-back too.
  e.Kind1 = false;
  e.Periode = true;
  e.Asymmetric = true;
  // Starts as false, so a true afterwards can only come from GetoutCombi.
  bool wexaRun = false;
  GetoutCombi(e, ls, wexaRun, wexa, krt, sv);
  EXPECT_TRUE(wexaRun);
  EXPECT_FALSE(ls.OVonsteken);
  EXPECT_EQ(ls.Soort, sbLSperiode);
  EXPECT_EQ(wexa.SingleNodeKardonObject, nullptr);
  EXPECT_FALSE(IsMultiShortCircuitComplete(krt));  // no fault kind at all: the short circuit is skipped
  EXPECT_FALSE(krt.SluitingArray[5]);  // L1-PE cleared
  // The resistance is fixed for the combined run: 0 is switched on and the earlier choice of 2 is
  // dropped.
  EXPECT_TRUE(krt.BoogweerstandArray[0]);
  EXPECT_FALSE(krt.BoogweerstandArray[2]);
  // Symmetric was still on from sbSVs; with asymmetric added the pair gives sbSVas.
  EXPECT_EQ(sv.Soort, sbSVas);
}

TEST(NetworkTestDialog, HouseConnectionsByName) {
  lf_test::TLFNet t;
  TKnooppunt* n = t.Node(0.4);
  TAansluiting* a = t.Add(CreateHouseConnection(n), n);
  // The two names differ in their last character alone, so a match on a part of the name would
  // find both.
  a->Naam = "Dorpsstraat 1";
  a->Aansluitwaarde = "3 x 25 A";
  TAansluiting* b = t.Add(CreateHouseConnection(n), n);
  b->Naam = "Dorpsstraat 2";
  std::vector<TAansluiting*> found;
  FindHouseConnectionsByName(*t.net, "Dorpsstraat 1", found);
  EXPECT_EQ(CurrentConnectionSizeText(found), "3 x 25 A");
  b->Naam = "Dorpsstraat 1";
  // Emptied by hand before the vector is used again, so the counts do not depend on whether the
  // search clears or appends.
  found.clear();
  FindHouseConnectionsByName(*t.net, "Dorpsstraat 1", found);
  // A size is shown for exactly one hit; with two hits the text gives their number, as their sizes
  // may differ.
  EXPECT_EQ(CurrentConnectionSizeText(found), "2 aansluitingen met deze naam");
  found.clear();
  // A name of blanks counts as no name and finds nothing, and the text for an empty result is
  // empty.
  FindHouseConnectionsByName(*t.net, "  ", found);
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(CurrentConnectionSizeText(found), "");
  a->Aansluitwaarde.clear();
  EXPECT_EQ(CurrentConnectionSizeText({a}), "onbekend");
  // By EAN code, kept among the particulars or as the name.
  b->Bijzonderheden.Add("EAN=871694000003012000");
  TAansluiting* c = t.Add(CreateHouseConnection(n), n);
  c->Naam = "871694000003013000";
  // The second code has blanks around it and must still find its connection, so the search text is
  // trimmed.
  for (const auto& [code, expected] : {std::pair{"871694000003012000", b}, std::pair{" 871694000003013000 ", c}}) {
    found.clear();
    FindHouseConnectionsByName(*t.net, code, found);
    EXPECT_EQ(found, std::vector<TAansluiting*>{expected}) << code;
  }
}

// Options and type library for the standardising, for one test.
struct TStandardLists {
  // The options come first, since the two lists filled at the end are part of them. The cable list
  // decides which cable types count as standard, the protection list supplies the names that can
  // be proposed.
  TStandardLists() {
    CreateProgramOptions();
    TStringList messages;
    LeesTypeBestanden((std::filesystem::path(testpaths::SourceDir()) / "examples" / "Types.xlsx").string(), "",
                      messages);
    ProgramOptions->LS_KB_Kabeltypen.Add("test 4x150Al+PE");
    ProgramOptions->LS_KB_Beveiligingtypen.Add("gG 250 A");
  }
  // Undoes the constructor in reverse order: the type library goes before the options.
  ~TStandardLists() {
    ClearTypeLibrary();
    FreeProgramOptions();
  }
};

TEST(StandardiseProtections, ProposalsChangesAndTheirUndoRecords) {
  // Declared before the network, so it is destroyed after it and the options and types exist as
  // long as the network does.
  const TStandardLists lists;
  lf_test::TLFNet t;
  TKnooppunt* a = t.Node(0.4);
  TKnooppunt* b = t.Node(0.4);
  TKabel* cable = t.Cable(a, b, 100);
  TKabel* other = t.Cable(a, b, 100);
  // The other cable keeps a type that is in the list, so exactly one of the two fuses can get a
  // proposal.
  other->Kabeldelen.front()->Kabeltype->Naam = "not in the lists";
  // Makes a fuse on side 1 of a cable. The rows are built from the network and a sheet, so the
  // fuse is put in the network's list and gets a presentation on that sheet; the name "oud" makes
  // a change visible.
  const auto fuse = [&](TKabel* on) {
    TSmeltVeiligheid* f = CreateFuse(t.net, on, 1);
    t.net->SecundairLijst.push_back(f);
    AddSecondaryPresentation(f, t.sheet);
    f->Standaardiseerbaar = true;
    f->Selected = true;
    f->SmeltveiligheidType->Naam = "oud";
    return f;
  };
  TSmeltVeiligheid* f1 = fuse(cable);
  TSmeltVeiligheid* f2 = fuse(other);
  const std::vector<TStandardiseRow> rows = BuildStandardiseRows(*t.net, t.sheet);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Kind, "smeltveiligheid");
  EXPECT_EQ(rows[0].CarrierKind, "kabel");
  EXPECT_EQ(rows[0].ProposedName, "gG 250 A");
  EXPECT_TRUE(rows[0].Preselected);
  // Without a proposal the row still appears, but with an empty name and not preselected.
  EXPECT_EQ(rows[1].ProposedName, "");
  EXPECT_FALSE(rows[1].Preselected);
  std::vector<TKardonObject*> recorded;
  // The first hook notes which objects are reported for undo, the second does nothing. The lambda
  // holds a reference to the vector, which therefore has to outlive the hooks.
  TUndoHooks undo{[&](TKardonObject* o) { recorded.push_back(o); }, [](TKardonObject*) {}};
  TStringList errors;
  StandardiseProtections(*t.net, t.sheet, rows, errors, undo);
  EXPECT_EQ(f1->SmeltveiligheidType->Naam, "gG 250 A");
  // Afterwards the selection marks what was changed: the first fuse stays selected, the second,
  // which kept its old type, is deselected and leaves no undo record.
  EXPECT_TRUE(f1->Selected);
  EXPECT_FALSE(f2->Selected);
  EXPECT_EQ(recorded, (std::vector<TKardonObject*>{f1}));
  ASSERT_EQ(errors.Count(), 1);
  // rfind from position 0 can match at the start only, so this checks the beginning of the message
  // and leaves the rest, which depends on the fuse, free.
  EXPECT_EQ(errors[0].rfind("Geen nieuw passend smeltveiligheidtype voor ", 0), 0u) << errors[0];
}

}  // namespace
}  // namespace rekeninstellingen_test
}  // namespace wexa
