// The collective branch and appearance dialogs: what each ticked property writes on which
// branch kind or presentation, what the branch check refuses, the node symbol's re-laying
// and the element length, and one undo taking it all back.
#include "core/drawing/symboolgeometrie.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/options.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/windows/editors/fmeditbeeld.h"
#include "core/windows/editors/fmedittak.h"
#include "editorsopzet.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa::editors_test {
namespace {

// Checks what the collective branch and appearance dialogs write, each test working on a small
// network built for it. TakCollectief opens a dialog in a fresh undo session, and BeeldCollectief
// builds on it with the appearance dialog as a member and a session for presentations. Tests tick
// rows, press OK and then compare the branches or drawings, the selection and the number of undo
// records; several also undo the session and look for the old values. This lookup turns a choice's
// text into the index that Kies takes and gives -1 when the text is not in the list.
int32_t PositieVanTekst(const std::vector<TKeuzeItem>& items, const std::string& tekst) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Tekst == tekst) return static_cast<int32_t>(i);
  return -1;
}

// Shared by the branch and the appearance tests. Open must come before Snapshots, which reads the
// front session and would have none to read in an empty list.
class TakCollectief : public EditorsTest {
 protected:
  // The kind of session depends on the dialog: objects by default, presentations when
  // BeeldCollectief passes its own action. Clearing first means that an undo reaches back no
  // further than the last Open.
  void Open(TCollectiefDialoog& d, TNetwerk& net, TSheet* sheet, TUndoAction actie = uaEditKardonObject) {
    undo.clear();
    BeginUndoSession(undo, actie, "Bewerken", net, nullptr, nullptr);
    d.Setup(net, sheet, 0, undo, &meldingen);
    d.Toon();
  }
  // Looks at top-level pages alone, those without a parent. A caption that is not found counts as
  // a failure of the test, so a renamed page cannot pass for a hidden one.
  static bool PaginaZichtbaar(TCollectiefDialoog& d, const char* caption) {
    for (const TPagina& p : d.Paginas())
      if (p.Ouder < 0 && p.Caption == caption) return p.Zichtbaar;
    ADD_FAILURE() << caption;
    return false;
  }
  size_t Snapshots() const { return undo.front()->UndoObjects.size(); }
  TStringList meldingen;
};

TEST_F(TakCollectief, CableRowsWriteEveryPartAndItemAndOnlyWhatMatches) {
  TKleinNet k;
  TKnooppunt* a = k.Knoop("A", 0.4);
  TKnooppunt* b = k.Knoop("B", 0.4);
  TKnooppunt* mv1 = k.Knoop("MV1", 10);
  TKnooppunt* mv2 = k.Knoop("MV2", 10);
  auto* kabel = k.Tak<TKabel>(tkKabel, a, b);
  // The data check holds a cable to one part.
  AddCablePart(kabel, false)->Kabeltype->Naam = "Oud";
  auto* leeg = k.Tak<TKabel>(tkKabel, b, a);  // no loads along it
  // A different type name from the other two cables, so that the old-type filter further on has
  // something to leave out.
  AddCablePart(leeg, false)->Kabeltype->Naam = "Ander";
  auto* mv = k.Tak<TKabel>(tkKabel, mv1, mv2);
  // The same type name as the first cable but between 10 kV nodes: if it stays as it is later on,
  // that is due to the voltage and not to the name.
  AddCablePart(mv, false)->Kabeltype->Naam = "Oud";
  auto* trafo = k.Tak<TTrafo>(tkTrafo, mv1, a);
  // The first cable alone gets a load and a charging point, which makes it the one target for the
  // rows about these.
  kabel->Belastingen.push_back(CreateCableLoad());
  kabel->Laadpunten.push_back(CreateCableChargePoint());
  k.AllesGeselecteerd();

  TMultipleTakEditForm d;
  Open(d, k.net, k.blad);
  EXPECT_TRUE(PaginaZichtbaar(d, "Kabel"));
  EXPECT_TRUE(PaginaZichtbaar(d, "Transformator"));
  EXPECT_FALSE(PaginaZichtbaar(d, "Link"));
  EXPECT_FALSE(PaginaZichtbaar(d, "Smoorspoel"));

  // The length reaches every cable; the simultaneity only a cable with loads.
  d.Vink("KabelLengte");
  d.ZetGetal("KabelLengte", 250);
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(meldingen.Count(), 0) << meldingen.Text();
  EXPECT_EQ(kabel->Kabeldelen[0]->Lengte, 250);
  EXPECT_EQ(mv->Kabeldelen[0]->Lengte, 250);
  EXPECT_FALSE(trafo->Selected);
  // Three cables were written and recorded. The transformer has no cable length, so it gets no
  // record and loses its selection.
  EXPECT_EQ(Snapshots(), 3u);
  EXPECT_EQ(leeg->Kabeldelen[0]->Lengte, 250);

  SelectAllOnSheet(k.net, k.blad);
  Open(d, k.net, k.blad);
  d.Vink("Gelijktijdigheid");
  d.ZetGetal("Gelijktijdigheid", 0.6);
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(kabel->Belastingen[0]->G, 0.6);
  EXPECT_TRUE(kabel->Selected);
  // Cables without loads have nowhere to put a simultaneity: they count as not edited and are
  // deselected.
  EXPECT_FALSE(leeg->Selected || mv->Selected);
  EXPECT_EQ(Snapshots(), 1u);

  // A type with the old-type filter: only the parts of that type, and no medium-voltage cable.
  ASSERT_FALSE(d.Rij("Kabeltype").Velden[0].Items.empty());
  SelectAllOnSheet(k.net, k.blad);
  Open(d, k.net, k.blad);
  d.Vink("Kabeltype");
  // Field 1 is the old type to look for, field 0 the new type to write.
  const std::vector<TKeuzeItem>& oud = d.Rij("Kabeltype").Velden[1].Items;
  // The empty entry, "Ander" and "Oud". The medium-voltage cable's type adds no entry of its own.
  ASSERT_EQ(oud.size(), 3u);  // empty, then the named types of the low-voltage cables, sorted
  EXPECT_EQ(oud[1].Tekst, "Ander");
  EXPECT_EQ(oud[0].Tekst, "");
  // Copied as text before OK, to compare with the cable afterwards; entry 0 of the new types is
  // the one chosen on the next line.
  const std::string nieuw = d.Rij("Kabeltype").Velden[0].Items[0].Tekst;
  d.Kies("Kabeltype", 0, 0);
  d.Kies("Kabeltype", PositieVanTekst(oud, "Oud"), 1);
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(kabel->Kabeldelen[0]->Kabeltype->Naam, nieuw);
  EXPECT_EQ(leeg->Kabeldelen[0]->Kabeltype->Naam, "Ander");
  EXPECT_FALSE(leeg->Selected);
  // It matches the filter by name, yet keeps its type because the row is for low-voltage cables.
  EXPECT_EQ(mv->Kabeldelen[0]->Kabeltype->Naam, "Oud");
  EXPECT_FALSE(mv->Selected);

  // Charging points: the power in MW clears the class, the class clears the power.
  struct TGeval {
    bool vermogen, klasse;
    double p;
    int32_t v;
  };
  // A power of 11 is typed in kW and stored as 0.011 MW, with the class set to 0. Choosing entry 2
  // stores class 854 and sets the power to 0. With both rows ticked the class wins.
  for (const TGeval g : {TGeval{true, false, 0.011, 0}, {false, true, 0, 854}, {true, true, 0, 854}}) {
    // Both fields start filled and different from the expected results, so each case also proves
    // that the other field is cleared and nothing is left from the case before.
    kabel->Laadpunten[0]->V = 770;
    kabel->Laadpunten[0]->P = 0.5;
    SelectAllOnSheet(k.net, k.blad);
    Open(d, k.net, k.blad);
    if (g.vermogen) {
      d.Vink("LaadpuntP");
      d.ZetGetal("LaadpuntP", 11);
    }
    if (g.klasse) {
      d.Vink("LaadpuntType");
      d.Kies("LaadpuntType", 2);
    }
    ASSERT_TRUE(d.OK());
    EXPECT_DOUBLE_EQ(kabel->Laadpunten[0]->P, g.p);
    EXPECT_EQ(kabel->Laadpunten[0]->V, g.v);
  }
}

TEST_F(TakCollectief, TheTapIsBoundAndABranchItsCheckRefusesIsRestoredWhole) {
  TKleinNet k;
  TKnooppunt* mv = k.Knoop("MV", 10);
  TKnooppunt* ls = k.Knoop("LS", 0.4);
  auto* t1 = k.Tak<TTrafo>(tkTrafo, mv, ls);
  auto* t2 = k.Tak<TTrafo>(tkTrafo, mv, k.Knoop("LS2", 0.4));
  ASSERT_FALSE(TransformerTypes.empty());
  // Both transformers get the same type from the list and then their own tap limits: -2 to 2 for
  // the first, -2 to 5 for the second. A tap of 4 therefore fits one and not the other.
  for (TTrafo* t : {t1, t2}) {
    CopyTransformerType(*TransformerTypes.front(), *t->TrafoType);
    t->TrafoType->Tapmin = -2;
    t->TrafoType->Tapmax = 2;
  }
  t2->TrafoType->Tapmax = 5;
  k.AllesGeselecteerd();
  TMultipleTakEditForm d;
  // These values are refused by the dialog's own row, before any transformer is looked at, which
  // is why no record is made. A tap that merely exceeds one transformer's type gets past this and
  // is judged per branch.
  for (const int32_t buiten : {31, -31}) {
    Open(d, k.net, k.blad);
    d.Vink("TrafoTapstand");
    d.ZetGetal("TrafoTapstand", buiten);
    ui.AnswerMessage(mrCancel);
    EXPECT_FALSE(d.OK());
    EXPECT_EQ(d.FoutRij, d.Index("TrafoTapstand"));
  }
  EXPECT_EQ(Snapshots(), 0u);

  // Tap 4 with resistance 3: the first transformer's type stops at 2, so it keeps both.
  Open(d, k.net, k.blad);
  d.Vink("TrafoTapstand");
  d.ZetGetal("TrafoTapstand", 4);
  d.Vink("TrafoRa");
  d.ZetGetal("TrafoRa", 3);
  d.Vink("TakNaam");
  d.ZetTekst("TakNaam", "T");
  // True although the first transformer is refused: the second one could be changed, and the
  // refusal is reported as a message line.
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(t1->Trapstand, 0);
  // Resistance and name were acceptable in themselves, but a branch is restored as a whole, so
  // neither is kept when the tap fails.
  EXPECT_EQ(t1->Ra, 0);
  EXPECT_EQ(t1->Naam, "");
  EXPECT_FALSE(t1->Selected);
  EXPECT_EQ(t2->Trapstand, 4);
  EXPECT_EQ(t2->Ra, 3);
  EXPECT_TRUE(t2->Selected);
  EXPECT_EQ(meldingen.Count(), 1) << meldingen.Text();
  EXPECT_THAT(meldingen.Text(), testing::HasSubstr(Vertaal("Trapstand")));
  // Just the second transformer: the record of the restored one does not stay in the session.
  EXPECT_EQ(Snapshots(), 1u);
  TUndoList redo;
  UndoLastSession(undo, 0, k.net, k.blad, 0, redo);
  EXPECT_EQ(t2->Trapstand, 0);
  EXPECT_EQ(t2->Naam, "");
}

class BeeldCollectief : public TakCollectief {
 protected:
  // Hides the inherited Open, hence the qualified call. The action for presentations matches what
  // this dialog records; the default would start a session for objects.
  void Open(TKleinNet& k) { TakCollectief::Open(d, k.net, k.blad, uaEditPresentatie); }
  // Takes the first presentation and casts it without a check, so the node must have been drawn
  // already. The overload below asks the same of an element.
  static TKnooppuntPresentatie& P(TKnooppunt* n) { return *static_cast<TKnooppuntPresentatie*>(n->Presentaties.front()); }
  static TElementPresentatie& P(TElement* e) { return *static_cast<TElementPresentatie*>(e->Presentaties.front()); }
  TMultipleBeeldEditForm d;
};

// A font is stored between apostrophes: one typed with an apostrophe is refused as a node's
// name with one is, and no presentation changes.
TEST_F(BeeldCollectief, AFontWithAnApostropheIsRefused) {
  TKleinNet k;
  TKnooppunt* a = k.Knoop("A", 0.4);
  k.AllesGeselecteerd();
  Open(k);
  d.Vink("Lettertype");
  d.ZetTekst("Lettertype", "Ar'ial");
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(d.OK());
  EXPECT_EQ(ui.Asked.back().Text, "Lettertype bevat quote(s).");
  // The dialog marks the font row and keeps it ticked, so typing another font is all the second OK
  // needs.
  EXPECT_EQ(d.FoutRij, d.Index("Lettertype"));
  EXPECT_EQ(P(a).Lettertype, "Arial");
  d.ZetTekst("Lettertype", "Verdana");
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(P(a).Lettertype, "Verdana");
}

TEST_F(BeeldCollectief, SizesAboveFiveAreForNodesAndOtherSheetsNeedOpAlleBladen) {
  TKleinNet k;
  TKnooppunt* a = k.Knoop("A", 0.4);
  TKnooppunt* b = k.Knoop("B", 0.4);
  auto* kabel = k.Tak<TKabel>(tkKabel, a, b);
  // The cable drawn on a second sheet too.
  TSheet* ander = CreateSheet(&k.net);
  k.net.SheetLijst.push_back(ander);
  // This becomes Presentaties[1] of the cable, the one that should change only when "Op alle
  // bladen" is on.
  TTakPresentatie* daar = AddBranchPresentation(kabel, ander);
  auto* last = k.Element<TBelasting>(a, ekBelasting);
  k.AllesGeselecteerd();
  for (const bool alle : {false, true}) {
    daar->Visible = true;
    SelectAllOnSheet(k.net, k.blad);
    // Selects the cable itself in each round; its drawing on the other sheet then hangs on the
    // option alone.
    kabel->Selected = true;
    Open(k);
    d.AlleBladen = alle;
    d.Vink("Grootte");
    d.ZetGetal("Grootte", 8);
    d.Vink("Dikte");
    d.ZetGetal("Dikte", 9);
    d.Vink("Kleur");
    d.ZetKleur(d.Index("Kleur"), 0, 0x0000FF);
    ASSERT_TRUE(d.OK());
    EXPECT_EQ(P(a).Grootte, 8);
    EXPECT_EQ(P(a).Dikte, 9);
    // The typed 8 and 9 are kept for the node, but brought back to 5 for the load, both in size
    // and in thickness.
    EXPECT_EQ(P(last).Grootte, 5);
    EXPECT_EQ(P(last).Dikte, 5);
    EXPECT_EQ(kabel->Presentaties[0]->Kleur, 0x0000FFu);
    EXPECT_EQ(kabel->Presentaties[1]->Kleur, alle ? 0x0000FFu : 0u);
    // Records count presentations and not objects: two nodes, the cable on this sheet and the load
    // make 4, and the cable's second drawing makes 5.
    EXPECT_EQ(Snapshots(), alle ? 5u : 4u);
    TUndoList redo;
    // Undoing here also resets the network for the second round, which would otherwise begin with
    // the values just written.
    UndoLastSession(undo, 0, k.net, k.blad, 0, redo);
    EXPECT_EQ(P(a).Grootte, 1);
    EXPECT_EQ(kabel->Presentaties[1]->Kleur, 0u);
  }
}

TEST_F(BeeldCollectief, ARailSymbolLaysOutWhatHangsAtTheNode) {
  TKleinNet k;
  TKnooppunt* a = k.Knoop("A", 0.4);
  TKnooppunt* b = k.Knoop("B", 0.4);
  auto* kabel = k.Tak<TKabel>(tkKabel, a, b);
  auto* last = k.Element<TBelasting>(a, ekBelasting);
  P(a).Symbool = P(b).Symbool = ksDichteCirkel;
  P(a).Grootte = 3;
  P(last).X = P(a).X;
  // Puts the load straight in line with the node and 200 away, beyond the end of the rail that the
  // node gets later.
  P(last).Y = P(a).Y + 200;
  k.AllesGeselecteerd();

  // Circle to square: nothing re-laid, yet every target node selected.
  Open(k);
  d.Vink("KnooppuntSymbool");
  d.Kies("KnooppuntSymbool", ksDichtVierkant);
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(P(a).Symbool, ksDichtVierkant);
  EXPECT_TRUE(a->Selected && b->Selected);
  // Cable and load are left unselected for the next round. When they are moved there, it is
  // because they hang at a target node and not because they were selected.
  EXPECT_FALSE(kabel->Selected);
  EXPECT_FALSE(last->Selected);

  // Square (size 3) to a vertical rail: size 4, the element onto the rail's stretch, the
  // cable re-laid and selected.
  Open(k);
  d.Vink("KnooppuntSymbool");
  d.Kies("KnooppuntSymbool", ksVerticaal);
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(P(a).Grootte, 4);
  // The stretch of the rail where something may connect. The load stood beyond it and is brought
  // to its far end; max is taken so that the order of the two ends does not matter.
  TSegment s;
  GetNodeConnectionRange(P(a), s);
  EXPECT_EQ(P(last).Y, std::max(s.Y1, s.Y2));
  EXPECT_TRUE(kabel->Selected && last->Selected);

  // Vertical to horizontal: a quarter turn about the node.
  const int32_t dx = P(last).X - P(a).X, dy = P(last).Y - P(a).Y;
  Open(k);
  d.Vink("KnooppuntSymbool");
  d.Kies("KnooppuntSymbool", ksHorizontaal);
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(P(last).X - P(a).X, dy);
  EXPECT_EQ(P(last).Y - P(a).Y, -dx);
  TUndoList redo;
  // Goes back one step, to the vertical rail and not to the square, since each Open dropped the
  // session before it. The load returns along with the symbol.
  UndoLastSession(undo, 0, k.net, k.blad, 0, redo);
  EXPECT_EQ(P(a).Symbool, ksVerticaal);
  EXPECT_EQ(P(last).X - P(a).X, dx);
}

TEST_F(BeeldCollectief, TheElementLengthCountsFromTheConnectionPoint) {
  struct TGeval {
    TKnooppuntSymbool symbool;
    int32_t afstand;
  };
  // Length 3 gives a distance of 60 at the vertical rail and 80 at the circle, both with node size
  // 2: the distance to the connection point depends on the symbol.
  for (const TGeval g : {TGeval{ksDichteCirkel, 80}, {ksVerticaal, 60}}) {
    TKleinNet k;
    TKnooppunt* a = k.Knoop("A", 0.4);
    auto* last = k.Element<TBelasting>(a, ekBelasting);
    P(a).Symbool = g.symbool;
    P(a).Grootte = 2;
    TPoint c;
    P(last).X = P(a).X;
    P(last).Y = P(a).Y + 300;
    // Asks for the connection point first and places the load at the same X, so that the line runs
    // straight and the length shows in Y alone.
    GetElementConnectionPoint(*last, P(last), c);
    P(last).X = c.X;
    k.AllesGeselecteerd();
    Open(k);
    d.Vink("ElementLengte");
    d.ZetGetal("ElementLengte", 3);
    ASSERT_TRUE(d.OK());
    // Asked again, because the point is worked out from the load's position, which has just
    // changed.
    GetElementConnectionPoint(*last, P(last), c);
    EXPECT_EQ(P(last).Y - c.Y, g.afstand);
    EXPECT_EQ(P(last).X, c.X);
  }
}

TEST_F(BeeldCollectief, AFrameFillLeavesATextAloneAndDeselectsIt) {
  TKleinNet k;
  TTekst* tekst = CreateText(&k.net);
  k.net.TekstLijst.push_back(tekst);
  AddTextPresentation(tekst, k.blad, 10, 10);
  TKader* kader = CreateFrame(&k.net);
  k.net.KaderLijst.push_back(kader);
  AddFramePresentation(kader, k.blad);
  k.AllesGeselecteerd();
  Open(k);
  d.Vink("KaderOpvulling");
  d.ZetAan("KaderOpvulling", true);
  ASSERT_TRUE(d.OK());
  EXPECT_TRUE(static_cast<TKaderPresentatie*>(kader->Presentaties.front())->Opvulling);
  EXPECT_TRUE(kader->Selected);
  EXPECT_FALSE(tekst->Selected);
  // The text has no fill to set, so it was neither changed nor recorded; the one record is the
  // frame's presentation.
  EXPECT_EQ(Snapshots(), 1u);
}

}  // namespace
}  // namespace wexa::editors_test
