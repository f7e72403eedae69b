// The small dialogs of the network window on the bundled example: sheet, scale, properties,
// hyperlinks, variables, currency, upload settings and display. What each writes back, what
// it refuses, where it starts, the window's commands through them, and a picture of each.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtGui/QFocusEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include <filesystem>
#include <fstream>

#include "core/editing/schikken.h"
#include "core/model/netwerk.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldvenster.h"
#include "gui/network/enkeldialoog.h"
#include "gui/network/fbeeld.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/network/fnetwerkdialogen.h"
#include "gui/network/fnetwerkeigenschappen.h"
#include "gui/numericedit.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "gui/schermafdruk.h"

namespace wexa {
namespace netwerkeigenschappen_gui_test {
namespace {

namespace fs = std::filesystem;
using schermafdruk::Schermafdruk;

// Typed by the user, as a person would: the edit checks what was typed.
void Typ(QLineEdit* e, const char* tekst) {
  e->setText(tekst);
  e->setModified(true);
}

class KleineDialogen : public voorbeeld_test::TVoorbeeldVensterTest {
 protected:
  static void SetUpTestSuite() {
    schermafdruk::ZorgVoorApplicatie();
    TVoorbeeldVensterTest::SetUpTestSuite();
  }
  void SetUp() override {
    TVoorbeeldVensterTest::SetUp();
    SetNumericEditErrorPresenter([this](QWidget*, const QString& m) { fouten.push_back(m.toStdString()); });
  }
  void TearDown() override {
    SetNumericEditErrorPresenter({});
    TVoorbeeldVensterTest::TearDown();
  }

  std::vector<std::string> fouten;
};

TEST_F(KleineDialogen, TheSheetDialogEditsItsThreePagesAndRefusesABadSheet) {
  TSheet& sheet = *v->ActiveSheet;
  const std::string naam = sheet.Naam;
  sheet.Commentaar.Clear();
  sheet.Commentaar.Add("Wijk noord");
  TSheetForm f;
  f.Setup(sheet, true);
  EXPECT_EQ(f.NaamEdit()->text().toStdString(), naam);
  EXPECT_EQ(f.Paginas->currentIndex(), 0);
  EXPECT_EQ(f.CommentaarMemo->toPlainText().toStdString(), "Wijk noord");
  Schermafdruk(f, "blad_algemeen");
  f.Paginas->setCurrentIndex(2);
  Schermafdruk(f, "blad_kaartbladraster");
  // A name with an apostrophe: the check says why, the dialog stays open and the sheet as it was.
  f.NaamEdit()->setText("Piet's blad");
  Typ(f.Getallen[2], "400");
  ui.AnswerMessage(mrCancel);
  f.accept();
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Type, TMsgDlgType::mtError);
  EXPECT_NE(f.result(), QDialog::Accepted);
  EXPECT_EQ(sheet.Naam, naam);
  EXPECT_EQ(sheet.KaartBladBreedte, 0);
  // A map-sheet width beyond 4000 is refused by its edit, which names it.
  f.NaamEdit()->setText("Noord");
  Typ(f.Getallen[2], "5000");
  f.accept();
  ASSERT_EQ(fouten.size(), 1u);
  EXPECT_NE(fouten[0].find("Kaartbladbreedte"), std::string::npos) << fouten[0];
  EXPECT_EQ(sheet.Naam, naam);
  Typ(f.Getallen[2], "400");
  f.NummeringComboBox->setCurrentIndex(2);
  f.CommentaarMemo->setPlainText("Wijk noord\nTweede regel");
  f.accept();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(sheet.Naam, "Noord");
  EXPECT_EQ(sheet.KaartBladBreedte, 400);
  EXPECT_EQ(sheet.KaartBladNummering, 2);
  EXPECT_EQ(sheet.Commentaar.Lines(), (std::vector<std::string>{"Wijk noord", "Tweede regel"}));
}

TEST_F(KleineDialogen, TheScaleDialogStartsAtThePointAndRefusesFactorsOutOfRange) {
  TSchaalForm f;
  f.Setup(1200, -340);
  Schermafdruk(f, "schalen");
  EXPECT_EQ(f.focusWidget(), f.Factoren[0]);
  // The report is a message box: its window takes the focus from the field while it is open,
  // and that must not say the same again.
  SetNumericEditErrorPresenter([this](QWidget* veld, const QString& m) {
    fouten.push_back(m.toStdString());
    QFocusEvent weg(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(veld, &weg);
    QCoreApplication::processEvents();
  });
  f.show();
  Typ(f.Factoren[0], "3.5");
  f.Factoren[0]->setFocus();
  f.accept();
  QCoreApplication::processEvents();
  EXPECT_NE(f.result(), QDialog::Accepted);
  ASSERT_EQ(fouten.size(), 1u) << "one out-of-range factor, one message";
  EXPECT_NE(fouten[0].find("Factor X"), std::string::npos) << fouten[0];
  Typ(f.Factoren[0], "-1");
  Typ(f.Factoren[3], "0.2");
  f.accept();
  ASSERT_EQ(fouten.size(), 2u);
  EXPECT_NE(fouten[1].find("Elementgrootteschalingsfactor"), std::string::npos) << fouten[1];
  Typ(f.Factoren[3], "2");
  f.accept();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  int32_t x = 0, y = 0;
  TSchaalFactoren s;
  f.GetOut(x, y, s);
  EXPECT_EQ(x, 1200);
  EXPECT_EQ(y, -340);
  EXPECT_EQ(s.SchaalX, -1);
  EXPECT_EQ(s.SchaalY, 1);
  EXPECT_EQ(s.SchaalElementGrootte, 2);
}

TEST_F(KleineDialogen, HyperlinksAreEditedAsRowsAndOpenedOnlyAfterAQuestion) {
  const fs::path script = dir_ / "start.sh";
  std::ofstream(script) << "#!/bin/sh\n";
  TNaamWaardeForm f(true);
  TStringList regels({"Tekening=https://example.org/kast", "Script=" + script.string(), "zonder is"});
  f.Vul(regels);
  EXPECT_EQ(f.Model->rowCount(), 4);
  Schermafdruk(f, "hyperlinks", QSize(560, 300));
  std::vector<std::string> geopend;
  TNaamWaardeForm::Openen() = [&](const std::string& doel, bool web) {
    geopend.push_back(doel + (web ? " web" : ""));
    return true;
  };
  // A program from someone's network file is never started: the reason is said.
  f.Grid->setCurrentIndex(f.Model->index(1, 1));
  ui.AnswerMessage(mrOk);
  f.MGoClick();
  EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtWarning);
  // A web address after the user agreed; not when the user said no.
  f.Grid->setCurrentIndex(f.Model->index(0, 1));
  ui.AnswerMessage(mrNo);
  f.MGoClick();
  ui.AnswerMessage(mrYes);
  f.MGoClick();
  EXPECT_EQ(geopend, (std::vector<std::string>{"https://example.org/kast web"}));
  TNaamWaardeForm::Openen() = nullptr;
  // Typed into the empty last row, read back with the row without a name.
  f.Model->setData(f.Model->index(3, 0), "a=b", Qt::EditRole);
  f.Model->setData(f.Model->index(3, 1), " c ", Qt::EditRole);
  TStringList uit;
  f.LeesTerug(uit);
  EXPECT_EQ(uit.Lines(), (std::vector<std::string>{"Tekening=https://example.org/kast", "Script=" + script.string(),
                                                   "=zonder is", "a b=c"}));

  // Through the window: the variables dialog's OK is one undo step, its Cancel none.
  KoppelNetwerkDialogen(*v, nullptr);
  const size_t sessies = v->UndoSessions.size();
  DialoogUitvoerder<TNaamWaardeForm>() = [](TNaamWaardeForm& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Variabelen");
    d.Model->setData(d.Model->index(d.Model->rowCount() - 1, 0), "jaar", Qt::EditRole);
    d.Model->setData(d.Model->index(d.Model->rowCount() - 1, 1), "2030", Qt::EditRole);
    return true;
  };
  v->MEditVariabelen();
  EXPECT_EQ(v->Netwerk()->Variabelen.Values("jaar"), "2030");
  EXPECT_EQ(v->UndoSessions.size(), sessies + 1);
  DialoogUitvoerder<TNaamWaardeForm>() = [](TNaamWaardeForm&) { return false; };
  v->MEditHyperlinks();
  EXPECT_EQ(v->UndoSessions.size(), sessies + 1);
  DialoogUitvoerder<TNaamWaardeForm>() = nullptr;
}

TEST_F(KleineDialogen, ThePropertiesDialogShowsItsPagesAndAddsHistoryOnlyWhenTyped) {
  TNetwerk& n = *v->Netwerk();
  n.Eigenschappen.Klant = "Gemeente";
  n.Eigenschappen.Historie.Clear();
  n.Eigenschappen.Historie.Add("1-1-2024\tPiet\tAangelegd");
  TEigenschappenForm f;
  f.Setup(n, 0);
  EXPECT_EQ(f.Teksten[0]->text().toStdString(), "Gemeente");
  EXPECT_EQ(f.Historie->rowCount(), 2);
  EXPECT_EQ(f.focusWidget(), f.Knoppen->button(QDialogButtonBox::Ok));
  Schermafdruk(f, "eigenschappen_algemeen");
  f.Paginas->setCurrentIndex(1);
  Schermafdruk(f, "eigenschappen_kenmerken");
  // Asked before saving: the history page, on the new row's "Wie".
  f.Setup(n, 1);
  EXPECT_EQ(f.Paginas->currentIndex(), 2);
  EXPECT_EQ(f.HistorieGrid->currentIndex().row(), 1);
  EXPECT_EQ(f.HistorieGrid->currentIndex().column(), 1);
  Schermafdruk(f, "eigenschappen_historie");
  f.Paginas->setCurrentIndex(3);
  Schermafdruk(f, "eigenschappen_gebruikers");
  f.OKButtonClick();
  EXPECT_EQ(n.Eigenschappen.Historie.Count(), 1);
  // The characteristics chosen go to the memo in the list's order.
  if (f.BeschikbareKenmerken->count() >= 2) {
    f.BeschikbareKenmerken->item(1)->setSelected(true);
    f.BeschikbareKenmerken->item(0)->setSelected(true);
    f.SelecteerKenmerkButtonClick();
    const QStringList r = f.KenmerkenMemo->toPlainText().split('\n');
    EXPECT_EQ(r.mid(r.size() - 2), (QStringList{f.BeschikbareKenmerken->item(0)->text(),
                                                f.BeschikbareKenmerken->item(1)->text()}));
  }
  f.Historie->setData(f.Historie->index(1, 2), "Kabel verlegd", Qt::EditRole);
  f.Teksten[1]->setText("Utrecht");
  f.OKButtonClick();
  EXPECT_EQ(n.Eigenschappen.Plaats, "Utrecht");
  ASSERT_EQ(n.Eigenschappen.Historie.Count(), 2);
  EXPECT_NE(n.Eigenschappen.Historie[1].find("\t\tKabel verlegd"), std::string::npos);
}

TEST_F(KleineDialogen, CurrencyUploadAndDisplayDialogsStartAndAnswerAsTheyShould) {
  TValutaForm valuta;
  Schermafdruk(valuta, "valuta");
  std::string code;
  valuta.GetOut(code);
  EXPECT_EQ(code, "EUR");
  EXPECT_FALSE(valuta.ValutaEdit->isEnabled());
  valuta.Valuta->button(13)->click();
  valuta.GetOut(code);
  EXPECT_EQ(code, "GBP");
  valuta.Valuta->button(23)->click();
  EXPECT_TRUE(valuta.ValutaEdit->isEnabled());
  valuta.ValutaEdit->setText("SEK");
  valuta.GetOut(code);
  EXPECT_EQ(code, "SEK");

  TFTPForm ftp;
  ftp.Setup(" ", "piet", "geheim", "upload/");
  Schermafdruk(ftp, "ftp_leeg");
  EXPECT_EQ(ftp.focusWidget(), ftp.HostEdit);
  EXPECT_EQ(ftp.PasswordEdit->echoMode(), QLineEdit::Password);
  ftp.Setup("ftp.example.org", "piet", "geheim", "upload/");
  Schermafdruk(ftp, "ftp");
  EXPECT_EQ(ftp.focusWidget(), ftp.OKButton);
  std::string h, g, w, p;
  ftp.GetOut(h, g, w, p);
  EXPECT_EQ(h + "|" + g + "|" + w + "|" + p, "ftp.example.org|piet|geheim|upload/");

  TBeeldForm beeld;
  RDisplay d;
  d.Edit.ObjectKleur = 3;
  d.Result.ObjectOverruleKleur = 2;
  d.Edit.Zichtbaarheid.GeenBelastingen = true;  // not offered: comes back as it was
  beeld.Setup(d);
  EXPECT_EQ(beeld.Groep(0, 0)->buttons().size(), 10);
  EXPECT_EQ(beeld.Groep(1, 0)->buttons().size(), 11);
  EXPECT_EQ(beeld.Groep(1, 1)->checkedId(), 2);
  Schermafdruk(beeld, "weergave_kleur");
  beeld.Paginas->setCurrentIndex(3);
  Schermafdruk(beeld, "weergave_zichtbaarheid");
  beeld.Vakjes(0)[2]->setChecked(true);
  RDisplay uit;
  beeld.Getout(uit);
  RDisplay verwacht = d;
  verwacht.Edit.Zichtbaarheid.GeenNotities = true;
  EXPECT_EQ(uit, verwacht);

  // Every hook of these dialogs is set once the window is coupled.
  KoppelNetwerkDialogen(*v, nullptr);
  EXPECT_TRUE(v->GereedschapDialogen.Schalen && v->NetwerkDialogen.Eigenschappen && v->NetwerkDialogen.Hyperlinks &&
              v->NetwerkDialogen.Variabelen && v->NetwerkDialogen.Valuta && v->Dialogen.FtpDialoog);
}

}  // namespace
}  // namespace netwerkeigenschappen_gui_test
}  // namespace wexa
