// Undo and redo sessions of a network window.
//
// Every command that changes a network records, before it changes anything, one undo
// session: the kind of edit, its caption, and the state of each object it is about to
// change. The window owns two lists of sessions, UndoSessions and RedoSessions, newest
// session at position 0; they live in memory only.
//
// The protocol every command follows:
//   1. BeginUndoSession(UndoSessions, kind, caption, network, focus, info) before changing
//      anything (focus: the one object edited, nil for an edit of many objects; info: for
//      a presentation its owning drawn object).
//   2. AddObjectToUndoSession(UndoSessions, 0, network, object, info) before changing each
//      further object; the first recorded state of an object wins. Objects the edit
//      creates are offered too (after they exist).
//   3. RemoveObjectFromUndoSession(UndoSessions, 0, object) for an offered object that
//      turned out unchanged.
//   4. DropUndoSession(UndoSessions, 0) when the command was cancelled or changed nothing.
//   5. ClearUndoList(RedoSessions) once the change is made: a new edit discards what could
//      be redone.
// A routine that records undo for a caller who wants no record gives it a list of its own
// and drops the session afterwards.
//
// Undo and redo never replace or free a live object: saved state is copied back into the
// live objects, so references between objects stay valid. An object an edit created is
// taken out of the network by undo and kept by the redo session until redo puts the very
// same object back, or the redo list is cleared and frees it.
//
// User-interface thread only. A position outside a list throws std::out_of_range; an
// object of a class its kind does not admit throws std::bad_cast.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/kardonobject.h"
#include "platform/stringlist.h"

namespace wexa {

// The kinds of edit; they decide how a session records and restores.
enum TUndoAction : uint8_t {
  uaNieuwObject,                // objects the edit creates
  uaNieuwPresentatie,           // presentations added to existing drawn objects
  uaNieuwRailsysteem,           // a new rail system and the nodes joined to it
  uaVerwijderPresentatie,       // presentations marked deleted
  uaVerwijderSheet,             // a sheet marked deleted
  uaVerwijderGedrag,            // load behaviours marked deleted
  uaVerwijderGroei,             // load growths marked deleted
  uaVerwijderPatroon,           // load patterns marked deleted
  uaVerwijderSelectie,          // stored selections marked deleted
  uaVerwijderRailsysteem,       // a rail system marked deleted
  uaVerwijderMutueel,           // mutual couplings marked deleted
  uaVerwijderVariant,           // variants marked deleted
  uaVerwijderScenario,          // scenarios marked deleted
  uaVerwijderDynamischenCasus,  // dynamic cases marked deleted
  uaEditPickedPresentatie,      // every presentation picked when the session begins
  uaEditKardonObject,           // drawn objects whose data the edit changes
  uaUpdateTypen,                // drawn objects and load patterns whose types are updated
  uaNeemOverVariant,            // a variant and the objects it switches when taken over
  uaEditPresentatie,            // single presentations whose layout changes
  uaEditSheet,
  uaEditRailsysteem,            // a rail system's name and its nodes
  uaEditMutueel,
  uaEditGedrag,
  uaEditGroei,
  uaEditPatroon,
  uaEditVariant,
  uaEditScenario,
  uaEditDynamischenCasus,
  uaEditSelectie,
  uaEditEigenschappen,          // the network properties
  uaEditCommentaar,             // the network's comment lines
  uaEditHyperlinks,
  uaEditVariabelen,
  uaTrafoRegelingen,            // tap positions a load flow changed
  uaSplitsTak,                  // splitting a branch
  uaSplitsKnooppunt,            // splitting a node
  uaSplitsTrafoBel,             // a transformer load replaced by a transformer with a node
  uaVerschuifKnooppunt,         // drawn objects of which the branches are restored
  uaVoegUitKnooppunt,           // drawn objects of which nodes, branches, secondaries are restored
};
inline constexpr int UndoActionCount = 39;

// What an entry can name: a drawn object, a presentation, or one of the network's other
// objects. It converts from a pointer to any of them (and from nullptr).
enum class TUndoKind : uint8_t {
  Geen,
  KardonObject,
  Presentatie,
  Sheet,
  RailSysteem,
  Gedrag,
  Groei,
  Patroon,
  Selectie,
  Mutueel,
  Variant,
  Scenario,
  DynamischenCasus,
  Eigenschappen,
  Trapstand,  // only as a saved state
};

// One saved transformer tap position.
struct TTrapstand {
  int32_t Trapstand{};
};

class TUndoRef {
 public:
  TUndoRef() = default;
  TUndoRef(std::nullptr_t) {}  // NOLINT: implicit on purpose
  TUndoRef(TKardonObject* o) : TUndoRef(TUndoKind::KardonObject, o) {}  // NOLINT
  TUndoRef(TKardonObjectPresentatie* p) : TUndoRef(TUndoKind::Presentatie, p) {}  // NOLINT
  TUndoRef(TSheet* s) : TUndoRef(TUndoKind::Sheet, s) {}  // NOLINT
  TUndoRef(TRailSysteem* r) : TUndoRef(TUndoKind::RailSysteem, r) {}  // NOLINT
  TUndoRef(TGedrag* g) : TUndoRef(TUndoKind::Gedrag, g) {}  // NOLINT
  TUndoRef(TGroei* g) : TUndoRef(TUndoKind::Groei, g) {}  // NOLINT
  TUndoRef(TPatroon* p) : TUndoRef(TUndoKind::Patroon, p) {}  // NOLINT
  TUndoRef(TSelectie* s) : TUndoRef(TUndoKind::Selectie, s) {}  // NOLINT
  TUndoRef(TMutueel* m) : TUndoRef(TUndoKind::Mutueel, m) {}  // NOLINT
  TUndoRef(TVariant* v) : TUndoRef(TUndoKind::Variant, v) {}  // NOLINT
  TUndoRef(TScenario* s) : TUndoRef(TUndoKind::Scenario, s) {}  // NOLINT
  TUndoRef(TDynamischenCasus* d) : TUndoRef(TUndoKind::DynamischenCasus, d) {}  // NOLINT
  TUndoRef(TNetwerkEigenschappen* e) : TUndoRef(TUndoKind::Eigenschappen, e) {}  // NOLINT
  TUndoRef(TTrapstand* t) : TUndoRef(TUndoKind::Trapstand, t) {}  // NOLINT

  TUndoKind Kind() const { return kind_; }
  bool IsNil() const { return ptr_ == nullptr; }
  explicit operator bool() const { return ptr_ != nullptr; }
  const void* Address() const { return ptr_; }
  // The object when it is of that kind, else nullptr.
  TKardonObject* KardonObject() const { return As<TKardonObject>(TUndoKind::KardonObject); }
  TKardonObjectPresentatie* Presentatie() const { return As<TKardonObjectPresentatie>(TUndoKind::Presentatie); }
  template <class T>
  T* As(TUndoKind kind) const {
    return kind_ == kind ? static_cast<T*>(ptr_) : nullptr;
  }
  friend bool operator==(const TUndoRef& a, const TUndoRef& b) { return a.ptr_ == b.ptr_; }

 private:
  TUndoRef(TUndoKind kind, void* ptr) : kind_(ptr == nullptr ? TUndoKind::Geen : kind), ptr_(ptr) {}
  TUndoKind kind_ = TUndoKind::Geen;
  void* ptr_ = nullptr;
};

// A variant item, scenario item or dynamic-case event held by an entry while its object is
// out of the network; the entry owns the item until it is given back. Position is where it
// stood in its owner's list, so that it goes back to the same place.
struct TExtendedVariantItem {
  TVariant* Variant{};
  TVariantItem* VariantItem{};
  std::size_t Positie{};
};
struct TExtendedScenarioItem {
  TScenario* Scenario{};
  TScenarioItem* ScenarioItem{};
  std::size_t Positie{};
};
struct TExtendedDynamischenCasusItem {
  TDynamischenCasus* Casus{};
  TDynamischenGebeurtenis* Gebeurtenis{};
  std::size_t Positie{};
};

// Where an object stood in the lists it was taken out of (network list and node lists),
// so that putting it back restores the order a saved file shows. -1: not in that list.
struct TUndoListPositions {
  std::ptrdiff_t Netwerk = -1;  // KnoopLijst, TakLijst, DwTrafoLijst, SecundairLijst, ...
  std::ptrdiff_t Eind[3] = {-1, -1, -1};  // node lists of an element or of each branch end
};

// The recorded state of one object.
struct TUndoObject {
  TUndoObject() = default;
  TUndoObject(const TUndoObject&) = delete;
  TUndoObject& operator=(const TUndoObject&) = delete;
  ~TUndoObject();  // frees what the entry owns

  TUndoRef HetObject;    // the live object, not owned
  TUndoRef InfoObject;   // for a presentation its owner; not owned
  TUndoRef SavedObject;  // owned: a private copy, a TTrapstand, or HetObject itself while
                         // the entry keeps a created object out of the network
  bool HasSelecties = false;
  std::vector<TSelectie*> InSelecties;  // stored selections that held the object
  std::vector<std::size_t> SelectiePosities;  // its place in each of them
  std::vector<TExtendedVariantItem> InVarianten;        // items owned while held here
  std::vector<TExtendedScenarioItem> InScenarios;
  std::vector<TExtendedDynamischenCasusItem> InDynamischen;
  // Presentations a restore took off the live object because the state it went back to
  // had fewer; owned while held here, given back to the same object when the state with
  // them returns, so that everything naming them stays valid.
  std::vector<TKardonObjectPresentatie*> ExtraPresentaties;
  // Where the live object stood in its node lists at recording, and where a created object
  // stood in its lists when undo took it out.
  TUndoListPositions Posities;
};

// One recorded edit.
struct TUndoSession {
  std::string LaatsteActie;  // caption, already translated
  TUndoAction UndoAction = uaNieuwObject;
  TUndoRef FocusObject;  // not owned
  TUndoRef InfoObject;   // not owned
  std::vector<std::unique_ptr<TUndoObject>> UndoObjects;
  TStringList UndoStrings;  // comment, hyperlink or variable lines of those kinds
  // Undone and redone together with the next older session: one command that needed
  // sessions of several kinds (an import creating objects besides changing them) is taken
  // back as one step.
  bool MetOuder = false;
};

// Newest session at position 0.
using TUndoList = std::vector<std::unique_ptr<TUndoSession>>;

inline constexpr std::size_t MaxUndoSessions = 9;

// ---- Recording (the command's side) ----

// Frees the oldest session when the list holds nine or more, inserts a new session at
// position 0 and records the focus object the way the kind records objects.
void BeginUndoSession(TUndoList& list, TUndoAction action, const std::string& caption, TNetwerk& network,
                      TUndoRef focusObject, TUndoRef infoObject);
// Records object into the session at position index unless it already holds it.
void AddObjectToUndoSession(TUndoList& list, std::size_t index, TNetwerk& network, TUndoRef object,
                            TUndoRef infoObject);
// The entry of the session at position index naming object, searched from the last entry
// backwards; nullptr when none.
TUndoObject* FindUndoObject(TUndoList& list, std::size_t index, TUndoRef object);
// Takes the entry naming object out of the session and frees it; nothing when none.
void RemoveObjectFromUndoSession(TUndoList& list, std::size_t index, TUndoRef object);
// Takes the session at position index out of the list and frees it.
void DropUndoSession(TUndoList& list, std::size_t index);
// Joins the sessions above session to it (each to its older neighbour), so that undo and
// redo take them as one step with it: a command opens its session, what it calls may add
// sessions of other kinds above, and the command then joins them. Nothing when the list
// does not hold session.
void JoinUndoSessions(TUndoList& list, const TUndoSession* session);
// Frees every session, first to last.
void ClearUndoList(TUndoList& list);

// Adds the entries for one object (for some kinds a set of objects) as the session's kind
// records them. BeginUndoSession and AddObjectToUndoSession call it.
void RecordUndoObjects(TUndoSession& session, TNetwerk& network, TUndoRef object, TUndoRef infoObject);

// ---- Undo and redo (the window's side) ----

// Undoes the sessions at positions 0 to lastIndex of undoList, newest first; each one's
// mirror goes to position 0 of redoList. sheet (the active sheet or nil) and mode (0 the
// active sheet, 1 all sheets) decide which restored objects become selected; the caller
// clears the selection first. Sessions joined to their older neighbour (MetOuder) take that
// neighbour along, so lastIndex grows until a whole command is covered; the mirrors stay
// joined. Returns whether calculation results must be discarded. A negative lastIndex does
// nothing.
bool UndoLastSession(TUndoList& undoList, int32_t lastIndex, TNetwerk& network, const TSheet* sheet, int32_t mode,
                     TUndoList& redoList);
// The same from redoList, mirrors going into undoList.
bool RedoLastSession(TUndoList& redoList, int32_t lastIndex, TNetwerk& network, const TSheet* sheet, int32_t mode,
                     TUndoList& undoList);

// ---- Memberships ----

// Every stored selection of the network that holds object, in list order.
std::vector<TSelectie*> CollectSelectionMemberships(const TNetwerk& network, const TKardonObject* object);
// Object is removed from every stored selection.
void RemoveFromAllSelections(TNetwerk& network, const TKardonObject* object);

}  // namespace wexa
