// Freeing model objects with exactly what they own (presentations, private type copies,
// parts, loads along cables, display-string lists and results), and freeing the results
// of chosen calculation kinds on one object. References are never freed; lists of
// references are freed as lists, their entries untouched.
//
// A free operation unlinks nothing: the caller takes the object out of every list that
// still lives (network lists, nodes' back-reference lists, selections, rail systems,
// variant and scenario items) before freeing it. Every object free also makes the
// program's run settings forget the object, so none of them keeps naming it. Nil is
// allowed everywhere and frees nothing. After the call the caller drops its pointer.
#pragma once

#include <vector>

#include "core/model/berekening.h"
#include "core/model/kardonobject.h"
#include "core/model/takken.h"

namespace wexa {

// ---- Single objects ----

void FreeSheet(TSheet* sheet);
// Frees the node and its own lists; not its elements (the caller frees them first, as
// emptying a network does) and not the branches and transformers it lists.
void FreeNode(TKnooppunt* node);
// Dispatch on the branch kind; an object whose class does not match its kind code throws
// std::bad_cast and nothing is freed.
void FreeBranch(TTak* branch);
void FreeConnection(TVerbinding* connection);
void FreeCable(TKabel* cable);
void FreeTransformer(TTrafo* transformer);
void FreeChokeCoil(TSmoorSpoel* chokeCoil);
void FreeSpecialTransformer(TSpecialTrafo* transformer);
void FreeLink(TLink* link);
void FreeCablePart(TKabeldeel* part);
void FreeConnectionPart(TVerbindingdeel* part);
void FreeJoint(TMof* joint);
void FreeThreeWindingTransformer(TDwTrafo* transformer);
// Dispatch on the element kind, checked as FreeBranch.
void FreeElement(TElement* element);
void FreeSource(TNetvoeding* element);
void FreeSynchronousGenerator(TSyngen* element);
void FreeSynchronousMotor(TSynMot* element);
void FreeAsynchronousGenerator(TASynGen* element);
void FreeAsynchronousMotor(TASynMot* element);
void FreeAsynchronousMotorGroup(TASynMotGroep* element);
void FreeLoad(TBelasting* element);
void FreeTransformerLoad(TTrafoBel* element);
void FreeShuntCapacitor(TCondensator* element);
void FreeShuntCoil(TSpoel* element);
void FreeEarthingTransformer(TNultrafo* element);
void FreeWindTurbine(TWindturbine* element);
void FreeHouseConnection(TAansluiting* element);
void FreeBattery(TAccu* element);
void FreePV(TPV* element);
// Dispatch on the secondary kind, checked as FreeBranch.
void FreeSecondary(TSecundair* secondary);
void FreeMeasuringField(TMeetveld* secondary);
void FreeLoadSwitch(TLastSchakelaar* secondary);
void FreeFuse(TSmeltVeiligheid* secondary);
void FreeCircuitBreaker(TVermogenSchakelaar* secondary);
void FreeFaultIndicator(TVerklikker* secondary);
void FreeText(TTekst* text);
void FreeFrame(TKader* frame);
void FreeLegend(TLegenda* legend);
void FreeStoredSelection(TSelectie* selection);
void FreeVariant(TVariant* variant);
void FreeScenario(TScenario* scenario);
void FreeDynamicCase(TDynamischenCasus* dynamicCase);
void FreeRailSystem(TRailSysteem* railSystem);
// The built-in behaviours, growths and default pattern are the program's: handing one of
// them to these three frees nothing.
void FreeLoadBehaviour(TGedrag* behaviour);
void FreeLoadGrowth(TGroei* growth);
void FreeLoadPattern(TPatroon* pattern);
void FreeMutualCoupling(TMutueel* coupling);
// Frees an emptied network (ClearNetwork first): its network-level results, settings,
// properties and lists, then the network. Objects still in its lists are not freed.
void FreeNetwork(TNetwerk* network);

// ---- Loads along a cable, one by one and as whole lists (entries, then the list) ----

void FreeCableLoad(TKabelBelasting* load);
void FreeCableSA(TKabelSA* load);
void FreeCableOV(TKabelOV* load);
void FreeCablePV(TKabelPV* load);
void FreeCableHeatPump(TKabelWarmtepomp* load);
void FreeCableChargePoint(TKabelLaadpunt* load);
void FreeCableCooking(TKabelKoken* load);
void FreeCableLoadList(std::vector<TKabelBelasting*>& list);
void FreeCableSAList(std::vector<TKabelSA*>& list);
void FreeCableOVList(std::vector<TKabelOV*>& list);
void FreeCablePVList(std::vector<TKabelPV*>& list);
void FreeCableHeatPumpList(std::vector<TKabelWarmtepomp*>& list);
void FreeCableChargePointList(std::vector<TKabelLaadpunt*>& list);
void FreeCableCookingList(std::vector<TKabelKoken*>& list);

// ---- Presentations ----

void FreeNodePresentation(TKnooppuntPresentatie* presentation);
void FreeBranchPresentation(TTakPresentatie* presentation);
void FreeThreeWindingTransformerPresentation(TDwTrafoPresentatie* presentation);
void FreeElementPresentation(TElementPresentatie* presentation);
void FreeSecondaryPresentation(TSecundairPresentatie* presentation);
void FreeTextPresentation(TTekstPresentatie* presentation);
void FreeFramePresentation(TKaderPresentatie* presentation);
void FreeLegendPresentation(TLegendaPresentatie* presentation);
// Free every presentation and leave Presentaties empty.
void FreeNodePresentations(TKnooppunt* node);
void FreeBranchPresentations(TTak* branch);

// ---- Shared pieces ----

// The common part of every branch, element and secondary kind; the object itself stays.
void FreeBranchBase(TTak* branch);
void FreeElementBase(TElement* element);
void FreeSecondaryBase(TSecundair* secondary);
// Every corner point of the list, then the list is emptied.
void FreeObjectList(std::vector<THoekPunt*>& list);
// Every point of a geographic series, then the series is emptied.
void FreeGeoPointList(TGeoSerie& series);
// Every series with FreeGeoPointList, then the list is emptied.
void FreeGeoSeriesList(std::vector<TGeoSerie>& list);

// ---- Results ----
// Free the live results of the given kinds (with everything they own), set the fields to
// nil and take the kinds out of Resultaten, also where a field was already empty.

void FreeNodeResults(TKnooppunt* node, TBerekeningSet kinds);
void FreeBranchResults(TTak* branch, TBerekeningSet kinds);
void FreeThreeWindingTransformerResults(TDwTrafo* transformer, TBerekeningSet kinds);
void FreeElementResults(TElement* element, TBerekeningSet kinds);
void FreeSecondaryResults(TSecundair* secondary, TBerekeningSet kinds);
void FreeNetworkOwnResults(TNetwerk* network, TBerekeningSet kinds);
// The same for the remembered copies (the Save fields) and SaveResultaten.
void FreeNodeSavedResults(TKnooppunt* node, TBerekeningSet kinds);
void FreeBranchSavedResults(TTak* branch, TBerekeningSet kinds);
void FreeThreeWindingTransformerSavedResults(TDwTrafo* transformer, TBerekeningSet kinds);
void FreeElementSavedResults(TElement* element, TBerekeningSet kinds);
void FreeSecondarySavedResults(TSecundair* secondary, TBerekeningSet kinds);
void FreeNetworkOwnSavedResults(TNetwerk* network, TBerekeningSet kinds);
// Frees a reliability result with its items and sets the field to nil.
void FreeReliabilityResult(TBetrouwbaarheidResult*& field);

}  // namespace wexa
