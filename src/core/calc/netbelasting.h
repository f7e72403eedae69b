// The network loading over time: the entry BerekenNetbelasting that shows the run window, the
// run with its modes (one year, now and end year, every year of a period, or the time steps
// of profiles or load patterns), the tap search, the quick load flow of every moment, the worker
// threads that share the time steps of a profile run, and the completion that keeps the results
// or leaves none. The run reaches a person only through the progress service of the
// user-interface port.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/lsverwerking.h"
#include "core/calc/rekenvensters.h"
#include "core/model/berekening.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TLSControl;
struct TCalculationOptions;
struct TProfiel;
class TStringList;

// The progress of a run: a stage text with a bar, and the cancel request, which counts only
// while the stage shows its cancel button. Polling lets the window stay responsive; a request
// sets the run's cancel flag, which the workers read.
class TNetbelastingVoortgang {
 public:
  explicit TNetbelastingVoortgang(std::atomic<bool>& Afbreken) : afbreken_(Afbreken) {}
  ~TNetbelastingVoortgang();
  TNetbelastingVoortgang(const TNetbelastingVoortgang&) = delete;
  TNetbelastingVoortgang& operator=(const TNetbelastingVoortgang&) = delete;

  void ToonFase(const std::string& Tekst, int32_t Maximum, bool AnnulerenZichtbaar);
  void Stap();
  void ZetPositie(int32_t Positie);
  void ZetMaximum(int32_t Maximum);
  // The cancel flag, after a poll of the window.
  bool Afgebroken();
  int32_t Positie() const { return positie_; }
  std::atomic<bool>& Vlag() { return afbreken_; }

 private:
  void Poll();
  std::atomic<bool>& afbreken_;
  bool open_ = false;
  bool annuleren_ = false;
  int32_t positie_ = 0;
};

// What tests and benchmarks may set: the number of processors the run counts (0: the
// machine's, capped at MaxNetbelastingWorkers).
struct TNetbelastingTuning {
  int32_t Processors = 0;
  // The share of the machine's memory (percent) above which the results go to a scratch file
  // (0: the program's setting).
  double GeheugenAandeel = 0;
  // When given, a run of the moments in one sequence adds to it the processor seconds its thread
  // spent on the moments' values: read from the solution and written into the arrays.
  double* Momentwaarden = nullptr;
};
inline constexpr int32_t MaxNetbelastingWorkers = 64;

// Profiles the run read: it owns and frees them, whether a slot still holds them or not.
using TProfielLijst = std::vector<std::unique_ptr<TProfiel>>;

// The entry: the run inside its modal run window (headless: under the port's progress
// service). The caller shows Warnings and Meldingen on success and Errors on failure. A
// failure, a cancel or an error escaping the run leaves no network-loading result and every
// tap and battery as it was.
bool BerekenNetbelasting(TNetwerk& Netwerk, const TSheet* Sheet, const TLSControl& LSControl,
                         const TCalculationOptions& CalculationOptions, TStringList& Errors, TStringList& Warnings,
                         TStringList& Meldingen, const TNetbelastingTuning* Tuning = nullptr);
// The run itself.
bool NetbelastingUitvoeren(TNetwerk& Netwerk, const TSheet* Sheet, const TLSControl& LSControl,
                           const TCalculationOptions& CalculationOptions, TStringList& Errors, TStringList& Warnings,
                           TStringList& Meldingen, TNetbelastingVoortgang& Voortgang,
                           const TNetbelastingTuning* Tuning = nullptr);

// The run window of the network loading and its host (set by the windows; an empty host runs
// under the port's progress service).
TRunWindowLook NetbelastingRunWindow();
TRunWindowHost SetNetbelastingRunWindowHost(TRunWindowHost Host);

// ---- Pieces of the run ----

// The weight in days of step i of the series (0 for a single step).
double Stapduur(const TDatumTijdArray& Tijden, int32_t i);
// The storage code of year index i of n: 1 in a period, else 2 for the last year and 0 before.
int32_t TelwijzeVoor(TSubBerekening Soort, int32_t i, int32_t n);
// The years a year mode calculates.
std::vector<int32_t> JarenVoor(TSubBerekening Soort, int32_t Jaar);
// The processors the run counts.
int32_t NetbelastingProcessors(const TNetbelastingTuning* Tuning);
// Chunks of steps start at multiples of this: the flags of a result are the bits of words of at
// most 64 steps, so that two workers never write one word.
inline constexpr int32_t StappenPerBlokMeervoud = 64;
// Chunks of at most this many steps when the results live in a scratch file: the workers then
// write within one window of moments at a time, so the pages they have in use are those of one
// window instead of one per worker, and the file's pages stay cached until they are full.
inline constexpr int32_t StappenPerBestandBlok = 2 * StappenPerBlokMeervoud;
// The chunks (first, last step) of N steps that P workers take one after another, in step
// order: about half of what is left shared by the workers, smaller towards the end so that all
// end together, every chunk but the last a multiple of StappenPerBlokMeervoud, and none larger
// than Grootste steps when that is given.
std::vector<std::pair<int32_t, int32_t>> VerdeelInBlokken(int32_t N, int32_t P, int32_t Grootste = 0);
// The block a profile run of Lengte moments keeps its results in (see calc/lsopslag.h): in
// memory, or in a scratch file when the arrays would exceed Aandeel percent of the machine's
// memory. Nil with the reason in Fout when the space cannot be had.
std::shared_ptr<TLSOpslag> MaakLSOpslag(const TNetwerk& Netwerk, int32_t Lengte, double Aandeel, std::string& Fout);
// Whether the network carries state from one moment to the next (a battery, a transformer
// whose tap follows its voltage control): such a series runs in one sequence.
bool HeeftToestandTussenMomenten(const TNetwerk& Netwerk);

// One quick load flow of a moment kind, stored when it succeeds. Errors may be nil.
bool BerekenMaximaleBelasting(TNetwerk& Netwerk, const TSheet* Sheet, const TLSControl& Control,
                              const TCalculationOptions& Options, int32_t Jaar, int32_t Index, int32_t Lengte,
                              int32_t Telwijze, const TVoedingLijst& VoedingLijst, TStringList* Errors);
bool BerekenMaximaleOpwekking(TNetwerk& Netwerk, const TSheet* Sheet, const TLSControl& Control,
                              const TCalculationOptions& Options, int32_t Jaar, int32_t Index, int32_t Lengte,
                              int32_t Telwijze, const TVoedingLijst& VoedingLijst, TStringList* Errors);
// The sequential loop over the time steps of Control.ProfielTijden; Voortgang may be nil.
// Momentwaarden: as TNetbelastingTuning's (nil: not measured).
bool BerekenTijdreeks(TNetwerk& Netwerk, const TSheet* Sheet, const TLSControl& Control,
                      const TCalculationOptions& Options, bool Tellen, const TVoedingLijst& VoedingLijst,
                      TStringList* Errors, TNetbelastingVoortgang* Voortgang, std::atomic<bool>& Afbreken,
                      double* Momentwaarden = nullptr);

}  // namespace wexa
