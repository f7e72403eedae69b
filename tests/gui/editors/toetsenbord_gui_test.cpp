// The object dialogs at the keyboard, in the program on the bundled examples and with its own
// message boxes: Enter is OK and Escape is Cancel in every family of dialogs, the name has the
// focus where the dialog names one, and Escape on a warning that OK raises keeps the dialog
// open with nothing written.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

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
#include "gui/main/fselect1.h"
#include "gui/qtui.h"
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

// A family of dialogs: how it opens (true when it ended with OK), whether its name edit has the
// focus, and what Enter on it untouched brings: OK, or the message its OK pass refuses with.
struct TFamilie {
  const char* Naam;
  std::function<bool(TKardonForm&, TNetwerkVenster&)> Open;
  bool NaamFocus = true;
  std::string WeigertMet = {};
};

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

TFamilie Bestaand(const char* naam, std::function<TKardonObject*(TNetwerk&)> object) {
  return {naam, [object](TKardonForm&, TNetwerkVenster& v) {
            TKardonObject* o = object(*v.Netwerk());
            EXPECT_NE(o, nullptr);
            return o && v.EditOneKardonObject(o, Op(o, v.ActiveSheet), true, true);
          }};
}

// A new element on the rack as the ribbon places one; true when it was added.
TFamilie Nieuw(const char* naam, uint8_t soort, std::string weigert = {}) {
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

// Every family on the example: Escape cancels and leaves the network as it was; Enter runs OK.
void ElkeFamilie(TKardonForm& f, TNetwerkVenster& v, const std::vector<TFamilie>& families) {
  for (const TFamilie& fam : families) {
    SCOPED_TRACE(fam.Naam);
    const std::string voor = BuildNetworkTextW7_15(v.Net());
    {
      TPersoon persoon({{false, Qt::Key_Escape}});
      EXPECT_FALSE(fam.Open(f, v));
      EXPECT_TRUE(persoon.Klaar());
      EXPECT_TRUE(persoon.Meldingen.empty());
      if (fam.NaamFocus) {
        EXPECT_EQ(persoon.Focus, "NaamEdit");
      }
    }
    EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
    std::vector<TStap> stappen{{false, Qt::Key_Return}};
    // A refusal is an error box with only Cancel: Escape closes it, the dialog stays, Escape.
    if (!fam.WeigertMet.empty()) stappen.insert(stappen.end(), {{true, Qt::Key_Escape}, {false, Qt::Key_Escape}});
    TPersoon persoon(stappen);
    const bool ok = fam.Open(f, v);
    EXPECT_TRUE(persoon.Klaar());
    if (fam.WeigertMet.empty()) {
      EXPECT_TRUE(ok);
      EXPECT_TRUE(persoon.Meldingen.empty());
    } else {
      EXPECT_FALSE(ok);
      EXPECT_EQ(persoon.Meldingen, std::vector<std::string>{fam.WeigertMet});
      EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
    }
    // What an accepted dialog wrote goes back with one undo.
    if (ok) f.Actie("EditUndo")->trigger();
    DeselectAllObjects(*v.Netwerk());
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
        Bestaand("kabel", [](TNetwerk& n) { return EersteTak(n, tkKabel); }),
        Bestaand("transformator", [](TNetwerk& n) { return EersteTak(n, tkTrafo); }),
        Bestaand("aansluiting", [](TNetwerk& n) { return EersteElement(n, ekAansluiting); }),
        Bestaand("belasting", [](TNetwerk& n) { return EersteElement(n, ekBelasting); }),
        Bestaand("netvoeding", [](TNetwerk& n) { return EersteElement(n, ekNetvoeding); }),
        Bestaand("smeltveiligheid", [](TNetwerk& n) { return EersteSecundair(n, skSmeltVeiligheid); }),
        Nieuw("synchrone generator", ekSyngen, "Generatortype niet ingevuld."),
        Nieuw("asynchrone generator", ekASynGen, "Generatortype niet ingevuld."),
        Nieuw("asynchrone motor", ekASynMot, "Motortype niet ingevuld."),
        Nieuw("condensator", ekCondensator),
        Nieuw("nulpuntstransformator", ekNultrafo, "Type niet ingevuld."),
        Nieuw("accu", ekAccu),
        Nieuw("PV", ekPV),
        {"knooppunten collectief",
         [](TKardonForm& k, TNetwerkVenster& w) {
           SelectAllOnSheet(*w.Netwerk(), w.ActiveSheet);
           w.SelectedChanged(true, false);
           k.Ververs();
           const size_t sessies = w.UndoSessions.size();
           k.Actie("EditCollectiefKnooppuntAction")->trigger();
           return w.UndoSessions.size() > sessies;
         },
         false},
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
                     Bestaand("lastschakelaar", [](TNetwerk& n) { return EersteSecundair(n, skLastSchakelaar); })});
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
      // Whether OK, let through, can store what was entered (the bundled library's generator
      // types carry no p-cos curve, which the check refuses).
      bool opgeslagen = true;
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
         machine("P"), "P is nul. De generator zal als uitgeschakeld worden beschouwd in de netbelastings-berekening.",
         false},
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
      if (!g.opgeslagen) continue;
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
