// The property dialog of a drawn object, for the kinds whose own editor is not there yet: the
// object's name and its main fields (a node's identity, voltage and function, a cable's part
// lengths, a load's powers, a source's voltage and short-circuit power, the lines of a text or
// frame). It edits nothing until OK, then writes the fields back; read-only it offers only
// closing. Numeric fields are checked before they are written.
#pragma once

#include <QtWidgets/QDialog>

#include <functional>
#include <vector>

#include "core/model/kardonobject.h"
#include "platform/ui.h"

class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QDialogButtonBox;

namespace wexa {

class TDoubleEdit;

class TEigenschapForm : public QDialog {
  Q_OBJECT

 public:
  explicit TEigenschapForm(QWidget* parent = nullptr);

  // Fills the dialog from the object; the caption is that of the object's kind.
  void Setup(TNetwerk& network, TKardonObject& object, TKardonObjectPresentatie* presentation, bool editable);
  // Writes the fields back into the object; false (nothing written) when a number is bad.
  bool GetOut();
  QLineEdit* NaamEdit() const { return naam_; }
  QDialogButtonBox* Knoppen() const { return knoppen_; }
  const std::vector<TDoubleEdit*>& Getallen() const { return getallen_; }
  QPlainTextEdit* TekstEdit() const { return tekst_; }

  // OK: the fields written back and the dialog closed, unless a number is bad or the dialog
  // is read-only.
  void accept() override;

  // Shows the dialog modally for the network window's dialog step.
  static TModalResult Bewerk(QWidget* parent, TNetwerk& network, TKardonObject& object,
                             TKardonObjectPresentatie* presentation, bool editable);
  // Tests fill and confirm the dialog here instead of a person; unset, it is shown.
  static std::function<TModalResult(TEigenschapForm&)>& Uitvoerder();

 private:
  TDoubleEdit* Getal(const char* label, double waarde, double min, double max);

  TKardonObject* object_ = nullptr;
  QFormLayout* rijen_ = nullptr;
  QLineEdit* naam_ = nullptr;
  QLineEdit* id_ = nullptr;
  QLineEdit* functie_ = nullptr;
  QPlainTextEdit* tekst_ = nullptr;
  std::vector<TDoubleEdit*> getallen_;
  std::vector<std::function<void()>> terug_;  // writes one field back
  QDialogButtonBox* knoppen_ = nullptr;
};

}  // namespace wexa
