/*
 * Frees the objects of a network model together with the parts each one owns: results,
 * presentations, type copies, parts, joints and cable loads. Deletion runs from the inside out, so
 * owned pieces go before the object that points to them. Dispatchers pick the concrete class from
 * a kind code, and the concrete function calls a shared base function, releases its own fields and
 * then deletes the object. Result functions take a set of calculation kinds, so they also serve to
 * clear some results of an object that stays alive. Objects that are merely referred to are left
 * alone.
 */
#include "core/model/vrijgeven.h"

#include "core/model/netwerkkopie.h"

#include <typeinfo>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/calccontrol.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace {

// Deletes every entry of an owned list and empties it.
template <class T, class A>
void VrijItems(std::vector<T*, A>& list) {
  // Null entries are harmless, since deleting a null pointer does nothing. The pointers dangle
  // until the list is cleared, so nothing may read the list in between.
  for (T* item : list) delete item;
  list.clear();
}

// Takes the pointer by reference so that the owner's own field becomes null. A second call on the
// same field then deletes null, which has no effect. This only suits objects that own nothing
// beyond what their destructor cleans up; others need a function that empties them first. For a
// TLF9KnoopResult pointer the compiler prefers the non-template overload below, so shared voltages
// are not deleted outright.
template <class T>
void VrijPlain(T*& field) {
  delete field;
  field = nullptr;
}
// A node's load-flow voltages may be held by its branch ends too: the last holder frees them.
void VrijPlain(TLF9KnoopResult*& field) { ReleaseLF9NodeResult(field); }

// ---- One result object with what it owns; each sets the field to nil ----

template <class R>
void VrijLFResult(R*& r) {
  // The check is needed because the item list is reached through the pointer; a plain delete would
  // have accepted null.
  if (!r) return;
  VrijItems(r->NminXItems);
  VrijPlain(r);
}

// The voltages of both branch ends are separate objects that must go first, because the pointers
// to them are lost once the result is deleted.
void VrijLSTak(TLSTakResult*& r) {
  if (!r) return;
  VrijPlain(r->U1);
  VrijPlain(r->U2);
  VrijPlain(r);
}

void VrijLSElement(TLSElementResult*& r) {
  if (!r) return;
  VrijPlain(r->Uachter);
  VrijPlain(r);
}

// Same shape as VrijLSTak, but end voltages of type TLF9KnoopResult go through the releasing
// overload of VrijPlain. A voltage that the node still holds therefore survives the deletion of
// the branch result.
void VrijLF9Tak(TLF9TakResult*& r) {
  if (!r) return;
  VrijPlain(r->U1);
  VrijPlain(r->U2);
  VrijPlain(r);
}

// An element result can hold up to four voltages. Fields that were never filled are null and pass
// through without effect.
void VrijLF9Element(TLF9ElementResult*& r) {
  if (!r) return;
  VrijPlain(r->U);
  VrijPlain(r->Uachter);
  VrijPlain(r->Upv);
  VrijPlain(r->Uwind);
  VrijPlain(r);
}

// Also used for the two results of a house connection, which are of this same node result class.
void VrijWexaKnoop(TWexaKnoopResult*& r) {
  if (!r) return;
  VrijItems(r->Situaties);
  VrijPlain(r);
}

void VrijWexaTak(TWexaTakResult*& r) {
  if (!r) return;
  VrijItems(r->KabelSituaties);
  VrijPlain(r);
}

// Short-circuit results: every fault or fault-per-object entry with its steps.
template <class R>
void VrijKortsluit(R*& r) {
  // Ownership is three levels deep: result, entries, steps. With 3 entries of 2 steps each, the
  // loop deletes 2 steps and then their entry, three times over, so 6 steps and 3 entries are gone
  // before the result itself is deleted.
  if (!r) return;
  for (auto* item : r->Results) {
    VrijItems(item->Sequenties);
    delete item;
  }
  r->Results.clear();
  VrijPlain(r);
}

// A macro result has no owned parts to release first. The separate name keeps one place to extend,
// used by nodes, branches, transformers, elements and secondaries alike.
void VrijMacro(TMacroResult*& r) { VrijPlain(r); }

}  // namespace

// ---- Shared pieces ----

void FreeObjectList(std::vector<THoekPunt*>& list) { VrijItems(list); }

// Deletes the points but keeps the series itself, which is a list held by value in its owner and
// can be filled again.
void FreeGeoPointList(TGeoSerie& series) { VrijItems(series); }

// The series are stored by value while their points are pointers. Clearing the outer list alone
// would destroy the series and leak each point, so the points are deleted series by series first.
void FreeGeoSeriesList(std::vector<TGeoSerie>& list) {
  for (TGeoSerie& series : list) FreeGeoPointList(series);
  list.clear();
}

// ---- Presentations ----

void FreeNodePresentation(TKnooppuntPresentatie* presentation) { delete presentation; }

// The bend points of both ends are owned by the presentation. It is passed by value, so the
// caller's pointer is not reset; VrijPresentaties deals with that by clearing the whole list
// afterwards.
void FreeBranchPresentation(TTakPresentatie* presentation) {
  if (!presentation) return;
  FreeObjectList(presentation->FirstHoeken);
  FreeObjectList(presentation->SecHoeken);
  delete presentation;
}

// Besides the bends of its three sides, this presentation owns its position as a separate object.
void FreeThreeWindingTransformerPresentation(TDwTrafoPresentatie* presentation) {
  if (!presentation) return;
  VrijPlain(presentation->Positie);
  FreeObjectList(presentation->FirstHoeken);
  FreeObjectList(presentation->SecHoeken);
  FreeObjectList(presentation->ThirdHoeken);
  delete presentation;
}

void FreeElementPresentation(TElementPresentatie* presentation) { delete presentation; }
void FreeSecondaryPresentation(TSecundairPresentatie* presentation) { delete presentation; }
void FreeTextPresentation(TTekstPresentatie* presentation) { delete presentation; }

void FreeFramePresentation(TKaderPresentatie* presentation) {
  if (!presentation) return;
  FreeObjectList(presentation->Hoeken);
  delete presentation;
}

void FreeLegendPresentation(TLegendaPresentatie* presentation) { delete presentation; }

namespace {

// The presentations of an object are of the class that belongs to its kind.
template <class P>
void VrijPresentaties(TKardonObject& object, void (*freeOne)(P*)) {
  // The cast is unchecked, so P must match the real class of the entries; a wrong P is undefined
  // behaviour. Casting down first lets the given function reach the lists of its own class and
  // delete through the concrete type.
  for (TKardonObjectPresentatie* p : object.Presentaties) freeOne(static_cast<P*>(p));
  object.Presentaties.clear();
}

}  // namespace

// Usable on a node that lives on: the presentations are removed and the list is left empty.
void FreeNodePresentations(TKnooppunt* node) {
  if (node) VrijPresentaties<TKnooppuntPresentatie>(*node, &FreeNodePresentation);
}

void FreeBranchPresentations(TTak* branch) {
  if (branch) VrijPresentaties<TTakPresentatie>(*branch, &FreeBranchPresentation);
}

// ---- Results of objects ----

void FreeNodeResults(TKnooppunt* node, TBerekeningSet kinds) {
  // Each kind in the set frees its own field, and the set of available results is reduced at the
  // end. If a node has results for bLF and bKRT and the call names bLF, only LFResult goes and
  // bKRT remains in Resultaten. Kinds that are named but were never calculated find a null field
  // and do nothing.
  if (!node) return;
  if (kinds.Contains(bLF)) VrijLFResult(node->LFResult);
  if (kinds.Contains(bB)) FreeReliabilityResult(node->BetrouwbaarheidResult);
  if (kinds.Contains(bLS)) VrijPlain(node->LSResult);
  if (kinds.Contains(bWexa)) VrijWexaKnoop(node->WexaResult);
  if (kinds.Contains(bKRT)) VrijKortsluit(node->KortsluitResult);
  if (kinds.Contains(bSV)) VrijPlain(node->SpanningsVastheidResult);
  if (kinds.Contains(b9LF)) VrijPlain(node->LF9Result);
  if (kinds.Contains(b9H)) VrijPlain(node->H9Result);
  if (kinds.Contains(bFl)) VrijPlain(node->FlikkerResult);
  if (kinds.Contains(bNT)) VrijPlain(node->NettoetsResult);
  if (kinds.Contains(bMon)) VrijPlain(node->MonitorResult);
  if (kinds.Contains(bMacro)) VrijMacro(node->MacroResult);
  if (kinds.Contains(bQ9LF)) VrijPlain(node->QuickLF9Result);
  // Keeps the set in step with the fields, so that a kind is no longer listed once its result is
  // gone. Set difference leaves the kinds that were not named untouched.
  node->Resultaten = node->Resultaten - kinds;
}

void FreeBranchResults(TTak* branch, TBerekeningSet kinds) {
  if (!branch) return;
  if (kinds.Contains(bLF)) VrijLFResult(branch->LFResult);
  if (kinds.Contains(bB)) FreeReliabilityResult(branch->BetrouwbaarheidResult);
  if (kinds.Contains(bLS)) VrijLSTak(branch->LSResult);
  if (kinds.Contains(bWexa)) VrijWexaTak(branch->WexaResult);
  // One kind covers two separate results here, and both must go, since removing bKRT from the set
  // marks the branch as having neither.
  if (kinds.Contains(bKRT)) {
    VrijKortsluit(branch->KortsluitResult);
    VrijKortsluit(branch->KortsluitFaultsResult);
  }
  // Must go through VrijLF9Tak and not VrijPlain, because the result holds end voltages that have
  // to be released first. The same holds for the quick variant below.
  if (kinds.Contains(b9LF)) VrijLF9Tak(branch->LF9Result);
  if (kinds.Contains(b9H)) VrijPlain(branch->H9Result);
  if (kinds.Contains(bNT)) VrijPlain(branch->NettoetsResult);
  if (kinds.Contains(bMon)) VrijPlain(branch->MonitorResult);
  if (kinds.Contains(bMacro)) VrijMacro(branch->MacroResult);
  if (kinds.Contains(bQ9LF)) VrijLF9Tak(branch->QuickLF9Result);
  branch->Resultaten = branch->Resultaten - kinds;
}

// Only three kinds have a result field that is freed here. Other kinds in the set, such as bKRT,
// are simply dropped from Resultaten, which lets callers pass AllCalculationKinds.
void FreeThreeWindingTransformerResults(TDwTrafo* transformer, TBerekeningSet kinds) {
  if (!transformer) return;
  if (kinds.Contains(bLF)) VrijPlain(transformer->LFResult);
  if (kinds.Contains(bMon)) VrijPlain(transformer->MonitorResult);
  if (kinds.Contains(bMacro)) VrijMacro(transformer->MacroResult);
  transformer->Resultaten = transformer->Resultaten - kinds;
}

void FreeElementResults(TElement* element, TBerekeningSet kinds) {
  if (!element) return;
  // Some results exist only on a house connection. The pointer is null for other kinds of element,
  // so each later test of it guards access to fields that a plain TElement does not have. The kind
  // code is what makes the static cast valid.
  auto* house = GetElementKindCode(element) == ekAansluiting ? static_cast<TAansluiting*>(element) : nullptr;
  if (kinds.Contains(bLF)) VrijLFResult(element->LFResult);
  // A transformer load has a second load-flow result besides the common one, and both belong to
  // bLF. The kind test must come before the cast, as the field is declared in the derived class.
  if (kinds.Contains(bLF) && GetElementKindCode(element) == ekTrafoBel)
    VrijPlain(static_cast<TTrafoBel*>(element)->LFTrafoBelResult);
  if (kinds.Contains(bB)) FreeReliabilityResult(element->BetrouwbaarheidResult);
  if (kinds.Contains(bLS)) VrijLSElement(element->LSResult);
  // The house connection keeps two results of this kind and no such field is freed for other
  // elements, for which bWexa only leaves the set.
  if (kinds.Contains(bWexa) && house) {
    VrijWexaKnoop(house->WexaVoorResult);
    VrijWexaKnoop(house->WexaAchterResult);
  }
  if (kinds.Contains(bKRT)) {
    VrijKortsluit(element->KortsluitResult);
    // KortsluitResult exists on every element, while the other two short-circuit results are only
    // reached for a house connection.
    if (house) {
      VrijKortsluit(house->KortsluitFaultsResult);
      VrijKortsluit(house->KortsluitTakResult);
    }
  }
  if (kinds.Contains(bSV) && house) VrijPlain(house->SpanningsVastheidResult);
  if (kinds.Contains(b9LF)) VrijLF9Element(element->LF9Result);
  if (kinds.Contains(b9H)) VrijPlain(element->H9Result);
  if (kinds.Contains(bFl)) VrijPlain(element->FlikkerResult);
  if (kinds.Contains(bNT)) VrijPlain(element->NettoetsResult);
  if (kinds.Contains(bMon)) VrijPlain(element->MonitorResult);
  if (kinds.Contains(bMacro)) VrijMacro(element->MacroResult);
  if (kinds.Contains(bQ9LF)) VrijLF9Element(element->QuickLF9Result);
  element->Resultaten = element->Resultaten - kinds;
}

// Handles bBDralen and bIEC, which the other result functions here merely remove from the set
// without freeing a field.
void FreeSecondaryResults(TSecundair* secondary, TBerekeningSet kinds) {
  if (!secondary) return;
  if (kinds.Contains(bKRT)) VrijKortsluit(secondary->KortsluitResult);
  if (kinds.Contains(bNT)) VrijPlain(secondary->NettoetsResult);
  if (kinds.Contains(bMacro)) VrijMacro(secondary->MacroResult);
  if (kinds.Contains(bBDralen)) VrijPlain(secondary->BeveiligingDralenResult);
  if (kinds.Contains(bIEC)) VrijPlain(secondary->IECResult);
  secondary->Resultaten = secondary->Resultaten - kinds;
}

// Works like FreeNodeResults, but on the remembered copies in the Save fields and on
// SaveResultaten. The two groups are independent: clearing current results leaves the remembered
// ones in place, and the other way round. Fewer kinds have a saved field, and the rest are just
// taken out of the set.
void FreeNodeSavedResults(TKnooppunt* node, TBerekeningSet kinds) {
  if (!node) return;
  if (kinds.Contains(bLF)) VrijLFResult(node->SaveLFResult);
  if (kinds.Contains(bB)) FreeReliabilityResult(node->SaveBetrouwbaarheidResult);
  if (kinds.Contains(bLS)) VrijPlain(node->SaveLSResult);
  if (kinds.Contains(b9LF)) VrijPlain(node->SaveLF9Result);
  if (kinds.Contains(b9H)) VrijPlain(node->SaveH9Result);
  node->SaveResultaten = node->SaveResultaten - kinds;
}

void FreeBranchSavedResults(TTak* branch, TBerekeningSet kinds) {
  if (!branch) return;
  if (kinds.Contains(bLF)) VrijLFResult(branch->SaveLFResult);
  if (kinds.Contains(bB)) FreeReliabilityResult(branch->SaveBetrouwbaarheidResult);
  if (kinds.Contains(bLS)) VrijLSTak(branch->SaveLSResult);
  // A remembered branch LF9 result holds copies of its own end voltages.
  if (kinds.Contains(b9LF)) VrijLF9Tak(branch->SaveLF9Result);
  if (kinds.Contains(b9H)) VrijPlain(branch->SaveH9Result);
  branch->SaveResultaten = branch->SaveResultaten - kinds;
}

// No saved result object is released for this class, so updating the set is all that happens.
void FreeThreeWindingTransformerSavedResults(TDwTrafo* transformer, TBerekeningSet kinds) {
  if (transformer) transformer->SaveResultaten = transformer->SaveResultaten - kinds;
}

void FreeElementSavedResults(TElement* element, TBerekeningSet kinds) {
  if (!element) return;
  if (kinds.Contains(bLF)) VrijLFResult(element->SaveLFResult);
  // The extra result of a transformer load has its own saved counterpart, which follows the same
  // kind test as the current one.
  if (kinds.Contains(bLF) && GetElementKindCode(element) == ekTrafoBel)
    VrijPlain(static_cast<TTrafoBel*>(element)->SaveLFTrafoBelResult);
  if (kinds.Contains(bB)) FreeReliabilityResult(element->SaveBetrouwbaarheidResult);
  if (kinds.Contains(bLS)) VrijLSElement(element->SaveLSResult);
  if (kinds.Contains(b9LF)) VrijLF9Element(element->SaveLF9Result);
  if (kinds.Contains(b9H)) VrijPlain(element->SaveH9Result);
  element->SaveResultaten = element->SaveResultaten - kinds;
}

void FreeSecondarySavedResults(TSecundair* secondary, TBerekeningSet kinds) {
  if (secondary) secondary->SaveResultaten = secondary->SaveResultaten - kinds;
}

// Serves current and saved results of nodes, branches and elements alike, because it works on
// whichever field is passed and sets that field to null.
void FreeReliabilityResult(TBetrouwbaarheidResult*& field) {
  if (!field) return;
  VrijItems(field->BItems);
  VrijPlain(field);
}

// ---- Network results ----

void FreeNetworkOwnResults(TNetwerk* network, TBerekeningSet kinds) {
  // Covers only results stored on the network itself. Results held by nodes, branches and elements
  // are cleared by their own functions, so a full reset has to call those as well.
  if (!network) return;
  if (kinds.Contains(bLF)) VrijPlain(network->LFResult);  // its trouble lists hold references only
  if (kinds.Contains(bB)) VrijPlain(network->BetrouwbaarheidResult);
  if (kinds.Contains(b9H)) VrijPlain(network->HarmLFResult);
  if (kinds.Contains(bLS)) VrijPlain(network->LSResult);
  if (kinds.Contains(bWexa)) VrijPlain(network->WexaResult);
  if (kinds.Contains(bKRT)) VrijPlain(network->KRTResult);
  if (kinds.Contains(bSV)) VrijPlain(network->SVResult);
  if (kinds.Contains(b9LF)) VrijPlain(network->LF9Result);
  if (kinds.Contains(bNT)) VrijPlain(network->NettoetsResult);
  network->Resultaten = network->Resultaten - kinds;
}

void FreeNetworkOwnSavedResults(TNetwerk* network, TBerekeningSet kinds) {
  if (network) network->SaveResultaten = network->SaveResultaten - kinds;
}

// ---- Single objects ----

void FreeSheet(TSheet* sheet) { delete sheet; }

void FreeNode(TKnooppunt* node) {
  if (!node) return;
  // Comes first, while the node is still complete. After the delete below, its address may be
  // reused for another object, so no calculation reference may outlive it.
  ForgetCalcReferences(node);
  // The back-reference lists, the string lists and ElementLijst go with the node; the
  // elements and branches they name stay.
  FreeNodePresentations(node);
  FreeNodeResults(node, AllCalculationKinds);
  FreeNodeSavedResults(node, AllCalculationKinds);
  delete node;
}

// Releases what all branch kinds have in common but does not delete the branch. The caller must
// still free the fields of its own class and then delete, so calling this alone leaves an emptied
// object behind.
void FreeBranchBase(TTak* branch) {
  if (!branch) return;
  ForgetCalcReferences(branch);
  FreeGeoSeriesList(branch->GeoSeriesLijst);
  FreeBranchPresentations(branch);
  FreeBranchResults(branch, AllCalculationKinds);
  FreeBranchSavedResults(branch, AllCalculationKinds);
}

// The kind code selects the class and the reference cast verifies it: if the two disagree,
// dynamic_cast throws std::bad_cast before anything is freed. Deletion then happens through the
// concrete pointer. A new branch kind needs a case here, because an unknown code falls to the
// default and frees nothing.
void FreeBranch(TTak* branch) {
  switch (GetBranchKindCode(branch)) {
    case tkVerbinding: FreeConnection(&dynamic_cast<TVerbinding&>(*branch)); break;
    case tkKabel: FreeCable(&dynamic_cast<TKabel&>(*branch)); break;
    case tkTrafo: FreeTransformer(&dynamic_cast<TTrafo&>(*branch)); break;
    case tkSmoorSpoel: FreeChokeCoil(&dynamic_cast<TSmoorSpoel&>(*branch)); break;
    case tkSpecialTrafo: FreeSpecialTransformer(&dynamic_cast<TSpecialTrafo&>(*branch)); break;
    case tkLink: FreeLink(&dynamic_cast<TLink&>(*branch)); break;
    default: break;
  }
}

// A cable part owns a copy of its cable type and its own points, unlike a connection part, which
// can be deleted directly.
void FreeCablePart(TKabeldeel* part) {
  if (!part) return;
  VrijPlain(part->Kabeltype);
  FreeGeoPointList(part->GeoSerie);
  delete part;
}

void FreeConnectionPart(TVerbindingdeel* part) { delete part; }

void FreeJoint(TMof* joint) {
  if (!joint) return;
  VrijPlain(joint->GeoPunt);
  delete joint;
}

void FreeConnection(TVerbinding* connection) {
  if (!connection) return;
  // The shared base function needs the branch alive, so it runs before the delete at the end. It
  // also removes the geographic series and all results, which leaves only parts and joints for
  // this function.
  FreeBranchBase(connection);
  for (TVerbindingdeel* d : connection->Verbindingdelen) FreeConnectionPart(d);
  connection->Verbindingdelen.clear();
  for (TMof* m : connection->Moffen) FreeJoint(m);
  connection->Moffen.clear();
  delete connection;
}

void FreeCable(TKabel* cable) {
  if (!cable) return;
  FreeBranchBase(cable);
  for (TKabeldeel* d : cable->Kabeldelen) FreeCablePart(d);
  cable->Kabeldelen.clear();
  for (TMof* m : cable->Moffen) FreeJoint(m);
  cable->Moffen.clear();
  // Each kind of load has its own list and free function, because some loads own a type object and
  // others do not. The lists are cleared as well as emptied of objects, so the cable holds no
  // dangling pointers at any later step.
  FreeCableLoadList(cable->Belastingen);
  FreeCableSAList(cable->SAs);
  FreeCableOVList(cable->OVs);
  FreeCablePVList(cable->PVs);
  FreeCableHeatPumpList(cable->Warmtepompen);
  FreeCableChargePointList(cable->Laadpunten);
  FreeCableCookingList(cable->Kokens);
  // These type objects belong to the two ends of the cable and are owned separately, so each end
  // needs its own release.
  VrijPlain(cable->First_h_Smeltveiligheidtype);
  VrijPlain(cable->Sec_h_Smeltveiligheidtype);
  VrijPlain(cable->First_h_Stroomtype);
  VrijPlain(cable->Sec_h_Stroomtype);
  delete cable;
}

void FreeTransformer(TTrafo* transformer) {
  if (!transformer) return;
  FreeBranchBase(transformer);
  VrijPlain(transformer->TrafoType);
  delete transformer;
}

void FreeChokeCoil(TSmoorSpoel* chokeCoil) {
  if (!chokeCoil) return;
  FreeBranchBase(chokeCoil);
  VrijPlain(chokeCoil->SmoorSpoelType);
  delete chokeCoil;
}

void FreeSpecialTransformer(TSpecialTrafo* transformer) {
  if (!transformer) return;
  FreeBranchBase(transformer);
  VrijPlain(transformer->SpecialTrafoType);
  delete transformer;
}

void FreeLink(TLink* link) {
  if (!link) return;
  FreeBranchBase(link);
  delete link;
}

void FreeThreeWindingTransformer(TDwTrafo* transformer) {
  if (!transformer) return;
  ForgetCalcReferences(transformer);
  VrijPlain(transformer->DwTrafotype);
  // Uses the presentation function of its own class, since a three-sided presentation has a
  // position and a third bend list that the branch version would leave behind.
  VrijPresentaties<TDwTrafoPresentatie>(*transformer, &FreeThreeWindingTransformerPresentation);
  FreeThreeWindingTransformerResults(transformer, AllCalculationKinds);
  FreeThreeWindingTransformerSavedResults(transformer, AllCalculationKinds);
  delete transformer;
}

// ---- Elements ----

void FreeElementBase(TElement* element) {
  if (!element) return;
  ForgetCalcReferences(element);
  VrijPresentaties<TElementPresentatie>(*element, &FreeElementPresentation);
  FreeElementResults(element, AllCalculationKinds);
  FreeElementSavedResults(element, AllCalculationKinds);
}

// Dispatches like FreeBranch: the kind code chooses, a mismatch with the real class throws before
// anything is freed, and a code without a case leaves the element untouched.
void FreeElement(TElement* element) {
  switch (GetElementKindCode(element)) {
    case ekNetvoeding: FreeSource(&dynamic_cast<TNetvoeding&>(*element)); break;
    case ekSyngen: FreeSynchronousGenerator(&dynamic_cast<TSyngen&>(*element)); break;
    case ekSynMot: FreeSynchronousMotor(&dynamic_cast<TSynMot&>(*element)); break;
    case ekASynGen: FreeAsynchronousGenerator(&dynamic_cast<TASynGen&>(*element)); break;
    case ekASynMot: FreeAsynchronousMotor(&dynamic_cast<TASynMot&>(*element)); break;
    case ekASynMotGroep: FreeAsynchronousMotorGroup(&dynamic_cast<TASynMotGroep&>(*element)); break;
    case ekBelasting: FreeLoad(&dynamic_cast<TBelasting&>(*element)); break;
    case ekTrafoBel: FreeTransformerLoad(&dynamic_cast<TTrafoBel&>(*element)); break;
    case ekCondensator: FreeShuntCapacitor(&dynamic_cast<TCondensator&>(*element)); break;
    case ekSpoel: FreeShuntCoil(&dynamic_cast<TSpoel&>(*element)); break;
    case ekNultrafo: FreeEarthingTransformer(&dynamic_cast<TNultrafo&>(*element)); break;
    case ekWindturbine: FreeWindTurbine(&dynamic_cast<TWindturbine&>(*element)); break;
    case ekAansluiting: FreeHouseConnection(&dynamic_cast<TAansluiting&>(*element)); break;
    case ekAccu: FreeBattery(&dynamic_cast<TAccu&>(*element)); break;
    case ekPV: FreePV(&dynamic_cast<TPV&>(*element)); break;
    default: break;
  }
}

namespace {

// Frees the element base, then the element with the given type copies already released.
template <class E, class ReleaseTypes>
void VrijElement(E* element, ReleaseTypes releaseTypes) {
  if (!element) return;
  FreeElementBase(element);
  releaseTypes(*element);
  delete element;
}

}  // namespace

void FreeSource(TNetvoeding* element) {
  VrijElement(element, [](TNetvoeding&) {});
}
void FreeSynchronousGenerator(TSyngen* element) {
  VrijElement(element, [](TSyngen& e) { VrijPlain(e.SyngenType); });
}
void FreeSynchronousMotor(TSynMot* element) {
  VrijElement(element, [](TSynMot& e) { VrijPlain(e.SynMotType); });
}
void FreeAsynchronousGenerator(TASynGen* element) {
  VrijElement(element, [](TASynGen& e) { VrijPlain(e.AsynGenType); });
}
// An asynchronous motor owns a harmonics type next to its motor type, while the motor group below
// has only the motor type to release.
void FreeAsynchronousMotor(TASynMot* element) {
  VrijElement(element, [](TASynMot& e) {
    VrijPlain(e.AsynMotType);
    VrijPlain(e.HarmonischenType);
  });
}
void FreeAsynchronousMotorGroup(TASynMotGroep* element) {
  VrijElement(element, [](TASynMotGroep& e) { VrijPlain(e.AsynMotType); });
}
void FreeLoad(TBelasting* element) {
  VrijElement(element, [](TBelasting& e) {
    VrijPlain(e.VariabelHarmonischenType);
    VrijPlain(e.VastHarmonischenType);
  });
}
// Owns the same two harmonics types as a load, plus a transformer type. The additional load-flow
// result is not handled here, as the base function already freed it by kind code.
void FreeTransformerLoad(TTrafoBel* element) {
  VrijElement(element, [](TTrafoBel& e) {
    VrijPlain(e.VariabelHarmonischenType);
    VrijPlain(e.VastHarmonischenType);
    VrijPlain(e.TrafoType);
  });
}
void FreeShuntCapacitor(TCondensator* element) {
  VrijElement(element, [](TCondensator&) {});
}
void FreeShuntCoil(TSpoel* element) {
  VrijElement(element, [](TSpoel&) {});
}
void FreeEarthingTransformer(TNultrafo* element) {
  VrijElement(element, [](TNultrafo& e) { VrijPlain(e.NulTrafoType); });
}
void FreeWindTurbine(TWindturbine* element) {
  VrijElement(element, [](TWindturbine& e) { VrijPlain(e.WindturbineType); });
}
// Most of the type copies sit inside members held by value, such as the inverters. Those members
// disappear with the element, but the types they point to would leak if they were not released one
// by one here.
void FreeHouseConnection(TAansluiting* element) {
  VrijElement(element, [](TAansluiting& e) {
    VrijPlain(e.Kabeltype);
    VrijPlain(e.Smeltveiligheidtype);
    VrijPlain(e.Stroomtype);
    VrijPlain(e.SA.Belastingtype);
    VrijPlain(e.OV.OVtype);
    VrijPlain(e.PV.Inverter.RendementType);
    VrijPlain(e.Windmolen.Inverter.RendementType);
    VrijPlain(e.Accu.Inverter.OplaadRendementType);
    VrijPlain(e.Accu.Inverter.OntlaadRendementType);
    FreeGeoPointList(e.GeoSerie);
  });
}
// Charging and discharging each have their own efficiency type, so both must be released, whereas
// the PV inverter below has one.
void FreeBattery(TAccu* element) {
  VrijElement(element, [](TAccu& e) {
    VrijPlain(e.Inverter.OplaadRendementType);
    VrijPlain(e.Inverter.OntlaadRendementType);
    VrijPlain(e.HarmonischenType);
  });
}
void FreePV(TPV* element) {
  VrijElement(element, [](TPV& e) {
    VrijPlain(e.Inverter.RendementType);
    VrijPlain(e.HarmonischenType);
  });
}

// ---- Secondary objects ----

void FreeSecondaryBase(TSecundair* secondary) {
  if (!secondary) return;
  ForgetCalcReferences(secondary);
  VrijPresentaties<TSecundairPresentatie>(*secondary, &FreeSecondaryPresentation);
  FreeSecondaryResults(secondary, AllCalculationKinds);
  FreeSecondarySavedResults(secondary, AllCalculationKinds);
}

// Follows the same pattern as FreeBranch and FreeElement, so a new kind of secondary object needs
// its own case to be freed at all.
void FreeSecondary(TSecundair* secondary) {
  switch (GetSecondaryKindCode(secondary)) {
    case skMeetveld: FreeMeasuringField(&dynamic_cast<TMeetveld&>(*secondary)); break;
    case skLastSchakelaar: FreeLoadSwitch(&dynamic_cast<TLastSchakelaar&>(*secondary)); break;
    case skSmeltVeiligheid: FreeFuse(&dynamic_cast<TSmeltVeiligheid&>(*secondary)); break;
    case skVermogenSchakelaar: FreeCircuitBreaker(&dynamic_cast<TVermogenSchakelaar&>(*secondary)); break;
    case skVerklikker: FreeFaultIndicator(&dynamic_cast<TVerklikker&>(*secondary)); break;
    default: break;
  }
}

void FreeMeasuringField(TMeetveld* secondary) {
  if (!secondary) return;
  FreeSecondaryBase(secondary);
  VrijPlain(secondary->SpanningMeetTrafo.SpanningMeetTrafoType);
  // The current transformers are addressed as 1 and 2, not from 0, and each owns its own type
  // copy.
  VrijPlain(secondary->StroomMeetTrafo[1].StroomMeetTrafoType);
  VrijPlain(secondary->StroomMeetTrafo[2].StroomMeetTrafoType);
  delete secondary;
}

void FreeLoadSwitch(TLastSchakelaar* secondary) {
  if (!secondary) return;
  FreeSecondaryBase(secondary);
  VrijPlain(secondary->LastSchakelaarType);
  delete secondary;
}

void FreeFuse(TSmeltVeiligheid* secondary) {
  if (!secondary) return;
  FreeSecondaryBase(secondary);
  VrijPlain(secondary->SmeltveiligheidType);
  delete secondary;
}

void FreeCircuitBreaker(TVermogenSchakelaar* secondary) {
  if (!secondary) return;
  FreeSecondaryBase(secondary);
  // MeeneemSchakelaars, ReserveSchakelaars and AndereMeetpunten name other objects: only
  // the lists go.
  VrijPlain(secondary->VermogenSchakelaarType);
  VrijPlain(secondary->StroomType1);
  VrijPlain(secondary->StroomType2);
  VrijPlain(secondary->Aardtype1);
  VrijPlain(secondary->Aardtype2);
  VrijPlain(secondary->OnbalansType);
  VrijPlain(secondary->SpanningType);
  VrijPlain(secondary->DistantieType);
  delete secondary;
}

void FreeFaultIndicator(TVerklikker* secondary) {
  if (!secondary) return;
  FreeSecondaryBase(secondary);
  delete secondary;
}

// ---- Annotations ----

void FreeText(TTekst* text) {
  if (!text) return;
  ForgetCalcReferences(text);
  VrijPresentaties<TTekstPresentatie>(*text, &FreeTextPresentation);
  delete text;
}

void FreeFrame(TKader* frame) {
  if (!frame) return;
  ForgetCalcReferences(frame);
  frame->Picture.reset();
  // A frame has its own geographic series, which no base function clears, so it is done here. The
  // corner points drawn on a sheet belong to the presentations and go with those.
  FreeGeoSeriesList(frame->GeoSeriesLijst);
  VrijPresentaties<TKaderPresentatie>(*frame, &FreeFramePresentation);
  delete frame;
}

void FreeLegend(TLegenda* legend) {
  if (!legend) return;
  ForgetCalcReferences(legend);
  VrijPresentaties<TLegendaPresentatie>(*legend, &FreeLegendPresentation);
  // The cells are owned by the legend, not by its presentations, and are therefore deleted once,
  // however many presentations there are.
  for (TLegendaCel* cel : legend->Cellen) {
    delete cel;
  }
  legend->Cellen.clear();
  delete legend;
}

// ---- Shared objects ----

void FreeStoredSelection(TSelectie* selection) { delete selection; }

// The items belong to the variant and go with it. Scenarios and dynamic cases below treat their
// own lists in the same way.
void FreeVariant(TVariant* variant) {
  if (!variant) return;
  VrijItems(variant->Items);
  delete variant;
}

void FreeScenario(TScenario* scenario) {
  if (!scenario) return;
  VrijItems(scenario->Items);
  delete scenario;
}

void FreeDynamicCase(TDynamischenCasus* dynamicCase) {
  if (!dynamicCase) return;
  VrijItems(dynamicCase->Gebeurtenissen);
  delete dynamicCase;
}

void FreeRailSystem(TRailSysteem* railSystem) { delete railSystem; }

// Built-in behaviours are left in place, so callers can pass whichever behaviour they hold without
// checking where it came from. The same rule applies to growths and patterns.
void FreeLoadBehaviour(TGedrag* behaviour) {
  if (!IsBuiltInLoadBehaviour(behaviour)) delete behaviour;
}

void FreeLoadGrowth(TGroei* growth) {
  if (!IsBuiltInLoadGrowth(growth)) delete growth;
}

void FreeLoadPattern(TPatroon* pattern) {
  // Null is rejected first because the type field is read below. A built-in pattern must return
  // here too, before its PatroonType is released, or it would live on without its type.
  if (!pattern || IsBuiltInLoadPattern(pattern)) return;
  VrijPlain(pattern->PatroonType);
  delete pattern;
}

void FreeMutualCoupling(TMutueel* coupling) { delete coupling; }

// ---- Loads along a cable ----

void FreeCableLoad(TKabelBelasting* load) { delete load; }

// Owns a load type of its own, so it cannot be deleted directly the way a TKabelBelasting is.
void FreeCableSA(TKabelSA* load) {
  if (!load) return;
  VrijPlain(load->Belastingtype);
  delete load;
}

void FreeCableOV(TKabelOV* load) {
  if (!load) return;
  VrijPlain(load->OVType);
  delete load;
}

void FreeCablePV(TKabelPV* load) { delete load; }
void FreeCableHeatPump(TKabelWarmtepomp* load) { delete load; }
void FreeCableChargePoint(TKabelLaadpunt* load) { delete load; }
void FreeCableCooking(TKabelKoken* load) { delete load; }

namespace {

// Differs from VrijItems in calling a function per load instead of a plain delete, so that loads
// with an owned type release it first. The list ends up empty and usable.
template <class T>
void VrijCableLoads(std::vector<T*>& list, void (*freeOne)(T*)) {
  for (T* load : list) freeOne(load);
  list.clear();
}

}  // namespace

void FreeCableLoadList(std::vector<TKabelBelasting*>& list) { VrijCableLoads(list, &FreeCableLoad); }
void FreeCableSAList(std::vector<TKabelSA*>& list) { VrijCableLoads(list, &FreeCableSA); }
void FreeCableOVList(std::vector<TKabelOV*>& list) { VrijCableLoads(list, &FreeCableOV); }
void FreeCablePVList(std::vector<TKabelPV*>& list) { VrijCableLoads(list, &FreeCablePV); }
void FreeCableHeatPumpList(std::vector<TKabelWarmtepomp*>& list) { VrijCableLoads(list, &FreeCableHeatPump); }
void FreeCableChargePointList(std::vector<TKabelLaadpunt*>& list) { VrijCableLoads(list, &FreeCableChargePoint); }
void FreeCableCookingList(std::vector<TKabelKoken*>& list) { VrijCableLoads(list, &FreeCableCooking); }

// ---- Network ----

void FreeNetwork(TNetwerk* network) {
  if (!network) return;
  // A network freed without being emptied must not stay paired with its copies.
  ReleaseNetworkCopyLinks(*network);
  FreeNetworkOwnResults(network, AllCalculationKinds);
  FreeNetworkOwnSavedResults(network, AllCalculationKinds);
  // Settings, properties, string lists and the object lists are members and go with the
  // network; only the optional pseudo-monitoring list is a separate object.
  delete network->KS5InputLijst;
  network->KS5InputLijst = nullptr;
  delete network;
}

}  // namespace wexa
