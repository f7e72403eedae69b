// What the collective dialogs share: a dialog is a set of pages holding rows of properties,
// each row a tick box beside its controls (a check box, a text, a number, a choice from a
// list or a colour); a control is enabled only while its box is ticked and takes its neutral
// value when the box is cleared, so an unticked row never writes. OK validates the numbers,
// then one walk visits the objects of the dialog's kind in list order: a target (selected,
// drawn on the sheet or with "Op alle bladen" on any sheet) is recorded in undo session 0,
// copied to a scratch object, given the ticked properties that apply to it, checked, and on
// failure restored from the scratch copy with one line in the message list; an object left
// unchanged is deselected and its record dropped. The widgets of gui/editors show these rows.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/editing/undo.h"

namespace wexa {

class TStringList;

// Uitleg is no control: a text that explains the row.
enum class TInvoerSoort : uint8_t { Vink, Tekst, Getal, Geheel, Keuze, Radio, Kleur, Uitleg };

// One entry of a choice: its text and the object it stands for (a type, growth, pattern), or
// none for a fixed entry.
struct TKeuzeItem {
  std::string Tekst;
  const void* Object = nullptr;
  int32_t Soort = 0;  // what kind of object, where a list mixes kinds
};

// One control of a row.
struct TInvoer {
  TInvoerSoort Soort = TInvoerSoort::Vink;
  std::string Label;    // Dutch, shown before the control (may be empty)
  std::string Eenheid;  // shown after it
  std::string Hint;
  // Vink: the control's caption and state.
  std::string VinkTekst;
  bool Aan = false, NeutraalAan = false;
  // Tekst: the text, its maximum (0 none), suggestions of an editable list, a browse button.
  std::string Tekst;
  int32_t MaxLengte = 0;
  std::vector<std::string> Suggesties;
  bool Bladeren = false;
  // Getal and Geheel: the value, its neutral value and limits, its name in messages.
  double Waarde = 0, Neutraal = 0, Min = 0, Max = 0;
  std::string SpreekNaam;
  // Keuze and Radio: the entries, the chosen one (-1 none) and the neutral one; some lists
  // keep the user's last choice instead.
  std::vector<TKeuzeItem> Items;
  int32_t Index = -1, NeutraalIndex = -1;
  bool Terugzetten = true;
  // Kleur.
  uint32_t Kleur = 0, NeutraalKleur = 0;
  // Shown at all (one of two alternative lists), and its value locked by a choice elsewhere.
  bool Zichtbaar = true;
  bool Vergrendeld = false;

  const void* GekozenObject() const;
  bool Gekozen() const { return Index >= 0; }
};

// A link of a node's earthing that a row's check box opens and closes, where a page draws the
// node's conductors: between N and PE, or between PE and the earth.
enum class TGeleiderKoppeling : uint8_t { Geen, NPE, PEAarde };

// One property: a caption-less tick box before its controls.
struct TEigenschap {
  std::string Id;  // a stable name, for widgets and tests
  std::string Tekst;  // the box's own caption, for a row without controls ("Verwijderen")
  int32_t Pagina = 0;
  bool HeeftVinkje = true;  // a row without a box (a choice that ticks others) is always live
  bool Aangevinkt = false;
  bool VinkjeVergrendeld = false;  // ticked and locked by a choice elsewhere
  std::vector<TInvoer> Velden;
  // A row of one check box shown on the page's conductor drawing, at this link.
  TGeleiderKoppeling Koppeling = TGeleiderKoppeling::Geen;
  // Runs after the user changes a control of the row (a type choice that shows another list).
  std::function<void()> BijWijziging;

  bool Actief() const { return !HeeftVinkje || Aangevinkt; }
};

// A page; pages with a parent are the sub-pages of that page, and the top pages form one
// page control per group (in group order, top to bottom).
struct TPagina {
  std::string Caption;
  int32_t Ouder = -1;
  int32_t Groep = 0;
  bool Zichtbaar = true;
};

// The services of one object kind that the walk uses.
struct TObjectDiensten {
  // A scratch object of the kind holding a copy of the object; nil: the dialog needs none
  // (then nothing is checked either).
  std::function<TKardonObject*(TKardonObject&)> Kopie;
  std::function<void(const TKardonObject& bron, TKardonObject& doel)> Herstel;
  std::function<void(TKardonObject*)> Vrij;
  // The data check without repair; the message starts with the object's description.
  std::function<bool(TKardonObject&, std::string&)> Controle;
};

// The scratch copies and checks of branches, elements and secondary objects.
TObjectDiensten TakDiensten();
TObjectDiensten ElementDiensten();
TObjectDiensten SecundairDiensten();
// The growth and pattern lists of the collective dialogs: the seven built-in growths from 5 %
// a year down to "Geen" (with "<Default>" after them when asked), then the network's growths;
// the default pattern (after "<Default>" when asked), then the network's patterns; sorted by
// text when asked. The names of built-ins are shown translated.
std::vector<TKeuzeItem> GroeiKeuzes(const TNetwerk& network, bool metDefault);
std::vector<TKeuzeItem> PatroonKeuzes(const TNetwerk& network, bool metDefault, bool gesorteerd);
// The entries of a type list: the library's types in its order, each by its name.
template <class T>
std::vector<TKeuzeItem> BibliotheekKeuzes(const std::vector<T*>& lijst) {
  std::vector<TKeuzeItem> items;
  for (const T* t : lijst) items.push_back({t->Naam, t});
  return items;
}
// The object of the chosen entry, as the object it is.
template <class T>
T* GekozenAls(const TInvoer& v) {
  return const_cast<T*>(static_cast<const T*>(v.GekozenObject()));
}

// The position of an object in a list; -1 when it is not there.
int32_t PositieVan(const std::vector<TKeuzeItem>& items, const void* object);

// The particulars and the note of an object of any drawn kind; nil where the kind has none.
TStringList* ObjectBijzonderheden(TKardonObject& object);
std::string* ObjectNotitie(TKardonObject& object);

class TCollectiefDialoog {
 public:
  virtual ~TCollectiefDialoog() = default;

  // What the network window hands every collective dialog before it is shown.
  void Setup(TNetwerk& network, TSheet* sheet, int32_t selecteerMode, TUndoList& undo, TStringList* fouten);
  // The dialog as it opens: every box cleared and its controls reset, "Op alle bladen"
  // cleared, the lists filled and the pages of the selection's kinds shown.
  virtual void Toon();
  // OK: false leaves the dialog open (a bad number; a refused text) with nothing changed.
  virtual bool OK() = 0;

  const std::string& Caption() const { return caption_; }
  std::vector<TPagina>& Paginas() { return paginas_; }
  std::vector<TEigenschap>& Rijen() { return rijen_; }
  TEigenschap& Rij(const std::string& id);
  TEigenschap& Rij(int32_t index) { return rijen_.at(static_cast<size_t>(index)); }
  bool AlleBladen = false;

  // The user's changes, each followed by the rules they trigger.
  void Vink(int32_t rij, bool aan);
  void ZetAan(int32_t rij, int32_t veld, bool aan);
  void ZetTekst(int32_t rij, int32_t veld, const std::string& tekst);
  void ZetGetal(int32_t rij, int32_t veld, double waarde);
  void Kies(int32_t rij, int32_t veld, int32_t index);
  void ZetKleur(int32_t rij, int32_t veld, uint32_t kleur);
  // The browse button of a row: the chosen file's name into the row's browse text.
  void Bladeren(int32_t rij);
  // The same by the row's Id, for tests.
  void Vink(const std::string& id, bool aan = true) { Vink(Index(id), aan); }
  void ZetTekst(const std::string& id, const std::string& tekst, int32_t veld = 0) { ZetTekst(Index(id), veld, tekst); }
  void ZetGetal(const std::string& id, double waarde, int32_t veld = 0) { ZetGetal(Index(id), veld, waarde); }
  void Kies(const std::string& id, int32_t index, int32_t veld = 0) { Kies(Index(id), veld, index); }
  void ZetAan(const std::string& id, bool aan, int32_t veld = 0) { ZetAan(Index(id), veld, aan); }
  int32_t Index(const std::string& id) const;

  // The numbers in the order OK reads them; the first bad one is named by these.
  const std::vector<std::pair<int32_t, int32_t>>& Getallen() const { return getallen_; }
  int32_t FoutRij = -1, FoutVeld = -1;

 protected:
  explicit TCollectiefDialoog(std::string caption) : caption_(std::move(caption)) {}

  int32_t Pagina(const std::string& caption, int32_t ouder = -1, int32_t groep = 0);
  // A row on a page; its numbers join the validation order in the order they are added.
  int32_t Voeg(const std::string& id, int32_t pagina, std::vector<TInvoer> velden);
  // A row of a box alone, its caption beside it.
  int32_t VoegVinkje(const std::string& id, int32_t pagina, const std::string& tekst);
  static TInvoer Vinkveld(const std::string& tekst = {});
  static TInvoer Tekstveld(const std::string& label, int32_t maxLengte = 0);
  static TInvoer Getalveld(const std::string& label, const std::string& spreekNaam, double min, double max,
                         double neutraal, const std::string& eenheid = {});
  static TInvoer Geheelveld(const std::string& label, const std::string& spreekNaam, int32_t min, int32_t max,
                          int32_t neutraal, const std::string& eenheid = {});
  static TInvoer Keuzeveld(const std::string& label, std::vector<TKeuzeItem> items = {}, int32_t neutraal = -1);
  // "Niet aanwezig" and "Wel aanwezig", none chosen when reset.
  static TInvoer Aanwezigveld(const std::string& label);
  static TInvoer Kleurveld(const std::string& label);
  // Resets a row's controls to their neutral values.
  static void Neutraal(TEigenschap& rij);

  // The texts of the ticked rows held by the file's code page, and the numbers within their
  // limits; the first that is not says so (UI) and stays named.
  bool GetallenGeldig();
  // The texts of these ticked rows (row, caption), which a save writes between apostrophes,
  // without one; the first that holds one is refused with "<caption> bevat quote(s); " (UI)
  // and stays named.
  bool TekstenZonderQuote(std::initializer_list<std::pair<int32_t, const char*>> rijen);
  // Whether the object is a target of this OK.
  bool IsDoel(const TKardonObject* o) const;
  // The walk of OK over the dialog's objects in list order, with apply reporting whether it
  // wrote; a Cancel of a long walk gives everything back and answers false.
  bool Wandel(const std::vector<TKardonObject*>& objecten, const TObjectDiensten& diensten,
              const std::function<bool(TKardonObject&)>& pasToe);
  // Sets the order in which OK reads the numbers: the numbers of these rows, each row's in
  // field order.
  void GetalVolgorde(const std::vector<int32_t>& rijen);
  // An applier that refuses the object it works on says why here; the walk then restores
  // the object as a failed check would.
  mutable std::string weigering_;
  // Clears the selection of these object kinds, network-wide in selection mode 1.
  void DeselecteerSoorten(std::initializer_list<uint8_t> soorten);
  // The particulars row, when ticked, on these particulars; whether it wrote.
  bool Bijzonderheid(int32_t rij, TStringList& bijzonderheden) const;
  int32_t BijzonderheidRij(int32_t pagina);

  const TEigenschap& R(int32_t i) const { return rijen_.at(static_cast<size_t>(i)); }
  const TInvoer& V(int32_t rij, int32_t veld = 0) const { return R(rij).Velden.at(static_cast<size_t>(veld)); }
  TInvoer& Veld(int32_t rij, int32_t veld = 0) { return rijen_.at(static_cast<size_t>(rij)).Velden.at(static_cast<size_t>(veld)); }
  // A ticked row with an entry chosen in its first control.
  bool Keuze(int32_t rij) const { return R(rij).Actief() && V(rij).Gekozen(); }
  bool Aan(int32_t rij) const { return R(rij).Actief(); }

  TNetwerk* network_ = nullptr;
  TSheet* sheet_ = nullptr;
  int32_t selecteerMode_ = 0;
  TUndoList* undo_ = nullptr;
  TStringList* fouten_ = nullptr;

 private:
  void NaWijziging(int32_t rij);
  std::string caption_;
  std::vector<TPagina> paginas_;
  std::vector<TEigenschap> rijen_;
  std::vector<std::pair<int32_t, int32_t>> getallen_;
};

}  // namespace wexa
