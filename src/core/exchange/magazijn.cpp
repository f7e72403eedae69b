/*
 * Keeps one program-wide clipboard as a store of network parts and moves it to and from fragment
 * files. Storing copies the selection into the clipboard's own network and strips that copy down
 * to one live sheet without origin data. What a network file has no place for travels as text: the
 * content kind in a hyperlink line, the unselected state in a particulars line. Restoring reads
 * both back and swaps the new network in only after a clean read. Saving and pasting work on
 * whatever the last store or restore left there.
 */
#include "core/exchange/magazijn.h"

#include <array>
#include <utility>

#include "core/engineering/teksthulp.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/vrijgeven.h"
#include "platform/stringlist.h"

namespace wexa {

namespace {

// These numbers are written into fragment files, so changing one changes what existing files mean.
// The series has gaps: 5 and 7 to 10 have no row, and reading one of them gives ciGeen.
constexpr std::array<std::pair<TClipBoardInhoud, int32_t>, 11> StoreCodes = {{
    {ciGeen, 0},
    {ciDivers, 1},
    {ciParallelTakken, 2},
    {ciParallelDwTrafos, 3},
    {ciEenKnooppuntElementen, 4},
    {ciEenOpenkantTak, 6},
    {ciEenLastSchakelaar, 11},
    {ciEenSmeltveiligheid, 12},
    {ciEenVermogenSchakelaar, 13},
    {ciEenVerklikker, 14},
    {ciEenMeetveld, 15},
}};

// Written by StoreNetworkContent and looked up by RestoreNetworkContent; both must use the same
// name.
constexpr const char* StoreContentName = "StoreContent";

// Every node with its elements, branch, three-winding transformer and secondary object.
template <class Visit>
void ForEachConnectedObject(TNetwerk& network, Visit visit) {
  // Texts, frames and legends are not visited, so they get no "Selected" line when stored; the
  // restore selects them separately.
  for (TKnooppunt* n : network.KnoopLijst) {
    visit(*n);
    for (TElement* e : n->ElementLijst) visit(*e);
  }
  for (TTak* b : network.TakLijst) visit(*b);
  for (TDwTrafo* t : network.DwTrafoLijst) visit(*t);
  for (TSecundair* s : network.SecundairLijst) visit(*s);
}

// What would tell where the fragment came from.
void ClearOrigin(TNetwerk& network) {
  // Empties the hyperlinks too, so it has to run before the content kind line is added to them.
  network.FileNaam.clear();
  TNetwerkEigenschappen& e = network.Eigenschappen;
  for (std::string* text : {&e.Klant, &e.Plaats, &e.Regio, &e.Land, &e.Project, &e.Omschrijving, &e.Versie,
                            &e.Status, &e.Door})
    text->clear();
  e.Datum = 0;
  e.OnzichtbareKenmerken.Clear();
  e.Historie.Clear();
  e.Gebruikers.Clear();
  e.HistorieVragen = false;
  e.HistorieAltijd = false;
  network.Commentaar.Clear();
  network.Hyperlinks.Clear();
}

}  // namespace

TClipboard& StoredContent() {
  // Created at the first call and kept until the program ends, so the returned reference stays
  // valid between store, save and paste.
  static TClipboard store;
  return store;
}

int32_t ContentKindToStoreCode(TClipBoardInhoud kind) {
  for (const auto& [k, code] : StoreCodes)
    if (k == kind) return code;
  return 0;
}

TClipBoardInhoud StoreCodeToContentKind(int32_t code) {
  for (const auto& [kind, c] : StoreCodes)
    if (c == code) return kind;
  return ciGeen;
}

void StoreNetworkContent(TNetwerk& network, TSheet& sheet) {
  TClipboard& store = StoredContent();
  // The steps after this one edit the store's network, not the user's.
  CopySelectionToClipboard(network, sheet, store);
  TNetwerk& content = *store.Netwerk;
  for (TSheet* s : content.SheetLijst) {
    if (s == store.Sheet) {
      s->Naam = "Store";
    } else {
      // Marked as deleted rather than freed: presentations still point to these sheets and are
      // compared by sheet further down.
      s->Deleted = true;
    }
  }
  ForEachConnectedObject(content, [&store](TKardonObject& o) {
    if (!o.Selected) {
      // One hidden line, whatever lines of that name the object held.
      if (TStringList* lines = GetObjectParticulars(&o)) {
        SetRemarkLine(*lines, "Selected=");
        lines->Add("//Selected=False");
      }
    }
    for (TKardonObjectPresentatie* p : o.Presentaties)
      if (p->Sheet != store.Sheet) p->Deleted = true;
  });
  // The lists hold plain pointers, so the objects are freed before the list is emptied.
  for (TSelectie* s : content.SelectieLijst) FreeStoredSelection(s);
  content.SelectieLijst.clear();
  for (TVariant* v : content.VariantLijst) FreeVariant(v);
  content.VariantLijst.clear();
  for (TScenario* s : content.ScenarioLijst) FreeScenario(s);
  content.ScenarioLijst.clear();
  ClearOrigin(content);
  // For a single node with elements the line reads "StoreContent=4".
  content.Hyperlinks.Add(std::string(StoreContentName) + "=" + std::to_string(ContentKindToStoreCode(store.Inhoud)));
}

bool SaveStoredContent(const std::string& fileName, int32_t versionCode, TStringList* messages) {
  return SaveNetworkFile(*StoredContent().Netwerk, fileName, versionCode, false, messages);
}

bool RestoreNetworkContent(const std::string& fileName, TStringList& messages) {
  // Read into a network of its own: what the store held stays until a clean read replaces it.
  TNetwerk* read = CreateNetwork();
  if (OpenNetworkFile(*read, fileName, messages) != OpenNetworkFileRead) {
    ClearNetwork(*read);
    FreeNetwork(read);
    return false;
  }
  TClipboard& store = StoredContent();
  ClearNetwork(*store.Netwerk);
  FreeNetwork(store.Netwerk);
  store.Netwerk = read;
  // The old sheet pointer went with the freed network, so it must be set anew; a file without
  // sheets leaves it null.
  store.Sheet = read->SheetLijst.empty() ? nullptr : read->SheetLijst[0];
  const std::string code = GetRemarkValuesByName(read->Hyperlinks, StoreContentName);
  // A missing or non-numeric code counts as mixed content (ciDivers), while a number without a row
  // in StoreCodes gives ciGeen. "StoreContent=14" gives ciEenVerklikker.
  store.Inhoud = IsIntegerText(code) ? StoreCodeToContentKind(ParseIntegerOrZero(code)) : ciDivers;
  ForEachConnectedObject(*read, [](TKardonObject& o) {
    TStringList* lines = GetObjectParticulars(&o);
    // Selected unless a line says otherwise, since the store marks just the unselected objects.
    bool selected = true;
    if (lines != nullptr) {
      bool value = true;
      if (TryParseBooleanWord(GetRemarkValuesByName(*lines, "Selected"), value)) selected = value;
      // Takes the marker out again, so that it does not stay behind in the object's own
      // particulars.
      SetRemarkLine(*lines, "Selected=");
    }
    o.Selected = selected;
  });
  for (TTekst* t : read->TekstLijst) t->Selected = true;
  for (TKader* f : read->KaderLijst) f->Selected = true;
  for (TLegenda* l : read->LegendaLijst) l->Selected = true;
  return true;
}

void PasteStoredContent(TNetwerk& network, TSheet& sheet, const TPasteTarget& target,
                        std::vector<std::string>& messages, TUndoList& undoList, const TTekenHaken& hooks) {
  PasteObjects(network, sheet, target, StoredContent(), messages, undoList, hooks);
}

}  // namespace wexa
