// Writing attributes: which attribute names a macro can set, on which field, with which
// value kinds and operations, and the check that undoes a change the object's data check
// refuses. The rows are data; the field operations are one per field type.
#include <cmath>
#include <limits>
#include <type_traits>

#include "core/engineering/teksthulp.h"
#include "core/engineering/secundairhulp.h"
#include "core/macro/macrorun_intern.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "platform/datetime.h"
#include "platform/utf8.h"
#include "core/model/kopieren.h"
#include "core/model/numhelpers.h"
#include "core/model/predicaten.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/typezoeken.h"
#include "core/model/vrijgeven.h"
#include "core/model/zoeken.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/controle_netdata.h"
#include "core/typelib/controle_takken.h"
#include "core/typelib/controle_secundair.h"

namespace wexa {

namespace {

// Puts a macro's value into object attributes, network settings and the run's options. The target
// text becomes a number, the number finds a row of a table, and the row names the field, the value
// kind it takes and its treatment. SetMacroAttribute and SelectionAssign collect the objects and
// pass them one by one to SetOnObject. Where the row asks for a check, that copies the object
// first, applies the operation, runs the object's data check and puts the copy back on refusal.
// TSetContext carries operation, value, error and changed flag down. Operations are coded 0 SET, 1
// ADD, 2 MULTIPLY, 3 SUBTRACT, 4 DIVIDE.
enum class TField : uint8_t { Bool, Int8, Int16, Int32, Double, Text, Object, Remark, Custom };

// Bits that combine in TSetRow::Flags. That field is a uint8_t and 64 is the highest bit used, so
// there is room for one more flag (128) before the type has to grow.
enum : uint8_t {
  fModel = 1,    // a change is a change of calculation input
  fChecked = 2,  // the object's data check runs and a refused change is undone
  fPower = 4,    // the value is in the macro's power unit
  // ADD, MULTIPLY, SUBTRACT and DIVIDE are refused in ApplyFieldOnly before the field is reached.
  // Custom setters that can't combine values often test the operation themselves as well, so they
  // do not depend on this bit.
  fSetOnly = 8,
  // Only for element rows: the conversion casts the object to TElement to find its node.
  fNodeVolts = 16,  // a voltage in volts for the field in kV at the element's node
  // Only for branch rows: SecondSideUnom casts the object to TTak and gives 0 for a branch that is
  // neither of the two transformer kinds.
  fTypeVolts = 32,  // a voltage in volts for the field in kV of the transformer type's second side
  fInverted = 64,   // the Boolean field stores the opposite of the value
};

// What one assignment to one object needs. Value, Error and Changed are references, so whatever
// they refer to must outlive the context. The callers give each object an Error of its own,
// starting at 0, while Changed usually is the flag of the run itself and is only ever raised here.
struct TSetContext {
  TMacroRun& Run;
  int32_t Op;
  const TTypedValue& Value;
  int32_t& Error;
  bool& Changed;
  int32_t Index = 0;  // the item of an indexed cable attribute, 1 to 9
};

// A row's own operation, for fields that are not a single field.
using TCustomSet = void (*)(TKardonObject& o, TSetContext& c);
using TAccess = void* (*)(TKardonObject& o);

// What keeps an object's derived fields in step after a successful change.
using TAfterSet = void (*)(TKardonObject& o);

// One settable attribute. Field must agree with the real C++ type of the member that Access points
// to, because ApplyFieldOnly casts the void pointer by Field alone and the compiler cannot notice
// a mismatch: a transformer's Trapstand is Int16, a transformer load's is Int32. A Custom row has
// NoAccess and a Custom function; the other rows leave Custom null.
struct TSetRow {
  int32_t Id;         // kind * 1000 + number; kind 0: the number for every drawn kind
  TValueType Kind;
  TField Field;
  uint8_t Flags;
  TAccess Access;
  TCustomSet Custom;
  TAfterSet After = nullptr;
};

// Gives a captureless lambda that returns the member's address after an unchecked static_cast. The
// class must therefore fit the kind in the row's id, as 24xxx goes with TTrafo; a row under the
// wrong thousand would read the object as another class. The member may be nested or indexed, such
// as SpanningsRegeling.Rc or Paneel[1].Pnom.
#define MACRO_FIELD(Class, member) [](TKardonObject& o) -> void* { return &static_cast<Class&>(o).member; }
// A field of the object's own type record; nil when the object holds none.
#define MACRO_TYPE_FIELD(Class, type, member)                                 \
  [](TKardonObject& o) -> void* {                                              \
    auto* t = static_cast<Class&>(o).type;                                     \
    return t != nullptr ? static_cast<void*>(&t->member) : nullptr;            \
  }

// Filler for Custom rows. ApplyFieldOnly calls Access for every row, so the pointer itself may not
// be null; the null it returns is accepted for Custom rows only.
void* NoAccess(TKardonObject&) { return nullptr; }

// ---- field operations ----

bool ApplyInteger(int64_t& f, int64_t lo, int64_t hi, TSetContext& c) {
  // The operand becomes a whole number before the operation, so a factor is made whole too. A
  // value that does not fit an int32 is refused here.
  int32_t v = 0;
  if (!RoundMacroInt(c.Value.Real, v)) {
    c.Error = macroerr::BuitenBereik;
    return false;
  }
  // Calculating in 64 bits keeps the sum, difference or product of two 32-bit numbers from
  // overflowing, so the range test below sees the true result. For an Int8 field, 100 with ADD 50
  // gives 150, which is above 127 and leaves the field at 100.
  int64_t r = f;
  switch (c.Op) {
    case 0: r = v; break;
    case 1: r = f + v; break;
    case 2: r = f * v; break;
    case 3: r = f - v; break;
    // DIVIDE ends here: whole-number fields do not take it.
    default: c.Error = macroerr::OperatieAttribuut; return false;
  }
  // The field is assigned only after this test, so a refused result leaves it as it was.
  if (r < lo || r > hi) {
    c.Error = macroerr::BuitenBereik;
    return false;
  }
  f = r;
  return true;
}

// The caller has already converted the units. The result is built in r and stored only when it is
// finite, so a failing operation leaves the field untouched.
bool ApplyReal(double& f, double v, TSetContext& c) {
  double r = f;
  switch (c.Op) {
    case 0: r = v; break;
    case 1: r = f + v; break;
    case 2: r = f * v; break;
    case 3: r = f - v; break;
    case 4:
      // Tested ahead of the division to report a division by zero under its own error instead of
      // as a value out of range.
      if (v == 0) {
        c.Error = macroerr::DelenDoorNul;
        return false;
      }
      r = f / v;
      break;
    default: return false;
  }
  // Catches an overflow to infinity and a NaN, both of which would spread through later
  // calculations.
  if (!std::isfinite(r)) {
    c.Error = macroerr::BuitenBereik;
    return false;
  }
  f = r;
  return true;
}

// On a Boolean ADD works as "or" and MULTIPLY as "and": a field that is true stays true after ADD
// FALSE and becomes false after MULTIPLY FALSE. SUBTRACT and DIVIDE have no meaning here and are
// refused.
bool ApplyBool(bool& f, TSetContext& c) {
  switch (c.Op) {
    case 0: f = c.Value.Bool; return true;
    case 1: f = f || c.Value.Bool; return true;
    case 2: f = f && c.Value.Bool; return true;
    default: c.Error = macroerr::OperatieAttribuut; return false;
  }
}

// On a text ADD appends and SUBTRACT removes an ending; MULTIPLY and DIVIDE are refused.
bool ApplyText(std::string& f, TSetContext& c) {
  switch (c.Op) {
    case 0: f = c.Value.Txt; return true;
    case 1:
      // Without this bound a loop that keeps adding to one attribute could grow the text without
      // end. The sizes are bytes, not characters.
      if (f.size() + c.Value.Txt.size() > MacroMaxTextBytes) {
        c.Error = macroerr::BuitenBereik;
        return false;
      }
      f += c.Value.Txt;
      return true;
    case 3:
      // Only an ending is taken off, and only once: "Kabel-A" minus "-A" gives "Kabel", while
      // minus "Kab" changes nothing. A text that does not end with the value is no error.
      if (f.ends_with(c.Value.Txt)) f.erase(f.size() - c.Value.Txt.size());
      return true;
    default: c.Error = macroerr::OperatieAttribuut; return false;
  }
}

double SecondSideUnom(const TKardonObject& o);
double NodeUnomOf(const TKardonObject& o);

// The value a real field receives: powers in the macro's unit and voltages in volts are
// converted for SET, ADD and SUBTRACT; for MULTIPLY and DIVIDE the value is a factor.
double OperandValue(const TSetRow& row, const TKardonObject& o, TSetContext& c) {
  const double v = c.Value.Real;
  // A factor has no unit: MULTIPLY by 2 has to double a power whatever unit the macro works in.
  if (c.Op != 0 && c.Op != 1 && c.Op != 3) return v;
  if (row.Flags & fPower) return PowerFromMacroUnit(c.Run.PowerUnit, v);
  // From 1 kV up the value is taken as a line voltage, so 10000 V becomes 10 kV. Below 1 kV it is
  // taken as a phase voltage and multiplied by the root of 3: at a 0.4 kV node 230 V becomes about
  // 0.398 kV. An element without a node counts as 0 kV and takes the low-voltage path.
  if (row.Flags & fNodeVolts) return NodeUnomOf(o) >= 1 ? v / 1000 : std::sqrt(3.0) * v / 1000;
  // The same split at 1 kV, judged by the second-side voltage of the transformer's type. The
  // low-voltage result is rounded to three decimals, so 230 V is stored as 0.398 kV and not as
  // 0.39837.
  if (row.Flags & fTypeVolts)
    return SecondSideUnom(o) >= 1 ? v / 1000 : RoundToDecimalPlaces(3, std::sqrt(3.0) * v / 1000);
  return v;
}

bool ApplyFieldOnly(const TSetRow& row, TKardonObject& o, TSetContext& c);

// The follow-up runs only after a successful change and before SetOnObject's data check, so that
// check sees the derived field already in step with the new value.
bool ApplyField(const TSetRow& row, TKardonObject& o, TSetContext& c) {
  const bool ok = ApplyFieldOnly(row, o, c);
  if (ok && row.After != nullptr) row.After(o);
  return ok;
}

bool ApplyFieldOnly(const TSetRow& row, TKardonObject& o, TSetContext& c) {
  // Comes before Access, so a wrong operation is reported as such even when the object also lacks
  // the type record.
  if ((row.Flags & fSetOnly) && c.Op != 0) {
    c.Error = macroerr::OperatieAttribuut;
    return false;
  }
  void* p = row.Access(o);
  // Custom rows return null by design and find their own data, so they are let through.
  if (p == nullptr && row.Field != TField::Custom) {
    // A field of a type record the object does not hold.
    c.Error = macroerr::ObjecttypeOnbekend;
    return false;
  }
  switch (row.Field) {
    case TField::Bool: {
      if ((row.Flags & fInverted) == 0) return ApplyBool(*static_cast<bool*>(p), c);
      // The value is const and may be shared by several objects, so the negation is made on a
      // copy. Both contexts refer to the same Error and Changed. SET with a true value stores
      // false in the field.
      TTypedValue opposite = c.Value;
      opposite.Bool = !opposite.Bool;
      TSetContext inverted{c.Run, c.Op, opposite, c.Error, c.Changed, c.Index};
      return ApplyBool(*static_cast<bool*>(p), inverted);
    }
    case TField::Int8: {
      // The field is widened to 64 bits, changed there and narrowed again only after ApplyInteger
      // has held it within the limits of the field's type, so the cast back loses nothing. The two
      // cases below work the same way.
      int64_t f = *static_cast<int8_t*>(p);
      if (!ApplyInteger(f, -128, 127, c)) return false;
      *static_cast<int8_t*>(p) = static_cast<int8_t>(f);
      return true;
    }
    case TField::Int16: {
      int64_t f = *static_cast<int16_t*>(p);
      if (!ApplyInteger(f, -32768, 32767, c)) return false;
      *static_cast<int16_t*>(p) = static_cast<int16_t>(f);
      return true;
    }
    case TField::Int32: {
      int64_t f = *static_cast<int32_t*>(p);
      if (!ApplyInteger(f, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), c)) return false;
      *static_cast<int32_t*>(p) = static_cast<int32_t>(f);
      return true;
    }
    // The only case that goes through OperandValue, so the power and voltage flags have effect on
    // Double rows alone. Custom setters convert for themselves, even where their row carries
    // fPower.
    case TField::Double: return ApplyReal(*static_cast<double*>(p), OperandValue(row, o, c), c);
    case TField::Text: return ApplyText(*static_cast<std::string*>(p), c);
    case TField::Object: {
      // References cannot be added or scaled. SET with an empty reference is allowed and clears
      // the slot.
      if (c.Op != 0) {
        c.Error = macroerr::OperatieAttribuut;
        return false;
      }
      // A slot keeps drawn objects only; its reader knows no other kinds.
      if (!c.Value.xObject.IsNone() && c.Value.xObject.Drawn() == nullptr) {
        c.Error = macroerr::Waardesoort;
        return false;
      }
      *static_cast<void**>(p) = c.Value.xObject.Drawn();
      return true;
    }
    case TField::Remark:
      // Hands over only the text and ignores the operation, which is why the Remark rows all carry
      // fSetOnly.
      SetRemarkLine(*static_cast<TStringList*>(p), c.Value.Txt);
      return true;
    case TField::Custom:
      // A custom setter returns nothing: it reports failure through c.Error, so that must be 0 on
      // entry for the result to be right.
      row.Custom(o, c);
      return c.Error == 0;
  }
  return false;
}

// ---- own operations ----

void SetPhaseSwitches(bool& l1, bool& l2, bool& l3, TSetContext& c) {
  // The three phases are treated as one switch that counts as closed when at least one phase is.
  // With only L1 closed, MULTIPLY TRUE gives "closed and true", and so closes L2 and L3 as well.
  bool any = l1 || l2 || l3;
  if (!ApplyBool(any, c)) return;
  l1 = l2 = l3 = any;
}

// This and the two setters after it only pick the three phase fields: a branch's first side, its
// second side, or an element.
void SetBranchFirstSwitch(TKardonObject& o, TSetContext& c) {
  auto& b = static_cast<TTak&>(o);
  SetPhaseSwitches(b.First_s_L1, b.First_s_L2, b.First_s_L3, c);
}
void SetBranchSecSwitch(TKardonObject& o, TSetContext& c) {
  auto& b = static_cast<TTak&>(o);
  SetPhaseSwitches(b.Sec_s_L1, b.Sec_s_L2, b.Sec_s_L3, c);
}
void SetElementSwitch(TKardonObject& o, TSetContext& c) {
  auto& e = static_cast<TElement&>(o);
  SetPhaseSwitches(e.s_L1, e.s_L2, e.s_L3, c);
}

void SetBranchSwitchState(TKardonObject& o, TSetContext& c) {
  auto& b = static_cast<TTak&>(o);
  // SUBTRACT has to be refused here because ApplyInteger would carry it out; DIVIDE is refused
  // there too.
  if (c.Op == 3 || c.Op == 4) {
    c.Error = macroerr::OperatieAttribuut;
    return;
  }
  // Both switches packed in one number: 0 both open, 1 only the first closed, 2 only the second
  // closed, 3 both closed.
  int64_t state = (b.FirstClosed ? 1 : 0) + (b.SecClosed ? 2 : 0);
  // The range is wide because only the two lowest bits are read back. The sum is arithmetic and
  // not a bit operation: ADD 1 to state 1 gives 2, which opens the first switch and closes the
  // second.
  if (!ApplyInteger(state, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), c)) return;
  b.FirstClosed = (state & 1) != 0;
  b.SecClosed = (state & 2) != 0;
}

// The three sides at once: bit 1 the first, 2 the second, 4 the third.
void SetThreeWindingSwitchState(TKardonObject& o, TSetContext& c) {
  auto& t = static_cast<TDwTrafo&>(o);
  if (c.Op == 3 || c.Op == 4) {
    c.Error = macroerr::OperatieAttribuut;
    return;
  }
  int64_t state = (t.FirstClosed ? 1 : 0) + (t.SecClosed ? 2 : 0) + (t.ThirdClosed ? 4 : 0);
  // A result outside 0 to 7 is refused here, where the setters for branches and elements ignore
  // the higher bits. State 5 (first and third closed) with ADD 2 gives 7, all closed; with ADD 4
  // it gives 9 and nothing changes.
  if (!ApplyInteger(state, 0, 7, c)) return;
  t.FirstClosed = (state & 1) != 0;
  t.SecClosed = (state & 2) != 0;
  t.ThirdClosed = (state & 4) != 0;
}

void SetElementSwitchState(TKardonObject& o, TSetContext& c) {
  auto& e = static_cast<TElement&>(o);
  if (c.Op == 3 || c.Op == 4) {
    c.Error = macroerr::OperatieAttribuut;
    return;
  }
  // An element has a single switch, so only the lowest bit counts: an even result opens it and an
  // odd one closes it.
  int64_t state = e.Closed ? 1 : 0;
  if (!ApplyInteger(state, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), c)) return;
  e.Closed = (state & 1) != 0;
}

// A load's total spread over its phases: a third on each phase, nothing between phases;
// MULTIPLY and DIVIDE scale all six.
void SpreadLoad(double* phase[3], double* between[3], TSetContext& c, int32_t unit) {
  // Scaling the six values by the same factor keeps the division over the phases as it was. The
  // operand is used as it stands, since a factor has no power unit.
  if (c.Op == 2 || c.Op == 4) {
    for (int i = 0; i < 3; ++i)
      if (!ApplyReal(*phase[i], c.Value.Real, c) || !ApplyReal(*between[i], c.Value.Real, c)) return;
    return;
  }
  // With SET 300, in the unit of the fields, each phase gets 100 and the values between phases
  // become 0. ADD 30 raises each phase by 10 and adds 0 between phases, so what stood there
  // remains.
  const double share = PowerFromMacroUnit(unit, c.Value.Real) / 3.0;
  for (int i = 0; i < 3; ++i)
    if (!ApplyReal(*phase[i], share, c) || !ApplyReal(*between[i], 0.0, c)) return;
}

// Hands addresses of the fields to SpreadLoad. The order within each array does not matter there,
// because the phases all get one value and the pairs all get another.
void SetLoadP(TKardonObject& o, TSetContext& c) {
  auto& l = static_cast<TBelasting&>(o);
  double* phase[3] = {&l.Pa, &l.Pb, &l.Pc};
  double* between[3] = {&l.Pab, &l.Pac, &l.Pbc};
  SpreadLoad(phase, between, c, c.Run.PowerUnit);
}
void SetLoadQ(TKardonObject& o, TSetContext& c) {
  auto& l = static_cast<TBelasting&>(o);
  double* phase[3] = {&l.Qa, &l.Qb, &l.Qc};
  double* between[3] = {&l.Qab, &l.Qac, &l.Qbc};
  SpreadLoad(phase, between, c, c.Run.PowerUnit);
}

void SetLoadGrowth(TKardonObject& o, TSetContext& c) {
  if (c.Op != 0) {
    c.Error = macroerr::OperatieAttribuut;
    return;
  }
  // Looked up in the run's network, so the object refers to an entry of the network it is part of.
  TGroei* g = FindLoadGrowthByName(*c.Run.Net, c.Value.Txt);
  if (g == nullptr) {
    c.Error = macroerr::OnbekendeWaarde;
    return;
  }
  // Rows 37105 and 38105 share this setter, and the two classes keep the reference in fields of
  // their own; the kind decides which cast is right.
  if (GetElementKindCode(static_cast<TElement*>(&o)) == ekTrafoBel) static_cast<TTrafoBel&>(o).Groei = g;
  else static_cast<TBelasting&>(o).Groei = g;
}

void SetCableLength(TKardonObject& o, TSetContext& c) {
  auto& k = static_cast<TKabel&>(o);
  // A cable has no length of its own here: it is the sum of its parts.
  double total = 0;
  for (const TKabeldeel* p : k.Kabeldelen) total += p->Lengte;
  // Starting from the total lets ADD and SUBTRACT work on the whole cable. No part is touched yet,
  // so a failing operation leaves the cable as it was.
  double wanted = total;
  if (!ApplyReal(wanted, c.Value.Real, c)) return;
  if (total == 0) {
    // The parts of a cable without length cannot be scaled to a new length.
    c.Error = macroerr::DelenDoorNul;
    return;
  }
  // The parts keep their proportions: 100 and 300 with SET 600 give a factor of 1.5, so 150 and
  // 450.
  const double factor = wanted / total;
  for (TKabeldeel* p : k.Kabeldelen) p->Lengte *= factor;
}

// Moves one end of a branch to another node. The branch's pointer and the node's list of branches
// on that side describe the same link, so they have to change together.
void SetNodeObject(TKardonObject& o, TSetContext& c, bool first) {
  if (c.Op != 0) {
    c.Error = macroerr::OperatieAttribuut;
    return;
  }
  auto& b = static_cast<TTak&>(o);
  TKardonObject* target = c.Value.xObject.Drawn();
  TKnooppunt*& end = first ? b.FirstKnoop : b.SecKnoop;
  TKnooppunt* other = first ? b.SecKnoop : b.FirstKnoop;
  // The value must be a drawn node, and the end must already have a node, because its voltage is
  // what the new one is compared with.
  if (GetObjectKindCode(target) != okKnooppunt || end == nullptr) {
    c.Error = macroerr::WaardeBuitenBereik;
    return;
  }
  auto* node = static_cast<TKnooppunt*>(target);
  // Only a node with exactly the same nominal voltage is accepted, and a branch may not begin and
  // end at one node.
  if (node->Unom != end->Unom || node == other) {
    c.Error = macroerr::WaardeBuitenBereik;
    return;
  }
  // Setting the node that is already there is no error, and does not mark the network as changed.
  if (node == end) return;
  // Taken from the old node while end still points to it; after the assignment below that list
  // could no longer be found through the branch.
  std::vector<TTak*>& from = first ? end->FirstTakken : end->SecTakken;
  std::erase(from, &b);
  (first ? node->FirstTakken : node->SecTakken).push_back(&b);
  // end is a reference to the branch's own pointer, so this line moves the branch.
  end = node;
  // Set by hand because the rows of this setter do not carry fModel.
  c.Changed = true;
}
void SetFirstNodeObject(TKardonObject& o, TSetContext& c) { SetNodeObject(o, c, true); }
void SetSecNodeObject(TKardonObject& o, TSetContext& c) { SetNodeObject(o, c, false); }

// Takes the same kind of target as the branch setters, but leaves the actual move to a hook of the
// run.
void SetElementNodeObject(TKardonObject& o, TSetContext& c) {
  if (c.Op != 0) {
    c.Error = macroerr::OperatieAttribuut;
    return;
  }
  auto& e = static_cast<TElement&>(o);
  TKardonObject* target = c.Value.xObject.Drawn();
  if (GetObjectKindCode(target) != okKnooppunt || e.Knooppunt == nullptr ||
      static_cast<TKnooppunt*>(target)->Unom != e.Knooppunt->Unom) {
    c.Error = macroerr::WaardeBuitenBereik;
    return;
  }
  if (target == e.Knooppunt) return;
  // An engine supplied by the caller does the move. This function changes neither the element's
  // node pointer nor the node's element list, so a hook that reports success must have done both.
  const auto& move = c.Run.Hooks.Topology.MoveObjectToNode;
  if (!move) {
    c.Error = 1;  // no engine for it in this build
    return;
  }
  // A refusal by the engine is reported the same way as an unsuitable node, and Changed stays as
  // it was.
  if (!move(*c.Run.Net, &e, static_cast<TKnooppunt*>(target))) {
    c.Error = macroerr::WaardeBuitenBereik;
    return;
  }
  c.Changed = true;
}

// ---- house connections ----

void UpdateLoadPresentAfter(TKardonObject& o) { UpdateConnectionLoadPresent(static_cast<TAansluiting&>(o)); }

// Runs after the count was changed, so a count of 0 or less also takes the present flag away. The
// function below does the same for the lighting.
void SetPresentFromCountSA(TKardonObject& o) {
  auto& h = static_cast<TAansluiting&>(o);
  h.SA.Aanwezig = h.SA.Aantal > 0;
}
void SetPresentFromCountOV(TKardonObject& o) {
  auto& h = static_cast<TAansluiting&>(o);
  h.OV.Aanwezig = h.OV.Aantal > 0;
}

// PL and QL of a house connection: the single-phase value, or spread over the three phases.
void SetHomeLoad(TKardonObject& o, TSetContext& c, bool reactive) {
  auto& h = static_cast<TAansluiting&>(o);
  TAansluitingBelasting& l = h.Belasting;
  // Fasen decides which set of fields carries the load: up to 3 it is the single pair P1 and Q1,
  // above that the phase and between-phase values. The other set is left alone, also when it still
  // holds values.
  if (h.Fasen <= 3) {
    double v = c.Value.Real;
    // The power unit is applied here because a Custom row does not pass through OperandValue. In
    // the other branch SpreadLoad does it.
    if (c.Op == 0 || c.Op == 1 || c.Op == 3) v = PowerFromMacroUnit(c.Run.PowerUnit, v);
    if (!ApplyReal(reactive ? l.Q1 : l.P1, v, c)) return;
  } else {
    double* phase[3] = {reactive ? &l.Qa : &l.Pa, reactive ? &l.Qb : &l.Pb, reactive ? &l.Qc : &l.Pc};
    double* between[3] = {reactive ? &l.Qab : &l.Pab, reactive ? &l.Qac : &l.Pac, reactive ? &l.Qbc : &l.Pbc};
    SpreadLoad(phase, between, c, c.Run.PowerUnit);
    // SpreadLoad returns nothing, so the error tells whether it went through; the present flag is
    // refreshed only after success.
    if (c.Error != 0) return;
  }
  UpdateConnectionLoadPresent(h);
}
void SetHomeP(TKardonObject& o, TSetContext& c) { SetHomeLoad(o, c, false); }
void SetHomeQ(TKardonObject& o, TSetContext& c) { SetHomeLoad(o, c, true); }

// ---- types named from the library ----

// The type text a row looks up, cut to 255 characters; false (94) for any operation but SET.
bool TypeNameToFind(TSetContext& c, std::string& name) {
  // Checked here as well as by fSetOnly, so a type setter holds to this rule whatever flags its
  // row has.
  if (c.Op != 0) {
    c.Error = macroerr::OperatieAttribuut;
    return false;
  }
  // The cut is made by a UTF-8 function, so a long name is not split within a character as a cut
  // at a byte count could do.
  name = Utf8Left(c.Value.Txt, 255);
  return true;
}

// Copies the library entry into the object's own type record; 95 when there is none.
template <class T>
void TakeLibraryType(T*& own, const T* found, void (*copy)(const T&, T&), TSetContext& c) {
  // A name that is not found leaves the object's present type as it was.
  if (found == nullptr) {
    c.Error = macroerr::ObjecttypeOnbekend;
    return;
  }
  // The object has a record of its own, so later changes to type fields such as Snom touch this
  // object and not the library. It is created on first use and filled again after that, which
  // keeps its address.
  if (own == nullptr) own = new T;
  copy(*found, *own);
  c.Changed = true;
}

// An end without a node counts as 0 kV, so the library search gets a number instead of the code
// following a null pointer. SecUnom and NodeUnom do the same for the second side and for an
// element.
double FirstUnom(const TKardonObject& o) {
  const auto& b = static_cast<const TTak&>(o);
  return b.FirstKnoop ? b.FirstKnoop->Unom : 0;
}
double SecUnom(const TKardonObject& o) {
  const auto& b = static_cast<const TTak&>(o);
  return b.SecKnoop ? b.SecKnoop->Unom : 0;
}
double NodeUnom(const TKardonObject& o) {
  const auto& e = static_cast<const TElement&>(o);
  return e.Knooppunt ? e.Knooppunt->Unom : 0;
}

// Find is pasted in as an expression and evaluated inside the function, after name is filled and
// with o in scope. That is how a setter can search by the voltage of the very object it changes.
// The field must be a pointer of the type that Copy writes.
#define MACRO_TYPE_SETTER(Function, Class, field, Find, Copy)      \
  void Function(TKardonObject& o, TSetContext& c) {               \
    std::string name;                                             \
    if (!TypeNameToFind(c, name)) return;                         \
    auto& x = static_cast<Class&>(o);                             \
    TakeLibraryType(x.field, Find, &Copy, c);                     \
  }

// Types are searched by name together with the voltage at the object, so a name that exists only
// for another voltage level is reported as unknown. The earthing transformer is the exception in
// this group and goes by name alone.
MACRO_TYPE_SETTER(SetChokeCoilType, TSmoorSpoel, SmoorSpoelType, FindChokeCoilTypeByNameAndUnom(name, FirstUnom(o)),
                  CopyChokeCoilType)
MACRO_TYPE_SETTER(SetTransformerType, TTrafo, TrafoType,
                  FindTransformerTypeByNameAndUnoms(name, FirstUnom(o), SecUnom(o)), CopyTransformerType)
MACRO_TYPE_SETTER(SetSpecialTransformerType, TSpecialTrafo, SpecialTrafoType,
                  FindSpecialTransformerTypeByNameAndUnoms(name, FirstUnom(o), SecUnom(o)), CopySpecialTransformerType)
MACRO_TYPE_SETTER(SetSyngenType, TSyngen, SyngenType, FindSynchronousGeneratorTypeByNameAndUnom(name, NodeUnom(o)),
                  CopySynchronousGeneratorType)
MACRO_TYPE_SETTER(SetSynMotType, TSynMot, SynMotType, FindSynchronousMotorTypeByNameAndUnom(name, NodeUnom(o)),
                  CopySynchronousMotorType)
MACRO_TYPE_SETTER(SetAsynGenType, TASynGen, AsynGenType,
                  FindAsynchronousGeneratorTypeByNameAndUnom(name, NodeUnom(o)), CopyAsynchronousGeneratorType)
MACRO_TYPE_SETTER(SetAsynMotType, TASynMot, AsynMotType, FindAsynchronousMotorTypeByNameAndUnom(name, NodeUnom(o)),
                  CopyAsynchronousMotorType)
MACRO_TYPE_SETTER(SetAsynMotGroupType, TASynMotGroep, AsynMotType,
                  FindAsynchronousMotorTypeByNameAndUnom(name, NodeUnom(o)), CopyAsynchronousMotorType)
MACRO_TYPE_SETTER(SetTrafoLoadType, TTrafoBel, TrafoType, FindTransformerTypeByNameAndUnom1(name, NodeUnom(o)),
                  CopyTransformerType)
MACRO_TYPE_SETTER(SetZigzagType, TNultrafo, NulTrafoType, FindEarthingTransformerTypeByName(name),
                  CopyEarthingTransformerType)
MACRO_TYPE_SETTER(SetWindTurbineType, TWindturbine, WindturbineType, FindWindTurbineTypeByNameAndUnom(name, NodeUnom(o)),
                  CopyWindTurbineType)
MACRO_TYPE_SETTER(SetHomeCableType, TAansluiting, Kabeltype, FindCableTypeByNameAndUnom(name, NodeUnom(o)),
                  CopyCableType)

#undef MACRO_TYPE_SETTER

void SetHomeLoadType(TKardonObject& o, TSetContext& c) {
  std::string name;
  if (!TypeNameToFind(c, name)) return;
  auto& h = static_cast<TAansluiting&>(o);
  TakeLibraryType(h.SA.Belastingtype, FindLoadTypeByName(name), &CopyLoadType, c);
  // Naming a type also makes this load present. After a failed search the flag keeps its value.
  if (c.Error == 0) h.SA.Aanwezig = true;
}
void SetHomeLightingType(TKardonObject& o, TSetContext& c) {
  std::string name;
  if (!TypeNameToFind(c, name)) return;
  auto& h = static_cast<TAansluiting&>(o);
  TakeLibraryType(h.OV.OVtype, FindPublicLightingTypeByName(name), &CopyOVType, c);
  if (c.Error == 0) h.OV.Aanwezig = true;
}

// A fuse type first; else a current-protection type. The other record becomes a new empty
// one, so the connection never carries both.
void SetHomeProtectionType(TKardonObject& o, TSetContext& c) {
  std::string name;
  if (!TypeNameToFind(c, name)) return;
  auto& h = static_cast<TAansluiting&>(o);
  // Fuses are searched by name and node voltage, relays by name alone. When both have the name,
  // the fuse wins.
  if (const TSmeltveiligheidType* fuse = FindFuseTypeByNameAndUnom(name, NodeUnom(o))) {
    TakeLibraryType(h.Smeltveiligheidtype, fuse, &CopyFuseType, c);
    // The object owns its record, so the old one is deleted before a new one takes its place. The
    // field never stays null after a successful change.
    delete h.Stroomtype;
    h.Stroomtype = new TStroomType;
    h.Stroomtype->Afval = 1.0;
    return;
  }
  if (const TStroomType* relay = FindCurrentProtectionTypeByName(name)) {
    TakeLibraryType(h.Stroomtype, relay, &CopyCurrentProtectionType, c);
    // The mirror of the branch above: here the fuse record is replaced by an empty one.
    delete h.Smeltveiligheidtype;
    h.Smeltveiligheidtype = new TSmeltveiligheidType;
    return;
  }
  c.Error = macroerr::ObjecttypeOnbekend;
}

// ---- the numbered items of a cable ----

// The n-th item of a cable list, or nil with 96 (parts) or 97 (loads, groups, lighting).
template <class T>
T* CableItem(std::vector<T*>& list, TSetContext& c, int32_t error) {
  // The numbering starts at 1. On a cable with two parts, index 3 gives the error and null; the
  // callers then return without touching anything.
  if (c.Index < 1 || static_cast<std::size_t>(c.Index) > list.size()) {
    c.Error = error;
    return nullptr;
  }
  return list[static_cast<std::size_t>(c.Index - 1)];
}
TKabeldeel* CablePart(TKardonObject& o, TSetContext& c) {
  return CableItem(static_cast<TKabel&>(o).Kabeldelen, c, macroerr::Kabeldeel);
}
TKabelBelasting* CableLoad(TKardonObject& o, TSetContext& c) {
  return CableItem(static_cast<TKabel&>(o).Belastingen, c, macroerr::Kabelbelasting);
}
TKabelSA* CableGroup(TKardonObject& o, TSetContext& c) {
  return CableItem(static_cast<TKabel&>(o).SAs, c, macroerr::Kabelbelasting);
}
TKabelOV* CableLighting(TKardonObject& o, TSetContext& c) {
  return CableItem(static_cast<TKabel&>(o).OVs, c, macroerr::Kabelbelasting);
}

// The same rule as the power branch of OperandValue. It is needed here because the numbered cable
// rows are Custom and carry no fPower.
double PowerOperand(TSetContext& c) {
  return c.Op == 0 || c.Op == 1 || c.Op == 3 ? PowerFromMacroUnit(c.Run.PowerUnit, c.Value.Real) : c.Value.Real;
}

// For 16-bit counts and distances: the result is tested in 64 bits and stored only when it fits.
void ApplySmallInt(int16_t& f, TSetContext& c) {
  int64_t x = f;
  if (ApplyInteger(x, -32768, 32767, c)) f = static_cast<int16_t>(x);
}

void SetCablePartLength(TKardonObject& o, TSetContext& c) {
  if (TKabeldeel* p = CablePart(o, c)) ApplyReal(p->Lengte, c.Value.Real, c);
}
void SetCablePartRating(TKardonObject& o, TSetContext& c) {
  if (TKabeldeel* p = CablePart(o, c)) ApplyReal(p->Rf, c.Value.Real, c);
}
void SetCablePartSelect(TKardonObject& o, TSetContext& c) {
  TKabeldeel* p = CablePart(o, c);
  if (p == nullptr) return;
  // Widened for the calculation and written back only when the result fits the 32-bit field.
  int64_t x = p->Gselect;
  if (ApplyInteger(x, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), c))
    p->Gselect = static_cast<int32_t>(x);
}
void SetCablePartType(TKardonObject& o, TSetContext& c) {
  TKabeldeel* p = CablePart(o, c);
  std::string name;
  if (p == nullptr || !TypeNameToFind(c, name)) return;
  // The voltage is that of the cable's first node, the same for all parts of the cable.
  TakeLibraryType(p->Kabeltype, FindCableTypeByNameAndUnom(name, FirstUnom(o)), &CopyCableType, c);
}
void SetCableLoadDistance(TKardonObject& o, TSetContext& c) {
  if (TKabelBelasting* l = CableLoad(o, c)) ApplySmallInt(l->Afstand, c);
}
// LOADPn and LOADQn: a third on each phase, nothing between phases.
void SetCableLoadSpread(TKardonObject& o, TSetContext& c, bool reactive) {
  TKabelBelasting* l = CableLoad(o, c);
  if (l == nullptr) return;
  // Picks the active or the reactive fields; both are then spread in the same way as the total of
  // an ordinary load.
  double* phase[3] = {reactive ? &l->Qa : &l->Pa, reactive ? &l->Qb : &l->Pb, reactive ? &l->Qc : &l->Pc};
  double* between[3] = {reactive ? &l->Qab : &l->Pab, reactive ? &l->Qac : &l->Pac, reactive ? &l->Qbc : &l->Pbc};
  SpreadLoad(phase, between, c, c.Run.PowerUnit);
}
void SetCableLoadP(TKardonObject& o, TSetContext& c) { SetCableLoadSpread(o, c, false); }
void SetCableLoadQ(TKardonObject& o, TSetContext& c) { SetCableLoadSpread(o, c, true); }
// LOADPAn ... LOADQCn: one field of the load, in the macro's power unit.
template <double TKabelBelasting::*Field>
void SetCableLoadField(TKardonObject& o, TSetContext& c) {
  // The member pointer is a template argument, so each field gets a plain function of its own, as
  // the table needs one without captures or extra parameters.
  if (TKabelBelasting* l = CableLoad(o, c)) ApplyReal(l->*Field, PowerOperand(c), c);
}
void SetCableGroupDistance(TKardonObject& o, TSetContext& c) {
  if (TKabelSA* g = CableGroup(o, c)) ApplySmallInt(g->Afstand, c);
}
void SetCableGroupNumber(TKardonObject& o, TSetContext& c) {
  if (TKabelSA* g = CableGroup(o, c)) ApplySmallInt(g->Aantal, c);
}
void SetCableGroupType(TKardonObject& o, TSetContext& c) {
  TKabelSA* g = CableGroup(o, c);
  std::string name;
  if (g == nullptr || !TypeNameToFind(c, name)) return;
  TakeLibraryType(g->Belastingtype, FindLoadTypeByName(name), &CopyLoadType, c);
}
void SetCableLightingDistance(TKardonObject& o, TSetContext& c) {
  if (TKabelOV* l = CableLighting(o, c)) ApplySmallInt(l->Afstand, c);
}
void SetCableLightingNumber(TKardonObject& o, TSetContext& c) {
  if (TKabelOV* l = CableLighting(o, c)) ApplySmallInt(l->Aantal, c);
}
void SetCableLightingType(TKardonObject& o, TSetContext& c) {
  TKabelOV* l = CableLighting(o, c);
  std::string name;
  if (l == nullptr || !TypeNameToFind(c, name)) return;
  TakeLibraryType(l->OVType, FindPublicLightingTypeByName(name), &CopyOVType, c);
}

// The numbered cable rows: base id (the item's id is base + 10 n), value kind, operation.
struct TIndexedRow {
  int32_t Base;
  TValueType Kind;
  TCustomSet Set;
};
// The last digits of the base tell the attributes apart and the tens digit is the item: 26702 is
// the P of a load, so 26722 is that of the second load. No row is stored for the items themselves;
// FindIndexedCableRow works them out.
constexpr TIndexedRow indexedCableRows[] = {
    {26801, vReal, &SetCablePartLength},
    {26802, vString, &SetCablePartType},
    {26803, vReal, &SetCablePartSelect},
    {26804, vReal, &SetCablePartRating},
    {26701, vReal, &SetCableLoadDistance},
    {26702, vReal, &SetCableLoadP},
    {26703, vReal, &SetCableLoadQ},
    {26704, vReal, &SetCableLoadField<&TKabelBelasting::Pa>},
    {26705, vReal, &SetCableLoadField<&TKabelBelasting::Qa>},
    {26706, vReal, &SetCableLoadField<&TKabelBelasting::Pb>},
    {26707, vReal, &SetCableLoadField<&TKabelBelasting::Qb>},
    {26708, vReal, &SetCableLoadField<&TKabelBelasting::Pc>},
    {26709, vReal, &SetCableLoadField<&TKabelBelasting::Qc>},
    {26904, vReal, &SetCableGroupDistance},
    {26905, vReal, &SetCableGroupNumber},
    {26906, vString, &SetCableGroupType},
    {26907, vReal, &SetCableLightingDistance},
    {26908, vReal, &SetCableLightingNumber},
    {26909, vString, &SetCableLightingType},
};

// The row of a numbered cable id and its item number; nil when the id is none of them.
const TSetRow* FindIndexedCableRow(int32_t id, int32_t& index) {
  // Built on the first call and not changed afterwards, so the pointers returned below stay valid.
  static const std::vector<TSetRow> rows = [] {
    std::vector<TSetRow> r;
    for (const TIndexedRow& x : indexedCableRows)
      r.push_back({x.Base, x.Kind, TField::Custom, fModel | fChecked, NoAccess, x.Set});
    return r;
  }();
  for (const TSetRow& r : rows) {
    // Only whole tens from 10 to 90 match, which limits a macro to items 1 to 9. For 26834 the
    // step from 26804 is 30, so the item is 3. The base id itself, with step 0, is no attribute.
    const int32_t step = id - r.Id;
    if (step >= 10 && step <= 90 && step % 10 == 0) {
      index = step / 10;
      return &r;
    }
  }
  return nullptr;
}

// ---- machines, lines ----

double NodeUnomOf(const TKardonObject& o) {
  const auto& e = static_cast<const TElement&>(o);
  return e.Knooppunt ? e.Knooppunt->Unom : 0;
}
double SecondSideUnom(const TKardonObject& o) {
  // Other branch kinds, and a transformer without a type record, count as 0 kV, which sends
  // OperandValue down its low-voltage path.
  switch (GetBranchKindCode(static_cast<const TTak*>(&o))) {
    case tkTrafo: {
      const TTrafotype* t = static_cast<const TTrafo&>(o).TrafoType;
      return t ? t->Unom2 : 0;
    }
    case tkSpecialTrafo: {
      const TSpecialTrafotype* t = static_cast<const TSpecialTrafo&>(o).SpecialTrafoType;
      return t ? t->Unom2 : 0;
    }
    default: return 0;
  }
}

// SYNGEN.CONTROL: "C" a power-factor control, "U" a voltage control.
void SetSyngenControl(TKardonObject& o, TSetContext& c) {
  // Spaces around the letter and its case do not matter, so " c " is accepted too. A longer word
  // is refused and leaves the control unchanged.
  const std::string t = AsciiUpperCase(Trim(c.Value.Txt));
  if (t != "C" && t != "U") {
    c.Error = macroerr::TekstNaarWaarde;
    return;
  }
  static_cast<TSyngen&>(o).Regeling = t == "C" ? sgrCos : sgrU;
}

// N of the synchronous machines: TRUE earths the star point (1), FALSE does not (0).
void ApplyEarthingFlag(int32_t& n, TSetContext& c) {
  // ApplyInteger reads the Real of a value, so the Boolean is first turned into a number. That
  // number has to be a named local, because the context below only refers to it.
  TTypedValue number = MacroRealValue(c.Value.Bool ? 1 : 0);
  TSetContext asNumber{c.Run, c.Op, number, c.Error, c.Changed, c.Index};
  int64_t x = n;
  if (ApplyInteger(x, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), asNumber))
    n = static_cast<int32_t>(x);
}
void SetSyngenEarthing(TKardonObject& o, TSetContext& c) { ApplyEarthingFlag(static_cast<TSyngen&>(o).N, c); }
void SetSynMotEarthing(TKardonObject& o, TSetContext& c) { ApplyEarthingFlag(static_cast<TSynMot&>(o).N, c); }

// The impedances of a line spread over its parts: SET, ADD and SUBTRACT share the value out
// evenly, MULTIPLY and DIVIDE apply it to each part. A line without parts changes nothing.
template <double TVerbindingdeel::*Field>
void SetLineImpedance(TKardonObject& o, TSetContext& c) {
  auto& line = static_cast<TVerbinding&>(o);
  if (line.Verbindingdelen.empty()) return;
  const bool share = c.Op == 0 || c.Op == 1 || c.Op == 3;
  // With three parts, SET 0.6 gives each part 0.2, so the line as a whole has 0.6 again. MULTIPLY
  // by 2 then gives 0.4 per part and 1.2 for the line, which is why a factor must not be divided.
  const double v = share ? c.Value.Real / static_cast<double>(line.Verbindingdelen.size()) : c.Value.Real;
  for (TVerbindingdeel* part : line.Verbindingdelen)
    if (!ApplyReal(part->*Field, v, c)) return;
}
void SetLineRating(TKardonObject& o, TSetContext& c) {
  // Ratings are not shared out: the parts lie in series and the full value applies to each of
  // them. A line without parts changes nothing and gives no error.
  for (TVerbindingdeel* part : static_cast<TVerbinding&>(o).Verbindingdelen)
    for (double* f : {&part->Inom1, &part->Inom2, &part->Inom3})
      if (!ApplyReal(*f, c.Value.Real, c)) return;
}
void SetLineShortTime(TKardonObject& o, TSetContext& c) {
  // As with the ratings above, each part gets the full operand.
  for (TVerbindingdeel* part : static_cast<TVerbinding&>(o).Verbindingdelen)
    if (!ApplyReal(part->Ik1s, c.Value.Real, c)) return;
}

// ---- three-winding transformers ----

void SetThreeWindingType(TKardonObject& o, TSetContext& c) {
  std::string name;
  if (!TypeNameToFind(c, name)) return;
  auto& t = static_cast<TDwTrafo&>(o);
  // A side without a node is searched as 0 kV. The three voltages go along in the order of the
  // sides, so they must match the type side by side.
  const auto unom = [](const TKnooppunt* n) { return n ? n->Unom : 0.0; };
  TakeLibraryType(t.DwTrafotype,
                  FindThreeWindingTransformerTypeByNameAndUnoms(name, unom(t.FirstKnoop), unom(t.SecKnoop),
                                                                unom(t.ThirdKnoop)),
                  &CopyThreeWindingTransformerType, c);
}

// Moves side 1, 2 or 3 to a node of the same nominal voltage that no other side has.
void SetThreeWindingSide(TKardonObject& o, TSetContext& c, int side) {
  // The two arrays turn the side number into the transformer's pointer and the matching list at
  // the node; index 1, for side 2, is SecKnoop with SecDwTrafos. They have to stay in the same
  // order.
  auto& t = static_cast<TDwTrafo&>(o);
  TKnooppunt** ends[3] = {&t.FirstKnoop, &t.SecKnoop, &t.ThirdKnoop};
  std::vector<TDwTrafo*> TKnooppunt::*lists[3] = {&TKnooppunt::FirstDwTrafos, &TKnooppunt::SecDwTrafos,
                                                   &TKnooppunt::ThirdDwTrafos};
  TKnooppunt*& end = *ends[side - 1];
  TKardonObject* target = c.Value.xObject.Drawn();
  if (GetObjectKindCode(target) != okKnooppunt || end == nullptr) {
    c.Error = macroerr::WaardeBuitenBereik;
    return;
  }
  auto* node = static_cast<TKnooppunt*>(target);
  // Both other sides are compared, so a node can hold at most one side of this transformer.
  for (int i = 0; i < 3; ++i)
    if (i != side - 1 && *ends[i] == node) {
      c.Error = macroerr::WaardeBuitenBereik;
      return;
    }
  if (node->Unom != end->Unom) {
    c.Error = macroerr::WaardeBuitenBereik;
    return;
  }
  // The rows of the three sides have no flags, so this is where other operations are refused. It
  // comes after the tests of the node, so an unsuitable node is reported first.
  if (c.Op != 0) {
    c.Error = macroerr::OperatieAttribuut;
    return;
  }
  if (node == end) return;
  // The old node's list is updated before end is overwritten, as it is found through end.
  std::erase(end->*lists[side - 1], &t);
  (node->*lists[side - 1]).push_back(&t);
  end = node;
  // Needed here because the rows carry no fModel, so SetOnObject would not raise the flag.
  c.Changed = true;
}
void SetThreeWindingFirst(TKardonObject& o, TSetContext& c) { SetThreeWindingSide(o, c, 1); }
void SetThreeWindingSecond(TKardonObject& o, TSetContext& c) { SetThreeWindingSide(o, c, 2); }
void SetThreeWindingThird(TKardonObject& o, TSetContext& c) { SetThreeWindingSide(o, c, 3); }

// ---- secondary objects ----

double SecondaryNodeUnom(const TKardonObject& o) {
  // A secondary object holds no voltage itself; the node it belongs to supplies it, or 0 when
  // there is none.
  const TKnooppunt* n = GetSecondaryNode(static_cast<const TSecundair*>(&o));
  return n ? n->Unom : 0;
}

// Like the setter macro for elements and branches, but searches go by the voltage of the node of
// the secondary object.
#define MACRO_SECONDARY_TYPE_SETTER(Function, Class, field, Find, Copy) \
  void Function(TKardonObject& o, TSetContext& c) {                     \
    std::string name;                                                   \
    if (!TypeNameToFind(c, name)) return;                               \
    TakeLibraryType(static_cast<Class&>(o).field, Find, &Copy, c);      \
  }

// The distance protection in this group is searched by name only; the others need the voltage as
// well.
MACRO_SECONDARY_TYPE_SETTER(SetLoadSwitchType, TLastSchakelaar, LastSchakelaarType,
                            FindLoadSwitchTypeByNameAndUnom(name, SecondaryNodeUnom(o)), CopyLoadSwitchType)
MACRO_SECONDARY_TYPE_SETTER(SetFuseType, TSmeltVeiligheid, SmeltveiligheidType,
                            FindFuseTypeByNameAndUnom(name, SecondaryNodeUnom(o)), CopyFuseType)
MACRO_SECONDARY_TYPE_SETTER(SetBreakerType, TVermogenSchakelaar, VermogenSchakelaarType,
                            FindCircuitBreakerTypeByNameAndUnom(name, SecondaryNodeUnom(o)), CopyCircuitBreakerType)
MACRO_SECONDARY_TYPE_SETTER(SetVoltageRelayType, TVermogenSchakelaar, SpanningType,
                            FindVoltageProtectionTypeByNameAndUnom(name, SecondaryNodeUnom(o)),
                            CopyVoltageProtectionType)
MACRO_SECONDARY_TYPE_SETTER(SetDistanceRelayType, TVermogenSchakelaar, DistantieType,
                            FindDistanceProtectionTypeByName(name), CopyDistanceProtectionType)

#undef MACRO_SECONDARY_TYPE_SETTER

template <TStroomType* TVermogenSchakelaar::*Relay>
void SetRelayType(TKardonObject& o, TSetContext& c) {
  // One function for the four relay slots of a breaker, chosen by the template argument. When the
  // slot is still empty, TakeLibraryType creates the record.
  std::string name;
  if (!TypeNameToFind(c, name)) return;
  TakeLibraryType(static_cast<TVermogenSchakelaar&>(o).*Relay, FindCurrentProtectionTypeByName(name),
                  &CopyCurrentProtectionType, c);
}

template <TStroomType* TVermogenSchakelaar::*Relay, class F, F TStroomType::*Field>
void* RelayField(TKardonObject& o) {
  // Goes through two pointers: the breaker's relay slot, then the field in its record. An empty
  // slot gives null, which ApplyFieldOnly reports as an unknown type, so a macro has to name a
  // type before it can change its stages.
  TStroomType* t = static_cast<TVermogenSchakelaar&>(o).*Relay;
  return t != nullptr ? static_cast<void*>(&(t->*Field)) : nullptr;
}

// The rows of one overcurrent relay of a breaker: its type by name, its kind of setting and
// its stages and curve constants, at base + 1 ... base + 16.
template <TStroomType* TVermogenSchakelaar::*Relay>
void AddRelayRows(std::vector<TSetRow>& r, int32_t base) {
  // With base 53210 the type is 53211, the nominal current 53213 and the kind of setting 53214.
  // Nothing is added for base + 2, so that number is refused as not settable.
  r.push_back({base + 1, vString, TField::Custom, fModel | fSetOnly, NoAccess, &SetRelayType<Relay>});
  r.push_back({base + 3, vReal, TField::Double, fModel, &RelayField<Relay, double, &TStroomType::Inom>, nullptr});
  r.push_back({base + 4, vReal, TField::Int8, fModel, &RelayField<Relay, int8_t, &TStroomType::InstellingSoort>,
               nullptr});
  // Must be constexpr because the entries serve as template arguments just below. Their order
  // fixes the attribute numbers, so an entry added in the middle would shift all that follow.
  constexpr double TStroomType::*fields[] = {&TStroomType::Igroot,  &TStroomType::Tgroot,   &TStroomType::Igroter,
                                             &TStroomType::Tgroter, &TStroomType::Igrootst, &TStroomType::Tgrootst,
                                             &TStroomType::m,       &TStroomType::Alfa,     &TStroomType::Beta,
                                             &TStroomType::c,       &TStroomType::d,        &TStroomType::e};
  // A row takes a plain function pointer, so the twelve accessors have to be separate
  // instantiations; a lambda capturing the loop index would not convert.
  static constexpr TAccess access[] = {
      &RelayField<Relay, double, fields[0]>,  &RelayField<Relay, double, fields[1]>,
      &RelayField<Relay, double, fields[2]>,  &RelayField<Relay, double, fields[3]>,
      &RelayField<Relay, double, fields[4]>,  &RelayField<Relay, double, fields[5]>,
      &RelayField<Relay, double, fields[6]>,  &RelayField<Relay, double, fields[7]>,
      &RelayField<Relay, double, fields[8]>,  &RelayField<Relay, double, fields[9]>,
      &RelayField<Relay, double, fields[10]>, &RelayField<Relay, double, fields[11]>};
  // Gives base + 5 to base + 16: for base 53210 Igroot is 53215 and e is 53226. The bases lie 20
  // apart, so the relays do not overlap.
  for (int i = 0; i < 12; ++i) r.push_back({base + 5 + i, vReal, TField::Double, fModel, access[i], nullptr});
}

// ---- PV ----

void SumPanelsIntoInverter(TKardonObject& o) {
  // The panels are numbered 1 to 3. Changing the power of one of them overwrites the inverter's
  // nominal power with the sum, whatever it was: panels of 3, 2 and 0 make an inverter of 5.
  auto& v = static_cast<TPV&>(o);
  v.Inverter.Pnom = v.Paneel[1].Pnom + v.Paneel[2].Pnom + v.Paneel[3].Pnom;
}

// ---- the rows ----

constexpr int32_t Family = 0;

// Builds the table once, on first use. FindSetterRow hands out pointers into it, so it must not
// change afterwards. An attribute missing from this table and from the numbered cable rows cannot
// be set on an object.
const std::vector<TSetRow>& SetterRows() {
  static const std::vector<TSetRow> rows = [] {
    std::vector<TSetRow> r;
    // custom and after default to null, so a plain field row needs only five arguments.
    const auto add = [&](int32_t id, TValueType kind, TField field, uint8_t flags, TAccess access,
                         TCustomSet custom = nullptr, TAfterSet after = nullptr) {
      r.push_back({id, kind, field, flags, access, custom, after});
    };
    // The checks run for a new type as well, so a type that does not suit the object is undone
    // with the rest of the object's data.
    const auto typeRow = [&](int32_t id, TCustomSet set) {
      add(id, vString, TField::Custom, fModel | fChecked | fSetOnly, NoAccess, set);
    };
    // Families of every drawn kind.
    add(43, vBoolean, TField::Bool, 0, MACRO_FIELD(TKardonObject, Selected));
    // Carries fModel, unlike the other Boolean rows of this group: it is the one that counts as a
    // change of calculation input.
    add(46, vBoolean, TField::Bool, fModel, MACRO_FIELD(TKardonObject, ForceDeleted));
    add(51, vBoolean, TField::Bool, 0, MACRO_FIELD(TKardonObject, MacroBool[1]));
    add(52, vBoolean, TField::Bool, 0, MACRO_FIELD(TKardonObject, MacroBool[2]));
    add(53, vBoolean, TField::Bool, 0, MACRO_FIELD(TKardonObject, MacroBool[3]));
    add(54, vReal, TField::Double, fChecked, MACRO_FIELD(TKardonObject, MacroReal[1]));
    add(55, vReal, TField::Double, fChecked, MACRO_FIELD(TKardonObject, MacroReal[2]));
    add(56, vReal, TField::Double, fChecked, MACRO_FIELD(TKardonObject, MacroReal[3]));
    add(57, vString, TField::Text, fChecked, MACRO_FIELD(TKardonObject, MacroString[1]));
    add(58, vString, TField::Text, fChecked, MACRO_FIELD(TKardonObject, MacroString[2]));
    add(59, vString, TField::Text, fChecked, MACRO_FIELD(TKardonObject, MacroString[3]));
    // The object slots take SET only, and accept drawn objects or an empty reference.
    add(60, vObject, TField::Object, fSetOnly, MACRO_FIELD(TKardonObject, MacroObject[1]));
    add(61, vObject, TField::Object, fSetOnly, MACRO_FIELD(TKardonObject, MacroObject[2]));
    add(62, vObject, TField::Object, fSetOnly, MACRO_FIELD(TKardonObject, MacroObject[3]));
    // Nodes.
    add(10007, vString, TField::Remark, fSetOnly | fChecked, MACRO_FIELD(TKnooppunt, Bijzonderheden));
    add(10031, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TKnooppunt, Faalfrequentie));
    add(10104, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TKnooppunt, G));
    add(10106, vReal, TField::Double, fChecked, MACRO_FIELD(TKnooppunt, GX));
    add(10107, vReal, TField::Double, fChecked, MACRO_FIELD(TKnooppunt, GY));
    add(10111, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKnooppunt, s_N_PE));
    add(10112, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKnooppunt, s_PE_a));
    add(10113, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TKnooppunt, Ra));
    add(10114, vReal, TField::Int8, fModel, MACRO_FIELD(TKnooppunt, k_H1));
    // Int8 fields: a result outside -128 to 127 is refused by ApplyInteger rather than cut off.
    add(10115, vReal, TField::Int8, fModel, MACRO_FIELD(TKnooppunt, k_H2));
    add(10116, vReal, TField::Int8, fModel, MACRO_FIELD(TKnooppunt, k_H3));
    add(10117, vReal, TField::Int8, fModel, MACRO_FIELD(TKnooppunt, k_H4));
    add(10118, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKnooppunt, s_H1));
    add(10119, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKnooppunt, s_H2));
    add(10120, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKnooppunt, s_H3));
    add(10121, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKnooppunt, s_H4));
    // Every branch kind.
    for (int32_t k = 21; k <= 26; ++k) {
      const int32_t b = k * 1000;
      add(b + 7, vString, TField::Remark, fSetOnly, MACRO_FIELD(TTak, Bijzonderheden));
      add(b + 14, vObject, TField::Custom, fSetOnly, NoAccess, &SetFirstNodeObject);
      add(b + 15, vObject, TField::Custom, fSetOnly, NoAccess, &SetSecNodeObject);
      add(b + 21, vSwitch, TField::Custom, fModel, NoAccess, &SetBranchFirstSwitch);
      add(b + 22, vSwitch, TField::Custom, fModel, NoAccess, &SetBranchSecSwitch);
      add(b + 24, vReal, TField::Custom, fModel | fChecked, NoAccess, &SetBranchSwitchState);
      add(b + 31, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TTak, Faalfrequentie));
      add(b + 32, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TTak, Reparatieduur));
      add(b + 33, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TTak, Onderhoudsfrequentie));
      add(b + 34, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TTak, Onderhoudsduur));
      add(b + 35, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TTak, Onderhoudsafbreekduur));
      // The switches of N and PE differ per kind: 21, 25 and 26 have them on both sides, 24 lacks
      // the first N, and 22 and 23 have none of them, so setting one there is refused.
      if (k == 21 || k == 25 || k == 26) add(b + 25, vSwitch, TField::Bool, fModel, MACRO_FIELD(TTak, First_s_N));
      if (k == 21 || k == 24 || k == 25 || k == 26) {
        add(b + 26, vSwitch, TField::Bool, fModel, MACRO_FIELD(TTak, First_s_PE));
        add(b + 27, vSwitch, TField::Bool, fModel, MACRO_FIELD(TTak, Sec_s_N));
        add(b + 28, vSwitch, TField::Bool, fModel, MACRO_FIELD(TTak, Sec_s_PE));
      }
    }
    add(21071, vSwitch, TField::Bool, fModel, MACRO_FIELD(TLink, First_s_H1));
    add(21072, vSwitch, TField::Bool, fModel, MACRO_FIELD(TLink, First_s_H2));
    add(21073, vSwitch, TField::Bool, fModel, MACRO_FIELD(TLink, First_s_H3));
    add(21074, vSwitch, TField::Bool, fModel, MACRO_FIELD(TLink, First_s_H4));
    add(21076, vSwitch, TField::Bool, fModel, MACRO_FIELD(TLink, Sec_s_H1));
    add(21077, vSwitch, TField::Bool, fModel, MACRO_FIELD(TLink, Sec_s_H2));
    add(21078, vSwitch, TField::Bool, fModel, MACRO_FIELD(TLink, Sec_s_H3));
    add(21079, vSwitch, TField::Bool, fModel, MACRO_FIELD(TLink, Sec_s_H4));
    add(26071, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKabel, First_s_H1));
    add(26072, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKabel, First_s_H2));
    add(26073, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKabel, First_s_H3));
    add(26074, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKabel, First_s_H4));
    add(26076, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKabel, Sec_s_H1));
    add(26077, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKabel, Sec_s_H2));
    add(26078, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKabel, Sec_s_H3));
    add(26079, vSwitch, TField::Bool, fModel, MACRO_FIELD(TKabel, Sec_s_H4));
    add(26037, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TKabel, MofFaalfrequentie));
    // The length is a Custom row because it has to be divided over the cable's parts.
    add(26111, vReal, TField::Custom, fModel | fChecked, NoAccess, &SetCableLength);
    // Transformers.
    add(24101, vReal, TField::Int16, fModel | fChecked, MACRO_FIELD(TTrafo, Trapstand));
    // The value arrives in the macro's power unit and is converted in OperandValue, except with
    // MULTIPLY and DIVIDE.
    add(24102, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TTrafo, Snom_));
    add(24103, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TTrafo, FaseDraaiing));
    add(24111, vReal, TField::Int8, fModel | fChecked, MACRO_FIELD(TTrafo, SpanningsRegeling.Status));
    add(24114, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TTrafo, SpanningsRegeling.Rc));
    add(24115, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TTrafo, SpanningsRegeling.Xc));
    add(24121, vSwitch, TField::Bool, fModel, MACRO_FIELD(TTrafo, s_N_PE));
    add(24124, vSwitch, TField::Bool, fModel, MACRO_FIELD(TTrafo, s_PE_a));
    add(24125, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TTrafo, Ra));
    add(25101, vReal, TField::Int16, fModel | fChecked, MACRO_FIELD(TSpecialTrafo, Trapstand));
    add(25102, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TSpecialTrafo, Snom_));
    add(25103, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TSpecialTrafo, FaseDraaiing));
    add(25111, vBoolean, TField::Bool, fModel, MACRO_FIELD(TSpecialTrafo, SpanningsRegeling.Aan));
    add(25114, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TSpecialTrafo, SpanningsRegeling.Rc));
    add(25115, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TSpecialTrafo, SpanningsRegeling.Xc));
    add(25121, vSwitch, TField::Bool, fModel, MACRO_FIELD(TSpecialTrafo, s_N_PE));
    add(25124, vSwitch, TField::Bool, fModel, MACRO_FIELD(TSpecialTrafo, s_PE_a));
    add(25125, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TSpecialTrafo, Ra));
    // Every element kind.
    for (int32_t k = 31; k <= 46; ++k) {
      // Kind 43 gets none of the element rows.
      if (k == 43) continue;
      const int32_t b = k * 1000;
      add(b + 6, vString, TField::Remark, fSetOnly, MACRO_FIELD(TElement, Bijzonderheden));
      add(b + 14, vObject, TField::Custom, fSetOnly, NoAccess, &SetElementNodeObject);
      // Sets the three phases together; the rows at + 26 to + 28 reach them one at a time, and +
      // 25 the neutral.
      add(b + 21, vSwitch, TField::Custom, fModel, NoAccess, &SetElementSwitch);
      add(b + 24, vReal, TField::Custom, fModel | fChecked, NoAccess, &SetElementSwitchState);
      add(b + 25, vSwitch, TField::Bool, fModel, MACRO_FIELD(TElement, s_N));
      add(b + 26, vSwitch, TField::Bool, fModel, MACRO_FIELD(TElement, s_L1));
      add(b + 27, vSwitch, TField::Bool, fModel, MACRO_FIELD(TElement, s_L2));
      add(b + 28, vSwitch, TField::Bool, fModel, MACRO_FIELD(TElement, s_L3));
      // House connections (44) have no rows for failure, repair and maintenance, so those numbers
      // are refused for them.
      if (k != 44) {
        add(b + 31, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TElement, Faalfrequentie));
        add(b + 32, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TElement, Reparatieduur));
        add(b + 33, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TElement, Onderhoudsfrequentie));
        add(b + 34, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TElement, Onderhoudsduur));
        add(b + 35, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TElement, Onderhoudsafbreekduur));
      }
    }
    // Loads.
    add(37101, vReal, TField::Custom, fModel | fChecked | fPower, NoAccess, &SetLoadP);
    // The fPower on this row and the one before it is not what converts the value: SpreadLoad
    // does, as the rows are Custom.
    add(37102, vReal, TField::Custom, fModel | fChecked | fPower, NoAccess, &SetLoadQ);
    add(37105, vString, TField::Custom, fModel | fSetOnly, NoAccess, &SetLoadGrowth);
    add(37106, vReal, TField::Int32, fModel | fChecked, MACRO_FIELD(TBelasting, Grootverbruikers));
    add(37107, vReal, TField::Int32, fModel | fChecked, MACRO_FIELD(TBelasting, Kleinverbruikers));
    add(37108, vReal, TField::Int32, fModel | fChecked, MACRO_FIELD(TBelasting, Royaalverbruikers));
    // From here on single values of the load are set, without touching the others. The totals at
    // 37101 and 37102 overwrite all of them on SET.
    add(37112, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TBelasting, Pa));
    add(37113, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TBelasting, Qa));
    add(37114, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TBelasting, Pb));
    add(37115, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TBelasting, Qb));
    add(37116, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TBelasting, Pc));
    add(37117, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TBelasting, Qc));
    add(37118, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TBelasting, Pab));
    add(37119, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TBelasting, Qab));
    add(37120, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TBelasting, Pac));
    add(37121, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TBelasting, Qac));
    add(37122, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TBelasting, Pbc));
    add(37123, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TBelasting, Qbc));
    // Sources, machines, shunts, transformer loads and batteries.
    add(31101, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TNetvoeding, Uref));
    add(31104, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TNetvoeding, Sk2nom));
    add(32101, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TSyngen, Pref));
    add(32105, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TSyngen, Cosref));
    add(32108, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TSyngen, Qref));
    add(33101, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TSynMot, Pref));
    add(33105, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TSynMot, Cosref));
    add(34101, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TASynGen, Pref));
    add(35101, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TASynMot, Pmech));
    add(35102, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TASynMot, IaInom));
    add(36102, vReal, TField::Int32, fModel | fChecked, MACRO_FIELD(TASynMotGroep, AantalIn));
    add(38101, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TTrafoBel, Belasting.P));
    add(38102, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TTrafoBel, Belasting.Q));
    add(38104, vReal, TField::Int32, fModel | fChecked, MACRO_FIELD(TTrafoBel, Trapstand));
    add(38111, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TTrafoBel, Opwekking.P));
    add(38112, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TTrafoBel, Opwekking.Q));
    add(39101, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TCondensator, Q));
    add(40101, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TSpoel, Q));
    add(45101, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TAccu, Pref));
    add(45102, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TAccu, Qref));
    add(45103, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TAccu, SoC));
    // Sources and machines.
    add(31102, vReal, TField::Double, fModel | fChecked | fNodeVolts, MACRO_FIELD(TNetvoeding, Umin));
    add(31103, vReal, TField::Double, fModel | fChecked | fNodeVolts, MACRO_FIELD(TNetvoeding, Umax));
    add(32102, vString, TField::Custom, fModel | fChecked | fSetOnly, NoAccess, &SetSyngenControl);
    add(32103, vReal, TField::Double, fModel | fChecked | fNodeVolts, MACRO_FIELD(TSyngen, Uref));
    add(32104, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TSyngen, UQstatiek));
    // The field says whether reactive power is taken up while the macro value says whether it is
    // supplied, so the two are opposites. The motor's row 33106 stores the value as it is.
    add(32106, vSupply, TField::Bool, fModel | fInverted, MACRO_FIELD(TSyngen, NeemtQ));
    add(32107, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TSyngen, fPStatiek));
    add(32109, vBoolean, TField::Bool, fModel, MACRO_FIELD(TSyngen, IsochroneRegeling));
    add(32111, vBoolean, TField::Custom, fModel, NoAccess, &SetSyngenEarthing);
    add(32112, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TSyngen, Re));
    add(32113, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TSyngen, Xe));
    // Reaches into the object's own copy of the type, so this changes one machine and not the
    // library entry. Without a type record the error is the same as for an unknown type.
    add(32202, vReal, TField::Double, fModel | fChecked | fPower, MACRO_TYPE_FIELD(TSyngen, SyngenType, Snom));
    add(33106, vSupply, TField::Bool, fModel, MACRO_FIELD(TSynMot, LevertQ));
    add(33111, vBoolean, TField::Custom, fModel, NoAccess, &SetSynMotEarthing);
    add(33112, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TSynMot, Re));
    add(33113, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TSynMot, Xe));
    add(33202, vReal, TField::Double, fModel | fChecked | fPower, MACRO_TYPE_FIELD(TSynMot, SynMotType, Snom));
    add(34202, vReal, TField::Double, fModel | fChecked | fPower, MACRO_TYPE_FIELD(TASynGen, AsynGenType, Pnom));
    add(35202, vReal, TField::Double, fModel | fChecked | fPower, MACRO_TYPE_FIELD(TASynMot, AsynMotType, Pmnom));
    add(36103, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TASynMotGroep, Bref));
    add(36202, vReal, TField::Double, fModel | fChecked | fPower,
        MACRO_TYPE_FIELD(TASynMotGroep, AsynMotType, Pmnom));
    // Transformer loads and wind turbines: growth, consumers and the type's own values.
    add(38105, vString, TField::Custom, fModel | fSetOnly, NoAccess, &SetLoadGrowth);
    add(38106, vReal, TField::Int32, fModel | fChecked, MACRO_FIELD(TTrafoBel, Grootverbruikers));
    add(38107, vReal, TField::Int32, fModel | fChecked, MACRO_FIELD(TTrafoBel, Kleinverbruikers));
    add(38108, vReal, TField::Int32, fModel | fChecked, MACRO_FIELD(TTrafoBel, Royaalverbruikers));
    add(38202, vReal, TField::Double, fModel | fChecked | fPower, MACRO_TYPE_FIELD(TTrafoBel, TrafoType, Snom));
    add(38205, vReal, TField::Double, fModel | fChecked, MACRO_TYPE_FIELD(TTrafoBel, TrafoType, Uk));
    add(38206, vReal, TField::Double, fModel | fChecked, MACRO_TYPE_FIELD(TTrafoBel, TrafoType, Pk));
    add(38207, vReal, TField::Double, fModel | fChecked, MACRO_TYPE_FIELD(TTrafoBel, TrafoType, Pnul));
    add(42202, vReal, TField::Double, fModel | fChecked | fPower,
        MACRO_TYPE_FIELD(TWindturbine, WindturbineType, Snom));
    // Lines, choke coils and the transformers' types and voltage control.
    add(22101, vReal, TField::Custom, fModel | fChecked, NoAccess, &SetLineImpedance<&TVerbindingdeel::R>);
    add(22102, vReal, TField::Custom, fModel | fChecked, NoAccess, &SetLineImpedance<&TVerbindingdeel::X>);
    add(22103, vReal, TField::Custom, fModel | fChecked, NoAccess, &SetLineImpedance<&TVerbindingdeel::C>);
    add(22104, vReal, TField::Custom, fModel | fChecked, NoAccess, &SetLineImpedance<&TVerbindingdeel::R0>);
    add(22105, vReal, TField::Custom, fModel | fChecked, NoAccess, &SetLineImpedance<&TVerbindingdeel::X0>);
    add(22106, vReal, TField::Custom, fModel | fChecked, NoAccess, &SetLineImpedance<&TVerbindingdeel::C0>);
    add(22107, vReal, TField::Custom, fModel | fChecked, NoAccess, &SetLineRating);
    add(22108, vReal, TField::Custom, fModel | fChecked, NoAccess, &SetLineShortTime);
    add(23202, vReal, TField::Double, fModel | fChecked, MACRO_TYPE_FIELD(TSmoorSpoel, SmoorSpoelType, Inom));
    add(23207, vReal, TField::Double, fModel | fChecked, MACRO_TYPE_FIELD(TSmoorSpoel, SmoorSpoelType, R));
    add(23208, vReal, TField::Double, fModel | fChecked, MACRO_TYPE_FIELD(TSmoorSpoel, SmoorSpoelType, X));
    // The macro gives volts and the field holds kV. With a second side of 10.5 kV, 10500 becomes
    // 10.5; with one of 0.42 kV, 230 becomes 0.398.
    add(24112, vReal, TField::Double, fModel | fChecked | fTypeVolts, MACRO_FIELD(TTrafo, SpanningsRegeling.Uset));
    add(24113, vReal, TField::Double, fModel | fChecked | fTypeVolts, MACRO_FIELD(TTrafo, SpanningsRegeling.Uband));
    add(24202, vReal, TField::Double, fModel | fChecked | fPower, MACRO_TYPE_FIELD(TTrafo, TrafoType, Snom));
    add(24205, vReal, TField::Double, fModel | fChecked, MACRO_TYPE_FIELD(TTrafo, TrafoType, Uk));
    add(24206, vReal, TField::Double, fModel | fChecked, MACRO_TYPE_FIELD(TTrafo, TrafoType, Pk));
    add(25112, vReal, TField::Double, fModel | fChecked | fTypeVolts,
        MACRO_FIELD(TSpecialTrafo, SpanningsRegeling.Uset));
    add(25113, vReal, TField::Double, fModel | fChecked | fTypeVolts,
        MACRO_FIELD(TSpecialTrafo, SpanningsRegeling.Uband));
    add(25202, vReal, TField::Double, fModel | fChecked | fPower,
        MACRO_TYPE_FIELD(TSpecialTrafo, SpecialTrafoType, Snom));
    // Types named from the library.
    typeRow(23201, &SetChokeCoilType);
    typeRow(24201, &SetTransformerType);
    typeRow(25201, &SetSpecialTransformerType);
    typeRow(32201, &SetSyngenType);
    typeRow(33201, &SetSynMotType);
    typeRow(34201, &SetAsynGenType);
    typeRow(35201, &SetAsynMotType);
    typeRow(36201, &SetAsynMotGroupType);
    typeRow(38201, &SetTrafoLoadType);
    typeRow(41201, &SetZigzagType);
    typeRow(42201, &SetWindTurbineType);
    typeRow(44201, &SetHomeCableType);
    typeRow(44251, &SetHomeProtectionType);
    typeRow(44332, &SetHomeLoadType);
    typeRow(44342, &SetHomeLightingType);
    // The cable's newness, wind turbines, the transformer load's PV and the battery's capacity.
    add(26112, vBoolean, TField::Bool, fModel, MACRO_FIELD(TKabel, Nieuw));
    add(38121, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TTrafoBel, PV.Pnom));
    add(42101, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TWindturbine, Windsnelheid));
    add(42104, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TWindturbine, Pref));
    add(45202, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TAccu, Capaciteit));
    // House connections: the connection, its switches and its loads; every load row keeps
    // the load's present flag in step.
    add(44101, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TAansluiting, Lengte));
    // SetHomeLoad chooses its fields by this value. Changing it moves no load from one set of
    // fields to the other.
    add(44111, vReal, TField::Int8, fModel | fChecked, MACRO_FIELD(TAansluiting, Fasen));
    add(44112, vSwitch, TField::Bool, fModel, MACRO_FIELD(TAansluiting, s_PE));
    add(44116, vSwitch, TField::Bool, fModel, MACRO_FIELD(TAansluiting, s_Nh_PEh));
    add(44117, vSwitch, TField::Bool, fModel, MACRO_FIELD(TAansluiting, s_PEh_PEh));
    add(44118, vSwitch, TField::Bool, fModel, MACRO_FIELD(TAansluiting, s_PEh_a));
    add(44119, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TAansluiting, Ra));
    add(44301, vReal, TField::Custom, fModel | fChecked | fPower, NoAccess, &SetHomeP);
    add(44302, vReal, TField::Custom, fModel | fChecked | fPower, NoAccess, &SetHomeQ);
    {
      const auto homeLoad = [&](int32_t id, TAccess access) {
        // The follow-up is needed because a load can become zero or stop being zero through any of
        // these fields. It runs ahead of the data check.
        add(id, vReal, TField::Double, fModel | fChecked | fPower, access, nullptr, &UpdateLoadPresentAfter);
      };
      homeLoad(44312, MACRO_FIELD(TAansluiting, Belasting.Pa));
      homeLoad(44313, MACRO_FIELD(TAansluiting, Belasting.Qa));
      homeLoad(44314, MACRO_FIELD(TAansluiting, Belasting.Pb));
      homeLoad(44315, MACRO_FIELD(TAansluiting, Belasting.Qb));
      homeLoad(44316, MACRO_FIELD(TAansluiting, Belasting.Pc));
      homeLoad(44317, MACRO_FIELD(TAansluiting, Belasting.Qc));
      homeLoad(44318, MACRO_FIELD(TAansluiting, Belasting.Pab));
      homeLoad(44319, MACRO_FIELD(TAansluiting, Belasting.Qab));
      homeLoad(44320, MACRO_FIELD(TAansluiting, Belasting.Pac));
      homeLoad(44321, MACRO_FIELD(TAansluiting, Belasting.Qac));
      homeLoad(44322, MACRO_FIELD(TAansluiting, Belasting.Pbc));
      homeLoad(44323, MACRO_FIELD(TAansluiting, Belasting.Qbc));
      homeLoad(44324, MACRO_FIELD(TAansluiting, Belasting.P1));
      homeLoad(44325, MACRO_FIELD(TAansluiting, Belasting.Q1));
    }
    // The count decides whether the load is present; naming a type (44332) also makes it present.
    add(44331, vReal, TField::Int16, fModel | fChecked, MACRO_FIELD(TAansluiting, SA.Aantal), nullptr,
        &SetPresentFromCountSA);
    add(44341, vReal, TField::Int16, fModel | fChecked, MACRO_FIELD(TAansluiting, OV.Aantal), nullptr,
        &SetPresentFromCountOV);
    // PV: scaling, the three panel groups (the inverter follows their sum) and the control.
    add(46101, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TPV, Schaling));
    // Setting a panel's power recalculates the inverter before the check runs, so the two are
    // judged together.
    add(46102, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TPV, Paneel[1].Pnom), nullptr,
        &SumPanelsIntoInverter);
    add(46103, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TPV, Paneel[1].Helling));
    add(46104, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TPV, Paneel[1].Orientatie));
    add(46105, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TPV, Paneel[2].Pnom), nullptr,
        &SumPanelsIntoInverter);
    add(46106, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TPV, Paneel[2].Helling));
    add(46107, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TPV, Paneel[2].Orientatie));
    add(46108, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TPV, Paneel[3].Pnom), nullptr,
        &SumPanelsIntoInverter);
    add(46109, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TPV, Paneel[3].Helling));
    add(46110, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TPV, Paneel[3].Orientatie));
    add(46111, vReal, TField::Int8, fModel | fChecked, MACRO_FIELD(TPV, Inverter.Pregeling.Taktiek));
    add(46112, vReal, TField::Int8, fModel | fChecked, MACRO_FIELD(TPV, Inverter.Qregeling.Taktiek));
    add(46113, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TPV, Inverter.Qregeling.Cosref));
    // Three-winding transformers.
    add(29007, vString, TField::Remark, fSetOnly | fChecked, MACRO_FIELD(TDwTrafo, Bijzonderheden));
    add(29201, vString, TField::Custom, fModel | fChecked | fSetOnly, NoAccess, &SetThreeWindingType);
    // No flags on the three node rows: SetThreeWindingSide refuses other operations and raises the
    // changed flag on its own.
    add(29014, vObject, TField::Custom, 0, NoAccess, &SetThreeWindingFirst);
    add(29015, vObject, TField::Custom, 0, NoAccess, &SetThreeWindingSecond);
    add(29016, vObject, TField::Custom, 0, NoAccess, &SetThreeWindingThird);
    add(29021, vSwitch, TField::Bool, fModel | fChecked, MACRO_FIELD(TDwTrafo, FirstClosed));
    add(29022, vSwitch, TField::Bool, fModel | fChecked, MACRO_FIELD(TDwTrafo, SecClosed));
    add(29023, vSwitch, TField::Bool, fModel | fChecked, MACRO_FIELD(TDwTrafo, ThirdClosed));
    // Sets the three switches through one number, next to the separate rows 29021 to 29023.
    add(29024, vReal, TField::Custom, fModel | fChecked, NoAccess, &SetThreeWindingSwitchState);
    add(29031, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TDwTrafo, Faalfrequentie));
    add(29032, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TDwTrafo, Reparatieduur));
    add(29033, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TDwTrafo, Onderhoudsfrequentie));
    add(29034, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TDwTrafo, Onderhoudsduur));
    add(29035, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TDwTrafo, Onderhoudsafbreekduur));
    add(29101, vReal, TField::Int32, fModel | fChecked, MACRO_FIELD(TDwTrafo, Trapstand_u));
    add(29102, vReal, TField::Int32, fModel | fChecked, MACRO_FIELD(TDwTrafo, Trapstand_i));
    add(29103, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TDwTrafo, Snom1_));
    add(29104, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TDwTrafo, Snom2_));
    add(29105, vReal, TField::Double, fModel | fChecked | fPower, MACRO_FIELD(TDwTrafo, Snom3_));
    add(29111, vReal, TField::Int8, fModel | fChecked, MACRO_FIELD(TDwTrafo, SpanningsRegeling.Status));
    // This voltage and the band after it go into their fields unconverted, without the fTypeVolts
    // of rows 24112 and 25112. SecondSideUnom reads a branch, which this object is not.
    add(29112, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TDwTrafo, SpanningsRegeling.Uset));
    add(29113, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TDwTrafo, SpanningsRegeling.Uband));
    add(29114, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TDwTrafo, SpanningsRegeling.Rc));
    add(29115, vReal, TField::Double, fModel | fChecked, MACRO_FIELD(TDwTrafo, SpanningsRegeling.Xc));
    // Secondary objects: never checked, as the device's own data check is no part of a run.
    for (int32_t k : {51, 52, 53, 54, 56}) add(k * 1000 + 7, vString, TField::Remark, fSetOnly, MACRO_FIELD(TSecundair, Bijzonderheden));
    const auto secondaryType = [&](int32_t id, TCustomSet set) {
      // Without fChecked, unlike typeRow: the type is copied and stays, with no copy of the object
      // made beforehand.
      add(id, vString, TField::Custom, fModel | fSetOnly, NoAccess, set);
    };
    secondaryType(51201, &SetLoadSwitchType);
    add(51031, vReal, TField::Double, fModel, MACRO_FIELD(TLastSchakelaar, Faalfrequentie));
    add(51032, vReal, TField::Double, fModel, MACRO_FIELD(TLastSchakelaar, Reparatieduur));
    add(51037, vBoolean, TField::Bool, fModel, MACRO_FIELD(TLastSchakelaar, Afstandbediening));
    secondaryType(52201, &SetFuseType);
    secondaryType(53201, &SetBreakerType);
    secondaryType(53291, &SetVoltageRelayType);
    secondaryType(53301, &SetDistanceRelayType);
    add(53031, vReal, TField::Double, fModel, MACRO_FIELD(TVermogenSchakelaar, Faalfrequentie));
    add(53032, vReal, TField::Double, fModel, MACRO_FIELD(TVermogenSchakelaar, Reparatieduur));
    add(53036, vBoolean, TField::Bool, fModel, MACRO_FIELD(TVermogenSchakelaar, VerreMelding));
    add(53037, vBoolean, TField::Bool, fModel, MACRO_FIELD(TVermogenSchakelaar, Afstandbediening));
    add(53038, vReal, TField::Double, fModel, MACRO_FIELD(TVermogenSchakelaar, Weigerkans));
    add(53039, vBoolean, TField::Bool, fModel, MACRO_FIELD(TVermogenSchakelaar, Weigerend));
    add(53101, vBoolean, TField::Bool, fModel, MACRO_FIELD(TVermogenSchakelaar, Stroom1));
    add(53102, vReal, TField::Int32, fModel, MACRO_FIELD(TVermogenSchakelaar, StroomRichting1));
    add(53103, vReal, TField::Double, fModel, MACRO_FIELD(TVermogenSchakelaar, StroomRCA1));
    add(53111, vBoolean, TField::Bool, fModel, MACRO_FIELD(TVermogenSchakelaar, Stroom2));
    add(53112, vReal, TField::Int32, fModel, MACRO_FIELD(TVermogenSchakelaar, StroomRichting2));
    add(53113, vReal, TField::Double, fModel, MACRO_FIELD(TVermogenSchakelaar, StroomRCA2));
    add(53121, vBoolean, TField::Bool, fModel, MACRO_FIELD(TVermogenSchakelaar, Aard1));
    add(53122, vReal, TField::Int32, fModel, MACRO_FIELD(TVermogenSchakelaar, AardRichting1));
    add(53123, vReal, TField::Double, fModel, MACRO_FIELD(TVermogenSchakelaar, AardRCA1));
    add(53126, vBoolean, TField::Bool, fModel, MACRO_FIELD(TVermogenSchakelaar, Aard2));
    add(53127, vReal, TField::Int32, fModel, MACRO_FIELD(TVermogenSchakelaar, AardRichting2));
    add(53128, vReal, TField::Double, fModel, MACRO_FIELD(TVermogenSchakelaar, AardRCA2));
    add(53131, vBoolean, TField::Bool, fModel, MACRO_FIELD(TVermogenSchakelaar, Spanning));
    add(53141, vBoolean, TField::Bool, fModel, MACRO_FIELD(TVermogenSchakelaar, Distantie));
    add(53151, vBoolean, TField::Bool, fModel, MACRO_FIELD(TVermogenSchakelaar, Differentiaal.Aanwezig));
    // The four relays of a breaker with their bases 20 apart; their highest number is 53286, below
    // the voltage relay's 53291.
    AddRelayRows<&TVermogenSchakelaar::StroomType1>(r, 53210);
    AddRelayRows<&TVermogenSchakelaar::StroomType2>(r, 53230);
    AddRelayRows<&TVermogenSchakelaar::Aardtype1>(r, 53250);
    AddRelayRows<&TVermogenSchakelaar::Aardtype2>(r, 53270);
    add(54101, vReal, TField::Double, fModel, MACRO_FIELD(TVerklikker, FaseStroom));
    add(54102, vReal, TField::Double, fModel, MACRO_FIELD(TVerklikker, AardStroom));
    add(54103, vReal, TField::Double, fModel, MACRO_FIELD(TVerklikker, FaseResponsTijd));
    add(54104, vBoolean, TField::Bool, fModel, MACRO_FIELD(TVerklikker, VerreMelding));
    return r;
  }();
  return rows;
}

// Finds the row for an attribute number. The index goes back to 0 first, so that an earlier
// numbered attribute leaves nothing behind.
const TSetRow* FindSetterRow(int32_t id, int32_t& index) {
  index = 0;
  // The numbered cable attributes lie in this range and are worked out, not listed. An id here
  // that fits none of them goes on to the ordinary search.
  if (id > 26700 && id < 27000)
    if (const TSetRow* indexed = FindIndexedCableRow(id, index)) return indexed;
  const int32_t nr = id % 1000;
  const TSetRow* family = nullptr;
  for (const TSetRow& r : SetterRows()) {
    if (r.Id == id) return &r;
    // Family rows have ids below 1000 and serve the drawn kinds by the last three digits: 37043
    // finds row 43. A row with the full id returns at once wherever it stands, so it goes before
    // the family.
    if (r.Id == nr && id >= 10000 && id < 60000) family = &r;
  }
  return family;
}

// The row of a settable attribute for a value of its kind; nil with 122 or 91 otherwise.
const TSetRow* CheckedSetterRow(int32_t id, const TTypedValue& value, int32_t& error, int32_t& index) {
  // Both callers do this once, before the first object, so a wrong attribute or value kind is
  // reported even when no object matches, and no object is changed.
  const TSetRow* row = FindSetterRow(id, index);
  if (row == nullptr) {
    error = macroerr::AttribuutOngeschikt;
    return nullptr;
  }
  // Kinds are compared exactly and nothing is converted: a number for a text attribute is refused,
  // and so is a Boolean for a switch.
  if (value.ValueType != row->Kind) {
    error = macroerr::Waardesoort;
    return nullptr;
  }
  return row;
}

// The object's own data check; true when it passes.
bool CheckDrawnObject(TKardonObject& o) {
  // The checks need a place for their texts, but those are dropped here; the macro reports a
  // refusal as a value out of range.
  std::string messages;
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt: return CheckNode(static_cast<TKnooppunt*>(&o), messages, false, true);
    case okTak: return CheckBranch(static_cast<TTak*>(&o), messages, false, true);
    case okElement: return CheckElement(static_cast<TElement*>(&o), messages, false, true);
    case okSecundair: return CheckSecondary(static_cast<TSecundair*>(&o), messages, false, true);
    case okDwTrafo: return CheckThreeWindingTransformer(static_cast<TDwTrafo*>(&o), messages, false, true);
    default: return true;
  }
}

// A scratch copy of the object's data, so that a refused change can be undone.
struct TScratch {
  // Stays null for a kind the constructor does not know. RestoreInto then does nothing.
  TKardonObject* Copy = nullptr;
  explicit TScratch(TKardonObject& o) {
    switch (GetObjectKindCode(&o)) {
      case okKnooppunt: {
        // The copy is created with null pointers in place of owners and nodes, here and in the
        // cases below, so it is not tied to the network the macro runs on.
        auto* n = CreateNode(nullptr);
        CopyNode(static_cast<TKnooppunt&>(o), *n, false, false);
        Copy = n;
        break;
      }
      case okTak: {
        // Created with the branch's own kind, as the copy has to be of the same class to hold its
        // data; elements and secondary objects are handled likewise.
        TTak* b = CreateBranch(nullptr, GetBranchKindCode(static_cast<TTak*>(&o)), nullptr, nullptr);
        CopyBranch(static_cast<TTak&>(o), *b, false, false);
        Copy = b;
        break;
      }
      case okElement: {
        TElement* e = CreateElement(GetElementKindCode(static_cast<TElement*>(&o)), nullptr);
        CopyElement(static_cast<TElement&>(o), *e, false, false);
        Copy = e;
        break;
      }
      // Rows 54 to 59 carry fChecked and apply to each drawn kind, so secondary objects come here
      // too, although their own rows are not checked.
      case okSecundair: {
        TSecundair* s = CreateSecondary(nullptr, GetSecondaryKindCode(static_cast<TSecundair*>(&o)), nullptr, 0);
        CopySecondary(static_cast<TSecundair&>(o), *s, false, false);
        Copy = s;
        break;
      }
      case okDwTrafo: {
        TDwTrafo* t = CreateThreeWindingTransformer(nullptr, nullptr, nullptr, nullptr);
        CopyThreeWindingTransformer(static_cast<TDwTrafo&>(o), *t, false, false);
        Copy = t;
        break;
      }
      default: break;
    }
  }
  void RestoreInto(TKardonObject& o) const {
    // Copies back with the same functions and arguments as the constructor. A new field of an
    // object is undone only when these copy functions include it.
    if (Copy == nullptr) return;
    switch (GetObjectKindCode(&o)) {
      case okKnooppunt: CopyNode(static_cast<TKnooppunt&>(*Copy), static_cast<TKnooppunt&>(o), false, false); break;
      case okTak: CopyBranch(static_cast<TTak&>(*Copy), static_cast<TTak&>(o), false, false); break;
      case okElement: CopyElement(static_cast<TElement&>(*Copy), static_cast<TElement&>(o), false, false); break;
      case okSecundair: CopySecondary(static_cast<TSecundair&>(*Copy), static_cast<TSecundair&>(o), false, false); break;
      case okDwTrafo:
        CopyThreeWindingTransformer(static_cast<TDwTrafo&>(*Copy), static_cast<TDwTrafo&>(o), false, false);
        break;
      default: break;
    }
  }
  ~TScratch() {
    // Each kind has its own release function, matching the one that created it.
    switch (GetObjectKindCode(Copy)) {
      case okKnooppunt: FreeNode(static_cast<TKnooppunt*>(Copy)); break;
      case okTak: FreeBranch(static_cast<TTak*>(Copy)); break;
      case okElement: FreeElement(static_cast<TElement*>(Copy)); break;
      case okSecundair: FreeSecondary(static_cast<TSecundair*>(Copy)); break;
      case okDwTrafo: FreeThreeWindingTransformer(static_cast<TDwTrafo*>(Copy)); break;
      default: break;
    }
  }
  // The destructor frees Copy, so a copied TScratch would free the same object twice.
  TScratch(const TScratch&) = delete;
  TScratch& operator=(const TScratch&) = delete;
};

// Applies a row to one object, with the check and undo the row asks for.
void SetOnObject(const TSetRow& row, TKardonObject& o, TSetContext& c) {
  // Two paths: with a check the object is copied, changed, checked and perhaps restored; without
  // one the change stands as soon as the operation succeeds. Copying costs time per object, so the
  // flag belongs on rows whose data the check can refuse.
  if (row.Flags & fChecked) {
    // Has to be made before ApplyField, as it must hold the state to go back to. It lives until
    // the return below.
    const TScratch scratch(o);
    const bool ok = ApplyField(row, o, c);
    if (ok && (row.Flags & fModel)) c.Changed = true;
    // The whole object is judged and not just the field, so an object that already failed its
    // check accepts only a change that makes it pass. The restore also takes back fields that a
    // follow-up altered.
    if (!CheckDrawnObject(o)) {
      c.Error = macroerr::BuitenBereik;
      scratch.RestoreInto(o);
    }
    return;
  }
  if (ApplyField(row, o, c) && (row.Flags & fModel)) c.Changed = true;
}

// The options and network attributes a macro can write.
bool SetOptionOrNetwork(TMacroRun& run, int32_t id, int32_t op, const TTypedValue& value, int32_t& error,
                        bool& changed) {
  // The run's own copy of the options, so what a macro sets here is not written to the options its
  // caller passed in.
  TCalculationOptions& o = run.Options;
  double* real = nullptr;
  // The numbers become pointers first, so one block of code below can handle the attributes with a
  // real value.
  switch (id) {
    case 2101: real = &o.Frequentie; break;
    case 2104: real = &o.Wexa_WarmteWeerstand; break;
    case 2111: real = &o.LS_Umin; break;
    case 2112: real = &o.LS_Umax; break;
    case 2113: real = &o.LS_BedrijfstijdOpwekkingVerlies; break;
    case 2114: real = &o.LS_PrijsKWhVerlies; break;
    case 2115: real = &o.LS_PrijsKWVerlies; break;
    case 2116: real = &o.LS_BedrijfstijdBelastingVerlies; break;
    case 2117: real = &o.LS_NettoRente; break;
    case 2118: real = &o.LS_MinimaleOpwekking; break;
    case 2119: real = &o.LS_MinimaleBelasting; break;
    case 2126: real = &o.AV_Boogweerstand; break;
    case 2127: real = &o.AV_Schoeiselweerstand; break;
    case 2132: real = &o.Kortsluiting_MaxFoutTijd; break;
    // The voltage-stiffness limits of the first set, never in the macro's power unit.
    case 2142: real = &o.SV_Pasym[1]; break;
    case 2143: real = &o.SV_Qasym[1]; break;
    case 2144: real = &o.SV_MaxDipasym[1]; break;
    case 2145: real = &o.SV_MaxImpedantieasym[1]; break;
    case 2146: real = &o.SV_Psym[1]; break;
    case 2147: real = &o.SV_Qsym[1]; break;
    case 2148: real = &o.SV_MaxDipsym[1]; break;
    case 2149: real = &o.SV_MaxImpedantiesym[1]; break;
    default: break;
  }
  TSetRow row{id, vReal, TField::Double, 0, NoAccess, nullptr};
  // A value of another kind than the attribute takes: 91.
  const auto KindIs = [&](TValueType kind) {
    // When this fails the callers still return true: the attribute exists, it is only the value
    // that is wrong.
    if (value.ValueType == kind) return true;
    error = macroerr::Waardesoort;
    return false;
  };
  TSetContext c{run, op, value, error, changed};
  if (real != nullptr) {
    if (!KindIs(vReal)) return true;
    // Options take the operand without conversion and do not raise the changed flag; that is left
    // to the settings of the network itself.
    ApplyReal(*real, value.Real, c);
    return true;
  }
  int32_t* integer = nullptr;
  switch (id) {
    case 2103: integer = &o.GeleiderTemperatuur; break;
    case 2121: integer = &o.AV_UaRmCurve; break;
    case 2124: integer = &o.AV_Aanraakwijze; break;
    case 2125: integer = &o.AV_KabelResolutie; break;
    case 2128: integer = &o.AV_GeleiderTemperatuurDikkekabel; break;
    case 2129: integer = &o.AV_GeleiderTemperatuurDunnekabel; break;
    case 2131: integer = &o.Kortsluiting_KabelResolutie; break;
    case 2133: integer = &o.Kortsluiting_GeleiderTemperatuurDikkekabel; break;
    case 2134: integer = &o.Kortsluiting_GeleiderTemperatuurDunnekabel; break;
    // The year is the one number in this list that belongs to the network and not to the options.
    case 3021: integer = &run.Net->Instelling.Jaar; break;
    default: break;
  }
  if (integer != nullptr) {
    if (!KindIs(vReal)) return true;
    int64_t f = *integer;
    if (ApplyInteger(f, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), c)) {
      *integer = static_cast<int32_t>(f);
      // The year is stored in the network, so unlike the options around it, it marks the network
      // as changed.
      if (id == 3021) changed = true;
    }
    return true;
  }
  if (id == 2123 || id == 2141) {
    if (!KindIs(vReal)) return true;
    // Both fields are a single unsigned byte, so results outside 0 to 255 are refused before the
    // cast.
    uint8_t& field = id == 2123 ? o.AV_Foutfase : o.SV_Faseasym[1];
    int64_t f = field;
    if (ApplyInteger(f, 0, 255, c)) field = static_cast<uint8_t>(f);
    return true;
  }
  if (id == 2122) {
    if (!KindIs(vString)) return true;
    // Takes SET, ADD and SUBTRACT with their meaning for texts.
    ApplyText(o.AV_ItgCurve, c);
    return true;
  }
  if (id == 3024) {
    // The study date: empty for none, a day number, or a date as the system writes it.
    if (!KindIs(vString)) return true;
    const std::string text = Trim(value.Txt);
    double date = 0;
    int32_t day = 0;
    if (text.empty()) {
      day = 0;
    } else if (IsIntegerText(text) && text.size() <= 9) {
      // At most nine characters always fit an int32, so stoi cannot overflow. A longer number goes
      // on to be tried as a date.
      day = std::stoi(text);
    } else if (TryTextToDate(text, date) && date >= 1 && date < 2147483647.0) {
      // The bounds keep the cast to int32 defined. A time of day behind the decimal point is cut
      // off, leaving the day number.
      day = static_cast<int32_t>(date);
    } else {
      error = macroerr::TekstNaarWaarde;
      return true;
    }
    run.Net->Instelling.VariatieDatum = day;
    changed = true;
    return true;
  }
  if (id == 3025 || id == 3026) {
    if (!KindIs(vObject)) return true;
    const TMacroObjectRef& x = value.xObject;
    const TMacroObjectKind wanted = id == 3025 ? TMacroObjectKind::Variant : TMacroObjectKind::Scenario;
    // Attribute 3025 takes a variant and 3026 a scenario, and the static_cast below relies on this
    // test. An empty reference passes whatever its kind.
    if (!x.IsNone() && x.Kind != wanted) {
      error = macroerr::Waardesoort;
      return true;
    }
    if (id == 3025) run.Net->Instelling.Variant = static_cast<TVariant*>(x.Ptr);
    else run.Net->Instelling.Scenario = static_cast<TScenario*>(x.Ptr);
    changed = true;
    return true;
  }
  if (id == 2102) {
    if (!KindIs(vBoolean)) return true;
    ApplyBool(o.GeleiderTemperatuurToepassen, c);
    return true;
  }
  if (id == 3022 || id == 3023) {
    if (!KindIs(vString)) return true;
    if (op != 0) {
      error = macroerr::OperatieAttribuut;
      return true;
    }
    if (id == 3022) {
      // An empty name means no variant. A name that is not found is an error and leaves the
      // present choice in place; the scenario below follows the same rule.
      TVariant* v = value.Txt.empty() ? nullptr : FindVariantByName(*run.Net, value.Txt);
      if (!value.Txt.empty() && v == nullptr) error = macroerr::ObjectNietGevonden;
      else run.Net->Instelling.Variant = v;
    } else {
      TScenario* s = value.Txt.empty() ? nullptr : FindScenarioByName(*run.Net, value.Txt);
      if (!value.Txt.empty() && s == nullptr) error = macroerr::ObjectNietGevonden;
      else run.Net->Instelling.Scenario = s;
    }
    if (error == 0) changed = true;
    return true;
  }
  (void)row;
  // False means that the number is none of these attributes, and the caller then reports it as not
  // settable. True means handled, with or without an error.
  return false;
}

// LOADBEHAVIOUR.CONSTANTP and CONSTANTQ, LOADGROWTH.SCALING and GROWTH: written on every
// entry that is not deleted (or the one a variable holds), checked, and put back when the
// check refuses the change. No other attribute of theirs can be written.
void SetBehaviourOrGrowth(TMacroRun& run, int32_t id, const std::string* name, const TMacroObjectRef& held,
                          int32_t op, const TTypedValue& value, int32_t& error) {
  // Only four attributes are let through, so the lambda below can tell them apart by comparing
  // with one id per type.
  if (id != 60011 && id != 60012 && id != 61020 && id != 61061) {
    error = macroerr::AttribuutOngeschikt;
    return;
  }
  if (value.ValueType != vReal) {
    error = macroerr::Waardesoort;
    return;
  }
  // One lambda for both entry types. Every call has its own error e, so a refusal for one entry
  // does not keep the next one from being tried.
  const auto apply = [&](auto* entry) {
    int32_t e = 0;
    TSetContext c{run, op, value, e, run.Changed};
    std::string messages;
    // Has to be decided at compile time: the two types do not share these fields, so a run-time
    // test would not compile.
    if constexpr (std::is_same_v<std::remove_pointer_t<decltype(entry)>, TGedrag>) {
      int8_t& field = id == 60011 ? entry->ConstP : entry->ConstQ;
      const int8_t before = field;
      int64_t x = field;
      if (ApplyInteger(x, -128, 127, c)) {
        field = static_cast<int8_t>(x);
        run.Changed = true;
      }
      // Only one field was changed, so keeping its old value is enough to undo; no scratch copy is
      // needed as with drawn objects.
      if (!CheckLoadBehaviour(entry, messages, false, true)) {
        field = before;
        e = macroerr::BuitenBereik;
      }
    } else {
      double& field = id == 61020 ? entry->Schaling[0] : entry->Groei[1];
      const double before = field;
      if (ApplyReal(field, value.Real, c)) run.Changed = true;
      if (!CheckLoadGrowth(entry, messages, false, true)) {
        field = before;
        e = macroerr::BuitenBereik;
      }
    }
    // Copied only when something went wrong, so a later entry that succeeds does not wipe an
    // earlier error.
    if (e != 0) error = e;
  };
  if (name == nullptr) {
    // The kind of the entry must agree with the thousands of the id, because Ptr is cast without
    // further test. Where they differ nothing is changed.
    if (held.Kind == TMacroObjectKind::Behaviour && id / 1000 == 60) apply(static_cast<TGedrag*>(held.Ptr));
    if (held.Kind == TMacroObjectKind::Growth && id / 1000 == 61) apply(static_cast<TGroei*>(held.Ptr));
    return;
  }
  if (id / 1000 == 60) {
    // All entries with the name are changed, not just the first. The comparison is exact.
    for (TGedrag* b : run.Net->GedragLijst)
      if (!b->Deleted && b->Naam == *name) apply(b);
  } else {
    for (TGroei* g : run.Net->GroeiLijst)
      if (!g->Deleted && g->Naam == *name) apply(g);
  }
}

// The active objects of a kind named name.
std::vector<TKardonObject*> ObjectsByName(const TNetwerk& net, int32_t kind, const std::string& name) {
  std::vector<TKardonObject*> list;
  // Names need not be unique, so this returns a list and the attribute is set on all of its
  // objects. The number is the thousands of the attribute id: 10 for nodes, 29 for three-winding
  // transformers, the rest through the kind functions.
  if (kind == 10) {
    for (TKnooppunt* n : net.KnoopLijst)
      if (TestNodePredicateNoSheet(n, 2) && n->Naam == name) list.push_back(n);
  } else if (const uint8_t b = MacroBranchKind(kind)) {
    // The kind is compared as well as the name, since TakLijst holds the branches of all kinds
    // together. Branches, elements and three-winding transformers have name functions of their
    // own; nodes and secondary objects compare Naam directly.
    for (TTak* t : net.TakLijst)
      if (TestBranchPredicateNoSheet(t, 2) && GetBranchKindCode(t) == b && MatchBranchName(*t, name)) list.push_back(t);
  } else if (kind == 29) {
    for (TDwTrafo* t : net.DwTrafoLijst)
      if (TestThreeWindingTransformerPredicateNoSheet(t, 2) && MatchThreeWindingTransformerName(*t, name))
        list.push_back(t);
  } else if (const uint8_t e = MacroElementKind(kind)) {
    // Elements have no list of their own in the network, so they are found through their nodes.
    for (TKnooppunt* n : net.KnoopLijst)
      for (TElement* x : n->ElementLijst)
        if (TestElementPredicateNoSheet(x, 2) && GetElementKindCode(x) == e && MatchElementName(*x, name))
          list.push_back(x);
  } else if (const uint8_t s = MacroSecondaryKind(kind)) {
    for (TSecundair* x : net.SecundairLijst)
      if (TestSecondaryPredicateNoSheet(x, 2) && GetSecondaryKindCode(x) == s && x->Naam == name) list.push_back(x);
  }
  return list;
}

}  // namespace

void TMacroRun::SetMacroAttribute(std::string_view target, int32_t op, const TTypedValue& value, int32_t& error) {
  // Starts clean, so an error left by an earlier call cannot show up as one of this assignment.
  error = 0;
  int32_t classError = 0;
  // The form of the target decides the way in: a plain variable, an attribute with a name in
  // brackets, or an attribute of the object that a variable holds. Other forms are refused below.
  const TOperandKind kind = ClassifyMacroOperand(Trim(target), classError);
  if (classError) {
    error = classError;
    return;
  }
  const std::string text = Trim(target);
  if (kind == opVariable) {
    AssignVariable(text, op, value, error);
    return;
  }
  std::vector<TKardonObject*> objects;
  int32_t id = 0;
  if (kind == opObjectAttribute) {
    std::string rest;
    std::string name;
    // Splits the target into the attribute, which gives the number, and the name, which picks the
    // objects.
    if (!ExtractBracketName(text, rest, name, error)) return;
    id = GetAttributeId(Trim(rest), error);
    if (id == 0) return;
    // Behaviours (60) and growths (61) are no drawn objects and have no rows in the table, so they
    // leave here.
    if (id >= 60000 && id < 62000) {
      SetBehaviourOrGrowth(*this, id, &name, {}, op, value, error);
      return;
    }
    // Below 10000 the attribute belongs to the options or the network and no objects are searched.
    // When no object has the name the list stays empty, and the loop at the end has nothing to do.
    if (id >= 10000 && id < 60000) objects = ObjectsByName(*Net, id / 1000, name);
  } else if (kind == opVariableAttribute) {
    const std::size_t dot = text.find('.');
    TTypedValue holder;
    if (!FindVariable(Trim(text.substr(0, dot)), holder, error)) return;
    if (holder.ValueType != vObject) {
      error = macroerr::Waardesoort;
      return;
    }
    // The number depends on what the variable holds, as the same attribute name has another id for
    // another kind of object.
    id = GetObjectAttributeId(text.substr(dot + 1), holder.xObject, error);
    if (id == 0) return;
    if (id >= 60000 && id < 62000) {
      SetBehaviourOrGrowth(*this, id, nullptr, holder.xObject, op, value, error);
      return;
    }
    // Here the list has at most one object. A reference that is empty or not drawn leaves it
    // empty.
    if (TKardonObject* o = holder.xObject.Drawn()) objects.push_back(o);
  } else {
    error = macroerr::EersteParametersoort;
    return;
  }
  // Comes after both ways of finding the id, so options and network settings are handled once for
  // both.
  if (id < 10000) {
    if (!SetOptionOrNetwork(*this, id, op, value, error, Changed)) error = macroerr::AttribuutOngeschikt;
    return;
  }
  int32_t index = 0;
  const TSetRow* row = CheckedSetterRow(id, value, error, index);
  if (row == nullptr) return;
  // An object that refuses the value does not stop the rest: those that accept it are changed.
  // When several fail, the error of the last one is reported.
  for (TKardonObject* o : objects) {
    int32_t e = 0;
    TSetContext c{*this, op, value, e, Changed, index};
    SetOnObject(*row, *o, c);
    if (e != 0) error = e;
  }
}

void TMacroRun::SelectionAssign(std::string_view target, std::string_view valueText, int32_t op, int32_t& error) {
  TTypedValue value;
  // Evaluated once, ahead of the loop, so all objects of the selection get the same value even
  // when the expression reads an attribute that is being changed.
  if (!Evaluate(valueText, value, error)) return;
  int32_t classError = 0;
  const std::string text = Trim(target);
  // Only the form with a name in brackets fits, as that name is the name of the selection here and
  // not of an object.
  if (ClassifyMacroOperand(text, classError) != opObjectAttribute || classError) {
    error = macroerr::EersteParametersoort;
    return;
  }
  std::string rest;
  std::string name;
  if (!ExtractBracketName(text, rest, name, error)) return;
  const int32_t id = GetAttributeId(Trim(rest), error);
  if (id == 0) return;
  const int32_t kind = id / 1000;
  // Selections are assigned through element attributes alone; an attribute of a node or branch is
  // refused before the selection is looked at.
  if (MacroElementKind(kind) == 0) {
    error = macroerr::AttribuutOngeschikt;
    return;
  }
  int32_t index = 0;
  const TSetRow* row = CheckedSetterRow(id, value, error, index);
  if (row == nullptr) return;
  for (const TSelectie* s : Net->SelectieLijst) {
    // Every selection with this name that is not deleted takes part, so an object in two of them
    // is handled twice; with ADD the value then counts twice.
    if (s->Deleted || s->Naam != name) continue;
    for (TKardonObject* o : s->KardonObjecten) {
      // A selection may mix kinds. Only active objects of the attribute's own kind are changed,
      // which also keeps the row's cast right: 37101 skips whatever is not of kind 37.
      if (!TestObjectPredicateNoSheet(o, 2) || MacroKindOfObject(o) != kind) continue;
      int32_t e = 0;
      TSetContext c{*this, op, value, e, Changed, index};
      SetOnObject(*row, *o, c);
      if (e != 0) error = e;
    }
  }
}

// Looks at the single-phase and the three-phase values alike, whatever Fasen says. A connection
// switched to the other set therefore still counts as loaded while old values remain.
bool UpdateConnectionLoadPresent(TAansluiting& connection) {
  const TAansluitingBelasting& l = connection.Belasting;
  const double values[] = {l.P1, l.Q1, l.Pa, l.Qa, l.Pb, l.Qb, l.Pc, l.Qc, l.Pab, l.Qab, l.Pac, l.Qac, l.Pbc, l.Qbc};
  bool any = false;
  // Compared with 0 and not summed, so a load of 5 and one of -5 still count as present.
  for (const double v : values) any = any || v != 0;
  connection.Belasting.Aanwezig = any;
  return any;
}

}  // namespace wexa
