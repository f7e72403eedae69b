// The load and transformer-load sheets: rows update the loads they identify, deriving P
// and Q from any two of P, Q, S, I and cos phi, and with "$NAAM+" add loads where none
// matches.
#include <cmath>
#include <memory>

#include "core/editing/tekenhaken.h"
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
#include "core/model/zoeken.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/typezoeken.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Updates loads or transformer loads from one worksheet and, when the name header ends in a plus,
// adds them at nodes where the row updated none. The header is first checked for a usable
// identification and a solvable pair of power columns; then loads and nodes are indexed under the
// same kind of key. Each row is read completely, its power pair is turned into P and Q at the
// voltage of the node concerned, and the result is applied under a check with a scratch element
// for going back. The group numbers follow the order of the keyword list, with the identifying
// groups first.
enum TLoadColumn {
  lkIdNaam,
  lkIdID,
  lkIdSub,
  lkIdKnoopNaam,
  lkIdKnoopID,
  lkIdKnoopNr,
  lkNaam,
  lkP,
  lkQ,
  lkS,
  lkI,
  lkCos,
  lkProfiel,
  lkPGen,
  lkGenProfiel,
  lkPPV,
  lkType,
  lkTrap,
  lkGroot,
  lkRoyaal,
  lkKlein,
  lkRevisie,
  lkSchakel,
  lkPirZon,
  lkPirHRe,
  lkPirWind,
  lkPirWater,
  lkPirWKK,
  lkCount
};

// The place of a group in this list is its TLoadColumn number, so both must be extended at the
// same place. The plus spellings of the name share a group with the plain ones; the importer looks
// at the header text again to tell them apart.
const std::vector<std::vector<std::string>>& LoadKeywords() {
  static const std::vector<std::vector<std::string>> groups = {
      {"$NAME", "$NAAM", "$NAME+", "$NAAM+"},
      {"$ID"},
      {"$SUBNUMMER", "$SUBNUMBER"},
      {"$KNOOPPUNT", "$KNOOPPUNTNAAM", "$KNOOPPUNT.NAAM", "$NODE", "$NODE NAME", "$NODE.NAME"},
      {"$KNOOPPUNTID", "$KNOOPPUNT.ID", "$NODE ID", "$NODE.ID"},
      {"$KNOOPPUNTNUMMER", "$KNOOPPUNT.NUMMER", "$NODE NUMBER", "$NODE.NUMBER"},
      {"NAME", "NAAM"},
      {"P"},
      {"Q"},
      {"S"},
      {"I"},
      {"COS"},
      {"PROFIEL", "PROFILE"},
      {"POPW", "PGEN"},
      {"OPWEKKINGPROFIEL", "GENERATION PROFILE"},
      {"PPV"},
      {"TYPE"},
      {"TRAPSTAND", "TAP"},
      {"AANTAL GROOTVERBRUIKERS", "NUMBER OF LARGE CUSTOMERS", "#GROOTVERBRUIKERS"},
      {"AANTAL ROYAALVERBRUIKERS", "NUMBER OF ROYAL CUSTOMERS", "#ROYAALVERBRUIKERS"},
      {"AANTAL KLEINVERBRUIKERS", "NUMBER OF SMALL CUSTOMERS", "#KLEINVERBRUIKERS"},
      {"REVISION", "REVISIE"},
      {"SWITCH", "SCHAKELSTAND"},
      {"PIR_SUN", "PIR_ZON"},
      {"PIR_HRE"},
      {"PIR_WIND"},
      {"PIR_WATER"},
      {"PIR_HPC", "PIR_WKK"},
  };
  return groups;
}

// One row's cells: texts and values by column group.
struct TLoadRow {
  std::string T[lkCount];
  double V[lkCount] = {};
  // Number of filled power cells. P and Q are stored only when it is 2, so a row with half a pair
  // can still update its other attributes.
  int32_t PowerCount = 0;
  // Filled cells outside the identification and the power pair, row remarks included.
  int32_t AttributeCount = 0;
  TRowRemarks Remarks;
  bool Filled(int g) const { return !T[g].empty(); }
};

// P and Q from the row's power cells at a node voltage; false when they do not fit.
bool DerivePower(const TLoadRow& r, double unom, double& p, double& q) {
  p = r.V[lkP];
  q = r.V[lkQ];
  if (!r.Filled(lkS) && !r.Filled(lkI) && !r.Filled(lkCos)) return true;
  double s = r.V[lkS];
  // The current is turned into apparent power with the node voltage: 100 at a voltage of 10 gives
  // 1.732 * 100 * 10 / 1000 = 1.732.
  if (r.Filled(lkI)) s = std::sqrt(3.0) * r.V[lkI] * unom / 1000.0;
  const bool hasS = r.Filled(lkS) || r.Filled(lkI);
  const double cosphi = r.V[lkCos];
  // An active power larger than the apparent power has no solution. Otherwise the positive root is
  // taken: S = 5 and P = 3 give Q = 4.
  if (hasS && r.Filled(lkP)) {
    if (s * s < p * p) return false;
    q = std::sqrt(s * s - p * p);
  } else if (hasS && r.Filled(lkQ)) {
    if (s * s < q * q) return false;
    p = std::sqrt(s * s - q * q);
  } else if (hasS && r.Filled(lkCos)) {
    // A cos phi outside -1 to 1 would put a negative number under the root. S = 5 with 0.8 gives P
    // = 4 and Q = 3.
    if (std::fabs(cosphi) > 1) return false;
    p = s * cosphi;
    q = s * std::sqrt(1 - cosphi * cosphi);
  } else if (r.Filled(lkP) && r.Filled(lkCos)) {
    // Zero is refused too, as the formula divides by cos phi. P = 4 with 0.8 gives Q = 4 * 0.6 /
    // 0.8 = 3.
    if (std::fabs(cosphi) > 1 || cosphi == 0) return false;
    q = p * std::sqrt(1 - cosphi * cosphi) / cosphi;
  } else if (r.Filled(lkQ) && r.Filled(lkCos)) {
    // Here exactly 1 or -1 is refused as well, because the root below the division would be zero.
    // Q = 3 with 0.8 gives P = 3 * 0.8 / 0.6 = 4.
    if (std::fabs(cosphi) >= 1) return false;
    p = q * cosphi / std::sqrt(1 - cosphi * cosphi);
  }
  return true;
}

// A load's active and reactive power: P and Q, and the per-phase powers that the load flow
// and the network file hold, a third on each phase against the neutral and nothing between
// phases (as a macro sets a load's total).
void SetLoadTotalPowers(TBelasting& load, double p, double q) {
  load.P = p;
  load.Q = q;
  // A total P of 3 puts 1 on each phase, so the three phases add up to the total again.
  load.Pa = load.Pb = load.Pc = p / 3.0;
  load.Qa = load.Qb = load.Qc = q / 3.0;
  // Cleared so that an earlier load between phases does not remain on top of the new total.
  load.Pab = load.Pac = load.Pbc = 0;
  load.Qab = load.Qac = load.Qbc = 0;
}

// A template because both load kinds have these fields under the same names and are handled alike.
// Blank cells leave their field unchanged.
template <class L>
void ApplyCustomerCells(L& load, const TLoadRow& r) {
  if (r.Filled(lkGroot)) load.Grootverbruikers = static_cast<int32_t>(r.V[lkGroot]);
  if (r.Filled(lkRoyaal)) load.Royaalverbruikers = static_cast<int32_t>(r.V[lkRoyaal]);
  if (r.Filled(lkKlein)) load.Kleinverbruikers = static_cast<int32_t>(r.V[lkKlein]);
  if (r.Filled(lkPirZon)) load.PIR_Zonnepanelen = r.V[lkPirZon];
  if (r.Filled(lkPirHRe)) load.PIR_HRe = r.V[lkPirHRe];
  if (r.Filled(lkPirWind)) load.PIR_Wind = r.V[lkPirWind];
  if (r.Filled(lkPirWater)) load.PIR_Water = r.V[lkPirWater];
  if (r.Filled(lkPirWKK)) load.PIR_WKK = r.V[lkPirWKK];
}

// Every attribute of the row in its order; name comes from newName when it is not empty.
void ApplyLoadRow(TImportContext& context, TElement& element, const TLoadRow& r, const TImportHeader& header,
                  double p, double q) {
  if (r.Filled(lkRevisie)) element.Revision = r.V[lkRevisie];
  // Compares the text exactly: "1" closes, "0" opens, and anything else, a blank cell included,
  // leaves the switch as it is.
  if (r.T[lkSchakel] == "1") element.Closed = true;
  if (r.T[lkSchakel] == "0") element.Closed = false;
  if (r.Filled(lkProfiel)) {
    // An unknown pattern name keeps the present pattern and gives no message.
    if (TPatroon* pattern = FindLoadPatternByName(context.Netwerk, r.T[lkProfiel])) element.Patroon = pattern;
  }
  if (GetElementKindCode(&element) == ekBelasting) {
    auto& load = static_cast<TBelasting&>(element);
    // Without a complete pair p and q have no meaning, so the load keeps its powers.
    if (r.PowerCount == 2) SetLoadTotalPowers(load, p, q);
    ApplyCustomerCells(load, r);
  } else {
    auto& load = static_cast<TTrafoBel&>(element);
    if (r.PowerCount == 2) {
      load.Belasting.P = p;
      load.Belasting.Q = q;
    }
    // A generation cell gives active power alone, and the reactive part is reset to go with it.
    if (r.Filled(lkPGen)) {
      load.Opwekking.P = r.V[lkPGen];
      load.Opwekking.Q = 0;
    }
    if (r.Filled(lkGenProfiel)) {
      if (TPatroon* pattern = FindLoadPatternByName(context.Netwerk, r.T[lkGenProfiel]))
        load.Opwekking.Patroon = pattern;
    }
    if (r.Filled(lkPPV)) load.PV.Pnom = r.V[lkPPV];
    if (r.Filled(lkType)) {
      // A transformer type is looked up by name together with the node's voltage, as the same name
      // can stand for different primary voltages.
      const double unom = element.Knooppunt != nullptr ? element.Knooppunt->Unom : 0;
      const TTrafotype* type = FindTransformerTypeByNameAndUnom1(r.T[lkType], unom);
      // Both branches below write into the type object, so it has to exist first.
      if (load.TrafoType == nullptr) load.TrafoType = new TTrafotype();
      if (type != nullptr) {
        CopyTransformerType(*type, *load.TrafoType);
      } else {
        // When the type is not found only its name is taken over, cut to 30 characters; the other
        // data of the type stay as they were.
        load.TrafoType->Naam = TakeLeftChars(r.T[lkType], 30);
      }
    }
    if (r.Filled(lkTrap)) load.Trapstand = static_cast<int32_t>(r.V[lkTrap]);
    ApplyCustomerCells(load, r);
  }
  // The NAAM cell comes after the identification: for an added load it replaces the name the
  // caller has just taken from the $NAAM+ cell.
  if (r.Filled(lkNaam)) element.Naam = TakeLeftChars(DashToEmpty(r.T[lkNaam]), 25);
  ApplyRowRemarks(element.Bijzonderheden, header, r.Remarks);
}

// Chooses the check by the element's own kind, so that the update code can treat both kinds alike.
bool CheckElement(TElement& element, std::string& message) {
  if (GetElementKindCode(&element) == ekBelasting)
    return CheckLoad(static_cast<TBelasting*>(&element), message, false, false);
  return CheckTransformerLoad(static_cast<TTrafoBel*>(&element), message, false, false);
}

// Source and destination must be of the same kind, since the destination is cast by the kind of
// the source. The caller ensures this by creating its scratch element with the kind it imports.
void CopyElementState(const TElement& source, TElement& destination) {
  if (GetElementKindCode(&source) == ekBelasting) {
    CopyLoad(static_cast<const TBelasting&>(source), static_cast<TBelasting&>(destination), false, false);
  } else {
    CopyTransformerLoad(static_cast<const TTrafoBel&>(source), static_cast<TTrafoBel&>(destination), false, false);
  }
}

// A new element at the node, drawn beside each of the node's presentations.
TElement* AddLoadAtNode(TImportContext& context, TKnooppunt& node, uint8_t kind) {
  // The element is created at its node first and then handed to the import context, which needs
  // both.
  TElement* element = kind == ekBelasting ? static_cast<TElement*>(CreateLoad(&node))
                                          : static_cast<TElement*>(CreateTransformerLoad(&node));
  AddImportedElement(context, node, *element);
  return element;
}

std::string InvalidValuesLine(uint8_t kind, int32_t row) {
  return Vertaal("Ongeldige waarde(n) voor") + " " + GetElementKindWord(kind) + " " + Vertaal("in rij") + " " +
         std::to_string(row);
}

}  // namespace

// Handles one sheet for one kind, ekBelasting or the transformer load. A header problem stops the
// sheet before any change; a bad row or value affects no more than that row or element.
void ImporteerBelastingen(const TWorksheet& worksheet, TImportContext& context, uint8_t kind) {
  const TSheetValues values(worksheet);
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  const TImportHeader header = ScanImportHeader(reader, LoadKeywords(), true, true);
  if (header.Failed) return;
  const std::string plural = GetElementKindPluralWord(kind);
  // The element ID, subnumber and node number can narrow a match but do not serve as index key, so
  // one of these three columns has to be present.
  if (!header.Has(lkIdNaam) && !header.Has(lkIdKnoopNaam) && !header.Has(lkIdKnoopID)) {
    AddHeaderErrorLines(context.ErrorList, plural);
    return;
  }
  int32_t powerColumns = 0;
  // The pair is judged on the columns here and on the filled cells again per row. No power columns
  // at all is allowed, for a sheet that updates other attributes.
  for (int g : {lkP, lkQ, lkS, lkI, lkCos}) powerColumns += header.Has(g) ? 1 : 0;
  if (powerColumns == 1) {
    context.ErrorList.Add(Vertaal("Onvolledige header voor") + " " + plural + ".");
    return;
  }
  // Three or more columns would define the power twice and could contradict each other.
  if (powerColumns >= 3) {
    context.ErrorList.Add(Vertaal("Overvolledige header voor") + " " + plural + ".");
    return;
  }
  if (powerColumns == 2 && header.Has(lkS) && header.Has(lkI)) {
    context.ErrorList.Add(Vertaal("Onjuiste combinatie (S en I) in de header voor") + " " + plural + ".");
    return;
  }
  const TCellValue nameHeader = values.At(1, header.Col(lkIdNaam));
  // The plus has to be the last character of the name header, as in "$NAAM+"; without it rows only
  // update.
  const bool adding = header.Has(lkIdNaam) && !nameHeader.Text.empty() && nameHeader.Text.back() == '+';

  // Elements in the order they are visited: node by node, each node's list in order.
  TImportIndex<TElement> index;
  TImportIndex<TKnooppunt> nodes;
  // Node name goes before node ID, and that before the element's own name. The node key and the
  // row key follow the same order and must change with it.
  auto elementKey = [&](const TElement& e) {
    if (header.Has(lkIdKnoopNaam)) return e.Knooppunt != nullptr ? e.Knooppunt->Naam : std::string();
    if (header.Has(lkIdKnoopID)) return e.Knooppunt != nullptr ? GetObjectIDText(e.Knooppunt) : std::string();
    return e.Naam;
  };
  auto nodeKey = [&](const TKnooppunt& n) {
    if (header.Has(lkIdKnoopNaam)) return n.Naam;
    if (header.Has(lkIdKnoopID)) return GetObjectIDText(&n);
    // Without a node name or ID column the node index is not searched; the candidates then come
    // from the full node list.
    return std::string();
  };
  // Counts all elements passed, skipped ones too, and continues for added loads, which thereby
  // come after the existing ones.
  std::size_t position = 0;
  for (std::size_t i = 0; i < context.Netwerk.KnoopLijst.size(); ++i) {
    TKnooppunt* node = context.Netwerk.KnoopLijst[i];
    // Deleted nodes are left out with all their elements, so rows neither update nor add anything
    // there.
    if (IsNodeDeleted(node)) continue;
    nodes.Add(nodeKey(*node), node, i);
    for (TElement* e : node->ElementLijst) {
      ++position;
      if (e != nullptr && !IsElementDeleted(e) && GetElementKindCode(e) == kind) index.Add(elementKey(*e), e, position);
    }
  }
  const std::size_t nodeCount = context.Netwerk.KnoopLijst.size();

  // Reused for each update as storage for the earlier state. It must be of the imported kind,
  // because CopyElementState casts both sides alike.
  TElement* scratch = kind == ekBelasting ? static_cast<TElement*>(CreateLoad(nullptr))
                                          : static_cast<TElement*>(CreateTransformerLoad(nullptr));
  const std::unique_ptr<TElement, void (*)(TElement*)> freeScratch(scratch, FreeElement);
  for (int32_t row = 2; row <= values.RowCount(); ++row) {
    TRowState id;
    std::string idT[lkNaam];
    int32_t sub = 0, knoopNr = 0;
    bool allBlank = true;
    for (int g = lkIdNaam; g < lkNaam; ++g) {
      if (!header.Has(g)) continue;
      // Subnumber and node number are compared as integers further on, while the other identifiers
      // are compared as text.
      if (g == lkIdSub) {
        sub = reader.Integer(row, header.Col(g), id, idT[g]);
      } else if (g == lkIdKnoopNr) {
        knoopNr = reader.Integer(row, header.Col(g), id, idT[g]);
      } else {
        idT[g] = reader.Text(row, header.Col(g), id);
      }
      allBlank = allBlank && IsBlankText(idT[g]);
    }
    if (id.Error || allBlank) continue;
    ++context.RecordsProcessed;

    TLoadRow r;
    // Power cells and other attributes are counted apart, because the pair must be complete while
    // a single attribute is enough for an update.
    TRowState power, attributes;
    for (int g : {lkP, lkQ, lkS, lkI, lkCos})
      if (header.Has(g)) r.V[g] = reader.Real(row, header.Col(g), power, r.T[g]);
    for (int g : {lkNaam, lkProfiel, lkGenProfiel, lkType, lkSchakel})
      if (header.Has(g)) r.T[g] = reader.Text(row, header.Col(g), attributes);
    for (int g : {lkPGen, lkPPV, lkPirZon, lkPirHRe, lkPirWind, lkPirWater, lkPirWKK})
      if (header.Has(g)) r.V[g] = reader.Real(row, header.Col(g), attributes, r.T[g]);
    for (int g : {lkTrap, lkGroot, lkRoyaal, lkKlein})
      if (header.Has(g)) r.V[g] = reader.Integer(row, header.Col(g), attributes, r.T[g]);
    if (header.Has(lkRevisie)) r.V[lkRevisie] = reader.DateTime(row, header.Col(lkRevisie), attributes, r.T[lkRevisie]);
    r.Remarks = ReadRowRemarks(reader, header, row, attributes);
    r.PowerCount = power.Filled;
    r.AttributeCount = attributes.Filled;
    // An unreadable cell in either group rejects the row before any element is touched.
    if (power.Error || attributes.Error) continue;
    // Half a power pair with no other filled cell leaves nothing to apply, so the row is passed
    // over.
    if (r.PowerCount != 2 && r.AttributeCount == 0) continue;

    // A node column that is absent counts as a match, and those present must all agree. A null
    // node is refused, so the code after this test can use the node without looking again.
    auto nodeMatches = [&](const TKnooppunt* n) {
      if (n == nullptr) return false;
      if (header.Has(lkIdKnoopNaam) && n->Naam != idT[lkIdKnoopNaam]) return false;
      if (header.Has(lkIdKnoopID) && GetObjectIDText(n) != idT[lkIdKnoopID]) return false;
      if (header.Has(lkIdKnoopNr) && n->Nr != knoopNr) return false;
      return true;
    };
    const std::string key = header.Has(lkIdKnoopNaam) ? idT[lkIdKnoopNaam]
                            : header.Has(lkIdKnoopID) ? idT[lkIdKnoopID]
                                                      : idT[lkIdNaam];
    int32_t updated = 0;
    for (TElement* e : index.Find(key)) {
      if (header.Has(lkIdNaam) && e->Naam != idT[lkIdNaam]) continue;
      if (header.Has(lkIdID) && GetObjectIDText(e) != idT[lkIdID]) continue;
      if (header.Has(lkIdSub) && e->SubNr != sub) continue;
      if (!nodeMatches(e->Knooppunt)) continue;
      // Powers are derived anew for each match, because a current gives a different power at a
      // different node voltage.
      const double unom = e->Knooppunt->Unom;
      double p = 0, q = 0;
      if (!DerivePower(r, unom, p, q)) {
        context.ErrorList.Add(InvalidValuesLine(kind, row));
        // Gives up this element only; another match of the same row may have a voltage or state
        // for which it does work.
        continue;
      }
      // Taken before the update, as a NAAM cell can change the key the index uses.
      const std::string oldKey = elementKey(*e);
      if (!UpdateUnderCheck(
              context, *e, row, [&] { ApplyLoadRow(context, *e, r, header, p, q); },
              [&](std::string& message) { return CheckElement(*e, message); },
              [&] { CopyElementState(*e, *scratch); }, [&] { CopyElementState(*scratch, *e); }))
        continue;
      index.Move(oldKey, elementKey(*e), e);
      ++updated;
    }
    if (updated > 1) context.WarningList.Add(MultiUpdateLine(context, updated, plural, row, values.Name(), idT[lkIdNaam]));

    // Adding is for rows that updated nothing, so a row that finds its load does not create a
    // second one.
    if (!adding || updated > 0) continue;
    int32_t added = 0;
    const bool anyNodeColumn = header.Has(lkIdKnoopNaam) || header.Has(lkIdKnoopID) || header.Has(lkIdKnoopNr);
    std::vector<TKnooppunt*> candidates;
    if (header.Has(lkIdKnoopNaam) || header.Has(lkIdKnoopID)) {
      // A node name can occur more than once, so several candidates are possible; each is still
      // tested against the other node columns.
      candidates = nodes.Find(header.Has(lkIdKnoopNaam) ? idT[lkIdKnoopNaam] : idT[lkIdKnoopID]);
    } else {
      // With neither a node name nor a node ID column each node that is not deleted is a
      // candidate. A node number column then selects among them in the loop below; without one the
      // load is added at all of them.
      for (std::size_t i = 0; i < nodeCount; ++i)
        if (!IsNodeDeleted(context.Netwerk.KnoopLijst[i])) candidates.push_back(context.Netwerk.KnoopLijst[i]);
    }
    for (TKnooppunt* node : candidates) {
      if (anyNodeColumn && !nodeMatches(node)) continue;
      double p = 0, q = 0;
      if (!DerivePower(r, node->Unom, p, q)) {
        context.ErrorList.Add(InvalidValuesLine(kind, row));
        continue;
      }
      TElement* element = AddLoadAtNode(context, *node, kind);
      // Gives the new load the name it was sought by, cut to 25 characters, before the attributes
      // are applied.
      element->Naam = TakeLeftChars(DashToEmpty(idT[lkIdNaam]), 25);
      ApplyLoadRow(context, *element, r, header, p, q);
      CountAdded(context, *element);
      // From here on a later row with the same identification finds this load and updates it.
      index.Add(elementKey(*element), element, ++position);
      ++added;
    }
    // Exactly one added load is the expected result; none or several are reported to the user with
    // the row number.
    if (added != 1) context.WarningList.Add(AddedObjectsLine(added, plural, row));
  }
}

}  // namespace wexa
