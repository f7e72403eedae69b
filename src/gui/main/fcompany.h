// The company information window: the text the user's organisation keeps in the file the
// options name (.rtf through our own reader, .html and .txt as they are). Not modal; one
// instance, shown again when the file changed.
#pragma once

#include <QtWidgets/QDialog>

#include <string>

class QTextBrowser;

namespace wexa {

class TBegrensdDocument;

class TCompanyInfoForm : public QDialog {
  Q_OBJECT
 public:
  explicit TCompanyInfoForm(QWidget* parent = nullptr);
  // Loads the file when it can be read (else the previous text stays) and shows the window.
  void Laad(const std::string& bestand);
  // The shared window of the main window: made on first use, filled and shown.
  static TCompanyInfoForm* Toon(QWidget* ouder, const std::string& bestand);
  QTextBrowser* RichEdit1;

 private:
  TBegrensdDocument* document_ = nullptr;
};

}  // namespace wexa
