// Taking over from another network: a node and a cable attached to the counterpart of the
// other end, a fuse on the new cable, a load that brings its own behaviour along, a rail
// system an existing node joins, notes in both networks, the report, nothing in the target
// that points into the source, and undo that gives the target back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/calc/lftestnet.h"
#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"
#include "core/exchange/overnemen.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/testnetwerk.h"
#include "getoond.h"
#include "platform/stringlist.h"

namespace wexa {
namespace overnemen_test {
namespace {

using model_testnet::TestNetwerk;

// Compares by address, so a copy with the same contents does not count as present. The const void*
// parameter lets one helper serve lists of sheets, behaviours and presentations alike. A null
// pointer gives false unless the list itself holds a null.
template <class T>
bool In(const std::vector<T*>& list, const void* object) {
  return std::find(list.begin(), list.end(), object) != list.end();
}

struct Net : TestNetwerk {
  // The folder in front of the file name matters: the notes checked further on must hold the bare
  // name, such as doel.wnf, without "/netten/".
  explicit Net(const std::string& file) {
    net->FileNaam = "/netten/" + file;
    sheet->Naam = "Blad";
  }
  TKnooppunt* Named(const std::string& name) {
    TKnooppunt* n = Node();
    n->Naam = name;
    n->Unom = 0.4;
    return n;
  }
  // The cable gets one part with a length and a low-voltage type, so that it is a filled-in cable
  // and not only a branch between two nodes.
  TKabel* Cable(TKnooppunt* a, TKnooppunt* b) {
    auto* c = static_cast<TKabel*>(Branch(tkKabel, a, b));
    c->Naam = "C";
    TKabeldeel* part = AddCablePart(c, false);
    part->Lengte = 20;
    lf_test::SetLowVoltageCableType(*part->Kabeltype);
    return c;
  }
};

// The program options are global and are made once for the whole suite, so a change to them in one
// test would still be there in the next.
class TakeOver : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { CreateProgramOptions(); }
  static void TearDownTestSuite() { FreeProgramOptions(); }
};

// The selection in the source covers B, the cable, the fuse and the load, while the target holds
// only its own A. The test follows each copy to the object it must hang on in the target, then the
// report, and finally undoes the whole session.
TEST_F(TakeOver, AttachesToCounterpartsAndLeavesNothingPointingBack) {
  Net source("bron.wnf"), target("doel.wnf");
  TKnooppunt* a = source.Named("A");
  TKnooppunt* b = source.Named("B");
  TKabel* cable = source.Cable(a, b);
  TSecundair* fuse = source.Secondary(skSmeltVeiligheid, cable, 1);
  auto* load = static_cast<TBelasting*>(source.Element(ekBelasting, b));
  load->Naam = "L";
  TGedrag* own = CreateLoadBehaviour(source.net);
  own->Naam = "eigen";
  source.net->GedragLijst.push_back(own);
  // The behaviour is both in the network's list and referred to by the load. The copy must have
  // the same two links, within the target's own list.
  load->Gedrag = own;
  auto* rail = CreateRailSystem(source.net);
  rail->Naam = "R";
  rail->Knooppunten.push_back(a);
  // Membership of a rail system is kept on both sides, in the list of the rail system and in the
  // pointer of the node, so both are set by hand here.
  a->Railsysteem = rail;
  source.net->RailsysteemLijst.push_back(rail);
  // A is left out on purpose: the cable's first end must then find the A that the target already
  // has. The rail system and the behaviour are not selected either and have to come along through
  // A and the load.
  for (TKardonObject* o : std::vector<TKardonObject*>{b, cable, fuse, load}) o->Selected = true;

  TKnooppunt* at = target.Named("A");  // the counterpart of A
  exchange_test::MarkShown(*source.net);
  exchange_test::MarkShown(*target.net);
  const std::size_t nodesBefore = target.net->KnoopLijst.size();

  TUndoList undo;
  // The session is opened before the takeover and on the target, because that is the network which
  // the undo at the end must restore.
  BeginUndoSession(undo, uaNieuwObject, "Overnemen uit netwerk", *target.net, nullptr, nullptr);
  TOvernemenSoorten kinds;
  kinds.Knooppunt = true;
  kinds.Takken[tkKabel] = true;
  kinds.Elementen[ekBelasting] = true;
  kinds.Secundairen[skSmeltVeiligheid] = true;
  kinds.Railsysteem = true;
  TStringList errors, results;
  // The return value is kept because UndoLastSession needs it below to take back the whole
  // takeover.
  const int32_t extra = OvernemenUitNetwerk(*target.net, *source.net, source.sheet, false, true, true, errors,
                                            results, undo, kinds, TTekenHaken{});
  EXPECT_EQ(errors.Count(), 0) << errors.Text();
  // Two nodes means that A was reused and only B was added. A second A would make it three.
  ASSERT_EQ(target.net->KnoopLijst.size(), 2u);
  TKnooppunt* bt = target.net->KnoopLijst[1];
  EXPECT_EQ(bt->Naam, "B");
  ASSERT_EQ(target.net->TakLijst.size(), 1u);
  TTak* ct = target.net->TakLijst[0];
  // Pointers are compared here, not names: a cable still tied to the source's A would have an end
  // of the right name and yet be wrong.
  EXPECT_EQ(ct->FirstKnoop, at);
  EXPECT_EQ(ct->SecKnoop, bt);
  ASSERT_EQ(target.net->SecundairLijst.size(), 1u);
  EXPECT_EQ(target.net->SecundairLijst[0]->KardonObject, ct);
  EXPECT_EQ(target.net->SecundairLijst[0]->Zijde, 1);
  ASSERT_EQ(bt->ElementLijst.size(), 1u);
  auto* lt = static_cast<TBelasting*>(bt->ElementLijst[0]);
  ASSERT_EQ(target.net->GedragLijst.size(), 1u);  // brought along with its switch off
  EXPECT_EQ(lt->Gedrag, target.net->GedragLijst[0]);
  EXPECT_EQ(lt->Gedrag->Naam, "eigen");
  ASSERT_EQ(target.net->RailsysteemLijst.size(), 1u);
  EXPECT_EQ(at->Railsysteem, target.net->RailsysteemLijst[0]);
  EXPECT_EQ(extra, 1);

  // Every reference of the target stays inside it.
  for (const TKnooppunt* n : target.net->KnoopLijst) {
    for (const TKardonObjectPresentatie* p : n->Presentaties) EXPECT_TRUE(In(target.net->SheetLijst, p->Sheet));
    for (const TElement* e : n->ElementLijst) {
      EXPECT_EQ(e->Knooppunt, n);
      // The cast to TBelasting holds because the only element taken over is a load. Another kind
      // of element added to this test would need a check of its kind first.
      EXPECT_TRUE(In(target.net->GedragLijst, static_cast<const TBelasting*>(e)->Gedrag));
      for (const TKardonObjectPresentatie* p : e->Presentaties) {
        EXPECT_TRUE(In(n->Presentaties, static_cast<const TElementPresentatie*>(p)->KnooppuntPresentatie));
      }
    }
  }
  for (const TKardonObjectPresentatie* p : ct->Presentaties) {
    const auto* bp = static_cast<const TTakPresentatie*>(p);
    EXPECT_TRUE(In(at->Presentaties, bp->FirstKnooppuntPresentatie));
    EXPECT_TRUE(In(bt->Presentaties, bp->SecKnooppuntPresentatie));
  }
  // The use of at(0) makes a fuse without a presentation end the test with an exception instead of
  // reading past the end of the list.
  EXPECT_TRUE(In(ct->Presentaties, static_cast<const TSecundairPresentatie*>(
                                        target.net->SecundairLijst[0]->Presentaties.at(0))->KardonObjectPresentatie));

  // Notes in both networks.
  ASSERT_GE(b->Bijzonderheden.Count(), 1);
  // A result of 0 from rfind with position 0 means that the text starts with this prefix. What
  // follows the semicolon is not compared. The last note is taken, since earlier ones may stand
  // before it.
  EXPECT_EQ(b->Bijzonderheden[b->Bijzonderheden.Count() - 1].rfind("Overgenomen naar=doel.wnf; ", 0), 0u);
  ASSERT_GE(bt->Bijzonderheden.Count(), 1);
  EXPECT_EQ(bt->Bijzonderheden[bt->Bijzonderheden.Count() - 1].rfind("Overgenomen van=bron.wnf; ", 0), 0u);

  std::vector<std::string> expected = {"De volgende objecten zijn overgenomen:"};
  // The report names the copies in the target, in a fixed order: node, rail system, cable, load,
  // behaviour, fuse. With the heading, the empty line and the second heading that makes nine
  // lines, and nothing follows the last one because everything could be attached.
  for (TAnyObjectRef o : {TAnyObjectRef(static_cast<const TKardonObject*>(bt)),
                          TAnyObjectRef(static_cast<const TRailSysteem*>(target.net->RailsysteemLijst[0])),
                          TAnyObjectRef(static_cast<const TKardonObject*>(ct)),
                          TAnyObjectRef(static_cast<const TKardonObject*>(lt)),
                          TAnyObjectRef(static_cast<const TGedrag*>(lt->Gedrag)),
                          TAnyObjectRef(static_cast<const TKardonObject*>(target.net->SecundairLijst[0]))})
    expected.push_back("- " + DescribeAnyObjectByFlags(o, 115, false));
  expected.insert(expected.end(), {"", "De volgende objecten konden niet worden overgenomen:"});
  std::vector<std::string> lines;
  for (int i = 0; i < results.Count(); ++i) lines.push_back(results[i]);
  EXPECT_EQ(lines, expected);

  TUndoList redo;
  UndoLastSession(undo, extra, *target.net, target.sheet, 0, redo);
  EXPECT_EQ(target.net->KnoopLijst.size(), nodesBefore);
  EXPECT_TRUE(target.net->TakLijst.empty());
  EXPECT_TRUE(target.net->SecundairLijst.empty());
  EXPECT_TRUE(target.net->GedragLijst.empty());
  EXPECT_TRUE(target.net->RailsysteemLijst.empty());
  // The pointer to A is used again after the undo, so the undo has to restore this same object and
  // may not put another node in its place.
  EXPECT_EQ(at->Railsysteem, nullptr);
  EXPECT_TRUE(at->FirstTakken.empty());
  // Both lists are emptied while the two networks still exist, as these are destroyed only at the
  // end of the test.
  ClearUndoList(redo);
  ClearUndoList(undo);
}

// The target is empty and only the cable is selected, so neither end has anything to attach to.
// The cable must then be left out and reported, not added with loose ends.
TEST_F(TakeOver, WhatCannotBeAttachedIsNamedInTheReport) {
  Net source("bron.wnf"), target("doel.wnf");
  TKnooppunt* a = source.Named("A");
  TKnooppunt* b = source.Named("B");
  TKabel* cable = source.Cable(a, b);
  cable->Selected = true;  // neither end is in the target nor taken over
  exchange_test::MarkShown(*source.net);
  TUndoList undo;
  BeginUndoSession(undo, uaNieuwObject, "Overnemen uit netwerk", *target.net, nullptr, nullptr);
  TOvernemenSoorten kinds;
  kinds.Takken[tkKabel] = true;
  TStringList errors, results;
  OvernemenUitNetwerk(*target.net, *source.net, source.sheet, false, false, false, errors, results, undo, kinds,
                      TTekenHaken{});
  EXPECT_TRUE(target.net->TakLijst.empty());
  std::vector<std::string> lines;
  for (int i = 0; i < results.Count(); ++i) lines.push_back(results[i]);
  // Both headings appear even when the first has nothing under it, so the outcome is four lines
  // with the cable as the last. It is described from the source, as no copy exists.
  EXPECT_EQ(lines, (std::vector<std::string>{"De volgende objecten zijn overgenomen:", "",
                                             "De volgende objecten konden niet worden overgenomen:",
                                             "- " + DescribeAnyObjectByFlags(static_cast<const TKardonObject*>(cable),
                                                                             115, false)}));
  // A refused object gets no note in the source, for that would claim a takeover that did not
  // happen.
  EXPECT_EQ(cable->Bijzonderheden.Count(), 0);
  ClearUndoList(undo);
}

}  // namespace
}  // namespace overnemen_test
}  // namespace wexa
