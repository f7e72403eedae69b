/*
 * Lets the user edit two folders and writes them to the configuration file. The constructor reads
 * the file into the edits; from there Bladeren replaces a text by a chosen folder and Verlaten
 * warns when an edit is left with a folder that does not exist. That warning blocks nothing:
 * accept decides by its own check whether the texts can be stored, and then writes both together.
 */
#include "gui/main/fconfig.h"

#include <QtCore/QEvent>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/typelib/meldingen.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/main/hoofdvenster.h"
#include "core/windows/main/instellingen.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "platform/envfile.h"
#include "platform/ui.h"
#include "platform/utf8.h"

namespace wexa {

namespace {
// Leaving an edit calls back, so a missing folder is warned about as the user goes.
class TVerlaatFilter : public QObject {
 public:
  TVerlaatFilter(QObject* ouder, std::function<void()> f) : QObject(ouder), f_(std::move(f)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) f_();
    // Passes the event on, so the edit still handles the loss of focus itself.
    return false;
  }

 private:
  std::function<void()> f_;
};
}  // namespace

// An empty bestand stands for the program's own configuration file.
TConfiguratieForm::TConfiguratieForm(QWidget* parent, std::string bestand)
    : QDialog(parent), bestand_(bestand.empty() ? ConfigurationFileName() : std::move(bestand)) {
  setObjectName("ConfiguratieForm");
  setWindowTitle(QT("Configuratie"));
  auto* form = new QFormLayout(this);
  // Makes one row and stores its edit in the member passed by reference. The browse slot keeps
  // label and titel as bare pointers, so they must be literals or otherwise outlive the dialog.
  auto rij = [this, form](const char* label, QLineEdit*& edit, const char* titel) {
    auto* r = new QHBoxLayout;
    edit = new QLineEdit(this);
    edit->setMinimumWidth(320);
    auto* knop = new QToolButton(this);
    knop->setText("...");
    r->addWidget(edit, 1);
    r->addWidget(knop);
    form->addRow(QT(label), r);
    QLineEdit* e = edit;
    connect(knop, &QToolButton::clicked, this, [this, e, label, titel] { Bladeren(e, label, titel); });
    // The filter is a child of the edit it watches and goes with it.
    e->installEventFilter(new TVerlaatFilter(e, [this, e] { Verlaten(e); }));
  };
  rij("Startmap", StartMapEdit, "Selecteer startmap");
  rij("Setmap", SetMapEdit, "Selecteer setmap");
  StartMapEdit->setObjectName("StartMapEdit");
  SetMapEdit->setObjectName("SetMapEdit");
  auto* knoppen = new QDialogButtonBox(this);
  QPushButton* ok = knoppen->addButton(QT("OK"), QDialogButtonBox::AcceptRole);
  QPushButton* annuleren = knoppen->addButton(QT("Annuleren"), QDialogButtonBox::RejectRole);
  // Verlaten recognises the button by this property.
  annuleren->setProperty("cancelButton", true);
  connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(knoppen);
  std::string start, set;
  LeesConfiguratie(bestand_, start, set);
  StartMapEdit->setText(QS(start));
  SetMapEdit->setText(QS(set));
  ok->setDefault(true);
  // With the focus on OK, no folder warning comes until the user has been in an edit.
  ok->setFocus();
}

void TConfiguratieForm::Bladeren(QLineEdit* edit, const char* label, const char* titel) {
  std::string map = ExpandSettingsFolder(Trim(edit->text().toStdString()));
  // A folder that does not exist is not offered as the place to start choosing.
  if (!DirectoryExists(PathFromUtf8(map))) map.clear();
  // map goes in as the starting folder and comes back as the choice. The edit keeps its text when
  // the user cancels or the path cannot be stored.
  if (UI().ChooseFolder(Vertaal(titel), map) && GekozenPadBewaarbaar(map, label)) edit->setText(QS(map));
}

void TConfiguratieForm::Verlaten(QLineEdit* edit) {
  // When FocusOut arrives, focusWidget() already names the new holder, so going to Cancel gives no
  // warning.
  QWidget* nu = focusWidget();
  if (nu && nu->property("cancelButton").toBool()) return;
  const std::string w = MapBestaatNietWaarschuwing(edit->text().toStdString());
  if (!w.empty()) UI().MessageDlg(w, TMsgDlgType::mtWarning, mbOK);
}

void TConfiguratieForm::accept() {
  // The next start takes its folders from the file: a folder it cannot hold would be another one.
  TOkGang gang;
  // Both fields are offered before the outcome is asked; a refusal keeps the dialog open and
  // leaves the file unwritten.
  gang.Bewaarbaar(StartMapEdit->text().toStdString(), "Startmap", StartMapEdit, TTextPlace::Line);
  gang.Bewaarbaar(SetMapEdit->text().toStdString(), "Setmap", SetMapEdit, TTextPlace::Line);
  if (!gang.Ok()) {
    // The cast holds because both fields given to gang are QLineEdits; a field of another type
    // would break it.
    FocusRefusedField(static_cast<QLineEdit*>(const_cast<void*>(gang.FoutVeld)));
    return;
  }
  const TCodePageWrite geschreven =
      SchrijfConfiguratie(bestand_, StartMapEdit->text().toStdString(), SetMapEdit->text().toStdString());
  // Both messages only inform: the dialog closes after either of them.
  if (!geschreven.Written)
    UI().MessageDlg(WriteFailureText(Vertaal("Fout bij het schrijven naar"), bestand_, geschreven.Error) + ".",
                    TMsgDlgType::mtError, mbOK | mbHelp, 788);
  else if (const std::string melding = LackingCharactersText(bestand_, geschreven); !melding.empty())
    UI().MessageDlg(melding, TMsgDlgType::mtWarning, mbOK);
  QDialog::accept();
}

}  // namespace wexa
