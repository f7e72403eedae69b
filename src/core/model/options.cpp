/*
 * Holds the one program-wide TOptions object and the power display rules that depend on it.
 * CreateProgramOptions builds an object, fills it with defaults and puts it in ProgramOptions,
 * while AssignOptions copies one TOptions into another with its own clones of the maps. The
 * functions at the end read Eenheden through IsKiloPowerUnit on each call and turn powers in MVA,
 * MW or Mvar into numbers, unit texts and decimals for display. They also work while
 * ProgramOptions is null, and then use kilo units.
 */
#include "core/model/options.h"

#include <algorithm>
#include <cmath>

#include "platform/locale.h"
#include "platform/numtext.h"

namespace wexa {

// Owned by CreateProgramOptions and FreeProgramOptions, and null before the first and after the
// second. Code that reads it directly must check for null, as IsKiloPowerUnit does. Don't keep a
// copy of the pointer across CreateProgramOptions, because that call deletes the previous object.
TOptions* ProgramOptions = nullptr;
// This list and the currency text below stand outside TOptions, so replacing, copying or freeing
// the options leaves them as they are.
TStringList SessionBackupFiles;
std::string UnconvertedCostsCurrency;

// The options own the maps in Kaarten, which are held as plain pointers. Two TOptions objects must
// therefore never hold the same map, or it would be deleted twice; CopyMapList clones the maps for
// this reason.
TOptions::~TOptions() { FreeListObjects(Kaarten); }

// Major and minor are always written and trailing zero parts are dropped: 1, 2, 0, 0 gives "1.2"
// and 1, 2, 3, 0 gives "1.2.3".
std::string FormatProductVersion(int major, int minor, int release, int build) {
  std::string text = std::to_string(major) + "." + std::to_string(minor);
  if (release > 0 || build > 0) text += "." + std::to_string(release);
  if (build > 0) text += "." + std::to_string(build);
  return text;
}

namespace options_detail {

// Sets only the fields that need a start value of their own. Fields not named here, such as Naam,
// DefaultKnoopStijl and Wizard_Sk2nom, are left untouched, so their start value has to come from
// TOptions itself. Calling this on an object already in use would therefore not reset it
// completely.
void FillDefaults(TOptions& o) {
  o.Taal = -1;
  o.GeselecteerdKleur = 0xFFFFFF;
  o.GridKleur = 0x00FFFF;
  o.EilandKleur = 0x008000;
  o.LKleur = 0x000080;
  o.NKleur = 0xFF0000;
  o.PEKleur = 0x00FF80;
  o.HKleur = 0x0000FF;
  o.GrofRaster = true;
  o.KaartBladRaster = true;
  // Selects kilo units through KiloMode. IsKiloPowerUnit gives the same answer when there is no
  // options object, so creating the defaults doesn't change how powers are shown.
  o.Eenheden = 'k';
  o.BetrouwbaarheidInFormulieren = 2;
  o.BijzonderhedenInFormulieren = 2;
  o.NotitieInFormulieren = 2;
  o.SelectieInFormulieren = 2;
  o.VariatiesInFormulieren = 2;
  o.ProfielenInFormulieren = 2;
  o.HulpsysteemInFormulieren = 2;
  o.ParameterBerekeningIndicatie = true;
  o.BeveiligingsIndicator = true;
  o.DefaultPosities = true;
  o.ToolsInWexa = 19;
  o.KopieGrootte = 2500;
  o.AfbeeldingenLimiet = 256;
  o.DefaultKnoopKleur = 0x000000;
  o.DefaultKnoopGrootte = 4;
  o.DefaultKnoopDikte = 4;
  o.DefaultKnoopSymbool = 1;
  o.DefaultKnoopTekstGrootte = 10;
  o.DefaultTakKleur = 0x000000;
  o.DefaultTakGrootte = 1;
  o.DefaultTakDikte = 1;
  o.DefaultTakTekstGrootte = 10;
  o.DefaultElementKleur = 0x000000;
  o.DefaultElementGrootte = 1;
  o.DefaultElementDikte = 1;
  o.DefaultElementLengte = 4;
  o.DefaultElementTekstGrootte = 10;
  o.DefaultTekstKleur = 0x000000;
  o.DefaultTekstGrootte = 10;
  o.DefaultKaderKleur = 0x000000;
  o.DefaultKaderDikte = 1;
  o.DefaultKaderTekstGrootte = 20;
  o.DefaultLegendaKleur = 0x000000;
  o.DefaultLegendaDikte = 1;
  o.DefaultLegendaTekstGrootte = 20;
  o.DefaultSecundairKleur = 0x000000;
  o.DefaultSecundairGrootte = 1;
  o.DefaultSecundairDikte = 1;
  o.DefaultSecundairTekstGrootte = 10;
  o.DefaultSheetKleur = 0xC0C0C0;
  o.SpecialViewOpwekkingKleur = 0xFF0000;
  o.SpecialViewBelastingKleur = 0x0000FF;
  o.SpecialViewGrootte = 40;
  o.SpecialViewLSKleur = 0xFF0000;
  o.SpecialViewMSKleur = 0x0000FF;
  o.SpecialViewTSKleur = 0x00FF00;
  o.SpecialViewHSKleur = 0x00FFFF;
  o.SpecialViewUlsms = 1.0;
  o.SpecialViewUmsts = 35.0;
  o.SpecialViewUtshs = 100.0;
  o.SpecialViewOpenStijl = 2;
  o.SpecialViewOpenKleur = 0x00FFFF;
  o.SpecialViewOverigKleur = 0x00FFFF;
  o.Wizard_UnomMS = 10000.0;
  o.Wizard_UnomLS = 230.0;
  o.Wizard_Fasen = 4;
  o.Plot_MargeBoven = 2.0;
  o.Plot_MargeOnder = 2.0;
  o.Plot_MargeLinks = 2.0;
  o.Plot_MargeRechts = 2.0;
  o.Plot_BinnenMarge = 2;
  o.Plot_Footer = true;
  o.Plot_Footer_Breedte = 100;
  o.Plot_Footer_BreedteOpHoogte = 20;
  o.GoogleKnooppuntSchaling = 1.0;
  o.GoogleLabelSchaling = 1.0;
  o.GoogleMofSchaling = 0.5;
  o.LaagKleur = 0xFF8000;
  o.LagerKleur = 0xFF0000;
  o.HoogKleur = 0x0080FF;
  o.HogerKleur = 0x0000FF;
  o.AlertKleur = 0x00FFFF;
  o.ComplexFormat = "a+jb";
  o.DefaultGselect = 1;
  o.Wexa_DefaultBelastingCos = 1.0;
  o.Wexa_DefaultTrafoS_a1 = true;
  o.Wexa_DefaultTrafoS_a2 = true;
  o.Macro_MaxTijd = 20;
  o.Macro_MaxGeheugen = 128;
  o.Macro_MaxMeldingen = 10000;
  o.Macro_CodeList = true;
  o.KS5_Iteraties = 5;
  o.KQ9_Ulaag = 100.0;
  o.KQ9_Uhoog = 200.0;
  o.Menu.Fill(true);
  // Has to come after the Fill above, which would otherwise switch this entry on again.
  o.Menu[60] = false;
  o.ApplicationModes.Fill(true);
  o.AutoKleuren = {{0xFF0000, 0x0000FF, 0x00FFFF, 0x008000, 0x800000, 0x000080, 0x008080, 0x800080, 0x808000,
                    0x00FF00, 0xFF00FF, 0x808080, 0xFFFF00, 0xA4A0A0, 0xC0DCC0, 0x606060}};
  // Taken from the locale at the moment the defaults are filled; a later change of locale doesn't
  // alter the stored text.
  o.Valuta = CurrentLocale().CurrencyString;
  // The five item contents given below, at a width of 20 each, add up to 100, the value set for
  // Plot_Footer_Breedte above.
  o.Plot_Footer_Item_Breedte.Fill(20);
  o.Plot_Footer_Item_Inhoud = {{1, 6, 8, 10, 11}};
  o.Plot_Footer_Item_TekstGrootte.Fill(10);
  o.GoogleKnooppuntIcoon = "https://maps.google.com/mapfiles/kml/shapes/shaded_dot.png";
  o.GoogleMofIcoon = "https://maps.google.com/mapfiles/kml/paddle/M.png";
  o.Wexa_DefaultAansluitingAardingS_ma.Fill(true);
  // The calculation options are a nested group with a defaults function of their own, so a default
  // for a new field in Calc doesn't belong in this list.
  FillDefaultCalculationOptions(o.Calc);
}

// Accepts both cases of the letter. Any other character, including a zero character, means mega
// units, so an unknown value in Eenheden is not reported but shows powers in MVA.
bool KiloMode(char unit) { return unit == 'k' || unit == 'K'; }

}  // namespace options_detail

// The new object is filled completely before the old one is freed, so ProgramOptions never points
// to options without their defaults. May be called again to go back to the defaults; settings in
// the old object are then lost.
void CreateProgramOptions() {
  auto* options = new TOptions;
  options_detail::FillDefaults(*options);
  // Must come before the assignment below, because it deletes whatever ProgramOptions points to at
  // that moment; after the assignment it would delete the new object.
  FreeProgramOptions();
  ProgramOptions = options;
}

// May be called before any options exist or twice in a row, since deleting a null pointer does
// nothing.
void FreeProgramOptions() {
  TOptions* options = ProgramOptions;
  // Cleared before the delete, so that code called from the destructor finds null instead of an
  // object that is being destroyed.
  ProgramOptions = nullptr;
  delete options;
}

// Replaces the lines of the target by those of the source, in the same order. Only the lines are
// carried over, not any other state of the list object.
void CopyStringList(const TStringList& source, TStringList& target) {
  // Without this check Clear would empty the source too, and the lines would be lost.
  if (&source == &target) return;
  target.Clear();
  for (const std::string& line : source.Lines()) target.Add(line);
}

// Gives the target its own clone of each map, in the same order, and deletes the maps it held
// before. Pointers to maps of the old target are invalid afterwards. The source must not contain
// null entries, because each one is dereferenced to clone it.
void CopyMapList(const std::vector<TKaart*>& source, std::vector<TKaart*>& target) {
  if (&source == &target) return;
  // Copies first, so that a failure leaves the target as it was.
  std::vector<TKaart*> copies;
  // With the room reserved, push_back doesn't have to allocate. A map just made by new can then
  // not be lost between its creation and its place in the list, and the handler below finds every
  // clone.
  copies.reserve(source.size());
  try {
    for (const TKaart* map : source) copies.push_back(new TKaart(*map));
  } catch (...) {
    // Frees the clones made so far, which nobody else owns yet, and passes the exception on to the
    // caller.
    FreeListObjects(copies);
    throw;
  }
  // From here on the clones are complete, so the old maps can go.
  FreeListObjects(target);
  // Only the pointers move; ownership of the clones passes to the target.
  target = std::move(copies);
}

// Copies field by field into an existing object, so pointers to the target, such as
// ProgramOptions, stay valid. A field added to TOptions must be added here as well, or the target
// silently keeps its old value. String lists go through CopyStringList and the maps through
// CopyMapList.
void AssignOptions(const TOptions& source, TOptions& target) {
  if (&source == &target) return;
  // Naam, OptieFileNaam and ReadOnly are copied along with the settings. A caller that wants the
  // target to keep its own must save them first and put them back afterwards.
  target.Naam = source.Naam;
  target.OptieFileNaam = source.OptieFileNaam;
  target.ReadOnly = source.ReadOnly;
  target.Taal = source.Taal;
  target.Menu = source.Menu;
  target.ApplicationModes = source.ApplicationModes;
  target.GeselecteerdKleur = source.GeselecteerdKleur;
  target.GridKleur = source.GridKleur;
  target.EilandKleur = source.EilandKleur;
  target.LKleur = source.LKleur;
  target.NKleur = source.NKleur;
  target.PEKleur = source.PEKleur;
  target.HKleur = source.HKleur;
  target.AutoKleuren = source.AutoKleuren;
  target.FijnRaster = source.FijnRaster;
  target.GrofRaster = source.GrofRaster;
  target.KaartBladRaster = source.KaartBladRaster;
  target.Kruisdraden = source.Kruisdraden;
  target.Eenheden = source.Eenheden;
  target.BackupInterval = source.BackupInterval;
  target.VerifieerOpslaan = source.VerifieerOpslaan;
  target.NFProtection = source.NFProtection;
  target.MuisMode = source.MuisMode;
  target.SelecteerMode = source.SelecteerMode;
  target.Valuta = source.Valuta;
  target.ToonCommentaar = source.ToonCommentaar;
  target.EditVerhindering = source.EditVerhindering;
  target.SleepVerhindering = source.SleepVerhindering;
  target.BetrouwbaarheidInFormulieren = source.BetrouwbaarheidInFormulieren;
  target.BijzonderhedenInFormulieren = source.BijzonderhedenInFormulieren;
  target.NotitieInFormulieren = source.NotitieInFormulieren;
  target.SelectieInFormulieren = source.SelectieInFormulieren;
  target.VariatiesInFormulieren = source.VariatiesInFormulieren;
  target.ProfielenInFormulieren = source.ProfielenInFormulieren;
  target.HulpsysteemInFormulieren = source.HulpsysteemInFormulieren;
  target.ParameterBerekeningIndicatie = source.ParameterBerekeningIndicatie;
  target.OpenSchakelaarSymbool = source.OpenSchakelaarSymbool;
  target.KlassiekeSchakelaarRailsysteem = source.KlassiekeSchakelaarRailsysteem;
  target.VermogenSchakelaarSymbool = source.VermogenSchakelaarSymbool;
  target.BeveiligingsIndicator = source.BeveiligingsIndicator;
  target.TrafoBelLiteSymbool = source.TrafoBelLiteSymbool;
  target.NetdeelgrensSymbool = source.NetdeelgrensSymbool;
  target.DefaultPosities = source.DefaultPosities;
  target.DikkerHouden = source.DikkerHouden;
  target.VerticaleTeksten = source.VerticaleTeksten;
  // Replaces the lines inside the existing list, so references to the target's list object stay
  // valid.
  CopyStringList(source.Variabelen, target.Variabelen);
  target.ToolsInWexa = source.ToolsInWexa;
  target.KopieGrootte = source.KopieGrootte;
  target.AfbeeldingenLimiet = source.AfbeeldingenLimiet;
  target.TrafoSpecialUnoms = source.TrafoSpecialUnoms;
  target.JpegFileNaam = source.JpegFileNaam;
  target.DefaultKnoopKleur = source.DefaultKnoopKleur;
  target.DefaultKnoopGrootte = source.DefaultKnoopGrootte;
  target.DefaultKnoopDikte = source.DefaultKnoopDikte;
  target.DefaultKnoopStijl = source.DefaultKnoopStijl;
  target.DefaultKnoopSymbool = source.DefaultKnoopSymbool;
  target.DefaultKnoopTekstGrootte = source.DefaultKnoopTekstGrootte;
  target.DefaultTakKleur = source.DefaultTakKleur;
  target.DefaultTakGrootte = source.DefaultTakGrootte;
  target.DefaultTakDikte = source.DefaultTakDikte;
  target.DefaultTakStijl = source.DefaultTakStijl;
  target.DefaultTakTekstGrootte = source.DefaultTakTekstGrootte;
  target.DefaultElementKleur = source.DefaultElementKleur;
  target.DefaultElementGrootte = source.DefaultElementGrootte;
  target.DefaultElementDikte = source.DefaultElementDikte;
  target.DefaultElementStijl = source.DefaultElementStijl;
  target.DefaultElementLengte = source.DefaultElementLengte;
  target.DefaultElementTekstGrootte = source.DefaultElementTekstGrootte;
  target.DefaultTekstKleur = source.DefaultTekstKleur;
  target.DefaultTekstGrootte = source.DefaultTekstGrootte;
  target.DefaultKaderKleur = source.DefaultKaderKleur;
  target.DefaultKaderDikte = source.DefaultKaderDikte;
  target.DefaultKaderStijl = source.DefaultKaderStijl;
  target.DefaultKaderTekstGrootte = source.DefaultKaderTekstGrootte;
  target.DefaultLegendaKleur = source.DefaultLegendaKleur;
  target.DefaultLegendaDikte = source.DefaultLegendaDikte;
  target.DefaultLegendaStijl = source.DefaultLegendaStijl;
  target.DefaultLegendaTekstGrootte = source.DefaultLegendaTekstGrootte;
  target.DefaultSecundairKleur = source.DefaultSecundairKleur;
  target.DefaultSecundairGrootte = source.DefaultSecundairGrootte;
  target.DefaultSecundairDikte = source.DefaultSecundairDikte;
  target.DefaultSecundairStijl = source.DefaultSecundairStijl;
  target.DefaultSecundairTekstGrootte = source.DefaultSecundairTekstGrootte;
  target.DefaultSheetKleur = source.DefaultSheetKleur;
  target.DefaultTakRichting = source.DefaultTakRichting;
  target.DefaultElementRichting = source.DefaultElementRichting;
  target.SpecialViewOpwekkingKleur = source.SpecialViewOpwekkingKleur;
  target.SpecialViewBelastingKleur = source.SpecialViewBelastingKleur;
  target.SpecialViewGrootte = source.SpecialViewGrootte;
  target.SpecialViewLSKleur = source.SpecialViewLSKleur;
  target.SpecialViewMSKleur = source.SpecialViewMSKleur;
  target.SpecialViewTSKleur = source.SpecialViewTSKleur;
  target.SpecialViewHSKleur = source.SpecialViewHSKleur;
  target.SpecialViewUlsms = source.SpecialViewUlsms;
  target.SpecialViewUmsts = source.SpecialViewUmsts;
  target.SpecialViewUtshs = source.SpecialViewUtshs;
  target.SpecialViewOpenStijl = source.SpecialViewOpenStijl;
  target.SpecialViewOpenKleur = source.SpecialViewOpenKleur;
  target.SpecialViewOverigKleur = source.SpecialViewOverigKleur;
  target.TypeFile1 = source.TypeFile1;
  target.TypeFile2 = source.TypeFile2;
  target.Dir_NetwerkFiles = source.Dir_NetwerkFiles;
  target.Dir_MagazijnFiles = source.Dir_MagazijnFiles;
  target.Dir_MacroFiles = source.Dir_MacroFiles;
  target.Dir_Temp = source.Dir_Temp;
  target.LS_GeheugenAandeel = source.LS_GeheugenAandeel;
  target.Dir_Backup = source.Dir_Backup;
  target.Dir_KnooppuntPictureFiles = source.Dir_KnooppuntPictureFiles;
  target.Dir_MeetveldPictureFiles = source.Dir_MeetveldPictureFiles;
  target.Dir_TypePictureFiles = source.Dir_TypePictureFiles;
  target.Dir_EenTiendeHertzFiles = source.Dir_EenTiendeHertzFiles;
  target.Dir_WexaJumpNetwerkFiles = source.Dir_WexaJumpNetwerkFiles;
  target.NotitieFile = source.NotitieFile;
  target.CompanyInfoFile = source.CompanyInfoFile;
  target.Wizard_UnomMS = source.Wizard_UnomMS;
  target.Wizard_Sk2nom = source.Wizard_Sk2nom;
  target.Wizard_UnomLS = source.Wizard_UnomLS;
  target.Wizard_Trafotype = source.Wizard_Trafotype;
  target.Wizard_Trapstand = source.Wizard_Trapstand;
  target.Wizard_KnooppuntConfiguratie = source.Wizard_KnooppuntConfiguratie;
  target.Wizard_Kabeltype = source.Wizard_Kabeltype;
  target.Wizard_Belastingtype = source.Wizard_Belastingtype;
  target.Wizard_Fasen = source.Wizard_Fasen;
  target.Plot_MargeBoven = source.Plot_MargeBoven;
  target.Plot_MargeOnder = source.Plot_MargeOnder;
  target.Plot_MargeLinks = source.Plot_MargeLinks;
  target.Plot_MargeRechts = source.Plot_MargeRechts;
  target.Plot_BinnenMarge = source.Plot_BinnenMarge;
  target.Plot_AutoOrientatie = source.Plot_AutoOrientatie;
  target.Plot_KleurMode = source.Plot_KleurMode;
  target.Plot_Dikker = source.Plot_Dikker;
  target.Plot_Footer = source.Plot_Footer;
  target.Plot_Footer_Breedte = source.Plot_Footer_Breedte;
  target.Plot_Footer_BreedteOpHoogte = source.Plot_Footer_BreedteOpHoogte;
  target.Plot_Footer_Item_Breedte = source.Plot_Footer_Item_Breedte;
  target.Plot_Footer_Item_Inhoud = source.Plot_Footer_Item_Inhoud;
  target.Plot_Footer_Item_TekstGrootte = source.Plot_Footer_Item_TekstGrootte;
  target.Plot_Footer_Item_FileNaam = source.Plot_Footer_Item_FileNaam;
  target.Geo_ObjectenWeergave = source.Geo_ObjectenWeergave;
  target.Geo_TussenpuntenWeergave = source.Geo_TussenpuntenWeergave;
  target.Geo_MoffenWeergave = source.Geo_MoffenWeergave;
  // A plain vector assignment would copy just the pointers: the old maps of the target would never
  // be deleted, and the destructors of both objects would delete the same maps.
  CopyMapList(source.Kaarten, target.Kaarten);
  target.GoogleKnooppuntIcoon = source.GoogleKnooppuntIcoon;
  target.GoogleKnooppuntSchaling = source.GoogleKnooppuntSchaling;
  target.GoogleLabelSchaling = source.GoogleLabelSchaling;
  target.GoogleMofIcoon = source.GoogleMofIcoon;
  target.GoogleMofSchaling = source.GoogleMofSchaling;
  target.GoogleCorrectieX = source.GoogleCorrectieX;
  target.GoogleCorrectieY = source.GoogleCorrectieY;
  target.LaagKleur = source.LaagKleur;
  target.LagerKleur = source.LagerKleur;
  target.HoogKleur = source.HoogKleur;
  target.HogerKleur = source.HogerKleur;
  target.AlertKleur = source.AlertKleur;
  target.ComplexFormat = source.ComplexFormat;
  CopyStringList(source.Default_Groeinamen, target.Default_Groeinamen);
  CopyStringList(source.Default_Groeipercentages, target.Default_Groeipercentages);
  CopyStringList(source.Default_Patroonnamen, target.Default_Patroonnamen);
  CopyStringList(source.Default_Patroontypenamen, target.Default_Patroontypenamen);
  target.DefaultGselect = source.DefaultGselect;
  CopyStringList(source.LS_KB_Kabeltypen, target.LS_KB_Kabeltypen);
  CopyStringList(source.LS_KB_Beveiligingtypen, target.LS_KB_Beveiligingtypen);
  CopyStringList(source.LS_TB_Trafotypen, target.LS_TB_Trafotypen);
  CopyStringList(source.LS_TB_Beveiligingtypen, target.LS_TB_Beveiligingtypen);
  CopyStringList(source.LS_SGB_Syngentypen, target.LS_SGB_Syngentypen);
  CopyStringList(source.LS_SGB_Beveiligingtypen, target.LS_SGB_Beveiligingtypen);
  CopyStringList(source.LS_ASGB_Asyngentypen, target.LS_ASGB_Asyngentypen);
  CopyStringList(source.LS_ASGB_Beveiligingtypen, target.LS_ASGB_Beveiligingtypen);
  CopyStringList(source.LS_ASMB_Asynmottypen, target.LS_ASMB_Asynmottypen);
  CopyStringList(source.LS_ASMB_Beveiligingtypen, target.LS_ASMB_Beveiligingtypen);
  CopyStringList(source.LS_SAP_Belastingtypen, target.LS_SAP_Belastingtypen);
  CopyStringList(source.LS_SAP_Groeien, target.LS_SAP_Groeien);
  CopyStringList(source.LS_SAP_Profielen1, target.LS_SAP_Profielen1);
  CopyStringList(source.LS_SAP_Profielen2, target.LS_SAP_Profielen2);
  target.Wexa_DefaultKnooppuntSetNaam = source.Wexa_DefaultKnooppuntSetNaam;
  target.Wexa_DefaultKnooppuntS_na = source.Wexa_DefaultKnooppuntS_na;
  target.Wexa_DefaultKnooppuntS_aa = source.Wexa_DefaultKnooppuntS_aa;
  target.Wexa_DefaultKnooppuntRa = source.Wexa_DefaultKnooppuntRa;
  target.Wexa_DefaultKnooppuntConfiguratie = source.Wexa_DefaultKnooppuntConfiguratie;
  target.Wexa_DefaultNetvoedingUmin = source.Wexa_DefaultNetvoedingUmin;
  target.Wexa_DefaultNetvoedingUmax = source.Wexa_DefaultNetvoedingUmax;
  target.Wexa_DefaultNetvoedingSk2nom = source.Wexa_DefaultNetvoedingSk2nom;
  target.Wexa_DefaultBelastingCos = source.Wexa_DefaultBelastingCos;
  target.Wexa_DefaultTrafoS_a1 = source.Wexa_DefaultTrafoS_a1;
  target.Wexa_DefaultTrafoS_a2 = source.Wexa_DefaultTrafoS_a2;
  target.Wexa_DefaultTrafoS_aa = source.Wexa_DefaultTrafoS_aa;
  target.Wexa_DefaultTrafoS_na = source.Wexa_DefaultTrafoS_na;
  target.Wexa_DefaultTrafoRa = source.Wexa_DefaultTrafoRa;
  target.Wexa_DefaultKabeltype = source.Wexa_DefaultKabeltype;
  target.Wexa_DefaultAansluitingFasen = source.Wexa_DefaultAansluitingFasen;
  target.Wexa_DefaultAansluitingAardingSetNaam = source.Wexa_DefaultAansluitingAardingSetNaam;
  target.Wexa_DefaultAansluitingAardingS_na = source.Wexa_DefaultAansluitingAardingS_na;
  target.Wexa_DefaultAansluitingAardingS_ma = source.Wexa_DefaultAansluitingAardingS_ma;
  target.Wexa_DefaultAansluitingAardingS_aa = source.Wexa_DefaultAansluitingAardingS_aa;
  target.Wexa_DefaultAansluitingAardingRa = source.Wexa_DefaultAansluitingAardingRa;
  target.Wexa_DefaultAansluitingKabelSetNaam = source.Wexa_DefaultAansluitingKabelSetNaam;
  target.Wexa_DefaultAansluitingKabelLengte = source.Wexa_DefaultAansluitingKabelLengte;
  target.Wexa_DefaultAansluitingKabeltypeNaam = source.Wexa_DefaultAansluitingKabeltypeNaam;
  target.Wexa_DefaultAansluitingBeveiligingSetNaam = source.Wexa_DefaultAansluitingBeveiligingSetNaam;
  target.Wexa_DefaultAansluitingBeveiligingTypeNaam = source.Wexa_DefaultAansluitingBeveiligingTypeNaam;
  target.Macro_MaxIteraties = source.Macro_MaxIteraties;
  target.Macro_MaxTijd = source.Macro_MaxTijd;
  target.Macro_MaxGeheugen = source.Macro_MaxGeheugen;
  target.Macro_MaxMeldingen = source.Macro_MaxMeldingen;
  target.Macro_CodeList = source.Macro_CodeList;
  target.KS5_OveralResultatenInFase1 = source.KS5_OveralResultatenInFase1;
  target.KS5_Iteraties = source.KS5_Iteraties;
  target.KS5_BewaarSlechtsteNetwerken = source.KS5_BewaarSlechtsteNetwerken;
  target.KS5_BewaarMaxMetingInMeetveld = source.KS5_BewaarMaxMetingInMeetveld;
  target.KS5_BewaarMap = source.KS5_BewaarMap;
  target.KR5_Wachten = source.KR5_Wachten;
  target.KR5_WachtRoot = source.KR5_WachtRoot;
  target.KR5_Server = source.KR5_Server;
  target.KR5_PDFSettings = source.KR5_PDFSettings;
  target.KR5_ZMarge1F = source.KR5_ZMarge1F;
  target.KR5_ZMarge23F = source.KR5_ZMarge23F;
  target.KQ9_ProgrammaRoot = source.KQ9_ProgrammaRoot;
  target.KQ9_OnderhoudRoot = source.KQ9_OnderhoudRoot;
  target.KQ9_UurNetwerkenRoot = source.KQ9_UurNetwerkenRoot;
  target.KQ9_Ulaag = source.KQ9_Ulaag;
  target.KQ9_Uhoog = source.KQ9_Uhoog;
  target.KQ9_RekenInfo = source.KQ9_RekenInfo;
  target.KQ9_Email_Afzender = source.KQ9_Email_Afzender;
  target.KQ9_Email_Geadresseerden = source.KQ9_Email_Geadresseerden;
  target.KQ9_Email_Onderwerp = source.KQ9_Email_Onderwerp;
  target.KQ9_Email_SMTPserver = source.KQ9_Email_SMTPserver;
  // Copied as a whole, so new fields in the calculation options need no line here.
  target.Calc = source.Calc;
}

// The single place where the unit is decided; the texts, conversions and formats below all ask it.
// It reads the setting anew on each call, so a number and its unit text must be made without a
// change of Eenheden in between.
bool IsKiloPowerUnit() { return ProgramOptions == nullptr || options_detail::KiloMode(ProgramOptions->Eenheden); }

// The text to put behind a number from ConvertPowerToDisplayUnit: an apparent power of 0.4 is
// shown as 400 with kVA, or as 0.4 with MVA.
std::string GetApparentPowerUnitText() { return IsKiloPowerUnit() ? "kVA" : "MVA"; }
std::string GetActivePowerUnitText() { return IsKiloPowerUnit() ? "kW" : "MW"; }
std::string GetReactivePowerUnitText() { return IsKiloPowerUnit() ? "kvar" : "Mvar"; }

// Expects a value in MVA, MW or Mvar and doesn't round: 0.63 becomes 630 in kilo mode and stays
// 0.63 otherwise.
double ConvertPowerToDisplayUnit(double x) { return IsKiloPowerUnit() ? x * 1000.0 : x; }
// The inverse, for values entered by the user: 630 becomes 0.63 in kilo mode. If the unit setting
// changed since the value was shown, the result is off by a factor of 1000.
double ConvertPowerFromDisplayUnit(double x) { return IsKiloPowerUnit() ? x / 1000.0 : x; }

// Rounds more finely as the value gets smaller and returns it already in the display unit, so the
// result must not go through ConvertPowerToDisplayUnit again. In kilo mode 0.2504 gives 250,
// 0.02504 gives 25 and 0.00256 gives 2.56; in mega mode these are 0.25, 0.025 and 0.00256.
double RoundPowerForDisplay(double x) {
  // The step is chosen on the size alone, so a negative power is rounded as finely as the positive
  // one.
  const double a = std::fabs(x);
  const bool kilo = IsKiloPowerUnit();
  // The thresholds are taken on the value in MVA in both modes.
  double scale;    // x times scale is rounded to a whole number
  // In each branch scale divided by divisor is the unit factor: 1000 in kilo mode (1000/1,
  // 10000/10, 100000/100) and 1 in mega mode. Keep this ratio when a step is changed or added.
  double divisor;  // which then gives the value in the display unit
  // From 100 kVA up the step is 1 kVA, from 10 kVA up 0.1 kVA, and below that 0.01 kVA. The branch
  // is chosen before rounding, so 0.09996 still uses the middle step and comes out as 100 kVA. NaN
  // fails both comparisons, ends in the last branch and stays NaN.
  if (a >= 0.1) {
    scale = 1000.0;
    divisor = kilo ? 1.0 : 1000.0;
  } else if (a >= 0.01) {
    scale = 10000.0;
    divisor = kilo ? 10.0 : 10000.0;
  } else {
    scale = 100000.0;
    divisor = kilo ? 100.0 : 100000.0;
  }
  // In the default rounding mode nearbyint rounds halves to the even number: 0.3125 gives 312 kVA
  // and 0.4375 gives 438 kVA.
  return std::nearbyint(x * scale) / divisor;
}

// Takes the value in MVA and converts it itself. The number of decimals is fixed, unlike in
// RoundPowerForDisplay: in kilo mode 0.0123 is shown as 12 here, where that function gives 12.3.
std::string FormatPowerForDisplay(double x) {
  return IsKiloPowerUnit() ? FormatFixed(x * 1000.0, 0) : FormatFixed(x, 3);
}

// The requested decimals count only in mega mode; in kilo mode whole numbers are shown whatever is
// asked.
std::string FormatPowerForDisplayDecimals(int32_t decimals, double x) {
  if (IsKiloPowerUnit()) return FormatPowerForDisplay(x);
  // Limited to 0 through 3, so a request for 5 gives 3 and -1 gives 0. Three decimals of an MVA
  // are whole kVA, so mega mode shows no finer detail than kilo mode.
  return FormatFixed(x, std::clamp<int32_t>(decimals, 0, 3));
}

// Must match the decimals used in FormatPowerForDisplay, so that numbers formatted elsewhere with
// this count look the same.
int32_t GetPowerDisplayDecimals() { return IsKiloPowerUnit() ? 0 : 3; }

}  // namespace wexa
