// The object dialogs at the keyboard, in the program on the bundled examples and with its own
// message boxes: Enter is OK and Escape is Cancel in every family of dialogs, the name has the
// focus where the dialog names one, Enter on a focused "Annuleren" and a click on it (also with
// a bad number in an edit) store nothing, and Escape on a warning that OK raises keeps the
// dialog open with nothing written.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/editing/selecteren.h"
#include "core/fileformat/saveW715.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/editors/editortest.h"
#include "gui/network/programmaopzet.h"
#include "gui/editors/feditgrid.h"
#include "gui/main/fselect1.h"
#include "gui/numericedit.h"
#include "gui/qtui.h"
#include "gui/schermafdruk.h"
#include "gui/toetsenbord.h"

namespace wexa {
namespace toetsenbord_gui_test {
namespace {

using toetsenbord::Druk;
using toetsenbord::TPersoon;
using toetsenbord::TStap;

TKardonObjectPresentatie* Op(TKardonObject* o, const TSheet* blad) {
  for (TKardonObjectPresentatie* p : o->Presentaties)
    if (p->Sheet == blad) return p;
  return nullptr;
}

TElement* EersteElement(TNetwerk& n, uint8_t soort) {
  for (TKnooppunt* k : n.KnoopLijst)
    for (TElement* e : k->ElementLijst)
      if (GetElementKindCode(e) == soort) return e;
  return nullptr;
}

TKardonObject* EersteSecundair(TNetwerk& n, uint8_t soort) {
  for (TSecundair* s : n.SecundairLijst)
    if (GetSecondaryKindCode(s) == soort) return s;
  return nullptr;
}

TKardonObject* EersteTak(TNetwerk& n, uint8_t soort) {
  for (TTak* t : n.TakLijst)
    if (GetBranchKindCode(t) == soort) return t;
  return nullptr;
}

// The dialog's "Annuleren" button.
QPushButton* Annuleren(QWidget* w) {
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->window() == w && b->isVisible() && b->text() == "Annuleren") return b;
  ADD_FAILURE() << "no Annuleren";
  return nullptr;
}

// A change in the first edit as a person types it, the focus left there: a new name.
void NieuweNaam(QWidget* w) {
  auto* naam = w->findChild<QLineEdit*>("NaamEdit");
  ASSERT_NE(naam, nullptr);
  toetsenbord::Typ(naam, "ZZ");
}

// A text that is no number left in the first numeric edit a person can reach, the focus still
// in it; false when the dialog has none.
bool GeenGetal(QWidget* w) {
  for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
    if (!qobject_cast<TDoubleEdit*>(e) && !qobject_cast<TLongIntEdit*>(e)) continue;
    BringIntoView(e);
    if (!e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
    toetsenbord::Typ(e, "abc");
    return true;
  }
  return false;
}

// The first property of a collective dialog whose edit is of the kind asked (a number or a text):
// its box ticked and the text typed there; false when the dialog has none. The particular comes
// last, since its characteristic alone (no value) changes nothing that was not there.
bool Collectief(QWidget* w, bool getal, const QString& tekst) {
  for (const bool bijzonderheid : {false, true})
    for (QCheckBox* vinkje : w->findChildren<QCheckBox*>()) {
      if (!vinkje->objectName().endsWith("CheckBox")) continue;
      if ((vinkje->objectName() == "BijzonderheidCheckBox") != bijzonderheid) continue;
      auto* e = w->findChild<QLineEdit*>(vinkje->objectName().chopped(8));
      if (!e || getal != (qobject_cast<TDoubleEdit*>(e) || qobject_cast<TLongIntEdit*>(e))) continue;
      BringIntoView(vinkje);
      if (!vinkje->isEnabled()) continue;
      if (!vinkje->isChecked()) vinkje->click();
      toetsenbord::Typ(e, tekst);
      return true;
    }
  return false;
}

// A family of dialogs: how it opens (true when it ended with OK), whether its name edit has the
// focus, what Enter on it untouched brings: OK, or the message its OK pass refuses with; the
// change typed in its first edit, and whether it has a numeric edit to hold a bad value.
struct TFamilie {
  const char* Naam;
  std::function<bool(TKardonForm&, TNetwerkVenster&)> Open;
  bool NaamFocus = true;
  std::vector<std::string> WeigertMet = {};
  std::function<void(QWidget*)> Wijzig = NieuweNaam;
  std::function<bool(QWidget*)> Slecht = GeenGetal;
  bool MetGetal = true;
  // Where the focus goes before Enter on the untouched dialog (unset: where it starts).
  std::function<void(QWidget*)> VoorEnter = {};
  // Whether Shift+Tab from the changed field walks back to "Annuleren" (a memo keeps Tab for
  // itself); else the focus is put there.
  bool ShiftTab = true;
  // Whether Enter where the focus starts is OK (in a memo it is a new line).
  bool EnterOk = true;
  // Whether the refusal is of the empty name of a new one, which the change mends.
  bool NaamHeelt = false;
  // Whether OK writes the network (else what it does shows in how it opened: true).
  bool SchrijftNetwerk = true;
};

// A family where Enter comes in the editable field box, reached by Tab, its text as it was
// (selected).
TFamilie EnterInVeld(TFamilie f, const char* veld) {
  f.VoorEnter = [veld](QWidget* w) {
    auto* c = w->findChild<QComboBox*>(veld);
    ASSERT_TRUE(c && c->isVisible() && c->isEditable()) << veld;
    c->setFocus(Qt::TabFocusReason);
    c->lineEdit()->selectAll();
  };
  return f;
}

// The node the new elements are placed on, alone selected.
TKnooppunt* KiesRek(TNetwerkVenster& v) {
  TNetwerk& n = *v.Netwerk();
  for (TKnooppunt* k : n.KnoopLijst)
    if (k->Naam == "LS-rek Akkerweg") {
      DeselectAllObjects(n);
      k->Selected = true;
      v.SelectedChanged(true, false);
      return k;
    }
  return nullptr;
}

// A collective dialog on everything drawn on the sheet, opened from the ribbon; true when it
// ended with OK. Its change is a text typed for the first text property (or a number where it
// has none), its bad value a text in its first number.
TFamilie Collectief(const char* naam, const char* actie, bool tekst = true, bool getal = true) {
  return {naam,
          [actie](TKardonForm& k, TNetwerkVenster& w) {
            SelectAllOnSheet(*w.Netwerk(), w.ActiveSheet);
            w.SelectedChanged(true, false);
            k.Ververs();
            const size_t sessies = w.UndoSessions.size();
            k.Actie(actie)->trigger();
            return w.UndoSessions.size() > sessies;
          },
          false,
          {},
          [tekst](QWidget* w) { EXPECT_TRUE(tekst ? Collectief(w, false, "ZZ") : Collectief(w, true, "2")); },
          [](QWidget* w) { return Collectief(w, true, "abc"); },
          getal};
}

// A new object placed by a command; true when the command kept it (its dialog ended with OK).
TFamilie Geplaatst(const char* naam, std::function<size_t(TNetwerk&)> aantal,
                   std::function<void(TNetwerkVenster&)> plaats, std::vector<std::string> weigert = {}) {
  return {naam,
          [aantal, plaats](TKardonForm&, TNetwerkVenster& v) {
            const size_t voor = aantal(*v.Netwerk());
            plaats(v);
            return aantal(*v.Netwerk()) > voor;
          },
          true, std::move(weigert)};
}

// The named nodes alone selected, as a person selects where a branch or a field goes.
void Selecteer(TNetwerkVenster& v, std::initializer_list<const char*> namen) {
  TNetwerk& n = *v.Netwerk();
  DeselectAllObjects(n);
  for (const char* naam : namen)
    for (TKnooppunt* k : n.KnoopLijst)
      if (k->Naam == naam) k->Selected = true;
  v.SelectedChanged(true, false);
}

TFamilie Bestaand(const char* naam, std::function<TKardonObject*(TNetwerk&)> object) {
  return {naam, [object](TKardonForm&, TNetwerkVenster& v) {
            TKardonObject* o = object(*v.Netwerk());
            EXPECT_NE(o, nullptr);
            return o && v.EditOneKardonObject(o, Op(o, v.ActiveSheet), true, true);
          }};
}

// A new element on the rack as the ribbon places one; true when it was added.
TFamilie Nieuw(const char* naam, uint8_t soort, std::vector<std::string> weigert = {}) {
  return {naam,
          [soort](TKardonForm&, TNetwerkVenster& v) {
            TKnooppunt* k = KiesRek(v);
            EXPECT_NE(k, nullptr);
            if (!k) return false;
            const size_t voor = k->ElementLijst.size();
            v.MNieuwElement(soort, true);
            return k->ElementLijst.size() > voor;
          },
          true, std::move(weigert)};
}

// A family whose dialog has no numeric edit.
TFamilie ZonderGetal(TFamilie f) {
  f.MetGetal = false;
  return f;
}

// A new one refused with that message for its empty name, which the change gives it.
TFamilie NaamGeweigerd(TFamilie f, const char* melding) {
  f.WeigertMet = {melding};
  f.NaamHeelt = true;
  return f;
}

// A family whose bad value is text typed into the named edit.
TFamilie SlechtIn(TFamilie f, const char* edit, const char* tekst) {
  f.Slecht = [edit, tekst](QWidget* w) {
    auto* e = w->findChild<QLineEdit*>(edit);
    if (!e) return false;
    BringIntoView(e);
    toetsenbord::Typ(e, tekst);
    return true;
  };
  return f;
}

// The first line of the network's text that differs from what it was (empty when none does), so
// that a failure names the change and not the whole network.
std::string Verschil(const std::string& voor, const std::string& na) {
  size_t i = 0;
  while (i < voor.size() && i < na.size() && voor[i] == na[i]) ++i;
  if (i == voor.size() && i == na.size()) return {};
  const size_t begin = na.rfind('\n', i) == std::string::npos ? 0 : na.rfind('\n', i) + 1;
  return na.substr(begin, na.find('\n', i) - begin);
}

// What the user refused stays out of the network: a change, the focus on "Annuleren" (where
// Shift+Tab from the first field takes it) and Enter; and a click on "Annuleren" while an edit
// holds a bad number closes the dialog without a word. A change in the first edit and Enter
// there is stored.
void WatGeweigerdIsBlijftWeg(TKardonForm& f, TNetwerkVenster& v, const TFamilie& fam) {
  const std::string voor = BuildNetworkTextW7_15(v.Net());
  // The network as it was, and not marked changed: the file would be written as it was, and
  // closing asks nothing.
  v.Modified = false;
  const auto zoals = [&](const char* geval) {
    EXPECT_EQ(Verschil(voor, BuildNetworkTextW7_15(v.Net())), "") << geval;
    EXPECT_FALSE(v.Modified) << geval;
    DeselectAllObjects(*v.Netwerk());
  };
  {
    TPersoon persoon({{false, Qt::Key_Return, [&fam](QWidget* w) {
                         fam.Wijzig(w);
                         QPushButton* b = Annuleren(w);
                         if (!b) return;
                         if (fam.ShiftTab) {
                           EXPECT_TRUE(toetsenbord::TerugNaar(b)) << "Shift+Tab reaches no Annuleren";
                         } else {
                           b->setFocus(Qt::BacktabFocusReason);
                         }
                       }}});
    EXPECT_FALSE(fam.Open(f, v));
    EXPECT_TRUE(persoon.Klaar());
    EXPECT_TRUE(persoon.Meldingen.empty()) << persoon.Meldingen.front();
    zoals("Enter op Annuleren");
  }
  {
    bool getal = false, dicht = false;
    TPersoon persoon({{false, 0, [&](QWidget* w) {
                         // Opened again, it does not start where the last showing was left: on
                         // "Annuleren", where Enter would cancel.
                         EXPECT_NE(QApplication::focusWidget(), Annuleren(w)) << "again on Annuleren";
                         getal = fam.Slecht(w);
                         if (QPushButton* b = Annuleren(w)) toetsenbord::Klik(b);
                         dicht = !w->isVisible();
                       }}});
    EXPECT_FALSE(fam.Open(f, v));
    EXPECT_TRUE(persoon.Klaar());
    EXPECT_EQ(getal, fam.MetGetal);
    EXPECT_TRUE(dicht);
    EXPECT_TRUE(persoon.Meldingen.empty()) << persoon.Meldingen.front();
    zoals("klik op Annuleren");
  }
  if (fam.MetGetal) {
    // The bad number said when its edit is left, its box closed, then the click: no second word.
    bool dicht = false;
    TPersoon persoon({{false, Qt::Key_Tab, [&fam](QWidget* w) { fam.Slecht(w); }},
                      {true, Qt::Key_Escape},
                      {false, 0, [&dicht](QWidget* w) {
                         if (QPushButton* b = Annuleren(w)) toetsenbord::Klik(b);
                         dicht = !w->isVisible();
                       }}});
    EXPECT_FALSE(fam.Open(f, v));
    EXPECT_TRUE(persoon.Klaar());
    EXPECT_TRUE(dicht);
    EXPECT_EQ(persoon.Meldingen.size(), 1u) << persoon.Meldingen.back();
    zoals("gemeld, dan klik op Annuleren");
  }
  if ((!fam.WeigertMet.empty() && !fam.NaamHeelt) || !fam.EnterOk) return;
  TPersoon persoon({{false, Qt::Key_Return, fam.Wijzig}});
  EXPECT_TRUE(fam.Open(f, v));
  EXPECT_TRUE(persoon.Klaar());
  EXPECT_TRUE(persoon.Meldingen.empty()) << persoon.Meldingen.front();
  if (fam.SchrijftNetwerk) {
    EXPECT_NE(Verschil(voor, BuildNetworkTextW7_15(v.Net())), "");
    f.Actie("EditUndo")->trigger();
  }
  EXPECT_EQ(Verschil(voor, BuildNetworkTextW7_15(v.Net())), "") << "Enter na een wijziging";
  DeselectAllObjects(*v.Netwerk());
}

// Every family on the example: Escape cancels and leaves the network as it was; Enter runs OK.
void ElkeFamilie(TKardonForm& f, TNetwerkVenster& v, const std::vector<TFamilie>& families) {
  for (const TFamilie& fam : families) {
    SCOPED_TRACE(fam.Naam);
    const std::string voor = BuildNetworkTextW7_15(v.Net());
    {
      // A kept window opens on the page the user left: the name has the focus at its first
      // opening, which an earlier test may have had.
      const QWidgetList vooraf = QApplication::topLevelWidgets();
      TPersoon persoon({{false, Qt::Key_Escape}});
      EXPECT_FALSE(fam.Open(f, v));
      EXPECT_TRUE(persoon.Klaar());
      EXPECT_TRUE(persoon.Meldingen.empty());
      if (fam.NaamFocus && !vooraf.contains(persoon.Venster)) {
        EXPECT_EQ(persoon.Focus, "NaamEdit");
      }
    }
    EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
    if (!fam.EnterOk) {
      WatGeweigerdIsBlijftWeg(f, v, fam);
      continue;
    }
    std::vector<TStap> stappen{{false, Qt::Key_Return, fam.VoorEnter}};
    // A refusal is an error box with only Cancel (one for each fault): Escape closes it, the
    // dialog stays, Escape.
    for (size_t i = 0; i < fam.WeigertMet.size(); ++i) stappen.push_back({true, Qt::Key_Escape});
    if (!fam.WeigertMet.empty()) stappen.push_back({false, Qt::Key_Escape});
    TPersoon persoon(stappen);
    const bool ok = fam.Open(f, v);
    EXPECT_TRUE(persoon.Klaar());
    if (fam.WeigertMet.empty()) {
      EXPECT_TRUE(ok);
      EXPECT_TRUE(persoon.Meldingen.empty()) << persoon.Meldingen.front();
    } else {
      EXPECT_FALSE(ok);
      EXPECT_EQ(persoon.Meldingen, fam.WeigertMet);
      EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
    }
    // What an accepted dialog wrote goes back with one undo.
    if (ok) f.Actie("EditUndo")->trigger();
    DeselectAllObjects(*v.Netwerk());
    ASSERT_EQ(Verschil(voor, BuildNetworkTextW7_15(v.Net())), "");
    WatGeweigerdIsBlijftWeg(f, v, fam);
  }
  v.Modified = false;
}

TEST(Toetsenbord, MessageBoxesAnswerEscapeWithCancelOrNoAndEnterWithOkOrYes) {
  programmaopzet::ZorgVoorApplicatie();
  TQtUserInterface qt(nullptr, nullptr, nullptr);
  TUserInterfaceScope scope(qt);
  const struct {
    TMsgDlgButtons knoppen;
    int toets;
    TModalResult antwoord;
  } gevallen[] = {
      {mbOKCancel, Qt::Key_Escape, mrCancel}, {mbOKCancel, Qt::Key_Return, mrOk},
      {mbYesNo, Qt::Key_Escape, mrNo},        {mbYesNo, Qt::Key_Return, mrYes},
      {mbYesNoCancel, Qt::Key_Escape, mrCancel}, {mbOK, Qt::Key_Escape, mrOk},
      {mbCancel, Qt::Key_Return, mrCancel},
  };
  for (const auto& g : gevallen) {
    TPersoon persoon({{true, g.toets}});
    EXPECT_EQ(UI().MessageDlg("Doorgaan?", TMsgDlgType::mtWarning, g.knoppen), g.antwoord) << g.knoppen << " " << g.toets;
    EXPECT_TRUE(persoon.Klaar());
  }
}

// A list to pick one row from, nothing chosen before ("Rapport kiezen" on a first use): the row
// that looks current is selected, so Enter takes it; Escape takes none.
TEST(Toetsenbord, EnterInAListWithNothingChosenTakesTheFirstRow) {
  programmaopzet::ZorgVoorApplicatie();
  TSelecteerForm lijst;
  TQtUserInterface qt(nullptr, &lijst, nullptr);
  TUserInterfaceScope scope(qt);
  for (const auto& [toets, ok, verwacht] : {std::tuple{int(Qt::Key_Return), true, std::vector<int32_t>{0}},
                                            std::tuple{int(Qt::Key_Escape), false, std::vector<int32_t>{}}}) {
    TPersoon persoon({{false, toets}});
    std::vector<int32_t> gekozen;
    EXPECT_EQ(UI().PickFromList("Rapport kiezen", {"Standaard", "Mijn rapport"}, false, gekozen), ok);
    EXPECT_TRUE(persoon.Klaar());
    if (ok) EXPECT_EQ(gekozen, verwacht);
  }
}

TEST(Toetsenbord, EnterConfirmsAndEscapeCancelsEveryDialogFamilyOfTheLowVoltageExample) {
  programmaopzet::MetVoorbeeldInProgramma("toetsenbord_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    const std::vector<TFamilie> families = {
        Bestaand("knooppunt", [](TNetwerk& n) { return n.KnoopLijst.at(1); }),
        EnterInVeld(Bestaand("kabel", [](TNetwerk& n) { return EersteTak(n, tkKabel); }), "VeldComboBox1"),
        Bestaand("transformator", [](TNetwerk& n) { return EersteTak(n, tkTrafo); }),
        Bestaand("aansluiting", [](TNetwerk& n) { return EersteElement(n, ekAansluiting); }),
        // A cos phi above 1 in the first row of a symmetrical load.
        SlechtIn(Bestaand("belasting", [](TNetwerk& n) { return EersteElement(n, ekBelasting); }), "Rij1Edit2", "2"),
        Bestaand("netvoeding", [](TNetwerk& n) { return EersteElement(n, ekNetvoeding); }),
        ZonderGetal(Bestaand("smeltveiligheid", [](TNetwerk& n) { return EersteSecundair(n, skSmeltVeiligheid); })),
        Nieuw("synchrone generator", ekSyngen, {"Generatortype niet ingevuld."}),
        Nieuw("asynchrone generator", ekASynGen, {"Generatortype niet ingevuld."}),
        Nieuw("asynchrone motor", ekASynMot, {"Motortype niet ingevuld."}),
        EnterInVeld(Nieuw("condensator", ekCondensator), "VeldComboBox"),
        ZonderGetal(Nieuw("nulpuntstransformator", ekNultrafo, {"Type niet ingevuld."})),
        Nieuw("accu", ekAccu),
        Nieuw("PV", ekPV),
        ZonderGetal(Geplaatst(
            "kader", [](TNetwerk& n) { return n.KaderLijst.size(); }, [](TNetwerkVenster& w) { w.MNieuwKader(true); })),
        [] {
          TFamilie legenda = Geplaatst(
              "legenda", [](TNetwerk& n) { return n.LegendaLijst.size(); },
              [](TNetwerkVenster& w) { w.MNieuwLegenda(true); });
          legenda.NaamFocus = false;
          legenda.Wijzig = [](QWidget* w) { toetsenbord::Typ(w->findChild<QLineEdit*>("RijenSpinEdit"), "3"); };
          return legenda;
        }(),
        ZonderGetal(Geplaatst(
            "smoorspoel", [](TNetwerk& n) { return n.TakLijst.size(); },
            [](TNetwerkVenster& w) {
              Selecteer(w, {"LS-rek Akkerweg", "Akkerweg mof 1"});
              w.MNieuwTak(tkSmoorSpoel);
            },
            {"Smoorspoeltype niet ingevuld."})),
        [] {
          // The memo has the focus; Enter there is a new line and Tab a tab.
          TFamilie tekst = Geplaatst(
              "tekst", [](TNetwerk& n) { return n.TekstLijst.size(); }, [](TNetwerkVenster& w) { w.MNieuwTekst(true); });
          tekst.NaamFocus = false;
          tekst.EnterOk = false;
          tekst.ShiftTab = false;
          tekst.Wijzig = [](QWidget* w) {
            auto* memo = w->findChild<QPlainTextEdit*>("TekstMemo");
            ASSERT_NE(memo, nullptr);
            memo->setFocus(Qt::TabFocusReason);
            memo->setPlainText("ZZ");
          };
          return tekst;
        }(),
        // Without a type its taps are not known either: one box asks for the type.
        Geplaatst(
            "speciale transformator", [](TNetwerk& n) { return n.TakLijst.size(); },
            [](TNetwerkVenster& w) {
              Selecteer(w, {"LS-rek Akkerweg", "Akkerweg mof 1"});
              w.MNieuwTak(tkSpecialTrafo);
            },
            {"Transformatortype niet ingevuld."}),
        // A new selection, growth or profile has no name yet.
        NaamGeweigerd(ZonderGetal(Geplaatst(
                          "selectie", [](TNetwerk& n) { return n.SelectieLijst.size(); },
                          [](TNetwerkVenster& w) { w.MNieuwSelectie(); })),
                      "Naam niet ingevuld!"),
        NaamGeweigerd(Geplaatst(
                          "groei", [](TNetwerk& n) { return n.GroeiLijst.size(); },
                          [](TNetwerkVenster& w) { w.MNieuwBelastingGroei(); }),
                      "Naam is leeg."),
        NaamGeweigerd(EnterInVeld(ZonderGetal(Geplaatst(
                                      "profiel", [](TNetwerk& n) { return n.PatroonLijst.size(); },
                                      [](TNetwerkVenster& w) { w.MNieuwPatroon(); })),
                                  "PatroontypeComboBox"),
                      "Naam is leeg."),
        [] {
          // A name changed in the grid of the nodes; every showing starts on OK. Tab walks the
          // grid's cells.
          TFamilie grid = Collectief("bewerkgrid", "EditIndividueelAction");
          grid.ShiftTab = false;
          grid.MetGetal = false;
          grid.Slecht = [](QWidget*) { return false; };
          grid.Wijzig = [](QWidget* w) {
            auto* d = qobject_cast<TEditGridForm*>(w);
            ASSERT_NE(d, nullptr);
            TEditGridModel* m = d->Model(0);
            for (int k = 0; k < m->columnCount({}); ++k)
              if (m->Blad().Kolommen[static_cast<size_t>(k)] && m->Blad().Kolommen[static_cast<size_t>(k)]->Roepnummer == 102)
                EXPECT_TRUE(m->setData(m->index(0, k), "ZZ", Qt::EditRole));
          };
          return grid;
        }(),
        [] {
          // The conductors a trace from the rack follows: OK selects along them, and only the
          // selection changes (taken away again here).
          TFamilie geleiders{"geleiders", [](TKardonForm&, TNetwerkVenster& w) {
                               Selecteer(w, {"LS-rek Akkerweg"});
                               w.MSelecteerTrace(false);
                               size_t n = 0;
                               for (TKnooppunt* k : w.Netwerk()->KnoopLijst) n += k->Selected;
                               DeselectAllObjects(*w.Netwerk());
                               return n > 1;
                             }};
          geleiders.NaamFocus = false;
          geleiders.MetGetal = false;
          geleiders.SchrijftNetwerk = false;
          geleiders.Wijzig = [](QWidget* w) {
            for (QCheckBox* c : w->findChildren<QCheckBox*>())
              if (c->text() == "N") {
                c->setFocus(Qt::TabFocusReason);
                c->click();
              }
          };
          return geleiders;
        }(),
        Collectief("knooppunten collectief", "EditCollectiefKnooppuntAction"),
        Collectief("takken collectief", "EditCollectiefTakAction"),
        Collectief("elementen collectief", "EditCollectiefElementAction"),
        Collectief("beveiligingen collectief", "EditCollectiefSecundairAction", true, false),
        [] {
          // A particular: its characteristic and its value.
          TFamilie objecten = Collectief("objecten collectief", "EditCollectiefObjectAction", true, false);
          objecten.Wijzig = [](QWidget* w) {
            EXPECT_TRUE(Collectief(w, false, "ZZ"));
            toetsenbord::Typ(w->findChild<QLineEdit*>("Bijzonderheid1"), "1");
          };
          return objecten;
        }(),
        Collectief("presentatie collectief", "EditCollectiefPresentatieAction", false),
    };
    ElkeFamilie(f, v, families);
    f.close();
  });
}

TEST(Toetsenbord, EnterConfirmsAndEscapeCancelsTheDialogsOfTheMediumVoltageExample) {
  programmaopzet::MetVoorbeeldInProgramma(
      "toetsenbord_gui_test",
      [](TKardonForm& f, TNetwerkForm& form) {
        TNetwerkVenster& v = form.Venster();
        ElkeFamilie(f, v,
                    {Bestaand("MS-kabel", [](TNetwerk& n) { return EersteTak(n, tkKabel); }),
                     Bestaand("vermogenschakelaar", [](TNetwerk& n) { return EersteSecundair(n, skVermogenSchakelaar); }),
                     ZonderGetal(Bestaand("lastschakelaar",
                                          [](TNetwerk& n) { return EersteSecundair(n, skLastSchakelaar); })),
                     ZonderGetal(Geplaatst(
                         "link", [](TNetwerk& n) { return n.TakLijst.size(); },
                         [](TNetwerkVenster& w) {
                           const TNetwerk& n = *w.Netwerk();
                           Selecteer(w, {n.KnoopLijst.at(0)->Naam.c_str(), n.KnoopLijst.at(1)->Naam.c_str()});
                           w.MNieuwTak(tkLink);
                         })),
                     ZonderGetal(Geplaatst(
                         "meetveld", [](TNetwerk& n) { return n.SecundairLijst.size(); },
                         [](TNetwerkVenster& w) {
                           Selecteer(w, {w.Netwerk()->KnoopLijst.at(0)->Naam.c_str()});
                           w.MNieuwSecundair(skMeetveld);
                         },
                         {"Geen meettransformator(en)."}))});
        f.close();
      },
      "mv-example.wnf");
}

// A warning that OK raises on what the user entered, then Escape: the warning is answered
// Cancel, the dialog stays open, and Escape there leaves the network as it was; Enter on the
// same warning lets OK go on.
TEST(Toetsenbord, EscapeOnAWarningKeepsTheDialogOpenAndTheNetworkAsItWas) {
  programmaopzet::MetVoorbeeldInProgramma("toetsenbord_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    // The machines take a type of the bundled library.
    editortest::LeesVoorbeeldBibliotheek();
    const auto typ = [](const char* veld, const char* tekst) {
      return [veld, tekst](QWidget* w) {
        auto* e = w->findChild<QLineEdit*>(veld);
        ASSERT_NE(e, nullptr) << veld;
        toetsenbord::Typ(e, tekst);
      };
    };
    // A machine with the first type of its list and no power.
    const auto machine = [typ](const char* vermogen) {
      return [typ, vermogen](QWidget* w) {
        auto* type = w->findChild<QComboBox*>("TypeComboBox");
        ASSERT_TRUE(type && type->count() > 0);
        toetsenbord::Kies(type, 0);
        typ(vermogen, "0")(w);
      };
    };
    const struct {
      const char* naam;
      std::function<bool()> open;
      std::function<void(QWidget*)> invoer;
      std::string waarschuwing;
    } gevallen[] = {
        {"aansluiting",
         [&v] {
           TElement* a = EersteElement(*v.Netwerk(), ekAansluiting);
           return v.EditOneKardonObject(a, Op(a, v.ActiveSheet), true, true);
         },
         [](QWidget* w) {
           auto* waarde = w->findChild<QComboBox*>("AansluitwaardeComboBox");
           ASSERT_NE(waarde, nullptr);
           waarde->setFocus();
           waarde->setEditText("1x35A");
         },
         "De aansluitwaarde correspondeert niet met de fasenkeuze."},
        {"asynchrone generator", [&f, &v] { return Nieuw("", ekASynGen).Open(f, v); },
         machine("P"), "P is nul. De generator zal als uitgeschakeld worden beschouwd in de netbelastings-berekening."},
        {"asynchrone motor", [&f, &v] { return Nieuw("", ekASynMot).Open(f, v); },
         machine("Pas"), "Pas is nul. De motor zal als uitgeschakeld worden beschouwd in de netbelastings-berekening."},
    };
    for (const auto& g : gevallen) {
      SCOPED_TRACE(g.naam);
      const std::string voor = BuildNetworkTextW7_15(v.Net());
      {
        TPersoon persoon({{false, Qt::Key_Return, g.invoer}, {true, Qt::Key_Escape}, {false, Qt::Key_Escape}});
        EXPECT_FALSE(g.open());
        EXPECT_TRUE(persoon.Klaar());
        EXPECT_EQ(persoon.Meldingen, std::vector<std::string>{g.waarschuwing});
      }
      EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
      TPersoon persoon({{false, Qt::Key_Return, g.invoer}, {true, Qt::Key_Return}});
      EXPECT_TRUE(g.open());
      EXPECT_TRUE(persoon.Klaar());
      EXPECT_EQ(persoon.Meldingen, std::vector<std::string>{g.waarschuwing});
      EXPECT_NE(BuildNetworkTextW7_15(v.Net()), voor);
      f.Actie("EditUndo")->trigger();
      EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
      DeselectAllObjects(*v.Netwerk());
    }
    v.Modified = false;
    f.close();
  });
}

// Every kind whose dialog refuses OK without a type is placed from the bundled library, as a
// user places it: the first type of its list, a name, Enter. It is stored, and one undo takes
// it away again.
TEST(Toetsenbord, EveryKindThatNeedsATypeIsPlacedFromTheBundledLibrary) {
  programmaopzet::MetVoorbeeldInProgramma("toetsenbord_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    editortest::LeesVoorbeeldBibliotheek();
    const auto tak = [](const char* naam, uint8_t soort) {
      return Geplaatst(naam, [](TNetwerk& n) { return n.TakLijst.size(); }, [soort](TNetwerkVenster& w) {
        Selecteer(w, {"LS-rek Akkerweg", "Akkerweg mof 1"});
        w.MNieuwTak(soort);
      });
    };
    const std::pair<TFamilie, const char*> soorten[] = {
        {Nieuw("synchrone generator", ekSyngen), "TypeComboBox"},
        {Nieuw("asynchrone generator", ekASynGen), "TypeComboBox"},
        {Nieuw("asynchrone motor", ekASynMot), "TypeComboBox"},
        {Nieuw("nulpuntstransformator", ekNultrafo), "TypeComboBox"},
        {tak("speciale transformator", tkSpecialTrafo), "TypeComboBox"},
        {tak("smoorspoel", tkSmoorSpoel), "SmoorspoelTypeComboBox"},
    };
    for (const auto& paar : soorten) {
      const TFamilie& soort = paar.first;
      const char* lijst = paar.second;
      SCOPED_TRACE(soort.Naam);
      const std::string voor = BuildNetworkTextW7_15(v.Net());
      TPersoon persoon({{false, Qt::Key_Return, [lijst](QWidget* w) {
                           auto* type = w->findChild<QComboBox*>(lijst);
                           ASSERT_TRUE(type && type->count() > 0) << "no type in the list";
                           toetsenbord::Kies(type, 0);
                           NieuweNaam(w);
                         }}});
      EXPECT_TRUE(soort.Open(f, v));
      EXPECT_TRUE(persoon.Klaar());
      EXPECT_TRUE(persoon.Meldingen.empty()) << persoon.Meldingen.front();
      EXPECT_NE(BuildNetworkTextW7_15(v.Net()), voor);
      f.Actie("EditUndo")->trigger();
      EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
      DeselectAllObjects(*v.Netwerk());
    }
    v.Modified = false;
    f.close();
  });
}

// The text of the dialog's label that starts so (empty when none does).
std::string LabelMet(QWidget* w, const QString& begin) {
  for (QLabel* l : w->findChildren<QLabel*>())
    if (l->isVisible() && l->text().startsWith(begin)) return l->text().toStdString();
  return {};
}

// The currents above the load dialog's pages come from what its edits accepted: a cos phi of 2,
// refused when its edit is left, leaves them as they were.
TEST(Toetsenbord, TheLoadsCurrentsLeaveARefusedCosPhiOut) {
  programmaopzet::MetVoorbeeldInProgramma("toetsenbord_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    TElement* last = EersteElement(*v.Netwerk(), ekBelasting);
    ASSERT_NE(last, nullptr);
    std::string voor, na;
    TPersoon persoon({{false, Qt::Key_Tab,
                       [&voor](QWidget* w) {
                         voor = LabelMet(w, "IL1: ");
                         toetsenbord::Typ(w->findChild<QLineEdit*>("Rij1Edit2"), "2");
                       }},
                      {true, Qt::Key_Escape},
                      {false, Qt::Key_Escape, [&na](QWidget* w) {
                         na = LabelMet(w, "IL1: ");
                         schermafdruk::Schermafdruk(*w, "belasting_cos_phi_geweigerd");
                       }}});
    EXPECT_FALSE(v.EditOneKardonObject(last, Op(last, v.ActiveSheet), true, true));
    EXPECT_TRUE(persoon.Klaar());
    EXPECT_EQ(persoon.Meldingen, std::vector<std::string>{"cos phi: Waarde te groot. Maximaal 1."});
    EXPECT_NE(voor, "");
    EXPECT_EQ(na, voor);
    DeselectAllObjects(*v.Netwerk());
    v.Modified = false;
    f.close();
  });
}

// A bad value is said once, when the edit is left: not again when its own message takes the
// focus away, and not after Escape closed the dialog.
void EenmaalGezegd(TKardonForm& f, TNetwerkVenster& v, const std::function<bool()>& open,
                   const std::function<void(QWidget*)>& typ, const std::string& melding) {
  const std::string voor = BuildNetworkTextW7_15(v.Net());
  {
    TPersoon persoon({{false, Qt::Key_Tab, typ}, {true, Qt::Key_Escape}, {false, Qt::Key_Escape}});
    EXPECT_FALSE(open());
    EXPECT_TRUE(persoon.Klaar());
    EXPECT_EQ(persoon.Meldingen, std::vector<std::string>{melding});
  }
  // Nothing comes after the dialog closed.
  TPersoon niemand({});
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(niemand.Meldingen.empty());
  EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
  DeselectAllObjects(*v.Netwerk());
  (void)f;
}

TEST(Toetsenbord, ABadValueIsSaidOnceWhenItsEditIsLeft) {
  programmaopzet::MetVoorbeeldInProgramma("toetsenbord_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    EenmaalGezegd(
        f, v, [&f, &v] { return Nieuw("", ekAccu).Open(f, v); },
        [](QWidget* w) { toetsenbord::Typ(w->findChild<QLineEdit*>("P"), "999999"); },
        "P: Waarde te groot. Maximaal 100000.");
    f.close();
  });
  programmaopzet::MetVoorbeeldInProgramma(
      "toetsenbord_gui_test",
      [](TKardonForm& f, TNetwerkForm& form) {
        TNetwerkVenster& v = form.Venster();
        EenmaalGezegd(
            f, v,
            [&v] {
              TKardonObject* s = EersteSecundair(*v.Netwerk(), skVermogenSchakelaar);
              return v.EditOneKardonObject(s, Op(s, v.ActiveSheet), true, true);
            },
            [](QWidget* w) {
              // An own setting of the current protection brings its stages.
              toetsenbord::Kies(w->findChild<QComboBox*>("StroomTypeComboBox"), 1);
              toetsenbord::Typ(w->findChild<QLineEdit*>("I>"), "abc");
            },
            "I>: Ongeldige waarde.");
        f.close();
      },
      "mv-example.wnf");
}

}  // namespace
}  // namespace toetsenbord_gui_test
}  // namespace wexa
