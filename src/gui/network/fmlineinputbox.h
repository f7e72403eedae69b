// The protection chart's text editor ("Legenda aanpassen", a title, "Mark aanpassen"): the
// controls over the editor state of core (protection/mlineinvoer), which holds the rules.
#pragma once

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>

#include <functional>

#include "core/protection/mlineinvoer.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace wexa {

// A drop-down of named colours, with "Eigen kleur..." for any other.
class TKleurBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TKleurBox(QWidget* parent = nullptr);
  TColor Kleur() const;
  void ZetKleur(TColor kleur);

 signals:
  void KleurGewijzigd(TColor kleur);

 private:
  int vorige_ = 0;
};

class TMultiLineInputForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMultiLineInputForm(QWidget* parent = nullptr);
  // The one editor of the program, made on first use and kept.
  static TMultiLineInputForm& Instance();

  void SetupLegendItem(int32_t iLegendItem, int32_t nLegendItems, const std::string& tekst, TColor fontKleur,
                       TColor serieKleur, TGrafiekPen pen);
  void GetOutLegendItem(int32_t& nRegels, std::string& tekst, int32_t& index, TColor& fontKleur, TColor& serieKleur,
                        TGrafiekPen& pen);
  void SetupPlotTitle(const std::string& caption, const std::string& prompt, const std::vector<std::string>& regels,
                      TColor fontKleur);
  std::vector<std::string> GetOutPlotTitle(TColor& fontKleur);
  void SetupMark(int32_t iMark, const std::string& tekst, TColor fontKleur, TColor achtergrond,
                 const TSecundair* secundair, TBeveiligingSoort soort, bool stroom2);
  std::string GetOutMarkText(TColor& fontKleur, TColor& achtergrond, bool& verwijderen);
  // Shows it modally; true on OK. Tests answer it through Toon.
  bool Uitvoeren();
  std::function<bool(TMultiLineInputForm&)> Toon;
  const TMultiLineInvoer& Staat() const { return staat_; }

  QLabel *LabelPrompt, *LabelFontColor, *LabelLineColor;
  QComboBox* ComboBox_LegendNr;
  TKleurBox *ColorBoxFont, *ColorBoxLine;
  QCheckBox* CheckBoxUseSeriesColor;
  QComboBox* LijnstijlComboBox;
  QPlainTextEdit* MemoLegendText;
  QToolButton *SpeedBtnDeleteMarks, *SpeedBtnInstellingen;

 private:
  void Toon_();   // state into the controls
  void Lees();    // controls into the state
  TMultiLineInvoer staat_;
  bool zetten_ = false;
};

}  // namespace wexa
