// The network window's commands that give unplaced objects a place: unplacing what sits at
// the origin, placing automatically, from another open network or one by one at the click
// point, and selecting the nodes from which neighbours can be placed. The routines that place
// are the editing layer's; this file adds what a command owes the user around them: one undo
// session of what really changed, the change code, the redraw, the selection, the report.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/editing/kiezers.h"
#include "core/editing/plaatsen.h"
#include "core/editing/plaatsenvolgens.h"
#include "core/editing/selecteren.h"
#include "core/editing/standaarden.h"
#include "core/editing/undo.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/tellen.h"
#include "core/windows/main/actiestaat.h"
#include "core/model/alleobjecten.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// What placing changes of an object: how many presentations it has, on which sheet, and
// whether each is placed.
struct TPlaatsStand {
  struct TRegel {
    const TSheet* Sheet;
    bool Unplaced, Deleted;
    friend bool operator==(const TRegel&, const TRegel&) = default;
  };
  std::vector<TRegel> Regels;
  friend bool operator==(const TPlaatsStand&, const TPlaatsStand&) = default;
};

TPlaatsStand StandVan(const TKardonObject& o) {
  TPlaatsStand s;
  for (const TKardonObjectPresentatie* p : o.Presentaties) s.Regels.push_back({p->Sheet, p->Unplaced, p->Deleted});
  return s;
}

bool HeeftOngeplaatst(const TKardonObject& o) {
  if (o.Presentaties.empty()) return true;
  return std::any_of(o.Presentaties.begin(), o.Presentaties.end(),
                     [](const TKardonObjectPresentatie* p) { return p->Unplaced; });
}

bool HeeftGeplaatst(const TKardonObject& o) {
  return std::any_of(o.Presentaties.begin(), o.Presentaties.end(),
                     [](const TKardonObjectPresentatie* p) { return !p->Unplaced && !p->Deleted; });
}

// One undo session of the objects a placing routine may change, recorded before it runs;
// with alleenGeplaatst, afterwards only those whose presentations were placed or unplaced
// stay in it, and a session of nothing is dropped, so that undo takes back exactly that.
class TPlaatsOpname {
 public:
  template <class Kandidaat>
  TPlaatsOpname(TNetwerkVenster& v, const std::string& caption, Kandidaat&& kandidaat, bool alleenGeplaatst = true)
      : v_(v), filter_(alleenGeplaatst) {
    TNetwerk& n = *v.Netwerk();
    BeginUndoSession(v.UndoSessions, uaEditKardonObject, Vertaal(caption), n, nullptr, nullptr);
    sessie_ = v.UndoSessions.front().get();
    VoorElkObject(n, [&](TKardonObject* o) {
      if (!kandidaat(*o)) return;
      RecordUndoObjects(*sessie_, n, o, nullptr);
      standen_.push_back(StandVan(*o));
    });
  }
  TPlaatsOpname(const TPlaatsOpname&) = delete;
  TPlaatsOpname& operator=(const TPlaatsOpname&) = delete;
  // A routine that throws keeps in the session what it changed before.
  ~TPlaatsOpname() {
    if (!klaar_) Af();
  }

  // Keeps what changed; true when anything did.
  bool Af() {
    klaar_ = true;
    auto& objecten = sessie_->UndoObjects;
    size_t i = 0;
    std::erase_if(objecten, [&](const std::unique_ptr<TUndoObject>& e) {
      const TKardonObject* o = e->HetObject.KardonObject();
      const bool zelfde = o != nullptr && StandVan(*o) == standen_.at(i);
      ++i;
      return filter_ && zelfde;
    });
    if (objecten.empty()) {
      DropUndoSession(v_.UndoSessions, 0);
      return false;
    }
    ClearUndoList(v_.RedoSessions);
    return true;
  }

 private:
  TNetwerkVenster& v_;
  TUndoSession* sessie_ = nullptr;
  std::vector<TPlaatsStand> standen_;
  bool filter_ = true;
  bool klaar_ = false;
};

// The kind word with a capital first letter and the rest in lower case, " plaatsen".
std::string KiesCaption(const std::string& soort) {
  std::string w = Vertaal(soort);
  for (size_t i = 0; i < w.size(); ++i)
    w[i] = static_cast<char>(i == 0 ? std::toupper(static_cast<unsigned char>(w[i]))
                                    : std::tolower(static_cast<unsigned char>(w[i])));
  return w + " " + Vertaal("plaatsen");
}

template <class T>
std::vector<TKardonObject*> Ongeplaatst(const std::vector<T*>& lijst) {
  std::vector<TKardonObject*> r;
  for (T* o : lijst)
    if (IsUnplaced(*o)) r.push_back(o);
  return r;
}

}  // namespace

void TNetwerkVenster::MeldOngeplaatst() {
  UI().MessageDlg(Caption() + " " + Vertaal("bevat") + " " + std::to_string(CountUnplacedObjects(*netwerk_)) + " " +
                      Vertaal("ongeplaatste objecten."),
                  TMsgDlgType::mtWarning, mbOK);
}

bool TNetwerkVenster::PlaatsenMag() const { return ActiveSheet != nullptr && !Rekent(); }

void TNetwerkVenster::PlaatsenAf(bool veranderd, uint8_t code, bool selectie) {
  if (veranderd) NetworkChanged(code);
  DrawNetwork();
  if (selectie) SelectedChanged(true, false);
}

void TNetwerkVenster::MImexOnplaatsNulNul() {
  if (!PlaatsenMag()) {
    Ververs();
    return;
  }
  TPlaatsOpname opname(*this, "Onplaatsen (0,0)", HeeftGeplaatst);
  UnplaceObjectsAtOrigin(*netwerk_);
  PlaatsenAf(opname.Af(), 8, false);
  MeldOngeplaatst();
  Ververs();
}

void TNetwerkVenster::MImexPlaatsOngeplaatstUitNetwerk(TNetwerk* ander) {
  if (!PlaatsenMag() || ander == nullptr || ander == netwerk_) {
    Ververs();
    return;
  }
  TPlaatsOpname opname(*this, "Plaatsen volgens ander netwerk", HeeftOngeplaatst);
  PlaceUnplacedFromNetwork(*netwerk_, *ander);
  PlaatsenAf(opname.Af(), 8, false);
  MeldOngeplaatst();
  Ververs();
}

// Places by the routine, then shows what it placed and reports what is left.
void TNetwerkVenster::PlaatsLijst(const std::string& caption,
                                  const std::function<void(std::vector<TKardonObject*>&)>& plaats) {
  if (!PlaatsenMag()) {
    Ververs();
    return;
  }
  std::vector<TKardonObject*> geplaatst;
  bool veranderd = false;
  {
    TPlaatsOpname opname(*this, caption, HeeftOngeplaatst);
    plaats(geplaatst);
    veranderd = opname.Af();
  }
  PlaatsenAf(veranderd, 8, false);
  if (!geplaatst.empty() && Omgeving.ToonTekst) {
    TStringList regels;
    for (const TKardonObject* o : geplaatst) regels.Add(DescribeObject(o, 7));
    Omgeving.ToonTekst(Vertaal("Geplaatste objecten"), regels);
  }
  MeldOngeplaatst();
  Ververs();
}

void TNetwerkVenster::MImexPlaatsOngeplaatsteKnooppunten() {
  PlaatsLijst("Ongeplaatste knooppunten",
              [this](std::vector<TKardonObject*>& g) { PlaceUnplacedNodes(*netwerk_, *ActiveSheet, g); });
}

void TNetwerkVenster::MImexPlaatsOngeplaatsteVervolgObjecten() {
  PlaatsLijst("Ongeplaatste takken en elementen",
              [this](std::vector<TKardonObject*>& g) { PlaceUnplacedFollowers(*netwerk_, g); });
}

void TNetwerkVenster::MEditHerplaatsVolgensNetwerk(TNetwerk* ander) {
  if (!PlaatsenMag() || ander == nullptr || ander == netwerk_) {
    Ververs();
    return;
  }
  const TSheet* blad = ActiveSheet;
  TBusyScope bezig;
  TPlaatsOpname opname(*this, "Volgens ander netwerk", [blad](const TKardonObject& o) {
    return o.Selected && HasObjectPresentationOnSheet(&o, blad);
  }, false);
  RepositionByNetwork(*netwerk_, *ActiveSheet, *ander);
  PlaatsenAf(opname.Af(), 8, false);
  Ververs();
}

void TNetwerkVenster::MImexSelecteerPlaatsknooppunten() {
  if (!ActiveSheet) {
    Ververs();
    return;
  }
  DeselectObjects(*netwerk_, ActiveSheet, SelecteerScope());
  for (TKnooppunt* k : netwerk_->KnoopLijst)
    if (TestNodePredicate(k, ActiveSheet, 8) && CollectUnplacedNeighbours(*k, nullptr)) k->Selected = true;
  DrawNetwork();
  SelectedChanged(true, false);
  if (!SomeSelected())
    UI().MessageDlg(Vertaal("Geen knooppunt op dit blad heeft nog ongeplaatste buren."), TMsgDlgType::mtInformation,
                    mbOK);
  Ververs();
}

// Places the nodes on the active sheet from the point on, each next one a grid step further
// in X and in Y, with what hangs on them; one undo session for all.
void TNetwerkVenster::PlaatsKnopenVanaf(const std::vector<TKnooppunt*>& knopen, bool linkerKnop) {
  const TPoint punt = PlaatsPunt(linkerKnop, true);
  DeselectObjects(*netwerk_, ActiveSheet, SelecteerScope());
  bool veranderd = false;
  {
    TPlaatsOpname opname(*this, "Knooppunt plaatsen", HeeftOngeplaatst);
    std::vector<TKardonObject*> geplaatst;
    int32_t stap = 0;
    for (TKnooppunt* k : knopen) {
      PlaceNodeAt(*netwerk_, *k, *ActiveSheet, punt.X + stap, punt.Y + stap, geplaatst);
      stap += DrawingGridStep;
    }
    veranderd = opname.Af();
  }
  PlaatsenAf(veranderd, 8, true);
}

void TNetwerkVenster::MImexPlaatsKnooppunt(bool linkerKnop) {
  if (!PlaatsenMag()) {
    Ververs();
    return;
  }
  const std::vector<TKardonObject*> knopen = Ongeplaatst(netwerk_->KnoopLijst);
  auto* k = knopen.empty() ? nullptr : static_cast<TKnooppunt*>(PickObjectFromList(knopen, KiesCaption("knooppunt")));
  if (k != nullptr) PlaatsKnopenVanaf({k}, linkerKnop);
  Ververs();
}

void TNetwerkVenster::MImexPlaatsNevenKnooppunt(bool linkerKnop, int32_t methode) {
  int32_t totaal = 0, geselecteerd = 0;
  TKnooppunt* k = nullptr;
  if (PlaatsenMag()) CountNodesByPredicate(*netwerk_, ActiveSheet, 8, totaal, geselecteerd, k);
  std::vector<TKnooppunt*> buren;
  if (geselecteerd != 1 || k == nullptr || !CollectUnplacedNeighbours(*k, &buren)) {
    Ververs();
    return;
  }
  std::vector<TKnooppunt*> gekozen;
  if (methode == 0) {
    gekozen.push_back(buren.front());
  } else if (methode == 1) {
    if (TKnooppunt* b = PickNeighbourNode(buren, Vertaal("plaatsen"))) gekozen.push_back(b);
  } else if (methode == 2) {
    gekozen = buren;
  }
  if (!gekozen.empty()) PlaatsKnopenVanaf(gekozen, linkerKnop);
  Ververs();
}

// Texts, frames and legends: an unplaced one picked, a presentation of it added at the click
// point (the view centre before any left click); undo takes the presentation away again.
void TNetwerkVenster::PlaatsAnnotatie(const std::vector<TKardonObject*>& kandidaten, const std::string& soort,
                                      bool linkerKnop) {
  if (!PlaatsenMag() || kandidaten.empty()) {
    Ververs();
    return;
  }
  TKardonObject* o = PickObjectFromList(kandidaten, KiesCaption(soort));
  if (o == nullptr) {
    Ververs();
    return;
  }
  const TPoint punt = PlaatsPunt(linkerKnop, true);
  DeselectObjects(*netwerk_, ActiveSheet, SelecteerScope());
  o->Selected = true;
  TKardonObjectPresentatie* p = nullptr;
  switch (GetObjectKindCode(o)) {
    case okTekst: {
      TTekstPresentatie* t = AddTextPresentation(static_cast<TTekst*>(o), ActiveSheet, punt.X, punt.Y);
      SetDefaultTextPresentation(*t);
      p = t;
      break;
    }
    case okKader: {
      TKaderPresentatie* f = AddFramePresentation(static_cast<TKader*>(o), ActiveSheet);
      SetFrameRectangle(*f, punt.X, punt.Y, punt.X + 200, punt.Y + 200);
      p = f;
      break;
    }
    default: {
      const int32_t t = ProgramOptions ? ProgramOptions->DefaultLegendaTekstGrootte : 0;
      p = AddLegendPresentation(static_cast<TLegenda*>(o), ActiveSheet, punt.X, punt.Y, punt.X + 50 * t,
                                punt.Y + 10 * t);
      break;
    }
  }
  BeginUndoSession(UndoSessions, uaNieuwPresentatie, KiesCaption(soort), *netwerk_, p, o);
  ClearUndoList(RedoSessions);
  PlaatsenAf(true, 5, true);
  Ververs();
}

void TNetwerkVenster::MImexPlaatsTekst(bool linkerKnop) {
  PlaatsAnnotatie(Ongeplaatst(netwerk_->TekstLijst), "tekst", linkerKnop);
}

void TNetwerkVenster::MImexPlaatsKader(bool linkerKnop) {
  PlaatsAnnotatie(Ongeplaatst(netwerk_->KaderLijst), "kader", linkerKnop);
}

void TNetwerkVenster::MImexPlaatsLegenda(bool linkerKnop) {
  PlaatsAnnotatie(Ongeplaatst(netwerk_->LegendaLijst), "legenda", linkerKnop);
}

void TNetwerkVenster::PlaatsenStaat(TActieStaatSet& s) const {
  const TNetwerk& n = *netwerk_;
  const bool blad = ActiveSheet != nullptr && !Rekent();
  auto zet = [&s](std::string_view naam, bool aan) { s[naam].Enabled = aan; };
  zet("OnPlaatsNulNulAction", blad);
  zet("PlaatsOngeplaatsVolgensAnderNetwerkAction", blad && CountUnplacedObjects(n) > 0);
  zet("PlaatsOngeplaatsteTakkenEnElementenAction", blad && CountUnplacedFollowers(n) > 0);
  const bool knoop = blad && HasUnplacedNode(n);
  zet("PlaatsKnooppuntAction", knoop);
  zet("PlaatsOngeplaatsteKnooppuntenAction", knoop);
  int32_t totaal = 0, geselecteerd = 0;
  TKnooppunt* k = nullptr;
  if (knoop) CountNodesByPredicate(n, ActiveSheet, 8, totaal, geselecteerd, k);
  const bool neven = knoop && geselecteerd == 1 && k != nullptr && CollectUnplacedNeighbours(*k, nullptr);
  for (std::string_view naam :
       {"PlaatsNevenKnooppuntAction", "PlaatsEenNevenKnooppuntAction", "PlaatsAlleNevenKnooppuntenAction"})
    zet(naam, neven);
  zet("PlaatsTekstAction", blad && HasUnplacedText(n));
  zet("PlaatsKaderAction", blad && HasUnplacedFrame(n));
  zet("PlaatsLegendaAction", blad && HasUnplacedLegend(n));
  zet("SelecteerNevenplaatsKnooppuntenAction", ActiveSheet != nullptr);
  zet("EditHerplaatsenObjectVolgensAnderNetwerkAction", blad && SomeSelected());
}

}  // namespace wexa
