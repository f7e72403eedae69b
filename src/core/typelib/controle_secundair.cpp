/*
 * Tests secondary objects row by row and decides whether an element or secondary object may take
 * its place in the network. A data check starts the message text, refuses an object whose carrier
 * or type copy is missing, and only then tests the values, because those rows dereference what the
 * refusals guard. One chain per check carries the verdict, the message text and the object's
 * Notitie, and helpers that test relays or lists feed their result back into it. The placement
 * checks stand apart: they change nothing but the message text and stop at the first refusal.
 */
#include "core/typelib/controle_secundair.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/engineering/protcurves.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/omschrijving.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/types.h"
#include "core/typelib/controle.h"
#include "core/typelib/controle_beveiliging.h"
#include "core/typelib/controle_keten.h"
#include "platform/vertaal.h"

namespace wexa {

namespace controle_secundair {

using controle_keten::Raw;
using controle_keten::TCheckChain;
using controle_keten::Tr;

// 127 sets the seven lowest bits. The data checks and the secondary placement check share it, so
// both describe an object in the same way.
constexpr uint8_t AllDescriptionFlags = 127;

// Frame steps 1 and 2: false, with the not-assigned text, for no object.
bool StartSecondaryCheck(const TSecundair* secondary, uint8_t kind, std::string& messages, bool bare) {
  // The caller passes the kind because a null object has none to read, and the text must still
  // name what is missing.
  if (secondary == nullptr) {
    SetNotAssignedText(messages, GetSecondaryKindWord(kind));
    return false;
  }
  controle_keten::StartMessages(messages, bare, secondary, AllDescriptionFlags);
  return true;
}

// Frame steps 3 to 6: the carrier, (breakers) a node at the side, and the common rows.
void CheckCarrierAndCommonRows(TCheckChain& c, TSecundair& secondary, int32_t maxNr) {
  const uint8_t kind = GetSecondaryKindCode(&secondary);
  // A branch, an okDwTrafo or an element may carry any kind, a node only a measuring field. A fuse
  // on a node is therefore refused, while a measuring field there goes on to the next rows.
  const uint8_t carrier = GetObjectKindCode(secondary.KardonObject);
  if (secondary.KardonObject == nullptr) {
    c.Refuse("object niet toegekend;");
  } else if (!(carrier == okTak || carrier == okDwTrafo || carrier == okElement ||
               (carrier == okKnooppunt && kind == skMeetveld))) {
    c.Refuse("in foutief objectsoort;");
  }
  // Only breakers need a node at their side; CheckCircuitBreaker later takes the nominal voltage
  // for the voltage relay from it. The test on Ok keeps a breaker with a refused carrier from
  // being searched for a node.
  if (c.Ok && kind == skVermogenSchakelaar && GetSecondaryNode(&secondary) == nullptr) {
    c.Refuse("niet nabij een knooppunt;");
  }
  c.IntRange(Tr("Nr"), secondary.Nr, 1, maxNr);
  c.Text(Tr("Naam"), secondary.Naam, ValidateNoQuoteName);
  // The side is judged in relation to the carrier, so this runs only while nothing has failed. The
  // callee writes its own fault text, and Note passes its verdict to the chain.
  if (c.Ok) c.Note(CheckSecondarySide(&secondary, c.Messages()));
}

void CheckFuseType(TCheckChain& c, TSmeltveiligheidType& t) {
  c.Text(Tr("Smeltveiligheidtype"), t.Naam, ValidateNoQuoteTypeName);
  c.Text(Tr("Korte typenaam"), t.ShortNaam, ValidateNoQuoteShortName);
  c.Real(Tr("Unom"), t.Unom, 0, CheckNoLimit);
  c.Real(Tr("Inom"), t.Inom, 0, CheckNoLimit);
  controle_keten::CheckCurvePointPairs(c, t.I, t.t);
  // The slope says something only about valid points, so it is judged after the pair test has
  // passed.
  if (c.Ok && FuseTypeCurveRises(t)) c.Fault("curve stijgend");
}

// A transformer without a type copy has nothing to test and gives no fault. The Aanwezig flag is
// not consulted here; CheckMeasuringField weighs that separately.
void CheckCurrentTransformer(TCheckChain& c, TStroomMeetTrafo& transformer) {
  TStroomMeetTrafoType* t = transformer.StroomMeetTrafoType;
  if (t == nullptr) return;
  c.Real(Tr("Inom"), t->Inom, 0, CheckNoLimit);
  c.Real(Tr("Ik,dynamisch"), t->Ikdynamisch, 0, CheckNoLimit);
  c.Real(Tr("Ik,thermisch"), t->Ikthermisch, 0, CheckNoLimit);
  c.Real(Tr("t,thermisch"), t->Tthermisch, 0, CheckNoLimit);
}

// The current settings must climb: Ipre <= I> <= Istart <= I>>, where Istart and I>> may also be
// zero.
void CheckThermalRelay(TCheckChain& c, TThermischeBeveiliging& r) {
  c.Real(Raw("Ipre"), r.Ipre, 0, CheckNoLimit);
  c.Real(Raw("Fa"), r.Fa, 0.2, 10);
  c.Real(Raw("q"), r.q, 0, 10);
  c.Real(Raw("I>"), r.Igroot, r.Ipre, CheckNoLimit);
  c.Real(Raw("Th>"), r.Taugroot, 0, CheckNoLimit);
  c.UnlessZero(Raw("Istart"), r.Istart, r.Igroot, CheckNoLimit);
  c.Real(Raw("Ths"), r.Taustart, 0, CheckNoLimit);
  // Taking the larger of the two keeps a floor when Istart is zero. With I> 120 and Istart 0, I>>
  // must reach 120; with Istart 300 it must reach 300.
  c.UnlessZero(Raw("I>>"), r.Igroter, std::max(r.Igroot, r.Istart), CheckNoLimit);
  c.Real(Raw("t>>"), r.Tgroter, 0, CheckNoLimit);
  c.Real(Tr("Afval-aanspreekverhouding"), r.Afval, 0.5, 1);
}

void CheckEarthDifferential(TCheckChain& c, TAardDifferentiaalBeveiliging& r) {
  c.Real(Raw("dI>"), r.dIgroot, 0, CheckNoLimit);
  c.Real(Raw("t>"), r.Tgroot, 0, CheckNoLimit);
  // Repair goes before the comparison, so that the comparison judges the values as repair leaves
  // them.
  if (c.Repair()) controle_keten::RepairStageTime(r.dIgroot, r.Tgroot, 9999, "t>", c.Log());
  // Current and time must both be zero or both be set: dI> 0.3 with t> 0 is a fault, 0 with 0 is
  // not.
  if (c.Ok && (r.dIgroot == 0) != (r.Tgroot == 0)) c.Fault("dI> of t> is nul");
}

// A relay switched on is tested with its settings record; one without a record has
// nothing to test.
template <class T, class Check>
void CheckRelay(TCheckChain& c, bool on, T* settings, Check check) {
  // Since Ok is tested first, the relays after a failing one are skipped, and the text names one
  // failing relay at a time. The settings go by reference, so a repair inside the check reaches
  // the record itself.
  if (c.Ok && on && settings != nullptr) c.Note(check(*settings));
}

// Unknown or wrong entries of a breaker list of breakers: reported, or in repair mode noted
// and removed.
void CheckBreakerList(TCheckChain& c, std::vector<TVermogenSchakelaar*>& list, std::string_view list_unknown_removed,
                      std::string_view list_wrong_removed, TCheckFault unknown, TCheckFault wrong) {
  // Erasing inside the loop would invalidate its iterators, so entries are only marked as null
  // there and dropped in one sweep afterwards. In repair mode a list of breaker, null, fuse,
  // breaker gets two log lines and keeps the two breakers; otherwise it gives two faults and stays
  // as it was.
  bool removed = false;
  for (TVermogenSchakelaar*& entry : list) {
    if (entry == nullptr) {
      if (c.Repair()) {
        AppendLogLine(c.Log(), Vertaal(list_unknown_removed));
        removed = true;
      } else {
        AppendFaultAndFail(c.Messages(), unknown, c.Ok);
      }
    } else if (GetSecondaryKindCode(entry) != skVermogenSchakelaar) {
      if (c.Repair()) {
        AppendLogLine(c.Log(), Vertaal(list_wrong_removed));
        // The entry is a reference into the list, so this marks the slot for the sweep; the object
        // it pointed to is not deleted.
        entry = nullptr;
        removed = true;
      } else {
        AppendFaultAndFail(c.Messages(), wrong, c.Ok);
      }
    }
  }
  if (removed) list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void CheckBreakerLists(TCheckChain& c, TVermogenSchakelaar& b) {
  // Ok is tested once, on entry. A fault in the blocking list therefore does not keep the back-up
  // and trip-along lists from being tested, and their faults are reported together.
  if (!c.Ok) return;
  bool blockingRemoved = false;
  for (const TBlokkeerBeveiliging& entry : b.BlokkeerBeveiligingen) {
    // These entries are records holding a breaker pointer, so only a null pointer can be wrong
    // here; the kind needs no test.
    if (entry.BlokkeerSchakelaar != nullptr) continue;
    if (c.Repair()) {
      AppendLogLine(c.Log(), Vertaal("Onbekende vermogenschakelaar uit blokkeerbeveiligingenlijst verwijderd"));
      blockingRemoved = true;
    } else {
      AppendFaultAndFail(c.Messages(), "onbekende vermogenschakelaar in blokkeerbeveiligingenlijst", c.Ok);
    }
  }
  if (blockingRemoved) {
    auto& list = b.BlokkeerBeveiligingen;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const TBlokkeerBeveiliging& e) { return e.BlokkeerSchakelaar == nullptr; }),
               list.end());
  }
  CheckBreakerList(c, b.ReserveSchakelaars, "Onbekend object uit reservevermogenschakelaarlijst verwijderd",
                   "Onjuiste objectsoort uit reservevermogenschakelaarlijst verwijderd",
                   "onbekend object in reservevermogenschakelaarlijst",
                   "onjuiste objectsoort in reservevermogenschakelaarlijst");
  CheckBreakerList(c, b.MeeneemSchakelaars, "Onbekend object uit meeneemvermogenschakelaarlijst verwijderd",
                   "Onjuiste objectsoort uit meeneemvermogenschakelaarlijst verwijderd",
                   "onbekend object in meeneemvermogenschakelaarlijst",
                   "onjuiste objectsoort in meeneemvermogenschakelaarlijst");
}

}  // namespace controle_secundair

// The casts are unchecked and rely on the kind code matching the real struct. A new kind needs its
// own case, or it ends in the default and fails without a text.
bool CheckSecondary(TSecundair* secondary, std::string& messages, bool repair, bool bare) {
  switch (GetSecondaryKindCode(secondary)) {
    case skMeetveld: return CheckMeasuringField(static_cast<TMeetveld*>(secondary), messages, repair, bare);
    case skLastSchakelaar: return CheckLoadSwitch(static_cast<TLastSchakelaar*>(secondary), messages, repair, bare);
    case skSmeltVeiligheid: return CheckFuse(static_cast<TSmeltVeiligheid*>(secondary), messages, repair, bare);
    case skVermogenSchakelaar:
      return CheckCircuitBreaker(static_cast<TVermogenSchakelaar*>(secondary), messages, repair, bare);
    case skVerklikker: return CheckFaultIndicator(static_cast<TVerklikker*>(secondary), messages, repair, bare);
    default: return false;
  }
}

// An indicator has no type copy to test, so the carrier and the common rows are the whole check.
bool CheckFaultIndicator(TVerklikker* indicator, std::string& messages, bool repair, bool bare) {
  using namespace controle_secundair;
  if (!StartSecondaryCheck(indicator, skVerklikker, messages, bare)) return false;
  TCheckChain c(messages, repair, indicator->Notitie);
  CheckCarrierAndCommonRows(c, *indicator, 99999);
  return c.Ok;
}

bool CheckLoadSwitch(TLastSchakelaar* loadSwitch, std::string& messages, bool repair, bool bare) {
  using namespace controle_secundair;
  if (!StartSecondaryCheck(loadSwitch, skLastSchakelaar, messages, bare)) return false;
  TCheckChain c(messages, repair, loadSwitch->Notitie);
  // Load switches may be numbered up to 199999; the other kinds in this dispatcher stop at 99999.
  CheckCarrierAndCommonRows(c, *loadSwitch, 199999);
  if (c.Ok && loadSwitch->LastSchakelaarType == nullptr) c.Refuse("type niet toegekend;");
  // The type copy is dereferenced next, so every refusal must have ended the check by here.
  if (!c.Ok) return false;
  TLastSchakelaarType& t = *loadSwitch->LastSchakelaarType;
  c.Text(Tr("Lastschakelaartype"), t.Naam, ValidateNoQuoteTypeName);
  c.Text(Tr("Korte typenaam"), t.ShortNaam, ValidateNoQuoteShortName);
  c.Real(Tr("Unom"), t.Unom, 0, CheckNoLimit);
  c.Real(Tr("Inom"), t.Inom, 0, CheckNoLimit);
  c.Real(Tr("Ik,maak"), t.Ikmaak, 0, CheckNoLimit);
  c.Real(Tr("Ik,dynamisch"), t.Ikdynamisch, 0, CheckNoLimit);
  c.Real(Tr("Ik,thermisch"), t.Ikthermisch, 0, CheckNoLimit);
  c.Real(Tr("t,thermisch"), t.Tthermisch, 0, CheckNoLimit);
  return c.Ok;
}

bool CheckFuse(TSmeltVeiligheid* fuse, std::string& messages, bool repair, bool bare) {
  using namespace controle_secundair;
  if (!StartSecondaryCheck(fuse, skSmeltVeiligheid, messages, bare)) return false;
  TCheckChain c(messages, repair, fuse->Notitie);
  CheckCarrierAndCommonRows(c, *fuse, 99999);
  if (c.Ok && fuse->SmeltveiligheidType == nullptr) c.Refuse("type niet toegekend;");
  if (!c.Ok) return false;
  CheckFuseType(c, *fuse->SmeltveiligheidType);
  return c.Ok;
}

bool CheckMeasuringField(TMeetveld* field, std::string& messages, bool repair, bool bare) {
  using namespace controle_secundair;
  if (!StartSecondaryCheck(field, skMeetveld, messages, bare)) return false;
  TCheckChain c(messages, repair, field->Notitie);
  CheckCarrierAndCommonRows(c, *field, 99999);
  // Slots 1 and 2 are the ones in use; slot 0 is not read. Their types are tested even when the
  // transformer is not marked present, so a leftover type with a bad value still fails the field.
  CheckCurrentTransformer(c, field->StroomMeetTrafo[1]);
  CheckCurrentTransformer(c, field->StroomMeetTrafo[2]);
  // One voltage or current transformer is enough; a field with none measures nothing.
  if (!field->SpanningMeetTrafo.Aanwezig && !field->StroomMeetTrafo[1].Aanwezig &&
      !field->StroomMeetTrafo[2].Aanwezig) {
    c.Fault("Geen meettransformator(en)");
  }
  return c.Ok;
}

// After the refusals come the type's ratings, the breaker's own settings, the relays and finally
// the breaker lists. From the relays on, a block starts only while everything before it has
// passed.
bool CheckCircuitBreaker(TVermogenSchakelaar* breaker, std::string& messages, bool repair, bool bare) {
  using namespace controle_secundair;
  if (!StartSecondaryCheck(breaker, skVermogenSchakelaar, messages, bare)) return false;
  TVermogenSchakelaar& b = *breaker;
  TCheckChain c(messages, repair, b.Notitie);
  CheckCarrierAndCommonRows(c, b, 99999);
  if (c.Ok && b.VermogenSchakelaarType == nullptr) c.Refuse("type niet toegekend;");
  if (!c.Ok) return false;
  TVermogenSchakelaarType& t = *b.VermogenSchakelaarType;
  c.Text(Tr("Vermogenschakelaartype"), t.Naam, ValidateNoQuoteTypeName);
  c.Text(Tr("Korte typenaam"), t.ShortNaam, ValidateNoQuoteShortName);
  c.Real(Tr("Unom"), t.Unom, 0, CheckNoLimit);
  c.Real(Tr("Inom"), t.Inom, 0, CheckNoLimit);
  c.Real(Tr("Schakeltijd"), t.Schakeltijd, 0, CheckNoLimit);
  c.Real(Tr("Ik,maak"), t.Ikmaak, 0, CheckNoLimit);
  c.Real(Tr("Ik,breek"), t.Ikbreek, 0, CheckNoLimit);
  c.Real(Tr("Ik,dynamisch"), t.Ikdynamisch, 0, CheckNoLimit);
  c.Real(Tr("Ik,thermisch"), t.Ikthermisch, 0, CheckNoLimit);
  c.Real(Tr("t,thermisch"), t.Tthermisch, 0, CheckNoLimit);
  c.IntRange(Tr("Richting eerste stroombeveiliging"), b.StroomRichting1, -1, 1);
  c.RealRange(Tr("RCA eerste stroombeveiliging"), b.StroomRCA1, 0, 90);
  c.IntRange(Tr("Richting tweede stroombeveiliging"), b.StroomRichting2, -1, 1);
  c.RealRange(Tr("RCA tweede stroombeveiliging"), b.StroomRCA2, 0, 90);
  c.IntRange(Tr("Richting eerste aardfoutbeveiliging"), b.AardRichting1, -1, 1);
  // Earth-fault angles span the full circle from -180 to 180, where the current relays above are
  // held to 0 to 90.
  c.Real(Tr("RCA eerste aardfoutbeveiliging"), b.AardRCA1, -180, 180);
  c.IntRange(Tr("Richting tweede aardfoutbeveiliging"), b.AardRichting2, -1, 1);
  c.Real(Tr("RCA tweede aardfoutbeveiliging"), b.AardRCA2, -180, 180);
  c.ShortIntRange(Tr("Richting spanningbeveiliging"), b.SpanningRichting, -1, 1);
  c.Real(Tr("Meeneemtijd"), b.MeeneemTijd, 0, CheckNoLimit);

  // This is the same string the chain logs to, taken by reference, so notes from the relay checks
  // and from the chain end up together in the breaker's Notitie.
  std::string& log = b.Notitie;
  // Both current stages, both earth-fault stages and the unbalance relay hold a TStroomType, so
  // one test serves all five.
  auto current = [&](TStroomType& type) { return CheckCurrentProtectionSettings(type, messages, repair, log); };
  CheckRelay(c, b.Stroom1, b.StroomType1, current);
  CheckRelay(c, b.Stroom2, b.StroomType2, current);
  CheckRelay(c, b.Aard1, b.Aardtype1, current);
  CheckRelay(c, b.Aard2, b.Aardtype2, current);
  CheckRelay(c, b.Onbalans, b.OnbalansType, current);
  const TKnooppunt* node = GetSecondaryNode(&b);
  // A breaker without a node was already refused with the carrier, so 0.0 only covers the
  // dereference.
  const double unom = node == nullptr ? 0.0 : node->Unom;
  CheckRelay(c, b.Spanning, b.SpanningType,
             [&](TSpanningType& type) { return CheckVoltageProtectionSettings(type, messages, repair, log, unom); });
  CheckRelay(c, b.Distantie, b.DistantieType,
             [&](TDistantieType& type) { return CheckDistanceProtectionSettings(type, messages, repair, log); });
  // The thermal and differential relays are stored inside the breaker with their own Aanwezig
  // flag, so they bypass CheckRelay and its pointer test.
  if (c.Ok && b.Thermisch.Aanwezig) CheckThermalRelay(c, b.Thermisch);
  if (c.Ok && b.Differentiaal.Aanwezig) {
    TDifferentiaalBeveiliging& d = b.Differentiaal;
    c.Note(CheckDifferentialProtectionSettings(d.Type_, messages, repair, log));
    c.Real(Raw("k1"), d.k1, 0, 1);
    // k2 and k4 may have either sign, unlike k1 and k3, which are held to 0 to 1.
    c.Real(Raw("k2"), d.k2, -CheckNoLimit, CheckNoLimit);
    c.Real(Raw("k3"), d.k3, 0, 1);
    c.Real(Raw("k4"), d.k4, -CheckNoLimit, CheckNoLimit);
  }
  if (c.Ok && b.AardDifferentiaal.Aanwezig) CheckEarthDifferential(c, b.AardDifferentiaal);
  // Coming last, the lists are repaired only for a breaker that passed everything else; after an
  // earlier fault they keep their unknown entries.
  CheckBreakerLists(c, b);
  return c.Ok;
}

// The description is written before the tests, so the text is not empty on success either; a
// caller has to go by the return value.
bool CheckElementPlacement(const TElement* element, std::string& messages) {
  if (element == nullptr) {
    messages = SayForm(checkfaults::NoCarrier, {"Element niet toegekend;"});
    return false;
  }
  messages = DescribeObjectByFlags(element, 31, true) + ": ";
  if (element->Knooppunt == nullptr) {
    AppendRefusal(messages, "knooppunt niet toegekend;");
    return false;
  }
  // Only an ekNetvoeding element is held to this rule; other kinds need no more than a node.
  if (GetElementKindCode(element) == ekNetvoeding && !IsNodeWithoutSource(*element->Knooppunt)) {
    AppendRefusal(messages, "reeds spanningsregelende element(en) aan knooppunt;");
    return false;
  }
  return true;
}

bool CheckSecondaryPlacement(const TSecundair* secondary, const TNetwerk& network, std::string& messages) {
  if (secondary == nullptr) {
    messages = SayForm(checkfaults::NoCarrier, {"Schakelaar niet toegekend;"});
    return false;
  }
  messages = DescribeObjectByFlags(secondary, controle_secundair::AllDescriptionFlags, true) + ": ";
  const TKardonObject* carrier = secondary->KardonObject;
  const int32_t side = secondary->Zijde;
  auto refuse = [&](TCheckRefusal refusal) {
    AppendRefusal(messages, refusal);
    return false;
  };
  switch (GetSecondaryKindCode(secondary)) {
    case skMeetveld:
      // A node may hold any number of measuring fields, so the search is skipped for it.
      if (GetObjectKindCode(carrier) != okKnooppunt && HasMeasuringFieldAt(network, carrier, side)) {
        return refuse("reeds meetveld in veld;");
      }
      return true;
    case skLastSchakelaar:
      if (HasSwitchAt(network, carrier, side)) return refuse("reeds schakelaar in veld;");
      return true;
    case skSmeltVeiligheid:
      if (HasProtectionAt(network, carrier, side, false)) return refuse("reeds beveiliging in veld;");
      return true;
    case skVermogenSchakelaar:
      // A breaker both switches and protects, so its side must be free of either. A load switch
      // asks only the first question and a fuse only the second, which lets those two share a
      // side.
      if (HasSwitchAt(network, carrier, side)) return refuse("reeds schakelaar in veld;");
      if (HasProtectionAt(network, carrier, side, false)) return refuse("reeds beveiliging in veld;");
      return true;
    case skVerklikker:
      if (HasFaultIndicatorAt(network, carrier, side)) return refuse("reeds kortsluitverklikker in veld;");
      return true;
    // An unknown kind is refused with just the description in the text, without a reason.
    default: return false;
  }
}

}  // namespace wexa
