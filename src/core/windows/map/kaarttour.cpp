/*
 * Orders the collected points into a closed round trip by rearranging TourPoints itself: the
 * position is the place in the tour, while Index ties a point to its row in TourMatrix wherever it
 * moves. SolveTour fills the matrix twice and anneals after each filling, so the second search
 * starts from the first one's order. PlanTour does this on the calling thread;
 * PlanTourMetVoortgang uses a worker and talks to it through the atomic progress and cancel
 * values. Tour and TourTabel give a route only once opgelost_ is set.
 */
#include "core/windows/map/kaarttour.h"

#include <cmath>
#include <chrono>
#include <sstream>
#include <thread>

#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/texthelpers.h"
#include "platform/envfile.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {
// The cost of a pair without a known travel time, high enough that the annealing shuns it. The
// test for unknown is "> 9998", so a real time above that would count as unknown too.
constexpr double kOnbekend = 9999.0;
constexpr const char* kVertrekpunt = "Vertrekpunt";

int64_t RondEven(double w) { return static_cast<int64_t>(std::nearbyint(w)); }
}  // namespace

TTourPlanner::TTourPlanner() = default;

bool TTourPlanner::CollectTourPoints(TNetwerk& netwerk, double startX, double startY) {
  TourPoints.clear();
  UnplacedTourNodes.clear();
  opgelost_ = false;
  TourPoints.emplace_back();  // position 0
  TTourPunt start;
  start.Naam = kVertrekpunt;
  start.GX = startX, start.GY = startY;
  TourPoints.push_back(start);
  for (TKnooppunt* k : netwerk.KnoopLijst) {
    if (!k || !k->Selected || !IsNodeVisible(k)) continue;
    if (k->GX != 0 && k->GY != 0) {
      TTourPunt p;
      p.Knoop = k;
      p.Naam = k->Naam, p.ID = k->ID;
      p.GX = k->GX, p.GY = k->GY;
      TourPoints.push_back(std::move(p));
    } else {
      UnplacedTourNodes.push_back(k);
    }
  }
  // Four entries are the blank position 0, the start point and two nodes.
  return TourPoints.size() >= 4;
}

// Takes positions in the tour, not matrix rows: when position 2 holds the point with Index 5, d(2,
// 3) reads row 5.
double TTourPlanner::d(int32_t x, int32_t y) const {
  return TourMatrix[static_cast<size_t>(TourPoints[static_cast<size_t>(x)].Index)]
                   [static_cast<size_t>(TourPoints[static_cast<size_t>(y)].Index)];
}

void TTourPlanner::BuildStraightLineMatrix() {
  const int32_t n = N();
  TourMatrix.assign(static_cast<size_t>(n + 1), std::vector<double>(static_cast<size_t>(n + 1), 0.0));
  for (int32_t i = 1; i <= n; ++i) TourPoints[static_cast<size_t>(i)].Index = i;
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t j = 1; j <= n; ++j) {
      const TTourPunt& a = TourPoints[static_cast<size_t>(i)];
      const TTourPunt& b = TourPoints[static_cast<size_t>(j)];
      TourMatrix[static_cast<size_t>(i)][static_cast<size_t>(j)] = std::hypot(a.GX - b.GX, a.GY - b.GY);
    }
}

void TTourPlanner::RoutePairTime(int32_t i, int32_t k) {
  if (!RouteTijd) return;
  const TTourPunt& a = TourPoints[static_cast<size_t>(i)];
  const TTourPunt& b = TourPoints[static_cast<size_t>(k)];
  const std::optional<double> t = RouteTijd(a, b);  // a throw ends the whole build
  if (!t) return;
  // One answer serves both directions, which saves a second request and keeps the matrix
  // symmetric. Without an answer the pair stays at kOnbekend.
  TourMatrix[static_cast<size_t>(a.Index)][static_cast<size_t>(b.Index)] = *t;
  TourMatrix[static_cast<size_t>(b.Index)][static_cast<size_t>(a.Index)] = *t;
}

void TTourPlanner::BuildRoutedMatrix() {
  const int32_t n = N();
  TourMatrix.assign(static_cast<size_t>(n + 1), std::vector<double>(static_cast<size_t>(n + 1), kOnbekend));
  for (int32_t i = 0; i <= n; ++i) TourMatrix[static_cast<size_t>(i)][static_cast<size_t>(i)] = 0.0;
  // The points are renumbered in the order the first annealing found, so neighbours in that tour
  // are neighbours in the matrix. The second matrix and order in the working file therefore use
  // other numbers than the first.
  for (int32_t i = 1; i <= n; ++i) TourPoints[static_cast<size_t>(i)].Index = i;
  auto onbekend = [&](int32_t i, int32_t k) { return TourMatrix[static_cast<size_t>(i)][static_cast<size_t>(k)] > 9998; };
  try {
    for (int32_t i = 1; i <= n; ++i) {
      if (Afgebroken()) return;
      for (const int32_t stap : {-2, -1, 1, 2}) {
        // Wraps round the closed tour: with n = 6, i = 1 and stap = -2 this gives -2, then 4, then
        // k = 5. With three points two steps can reach the same k, and the test for unknown then
        // spares a pair already answered.
        const int32_t k = (((i - 1 + stap) % n) + n) % n + 1;
        if (k != i && onbekend(i, k)) RoutePairTime(i, k);
      }
      std::vector<int32_t> rest;
      for (int32_t k = 1; k <= n; ++k)
        if (k != i && onbekend(i, k)) rest.push_back(k);
      const TTourPunt& pi = TourPoints[static_cast<size_t>(i)];
      auto afstand = [&](int32_t k) {
        const TTourPunt& pk = TourPoints[static_cast<size_t>(k)];
        return std::hypot(pi.GX - pk.GX, pi.GY - pk.GY);
      };
      // Only the four nearest are wanted: a partial exchange sort puts them first.
      for (size_t a = 0; a < rest.size() && a < 4; ++a)
        for (size_t b = a + 1; b < rest.size(); ++b)
          if (afstand(rest[b]) < afstand(rest[a])) std::swap(rest[a], rest[b]);
      for (size_t a = 0; a < rest.size() && a < 4; ++a) RoutePairTime(i, rest[a]);
      Gedaan.fetch_add(1);
    }
  } catch (...) {
    // The service cannot be reached: the build ends with what it has.
  }
}

bool TTourPlanner::AnnealTour(std::mt19937_64& rng) {
  const int32_t n = N();
  // With three points every order is the same round trip, and no segment leaves two points
  // outside it: nothing to improve.
  if (n < 4) return !Afgebroken();
  auto geheel = [&](int32_t k) { return static_cast<int32_t>(std::uniform_int_distribution<int32_t>(0, k)(rng)); };
  std::uniform_real_distribution<double> reeel(0.0, 1.0);
  auto volgende = [n](int32_t p) { return p % n + 1; };
  auto vorige = [n](int32_t p) { return p == 1 ? n : p - 1; };
  auto at = [this](int32_t p) -> TTourPunt& { return TourPoints[static_cast<size_t>(p)]; };

  // The temperature is in the unit of the matrix. A change that costs 1 more is accepted with
  // chance exp(-2), about 0.14, at the start, and about 0.003 after ten coolings.
  double T = 0.5;
  std::vector<TTourPunt> nieuw;
  for (int32_t stap = 0; stap < 100; ++stap) {
    if (Afgebroken()) return false;
    int32_t aanvaard = 0;
    for (int64_t poging = 0; poging < 100LL * n; ++poging) {
      int32_t s, e, buiten;
      do {
        // Draws two different ends from 1 to n - 1. The segment from s to e may run past position
        // n: with n = 6, s = 5 and e = 2 it holds 5, 6, 1, 2 and leaves 3 and 4 outside. At least
        // two must be left, so that p and q differ.
        s = 1 + geheel(n - 2);
        e = 1 + geheel(n - 3);
        if (e >= s) ++e;
        buiten = s < e ? n - (e - s + 1) : s - e - 1;
      } while (buiten < 2);
      const int32_t p = vorige(s), q = volgende(e);
      if (reeel(rng) < 0.5) {
        // Picks the gap between t and u where the segment goes. The draw stops one short of p, so
        // u is outside the segment as well; in the example above t = 3 and u = 4, giving the order
        // 5, 6, 1, 2, 4, 3.
        int32_t t = e + 1 + geheel(buiten - 2);
        if (t > n) t -= n;
        const int32_t u = volgende(t);
        const double delta = d(t, s) + d(e, u) + d(p, q) - d(p, s) - d(e, q) - d(t, u);
        if (delta < 0 || reeel(rng) < std::exp(-delta / T)) {
          nieuw.clear();
          // The blank entry goes first to keep the positions counting from 1. The tour now begins
          // at s, so the start point may stand anywhere until Tour turns it back.
          nieuw.push_back(TourPoints[0]);
          for (int32_t x = s;; x = volgende(x)) { nieuw.push_back(at(x)); if (x == e) break; }
          for (int32_t x = u;; x = volgende(x)) { nieuw.push_back(at(x)); if (x == p) break; }
          for (int32_t x = q;; x = volgende(x)) { nieuw.push_back(at(x)); if (x == t) break; }
          TourPoints.swap(nieuw);
          ++aanvaard;
        }
      } else {
        double delta = d(s, q) + d(p, e) - d(p, s) - d(e, q);
        // The inner legs are travelled the other way after a reversal. Both matrices built here
        // are symmetric, so this adds zero; it matters for costs that differ by direction.
        for (int32_t x = s; x != e; x = volgende(x)) delta += d(volgende(x), x) - d(x, volgende(x));
        if (delta < 0 || reeel(rng) < std::exp(-delta / T)) {
          const int32_t lengte = n - buiten;
          int32_t a = s, b = e;
          for (int32_t k = 0; k < lengte / 2; ++k) {
            std::swap(at(a), at(b));
            a = volgende(a), b = vorige(b);
          }
          ++aanvaard;
        }
      }
      if (aanvaard >= 10 * n) break;
    }
    Gedaan.fetch_add(1);
    T *= 0.9;
    if (aanvaard == 0) {
      // Keeps the annealing's share of the progress at 100: a stop at stap 40 has counted 41 steps
      // and adds 59.
      Gedaan.fetch_add(99 - stap);
      break;
    }
  }
  return !Afgebroken();
}

double TTourPlanner::TourKosten() const {
  const int32_t n = N();
  double som = 0;
  for (int32_t x = 1; x <= n; ++x) som += d(x, x % n + 1);
  return som;
}

void TTourPlanner::WriteTourMatrix(bool newFile) const {
  if (Bestand.empty()) return;
  if (newFile) werkTekst_.clear();
  std::ostringstream f;
  const int32_t n = N();
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = 1; j <= n; ++j) f << RondEven(TourMatrix[static_cast<size_t>(i)][static_cast<size_t>(j)]) << '\t';
    f << '\n';
  }
  f << '\n';
  SchrijfWerkTekst(f.str());
}

void TTourPlanner::WriteTourOrder() const {
  if (Bestand.empty()) return;
  std::ostringstream f;
  for (int32_t i = 1; i <= N(); ++i) f << TourPoints[static_cast<size_t>(i)].Index << '\n';
  f << '\n';
  SchrijfWerkTekst(f.str());
}

void TTourPlanner::SchrijfWerkTekst(const std::string& erbij) const {
  // The file as a whole each time: a crash or a full disk leaves the former file, never half
  // of one. It is working data only, so a failure is not said.
  werkTekst_ += erbij;
  // The new block stays in werkTekst_ even when this write fails, so the next write carries it
  // too.
  try {
    WriteFileAtomically(PathFromUtf8(Bestand), werkTekst_);
  } catch (const std::exception&) {
  }
}

bool TTourPlanner::SolveTour(uint64_t seed) {
  const int32_t n = N();
  Gedaan = 0;
  Totaal = 200 + n;
  std::mt19937_64 rng(seed);
  BuildStraightLineMatrix();
  WriteTourMatrix(true);
  if (!AnnealTour(rng)) return false;
  WriteTourOrder();
  BuildRoutedMatrix();
  // BuildRoutedMatrix returns nothing, so a cancel during it is noticed here. After a failing
  // service the run goes on, with the remaining pairs at kOnbekend.
  if (Afgebroken()) return false;
  WriteTourMatrix(false);
  if (!AnnealTour(rng)) return false;
  WriteTourOrder();
  Gedaan = Totaal.load();
  opgelost_ = true;
  return true;
}

std::vector<TTourPunt> TTourPlanner::Tour() const {
  std::vector<TTourPunt> r;
  if (!opgelost_ || TourPoints.size() < 2) return r;
  // Turns the closed order until the start point leads: A, start, B becomes start, B, A, start.
  std::vector<TTourPunt> l(TourPoints.begin() + 1, TourPoints.end());
  size_t begin = 0;
  while (begin < l.size() && !l[begin].IsStart()) ++begin;
  if (begin == l.size()) begin = 0;
  r.insert(r.end(), l.begin() + static_cast<std::ptrdiff_t>(begin), l.end());
  r.insert(r.end(), l.begin(), l.begin() + static_cast<std::ptrdiff_t>(begin));
  r.push_back(r.front());
  return r;
}

namespace {
// Must run between collecting and solving, while the positions are still those of collection. The
// start point holds 1, so the nodes count from 2.
void MerkIndexen(TTourPlanner& t) {
  // Each selected node carries its tour index in its first scratch integer.
  for (size_t i = 1; i < t.TourPoints.size(); ++i)
    if (t.TourPoints[i].Knoop) t.TourPoints[i].Knoop->DevInt[1] = static_cast<int32_t>(i);
}
uint64_t KlokZaad() { return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()); }
}  // namespace

std::optional<std::vector<TTourPunt>> TTourPlanner::PlanTour(TNetwerk& netwerk, double startX, double startY) {
  if (!CollectTourPoints(netwerk, startX, startY)) return std::nullopt;
  MerkIndexen(*this);
  if (!SolveTour(KlokZaad())) return std::nullopt;
  return Tour();
}

std::optional<std::vector<TTourPunt>> PlanTourMetVoortgang(TTourPlanner& planner, TNetwerk& netwerk, double startX,
                                                           double startY) {
  if (!planner.CollectTourPoints(netwerk, startX, startY)) return std::nullopt;
  MerkIndexen(planner);
  std::atomic<bool> afbreken{false}, klaar{false};
  const std::atomic<bool>* eerder = planner.Afbreken;
  // The worker watches this local flag, into which the loop below passes both the window's Cancel
  // and the caller's own flag.
  planner.Afbreken = &afbreken;
  bool gelukt = false;
  constexpr int32_t kSchaal = 1000;
  TProgressScope voortgang(Vertaal("Route langs de knooppunten berekenen"), kSchaal, true);
  std::thread werk([&] {
    gelukt = planner.SolveTour(KlokZaad());
    klaar = true;
  });
  while (!klaar) {
    const int64_t totaal = std::max<int32_t>(1, planner.Totaal.load());
    UI().StepProgress(static_cast<int32_t>(planner.Gedaan.load() * kSchaal / totaal), "");
    if (UI().ProgressCancelled() || (eerder && eerder->load())) afbreken = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  // Joining comes before the old pointer is restored and gelukt is read, as the worker uses both
  // until it ends.
  werk.join();
  planner.Afbreken = eerder;
  if (!gelukt) return std::nullopt;
  return planner.Tour();
}

TTabel TTourPlanner::TourTabel() const {
  TTabel t;
  t.Titel = "Traveling salesman";
  t.AddBeschrijving(Vertaal("Snelste route langs de geselecteerde knooppunten."));
  if (!UnplacedTourNodes.empty()) {
    t.AddBeschrijving(Vertaal("De volgende geselecteerde knooppunten hadden geen geografische coördinaten:"));
    for (const TKnooppunt* k : UnplacedTourNodes) t.AddBeschrijving("- " + k->Naam + " (" + k->ID + ")");
  }
  t.AddKolom("Naam", "", 'C', 25, 0);
  t.AddKolom("ID", "", 'C', 25, 0);
  t.AddKolom("GX", "", 'R', 10, 0);
  t.AddKolom("GY", "", 'R', 10, 0);
  // The start point gives both the first and the last row; without a finished tour there are no
  // rows, but the nodes left out are still named.
  for (const TTourPunt& p : Tour()) {
    t.AddNextRow(p.Naam);
    t.AddNextCell(p.ID);
    t.AddNextCell(FormatFloatAuto(p.GX));
    t.AddNextCell(FormatFloatAuto(p.GY));
  }
  return t;
}

}  // namespace wexa
