/*
 * Checks how the options file is read, written and loaded, through the shared ProgramOptions. The
 * tests put small ini texts in the fixture's folder, or let WriteOptionsFile make the file, then
 * look at the options, the messages, the presence flags per level or the text on disk.
 * WriteOptionsFile writes to OptieFileNaam, so that is set before each direct call, and
 * FreshOptions between writing and reading makes sure that a value found afterwards came from the
 * file. The later fixture adds a start folder and a set folder and runs LoadProgramOptions, which
 * picks the files itself and converts the costs.
 */
#include "core/windows/main/optiesbestand.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/model/options.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/main/optiescatalogus.h"
#include "instellingentest.h"
#include "platform/locale.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

using instellingen_test::SettingsFolderTest;
namespace fs = std::filesystem;
using OptionsFileTest = SettingsFolderTest;

// Switches are flipped instead of set, so they differ from their starting value whichever that is.
// A new option that is written to the file can be added here; the second write in the round trip
// then covers it even without an expectation of its own.
void GiveDistinctValues(TOptions& o) {
  o.Valuta = "EUR";
  o.Taal = 1;
  o.Eenheden = 'M';
  o.NFProtection = !o.NFProtection;
  o.BackupInterval = 17;
  o.KaartBladRaster = !o.KaartBladRaster;
  o.VermogenSchakelaarSymbool = 1;
  o.AutoKleuren[3] = 0x123456;
  o.HKleur = 0xFFFFFFFF;  // a system colour, written as -1
  o.BetrouwbaarheidInFormulieren = 2;
  o.HulpsysteemInFormulieren = 255;
  o.Menu[5] = !o.Menu[5];
  o.Menu[200] = !o.Menu[200];
  o.ApplicationModes[2] = !o.ApplicationModes[2];
  o.DefaultKnoopKleur = 0xFF00FF;
  o.DefaultElementRichting = 2;
  // Fifteen significant digits, compared later with exact equality: a writer that rounds to fewer
  // digits fails the round trip.
  o.SpecialViewUlsms = 0.123456789012345;
  o.TypeFile1 = "/data/types/Types.xlsx";
  o.Dir_Temp = "/tmp/a b";
  o.Plot_Footer_Item_FileNaam[4] = "logo.png";
  o.Plot_Footer_Item_Breedte[5] = 33;
  o.GoogleCorrectieX = -1.5e-7;
  o.Calc.Sbase = 12.5;
  o.Calc.GeleiderTemperatuur = 55;
  o.Calc.VerbindingInom = 3;
  o.ComplexFormat = "a+bi";
  o.Macro_MaxIteraties = 12345;
  o.Calc.SV_SetNaam[2] = "tweede set";
  o.Calc.SV_Faseasym[3] = 3;
  o.Calc.SV_MaxImpedantiesym[1] = 1e20;
  o.Calc.AV_Foutfase = 2;
  o.Calc.AV_Onderbreking_AardingTrafo = !o.Calc.AV_Onderbreking_AardingTrafo;
  o.Wexa_DefaultKnooppuntRa[5] = 2.25;
  o.Wexa_DefaultAansluitingKabelLengte[3] = 17.5;
  o.Calc.Kortsluiting_GeleiderTemperatuurDikkekabel = -40;
  o.Calc.LS_DefaultPlanperiode = 12;
  o.Wexa_DefaultNetvoedingUmax[4] = 420.5;
  o.Calc.LS_PrijsKWVerlies = 321;
  o.Variabelen.Add("Regio=Noord");
  auto* map = new TKaart;
  map->Naam = "kaart een";
  map->FileNaam = "/maps/one.png";
  map->X1 = 155000.5;
  map->Y2 = -3.25;
  o.Kaarten.push_back(map);
  // Names and percentages are parallel lists, linked by index alone, so both get an entry. The
  // cable lists and the four load lists below work the same way, which is why an empty text is
  // added where there is nothing to say.
  o.Default_Groeinamen.Add("Snel");
  o.Default_Groeipercentages.Add("4.5");
  o.LS_KB_Kabeltypen.Add("4x150Al");
  o.LS_KB_Beveiligingtypen.Add("");  // an empty protection is still written
  o.LS_SAP_Belastingtypen.Add("Woning");
  o.LS_SAP_Groeien.Add("");
  o.LS_SAP_Profielen1.Add("");
  o.LS_SAP_Profielen2.Add("E1A");
}

// Three steps: write the changed options, read them into fresh ones and compare, then write those
// again and compare the two files. The last step also covers values without an expectation of
// their own, such as Menu[5] or DefaultKnoopKleur.
TEST_F(OptionsFileTest, WrittenOptionsReadBackIntoFreshOptionsWithEveryValue) {
  GiveDistinctValues(*ProgramOptions);
  ProgramOptions->OptieFileNaam = Path("Wexa.ini");
  ASSERT_TRUE(WriteOptionsFile().Written);

  // Without this the values set above would still be in memory, and the comparison would pass even
  // if nothing was read.
  FreshOptions();
  TStringList messages;
  ReadOptionsFile(Path("Wexa.ini"), 1, &messages);
  EXPECT_TRUE(messages.Empty()) << messages.Text();
  const TOptions& o = *ProgramOptions;
  EXPECT_EQ(o.Valuta, "EUR");
  EXPECT_EQ(o.Taal, 1);
  EXPECT_EQ(o.Eenheden, 'M');
  EXPECT_EQ(o.BackupInterval, 17);
  EXPECT_EQ(o.AutoKleuren[3], 0x123456u);
  EXPECT_EQ(o.HKleur, 0xFFFFFFFFu);
  EXPECT_EQ(o.BetrouwbaarheidInFormulieren, 2);
  EXPECT_EQ(o.HulpsysteemInFormulieren, 255);
  EXPECT_EQ(o.SpecialViewUlsms, 0.123456789012345);
  EXPECT_EQ(o.TypeFile1, "/data/types/Types.xlsx");
  EXPECT_EQ(o.Dir_Temp, "/tmp/a b");
  EXPECT_EQ(o.Plot_Footer_Item_FileNaam[4], "logo.png");
  EXPECT_EQ(o.Plot_Footer_Item_Breedte[5], 33);
  EXPECT_EQ(o.GoogleCorrectieX, -1.5e-7);
  EXPECT_EQ(o.Calc.Sbase, 12.5);
  EXPECT_EQ(o.Calc.VerbindingInom, 3);
  EXPECT_EQ(o.ComplexFormat, "a+bi");
  EXPECT_EQ(o.Macro_MaxIteraties, 12345);
  EXPECT_EQ(o.Calc.SV_SetNaam[2], "tweede set");
  EXPECT_EQ(o.Calc.SV_Faseasym[3], 3);
  EXPECT_EQ(o.Calc.SV_MaxImpedantiesym[1], 1e20);
  EXPECT_EQ(o.Calc.AV_Foutfase, 2);
  EXPECT_EQ(o.Wexa_DefaultKnooppuntRa[5], 2.25);
  EXPECT_EQ(o.Wexa_DefaultAansluitingKabelLengte[3], 17.5);
  EXPECT_EQ(o.Calc.Kortsluiting_GeleiderTemperatuurDikkekabel, -40);
  EXPECT_EQ(o.Calc.LS_DefaultPlanperiode, 12);
  EXPECT_EQ(o.Wexa_DefaultNetvoedingUmax[4], 420.5);
  EXPECT_EQ(o.Calc.LS_PrijsKWVerlies, 321);
  // Searched for instead of compared as a whole list, so entries the fresh options may already
  // hold do not matter.
  EXPECT_GE(o.Variabelen.IndexOf("Regio=Noord"), 0);
  // Stops the test before back() is called on an empty vector, which is undefined. The map from
  // the file is expected last in the list.
  ASSERT_FALSE(o.Kaarten.empty());
  const TKaart& map = *o.Kaarten.back();
  EXPECT_EQ(map.Naam, "kaart een");
  EXPECT_EQ(map.FileNaam, "/maps/one.png");
  EXPECT_EQ(map.X1, 155000.5);
  EXPECT_EQ(map.Y2, -3.25);
  EXPECT_FALSE(map.ReadOnly);
  // The position found by name is the index into the percentages. The assert must come first,
  // because a name that is not found gives a negative index.
  const int growth = o.Default_Groeinamen.IndexOf("Snel");
  ASSERT_GE(growth, 0);
  EXPECT_EQ(o.Default_Groeipercentages[growth], "4.5");
  const int cable = o.LS_KB_Kabeltypen.IndexOf("4x150Al");
  ASSERT_GE(cable, 0);
  EXPECT_EQ(o.LS_KB_Beveiligingtypen[cable], "");
  // A load type that stands only in "SAprofile2" keeps an empty growth and first profile.
  const int load = o.LS_SAP_Belastingtypen.IndexOf("Woning");
  ASSERT_GE(load, 0);
  EXPECT_EQ(o.LS_SAP_Groeien[load], "");
  EXPECT_EQ(o.LS_SAP_Profielen1[load], "");
  EXPECT_EQ(o.LS_SAP_Profielen2[load], "E1A");

  // Every written key came back: the options as read write the same file again.
  ProgramOptions->OptieFileNaam = Path("again.ini");
  // Goes to a new file name on purpose: writing keeps keys already in a file that it does not
  // write itself, so writing over Wexa.ini could hide a key that was lost in reading.
  ASSERT_TRUE(WriteOptionsFile().Written);
  EXPECT_EQ(Read(Path("again.ini")), Read(Path("Wexa.ini")));
  const std::string text = Read(Path("Wexa.ini"));
  EXPECT_NE(text.find("Hcolor=-1\r\n"), std::string::npos);
  EXPECT_NE(text.find("Period=12\r\n"), std::string::npos);
  // Woning has no growth, and its name can be read back from its line in SAprofile2, so the growth
  // section does not begin with it. A load type with a name alone does need such a line, as the
  // grid test below shows.
  EXPECT_EQ(text.find("[SAgrowth]\r\nWoning"), std::string::npos);
  EXPECT_NE(text.find("[SAprofile2]\r\nWoning=E1A\r\n"), std::string::npos);
}

TEST_F(OptionsFileTest, ANewFileHasItsSectionsInTheFixedOrder) {
  ProgramOptions->OptieFileNaam = Path("Wexa.ini");
  // Gives the section for variables at least one line of its own, so its place can be checked
  // whatever the fresh options hold.
  ProgramOptions->Variabelen.Add("a=b");
  ASSERT_TRUE(WriteOptionsFile().Written);
  const std::string text = Read(Path("Wexa.ini"));
  std::size_t last = 0;
  bool first = true;
  for (const char* section : {"[Editor]", "[Default]", "[Specialview]", "[Directories]", "[Variables]", "[Plotter]",
                              "[Geography]", "[Calculations]", "[Macro]", "[Wizard]", "[Voltagefirmness]", "[Wexa]",
                              "[Shortcircuit]", "[LS]"}) {
    // The brackets are part of the search, so a bare word such as Wexa in a value cannot match. A
    // section that is not found gives npos, which is larger than any offset and would pass the
    // order check, hence the assert before it.
    const std::size_t at = text.find(section);
    ASSERT_NE(at, std::string::npos) << section;
    // The first section may stand at offset 0, which is not greater than the starting value of
    // last, so it is not compared.
    if (!first) {
      EXPECT_GT(at, last) << section;
    }
    first = false;
    last = at;
  }
}

// One key alone in a file: Holds judges the options after reading, Message tells whether the
// reader should have reported something. Every case in the table below expects silence, so these
// are values that are adjusted without a message.
struct KeyCase {
  const char* Section;
  const char* Key;
  const char* Value;
  std::function<bool(const TOptions&)> Holds;
  bool Message;
};

TEST_F(OptionsFileTest, SingleKeysFollowTheirRules) {
  // Some results are not obvious. Powerswitch fits a remainder after ten that keeps its sign: 12
  // gives 2 and -13 gives -3. Period rounds halves to the even number: 12.5 gives 12, 13.5 gives
  // 14. ConductorTemperature loses its minus sign in Calculations but keeps it in Shortcircuit and
  // Wexa. Unit takes the first character, colours may be hexadecimal with 0x or $, and a Type
  // folder gets the file name Types.xlsx added.
  const std::vector<KeyCase> cases = {
      {"Editor", "Language", "3", [](const TOptions& o) { return o.Taal == 0; }, false},
      {"Editor", "Language", "7", [](const TOptions& o) { return o.Taal == -1; }, false},
      {"Editor", "Language", "-2", [](const TOptions& o) { return o.Taal == -1; }, false},
      {"Editor", "Powerswitch", "12", [](const TOptions& o) { return o.VermogenSchakelaarSymbool == 2; }, false},
      {"Editor", "Powerswitch", "-13", [](const TOptions& o) { return o.VermogenSchakelaarSymbool == -3; }, false},
      {"Editor", "Unit", "kVA", [](const TOptions& o) { return o.Eenheden == 'k'; }, false},
      {"Editor", "NFprotection", "2", [](const TOptions& o) { return o.NFProtection; }, false},
      {"Editor", "Autocolor2", "0x10", [](const TOptions& o) { return o.AutoKleuren[2] == 16; }, false},
      {"Editor", "Autocolor2", "$10", [](const TOptions& o) { return o.AutoKleuren[2] == 16; }, false},
      {"Specialview", "U12", "0.4", [](const TOptions& o) { return o.SpecialViewUlsms == 0.4; }, false},
      {"LS", "Period", "12.5", [](const TOptions& o) { return o.Calc.LS_DefaultPlanperiode == 12; }, false},
      {"LS", "Period", "13.5", [](const TOptions& o) { return o.Calc.LS_DefaultPlanperiode == 14; }, false},
      {"Calculations", "ConductorTemperature", "-70",
       [](const TOptions& o) { return o.Calc.GeleiderTemperatuur == 70; }, false},
      {"Shortcircuit", "ConductorTemperature", "-70",
       [](const TOptions& o) { return o.Calc.Kortsluiting_GeleiderTemperatuurDikkekabel == -70; }, false},
      {"Wexa", "ConductorTemperature", "-70",
       [](const TOptions& o) { return o.Calc.AV_GeleiderTemperatuurDikkekabel == -70; }, false},
      {"Directories", "Type", "/lib/types",
       [](const TOptions& o) { return o.TypeFile1 == "/lib/types/Types.xlsx"; }, false},
      {"Editor", "Menu", "0", [](const TOptions& o) { return !o.Menu[0] && o.Menu[1] && o.Menu[200]; }, false},
  };
  for (const KeyCase& c : cases) {
    // Needed for each case, as keys repeat: both Autocolor2 cases expect 16, so the second would
    // pass on what the first left behind.
    FreshOptions();
    // All menu switches are turned on so that the Menu case, with the value 0, can show that one
    // character changes position 0 only and leaves 1 and 200 on. It has to follow FreshOptions,
    // which would undo it.
    ProgramOptions->Menu.Fill(true);
    Write(Path("case.ini"), std::string("[") + c.Section + "]\r\n" + c.Key + "=" + c.Value + "\r\n");
    TStringList messages;
    ReadOptionsFile(Path("case.ini"), 1, &messages);
    EXPECT_TRUE(c.Holds(*ProgramOptions)) << c.Section << " " << c.Key << "=" << c.Value;
    EXPECT_EQ(!messages.Empty(), c.Message) << c.Key << "=" << c.Value << ": " << messages.Text();
  }
}

TEST_F(OptionsFileTest, ADamagedFileGivesMessagesAndKeepsTheCurrentValuesOfWhatItCouldNotRead) {
  const TOptions& o = *ProgramOptions;
  // Since o refers to the live options, the values to compare with are copied before the file is
  // read.
  const bool nf = o.NFProtection;
  const double u12 = o.SpecialViewUlsms;
  const uint8_t reliability = o.BetrouwbaarheidInFormulieren;
  const uint8_t phase = o.Calc.AV_Foutfase;
  const uint8_t asym = o.Calc.SV_Faseasym[2];
  const int32_t period = o.Calc.LS_DefaultPlanperiode;
  const int32_t backup = o.BackupInterval;
  // Seven bad values, so seven messages: yes is no number, 300 and 256 do not fit in eight bits,
  // -1 is below zero, 99999999999 and 1e12 exceed 32 bits, and 0,5 has a decimal comma, which map
  // lines accept but this key does not. Grid and Maxtime are good and stand after bad ones.
  Write(Path("Wexa.ini"),
        "[Editor]\r\nNFprotection=yes\r\nReliability=300\r\nBackupinterval=99999999999\r\nGrid=1\r\n"
        "[Specialview]\r\nU12=0,5\r\n[Wexa]\r\nFaultphase=256\r\n[Voltagefirmness]\r\nPhaseasym2=-1\r\n"
        "[LS]\r\nPeriod=1e12\r\n[Macro]\r\nMaxtime=77\r\n");
  TStringList messages;
  ReadOptionsFile(Path("Wexa.ini"), 1, &messages);
  EXPECT_EQ(messages.Count(), 7) << messages.Text();
  EXPECT_NE(messages.Text().find("Reliability"), std::string::npos);
  EXPECT_EQ(o.NFProtection, nf);
  EXPECT_EQ(o.SpecialViewUlsms, u12);
  EXPECT_EQ(o.BetrouwbaarheidInFormulieren, reliability);
  EXPECT_EQ(o.BackupInterval, backup);
  EXPECT_EQ(o.Calc.AV_Foutfase, phase);
  EXPECT_EQ(o.Calc.SV_Faseasym[2], asym);
  EXPECT_EQ(o.Calc.LS_DefaultPlanperiode, period);
  // What follows a bad value is still read.
  EXPECT_TRUE(o.FijnRaster);
  EXPECT_EQ(o.Macro_MaxTijd, 77);
}

// The second argument of ReadOptionsFile is the level: 1 for the user's options file, 2 for the
// settings set. OptionKeyPresent is indexed by level and then by the flag number that
// OptionKeyFlag gives for a section and key.
TEST_F(OptionsFileTest, PresenceFlagsPerLevelAndOneFlagPerKey) {
  Write(Path("Wexa.set"), "[Voltagefirmness]\r\nSet2=B\r\n[Editor]\r\nMapSheetGrid=1\r\n");
  ReadOptionsFile(Path("Wexa.set"), 2);
  EXPECT_TRUE(OptionKeyPresent[2][139]);
  EXPECT_EQ(OptionKeyFlag("Voltagefirmness", "Set2"), 139);
  EXPECT_TRUE(OptionKeyPresent[2][OptionKeyFlag("Editor", "MapSheetGrid")]);
  EXPECT_FALSE(OptionKeyPresent[2][OptionKeyFlag("Macro", "Maxiterations")]);
  EXPECT_NE(OptionKeyFlag("Editor", "MapSheetGrid"), OptionKeyFlag("Macro", "Maxiterations"));
  EXPECT_EQ(OptionKeyFlag("LS", "Source_Umin3"), 211);
  EXPECT_EQ(OptionKeyFlag("Wexa", "Home_Re2"), 253);
  // A key without a flag gives -1, so a result that may be -1 must be checked before it is used as
  // an index into OptionKeyPresent.
  EXPECT_EQ(OptionKeyFlag("Editor", "MouseMode"), -1);
  // Set2 was read at level 2 only; the flags of level 1 are separate and stay untouched.
  EXPECT_FALSE(OptionKeyPresent[1][139]);
  // Reading an empty file of the level clears its flags.
  Write(Path("empty.set"), "");
  ReadOptionsFile(Path("empty.set"), 2);
  EXPECT_FALSE(OptionKeyPresent[2][139]);
}

// Each list has its own rule for a second level. Variables compare as whole lines without regard
// to case, so a=1 is dropped as a duplicate of A=1 while B=3 is added next to B=2. Growths go by
// name: G2 changes from 2 to 5 and G3 is added. Maps are not merged, so both named m1 remain.
TEST_F(OptionsFileTest, ListsGatherFromBothLevels) {
  Write(Path("user.ini"),
        "[Variables]\r\nA=1\r\nB=2\r\n[StandardGrowth]\r\nG1=1\r\nG2=2\r\n[Maps]\r\nm1=/a.png;1;2;3;4\r\n");
  Write(Path("company.set"),
        "[Variables]\r\na=1\r\nB=3\r\n[StandardGrowth]\r\nG2=5\r\nG3=6\r\n[Maps]\r\nm1=/b.png;1,5;x\r\n");
  TOptions& o = *ProgramOptions;
  // The lists are compared in full below, so entries the options start with would make the test
  // fail.
  o.Variabelen.Clear();
  o.Default_Groeinamen.Clear();
  o.Default_Groeipercentages.Clear();
  ReadOptionsFile(Path("user.ini"), 1);
  ReadOptionsFile(Path("company.set"), 2);
  EXPECT_EQ(o.Variabelen.Lines(), (std::vector<std::string>{"A=1", "B=2", "B=3"}));
  EXPECT_EQ(o.Default_Groeinamen.Lines(), (std::vector<std::string>{"G1", "G2", "G3"}));
  EXPECT_EQ(o.Default_Groeipercentages.Lines(), (std::vector<std::string>{"1", "5", "6"}));
  ASSERT_EQ(o.Kaarten.size(), 2u);
  EXPECT_FALSE(o.Kaarten[0]->ReadOnly);
  // A map read at level 2 is marked read-only; one from the user's file is not.
  EXPECT_TRUE(o.Kaarten[1]->ReadOnly);
  // The second map's line holds 1,5 and x: the comma counts as a decimal point, and text that is
  // no number becomes 0.
  EXPECT_EQ(o.Kaarten[1]->X1, 1.5);
  EXPECT_EQ(o.Kaarten[1]->Y1, 0.0);
  // The map of the settings set is not written into the user's file.
  o.OptieFileNaam = Path("user.ini");
  ASSERT_TRUE(WriteOptionsFile().Written);
  const std::string text = Read(Path("user.ini"));
  EXPECT_NE(text.find("m1=/a.png;1;2;3;4"), std::string::npos);
  EXPECT_EQ(text.find("/b.png"), std::string::npos);
}

TEST_F(OptionsFileTest, WritingKeepsWhatItDoesNotWrite) {
  Write(Path("Wexa.ini"),
        "[Editor]\r\nTools=7\r\nOwn key=mine\r\n[Views]\r\nMijn view=1\r\n[Reports]\r\nMijn rapport=ND:101\r\n");
  ReadOptionsFile(Path("Wexa.ini"), 1);
  EXPECT_EQ(ProgramOptions->ToolsInWexa, 7);
  // Differs from the 7 in the file on purpose: if the writer did write this key, the file would
  // show 1 instead.
  ProgramOptions->ToolsInWexa = 1;
  ProgramOptions->OptieFileNaam = Path("Wexa.ini");
  ASSERT_TRUE(WriteOptionsFile().Written);
  const std::string text = Read(Path("Wexa.ini"));
  EXPECT_NE(text.find("Tools=7\r\n"), std::string::npos);
  EXPECT_NE(text.find("Own key=mine\r\n"), std::string::npos);
  EXPECT_NE(text.find("[Views]\r\nMijn view=1\r\n"), std::string::npos);
  EXPECT_NE(text.find("[Reports]\r\nMijn rapport=ND:101\r\n"), std::string::npos);
}

TEST_F(OptionsFileTest, WritingIntoAMissingFolderFailsAndChangesNothing) {
  ProgramOptions->OptieFileNaam = Path("no/such/folder/Wexa.ini");
  EXPECT_FALSE(WriteOptionsFile().Written);
  // Looks at the topmost missing folder, so creating even part of the path counts as a change.
  EXPECT_FALSE(fs::exists(Path("no")));
}

TEST_F(OptionsFileTest, MapLinesTakePointOrCommaAndMissingValuesAsZero) {
  std::string file;
  // Starts at 9 so that a 0 afterwards proves ParseMapLine set the missing values itself and did
  // not leave them alone.
  double x1 = 9, y1 = 9, x2 = 9, y2 = 9;
  ParseMapLine("/m.png;1.5;2,5", file, x1, y1, x2, y2);
  EXPECT_EQ(file, "/m.png");
  EXPECT_EQ(x1, 1.5);
  EXPECT_EQ(y1, 2.5);
  EXPECT_EQ(x2, 0);
  EXPECT_EQ(y2, 0);
}

// What the options dialog's grids take at OK comes back in them from the options file at the
// next start, row by row: a map's file name with ";" in it, a variable without a name, a load
// type with a name alone, and the load types in the grid's order.
TEST_F(OptionsFileTest, EveryRowTheGridsTakeReadsBackAsTyped) {
  using TRows = std::vector<std::vector<std::string>>;
  // Control is the name under which the options catalogue knows the grid; Rows holds its cells as
  // typed, one vector per row.
  struct TGrid {
    const char* Control;
    TRows Rows;
  };
  // The difficult rows: cutting at the first semicolon would shorten the first map's file name to
  // kaarten/wijk, and the second map's name even begins with one. Winkel has no growth or profile,
  // so it would vanish if only filled cells were written.
  const TGrid grids[] = {
      {"KaartStringGrid",
       {{"Luchtfoto", "kaarten/wijk;2024.png", "155000", "463000", "156000", "462000"},
        {"b", ";a;b;c;d", "1", "2", "3", "4"}}},
      {"VariabelenStringGrid", {{"", "x"}, {"a", "1"}}},
      {"LS_SAP_AdvStringGrid",
       {{"Kantoor", "", "P1", ""}, {"Winkel", "", "", ""}, {"Huishouden", "Groei1", "", "P2"}, {"Loods", "", "", "P3"}}},
  };
  // Starts from the current values of all controls, because BewaarOptieWaarden takes the whole set
  // at once; only the three grids are changed.
  std::vector<TOptieWaarde> values = OptieWaarden(*ProgramOptions);
  for (const TGrid& g : grids) {
    // The values run parallel to the catalogue, so the distance from its first entry to the one
    // found is also the index into values. The control name must exist in the catalogue for this
    // to mean anything.
    const auto at = static_cast<std::size_t>(ZoekOptieControle(g.Control) - OptieCatalogus().data());
    values[at].Rijen = g.Rows;
    // An empty text means the check has no objection, so these rows are ones the dialog would
    // accept at OK.
    EXPECT_EQ(ControleerOptieTekst(OptieCatalogus()[at], values[at]), "") << g.Control;
  }
  BewaarOptieWaarden(values, *ProgramOptions);
  ProgramOptions->OptieFileNaam = Path("Wexa.ini");
  ASSERT_TRUE(WriteOptionsFile().Written);

  FreshOptions();
  ReadOptionsFile(Path("Wexa.ini"), 1);
  const std::vector<TOptieWaarde> back = OptieWaarden(*ProgramOptions);
  for (const TGrid& g : grids) {
    const auto at = static_cast<std::size_t>(ZoekOptieControle(g.Control) - OptieCatalogus().data());
    const TRows& shown = back[at].Rijen;
    // A grid may come back with more rows than were typed, but not fewer: the iterator range in
    // the next check would otherwise run past the end. Rows beyond the typed ones must be blank.
    ASSERT_GE(shown.size(), g.Rows.size()) << g.Control;
    EXPECT_EQ(TRows(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(g.Rows.size())), g.Rows) << g.Control;
    for (std::size_t r = g.Rows.size(); r < shown.size(); ++r)
      for (const std::string& cell : shown[r]) EXPECT_EQ(cell, "") << g.Control << " row " << r;
  }
  // The map's line is as it always was; the growth section names every load type, as one has a
  // name alone and the sections in turn would give them in another order.
  const std::string text = Read(Path("Wexa.ini"));
  EXPECT_NE(text.find("Luchtfoto=kaarten/wijk;2024.png;155000;463000;156000;462000\r\n"), std::string::npos);
  EXPECT_NE(text.find("[SAgrowth]\r\nKantoor=\r\nWinkel=\r\nHuishouden=Groei1\r\nLoods=\r\n"), std::string::npos);
}

// Gives the start folder and the set folder each a place of their own, so a test decides by where
// it writes a file whether that file is the user's or belongs to the settings set.
class LoadOptionsTest : public SettingsFolderTest {
 protected:
  void SetUp() override {
    // Comes first because Folder() belongs to the base fixture. Both paths end in a slash, as the
    // tests append file names directly.
    SettingsFolderTest::SetUp();
    StartFolder = Folder() + "start/";
    SetFolder = Folder() + "set/";
    fs::create_directories(StartFolder);
    fs::create_directories(SetFolder);
  }
  // Clears what the loading tests set, including the currency name a failed conversion leaves, so
  // a later test does not start with it.
  void TearDown() override {
    StartFolder.clear();
    SetFolder.clear();
    UnconvertedCostsCurrency.clear();
    SettingsFolderTest::TearDown();
  }
};

// The user's file gives 5 and the set 9 for the same key, and 9 remains; SelectMode stands only in
// the user's file and keeps its 1. The set holds a single key, so flag 6 is the one for
// Backupinterval.
TEST_F(LoadOptionsTest, TheOptionsSetNamesTheFileAndTheSettingsSetWins) {
  Write(StartFolder + "Wexa_proef.ini", "[Editor]\r\nBackupinterval=5\r\nSelectMode=1\r\n");
  Write(SetFolder + "Wexa.set", "[Editor]\r\nBackupinterval=9\r\n");
  ProgramOptions->Naam = "proef";
  LoadProgramOptions();
  EXPECT_EQ(ProgramOptions->OptieFileNaam, StartFolder + "Wexa_proef.ini");
  EXPECT_EQ(ProgramOptions->BackupInterval, 9);
  EXPECT_EQ(ProgramOptions->SelecteerMode, 1);
  EXPECT_TRUE(OptionKeyPresent[2][6]);
  EXPECT_FALSE(ProgramOptions->ReadOnly);

  FreshOptions();
  // A name of blanks counts as no name. The test never writes Wexa.ini, so the file name is filled
  // in even when there is nothing to read.
  ProgramOptions->Naam = "  ";
  LoadProgramOptions();
  EXPECT_EQ(ProgramOptions->OptieFileNaam, StartFolder + "Wexa.ini");
}

TEST_F(LoadOptionsTest, NoSetReadsNoSettingsSetButStillConvertsTheCosts) {
  // The price is ten times the fixed rate of 2.20371 guilders to the euro, so the converted amount
  // is a whole number. NoSet stands in the user's file, which therefore has to be read before the
  // choice about the set is made.
  Write(StartFolder + "Wexa.ini", "[Editor]\r\nNoSet=1\r\nCurrency=NLG\r\n[LS]\r\nPrice KW loss=22.0371\r\n");
  Write(SetFolder + "Wexa.set", "[Editor]\r\nBackupinterval=9\r\n");
  const int32_t backup = ProgramOptions->BackupInterval;
  LoadProgramOptions();
  EXPECT_EQ(ProgramOptions->BackupInterval, backup);
  EXPECT_EQ(ProgramOptions->Valuta, ProgramCurrency());
  EXPECT_EQ(ProgramOptions->Calc.LS_PrijsKWVerlies, 10);  // 22.0371 guilders are 10 euros
  EXPECT_TRUE(UnconvertedCostsCurrency.empty());
}

// The amount stays 50, yet Valuta still becomes the program's currency. UnconvertedCostsCurrency
// therefore keeps the file's own currency name, without which the 50 would pass for a converted
// amount.
TEST_F(LoadOptionsTest, AnUnknownCurrencyLeavesTheCostsAndIsNamed) {
  Write(StartFolder + "Wexa.ini", "[Editor]\r\nCurrency=XYZ\r\n[LS]\r\nPrice KW loss=50\r\n");
  LoadProgramOptions();
  EXPECT_EQ(ProgramOptions->Calc.LS_PrijsKWVerlies, 50);
  EXPECT_EQ(UnconvertedCostsCurrency, "XYZ");
  EXPECT_EQ(ProgramOptions->Valuta, ProgramCurrency());
  // A later load that converts clears it.
  Write(StartFolder + "Wexa.ini", "[Editor]\r\nCurrency=EUR\r\n");
  FreshOptions();
  LoadProgramOptions();
  EXPECT_TRUE(UnconvertedCostsCurrency.empty());
}

// The name becomes part of a file name in StartFolder, and one with folders in it would point
// somewhere else. Loading then falls back to Wexa.ini and reports it in one message.
TEST_F(LoadOptionsTest, ASetNameWithAFolderIsNotUsed) {
  ProgramOptions->Naam = "../../elsewhere";
  LoadProgramOptions();
  EXPECT_EQ(ProgramOptions->OptieFileNaam, StartFolder + "Wexa.ini");
  EXPECT_EQ(SettingsMessages.Count(), 1);
}

}  // namespace
}  // namespace wexa
