// Creation of every object of the network model with the defaults that make a new
// object valid for the calculations, and the built-in load behaviours, growths and
// default pattern that all networks share.
//
// A creator that takes a network numbers the new object in it (lowest free number);
// without a network the object keeps number 0. No creator adds the object to a network
// list or to a node's ElementLijst: the caller does, and keeps the nodes' lists of
// attached branches and three-winding transformers in step. Presentation, part and cell
// creators append what they make to the owner's list and return it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/kardonobject.h"

namespace wexa {

// ---- Built-in shared objects ----
// Seven load behaviours (Nr 0 .. -6), seven growths (Nr 0 .. -5 and -15) and the default
// pattern (Nr 0) exist once for the whole program. Objects refer to them and never own
// them; nobody changes them. They are made on first use (InitializeModelGlobals makes
// them at start-up, before any worker thread runs) and freed at program end.

void InitializeModelGlobals();
// In the order 0, -1 ... -6.
const std::vector<TGedrag*>& BuiltInLoadBehaviours();
// In the order 0, -1 ... -5, -15.
const std::vector<TGroei*>& BuiltInLoadGrowths();
TGedrag* DefaultLoadBehaviour();  // Nr 0 "Default"
TGroei* DefaultLoadGrowth();      // Nr 0 "Geen"
TPatroon* DefaultLoadPattern();   // Nr 0 "Default"
bool IsBuiltInLoadBehaviour(const TGedrag* behaviour);
bool IsBuiltInLoadGrowth(const TGroei* growth);
bool IsBuiltInLoadPattern(const TPatroon* pattern);

// ---- Network and sheets ----

TNetwerk* CreateNetwork();
TSheet* CreateSheet(TNetwerk* network);

// ---- Nodes ----

TKnooppunt* CreateNode(TNetwerk* network);
TKnooppuntPresentatie* AddNodePresentation(TKnooppunt* node, TSheet* sheet, int32_t x, int32_t y);

// ---- Branches ----

// A new branch of the given kind (1..6), nullptr for any other code.
TTak* CreateBranch(TNetwerk* network, uint8_t branchKind, TKnooppunt* first, TKnooppunt* second);
void InitBranchBase(TNetwerk* network, TTak* branch, TKnooppunt* first, TKnooppunt* second);
TVerbinding* CreateConnection(TNetwerk* network, TKnooppunt* first, TKnooppunt* second);
TKabel* CreateCable(TNetwerk* network, TKnooppunt* first, TKnooppunt* second);
TTrafo* CreateTransformer(TNetwerk* network, TKnooppunt* first, TKnooppunt* second);
TSmoorSpoel* CreateChokeCoil(TNetwerk* network, TKnooppunt* first, TKnooppunt* second);
TSpecialTrafo* CreateSpecialTransformer(TNetwerk* network, TKnooppunt* first, TKnooppunt* second);
TLink* CreateLink(TNetwerk* network, TKnooppunt* first, TKnooppunt* second);
// Inserted first in Kabeldelen when atFront, else appended.
TKabeldeel* AddCablePart(TKabel* cable, bool atFront);
TVerbindingdeel* AddConnectionPart(TVerbinding* connection);
TTakPresentatie* AddBranchPresentation(TTak* branch, TSheet* sheet);

// ---- Three-winding transformers ----

TDwTrafo* CreateThreeWindingTransformer(TNetwerk* network, TKnooppunt* node1, TKnooppunt* node2,
                                        TKnooppunt* node3);
TDwTrafoPresentatie* AddThreeWindingTransformerPresentation(TDwTrafo* transformer, TSheet* sheet);

// ---- Elements ----
// With a node the element gets the lowest free SubNr among the node's elements; the
// defaults that follow the node voltage use the node's Unom, which the caller sets
// before.

// A new element of the given kind (1..15), nullptr for any other code.
TElement* CreateElement(uint8_t elementKind, TKnooppunt* node);
void InitElementBase(TElement* element, TKnooppunt* node);
TNetvoeding* CreateSource(TKnooppunt* node);
TSyngen* CreateSynchronousGenerator(TKnooppunt* node);
TSynMot* CreateSynchronousMotor(TKnooppunt* node);
TASynGen* CreateAsynchronousGenerator(TKnooppunt* node);
TASynMot* CreateAsynchronousMotor(TKnooppunt* node);
TASynMotGroep* CreateAsynchronousMotorGroup(TKnooppunt* node);
TBelasting* CreateLoad(TKnooppunt* node);
TTrafoBel* CreateTransformerLoad(TKnooppunt* node);
TCondensator* CreateShuntCapacitor(TKnooppunt* node);
TSpoel* CreateShuntCoil(TKnooppunt* node);
TNultrafo* CreateEarthingTransformer(TKnooppunt* node);
TWindturbine* CreateWindTurbine(TKnooppunt* node);
TAansluiting* CreateHouseConnection(TKnooppunt* node);
TAccu* CreateBattery(TKnooppunt* node);
TPV* CreatePV(TKnooppunt* node);
TElementPresentatie* AddElementPresentation(TElement* element, TSheet* sheet);

// ---- Loads along a cable (the caller adds them to the cable's list) ----

TKabelBelasting* CreateCableLoad();
TKabelSA* CreateCableSA();
TKabelOV* CreateCableOV();
TKabelPV* CreateCablePV();
TKabelWarmtepomp* CreateCableHeatPump();
TKabelLaadpunt* CreateCableChargePoint();
TKabelKoken* CreateCableCooking();

// ---- Shared objects ----

TGedrag* CreateLoadBehaviour(TNetwerk* network);
TGroei* CreateLoadGrowth(TNetwerk* network);
TPatroon* CreateLoadPattern(TNetwerk* network);
TMutueel* CreateMutualCoupling();
TDynamischenCasus* CreateDynamicCase();
TSelectie* CreateStoredSelection();
TVariant* CreateVariant();
TScenario* CreateScenario();
TRailSysteem* CreateRailSystem(TNetwerk* network);

// ---- Texts, frames and legends ----

TTekst* CreateText(TNetwerk* network);
TKader* CreateFrame(TNetwerk* network);
TLegenda* CreateLegend(TNetwerk* network);
TTekstPresentatie* AddTextPresentation(TTekst* text, TSheet* sheet, int32_t x, int32_t y);
TKaderPresentatie* AddFramePresentation(TKader* frame, TSheet* sheet);
TLegendaCel* AddLegendCell(TLegenda* legend);
TLegendaPresentatie* AddLegendPresentation(TLegenda* legend, TSheet* sheet, int32_t x1, int32_t y1, int32_t x2,
                                           int32_t y2);

// ---- Secondary objects ----
// side: 1 first, 2 second, 3 third end of the carrier.

// A new secondary object of the given kind (1..5), nullptr for any other code.
TSecundair* CreateSecondary(TNetwerk* network, uint8_t secondaryKind, TKardonObject* carrier, int8_t side);
void InitSecondaryBase(TSecundair* secondary);
TMeetveld* CreateMeasuringField(TNetwerk* network, TKardonObject* carrier, int8_t side);
TLastSchakelaar* CreateLoadSwitch(TNetwerk* network, TKardonObject* carrier, int8_t side);
TSmeltVeiligheid* CreateFuse(TNetwerk* network, TKardonObject* carrier, int8_t side);
TVermogenSchakelaar* CreateCircuitBreaker(TNetwerk* network, TKardonObject* carrier, int8_t side);
TVerklikker* CreateFaultIndicator(TNetwerk* network, TKardonObject* carrier, int8_t side);
TSecundairPresentatie* AddSecondaryPresentation(TSecundair* secondary, TSheet* sheet);

}  // namespace wexa
