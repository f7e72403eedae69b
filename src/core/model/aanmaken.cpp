/*
 * Builds the objects of a network model with their default values: sheets, nodes, branches,
 * elements, cable loads, switchgear, texts and their presentations. A Create function usually goes
 * through a template helper that allocates into a unique_ptr, resets the common base fields,
 * assigns a free number and hands the object back, after which the function fills in its own
 * defaults and releases a raw pointer to the caller. Nothing here puts the new object in the
 * network's lists, while the Add functions do append what they make to their owner. One static set
 * of built-in load behaviours, growths and a pattern is shared by pointer among the objects made
 * here.
 */
#include "core/model/aanmaken.h"

#include <memory>
#include <string>
#include <type_traits>

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/nummering.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace {

// ---- Built-in shared objects ----

struct AanmakenBuiltIns {
  // Entry 0 is the default that DefaultLoadBehaviour and DefaultLoadGrowth take with front(), so
  // the row with number 0 has to stay first in both tables.
  std::vector<TGedrag*> behaviours;
  std::vector<TGroei*> growths;
  TPatroon* pattern = nullptr;

  AanmakenBuiltIns() {
    struct BehaviourRow {
      int32_t nr;
      const char* naam;
      int8_t constP;
      int8_t constQ;
    };
    // The two figures run from 100 for constant power down to 0 for constant impedance, with 50 as
    // the approximation of constant current. The built-in numbers are 0 and below.
    static constexpr BehaviourRow behaviourRows[] = {
        {0, "Default", 100, 100},     {-1, "Constant vermogen", 100, 100}, {-2, "~Constante stroom", 50, 50},
        {-3, "Constante impedantie", 0, 0}, {-4, "Wonen", 30, 5},       {-5, "Zakelijk", 35, 10},
        {-6, "Industrie", 90, 15},
    };
    for (const BehaviourRow& row : behaviourRows) {
      auto* g = new TGedrag();
      g->Nr = row.nr;
      g->Naam = row.naam;
      g->ConstP = row.constP;
      g->ConstQ = row.constQ;
      behaviours.push_back(g);
    }
    struct GrowthRow {
      int32_t nr;
      const char* naam;
      double groei;
    };
    // The number is an identity and not the rate: -2 happens to go with 2 %, but -15 goes with 1.5
    // %. The rate used is the third column, in percent per year.
    static constexpr GrowthRow growthRows[] = {
        {0, "Geen", 0.0},          {-1, "1 % per jaar", 1.0}, {-2, "2 % per jaar", 2.0},   {-3, "3 % per jaar", 3.0},
        {-4, "4 % per jaar", 4.0}, {-5, "5 % per jaar", 5.0}, {-15, "1,5 % per jaar", 1.5},
    };
    for (const GrowthRow& row : growthRows) {
      auto* g = new TGroei();
      g->Nr = row.nr;
      g->Naam = row.naam;
      // Index 0 holds the starting scale and index 1 the first growth rate, so the 2 % row becomes
      // Schaling[0] = 1.0 and Groei[1] = 2.0. The other entries stay as TGroei constructs them.
      g->Schaling[0] = 1.0;
      g->Groei[1] = row.groei;
      g->GroeiSoort = bgExponentieel;
      growths.push_back(g);
    }
    pattern = new TPatroon();
    pattern->Nr = 0;
    pattern->Naam = "Default";
    // The pattern type is a separate object that the destructor deletes on its own.
    // CreateLoadPattern repeats the same filling, a flat 1.0 in f, for a pattern of the network,
    // so keep the two in step.
    pattern->PatroonType = new TPatroonType();
    pattern->PatroonType->Soort = 250;
    pattern->PatroonType->f.Fill(1.0);
  }
  // These objects belong to this struct although loads, elements and cables point to them. Code
  // that frees a network object must leave a built-in alone, or it would be deleted twice; the
  // IsBuiltIn functions tell them apart.
  ~AanmakenBuiltIns() {
    for (TGedrag* g : behaviours) delete g;
    for (TGroei* g : growths) delete g;
    delete pattern->PatroonType;
    delete pattern;
  }
  // A copy would hold the same raw pointers and delete them a second time.
  AanmakenBuiltIns(const AanmakenBuiltIns&) = delete;
  AanmakenBuiltIns& operator=(const AanmakenBuiltIns&) = delete;
};

// Made on first use (thread-safe), freed at program end.
const AanmakenBuiltIns& AanmakenGlobals() {
  static const AanmakenBuiltIns builtIns;
  return builtIns;
}

// ---- Helpers of the defaults ----

double AanmakenNodeVoltage(const TKnooppunt* node) { return node ? node->Unom : 0.0; }

// A winding on a node voltage from 1 kV up to 30 kV is delta, any other (also 0 for a
// missing node) star with the neutral brought out.
TSchakeling AanmakenWindingRule(double unom) { return (unom >= 1.0 && unom <= 30.0) ? sD : sYN; }

// The fictitious machine resistances of IEC 60909 for low- and high-voltage machines.
double AanmakenMachineResistance(double unom, double xd2sat) { return (unom <= 1.0 ? 0.15 : 0.07) * xd2sat; }

// The new presentation is already in the owner's list on return, so a caller only sets further
// fields and must not add it again. The owner is dereferenced and has to exist; the sheet pointer
// is merely stored.
template <class P>
P* AanmakenPresentation(TKardonObject* owner, TSheet* sheet) {
  auto* p = new P();
  p->Deleted = false;
  p->Visible = true;
  p->Sheet = sheet;
  p->TekstGrootte = 10;
  p->Lettertype = "Arial";
  owner->Presentaties.push_back(p);
  return p;
}

// Clearing the list drops the pointers without deleting presentations, so this is for a freshly
// made object and not for resetting one that is already drawn.
void AanmakenDrawableBase(TKardonObject& object) {
  object.ForceDeleted = false;
  object.ForceUndeleted = false;
  object.Selected = false;
  object.Presentaties.clear();
}

// Allocates an object, gives a drawable one its base defaults and numbers it in the
// network when one is given; the unique_ptr frees it again when numbering throws.
template <class T>
std::unique_ptr<T> AanmakenNumbered(TNetwerk* network, void (*assign)(const TNetwerk&, T&)) {
  auto object = std::make_unique<T>();
  // The test is made at compile time, so the helper also accepts types that do not derive from
  // TKardonObject and lack these fields.
  if constexpr (std::is_base_of_v<TKardonObject, T>) AanmakenDrawableBase(*object);
  // The numbering sees the object before its creator has filled in the specific defaults. Without
  // a network the number stays as constructed.
  if (network) assign(*network, *object);
  return object;
}

// An own efficiency curve with its points; the name, like a library type's, tells the curve in
// the dialogs' type lists and is stored with it.
TRendementType* AanmakenEfficiency(const char* name, std::initializer_list<std::pair<double, double>> points) {
  // Points are stored from index 1, so index 0 and the entries after the last point keep their
  // constructed values. The number of points must fit the arrays; the longest list passed here has
  // five.
  auto* r = new TRendementType();
  r->Naam = name;
  int i = 1;
  for (const auto& [in, out] : points) {
    r->Input[i] = in;
    r->Output[i] = out;
    ++i;
  }
  return r;
}

TRendementType* AanmakenPVEfficiency() {
  return AanmakenEfficiency("0,1 pu: 93 %; 1 pu: 97 %",
                            {{0.05, 0.0}, {0.1, 93.0}, {0.2, 95.0}, {0.3, 96.0}, {1.0, 97.0}});
}
// A battery element's curves are named; a house connection's battery keeps its curves unnamed.
TRendementType* AanmakenBatteryEfficiency(const char* name) {
  // Each call makes a new curve, so charging and discharging get separate objects that can be
  // edited or freed independently.
  return AanmakenEfficiency(name, {{0.0, 10.0}, {0.1, 95.0}, {1.0, 95.0}});
}
// Two equal end points give a flat curve: 100 % at input 0 as well as at 1.
TRendementType* AanmakenSmallWindEfficiency() { return AanmakenEfficiency("100 %", {{0.0, 100.0}, {1.0, 100.0}}); }

// The standard P(U) and Q(U) curves of an inverter; the control tactics stay 0 (no P
// control, fixed power factor).
void AanmakenStandardCurves(TPCurve& p, TQCurve& q) {
  // Active power stays at 1.0 up to a voltage of 1.037 and is down to 0.0 at 1.057. Reactive power
  // goes from 0.5 at 0.95 through 0.0 at 1.0 to -0.5 at 1.03 and beyond. The doubled point at 1.0
  // is a dead band of zero width.
  constexpr double pIn[5] = {0.95, 1.0, 1.0, 1.037, 1.057};
  constexpr double pOut[5] = {1.0, 1.0, 1.0, 1.0, 0.0};
  constexpr double qIn[5] = {0.95, 1.0, 1.0, 1.03, 1.05};
  constexpr double qOut[5] = {0.5, 0.0, 0.0, -0.5, -0.5};
  for (int i = 0; i < 5; ++i) {
    // These curves are filled from index 0, unlike the efficiency curves, which start at 1.
    p.Input[i] = pIn[i];
    p.Output[i] = pOut[i];
    q.Input[i] = qIn[i];
    q.Output_pu[i] = qOut[i];
  }
}

// Sets the same orientation and slope on the three panels. CreateHouseConnection (for
// PVpotentieel) and CreateCablePV write the same 180 and 30 by hand, so a new default has to be
// changed there too.
void AanmakenPanels(Array<TPaneel, 1, 3>& panels) {
  for (TPaneel& p : panels) {
    p.Orientatie = 180.0;
    p.Helling = 30.0;
  }
}

// Makes a separate type object per call, so a cable part or house connection can change its own
// type without touching another.
TKabeltype* AanmakenCableType() {
  auto* t = new TKabeltype();
  t->TR = 20.0;
  t->Frequentie = 50.0;
  t->Nul = 1.0;
  return t;
}

// The house connection passes 1.0 for afval and the circuit breaker 0.95, both with an id of 20.
// The current types of a cable are made without this helper and keep their constructed values.
TStroomType* AanmakenCurrentType(double afval, double id) {
  auto* t = new TStroomType();
  t->Afval = afval;
  t->Id = id;
  return t;
}

// Shared by the single motor and the motor group; each call gives its own type object.
TASynMotType* AanmakenAsynMotType(double unom) {
  auto* t = new TASynMotType();
  t->Unom = unom;
  // The boundary value 1 kV counts as low voltage: 0.4 and 1.0 give 0.42, 10 gives 0.1. A missing
  // node arrives as 0 and so also gives 0.42.
  t->R_X = unom > 1.0 ? 0.1 : 0.42;
  t->IaInom = 5.0;
  t->Polen = 2;
  t->Toerental = 2940.0;
  t->KippKoppel = 300.0;
  t->Cosnom = 0.85;
  t->Rendement = 95.0;
  // The sets 2 to 5 are operating points at 1.25, 0.75, 0.5 and 0.25 of rated load, each with its
  // own power factor and efficiency. The rated point itself is in Cosnom and Rendement.
  t->p2 = 1.25;
  t->cos2 = 0.86;
  t->n2 = 95.0;
  t->p3 = 0.75;
  t->cos3 = 0.81;
  t->n3 = 95.0;
  t->p4 = 0.5;
  t->cos4 = 0.75;
  t->n4 = 94.0;
  t->p5 = 0.25;
  t->cos5 = 0.54;
  t->n5 = 90.0;
  return t;
}

// Allocates an element of class E through InitElementBase; the unique_ptr frees it again
// when numbering throws.
template <class E>
std::unique_ptr<E> AanmakenElement(TKnooppunt* node) {
  auto e = std::make_unique<E>();
  InitElementBase(e.get(), node);
  return e;
}

// The number is assigned before the carrier and side are filled in, so the numbering cannot take
// them from the new object.
template <class S>
std::unique_ptr<S> AanmakenSecondary(TNetwerk* network, TKardonObject* carrier, int8_t side) {
  auto s = std::make_unique<S>();
  InitSecondaryBase(s.get());
  if (network) AssignFreeSecondaryNumber(*network, *s);
  s->KardonObject = carrier;
  s->Zijde = side;
  return s;
}

// Runs the same InitBranchBase that is open to callers, so a default added there reaches each
// branch kind made here. The unique_ptr frees the branch if numbering throws.
template <class B>
std::unique_ptr<B> AanmakenBranch(TNetwerk* network, TKnooppunt* first, TKnooppunt* second) {
  auto b = std::make_unique<B>();
  InitBranchBase(network, b.get(), first, second);
  return b;
}

}  // namespace

// ---- Built-ins ----

void InitializeModelGlobals() { (void)AanmakenGlobals(); }
// The list is read-only but the objects it points to are not: a change through one of these
// pointers shows in each object that uses the built-in.
const std::vector<TGedrag*>& BuiltInLoadBehaviours() { return AanmakenGlobals().behaviours; }
const std::vector<TGroei*>& BuiltInLoadGrowths() { return AanmakenGlobals().growths; }
// Gives the shared object with number 0 and not a copy. The loads made here point to it until they
// are given another.
TGedrag* DefaultLoadBehaviour() { return AanmakenGlobals().behaviours.front(); }
TGroei* DefaultLoadGrowth() { return AanmakenGlobals().growths.front(); }
TPatroon* DefaultLoadPattern() { return AanmakenGlobals().pattern; }

// Compares addresses and not numbers or names, so a network's own behaviour that looks the same is
// not taken for a built-in. Null gives false, since the list holds no null.
bool IsBuiltInLoadBehaviour(const TGedrag* behaviour) {
  for (const TGedrag* g : BuiltInLoadBehaviours())
    if (g == behaviour) return true;
  return false;
}
bool IsBuiltInLoadGrowth(const TGroei* growth) {
  for (const TGroei* g : BuiltInLoadGrowths())
    if (g == growth) return true;
  return false;
}
bool IsBuiltInLoadPattern(const TPatroon* pattern) { return pattern != nullptr && pattern == DefaultLoadPattern(); }

// ---- Network and sheets ----

TNetwerk* CreateNetwork() { return new TNetwerk(); }

TSheet* CreateSheet(TNetwerk* network) {
  return AanmakenNumbered<TSheet>(network, &AssignFreeSheetNumber).release();
}

// ---- Nodes ----

TKnooppunt* CreateNode(TNetwerk* network) {
  // G and its underscored twin start equal; a change to one default has to be made to the other.
  auto n = AanmakenNumbered<TKnooppunt>(network, &AssignFreeNodeNumber);
  n->G = 1.0;
  n->_G = 1.0;
  return n.release();
}

TKnooppuntPresentatie* AddNodePresentation(TKnooppunt* node, TSheet* sheet, int32_t x, int32_t y) {
  auto* p = AanmakenPresentation<TKnooppuntPresentatie>(node, sheet);
  p->X = x;
  p->Y = y;
  p->Grootte = 1;
  p->Dikte = 1;
  return p;
}

// ---- Branches ----

void InitBranchBase(TNetwerk* network, TTak* branch, TKnooppunt* first, TKnooppunt* second) {
  // Works without a network, which leaves the branch unnumbered, and without nodes, which leaves
  // null ends. The branch itself has to exist and be new, because its presentation list is
  // emptied.
  AanmakenDrawableBase(*branch);
  if (network) AssignFreeBranchNumber(*network, *branch);
  branch->FirstKnoop = first;
  branch->SecKnoop = second;
  branch->FirstClosed = true;
  branch->SecClosed = true;
  // The underscored switch states start as copies of the plain ones, so they have to come after
  // these are set.
  branch->_FirstClosed = branch->FirstClosed;
  branch->_SecClosed = branch->SecClosed;
  branch->First_s_L1 = branch->First_s_L2 = branch->First_s_L3 = branch->First_s_N = branch->First_s_PE = true;
  branch->Sec_s_L1 = branch->Sec_s_L2 = branch->Sec_s_L3 = branch->Sec_s_N = branch->Sec_s_PE = true;
}

// An unknown kind gives nullptr and allocates nothing, so the caller has to test the result. A new
// branch kind needs a case here beside its own Create function.
TTak* CreateBranch(TNetwerk* network, uint8_t branchKind, TKnooppunt* first, TKnooppunt* second) {
  switch (branchKind) {
    case tkVerbinding: return CreateConnection(network, first, second);
    case tkKabel: return CreateCable(network, first, second);
    case tkTrafo: return CreateTransformer(network, first, second);
    case tkSmoorSpoel: return CreateChokeCoil(network, first, second);
    case tkSpecialTrafo: return CreateSpecialTransformer(network, first, second);
    case tkLink: return CreateLink(network, first, second);
    default: return nullptr;
  }
}

// The connection starts without parts; AddConnectionPart supplies them.
TVerbinding* CreateConnection(TNetwerk* network, TKnooppunt* first, TKnooppunt* second) {
  return AanmakenBranch<TVerbinding>(network, first, second).release();
}

// The cable starts without parts; AddCablePart adds each with its own cable type.
TKabel* CreateCable(TNetwerk* network, TKnooppunt* first, TKnooppunt* second) {
  auto c = AanmakenBranch<TKabel>(network, first, second);
  c->DynModel = 'P';
  c->DynSecties = 1;
  c->DynGeenC = false;
  c->Faalfrequentie = 0.025;
  c->PVSchaling = 1000.0;
  // Points to the shared built-in, which the cable must not free.
  c->PVPatroon = DefaultLoadPattern();
  // Core k is connected to position k at both ends, so First_k[4] and Sec_k[4] are both 4. Index 0
  // is not set.
  for (int k = 1; k <= 9; ++k) {
    c->First_k[k] = static_cast<int8_t>(k);
    c->Sec_k[k] = static_cast<int8_t>(k);
  }
  c->First_s_H1 = c->First_s_H2 = c->First_s_H3 = c->First_s_H4 = true;
  c->Sec_s_H1 = c->Sec_s_H2 = c->Sec_s_H3 = c->Sec_s_H4 = true;
  // Each end gets its own fuse and current type, so setting the protection at one end leaves the
  // other unchanged.
  c->First_h_Smeltveiligheidtype = new TSmeltveiligheidType();
  c->Sec_h_Smeltveiligheidtype = new TSmeltveiligheidType();
  c->First_h_Stroomtype = new TStroomType();
  c->Sec_h_Stroomtype = new TStroomType();
  return c.release();
}

TTrafo* CreateTransformer(TNetwerk* network, TKnooppunt* first, TKnooppunt* second) {
  auto t = AanmakenBranch<TTrafo>(network, first, second);
  auto* type = new TTrafotype();
  t->TrafoType = type;
  // The rated voltages must be in place before the winding rule reads them. A missing node leaves
  // the constructed value.
  if (first) type->Unom1 = first->Unom;
  if (second) type->Unom2 = second->Unom;
  type->Schak1 = AanmakenWindingRule(type->Unom1);
  type->Schak2 = AanmakenWindingRule(type->Unom2);
  type->Tapzijde = 1;
  // A clock number of 5 is set only when exactly one side is star. A 110/10 kV transformer becomes
  // sYN and sD with clock 5 and N1 = 1; a 10/20 kV one is delta on both sides and keeps its
  // constructed clock number and earthing.
  if ((type->Schak1 == sYN) != (type->Schak2 == sYN)) type->Klok = 5;
  if (type->Schak1 == sYN) t->N1 = 1;
  if (type->Schak2 == sYN) t->N2 = 1;
  t->SpanningsRegeling.Meetzijde = 2;
  t->SpanningsRegeling.Terugc = true;
  t->SpanningsRegeling.Pmin = -100;
  t->SpanningsRegeling.Pmax = 100;
  // Setpoint and both limits start at the secondary node's rated voltage, so the band has no width
  // until it is set. Without a second node they keep their constructed values.
  if (second) {
    t->SpanningsRegeling.Uset = second->Unom;
    t->SpanningsRegeling.Umin = second->Unom;
    t->SpanningsRegeling.Umax = second->Unom;
  }
  return t.release();
}

TSmoorSpoel* CreateChokeCoil(TNetwerk* network, TKnooppunt* first, TKnooppunt* second) {
  auto s = AanmakenBranch<TSmoorSpoel>(network, first, second);
  s->SmoorSpoelType = new TSmoorSpoelType();
  // Only the first node supplies the rated voltage; the second is not looked at.
  if (first) s->SmoorSpoelType->Unom = first->Unom;
  return s.release();
}

TSpecialTrafo* CreateSpecialTransformer(TNetwerk* network, TKnooppunt* first, TKnooppunt* second) {
  auto t = AanmakenBranch<TSpecialTrafo>(network, first, second);
  auto* type = new TSpecialTrafotype();
  t->SpecialTrafoType = type;
  if (first) type->Unom1 = first->Unom;
  if (second) type->Unom2 = second->Unom;
  type->Tapzijde = 1;
  auto& r = t->SpanningsRegeling;
  // Unlike an ordinary transformer, this one has its voltage control marked present and switched
  // on here from the start. Winding connections and clock number are left as constructed.
  r.Aanwezig = true;
  r.Aan = true;
  r.Meetzijde = 2;
  r.Terugc = true;
  r.Pmin = -100;
  r.Pmax = 100;
  if (second) {
    r.Uset = second->Unom;
    r.Uband = 0.0;
  }
  return t.release();
}

TLink* CreateLink(TNetwerk* network, TKnooppunt* first, TKnooppunt* second) {
  auto l = AanmakenBranch<TLink>(network, first, second);
  // The current limits are filled in although Beperkt is false, so they already have values when
  // it is turned on.
  l->RailVastheid = 1;
  l->Beperkt = false;
  l->Inom = 10000.0;
  l->Ik1s = 1000.0;
  l->First_s_H1 = l->First_s_H2 = l->First_s_H3 = l->First_s_H4 = true;
  l->Sec_s_H1 = l->Sec_s_H2 = l->Sec_s_H3 = l->Sec_s_H4 = true;
  return l.release();
}

// Parts are kept in order along the cable, and atFront puts the new one before the present first.
// The list holds pointers, so parts handed out earlier stay valid. The returned part already
// belongs to the cable's list.
TKabeldeel* AddCablePart(TKabel* cable, bool atFront) {
  auto* d = new TKabeldeel();
  d->Kabeltype = AanmakenCableType();
  d->Rf = 1.0;
  d->Parallel = 1;
  if (atFront)
    cable->Kabeldelen.insert(cable->Kabeldelen.begin(), d);
  else
    cable->Kabeldelen.push_back(d);
  return d;
}

TVerbindingdeel* AddConnectionPart(TVerbinding* connection) {
  auto* d = new TVerbindingdeel();
  // The reference temperature starts at 30 here, against 20 for the cable type of a cable part.
  d->TR = 30.0;
  connection->Verbindingdelen.push_back(d);
  return d;
}

TTakPresentatie* AddBranchPresentation(TTak* branch, TSheet* sheet) {
  auto* p = AanmakenPresentation<TTakPresentatie>(branch, sheet);
  p->Dikte = 1;
  p->Grootte = 1;
  return p;
}

// ---- Three-winding transformers ----

TDwTrafo* CreateThreeWindingTransformer(TNetwerk* network, TKnooppunt* node1, TKnooppunt* node2,
                                        TKnooppunt* node3) {
  // This transformer does not pass through InitBranchBase, so its three switches and their
  // underscored twins are set here. A default changed there has to be repeated here.
  auto t = AanmakenNumbered<TDwTrafo>(network, &AssignFreeThreeWindingTransformerNumber);
  t->FirstKnoop = node1;
  t->SecKnoop = node2;
  t->ThirdKnoop = node3;
  t->FirstClosed = t->SecClosed = t->ThirdClosed = true;
  t->_FirstClosed = t->_SecClosed = t->_ThirdClosed = true;
  auto* type = new TDwTrafoType();
  t->DwTrafotype = type;
  if (node1) type->Unom1 = node1->Unom;
  if (node2) type->Unom2 = node2->Unom;
  if (node3) type->Unom3 = node3->Unom;
  type->schak1 = AanmakenWindingRule(type->Unom1);
  type->schak2 = AanmakenWindingRule(type->Unom2);
  type->schak3 = AanmakenWindingRule(type->Unom3);
  type->tapzijde_u = 1;
  type->tapzijde_i = 2;
  // Both clock numbers are relative to winding 1; windings 2 and 3 are not compared with each
  // other. With 110/10/0.4 kV only winding 2 is delta, so Klok12 becomes 5 and Klok13 keeps its
  // constructed value.
  if ((type->schak1 == sYN) != (type->schak2 == sYN)) type->Klok12 = 5;
  if ((type->schak1 == sYN) != (type->schak3 == sYN)) type->Klok13 = 5;
  if (type->schak1 == sYN) t->N1 = 1;
  if (type->schak2 == sYN) t->N2 = 1;
  if (type->schak3 == sYN) t->N3 = 1;
  return t.release();
}

TDwTrafoPresentatie* AddThreeWindingTransformerPresentation(TDwTrafo* transformer, TSheet* sheet) {
  auto* p = AanmakenPresentation<TDwTrafoPresentatie>(transformer, sheet);
  // The position is a separate object made with the presentation; its coordinates are left for the
  // caller to set.
  p->Positie = new THoekPunt();
  p->Dikte = 1;
  p->Grootte = 1;
  return p;
}

// ---- Elements ----

void InitElementBase(TElement* element, TKnooppunt* node) {
  // The element must be new, since its presentation list is emptied. The node may be null.
  AanmakenDrawableBase(*element);
  element->Closed = true;
  element->_Closed = true;
  // The node has to be set before the sub-number is assigned below, because that call receives
  // only the element and can find the node only through it.
  element->Knooppunt = node;
  element->Patroon = DefaultLoadPattern();
  element->s_L1 = element->s_L2 = element->s_L3 = true;
  // The neutral is connected only on a low-voltage node: 0.4 gives true, while 1.0 itself and a
  // missing node give false.
  element->s_N = node != nullptr && node->Unom < 1.0;
  if (node)
    AssignFreeElementSubNumber(*element);
  else
    element->SubNr = 0;
}

// An unknown kind gives nullptr, which the caller has to test for. There is no network parameter:
// the sub-number is assigned from the element alone.
TElement* CreateElement(uint8_t elementKind, TKnooppunt* node) {
  switch (elementKind) {
    case ekNetvoeding: return CreateSource(node);
    case ekSyngen: return CreateSynchronousGenerator(node);
    case ekSynMot: return CreateSynchronousMotor(node);
    case ekASynGen: return CreateAsynchronousGenerator(node);
    case ekASynMot: return CreateAsynchronousMotor(node);
    case ekASynMotGroep: return CreateAsynchronousMotorGroup(node);
    case ekBelasting: return CreateLoad(node);
    case ekTrafoBel: return CreateTransformerLoad(node);
    case ekCondensator: return CreateShuntCapacitor(node);
    case ekSpoel: return CreateShuntCoil(node);
    case ekNultrafo: return CreateEarthingTransformer(node);
    case ekWindturbine: return CreateWindTurbine(node);
    case ekAansluiting: return CreateHouseConnection(node);
    case ekAccu: return CreateBattery(node);
    case ekPV: return CreatePV(node);
    default: return nullptr;
  }
}

TNetvoeding* CreateSource(TKnooppunt* node) {
  auto e = AanmakenElement<TNetvoeding>(node);
  const double u = AanmakenNodeVoltage(node);
  e->Umin = u;
  e->Umax = u;
  e->Uref = u;
  // The short-circuit power scales with the voltage: a 10 kV node gives 1000. Without a node it is
  // set to 100, because the product would be 0.
  e->Sk2nom = node ? 100.0 * u : 100.0;
  return e.release();
}

TSyngen* CreateSynchronousGenerator(TKnooppunt* node) {
  auto e = AanmakenElement<TSyngen>(node);
  const double u = AanmakenNodeVoltage(node);
  e->Uref = u;
  e->Regeling = sgrCos;
  e->Cosref = 0.95;
  e->Qref = 0.0;
  e->UQstatiek = 0.1;
  e->QgrensTaktiek = 1;
  auto* t = new TSyngenType();
  e->SyngenType = t;
  t->Unom = u;
  t->Cosnom = 0.95;
  t->Xd2sat = 0.2;
  // Uses Unom and Xd2sat, so both must be set first. At 0.4 kV this is 0.15 * 0.2 = 0.03 and at 10
  // kV 0.07 * 0.2 = 0.014.
  t->Rg = AanmakenMachineResistance(t->Unom, t->Xd2sat);
  t->Ufmax = 1.3;
  t->Xdsat = 1.6;
  t->nnom = 3000.0;
  return e.release();
}

TSynMot* CreateSynchronousMotor(TKnooppunt* node) {
  auto e = AanmakenElement<TSynMot>(node);
  const double u = AanmakenNodeVoltage(node);
  e->Cosref = 0.85;
  auto* t = new TSynMotType();
  e->SynMotType = t;
  t->Unom = u;
  t->Cosnom = 0.85;
  t->Xd2sat = 0.2;
  t->Rg = AanmakenMachineResistance(t->Unom, t->Xd2sat);
  t->IaInom = 5.0;
  // The high-voltage value is 0.15 here, not the 0.1 of the asynchronous machines; the low-voltage
  // value 0.42 is the same.
  t->R_Xa = u <= 1.0 ? 0.42 : 0.15;
  return e.release();
}

TASynGen* CreateAsynchronousGenerator(TKnooppunt* node) {
  auto e = AanmakenElement<TASynGen>(node);
  const double u = AanmakenNodeVoltage(node);
  auto* t = new TASyngenType();
  e->AsynGenType = t;
  t->Unom = u;
  t->R_X = u > 1.0 ? 0.1 : 0.42;
  t->IaInom = 5.0;
  t->Polen = 2;
  // A two-pole machine at 50 Hz turns synchronously at 3000 per minute. The generator runs 2 %
  // above that, while the motor's 2940 lies 2 % below it.
  t->Toerental = 3060.0;
  t->KippKoppel = 300.0;
  t->Cosnom = 0.85;
  t->p2 = 1.25;
  t->cos2 = 0.86;
  t->p3 = 0.75;
  t->cos3 = 0.81;
  t->p4 = 0.5;
  t->cos4 = 0.72;
  t->p5 = 0.25;
  t->cos5 = 0.5;
  return e.release();
}

TASynMot* CreateAsynchronousMotor(TKnooppunt* node) {
  auto e = AanmakenElement<TASynMot>(node);
  e->CosOmvormer = 1.0;
  e->IaInom = 5.0;
  e->AsynMotType = AanmakenAsynMotType(AanmakenNodeVoltage(node));
  e->HarmonischenType = new THarmonischenType();
  return e.release();
}

TASynMotGroep* CreateAsynchronousMotorGroup(TKnooppunt* node) {
  auto e = AanmakenElement<TASynMotGroep>(node);
  // Bref and its underscored twin start equal and have to be changed together.
  e->Bref = 100.0;
  e->_Bref = 100.0;
  e->AsynMotType = AanmakenAsynMotType(AanmakenNodeVoltage(node));
  return e.release();
}

TBelasting* CreateLoad(TKnooppunt* node) {
  auto e = AanmakenElement<TBelasting>(node);
  // Behaviour and growth point to shared built-ins, whereas the two harmonics types below are made
  // for this load alone.
  e->Gedrag = DefaultLoadBehaviour();
  e->Groei = DefaultLoadGrowth();
  e->VariabelHarmonischenType = new THarmonischenType();
  e->VastHarmonischenType = new THarmonischenType();
  return e.release();
}

TTrafoBel* CreateTransformerLoad(TKnooppunt* node) {
  auto e = AanmakenElement<TTrafoBel>(node);
  const double u = AanmakenNodeVoltage(node);
  e->Gedrag = DefaultLoadBehaviour();
  e->Groei = DefaultLoadGrowth();
  // The base initialisation has already set the element's own pattern; the generation part has a
  // separate pointer that it does not reach.
  e->Opwekking.Patroon = DefaultLoadPattern();
  e->VariabelHarmonischenType = new THarmonischenType();
  e->VastHarmonischenType = new THarmonischenType();
  auto* t = new TTrafotype();
  e->TrafoType = t;
  t->Unom1 = u;
  t->Tapzijde = 1;
  // Unlike a transformer branch, a missing node gives a delta primary here.
  t->Schak1 = (node && (u < 1.0 || u > 30.0)) ? sYN : sD;
  t->Schak2 = sYN;
  // The secondary is star in any case, so the primary alone decides. A 10 kV node or no node gives
  // delta with clock 5; a 110 kV node gives star and leaves the clock number as constructed.
  if (t->Schak1 == sD) t->Klok = 5;
  return e.release();
}

TCondensator* CreateShuntCapacitor(TKnooppunt* node) {
  auto e = AanmakenElement<TCondensator>(node);
  e->Unom = AanmakenNodeVoltage(node);
  // Only the odd orders 3 to 99 get 100 %; order 1 and the even orders keep their constructed
  // value.
  for (int h = 3; h <= 99; h += 2) e->ActiefFilter.Percentages[h] = 100.0;
  return e.release();
}

TSpoel* CreateShuntCoil(TKnooppunt* node) {
  auto e = AanmakenElement<TSpoel>(node);
  e->Unom = AanmakenNodeVoltage(node);
  return e.release();
}

TNultrafo* CreateEarthingTransformer(TKnooppunt* node) {
  auto e = AanmakenElement<TNultrafo>(node);
  e->N = 1;
  // Has to follow the base initialisation, which leaves the neutral open from 1 kV up, whereas
  // this transformer needs it connected at any voltage.
  e->s_N = true;
  e->NulTrafoType = new TNulTrafoType();
  return e.release();
}

TWindturbine* CreateWindTurbine(TKnooppunt* node) {
  auto e = AanmakenElement<TWindturbine>(node);
  e->Opgave = wtoV;
  e->Ashoogte = 30.0;
  auto* t = new TWindturbineType();
  e->WindturbineType = t;
  t->Unom = AanmakenNodeVoltage(node);
  t->R_X = 0.1;
  t->IkInom = 1.0;
  // The four wind speeds must rise in this order: 3, 14, 25, 30.
  t->WindCutIn = 3.0;
  t->WindNom = 14.0;
  t->WindCuttingOut = 25.0;
  t->WindCuttedOut = 30.0;
  // The turbine starts at its rated wind speed, so this line has to come after WindNom is set.
  e->Windsnelheid = t->WindNom;
  AanmakenStandardCurves(e->Inverter.Pregeling.Curve, e->Inverter.Qregeling.Curve);
  e->Inverter.Qregeling.Cosref = 1.0;
  e->Inverter.Qregeling.GeenPgeenQ = true;
  return e.release();
}

TAansluiting* CreateHouseConnection(TKnooppunt* node) {
  auto e = AanmakenElement<TAansluiting>(node);
  // Each part of the connection has its own pattern pointer, so each is set separately below, all
  // to the same shared object. The pattern of the element itself comes from the base
  // initialisation.
  TPatroon* pattern = DefaultLoadPattern();
  TGroei* growth = DefaultLoadGrowth();
  e->Kabeltype = AanmakenCableType();
  e->Smeltveiligheidtype = new TSmeltveiligheidType();
  e->Stroomtype = AanmakenCurrentType(1.0, 20.0);
  e->k[1] = 1;
  e->k[2] = 2;
  e->k[3] = 3;
  e->s_PE = true;
  e->s_PEh_PEh = true;
  e->s_Hh = true;
  e->Belasting.Groei = growth;
  e->SA.Aantal = 1;
  e->SA.Belastingtype = new TBelastingType();
  e->SA.Groei = growth;
  e->SA.Patroon[1] = pattern;
  e->SA.Patroon[2] = pattern;
  e->OV.Aantal = 1;
  e->OV.OVtype = new TOVType();
  e->Warmtepomp.Soort = wpsGrond;
  e->Warmtepomp.Woonoppervlakte = 125.0;
  e->Warmtepomp.Cosnom = 0.9;
  e->Warmtepomp.Patroon = pattern;
  e->Laadpunt.Patroon = pattern;
  e->LaadpuntPotentieel.Patroon = pattern;
  e->Opwekking.Patroon = pattern;
  e->Koken.P = 0.002;
  auto& pv = e->PV;
  pv.Patroon = pattern;
  pv.Schaling = 1000.0;
  AanmakenPanels(pv.Paneel);
  pv.Inverter.RendementType = AanmakenPVEfficiency();
  // Only two points are given, both with output 1.0, so the curve does not reduce power between
  // 0.9 and 1.1. This differs from the standard curves that CreatePV and CreateWindTurbine use.
  pv.Inverter.Pregeling.Curve.Input[0] = 0.9;
  pv.Inverter.Pregeling.Curve.Input[1] = 1.1;
  pv.Inverter.Pregeling.Curve.Output[0] = 1.0;
  pv.Inverter.Pregeling.Curve.Output[1] = 1.0;
  pv.Inverter.Qregeling.Cosref = 1.0;
  pv.Inverter.Qregeling.GeenPgeenQ = true;
  pv.Inverter.Qregeling.Curve.Input[0] = 1.0;
  pv.Inverter.Qregeling.Curve.Output_pu[0] = 0.0;
  pv.Kabel.Doorsnede = 1.5;
  pv.Kabel.Lengte = 0.0;
  // There is a single panel here instead of an array, so AanmakenPanels cannot fill it.
  e->PVpotentieel.Paneel.Orientatie = 180.0;
  e->PVpotentieel.Paneel.Helling = 30.0;
  auto& wind = e->Windmolen;
  wind.Patroon = pattern;
  wind.Windsnelheid = 11.0;
  wind.Inverter.RendementType = AanmakenSmallWindEfficiency();
  wind.Inverter.Qregeling.Cosref = 1.0;
  wind.Inverter.Qregeling.GeenPgeenQ = true;
  wind.Inverter.Qregeling.Curve.Input[0] = 1.0;
  wind.Inverter.Qregeling.Curve.Output_pu[0] = 0.0;
  wind.Kabel.Doorsnede = 1.5;
  wind.Kabel.Lengte = 0.0;
  auto& accu = e->Accu;
  accu.Crate = 0.5;
  accu.SoC = 50.0;
  accu.Patroon = pattern;
  // Two separate curves with the same points, so that charging and discharging can be changed
  // apart.
  accu.Inverter.OplaadRendementType = AanmakenBatteryEfficiency("");
  accu.Inverter.OntlaadRendementType = AanmakenBatteryEfficiency("");
  accu.Inverter.Cosref = 1.0;
  e->HEMS.Parameter[0] = 60.0;
  return e.release();
}

TAccu* CreateBattery(TKnooppunt* node) {
  auto e = AanmakenElement<TAccu>(node);
  e->Inverter.IkInom = 1.0;
  e->Inverter.OplaadRendementType = AanmakenBatteryEfficiency("0,1..1 pu: 95 %");
  e->Inverter.OntlaadRendementType = AanmakenBatteryEfficiency("0,1..1 pu: 95 %");
  // The base initialisation sets only Patroon; the reactive power has this second pointer to the
  // shared pattern.
  e->Q_Patroon = DefaultLoadPattern();
  e->Crate = 0.5;
  e->SoC = 50.0;
  // SoC and its underscored twin start equal, both at half charge.
  e->_SoC = 50.0;
  e->HarmonischenType = new THarmonischenType();
  return e.release();
}

TPV* CreatePV(TKnooppunt* node) {
  auto e = AanmakenElement<TPV>(node);
  e->Schaling = 1000.0;
  e->Breedtegraad = 52.0;
  e->Lengtegraad = 5.0;
  // The PV element and the PV part of a house connection share this filling and the efficiency
  // curve, but not the P(U) and Q(U) curves.
  AanmakenPanels(e->Paneel);
  e->Inverter.IkInom = 1.0;
  e->Inverter.RendementType = AanmakenPVEfficiency();
  AanmakenStandardCurves(e->Inverter.Pregeling.Curve, e->Inverter.Qregeling.Curve);
  e->Inverter.Qregeling.Cosref = 1.0;
  e->Inverter.Qregeling.GeenPgeenQ = true;
  e->HarmonischenType = new THarmonischenType();
  return e.release();
}

TElementPresentatie* AddElementPresentation(TElement* element, TSheet* sheet) {
  auto* p = AanmakenPresentation<TElementPresentatie>(element, sheet);
  p->Dikte = 1;
  p->Grootte = 1;
  return p;
}

// ---- Loads along a cable: all half way ----

TKabelBelasting* CreateCableLoad() {
  // A cable load gets no number and is not attached to a cable; the caller does that. Afstand is a
  // percentage along the cable, so 50 is the middle.
  auto* l = new TKabelBelasting();
  l->Afstand = 50;
  l->G = 1.0;
  l->Groei = DefaultLoadGrowth();
  l->Patroon = DefaultLoadPattern();
  return l;
}

TKabelSA* CreateCableSA() {
  auto* l = new TKabelSA();
  l->Afstand = 50;
  l->Belastingtype = new TBelastingType();
  l->Groei = DefaultLoadGrowth();
  // The pattern array is used from index 1, with one entry for each of the two patterns.
  l->Patroon[1] = DefaultLoadPattern();
  l->Patroon[2] = DefaultLoadPattern();
  return l;
}

TKabelOV* CreateCableOV() {
  auto* l = new TKabelOV();
  l->Afstand = 50;
  l->OVType = new TOVType();
  return l;
}

// No pattern is set here: the cable itself holds PVPatroon and PVSchaling, which CreateCable
// fills.
TKabelPV* CreateCablePV() {
  auto* l = new TKabelPV();
  l->Afstand = 50;
  l->Orientatie = 180.0;
  l->Helling = 30.0;
  l->Cosref = 1.0;
  return l;
}

TKabelWarmtepomp* CreateCableHeatPump() {
  auto* l = new TKabelWarmtepomp();
  l->Afstand = 50;
  // The same heat pump defaults as in CreateHouseConnection; keep the two in step.
  l->Soort = wpsGrond;
  l->Woonoppervlakte = 125.0;
  l->Cosnom = 0.9;
  l->Patroon = DefaultLoadPattern();
  return l;
}

TKabelLaadpunt* CreateCableChargePoint() {
  auto* l = new TKabelLaadpunt();
  l->Afstand = 50;
  l->Patroon = DefaultLoadPattern();
  return l;
}

TKabelKoken* CreateCableCooking() {
  auto* l = new TKabelKoken();
  l->Afstand = 50;
  return l;
}

// ---- Shared objects ----

TGedrag* CreateLoadBehaviour(TNetwerk* network) {
  // Starts with the figures of the built-in default, but as an object of its own that may be
  // edited freely.
  auto g = AanmakenNumbered<TGedrag>(network, &AssignFreeLoadBehaviourNumber);
  g->ConstP = 100;
  g->ConstQ = 100;
  return g.release();
}

TGroei* CreateLoadGrowth(TNetwerk* network) {
  auto g = AanmakenNumbered<TGroei>(network, &AssignFreeLoadGrowthNumber);
  // No growth rate is set, so the rates stay as TGroei constructs them; only the starting scale
  // and the kind of growth are filled.
  g->Schaling[0] = 1.0;
  g->GroeiSoort = bgExponentieel;
  return g.release();
}

TPatroon* CreateLoadPattern(TNetwerk* network) {
  auto p = AanmakenNumbered<TPatroon>(network, &AssignFreeLoadPatternNumber);
  // Each pattern gets its own type object, so editing its values does not touch the shared
  // built-in pattern.
  p->PatroonType = new TPatroonType();
  p->PatroonType->Soort = 250;
  p->PatroonType->f.Fill(1.0);
  return p.release();
}

// These five take no network and get no number here; their fields are as their constructors leave
// them.
TMutueel* CreateMutualCoupling() { return new TMutueel(); }
TDynamischenCasus* CreateDynamicCase() { return new TDynamischenCasus(); }
TSelectie* CreateStoredSelection() { return new TSelectie(); }
TVariant* CreateVariant() { return new TVariant(); }
TScenario* CreateScenario() { return new TScenario(); }

TRailSysteem* CreateRailSystem(TNetwerk* network) {
  return AanmakenNumbered<TRailSysteem>(network, &AssignFreeRailSystemNumber).release();
}

// ---- Texts, frames and legends ----

TTekst* CreateText(TNetwerk* network) {
  return AanmakenNumbered<TTekst>(network, &AssignFreeTextNumber).release();
}

TKader* CreateFrame(TNetwerk* network) {
  auto f = AanmakenNumbered<TKader>(network, &AssignFreeFrameNumber);
  f->Container = true;
  return f.release();
}

TLegenda* CreateLegend(TNetwerk* network) {
  auto l = AanmakenNumbered<TLegenda>(network, &AssignFreeLegendNumber);
  // The grid is 5 by 5, but no cells are made with it; the caller adds them with AddLegendCell.
  l->Rijen = 5;
  l->Kolommen = 5;
  return l.release();
}

TTekstPresentatie* AddTextPresentation(TTekst* text, TSheet* sheet, int32_t x, int32_t y) {
  auto* p = AanmakenPresentation<TTekstPresentatie>(text, sheet);
  p->X = x;
  p->Y = y;
  return p;
}

TKaderPresentatie* AddFramePresentation(TKader* frame, TSheet* sheet) {
  auto* p = AanmakenPresentation<TKaderPresentatie>(frame, sheet);
  p->Soort = ksRechtHoek;
  p->Dikte = 1;
  p->AfbeeldingGrootte = 100;
  return p;
}

// Appends at the end and sets no position, so the order of the calls is the order of the cells in
// the list.
TLegendaCel* AddLegendCell(TLegenda* legend) {
  auto* c = new TLegendaCel();
  legend->Cellen.push_back(c);
  return c;
}

TLegendaPresentatie* AddLegendPresentation(TLegenda* legend, TSheet* sheet, int32_t x1, int32_t y1, int32_t x2,
                                           int32_t y2) {
  auto* p = AanmakenPresentation<TLegendaPresentatie>(legend, sheet);
  p->X1 = x1;
  p->Y1 = y1;
  p->X2 = x2;
  p->Y2 = y2;
  return p;
}

// ---- Secondary objects ----

void InitSecondaryBase(TSecundair* secondary) {
  // For new objects only: besides the presentation list it empties the remarks and the edit and
  // result texts.
  AanmakenDrawableBase(*secondary);
  secondary->Bijzonderheden.Clear();
  secondary->EditStrings.Clear();
  secondary->ResultStrings.Clear();
}

// An unknown kind gives nullptr without using up a number, so the caller has to test the result.
TSecundair* CreateSecondary(TNetwerk* network, uint8_t secondaryKind, TKardonObject* carrier, int8_t side) {
  switch (secondaryKind) {
    case skMeetveld: return CreateMeasuringField(network, carrier, side);
    case skLastSchakelaar: return CreateLoadSwitch(network, carrier, side);
    case skSmeltVeiligheid: return CreateFuse(network, carrier, side);
    case skVermogenSchakelaar: return CreateCircuitBreaker(network, carrier, side);
    case skVerklikker: return CreateFaultIndicator(network, carrier, side);
    default: return nullptr;
  }
}

TMeetveld* CreateMeasuringField(TNetwerk* network, TKardonObject* carrier, int8_t side) {
  auto m = AanmakenSecondary<TMeetveld>(network, carrier, side);
  m->SpanningMeetTrafo.SpanningMeetTrafoType = new TSpanningMeetTrafoType();
  // The two current transformers sit at index 1 and 2, each with its own type object.
  m->StroomMeetTrafo[1].StroomMeetTrafoType = new TStroomMeetTrafoType();
  m->StroomMeetTrafo[2].StroomMeetTrafoType = new TStroomMeetTrafoType();
  return m.release();
}

TLastSchakelaar* CreateLoadSwitch(TNetwerk* network, TKardonObject* carrier, int8_t side) {
  auto s = AanmakenSecondary<TLastSchakelaar>(network, carrier, side);
  s->LastSchakelaarType = new TLastSchakelaarType();
  return s.release();
}

TSmeltVeiligheid* CreateFuse(TNetwerk* network, TKardonObject* carrier, int8_t side) {
  auto f = AanmakenSecondary<TSmeltVeiligheid>(network, carrier, side);
  f->SmeltveiligheidType = new TSmeltveiligheidType();
  f->Standaardiseerbaar = true;
  return f.release();
}

TVermogenSchakelaar* CreateCircuitBreaker(TNetwerk* network, TKardonObject* carrier, int8_t side) {
  auto b = AanmakenSecondary<TVermogenSchakelaar>(network, carrier, side);
  // The five protection functions each get their own current type, so setting one leaves the
  // others as they are.
  b->StroomType1 = AanmakenCurrentType(0.95, 20.0);
  b->StroomType2 = AanmakenCurrentType(0.95, 20.0);
  b->Aardtype1 = AanmakenCurrentType(0.95, 20.0);
  b->Aardtype2 = AanmakenCurrentType(0.95, 20.0);
  b->OnbalansType = AanmakenCurrentType(0.95, 20.0);
  b->StroomRCA1 = 45.0;
  b->StroomRCA2 = 45.0;
  b->AardRCA1 = 0.0;
  b->AardRCA2 = 0.0;
  b->Thermisch.Fa = 1.0;
  b->Thermisch.q = 3.0;
  b->Thermisch.Afval = 0.95;
  b->SpanningType = new TSpanningType();
  b->SpanningRCA = 45.0;
  b->DistantieType = new TDistantieType();
  b->Differentiaal.Type_.InstellingSoort = 1;
  b->Differentiaal.Type_.m = 1.0;
  b->Differentiaal.Type_.dId = 20.0;
  b->VermogenSchakelaarType = new TVermogenSchakelaarType();
  b->Standaardiseerbaar = true;
  return b.release();
}

TVerklikker* CreateFaultIndicator(TNetwerk* network, TKardonObject* carrier, int8_t side) {
  return AanmakenSecondary<TVerklikker>(network, carrier, side).release();
}

TSecundairPresentatie* AddSecondaryPresentation(TSecundair* secondary, TSheet* sheet) {
  auto* p = AanmakenPresentation<TSecundairPresentatie>(secondary, sheet);
  p->Dikte = 1;
  p->Grootte = 1;
  return p;
}

}  // namespace wexa
