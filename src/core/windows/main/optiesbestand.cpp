/*
 * Loads and saves the program options in INI files by walking one table, in which each row ties a
 * section and key to a field of TOptions through a small accessor function. Loading takes the
 * user's own file at level 1, then lays the first usable ".set" file over it at level 2, and at
 * the end converts stored costs to the program currency. TOptionsReader turns text into fields and
 * the write functions do the reverse, so a change to one side needs its match in the other. The
 * functions share the global ProgramOptions, do nothing useful while it is null, and record in
 * OptionKeyPresent which flagged keys a file held.
 */
#include "core/windows/main/optiesbestand.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/typelib/valuta.h"
#include "core/windows/main/definitiebestanden.h"
#include "core/windows/main/instellingen.h"
#include "platform/envfile.h"
#include "platform/inifile.h"
#include "platform/locale.h"
#include "platform/numtext.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

// Indexed first by the level of the file, 1 for the user's own and 2 for the ".set" file, then by
// flag number. ReadOptionsFile fills a level on reading, so a flag in the table has to lie within
// 0..499.
Array<Array<bool, 0, 499>, 1, 2> OptionKeyPresent{};

namespace optiesbestand_detail {

using IntField = int32_t* (*)(TOptions&, int);
using ColourField = uint32_t* (*)(TOptions&, int);
using BoolField = bool* (*)(TOptions&, int);
using RealField = double* (*)(TOptions&, int);
using TextField = std::string* (*)(TOptions&, int);
using CharField = char* (*)(TOptions&, int);
using ByteField = uint8_t* (*)(TOptions&, int);
using ListField = TStringList* (*)(TOptions&, int);
using Field = std::variant<IntField, ColourField, BoolField, RealField, TextField, CharField, ByteField, ListField>;

// Keys whose value is more than its kind.
enum class Rule : uint8_t {
  // The type of the field alone decides how the text is read and written.
  None,
  Absolute,     // the absolute value of the integer
  Period,       // an integer held as a real, rounded halves to even
  Language,     // 3 is 0; outside -1..2 is -1
  PowerSwitch,  // the remainder of division by 10
  TypeFolder,   // a folder that names the type library Types.xlsx in it (read only)
  Menu,         // 201 flag characters
  Modes,        // 4 flag characters
  Variables,    // list section of whole lines
  Maps,         // list section of background maps
  NameValues,   // list section of a names list and a values list
  SA,           // one of the three sections of the load types' shared names list
};

// One row of the key table: where a setting stands in the file and how its field is reached. The
// reader, the writer and both flag lookups work from these rows, so a new plain setting needs a
// row and no further code.
struct KeyEntry {
  const char* Section;
  // The base name for a family, to which the member number is added; empty for a row whose whole
  // section is a list.
  const char* Key;
  // Returns the address of the field inside the options passed in; single keys ignore the index.
  // For the Menu, Modes and Maps rows the reader and the writer do not use it, because those rules
  // reach their data directly.
  Field Get;
  // Example for a family: "Node_Name" has Flag 214 and FlagStep 4, so Node_Name1 has flag 218 and
  // Node_Name5 has flag 234. With -1 the presence of the key is not recorded.
  int Flag = -1;         // the flag number; for a family the flag of member i is FlagStep * i + Flag
  int Family = 0;        // 0: one key; n: the keys Key1 .. Keyn
  int FlagStep = 0;
  Rule How = Rule::None;
  // The key is read when a file has it, but WriteOptionsFile passes the row over.
  bool ReadOnly = false;
  ListField Values = nullptr;  // NameValues: the values list
};

// The unary plus turns the captureless lambda into a plain function pointer, and the pointer type
// it returns picks the alternative of Field. A field of a type without such an alternative
// therefore fails to compile instead of being read in a wrong way.
#define WEXA_FIELD(expr) +[](TOptions& o, [[maybe_unused]] int i) { return &(expr); }

// In the order of writing, which gives a new file its order of sections.
const std::vector<KeyEntry>& KeyTable() {
  // Built once, on the first call, and shared by reference afterwards. Reading follows the same
  // order as writing, so where two rows fill one field the later row wins.
  static const std::vector<KeyEntry> table = {
      // Editor
      {"Editor", "Currency", WEXA_FIELD(o.Valuta)},
      {"Editor", "Language", WEXA_FIELD(o.Taal), 0, 0, 0, Rule::Language},
      {"Editor", "Unit", WEXA_FIELD(o.Eenheden), 1},
      {"Editor", "NFprotection", WEXA_FIELD(o.NFProtection), 3},
      {"Editor", "Show comment", WEXA_FIELD(o.ToonCommentaar), 4},
      {"Editor", "Backupinterval", WEXA_FIELD(o.BackupInterval), 6},
      {"Editor", "Plainftp", WEXA_FIELD(o.FtpOnversleuteld)},
      {"Editor", "VerifySaving", WEXA_FIELD(o.VerifieerOpslaan), 11},
      {"Editor", "MouseMode", WEXA_FIELD(o.MuisMode)},
      {"Editor", "SelectMode", WEXA_FIELD(o.SelecteerMode), 8},
      {"Editor", "DefaultGselect", WEXA_FIELD(o.DefaultGselect), 7},
      {"Editor", "Grid", WEXA_FIELD(o.FijnRaster), 9},
      {"Editor", "BigGrid", WEXA_FIELD(o.GrofRaster), 5},
      // Its own flag: the number 34 belongs to "Maxiterations" of "Macro".
      {"Editor", "MapSheetGrid", WEXA_FIELD(o.KaartBladRaster), 31},
      {"Editor", "Cross", WEXA_FIELD(o.Kruisdraden), 10},
      {"Editor", "Keepthickness", WEXA_FIELD(o.DikkerHouden), 12},
      {"Editor", "Vertical text", WEXA_FIELD(o.VerticaleTeksten), 13},
      {"Editor", "Openswitch", WEXA_FIELD(o.OpenSchakelaarSymbool), 14},
      {"Editor", "ClassicOpenSwitchRail", WEXA_FIELD(o.KlassiekeSchakelaarRailsysteem), 27},
      {"Editor", "Powerswitch", WEXA_FIELD(o.VermogenSchakelaarSymbool), 23, 0, 0, Rule::PowerSwitch},
      {"Editor", "ProtectionIndicator", WEXA_FIELD(o.BeveiligingsIndicator), 19},
      {"Editor", "SubnetBorder", WEXA_FIELD(o.NetdeelgrensSymbool), 29},
      {"Editor", "TrafoBelLite", WEXA_FIELD(o.TrafoBelLiteSymbool), 30},
      {"Editor", "Selectedcolor", WEXA_FIELD(o.GeselecteerdKleur), 16},
      {"Editor", "Gridcolor", WEXA_FIELD(o.GridKleur), 17},
      {"Editor", "Islandcolor", WEXA_FIELD(o.EilandKleur), 18},
      {"Editor", "Lcolor", WEXA_FIELD(o.LKleur), 24},
      {"Editor", "Ncolor", WEXA_FIELD(o.NKleur), 25},
      {"Editor", "PEcolor", WEXA_FIELD(o.PEKleur), 26},
      {"Editor", "Hcolor", WEXA_FIELD(o.HKleur), 28},
      {"Editor", "Autocolor", WEXA_FIELD(o.AutoKleuren[i]), -1, 16},
      {"Editor", "Editprotection", WEXA_FIELD(o.EditVerhindering), 20},
      {"Editor", "Dragprotection", WEXA_FIELD(o.SleepVerhindering), 21},
      {"Editor", "Defaultpositions", WEXA_FIELD(o.DefaultPosities), 22},
      {"Editor", "Reliability", WEXA_FIELD(o.BetrouwbaarheidInFormulieren)},
      {"Editor", "Specifics", WEXA_FIELD(o.BijzonderhedenInFormulieren)},
      {"Editor", "Note", WEXA_FIELD(o.NotitieInFormulieren)},
      {"Editor", "Selection", WEXA_FIELD(o.SelectieInFormulieren)},
      {"Editor", "Variations", WEXA_FIELD(o.VariatiesInFormulieren)},
      {"Editor", "Profiles", WEXA_FIELD(o.ProfielenInFormulieren)},
      {"Editor", "Helpsystem", WEXA_FIELD(o.HulpsysteemInFormulieren)},
      {"Editor", "Menu", WEXA_FIELD(o.Valuta), -1, 0, 0, Rule::Menu},
      {"Editor", "Modes", WEXA_FIELD(o.Valuta), -1, 0, 0, Rule::Modes},
      {"Editor", "Tools", WEXA_FIELD(o.ToolsInWexa), -1, 0, 0, Rule::None, true},
      {"Editor", "Copysize", WEXA_FIELD(o.KopieGrootte), -1, 0, 0, Rule::None, true},
      {"Editor", "PictureLimit", WEXA_FIELD(o.AfbeeldingenLimiet), -1, 0, 0, Rule::None, true},
      {"Editor", "NoSet", WEXA_FIELD(o.GeenSetFile), -1, 0, 0, Rule::None, true},
      // Default
      {"Default", "Nodecolor", WEXA_FIELD(o.DefaultKnoopKleur), 300},
      {"Default", "Nodesize", WEXA_FIELD(o.DefaultKnoopGrootte), 301},
      {"Default", "Nodethickness", WEXA_FIELD(o.DefaultKnoopDikte), 302},
      {"Default", "Nodestyle", WEXA_FIELD(o.DefaultKnoopStijl), 303},
      {"Default", "Nodeshape", WEXA_FIELD(o.DefaultKnoopSymbool), 304},
      {"Default", "Nodetextsize", WEXA_FIELD(o.DefaultKnoopTekstGrootte), 305},
      {"Default", "Branchcolor", WEXA_FIELD(o.DefaultTakKleur), 306},
      {"Default", "Branchsize", WEXA_FIELD(o.DefaultTakGrootte), 307},
      {"Default", "Branchthickness", WEXA_FIELD(o.DefaultTakDikte), 308},
      {"Default", "Branchstyle", WEXA_FIELD(o.DefaultTakStijl), 309},
      {"Default", "Branchtextsize", WEXA_FIELD(o.DefaultTakTekstGrootte), 310},
      {"Default", "Elementcolor", WEXA_FIELD(o.DefaultElementKleur), 311},
      {"Default", "Elementsize", WEXA_FIELD(o.DefaultElementGrootte), 312},
      {"Default", "Elementthickness", WEXA_FIELD(o.DefaultElementDikte), 313},
      {"Default", "Elementstyle", WEXA_FIELD(o.DefaultElementStijl), 314},
      {"Default", "Elementlength", WEXA_FIELD(o.DefaultElementLengte), 315},
      {"Default", "Elementtextsize", WEXA_FIELD(o.DefaultElementTekstGrootte), 316},
      {"Default", "Secondarycolor", WEXA_FIELD(o.DefaultSecundairKleur), 317},
      {"Default", "Secondarysize", WEXA_FIELD(o.DefaultSecundairGrootte), 318},
      {"Default", "Secondarythickness", WEXA_FIELD(o.DefaultSecundairDikte), 319},
      {"Default", "Secondarystyle", WEXA_FIELD(o.DefaultSecundairStijl), 320},
      {"Default", "Secondarytextsize", WEXA_FIELD(o.DefaultSecundairTekstGrootte), 321},
      {"Default", "Textcolor", WEXA_FIELD(o.DefaultTekstKleur), 322},
      {"Default", "Textsize", WEXA_FIELD(o.DefaultTekstGrootte), 323},
      {"Default", "Framecolor", WEXA_FIELD(o.DefaultKaderKleur), 324},
      {"Default", "Framethickness", WEXA_FIELD(o.DefaultKaderDikte), 325},
      {"Default", "Framestyle", WEXA_FIELD(o.DefaultKaderStijl), 326},
      {"Default", "Frametextsize", WEXA_FIELD(o.DefaultKaderTekstGrootte), 327},
      {"Default", "Sheetcolor", WEXA_FIELD(o.DefaultSheetKleur), 328},
      {"Default", "Legendcolor", WEXA_FIELD(o.DefaultLegendaKleur), 350},
      {"Default", "Legendthickness", WEXA_FIELD(o.DefaultLegendaDikte), 351},
      {"Default", "Legendstyle", WEXA_FIELD(o.DefaultLegendaStijl), 352},
      {"Default", "Legendtextsize", WEXA_FIELD(o.DefaultLegendaTekstGrootte), 353},
      {"Default", "Branchdirection", WEXA_FIELD(o.DefaultTakRichting), 360},
      {"Default", "Elementdirection", WEXA_FIELD(o.DefaultElementRichting), 361},
      // Specialview
      {"Specialview", "ProductionColor", WEXA_FIELD(o.SpecialViewOpwekkingKleur), 330},
      {"Specialview", "LoadColor", WEXA_FIELD(o.SpecialViewBelastingKleur), 331},
      {"Specialview", "Size", WEXA_FIELD(o.SpecialViewGrootte), 332},
      {"Specialview", "ColorU1", WEXA_FIELD(o.SpecialViewLSKleur), 333},
      {"Specialview", "ColorU2", WEXA_FIELD(o.SpecialViewMSKleur), 334},
      {"Specialview", "ColorU3", WEXA_FIELD(o.SpecialViewTSKleur), 335},
      {"Specialview", "ColorU4", WEXA_FIELD(o.SpecialViewHSKleur), 336},
      {"Specialview", "U12", WEXA_FIELD(o.SpecialViewUlsms), 337},
      {"Specialview", "U23", WEXA_FIELD(o.SpecialViewUmsts), 338},
      {"Specialview", "U34", WEXA_FIELD(o.SpecialViewUtshs), 339},
      {"Specialview", "OpenStyle", WEXA_FIELD(o.SpecialViewOpenStijl), 341},
      {"Specialview", "OpenColor", WEXA_FIELD(o.SpecialViewOpenKleur), 342},
      {"Specialview", "OtherColor", WEXA_FIELD(o.SpecialViewOverigKleur), 343},
      // Directories ("Type" and "Type2" before the file keys, which win where present)
      {"Directories", "Type", WEXA_FIELD(o.TypeFile1), -1, 0, 0, Rule::TypeFolder, true},
      {"Directories", "Type2", WEXA_FIELD(o.TypeFile2), -1, 0, 0, Rule::TypeFolder, true},
      {"Directories", "TypeFile1", WEXA_FIELD(o.TypeFile1), 50},
      {"Directories", "TypeFile2", WEXA_FIELD(o.TypeFile2), 60},
      {"Directories", "Network", WEXA_FIELD(o.Dir_NetwerkFiles), 51},
      {"Directories", "Store", WEXA_FIELD(o.Dir_MagazijnFiles), 59},
      {"Directories", "Macro", WEXA_FIELD(o.Dir_MacroFiles), 52},
      {"Directories", "Temp", WEXA_FIELD(o.Dir_Temp), 53},
      {"Directories", "Backup", WEXA_FIELD(o.Dir_Backup), 54},
      {"Directories", "NodePictures", WEXA_FIELD(o.Dir_KnooppuntPictureFiles), 55},
      {"Directories", "MeasureFieldPictures", WEXA_FIELD(o.Dir_MeetveldPictureFiles), 58},
      {"Directories", "TypePictures", WEXA_FIELD(o.Dir_TypePictureFiles), 56},
      {"Directories", "0.1HzFiles", WEXA_FIELD(o.Dir_EenTiendeHertzFiles), 61},
      {"Directories", "WexaJumpNetwork", WEXA_FIELD(o.Dir_WexaJumpNetwerkFiles), 62},
      {"Directories", "Company", WEXA_FIELD(o.CompanyInfoFile), 57},
      {"Directories", "Note", WEXA_FIELD(o.NotitieFile), 63},
      {"Variables", "", WEXA_FIELD(o.Variabelen), -1, 0, 0, Rule::Variables},
      // Plotter
      {"Plotter", "Topmargin", WEXA_FIELD(o.Plot_MargeBoven), 70},
      {"Plotter", "Bottommargin", WEXA_FIELD(o.Plot_MargeOnder), 71},
      {"Plotter", "Leftmargin", WEXA_FIELD(o.Plot_MargeLinks), 72},
      {"Plotter", "Rightmargin", WEXA_FIELD(o.Plot_MargeRechts), 73},
      {"Plotter", "Innermargin", WEXA_FIELD(o.Plot_BinnenMarge), 76},
      {"Plotter", "Autoorientation", WEXA_FIELD(o.Plot_AutoOrientatie), 77},
      {"Plotter", "Colormode", WEXA_FIELD(o.Plot_KleurMode), 78},
      {"Plotter", "Thicker", WEXA_FIELD(o.Plot_Dikker), 74},
      {"Plotter", "Footer", WEXA_FIELD(o.Plot_Footer), 75},
      {"Plotter", "FooterWidth", WEXA_FIELD(o.Plot_Footer_Breedte)},
      {"Plotter", "FooterWidthTimesHeight", WEXA_FIELD(o.Plot_Footer_BreedteOpHoogte)},
      {"Plotter", "FooterItemWidth", WEXA_FIELD(o.Plot_Footer_Item_Breedte[i]), -1, 5},
      {"Plotter", "FooterItemContent", WEXA_FIELD(o.Plot_Footer_Item_Inhoud[i]), -1, 5},
      {"Plotter", "FooterItemTextsize", WEXA_FIELD(o.Plot_Footer_Item_TekstGrootte[i]), -1, 5},
      {"Plotter", "FooterItemFile", WEXA_FIELD(o.Plot_Footer_Item_FileNaam[i]), -1, 5},
      // Geography
      {"Geography", "Object view", WEXA_FIELD(o.Geo_ObjectenWeergave), 370},
      {"Geography", "Point view", WEXA_FIELD(o.Geo_TussenpuntenWeergave), 371},
      {"Geography", "Sleeve view", WEXA_FIELD(o.Geo_MoffenWeergave), 372},
      {"Geography", "GoogleNodeIcon", WEXA_FIELD(o.GoogleKnooppuntIcoon), 380},
      {"Geography", "GoogleNodeScaling", WEXA_FIELD(o.GoogleKnooppuntSchaling), 381},
      {"Geography", "GoogleLabelScaling", WEXA_FIELD(o.GoogleLabelSchaling), 382},
      {"Geography", "GoogleSleeveIcon", WEXA_FIELD(o.GoogleMofIcoon), 383},
      {"Geography", "GoogleSleeveScaling", WEXA_FIELD(o.GoogleMofSchaling), 384},
      {"Geography", "GoogleCorrectionX", WEXA_FIELD(o.GoogleCorrectieX), 385},
      {"Geography", "GoogleCorrectionY", WEXA_FIELD(o.GoogleCorrectieY), 386},
      {"Geography", "GoogleSeparator", WEXA_FIELD(o.GoogleSeparator)},
      {"Maps", "", WEXA_FIELD(o.Variabelen), -1, 0, 0, Rule::Maps},
      // Calculations
      {"Calculations", "Sbase", WEXA_FIELD(o.Calc.Sbase), 90},
      {"Calculations", "Frequency", WEXA_FIELD(o.Calc.Frequentie), 91},
      {"Calculations", "Use conductortemperature", WEXA_FIELD(o.Calc.GeleiderTemperatuurToepassen), 99},
      {"Calculations", "ConductorTemperature", WEXA_FIELD(o.Calc.GeleiderTemperatuur), 97, 0, 0, Rule::Absolute},
      {"Calculations", "Rground", WEXA_FIELD(o.Calc.Wexa_WarmteWeerstand), 98},
      {"Calculations", "Ilinenom", WEXA_FIELD(o.Calc.VerbindingInom), 96},
      {"Calculations", "LinkImpedance", WEXA_FIELD(o.Calc.LinkImpedantie), 88},
      {"Calculations", "Low color", WEXA_FIELD(o.LaagKleur), 92},
      {"Calculations", "Lower color", WEXA_FIELD(o.LagerKleur), 93},
      {"Calculations", "High color", WEXA_FIELD(o.HoogKleur), 94},
      {"Calculations", "Higher color", WEXA_FIELD(o.HogerKleur), 95},
      {"Calculations", "Alertcolor", WEXA_FIELD(o.AlertKleur), 89},
      {"Calculations", "Complex", WEXA_FIELD(o.ComplexFormat)},
      // Macro
      {"Macro", "Maxiterations", WEXA_FIELD(o.Macro_MaxIteraties), 34},
      {"Macro", "Maxtime", WEXA_FIELD(o.Macro_MaxTijd), 35},
      {"Macro", "MaxMemory", WEXA_FIELD(o.Macro_MaxGeheugen), -1, 0, 0, Rule::None, true},
      {"Macro", "MaxMessages", WEXA_FIELD(o.Macro_MaxMeldingen), -1, 0, 0, Rule::None, true},
      {"Macro", "CodeList", WEXA_FIELD(o.Macro_CodeList), 36},
      {"StandardGrowth", "", WEXA_FIELD(o.Default_Groeinamen), -1, 0, 0, Rule::NameValues, false,
       WEXA_FIELD(o.Default_Groeipercentages)},
      {"StandardProfile", "", WEXA_FIELD(o.Default_Patroonnamen), -1, 0, 0, Rule::NameValues, false,
       WEXA_FIELD(o.Default_Patroontypenamen)},
      // Wizard
      {"Wizard", "UnomMS", WEXA_FIELD(o.Wizard_UnomMS), 100},
      {"Wizard", "Sk2nom", WEXA_FIELD(o.Wizard_Sk2nom), 101},
      {"Wizard", "Trafo_type", WEXA_FIELD(o.Wizard_Trafotype), 102},
      {"Wizard", "Tap", WEXA_FIELD(o.Wizard_Trapstand), 103},
      {"Wizard", "Cable_type", WEXA_FIELD(o.Wizard_Kabeltype), 104},
      {"Wizard", "UnomLS", WEXA_FIELD(o.Wizard_UnomLS), 105},
      {"Wizard", "Load_type", WEXA_FIELD(o.Wizard_Belastingtype), 106},
      {"Wizard", "Phase", WEXA_FIELD(o.Wizard_Fasen), 107},
      {"Wizard", "Config", WEXA_FIELD(o.Wizard_KnooppuntConfiguratie), 109},
      // Voltagefirmness, three sets
      {"Voltagefirmness", "Set", WEXA_FIELD(o.Calc.SV_SetNaam[i]), 119, 3, 10},
      {"Voltagefirmness", "Phaseasym", WEXA_FIELD(o.Calc.SV_Faseasym[i]), 120, 3, 10},
      {"Voltagefirmness", "Pasym", WEXA_FIELD(o.Calc.SV_Pasym[i]), 121, 3, 10},
      {"Voltagefirmness", "Qasym", WEXA_FIELD(o.Calc.SV_Qasym[i]), 122, 3, 10},
      {"Voltagefirmness", "MaxDipasym", WEXA_FIELD(o.Calc.SV_MaxDipasym[i]), 123, 3, 10},
      {"Voltagefirmness", "MaxImpedanceasym", WEXA_FIELD(o.Calc.SV_MaxImpedantieasym[i]), 124, 3, 10},
      {"Voltagefirmness", "Psym", WEXA_FIELD(o.Calc.SV_Psym[i]), 125, 3, 10},
      {"Voltagefirmness", "Qsym", WEXA_FIELD(o.Calc.SV_Qsym[i]), 126, 3, 10},
      {"Voltagefirmness", "MaxDipsym", WEXA_FIELD(o.Calc.SV_MaxDipsym[i]), 127, 3, 10},
      {"Voltagefirmness", "MaxImpedancesym", WEXA_FIELD(o.Calc.SV_MaxImpedantiesym[i]), 128, 3, 10},
      // Wexa: touch-voltage safety
      {"Wexa", "Faultphase", WEXA_FIELD(o.Calc.AV_Foutfase), 160},
      {"Wexa", "Faultimpedance", WEXA_FIELD(o.Calc.AV_Boogweerstand), 161},
      {"Wexa", "Shoeimpedance", WEXA_FIELD(o.Calc.AV_Schoeiselweerstand), 162},
      {"Wexa", "Touching", WEXA_FIELD(o.Calc.AV_Aanraakwijze), 163},
      {"Wexa", "TB-curve", WEXA_FIELD(o.Calc.AV_UaRmCurve), 164},
      {"Wexa", "CTD-curve", WEXA_FIELD(o.Calc.AV_ItgCurve), 165},
      {"Wexa", "Cableresolution", WEXA_FIELD(o.Calc.AV_KabelResolutie), 166},
      {"Wexa", "ConductorTemperature", WEXA_FIELD(o.Calc.AV_GeleiderTemperatuurDikkekabel), 167},
      {"Wexa", "CTD-risccurve", WEXA_FIELD(o.Calc.AV_ItgRisicoCurve), 168},
      {"Wexa", "ConductorTemperature_Connection", WEXA_FIELD(o.Calc.AV_GeleiderTemperatuurDunnekabel)},
      {"Wexa", "Cut_calculate", WEXA_FIELD(o.Calc.AV_Onderbreking_Berekenen), 189},
      {"Wexa", "Cut_Nil_Cable", WEXA_FIELD(o.Calc.AV_Onderbreking_NulKabel)},
      {"Wexa", "Cut_Earth_Cable", WEXA_FIELD(o.Calc.AV_Onderbreking_AardeKabel)},
      {"Wexa", "Cut_Nil_Home", WEXA_FIELD(o.Calc.AV_Onderbreking_NulAansluitkabel)},
      {"Wexa", "Cut_Earth_Home", WEXA_FIELD(o.Calc.AV_Onderbreking_AardeAansluitkabel)},
      {"Wexa", "Cut_Nil_Earth_Home", WEXA_FIELD(o.Calc.AV_Onderbreking_NulAardeAansluiting)},
      {"Wexa", "Cut_Earthing_Node", WEXA_FIELD(o.Calc.AV_Onderbreking_AardingKnooppunt)},
      {"Wexa", "Cut_Nil_Earth_Node", WEXA_FIELD(o.Calc.AV_Onderbreking_NulAardeKnooppunt)},
      {"Wexa", "Cut_Earthing_Trafo", WEXA_FIELD(o.Calc.AV_Onderbreking_AardingTrafo)},
      {"Wexa", "Cut_Earthing_Home", WEXA_FIELD(o.Calc.AV_Onderbreking_AardingAansluiting)},
      // Wexa: defaults of new objects
      {"Wexa", "Node_Name", WEXA_FIELD(o.Wexa_DefaultKnooppuntSetNaam[i]), 214, 5, 4},
      {"Wexa", "Node_Sne", WEXA_FIELD(o.Wexa_DefaultKnooppuntS_na[i]), 215, 5, 4},
      {"Wexa", "Node_See", WEXA_FIELD(o.Wexa_DefaultKnooppuntS_aa[i]), 216, 5, 4},
      {"Wexa", "Node_Re", WEXA_FIELD(o.Wexa_DefaultKnooppuntRa[i]), 217, 5, 4},
      {"Wexa", "Node_Earthing", WEXA_FIELD(o.Wexa_DefaultKnooppuntConfiguratie), 173},
      {"Wexa", "Source_Sk2", WEXA_FIELD(o.Wexa_DefaultNetvoedingSk2nom), 170},
      {"Wexa", "Home_Phases", WEXA_FIELD(o.Wexa_DefaultAansluitingFasen), 176},
      {"Wexa", "Load_Cos", WEXA_FIELD(o.Wexa_DefaultBelastingCos), 177},
      {"Wexa", "Trafo_Se1", WEXA_FIELD(o.Wexa_DefaultTrafoS_a1), 185},
      {"Wexa", "Trafo_Se2", WEXA_FIELD(o.Wexa_DefaultTrafoS_a2), 171},
      {"Wexa", "Trafo_Sne", WEXA_FIELD(o.Wexa_DefaultTrafoS_na), 184},
      {"Wexa", "Trafo_See", WEXA_FIELD(o.Wexa_DefaultTrafoS_aa), 172},
      {"Wexa", "Trafo_Re", WEXA_FIELD(o.Wexa_DefaultTrafoRa), 175},
      {"Wexa", "Cable_type", WEXA_FIELD(o.Wexa_DefaultKabeltype), 180},
      {"Wexa", "Home_Earthing_Set", WEXA_FIELD(o.Wexa_DefaultAansluitingAardingSetNaam[i]), 229, 3, 10},
      {"Wexa", "Home_Sne", WEXA_FIELD(o.Wexa_DefaultAansluitingAardingS_na[i]), 230, 3, 10},
      {"Wexa", "Home_Sme", WEXA_FIELD(o.Wexa_DefaultAansluitingAardingS_ma[i]), 231, 3, 10},
      {"Wexa", "Home_See", WEXA_FIELD(o.Wexa_DefaultAansluitingAardingS_aa[i]), 232, 3, 10},
      {"Wexa", "Home_Re", WEXA_FIELD(o.Wexa_DefaultAansluitingAardingRa[i]), 233, 3, 10},
      {"Wexa", "Home_Cable_Set", WEXA_FIELD(o.Wexa_DefaultAansluitingKabelSetNaam[i]), 234, 3, 10},
      {"Wexa", "Home_Length", WEXA_FIELD(o.Wexa_DefaultAansluitingKabelLengte[i]), 235, 3, 10},
      {"Wexa", "Home_Cable", WEXA_FIELD(o.Wexa_DefaultAansluitingKabeltypeNaam[i]), 236, 3, 10},
      {"Wexa", "Home_Protection_Set", WEXA_FIELD(o.Wexa_DefaultAansluitingBeveiligingSetNaam[i]), 237, 3, 10},
      {"Wexa", "Home_Protection", WEXA_FIELD(o.Wexa_DefaultAansluitingBeveiligingTypeNaam[i]), 238, 3, 10},
      // Shortcircuit
      {"Shortcircuit", "Cableresolution", WEXA_FIELD(o.Calc.Kortsluiting_KabelResolutie), 120},
      {"Shortcircuit", "MaxFaulttime", WEXA_FIELD(o.Calc.Kortsluiting_MaxFoutTijd), 121},
      {"Shortcircuit", "OnlyLV", WEXA_FIELD(o.Calc.Kortsluiting_AlleenLSNetveiligheid), 122},
      {"Shortcircuit", "ConductorTemperature", WEXA_FIELD(o.Calc.Kortsluiting_GeleiderTemperatuurDikkekabel), 123},
      {"Shortcircuit", "ConductorTemperature_Connection",
       WEXA_FIELD(o.Calc.Kortsluiting_GeleiderTemperatuurDunnekabel), 124},
      // LS
      {"LS", "Price KWh loss", WEXA_FIELD(o.Calc.LS_PrijsKWhVerlies), 192},
      {"LS", "Price KW loss", WEXA_FIELD(o.Calc.LS_PrijsKWVerlies), 193},
      {"LS", "Time losses", WEXA_FIELD(o.Calc.LS_BedrijfstijdBelastingVerlies), 194},
      {"LS", "Interest", WEXA_FIELD(o.Calc.LS_NettoRente), 195},
      {"LS", "Time losses generation", WEXA_FIELD(o.Calc.LS_BedrijfstijdOpwekkingVerlies), 196},
      {"LS", "Umin", WEXA_FIELD(o.Calc.LS_Umin), 197},
      {"LS", "Umax", WEXA_FIELD(o.Calc.LS_Umax), 198},
      {"LS", "Potential_PV", WEXA_FIELD(o.Calc.LS_DefaultPotentielePVSchalingspercentage), 200},
      {"LS", "Potential_chargepoint", WEXA_FIELD(o.Calc.LS_DefaultPotentieleLaadpuntSchalingspercentage), 201},
      {"LS", "Memory share", WEXA_FIELD(o.LS_GeheugenAandeel)},
      {"LS", "Minload", WEXA_FIELD(o.Calc.LS_MinimaleBelasting), 202},
      {"LS", "Mingeneration", WEXA_FIELD(o.Calc.LS_MinimaleOpwekking), 203},
      {"LS", "Taps", WEXA_FIELD(o.Calc.LS_DefaultTrapstandenAanpassen), 206},
      {"LS", "Period", WEXA_FIELD(o.Calc.LS_DefaultPlanperiode), 204, 0, 0, Rule::Period},
      {"LS", "Source_Umin", WEXA_FIELD(o.Wexa_DefaultNetvoedingUmin[i]), 205, 5, 2},
      {"LS", "Source_Umax", WEXA_FIELD(o.Wexa_DefaultNetvoedingUmax[i]), 206, 5, 2},
      // List sections of the calculation defaults
      {"Cableprotection", "", WEXA_FIELD(o.LS_KB_Kabeltypen), -1, 0, 0, Rule::NameValues, false,
       WEXA_FIELD(o.LS_KB_Beveiligingtypen)},
      {"Trafoprotection", "", WEXA_FIELD(o.LS_TB_Trafotypen), -1, 0, 0, Rule::NameValues, false,
       WEXA_FIELD(o.LS_TB_Beveiligingtypen)},
      {"Syngenprotection", "", WEXA_FIELD(o.LS_SGB_Syngentypen), -1, 0, 0, Rule::NameValues, false,
       WEXA_FIELD(o.LS_SGB_Beveiligingtypen)},
      {"Asyngenprotection", "", WEXA_FIELD(o.LS_ASGB_Asyngentypen), -1, 0, 0, Rule::NameValues, false,
       WEXA_FIELD(o.LS_ASGB_Beveiligingtypen)},
      {"Asynmotprotection", "", WEXA_FIELD(o.LS_ASMB_Asynmottypen), -1, 0, 0, Rule::NameValues, false,
       WEXA_FIELD(o.LS_ASMB_Beveiligingtypen)},
      {"SAgrowth", "", WEXA_FIELD(o.LS_SAP_Belastingtypen), -1, 1, 0, Rule::SA, false, WEXA_FIELD(o.LS_SAP_Groeien)},
      {"SAprofile1", "", WEXA_FIELD(o.LS_SAP_Belastingtypen), -1, 2, 0, Rule::SA, false,
       WEXA_FIELD(o.LS_SAP_Profielen1)},
      {"SAprofile2", "", WEXA_FIELD(o.LS_SAP_Belastingtypen), -1, 3, 0, Rule::SA, false,
       WEXA_FIELD(o.LS_SAP_Profielen2)},
  };
  return table;
}

#undef WEXA_FIELD

// These rules treat the section itself as the data, with names chosen by the user as keys. Callers
// must send such rows to List and WriteList, since Value and WriteValue handle one known key at a
// time.
bool IsListRule(Rule how) {
  return how == Rule::Variables || how == Rule::Maps || how == Rule::NameValues || how == Rule::SA;
}

// For "Autocolor" with i = 3 this gives "Autocolor3". A single key ignores i, for which the
// callers pass 0.
std::string MemberKey(const KeyEntry& e, int i) {
  return e.Family == 0 ? std::string(e.Key) : std::string(e.Key) + std::to_string(i);
}

// Members count from 1, so the base number of a family is not itself in use by it: "Phaseasym" has
// base 120 and step 10 and takes 130, 140 and 150, which leaves 120 free for "Cableresolution" of
// "Shortcircuit". Check new rows for overlap with these computed numbers, not just with the
// numbers in the table.
int MemberFlag(const KeyEntry& e, int i) {
  if (e.Flag < 0) return -1;
  return e.Family == 0 ? e.Flag : e.FlagStep * i + e.Flag;
}

// Reads one file's values, collecting the messages of values it could not take.
class TOptionsReader {
 public:
  TOptionsReader(const TMemIniFile& ini, const std::string& fileName, TStringList* messages)
      : ini_(ini), fileName_(fileName), messages_(messages) {}

  // Without a message list the complaint is dropped, but the value is refused all the same. The
  // text names the file, section, key and value, so that the user can find the line.
  void Complain(const std::string& section, const std::string& key, const std::string& value, const char* reason) {
    if (messages_ == nullptr) return;
    messages_->Add(fileName_ + ": [" + section + "] " + key + " = " + value + ": " + Vertaal(reason));
  }

  // The integer of a present, not empty value within lo..hi; false (after a message) otherwise.
  bool Integer(const std::string& section, const std::string& key, const std::string& value, int64_t lo, int64_t hi,
               int64_t& result) {
    // A blank value counts as not set: it leaves the field alone and gives no message.
    if (IsBlankText(value)) return false;
    // The result may have been overwritten even when the outcome is false, so callers use it only
    // after true.
    if (!TryParseInt64(value, result)) {
      Complain(section, key, value, "geen geheel getal; de vorige waarde blijft.");
      return false;
    }
    // The number is checked as 64 bits before a caller narrows it, so 3000000000 for an int32
    // setting gives a message instead of wrapping to a negative number.
    if (result < lo || result > hi) {
      Complain(section, key, value, "buiten het bereik van de instelling; de vorige waarde blijft.");
      return false;
    }
    return true;
  }

  // The counterpart of Integer for reals, with a decimal point whatever the locale is. There is no
  // range to check, so a caller that needs one, as Period does, tests the result itself.
  bool Real(const std::string& section, const std::string& key, const std::string& value, double& result) {
    if (IsBlankText(value)) return false;
    if (!TryParseFloatPoint(value, result)) {
      Complain(section, key, value, "geen getal met een punt als decimaalteken; de vorige waarde blijft.");
      return false;
    }
    return true;
  }

  // Takes one key into its field. Special rules are dealt with first and return; the others go on
  // to the branch for the type of their field.
  void Value(const KeyEntry& e, TOptions& o, int i) {
    const std::string section = e.Section, key = MemberKey(e, i);
    // A missing key leaves the field as it was. This is what lets the level 2 file change just the
    // settings it names and keep the rest of level 1 or the defaults.
    if (!ini_.ValueExists(section, key)) return;
    const std::string value = ini_.ReadString(section, key, "");
    constexpr int64_t i32min = std::numeric_limits<int32_t>::min(), i32max = std::numeric_limits<int32_t>::max();
    int64_t n = 0;
    double x = 0;
    switch (e.How) {
      case Rule::TypeFolder:
        // Sets the same field as the "TypeFile1" or "TypeFile2" key, whose row comes later and
        // replaces this result when that key is present.
        if (!IsBlankText(value)) *std::get<TextField>(e.Get)(o, i) = AppendFolderSeparator(value) + "Types.xlsx";
        return;
      case Rule::Menu:
        ApplyMenuFlagsTextTo(o, value);
        return;
      case Rule::Modes:
        ApplyModesTextTo(o, value);
        return;
      case Rule::Period:
        // Parsed as a real because a file may hold the period with decimals, although the field is
        // an integer.
        if (Real(section, key, value, x)) {
          // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5
          // gives 4.
          const double r = std::nearbyint(x);
          // The range is tested on the double, because converting a double outside the int32 range
          // to an integer is undefined behaviour.
          if (r < double(i32min) || r > double(i32max)) {
            Complain(section, key, value, "buiten het bereik van de instelling; de vorige waarde blijft.");
          } else {
            *std::get<IntField>(e.Get)(o, i) = static_cast<int32_t>(r);
          }
        }
        return;
      default:
        break;
    }
    // The pointer type P selects one branch at compile time, so each assignment is compiled only
    // for the field type it fits. A text field takes its value as it stands, so a present but
    // empty key clears it, whereas numbers and characters keep their previous value then.
    std::visit(
        [&](auto get) {
          using P = decltype(get(o, i));
          if constexpr (std::is_same_v<P, int32_t*>) {
            if (!Integer(section, key, value, i32min, i32max, n)) return;
            if (e.How == Rule::Absolute) {
              // The lowest int32, -2147483648, has no positive counterpart in 32 bits, so it is
              // refused before the sign is turned.
              if (n == i32min) {
                Complain(section, key, value, "buiten het bereik van de instelling; de vorige waarde blijft.");
                return;
              }
              // A value of -30 is stored as 30.
              n = n < 0 ? -n : n;
            } else if (e.How == Rule::Language) {
              // This has to come before the range test, which would otherwise turn 3 into -1.
              if (n == 3) n = 0;
              // A number outside the range gives -1 without a message, unlike the range errors of
              // other integers: 7 becomes -1.
              if (n < -1 || n > 2) n = -1;
            } else if (e.How == Rule::PowerSwitch) {
              // The remainder keeps the sign of the value: 23 gives 3 and -13 gives -3.
              n = n % 10;
            }
            *get(o, i) = static_cast<int32_t>(n);
          } else if constexpr (std::is_same_v<P, uint32_t*>) {
            // A colour: a signed value stands for a system colour; hexadecimal may use all 32 bits.
            if (Integer(section, key, value, i32min, int64_t(std::numeric_limits<uint32_t>::max()), n))
              *get(o, i) = static_cast<uint32_t>(n);
          } else if constexpr (std::is_same_v<P, bool*>) {
            // Every integer other than 0 counts as true, -1 included. A word is not an integer and
            // gives a message.
            if (Integer(section, key, value, i32min, i32max, n)) *get(o, i) = n != 0;
          } else if constexpr (std::is_same_v<P, uint8_t*>) {
            // The limits keep the narrowing cast exact: 256 is refused, where the cast alone would
            // make it 0.
            if (Integer(section, key, value, 0, 255, n)) *get(o, i) = static_cast<uint8_t>(n);
          } else if constexpr (std::is_same_v<P, double*>) {
            if (Real(section, key, value, x)) *get(o, i) = x;
          } else if constexpr (std::is_same_v<P, char*>) {
            // One byte is taken and the remainder of the value is ignored. An empty value has no
            // first byte and keeps the previous character.
            if (!value.empty()) *get(o, i) = value[0];
          } else if constexpr (std::is_same_v<P, std::string*>) {
            *get(o, i) = value;
          }
        },
        e.Get);
  }

  // Sets as many flags as the text has characters, 201 at most: "101" sets flag 0, clears flag 1,
  // sets flag 2 and leaves the others alone. A character other than '1' means false. It is static
  // so that ApplyMenuFlagsText can use it without a file to read.
  static void ApplyMenuFlagsTextTo(TOptions& o, std::string_view text) {
    for (int i = 0; i <= 200 && i < static_cast<int>(text.size()); ++i) o.Menu[i] = text[i] == '1';
  }
  // Works as the menu flags do, for four flags; a shorter text leaves the last ones unchanged.
  static void ApplyModesTextTo(TOptions& o, std::string_view text) {
    for (int i = 0; i <= 3 && i < static_cast<int>(text.size()); ++i) o.ApplicationModes[i] = text[i] == '1';
  }

  // Adds a section to the lists already in the options. Nothing is cleared first, so the level 2
  // file extends what level 1 gave, and reading a file twice into the same options would append
  // its maps twice.
  void List(const KeyEntry& e, TOptions& o, int level) {
    const std::string section = e.Section;
    if (e.How == Rule::Variables) {
      TStringList lines;
      ini_.ReadSectionValues(section, lines);
      TStringList& variables = *std::get<ListField>(e.Get)(o, 0);
      // Looked up through a hash: a section of many lines costs time in proportion to them.
      std::unordered_set<std::string> present;
      // The set starts with the lines already held, so that a line from this file is compared with
      // those of an earlier one as well.
      for (const std::string& v : variables.Lines()) present.insert(TextKeyIgnoringCase(v));
      // Whole lines are compared, ignoring case: "a=1" after "A=1" is dropped, but "A=2" is added
      // beside "A=1". The insert tells in one step whether the line is new.
      for (int i = 0; i < lines.Count(); ++i)
        if (!lines[i].empty() && present.insert(TextKeyIgnoringCase(lines[i])).second) variables.Add(lines[i]);
      return;
    }
    TStringList keys;
    ini_.ReadSection(section, keys);
    // The first name of each key in the names list, as IndexOfText would find it.
    std::unordered_map<std::string, int> nameIndex;
    // Maps go into o.Kaarten and have no names list to index.
    if (e.How != Rule::Maps) {
      const TStringList& names = *std::get<ListField>(e.Get)(o, 0);
      for (int i = 0; i < names.Count(); ++i) nameIndex.emplace(TextKeyIgnoringCase(names[i]), i);
    }
    for (int k = 0; k < keys.Count(); ++k) {
      const std::string& key = keys[k];
      // A line without a name cannot be looked up or written back, so it is passed over.
      if (key.empty()) continue;
      if (e.How == Rule::Maps) {
        // The unique_ptr holds the map while its line is read, so an exception there does not leak
        // it. Afterwards o.Kaarten holds the raw pointer.
        auto map = std::make_unique<TKaart>();
        map->Naam = key;
        ParseMapLine(ini_.ReadString(section, key, ""), map->FileNaam, map->X1, map->Y1, map->X2, map->Y2);
        // Marks maps that came from the ".set" file. WriteList leaves these out, so shared maps
        // are not copied into the user's own file.
        map->ReadOnly = level == 2;
        o.Kaarten.push_back(map.release());
        continue;
      }
      TStringList& names = *std::get<ListField>(e.Get)(o, 0);
      TStringList& values = *e.Values(o, 0);
      // The lookup ignores case, so a key that differs from a known name only in case updates that
      // name and does not add a second one.
      const auto found = nameIndex.find(TextKeyIgnoringCase(key));
      const int at = found == nameIndex.end() ? -1 : found->second;
      if (at < 0) {
        // The count before the Add is the position the new name gets. Without this line a later
        // key with the same name would be added again.
        nameIndex.emplace(TextKeyIgnoringCase(key), names.Count());
        names.Add(key);
        if (e.How == Rule::SA) {
          // The three load-type sections share the names list: keep the other two in step.
          for (TStringList* other : {&o.LS_SAP_Groeien, &o.LS_SAP_Profielen1, &o.LS_SAP_Profielen2})
            while (other->Count() < names.Count()) other->Add("");
        }
        while (values.Count() < names.Count()) values.Add("");
        // The padding above made both lists equally long, so the last position of the names is
        // also that of the new value.
        values[names.Count() - 1] = ini_.ReadString(section, key, "");
      } else {
        while (values.Count() <= at) values.Add("");
        // A name already known keeps its place and its spelling and gets the new value, so a later
        // file wins over an earlier one. Values belong to names by position, which is why the list
        // was first padded up to this index.
        values[at] = ini_.ReadString(section, key, values[at]);
      }
    }
  }

 private:
  // Held by reference, as is the file name, so both must outlive the reader.
  const TMemIniFile& ini_;
  const std::string& fileName_;
  // Null when the caller wants no messages.
  TStringList* messages_;
};

// The reverse of TOptionsReader::Value. What is written here has to be in a form that function
// accepts for the same rule and field type.
void WriteValue(TMemIniFile& ini, const KeyEntry& e, TOptions& o, int i) {
  const std::string section = e.Section, key = MemberKey(e, i);
  switch (e.How) {
    case Rule::Menu:
      // The text is made from ProgramOptions and not from the parameter o. That fits as long as o
      // is that same object, as it is in WriteOptionsFile.
      ini.WriteString(section, key, MenuFlagsText());
      return;
    case Rule::Modes:
      ini.WriteString(section, key, ApplicationModesText());
      return;
    case Rule::Period:
      // Written as a whole number, which the reader, parsing it as a real, gives back unchanged.
      ini.WriteString(section, key, std::to_string(*std::get<IntField>(e.Get)(o, i)));
      return;
    default:
      break;
  }
  std::visit(
      [&](auto get) {
        using P = decltype(get(o, i));
        if constexpr (std::is_same_v<P, int32_t*>) {
          ini.WriteInteger(section, key, *get(o, i));
        } else if constexpr (std::is_same_v<P, uint32_t*>) {
          // Colours are written signed: 0xFF000005 becomes -16777211. The reader accepts the
          // negative number and its cast to uint32_t restores the same 32 bits.
          ini.WriteInteger(section, key, static_cast<int32_t>(*get(o, i)));
        } else if constexpr (std::is_same_v<P, bool*>) {
          ini.WriteBool(section, key, *get(o, i));
        } else if constexpr (std::is_same_v<P, uint8_t*>) {
          ini.WriteInteger(section, key, *get(o, i));
        } else if constexpr (std::is_same_v<P, double*>) {
          // A fixed decimal point makes the file independent of the locale, and the reader expects
          // one.
          ini.WriteString(section, key, FormatGeneral(*get(o, i), '.'));
        } else if constexpr (std::is_same_v<P, char*>) {
          const char c = *get(o, i);
          // A zero character would put a NUL byte in the file, so it is written as an empty value.
          ini.WriteString(section, key, c == '\0' ? std::string() : std::string(1, c));
        } else if constexpr (std::is_same_v<P, std::string*>) {
          ini.WriteString(section, key, *get(o, i));
        }
      },
      e.Get);
}

// Used for the corners of a map, so that a line has the same decimal sign whatever the locale.
std::string PointFloat(double x) { return ToPointDecimal(FormatFloatAuto(x)); }

// The three load-type sections hold a line only for a value, and the reading takes the names
// from them in turn. Where that would lose a load type (one with a name alone) or give them
// back in another order, "SAgrowth" names every load type in its order, with an empty growth
// where it has none, which reads back as the same lists.
bool GrowthNamesEveryLoadType(const TOptions& o) {
  // The order has to be that of the three rows in the key table, because that is the order in
  // which the reader meets the names.
  const TStringList* sections[3] = {&o.LS_SAP_Groeien, &o.LS_SAP_Profielen1, &o.LS_SAP_Profielen2};
  // The highest section needed so far. Reading rebuilds the order of the names only if this number
  // never goes down along the list.
  int latest = 0;
  for (int i = 0; i < o.LS_SAP_Belastingtypen.Count(); ++i) {
    int first = 0;  // the first section that holds this load type, 1 to 3
    for (int k = 0; k < 3 && first == 0; ++k)
      if (i < sections[k]->Count() && !(*sections[k])[i].empty()) first = k + 1;
    // Example: A has a growth (1), B just a first profile (2) and C a growth (1). Plain sections
    // would read back as A, C, B; at C the test 1 < 2 catches this. A value of 0 means that no
    // section would mention the load type at all.
    if (first == 0 || first < latest) return true;
    latest = first;
  }
  return false;
}

void WriteList(TMemIniFile& ini, const KeyEntry& e, TOptions& o) {
  const std::string section = e.Section;
  // The section is rebuilt from nothing, as otherwise a name the user removed would stay in the
  // file and return at the next start.
  ini.EraseSection(section);
  if (e.How == Rule::Variables) {
    const TStringList& variables = *std::get<ListField>(e.Get)(o, 0);
    for (int i = 0; i < variables.Count(); ++i) {
      std::string name, value;
      // A line that cannot be split into a name and a value is left out, since a section stores
      // its lines by name.
      if (SplitNameValue(variables[i], name, value)) ini.WriteString(section, name, value);
    }
    return;
  }
  if (e.How == Rule::Maps) {
    for (const TKaart* map : o.Kaarten) {
      // Maps of the ".set" file stay out of the user's file and are read from their own source
      // again.
      if (map == nullptr || map->ReadOnly) continue;
      // One line per map under its name, such as "plan.png;0;0;100;50" for the file, X1, Y1, X2
      // and Y2. ParseMapLine depends on this order and on the corners coming last.
      ini.WriteString(section, map->Naam,
                      map->FileNaam + ";" + PointFloat(map->X1) + ";" + PointFloat(map->Y1) + ";" +
                          PointFloat(map->X2) + ";" + PointFloat(map->Y2));
    }
    return;
  }
  const TStringList& names = *std::get<ListField>(e.Get)(o, 0);
  const TStringList& values = *e.Values(o, 0);
  // The address of the values list tells which of the three rows this is. Only the growth section
  // may name every load type; the two profile sections keep leaving out empty values.
  const bool everyLoadType = e.How == Rule::SA && e.Values(o, 0) == &o.LS_SAP_Groeien && GrowthNamesEveryLoadType(o);
  for (int i = 0; i < names.Count(); ++i) {
    // The values list may be shorter than the names list, in which case the missing value is
    // empty.
    const std::string value = i < values.Count() ? values[i] : std::string();
    // Just the load-type sections skip empty values. In the other lists the line is written even
    // so, because there it is the only place that holds the name.
    if (e.How == Rule::SA && value.empty() && !everyLoadType) continue;
    ini.WriteString(section, names[i], value);
  }
}

// A named options set names a file beside the standard one; a name that would lead into
// another folder is not taken.
bool IsUsableSetName(const std::string& name) {
  // Both kinds of slash are refused on every platform. A NUL is refused because a path passed on
  // as a C string would end there, before the extension is added.
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find('\0') == std::string::npos && name != "." && name != "..";
}

// Also false for a file that does not exist, so a caller that wants to know whether a file is
// write-protected tests for its existence first.
bool IsWritableFile(const std::string& fileName) { return ::access(fileName.c_str(), W_OK) == 0; }

}  // namespace optiesbestand_detail

// Finds the flag number that goes with a key as it stands in the file, ignoring case: "Pasym2" of
// "Voltagefirmness" gives 10 * 2 + 121 = 141. The result -1 means either an unknown key or a key
// without a flag, so test for it before using it as an index.
int OptionKeyFlag(std::string_view section, std::string_view key) {
  using namespace optiesbestand_detail;
  for (const KeyEntry& e : KeyTable()) {
    if (!SameTextIgnoringCase(e.Section, section)) continue;
    const int n = e.Family == 0 ? 0 : e.Family;
    // A single key runs the loop once, with i = 0; a family runs it for 1 up to n.
    for (int i = e.Family == 0 ? 0 : 1; i <= n; ++i)
      if (SameTextIgnoringCase(MemberKey(e, i), key)) return MemberFlag(e, i);
  }
  return -1;
}

// Finds the row by comparing addresses, so the field must lie in the very options object passed in
// and not in a copy. For the address of Wexa_DefaultNetvoedingUmin[2] the result is 2 * 2 + 205 =
// 209.
int OptionKeyFlagOfField(TOptions& options, const void* field) {
  using namespace optiesbestand_detail;
  for (const KeyEntry& e : KeyTable()) {
    const int n = e.Family == 0 ? 0 : e.Family;
    for (int i = e.Family == 0 ? 0 : 1; i <= n; ++i) {
      // The accessors return different pointer types, while std::visit needs one result type for
      // them all; the explicit const void* provides it.
      const void* adres = std::visit([&](auto get) -> const void* { return get(options, i); }, e.Get);
      if (adres == field) return MemberFlag(e, i);
    }
  }
  return -1;
}

// Returns whether a file was there, not whether its contents were good: one that could not be read
// also gives true, with the reason in the messages. False stands for no file, no options or a
// wrong level. Values that are refused do not stop the reading.
bool ReadOptionsFile(const std::string& fileName, int level, TStringList* messages) {
  using namespace optiesbestand_detail;
  // The level is an index into OptionKeyPresent, whose first dimension runs from 1 to 2.
  if (level != 1 && level != 2) return false;
  if (ProgramOptions == nullptr) return false;
  std::unique_ptr<TMemIniFile> ini;
  try {
    ini = ReadSettingsFile(fileName);
  } catch (const std::exception& e) {
    // The options and the presence flags of this level stay as they were. Because of the true
    // below, LoadProgramOptions does not go on to its next ".set" candidate.
    if (messages != nullptr) messages->Add(e.what());
    return true;
  }
  // Not there, or passed over: read as empty.
  const bool there = ini != nullptr;
  // An empty file leaves the fields alone but still lets the loop run, which resets the presence
  // flags of this level to false.
  if (!there) ini = std::make_unique<TMemIniFile>(fileName, std::string());
  TOptions& o = *ProgramOptions;
  TOptionsReader reader(*ini, fileName, messages);
  for (const KeyEntry& e : KeyTable()) {
    if (IsListRule(e.How)) {
      reader.List(e, o, level);
      continue;
    }
    const int first = e.Family == 0 ? 0 : 1, last = e.Family == 0 ? 0 : e.Family;
    for (int i = first; i <= last; ++i) {
      reader.Value(e, o, i);
      const int flag = MemberFlag(e, i);
      // Records that the key is there, even when its value was blank or refused.
      if (flag >= 0) OptionKeyPresent[level][flag] = ini->ValueExists(e.Section, MemberKey(e, i));
    }
  }
  ReadDefinitionsOfOptionsFile(*ini, fileName);
  return there;
}

// Writes the current options to the file chosen by LoadProgramOptions, which must have set
// OptieFileNaam before. Failures come back in the Error of the result and not as an exception.
TCodePageWrite WriteOptionsFile() {
  using namespace optiesbestand_detail;
  if (ProgramOptions == nullptr) return {};
  TOptions& o = *ProgramOptions;
  try {
    // What another user's file there holds is not taken into the user's own.
    const std::unique_ptr<TMemIniFile> file = SettingsFileToWrite(o.OptieFileNaam);
    TMemIniFile& ini = *file;
    for (const KeyEntry& e : KeyTable()) {
      // Skipping the row leaves the key as it is in the ini object, so a value the user put there
      // by hand is not replaced.
      if (e.ReadOnly) continue;
      if (IsListRule(e.How)) {
        WriteList(ini, e, o);
        continue;
      }
      const int first = e.Family == 0 ? 0 : 1, last = e.Family == 0 ? 0 : e.Family;
      for (int i = first; i <= last; ++i) WriteValue(ini, e, o, i);
    }
    // Comes after the last row, so an exception halfway through leads to the catch without an
    // update of the file.
    return ini.UpdateFile();
  } catch (const std::exception& e) {
    TCodePageWrite failed;
    failed.Error = e.what();
    return failed;
  }
}

// The reverse of ApplyMenuFlagsText: 201 characters, one for each flag from 0 on, or an empty text
// when there are no options. The position in the text is the flag number, so flags cannot be moved
// without changing the meaning of existing files.
std::string MenuFlagsText() {
  std::string text;
  if (ProgramOptions == nullptr) return text;
  for (int i = 0; i <= 200; ++i) text += BooleanDigit(ProgramOptions->Menu[i]);
  return text;
}

// Four characters in the order of ApplicationModes, or an empty text without options.
std::string ApplicationModesText() {
  std::string text;
  if (ProgramOptions == nullptr) return text;
  for (int i = 0; i <= 3; ++i) text += BooleanDigit(ProgramOptions->ApplicationModes[i]);
  return text;
}

// Applies the text to the current options by the same code as the reading of the file; a shorter
// text changes just the flags it covers.
void ApplyMenuFlagsText(std::string_view text) {
  if (ProgramOptions != nullptr) optiesbestand_detail::TOptionsReader::ApplyMenuFlagsTextTo(*ProgramOptions, text);
}

void ApplyApplicationModesText(std::string_view text) {
  if (ProgramOptions != nullptr) optiesbestand_detail::TOptionsReader::ApplyModesTextTo(*ProgramOptions, text);
}

// Sets all five results each time. A corner that ParseFloatText refuses becomes 0.0 and does not
// keep what the caller had in it.
void ParseMapLine(std::string_view text, std::string& fileName, double& x1, double& y1, double& x2, double& y2) {
  // The writer puts the four corners after the file name, so a line of all five fields takes
  // them from its end and a ";" of the file name stays in the name; a shorter line gives its
  // fields in order.
  std::string_view fields[5];
  // With four separators the rfind below finds one each time, and end stays at 1 or more while
  // searching, so end - 1 does not wrap. Example: "a;b.png;1;2;3;4" has five of them and gives the
  // corners 1, 2, 3, 4 and the name "a;b.png".
  if (std::count(text.begin(), text.end(), ';') >= 4) {
    std::size_t end = text.size();
    for (int f = 4; f >= 1; --f) {
      // Starts one before the separator found last, as it would otherwise find that one again.
      const std::size_t at = text.rfind(';', end - 1);
      fields[f] = text.substr(at + 1, end - at - 1);
      end = at;
    }
    // Here end is the position of the fourth separator from the right, so everything before it is
    // the file name.
    fields[0] = text.substr(0, end);
  } else {
    std::size_t start = 0;
    // Example: "plan.png;10;20" gives the name, 10 for x1 and 20 for y1, and leaves the fields of
    // x2 and y2 empty.
    for (int f = 0; f < 5; ++f) {
      const std::size_t end = text.find(';', start);
      fields[f] = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }
  fileName = std::string(fields[0]);
  double* corners[4] = {&x1, &y1, &x2, &y2};
  for (int f = 0; f < 4; ++f) {
    bool error = false;
    const double v = ParseFloatText(fields[f + 1], error);
    *corners[f] = error ? 0.0 : v;
  }
}

// The currency into which ConvertOptionCosts converts. The result is never empty, as an empty
// currency of the locale is replaced too.
std::string ProgramCurrency() {
  const std::string& currency = CurrentLocale().CurrencyString;
  // A currency the conversion does not know would leave every cost unconverted: take the euro.
  if (currency.empty() || ValutaSoort(currency) == 1) return "\u20AC";
  return currency;
}

// The order of the steps matters: the name of the set gives the file, that file decides whether
// and where a ".set" file is sought, and the costs are converted once both have been read.
void LoadProgramOptions() {
  using namespace optiesbestand_detail;
  if (ProgramOptions == nullptr) return;
  TOptions& o = *ProgramOptions;
  const std::string product(ProductName);
  // A blank name is no error and means the standard file. An unusable one is reported and cleared,
  // so that the standard file is taken then too.
  if (!IsBlankText(o.Naam) && !IsUsableSetName(o.Naam)) {
    SettingsMessages.Add(Vertaal("De naam van het optiesbestand bevat een mapscheiding en wordt niet gebruikt:") + " " +
                         o.Naam);
    o.Naam.clear();
  }
  // The set name comes between the product name and the extension: a set called "test" gives the
  // product name followed by "_test.ini".
  o.OptieFileNaam = IsBlankText(o.Naam) ? StartFolder + product + ".ini" : StartFolder + product + "_" + o.Naam + ".ini";
  ReadOptionsFile(o.OptieFileNaam, 1, &SettingsMessages);
  // A file that is not there yet does not count as read-only, although the access test alone would
  // fail for it.
  o.ReadOnly = FileExists(PathFromUtf8(o.OptieFileNaam)) && !IsWritableFile(o.OptieFileNaam);
  // "NoSet" is itself an option of the file just read, so this test cannot come earlier.
  if (!o.GeenSetFile) {
    TStringList candidates;
    // The candidates run from the set folder through the program data folder to the folders of the
    // company file and the type file. The last two come from the level 1 options, so the list is
    // made after that reading and before a ".set" file can change them.
    if (!SetFolder.empty()) candidates.Add(SetFolder + product + ".set");
    candidates.Add(ProgramDataFolder() + product + ".set");
    if (!FolderOfFile(o.CompanyInfoFile).empty()) candidates.Add(FolderOfFile(o.CompanyInfoFile) + product + ".set");
    if (!FolderOfFile(o.TypeFile1).empty()) candidates.Add(FolderOfFile(o.TypeFile1) + product + ".set");
    // Only the first file that is there is used; later candidates are not merged with it.
    for (int i = 0; i < candidates.Count(); ++i)
      if (FileExists(PathFromUtf8(candidates[i])) && ReadOptionsFile(candidates[i], 2, &SettingsMessages)) break;
  }
  // Has to come last, because either file may set the currency and the prices.
  ConvertOptionCosts();
}

// Brings the cost fields from the currency stored with the options to that of the program. The
// amounts and Valuta belong together: once Valuta holds the new currency, a later call starts from
// that one.
void ConvertOptionCosts() {
  if (ProgramOptions == nullptr) return;
  TCalculationOptions& c = ProgramOptions->Calc;
  // The old currency is copied, since Valuta is overwritten at the end while its former value is
  // still needed.
  const std::string from = ProgramOptions->Valuta, to = ProgramCurrency();
  // Cleared first, so that a failure of an earlier call is not reported again.
  UnconvertedCostsCurrency.clear();
  bool failed = false;
  struct Cost {
    double* Field;
    // True for amounts rounded to whole units, as the prices per kW are; the prices per kWh are
    // too small for that and keep three decimals.
    bool Whole;
  };
  const Cost costs[10] = {{&c.KST_kWh_LS, false}, {&c.KST_kWh_MSLS, false}, {&c.KST_kWh_MS, false},
                          {&c.KST_kWh_HS, false}, {&c.KST_kW_LS, true},     {&c.KST_kW_MSLS, true},
                          {&c.KST_kW_MS, true},   {&c.KST_kW_HS, true},     {&c.LS_PrijsKWhVerlies, false},
                          {&c.LS_PrijsKWVerlies, true}};
  for (const Cost& cost : costs) {
    bool converted = false;
    const double amount = ConverteerValuta(from, to, failed, *cost.Field, converted);
    // An amount that was not converted is left exactly as it was, without rounding. A converted
    // one of 0.12345 per kWh is stored as 0.123, and one of 152.5 per kW as 152, with halves going
    // to the even number.
    if (!converted) continue;
    *cost.Field = cost.Whole ? std::nearbyint(amount) : RoundToDecimalPlaces(3, amount);
  }
  // Keeps the name of the currency in which the amounts still stand, because the next line
  // replaces it in the options.
  if (failed) UnconvertedCostsCurrency = from;
  ProgramOptions->Valuta = to;
}

}  // namespace wexa
