// The collective dialogs in the program: opened from the ribbon on the example's selection,
// a property ticked and typed in its control, OK writing it into every target, one undo
// taking it back; each dialog pictured as the user sees it.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/editing/selecteren.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/saveW715.h"
#include "core/fileformat/testnetwerkbouw.h"
#include "core/model/options.h"
#include "core/model/elementen.h"
#include "core/model/takken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "gui/editors/collectief.h"
#include "gui/network/programmaopzet.h"
#include "gui/numericedit.h"
#include "gui/schermafdruk.h"

namespace wexa {
namespace {

// Drives the collective edit dialogs through the ribbon actions and checks the network model
// behind them. The tests share one pattern: select objects, call SelectedChanged and Ververs so
// that the action follows the selection, install a function in TCollectiefForm::Uitvoerder, then
// trigger the action. That function works the controls and returns whether the dialog was
// accepted. It is shared static state, so it has to be set before the trigger and is reset to
// nullptr afterwards. Results are read from the live objects, from the text of
// BuildNetworkTextW7_15 taken before and after an undo, or from the saved file.
TEST(CollectiefGui, TheNodeDialogSetsTheSimultaneityOfTheSelectedNodes) {
  programmaopzet::MetVoorbeeldInProgramma("collectief_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    SelectAllOnSheet(*v.Netwerk(), v.ActiveSheet);
    v.SelectedChanged(true, false);
    f.Ververs();
    // Taken after the selection, because the text also holds the selection marks; the comparison
    // after the undo therefore selects the same sheet again first.
    const std::string voor = BuildNetworkTextW7_15(v.Net());
    ASSERT_TRUE(f.Actie("EditCollectiefKnooppuntAction")->isEnabled());
    TCollectiefForm::Uitvoerder() = [](TCollectiefForm& d) {
      QCheckBox* vinkje = d.Vinkje("KnooppuntG");
      auto* g = qobject_cast<TDoubleEdit*>(d.Besturing("KnooppuntG"));
      // An ASSERT macro returns without a value and would not compile in a function returning
      // bool, so a failed lookup is reported with EXPECT and left through an explicit return
      // false.
      EXPECT_TRUE(vinkje && g);
      if (!vinkje || !g) return false;
      // The control stays locked until its tick box is set: the tick decides whether the property
      // takes part, the control holds the value.
      EXPECT_FALSE(g->isEnabled());
      vinkje->setChecked(true);
      EXPECT_TRUE(g->isEnabled());
      g->setText("0,8");
      // As in any QLineEdit, setText clears the modified flag; setting it by hand makes the text
      // count as typed by the user.
      g->setModified(true);
      schermafdruk::Schermafdruk(d, "collectief_knooppunt");
      d.accept();
      // The result is read back instead of returning true, because accept can refuse a value and
      // leave the dialog open.
      return d.result() == QDialog::Accepted;
    };
    f.Actie("EditCollectiefKnooppuntAction")->trigger();
    TCollectiefForm::Uitvoerder() = nullptr;
    // Only nodes drawn on the active sheet were selected, so only those are expected to carry the
    // new value.
    for (TKnooppunt* k : v.Netwerk()->KnoopLijst)
      if (HasNodePresentationVisibleOnSheet(k, v.ActiveSheet)) {
        EXPECT_EQ(k->G, 0.8) << k->Naam;
      }
    ASSERT_FALSE(v.UndoSessions.empty());
    EXPECT_EQ(v.UndoSessions.front()->LaatsteActie, "Bewerken knooppunten collectief");
    f.Actie("EditUndo")->trigger();
    SelectAllOnSheet(*v.Netwerk(), v.ActiveSheet);
    EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
    // With the flag down, closing the form asks no question about unsaved changes, which would
    // hold up the test.
    v.Modified = false;
    f.close();
  });
}

// A node between low-voltage neighbours: its voltage can be set only to 400 / sqrt(3) V, and the
// number the edit's message names for it is taken, the node staying at 0,4 kV.
TEST(CollectiefGui, TheNodeVoltageBetweenLowVoltageNeighboursTakesTheNumberItsMessageNames) {
  programmaopzet::MetVoorbeeldInProgramma("collectief_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    TNetwerk& n = *v.Netwerk();
    // The example may come with objects selected; clearing them leaves the joint found below as
    // the single target.
    DeselectAllObjects(n);
    // A joint on the sheet joined by cables to low-voltage nodes only.
    TKnooppunt* mof = nullptr;
    for (TKnooppunt* k : n.KnoopLijst) {
      // Once a node is found the rest are skipped, so the first match on the sheet is the one
      // used.
      if (mof || !HasNodePresentationVisibleOnSheet(k, v.ActiveSheet) || k->Unom != 0.4) continue;
      // Starts true only if the node has at least one branch; otherwise a node without branches
      // would pass the loop below unchecked.
      bool laag = !k->FirstTakken.empty() || !k->SecTakken.empty();
      for (const auto* takken : {&k->FirstTakken, &k->SecTakken})
        for (const TTak* t : *takken)
          laag = laag && GetBranchKindCode(t) == tkKabel && t->FirstKnoop->Unom == 0.4 && t->SecKnoop->Unom == 0.4;
      if (laag) mof = k;
    }
    ASSERT_NE(mof, nullptr);
    mof->Selected = true;
    v.SelectedChanged(true, false);
    f.Ververs();
    std::string melding;
    TCollectiefForm::Uitvoerder() = [&melding](TCollectiefForm& d) {
      QCheckBox* vinkje = d.Vinkje("KnooppuntUnom");
      auto* u = qobject_cast<TDoubleEdit*>(d.Besturing("KnooppuntUnom"));
      EXPECT_TRUE(vinkje && u && vinkje->isEnabled());
      if (!vinkje || !u) return false;
      // A real click, unlike setChecked, also emits clicked, and does nothing on a disabled box,
      // hence the isEnabled check before it.
      vinkje->click();
      // One above the bound: refused, the message naming the bound.
      SetNumericEditErrorPresenter([&melding](QWidget*, const QString& t) { melding = t.toStdString(); });
      u->setText("231");
      u->setModified(true);
      // Sets a known result first, so that Rejected after accept means that accept refused the
      // value and did not close the dialog.
      d.setResult(QDialog::Rejected);
      d.accept();
      EXPECT_EQ(d.result(), QDialog::Rejected);
      // Takes the last word of the message without its final character: a message ending in "
      // 230,940108." gives "230,940108". With an empty message the unsigned arithmetic wraps round
      // to an empty string, so the next check fails cleanly instead of throwing.
      const std::string grens = melding.substr(melding.rfind(' ') + 1, melding.size() - melding.rfind(' ') - 2);
      // 400 / sqrt(3) is 230.9401077 to seven decimals, so the number shown is rounded up and lies
      // just above the exact bound. Typing it back tests that this rounding does not get it
      // refused.
      EXPECT_EQ(grens, "230,940108") << melding;
      melding.clear();
      u->setText(QString::fromStdString(grens));
      u->setModified(true);
      d.accept();
      // The presenter captures the local melding by reference, so it must be removed before that
      // string goes out of scope.
      SetNumericEditErrorPresenter(nullptr);
      EXPECT_EQ(melding, "");
      return d.result() == QDialog::Accepted;
    };
    f.Actie("EditCollectiefKnooppuntAction")->trigger();
    TCollectiefForm::Uitvoerder() = nullptr;
    // An exact comparison on purpose: 230.940108 times sqrt(3) is slightly more than 400 V, and
    // that excess must not end up in the node.
    EXPECT_EQ(mof->Unom, 0.4);
    v.Modified = false;
    f.close();
  });
}

// The tab of that caption brought to the front, in whichever page control holds it.
void ToonTab(TCollectiefForm& d, const QString& caption) {
  // findChildren searches recursively, so page controls nested inside another page are reached
  // too. A caption that is not found changes nothing.
  for (QTabWidget* t : d.findChildren<QTabWidget*>())
    for (int i = 0; i < t->count(); ++i)
      if (t->tabText(i) == caption) t->setCurrentIndex(i);
}

// Reads in binary mode so that two saves can be compared byte for byte, without line end
// translation. A file that cannot be opened gives an empty string.
std::string LeesBestand(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The earthing presets of the options, one chosen with its radio button on the page "Aarding":
// the three earthing values come from it and cannot be changed, and the selected nodes take them
// and its name, also in the saved file.
TEST(CollectiefGui, AnEarthingPresetChosenInTheWindowIsWrittenIntoTheNodesAndSaved) {
  programmaopzet::MetVoorbeeldInProgramma("collectief_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    TOptions& o = *ProgramOptions;
    // Fills preset 2 before the dialog opens, since its radio buttons take their captions from
    // these options.
    o.Wexa_DefaultKnooppuntSetNaam[2] = "TT-stelsel";
    o.Wexa_DefaultKnooppuntS_na[2] = false;
    o.Wexa_DefaultKnooppuntS_aa[2] = true;
    o.Wexa_DefaultKnooppuntRa[2] = 7.5;
    SelectAllOnSheet(*v.Netwerk(), v.ActiveSheet);
    v.SelectedChanged(true, false);
    f.Ververs();
    TCollectiefForm::Uitvoerder() = [](TCollectiefForm& d) {
      ToonTab(d, "Aarding");
      QWidget* groep = d.Besturing("Configuratie");
      // isVisibleTo tells whether the group would show if the dialog did, so the check does not
      // depend on the dialog being on screen.
      EXPECT_TRUE(groep && groep->isVisibleTo(&d));
      if (!groep) return false;
      std::vector<QString> teksten;
      QRadioButton* preset = nullptr;
      for (QRadioButton* b : groep->findChildren<QRadioButton*>()) {
        teksten.push_back(b->text());
        if (b->text() == "TT-stelsel") preset = b;
      }
      // "Eigen" comes first, so preset 2 is the third button. A preset without a name is listed as
      // "Configuratie" with its number.
      EXPECT_EQ(teksten, (std::vector<QString>{"Eigen", "Configuratie 1", "TT-stelsel", "Configuratie 3",
                                               "Configuratie 4", "Configuratie 5"}));
      if (!preset) return false;
      EXPECT_TRUE(groep->findChildren<QRadioButton*>().front()->isChecked());
      preset->click();
      for (const char* rij : {"Knooppunts_na", "Knooppunts_aa", "KnooppuntRa"}) {
        EXPECT_TRUE(d.Vinkje(rij)->isChecked()) << rij;
        EXPECT_FALSE(d.Vinkje(rij)->isEnabled()) << rij;
        EXPECT_FALSE(d.Besturing(rij)->isEnabled()) << rij;
      }
      EXPECT_EQ(qobject_cast<TDoubleEdit*>(d.Besturing("KnooppuntRa"))->text(), "7,5");
      // The two link boxes stand on the drawing of the conductors, clear of each other.
      auto* tekening = d.findChild<QWidget*>("GeleiderTekening");
      EXPECT_TRUE(tekening && tekening->isVisibleTo(&d));
      if (!tekening) return false;
      // A null rectangle intersects nothing, so the first row passes and the second is compared
      // with the first.
      QRect vorige;
      for (const char* rij : {"Knooppunts_na", "Knooppunts_aa"}) {
        for (QWidget* w : {static_cast<QWidget*>(d.Vinkje(rij)), d.Besturing(rij)}) {
          // Geometry is relative to the parent widget; only with the drawing as parent do the
          // containment and overlap checks below compare like with like.
          EXPECT_EQ(w->parentWidget(), tekening) << rij;
          EXPECT_TRUE(tekening->rect().contains(w->geometry())) << rij;
        }
        EXPECT_FALSE(d.Besturing(rij)->geometry().intersects(vorige)) << rij;
        vorige = d.Besturing(rij)->geometry();
      }
      schermafdruk::Schermafdruk(d, "collectief_knooppunt_aarding");
      d.accept();
      return d.result() == QDialog::Accepted;
    };
    f.Actie("EditCollectiefKnooppuntAction")->trigger();
    TCollectiefForm::Uitvoerder() = nullptr;
    std::vector<std::string> namen;
    for (TKnooppunt* k : v.Netwerk()->KnoopLijst)
      if (HasNodePresentationVisibleOnSheet(k, v.ActiveSheet)) {
        EXPECT_FALSE(k->s_N_PE) << k->Naam;
        EXPECT_TRUE(k->s_PE_a) << k->Naam;
        EXPECT_EQ(k->Ra, 7.5) << k->Naam;
        EXPECT_EQ(k->Aardingsconfiguratie, "TT-stelsel") << k->Naam;
        namen.push_back(k->Naam);
      }
    // Guards against a loop that met no node, which would let the checks above and those on the
    // reopened file pass without testing anything.
    ASSERT_FALSE(namen.empty());
    v.MBewaarNetwerk();
    ASSERT_TRUE(v.NetwerkBewaard);
    fileformat_test::TNetworkHolder terug;
    TStringList meldingen;
    ASSERT_NE(OpenNetworkFile(*terug, v.Netwerk()->FileNaam, meldingen), OpenNetworkFileRefused);
    // The file is read into a separate network with objects of its own, so the nodes are matched
    // by name and not by pointer.
    for (TKnooppunt* k : terug->KnoopLijst)
      if (std::find(namen.begin(), namen.end(), k->Naam) != namen.end()) {
        EXPECT_TRUE(k->s_PE_a && !k->s_N_PE && k->Ra == 7.5) << k->Naam;
        EXPECT_EQ(k->Aardingsconfiguratie, "TT-stelsel") << k->Naam;
      }
    o.Wexa_DefaultKnooppuntSetNaam[2].clear();
    f.close();
  });
}

TEST(CollectiefGui, TheBranchDialogMarksTheCablesNewAndTheAppearanceDialogSizesTheSymbols) {
  programmaopzet::MetVoorbeeldInProgramma("collectief_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    SelectAllOnSheet(*v.Netwerk(), v.ActiveSheet);
    v.SelectedChanged(true, false);
    f.Ververs();
    const std::string voor = BuildNetworkTextW7_15(v.Net());
    ASSERT_TRUE(f.Actie("EditCollectiefTakAction")->isEnabled());
    TCollectiefForm::Uitvoerder() = [](TCollectiefForm& d) {
      QCheckBox* vinkje = d.Vinkje("Nieuw");
      // This property is itself a switch, so there are two check boxes: vinkje includes the
      // property in the edit, nieuw is the value written.
      auto* nieuw = qobject_cast<QCheckBox*>(d.Besturing("Nieuw"));
      EXPECT_TRUE(vinkje && nieuw);
      if (!vinkje || !nieuw) return false;
      EXPECT_EQ(d.windowTitle(), "Takken collectief bewerken");
      ToonTab(d, "Kabel");
      EXPECT_TRUE(nieuw->isVisibleTo(&d));
      EXPECT_FALSE(nieuw->isEnabled());
      vinkje->setChecked(true);
      nieuw->setChecked(true);
      schermafdruk::Schermafdruk(d, "collectief_tak");
      // Every tab of the cable's pages is in sight, none behind scroll arrows.
      for (QTabWidget* t : d.findChildren<QTabWidget*>()) {
        // Page controls on a page that is not in front are skipped; only the tab bars the user
        // would see now are measured.
        if (!t->isVisibleTo(&d)) continue;
        for (int i = 0; i < t->count(); ++i)
          if (t->isTabVisible(i))
            EXPECT_TRUE(t->tabBar()->rect().contains(t->tabBar()->tabRect(i))) << t->tabText(i).toStdString();
      }
      d.accept();
      return d.result() == QDialog::Accepted;
    };
    f.Actie("EditCollectiefTakAction")->trigger();
    int32_t kabels = 0;
    for (TTak* t : v.Netwerk()->TakLijst)
      if (GetBranchKindCode(t) == tkKabel && HasObjectPresentationVisibleOnSheet(t, v.ActiveSheet)) {
        EXPECT_TRUE(static_cast<TKabel*>(t)->Nieuw) << t->Naam;
        ++kabels;
      }
    // Shows that the loop really met cables on the sheet.
    EXPECT_GT(kabels, 0);
    ASSERT_FALSE(v.UndoSessions.empty());
    EXPECT_EQ(v.UndoSessions.front()->LaatsteActie, "Bewerken takken collectief");
    f.Actie("EditUndo")->trigger();
    EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);

    // The second dialog starts from the network just restored, so the same text in voor serves for
    // its undo as well.
    SelectAllOnSheet(*v.Netwerk(), v.ActiveSheet);
    v.SelectedChanged(true, false);
    f.Ververs();
    ASSERT_TRUE(f.Actie("EditCollectiefPresentatieAction")->isEnabled());
    TCollectiefForm::Uitvoerder() = [](TCollectiefForm& d) {
      QCheckBox* vinkje = d.Vinkje("Grootte");
      auto* grootte = qobject_cast<TLongIntEdit*>(d.Besturing("Grootte"));
      EXPECT_TRUE(vinkje && grootte);
      if (!vinkje || !grootte) return false;
      EXPECT_EQ(d.windowTitle(), "Presentatie collectief bewerken");
      EXPECT_EQ(grootte->text(), "1");
      vinkje->setChecked(true);
      grootte->setText("4");
      grootte->setModified(true);
      schermafdruk::Schermafdruk(d, "collectief_presentatie");
      d.accept();
      return d.result() == QDialog::Accepted;
    };
    f.Actie("EditCollectiefPresentatieAction")->trigger();
    TCollectiefForm::Uitvoerder() = nullptr;
    for (TKnooppunt* k : v.Netwerk()->KnoopLijst)
      for (TKardonObjectPresentatie* p : k->Presentaties)
        if (IsPresentationVisibleOnSheet(p, v.ActiveSheet)) {
          // A rail reaches at least what hangs on it.
          EXPECT_GE(p->Grootte, 4) << k->Naam;
        }
    ASSERT_FALSE(v.UndoSessions.empty());
    EXPECT_EQ(v.UndoSessions.front()->LaatsteActie, "Bewerken presentaties collectief");
    f.Actie("EditUndo")->trigger();
    EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
    v.Modified = false;
    f.close();
  });
}

TEST(CollectiefGui, TheMediumVoltageLoadsScaledAndSavedComeBackWithOneUndo) {
  // The file named as last argument replaces the default example that the other tests load.
  programmaopzet::MetVoorbeeldInProgramma(
      "collectief_gui_test",
      [](TKardonForm& f, TNetwerkForm& form) {
        TNetwerkVenster& v = form.Venster();
        TNetwerk& n = *v.Netwerk();
        const std::string pad = n.FileNaam;
        // Saved once before any change, so that bestand holds the program's own output and later
        // saves are compared with that, not with the example as it was supplied.
        v.MBewaarNetwerk();
        ASSERT_TRUE(v.NetwerkBewaard);
        const std::string bestand = LeesBestand(pad);
        const std::string voor = BuildNetworkTextW7_15(v.Net());
        // The loads drawn on the sheet, and only they, selected.
        DeselectAllObjects(n);
        std::vector<std::pair<TBelasting*, double>> lasten;
        for (TKnooppunt* k : n.KnoopLijst)
          for (TElement* e : k->ElementLijst)
            if (GetElementKindCode(e) == ekBelasting && HasObjectPresentationVisibleOnSheet(e, v.ActiveSheet)) {
              e->Selected = true;
              // The power is copied as a number next to the pointer, since the edit changes the
              // load in place; a Pa of 0.5 must become 0.6.
              lasten.emplace_back(static_cast<TBelasting*>(e), static_cast<TBelasting*>(e)->Pa);
            }
        ASSERT_FALSE(lasten.empty());
        v.SelectedChanged(true, false);
        f.Ververs();
        ASSERT_TRUE(f.Actie("EditCollectiefElementAction")->isEnabled());
        TCollectiefForm::Uitvoerder() = [](TCollectiefForm& d) {
          QCheckBox* vinkje = d.Vinkje("BelastingSchalen");
          auto* factor = qobject_cast<TDoubleEdit*>(d.Besturing("BelastingSchalen"));
          EXPECT_TRUE(vinkje && factor);
          if (!vinkje || !factor) return false;
          ToonTab(d, "Belasting");
          vinkje->setChecked(true);
          factor->setText("1,2");
          factor->setModified(true);
          schermafdruk::Schermafdruk(d, "collectief_element_mv");
          d.accept();
          return d.result() == QDialog::Accepted;
        };
        f.Actie("EditCollectiefElementAction")->trigger();
        TCollectiefForm::Uitvoerder() = nullptr;
        for (const auto& [last, pa] : lasten) EXPECT_DOUBLE_EQ(last->Pa, 1.2 * pa) << last->Naam;
        v.MBewaarNetwerk();
        ASSERT_TRUE(v.NetwerkBewaard);
        // A changed file shows that the scaled loads were really written; without this the
        // equality after the undo could hold because nothing was ever saved.
        EXPECT_NE(LeesBestand(pad), bestand);
        f.Actie("EditUndo")->trigger();
        EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
        // The undo comes after a save and works on the network in memory, so another save is
        // needed before the file can match its first contents.
        v.MBewaarNetwerk();
        ASSERT_TRUE(v.NetwerkBewaard);
        EXPECT_EQ(LeesBestand(pad), bestand);
        v.Modified = false;
        f.close();
      },
      "mv-example.wnf");
}

}  // namespace
}  // namespace wexa
