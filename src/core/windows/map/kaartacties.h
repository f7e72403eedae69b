// The map window's actions as data: their names, the pure function that gives every action
// its enabled, checked and caption switches from the window's state, and the ribbon's
// command table (numbers, names, default labels) with its layout.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/berekening.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/main/ribboncommandos.h"

namespace wexa {

// Every action of the map window, in the window's order.
std::span<const std::string_view> KaartActieNamen();
// Actions that toggle their own check mark.
bool IsKaartSchakelActie(std::string_view naam);

struct TKaartActies {
  std::map<std::string, TActieStaat, std::less<>> Acties;
  TKaartActies();  // every action enabled, unchecked, with its default caption
  TActieStaat& operator[](std::string_view naam);  // an unknown name throws std::out_of_range
  const TActieStaat& operator[](std::string_view naam) const;
  bool Aan(std::string_view naam) const;  // enabled and checked
  friend bool operator==(const TKaartActies&, const TKaartActies&) = default;
};

// What the actions follow.
struct TKaartActieInvoer {
  bool NetwerkVenster = false;       // a network window is open
  bool VoorsteHeeftNetwerk = false;  // the front one holds a network
  bool GeselecteerdGetoond = false;  // it has a selected object that the map shows
  int32_t CoordSysteem = 1;
  bool FotosTonen = false;
  bool EditModeEnabled = true, PatroonModeEnabled = true, OntladingModeEnabled = false;
  bool FilmLoopt = false;  // a discharge or profile film runs: no geographic editing meanwhile
  bool FalkMapAvailable = false;
  int32_t Pushpins = 0, MeasuredLines = 0;
  bool CanUndo = false, CanRedo = false;
  bool NetlocatieBestand = false, NetlocatieGewijzigd = false;
  // The front window's result mode and results.
  bool InResultMode = false;
  TBerekening ActiveResultaat = bGeen;
  bool CouldEnableEffects = false;   // the renderer offers the heat map
  bool SceneRenderer = false;        // the 3D scene renderer is there (bars, areas, films, pictures)
  int32_t PatroonTijden = -1;        // bLF with profile sub-result: its time count; else -1
  int32_t DatumTijden = -1;          // bKS5 with a network result: its date count
  int32_t ProfielTijden = -1;        // bLS with profile sub-result: its time count
};

struct TKaartActieUitvoer {
  TKaartActies Acties;
  bool FotosTonen = false;  // forced off in WGS84
  int32_t PatroonMin = 0, PatroonMax = 0;
  // The colour range the voltage colour range takes (when ColorRangeUActn is checked).
  std::optional<std::pair<int32_t, int32_t>> KleurBereik;
};

// The actions from the state; the check marks the user set are taken from vorige.
TKaartActieUitvoer UpdateActions(const TKaartActies& vorige, const TKaartActieInvoer& invoer);

// ---- The ribbon ----
struct TKaartRibbonCommando {
  std::string_view Naam;
  int32_t Nummer;
  int32_t LabelResource;
  std::string_view Label;   // Dutch; empty for the commands captioned at run time
  std::string_view Actie;   // the action the command is bound to; empty for tabs and groups
};
std::span<const TKaartRibbonCommando> KaartRibbonTabel();
const TKaartRibbonCommando* ZoekKaartRibbonCommando(int32_t nummer);
const TKaartRibbonCommando* ZoekKaartRibbonCommando(std::string_view naam);
// The layout in the main ribbon's terms (tab and group label numbers, buttons with menus).
const TRibbonIndeling& KaartRibbonIndeling();
// A command of the table in the main ribbon's terms: tabs, groups and the recent list as
// labels with the captions the window gives them, the others bound to their actions; nullptr
// for a number the table does not hold.
const TRibbonCommando* ZoekKaartRibbonKnop(int32_t nummer);

// Whether the window carries out an action; one it does not is shown greyed, never as a
// button that does nothing.
bool IsKaartActieGebouwd(std::string_view naam);

}  // namespace wexa
