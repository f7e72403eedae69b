// The element and switchgear dialogs in the program: opened through the network window's own
// edit step on the examples' objects, a value typed, OK, one undo taking it back; each pictured
// as the user sees it.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

#include <filesystem>

#include "core/fileformat/saveW715.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "gui/editors/fbelasting.h"
#include "gui/editors/fnetvoeding.h"
#include "gui/network/programmaopzet.h"
#include "gui/schermafdruk.h"
#include "gui/numericedit.h"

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

}  // namespace
}  // namespace wexa
