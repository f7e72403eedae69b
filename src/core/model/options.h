// The program options: every setting of the program that is not stored in a network,
// with the calculation options as field Calc; the global instance, its creation, copy and
// release, and the power-unit switch that shows powers in kVA, kW, kvar or MVA, MW, Mvar.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/calcoptions.h"
#include "core/model/complex.h"
#include "platform/array.h"
#include "platform/stringlist.h"

namespace wexa {

// A background map.
struct TKaart {
  bool ReadOnly{};  // cannot be changed in the map dialog
  std::string Naam;
  std::string FileNaam;  // picture file
  double X1{};  // first corner of the picture
  double Y1{};
  double X2{};  // opposite corner
  double Y2{};
  friend bool operator==(const TKaart&, const TKaart&) = default;
};

// Colours are $00BBGGRR; line styles 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
// A constructed record is all zero, empty and False; CreateProgramOptions gives the
// program's defaults. The record owns its string lists and its maps (freed with it); it
// is copied only through AssignOptions.
struct TOptions {
  TOptions() = default;
  TOptions(const TOptions&) = delete;
  TOptions& operator=(const TOptions&) = delete;
  ~TOptions();

  std::string Naam;  // name of the options set (part of the options file name)
  std::string OptieFileNaam;  // full name of the options file in use
  bool ReadOnly{};  // the options file is read-only; the options dialog then offers no OK
  int32_t Taal{};  // language of the user interface: -1 national (as the system), 0 Dutch, 1 English
  Array<bool, 0, 200> Menu{};  // visibility of each menu or ribbon item, by item number
  Array<bool, 0, 3> ApplicationModes{};  // which of the four ribbon application modes are offered
  uint32_t GeselecteerdKleur{};  // colour of selected objects
  uint32_t GridKleur{};  // colour of the grid
  uint32_t EilandKleur{};  // colour of island objects
  uint32_t LKleur{};  // colour of phase conductors in the dialogs
  uint32_t NKleur{};  // colour of the neutral conductor in the dialogs
  uint32_t PEKleur{};  // colour of the protective earth conductor in the dialogs
  uint32_t HKleur{};  // colour of the auxiliary conductors h1 to h4 in the dialogs
  // the sixteen automatic colours (for colouring groups, areas and the like)
  Array<uint32_t, 1, 16> AutoKleuren{};
  bool FijnRaster{};  // show the fine grid
  bool GrofRaster{};  // show the coarse grid
  bool KaartBladRaster{};  // show the map-sheet grid
  bool Kruisdraden{};  // show cross hairs while dragging a node
  char Eenheden{};  // unit switch of powers: "k" for kVA, kW and kvar, "M" for MVA, MW and Mvar (see Algorithms)
  int32_t BackupInterval{};  // interval of the automatic backup of open networks, minutes
  bool VerifieerOpslaan{};  // read a saved network file back and compare it
  bool NFProtection{};  // network-file locking (the options dialog calls it "Vergrendeling")
  int32_t MuisMode{};  // mouse mode: 0 select, 1 scroll
  int32_t SelecteerMode{};  // selection acts on: 0 the active sheet, 1 all sheets
  std::string Valuta;  // currency of the costs in the options
  bool ToonCommentaar{};  // show the network comment after opening a network
  bool EditVerhindering{};  // no editing in result mode
  bool FtpOnversleuteld{};  // uploads by plain FTP allowed: the password then travels unencrypted
  bool SleepVerhindering{};  // objects cannot be dragged
  // show the reliability item in the object dialogs: 0 never, 1 when applied, 2 always
  uint8_t BetrouwbaarheidInFormulieren{};
  uint8_t BijzonderhedenInFormulieren{};  // the same for the particulars item
  uint8_t NotitieInFormulieren{};  // the same for the note item
  uint8_t SelectieInFormulieren{};  // the same for the selection item
  uint8_t VariatiesInFormulieren{};  // the same for the variations item
  uint8_t ProfielenInFormulieren{};  // the same for the profile item
  uint8_t HulpsysteemInFormulieren{};  // the same for the auxiliary-system item
  bool ParameterBerekeningIndicatie{};  // parameter-calculation indication in the object dialogs
  // symbol of an open switch: shape times 10 plus variant; shapes 0 square, 1 triangular flag, 2 rectangular
  // flag, 3 oblique stroke
  int32_t OpenSchakelaarSymbool{};
  bool KlassiekeSchakelaarRailsysteem{};  // classic switch drawing in rail systems
  int32_t VermogenSchakelaarSymbool{};  // symbol of a circuit breaker: 0 cross, 1 two dots
  bool BeveiligingsIndicator{};  // draw the protection indicator
  bool TrafoBelLiteSymbool{};  // light symbol for transformer loads
  bool NetdeelgrensSymbool{};  // draw network-part boundaries
  bool DefaultPosities{};  // put object texts back at their default places when an object moves
  bool DikkerHouden{};  // keep objects thicker when zoomed out
  bool VerticaleTeksten{};  // vertical texts
  TStringList Variabelen;  // user variables, one name=value line each
  // which stand-alone calculators the main window enables, bits: 1 phase colours and order, 2 cable ampacity,
  // 4 arc flash, 8 overhead lines, 16 solar panel
  int32_t ToolsInWexa{};
  int32_t KopieGrootte{};  // size of the drawing copied to the clipboard or to a picture file
  int32_t AfbeeldingenLimiet{};  // MB that the pictures named in one network file may take together
  bool TrafoSpecialUnoms{};  // special rated voltages of transformers (switch)
  std::string JpegFileNaam;  // name of a JPEG picture file
  bool GeenSetFile{};  // do not look for a settings-set file at start-up
  uint32_t DefaultKnoopKleur{};  // new nodes: colour
  int32_t DefaultKnoopGrootte{};  // new nodes: size
  int32_t DefaultKnoopDikte{};  // new nodes: line thickness
  int32_t DefaultKnoopStijl{};  // new nodes: line style (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot)
  int32_t DefaultKnoopSymbool{};  // new nodes: shape, an index into the node shapes of the drawing
  int32_t DefaultKnoopTekstGrootte{};  // new nodes: text size
  uint32_t DefaultTakKleur{};  // new branches: colour
  int32_t DefaultTakGrootte{};  // new branches: size
  int32_t DefaultTakDikte{};  // new branches: line thickness
  int32_t DefaultTakStijl{};  // new branches: line style
  int32_t DefaultTakTekstGrootte{};  // new branches: text size
  uint32_t DefaultElementKleur{};  // new elements: colour
  int32_t DefaultElementGrootte{};  // new elements: size
  int32_t DefaultElementDikte{};  // new elements: line thickness
  int32_t DefaultElementStijl{};  // new elements: line style
  int32_t DefaultElementLengte{};  // new elements: length of the connecting line
  int32_t DefaultElementTekstGrootte{};  // new elements: text size
  uint32_t DefaultTekstKleur{};  // new texts: colour
  int32_t DefaultTekstGrootte{};  // new texts: size
  uint32_t DefaultKaderKleur{};  // new frames: colour
  int32_t DefaultKaderDikte{};  // new frames: line thickness
  int32_t DefaultKaderStijl{};  // new frames: line style
  int32_t DefaultKaderTekstGrootte{};  // new frames: text size
  uint32_t DefaultLegendaKleur{};  // new legends: colour
  int32_t DefaultLegendaDikte{};  // new legends: line thickness
  int32_t DefaultLegendaStijl{};  // new legends: line style
  int32_t DefaultLegendaTekstGrootte{};  // new legends: text size
  uint32_t DefaultSecundairKleur{};  // new switches and protections: colour
  int32_t DefaultSecundairGrootte{};  // new switches and protections: size
  int32_t DefaultSecundairDikte{};  // new switches and protections: line thickness
  int32_t DefaultSecundairStijl{};  // new switches and protections: line style
  int32_t DefaultSecundairTekstGrootte{};  // new switches and protections: text size
  uint32_t DefaultSheetKleur{};  // background colour of new sheets
  int32_t DefaultTakRichting{};  // placing a branch between two point nodes: 0 orthogonal, 1 diagonal
  int32_t DefaultElementRichting{};  // placing an element at a point node: 0 horizontal, 1 vertical, 2 diagonal
  uint32_t SpecialViewOpwekkingKleur{};  // special view: colour of generation
  uint32_t SpecialViewBelastingKleur{};  // special view: colour of load
  int32_t SpecialViewGrootte{};  // special view: symbol size
  uint32_t SpecialViewLSKleur{};  // special view: colour of the LV level
  uint32_t SpecialViewMSKleur{};  // special view: colour of the MV level
  uint32_t SpecialViewTSKleur{};  // special view: colour of the intermediate level
  uint32_t SpecialViewHSKleur{};  // special view: colour of the HV level
  double SpecialViewUlsms{};  // special view: boundary between LV and MV, kV
  double SpecialViewUmsts{};  // special view: boundary between MV and the intermediate level, kV
  double SpecialViewUtshs{};  // special view: boundary between the intermediate level and HV, kV
  int32_t SpecialViewOpenStijl{};  // special view: line style of open switches
  uint32_t SpecialViewOpenKleur{};  // special view: colour of open switches
  uint32_t SpecialViewOverigKleur{};  // special view: colour of everything else
  std::string TypeFile1;  // the component type library (base file)
  std::string TypeFile2;  // the supplementary type library
  std::string Dir_NetwerkFiles;  // folder of network files
  std::string Dir_MagazijnFiles;  // folder of store files
  std::string Dir_MacroFiles;  // folder of macro files
  std::string Dir_Temp;  // folder of temporary files
  // The share of the machine's memory (percent) above which the per-moment results of a
  // network loading over time go to a scratch file in the folder of temporary files.
  double LS_GeheugenAandeel = 50;
  std::string Dir_Backup;  // folder of backup files
  std::string Dir_KnooppuntPictureFiles;  // folder of station pictures
  std::string Dir_MeetveldPictureFiles;  // folder of measuring-field pictures
  std::string Dir_TypePictureFiles;  // folder of type pictures
  std::string Dir_EenTiendeHertzFiles;  // folder of 0.1 Hz measurements
  // a second folder of network files (the options dialog lists it as the folder of Wexa network files)
  std::string Dir_WexaJumpNetwerkFiles;
  std::string NotitieFile;  // the notes file
  std::string CompanyInfoFile;  // the company information file
  double Wizard_UnomMS{};  // new-network wizard: MV rated voltage, line to line, V
  double Wizard_Sk2nom{};  // wizard: short-circuit power of the source, MVA
  double Wizard_UnomLS{};  // wizard: LV rated voltage, phase to neutral, V
  std::string Wizard_Trafotype;  // wizard: transformer type
  int32_t Wizard_Trapstand{};  // wizard: tap position
  int32_t Wizard_KnooppuntConfiguratie{};  // wizard: node configuration 1 to 4
  std::string Wizard_Kabeltype;  // wizard: cable type
  std::string Wizard_Belastingtype;  // wizard: load type
  int32_t Wizard_Fasen{};  // wizard: phases of the loads: 0 L1/L2/L3, 1 L1, 2 L2, 3 L3, 4 three-phase
  double Plot_MargeBoven{};  // printing: top margin
  double Plot_MargeOnder{};  // printing: bottom margin
  double Plot_MargeLinks{};  // printing: left margin
  double Plot_MargeRechts{};  // printing: right margin
  int32_t Plot_BinnenMarge{};  // printing: inner margin
  bool Plot_AutoOrientatie{};  // printing: choose the page orientation automatically
  int32_t Plot_KleurMode{};  // printing: colour mode
  bool Plot_Dikker{};  // printing: thicker lines
  bool Plot_Footer{};  // printing: print the title block
  int32_t Plot_Footer_Breedte{};  // title block width
  int32_t Plot_Footer_BreedteOpHoogte{};  // title block width to height ratio
  Array<int32_t, 1, 5> Plot_Footer_Item_Breedte{};  // width of each of the five title-block items
  Array<int32_t, 1, 5> Plot_Footer_Item_Inhoud{};  // content of each title-block item, by content number
  Array<int32_t, 1, 5> Plot_Footer_Item_TekstGrootte{};  // text size of each title-block item
  Array<std::string, 1, 5> Plot_Footer_Item_FileNaam{};  // picture file of each title-block item
  // geographic view shows: 0 all objects, 1 the selected ones on all sheets, 2 the selected ones on the active
  // sheet
  int32_t Geo_ObjectenWeergave{};
  bool Geo_TussenpuntenWeergave{};  // geographic view shows the intermediate points
  bool Geo_MoffenWeergave{};  // geographic view shows the cable joints
  std::vector<TKaart*> Kaarten;  // background maps
  std::string GoogleKnooppuntIcoon;  // KML export: icon of nodes
  double GoogleKnooppuntSchaling{};  // KML export: scale of node icons
  double GoogleLabelSchaling{};  // KML export: scale of labels
  std::string GoogleMofIcoon;  // KML export: icon of cable joints
  double GoogleMofSchaling{};  // KML export: scale of joint icons
  double GoogleCorrectieX{};  // KML export: correction in x
  double GoogleCorrectieY{};  // KML export: correction in y
  int32_t GoogleSeparator{};  // KML export: line separator in descriptions, 0 "<br />", 1 "|"
  uint32_t LaagKleur{};  // colour indication of low values
  uint32_t LagerKleur{};  // colour indication of lower values
  uint32_t HoogKleur{};  // colour indication of high values
  uint32_t HogerKleur{};  // colour indication of higher values
  uint32_t AlertKleur{};  // colour indication that asks attention
  std::string ComplexFormat;  // notation of complex numbers: "a+jb", "a+ib", "a+bj" or "a+bi"
  TStringList Default_Groeinamen;  // names of the standard growth figures
  TStringList Default_Groeipercentages;  // their percentages, same order
  TStringList Default_Patroonnamen;  // names of the standard profiles
  TStringList Default_Patroontypenamen;  // their profile type names, same order
  // capacity of new cables: 0 Inom0 in air, 1 Inom1 at G1, 2 Inom2 at G2, 3 Inom3 at G3
  int32_t DefaultGselect{};
  TStringList LS_KB_Kabeltypen;  // network loading: cable types with a default protection
  TStringList LS_KB_Beveiligingtypen;  // the protection type of each cable type, same index
  TStringList LS_TB_Trafotypen;  // transformer types with default protections
  TStringList LS_TB_Beveiligingtypen;  // their MV and LV protection types
  TStringList LS_SGB_Syngentypen;  // synchronous generator types with a default protection
  TStringList LS_SGB_Beveiligingtypen;  // their protection types, same index
  TStringList LS_ASGB_Asyngentypen;  // asynchronous generator types with a default protection
  TStringList LS_ASGB_Beveiligingtypen;  // their protection types, same index
  TStringList LS_ASMB_Asynmottypen;  // asynchronous motor types with a default protection
  TStringList LS_ASMB_Beveiligingtypen;  // their protection types, same index
  TStringList LS_SAP_Belastingtypen;  // load types with a default growth and profiles
  TStringList LS_SAP_Groeien;  // the growth of each load type, same index
  TStringList LS_SAP_Profielen1;  // the first profile of each load type
  TStringList LS_SAP_Profielen2;  // the second profile of each load type
  // touch-voltage safety: names of the five node earthing configurations
  Array<std::string, 1, 5> Wexa_DefaultKnooppuntSetNaam{};
  // per node configuration: link between neutral and earth electrode
  Array<bool, 1, 5> Wexa_DefaultKnooppuntS_na{};
  // per node configuration: link between protective earth and earth electrode
  Array<bool, 1, 5> Wexa_DefaultKnooppuntS_aa{};
  Array<double, 1, 5> Wexa_DefaultKnooppuntRa{};  // per node configuration: earth-electrode resistance, Ω
  std::string Wexa_DefaultKnooppuntConfiguratie;  // earthing configuration of new nodes
  // five voltage sets of sources: lowest voltage, V (phase voltage below 1000 V, line voltage from 1000 V)
  Array<double, 1, 5> Wexa_DefaultNetvoedingUmin{};
  Array<double, 1, 5> Wexa_DefaultNetvoedingUmax{};  // the same sets: highest voltage, V
  double Wexa_DefaultNetvoedingSk2nom{};  // short-circuit power of new sources, MVA
  double Wexa_DefaultBelastingCos{};  // power factor of new loads
  bool Wexa_DefaultTrafoS_a1{};  // new transformers: earthing link 1
  bool Wexa_DefaultTrafoS_a2{};  // new transformers: earthing link 2
  bool Wexa_DefaultTrafoS_aa{};  // new transformers: link between protective earth and earth electrode
  bool Wexa_DefaultTrafoS_na{};  // new transformers: link between neutral and earth electrode
  double Wexa_DefaultTrafoRa{};  // new transformers: earth-electrode resistance, Ω
  std::string Wexa_DefaultKabeltype;  // cable type of new connections
  // phases of new house connections: 0 single phase, any, 1 L1, 2 L2, 3 L3, 4 three-phase
  int32_t Wexa_DefaultAansluitingFasen{};
  // names of the three connection earthing sets
  Array<std::string, 1, 3> Wexa_DefaultAansluitingAardingSetNaam{};
  Array<bool, 1, 3> Wexa_DefaultAansluitingAardingS_na{};  // per set: link between neutral and earth electrode
  Array<bool, 1, 3> Wexa_DefaultAansluitingAardingS_ma{};  // per set: link at the meter cupboard
  // per set: link between protective earth and earth electrode
  Array<bool, 1, 3> Wexa_DefaultAansluitingAardingS_aa{};
  Array<double, 1, 3> Wexa_DefaultAansluitingAardingRa{};  // per set: earth-electrode resistance, Ω
  Array<std::string, 1, 3> Wexa_DefaultAansluitingKabelSetNaam{};  // names of the three connection cable sets
  Array<double, 1, 3> Wexa_DefaultAansluitingKabelLengte{};  // per set: cable length, m
  Array<std::string, 1, 3> Wexa_DefaultAansluitingKabeltypeNaam{};  // per set: cable type
  // names of the three connection protection sets
  Array<std::string, 1, 3> Wexa_DefaultAansluitingBeveiligingSetNaam{};
  Array<std::string, 1, 3> Wexa_DefaultAansluitingBeveiligingTypeNaam{};  // per set: protection type
  int32_t Macro_MaxIteraties{};  // macros: maximum number of iterations of while and repeat
  int32_t Macro_MaxTijd{};  // macros: maximum running time, s
  int32_t Macro_MaxGeheugen{};  // macros: MB that one run may hold in texts, cells, files and messages
  int32_t Macro_MaxMeldingen{};  // macros: messages one run collects before it stops
  bool Macro_CodeList{};  // macros: examples in the macro editor
  bool KS5_OveralResultatenInFase1{};  // pseudo-monitoring: results everywhere in phase 1
  int32_t KS5_Iteraties{};  // pseudo-monitoring: number of iterations
  bool KS5_BewaarSlechtsteNetwerken{};  // pseudo-monitoring: store the extreme networks
  // pseudo-monitoring: keep the monthly maximum in the measurements of a measuring field
  bool KS5_BewaarMaxMetingInMeetveld{};
  std::string KS5_BewaarMap;  // pseudo-monitoring: folder to store in
  bool KR5_Wachten{};  // fault location: watch the watch folder
  std::string KR5_WachtRoot;  // fault location: the watch folder
  bool KR5_Server{};  // fault location: server switch
  std::string KR5_PDFSettings;  // fault location: PDF settings
  TComplex KR5_ZMarge1F{};  // fault location: margin of the fault impedance for single-phase faults, Ω
  TComplex KR5_ZMarge23F{};  // the same for two- and three-phase faults, Ω
  std::string KQ9_ProgrammaRoot;  // transport analysis: program folder
  std::string KQ9_OnderhoudRoot;  // transport analysis: maintenance folder
  std::string KQ9_UurNetwerkenRoot;  // transport analysis: folder of the hourly networks
  double KQ9_Ulaag{};  // transport analysis: lower voltage of the focus, kV
  double KQ9_Uhoog{};  // transport analysis: upper voltage of the focus, kV
  bool KQ9_RekenInfo{};  // transport analysis: calculation information
  std::string KQ9_Email_Afzender;  // transport analysis: e-mail sender
  std::string KQ9_Email_Geadresseerden;  // transport analysis: e-mail recipients
  std::string KQ9_Email_Onderwerp;  // transport analysis: e-mail subject
  std::string KQ9_Email_SMTPserver;  // transport analysis: SMTP server
  TCalculationOptions Calc{};  // the calculation options
};

// Globals of the options module.
extern TOptions* ProgramOptions;  // made by CreateProgramOptions, nil before and after
// The backup files the network windows wrote in this session; deleted when the program ends.
extern TStringList SessionBackupFiles;
// The currency whose costs the options-file reader could not convert (empty: none).
extern std::string UnconvertedCostsCurrency;

inline constexpr std::string_view ProductName = "Wexa";  // the settings files are named from it
inline constexpr std::string_view NetworkFileExtension = ".wnf";
inline constexpr int ProductVersionMajor = 7;
inline constexpr int ProductVersionMinor = 15;
inline constexpr int ProductVersionRelease = 2;
inline constexpr int ProductVersionBuild = 4;
inline constexpr std::string_view ProductVersionText = "7.15.2.4";
// major "." minor, then "." release when the release or the build is above 0, then "."
// build when the build is above 0.
std::string FormatProductVersion(int major, int minor, int release, int build);

// Creates ProgramOptions with the defaults (Calc from FillDefaultCalculationOptions);
// an existing instance is freed first.
void CreateProgramOptions();
// Frees ProgramOptions with its lists and maps; ProgramOptions becomes nil.
void FreeProgramOptions();

// Copies every field of source into target, so that the two share nothing afterwards;
// GeenSetFile and GoogleSeparator of the target stay as they are.
void AssignOptions(const TOptions& source, TOptions& target);
// Clears the target and adds every text of the source in order.
void CopyStringList(const TStringList& source, TStringList& target);
// Frees the target's maps, then adds a copy of every source map.
void CopyMapList(const std::vector<TKaart*>& source, std::vector<TKaart*>& target);

// Frees every object of the list and empties it.
template <class T>
void FreeListObjects(std::vector<T*>& list) {
  std::vector<T*> items;
  items.swap(list);
  for (T* item : items) delete item;
}

// The power-unit switch: kilo mode when Eenheden of ProgramOptions is "k" or "K" (also
// before the options exist, kilo mode being the default), else mega mode. Powers are held
// in MVA, MW and Mvar and converted only for display.
bool IsKiloPowerUnit();
std::string GetApparentPowerUnitText();  // "kVA" or "MVA"
std::string GetActivePowerUnitText();    // "kW" or "MW"
std::string GetReactivePowerUnitText();  // "kvar" or "Mvar"
double ConvertPowerToDisplayUnit(double x);
double ConvertPowerFromDisplayUnit(double x);
// The value in the display unit with three significant digits kept for small powers (down
// to 0.01 kVA); halves go to the even neighbour.
double RoundPowerForDisplay(double x);
// Kilo mode: x times 1000 with 0 decimals; mega mode: x with 3 decimals.
std::string FormatPowerForDisplay(double x);
// Kilo mode as FormatPowerForDisplay; mega mode with decimals clamped to 0..3.
std::string FormatPowerForDisplayDecimals(int32_t decimals, double x);
int32_t GetPowerDisplayDecimals();  // 0 in kilo mode, else 3

}  // namespace wexa
