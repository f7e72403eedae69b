// The stored selection's dialog window: its name, what becomes of its contents with the
// objects selected in the drawing, and the resulting objects in an order the user may change
// by dragging.
#pragma once

#include "core/windows/editors/annotatiedialogen.h"
#include "gui/editors/objectform.h"

class QListWidget;

namespace wexa {

class TSelectieForm : public TObjectForm {
  Q_OBJECT

 public:
  explicit TSelectieForm(QWidget* parent = nullptr);
  // opElkBlad and opDitBlad: the selected objects visible on any sheet and on the active one;
  // nieuw: a selection not yet in the network. True on OK.
  static bool Bewerk(TSelectie& selectie, const TSelectie& opElkBlad, const TSelectie& opDitBlad, bool nieuw,
                     bool editable);
  void Setup(TSelectie& selectie, const TSelectie& opElkBlad, const TSelectie& opDitBlad, bool nieuw, bool editable);
  TSelectieDialoog& Logica() { return l_; }
  QListWidget* ObjectenListBox() const { return lijst_; }

 protected:
  void Ok(TOkGang& ok) override { l_.OkButtonClick(ok); }

 private:
  TSelectieDialoog l_;
  QListWidget* lijst_ = nullptr;
};

}  // namespace wexa
