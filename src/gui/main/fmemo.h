// The shared text window (TMemoForm): read errors, warnings, reports and lists of lines are
// shown in it, and some lists are edited in it; it opens, saves and prints its text.
#pragma once

#include <QtWidgets/QDialog>

#include <string>

#include "platform/stringlist.h"

class QAction;
class QMenuBar;
class QPlainTextEdit;
class QPrinter;
class QToolBar;
class QWidget;

namespace wexa {

class TMemoForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMemoForm(QWidget* parent = nullptr);

  // Shows the text file read-only; only when ookLegeFile or the file has a line. A file that
  // cannot be read throws EWexaError to the caller and nothing is shown.
  void ShowFile(const std::string& caption, const std::string& fileNaam, bool ookLegeFile);
  void ShowStrings(const std::string& caption, const TStringList& strings);
  void ShowStringList(const std::string& caption, const TStringList& strings) { ShowStrings(caption, strings); }
  // Edits the lines; true and the list replaced on OK. A "Checking" line is shown as its
  // check log and kept as it was.
  bool EditStringList(const std::string& caption, const std::string& bevestiging, TStringList& lijst);
  void SetMarges(double boven, double onder, double links, double rechts);

  // Prints the lines (the selection only when selectie) with the margins; the page breaks
  // and cut lines as on paper. Returns the number of pages drawn (0 for an empty job).
  int PrintLines(QPrinter& printer, const TStringList& regels);

  double PrintMargeBoven = 2.0, PrintMargeOnder = 2.0, PrintMargeLinks = 2.0, PrintMargeRechts = 2.0;
  bool CancelGedrukt = false;
  QPlainTextEdit* RichEdit;
  QAction* OKAction;
  QAction* CancelAction;
  QAction* DecreaseFontsizeAction;
  QAction* IncreaseFontsizeAction;

  // The lines as they now stand in the window.
  TStringList Regels() const;
  // Tests: no modal loop; Show* only fill the window.
  bool NietModaal = false;

 protected:
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Vul(const std::string& caption, bool metOk, const TStringList& regels);
  int Toon();
  void Openen();
  void OpslaanAls();
  void Afdrukken();
  void Lettergrootte(int delta);
  QWidget* panel_;
  QMenuBar* menu_;
  QAction* bevestigenMenu_;
  bool sluitZonderVraag_ = false;
};

}  // namespace wexa
