/*
 * Checks the rows of the remaining object types (growths, patterns, behaviours, texts, frames,
 * main cables and three-winding transformers) and the catalogue that gathers the trees per kind.
 * Each value test wraps the object's getter in a lambda and reads by number, through a tree where
 * one is built and otherwise with a description made by hand. The power unit is shared state:
 * values follow it when read, while a tree keeps the captions of its build. The last two tests
 * depend on that difference.
 */
#include <gtest/gtest.h>

#include "core/attributes/attribuuttest.h"
#include "core/attributes/attributen.h"
#include "core/attributes/attributen_catalogus.h"
#include "core/attributes/attributen_objecten.h"
#include "core/engineering/objecttests.h"
#include "core/model/annotaties.h"
#include "core/model/gedeeld.h"
#include "core/model/resultaten.h"
#include "core/model/testnetwerk.h"
#include "core/model/types.h"

namespace wexa {
namespace {

using namespace attributen_test;

class SharedObjectAttributes : public AttribuutTest {
 protected:
  model_testnet::TestNetwerk net_;
};

TEST_F(SharedObjectAttributes, GrowthPatternAndBehaviour) {
  TAttribuutBoom growths;
  BuildGrowthAttributeTree(growths);
  TGroei* growth = CreateLoadGrowth(net_.net);
  net_.net->GroeiLijst.push_back(growth);
  growth->Naam = "Wijk";
  // The array index is part of the attribute number: Groei[1] is read as 301, and Schaling[0] as
  // 200.
  growth->Groei[1] = 1.5;
  growth->GroeiSoort = bgLineair;
  growth->Schaling[0] = 0.9;
  const auto growthValue = [&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
    GetGrowthAttributeValue(*growth, d, v);
  };
  const TAttribuutWaarde rate = ValueOf(growths, 301, growthValue);
  EXPECT_EQ(rate.TrimmedString, "1,50");
  EXPECT_EQ(rate.SizedString, " 1,50") << "the caption widens the column to five";
  EXPECT_EQ(Shown(growths, 107, growthValue), "lineair");
  EXPECT_EQ(ValueFor(Description(200, AttrAuto), growthValue).TrimmedString, "0,9");
  EXPECT_EQ(FindTreeNodeByCode(growths, 301)->Tekst, "Groei [%/jaar]");

  TAttribuutBoom patterns;
  BuildPatternAttributeTree(patterns);
  TPatroon* pattern = CreateLoadPattern(net_.net);
  net_.net->PatroonLijst.push_back(pattern);
  pattern->PatroonType->f[3] = 0.75;
  // Factors are numbered from 200, so f[250] is row 450, the last one in the tree.
  pattern->PatroonType->f[250] = 0.5;
  // Filled to show that a factor past 250 gets no row even when it holds a value.
  pattern->PatroonType->f[251] = 0.25;
  const auto patternValue = [&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
    GetPatternAttributeValue(*pattern, d, v);
  };
  EXPECT_EQ(Shown(patterns, 203, patternValue), "0,75");
  EXPECT_EQ(Shown(patterns, 450, patternValue), "0,50");
  EXPECT_EQ(FindTreeNodeByCode(patterns, 450)->Beschrijving.Naam, "f250");
  EXPECT_EQ(FindTreeNodeByCode(patterns, 451), nullptr);
  EXPECT_EQ(Shown(patterns, 112, patternValue), "250");

  TGedrag* behaviour = CreateLoadBehaviour(net_.net);
  net_.net->GedragLijst.push_back(behaviour);
  behaviour->ConstP = 60;
  const auto behaviourValue = [&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
    GetBehaviourAttributeValue(*behaviour, d, v);
  };
  // No tree is built for behaviours here, so the description is written out by hand.
  EXPECT_EQ(ValueFor(Description(103, AttrGeheel), behaviourValue).TrimmedString, "60");
}

TEST_F(SharedObjectAttributes, TextsAndFrames) {
  TAttribuutBoom texts, frames;
  BuildTextAttributeTree(texts);
  BuildFrameAttributeTree(frames);
  TTekst* text = net_.Text();
  const auto textValue = [&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
    GetTextAttributeValue(*text, d, *net_.net, v);
  };
  // A text without lines must give an empty value; there is no first line to take.
  EXPECT_EQ(Shown(texts, 103, textValue), "");
  text->Tekst.Add("Eerste regel");
  text->Tekst.Add("Tweede regel");
  // A row holds one line, so the second line of the text is not shown.
  EXPECT_EQ(Shown(texts, 103, textValue), "Eerste regel");

  TKader* frame = net_.Frame();
  frame->Naam = "Wijk Noord";
  frame->Bijzonderheden.Add("Gebied=Noord");
  const auto frameValue = [&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
    GetFrameAttributeValue(*frame, d, *net_.net, v);
  };
  EXPECT_EQ(Shown(frames, 102, frameValue), "Wijk Noord");
  EXPECT_EQ(Shown(frames, 104, frameValue), "Gebied: Noord");
  TAttribuutBeschrijving remark = Description(RemarkAttributeNumber, AttrTekst);
  remark.Naam = "Gebied";
  EXPECT_EQ(ValueFor(remark, frameValue).TrimmedString, "Noord");
}

TEST_F(SharedObjectAttributes, MainCableSummarisesItsCables) {
  TAttribuutBoom tree;
  // With 2 as its argument the builder leaves the tree empty; 1 fills it with the rows read below.
  BuildMainCableAttributeTree(tree, 2);
  EXPECT_TRUE(tree.Empty());
  BuildMainCableAttributeTree(tree, 1);

  TKnooppunt* a = net_.Node();
  TKnooppunt* b = net_.Node();
  TKnooppunt* c = net_.Node();
  a->Naam = "Begin";
  auto* first = static_cast<TKabel*>(net_.Branch(tkKabel, a, b));
  auto* second = static_cast<TKabel*>(net_.Branch(tkKabel, b, c));
  net_.net->LSResult = new TLSNetwerkResult();
  for (TKabel* cable : {first, second}) {
    cable->Naam = "Streng 1";
    auto* w = new TWexaTakResult();
    cable->WexaResult = w;
    cable->Resultaten.Include(bWexa);
  }
  // One unsafe connection in one cable is enough to make row 221 read "nee" for the whole main
  // cable.
  second->WexaResult->NOnveilig = 1;
  // Put together by hand as a local object that points at cables and nodes of the network. Its
  // second end node is left unset, which is why row 103 is unavailable.
  THoofdkabel mainCable;
  mainCable.Naam = "Streng 1";
  mainCable.Kabels = {first, second};
  mainCable.FirstKnoop = a;
  mainCable.Lengte = 250;
  const auto value = [&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
    GetMainCableAttributeValue(mainCable, d, *net_.net, v);
  };
  EXPECT_EQ(Shown(tree, 101, value), "Streng 1");
  EXPECT_EQ(Shown(tree, 102, value), "Begin");
  EXPECT_FALSE(ValueOf(tree, 103, value).Available);
  EXPECT_EQ(Shown(tree, 104, value), "250");
  EXPECT_EQ(Shown(tree, 221, value), "nee");
  EXPECT_FALSE(ValueOf(tree, 201, value).Available) << "no cable has network-loading results";

  for (TKabel* cable : {first, second}) {
    auto* r = new TLSTakResult();
    r->BelastinggraadMax = {40, 70};
    r->BelastinggraadMin = {10, 20};
    cable->LSResult = r;
    cable->Resultaten.Include(bLS);
  }
  // Makes the highest loading move between cables: at step 0 it is 55 from the second cable, and
  // at step 1 it is 70 from the first. Taking the maximum over all steps, or from one fixed cable,
  // would fail one of the two checks.
  second->LSResult->BelastinggraadMax = {55, 65};
  EXPECT_EQ(Shown(tree, 201, value), "55");
  net_.net->LSResult->ViewIndex = 1;
  EXPECT_EQ(Shown(tree, 201, value), "70");
  EXPECT_EQ(Shown(tree, 202, value), "20");
}

// Sets ratings in MVA and then reads the same rows in both unit modes, changing nothing but the
// unit in between.
TEST_F(SharedObjectAttributes, ThreeWindingTransformerInKiloAndMegaMode) {
  TKnooppunt* a = net_.Node();
  TKnooppunt* b = net_.Node();
  TKnooppunt* c = net_.Node();
  b->Naam = "MS";
  TDwTrafo* t = net_.ThreeWinding(a, b, c);
  TDwTrafoType* type = t->DwTrafotype;
  type->Naam = "DW 40";
  // The transformer has no second rating of its own, so row 151 falls back on this one: 20000 in
  // kVA mode and 20 in MVA mode. The first winding does have its own rating of 40.
  type->Snom2 = 20;
  // Row 228 joins the three windings into one vector group: the first in capitals, the others in
  // lower case, each followed by its clock number, so YN, yn with 0 and d with 5 become "YNyn0d5".
  type->schak1 = sYN;
  type->schak2 = sYN;
  type->Klok12 = 0;
  type->schak3 = sD;
  type->Klok13 = 5;
  t->Snom1_ = 40;
  t->N1 = 1;
  t->N2 = 3;
  t->_Trapstand_u = 7;
  t->_SecClosed = false;
  t->SpanningsRegeling.Uset = 10.5;
  // Number and letter are passed directly, because the catalogue keeps no tree for three-winding
  // transformers to take a description from.
  const auto value = [&](int32_t number, char16_t letter) {
    TAttribuutWaarde v;
    GetThreeWindingTransformerAttributeValue(*t, Description(number, letter), *net_.net, v);
    return v;
  };
  SetPowerUnit('k');
  EXPECT_EQ(value(108, AttrTekst).TrimmedString, "MS");
  EXPECT_EQ(value(110, AttrSchakelaar).TrimmedString, "uit");
  EXPECT_EQ(value(141, AttrTekst).TrimmedString, "eigen");
  EXPECT_EQ(value(144, AttrTekst).TrimmedString, "");
  EXPECT_EQ(value(150, AttrAuto).TrimmedString, "40000");
  EXPECT_EQ(value(151, AttrAuto).TrimmedString, "20000") << "the type's rating when the own one is 0";
  EXPECT_EQ(value(155, AttrGeheel).TrimmedString, "7");
  EXPECT_EQ(value(159, AttrAuto).TrimmedString, "10,5") << "control settings stay in kV";
  EXPECT_FALSE(value(163, AttrTekst).Available);
  EXPECT_EQ(value(201, AttrTekst).TrimmedString, "DW 40");
  EXPECT_EQ(value(228, AttrTekst).TrimmedString, "YNyn0d5");
  SetPowerUnit('M');
  EXPECT_EQ(value(151, AttrAuto).TrimmedString, "20");
  EXPECT_EQ(value(206, AttrAuto).TrimmedString, "20");
  TDwTrafo* master = net_.ThreeWinding(a, b, c);
  master->Naam = "Hoofd";
  // Row 163 was unavailable while no master was set; from here on it shows the master's name.
  t->SpanningsRegeling.MasterDwTrafo = master;
  EXPECT_EQ(value(163, AttrTekst).TrimmedString, "Hoofd");
}

TEST_F(SharedObjectAttributes, CatalogueHoldsTheTreesThatReportsList) {
  TAttribuutCatalogus catalogue;
  // Must come before the build, as the trees copy the unit texts at that moment.
  SetPowerUnit('M');
  BuildAttributeCatalogue(catalogue);
  for (TAttribuutObject kind : {aoKnooppunt, aoLink, aoKabel, aoTrafo, aoSpecialTrafo, aoSmoorspoel, aoTekst, aoKader,
                                aoSmeltveiligheid, aoLastschakelaar, aoVermogenschakelaar, aoMeetveld, aoGroei,
                                aoPatroon, aoHoofdkabel})
    EXPECT_FALSE(catalogue.Boom(kind).Empty()) << int(kind);
  for (TAttribuutObject kind : {aoVerbinding, aoDwTrafo, aoSynMot, aoAsynmotGroep, aoTrafoBel, aoSpoel, aoWindturbine,
                                aoGedrag, aoVerklikker})
    EXPECT_TRUE(catalogue.Boom(kind).Empty()) << int(kind);
  EXPECT_EQ(FindAttributeDescription(catalogue, aoKabel, 102)->Naam, "Naam");
  EXPECT_EQ(FindAttributeDescription(catalogue, aoTrafo, 165)->Eenheid, "MVA");
  // Both ways of finding nothing give a null pointer: a kind with an empty tree here, and an
  // unknown number in a filled tree on the next line.
  EXPECT_EQ(FindAttributeDescription(catalogue, aoVerklikker, 102), nullptr);
  EXPECT_EQ(FindAttributeDescription(catalogue, aoKnooppunt, 12345), nullptr);
  // The trees keep the unit texts of the moment they were built.
  SetPowerUnit('k');
  EXPECT_EQ(FindAttributeDescription(catalogue, aoTrafo, 165)->Eenheid, "MVA");
  // Building again into the same catalogue has to replace the old trees; if rows were merely
  // added, the lookup could still meet the MVA text.
  BuildAttributeCatalogue(catalogue);
  EXPECT_EQ(FindAttributeDescription(catalogue, aoTrafo, 165)->Eenheid, "kVA");
}

}  // namespace
}  // namespace wexa
