// The rules of the calculation settings dialogs, apart from their widgets: which layout a
// dialog opens in, when OK may be pressed, the captions made from the option sets, and how the
// choices are written back into the control records (Getout). The widgets in gui/calc show
// what these functions decide; tests check the rules here without a window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/calc/nettoets.h"
#include "core/editing/undohaken.h"
#include "core/model/berekening.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKardonObject;
struct TSecundair;
struct TAansluiting;
struct TKRTControl;
struct TWexaControl;
struct TSVControl;
struct TLF9Control;
struct TLSControl;
struct TOptions;
struct TCalculationOptions;
struct TComponentType;
class TStringList;

// ---- Short circuit ----

// The arc-resistance captions with their blanks as shown.
inline constexpr const char* ArcResistanceCaptions[4] = {"0      Ohm", "0.01 Ohm", "0.1   Ohm", "1      Ohm"};

// The single-fault dialog opens compact (fault kinds L1/L2/L3-N and L1-N only, no resistances)
// for kind 0 or 1 at 0 ohm, extended otherwise.
bool IsSingleShortCircuitCompact(const TKRTControl& Control);
// The multi-object dialog opens compact when no kind beyond L1-N is chosen and the resistances
// are exactly 0 ohm alone.
bool IsMultiShortCircuitCompact(const TKRTControl& Control);
// OK of the multi-object dialog: at least one fault kind and one resistance.
bool IsMultiShortCircuitComplete(const TKRTControl& Control);
// "Afstand: 50 %".
std::string DistanceLabelText(int32_t Position);
// What the single-fault dialog writes back (each in 8 bits).
void GetoutSingleShortCircuit(TKRTControl& Control, int32_t Kind, int32_t Resistance, int32_t Distance);

// ---- Touch voltage and voltage stiffness ----

// The item captions of an option set: the name, or Fallback + " " + the number when it is blank.
std::vector<std::string> SetItemCaptions(const std::string* Names, int32_t Count, const char* Fallback);
std::vector<std::string> NodeConfigurationCaptions(const TOptions& Options);
std::vector<std::string> EarthingConfigurationCaptions(const TOptions& Options);
std::vector<std::string> ConnectionCableSetCaptions(const TOptions& Options);
std::vector<std::string> ConnectionProtectionSetCaptions(const TOptions& Options);
std::vector<std::string> StiffnessSetCaptions(const TCalculationOptions& Options);

// The check-box captions of the stiffness dialog with the figures of set 1..3.
std::string AsymmetricStiffnessCaption(const TCalculationOptions& Options, int32_t Set);
std::string SymmetricStiffnessCaption(const TCalculationOptions& Options, int32_t Set);
// The sub-kind of the ticked boxes (sbGeen for neither), and the boxes of a sub-kind.
TSubBerekening StiffnessSoort(bool Asymmetric, bool Symmetric);
void StiffnessBoxes(TSubBerekening Soort, bool& Asymmetric, bool& Symmetric);

// ---- Load flow ----

// Items of the supply-voltage and shown-voltage groups, top to bottom: 1, 0, -1; -1 for
// another value (no choice).
int32_t UrefItem(int32_t Uref);
int32_t UrefOfItem(int32_t Item);
// What shows for a way of giving the loads (0 percentages, 1 profile moment, 2 profile item).
struct TLoadFlowView {
  bool Percentages = false, Moment = false, Item = false;
  std::string MiddleUrefCaption;
};
TLoadFlowView LoadFlowViewOf(int32_t Opgave);
// The notice when a profile way of giving the loads cannot calculate what the network holds:
// empty for none; Warning tells a warning from an information.
std::string LoadFlowProfileNotice(int32_t Opgave, bool VrijVarierend, bool TijdVarierend, bool& Warning);
// The integer values of the dialog, checked before they are written.
struct TLoadFlowEntries {
  int32_t Jaar = 0, Opgave = 0, Opwekking = 100, Belasting = 100, PV = 100, PVpotentieel = 100,
          Laadpuntpotentieel = 100, OV = 100, PatroonItem = 1, UrefItem = 1, UshowItem = 1, OVstatus = 1,
          Motorstatus = 1;
  double PatroonTijd = 0;
  bool AlleenDitBlad = false;
};
void GetoutLoadFlow(const TLoadFlowEntries& Entries, TLF9Control& Control);

// ---- Network loading ----

// The time items: 0 one year, 1 now and end year, 2 period, 3 profile, 4 external profile; -1
// for a sub-kind without item.
int32_t TimeItemOf(const TLSControl& Control);
// The year group for a time item: its caption and its three items.
struct TYearGroup {
  std::string Caption;
  std::array<std::string, 3> Items;
  bool Visible = true;
};
TYearGroup YearGroupOf(int32_t TimeItem, int32_t PlanPeriode);
// The year item of a year: 0 for 0, 1 for the plan period, 2 for anything else.
int32_t YearItemOf(int32_t Jaar, int32_t PlanPeriode);
struct TNetworkLoadingEntries {
  int32_t TimeItem = 0, YearItem = 0, SpinYear = 0, PlanPeriode = 0, Week = 0, Dag = 0, MaxPerUur = 0;
  std::string ProfielBestand;
  bool Parallel = false, Trapstanden = false, AlleenDitBlad = false, OVonsteken = false, Motorstart = false;
  int32_t PVpotentieel = 0, Laadpuntpotentieel = 0;
};
void GetoutNetworkLoading(const TNetworkLoadingEntries& Entries, TLSControl& Control);

// ---- The combined calculation ----

struct TCombiEntries {
  bool Periode = false;
  int32_t Jaar = 0;
  bool Trapstanden = true, Aanrakingsveiligheid = true, Kind0 = true, Kind1 = true, Asymmetric = true,
       Symmetric = true;
};
TCombiEntries CombiEntriesOf(const TLSControl& LS, const TKRTControl& KRT, const TSVControl& SV);
void GetoutCombi(const TCombiEntries& Entries, TLSControl& LS, bool& WexaBerekenen, TWexaControl& Wexa,
                 TKRTControl& KRT, TSVControl& SV);

// ---- Network test ----

// The current-size label: empty (hidden) for no match, the size or "onbekend" for one, the
// count and "aansluitingen met deze naam" for more.
std::string CurrentConnectionSizeText(const std::vector<TAansluiting*>& Found);

// ---- Standardise protections ----

struct TStandardiseRow {
  TSecundair* Protection = nullptr;
  std::string Kind, Name, CarrierKind, CarrierName, NodeName, CurrentType, ProposedName;
  TComponentType* Proposed = nullptr;  // the library type found, or nil
  bool Preselected = false;            // found and different from the current type
};
std::vector<TStandardiseRow> BuildStandardiseRows(TNetwerk& Netwerk, const TSheet* Sheet);
// Standardises the chosen rows: every changed protection checked, selected when it passes, put
// back with its message in Errors when it does not.
void StandardiseProtections(TNetwerk& Netwerk, const TSheet* Sheet, const std::vector<TStandardiseRow>& Chosen,
                            TStringList& Errors, const TUndoHooks& Undo);

}  // namespace wexa
