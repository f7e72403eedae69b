// Printing to a file: the print dialog has no printing to a file of the toolkit's own (which
// opens the typed name itself) and asks for the PDF in the program's save dialog; the file goes
// through the program's writer from the print commands and the print preview. Another user's
// named pipe or link under the name, the user's own link that leads nowhere, a full disk: each
// is refused with its cause, without waiting, and nothing is made where a link leads; a new file
// and the user's own file are written whole.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "afdrukregels.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/main/fmemo.h"
#include "gui/network/fnetwerk.h"
#include "gui/print/afdrukbestand.h"
#include "gui/print/fpreview.h"
#include "gui/qtui.h"
#include "platform/envfile.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "gui/schermafdruk.h"
#include "gui/toetsenbord.h"
#include "proces.h"
#include "toegang.h"
#include "testmappen.h"

namespace wexa {
namespace afdrukbestand_gui_test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Ander = 4242;

std::string Inhoud(const fs::path& p) { return ReadFileBytes(p); }

bool HeelPdf(const fs::path& p) {
  const std::string b = Inhoud(p);
  return b.rfind("%PDF-", 0) == 0 && b.find("%%EOF", b.size() > 64 ? b.size() - 64 : 0) != std::string::npos;
}

// What the user meets after a print command of the window to the file: the messages asked.
std::string Gevraagd(const TScriptedUserInterface& ui) {
  std::string tekst;
  for (const auto& a : ui.Asked) tekst += a.Text + "\n";
  return tekst;
}

// The example open in a network window, from a copy in a scratch folder that holds a private
// folder of the user's with the user's notes, under a scripted user interface that answers what
// it is not told to as nobody would.
struct TAfdrukOpzet {
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  fs::path dir, notities;
  std::unique_ptr<TNetwerkForm> form;

  explicit TAfdrukOpzet(const std::string& naam)
      : dir(test::RunMap() / (naam + "_" + std::to_string(getpid()))), notities(dir / "prive" / "notes.txt") {
    ui.Strict = false;
    fs::remove_all(dir);
    fs::create_directories(dir / "prive");
    ::chmod((dir / "prive").c_str(), 0700);
    std::ofstream(notities) << "NOTES";
    fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), dir / "lv-example.wnf");
    form = std::make_unique<TNetwerkForm>(nullptr);
    form->resize(1200, 800);
    form->show();
  }
  ~TAfdrukOpzet() { form.reset(); }
  TNetwerkVenster& Venster() { return form->Venster(); }
  bool Open() { return Venster().MOpenNetwerk((dir / "lv-example.wnf").string(), 0); }
};

TEST(PrintToFile, GoesThroughTheProgramsWriterFromEveryPrintCommand) {
  schermafdruk::ZorgVoorApplicatie();
  voorbeeld_test::BeginVoorbeeldSuite();
  {
    TAfdrukOpzet opzet("afdrukbestand");
    TScriptedUserInterface& ui = opzet.ui;
    const fs::path& dir = opzet.dir;
    const fs::path& notities = opzet.notities;
    TNetwerkVenster& v = opzet.Venster();
    ASSERT_TRUE(opzet.Open());
    for (const bool scherm : {false, true}) {
      SCOPED_TRACE(scherm ? "print screen" : "print");
      // A new file, then over the user's own file: written whole.
      const fs::path nieuw = dir / (scherm ? "scherm.pdf" : "plan.pdf");
      afdrukregels::DrukAf(v, nieuw, scherm);
      EXPECT_TRUE(HeelPdf(nieuw));
      std::ofstream(nieuw) << "eerder";
      afdrukregels::DrukAf(v, nieuw, scherm);
      EXPECT_TRUE(HeelPdf(nieuw));
      EXPECT_EQ(Gevraagd(ui), "");
      // Over another user's file open to all in the group's folder, printed by the administrator
      // (the tests run as root): the new PDF stays that user's, as the file was. (What another
      // user gets there, the writer's own tests hold.)
      const fs::path groep = dir / "groep";
      fs::create_directories(groep);
      ::chmod(groep.c_str(), 02775);
      const fs::path zijne = groep / "zijne.pdf";
      fs::remove(zijne);
      std::ofstream(zijne) << "zijne";
      ::chmod(zijne.c_str(), 0666);
      if (::chown(zijne.c_str(), Ander, Ander) != 0) GTEST_SKIP() << "another user's file needs a test run as root";
      const mode_t masker = ::umask(022);
      afdrukregels::DrukAf(v, zijne, scherm);
      ::umask(masker);
      struct stat st {};
      ASSERT_EQ(::stat(zijne.c_str(), &st), 0);
      EXPECT_TRUE(HeelPdf(zijne));
      EXPECT_EQ(st.st_mode & 07777, 0666u);
      EXPECT_EQ(st.st_uid, Ander);
      // Another user's link to the user's notes in a shared folder.
      for (const mode_t modus : {mode_t(01777), mode_t(02775)}) {
        SCOPED_TRACE(modus);
        ui.Asked.clear();
        std::ofstream(notities, std::ios::trunc) << "NOTES";
        const fs::path gedeeld = dir / ("gedeeld_" + std::to_string(modus));
        fs::create_directories(gedeeld);
        ::chmod(gedeeld.c_str(), modus);
        const fs::path koppeling = gedeeld / "plan2.pdf";
        fs::remove(koppeling);
        fs::create_symlink(notities, koppeling);
        if (::lchown(koppeling.c_str(), Ander, Ander) != 0) GTEST_SKIP() << "a link of another user needs a test run as root";
        afdrukregels::DrukAf(v, koppeling, scherm);
        EXPECT_TRUE(Inhoud(notities) == "NOTES") << "the notes were written over";
        EXPECT_TRUE(fs::is_symlink(koppeling));
        EXPECT_NE(Gevraagd(ui).find("een koppeling van een andere gebruiker"), std::string::npos) << Gevraagd(ui);
        for (const auto& e : fs::directory_iterator(gedeeld)) EXPECT_EQ(e.path(), koppeling);
      }
      ui.Asked.clear();
    }
  }
  voorbeeld_test::EindVoorbeeldSuite();
}

// The program's save dialog as a person meets it, for the network's PDF typed over the network's
// own file: the refusal comes at once, before any question whether to replace what is there, and
// the dialog comes back with the name; Enter there on another file that is there asks whether to
// replace it, and Enter answers No, as the toolkit's own question does (a second program could
// else print over the first one's network with one key): the dialog comes back and the file
// stays; Enter on Yes writes it.
TEST(PrintToFile, TheSaveDialogSaysTheNetworksFileBeforeItAsksToReplaceAnything) {
  schermafdruk::ZorgVoorApplicatie();
  voorbeeld_test::BeginVoorbeeldSuite();
  {
    TAfdrukOpzet opzet("afdrukbestand_dialoog");
    ASSERT_TRUE(opzet.Open());
    TQtUserInterface qt(opzet.form.get(), nullptr, nullptr);
    TUserInterfaceScope scope{qt};
    const fs::path netwerk = opzet.dir / "lv-example.wnf", oud = opzet.dir / "oud.pdf";
    std::ofstream(oud) << "oud";
    const std::string was = Inhoud(netwerk);
    std::string tweedeNaam;
    const auto typ = [](const fs::path& naam) {
      return [naam](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        toetsenbord::Typ(edit, QString::fromStdString(naam.string()));
      };
    };
    std::string naNee;
    toetsenbord::TPersoon persoon({
        {false, Qt::Key_Return, typ(netwerk)},
        {true, Qt::Key_Return, [](QWidget* w) { schermafdruk::Schermafdruk(*w, "pdf_over_open_netwerk"); }},
        {false, Qt::Key_Return,
         [&](QWidget* w) {
           if (auto* edit = w->findChild<QLineEdit*>("fileNameEdit")) tweedeNaam = edit->text().toStdString();
           typ(oud)(w);
         }},
        {true, Qt::Key_Return,
         [](QWidget* w) {  // as it stands, Nee the default (a picture that leaves the box open)
           EXPECT_TRUE(w->grab().toImage().save(
               QString::fromStdString((schermafdruk::Schermafdrukken() / "pdf_vervangen_vraag.png").string())));
         }},
        {false, Qt::Key_Return,
         [&](QWidget* w) {
           naNee = Inhoud(oud);
           typ(oud)(w);
         }},
        {true, Qt::Key_Return,
         [](QWidget* w) {
           QAbstractButton* ja = static_cast<QMessageBox*>(w)->button(QMessageBox::Yes);
           ASSERT_NE(ja, nullptr);
           ja->setFocus(Qt::TabFocusReason);
         }},
    });
    opzet.Venster().MPDFNetwerk();
    EXPECT_TRUE(persoon.Klaar());
    ASSERT_EQ(persoon.Meldingen.size(), 3u) << (persoon.Meldingen.empty() ? "" : persoon.Meldingen.front());
    EXPECT_EQ(persoon.Meldingen[0], netwerk.string() + " is het netwerkbestand van een geopend netwerk.");
    EXPECT_NE(persoon.Meldingen[1].find("oud.pdf"), std::string::npos) << persoon.Meldingen[1];
    EXPECT_EQ(persoon.Meldingen[2], persoon.Meldingen[1]);
    EXPECT_EQ(tweedeNaam, "lv-example.wnf") << "the dialog came back without the name";
    EXPECT_EQ(naNee, "oud") << "Enter replaced the file";
    EXPECT_TRUE(Inhoud(netwerk) == was) << "the network was printed over";
    EXPECT_TRUE(HeelPdf(oud));
  }
  voorbeeld_test::EindVoorbeeldSuite();
}

// Presses the print dialog's button that prints to a PDF file, once the dialog is up.
void DrukNaarPdfZodraGevraagd() {
  QTimer::singleShot(0, [] {
    auto* dialoog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialoog, nullptr) << "no print dialog";
    auto* knop = dialoog->findChild<QPushButton*>("NaarPdfBestand");
    ASSERT_NE(knop, nullptr);
    knop->click();
  });
}

// The file of a network open in a window, this one's or another's, is never printed over: the
// program's save dialog says so at once and asks again (for a print and for the network's PDF),
// and a printer given the name another way, or through a link of the user's own, is refused
// just before the file would be replaced. The network's file stays as it was.
TEST(PrintToFile, TheFileOfAnOpenNetworkIsNeverPrintedOver) {
  schermafdruk::ZorgVoorApplicatie();
  voorbeeld_test::BeginVoorbeeldSuite();
  {
    TAfdrukOpzet opzet("afdrukbestand_netwerk");
    ASSERT_TRUE(opzet.Open());
    TScriptedUserInterface& ui = opzet.ui;
    TNetwerkVenster& v = opzet.Venster();
    const fs::path dir = opzet.dir, netwerk = dir / "lv-example.wnf", tweede = dir / "tweede.wnf", pdf = dir / "net.pdf";
    fs::copy_file(netwerk, tweede);
    TNetwerkForm ander(nullptr);
    ASSERT_TRUE(ander.Venster().MOpenNetwerk(tweede.string(), 0));
    fs::create_symlink(netwerk, dir / "koppeling.pdf");
    const std::string was = Inhoud(netwerk), tweedeWas = Inhoud(tweede);
    const auto saveDialogs = [&] {
      return std::count_if(ui.Asked.begin(), ui.Asked.end(),
                           [](const auto& a) { return a.Kind == TScriptedUserInterface::TAskKind::SaveFile; });
    };
    // Chosen in the print dialog's save dialog: said, and asked again (cancelled here).
    ui.AnswerSaveFile(true, netwerk.string());
    ui.AnswerSaveFile(false);
    DrukNaarPdfZodraGevraagd();
    QPrinter printer;
    EXPECT_FALSE(ChoosePrinter(printer, nullptr));
    EXPECT_NE(Gevraagd(ui).find(netwerk.string() + " is het netwerkbestand van een geopend netwerk."), std::string::npos)
        << Gevraagd(ui);
    EXPECT_EQ(saveDialogs(), 2);
    // The network's PDF by its own command: the same, then written under the name chosen next.
    ui.Asked.clear();
    ui.AnswerSaveFile(true, tweede.string());
    ui.AnswerSaveFile(true, pdf.string());
    v.MPDFNetwerk();
    EXPECT_NE(Gevraagd(ui).find(tweede.string() + " is het netwerkbestand van een geopend netwerk."), std::string::npos)
        << Gevraagd(ui);
    EXPECT_EQ(saveDialogs(), 2);
    EXPECT_TRUE(HeelPdf(pdf));
    // A printer given the name, or a link that leads to it.
    for (const fs::path& naam : {netwerk, tweede, dir / "koppeling.pdf"}) {
      SCOPED_TRACE(naam.filename().string());
      ui.Asked.clear();
      afdrukregels::DrukAf(v, naam);
      EXPECT_NE(Gevraagd(ui).find(": het netwerkbestand van een geopend netwerk"), std::string::npos) << Gevraagd(ui);
    }
    EXPECT_TRUE(Inhoud(netwerk) == was) << "the network was printed over";
    EXPECT_TRUE(Inhoud(tweede) == tweedeWas) << "the other window's network was printed over";
    for (const auto& e : fs::directory_iterator(dir))
      EXPECT_NE(e.path().filename().string().front(), '.') << "left behind: " << e.path();
  }
  voorbeeld_test::EindVoorbeeldSuite();
}

// The dialog: no entry of the toolkit's own printing to a file, no file name to type in it; the
// button for a PDF file asks the name in the program's save dialog, and the printer then prints
// PDF into that file. Escape in the save dialog prints nothing.
TEST(PrintToFile, TheDialogAsksForThePdfInTheProgramsOwnSaveDialog) {
  schermafdruk::ZorgVoorApplicatie();
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  const std::string pdf = (test::RunMap() / "plan.pdf").string();
  ui.AnswerSaveFile(true, pdf);
  QPrinter printer;
  printer.setDocName("Plan Akkerweg");
  bool eigenBestand = true;
  QTimer::singleShot(0, [&] {
    auto* dialoog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialoog, nullptr);
    const QString naarBestand = QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
    eigenBestand = false;
    for (const QComboBox* printers : dialoog->findChildren<QComboBox*>())
      for (int i = 0; i < printers->count(); ++i) eigenBestand = eigenBestand || printers->itemText(i) == naarBestand;
    for (const QLineEdit* naam : dialoog->findChildren<QLineEdit*>("filename"))
      eigenBestand = eigenBestand || naam->isEnabled();
    // The button as a person sees it, beside the dialog's own, its caption whole.
    auto* knop = dialoog->findChild<QPushButton*>("NaarPdfBestand");
    ASSERT_NE(knop, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(knop->isVisible());
    EXPECT_EQ(knop->text(), "Naar PDF-bestand...");
    EXPECT_GE(knop->width(), knop->fontMetrics().horizontalAdvance(knop->text()));
    // Without a printer on this machine the PDF is what Enter chooses.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) EXPECT_TRUE(knop->isDefault());
    const fs::path png = test::Schermafdrukken() / "afdrukdialoog.png";
    fs::create_directories(png.parent_path());
    dialoog->grab().save(QString::fromStdString(png.string()));
    knop->click();
  });
  ASSERT_TRUE(ChoosePrinter(printer, nullptr));
  EXPECT_FALSE(eigenBestand) << "the toolkit's own printing to a file is offered";
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.outputFileName().toStdString(), pdf);
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Kind, TScriptedUserInterface::TAskKind::SaveFile);
  EXPECT_EQ(ui.Asked[0].Choice.FileName, "Plan Akkerweg.pdf");
  EXPECT_FALSE(fs::exists(pdf)) << "the dialog made the file";
  // The save dialog cancelled: nothing chosen, and the printer proposes the file of the last time.
  ui.AnswerSaveFile(false);
  DrukNaarPdfZodraGevraagd();
  EXPECT_FALSE(ChoosePrinter(printer, nullptr));
  EXPECT_EQ(ui.Asked.back().Choice.FileName, pdf);
}

// A named pipe of another user's, another user's link that leads nowhere and one to the user's
// notes (all three put there by the other user), and the user's own link that leads nowhere, in
// a folder all may write with the sticky bit: from the network window's print, the text window's
// print (through its dialog) and the print preview's print button each is refused with its
// cause, at once (an open of the pipe would wait), and nothing is made where a link leads; a new
// file is written whole from each.
TEST(PrintToFile, WhatStandsUnderTheNameIsJudgedBeforeAnythingOpensIt) {
  const test::TMapVoorIedereen gedeeldeMap("afdrukbestand_gedeeld", 01777);
  if (gedeeldeMap.Path().empty()) GTEST_SKIP() << gedeeldeMap.Waarom();
  schermafdruk::ZorgVoorApplicatie();
  voorbeeld_test::BeginVoorbeeldSuite();
  {
    TAfdrukOpzet opzet("afdrukbestand_oordeel");
    TScriptedUserInterface& ui = opzet.ui;
    const fs::path& dir = opzet.dir;
    const fs::path& notities = opzet.notities;
    const fs::path& gedeeld = gedeeldeMap.Path();
    const fs::path geplant = dir / "prive" / "geplant";
    // The other user's traps, made by that user.
    const int gemaakt = test::AlsAndereGebruiker([&] {
      return ::mkfifo((gedeeld / "pijp.pdf").c_str(), 0666) == 0 &&
                     ::symlink(geplant.c_str(), (gedeeld / "nergens.pdf").c_str()) == 0 &&
                     ::symlink(notities.c_str(), (gedeeld / "notities.pdf").c_str()) == 0
                 ? 0
                 : 1;
    });
    if (gemaakt < 0) GTEST_SKIP() << "another user needs a test run as root";
    ASSERT_EQ(gemaakt, 0);
    fs::create_symlink(dir / "prive" / "ook-nergens", gedeeld / "eigen.pdf");
    // A wait on the pipe would hold the test: it ends it instead.
    ::alarm(600);
    TNetwerkVenster& v = opzet.Venster();
    ASSERT_TRUE(opzet.Open());
    TMemoForm memo;
    memo.NietModaal = true;
    TStringList regels;
    regels.Add("Spanningen na de loadflow");
    memo.ShowStrings("Rapport", regels);
    QAction* memoAfdrukken = nullptr;
    for (QAction* a : memo.actions())
      if (a->toolTip() == "Afdrukken") memoAfdrukken = a;
    ASSERT_NE(memoAfdrukken, nullptr);
    TPreviewForm& voorbeeld = TPreviewForm::Instance();
    const struct {
      const char* Route;
      std::function<void(const fs::path&)> Print;
    } routes[] = {
        {"the network window's print", [&](const fs::path& pdf) { afdrukregels::DrukAf(v, pdf); }},
        {"the text window's print",
         [&](const fs::path& pdf) {
           ui.AnswerSaveFile(true, pdf.string());
           DrukNaarPdfZodraGevraagd();
           memoAfdrukken->trigger();
         }},
        {"the print preview's print button",
         [&](const fs::path& pdf) {
           QPrinter printer;
           printer.setOutputFormat(QPrinter::PdfFormat);
           printer.setOutputFileName(QString::fromStdString(pdf.string()));
           const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
           voorbeeld.Setup(&v.Net(), v.ActiveSheet, bGeen, pagina.width(), pagina.height(), printer.resolution(), true,
                           false, true, v.WexaView);
           auto dialoog = voorbeeld.MakeDialog(printer);
           dialoog->findChild<QToolBar*>()->actions().last()->trigger();
           voorbeeld.CleanUp();
         }},
    };
    const struct {
      const char* Name;
      const char* Cause;  // nullptr: written
    } targets[] = {
        {"pijp.pdf", "Geen gewoon bestand"},
        {"nergens.pdf", "een koppeling van een andere gebruiker"},
        {"notities.pdf", "een koppeling van een andere gebruiker"},
        {"eigen.pdf", "koppeling niet te volgen"},
        {"nieuw.pdf", nullptr},
    };
    for (const auto& r : routes) {
      SCOPED_TRACE(r.Route);
      for (const auto& t : targets) {
        SCOPED_TRACE(t.Name);
        ui.Asked.clear();
        fs::remove(gedeeld / "nieuw.pdf");
        r.Print(gedeeld / t.Name);
        if (t.Cause == nullptr) {
          EXPECT_TRUE(HeelPdf(gedeeld / t.Name));
          continue;
        }
        EXPECT_NE(Gevraagd(ui).find(t.Cause), std::string::npos) << Gevraagd(ui);
        // The file named once, the cause after it.
        const std::string gezegd = Gevraagd(ui);
        EXPECT_EQ(gezegd.find(t.Name), gezegd.rfind(t.Name)) << gezegd;
      }
      struct stat st {};
      EXPECT_TRUE(::lstat((gedeeld / "pijp.pdf").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
      EXPECT_FALSE(fs::exists(fs::symlink_status(geplant))) << "made where the link leads";
      EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "prive" / "ook-nergens"))) << "made where the link leads";
      EXPECT_TRUE(Inhoud(notities) == "NOTES") << "the notes were written over";
      for (const auto& e : fs::directory_iterator(gedeeld))
        EXPECT_NE(e.path().filename().string().front(), '.') << "left behind: " << e.path();
    }
    ::alarm(0);
    fs::remove_all(dir);
  }
  voorbeeld_test::EindVoorbeeldSuite();
}

// A disk that takes no more (here a limit on the size of a file) while the pages are written:
// the cause is said as the system gives it, not as a device that could not be written, and the
// file keeps its old content.
// A PDF printer on the file oud.pdf, which holds "oud", alone in a fresh folder.
struct TOudePdf {
  fs::path dir, pdf;
  QPrinter printer;
  explicit TOudePdf(const std::string& naam)
      : dir(test::RunMap() / (naam + "_" + std::to_string(getpid()))), pdf(dir / "oud.pdf") {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(pdf) << "oud";
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
  }
  ~TOudePdf() { fs::remove_all(dir); }
};

TEST(PrintToFile, ADiskThatTakesNoMoreIsNamed) {
  TOudePdf oudePdf("afdrukbestand_vol");
  const fs::path& dir = oudePdf.dir;
  const fs::path& pdf = oudePdf.pdf;
  QPrinter& printer = oudePdf.printer;
  const auto vol = [] {
    QImage beeld(600, 600, QImage::Format_RGB32);
    for (int y = 0; y < beeld.height(); ++y)
      for (int x = 0; x < beeld.width(); ++x) beeld.setPixel(x, y, static_cast<QRgb>((x * 2654435761u) ^ (y * 40503u)));
    return beeld;
  }();
  rlimit oud{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oud), 0);
  const auto was = std::signal(SIGXFSZ, SIG_IGN);
  rlimit klein = oud;
  klein.rlim_cur = 64 * 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
  std::string reden;
  const bool gedrukt = PrintOnChosenPrinter(printer, [&](QPrinter& p) {
    QPainter painter;
    if (!painter.begin(&p)) return false;
    painter.drawImage(QRect(0, 0, p.width(), p.height()), vol);
    return painter.end();
  }, reden);
  ::setrlimit(RLIMIT_FSIZE, &oud);
  std::signal(SIGXFSZ, was);
  EXPECT_FALSE(gedrukt);
  EXPECT_NE(reden.find(std::strerror(EFBIG)), std::string::npos) << reden;
  EXPECT_EQ(reden.find("Het apparaat kan niet beschreven worden."), std::string::npos) << reden;
  EXPECT_EQ(Inhoud(pdf), "oud");
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path(), pdf);
}

// A print that says it printed nothing leaves the file as it was, and the printer keeps the
// file name the dialog gave it; so does one that says it printed but left no whole PDF (a job
// that broke off), which is said.
TEST(PrintToFile, APrintOfNothingLeavesTheFileAsItWas) {
  TOudePdf oudePdf("afdrukbestand_niets");
  const fs::path& dir = oudePdf.dir;
  const fs::path& pdf = oudePdf.pdf;
  QPrinter& printer = oudePdf.printer;
  std::string reden;
  EXPECT_FALSE(PrintOnChosenPrinter(printer, [](QPrinter&) { return false; }, reden));
  EXPECT_EQ(reden, "");
  EXPECT_EQ(Inhoud(pdf), "oud");
  EXPECT_EQ(printer.outputFileName().toStdString(), pdf.string());
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path(), pdf);
  EXPECT_FALSE(PrintOnChosenPrinter(printer, [](QPrinter&) { return true; }, reden));
  EXPECT_NE(reden.find("Het apparaat kan niet beschreven worden."), std::string::npos) << reden;
  EXPECT_EQ(Inhoud(pdf), "oud");
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path(), pdf);
}

}  // namespace
}  // namespace afdrukbestand_gui_test
}  // namespace wexa
