/*
 * Builds the rows of a note table and of a characteristics table, and turns chosen rows, names,
 * values or a search text into a new selection or into deleted lines. Each row keeps a pointer to
 * its object and, for characteristics, the index of its line in Deel, so row numbers handed back
 * count in the table's present order. The class expects Setup, then FormShow, then the lists, then
 * Ok. The row list, Kenmerken and Waarden are filled from Kandidaten at first use and kept until
 * the next FormShow, so later changes to the objects do not show in them.
 */
#include "core/attributes/bijzonderheidselectie.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "core/editing/selecteren.h"
#include "core/engineering/teksthulp.h"
#include "core/model/alleobjecten.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace bijzonderheidselectie_detail {

// The note and name of the kinds that carry a note; nullptr for the others.
const std::string* Notitie(const TKardonObject* o) {
  // The kind code decides the cast, so a code must match the object's real type. The pointer leads
  // into the object itself and holds no copy.
  switch (GetObjectKindCode(o)) {
    case okKnooppunt: return &static_cast<const TKnooppunt*>(o)->Notitie;
    case okElement: return &static_cast<const TElement*>(o)->Notitie;
    case okTak: return &static_cast<const TTak*>(o)->Notitie;
    case okDwTrafo: return &static_cast<const TDwTrafo*>(o)->Notitie;
    case okSecundair: return &static_cast<const TSecundair*>(o)->Notitie;
    default: return nullptr;
  }
}

// okKader has a name here but no note above: a frame can turn up among the characteristics, not
// among the notes. Other kinds give an empty name.
std::string Naam(const TKardonObject* o) {
  switch (GetObjectKindCode(o)) {
    case okKnooppunt: return static_cast<const TKnooppunt*>(o)->Naam;
    case okElement: return static_cast<const TElement*>(o)->Naam;
    case okTak: return static_cast<const TTak*>(o)->Naam;
    case okDwTrafo: return static_cast<const TDwTrafo*>(o)->Naam;
    case okSecundair: return static_cast<const TSecundair*>(o)->Naam;
    case okKader: return static_cast<const TKader*>(o)->Naam;
    default: return {};
  }
}

// Line breaks (CR LF, or a lone CR or LF) as one blank each.
std::string OpEenRegel(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' || s[i] == '\n') {
      // Skips the LF of a CR LF pair, so "a\r\nb" becomes "a b" with one blank, while "a\n\nb"
      // gets two.
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
      r += ' ';
    } else {
      r += s[i];
    }
  }
  return r;
}

// The spelling met first is the one kept: "Type" followed by "type" leaves just "Type". The list
// is searched from the start for each addition, so the cost grows with its length.
void VoegUniekToe(std::vector<std::string>& lijst, const std::string& s) {
  for (const std::string& t : lijst)
    if (SameTextIgnoringCase(t, s)) return;
  lijst.push_back(s);
}

void SorteerZonderHoofdletters(std::vector<std::string>& lijst) {
  std::stable_sort(lijst.begin(), lijst.end(),
                   [](const std::string& a, const std::string& b) { return CompareTextIgnoringCase(a, b) < 0; });
}

bool InLijst(const std::vector<std::string>& lijst, const std::string& s) {
  return std::any_of(lijst.begin(), lijst.end(), [&](const std::string& t) { return SameTextIgnoringCase(t, s); });
}

}  // namespace bijzonderheidselectie_detail

TSelectieTabel NotitieTabel(const TNetwerk& n, const TSheet* sheet, int32_t mode) {
  using namespace bijzonderheidselectie_detail;
  TSelectieTabel t;
  t.Kolommen = {Vertaal("Notitie"), Vertaal("Component"), Vertaal("Naam")};
  t.Breedtes = {600, 170, 170};
  auto neem = [&](TKardonObject* o) {
    const std::string* notitie = Notitie(o);
    // The null test must come first, as kinds without a note give nullptr.
    if (!notitie || notitie->empty() || !TestObjectVisibility(o, sheet, mode)) return;
    TSelectieRij r;
    r.Object = o;
    r.Cellen = {OpEenRegel(*notitie), GetObjectKindWordOf(o), Naam(o)};
    t.Rijen.push_back(std::move(r));
  };
  for (TKnooppunt* k : n.KnoopLijst) {
    neem(k);
    for (TElement* e : k->ElementLijst) neem(e);
  }
  for (TTak* b : n.TakLijst) neem(b);
  for (TDwTrafo* d : n.DwTrafoLijst) neem(d);
  for (TSecundair* s : n.SecundairLijst) neem(s);
  return t;
}

void SelecteerNotities(TNetwerk& n, const TSheet* sheet, int32_t mode, const TSelectieTabel& t,
                       const std::vector<int32_t>& rijen) {
  // Clears first, so an empty choice leaves nothing selected in scope. Row numbers outside the
  // table, such as -1, are skipped below.
  DeselectObjects(n, sheet, mode);
  for (int32_t r : rijen)
    if (r >= 0 && static_cast<size_t>(r) < t.Rijen.size())
      static_cast<TKardonObject*>(t.Rijen[static_cast<size_t>(r)].Object)->Selected = true;
}

void TSelecteerBijzonderheden::Setup(TNetwerk* n, TSheet* sheet, int32_t modus, int32_t mode, TUndoList* undo) {
  netwerk_ = n;
  sheet_ = sheet;
  modus_ = modus;
  mode_ = modus == ModusVerwijderen ? 0 : mode;  // deleting works on the active sheet only
  undo_ = undo;
}

void TSelecteerBijzonderheden::FormShow() {
  // A fresh table also drops the sort order of the previous showing. The flags below must be reset
  // together with the lists, or an emptied list would still count as filled.
  lijst_ = {};
  lijst_.Kolommen = {Vertaal("Kenmerk"), Vertaal("Waarde"), Vertaal("Component"), Vertaal("Naam")};
  lijst_.Breedtes = {180, 400, 170, 170};
  lijstGevuld_ = kenmerkenGevuld_ = waardenGevuld_ = lijstBegonnen_ = false;
  lijstObjecten_.clear();
  lijstVolgende_ = 0;
  kenmerken_.clear();
  waarden_.clear();
}

std::string TSelecteerBijzonderheden::Caption() const {
  return Vertaal("Bijzonderheid") + " " + Vertaal(modus_ == ModusVerwijderen ? "verwijderen" : "selecteren");
}

// In delete mode the current selection narrows the scope, so the lists offer just what the
// selected objects hold.
bool TSelecteerBijzonderheden::In(const TKardonObject* o) const {
  return TestObjectVisibility(o, sheet_, mode_) && (modus_ != ModusVerwijderen || o->Selected);
}

std::vector<TKardonObject*> TSelecteerBijzonderheden::Kandidaten() const {
  std::vector<TKardonObject*> lijst;
  if (!netwerk_) return lijst;
  VoorElkObject(*netwerk_, [&](TKardonObject* o) {
    // Objects without a particulars list are left out here, which is why the users of this result
    // dereference GetObjectParticulars without a test.
    if (GetObjectParticulars(o) && In(o)) lijst.push_back(o);
  });
  return lijst;
}

const TSelectieTabel& TSelecteerBijzonderheden::Lijst() {
  // With the largest possible step one call takes in the remaining objects, so the body has
  // nothing to do.
  while (!VulLijstStap(std::numeric_limits<size_t>::max())) {
  }
  return lijst_;
}

bool TSelecteerBijzonderheden::VulLijstStap(size_t rijen) {
  using namespace bijzonderheidselectie_detail;
  if (lijstGevuld_) return true;
  TBusyScope bezig;
  // The candidates are gathered once, at the first step. Later steps continue in that same list of
  // pointers, so the objects must stay alive until the filling is done.
  if (!lijstBegonnen_) {
    lijstBegonnen_ = true;
    lijstObjecten_ = Kandidaten();
    lijstVolgende_ = 0;
  }
  // The target is the present row count plus rijen, held at the maximum when the sum would
  // overflow, as it does when Lijst asks for the maximum with rows already in.
  const size_t doel = rijen > std::numeric_limits<size_t>::max() - lijst_.Rijen.size()
                          ? std::numeric_limits<size_t>::max()
                          : lijst_.Rijen.size() + rijen;
  // An object's lines go in together, so the target can be passed: with 348 rows, target 350 and
  // an object of 5 lines, the step ends at 353.
  while (lijstVolgende_ < lijstObjecten_.size() && lijst_.Rijen.size() < doel) {
    TKardonObject* o = lijstObjecten_[lijstVolgende_++];
    const TStringList& regels = *GetObjectParticulars(o);
    for (int i = 0; i < regels.Count(); ++i) {
      const std::string& regel = regels[i];
      const size_t is = regel.find('=');
      TSelectieRij r;
      r.Object = o;
      r.Deel = i;  // the row's own line, so that deleting takes that one and no other
      // The split is at the first "=", so "a=b=c" gives "a" as Kenmerk. A line without "=" still
      // gets a row, with that cell empty, so that it can be chosen too.
      r.Cellen = {is == std::string::npos ? std::string() : regel.substr(0, is), GetTextAfterEquals(regel),
                  GetObjectKindWordOf(o), Naam(o)};
      lijst_.Rijen.push_back(std::move(r));
    }
  }
  if (lijstVolgende_ < lijstObjecten_.size()) return false;
  lijstGevuld_ = true;
  lijstObjecten_.clear();
  // Sorting waits for the last object. Until then the rows stand in order of filling, so row
  // numbers taken from a partial list may point elsewhere after this step.
  SorteerTabel(lijst_);
  return true;
}

void TSelecteerBijzonderheden::ColumnClick(int32_t kolom) {
  // The list is completed first, otherwise the last filling step would add rows behind an already
  // sorted part. Sorting moves rows, so row numbers from before the click no longer hold.
  Lijst();
  lijst_.Sort = KolomKlik(lijst_.Sort, kolom);
  SorteerTabel(lijst_);
}

const std::vector<std::string>& TSelecteerBijzonderheden::Kenmerken() {
  using namespace bijzonderheidselectie_detail;
  if (kenmerkenGevuld_) return kenmerken_;
  // Set apart from the contents, so that a network without names is not searched again at each
  // call.
  kenmerkenGevuld_ = true;
  for (TKardonObject* o : Kandidaten())
    for (const std::string& regel : GetObjectParticulars(o)->Lines()) {
      std::string naam, waarde;
      if (regel.find('=') == std::string::npos) continue;
      SplitCharacteristicLine(regel, naam, waarde);
      if (!naam.empty()) VoegUniekToe(kenmerken_, naam);
    }
  SorteerZonderHoofdletters(kenmerken_);
  return kenmerken_;
}

// Not kept between calls, since the result depends on the chosen name.
std::vector<std::string> TSelecteerBijzonderheden::KenmerkWaarden(const std::string& gekozen) const {
  using namespace bijzonderheidselectie_detail;
  std::vector<std::string> waarden;
  for (TKardonObject* o : Kandidaten())
    for (const std::string& regel : GetObjectParticulars(o)->Lines()) {
      std::string naam, waarde;
      if (regel.find('=') == std::string::npos) continue;
      SplitCharacteristicLine(regel, naam, waarde);
      // Case counts here, just as in Ok: with "Type" chosen, the line "type=5" adds no value and
      // is not matched there either.
      if (naam == gekozen) VoegUniekToe(waarden, waarde);
    }
  SorteerZonderHoofdletters(waarden);
  return waarden;
}

const std::vector<std::string>& TSelecteerBijzonderheden::Waarden() {
  using namespace bijzonderheidselectie_detail;
  if (waardenGevuld_) return waarden_;
  waardenGevuld_ = true;
  for (TKardonObject* o : Kandidaten())
    for (const std::string& regel : GetObjectParticulars(o)->Lines()) {
      std::string naam, waarde;
      if (regel.find('=') == std::string::npos) continue;
      SplitCharacteristicLine(regel, naam, waarde);
      // No test for empty, unlike with names: a line that has a name but an empty value makes the
      // empty value a choice of its own.
      VoegUniekToe(waarden_, waarde);
    }
  SorteerZonderHoofdletters(waarden_);
  return waarden_;
}

bool TSelecteerBijzonderheden::Ok(const TBijzonderheidKeuze& k) {
  using namespace bijzonderheidselectie_detail;
  if (!netwerk_) return false;
  TBusyScope bezig;
  TNetwerk& n = *netwerk_;
  TZoekOpties opties = k.Opties;
  opties.VraagtekenIsJoker = false;
  const TZoekPatroon patroon(k.Tekst, opties);
  // Whether a line meets one of the criteria of the pages other than "Lijst".
  auto voldoet = [&](const std::string& regel) {
    const bool metIs = regel.find('=') != std::string::npos;
    std::string naam, waarde;
    SplitCharacteristicLine(regel, naam, waarde);
    // Values and names from the lists are compared without regard to case, because the lists hold
    // one spelling for several. One criterion that fits is enough.
    if (metIs && !k.Waarden.empty() && InLijst(k.Waarden, waarde)) return true;
    // A name without checked values matches nothing on this page; the name alone counts through
    // Kenmerken.
    if (metIs && !k.Kenmerk.empty() && !k.KenmerkWaarden.empty() && naam == k.Kenmerk &&
        InLijst(k.KenmerkWaarden, waarde))
      return true;
    if (metIs && !k.Kenmerken.empty() && InLijst(k.Kenmerken, naam)) return true;
    // Lines without "=" can be met by the search text alone, as the tests above require metIs.
    return !k.Tekst.empty() && MatchCharacteristicLine(patroon, regel, k.InKenmerk, k.InWaarde);
  };
  // The rows chosen in "Lijst", by object: their line numbers.
  std::map<TKardonObject*, std::set<int32_t>> rijRegels;
  // Reads lijst_ as it stands and does not fill it, so numbers beyond the rows already in are
  // skipped. The set drops double rows and keeps the line numbers in ascending order.
  for (int32_t r : k.LijstRijen)
    if (r >= 0 && static_cast<size_t>(r) < lijst_.Rijen.size()) {
      const TSelectieRij& rij = lijst_.Rijen[static_cast<size_t>(r)];
      rijRegels[static_cast<TKardonObject*>(rij.Object)].insert(rij.Deel);
    }

  if (modus_ != ModusVerwijderen) {
    DeselectObjects(n, sheet_, mode_);
    // A chosen row selects its object without a new look at the scope; the criteria below do test
    // it.
    for (auto& [o, regels] : rijRegels) o->Selected = true;
    VoorElkObject(n, [&](TKardonObject* o) {
      const TStringList* regels = GetObjectParticulars(o);
      if (!regels || !TestObjectVisibility(o, sheet_, mode_)) return;
      for (const std::string& regel : regels->Lines())
        if (voldoet(regel)) {
          o->Selected = true;
          return;
        }
    });
    // False means here that no line was deleted, not that the selection failed.
    return false;
  }

  // Delete mode: the objects selected when OK was pressed, then the selection cleared.
  std::vector<TKardonObject*> objecten;
  VoorElkObject(n, [&](TKardonObject* o) {
    if (o->Selected && !IsObjectDeleted(o) && GetObjectParticulars(o)) objecten.push_back(o);
  });
  // This must follow the gathering above, since it clears the very Selected flags that the
  // gathering reads.
  DeselectObjects(n, sheet_, mode_);
  bool sessie = false, verwijderd = false;
  for (TKardonObject* o : objecten) {
    auto rij = rijRegels.find(o);
    const bool gekozen = rij != rijRegels.end();
    const bool inBereik = TestObjectVisibility(o, sheet_, mode_);
    // An object outside the active sheet goes on just for its chosen rows; the criteria are
    // applied to objects in scope.
    if (!gekozen && !inBereik) continue;
    TStringList& regels = *GetObjectParticulars(o);
    // Every line to go, numbered as they stand now, deleted from the last one back.
    std::set<int32_t> weg;
    if (gekozen) weg = rij->second;
    if (inBereik)
      for (int i = 0; i < regels.Count(); ++i)
        if (voldoet(regels[i])) weg.insert(i);
    if (gekozen) o->Selected = true;
    // Reached with nothing to delete just when no row was chosen and no line met a criterion; such
    // an object stays deselected.
    if (weg.empty()) continue;
    if (undo_) {
      if (!sessie)
        BeginUndoSession(*undo_, uaEditKardonObject, Vertaal("Verwijderen bijzonderheid"), n, nullptr, nullptr);
      sessie = true;
      // The object is handed to the session before its lines change. Without an undo list the
      // lines are deleted unrecorded.
      AddObjectToUndoSession(*undo_, 0, n, o, nullptr);
    }
    for (auto i = weg.rbegin(); i != weg.rend(); ++i)
      if (*i >= 0 && *i < regels.Count()) regels.Delete(*i);
    o->Selected = verwijderd = true;
  }
  return verwijderd;
}

}  // namespace wexa
