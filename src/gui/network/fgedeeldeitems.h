// The dialog of a sheet, and what the small item dialogs share. Growths, profiles and stored
// selections have their own dialogs among the object editors (gui/editors).
// It edits copies of the fields and writes them back only on OK; without Editable the fields
// are read-only and there is no OK.
#pragma once

#include <QtWidgets/QDialog>

#include <functional>
#include <memory>
#include <vector>

#include "core/model/kardonobject.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/network/netwerkvenster.h"

class QBoxLayout;
class QFormLayout;
class QLineEdit;
class QDialogButtonBox;
class QPushButton;
class QColorDialog;
class QComboBox;
class QPlainTextEdit;
class QTabWidget;

namespace wexa {

class TDoubleEdit;
class TLongIntEdit;

// What the four dialogs share: a name row, rows of fields, OK and Cancel.
class TItemForm : public QDialog {
  Q_OBJECT

 public:
  QLineEdit* NaamEdit() const { return naam_; }
  QDialogButtonBox* Knoppen() const { return knoppen_; }
  // OK: written back and closed, unless a field is bad or the dialog only shows.
  void accept() override;
  // Shows the dialog modally; true when OK wrote the fields back.
  bool Toon();
  // Tests confirm or cancel the dialog here instead of a person; unset, it is shown.
  static std::function<bool(TItemForm&)>& Uitvoerder();
  // The OK and Cancel buttons of a dialog, added to its layout and connected; Enter is OK.
  static QDialogButtonBox* OkAnnuleren(QDialog& dialoog, QBoxLayout& lay);
  // Enter presses ok in an edit, a list or a box of the dialog (ok is its default button), and a
  // focused button itself; Escape is Cancel in every dialog already.
  static void EnterIsOk(QDialog& dialoog, QPushButton* ok);
  // Only shown: every field of the rows disabled, OK hidden, Cancel says "Sluiten".
  static void AlleenKijken(QFormLayout& rijen, QDialogButtonBox& knoppen);
  // The end of an OK press of a dialog whose fields are its widgets: closed with OK when nothing
  // refused; else it stays open, the first refused field (the widget gang.FoutVeld names) in
  // view, on its page, with the focus.
  static void RondOkAf(QDialog& dialoog, const TOkGang& gang);
  // A number row of the rows: checked against min and max, named by its label for messages.
  static TDoubleEdit* GetalRij(QFormLayout& rijen, const char* label, double waarde, double min, double max);

 protected:
  TItemForm(QWidget* parent, const char* caption);
  // The name row first, filled with the item's name (at most 25 characters).
  void NaamRij(const std::string& naam);
  // Read-only without editable: every field disabled, OK hidden, Cancel says "Sluiten".
  void ZetEditable(bool editable);
  // Checks the fields and writes them into the item; false (nothing written) when one is bad,
  // the refused field (a widget) recorded in ok.
  virtual bool GetOut(TOkGang& ok) = 0;

  QFormLayout* rijen_ = nullptr;
  QLineEdit* naam_ = nullptr;
  QDialogButtonBox* knoppen_ = nullptr;
  bool editable_ = true;
};

// "Blad": a sheet's name, colour and coarse grid, its comment and its map-sheet grid on three
// pages. It edits a working copy and writes the sheet only when OK passes the sheet check.
class TSheetForm : public TItemForm {
  Q_OBJECT

 public:
  explicit TSheetForm(QWidget* parent = nullptr);
  ~TSheetForm() override;
  void Setup(TSheet& sheet, bool editable);
  QPushButton* KleurKnop() const { return kleurKnop_; }
  TColor Kleur() const { return kleur_; }
  void ZetKleur(TColor kleur);
  bool GetOut(TOkGang& ok) override;

  QTabWidget* Paginas = nullptr;
  QPlainTextEdit* CommentaarMemo = nullptr;
  QComboBox* NummeringComboBox = nullptr;
  // The whole-number edits in the order of SheetVelden().
  std::vector<TLongIntEdit*> Getallen;
  // Runs the colour dialog (tests answer it here); unset, it is shown.
  std::function<bool(QColorDialog&)> KleurDialoog;

 private:
  TSheet* sheet_ = nullptr;
  std::unique_ptr<TSheet> werk_;  // the working copy the controls edit
  TColor kleur_ = 0;
  QPushButton* kleurKnop_ = nullptr;
};

// Sets the window's sheet dialog to this one, under parent, and its growth, profile and
// selection dialogs to their editors.
void KoppelGedeeldeItemDialogen(TNetwerkVenster::TGedeeldeItemDialogen& dialogen, QWidget* parent);

}  // namespace wexa
