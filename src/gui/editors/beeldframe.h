// The appearance block that the property dialogs of nodes, branches, elements, house
// connections and switchgear share: symbol colour, size, line thickness and line style, and
// text colour, size, font, style, "Geen tekst" and "Op de kop" of the presentation on the
// active sheet. A dialog embeds it, calls Setup when it opens and GetOut in its OK handler.
#pragma once

#include <QtWidgets/QWidget>
#include <functional>

#include "core/model/kardonobject.h"

class QCheckBox;
class QColorDialog;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace wexa {

// The colour dialog with the program's custom colours, starting at kleur; true with the chosen
// colour on OK. The custom colours go back to the program either way.
bool KiesKleurMetEigenKleuren(QColorDialog& dialog, TColor& kleur, const std::function<bool(QColorDialog&)>& run);

class TBeeldFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TBeeldFrame(QWidget* parent = nullptr);

  // Fills the controls from the presentation; without one, the defaults (black, text size
  // 10, "Arial", no style, size 1, thickness 1, solid). The font list is filled on first use.
  void Setup(const TKardonObjectPresentatie* presentation);
  // Writes every control back; nothing for nil. A typed font name is kept as typed; a size or
  // thickness the spin box could not show (0 from an old file) stays as stored until changed.
  void GetOut(TKardonObjectPresentatie* presentation) const;
  // The font combo's list: every family of the font database that is not empty and does not
  // begin with "@".
  void SetFonts();
  // A swatch was clicked: the shared colour dialog opens with the program's custom colours;
  // on OK the swatch takes the colour; either way the dialog's custom colours go back.
  void KleurPanelClick(QPushButton* panel);

  // How the colour dialog is run; true when confirmed. Tests replace it.
  std::function<bool(QColorDialog&)> RunColourDialog;

  QLabel* DikteLabel;
  QCheckBox* GeenTekstCheckBox;
  QSpinBox* DikteEdit;
  QLabel* StijlLabel;
  QLabel* TekstGrootteLabel;
  QSpinBox* TekstGrootteEdit;
  QLabel* GrootteLabel;
  QSpinBox* GrootteEdit;
  QLabel* KleurLabel;
  QColorDialog* ColorDialog;
  QPushButton* KleurPanel;
  QLabel* LettertypeLabel;
  QComboBox* LettertypeComboBox;
  QCheckBox* TekstOpDeKopCheckBox;
  QComboBox* StijlComboBox;
  QLabel* Label1;
  QPushButton* TekstKleurPanel;
  QLabel* Label2;
  QToolButton* VetSpeedButton;
  QToolButton* CursiefSpeedButton;
  QToolButton* OnderstreeptSpeedButton;
  bool FontsSet = false;

  static TColor PanelColour(const QPushButton* panel);
  static void SetPanelColour(QPushButton* panel, TColor colour);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The stored sizes and thickness and what their spin boxes showed of them.
  struct TGetoond {
    int opgeslagen = 0, getoond = 0;
  };
  TGetoond tekstGrootte_, grootte_, dikte_;
};

}  // namespace wexa
