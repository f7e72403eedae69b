/*
 * Edits the attribute lists of report definitions without touching the definitions themselves:
 * lijst_ holds working copies, and soort_ says which list of the chosen copy is on show. While
 * shown, that list lives in regels_ and onbekend_; ShowReport fills them from the working copy and
 * StoreReport puts them back. So a change of definition or kind runs store, switch, show in that
 * order. Only OK carries the copies over to the user's definitions.
 */
#include "core/windows/main/rapporteditor.h"

#include <algorithm>

#include "core/attributes/rapportdefinities.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

// Built on the first call and kept, so the captions stay as they were made then. The editor keeps
// pointers into this list and compares them, so the list must not change afterwards.
const std::vector<TRapportSoort>& RapportSoorten() {
  static const std::vector<TRapportSoort> soorten = [] {
    auto woord = [](const std::string& w) { return LowerCaseCapitalizeFirstLetter(w); };
    return std::vector<TRapportSoort>{
        {1, aoKnooppunt, woord(GetNodeWord())},
        {11, aoLink, woord(GetBranchKindWord(6))},
        {12, aoKabel, woord(GetBranchKindWord(2))},
        {18, aoHoofdkabel, Vertaal("Hoofdkabel")},
        {14, aoSmoorspoel, woord(GetBranchKindWord(4))},
        {15, aoTrafo, woord(GetBranchKindWord(3))},
        {16, aoSpecialTrafo, woord(GetBranchKindWord(5))},
        {21, aoNetvoeding, woord(GetElementKindWord(1))},
        {22, aoSyngen, woord(GetElementKindWord(2))},
        {24, aoAsyngen, woord(GetElementKindWord(4))},
        {25, aoAsynmot, woord(GetElementKindWord(5))},
        {36, aoPV, GetElementKindWord(15)},
        {27, aoBelasting, woord(GetElementKindWord(7))},
        {29, aoCondensator, woord(GetElementKindWord(9))},
        {31, aoNulTrafo, woord(GetElementKindWord(11))},
        {33, aoAansluiting, woord(GetElementKindWord(13))},
        {35, aoAccu, woord(GetElementKindWord(14))},
        {43, aoGroei, woord(GetLoadGrowthWord())},
        {42, aoPatroon, woord(GetLoadPatternWord())},
        {51, aoLastschakelaar, woord(GetSecondaryKindWord(2))},
        {52, aoSmeltveiligheid, woord(GetSecondaryKindWord(3))},
        {53, aoVermogenschakelaar, woord(GetSecondaryKindWord(4))},
        {56, aoMeetveld, woord(GetSecondaryKindWord(1))},
        {61, aoTekst, woord(GetTextWord())},
        {62, aoKader, woord(GetFrameWord())},
    };
  }();
  return soorten;
}

namespace rapporteditor_detail {

const TRapportSoort* SoortVan(int32_t nummer) {
  for (const TRapportSoort& s : RapportSoorten())
    if (s.Nummer == nummer) return &s;
  return nullptr;
}

// "group.attribute", or the attribute alone at the top level.
std::string RegelTekst(const TAttribuutKnoop& k) { return k.Ouder ? k.Ouder->Tekst + "." + k.Tekst : k.Tekst; }

}  // namespace rapporteditor_detail

const TAttribuutBoom* TReportEditor::Boom() const { return soort_ ? &catalogus_.Boom(soort_->Lijst) : nullptr; }

// Dereferences the working copy, so callers check lijst_.Werk() first.
std::vector<int32_t>& TReportEditor::WerkLijst(TAttribuutObject soort) { return lijst_.Werk()->Lijst(soort); }

void TReportEditor::FormShow() {
  lijst_.FormShow(nullptr);
  soort_ = nullptr;
  regels_.clear();
  onbekend_.clear();
}

// Rewrites the whole list, shown rows first, then the unknown numbers: {101, 999, 103} with 999
// not in the catalogue comes back as {101, 103, 999}. Without a chosen definition or kind nothing
// is written.
void TReportEditor::StoreReport() {
  if (!lijst_.Werk() || !soort_) return;
  std::vector<int32_t>& l = WerkLijst(soort_->Lijst);
  l.clear();
  for (const TRegel& r : regels_) l.push_back(r.Beschrijving->Roepnummer);
  l.insert(l.end(), onbekend_.begin(), onbekend_.end());
}

void TReportEditor::ShowReport() {
  using namespace rapporteditor_detail;
  regels_.clear();
  onbekend_.clear();
  if (!lijst_.Werk() || !soort_) return;
  const TAttribuutBoom& boom = catalogus_.Boom(soort_->Lijst);
  for (int32_t nummer : WerkLijst(soort_->Lijst)) {
    const TAttribuutKnoop* k = FindTreeNodeByCode(boom, nummer);
    if (k) regels_.push_back({RegelTekst(*k), &k->Beschrijving});
    else onbekend_.push_back(nummer);
  }
}

// The store comes before Kies because StoreReport writes to whichever copy is chosen; after the
// switch the old rows would land in the new definition.
void TReportEditor::KiesDefinitie(int32_t index) {
  StoreReport();
  lijst_.Kies(index);
  ShowReport();
}

// A number outside RapportSoorten leaves no kind current, and ShowReport then leaves the list
// empty.
void TReportEditor::KiesSoort(int32_t nummer) {
  StoreReport();
  soort_ = rapporteditor_detail::SoortVan(nummer);
  ShowReport();
}

// Rows already present are not looked for, so an attribute can be listed twice. A group adds only
// those direct children that have no children themselves.
void TReportEditor::VoegToe(const std::vector<const TAttribuutKnoop*>& knopen) {
  using namespace rapporteditor_detail;
  if (!Bewerkbaar() || !soort_) return;
  const TAttribuutBoom& boom = catalogus_.Boom(soort_->Lijst);
  // In the order of the tree, whatever order they were chosen in.
  for (const TAttribuutKnoop* k : boom.NodesInOrder()) {
    if (std::find(knopen.begin(), knopen.end(), k) == knopen.end()) continue;
    if (k->Kinderen.empty()) {
      regels_.push_back({RegelTekst(*k), &k->Beschrijving});
    } else {
      for (const auto& kind : k->Kinderen)
        if (kind->Kinderen.empty()) regels_.push_back({k->Tekst + "." + kind->Tekst, &kind->Beschrijving});
    }
  }
}

// Indices outside the list match nothing. onbekend_ is left alone, so the unknown numbers survive.
void TReportEditor::Verwijder(const std::vector<int32_t>& gekozen) {
  if (!Bewerkbaar()) return;
  std::vector<TRegel> blijft;
  for (size_t i = 0; i < regels_.size(); ++i)
    if (std::find(gekozen.begin(), gekozen.end(), static_cast<int32_t>(i)) == gekozen.end()) blijft.push_back(regels_[i]);
  regels_ = std::move(blijft);
}

namespace rapporteditor_detail {

// Each chosen entry changes place with its neighbour in the direction of the move unless
// that neighbour is chosen too (a chosen block at the end stays where it is).
template <class T>
std::vector<int32_t> Schuif(std::vector<T>& lijst, const std::vector<int32_t>& gekozen, bool omhoog) {
  const int32_t n = static_cast<int32_t>(lijst.size());
  std::vector<bool> sel(lijst.size(), false);
  for (int32_t i : gekozen)
    if (i >= 0 && i < n) sel[static_cast<size_t>(i)] = true;
  // The mark moves along with the entry, so the next step sees the place just left as free.
  auto stap = [&](int32_t i, int32_t j) {
    if (sel[static_cast<size_t>(i)] && !sel[static_cast<size_t>(j)]) {
      std::swap(lijst[static_cast<size_t>(i)], lijst[static_cast<size_t>(j)]);
      sel[static_cast<size_t>(j)] = true;
      sel[static_cast<size_t>(i)] = false;
    }
  };
  // Starting at the end the entries move towards keeps a block together: with a b c d and 1, 2
  // chosen, up gives b c a d and returns 0, 1. Walked the other way, entry 2 would find 1 still
  // chosen and stay behind.
  if (omhoog)
    for (int32_t i = 1; i < n; ++i) stap(i, i - 1);
  else
    for (int32_t i = n - 2; i >= 0; --i) stap(i, i + 1);
  std::vector<int32_t> uit;
  for (int32_t i = 0; i < n; ++i)
    if (sel[static_cast<size_t>(i)]) uit.push_back(i);
  return uit;
}

}  // namespace rapporteditor_detail

std::vector<int32_t> TReportEditor::Omhoog(const std::vector<int32_t>& gekozen) {
  if (!Bewerkbaar()) return gekozen;
  return rapporteditor_detail::Schuif(regels_, gekozen, true);
}

std::vector<int32_t> TReportEditor::Omlaag(const std::vector<int32_t>& gekozen) {
  if (!Bewerkbaar()) return gekozen;
  return rapporteditor_detail::Schuif(regels_, gekozen, false);
}

void TReportEditor::Nieuw() {
  StoreReport();
  lijst_.Nieuw(Vertaal("Nieuw rapport"), nullptr);
  ShowReport();
}

// Stores first, so that the copy starts from what is on show.
void TReportEditor::Kopieer() {
  StoreReport();
  const TReport* bron = lijst_.Werk();
  if (!bron) return;
  lijst_.Nieuw(Vertaal("Kopie van") + " " + bron->Naam, bron);
  ShowReport();
}

// Nothing is stored first: the rows on show belong to the definition being removed.
void TReportEditor::VerwijderDefinitie() {
  lijst_.Verwijder();
  ShowReport();
}

// The current kind is judged by the rows on show, since its working list lags behind them until
// the next store.
bool TReportEditor::SoortGemarkeerd(int32_t nummer) const {
  const TRapportSoort* s = rapporteditor_detail::SoortVan(nummer);
  if (!s || !lijst_.Werk()) return false;
  if (soort_ == s) return !regels_.empty() || !onbekend_.empty();
  return !lijst_.Werk()->Lijst(s->Lijst).empty();
}

bool TReportEditor::AttribuutGemarkeerd(const TAttribuutBeschrijving* b) const {
  return std::any_of(regels_.begin(), regels_.end(), [b](const TRegel& r) { return r.Beschrijving == b; });
}

// Without the store, edits made since the last switch would be missing from the working copies.
void TReportEditor::OK() {
  StoreReport();
  lijst_.OK();
}

void TReportEditor::FormHide() {
  lijst_.FormHide();
  soort_ = nullptr;
  regels_.clear();
  onbekend_.clear();
}

}  // namespace wexa
