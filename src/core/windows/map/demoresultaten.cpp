// Demonstration load-flow results: the powers typed into remark lines of a network marked
// for demonstrations become a load flow over a profile of nine steps, as if one had run,
// so that the map's result views show them. Nothing is calculated.
#include "core/windows/map/demoresultaten.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/engineering/impedanties.h"
#include "core/engineering/teksthulp.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/windows/map/kaartnetwerk.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

constexpr int kStappen = 9;

// The nine values of name1..name9 from the remarks; false (with the failing line in fout)
// when one is not an integer; empty when the first step has none.
bool LeesStappen(const TStringList& regels, const std::string& naam, std::vector<double>& waarden, std::string& fout) {
  waarden.clear();
  if (!IsIntegerText(GetRemarkValuesByName(regels, naam + "1"))) return true;
  for (int i = 1; i <= kStappen; ++i) {
    const std::string t = GetRemarkValuesByName(regels, naam + std::to_string(i));
    if (!IsIntegerText(t)) {
      fout = naam + std::to_string(i) + "=" + t;
      return false;
    }
    waarden.push_back(static_cast<double>(std::stoll(Trim(t))));
  }
  return true;
}

template <class T>
void Maat(std::vector<T>& v) {
  v.assign(kStappen + 1, T{});
}

}  // namespace

bool IsDemoNetwerk(const TNetwerk& n) { return GetRemarkValuesByName(n.Commentaar, "Halvor") == "Promotion"; }

TDemoUitkomst MaakDemoResultaten(TKaartNetwerkVenster& venster, std::string& fout) {
  fout.clear();
  TNetwerk* n = venster.Netwerk();
  if (!n || !IsDemoNetwerk(*n)) return TDemoUitkomst::GeenDemo;
  // Every value is read before anything is written: one bad line leaves the network as it was.
  std::vector<std::vector<double>> knoopP(n->KnoopLijst.size()), takP(n->TakLijst.size());
  for (size_t i = 0; i < n->KnoopLijst.size(); ++i)
    if (n->KnoopLijst[i] && !LeesStappen(n->KnoopLijst[i]->Bijzonderheden, "P_case", knoopP[i], fout))
      return TDemoUitkomst::Fout;
  for (size_t i = 0; i < n->TakLijst.size(); ++i)
    if (n->TakLijst[i] && !LeesStappen(n->TakLijst[i]->Bijzonderheden, "Pflow_case", takP[i], fout))
      return TDemoUitkomst::Fout;

  FreeAllResults(*n, TBerekeningSet{bLF});
  n->Resultaten.Include(bLF);
  auto* nr = new TLFNetwerkResult();
  nr->ViewIndex = 1;
  nr->Control.PatroonTijden.assign(kStappen + 1, 0.0);
  for (int i = 1; i <= kStappen; ++i) nr->Control.PatroonTijden[static_cast<size_t>(i)] = 42735.0 + i;  // 1..9 Jan 2017
  n->LFResult = nr;
  n->LFSubResultaat = sbLFp;
  venster.ToonResultaat(bLF);
  const double wortel3 = std::sqrt(3.0);
  for (size_t k = 0; k < n->KnoopLijst.size(); ++k) {
    TKnooppunt* knoop = n->KnoopLijst[k];
    if (!knoop) continue;
    knoop->Resultaten.Include(bLF);
    auto* r = new TLFKnoopResult();
    Maat(r->Umod), Maat(r->Uang), Maat(r->Berekend);
    for (int i = 1; i <= kStappen; ++i) {
      r->Umod[static_cast<size_t>(i)] = static_cast<float>(knoop->Unom);
      r->Berekend[static_cast<size_t>(i)] = true;
    }
    delete knoop->LFResult;
    knoop->LFResult = r;
    if (knoopP[k].empty()) continue;
    for (TElement* e : knoop->ElementLijst) {
      auto* b = dynamic_cast<TBelasting*>(e);
      if (!b || !b->_Closed || !TestElementPredicateNoSheet(b, 2)) continue;
      b->Resultaten.Include(bLF);
      auto* er = new TLFElementResult();
      Maat(er->P), Maat(er->Q), Maat(er->S), Maat(er->I), Maat(er->Berekend);
      for (int i = 1; i <= kStappen; ++i) {
        const auto s = static_cast<size_t>(i);
        const double p = knoopP[k][s - 1];
        er->P[s] = static_cast<float>(p);
        er->S[s] = static_cast<float>(std::abs(p));
        er->I[s] = knoop->Unom != 0 ? static_cast<float>(std::abs(1000 / wortel3 * p / knoop->Unom)) : 0.0f;
        er->Berekend[s] = true;
      }
      delete b->LFResult;
      b->LFResult = er;
    }
  }
  for (size_t t = 0; t < n->TakLijst.size(); ++t) {
    TTak* tak = n->TakLijst[t];
    if (!tak || takP[t].empty()) continue;
    double inom1 = 0, inom2 = 0;
    GetBranchNominalCurrents(tak, 1, inom1, inom2, 1.0);
    const double unom = tak->FirstKnoop ? tak->FirstKnoop->Unom : 0;
    tak->Resultaten.Include(bLF);
    auto* r = new TLFTakResult();
    Maat(r->P1), Maat(r->Q1), Maat(r->S1), Maat(r->I1), Maat(r->P2), Maat(r->Q2), Maat(r->S2), Maat(r->I2);
    Maat(r->Belastinggraad), Maat(r->Pverlies), Maat(r->Qverlies), Maat(r->Berekend);
    for (int i = 1; i <= kStappen; ++i) {
      const auto s = static_cast<size_t>(i);
      const double p1 = -takP[t][s - 1];
      r->P1[s] = static_cast<float>(p1);
      r->P2[s] = static_cast<float>(-p1);
      r->I1[s] = r->I2[s] = unom != 0 ? static_cast<float>(std::abs(1000 / wortel3 * p1 / unom)) : 0.0f;
      // Without a nominal current the loading stays 0.
      r->Belastinggraad[s] = inom1 > 0 ? static_cast<float>(r->I1[s] / inom1 * 100) : 0.0f;
      r->Berekend[s] = true;
    }
    delete tak->LFResult;
    tak->LFResult = r;
  }
  return TDemoUitkomst::Geschreven;
}

}  // namespace wexa
