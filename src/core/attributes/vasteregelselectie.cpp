/*
 * Carries out one numbered selection rule on a network by setting the Selected flag of the objects
 * that meet it. SelectSpecial packs the sheet and the mode into a TBereik, then either walks a
 * list with a small test and hands the hits to Kies, or calls a helper for rules that need a
 * dialog, a folder listing or a comparison between objects. The helpers share no state but the
 * network and that flag, which the code here sets and does not clear, so rules run one after
 * another add up. The feeding direction and supply codes go to their own functions, which take no
 * TBereik.
 */
#include "core/attributes/vasteregelselectie.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <system_error>

#include "core/editing/topologie.h"
#include "core/engineering/teksthulp.h"
#include "core/model/alleobjecten.h"
#include "core/model/gedeeld.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "platform/datetime.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

// The names are gathered in two local lists and sorted there, so what the caller already had in
// files and entries keeps its place and only the added part is in order. A regular file lands in
// both lists, a folder only in entries.
void ListFolderEntries(const std::string& folder, std::vector<std::string>& files, std::vector<std::string>& entries) {
  namespace fs = std::filesystem;
  // The error_code forms are used so that a missing or unreadable folder does not throw; failing
  // to open it leaves both lists as they were.
  std::error_code fout;
  fs::directory_iterator it(fs::path(folder), fs::directory_options::skip_permission_denied, fout);
  if (fout) return;
  std::vector<std::string> bestanden, namen;
  for (const fs::directory_iterator eind; it != eind; it.increment(fout)) {
    if (fout) break;
    const std::string naam = it->path().filename().string();
    if (naam.empty() || naam[0] == '.') continue;
    // A separate error code, so that one entry whose status cannot be read is passed over without
    // ending the walk. The status follows symbolic links: a link to a file counts as a file.
    std::error_code f2;
    const fs::file_status status = it->status(f2);
    if (f2) continue;
    if (fs::is_regular_file(status)) bestanden.push_back(naam);
    if (fs::is_regular_file(status) || fs::is_directory(status)) namen.push_back(naam);
  }
  // The directory iterator promises no order, so without the sort the result could differ between
  // systems.
  std::sort(bestanden.begin(), bestanden.end());
  std::sort(namen.begin(), namen.end());
  files.insert(files.end(), bestanden.begin(), bestanden.end());
  entries.insert(entries.end(), namen.begin(), namen.end());
}

// The ".." test looks anywhere in the name, so "a..b" is refused as well. An empty region has to
// be refused because the joined path would then be the picture folder itself.
bool IsSafeRegionFolder(const std::string& region) {
  if (IsBlankText(region)) return false;
  return region.find('/') == std::string::npos && region.find('\\') == std::string::npos &&
         region.find("..") == std::string::npos;
}

namespace vasteregelselectie_detail {

// The scope test shared by all rules. Mode 1 ignores Sheet, and every other mode value is treated
// as the single sheet. A null object is out of scope, which lets callers pass pointers that may be
// null.
struct TBereik {
  const TSheet* Sheet;
  int32_t Mode;
  bool operator()(const TKardonObject* o) const {
    return o && (Mode == 1 ? IsObjectVisible(o) : HasObjectPresentationVisibleOnSheet(o, Sheet));
  }
};

// Leaves an object outside the scope as it is rather than clearing it, so an earlier selection
// survives.
void Kies(const TBereik& in, TKardonObject* o) {
  if (in(o)) o->Selected = true;
}

// One open phase is enough. An element has a single set of three switches, while a branch has a
// set at each end and counts as open when either end is.
bool OpenFase(const TElement* e) { return !e->s_L1 || !e->s_L2 || !e->s_L3; }
bool OpenFase(const TTak* t) {
  return !t->First_s_L1 || !t->First_s_L2 || !t->First_s_L3 || !t->Sec_s_L1 || !t->Sec_s_L2 || !t->Sec_s_L3;
}

// Both bounds belong to the range.
bool Tussen(int v, int laag, int hoog) { return v >= laag && v <= hoog; }

// A cable's conductor ends: a phase landing on an auxiliary conductor, or an auxiliary on a phase.
bool HoofdHulp(const TGeleiderArray<int8_t>& k) {
  // Indexes and values use the same numbering from 1, so k[2] = 7 is a hit and k[2] = 3 is not.
  // Positions 4 and 5, and the values 0, 4 and 5, do not count in either loop.
  for (int i = 1; i <= 3; ++i)
    if (Tussen(k[i], 6, 9)) return true;
  for (int i = 6; i <= 9; ++i)
    if (Tussen(k[i], 1, 3)) return true;
  return false;
}

// The length test comes first because size() - 4 would wrap round for a shorter name.
// AfbeeldingVan relies on it too when it cuts off the last four characters.
bool IsJpg(const std::string& naam) {
  return naam.size() >= 4 && SameTextIgnoringCase(std::string_view(naam).substr(naam.size() - 4), ".jpg");
}

// A picture of the ID: "ID.jpg" or "ID_....jpg", without regard to case.
bool AfbeeldingVan(const std::vector<std::string>& bestanden, const std::string& id) {
  for (const std::string& b : bestanden) {
    if (!IsJpg(b)) continue;
    const std::string_view stam = std::string_view(b).substr(0, b.size() - 4);
    if (SameTextIgnoringCase(stam, id)) return true;
    // The underscore must follow the ID directly: for ID "K12" both "k12.JPG" and "K12_oost.jpg"
    // match, but "K123.jpg" does not, since the character after the ID is "3". The size test keeps
    // the index within the name.
    if (stam.size() > id.size() && stam[id.size()] == '_' && SameTextIgnoringCase(stam.substr(0, id.size()), id))
      return true;
  }
  return false;
}

// Compares whole names, extension included, so an ID is found here only as a subfolder or file
// called exactly that.
bool NaamIn(const std::vector<std::string>& namen, const std::string& naam) {
  return std::any_of(namen.begin(), namen.end(), [&](const std::string& n) { return SameTextIgnoringCase(n, naam); });
}

// Gives a copy of the chosen option field, or an empty text when no program options are loaded;
// the callers then skip the folder as blank.
std::string Optie(std::string TOptions::*veld) { return ProgramOptions ? ProgramOptions->*veld : std::string(); }

// The whole day of a revision date; false for no date (0) and for a value that is no date.
bool RevisieDag(double revisie, int64_t& dag) {
  // The bound of 1e7 also keeps the cast below within the range of int64_t. On false, dag is not
  // written.
  if (revisie == 0 || !std::isfinite(revisie) || std::fabs(revisie) > 1e7) return false;
  // The time of day is dropped, so 45000.25 and 45000.75 both give day 45000 and share one row in
  // the list.
  dag = static_cast<int64_t>(std::trunc(revisie));
  return true;
}

// Every day that occurs is offered, with "Geen" for objects without a date.
void SelecteerRevisies(TNetwerk& n, const TBereik& in) {
  // Used as an ordered set: each day once, the earliest first. Only objects in scope contribute
  // days.
  std::map<int64_t, bool> dagen;
  VoorElkObject(n, [&](TKardonObject* o) {
    int64_t dag = 0;
    if (in(o) && RevisieDag(o->Revision, dag)) dagen[dag] = true;
  });
  // The two lists run in step, so that a chosen row number leads back to its day. Row 0 is "Geen",
  // and the 0 beside it merely fills the place.
  std::vector<std::string> rijen{Vertaal("Geen")};
  std::vector<int64_t> dagVanRij{0};
  for (const auto& [dag, gezet] : dagen) {
    rijen.push_back(DateToText(static_cast<double>(dag)));
    dagVanRij.push_back(dag);
  }
  std::vector<int32_t> gekozen;
  // When the pick list answers false, the selection is left untouched.
  if (!UI().PickFromList(Vertaal("Revisie selecteren"), rijen, true, gekozen)) return;
  bool geen = false;
  std::map<int64_t, bool> kies;
  for (int32_t i : gekozen) {
    // Row numbers outside the list are ignored, as they would index past the end of dagVanRij.
    if (i < 0 || static_cast<size_t>(i) >= rijen.size()) continue;
    if (i == 0) geen = true;
    else kies[dagVanRij[static_cast<size_t>(i)]] = true;
  }
  VoorElkObject(n, [&](TKardonObject* o) {
    if (!in(o)) return;
    int64_t dag = 0;
    // "Geen" takes only a revision of exactly 0. A value that RevisieDag refuses for another
    // reason is neither offered as a day nor selected here.
    if ((geen && o->Revision == 0) || (RevisieDag(o->Revision, dag) && kies.count(dag))) o->Selected = true;
  });
}

// Objects whose ID another object shares exactly (with case), the twin in or out of scope.
void SelecteerDubbeleIDs(TNetwerk& n, const TBereik& in) {
  // Gathered from the whole network without looking at the scope, so that an object in scope is
  // still found when its twin lies outside it. Kies applies the scope afterwards.
  std::vector<std::pair<std::string, TKardonObject*>> ids;
  auto neem = [&ids](TKardonObject* o) {
    std::string id = GetObjectIDText(o);
    if (!id.empty()) ids.emplace_back(std::move(id), o);
  };
  for (TKnooppunt* k : n.KnoopLijst) {
    neem(k);
    for (TElement* e : k->ElementLijst) neem(e);
  }
  for (TTak* t : n.TakLijst) neem(t);
  for (TDwTrafo* d : n.DwTrafoLijst) neem(d);
  for (TSecundair* s : n.SecundairLijst) neem(s);
  // Ordered without regard to case and then exactly, so that equal IDs always stand together
  // (a case variant between two equal IDs would otherwise part them).
  std::stable_sort(ids.begin(), ids.end(), [](const auto& a, const auto& b) {
    const int c = CompareTextIgnoringCase(a.first, b.first);
    return c != 0 ? c < 0 : a.first < b.first;
  });
  // Comparing neighbours is enough after the sort. With three equal IDs the pairs (0,1) and (1,2)
  // reach all three; the middle one is merely set twice.
  for (size_t i = 1; i < ids.size(); ++i)
    if (ids[i - 1].first == ids[i].first) {
      Kies(in, ids[i - 1].second);
      Kies(in, ids[i].second);
    }
}

void SelecteerEenTiendeHertz(TNetwerk& n, const TBereik& in) {
  const std::string map = Optie(&TOptions::Dir_EenTiendeHertzFiles);
  if (IsBlankText(map)) return;
  std::vector<std::string> bestanden, namen;
  ListFolderEntries(map, bestanden, namen);
  if (namen.empty()) return;
  for (TTak* t : n.TakLijst) {
    if (GetBranchKindCode(t) != tkKabel || !t->FirstKnoop || !t->SecKnoop || !in(t)) continue;
    const std::string& id1 = t->FirstKnoop->ID;
    const std::string& id2 = t->SecKnoop->ID;
    // A blank ID must be skipped: an empty text is found in any name, so one end alone would then
    // decide the match.
    if (IsBlankText(id1) || IsBlankText(id2)) continue;
    // The IDs may stand anywhere in the name and in either order, but with the same case. For ends
    // "A1" and "B2" the name "B2-A1.txt" fits, and so does "A12-B2.txt", because parts of longer
    // words count too.
    for (const std::string& naam : namen)
      if (naam.find(id1) != std::string::npos && naam.find(id2) != std::string::npos) {
        t->Selected = true;
        break;
      }
  }
}

void SelecteerAfbeeldingen(TNetwerk& n, const TBereik& in) {
  const std::string knoopMap = Optie(&TOptions::Dir_KnooppuntPictureFiles);
  if (!IsBlankText(knoopMap)) {
    std::vector<std::string> bestanden, namen, regioBestanden, regioNamen;
    ListFolderEntries(knoopMap, bestanden, namen);
    // The region names one subfolder of the picture folder; a region that would lead
    // elsewhere (a separator or "..") is not followed.
    const std::string& regio = n.Eigenschappen.Regio;
    // When the region is refused its two lists stay empty, and only the picture folder itself is
    // searched.
    if (IsSafeRegionFolder(regio))
      ListFolderEntries(AppendFolderSeparator(knoopMap) + regio, regioBestanden, regioNamen);
    for (TKnooppunt* k : n.KnoopLijst) {
      // Nodes that are already selected are skipped, since the name comparisons could change
      // nothing for them.
      if (k->ID.empty() || k->Selected || !in(k)) continue;
      if (AfbeeldingVan(bestanden, k->ID) || NaamIn(namen, k->ID) || AfbeeldingVan(regioBestanden, k->ID) ||
          NaamIn(regioNamen, k->ID))
        k->Selected = true;
    }
  }
  const std::string veldMap = Optie(&TOptions::Dir_MeetveldPictureFiles);
  if (!IsBlankText(veldMap)) {
    std::vector<std::string> bestanden, namen;
    ListFolderEntries(veldMap, bestanden, namen);
    // Measuring fields need a file named exactly after them, without regard to case; the "_"
    // variants accepted for nodes do not count here, and neither do folders.
    for (TSecundair* s : n.SecundairLijst)
      if (GetSecondaryKindCode(s) == skMeetveld && !s->Naam.empty() && in(s) && NaamIn(bestanden, s->Naam + ".jpg"))
        s->Selected = true;
  }
}

// One line ending in a power unit is enough; the number before it is not looked at, so a measured
// 0 kW counts too.
bool PMeting(const TMeetveld& m) {
  for (const std::string& r : m.Metingen.Lines())
    if (HasTextSuffix(r, "kW") || HasTextSuffix(r, "MW")) return true;
  return false;
}

}  // namespace vasteregelselectie_detail

// The caller's selection is the starting point and is not cleared first. An unknown code falls
// through to default and changes nothing.
void SelectSpecial(TNetwerk& n, const TSheet* sheet, int32_t selectMode, int32_t code) {
  using namespace vasteregelselectie_detail;
  const TBereik in{sheet, selectMode};
  // The four walkers differ only in the list they run through. The test comes before the scope
  // check in Kies and reads the object directly, so the lists themselves must hold no null
  // pointers.
  auto elementen = [&n, &in](auto&& test) {
    for (TKnooppunt* k : n.KnoopLijst)
      for (TElement* e : k->ElementLijst)
        if (test(e)) Kies(in, e);
  };
  auto takken = [&n, &in](auto&& test) {
    for (TTak* t : n.TakLijst)
      if (test(t)) Kies(in, t);
  };
  auto knopen = [&n, &in](auto&& test) {
    for (TKnooppunt* k : n.KnoopLijst)
      if (test(k)) Kies(in, k);
  };
  auto secundair = [&n, &in](auto&& test) {
    for (TSecundair* s : n.SecundairLijst)
      if (test(s)) Kies(in, s);
  };
  // Gives null for any other kind of element, so the rules below can test the pointer and the
  // property in one expression.
  auto alsAansluiting = [](const TElement* e) {
    return GetElementKindCode(e) == ekAansluiting ? static_cast<const TAansluiting*>(e) : nullptr;
  };
  // Must be asked before trafoNPE or trafoPEa: those cast every branch that is not a tkTrafo to
  // TSpecialTrafo, which is wrong for a cable, for example.
  auto isTrafo = [](const TTak* t) {
    const uint8_t soort = GetBranchKindCode(t);
    return soort == tkTrafo || soort == tkSpecialTrafo;
  };
  // Transformers and special transformers keep their N-PE and earthing switches alike.
  auto trafoNPE = [](const TTak* t) {
    return GetBranchKindCode(t) == tkTrafo ? static_cast<const TTrafo*>(t)->s_N_PE
                                           : static_cast<const TSpecialTrafo*>(t)->s_N_PE;
  };
  auto trafoPEa = [](const TTak* t) {
    return GetBranchKindCode(t) == tkTrafo ? static_cast<const TTrafo*>(t)->s_PE_a
                                           : static_cast<const TSpecialTrafo*>(t)->s_PE_a;
  };
  switch (code) {
    case 1:
      elementen([](const TElement* e) { return OpenFase(e); });
      takken([](const TTak* t) { return OpenFase(t); });
      // This object has one closed flag for each of its three sides instead of flags per phase, so
      // it needs its own loop.
      for (TDwTrafo* d : n.DwTrafoLijst)
        if (!d->_FirstClosed || !d->_SecClosed || !d->_ThirdClosed) Kies(in, d);
      break;
    case 2: takken([](const TTak* t) { return t->Grens; }); break;
    case 3:
      // A deleted coupling can still stand in the list and is passed over. Both coupled
      // connections are tried separately, so one of them may be selected while the other is out of
      // scope.
      for (TMutueel* m : n.MutueelLijst)
        if (!m->Deleted) {
          Kies(in, m->Verbinding1);
          Kies(in, m->Verbinding2);
        }
      break;
    case 4: SelecteerRevisies(n, in); break;
    case 5: SelecteerDubbeleIDs(n, in); break;
    case 6: SelecteerEenTiendeHertz(n, in); break;
    case 7: SelecteerAfbeeldingen(n, in); break;
    case 8:
      knopen([](const TKnooppunt* k) { return k->s_N_PE; });
      elementen([&](const TElement* e) { return alsAansluiting(e) && alsAansluiting(e)->s_Nh_PEh; });
      takken([&](const TTak* t) { return isTrafo(t) && trafoNPE(t); });
      break;
    case 9:
      knopen([](const TKnooppunt* k) { return k->s_PE_a; });
      elementen([&](const TElement* e) { return alsAansluiting(e) && alsAansluiting(e)->s_PEh_a; });
      takken([&](const TTak* t) { return isTrafo(t) && trafoPEa(t); });
      break;
    case 10:
      knopen([](const TKnooppunt* k) { return k->k_H1 > 0 || k->k_H2 > 0 || k->k_H3 > 0 || k->k_H4 > 0; });
      elementen([&](const TElement* e) {
        const TAansluiting* a = alsAansluiting(e);
        // Looks one way only, at phases 1 to 3 landing on 6 to 9, whereas a cable is tested in
        // both directions by HoofdHulp.
        return a && (Tussen(a->k[1], 6, 9) || Tussen(a->k[2], 6, 9) || Tussen(a->k[3], 6, 9));
      });
      takken([](const TTak* t) {
        if (GetBranchKindCode(t) != tkKabel) return false;
        const auto* k = static_cast<const TKabel*>(t);
        // Either cable end is enough to select the whole cable.
        return HoofdHulp(k->First_k) || HoofdHulp(k->Sec_k);
      });
      break;
    case 11:
      // Remote signalling: circuit breakers and fault indicators carry it (nodes do not).
      secundair([](const TSecundair* s) {
        const uint8_t soort = GetSecondaryKindCode(s);
        if (soort == skVermogenSchakelaar) return static_cast<const TVermogenSchakelaar*>(s)->VerreMelding;
        if (soort == skVerklikker) return static_cast<const TVerklikker*>(s)->VerreMelding;
        return false;
      });
      break;
    case 12:
      secundair([](const TSecundair* s) {
        return GetSecondaryKindCode(s) == skMeetveld && PMeting(*static_cast<const TMeetveld*>(s));
      });
      break;
    case 13: elementen([&](const TElement* e) { return alsAansluiting(e) && alsAansluiting(e)->Risico; }); break;
    case 14:
      elementen([](const TElement* e) {
        if (GetElementKindCode(e) != ekTrafoBel) return false;
        const auto* t = static_cast<const TTrafoBel*>(e);
        // Two signs of delivery: a negative load or a positive generation. They are tested apart
        // and not netted, so a load of 10 with a generation of 2 is selected.
        return t->Belasting.P < 0 || t->Opwekking.P > 0;
      });
      break;
    case 15:
      elementen([](const TElement* e) {
        return GetElementKindCode(e) == ekTrafoBel && static_cast<const TTrafoBel*>(e)->PV.Pnom > 0;
      });
      break;
    case 16:
      secundair([](const TSecundair* s) {
        const uint8_t soort = GetSecondaryKindCode(s);
        if (soort == skLastSchakelaar) return static_cast<const TLastSchakelaar*>(s)->Afstandbediening;
        if (soort == skVermogenSchakelaar) return static_cast<const TVermogenSchakelaar*>(s)->Afstandbediening;
        return false;
      });
      break;
    case 17:
      elementen([](const TElement* e) {
        if (GetElementKindCode(e) != ekBelasting) return false;
        const auto* b = static_cast<const TBelasting*>(e);
        // The sum decides, not the single values: -5, 3 and 1 add up to -1 and select the load,
        // while -5 and 6 give 1 and do not.
        return b->Pa + b->Pb + b->Pc + b->Pab + b->Pac + b->Pbc < 0;
      });
      break;
    case 18:
    case 19:
    case 20:
      // Codes 18, 19 and 20 become directions 0, 1 and 2. Mode 1 works on the network as a whole
      // and needs no sheet.
      if (selectMode == 1) SelectSameFeedingDirection(n, code - 18);
      else SelectSameFeedingDirectionOnSheet(n, sheet, code - 18);
      break;
    case 21:
      if (selectMode == 1) SelectSupplyGroupInNetwork(n);
      else SelectSupplyGroupOnSheet(n, sheet);
      break;
    default: break;
  }
}

}  // namespace wexa
