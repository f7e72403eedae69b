// The walking standard connection: a temporary node with one house connection, built from the
// option sets of the standard node and connection, placed along every chosen low-voltage cable
// of a working copy and moved in steps of the cable resolution; the first state of its fault
// at every position is recorded on the real cable.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/calc/aanrakingsrun.h"
#include "core/calc/aanrakingsveiligheid.h"
#include "core/calc/rekenselectie.h"
#include "core/calc/rekenvoortgang.h"
#include "core/editing/geleidereilanden.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/model/zoeken.h"
#include "core/typelib/typezoeken.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace wandelendeaansluiting_detail {

// Falls back to a default-constructed option set when ProgramOptions is null, so callers get a
// usable reference without a check of their own.
const TOptions& Options() {
  static const TOptions none{};
  return ProgramOptions != nullptr ? *ProgramOptions : none;
}

// The voltage is tested at the first node only. The null test on that node matters further on:
// PlaceStandardConnection reads FirstKnoop->Unom unchecked, so a cable has to pass here before it
// is walked.
bool Walkable(const TTak* b) {
  return b != nullptr && GetBranchKindCode(b) == tkKabel && b->FirstKnoop != nullptr && IsLowVoltageNode(b->FirstKnoop);
}

// Drops the entries equal to item and keeps the order of the rest. The object itself is not freed;
// callers do that afterwards.
template <class T>
void Remove(std::vector<T*>& list, const T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// A half of the walked cable: the cable's switches, conductor layout and auxiliary protection
// at its own end, closed at the standard connection.
TKabel* NewHalf(TNetwerk& net, TKabel& cable, TKnooppunt* from, TKnooppunt* to, int32_t side) {
  TKabel* h = CreateCable(&net, from, to);
  h->ForceUndeleted = true;
  // Both ends start fully closed. The side branch below then overwrites only the end that the half
  // shares with the cable, which leaves the end at the standard node closed.
  h->First_s_L1 = h->First_s_L2 = h->First_s_L3 = h->First_s_N = h->First_s_PE = true;
  h->Sec_s_L1 = h->Sec_s_L2 = h->Sec_s_L3 = h->Sec_s_N = h->Sec_s_PE = true;
  h->First_s_H1 = h->First_s_H2 = h->First_s_H3 = h->First_s_H4 = true;
  h->Sec_s_H1 = h->Sec_s_H2 = h->Sec_s_H3 = h->Sec_s_H4 = true;
  h->FirstClosed = h->_FirstClosed = h->SecClosed = h->_SecClosed = true;
  h->First_k = cable.First_k;
  h->Sec_k = cable.Sec_k;
  if (side == 1) {
    h->First_s_L1 = cable.First_s_L1;
    h->First_s_L2 = cable.First_s_L2;
    h->First_s_L3 = cable.First_s_L3;
    h->First_s_N = cable.First_s_N;
    h->First_s_PE = cable.First_s_PE;
    h->First_s_H1 = cable.First_s_H1;
    h->First_s_H2 = cable.First_s_H2;
    h->First_s_H3 = cable.First_s_H3;
    h->First_s_H4 = cable.First_s_H4;
    h->FirstClosed = cable.FirstClosed;
    h->_FirstClosed = cable._FirstClosed;
    // Both ends of a half carry the layout value of the cable's own end, so a difference between
    // First_k and Sec_k falls at the standard node: a cable with 1 and 3 gives halves 1/1 and 3/3.
    h->Sec_k = cable.First_k;
    // The contents go into the type object the half already has, not the pointer, so the half and
    // the cable do not share one object when the half is freed.
    if (cable.First_h_Smeltveiligheidtype && h->First_h_Smeltveiligheidtype)
      CopyFuseType(*cable.First_h_Smeltveiligheidtype, *h->First_h_Smeltveiligheidtype);
    if (cable.First_h_Stroomtype && h->First_h_Stroomtype)
      CopyCurrentProtectionType(*cable.First_h_Stroomtype, *h->First_h_Stroomtype);
  } else {
    h->Sec_s_L1 = cable.Sec_s_L1;
    h->Sec_s_L2 = cable.Sec_s_L2;
    h->Sec_s_L3 = cable.Sec_s_L3;
    h->Sec_s_N = cable.Sec_s_N;
    h->Sec_s_PE = cable.Sec_s_PE;
    h->Sec_s_H1 = cable.Sec_s_H1;
    h->Sec_s_H2 = cable.Sec_s_H2;
    h->Sec_s_H3 = cable.Sec_s_H3;
    h->Sec_s_H4 = cable.Sec_s_H4;
    h->SecClosed = cable.SecClosed;
    h->_SecClosed = cable._SecClosed;
    h->First_k = cable.Sec_k;
    if (cable.Sec_h_Smeltveiligheidtype && h->Sec_h_Smeltveiligheidtype)
      CopyFuseType(*cable.Sec_h_Smeltveiligheidtype, *h->Sec_h_Smeltveiligheidtype);
    if (cable.Sec_h_Stroomtype && h->Sec_h_Stroomtype)
      CopyCurrentProtectionType(*cable.Sec_h_Stroomtype, *h->Sec_h_Stroomtype);
  }
  // A half is registered in three lists: the network's branches and the branch lists of its two
  // nodes. FreeHalf undoes the same three, so a registration added here needs its counterpart
  // there.
  net.TakLijst.push_back(h);
  from->FirstTakken.push_back(h);
  to->SecTakken.push_back(h);
  return h;
}

// Unhooks the half from the network and both nodes before freeing it, so that none of those lists
// keeps a dangling pointer. Both nodes must still exist at this point. The caller's pointer is set
// to null, and a null half is accepted.
void FreeHalf(TNetwerk& net, TKabel*& h) {
  if (h == nullptr) return;
  Remove(net.TakLijst, static_cast<TTak*>(h));
  if (h->FirstKnoop != nullptr) Remove(h->FirstKnoop->FirstTakken, static_cast<TTak*>(h));
  if (h->SecKnoop != nullptr) Remove(h->SecKnoop->SecTakken, static_cast<TTak*>(h));
  FreeCable(h);
  h = nullptr;
}

// The first state and the verdict of the connection's fault on the real cable.
void RecordCableSituation(TNetwerk& real, const TKabel& walked, const TAansluiting& connection, double position) {
  // The walked cable belongs to the working copy, so its counterpart in the real network is looked
  // up by kind and number; without a match nothing is recorded.
  TTak* cable = FindBranchByKindAndNumber(real, tkKabel, walked.Nr);
  if (cable == nullptr) return;
  // The result is made at the first position and reused for the later ones, which append to it.
  // The Storingen mark set here is what WalkStandardConnection later tests before it counts a
  // cable as an island.
  if (cable->WexaResult == nullptr) {
    cable->WexaResult = new TWexaTakResult();
    cable->Resultaten.Include(bWexa);
    cable->Storingen[bWexa] = 1;
  }
  if (!connection.Resultaten.Contains(bWexa)) return;
  // WexaVoorResult takes precedence; WexaAchterResult serves only when the former is absent. Of
  // the chosen result just the first situation is kept, but the verdict Veilig comes from the
  // result as a whole.
  const TWexaKnoopResult* r = connection.WexaVoorResult != nullptr ? connection.WexaVoorResult
                                                                    : connection.WexaAchterResult;
  if (r == nullptr || r->Situaties.empty()) return;
  const TWexaSituatie& s = *r->Situaties.front();
  auto* k = new TWexaKabelSituatie();
  k->OpLengte = static_cast<float>(position);
  k->Ifout = s.Ifout;
  k->Ufout = s.Ufout;
  k->Zfout = s.Zfout;
  k->Umens = s.Umens;
  k->Rmens = s.Rmens;
  k->Imens = s.Imens;
  k->PureTmax = s.PureTmax;
  // Without a protecting object the time is stored as 0, so a 0 here does not by itself mean an
  // immediate trip.
  k->BevTuit = s.BevObject != nullptr ? s.BevTuit : 0.0f;
  k->Veilig = r->Veilig;
  cable->WexaResult->KabelSituaties.push_back(k);
  if (!k->Veilig) ++cable->WexaResult->NOnveilig;
}

// Goes over the whole network, not just the cables of the current walk, and returns how many
// branches have at least one unsafe position.
int32_t ColourUnsafeCables(TNetwerk& net) {
  int32_t n = 0;
  for (TTak* b : net.TakLijst) {
    if (b == nullptr || b->WexaResult == nullptr || b->WexaResult->NOnveilig <= 0) continue;
    b->ResultKleuren[bWexa] = Options().HoogKleur;
    ++n;
  }
  return n;
}

}  // namespace wandelendeaansluiting_detail

// The minimum length of 2 follows from the walk, which keeps the connection at least 1 from either
// cable end; WalkStandardConnection applies the same limit.
bool HasWalkableCable(TNetwerk& Netwerk, const TSheet* Sheet, const TWexaControl& Control) {
  for (const TTak* b : Netwerk.TakLijst)
    if (wandelendeaansluiting_detail::Walkable(b) && PassesCalculationSelection(b, Sheet, Control.Welke) &&
        GetCableLength(static_cast<const TKabel&>(*b)) >= 2.0)
      return true;
  return false;
}

// Cables that are too short to walk are counted too, because the walk also takes a progress step
// for those. Adding a length test here alone would make the total and the steps disagree.
int32_t CountWalkCables(TNetwerk& Netwerk, const TSheet* Sheet, uint8_t Welke) {
  int32_t n = 0;
  for (const TTak* b : Netwerk.TakLijst)
    if (wandelendeaansluiting_detail::Walkable(b) && PassesCalculationSelection(b, Sheet, Welke)) ++n;
  return n;
}

// Returns the message of the first problem found, or an empty string when the settings can be
// used. The four choices are range-checked first because they serve as indexes into the option
// arrays below.
std::string CheckStandardConnection(const TWexaControl& Control) {
  const TOptions& o = wandelendeaansluiting_detail::Options();
  // Choices count from 1: with an upper bound of 5, the values 1 to 5 pass while 0 and 6 are
  // refused.
  const auto in = [](int32_t v, int32_t hi) { return v >= 1 && v <= hi; };
  if (!in(Control.WandelendeKnooppuntConfiguratie, 5)) return Vertaal("Onbekend standaardknooppunt!");
  if (!in(Control.WandelendeAansluitingAardingConfiguratie, 3))
    return Vertaal("Onbekende aarding van standaardaansluiting!");
  if (!in(Control.WandelendeAansluitingKabelSet, 3)) return Vertaal("Onbekende kabel van standaardaansluiting!");
  if (!in(Control.WandelendeAansluitingBeveiligingSet, 3))
    return Vertaal("Onbekende beveiliging van standaardaansluiting!");
  const std::string& cable = o.Wexa_DefaultAansluitingKabeltypeNaam[Control.WandelendeAansluitingKabelSet];
  if (cable.empty()) return Vertaal("Kabeltype van betreffende standaardaansluiting niet ingevuld!");
  if (FindCableTypeByName(cable, false) == nullptr)
    return Vertaal("Kabeltype van betreffende standaardaansluiting onbekend!");
  if (o.Wexa_DefaultAansluitingKabelLengte[Control.WandelendeAansluitingKabelSet] < 1.0)
    return Vertaal("Kabellengte van betreffende standaardaansluiting niet ingevuld!");
  const std::string& prot = o.Wexa_DefaultAansluitingBeveiligingTypeNaam[Control.WandelendeAansluitingBeveiligingSet];
  if (prot.empty()) return Vertaal("Beveiligingtype van betreffende standaardaansluiting niet ingevuld!");
  // One name field covers two kinds of protection, so it is unknown only when neither a fuse type
  // nor a current protection type bears the name.
  if (FindFuseTypeByName(prot, false) == nullptr && FindCurrentProtectionTypeByName(prot) == nullptr)
    return Vertaal("Beveiligingtype van betreffende standaardaansluiting onbekend!");
  return {};
}

// Builds the node and its connection first, since both halves need the node as an end. The halves
// get no cable parts here; SplitCablePartsAt supplies them for each position. Undo with
// RemoveStandardConnection.
TStandardConnection PlaceStandardConnection(TKabel& Cable, TNetwerk& Netwerk, const TWexaControl& Control) {
  using namespace wandelendeaansluiting_detail;
  const TOptions& o = Options();
  TStandardConnection s;
  const double Unom = Cable.FirstKnoop->Unom;
  const int32_t c = Control.WandelendeKnooppuntConfiguratie, a = Control.WandelendeAansluitingAardingConfiguratie,
                k = Control.WandelendeAansluitingKabelSet, p = Control.WandelendeAansluitingBeveiligingSet;
  s.Node = CreateNode(&Netwerk);
  s.Node->ForceUndeleted = true;
  s.Node->Unom = Unom;
  s.Node->s_N_PE = o.Wexa_DefaultKnooppuntS_na[c];
  s.Node->s_PE_a = o.Wexa_DefaultKnooppuntS_aa[c];
  s.Node->Ra = o.Wexa_DefaultKnooppuntRa[c];
  Netwerk.KnoopLijst.push_back(s.Node);

  s.Connection = CreateHouseConnection(s.Node);
  TAansluiting& h = *s.Connection;
  h.ForceUndeleted = true;
  h.Closed = h._Closed = true;
  h.s_Nh_PEh = o.Wexa_DefaultAansluitingAardingS_na[a];
  h.s_PEh_PEh = o.Wexa_DefaultAansluitingAardingS_ma[a];
  h.s_PEh_a = o.Wexa_DefaultAansluitingAardingS_aa[a];
  h.Ra = o.Wexa_DefaultAansluitingAardingRa[a];
  h.Lengte = o.Wexa_DefaultAansluitingKabelLengte[k];
  const std::string& cableName = o.Wexa_DefaultAansluitingKabeltypeNaam[k];
  // The type of that name for this voltage; when none fits the voltage, the one of that name
  // that the settings check found, rather than a connection without a cable.
  const TKabeltype* type = FindCableTypeByNameAndUnom(cableName, Unom, false);
  if (type == nullptr) type = FindCableTypeByName(cableName, false);
  if (type != nullptr && h.Kabeltype != nullptr) CopyCableType(*type, *h.Kabeltype);
  const std::string& protName = o.Wexa_DefaultAansluitingBeveiligingTypeNaam[p];
  // A fuse type that fits the voltage wins; the current protection types are searched only when
  // there is none.
  if (const TSmeltveiligheidType* fuse = FindFuseTypeByNameAndUnom(protName, Unom, true)) {
    if (h.Smeltveiligheidtype != nullptr) CopyFuseType(*fuse, *h.Smeltveiligheidtype);
  } else if (const TStroomType* relay = FindCurrentProtectionTypeByName(protName)) {
    if (h.Stroomtype != nullptr) CopyCurrentProtectionType(*relay, *h.Stroomtype);
  }
  s.Node->ElementLijst.push_back(s.Connection);

  s.FirstHalf = NewHalf(Netwerk, Cable, Cable.FirstKnoop, s.Node, 1);
  s.SecondHalf = NewHalf(Netwerk, Cable, s.Node, Cable.SecKnoop, 2);
  // Secondary devices follow the cable end they sit at, with Zijde unchanged: side 2 of the second
  // half is at the cable's second node, and side 1 of the first half is at its first node.
  for (TSecundair* sec : Netwerk.SecundairLijst)
    if (sec != nullptr && sec->KardonObject == &Cable) sec->KardonObject = sec->Zijde == 2 ? s.SecondHalf : s.FirstHalf;
  // The cable is flagged rather than taken out of the lists, so its parts stay available for every
  // split and restoring it takes no more than clearing the flag.
  Cable.ForceDeleted = true;
  return s;
}

// The order matters: devices go back to the cable before the halves they point to are freed, and
// the halves go before the node, because FreeHalf still edits the node's branch lists.
void RemoveStandardConnection(TKabel& Cable, TNetwerk& Netwerk, TStandardConnection& Standard) {
  using namespace wandelendeaansluiting_detail;
  for (TSecundair* sec : Netwerk.SecundairLijst)
    if (sec != nullptr && (sec->KardonObject == Standard.FirstHalf || sec->KardonObject == Standard.SecondHalf))
      sec->KardonObject = &Cable;
  FreeHalf(Netwerk, Standard.FirstHalf);
  FreeHalf(Netwerk, Standard.SecondHalf);
  if (Standard.Node != nullptr) {
    Remove(Standard.Node->ElementLijst, static_cast<TElement*>(Standard.Connection));
    FreeHouseConnection(Standard.Connection);
    Remove(Netwerk.KnoopLijst, Standard.Node);
    FreeNode(Standard.Node);
  }
  Standard = {};
  Cable.ForceDeleted = false;
}

// Can be repeated on the same halves, as the pieces of the previous position are freed first.
// Position counts from the cable's first end, and the cable's own parts are only read.
void SplitCablePartsAt(const TKabel& Cable, TKabel& FirstHalf, TKabel& SecondHalf, double Position) {
  for (TKabel* h : {&FirstHalf, &SecondHalf}) {
    for (TKabeldeel* part : h->Kabeldelen) FreeCablePart(part);
    h->Kabeldelen.clear();
  }
  double start = 0.0;
  for (const TKabeldeel* part : Cable.Kabeldelen) {
    if (part == nullptr) continue;
    const double l = part->Lengte;
    // The length of this part that lies before Position, clamped to 0 .. l. With parts of 30 and
    // 50 and Position 40, the first part gives 30 and 0, the second 10 and 40; the zero piece is
    // skipped.
    const double before = std::min(std::max(Position - start, 0.0), l);
    for (const auto& [half, length] : {std::pair{&FirstHalf, before}, std::pair{&SecondHalf, l - before}}) {
      if (!(length > 0.0)) continue;
      TKabeldeel* piece = AddCablePart(half, false);
      piece->Lengte = length;
      if (part->Kabeltype != nullptr && piece->Kabeltype != nullptr) CopyCableType(*part->Kabeltype, *piece->Kabeltype);
    }
    start += l;
  }
}

TWalkOutcome WalkStandardConnection(TNetwerk& Netwerk, const TSheet* Sheet, const TWexaControl& Control,
                                    const TCalculationOptions& Options, TStringList* Errors, TRunProgress* Progress) {
  using namespace wandelendeaansluiting_detail;
  TWalkOutcome out;
  if (Progress != nullptr)
    Progress->SetProgress(Vertaal("Wandelende aansluiting..."), 0, CountWalkCables(Netwerk, Sheet, Control.Welke));
  // Network changes and calculations happen on this copy; the real network only receives the
  // recorded situations and the colours.
  TWorkingCopy copy(Netwerk);
  const int32_t R = Options.AV_KabelResolutie;
  const std::vector<TTak*> branches = copy->TakLijst;  // the halves come and go
  for (TTak* b : branches) {
    if (!Walkable(b) || !PassesCalculationSelection(b->CopyObject, Sheet, Control.Welke)) continue;
    auto& cable = static_cast<TKabel&>(*b);
    const double L = GetCableLength(cable);
    // A resolution below 1 is refused as well, because R is the divisor and the step of the loop
    // below.
    if (L >= 2.0 && R >= 1) {
      TStandardConnection s = PlaceStandardConnection(cable, *copy, Control);
      // Positions are multiples of R, clamped to 1 .. L - 1. With L = 25 and R = 10, m is 23 / 10
      // = 2, so k runs from 0 to 3 and gives 1, 10, 20 and 24; the extra step reaches the far end.
      const int32_t m = static_cast<int32_t>(std::trunc(L - 2.0)) / R;
      for (int32_t k = 0; k <= m + 1 && !out.Failed; ++k) {
        const double position = std::min(std::max(static_cast<double>(k) * R, 1.0), L - 1.0);
        SplitCablePartsAt(cable, *s.FirstHalf, *s.SecondHalf, position);
        TTouchVoltageRequest request;
        request.OokOpMoffen = Control.OokOpMoffen;
        request.OokAchterDeMeterkast = Control.OokAchterDeMeterkast;
        request.WalkingConnection = s.Connection;
        if (AanrakingsveiligheidKern(*copy, request, Options, Errors)) {
          // Recording comes before freeing, since the situation is read from the connection's
          // results in the copy. Freeing them then lets the next position start without old
          // results.
          RecordCableSituation(Netwerk, cable, *s.Connection, position);
          FreeAllResults(*copy, AllCalculationKinds);
        } else {
          out.Failed = true;
        }
      }
      // Also reached after a failed calculation, so the cable is restored either way. The islands
      // are determined afterwards, on the copy with the whole cable back in place.
      RemoveStandardConnection(cable, *copy, s);
      DetermineConductorIslands(*copy);
      const TTak* real = FindBranchByKindAndNumber(Netwerk, tkKabel, cable.Nr);
      if (real != nullptr && real->Storingen[bWexa] != 0 && IsBranchInConductorIsland(cable, false)) ++out.Islands;
    }
    if (Progress != nullptr) Progress->StepIt();
    // Cancelling is checked between cables, not between positions. After a break the colouring
    // below still runs, so positions already recorded count in the outcome.
    if (out.Failed || RunCancelled(Progress)) break;
  }
  out.UnsafeCables = ColourUnsafeCables(Netwerk);
  return out;
}

}  // namespace wexa
