/*
 * Shared helpers for the calculator windows, and the entry that opens them by action name.
 * KoppelRekenhulpen installs a callback that goes to OpenRekenhulp, which picks the window class
 * and runs it modally through Venster, where one instance per class is kept. The windows in turn
 * use the field helpers to build and colour their rows, the copy action to put these on the
 * clipboard, and the text window for reports. The path helpers return an empty string when the
 * user backs out.
 */
#include "gui/tools/rekenhulpen.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <filesystem>

#include "core/tools/rekenhulpveld.h"
#include "gui/main/fkardon.h"
#include "gui/main/fmemo.h"
#include "gui/qtekst.h"
#include "gui/tools/ffaseverschuiving.h"
#include "gui/tools/fkabelbelastbaarheid.h"
#include "gui/tools/fov.h"
#include "gui/tools/fpowerlines.h"
#include "gui/tools/fsa.h"
#include "gui/tools/fvlamboog.h"
#include "gui/tools/fzonnepaneel.h"
#include "platform/ui.h"

namespace wexa {

// Ongemoeid leaves the colour as it was, which differs from the default case, where the colour is
// removed.
void ToonVeldToestand(QLineEdit* veld, TVeldToestand toestand) {
  switch (toestand) {
    case TVeldToestand::Ongemoeid: return;
    case TVeldToestand::Ongeldig: veld->setStyleSheet("background: #ff8080"); break;
    case TVeldToestand::BuitenBereik: veld->setStyleSheet("background: #ffff80"); break;
    default: veld->setStyleSheet(QString()); break;
  }
}

// The layout hands both widgets to the wrapper as parent. An empty unit adds no label, and the
// stretch at the end keeps the parts to the left.
QWidget* VeldMetEenheid(QWidget* ouder, QWidget* veld, const QString& eenheid, QWidget* extra) {
  auto* w = new QWidget(ouder);
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(veld);
  if (!eenheid.isEmpty()) l->addWidget(new QLabel(eenheid, w));
  if (extra) l->addWidget(extra);
  l->addStretch(1);
  return w;
}

// The widget must have a parent and be the one added to the form row; for a widget inside a
// wrapper the label is not found and stays as it is.
void ToonRij(QWidget* veld, bool zichtbaar) {
  veld->setVisible(zichtbaar);
  if (auto* f = qobject_cast<QFormLayout*>(veld->parentWidget()->layout()))
    if (QWidget* l = f->labelForField(veld)) l->setVisible(zichtbaar);
}

// Every row of the window's forms as "label<tab>value": what is shown, as shown.
void VoegResultaatKopierenToe(QWidget* venster) {
  venster->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* kopieren = new QAction(QT("Kopiëren"), venster);
  kopieren->setShortcut(QKeySequence::Copy);
  // With the window as context object the connection ends when the window is destroyed, so the
  // captured pointer is not used after that.
  QObject::connect(kopieren, &QAction::triggered, venster, [venster] {
    QStringList regels;
    for (QFormLayout* f : venster->findChildren<QFormLayout*>()) {
      for (int r = 0; r < f->rowCount(); ++r) {
        QLayoutItem* l = f->itemAt(r, QFormLayout::LabelRole);
        QLayoutItem* v = f->itemAt(r, QFormLayout::FieldRole);
        // Measured against the window itself, so rows hidden by ToonRij are left out.
        if (!v || !v->widget() || !v->widget()->isVisibleTo(venster)) continue;
        QString label = l && l->widget() ? qobject_cast<QLabel*>(l->widget())->text() : QString();
        QStringList waarden;
        QList<QWidget*> delen{v->widget()};
        // A field may be a wrapper, so its descendants are searched as well. The wrapper matches
        // none of the casts below; its edit and unit label do, which makes a time of 0.2 come out
        // as "Tijd", a tab and "0.2 s".
        delen += v->widget()->findChildren<QWidget*>();
        for (QWidget* w : delen) {
          if (auto* e = qobject_cast<QLineEdit*>(w)) waarden << e->text();
          else if (auto* t = qobject_cast<QLabel*>(w)) waarden << t->text();
          else if (auto* c = qobject_cast<QComboBox*>(w)) waarden << c->currentText();
          else if (auto* b = qobject_cast<QCheckBox*>(w)) waarden << (b->isChecked() ? QT("ja") : QT("nee"));
        }
        regels << label + "\t" + waarden.join(" ");
      }
    }
    QGuiApplication::clipboard()->setText(regels.join("\n"));
  });
  venster->addAction(kopieren);
}

// Uses the main window's memo when there is one. Otherwise a temporary one is made, which lives
// only until ShowStrings returns.
void ToonTekstvenster(QWidget* ouder, const std::string& caption, const std::vector<std::string>& regels) {
  TStringList lijst;
  for (const std::string& r : regels) lijst.Add(r);
  if (KardonForm && KardonForm->MemoForm) {
    KardonForm->MemoForm->ShowStrings(caption, lijst);
    return;
  }
  TMemoForm venster(ouder);
  venster.ShowStrings(caption, lijst);
}

namespace {

// The file dialog of the calculator files: text files, and a name typed without an extension
// gets ".txt". Saving asks nothing before it overwrites (the kind of file is asked about below).
std::string KiesTekstbestand(QWidget* ouder, const QString& titel, const QString& map, bool opslaan) {
  QFileDialog d(ouder, titel, map, opslaan ? QT("Tekstbestand (*.txt)") : QT("Tekstbestanden (*.txt)"));
  d.setAcceptMode(opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(opslaan ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setDefaultSuffix("txt");
  if (opslaan) d.setOption(QFileDialog::DontConfirmOverwrite);
  // Cancelling gives an empty string, which callers take as no choice.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().front().toStdString();
}

}  // namespace

std::string KiesOpenPad(QWidget* ouder, const QString& titel) { return KiesTekstbestand(ouder, titel, QString(), false); }

// A path in gekozen skips the dialog but not the question about the kind of file. Without one the
// dialog starts in the folder of huidig, so "data/a.txt" starts it in "data".
std::string KiesOpslagPad(QWidget* ouder, const std::string& gekozen, const std::string& huidig, const QString& titel,
                          std::string_view type, std::string_view vraag) {
  std::string pad = gekozen;
  if (pad.empty()) {
    const QString map = huidig.empty() ? QString() : QS(std::filesystem::path(huidig).parent_path().string());
    pad = KiesTekstbestand(ouder, titel, map, true);
    if (pad.empty()) return {};
  }
  // The question is put only when the target counts as another kind of file; any answer but yes
  // gives up the save with an empty path.
  if (IsOtherKindOfCalculatorFile(pad, type) &&
      UI().MessageDlg(Vertaal(vraag) + "\r\n" + pad, TMsgDlgType::mtConfirmation, mbYesNo) != mrYes)
    return {};
  return pad;
}

namespace {

// Each window class has its own static pointer, so inputs stay between openings. When the parent
// destroys the window the QPointer turns null and the next call makes a new one; ouder counts only
// at that creation.
template <class T>
T& Venster(QWidget* ouder) {
  static QPointer<T> venster;
  if (!venster) venster = new T(ouder);
  return *venster;
}

}  // namespace

// Returns after the user has closed the window, with true, or at once with false when the name
// matches none. Names are compared exactly, including case.
bool OpenRekenhulp(std::string_view actie, QWidget* ouder) {
  if (actie == "KabelBelastbaarheidAction") Venster<TKabelbelastbaarheidsForm>(ouder).exec();
  else if (actie == "VlamboogAction") Venster<TVlamboogForm>(ouder).exec();
  else if (actie == "ZonnepaneelAction") Venster<TZonnepaneelForm>(ouder).exec();
  else if (actie == "DozevuZuvevovoAction") Venster<TDozevuZuvevovoForm>(ouder).exec();
  else if (actie == "BovengrondseLijnenAction") Venster<TPowerLinesForm>(ouder).exec();
  else if (actie == "FaseVolgordeAction") Venster<TFaseVerschuivingForm>(ouder).exec();
  else if (actie == "OVAction") Venster<TOVForm>(ouder).exec();
  else return false;
  return true;
}

// KardonForm is read when the callback runs, not when it is installed, so coupling may come before
// the main window exists.
void KoppelRekenhulpen(TKardonKoppelingen& koppelingen) {
  koppelingen.Rekenhulp = [](std::string_view actie) {
    if (!OpenRekenhulp(actie, KardonForm))
      UI().MessageDlg(Vertaal("Deze rekenhulp is in deze versie nog niet beschikbaar."), TMsgDlgType::mtInformation,
                      mbOK);
  };
}

}  // namespace wexa
