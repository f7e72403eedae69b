// The note tab of the object dialogs: the object's free note in a memo without word wrap.
// Escape in it cancels the dialog as everywhere else in the dialog.
#pragma once

#include <QtWidgets/QWidget>

#include <string>

class QPlainTextEdit;

namespace wexa {

class TKoppelingen;

class TNotitieFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TNotitieFrame(QWidget* parent = nullptr);
  // The memo shows and edits the dialog logic's note.
  void Koppel(TKoppelingen& k, std::string& notitie);
  QPlainTextEdit* Memo() const { return memo_; }

 private:
  QPlainTextEdit* memo_ = nullptr;
};

}  // namespace wexa
