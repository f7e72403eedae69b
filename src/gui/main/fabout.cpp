/*
 * Builds the whole window in its constructor: a white frame with the name, version, purpose and
 * disclaimer, and below it an OK button that closes the dialog.
 */
#include "gui/main/fabout.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <string>

#include "core/model/options.h"
#include "gui/qtekst.h"

namespace wexa {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  setWindowTitle(QT("Info"));
  auto* lay = new QVBoxLayout(this);
  auto* wit = new QFrame(this);
  // Without this the frame would not paint its background, and the white set in the palette would
  // not show.
  wit->setAutoFillBackground(true);
  QPalette pal = wit->palette();
  pal.setColor(QPalette::Window, Qt::white);
  wit->setPalette(pal);
  auto* wl = new QVBoxLayout(wit);
  auto* naam = new QLabel(QS(ProductName), wit);
  QFont f = naam->font();
  f.setPointSize(f.pointSize() * 2);
  f.setBold(true);
  naam->setFont(f);
  wl->addWidget(naam);
  VersieLabel = new QLabel(
      QT("Versie") + " " + QS(ProductVersionText) + "  (" + QString::number(sizeof(void*) * 8) + "-bits)", wit);
  wl->addWidget(VersieLabel);
  wl->addWidget(new QLabel(QT("Ontwerp en beoordeling van laag- en middenspanningsnetten."), wit));
  auto* disclaimer = new QLabel(
      QT("Aan de uitkomsten van berekeningen kunnen geen rechten worden ontleend. De gebruiker blijft zelf "
         "verantwoordelijk voor het ontwerp en de beoordeling van het net, en voor de gegevens waarmee is gerekend."),
      wit);
  disclaimer->setWordWrap(true);
  // A wrapping label can become very narrow and tall; this keeps its lines at a readable length.
  disclaimer->setMinimumWidth(380);
  wl->addWidget(disclaimer);
  lay->addWidget(wit);
  auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // Replaces the standard caption, which follows Qt's own translation.
  knoppen->button(QDialogButtonBox::Ok)->setText(QT("OK"));
  connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
  lay->addWidget(knoppen);
}

}  // namespace wexa
