// Qt's own dialogs speak the program's language: once the program has started, the file
// dialog's buttons are Dutch, and so is the button of a numeric field's message.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <filesystem>

#include "gui/main/fkardon.h"
#include "gui/numericedit.h"
#include "gui/qtvertaling.h"
#include "programmaopzet.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace nederlands_gui_test {
namespace {

namespace fs = std::filesystem;

// Gathers the captions a user could read: hidden buttons and buttons without text are left out, so
// the result can be compared as a whole list. Captions keep their mnemonic ampersand.
QStringList KnopTeksten(const QWidget& w) {
  QStringList r;
  for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
    if (b->isVisible() && !b->text().isEmpty()) r << b->text();
  return r;
}

// The directory is made first because QImage::save does not create missing directories and would
// just return false.
void Bewaar(QWidget& w, const std::string& naam) {
  const fs::path png = test::Schermafdrukken() / (naam + ".png");
  fs::create_directories(png.parent_path());
  EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(png.string())));
}

TEST(Nederlands, QtsFileDialogAndTheNumericFieldsMessageHaveDutchButtons) {
  // Checked before the program starts, so a missing translation file is reported as such and not
  // as a wrong button caption further on.
  ASSERT_TRUE(fs::exists(fs::path(QtVertalingMap().toStdString()) / "qtbase_nl.qm"))
      << "Qt's Dutch translation is not installed (scripts/deps.sh installs it)";
  programmaopzet::ZorgVoorApplicatie();
  programmaopzet::MaakProgrammaMap("nederlands_gui_test");
  programmaopzet::DraaiProgramma([](TKardonForm& f) {
    {
      // Parented to the main window yet on the stack: the block destroys it while its parent still
      // lives, so the parent never tries to delete it.
      QFileDialog d(&f, QString(), QString::fromStdString(testpaths::SourceDir()));
      // A native dialog has no Qt button box, and the findChild below would return null.
      d.setOption(QFileDialog::DontUseNativeDialog);
      d.setFileMode(QFileDialog::ExistingFile);
      d.resize(700, 450);
      d.show();
      QCoreApplication::processEvents();
      auto* knoppen = d.findChild<QDialogButtonBox*>();
      ASSERT_NE(knoppen, nullptr);
      EXPECT_EQ(knoppen->button(QDialogButtonBox::Cancel)->text(), "Annuleren");
      EXPECT_EQ(knoppen->button(QDialogButtonBox::Open)->text(), "&Openen");
      Bewaar(d, "nederlands_bestandsdialoog");
      d.reject();
    }
    {
      // The message of a bad value: no test presenter, the real message box, closed by us.
      TDoubleEdit edit(&f);
      edit.SetSpeakingName("Lengte");
      edit.setText("x");
      // setText clears QLineEdit's modified flag, so it is set again to make the "x" count as
      // typed.
      edit.setModified(true);
      QStringList gezien;
      // Queued before CheckValue, because the modal box blocks there: the timer fires in the box's
      // own event loop, reads the buttons and rejects the box, which lets CheckValue return.
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        gezien = KnopTeksten(*box);
        Bewaar(*box, "nederlands_ongeldige_waarde");
        box->reject();
      });
      EXPECT_FALSE(edit.CheckValue());
      EXPECT_EQ(gezien, QStringList{"Annuleren"});
    }
    f.close();
  });
}

}  // namespace
}  // namespace nederlands_gui_test
}  // namespace wexa
