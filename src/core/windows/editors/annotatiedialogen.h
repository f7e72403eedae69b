// The logic of the text, frame and legend dialogs and of the dialog that names a stored
// selection and sets its contents from the objects selected in the drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/editors/bedieningen.h"
#include "core/windows/editors/frselectie.h"
#include "core/windows/editors/gedeeldetabs.h"
#include "core/windows/editors/objectdialoog.h"

namespace wexa {

// A memo's text as lines and back.
std::string RegelsAlsTekst(const TStringList& regels);
TStringList TekstAlsRegels(const std::string& tekst);

class TTekstDialoog {
 public:
  TTekstDialoog();
  void SetUp(TTekst& tekst, TTekstPresentatie* presentatie, TNetwerk& netwerk);
  void FormShow();
  void OkButtonClick(TOkGang& ok);
  void KleurPanelClick();

  TWerkkopie<TTekstSoort> W;
  std::string Tekst;
  TVinkje OpDeKop;
  TKeuze Stijl;
  TGeheelInvoer Grootte;
  TKeuze Lettertype;  // the fonts the window offers; a typed name is kept
  TColor Kleur = 0;
  TGedeeldeTabs Tabs;  // selections and presentation only

 private:
  std::string getoond_;
};

class TKaderDialoog {
 public:
  TKaderDialoog();
  void Setup(TKader& kader, TKaderPresentatie* presentatie, TNetwerk& netwerk);
  void FormShow();
  void OkButtonClick(TOkGang& ok);
  void SoortComboBoxClick();
  void OpvulkleurPanelClick();
  // The picture named in the edit, loaded anew when the name changed (nothing shown for a file
  // that is no picture).
  void AfbeeldingEditExit();
  // "...": a picture file chosen and loaded.
  void SpeedButton1Click();

  TWerkkopie<TKaderDialoogSoort> W;
  std::string Caption;
  TTekstVeld Naam, Afbeelding;
  std::string Tekst;
  TVinkje Container, Opvulling;
  TKeuze Soort;  // "polygoon", "rechthoek", "ellips", "afbeelding"
  TColor Opvulkleur = 0;
  TGeheelInvoer AfbeeldingGrootte;
  TRijenLijst Geografie;
  bool GeografieTab = true;
  TGedeeldeTabs Tabs;  // no note

 private:
  std::string getoond_, afbeeldingGeladen_;
};

class TLegendaDialoog {
 public:
  TLegendaDialoog();
  void Setup(TLegenda& legenda, TLegendaPresentatie* presentatie, TNetwerk& netwerk);
  void FormShow();
  void OkButtonClick(TOkGang& ok);
  // The cell grid of rows by columns from the working copy's cells.
  void FillCellGrid();
  void SelectCell(int32_t kolom, int32_t rij);
  // An edited cell (column, row of the grid): the cell made, changed or removed.
  void CellValidate(int32_t kolom, int32_t rij, const std::string& tekst);
  void CelTekstGrootteExit();
  // "Bladeren...": a bitmap chosen for the selected cell.
  void BrowseButtonClick();
  int32_t StandaardTekstGrootte = 10;  // the appearance frame's text size

  TWerkkopie<TLegendaSoort> W;
  TGeheelInvoer Rijen, Kolommen, CelTekstGrootte;
  std::string Samenvoegingen;
  std::vector<std::vector<std::string>> Cellen;  // [row][column]
  int32_t CelRij = 0, CelKolom = 0;
  TGedeeldeTabs Tabs;  // selections and presentation only
  bool SettingUp = false;
};

class TSelectieDialoog {
 public:
  // The selection and the selected objects visible on any sheet and on the active sheet.
  void Setup(TSelectie& selectie, const TSelectie& opElkBlad, const TSelectie& opDitBlad, bool nieuw);
  void FormShow();
  // The list by the choice of contents.
  void RadioButtonClick();
  // An item dragged over another: they change places.
  void Sleep(int32_t van, int32_t naar);
  void OkButtonClick(TOkGang& ok);

  TTekstVeld Naam;
  TKeuze Inhoud;  // "Niet wijzigen", "Geselecteerde objecten toevoegen", "Vervangen door ...", "... verwijderen"
  TVinkje AlleBladen;
  std::vector<std::string> Items;
  std::vector<TKardonObject*> Objecten;
  bool Dragged = false;

 private:
  TSelectie* selectie_ = nullptr;
  const TSelectie* opElkBlad_ = nullptr;
  const TSelectie* opDitBlad_ = nullptr;
  bool nieuw_ = false;
};

// A picture file for a frame or a legend cell: a regular file, loaded within the options'
// limit; none for anything else.
std::shared_ptr<const TPicture> LaadAfbeelding(const std::string& bestand);

}  // namespace wexa
