// Objects that other objects refer to or that describe studies: stored selections, load
// behaviours, growths, patterns, profiles, rail systems, mutual couplings, variants,
// scenarios, dynamic cases, user characteristics, and the HVDC connection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/berekening.h"
#include "core/model/kardonobject.h"

namespace wexa {

// An HVDC connection between two elements. It has object kind code 0 and lives only in
// the network's HVDCLijst.
struct THVDCVerbinding : TKardonObject {
  THVDCVerbinding() noexcept : TKardonObject(okGeen) {}
  TElement* Element1{};  // reference
  TElement* Element2{};  // reference
  double Snom{};
  std::string Naam;
};

// A stored selection.
struct TSelectie {
  bool Deleted{};
  std::string Naam;  // at most 25 characters
  std::vector<TKardonObject*> KardonObjecten;  // the list is owned, its entries are references
  TScratch3<int32_t> DevInt{};
  TScratch3<double> DevReal{};
};

// A load behaviour: the percentages of active and reactive power that are constant power.
struct TGedrag {
  bool Deleted{};
  int32_t Nr{};
  std::string Naam;  // at most 25 characters
  int8_t ConstP{};
  int8_t ConstQ{};
};

enum TGroeiSoort : uint8_t { bgExponentieel, bgLineair };

// A load growth in percent per year.
struct TGroei {
  bool Deleted{};
  int32_t Nr{};
  std::string Naam;  // at most 25 characters
  Array<double, 0, 0> Schaling{};
  Array<double, 1, 1> Groei{};
  TGroeiSoort GroeiSoort{};
};

// A load pattern over the day and year.
struct TPatroon {
  bool Deleted{};
  int32_t Nr{};
  std::string Naam;  // at most 25 characters
  TPatroonType* PatroonType{};  // owned: the pattern's values
};

// A measured or imported time series.
struct TProfiel {
  std::string Naam;
  std::vector<double> t;  // the moments
  std::vector<double> f;  // the values
  std::string Grootheid;
  std::string Eenheid;
};

// Nodes that form one busbar system.
struct TRailSysteem {
  int32_t Nr{};
  bool Deleted{};
  std::string Naam;  // at most 25 characters
  std::vector<TKnooppunt*> Knooppunten;  // the list is owned, its entries are references
};

// Zero-sequence mutual coupling between two connections.
struct TMutueel {
  bool Deleted{};
  TVerbinding* Verbinding1{};  // reference
  TVerbinding* Verbinding2{};  // reference
  double R00{};
  double X00{};
  int32_t GroepIndex{};
};

struct TVariantItem {
  int32_t Datum{};
  TKardonObject* KardonObject{};  // reference
  bool Aanwezig{};
  std::string Opmerking;
};

// A variant: objects that come or go at given dates.
struct TVariant {
  bool Deleted{};
  std::string Naam;  // at most 25 characters
  std::string Omschrijving;
  std::vector<TVariantItem*> Items;  // owned
};

struct TScenarioItem {
  int32_t Datum{};
  TKardonObject* KardonObject{};  // reference
  int32_t Attribuut{};
  double Waarde{};
  std::string Opmerking;
};

// A scenario: attribute values that change at given dates.
struct TScenario {
  bool Deleted{};
  std::string Naam;  // at most 25 characters
  std::string Omschrijving;
  std::vector<TScenarioItem*> Items;  // owned
};

struct TDynamischenGebeurtenis {
  double StartTijd{};
  TDynamischenActie Actie{};
  TKardonObject* KardonObject{};  // reference
  TFaultSoort FaultSoort{};
  TDynCloseBreakerSoort CloseBreakerSoort{};
  TDynRefSoort RefSoort{};
  Array<double, 1, 3> Parameters{};
};

// A dynamic case: a timed sequence of events.
struct TDynamischenCasus {
  bool Deleted{};
  std::string Naam;  // at most 25 characters
  std::string Omschrijving;
  std::vector<TDynamischenGebeurtenis*> Gebeurtenissen;  // owned
};

// A user characteristic of the protection coordination chart.
struct TEigenKarakteristiek {
  std::string Naam;
  double Unom{};
  bool VasteTijd{};
  std::vector<double> I;
  std::vector<double> T;
  bool Plotten{};
};

}  // namespace wexa
