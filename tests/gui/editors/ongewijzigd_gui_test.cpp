// Every object of this subsystem's kinds opened in its dialog window through the network
// window's dispatcher: OK on what it shows leaves the object and the saved file as they were,
// and so does Cancel after edits everywhere. Pictures of the windows of the round-trip network.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include <functional>
#include <map>
#include <vector>
#include <string>

#include "core/fileformat/netwerkvergelijk.h"
#include "core/fileformat/saveW715.h"
#include "core/fileformat/testnetwerk_takken.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/annotaties.h"
#include "editorsgui.h"
#include "gui/editors/fkader.h"
#include "gui/editors/flegenda.h"
#include "gui/editors/flink.h"
#include "gui/editors/fselectie.h"
#include "gui/editors/fsmoorspoel.h"
#include "gui/editors/fbijzondertrafo.h"
#include "gui/editors/ftekst.h"
#include "gui/editors/objectdialogen.h"
#include "gui/objectdialoogtest.h"

namespace wexa {
namespace ongewijzigd_gui_test {
namespace {

using editorsgui::ElkePagina;
using editorsgui::TVoorbeeldNet;

[[maybe_unused]] ::testing::Environment* const omgeving =
    ::testing::AddGlobalTestEnvironment(new editorsgui::TOmgeving);

class Ongewijzigd : public ::testing::Test {
 protected:
  void SetUp() override {
    // A check's message (a name with a quote in the round-trip network) is answered as nobody
    // would: the OK is refused, and the object must then be as it was all the same.
    ui.Strict = false;
  }
  void TearDown() override { TObjectForm::Uitvoerder() = nullptr; }
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

// The objects the dialogs of this subsystem edit, with their first presentation.
void ElkObject(TNetwerk& n, const std::function<void(TKardonObject&, TKardonObjectPresentatie*)>& doe) {
  const auto eerste = [](TKardonObject& o) { return o.Presentaties.empty() ? nullptr : o.Presentaties[0]; };
  for (TKnooppunt* k : n.KnoopLijst) {
    doe(*k, eerste(*k));
    for (TElement* e : k->ElementLijst)
      if (GetElementKindCode(e) == ekAansluiting) doe(*e, eerste(*e));
  }
  for (TTak* t : n.TakLijst) doe(*t, eerste(*t));
  for (TTekst* t : n.TekstLijst) doe(*t, eerste(*t));
  for (TKader* k : n.KaderLijst) doe(*k, eerste(*k));
  for (TLegenda* l : n.LegendaLijst) doe(*l, eerste(*l));
}

// Fields the dialogs may recompute without changing the network: the supply order that the
// medium-voltage cable dialog determines (not stored), and the picture loaded for a frame.
const std::vector<std::string> kAfgeleid = {".Picture", "VoedingsgroepInt", "Volgnummer", "LijstIndex", "VolgVia"};
// The fields of one object alone (its presentations by name), so that each dialog is checked
// without recording the whole network for every object.
fileformat_test::TFieldRecord RecordObject(TKardonObject& o) {
  fileformat_test::TFieldRecord out;
  std::map<const void*, std::string> presentaties;
  fileformat_test::CollectPresentationNames(o, presentaties);
  fileformat_test::WithConcreteObject(o, [&](auto& x) {
    fileformat_test::NetworkRecorder r{&out, "", &presentaties};
    model_testfields::ForEachField(x, r);
  });
  return out;
}

bool MSKabel(const TKardonObject& o) {
  return GetObjectKindCode(&o) == okTak && GetBranchKindCode(static_cast<const TTak*>(&o)) == tkKabel &&
         static_cast<const TTak&>(o).FirstKnoop && !IsLowVoltageNode(static_cast<const TTak&>(o).FirstKnoop);
}

// The first OK on every branch (and house connection) makes the repairs its dialog names: the
// line style of the presentation 0, the one tap position of a special transformer for all three phases, and a
// medium-voltage cable drawn from its load side turned round (which has a test of its own).
// Nothing else of a branch may change.
void HerstelTakken(TNetwerk& n) {
  objectdialoogtest::TBevestigAlles ok;
  // Every element dialog draws its presentation's line solid.
  for (TKnooppunt* k : n.KnoopLijst)
    for (TElement* e : k->ElementLijst)
      for (TKardonObjectPresentatie* p : e->Presentaties)
        if (GetElementKindCode(e) == ekAansluiting) static_cast<TElementPresentatie*>(p)->Stijl = 0;
  const std::vector<std::string> genoemd = {".Picture", "VoedingsgroepInt", "Volgnummer", "LijstIndex", "VolgVia",
                                            "Presentaties[0].Stijl", "Trapstand_b", "Trapstand_c"};
  for (TTak* t : n.TakLijst) {
    SCOPED_TRACE(GetObjectReferenceCode(t));
    const fileformat_test::TFieldRecord voor = RecordObject(*t);
    BewerkObject(nullptr, n, *t, t->Presentaties.empty() ? nullptr : t->Presentaties[0], true);
    if (!MSKabel(*t)) EXPECT_THAT(fileformat_test::RecordDifferences(voor, RecordObject(*t), genoemd), ::testing::IsEmpty());
  }
}

// Opens every object, answered by the runner, once with and once without its presentation;
// nothing of the object may differ afterwards, nor anything of the network or its file once
// every object was opened.
void OpenElkObject(TNetwerk& n, const std::function<bool(TObjectForm&)>& antwoord) {
  const fileformat_test::TFieldRecord voor = fileformat_test::RecordNetwork(n);
  const std::string bestand = BuildNetworkTextW7_15(n);
  TObjectForm::Uitvoerder() = antwoord;
  ElkObject(n, [&](TKardonObject& o, TKardonObjectPresentatie* p) {
    SCOPED_TRACE(GetObjectReferenceCode(&o));
    const fileformat_test::TFieldRecord objectVoor = RecordObject(o);
    BewerkObject(nullptr, n, o, p, true);
    if (p) BewerkObject(nullptr, n, o, nullptr, true);
    EXPECT_THAT(fileformat_test::RecordDifferences(objectVoor, RecordObject(o), kAfgeleid), ::testing::IsEmpty());
  });
  // The stored selections, with nothing selected in the drawing.
  for (TSelectie* s : n.SelectieLijst) {
    const TSelectie niets;
    TSelectieForm::Bewerk(*s, niets, niets, false, true);
  }
  TObjectForm::Uitvoerder() = nullptr;
  EXPECT_THAT(fileformat_test::RecordDifferences(voor, fileformat_test::RecordNetwork(n), kAfgeleid),
              ::testing::IsEmpty());
  EXPECT_EQ(fileformat_test::FirstDifferentLine(bestand, BuildNetworkTextW7_15(n)), "");
}

// Cancel after typing into every edit and clicking every box of every page.
bool WijzigEnAnnuleer(TObjectForm& f) {
  for (QLineEdit* e : f.findChildren<QLineEdit*>())
    if (e->isEnabled() && !e->isReadOnly()) objectdialoogtest::Typ(e, "7");
  for (QCheckBox* c : f.findChildren<QCheckBox*>())
    if (c->isEnabled()) c->click();
  f.reject();
  return false;
}

TEST_F(Ongewijzigd, OkOrCancelOnEveryObjectOfTheRoundTripNetworkLeavesItAsItWas) {
  fileformat_test::TObjectRoundTripNetwork rond;
  HerstelTakken(rond.t->net);
  OpenElkObject(rond.t->net, objectdialoogtest::BevestigOngewijzigd);
  OpenElkObject(rond.t->net, WijzigEnAnnuleer);
}

TEST_F(Ongewijzigd, OkOrCancelOnEveryObjectOfTheExamplesLeavesThemAsTheyWere) {
  for (const char* voorbeeld : {"lv-example.wnf", "mv-example.wnf"}) {
    SCOPED_TRACE(voorbeeld);
    TVoorbeeldNet net(voorbeeld);
    ASSERT_TRUE(net.geopend);
    HerstelTakken(*net.n);
    OpenElkObject(*net.n, objectdialoogtest::BevestigOngewijzigd);
    OpenElkObject(*net.n, WijzigEnAnnuleer);
  }
}

TEST_F(Ongewijzigd, TheWindowsOfTheRoundTripNetwork) {
  fileformat_test::TObjectRoundTripNetwork rond;
  TNetwerk& n = rond.t->net;
  const fileformat_test::TRoundTripObjects& o = rond.objects;
  const auto pres = [](TKardonObject* x) { return static_cast<TTakPresentatie*>(x->Presentaties.at(0)); };
  TLinkForm& link = EnkelDialoog<TLinkForm>();
  link.Vul(*o.link, pres(o.link), n, true);
  ElkePagina(link, "link", QSize(640, 520));
  TSmoorspoelForm& spoel = EnkelDialoog<TSmoorspoelForm>();
  spoel.Vul(*o.coil, pres(o.coil), n, true);
  ElkePagina(spoel, "smoorspoel", QSize(600, 480));
  TSpecialTrafoForm& special = EnkelDialoog<TSpecialTrafoForm>();
  special.Vul(*o.specialTransformer, pres(o.specialTransformer), n, true);
  ElkePagina(special, "specialtrafo", QSize(680, 560));

  TLegenda* legenda = n.LegendaLijst.at(0);
  TLegendaForm& lf = EnkelDialoog<TLegendaForm>();
  lf.Setup(*legenda, static_cast<TLegendaPresentatie*>(legenda->Presentaties.at(0)), n);
  // The cells in their places, the first with both of its lines.
  ASSERT_EQ(lf.CelGrid()->rowCount(), 3);
  ASSERT_EQ(lf.CelGrid()->columnCount(), 2);
  EXPECT_EQ(lf.CelGrid()->item(0, 0)->text(), "Legenda\nmet twee regels");
  ElkePagina(lf, "legenda", QSize(520, 440));
  TTekst* tekst = n.TekstLijst.at(0);
  TTekstForm& tf = EnkelDialoog<TTekstForm>();
  tf.SetUp(*tekst, static_cast<TTekstPresentatie*>(tekst->Presentaties.at(0)), n);
  ElkePagina(tf, "tekst", QSize(420, 360));
  TKader* kader = n.KaderLijst.at(0);
  TKaderForm& kf = EnkelDialoog<TKaderForm>();
  kf.Setup(*kader, static_cast<TKaderPresentatie*>(kader->Presentaties.at(0)), n);
  EXPECT_TRUE(kf.Paginas()->isTabVisible(1));  // its geo points
  ElkePagina(kf, "kader", QSize(480, 440));

  // A stored selection with the objects it holds listed by name, the name edit in front.
  TSelectie* selectie = n.SelectieLijst.at(0);
  TSelectie leeg;
  TSelectieForm& sf = EnkelDialoog<TSelectieForm>();
  sf.Setup(*selectie, leeg, leeg, false, true);
  EXPECT_EQ(sf.findChild<QLineEdit*>("NaamEdit")->text().toStdString(), selectie->Naam);
  EXPECT_EQ(sf.ObjectenListBox()->count(), static_cast<int>(selectie->KardonObjecten.size()));
  ElkePagina(sf, "selectie", QSize(420, 340));
}

}  // namespace
}  // namespace ongewijzigd_gui_test
}  // namespace wexa
