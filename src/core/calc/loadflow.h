// The unbalanced per-conductor load flow: the iteration on the nine-conductor model, the full
// run (results, network result, colours and counts) behind the load-flow command, macros and
// batch mode, and the quick run (quick results only) behind the network loading over time and
// the studies that need the operating voltages. Runs on different networks may go on at the
// same time in several threads; one network carries one run at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/engineering/solverarrays.h"
#include "core/model/meldingvormen.h"

namespace wexa {

// What the load flow says: its errors, and its warnings (which a report holds after its
// settings); the run makes its lines from these forms.
namespace loadflowmeldingen {
using namespace messageparts;
inline constexpr TMessagePart MatrixFault[] = {Words("! Loadflow: Fout in admittantiematrix!")};
inline constexpr TMessagePart Fault[] = {Words("! Loadflow: Fout"), " ", Whole};
inline constexpr TMessagePart BrokenOff[] = {Words("! Loadflow:"), " ", TextOrNone};
inline constexpr std::string_view ProfileProblems[] = {
    "Tijdgelerateerde profielen en vrije profielen kunnen niet gezamenlijk berekend worden.",
    "De profieltijd is niet opgegeven.", "Het profielitem is niet opgegeven.", "Het profielitem is te groot."};
inline constexpr TMessagePart ProfileProblem[] = {AnyWords(ProfileProblems)};
inline constexpr TMessagePart NotConverged[] = {Words("! Loadflow: niet geconvergeerd; laatste spanningswijziging (V):"),
                                                " ", Value};
inline constexpr TMessagePart ThreeWindingNotCalculated[] = {Words("Driewikkelingstransformator wordt niet berekend:"),
                                                             " ", Object};
inline constexpr TMessagePart VectorGroupNotSupported[] = {Words("De transformatorschakeling"), " ", Text, " ",
                                                           Words("wordt niet ondersteund.")};
inline constexpr TMessagePart VectorGroupsNotSupported[] = {Words("De transformatorschakelingen"), " ", Text, " ",
                                                            Words("worden niet ondersteund.")};
}  // namespace loadflowmeldingen

// The forms of the load flow's errors, and of its warnings.
std::vector<TMessageForm> LoadFlowErrorForms();
std::vector<TMessageForm> LoadFlowWarningForms();

struct TNetwerk;
struct TSheet;
struct TTrafo;
struct TKnooppunt;
struct TElement;
struct TTak;
struct TLF9Control;
struct TCalculationOptions;
class TStringList;
enum class TLF9Uitvoer : uint8_t;

// The load flow stops when no conductor voltage changes by this much (V) between two passes.
inline constexpr double LF9Convergence = 0.231;
inline constexpr int32_t LF9MaxPasses = 5;

// What one run found beyond success, for the callers that act on it.
struct TLF9RunStatus {
  bool Converged = true;      // false: the last pass still changed a voltage by LF9Convergence or more
  int32_t Passes = 0;         // solves made
  double LastChange = 0.0;    // V, the largest change between the last two passes (from pass 3)
  int32_t SolverStatus = 0;   // 0, or the solver's status of a failed run
  // Conductors (bit c - 1 for conductor c) that the calculated model connects to no source,
  // such as those fed only through a three-winding transformer, which the load flow does not
  // calculate. BerekenLF9 counts them as islands; quick callers may do likewise.
  std::vector<std::pair<TKnooppunt*, uint16_t>> UnfedNodes;
  std::vector<std::pair<TElement*, uint16_t>> UnfedElements;
  std::vector<std::pair<TTak*, uint16_t>> UnfedBranches;
};

// One run on the network's objects (with AlleenDitBlad those whose first LLBool flag is
// set): quick results (kind bQ9LF) on every modelled node, element and branch. Returns false
// on an error, with its line in Errors when given, and then leaves no quick results. A run
// that does not converge within LF9MaxPasses passes keeps its results, says so in Warnings
// (when given) and in Status.
//   Uref: -1 low, 0 mean, +1 high source voltages (and tap regulation towards that side);
//   the factors scale generation, loads, PV, potential PV and potential charging points;
//   Moment: 0 none, a pattern item or a date-time; OVstatus 0 off, 1 on, 2 igniting;
//   Motorstatus for the selected motors: 0 off, 1 on, 2 starting.
bool LF9Kern(TNetwerk& Netwerk, bool AlleenDitBlad, double Frequentie, double GeleiderTemperatuur,
             double WarmteWeerstand, int32_t Uref, double GenFactor, double LoadFactor, double PVFactor,
             double PVpotFactor, double LaadpuntPotFactor, double Moment, int32_t Jaar, int32_t OVstatus,
             double OVFactor, int32_t Motorstatus, TStringList* Errors, TStringList* Warnings = nullptr,
             TLF9RunStatus* Status = nullptr);

// The full run: profile checks, the vector-group warning, the run, full results (kind b9LF),
// the network result with the settings used, island colours, and the colours and counts of
// the results against the limits. Sheet: the active sheet (with Control.AlleenDitBlad only its
// objects and what they feed are calculated; may be nil).
bool BerekenLF9(TNetwerk& Netwerk, const TSheet* Sheet, TLF9Control Control, TCalculationOptions Options,
                TStringList* Errors, TStringList* Warnings, TLF9RunStatus* Status = nullptr);

// The quick run: quick results only, and bQ9LF in the network's results on success.
bool BerekenQuickLF9(TNetwerk& Netwerk, const TSheet* Sheet, bool AlleenDitBlad, int32_t Uref, double GenFactor,
                     double LoadFactor, double PVFactor, double PVpotFactor, double LaadpuntPotFactor, double Moment,
                     int32_t Jaar, int32_t OVstatus, double OVFactor, int32_t Motorstatus,
                     TCalculationOptions Options, TStringList* Errors, TStringList* Warnings = nullptr,
                     TLF9RunStatus* Status = nullptr);

// A series of quick runs on one network whose moments differ only in what profiles, patterns,
// factors and the moments themselves change (the network loading over time): the model, the
// blocks of cables, the matrix pattern with its analysis and the work vectors are made at the
// first moment and kept; each moment renews the values, analyses again only when its entries
// fall elsewhere, and writes the quick results into the records of the moment before. Every
// moment gives exactly the results, messages and status that BerekenQuickLF9 with the same
// arguments gives; after a moment that fails, the next one starts afresh. Between moments the
// network changes only as the moments change it (taps, states of charge), and no other
// calculation uses its model slots; the model goes with the series. With an output other than
// the full one (lfresultaten.h) each moment makes only the quick results of that output, each
// with the bits the full run gives it.
class TLF9Reeks {
 public:
  explicit TLF9Reeks(TNetwerk& Netwerk);
  TLF9Reeks(TNetwerk& Netwerk, TLF9Uitvoer Uitvoer);
  ~TLF9Reeks();
  TLF9Reeks(const TLF9Reeks&) = delete;
  TLF9Reeks& operator=(const TLF9Reeks&) = delete;

  // The model for the objects a run with these arguments calculates, built now unless the series
  // holds it already (Bereken builds it when needed); false, with its line in Errors, when it
  // cannot be built. Afterwards the modelled objects are those with a model (NodeModel, ...).
  bool Voorbereid(const TSheet* Sheet, bool AlleenDitBlad, const TCalculationOptions& Options, TStringList* Errors);
  bool Bereken(const TSheet* Sheet, bool AlleenDitBlad, int32_t Uref, double GenFactor, double LoadFactor,
               double PVFactor, double PVpotFactor, double LaadpuntPotFactor, double Moment, int32_t Jaar,
               int32_t OVstatus, double OVFactor, int32_t Motorstatus, const TCalculationOptions& Options,
               TStringList* Errors, TStringList* Warnings = nullptr, TLF9RunStatus* Status = nullptr);
  // After a moment of output Momentwaarden that made quick results only of the elements and
  // cables whose values need them (a moment without spread): its solution, by equation number, from
  // which the other objects' values are read with the model; nil after any other moment. Valid
  // until the next Bereken.
  const TNodeComplexArray* Oplossing() const;
  // The motor status (Bereken's Motorstatus) of the moment Oplossing gives.
  int32_t Motorstatus() const;
  // The model the series holds: a number of its own each time it builds one (0: none yet), so
  // that what a reader keeps of one model is not taken for another's.
  uint64_t Modelnummer() const { return modelnummer_; }

 private:
  // Frees the model and everything kept with it.
  void Vergeet();
  struct TStaat;
  TNetwerk& net_;
  TLF9Uitvoer uitvoer_{};
  uint64_t modelnummer_ = 0;
  std::unique_ptr<TStaat> staat_;
};

// The vector groups of live two-winding transformers that the transformer model does not
// support, each once ("De transformatorschakeling Yz1 wordt niet ondersteund."); false and an
// empty message when there are none.
bool FindUnsupportedTransformerVectorGroups(const TNetwerk& Netwerk, std::string& Message);
bool IsUnsupportedVectorGroup(const TTrafo& Trafo);

// Sets the first LLBool flag of every node, element, branch and secondary object that a source
// presented on the sheet reaches (and of both end nodes of every such branch), clears it on
// the others.
void MarkSheetObjects(TNetwerk& Netwerk, const TSheet* Sheet);

}  // namespace wexa
