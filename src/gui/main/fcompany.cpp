/*
 * Shows a text file in a read-only browser that stays on top. Toon is the shared entry: it makes
 * the window if needed, has Laad read the file into the document, and brings it to the front.
 */
#include "gui/main/fcompany.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

#include "core/model/options.h"
#include "core/windows/main/rtftekst.h"
#include "gui/main/begrensddocument.h"
#include "gui/qtekst.h"
#include "platform/envfile.h"

namespace wexa {

TCompanyInfoForm::TCompanyInfoForm(QWidget* parent) : QDialog(parent) {
  setObjectName("CompanyInfoForm");
  setWindowTitle(QS(ProductName) + " Company");
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
  setModal(false);
  resize(893, 672);
  auto* lay = new QVBoxLayout(this);
  RichEdit1 = new QTextBrowser(this);
  RichEdit1->setOpenLinks(false);  // nothing in the file is followed or run
  // Pictures only from the file's own folder, each read within a bound.
  document_ = new TBegrensdDocument(RichEdit1);
  RichEdit1->setDocument(document_);
  lay->addWidget(RichEdit1);
}

void TCompanyInfoForm::Laad(const std::string& bestand) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string tekst, fout;
  bool html = false;
  if (LeesBedrijfsinfo(bestand, tekst, html, fout)) {
    // Comes before the text, because laying that out asks for pictures, and relative names start
    // from this folder.
    document_->ZetMap(QS(PathToUtf8(PathFromUtf8(bestand).parent_path())));
    if (html) RichEdit1->setHtml(QS(tekst));
    else RichEdit1->setPlainText(QS(tekst));
  }
  QApplication::restoreOverrideCursor();
}

TCompanyInfoForm* TCompanyInfoForm::Toon(QWidget* ouder, const std::string& bestand) {
  // Becomes null when the window is deleted, for example with its parent, so the next call makes a
  // new one.
  static QPointer<TCompanyInfoForm> venster;
  if (!venster) venster = new TCompanyInfoForm(ouder);
  venster->Laad(bestand);
  venster->show();
  venster->raise();
  return venster;
}

}  // namespace wexa
