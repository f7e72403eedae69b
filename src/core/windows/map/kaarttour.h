// The round trip along the selected nodes of a network (an inspection round): the order is
// improved by simulated annealing, first on straight distances, then on the routing service's
// travel times of the pairs that matter for that first order. The points are copied before
// solving, so the solving may run on a worker thread while the network stays untouched; the
// start point is known by identity, not by its name.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/model/knooppunt.h"
#include "core/windows/main/tabel.h"

namespace wexa {

struct TNetwerk;

struct TTourPunt {
  TKnooppunt* Knoop = nullptr;  // nullptr for the start point
  std::string Naam, ID;
  double GX = 0, GY = 0;
  int32_t Index = 0;  // the point's row and column in the matrix
  bool IsStart() const { return Knoop == nullptr; }
};

class TTourPlanner {
 public:
  TTourPlanner();

  // The routed travel time from a to b, nullopt when that pair could not be planned. Unset,
  // the routed pass keeps every pair unknown except the diagonal.
  std::function<std::optional<double>(const TTourPunt& a, const TTourPunt& b)> RouteTijd;
  // Where the working data is written ("traveling salesman.txt"); empty: not written.
  std::string Bestand = "traveling salesman.txt";
  // Set elsewhere: the run stops at the next check and PlanTour gives nothing.
  const std::atomic<bool>* Afbreken = nullptr;
  // Progress: the work done and the whole, updated as the run goes (read from any thread).
  std::atomic<int32_t> Gedaan{0}, Totaal{1};

  // Collects the selected, visible nodes with coordinates of the network (the start point
  // first). False with fewer than two such nodes.
  bool CollectTourPoints(TNetwerk& netwerk, double startX, double startY);
  // Solves the collected points; false when broken off. Touches no network object.
  bool SolveTour(uint64_t seed);
  // The finished tour: from the start point along every node and back to it.
  std::vector<TTourPunt> Tour() const;
  // The whole run on the calling thread: nullopt with fewer than two nodes or when broken off.
  std::optional<std::vector<TTourPunt>> PlanTour(TNetwerk& netwerk, double startX, double startY);
  // The table of the finished tour and of the nodes left out.
  TTabel TourTabel() const;

  // The steps, open for tests and the benchmark; positions 1..N of TourPoints.
  void BuildStraightLineMatrix();
  void BuildRoutedMatrix();
  bool AnnealTour(std::mt19937_64& rng);
  void WriteTourMatrix(bool newFile) const;
  void WriteTourOrder() const;
  double TourKosten() const;  // the closed tour's cost on the matrix in force

  std::vector<TTourPunt> TourPoints;  // position 0 unused during a run
  std::vector<TKnooppunt*> UnplacedTourNodes;
  std::vector<std::vector<double>> TourMatrix;

 private:
  int32_t N() const { return static_cast<int32_t>(TourPoints.size()) - 1; }
  double d(int32_t x, int32_t y) const;
  bool Afgebroken() const { return Afbreken && Afbreken->load(); }
  void RoutePairTime(int32_t i, int32_t k);
  bool opgelost_ = false;
  // What the working file holds so far, written anew as a whole at every step.
  mutable std::string werkTekst_;
  void SchrijfWerkTekst(const std::string& erbij) const;
};

// The whole run with the progress window: the solving runs on a thread of its own while the
// calling (user-interface) thread shows the progress and watches Cancel. nullopt with fewer
// than two nodes or when cancelled.
std::optional<std::vector<TTourPunt>> PlanTourMetVoortgang(TTourPlanner& planner, TNetwerk& netwerk, double startX,
                                                           double startY);

}  // namespace wexa
