// The element dialogs in the program: opened through the network window's own edit step on the
// examples' objects, a value typed, OK, one undo taking it back; every element kind's window
// opened once as the ribbon places it on the example's rack, each page pictured as the user
// sees it, the one-phase connections drawn on their phase only.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>

#include <filesystem>

#include "core/editing/selecteren.h"
#include "core/fileformat/saveW715.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/windows/editors/editortest.h"
#include "core/windows/editors/takschema.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/editors/beeldframe.h"
#include "gui/editors/fbelasting.h"
#include "gui/editors/fnetvoeding.h"
#include "gui/editors/frtak.h"
#include "gui/network/programmaopzet.h"
#include "gui/schermafdruk.h"
#include "gui/numericedit.h"
#include "gui/toetsenbord.h"

namespace wexa {
namespace {

template <class T>
T* Eerste(TNetwerk& n, uint8_t soort) {
  for (TKnooppunt* k : n.KnoopLijst)
    for (TElement* e : k->ElementLijst)
      if (GetElementKindCode(e) == soort) return static_cast<T*>(e);
  return nullptr;
}

TKardonObjectPresentatie* Op(TKardonObject* o, const TSheet* blad) {
  for (TKardonObjectPresentatie* p : o->Presentaties)
    if (p->Sheet == blad) return p;
  return nullptr;
}

// The dialog of an object through the window's edit step, with the runner of its form.
template <class F>
bool Bewerk(TNetwerkVenster& v, TKardonObject* o, const std::function<void(F&)>& wat) {
  DialoogUitvoerder<F>() = [&wat](F& d) {
    wat(d);
    d.accept();
    return d.result() == QDialog::Accepted;
  };
  const bool ok = v.EditOneKardonObject(o, Op(o, v.ActiveSheet), true, true);
  DialoogUitvoerder<F>() = nullptr;
  return ok;
}

TEST(ElementdialogenGui, TheSourceOfTheLowVoltageExampleIsEditedAndUndone) {
  programmaopzet::MetVoorbeeldInProgramma("elementdialogen_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    TNetvoeding* bron = Eerste<TNetvoeding>(*v.Netwerk(), ekNetvoeding);
    ASSERT_NE(bron, nullptr);
    const std::string voor = BuildNetworkTextW7_15(v.Net());
    const double umin = bron->Umin;
    EXPECT_TRUE(Bewerk<TNetvoedingForm>(v, bron, [](TNetvoedingForm& d) {
      d.Paginas()->setCurrentIndex(0);
      schermafdruk::Schermafdruk(d, "netvoeding");
      EXPECT_EQ(d.windowTitle(), "Netvoeding");
      d.Logica().Umax.Typ(d.Logica().Umax.Tekst);  // the same text, typed
      d.Logica().Faalfrequentie.Typ("0,2");
    }));
    EXPECT_EQ(bron->Faalfrequentie, 0.2);
    EXPECT_EQ(bron->Umin, umin);
    f.Actie("EditUndo")->trigger();
    EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
    v.Modified = false;
    f.close();
  });
}

// The buttons of a window by their text.
QAbstractButton* Knop(QWidget& w, const char* tekst) {
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
    if (b->text() == QString::fromUtf8(tekst)) return b;
  return nullptr;
}

// Whether the scheme's line of a conductor row is drawn in the picture, seen at the middle of
// the line where no box or label stands.
bool LijnGetekend(const QImage& beeld, const QWidget& venster, const TTakSchema& schema, int rij) {
  const TSchemaMaten& m = schema.Maten();
  const QPoint p = schema.mapTo(&venster, QPoint((m.LijnLinks() + 3 * m.LijnRechts()) / 4, m.Y(rij)));
  const QColor kleur = ToQColor(GeleiderKleur(rij));
  for (int dy = -1; dy <= 1; ++dy)
    if (beeld.pixelColor(p.x(), p.y() + dy) == kleur) return true;
  return false;
}

// A window as its user sees it: every page pictured; no line style offered on "Presentatie"
// (the element dialogs store none); no caption whose control is hidden.
void ElkePaginaGezien(TObjectForm& f, const std::string& naam) {
  for (int i = 0; i < f.Paginas()->count(); ++i) {
    if (!f.Paginas()->isTabVisible(i)) continue;
    f.Paginas()->setCurrentIndex(i);
    schermafdruk::Schermafdruk(f, "element_" + naam + "_" + std::to_string(i));
  }
  for (TBeeldFrame* b : f.findChildren<TBeeldFrame*>()) EXPECT_FALSE(b->StijlComboBox->isVisibleTo(b)) << naam;
  for (QLabel* l : f.findChildren<QLabel*>())
    if (QWidget* veld = l->buddy(); veld && veld->isHidden()) EXPECT_TRUE(l->isHidden()) << naam << " " << l->text().toStdString();
  f.Paginas()->setCurrentIndex(0);
}

// One phase chosen through the window: only that phase and the neutral are drawn, in the
// scheme's content and in its picture.
void EenfaseGetekend(TObjectForm& f, const std::string& naam, int fase) {
  auto* schema = f.findChild<TTakSchema*>();
  ASSERT_NE(schema, nullptr);
  f.Paginas()->setCurrentWidget(schema->parentWidget());
  const QImage beeld = schermafdruk::Schermafdruk(f, "element_" + naam + "_eenfase");
  const TSchemaInhoud inhoud = schema->Inhoud();
  for (int rij = 0; rij < 4; ++rij) {
    const bool verwacht = rij == fase - 1 || rij == 3;
    EXPECT_EQ(inhoud.Rijen[static_cast<size_t>(rij)].Zichtbaar, verwacht) << naam << " row " << rij;
    EXPECT_EQ(LijnGetekend(beeld, f, *schema, rij), verwacht) << naam << " row " << rij;
  }
  EXPECT_FALSE(inhoud.HalfOpen[0]) << naam;
}

TEST(ElementdialogenGui, EveryElementWindowOnTheRackOfTheLowVoltageExample) {
  programmaopzet::MetVoorbeeldInProgramma("elementdialogen_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    editortest::LeesVoorbeeldBibliotheek();
    TNetwerk& n = *v.Netwerk();
    TKnooppunt* rek = nullptr;
    for (TKnooppunt* k : n.KnoopLijst)
      if (k->Naam == "LS-rek Akkerweg") rek = k;
    ASSERT_NE(rek, nullptr);
    const std::string voor = BuildNetworkTextW7_15(v.Net());
    const struct {
      uint8_t soort;
      const char* naam;
      std::function<void(TObjectForm&)> extra;
    } soorten[] = {
        {ekSyngen, "syngen", {}},
        {ekASynGen, "asyngen",
         [](TObjectForm& d) {
           // Three phases only: no neutral, no earthing of the node, though the rack has both.
           const TSchemaInhoud s = d.findChild<TTakSchema*>()->Inhoud();
           EXPECT_FALSE(s.Rijen[3].Zichtbaar || s.Rijen[3].Stubs);
           EXPECT_FALSE(s.Aarding[0].Koppeling || s.Aarding[0].Elektrode || s.Aarding[0].Verbinding);
           EXPECT_EQ(s.ElementLetter, "A");
         }},
        {ekASynMot, "asynmot",
         [](TObjectForm& d) {
           auto* type = d.findChild<QComboBox*>("TypeComboBox");
           ASSERT_TRUE(type && type->count() > 0);
           toetsenbord::Kies(type, 0);
           // A three-phase type: no neutral line, no "Fase" row.
           const TSchemaInhoud s = d.findChild<TTakSchema*>()->Inhoud();
           EXPECT_FALSE(s.Rijen[3].Zichtbaar);
           EXPECT_TRUE(s.Rijen[0].Zichtbaar && s.Rijen[1].Zichtbaar && s.Rijen[2].Zichtbaar);
           EXPECT_FALSE(Knop(d, "L1")->isVisibleTo(&d));
           schermafdruk::Schermafdruk(d, "element_asynmot_type");
         }},
        {ekCondensator, "condensator", {}},
        {ekNultrafo, "nultrafo", {}},
        {ekAccu, "accu",
         [](TObjectForm& d) {
           Knop(d, "Eénfase")->click();
           Knop(d, "L2")->click();
           EenfaseGetekend(d, "accu", 2);
         }},
        {ekPV, "pv",
         [](TObjectForm& d) {
           toetsenbord::Kies(d.findChild<QComboBox*>("SoortComboBox"), 1);
           Knop(d, "L3")->click();
           EenfaseGetekend(d, "pv", 3);
         }},
    };
    for (const auto& s : soorten) {
      SCOPED_TRACE(s.naam);
      bool gezien = false;
      TObjectForm::Uitvoerder() = [&](TObjectForm& d) {
        gezien = true;
        ElkePaginaGezien(d, s.naam);
        if (s.extra) s.extra(d);
        return false;
      };
      DeselectAllObjects(n);
      rek->Selected = true;
      v.SelectedChanged(true, false);
      v.MNieuwElement(s.soort, true);
      TObjectForm::Uitvoerder() = nullptr;
      EXPECT_TRUE(gezien);
    }
    // The kinds the example holds, opened where they stand.
    for (const uint8_t soort : {ekBelasting, ekNetvoeding, ekAansluiting}) {
      TElement* e = Eerste<TElement>(n, soort);
      ASSERT_NE(e, nullptr);
      TObjectForm::Uitvoerder() = [&](TObjectForm& d) {
        ElkePaginaGezien(d, std::to_string(soort));
        return false;
      };
      v.EditOneKardonObject(e, Op(e, v.ActiveSheet), true, true);
      TObjectForm::Uitvoerder() = nullptr;
    }
    // Every window was cancelled: nothing was added or changed.
    DeselectAllObjects(n);
    EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
    v.Modified = false;
    f.close();
  });
}

}  // namespace
}  // namespace wexa
