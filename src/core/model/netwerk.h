// The network container: one network in memory with its sheets, descriptive
// properties, study setting and the lists that own every object of the network.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/berekening.h"
#include "core/model/calcoptions.h"
#include "core/model/kardonobject.h"
#include "platform/stringlist.h"

namespace wexa {

struct TLFNetwerkResult;
struct TBetrouwbaarheidNetwerkResult;
struct THarmLFNetwerkResult;
struct TLSNetwerkResult;
struct TWexaNetwerkResult;
struct TKRTNetwerkResult;
struct TSVNetwerkResult;
struct TLF9NetwerkResult;
struct TNettoetsNetwerkResult;

// The view of a sheet in its window.
struct TNetwerkSheet {
  float Z{};  // zoom factor
  TPoint M{};
  int32_t OffsetX{};
  int32_t OffsetY{};
  TRect ShownViewPort{};
};

// Who an object is, told apart from any object made later at the same address: what remembers
// an object by its address (the layouts of its texts, kept for its next search) compares this
// too, so that nothing remembered of an object freed is taken for a new one's. A copy is another
// object and is numbered anew; an assignment leaves an object who it is.
class TObjectSerial {
 public:
  TObjectSerial() : value_(Next()) {}
  TObjectSerial(const TObjectSerial&) : value_(Next()) {}
  TObjectSerial& operator=(const TObjectSerial&) { return *this; }
  uint64_t Value() const { return value_; }

 private:
  static uint64_t Next() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  uint64_t value_;
};

// One drawing sheet.
struct TSheet {
  bool Deleted{};
  int32_t Nr{};
  std::string Naam;  // at most 25 characters
  TColor Kleur{};
  int32_t GrofRasterBreedte{};
  int32_t GrofRasterHoogte{};
  int32_t KaartBladBreedte{};
  int32_t KaartBladHoogte{};
  int32_t KaartBladRasterBreedte{};
  int32_t KaartBladRasterHoogte{};
  int32_t KaartBladRasterLinks{};
  int32_t KaartBladRasterBoven{};
  int32_t KaartBladNummering{};  // 0 none, 1 downwards, 2 to the right
  int32_t KaartBladNummerOffset{};
  TStringList Commentaar;  // owned
  TNetwerkSheet NetwerkSheet{};
  TObjectSerial Serial;
};

// Descriptive properties of a network.
struct TNetwerkEigenschappen {
  std::string Klant;
  std::string Plaats;
  std::string Regio;
  std::string Land;
  std::string Project;
  std::string Omschrijving;
  std::string Versie;
  std::string Status;
  std::string Door;
  TDateTime Datum{};
  TStringList OnzichtbareKenmerken;  // owned: names of hidden particulars
  TStringList Historie;              // owned: the change history
  bool HistorieVragen{};
  bool HistorieAltijd{};
  TStringList Gebruikers;  // owned
};

// The study setting under which the working values (_X fields) are computed.
struct TNetwerkInstelling {
  int32_t Jaar{};
  TVariant* Variant{};    // reference into the network's VariantLijst, or none
  TScenario* Scenario{};  // reference into the network's ScenarioLijst, or none
  int32_t VariatieDatum{};
};

// An input item of the pseudo-monitoring calculation. The data model only holds and frees
// these items; the calculation that makes them derives its own item class from this one.
struct TKS5InputItem {
  virtual ~TKS5InputItem() = default;
};

struct TNummeringIndex;

// The numbers in use in the network's lists as the numbering functions keep them between
// calls (nummering.cpp). It belongs to one network: a copy of the network starts without.
class TNummeringCache {
 public:
  TNummeringCache() = default;
  TNummeringCache(const TNummeringCache&) noexcept {}
  TNummeringCache& operator=(const TNummeringCache&) noexcept;
  ~TNummeringCache();
  TNummeringIndex& Index() const;
  void Reset() const;

 private:
  mutable TNummeringIndex* index_ = nullptr;
};

// One network. Every object list below owns its objects (and, for nodes, the elements in
// each node's ElementLijst); freeing the objects is ClearNetwork's work, freeing the
// container FreeNetwork's.
struct TNetwerk {
  TObjectSerial Serial;
  std::vector<TSheet*> SheetLijst;                  // owned
  std::vector<TKnooppunt*> KnoopLijst;              // owned
  std::vector<TTak*> TakLijst;                      // owned, all six branch kinds
  std::vector<TDwTrafo*> DwTrafoLijst;              // owned
  std::vector<TTekst*> TekstLijst;                  // owned
  std::vector<TSelectie*> SelectieLijst;            // owned (their members are references)
  std::vector<TGedrag*> GedragLijst;                // owned (Nr 1 and up)
  std::vector<TGroei*> GroeiLijst;                  // owned
  std::vector<TPatroon*> PatroonLijst;              // owned
  std::vector<TMutueel*> MutueelLijst;              // owned
  std::vector<TDynamischenCasus*> DynamischenLijst; // owned
  std::vector<TSecundair*> SecundairLijst;          // owned, all five secondary kinds
  std::vector<TRailSysteem*> RailsysteemLijst;      // owned
  std::vector<TKader*> KaderLijst;                  // owned
  std::vector<TLegenda*> LegendaLijst;              // owned
  std::vector<TVariant*> VariantLijst;              // owned
  std::vector<TScenario*> ScenarioLijst;            // owned
  std::vector<TEigenKarakteristiek*> EigenKarakteristiekLijst;  // owned
  std::string FileNaam;
  // File version last used to save: 0 the current "W7.15", -1 "W7.14" ... -5 "W7.10".
  int32_t SavedVersie{};
  TStringList Commentaar;       // owned
  TStringList ExtraCommentaar;  // owned
  TStringList Hyperlinks;       // owned
  TStringList Variabelen;       // owned: name=value lines
  TNetwerkEigenschappen Eigenschappen;  // owned
  TNetwerkInstelling Instelling;        // owned
  std::string Valuta;
  TCalculationOptions ReadOptions{};
  // owned with its items when present; nullptr when the network has none (no operation of
  // the data model makes it).
  std::vector<TKS5InputItem*>* KS5InputLijst{};
  bool EilandStatusGezet{};
  bool MaasStatusGezet{};
  uint8_t GroepStatusGezet{};  // 0 none, 1 or 2: the way the group analysis ran
  bool RichtingStatusGezet{};
  bool GebiedStatusGezet{};
  // Set while a calculation temporarily changes switch states or marks of the network: its
  // backup and anything that reads or saves the network from outside leave it alone then.
  bool Bezig{};
  int32_t iLF{};
  TBerekeningSet Resultaten{};
  TSubBerekening LFSubResultaat{};
  TSubBerekening SVSubResultaat{};
  TSubBerekening LSSubResultaat{};
  // Network-level results, owned, nil when absent.
  TLFNetwerkResult* LFResult{};
  TBetrouwbaarheidNetwerkResult* BetrouwbaarheidResult{};
  THarmLFNetwerkResult* HarmLFResult{};
  TLSNetwerkResult* LSResult{};
  TWexaNetwerkResult* WexaResult{};
  TKRTNetwerkResult* KRTResult{};
  TSVNetwerkResult* SVResult{};
  TLF9NetwerkResult* LF9Result{};
  TNettoetsNetwerkResult* NettoetsResult{};
  TBerekeningSet SaveResultaten{};
  TSubBerekening SaveLFSubResultaat{};
  TSubBerekening SaveLSSubResultaat{};
  std::vector<TCalcCase*> Cases;             // owned
  std::vector<THVDCVerbinding*> HVDCLijst;   // owned
  TNummeringCache Nummering;
};

}  // namespace wexa
