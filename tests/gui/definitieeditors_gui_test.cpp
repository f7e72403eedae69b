// The report and view definition editors through the main window's hooks: Cancel writes
// nothing, OK writes the file; both dialogs as a person sees them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/attributes/rapportdefinities.h"
#include "core/drawing/weergave.h"
#include "core/model/aanmaken.h"
#include "core/model/options.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/main/rapportbestand.h"
#include "core/windows/main/weergavebestand.h"
#include "gui/main/fkardon.h"
#include "gui/main/freport.h"
#include "gui/main/fview.h"
#include "gui/schermafdruk.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

// Each test starts from a folder holding one report and one view, read into the program's global
// lists, and opens an editor through a hook in koppelingen_. The hook returns only once its dialog
// is closed, so the test queues the dialog's answers with Beantwoord before it calls the hook.
// What happened is then judged by the hook's return value, the text of the file and the lists
// themselves.
std::string Lees(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class DefinitieVensters : public testing::Test {
 protected:
  static void SetUpTestSuite() { schermafdruk::ZorgVoorApplicatie(); }
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder.
    map_ = test::RunMap() / ("definities_" + std::to_string(getpid()));
    fs::remove_all(map_);
    fs::create_directories(map_);
    CreateProgramOptions();
    InitializeModelGlobals();
    InitializeReportDefinitions();
    FreeUserViews();
    StartFolder = map_.string() + "/";
    rapporten_ = map_ / "WexaReports.ini";
    views_ = map_ / "WexaViews.ini";
    // The three numbers after ND: are the node attributes that the reports test later counts as 3
    // entries in SelectedListBox.
    std::ofstream(rapporten_) << "[Reports]\nSpanningen=ND:101,102,221 \n";
    {
      // FormatViewLine writes the line, so the test needs no knowledge of its format. The view
      // serves only to make that text and is freed at once; the one in UserViews comes from
      // reading the file.
      TView* v = CreateDisplayView();
      v->EditKnooppuntNaam = true;
      std::ofstream(views_) << "[Views]\nEigen=" << FormatViewLine(*v) << "\n";
      FreeDisplayView(v);
    }
    ReadReportsFile(rapporten_.string());
    ReadViewsFile(views_.string());
    KoppelDefinitieEditors(koppelingen_, nullptr);
  }
  void TearDown() override {
    FreeReportDefinitions();
    FreeUserViews();
    FreeProgramOptions();
    fs::remove_all(map_);
  }
  // Answers the dialog that opens next: do, then close it.
  template <class T>
  static void Beantwoord(std::function<void(T&)> doe) {
    // A zero timer fires when an event loop next runs, which is the dialog's own loop inside the
    // hook. The lambda holds a copy of doe because it runs after Beantwoord has returned.
    QTimer::singleShot(0, [doe] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) return doe(*f);
    });
  }

  // Members are built in this order and destroyed in reverse, so ui outlives the scope that refers
  // to it.
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TKardonKoppelingen koppelingen_;
  fs::path map_, rapporten_, views_;
};

TEST_F(DefinitieVensters, ReportsWrittenOnOkOnly) {
  const std::string vooraf = Lees(rapporten_);
  Beantwoord<TReportForm>([](TReportForm& f) {
    f.NieuwButtonClick();
    f.reject();
  });
  EXPECT_FALSE(koppelingen_.Rapporten());
  EXPECT_EQ(Lees(rapporten_), vooraf) << "Cancel writes nothing";
  // The report added before Cancel must not stay behind in the list either.
  EXPECT_EQ(UserReports.size(), 1u);

  Beantwoord<TReportForm>([](TReportForm& f) {
    EXPECT_EQ(f.TreeView->topLevelItemCount(), 1);
    f.TreeView->setCurrentItem(f.TreeView->topLevelItem(0));
    f.ComponentTreeView->setCurrentItem(f.ComponentTreeView->topLevelItem(0));
    EXPECT_EQ(f.SelectedListBox->count(), 3) << "the definition's node attributes";
    f.resize(900, 600);
    schermafdruk::Schermafdruk(f, "rapporten");
    f.show();
    f.NieuwButtonClick();
    f.accept();
  });
  EXPECT_TRUE(koppelingen_.Rapporten());
  EXPECT_NE(Lees(rapporten_).find("Nieuw rapport="), std::string::npos);
}

TEST_F(DefinitieVensters, ViewsShowTheirSwitchesAndAreWrittenOnOk) {
  Beantwoord<TViewForm>([](TViewForm& f) {
    ASSERT_EQ(f.TreeView->topLevelItemCount(), 1);
    auto* naam = qobject_cast<QCheckBox*>(f.Vak("EditKnooppuntNaam"));
    ASSERT_NE(naam, nullptr);
    EXPECT_TRUE(naam->isChecked());
    EXPECT_TRUE(naam->isEnabled());
    EXPECT_FALSE(f.Vak("WEXAResultElementAansluitingIf")->isEnabled()) << "needs voor or achter";
    qobject_cast<QCheckBox*>(f.Vak("EditKnooppuntID"))->setChecked(true);
    schermafdruk::Schermafdruk(f, "views");
    f.show();
    f.accept();
  });
  EXPECT_TRUE(koppelingen_.Views(nullptr));
  // The list is emptied first, so the switch checked below can only have come from the file.
  FreeUserViews();
  ReadViewsFile(views_.string());
  ASSERT_EQ(UserViews.size(), 1u);
  EXPECT_TRUE(UserViews[0]->EditKnooppuntID);
}

}  // namespace
}  // namespace wexa
