/*
 * Holds the rows of a collective dialog and applies the filled-in properties to many objects at
 * once. Rows are built with Voeg out of typed fields, Setup ties the dialog to a network, sheet,
 * undo list and fault list, and Toon puts the rows back to neutral. On OK the texts and numbers
 * are checked first; then Wandel goes through the objects in undo session 0, copying each target
 * before the caller's function changes it. A target that fails its check is put back from that
 * copy and its reason goes to the fault list. Cancelling the walk gives everything back.
 */
#include "core/windows/editors/collectief.h"

#include <algorithm>
#include <stdexcept>

#include "core/editing/selecteren.h"
#include "core/engineering/teksthulp.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/controle_netdata.h"
#include "core/typelib/controle_secundair.h"
#include "core/model/netwerk.h"
#include "core/model/numericedit.h"
#include "core/model/predicaten.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/editors/bewerkwandeling.h"
#include "core/windows/network/eigenschappen.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

// Null has two meanings: no valid entry is chosen (Index -1 or past the end), or the chosen entry
// carries no object, as "<Default>" does. A caller that must tell them apart looks at Index.
const void* TInvoer::GekozenObject() const {
  return Index >= 0 && Index < static_cast<int32_t>(Items.size()) ? Items[static_cast<size_t>(Index)].Object : nullptr;
}

// The services Wandel needs for branches. The casts are unchecked, so pass these only with a list
// that holds nothing but branches. Whoever calls Kopie owns the result and hands it to Vrij.
TObjectDiensten TakDiensten() {
  TObjectDiensten d;
  d.Kopie = [](TKardonObject& o) -> TKardonObject* {
    auto& t = static_cast<TTak&>(o);
    // Without the network: a scratch branch takes no number from it.
    TTak* kopie = CreateBranch(nullptr, GetBranchKindCode(&t), t.FirstKnoop, t.SecKnoop);
    // A kind that cannot be created gives a null copy; Wandel then skips both the check and the
    // restore for that object.
    if (kopie) CopyBranch(t, *kopie, false, false);
    return kopie;
  };
  d.Herstel = [](const TKardonObject& bron, TKardonObject& doel) {
    CopyBranch(static_cast<const TTak&>(bron), static_cast<TTak&>(doel), false, false);
  };
  d.Vrij = [](TKardonObject* o) { FreeBranch(static_cast<TTak*>(o)); };
  d.Controle = [](TKardonObject& o, std::string& m) { return CheckBranch(static_cast<TTak*>(&o), m, false, false); };
  return d;
}

TObjectDiensten ElementDiensten() {
  TObjectDiensten d;
  d.Kopie = [](TKardonObject& o) -> TKardonObject* {
    auto& e = static_cast<TElement&>(o);
    TElement* kopie = CreateElement(GetElementKindCode(&e), e.Knooppunt);
    if (kopie) CopyElement(e, *kopie, false, false);
    return kopie;
  };
  d.Herstel = [](const TKardonObject& bron, TKardonObject& doel) {
    CopyElement(static_cast<const TElement&>(bron), static_cast<TElement&>(doel), false, false);
  };
  d.Vrij = [](TKardonObject* o) { FreeElement(static_cast<TElement*>(o)); };
  d.Controle = [](TKardonObject& o, std::string& m) {
    return CheckElement(static_cast<TElement*>(&o), m, false, false);
  };
  return d;
}

TObjectDiensten SecundairDiensten() {
  TObjectDiensten d;
  d.Kopie = [](TKardonObject& o) -> TKardonObject* {
    auto& s = static_cast<TSecundair&>(o);
    TSecundair* kopie = CreateSecondary(nullptr, GetSecondaryKindCode(&s), nullptr, 0);
    if (kopie) CopySecondary(s, *kopie, false, false);
    return kopie;
  };
  d.Herstel = [](const TKardonObject& bron, TKardonObject& doel) {
    CopySecondary(static_cast<const TSecundair&>(bron), static_cast<TSecundair&>(doel), false, false);
  };
  d.Vrij = [](TKardonObject* o) { FreeSecondary(static_cast<TSecundair*>(o)); };
  d.Controle = [](TKardonObject& o, std::string& m) {
    return CheckSecondary(static_cast<TSecundair*>(&o), m, false, false);
  };
  return d;
}

// Points into the object itself, so a write through it changes the object. The kind code decides
// the cast; a kind without particulars gives null, which the caller has to test.
TStringList* ObjectBijzonderheden(TKardonObject& o) {
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt: return &static_cast<TKnooppunt&>(o).Bijzonderheden;
    case okTak: return &static_cast<TTak&>(o).Bijzonderheden;
    case okDwTrafo: return &static_cast<TDwTrafo&>(o).Bijzonderheden;
    case okElement: return &static_cast<TElement&>(o).Bijzonderheden;
    case okSecundair: return &static_cast<TSecundair&>(o).Bijzonderheden;
    case okKader: return &static_cast<TKader&>(o).Bijzonderheden;
    default: return nullptr;
  }
}

// Works as ObjectBijzonderheden does, but a frame (okKader) gives null here although it has
// particulars.
std::string* ObjectNotitie(TKardonObject& o) {
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt: return &static_cast<TKnooppunt&>(o).Notitie;
    case okTak: return &static_cast<TTak&>(o).Notitie;
    case okDwTrafo: return &static_cast<TDwTrafo&>(o).Notitie;
    case okElement: return &static_cast<TElement&>(o).Notitie;
    case okSecundair: return &static_cast<TSecundair&>(o).Notitie;
    default: return nullptr;
  }
}

// The entries hold pointers to the growths, not copies, so the list must not outlive them.
// Built-in names are translated; names from the network are shown as stored, and deleted growths
// are left out.
std::vector<TKeuzeItem> GroeiKeuzes(const TNetwerk& network, bool metDefault) {
  std::vector<TKeuzeItem> items;
  // The order of these numbers is the order on screen, whatever order the built-in list has. A
  // built-in growth whose number is missing here is not offered, and a number without a growth
  // adds nothing.
  for (const int32_t nr : {-5, -4, -3, -2, -15, -1, 0})
    for (const TGroei* g : BuiltInLoadGrowths())
      if (g->Nr == nr) items.push_back({Vertaal(g->Naam), g});
  if (metDefault) items.push_back({"<Default>"});
  for (const TGroei* g : network.GroeiLijst)
    if (!g->Deleted) items.push_back({g->Naam, g});
  return items;
}

std::vector<TKeuzeItem> PatroonKeuzes(const TNetwerk& network, bool metDefault, bool gesorteerd) {
  std::vector<TKeuzeItem> items;
  if (metDefault) items.push_back({"<Default>"});
  // Sorting starts here, so that "<Default>" stays on top; the built-in pattern is sorted in among
  // those of the network.
  const size_t begin = items.size();
  if (const TPatroon* d = DefaultLoadPattern()) items.push_back({Vertaal(d->Naam), d});
  for (const TPatroon* p : network.PatroonLijst)
    if (!p->Deleted) items.push_back({p->Naam, p});
  // The comparison is by character code, not by language: "Zomer" comes before "avond".
  if (gesorteerd)
    std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(begin), items.end(),
                     [](const TKeuzeItem& a, const TKeuzeItem& b) { return a.Tekst < b.Tekst; });
  return items;
}

// The first match counts. Searching for null finds the first entry without an object, so with
// metDefault on a pattern list that is position 0, the "<Default>" entry. The -1 for not found is
// also the Index for nothing chosen.
int32_t PositieVan(const std::vector<TKeuzeItem>& items, const void* object) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Object == object) return static_cast<int32_t>(i);
  return -1;
}

// Must run before Wandel, which uses network_ and undo_ without a test. Only pointers are kept, so
// all that is passed has to live as long as the dialog works with it. The fault list may be null:
// reasons for refusals are then dropped.
void TCollectiefDialoog::Setup(TNetwerk& network, TSheet* sheet, int32_t selecteerMode, TUndoList& undo,
                               TStringList* fouten) {
  network_ = &network;
  sheet_ = sheet;
  selecteerMode_ = selecteerMode;
  undo_ = &undo;
  fouten_ = fouten;
  if (fouten_) fouten_->Clear();
}

void TCollectiefDialoog::Toon() {
  AlleBladen = false;
  FoutRij = FoutVeld = -1;
  for (int32_t i = 0; i < static_cast<int32_t>(rijen_.size()); ++i) {
    TEigenschap& r = rijen_[static_cast<size_t>(i)];
    // The lock goes off before Vink is called, because Vink ignores a locked row. A lock that an
    // earlier row's BijWijziging put on this row is lifted here as well.
    r.VinkjeVergrendeld = false;
    for (TInvoer& v : r.Velden) v.Vergrendeld = false;
    if (r.HeeftVinkje) {
      Vink(i, false);
    } else {
      // A row without a box (a choice that ticks others) starts at its neutral entry too.
      Neutraal(r);
      // Vink returns at once for a row without a box, so its follow-up is run here directly.
      NaWijziging(i);
    }
  }
}

// The reference points into rijen_ and is no longer valid once Voeg adds a row. An unknown id
// throws, through Index.
TEigenschap& TCollectiefDialoog::Rij(const std::string& id) { return rijen_.at(static_cast<size_t>(Index(id))); }

// Gives the first row with this id, so a second row with the same id cannot be reached by name.
int32_t TCollectiefDialoog::Index(const std::string& id) const {
  for (size_t i = 0; i < rijen_.size(); ++i)
    if (rijen_[i].Id == id) return static_cast<int32_t>(i);
  throw std::out_of_range("Geen eigenschap " + id);
}

int32_t TCollectiefDialoog::Pagina(const std::string& caption, int32_t ouder, int32_t groep) {
  paginas_.push_back({caption, ouder, groep, true});
  return static_cast<int32_t>(paginas_.size()) - 1;
}

// Number fields are noted in getallen_ for the range check, as positions rather than pointers
// because rijen_ may move when it grows. A first row with a text, a real and a whole number adds
// (0,1) and (0,2). The row starts neutral, without BijWijziging being run.
int32_t TCollectiefDialoog::Voeg(const std::string& id, int32_t pagina, std::vector<TInvoer> velden) {
  TEigenschap r;
  r.Id = id;
  r.Pagina = pagina;
  r.Velden = std::move(velden);
  const int32_t index = static_cast<int32_t>(rijen_.size());
  for (size_t v = 0; v < r.Velden.size(); ++v)
    if (r.Velden[v].Soort == TInvoerSoort::Getal || r.Velden[v].Soort == TInvoerSoort::Geheel)
      getallen_.emplace_back(index, static_cast<int32_t>(v));
  Neutraal(r);
  rijen_.push_back(std::move(r));
  return index;
}

int32_t TCollectiefDialoog::VoegVinkje(const std::string& id, int32_t pagina, const std::string& tekst) {
  const int32_t i = Voeg(id, pagina, {});
  rijen_.back().Tekst = tekst;
  return i;
}

TInvoer TCollectiefDialoog::Vinkveld(const std::string& tekst) {
  TInvoer v;
  v.Soort = TInvoerSoort::Vink;
  v.VinkTekst = tekst;
  return v;
}

TInvoer TCollectiefDialoog::Tekstveld(const std::string& label, int32_t maxLengte) {
  TInvoer v;
  v.Soort = TInvoerSoort::Tekst;
  v.Label = label;
  v.MaxLengte = maxLengte;
  return v;
}

// The neutral value has to lie within min and max: GetallenGeldig tests rows that are not ticked
// too, so a neutral value outside them would block every OK. The speaking name is given
// untranslated and is translated when a fault is reported.
TInvoer TCollectiefDialoog::Getalveld(const std::string& label, const std::string& spreekNaam, double min, double max,
                                   double neutraal, const std::string& eenheid) {
  TInvoer v;
  v.Soort = TInvoerSoort::Getal;
  v.Label = label;
  v.SpreekNaam = spreekNaam;
  v.Min = min;
  v.Max = max;
  v.Neutraal = v.Waarde = neutraal;
  v.Eenheid = eenheid;
  return v;
}

// The limits and the value travel as doubles, which hold every 32-bit whole number exactly, so
// casting them back loses nothing.
TInvoer TCollectiefDialoog::Geheelveld(const std::string& label, const std::string& spreekNaam, int32_t min, int32_t max,
                                    int32_t neutraal, const std::string& eenheid) {
  TInvoer v = Getalveld(label, spreekNaam, min, max, neutraal, eenheid);
  v.Soort = TInvoerSoort::Geheel;
  return v;
}

TInvoer TCollectiefDialoog::Keuzeveld(const std::string& label, std::vector<TKeuzeItem> items, int32_t neutraal) {
  TInvoer v;
  v.Soort = TInvoerSoort::Keuze;
  v.Label = label;
  v.Items = std::move(items);
  v.Index = v.NeutraalIndex = neutraal;
  return v;
}

// Entry 0 means absent and entry 1 present; code reading the Index depends on this order.
TInvoer TCollectiefDialoog::Aanwezigveld(const std::string& label) {
  TInvoer v = Keuzeveld(label, {{Vertaal("Niet aanwezig")}, {Vertaal("Wel aanwezig")}});
  v.Soort = TInvoerSoort::Radio;
  return v;
}

TInvoer TCollectiefDialoog::Kleurveld(const std::string& label) {
  TInvoer v;
  v.Soort = TInvoerSoort::Kleur;
  v.Label = label;
  return v;
}

// Sets the values without running BijWijziging; the callers do that where it is needed.
void TCollectiefDialoog::Neutraal(TEigenschap& r) {
  for (TInvoer& v : r.Velden) {
    switch (v.Soort) {
      case TInvoerSoort::Vink: v.Aan = v.NeutraalAan; break;
      case TInvoerSoort::Tekst: v.Tekst.clear(); break;
      case TInvoerSoort::Getal:
      case TInvoerSoort::Geheel: v.Waarde = v.Neutraal; break;
      case TInvoerSoort::Keuze:
      case TInvoerSoort::Radio:
        // A choice with Terugzetten off keeps its entry when the row is unticked.
        if (v.Terugzetten) v.Index = v.NeutraalIndex;
        break;
      case TInvoerSoort::Kleur: v.Kleur = v.NeutraalKleur; break;
      case TInvoerSoort::Uitleg: break;
    }
  }
}

void TCollectiefDialoog::NaWijziging(int32_t rij) {
  // The function runs from inside its own row, so it must not add rows: rijen_ could move while it
  // is running. The setters call it even when the value stays the same, so two rows that set each
  // other would go round without end unless one of them stops.
  if (const auto& f = rijen_.at(static_cast<size_t>(rij)).BijWijziging) f();
}

// A locked row is left alone here for the program as well, so to tick and lock a row, tick it
// first. Unticking resets the fields and runs the follow-up even if the box was already off, which
// Toon relies on; ticking leaves the values as they are.
void TCollectiefDialoog::Vink(int32_t rij, bool aan) {
  TEigenschap& r = rijen_.at(static_cast<size_t>(rij));
  if (r.VinkjeVergrendeld || !r.HeeftVinkje) return;
  r.Aangevinkt = aan;
  if (!aan) Neutraal(r);
  NaWijziging(rij);
}

void TCollectiefDialoog::ZetAan(int32_t rij, int32_t veld, bool aan) {
  Veld(rij, veld).Aan = aan;
  NaWijziging(rij);
}

void TCollectiefDialoog::ZetTekst(int32_t rij, int32_t veld, const std::string& tekst) {
  Veld(rij, veld).Tekst = tekst;
  NaWijziging(rij);
}

// The value is stored as given; one outside the limits stays in the field until GetallenGeldig
// refuses it.
void TCollectiefDialoog::ZetGetal(int32_t rij, int32_t veld, double waarde) {
  Veld(rij, veld).Waarde = waarde;
  NaWijziging(rij);
}

// An index outside the list becomes -1, none: with two entries, 2 gives -1.
void TCollectiefDialoog::Kies(int32_t rij, int32_t veld, int32_t index) {
  TInvoer& v = Veld(rij, veld);
  v.Index = index >= 0 && index < static_cast<int32_t>(v.Items.size()) ? index : -1;
  NaWijziging(rij);
}

void TCollectiefDialoog::ZetKleur(int32_t rij, int32_t veld, uint32_t kleur) {
  Veld(rij, veld).Kleur = kleur;
  NaWijziging(rij);
}

// Serves the first field of the row that has Bladeren set and then stops. Cancelling the file
// dialog keeps the old text. A path with a character the code page lacks is accepted here and
// refused later by GetallenGeldig if the row is active.
void TCollectiefDialoog::Bladeren(int32_t rij) {
  TEigenschap& r = rijen_.at(static_cast<size_t>(rij));
  for (TInvoer& v : r.Velden) {
    if (!v.Bladeren) continue;
    TFileChoice keuze;
    keuze.Title = Vertaal("Selecteer bestand");
    keuze.FileName = v.Tekst;
    std::vector<std::string> gekozen;
    if (UI().ChooseOpenFile(keuze, gekozen) && !gekozen.empty()) v.Tekst = gekozen.front();
    return;
  }
}

// Stops at the first fault, shows it and leaves its place in FoutRij and FoutVeld; both are -1
// when all is good. Nothing is written to an object here, so a refusal needs no undoing.
bool TCollectiefDialoog::GetallenGeldig() {
  FoutRij = FoutVeld = -1;
  // A text goes onto every object as typed: one that a save would change is refused first.
  for (size_t r = 0; r < rijen_.size(); ++r) {
    if (!rijen_[r].Actief()) continue;
    for (size_t v = 0; v < rijen_[r].Velden.size(); ++v) {
      const TInvoer& t = rijen_[r].Velden[v];
      if (t.Soort != TInvoerSoort::Tekst) continue;
      const std::string teken = FirstCharacterNotInCp1252(t.Tekst);
      if (teken.empty()) continue;
      FoutRij = static_cast<int32_t>(r);
      FoutVeld = static_cast<int32_t>(v);
      // A field without a label is named by the id of its row.
      UI().MessageDlg(CodetabelMelding(t.Label.empty() ? rijen_[r].Id : t.Label, teken), TMsgDlgType::mtError,
                      mbCancel);
      return false;
    }
  }
  // Goes by the order of getallen_, which decides which of several bad numbers is reported, and
  // does not look at whether the row is ticked.
  for (const auto& [rij, veld] : getallen_) {
    const TInvoer& v = V(rij, veld);
    // The limits themselves are allowed: with 0 to 100, 100 passes, 100.5 is TooLarge and -1 is
    // TooSmall. Unchanged stands here for within the limits, not for untouched by the user.
    const TEditStatus status = v.Waarde < v.Min   ? TEditStatus::TooSmall
                               : v.Waarde > v.Max ? TEditStatus::TooLarge
                                                  : TEditStatus::Unchanged;
    if (status == TEditStatus::Unchanged) continue;
    std::string melding;
    if (v.Soort == TInvoerSoort::Geheel) {
      const TLongIntEditState s{static_cast<int32_t>(v.Waarde), static_cast<int32_t>(v.Min),
                                static_cast<int32_t>(v.Max), v.SpreekNaam};
      melding = LongIntEditErrorText(Vertaal(v.SpreekNaam), status, s);
    } else {
      melding = DoubleEditErrorText(Vertaal(v.SpreekNaam), status, {v.Waarde, v.Min, v.Max, v.SpreekNaam});
    }
    FoutRij = rij;
    FoutVeld = veld;
    UI().MessageDlg(melding, TMsgDlgType::mtError, mbCancel);
    return false;
  }
  return true;
}

// Looks at ticked rows only and reports the first fault. It does not reset FoutRij and FoutVeld
// when all is good, so call it after GetallenGeldig, which does.
bool TCollectiefDialoog::TekstenZonderQuote(std::initializer_list<std::pair<int32_t, const char*>> rijen) {
  for (const auto& [rij, label] : rijen) {
    if (!Aan(rij) || V(rij).Tekst.find('\'') == std::string::npos) continue;
    UI().MessageDlg(QuoteMelding(label), TMsgDlgType::mtError, mbCancel);
    FoutRij = rij;
    FoutVeld = 0;
    return false;
  }
  return true;
}

// Wandel asks this for each object when its turn comes, so a selection changed earlier in the walk
// counts.
bool TCollectiefDialoog::IsDoel(const TKardonObject* o) const {
  return o->Selected && (AlleBladen ? TestObjectPredicate(o, sheet_, 7) : TestObjectPredicate(o, sheet_, 8));
}

// True means the walk reached its end, even if objects were refused; false means the user
// cancelled and all is as before. When pasToe returns false the object is not restored but is
// taken out of the undo session, so pasToe must then have left it unchanged. Without a Kopie
// service there is no check or restore either.
bool TCollectiefDialoog::Wandel(const std::vector<TKardonObject*>& objecten, const TObjectDiensten& diensten,
                                const std::function<bool(TKardonObject&)>& pasToe) {
  // Must be made before the first object is deselected, because it remembers the selection for a
  // cancel.
  TBewerkWandeling wandeling(*network_, *undo_, static_cast<int32_t>(objecten.size()), Vertaal(caption_));
  for (TKardonObject* o : objecten) {
    if (!IsDoel(o)) {
      if (selecteerMode_ == 1) o->Selected = false;
    } else {
      // Both the undo record and the copy have to be taken before pasToe, while the object still
      // has its old values.
      AddObjectToUndoSession(*undo_, 0, *network_, o, nullptr);
      TKardonObject* kopie = diensten.Kopie ? diensten.Kopie(*o) : nullptr;
      // A reason left over from the previous object would refuse this one too.
      weigering_.clear();
      bool gehouden = pasToe(*o);
      if (gehouden && kopie) {
        std::string melding = weigering_;
        // A reason already in weigering_ refuses the object without running the check; otherwise
        // the check supplies the text.
        if (melding.empty() && diensten.Controle(*o, melding)) {
          const std::string* naam = ObjectNaam(*o);
          const std::string* oud = ObjectNaam(*kopie);
          // The copy still has the old name, so the revision time moves only when the name really
          // changed. Either pointer can be null, and then there is nothing to compare.
          if (naam && oud && *naam != *oud) o->Revision = Now();
        } else {
          diensten.Herstel(*kopie, *o);
          if (fouten_) fouten_->Add(melding);
          gehouden = false;
        }
      }
      // Freed only now, since the name comparison and the restore both read from it.
      if (kopie) diensten.Vrij(kopie);
      if (!gehouden) {
        // A refused object loses its selection if it passes this visibility test, and leaves the
        // undo session, so that undo covers the objects that were kept.
        if (TestObjectVisibility(o, sheet_, selecteerMode_)) o->Selected = false;
        RemoveObjectFromUndoSession(*undo_, 0, o);
      }
    }
    if (!wandeling.Stap()) {
      // Stap has already put back the objects and the selection; the reasons gathered so far
      // concern changes that no longer exist.
      if (fouten_) fouten_->Clear();
      return false;
    }
  }
  return true;
}

// Replaces the order in which numbers are checked: with {2, 0} a bad number in row 2 is reported
// before one in row 0. Rows left out are no longer checked, so name each row with number fields,
// after the rows have been added.
void TCollectiefDialoog::GetalVolgorde(const std::vector<int32_t>& rijen) {
  getallen_.clear();
  for (const int32_t r : rijen)
    for (size_t v = 0; v < R(r).Velden.size(); ++v)
      if (R(r).Velden[v].Soort == TInvoerSoort::Getal || R(r).Velden[v].Soort == TInvoerSoort::Geheel)
        getallen_.emplace_back(r, static_cast<int32_t>(v));
}

// Mode 1 deselects in the whole network, any other mode on the dialog's sheet alone.
void TCollectiefDialoog::DeselecteerSoorten(std::initializer_list<uint8_t> soorten) {
  for (const uint8_t s : soorten) {
    if (selecteerMode_ == 1) DeselectAllObjectsOfKind(s, *network_);
    else DeselectObjectsOfKindOnSheet(s, *network_, sheet_);
  }
}

// Joins the two fields into one line: "Kleur" and "rood" give "Kleur=rood". An unticked row leaves
// the list alone and returns false.
bool TCollectiefDialoog::Bijzonderheid(int32_t rij, TStringList& bijzonderheden) const {
  if (!Aan(rij)) return false;
  SetRemarkLine(bijzonderheden, V(rij, 0).Tekst + "=" + V(rij, 1).Tekst);
  return true;
}

// Bijzonderheid reads field 0 as the part before the "=" and field 1 as the part after it, so keep
// this order. Browsing is set on the value, so a chosen file name lands there.
int32_t TCollectiefDialoog::BijzonderheidRij(int32_t pagina) {
  TInvoer waarde = Tekstveld("Waarde");
  waarde.Bladeren = true;
  return Voeg("Bijzonderheid", pagina, {Tekstveld("Kenmerk"), waarde});
}

}  // namespace wexa
