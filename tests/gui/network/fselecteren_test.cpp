// The selection dialogs inside the program on the bundled example: selecting every cable from
// the object dialog's branch page, by type, by a fixed rule and by find, each dialog pictured
// as a user sees it.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtCore/QItemSelectionModel>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include "core/editing/selecteren.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "gui/editors/objectform.h"
#include "gui/network/fdetail.h"
#include "gui/network/fselectadvanced.h"
#include "gui/network/fselecteren.h"
#include "programmaopzet.h"
#include "gui/schermafdruk.h"
#include "platform/uifake.h"

namespace wexa {
namespace fselecteren_test {
namespace {

// The cables drawn on the active sheet, and whether all of them (and nothing else of the
// branches) are selected.
std::vector<TTak*> Kabels(TNetwerkVenster& v) {
  std::vector<TTak*> k;
  for (TTak* t : v.Netwerk()->TakLijst)
    if (GetBranchKindCode(t) == tkKabel && HasObjectPresentationVisibleOnSheet(t, v.ActiveSheet)) k.push_back(t);
  return k;
}

bool AlleKabelsGekozen(TNetwerkVenster& v) {
  for (TTak* t : v.Netwerk()->TakLijst)
    if (HasObjectPresentationVisibleOnSheet(t, v.ActiveSheet) && t->Selected != (GetBranchKindCode(t) == tkKabel))
      return false;
  return true;
}

void KiesRijen(TSelectieLijst& lijst, std::initializer_list<int> rijen) {
  QAbstractItemModel* m = lijst.View()->model();
  for (int r : rijen)
    lijst.View()->selectionModel()->select(m->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

TEST(SelecterenGui, EveryCableByObjectDialogTypeRuleAndFind) {
  programmaopzet::MetVoorbeeldInProgramma("fselecteren_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    const std::vector<TTak*> kabels = Kabels(v);
    ASSERT_GT(kabels.size(), 1u);
    ASSERT_TRUE(f.Actie("SelecteerObjectAction")->isEnabled());

    // The object dialog: the branch page's box "Kabel" selects every cable of the sheet.
    const size_t historie = v.GeselecteerdHistorie.size();
    TSelecteerKardonForm::Uitvoerder() = [&](TSelecteerKardonForm& d) {
      EXPECT_EQ(d.windowTitle().toStdString(), "Selecteren");
      EXPECT_TRUE(d.OkKnop()->isDefault());
      EXPECT_EQ(d.focusWidget(), d.OkKnop());
      // The pages and the boxes a user is offered: the kinds other tools handle, the breaker
      // functions and the behaviour, variant and scenario pages are not among them.
      QStringList paginas, vakjes;
      bool schakelaarGroep = false;
      for (int i = 0; i < d.Paginas()->count(); ++i) {
        if (!d.Paginas()->isTabVisible(i)) continue;
        paginas << d.Paginas()->tabText(i);
        d.Paginas()->setCurrentIndex(i);
        for (QCheckBox* b : d.findChildren<QCheckBox*>())
          if (b->isVisibleTo(&d) && !b->text().isEmpty()) vakjes << b->text();
        for (QGroupBox* g : d.findChildren<QGroupBox*>())
          schakelaarGroep = schakelaarGroep || (g->isVisibleTo(&d) && g->title() == "Vermogenschakelaar met");
      }
      EXPECT_EQ(paginas.join(","), "Knooppunt,Tak,Element,Schakelaar en beveiliging,Tekst,Kader,Belastinggroei,"
                                   "Profiel,Selectie,Presentatie");
      for (const char* verborgen : {"Verbinding", "3w-transformator", "Synchrone motor", "Asynchrone motorgroep",
                                    "Windturbine", "Transformatorbelasting", "Spoel", "Kortsluitverklikker",
                                    "Stroombeveiliging"})
        EXPECT_FALSE(vakjes.contains(verborgen)) << verborgen;
      for (const char* getoond : {"Link", "Kabel", "Smoorspoel", "Transformator", "Speciale transformator",
                                  "Netvoeding", "Asynchrone motor", "Belasting", "Nulpuntstransformator", "Accu",
                                  "Lastschakelaar", "Smeltveiligheid", "Vermogenschakelaar", "Meetveld"})
        EXPECT_TRUE(vakjes.contains(getoond)) << getoond;
      EXPECT_FALSE(schakelaarGroep);
      d.Paginas()->setCurrentIndex(slKnooppunt);
      EXPECT_GT(d.Lijst(slKnooppunt).View()->model()->rowCount(), 2);
      schermafdruk::Schermafdruk(d, "selecteren_knooppunt", QSize(976, 650));
      d.Paginas()->setCurrentIndex(slElement);
      schermafdruk::Schermafdruk(d, "selecteren_element", QSize(976, 650));
      d.Paginas()->setCurrentIndex(slTak);
      EXPECT_GE(d.Lijst(slTak).View()->model()->rowCount(), static_cast<int>(kabels.size()));
      // Two rows copied as TAB-separated lines.
      KiesRijen(d.Lijst(slTak), {0, 1});
      d.Lijst(slTak).KopieerGekozen();
      const QStringList regels = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
      EXPECT_EQ(regels.size(), 2);
      if (!regels.isEmpty()) EXPECT_EQ(regels[0].count('\t'), 5);
      d.Lijst(slTak).View()->clearSelection();
      d.TakSoortVakje(tkKabel)->setChecked(true);
      schermafdruk::Schermafdruk(d, "selecteren_tak", QSize(976, 650));
      d.Ok();
      return true;
    };
    f.Actie("SelecteerObjectAction")->trigger();
    EXPECT_TRUE(AlleKabelsGekozen(v));
    EXPECT_GT(v.GeselecteerdHistorie.size(), historie);

    // Deselecting offers the selected ones only, and says so in its caption.
    TSelecteerKardonForm::Uitvoerder() = [&](TSelecteerKardonForm& d) {
      EXPECT_EQ(d.windowTitle().toStdString(), "Deselecteren");
      d.Paginas()->setCurrentIndex(slTak);
      EXPECT_EQ(d.Lijst(slTak).View()->model()->rowCount(), static_cast<int>(kabels.size()));
      KiesRijen(d.Lijst(slTak), {0});
      d.Ok();
      return true;
    };
    f.Actie("SelecteerObjectNietAction")->trigger();
    int nog = 0;
    for (TTak* k : kabels) nog += k->Selected ? 1 : 0;
    EXPECT_EQ(nog, static_cast<int>(kabels.size()) - 1);
    TSelecteerKardonForm::Uitvoerder() = nullptr;

    // By type: the cable types of the sheet; all of them chosen selects every cable.
    DeselectAllObjects(*v.Netwerk());
    ASSERT_TRUE(f.Actie("SelecteerTypeAction")->isEnabled());
    TSelecteerTypeForm::Uitvoerder() = [&](TSelecteerTypeForm& d) {
      EXPECT_EQ(d.windowTitle().toStdString(), "Type selecteren");
      // OK with no component chosen is allowed: it clears the selection in scope.
      EXPECT_TRUE(d.OkKnop()->isEnabled());
      EXPECT_TRUE(d.OkKnop()->isDefault());
      EXPECT_EQ(d.focusWidget(), d.OkKnop());
      d.Component(0)->click();
      const int n = d.Namen().View()->model()->rowCount();
      EXPECT_GT(n, 0);
      d.Namen().View()->selectAll();
      schermafdruk::Schermafdruk(d, "selecteren_type");
      d.Logica().OKButtonClick(d.Namen().GekozenRijen());
      return true;
    };
    f.Actie("SelecteerTypeAction")->trigger();
    EXPECT_TRUE(AlleKabelsGekozen(v));
    TSelecteerTypeForm::Uitvoerder() = nullptr;

    // A fixed rule: shared IDs; the rules only add to the selection.
    ASSERT_TRUE(f.Actie("SelecteerSpeciaalDubbelIDAction")->isEnabled());
    f.Actie("SelecteerSpeciaalDubbelIDAction")->trigger();
    EXPECT_TRUE(kabels[0]->Selected);

    // Find: the name of the first cable, exactly; one object on this sheet zooms, no message.
    DeselectAllObjects(*v.Netwerk());
    ASSERT_TRUE(f.Actie("SelecteerZoekendAction")->isEnabled());
    TZoekForm::Uitvoerder() = [&](TZoekForm& d) {
      d.ZoekEdit()->setText(QString::fromStdString(kabels[0]->Naam));
      d.Identiek->setChecked(true);
      EXPECT_TRUE(d.OkKnop()->isEnabled());
      d.Jokers->setChecked(true);
      EXPECT_FALSE(d.Identiek->isEnabled());  // wildcards rule out exact matching
      EXPECT_FALSE(d.Identiek->isChecked());
      d.Jokers->setChecked(false);
      d.Identiek->setChecked(true);
      schermafdruk::Schermafdruk(d, "selecteren_zoeken");
      return true;
    };
    f.Actie("SelecteerZoekendAction")->trigger();
    int gevonden = 0;
    for (TTak* t : v.Netwerk()->TakLijst) gevonden += t->Selected ? 1 : 0;
    EXPECT_GE(gevonden, 1);
    EXPECT_TRUE(kabels[0]->Selected);
    // Nothing found: the warning, the selection cleared.
    TScriptedUserInterface ui;
    TUserInterfaceScope scope(ui);
    ui.AnswerMessage(mrOk);
    TZoekForm::Uitvoerder() = [](TZoekForm& d) {
      d.ZoekEdit()->setText("geen object heet zo");
      d.Identiek->setChecked(false);
      return true;
    };
    f.Actie("SelecteerZoekendAction")->trigger();
    ASSERT_EQ(ui.Asked.size(), 1u);
    EXPECT_EQ(ui.Asked[0].Text, "Niets gevonden.");
    EXPECT_FALSE(kabels[0]->Selected);
    TZoekForm::Uitvoerder() = nullptr;
    f.close();
  });
}

TEST(SelecterenGui, NotesAndCharacteristicsSelectAndDeleteUndoably) {
  programmaopzet::MetVoorbeeldInProgramma("fselecteren_kenmerk_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    const std::vector<TTak*> kabels = Kabels(v);
    ASSERT_GT(kabels.size(), 1u);
    kabels[0]->Notitie = "Gemeten\r\nin 2024";
    kabels[0]->Bijzonderheden.Add("Eigenaar=Gemeente");
    kabels[1]->Bijzonderheden.Add("!Eigenaar=gemeente");

    // Notes: the one row, on one line; a double click selects it and closes.
    ASSERT_TRUE(f.Actie("SelecteerNotitieAction")->isEnabled());
    TNotitiesForm::Uitvoerder() = [&](TNotitiesForm& d) {
      QAbstractItemModel* m = d.Lijst().View()->model();
      EXPECT_GE(m->rowCount(), 1);
      bool gezien = false;
      for (int r = 0; r < m->rowCount(); ++r) gezien = gezien || m->index(r, 0).data().toString() == "Gemeten in 2024";
      EXPECT_TRUE(gezien);
      schermafdruk::Schermafdruk(d, "selecteren_notitie", QSize(976, 400));
      d.Lijst().View()->selectAll();
      d.Ok(true);
      return true;
    };
    f.Actie("SelecteerNotitieAction")->trigger();
    EXPECT_TRUE(kabels[0]->Selected);
    TNotitiesForm::Uitvoerder() = nullptr;

    // Characteristics: the name once, ticked, selects both cables.
    ASSERT_TRUE(f.Actie("SelecteerBijzonderheidAction")->isEnabled());
    TBijzonderhedenForm::Uitvoerder() = [&](TBijzonderhedenForm& d) {
      schermafdruk::Schermafdruk(d, "bijzonderheid_tekst", QSize(976, 650));
      d.Paginas()->setCurrentIndex(1);
      QListWidget* namen = d.KenmerkLijst();
      QListWidgetItem* eigenaar = nullptr;
      int keer = 0;
      for (int i = 0; i < namen->count(); ++i)
        if (namen->item(i)->text().compare("Eigenaar", Qt::CaseInsensitive) == 0) eigenaar = namen->item(i), ++keer;
      EXPECT_EQ(keer, 1);
      if (eigenaar) eigenaar->setCheckState(Qt::Checked);
      schermafdruk::Schermafdruk(d, "bijzonderheid_kenmerk", QSize(976, 650));
      d.Paginas()->setCurrentIndex(4);
      schermafdruk::Schermafdruk(d, "bijzonderheid_lijst", QSize(976, 650));
      d.Ok();
      return true;
    };
    f.Actie("SelecteerBijzonderheidAction")->trigger();
    EXPECT_TRUE(kabels[0]->Selected);
    EXPECT_TRUE(kabels[1]->Selected);

    // Deleting them from the selection: one undo entry, which gives them back.
    const size_t undo = v.UndoSessions.size();
    ASSERT_TRUE(f.Actie("VerwijderBijzonderhedenAction")->isEnabled());
    TBijzonderhedenForm::Uitvoerder() = [&](TBijzonderhedenForm& d) {
      EXPECT_EQ(d.windowTitle(), "Bijzonderheid verwijderen");
      d.ZoekEdit()->setText("eigenaar");
      d.Ok();
      return true;
    };
    f.Actie("VerwijderBijzonderhedenAction")->trigger();
    EXPECT_EQ(kabels[0]->Bijzonderheden.IndexOf("Eigenaar=Gemeente"), -1);
    EXPECT_EQ(kabels[1]->Bijzonderheden.IndexOf("!Eigenaar=gemeente"), -1);
    EXPECT_TRUE(v.Modified);
    ASSERT_EQ(v.UndoSessions.size(), std::min<size_t>(undo + 1, 9));
    f.Actie("EditUndo")->trigger();
    EXPECT_NE(kabels[0]->Bijzonderheden.IndexOf("Eigenaar=Gemeente"), -1);
    // Cancel leaves the undo list as it was.
    const size_t nu = v.UndoSessions.size();
    TBijzonderhedenForm::Uitvoerder() = [](TBijzonderhedenForm&) { return false; };
    f.Actie("VerwijderBijzonderhedenAction")->trigger();
    EXPECT_EQ(v.UndoSessions.size(), nu);
    TBijzonderhedenForm::Uitvoerder() = nullptr;
    v.Modified = false;  // closing would ask whether to save
    f.close();
  });
}


TEST(SelecterenGui, AdvancedSelectSortsCopiesAndSelectsCables) {
  programmaopzet::MetVoorbeeldInProgramma("fselecteren_geavanceerd_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    const std::vector<TTak*> kabels = Kabels(v);
    ASSERT_GT(kabels.size(), 1u);
    DeselectAllObjects(*v.Netwerk());
    kabels[0]->Selected = true;
    ASSERT_TRUE(f.Actie("SelecteerGeavanceerdAction")->isEnabled());
    const size_t historie = v.GeselecteerdHistorie.size();
    int32_t kabelPagina = -1;
    for (int32_t p = 0; p < GeavanceerdPaginaAantal; ++p)
      if (GeavanceerdPaginas()[static_cast<size_t>(p)].Soort == aoKabel) kabelPagina = p;
    TSelecteerGeavanceerdForm::Uitvoerder() = [&](TSelecteerGeavanceerdForm& d) {
      EXPECT_EQ(d.windowTitle(), "Selecteren");
      EXPECT_EQ(d.RapportKeuze()->currentText(), "Wexa");
      // The pages of kinds without objects or columns are hidden; nodes and cables show.
      EXPECT_TRUE(d.Paginas()->isTabVisible(0));
      EXPECT_TRUE(d.Paginas()->isTabVisible(kabelPagina));
      EXPECT_FALSE(d.Paginas()->isTabVisible(kabelPagina + 1));  // connections: no catalogue
      d.Paginas()->setCurrentIndex(kabelPagina);
      TSelectieLijst& lijst = d.Lijst(kabelPagina);
      QAbstractItemModel* m = lijst.View()->model();
      size_t delen = 0;
      for (TTak* k : kabels) delen += static_cast<TKabel*>(k)->Kabeldelen.size();
      EXPECT_EQ(m->rowCount(), static_cast<int>(delen));
      EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Naam");
      // The selected cable's row starts chosen.
      EXPECT_EQ(lijst.GekozenRijen().size(), static_cast<size_t>(static_cast<TKabel*>(kabels[0])->Kabeldelen.size()));
      if (lijst.GekozenRijen().empty()) return false;
      EXPECT_EQ(m->index(lijst.GekozenRijen()[0], 0).data().toString(), QString::fromStdString(kabels[0]->Naam));
      // Sorting by name both ways keeps the choice on the same cable.
      QHeaderView* kop = lijst.View()->horizontalHeader();
      emit kop->sectionClicked(0);
      const QString eerste = m->index(0, 0).data().toString();
      emit kop->sectionClicked(0);
      EXPECT_LE(eerste, m->index(0, 0).data().toString());
      EXPECT_EQ(m->index(m->rowCount() - 1, 0).data().toString(), eerste);
      if (lijst.GekozenRijen().empty()) return false;
      EXPECT_EQ(m->index(lijst.GekozenRijen()[0], 0).data().toString(), QString::fromStdString(kabels[0]->Naam));
      // Two rows copied as two TAB lines of every column, without captions.
      lijst.KiesRijen({0, 1});
      d.Kopieer();
      const QStringList regels = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
      EXPECT_EQ(regels.size(), 2);
      if (regels.isEmpty()) return false;
      EXPECT_EQ(regels[0].count('\t'), m->columnCount() - 1);
      EXPECT_EQ(regels[0].section('\t', 0, 0), m->index(0, 0).data().toString());
      schermafdruk::Schermafdruk(d, "selecteren_geavanceerd", QSize(976, 650));
      // All rows chosen: every cable selected.
      d.SelecteerAlles();
      d.Ok();
      return true;
    };
    f.Actie("SelecteerGeavanceerdAction")->trigger();
    EXPECT_TRUE(AlleKabelsGekozen(v));
    EXPECT_GT(v.GeselecteerdHistorie.size(), historie);
    // Cancel changes nothing.
    DeselectAllObjects(*v.Netwerk());
    TSelecteerGeavanceerdForm::Uitvoerder() = [&](TSelecteerGeavanceerdForm& d) {
      d.Lijst(kabelPagina).View()->selectAll();
      return false;
    };
    f.Actie("SelecteerGeavanceerdAction")->trigger();
    for (TTak* k : kabels) EXPECT_FALSE(k->Selected);
    TSelecteerGeavanceerdForm::Uitvoerder() = nullptr;
    f.close();
  });
}

TEST(SelecterenGui, NodeSymbolSelectsAndCancelIsLiveWhileTheListFills) {
  programmaopzet::MetVoorbeeldInProgramma("fselecteren_vorm_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    // The node symbol box: clear at each showing; a symbol selects the nodes drawn with it.
    TKnooppunt* knoop = nullptr;
    for (TKnooppunt* k : v.Netwerk()->KnoopLijst)
      if (!knoop && HasObjectPresentationVisibleOnSheet(k, v.ActiveSheet)) knoop = k;
    ASSERT_NE(knoop, nullptr);
    auto* p = static_cast<TKnooppuntPresentatie*>(knoop->Presentaties.at(0));
    p->Symbool = ksOpenRuit;
    DeselectAllObjects(*v.Netwerk());
    TSelecteerKardonForm::Uitvoerder() = [&](TSelecteerKardonForm& d) {
      EXPECT_EQ(d.KnooppuntSymbool()->currentIndex(), -1);
      EXPECT_EQ(d.KnooppuntSymbool()->count(), 15);
      d.KnooppuntSymbool()->setCurrentIndex(ksOpenRuit);
      EXPECT_EQ(d.KnooppuntSymbool()->currentText(), "open ruit");
      d.Ok();
      return true;
    };
    f.Actie("SelecteerObjectAction")->trigger();
    EXPECT_TRUE(knoop->Selected);
    TSelecteerKardonForm::Uitvoerder() = nullptr;

    // Characteristics: "Lijst" of 2,400 lines fills in steps from the event loop; Cancel
    // meanwhile leaves the selection as it was.
    const std::vector<TTak*> kabels = Kabels(v);
    ASSERT_GT(kabels.size(), 2u);
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < 800; ++i) kabels[static_cast<size_t>(k)]->Bijzonderheden.Add("Meting" + std::to_string(i) + "=1");
    DeselectAllObjects(*v.Netwerk());
    kabels[1]->Selected = true;
    TBijzonderhedenForm::Uitvoerder() = [&](TBijzonderhedenForm& d) {
      d.Paginas()->setCurrentIndex(4);
      QAbstractItemModel* m = d.Lijst().View()->model();
      const int eerst = m->rowCount();
      EXPECT_GT(eerst, 0);
      EXPECT_LT(eerst, 2400);
      QCoreApplication::processEvents();
      EXPECT_GT(m->rowCount(), eerst);  // the fill goes on between events
      d.Lijst().View()->selectAll();
      return false;  // Cancel
    };
    f.Actie("SelecteerBijzonderheidAction")->trigger();
    EXPECT_TRUE(kabels[1]->Selected);
    EXPECT_FALSE(kabels[0]->Selected);
    EXPECT_FALSE(kabels[2]->Selected);
    TBijzonderhedenForm::Uitvoerder() = nullptr;
    v.Modified = false;
    f.close();
  });
}

// What a user does on the example: a load flow, every cable selected by the object dialog, the
// detail window on the first, "Volgende" to the next and "Bewerken" to its property dialog.
TEST(SelecterenGui, LoadFlowSelectCablesBrowseTheirDetailsAndEditOne) {
  programmaopzet::MetVoorbeeldInProgramma("fselecteren_detail_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    TScriptedUserInterface ui;
    ui.Strict = false;  // whatever the engine warns about
    TUserInterfaceScope scope(ui);
    ASSERT_TRUE(f.Actie("BerekenenWexaLoadflowAction")->isEnabled());
    // Its settings dialog confirmed as it comes up, as a user presses OK.
    QTimer::singleShot(0, [] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
    });
    f.Actie("BerekenenWexaLoadflowAction")->trigger();
    ASSERT_EQ(v.ActiveResultaat, b9LF);
    EXPECT_EQ(v.NetwerkMode, nmResult);
    const std::vector<TTak*> kabels = Kabels(v);
    ASSERT_GT(kabels.size(), 1u);

    DeselectAllObjects(*v.Netwerk());
    const size_t historie = v.GeselecteerdHistorie.size();
    TSelecteerKardonForm::Uitvoerder() = [](TSelecteerKardonForm& d) {
      d.Paginas()->setCurrentIndex(slTak);
      d.TakSoortVakje(tkKabel)->setChecked(true);
      d.Ok();
      return true;
    };
    f.Actie("SelecteerObjectAction")->trigger();
    TSelecteerKardonForm::Uitvoerder() = nullptr;
    EXPECT_TRUE(AlleKabelsGekozen(v));
    EXPECT_GT(v.GeselecteerdHistorie.size(), historie);

    // The labels of the branch page's property rows, as the user reads them.
    auto toont = [](TDetailInfoForm& d, const std::string& naam) {
      for (QLabel* l : d.TakEigenschappen->findChildren<QLabel*>())
        if (l->text().toStdString() == naam) return true;
      return false;
    };
    std::string geopend;
    TObjectForm::Uitvoerder() = [&](TObjectForm& d) {
      if (auto* naam = d.findChild<QLineEdit*>("NaamEdit")) geopend = naam->text().toStdString();
      d.setResult(QDialog::Rejected);
      return false;
    };
    bool getoond = false;
    TDetailInfoForm::Uitvoerder() = [&](TDetailInfoForm& d) {
      getoond = true;
      EXPECT_EQ(d.PageControl->currentIndex(), 1);  // the branch page: only cables are selected
      EXPECT_TRUE(d.PageControl->isTabVisible(1));
      EXPECT_EQ(d.Info().ThisTakKardonObject, kabels[0]);
      EXPECT_TRUE(toont(d, kabels[0]->Naam)) << kabels[0]->Naam;
      EXPECT_FALSE(d.VorigeSpeedButton->isEnabled());
      EXPECT_TRUE(d.VolgendeSpeedButton->isEnabled());
      d.VolgendeSpeedButton->click();
      EXPECT_EQ(d.Info().ThisTakKardonObject, kabels[1]);
      EXPECT_TRUE(toont(d, kabels[1]->Naam)) << kabels[1]->Naam;
      EXPECT_TRUE(d.VorigeSpeedButton->isEnabled());
      schermafdruk::Schermafdruk(d, "detail_volgende_kabel");
      EXPECT_TRUE(d.VorigeSpeedButton->isEnabled());
      EXPECT_TRUE(d.VolgendeSpeedButton->isEnabled());
      EXPECT_EQ(d.EditButton->text(), "Bewerken");
      d.EditButton->click();
      return d.result() == QDialog::Accepted;
    };
    const bool verhindering = ProgramOptions->EditVerhindering;
    ProgramOptions->EditVerhindering = false;
    ASSERT_TRUE(f.Actie("ResultatenDetailsAction")->isEnabled());
    f.Actie("ResultatenDetailsAction")->trigger();
    ProgramOptions->EditVerhindering = verhindering;
    TDetailInfoForm::Uitvoerder() = nullptr;
    TObjectForm::Uitvoerder() = nullptr;
    EXPECT_TRUE(getoond);
    EXPECT_EQ(geopend, kabels[1]->Naam) << "the property dialog of the cable shown";
    v.Modified = false;
    f.close();
  });
}

}  // namespace
}  // namespace fselecteren_test
}  // namespace wexa
