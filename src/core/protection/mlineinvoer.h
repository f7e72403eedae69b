// The protection chart's text editor without its widgets: one legend item (text, position, text
// colour, line colour and style), the chart title (lines and colour) or one mark (text, colours,
// removal, or a text describing its protection device's settings). The dialog shows this state and
// writes its controls back into it; the chart applies the answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/referenties.h"
#include "core/protection/beveiligingsgrafiek.h"

namespace wexa {

struct TSecundair;

struct TMultiLineInvoer {
  bool bLegendMode{false}, bTitleMode{false}, bMarkMode{false};
  int32_t iSavedLegendItem{0};
  // What the controls show.
  std::string Caption, Prompt;
  bool PromptZichtbaar{true};
  bool LegendNrZichtbaar{false};
  int32_t LegendItems{0};  // the position list holds "1" .. this
  int32_t LegendNr{-1};    // the chosen position, -1 none
  std::string GebruikTekst;  // "gebruik lijnkleur" or "default"
  bool Gebruik{false};
  TColor FontKleur{0};
  bool FontKleurAan{true};
  bool LijnKleurZichtbaar{true};
  std::string LijnKleurLabel;
  TColor LijnKleur{0};
  bool LijnKleurAan{true};
  bool LijnstijlZichtbaar{false};
  int32_t Lijnstijl{0};  // 0 solid .. 4 dash-dot-dot
  std::vector<std::string> Memo;
  bool VerwijderZichtbaar{false};
  std::string VerwijderHint;
  bool InstellingenZichtbaar{false}, InstellingenAan{false};
  // The mark being edited and its curve's device.
  int32_t iMark{-1};
  const TSecundair* MarkSecundair{nullptr};
  TBeveiligingSoort MarkBeveiligingSoort{bsGeen};
  bool bMarkStroom2{false};
  bool bMarkRemoved{false};
};

// Memo text and its lines: an empty text has no line, a final line break adds none.
std::vector<std::string> MemoRegels(const std::string& tekst);

void SetupLegendItem(TMultiLineInvoer& f, int32_t iLegendItem, int32_t nLegendItems, const std::string& tekst,
                     TColor fontKleur, TColor serieKleur, TGrafiekPen pen);
void GetOutLegendItem(const TMultiLineInvoer& f, int32_t& nRegels, std::string& tekst, int32_t& index,
                      TColor& fontKleur, TColor& serieKleur, TGrafiekPen& pen);
void SetupPlotTitle(TMultiLineInvoer& f, const std::string& caption, const std::string& prompt,
                    const std::vector<std::string>& regels, TColor fontKleur);
std::vector<std::string> GetOutPlotTitle(const TMultiLineInvoer& f, TColor& fontKleur);
// The mark's text as it stands (one trailing line break is dropped) and its colours; the device
// may be null.
void SetupMark(TMultiLineInvoer& f, int32_t iMark, const std::string& tekst, TColor fontKleur, TColor achtergrond,
               const TSecundair* secundair, TBeveiligingSoort soort, bool stroom2);
std::string GetOutMarkText(const TMultiLineInvoer& f, TColor& fontKleur, TColor& achtergrond, bool& verwijderen);

// The check box "gebruik lijnkleur" / "default" and what it does to the colour boxes.
void UseSeriesColorClick(TMultiLineInvoer& f);
// A new line colour; while "gebruik lijnkleur" is checked the text colour follows it.
void LineColorChange(TMultiLineInvoer& f, TColor kleur);
// The delete button: the mark goes once the dialog has closed with OK.
void DeleteMarkClick(TMultiLineInvoer& f);
// The settings button: the memo describes the mark's device.
void InstellingenClick(TMultiLineInvoer& f);

// The settings of a protection device for the curve of this function and stage, line by line.
std::string BeveiligingsInstellingenTekst(const TSecundair& s, TBeveiligingSoort soort, bool stroom2);

}  // namespace wexa
