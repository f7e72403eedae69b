/*
 * Keeps the map window's actions and ribbon commands in constant tables and works out which
 * actions are on offer. UpdateActions copies the previous action set, rewrites its switches from a
 * snapshot of the window's state and returns the new set with the photo flag, the profile bounds
 * and the colour range; it changes nothing outside its result. The ribbon part translates the same
 * actions into command numbers, a layout and buttons. The tables are tied together by plain action
 * names and command numbers, so a renamed action or renumbered command must be changed in each
 * place that mentions it.
 */
#include "core/windows/map/kaartacties.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace wexa {

namespace {

// One row of kActies. The views point at string literals, so rows can be copied and kept without
// owning text.
struct TActieDef {
  std::string_view Naam;
  std::string_view Caption;
  bool Schakel;  // toggles its own check mark
};

// The window's actions with the captions the ribbon gives them.
constexpr std::array kActies = {
    TActieDef{"ZoomInActn", "Inzoomen", false},
    TActieDef{"ZoomOutActn", "Uitzoomen", false},
    TActieDef{"ZoomNetwerkActn", "Zoom actieve netwerk", false},
    TActieDef{"ZoomSelectedActn", "Zoom geselecteerd", false},
    TActieDef{"RZOptiesActn", "Opties", false},
    TActieDef{"RZExitActn", "Afsluiten", false},
    TActieDef{"BeeldOpslaanActn", "Beeld opslaan", false},
    TActieDef{"InfoActn", "Info", false},
    TActieDef{"HelpActn", "Help", false},
    TActieDef{"ZoekenActn", "Locatie", false},
    TActieDef{"ZoekClearActn", "Wissen", false},
    TActieDef{"EditModeActn", "Edit mode", true},
    TActieDef{"UndoActn", "Ongedaan maken", false},
    TActieDef{"RedoActn", "Opnieuw", false},
    TActieDef{"DoraZiradezActn", "Doraziradez", true},
    TActieDef{"DrieDgrafiekActn", "3D-Grafiek", true},
    TActieDef{"VlakkenActn", "Vlakken", true},
    TActieDef{"CalcResultActn", "Berekeningsresultaat", true},
    TActieDef{"LoadGenActn", "Belasting/opwekking", true},
    TActieDef{"LoadDistrTrafoActn", "Belasting transformator", true},
    TActieDef{"NumbCustActn", "Aantal verbruikers", true},
    TActieDef{"PIRActn", "Productie Installatie Register", true},
    TActieDef{"FotosActn", "Luchtfotos", true},
    TActieDef{"SelectionOnlyActn", "Alleen selectie", true},
    TActieDef{"ActiveTabsheetActn", "Actieve tabblad", true},
    TActieDef{"PatroonViewActn", "LF Profiel ", true},
    TActieDef{"OntladingsViewActn", "PD-Online", true},
    TActieDef{"MeasureModeDrawActn", "Teken mode", true},
    TActieDef{"ClearMeasuresActn", "Wissen", false},
    TActieDef{"MeasureModeSelectActn", "Selecteer mode", true},
    TActieDef{"DefaultActn", "Default instellingen", false},
    TActieDef{"FileOpen1", "Openen", false},
    TActieDef{"RedrawMapActn", "Kaart opnieuw tekenen", false},
    TActieDef{"FlatNorthViewActn", "Plat en noord boven", false},
    // A higher base brings the camera nearer the ground.
    TActieDef{"IncreaseZbaseActn", "Lager", false},
    TActieDef{"DecreaseZbaseActn", "Hoger", false},
    TActieDef{"FireWorksActn", "Vuurwerk", false},
    TActieDef{"RedrawObjectsActn", "Objecten opnieuw tekenen", false},
    TActieDef{"SetActiveNetworkActn", "Actief netwerk", false},
    TActieDef{"ReturnKardonActn", "Schema editor", false},
    TActieDef{"FilterUnomActn", "Spanning filter", true},
    TActieDef{"SetFilterUnomActn", "Instellen", false},
    TActieDef{"KnptRouteActn", "Langs knpt", true},
    TActieDef{"ABRouteActn", "A naar B", true},
    TActieDef{"ColorRangeActn", "Kleurverloop", true},
    TActieDef{"HeatMapActn", "Heatmap", true},
    TActieDef{"ColorRangeUActn", "Spanning", true},
    TActieDef{"ColorRangeLoadActn", "Takbelasting", true},
    TActieDef{"PQViewActn", "PQ Animatie", true},
    TActieDef{"PQViewPActn", "Actief vermogen", true},
    TActieDef{"PQViewQActn", "Reactief vermogen", true},
    TActieDef{"LFfilterActn", "LF filter", true},
    TActieDef{"LFfilterIActn", "Takbelasting", true},
    TActieDef{"LFfilterUActn", "Spanning", true},
    TActieDef{"SaveActn", "Opslaan", false},
    TActieDef{"SaveAsActn", "Opslaan als", false},
    TActieDef{"CloseActn", "Sluiten", false},
    TActieDef{"HalvorLoadGenActn", "lev. en opn. P,Q ", true},
    TActieDef{"HalvorAreaLoadGenActn", "Bel. en opw. per reigo", true},
    TActieDef{"HalvorPromotionActn", "Promotie", false},
};

// Built at compile time from kActies, so the list of names follows that table in size and order
// and needs no upkeep of its own.
constexpr auto kNamen = [] {
  std::array<std::string_view, kActies.size()> n{};
  for (std::size_t i = 0; i < kActies.size(); ++i) n[i] = kActies[i].Naam;
  return n;
}();

// What waits for the 3D scene renderer: bars, areas, heat map, PQ animation, fireworks,
// the discharge film and the picture export.
constexpr std::array<std::string_view, 7> kSceneActies = {"HeatMapActn", "VlakkenActn", "DrieDgrafiekActn",
                                                         "PQViewActn", "FireWorksActn", "OntladingsViewActn",
                                                         "BeeldOpslaanActn"};

// Searches by name because captions repeat: "Wissen" belongs to both ZoekClearActn and
// ClearMeasuresActn. The pointer goes into the constant table and stays valid; an unknown name
// gives nullptr, which the caller must test.
const TActieDef* Def(std::string_view naam) {
  auto it = std::find_if(kActies.begin(), kActies.end(), [&](const TActieDef& d) { return d.Naam == naam; });
  return it == kActies.end() ? nullptr : &*it;
}

}  // namespace

// The span looks at a constant with static lifetime, so callers may hold on to it.
std::span<const std::string_view> KaartActieNamen() { return kNamen; }

// An unknown name answers false here, where TKaartActies::operator[] would throw.
bool IsKaartSchakelActie(std::string_view naam) {
  const TActieDef* d = Def(naam);
  return d && d->Schakel;
}

// Fills the map with one entry for each row of kActies. UpdateActions relies on these keys being
// there, since its lookups throw on a missing one.
TKaartActies::TKaartActies() {
  for (const TActieDef& d : kActies) {
    TActieStaat s;
    s.Caption = std::string(d.Caption);
    Acties.emplace(std::string(d.Naam), std::move(s));
  }
}

// Looks up without inserting, unlike std::map's own operator[], so a mistyped name surfaces as an
// exception and does not become a new action. The transparent std::less<> lets find take the
// string_view without building a string first.
TActieStaat& TKaartActies::operator[](std::string_view naam) {
  auto it = Acties.find(naam);
  if (it == Acties.end()) throw std::out_of_range("map action " + std::string(naam));
  return it->second;
}

// The read-only twin, with the same throw on an unknown name; Aan goes through this one.
const TActieStaat& TKaartActies::operator[](std::string_view naam) const {
  auto it = Acties.find(naam);
  if (it == Acties.end()) throw std::out_of_range("map action " + std::string(naam));
  return it->second;
}

// Both switches are tested because a check mark can outlive its action: ColorRangeUActn keeps its
// mark when a result without colours greys it, and must not count as on then.
bool TKaartActies::Aan(std::string_view naam) const {
  const TActieStaat& s = (*this)[naam];
  return s.Enabled && s.Checked;
}

// The order of the steps matters, since later ones read what earlier ones wrote: undo looks at the
// edit mode settled above it, the result kinds start from a cleared group, and the scene renderer
// has the last word on its own actions.
TKaartActieUitvoer UpdateActions(const TKaartActies& vorige, const TKaartActieInvoer& in) {
  TKaartActieUitvoer uit;
  // Starting from the previous set carries over the user's check marks and leaves actions not
  // mentioned below, such as ZoomInActn, exactly as they were.
  uit.Acties = vorige;
  TKaartActies& a = uit.Acties;
  auto zet = [&](std::string_view naam, bool aan) { a[naam].Enabled = aan; };
  // An open network window is not enough: the front one must also hold a network before the
  // network actions come on.
  const bool netwerk = in.NetwerkVenster && in.VoorsteHeeftNetwerk;
  zet("ZoomSelectedActn", netwerk && in.GeselecteerdGetoond);
  zet("ZoomNetwerkActn", netwerk);
  zet("FilterUnomActn", netwerk);
  zet("SetFilterUnomActn", netwerk);
  // Coordinate system 1 forces the photos off even when the input asks for them. The caller should
  // go on with uit.FotosTonen, not with the flag it passed in.
  uit.FotosTonen = in.CoordSysteem == 1 ? false : in.FotosTonen;
  zet("FotosActn", in.CoordSysteem == 0);
  // This mark follows the flag and not the previous set, so a mark left in vorige is overwritten
  // on each update.
  a["FotosActn"].Checked = in.CoordSysteem == 0 && uit.FotosTonen;
  // A running film greys edit mode but leaves its check mark alone, so editing is back once the
  // film ends. The mark is cleared when EditModeEnabled itself is false.
  zet("EditModeActn", in.EditModeEnabled && !in.FilmLoopt);
  if (!in.EditModeEnabled) a["EditModeActn"].Checked = false;
  zet("KnptRouteActn", in.FalkMapAvailable);
  zet("ABRouteActn", in.FalkMapAvailable);
  zet("ZoekClearActn", in.Pushpins > 0);
  // Clearing needs draw mode checked as well as at least one measured line; in select mode it
  // stays grey however many lines there are.
  zet("ClearMeasuresActn", a["MeasureModeDrawActn"].Checked && in.MeasuredLines > 0);
  // Undo and redo act on the map's own edits: outside edit mode they stay greyed.
  const bool bewerken = a["EditModeActn"].Enabled && a["EditModeActn"].Checked;
  // Because bewerken also asks whether edit mode is enabled, a running film greys undo and redo
  // too, although the edit mark is still set.
  zet("UndoActn", netwerk && bewerken && in.CanUndo);
  zet("RedoActn", netwerk && bewerken && in.CanRedo);
  zet("CloseActn", in.NetlocatieBestand);
  zet("SaveAsActn", in.NetlocatieBestand);
  zet("SaveActn", in.NetlocatieGewijzigd);

  // The result actions: all off, then what the front window's result offers.
  a["CalcResultActn"].Caption = "Berekeningsresultaat";
  // The copied set still holds what the previous result offered. Without this reset, going from
  // bLF to bIEC would leave the colour ranges and the load-flow filter enabled.
  for (std::string_view n : {"CalcResultActn", "HeatMapActn", "PQViewActn", "PQViewPActn", "PQViewQActn",
                             "ColorRangeActn", "ColorRangeUActn", "ColorRangeLoadActn", "LFfilterActn",
                             "LFfilterUActn", "LFfilterIActn", "PatroonViewActn"})
    zet(n, false);
  auto kleur = [&] {
    for (std::string_view n : {"ColorRangeActn", "ColorRangeUActn", "ColorRangeLoadActn"}) zet(n, true);
  };
  auto pq = [&] {
    for (std::string_view n : {"PQViewActn", "PQViewPActn", "PQViewQActn"}) zet(n, true);
  };
  // Sets the range only when the voltage colouring is checked; otherwise KleurBereik stays empty
  // and the caller gets no range to apply.
  auto bereik = [&](int32_t lo, int32_t hi) {
    if (a["ColorRangeUActn"].Checked) uit.KleurBereik = std::pair{lo, hi};
  };
  // Without a network in front or outside result mode the switch is skipped, and the group stays
  // off as the reset left it.
  if (netwerk && in.InResultMode) {
    switch (in.ActiveResultaat) {
      case bIEC:
        zet("CalcResultActn", true);
        a["CalcResultActn"].Caption = "Kortsluitvermogen";
        break;
      case bLF:
        zet("CalcResultActn", true);
        a["CalcResultActn"].Caption = "Loadflow spanning";
        kleur();
        zet("HeatMapActn", in.CouldEnableEffects);
        pq();
        for (std::string_view n : {"LFfilterActn", "LFfilterUActn", "LFfilterIActn"}) zet(n, true);
        bereik(80, 120);
        // A count of -1 means there is no profile. Here the positions start at 1: 24 times give 1
        // to 23, while a count of 1 gives a maximum of 0 and leaves the profile action off.
        if (in.PatroonTijden >= 0) {
          uit.PatroonMin = 1;
          uit.PatroonMax = in.PatroonTijden - 1;
          zet("PatroonViewActn", uit.PatroonMax > 0);
        }
        break;
      // This kind offers the PQ animation alone: no result caption, colours or heat map.
      case b9LF: pq(); break;
      case bB:
        zet("CalcResultActn", true);
        a["CalcResultActn"].Caption = "Betrouwbaarheid";
        break;
      // Colours without the PQ animation or heat map, and with a range of 0 to 110 where the other
      // coloured kinds take 80 to 120.
      case bFA:
        kleur();
        bereik(0, 110);
        break;
      // Both kinds share colours, animation and range; they differ in which count supplies the
      // time positions. CalcResultActn stays off with its default caption.
      case bKS5:
      case bLS:
        kleur();
        pq();
        zet("HeatMapActn", in.CouldEnableEffects);
        bereik(80, 120);
        if (in.ActiveResultaat == bKS5 && in.DatumTijden >= 0) {
          uit.PatroonMin = 0;
          uit.PatroonMax = in.DatumTijden - 1;
          // The minimum is 0 here, so the sum is simply the maximum: one date gives 0 and keeps
          // the action off, two give 1 and switch it on.
          zet("PatroonViewActn", uit.PatroonMin + uit.PatroonMax > 0);
        } else if (in.ActiveResultaat == bLS && in.ProfielTijden >= 0) {
          uit.PatroonMin = 0;
          uit.PatroonMax = in.ProfielTijden - 1;
          zet("PatroonViewActn", uit.PatroonMax > 0);
        }
        break;
      default: break;
    }
  }
  // Placed after the switch so that the setting overrules whatever the result kind offered.
  if (!in.PatroonModeEnabled) zet("PatroonViewActn", false);
  // Dropping the mark keeps the colouring from coming back by itself when a later result enables
  // it again. The choice between voltage and branch load keeps its marks, so that preference
  // survives.
  if (!a["ColorRangeActn"].Enabled) a["ColorRangeActn"].Checked = false;
  if (!a["PQViewActn"].Enabled) a["PQViewActn"].Checked = false;
  // Without the 3D scene renderer these stay off; with it the bars, the areas and the picture
  // export come on (the heat map by the result, above), the PQ animation by the result kind,
  // the fireworks over a network and the discharge film where the settings offer it.
  for (std::string_view n : kSceneActies) {
    // These four need the renderer but no network check at this point.
    const bool getekend =
        n == "DrieDgrafiekActn" || n == "BeeldOpslaanActn" || n == "HeatMapActn" || n == "VlakkenActn";
    if (in.SceneRenderer && getekend) {
      // The heat map is passed over because the result kind has already decided it; switching it
      // on here would offer it for results that have none.
      if (n != "HeatMapActn") zet(n, true);
      continue;
    }
    // The power-flow animation follows the result kind above; fireworks need a network.
    if (in.SceneRenderer && n == "PQViewActn") continue;
    if (in.SceneRenderer && n == "FireWorksActn") {
      zet(n, netwerk);
      continue;
    }
    // The discharge film: where the settings offer it, over a network.
    if (in.SceneRenderer && n == "OntladingsViewActn") {
      zet(n, netwerk && in.OntladingModeEnabled);
      // The mark goes with the action, so the film does not come back checked when a network is
      // opened again later.
      if (!a[n].Enabled) a[n].Checked = false;
      continue;
    }
    // With a renderer each of the seven names is dealt with above, so this point is reached
    // without one. It undoes what the result kind may have enabled for the heat map and the PQ
    // animation.
    zet(n, false);
    a[n].Checked = false;
  }
  return uit;
}

// ---- The ribbon ----

namespace {
// The number is the key the layout uses. Numbers have gaps (1044 is followed by 1050), so rows are
// found by search and not by index. The array size is written out: a row too many fails to
// compile, but a row too few leaves an empty entry with number 0, so adjust 68 together with the
// rows.
constexpr std::array<TKaartRibbonCommando, 68> kRibbon = {{
    {"CmdTabStart", 1000, 7000, "Start", ""},
    {"CmdTabBeeld", 1001, 7001, "Beeld", ""},
    {"CmdTabExtra", 1003, 7002, "Extra", ""},
    {"CmdgroupBewerken", 1004, 7003, "Bewerken", ""},
    {"CmdgroupZoeken", 1005, 7004, "Zoeken", ""},
    {"CmdGroupZoomen", 1006, 7005, "In-/uitzoomen", ""},
    {"CmdgroupNetwerkweergave", 1007, 7006, "Netwerkweergave", ""},
    {"CmdgroupObjecten", 1008, 7008, "Objecten", ""},
    {"CmdgroupOndergrond", 1009, 7009, "Ondergrond", ""},
    {"CmdgroupSpeciaal", 1010, 7010, "Speciaal", ""},
    {"CmdGroupNetwerken", 1011, 7011, "Netwerken", ""},
    {"CmdgroupOpmeten", 1012, 7012, "Opmeten", ""},
    {"CmdgroupRoute", 1013, 7013, "Route", ""},
    {"CmdEditmode", 1014, 7014, "Edit mode", "EditModeActn"},
    {"CmdUndo", 1015, 7017, "Ongedaan", "UndoActn"},
    {"CmdRedo", 1016, 7019, "Opnieuw", "RedoActn"},
    {"CmdZoomIn", 1017, 7021, "Inzoomen", "ZoomInActn"},
    {"CmdZoomOut", 1018, 7024, "Uitzoomen", "ZoomOutActn"},
    {"CmdZoomNetwork", 1019, 7027, "Zoom actieve netwerk", "ZoomNetwerkActn"},
    {"CmdZoomSelected", 1020, 7030, "Zoom geselecteerd", "ZoomSelectedActn"},
    {"CmdOpen", 1021, 7034, "Openen", "FileOpen1"},
    {"CmdSaveImage", 1022, 7037, "Beeld opslaan", "BeeldOpslaanActn"},
    {"CmdInfo", 1023, 7040, "Info", "InfoActn"},
    {"CmdHelp", 1024, 7042, "Help", "HelpActn"},
    {"CmdRecent", 1025, 7043, "Onlangs geopende netlocatiebestanden", ""},
    {"CmdExit", 1026, 7044, "Afsluiten", "RZExitActn"},
    {"CmdQAT", 1027, 7046, "QAT", ""},
    {"CmdOptions", 1028, 7047, "Opties", "RZOptiesActn"},
    {"CmdVlakken", 1029, 7049, "Vlakken", "VlakkenActn"},
    {"Cmd3Dgrafiek", 1030, 7051, "3D-grafiek", "DrieDgrafiekActn"},
    {"CmdHeatmap", 1031, 7053, "Heatmap", "HeatMapActn"},
    {"CmdCalcResult", 1032, 7055, "Berekeningsresultaat", "CalcResultActn"},
    {"CmdLoadGeneration", 1033, 7056, "Belasting/opwekking", "LoadGenActn"},
    {"CmdTrafoLoad", 1034, 7057, "Belasting distributietrafo", "LoadDistrTrafoActn"},
    {"CmdNumberUsers", 1035, 7058, "Aantal verbruikers", "NumbCustActn"},
    {"CmdNumberChargePoles", 1036, 7059, "Aantal laadpalen", "PIRActn"},
    {"CmdSelectionOnly", 1037, 7060, "Aleen selectie", "SelectionOnlyActn"},
    {"CmdActiveTabsheet", 1038, 7062, "Actieve tabblad", "ActiveTabsheetActn"},
    {"CmdFilterVoltage", 1039, 7064, "Spanning", "FilterUnomActn"},
    {"CmdDefaultSettings", 1040, 7066, "Default instellingen", "DefaultActn"},
    {"CmdAerialFotos", 1041, 7068, "Luchtfotos", "FotosActn"},
    {"CmdLFprofile", 1042, 7070, "LF profiel", "PatroonViewActn"},
    {"CmdPDOnline", 1043, 7072, "PD online", "OntladingsViewActn"},
    {"CmdSetFilterVoltage", 1044, 7074, "Instellen", "SetFilterUnomActn"},
    {"CmdColorRange", 1050, 7080, "Kleurverloop", "ColorRangeActn"},
    {"CmdColorRangeVoltage", 1051, 7082, "Spanning", "ColorRangeUActn"},
    {"CmdColorRangeBranchLoad", 1052, 7083, "Takbelasting", "ColorRangeLoadActn"},
    {"CmdSearchLocation", 1053, 7084, "Lokatie", "ZoekenActn"},
    {"CmdClearSearch", 1054, 7087, "Wissen", "ZoekClearActn"},
    {"CmdDoraziradez", 1055, 7090, "Doraziradez", ""},
    {"CmdMeasureSelectionMode", 1056, 7092, "Selecteer mode", "MeasureModeSelectActn"},
    {"CmdMeasureDrawMode", 1057, 7094, "Teken mode", "MeasureModeDrawActn"},
    {"CmdMeasureClear", 1058, 7096, "Wissen", "ClearMeasuresActn"},
    {"CmdRouteNodes", 1059, 7098, "Langs knpt", "KnptRouteActn"},
    {"CmdRouteAB", 1060, 7100, "A naar B", "ABRouteActn"},
    {"CmdPQView", 1063, 60002, "", "PQViewActn"},
    {"CmdPQViewP", 1064, 60003, "", "PQViewPActn"},
    {"CmdPQViewQ", 1065, 60004, "", "PQViewQActn"},
    {"CmdLFfilter", 1070, 60005, "", "LFfilterActn"},
    {"CmdLFfilterLoad", 1071, 60006, "", "LFfilterIActn"},
    {"CmdLFfilterVoltage", 1072, 60007, "", "LFfilterUActn"},
    {"CmdNew", 1080, 60008, "", ""},
    {"CmdSave", 1081, 60009, "", "SaveActn"},
    {"CmdSaveAs", 1082, 60010, "", "SaveAsActn"},
    {"CmdClose", 1084, 60011, "", "CloseActn"},
    {"CmdSchemaEditor", 1086, 60012, "", "ReturnKardonActn"},
    {"CmdSumLoadGeneration", 1087, 60013, "", "HalvorLoadGenActn"},
    {"CmdAreaHalvor", 1088, 60014, "", "HalvorAreaLoadGenActn"},
}};
}  // namespace

std::span<const TKaartRibbonCommando> KaartRibbonTabel() { return kRibbon; }

// Returns a pointer into the constant table, or nullptr. The 0 entries in the layout's menus match
// no row and so give nullptr as well.
const TKaartRibbonCommando* ZoekKaartRibbonCommando(int32_t nummer) {
  for (const TKaartRibbonCommando& c : kRibbon)
    if (c.Nummer == nummer) return &c;
  return nullptr;
}

// Takes the command's own name, such as "CmdUndo", and not the name of the action it is bound to.
const TKaartRibbonCommando* ZoekKaartRibbonCommando(std::string_view naam) {
  for (const TKaartRibbonCommando& c : kRibbon)
    if (c.Naam == naam) return &c;
  return nullptr;
}

// Built on the first call and shared from then on, so the reference stays valid. The numbers are
// not checked against kRibbon here; a layout entry without a row would yield nullptr from the
// lookups.
const TRibbonIndeling& KaartRibbonIndeling() {
  static const TRibbonIndeling indeling = [] {
    TRibbonIndeling r;
    // The zeros are no commands: they part the menu into opening and saving, picture and closing,
    // and the general entries.
    r.ApplicatieMenu = {1021, 1081, 1082, 0, 1022, 1084, 0, 1023, 1028, 1026};
    r.RecentID = 1025;
    r.SnelToegang = {1017, 1018, 1019, 1020, 1024};
    // Each tab lists its groups by number and each group its buttons. A button's last field holds
    // the commands of its menu, so 1039 (voltage filter) carries 1044 (its settings). Order in
    // these lists is significant: 1070 names 1072 before 1071.
    r.Tabs = {
        {1000, std::nullopt, {{1004, {{1014, true}, {1015, true}, {1016, true}}}, {1005, {{1053, true}, {1054, true}}}}},
        {1001,
         std::nullopt,
         {{1006, {{1017, true}, {1018, true}, {1019}, {1020}}},
          {1007,
           {{1037}, {1038}, {1039, false, {1044}}, {1050, false, {1051, 1052}}, {1070, false, {1072, 1071}},
            {1063, false, {1064, 1065}}, {1040}}},
          {1008, {{1029}, {1030, false, {1032, 0, 1033, 1034, 1035, 1036, 1087, 1088}}, {1031}}},
          {1009, {{1041, true}}},
          {1010, {{1042}, {1043}}}}},
        {1003,
         std::nullopt,
         {{1011, {{1086, true}}}, {1012, {{1056}, {1057}, {1058}}}, {1013, {{1059, true}, {1060, true}}}}},
    };
    return r;
  }();
  return indeling;
}

// Translates the table once, on the first call. The vector is constant afterwards, so pointers
// handed out earlier remain valid.
const TRibbonCommando* ZoekKaartRibbonKnop(int32_t nummer) {
  static const std::vector<TRibbonCommando> knoppen = [] {
    // The captions the window gives its tabs and groups; the others keep their default label.
    static constexpr std::pair<int32_t, std::string_view> kEigen[] = {{1006, "Zoomen"}};
    std::vector<TRibbonCommando> r;
    for (const TKaartRibbonCommando& c : kRibbon) {
      // The binding decides the kind, not the role: a row with an action passes the action's name
      // and an empty caption. A row without one becomes a label under its own name, which includes
      // 1055 and 1080 besides the tabs and groups.
      if (!c.Actie.empty()) {
        r.push_back({c.Nummer, TRibbonCommandoSoort::Actie, c.Actie, {}});
        continue;
      }
      std::string_view caption = c.Label;
      // An entry in kEigen wins over the table's label: group 1006 reads "Zoomen" here, although
      // its row says "In-/uitzoomen".
      for (const auto& [nr, tekst] : kEigen)
        if (nr == c.Nummer) caption = tekst;
      r.push_back({c.Nummer, TRibbonCommandoSoort::Label, c.Naam, caption});
    }
    return r;
  }();
  for (const TRibbonCommando& c : knoppen)
    if (c.ID == nummer) return &c;
  return nullptr;
}

// Separate from the enabled switch: UpdateActions does not consult this list, so an action can be
// enabled there and still be answered false here, as DoraZiradezActn is by default. A new action
// needs its name added here once its handler exists; an unknown name gives false.
bool IsKaartActieGebouwd(std::string_view naam) {
  // The actions whose handlers the window has; the rest wait for their layers or services.
  static constexpr std::string_view kGebouwd[] = {
      "ZoomInActn",         "ZoomOutActn",        "ZoomNetwerkActn",    "ZoomSelectedActn",   "RZOptiesActn",
      "RZExitActn",         "BeeldOpslaanActn",   "InfoActn",           "HelpActn",           "EditModeActn",
      "UndoActn",           "RedoActn",           "DrieDgrafiekActn",   "CalcResultActn",     "LoadGenActn",
      "LoadDistrTrafoActn", "SelectionOnlyActn",  "ActiveTabsheetActn", "DefaultActn",        "FileOpen1",
      "RedrawMapActn",      "SetActiveNetworkActn", "ReturnKardonActn", "FilterUnomActn",     "SetFilterUnomActn",
      "ColorRangeActn",     "ColorRangeUActn",    "ColorRangeLoadActn", "LFfilterActn",       "LFfilterIActn",
      "LFfilterUActn",      "SaveActn",           "SaveAsActn",         "CloseActn",          "HeatMapActn",
      "HalvorPromotionActn", "VlakkenActn",       "PQViewActn",         "PQViewPActn",        "PQViewQActn",
      "FireWorksActn",      "PatroonViewActn",    "ZoekenActn",         "ZoekClearActn",
      "MeasureModeDrawActn", "MeasureModeSelectActn", "ClearMeasuresActn", "KnptRouteActn", "ABRouteActn",
      // The camera commands and the aerial-photo switch.
      "FlatNorthViewActn", "IncreaseZbaseActn", "DecreaseZbaseActn", "RedrawObjectsActn", "FotosActn",
      // the remaining bar modes
      "NumbCustActn",       "PIRActn",            "HalvorLoadGenActn",  "HalvorAreaLoadGenActn",
      "OntladingsViewActn",
  };
  return std::find(std::begin(kGebouwd), std::end(kGebouwd), naam) != std::end(kGebouwd);
}

}  // namespace wexa
