// The node dialog's logic: names, the nominal voltage (phase volts below 1 kV), the switching
// and earthing of the conductors with the earthing presets, the coupling of the auxiliary
// conductors, simultaneity, geography with the map and panorama links, bays, the shared tabs,
// the symbol of the presentation and the connections drawing. OK writes the working copy back
// only after the node check passed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/editors/bedieningen.h"
#include "core/windows/editors/gedeeldetabs.h"
#include "core/windows/editors/knoopconnecties.h"
#include "core/windows/editors/objectdialoog.h"
#include "core/windows/editors/poorten.h"

namespace wexa {

class TKnoopDialoog {
 public:
  TKnoopDialoog();

  void SetUp(TKnooppunt& knoop, TKnooppuntPresentatie* presentatie, TNetwerk& netwerk, bool editable,
             bool rzEnabled);
  void FormShow();
  // OK: every control read, the checks in turn, the copy back when all passed.
  void OkButtonClick(TOkGang& ok);
  // The dialog closes (after OK or Cancel): the connection lists keep only what changed.
  void FormHide() { KnooppuntConnecties().Snoei(); }

  // Leaving the voltage edit: the auxiliary conductors, the letters, and the warning for "400".
  void UnomEditExit();
  // Whether the edit's entry counts as low voltage: "0", or below 1 kV between phases.
  bool LaagspanningIngevoerd() const;
  void MatrixCheckBoxClick(int32_t rij, int32_t kolom);
  void ConfiguratieRadioGroupClick();
  void GoogleMapsButtonClick();
  void CycloramaButtonClick();
  // The connections drawing's state from the controls as they are now.
  TKnooppuntConnecties::TStaat ConnectieStaat() const;

  TWerkkopie<TKnooppuntSoort> W;

  TTekstVeld Naam, ShortNaam, ID;
  TGetalInvoer Unom, Ra, G, GX, GY, Faalfrequentie;
  // Beside the voltage of a node being made, while it holds the voltage it was given (the last
  // node's): "vooringevuld", so that a user who types only a name sees it was not chosen.
  TTekstLabel UnomVooringevuld;
  TVinkje s_na, s_aa;
  TKeuze Configuratie;
  std::vector<int32_t> ConfiguratieArraytje;
  std::array<std::array<TVinkje, 3>, 4> Matrix;  // h1..h4 by L1..L3
  std::array<TVinkje, 4> sH;
  TBediening Hulpsysteem;                  // the auxiliary conductors, their labels and boxes
  std::array<TTekstLabel, 5> Letters;      // L1..PE or a..e
  std::string Velden;                      // one bay a line
  TKeuze Symbool;
  TVinkje SchuineTekst;
  TBediening Cyclorama;
  TGedeeldeTabs Tabs;
  bool SettingUp = false;

 private:
  TGetalTabel tabel_;
  std::array<std::array<bool, 3>, 4> matrixGetoond_{};  // as shown, to keep a row nobody touched
  std::string veldenGetoond_;
  std::string unomVooringevuld_;  // the voltage a new node came with, as shown; empty otherwise
};

// The captions of the node symbols in the order of TKnooppuntSymbool.
const std::vector<std::string>& KnooppuntSymboolNamen();
// The map page of a position (RD metres or WGS84 degrees): latitude,longitude with six decimals,
// the name in brackets behind it when not blank.
TWebAdres KaartAdres(double x, double y, const std::string& naam);
// The panorama viewer at an RD position; false (nothing to open) outside RD or without a host.
bool PanoramaAdres(double x, double y, TWebAdres& adres);
// Opens those pages through the editors' link port; a panorama that cannot be opened at an RD
// position says that its viewer is not set.
void OpenKaartAdres(double x, double y, const std::string& naam);
void OpenPanoramaAdres(double x, double y);

}  // namespace wexa
