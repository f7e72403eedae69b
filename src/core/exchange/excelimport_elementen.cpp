// The sheets of rotating machines, motor groups, network sources and PV installations: rows
// update the elements of the sheet's kind that the name, node name and node ID columns pick
// out; a checked kind is put back as it was when its check fails; the PV sheet's adding
// name column adds installations where none matched. And the solar-potential sheet: the
// roof's possible panels for every house connection at an address.
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/engineering/teksthulp.h"
#include "core/exchange/excelimport.h"
#include "core/exchange/excelimportblad.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/typezoeken.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// These three groups identify an element; eiCount closes them and is also where the attribute
// groups of each sheet start. ElementKeywords builds its list in this same order, so a value added
// here needs a keyword group at the same place there.
enum TElementIdColumn { eiNaam, eiKnoop, eiKnoopID, eiCount };

// The cells of one row by attribute group (from eiCount on): texts and values.
struct TElementRow {
  // T and V run side by side: entry i belongs to attribute group eiCount + i. T also takes the
  // cell text of number columns, which is what lets a filled 0 be told from an empty cell.
  std::vector<std::string> T;
  std::vector<double> V;
  // With eiCount at 3, group 4 looks at T[1]. A column missing from the header leaves its text
  // empty, so it counts as not filled, just like an empty cell.
  bool Filled(int group) const { return !T[static_cast<std::size_t>(group - eiCount)].empty(); }
  double Value(int group) const { return V[static_cast<std::size_t>(group - eiCount)]; }
  const std::string& Text(int group) const { return T[static_cast<std::size_t>(group - eiCount)]; }
};

// Decides how ImportElementSheet reads a group: a text lands in T alone, a number in V with its
// text in T.
enum TGroepCelSoort { ckText, ckReal };

// What one element sheet reads and does.
struct TElementSheet {
  // Both the index and the plural in the messages follow from this code; elements of another kind
  // are left out of the search.
  uint8_t Kind = 0;
  bool MayAdd = false;  // the name column may be the adding one ("$NAAM+")
  std::vector<std::vector<std::string>> Attributes;
  // Indexed together with Attributes, so it needs an entry for each group there, in the same
  // order. The sheet's column enum has to follow that order too.
  std::vector<TGroepCelSoort> Cells;  // per attribute group
  std::function<void(TElement&, const TElementRow&)> Apply;
  // Set for kinds whose check decides: the check, and the copy that keeps the old state.
  std::function<bool(TElement&, std::string&)> Check;
  // Called once per sheet. A sheet that sets Check needs Scratch and Keep as well, because the old
  // state is copied into this one element before a change.
  std::function<TElement*()> Scratch;
  // Used in both directions: from the element to the scratch before the change, and from the
  // scratch back to the element to restore it.
  std::function<void(const TElement&, TElement&)> Keep;
  // Set when the sheet adds: the new element at a node, named and filled from the row.
  std::function<TElement*(TKnooppunt&)> Create;
  // Kept apart from Apply because a new element can need other rules than an existing one, as the
  // panel groups of an installation do. A sheet with MayAdd must set this and Create.
  std::function<void(TElement&, const TElementRow&)> ApplyToNew;
};

// A group's place in the result is its column number: first the three identifying groups, then the
// attributes. Identifying headers start with "$", so "$NAAM" can pick an element out while "NAAM"
// in the same sheet gives it a new name.
std::vector<std::vector<std::string>> ElementKeywords(const TElementSheet& look) {
  std::vector<std::vector<std::string>> groups = {
      look.MayAdd ? std::vector<std::string>{"$NAME", "$NAAM", "$NAME+", "$NAAM+"}
                  : std::vector<std::string>{"$NAME", "$NAAM"},
      {"$KNOOPPUNT", "$KNOOPPUNTNAAM", "$KNOOPPUNT.NAAM", "$NODE", "$NODE NAME", "$NODE.NAME"},
      {"$KNOOPPUNTID", "$KNOOPPUNT.ID", "$NODE ID", "$NODE.ID"},
  };
  groups.insert(groups.end(), look.Attributes.begin(), look.Attributes.end());
  return groups;
}

// Works in two passes. First the live elements of the kind are indexed by one identifying column;
// then each row looks up its key, tests the remaining identifying columns, applies its cells and,
// on an adding sheet, creates what was not found.
void ImportElementSheet(const TWorksheet& worksheet, TImportContext& context, const TElementSheet& look) {
  const TSheetValues values(worksheet);
  // A sheet of at most one cell counts as empty and is passed over without an error line.
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  const TImportHeader header = ScanImportHeader(reader, ElementKeywords(look), false, false);
  if (header.Failed) return;
  const std::string plural = GetElementKindPluralWord(look.Kind);
  // One identifying column is enough. Without any, the blank test below would skip all rows
  // silently, so the user gets the header error instead.
  if (!header.Has(eiNaam) && !header.Has(eiKnoop) && !header.Has(eiKnoopID)) {
    AddHeaderErrorLines(context.ErrorList, plural);
    return;
  }
  // The scan puts "$NAAM" and "$NAAM+" in one group, so the header cell itself is looked at again
  // to see which of the two it was.
  const TCellValue nameHeader = header.Has(eiNaam) ? values.At(1, header.Col(eiNaam)) : TCellValue{};
  const bool adding = look.MayAdd && !nameHeader.Text.empty() && nameHeader.Text.back() == '+';

  // The column that supplies the key is chosen in the same order as for a row's key below: node
  // name, node ID, own name. If the two orders drift apart, lookups miss elements that do exist.
  auto elementKey = [&](const TElement& e) {
    if (header.Has(eiKnoop)) return e.Knooppunt != nullptr ? e.Knooppunt->Naam : std::string();
    if (header.Has(eiKnoopID)) return e.Knooppunt != nullptr ? GetObjectIDText(e.Knooppunt) : std::string();
    return e.Naam;
  };
  TImportIndex<TElement> index;
  std::vector<TKnooppunt*> liveNodes;
  // Runs over the elements of all live nodes, those of other kinds included, and simply goes on
  // counting for elements added later. New ones therefore get positions behind the existing ones.
  std::size_t position = 0;
  for (TKnooppunt* node : context.Netwerk.KnoopLijst) {
    if (IsNodeDeleted(node)) continue;
    // Kept for the adding step, which must be able to reach nodes that have no element of this
    // kind yet.
    liveNodes.push_back(node);
    for (TElement* e : node->ElementLijst) {
      ++position;
      if (e != nullptr && !IsElementDeleted(e) && GetElementKindCode(e) == look.Kind)
        index.Add(elementKey(*e), e, position);
    }
  }
  // One scratch element serves all rows of the sheet. For a sheet without Scratch the pointer is
  // null, and unique_ptr then does not call FreeElement.
  const std::unique_ptr<TElement, void (*)(TElement*)> scratch(look.Scratch ? look.Scratch() : nullptr, FreeElement);

  for (int32_t row = 2; row <= values.RowCount(); ++row) {
    // The identifying cells have a state of their own, apart from the attribute cells, so an error
    // in them drops the row before it is counted as processed.
    TRowState id;
    std::string idT[eiCount];
    bool blank = true;
    for (int g = 0; g < eiCount; ++g) {
      if (!header.Has(g)) continue;
      idT[g] = reader.Text(row, header.Col(g), id);
      // The row is blank when all identifying cells present are blank. With one of two filled it
      // goes on, and the empty one is then compared as an empty text.
      blank = blank && IsBlankText(idT[g]);
    }
    if (id.Error || blank) continue;
    ++context.RecordsProcessed;

    TElementRow r;
    // Sized to all attribute groups, not to the columns found, so that Filled, Value and Text can
    // be asked for a column the header lacks.
    r.T.resize(look.Attributes.size());
    r.V.resize(look.Attributes.size());
    TRowState state;
    for (std::size_t i = 0; i < look.Attributes.size(); ++i) {
      const int group = eiCount + static_cast<int>(i);
      if (!header.Has(group)) continue;
      if (look.Cells[i] == ckText) {
        r.T[i] = reader.Text(row, header.Col(group), state);
      } else {
        r.V[i] = reader.Real(row, header.Col(group), state, r.T[i]);
      }
    }
    // A row with nothing but identifying cells changes nothing. On the adding sheet it creates
    // nothing either: at least one attribute cell has to be filled.
    if (state.Error || state.Filled == 0) continue;

    // Tests both node columns, also the one that already served as index key. An element without a
    // node fails here, even when the sheet identifies by name alone.
    auto nodeMatches = [&](const TKnooppunt* n) {
      if (n == nullptr) return false;
      if (header.Has(eiKnoop) && n->Naam != idT[eiKnoop]) return false;
      if (header.Has(eiKnoopID) && GetObjectIDText(n) != idT[eiKnoopID]) return false;
      return true;
    };
    // Example: with a node name and a name column, a row for node "A" and name "PV1" fetches all
    // indexed elements at "A"; the tests in the loop then keep the ones called "PV1".
    const std::string key = header.Has(eiKnoop) ? idT[eiKnoop] : header.Has(eiKnoopID) ? idT[eiKnoopID] : idT[eiNaam];
    int32_t updated = 0;
    for (TElement* e : index.Find(key)) {
      if (header.Has(eiNaam) && e->Naam != idT[eiNaam]) continue;
      if (!nodeMatches(e->Knooppunt)) continue;
      // Taken before the change, because a NAME cell can alter the very text the element is
      // indexed under.
      const std::string oldKey = elementKey(*e);
      std::function<bool(std::string&)> check;
      // Stays an empty function for kinds without a check; UpdateUnderCheck gets it in that form.
      if (look.Check) check = [&](std::string& message) { return look.Check(*e, message); };
      // Applying, checking, keeping and restoring are handed over as four steps. On a false result
      // the element is neither counted nor moved in the index.
      if (!UpdateUnderCheck(
              context, *e, row, [&] { look.Apply(*e, r); }, check, [&] { look.Keep(*e, *scratch); },
              [&] { look.Keep(*scratch, *e); }))
        continue;
      // A later row must find the element under its new name. When the key comes from the node, a
      // rename leaves the key as it was.
      index.Move(oldKey, elementKey(*e), e);
      ++updated;
    }
    // Several matches are not an error: all of them have been updated by now, and the user is only
    // told how many.
    if (updated > 1) context.WarningList.Add(MultiUpdateLine(context, updated, plural, row, values.Name(), idT[eiNaam]));

    if (!adding || updated > 0) continue;
    int32_t added = 0;
    // Names need not be unique, so one row can add an element at more than one node; the count
    // afterwards decides on the warning.
    for (TKnooppunt* node : liveNodes) {
      if (!nodeMatches(node)) continue;
      TElement* element = look.Create(*node);
      AddImportedElement(context, *node, *element);
      element->Naam = TakeLeftChars(DashToEmpty(idT[eiNaam]), 25);
      // Comes after the name from the identifying cell, so a filled NAME cell in the same row has
      // the last word.
      look.ApplyToNew(*element, r);
      CountAdded(context, *element);
      // Indexed at once, so that a following row can find the new element and update it instead of
      // adding another.
      index.Add(elementKey(*element), element, ++position);
      ++added;
    }
    // Covers both directions: 0 when no live node fits the row, and 2 or more when several do.
    if (added != 1) context.WarningList.Add(AddedObjectsLine(added, plural, row));
  }
}

// Without a node the voltage is 0, which also makes a power derived from it 0.
double NodeVoltage(const TElement& e) { return e.Knooppunt != nullptr ? e.Knooppunt->Unom : 0.0; }

// The type cell: a library type of that name for the node's voltage is copied whole, else
// only the element's own type takes the name.
template <class TType>
void ApplyTypeCell(const TElement& e, TType*& own, const std::string& name, TType* (*find)(std::string_view, double),
                   void (*copy)(const TType&, TType&)) {
  // The pointer comes in by reference, so a type created here ends up in the element's own field.
  if (own == nullptr) own = new TType();
  if (const TType* found = find(name, NodeVoltage(e))) {
    // The element keeps its own copy of the library type. Later rating cells in the row thus
    // change this element and leave the library type as it is.
    copy(*found, *own);
  } else {
    // The ratings stay as they were. Type names are cut at 30 characters, element names at 25.
    own->Naam = TakeLeftChars(name, 30);
  }
}

// Starts at eiCount, so mkNaam stands for the first entry of Attributes and Cells in
// ImporteerMachines. The three lists have to be changed together.
enum TMachineColumn { mkNaam = eiCount, mkSwitch, mkPpu, mkPref, mkType, mkPnom, mkSnom };

// The order of the cells matters: the name and switch first, then PPU, then PREF over it, then the
// type, and last the separate ratings over those of the type.
void ApplyMachineRow(TElement& e, const TElementRow& r) {
  if (r.Filled(mkNaam)) e.Naam = TakeLeftChars(DashToEmpty(r.Text(mkNaam)), 25);
  // The cell is compared as text with "1" and "0"; an empty cell or any other text leaves the
  // switch position alone.
  if (r.Text(mkSwitch) == "1") e.Closed = true;
  if (r.Text(mkSwitch) == "0") e.Closed = false;
  switch (GetElementKindCode(&e)) {
    case ekSyngen: {
      auto& g = static_cast<TSyngen&>(e);
      if (g.SyngenType == nullptr) g.SyngenType = new TSyngenType();
      // Uses the ratings the generator has at this point, before the TYPE and SNOM cells of the
      // row are applied. With Snom 10 and Cosnom 0.8, a cell of 0.5 gives Pref 4.
      if (r.Filled(mkPpu)) g.Pref = r.Value(mkPpu) * g.SyngenType->Snom * g.SyngenType->Cosnom;
      if (r.Filled(mkPref)) g.Pref = r.Value(mkPref);
      if (r.Filled(mkType))
        ApplyTypeCell(e, g.SyngenType, r.Text(mkType), &FindSynchronousGeneratorTypeByNameAndUnom,
                      &CopySynchronousGeneratorType);
      // Must follow the type cell, since copying a library type would overwrite the value.
      if (r.Filled(mkSnom)) g.SyngenType->Snom = r.Value(mkSnom);
      break;
    }
    case ekSynMot: {
      auto& m = static_cast<TSynMot&>(e);
      if (m.SynMotType == nullptr) m.SynMotType = new TSynMotType();
      if (r.Filled(mkPpu)) m.Pref = r.Value(mkPpu) * m.SynMotType->Snom * m.SynMotType->Cosnom;
      if (r.Filled(mkPref)) m.Pref = r.Value(mkPref);
      if (r.Filled(mkType))
        ApplyTypeCell(e, m.SynMotType, r.Text(mkType), &FindSynchronousMotorTypeByNameAndUnom,
                      &CopySynchronousMotorType);
      if (r.Filled(mkSnom)) m.SynMotType->Snom = r.Value(mkSnom);
      break;
    }
    case ekASynGen: {
      auto& g = static_cast<TASynGen&>(e);
      if (g.AsynGenType == nullptr) g.AsynGenType = new TASyngenType();
      // Here the factor is taken of Pnom alone, without a Cosnom as for the synchronous machines.
      if (r.Filled(mkPpu)) g.Pref = r.Value(mkPpu) * g.AsynGenType->Pnom;
      if (r.Filled(mkPref)) g.Pref = r.Value(mkPref);
      if (r.Filled(mkType))
        ApplyTypeCell(e, g.AsynGenType, r.Text(mkType), &FindAsynchronousGeneratorTypeByNameAndUnom,
                      &CopyAsynchronousGeneratorType);
      if (r.Filled(mkPnom)) g.AsynGenType->Pnom = r.Value(mkPnom);
      break;
    }
    case ekASynMot: {
      auto& m = static_cast<TASynMot&>(e);
      if (m.AsynMotType == nullptr) m.AsynMotType = new TASynMotType();
      // This motor keeps its power in Pmech and its rating in Pmnom: 0.5 with Pmnom 200 gives 100.
      if (r.Filled(mkPpu)) m.Pmech = r.Value(mkPpu) * m.AsynMotType->Pmnom;
      if (r.Filled(mkPref)) m.Pmech = r.Value(mkPref);
      if (r.Filled(mkType))
        ApplyTypeCell(e, m.AsynMotType, r.Text(mkType), &FindAsynchronousMotorTypeByNameAndUnom,
                      &CopyAsynchronousMotorType);
      if (r.Filled(mkPnom)) m.AsynMotType->Pmnom = r.Value(mkPnom);
      break;
    }
    default:
      break;
  }
}

enum TMotorGroupColumn { mgNaam = eiCount, mgBref };
enum TSourceColumn { nvNaam = eiCount, nvUref, nvUmin, nvUmax, nvIk, nvSk, nvIkMin, nvIkMax, nvSkMin, nvSkMax };
// pvP1 to pvP3 must directly follow pvPlus, because ApplyPanelPowers reaches them as pvPlus + 1 to
// pvPlus + 3.
enum TPVColumn { pvNaam = eiCount, pvPlus, pvP1, pvP2, pvP3 };

// Keeps the inverter's power equal to the sum of groups 1 to 3, so it has to run after each change
// of a panel's Pnom.
void SumPanels(TPV& pv) { pv.Inverter.Pnom = pv.Paneel[1].Pnom + pv.Paneel[2].Pnom + pv.Paneel[3].Pnom; }

// The power columns in their order; "PNOM+" fills the first empty group (the third grows
// when none is empty), or always the first on a new installation.
void ApplyPanelPowers(TPV& pv, const TElementRow& r, bool fresh) {
  if (r.Filled(pvPlus)) {
    int group = 1;
    if (!fresh) {
      // Walking down from 3 leaves the lowest empty group as the result. With powers 4, 0, 0 the
      // group becomes 3, then 2, and stays 2; with 4, 3, 2 it stays 3.
      group = 3;
      for (int g = 3; g >= 1; --g)
        if (pv.Paneel[g].Pnom == 0) group = g;
    }
    // A group 3 that is not 0 means no group was empty. Powers 4, 3, 2 with a cell of 1 become 4,
    // 3, 3 and the inverter gets 10.
    if (!fresh && group == 3 && pv.Paneel[3].Pnom != 0) {
      pv.Paneel[3].Pnom += r.Value(pvPlus);
    } else {
      pv.Paneel[group].Pnom = r.Value(pvPlus);
    }
    SumPanels(pv);
  }
  // Runs after "PNOM+", so a numbered column in the same row overrides what that put in its group.
  // A filled 0 is written as well and empties the group.
  for (int g = 1; g <= 3; ++g) {
    if (!r.Filled(pvPlus + g)) continue;
    pv.Paneel[g].Pnom = r.Value(pvPlus + g);
    // Inside the loop, so a row without panel cells does not touch the inverter's power.
    SumPanels(pv);
  }
}

}  // namespace

// Sets neither a check nor a way to add: rows change existing machines directly. The kind must be
// one that ApplyMachineRow has a case for, else just name and switch position are taken over.
void ImporteerMachines(const TWorksheet& sheet, TImportContext& context, uint8_t kind) {
  TElementSheet look;
  look.Kind = kind;
  look.Attributes = {{"NAME", "NAAM"}, {"SWITCH", "SCHAKELSTAND"}, {"PPU"}, {"PREF"}, {"TYPE"}, {"PNOM"}, {"SNOM"}};
  look.Cells = {ckText, ckText, ckReal, ckReal, ckText, ckReal, ckReal};
  look.Apply = ApplyMachineRow;
  ImportElementSheet(sheet, context, look);
}

// The load rate is judged by the group's check, so Scratch and Keep are set too and a refused row
// can be undone.
void ImporteerMotorgroepen(const TWorksheet& sheet, TImportContext& context) {
  TElementSheet look;
  look.Kind = ekASynMotGroep;
  look.Attributes = {{"NAME", "NAAM"}, {"BELASTINGGRAAD", "LOAD RATE"}};
  look.Cells = {ckText, ckReal};
  look.Apply = [](TElement& e, const TElementRow& r) {
    if (r.Filled(mgNaam)) e.Naam = TakeLeftChars(DashToEmpty(r.Text(mgNaam)), 25);
    if (r.Filled(mgBref)) static_cast<TASynMotGroep&>(e).Bref = r.Value(mgBref);
  };
  look.Check = [](TElement& e, std::string& message) {
    return CheckAsynchronousMotorGroup(static_cast<TASynMotGroep*>(&e), message, false, false);
  };
  // The scratch group is made without a node; it serves only to hold copied values.
  look.Scratch = [] { return static_cast<TElement*>(CreateAsynchronousMotorGroup(nullptr)); };
  look.Keep = [](const TElement& from, TElement& to) {
    CopyAsynchronousMotorGroup(static_cast<const TASynMotGroep&>(from), static_cast<TASynMotGroep&>(to), false, false);
  };
  ImportElementSheet(sheet, context, look);
}

void ImporteerNetvoedingen(const TWorksheet& sheet, TImportContext& context) {
  TElementSheet look;
  look.Kind = ekNetvoeding;
  look.Attributes = {{"NAME", "NAAM"}, {"UREF"},      {"UMIN"},      {"UMAX"},      {"IK\"NOM"},
                     {"SK\"NOM"},      {"IK\"MIN"},   {"IK\"MAX"},   {"SK\"MIN"},   {"SK\"MAX"}};
  look.Cells = {ckText, ckReal, ckReal, ckReal, ckReal, ckReal, ckReal, ckReal, ckReal, ckReal};
  look.Apply = [](TElement& e, const TElementRow& r) {
    auto& s = static_cast<TNetvoeding&>(e);
    if (r.Filled(nvNaam)) s.Naam = TakeLeftChars(DashToEmpty(r.Text(nvNaam)), 25);
    if (r.Filled(nvUref)) s.Uref = r.Value(nvUref);
    // The short-circuit current is turned into power as the root of 3 times current times node
    // voltage: 20 at Unom 10 gives about 346.4. A filled SK"NOM cell, handled next, replaces this.
    if (r.Filled(nvIk)) s.Sk2nom = std::sqrt(3.0) * r.Value(nvIk) * NodeVoltage(e);
    if (r.Filled(nvSk)) s.Sk2nom = r.Value(nvSk);
    // Umin and Umax are set in the same step as Uref, so the check sees the row's values together
    // and not a half-changed source.
    if (r.Filled(nvUmin)) s.Umin = r.Value(nvUmin);
    if (r.Filled(nvUmax)) s.Umax = r.Value(nvUmax);
  };
  look.Check = [](TElement& e, std::string& message) {
    return CheckSource(static_cast<TNetvoeding*>(&e), message, false, false);
  };
  look.Scratch = [] { return static_cast<TElement*>(CreateSource(nullptr)); };
  look.Keep = [](const TElement& from, TElement& to) {
    CopySource(static_cast<const TNetvoeding&>(from), static_cast<TNetvoeding&>(to), false, false);
  };
  ImportElementSheet(sheet, context, look);
}

// The one sheet that may add. It sets no check, so changes to existing installations are made
// without a copy to go back to.
void ImporteerPVs(const TWorksheet& sheet, TImportContext& context) {
  TElementSheet look;
  look.Kind = ekPV;
  look.MayAdd = true;
  look.Attributes = {{"NAME", "NAAM"}, {"PNOM+"}, {"PNOM1"}, {"PNOM2"}, {"PNOM3"}};
  look.Cells = {ckText, ckReal, ckReal, ckReal, ckReal};
  look.Apply = [](TElement& e, const TElementRow& r) {
    if (r.Filled(pvNaam)) e.Naam = TakeLeftChars(DashToEmpty(r.Text(pvNaam)), 25);
    ApplyPanelPowers(static_cast<TPV&>(e), r, false);
  };
  look.Create = [](TKnooppunt& node) { return static_cast<TElement*>(CreatePV(&node)); };
  look.ApplyToNew = [](TElement& e, const TElementRow& r) {
    if (r.Filled(pvNaam)) e.Naam = TakeLeftChars(DashToEmpty(r.Text(pvNaam)), 25);
    // The last argument marks the installation as new, which makes "PNOM+" write the first group
    // without looking for an empty one.
    ApplyPanelPowers(static_cast<TPV&>(e), r, true);
  };
  ImportElementSheet(sheet, context, look);
}

namespace {

// Follows the order of the keyword list in ImporteerSolarPotential. Street and city are recognised
// as headers, but a connection is matched by postcode, number and addition.
enum TSolarColumn { spStraat, spNummer, spToevoeging, spPostcode, spPlaats, spCount };

// The three measured columns, found by a part of their header text.
constexpr const char* SolarValueHeaders[] = {"pv_kwp", "aspect", "tilt"};

// The number is compared as text with the one split from the address: 12 matches the cell "12" and
// not "012". The addition has to be equal too, so an empty cell fits an address without one.
bool AtAddress(const TAansluiting& a, const std::string& postcode, const std::string& number,
               const std::string& addition) {
  if (!ArePostcodesEqual(a.Postcode, postcode)) return false;
  std::string street, own;
  int32_t n = 0;
  SplitStreetHouseNumber(a.Adres, street, n, own);
  return std::to_string(n) == number && own == addition;
}

}  // namespace

void ImporteerSolarPotential(const TWorksheet& worksheet, TImportContext& context) {
  const TSheetValues values(worksheet);
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  const TImportHeader header = ScanImportHeader(
      reader, {{"STRAAT", "STREET"}, {"NUMMER", "NUMBER"}, {"TOEVOEGING", "ADDITION"}, {"POSTCODE", "ZIPCODE"},
               {"PLAATS", "CITY"}},
      false, false);
  if (header.Failed) return;
  // Columns count from 1, so 0 means that the measured column is not in the sheet.
  int32_t valueCols[3] = {0, 0, 0};
  for (int32_t col = 1; col <= values.ColCount(); ++col) {
    TRowState state;
    // In lower case, because the header parts looked for are. A header such as "Roof_PV_kWp" is
    // thus found by "pv_kwp"; when several columns contain the same part, the last one counts.
    const std::string text = Utf8LowerCase(reader.HeaderText(col, state));
    for (int i = 0; i < 3; ++i)
      if (text.find(SolarValueHeaders[i]) != std::string::npos) valueCols[i] = col;
  }
  // All three are needed here, where the element sheets are content with one identifying column.
  if (!header.Has(spPostcode) || !header.Has(spNummer) || !header.Has(spToevoeging)) {
    context.ErrorList.Add(Vertaal("Onjuiste header voor") + " Solar.");
    context.ErrorList.Add(Vertaal("De identificerende kolommen in de header moeten ZIPCODE, NUMBER en ADDITION zijn."));
    return;
  }
  const std::string networkFile = std::filesystem::path(context.Netwerk.FileNaam).filename().string();
  const std::string plural = GetElementKindPluralWord(ekAansluiting);

  for (int32_t row = 2; row <= values.RowCount(); ++row) {
    TRowState id;
    const std::string postcode = reader.Text(row, header.Col(spPostcode), id);
    const std::string number = reader.Text(row, header.Col(spNummer), id);
    const std::string addition = reader.Text(row, header.Col(spToevoeging), id);
    // The addition may stay blank, as many addresses have none; the postcode and number may not.
    if (id.Error || IsBlankText(postcode) || IsBlankText(number)) continue;
    ++context.RecordsProcessed;
    TRowState state;
    std::string cell[3];
    for (int i = 0; i < 3; ++i)
      if (valueCols[i] > 0) cell[i] = reader.Text(row, valueCols[i], state);
    if (state.Error || state.Filled == 0) continue;

    int32_t updated = 0;
    for (TKnooppunt* node : context.Netwerk.KnoopLijst) {
      for (TElement* e : node->ElementLijst) {
        if (IsElementDeleted(e) || GetElementKindCode(e) != ekAansluiting) continue;
        auto& a = static_cast<TAansluiting&>(*e);
        if (!AtAddress(a, postcode, number, addition)) continue;
        // Has to precede the first assignment, so that the connection is recorded in its old
        // state.
        RecordBeforeChange(context, a);
        a.PVpotentieel.Aanwezig = true;
        // The cell is stored divided by 1000: 4500 becomes 4.5. All three panel values are written
        // together, so an absent column or empty cell does not keep the old value.
        a.PVpotentieel.Paneel.Pnom = ParseFloatOrZero(cell[0]) / 1000;
        a.PVpotentieel.Paneel.Orientatie = ParseFloatOrZero(cell[1]);
        a.PVpotentieel.Paneel.Helling = ParseFloatOrZero(cell[2]);
        CountUpdated(context, a);
        ++updated;
      }
    }
    // One address can hold several connections. All of them get the same panel data, and the
    // warning tells how many.
    if (updated > 1)
      context.WarningList.Add(std::to_string(updated) + " " + plural + " " + Vertaal("geüpdatet in") + " " +
                              networkFile + " " + Vertaal("volgens rij") + " " + std::to_string(row) + " " +
                              Vertaal("van") + " " + context.WorkbookName + " " + Vertaal("blad") + " " +
                              values.Name() + ".");
  }
}

}  // namespace wexa
