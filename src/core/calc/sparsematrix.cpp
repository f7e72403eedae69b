#include "core/calc/sparsematrix.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/geheugen.h"

namespace wexa {

namespace sparsematrix_detail {

// Hoare's partition with the middle element as pivot; every exchange is applied
// to the companion too. Not stable: the order it leaves among equal keys decides
// the tie-breaks of the elimination order, so it must stay this sort. The
// smaller part is sorted by recursion and the larger in the loop, which keeps
// the stack shallow and gives the same result.
template <class K>
void QuickSortIntegers(std::vector<K>& keys, std::vector<int32_t>* companion, int32_t first, int32_t last) {
  while (first < last) {
    int32_t i = first;
    int32_t j = last;
    const K pivot = keys[static_cast<std::size_t>(first + (last - first) / 2)];
    do {
      while (keys[i] < pivot) ++i;
      while (keys[j] > pivot) --j;
      if (i <= j) {
        std::swap(keys[i], keys[j]);
        if (companion) std::swap((*companion)[i], (*companion)[j]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - first < last - i) {
      if (first < j) QuickSortIntegers(keys, companion, first, j);
      first = i;
    } else {
      if (i < last) QuickSortIntegers(keys, companion, i, last);
      last = j;
    }
  }
}

// Minimum over the places of the elimination walk, to find the first place at
// or after the current one whose row has the smallest degree.
class DegreeTree {
 public:
  static constexpr int32_t Gone = std::numeric_limits<int32_t>::max();
  explicit DegreeTree(int32_t places) {
    size_ = 1;
    while (size_ < places) size_ *= 2;
    t_.assign(static_cast<std::size_t>(2 * size_), Gone);
  }
  void Set(int32_t place, int32_t value) {
    std::size_t n = static_cast<std::size_t>(size_ + place - 1);
    t_[n] = value;
    // Above a node whose minimum stays, nothing changes.
    for (n /= 2; n >= 1; n /= 2) {
      const int32_t least = std::min(t_[2 * n], t_[2 * n + 1]);
      if (t_[n] == least) break;
      t_[n] = least;
    }
  }
  int32_t Min() const { return t_[1]; }
  // The first place whose value is at most v; 0 when there is none.
  int32_t FirstAtMost(int32_t v) const {
    if (t_[1] > v) return 0;
    std::size_t n = 1;
    while (n < static_cast<std::size_t>(size_)) n = t_[2 * n] <= v ? 2 * n : 2 * n + 1;
    return static_cast<int32_t>(n) - size_ + 1;
  }

 private:
  int32_t size_ = 1;
  std::vector<int32_t> t_;
};

bool ValidEntryArrays(int32_t N, int32_t NNZ, std::size_t values, const TSparseIntegerArray& Rows,
                      const TSparseIntegerArray& Cols) {
  if (N < 1 || NNZ < 0) return false;
  const auto need = static_cast<std::size_t>(NNZ) + 1;
  return values >= need && Rows.size() >= need && Cols.size() >= need;
}

// Renumbers the positions in a postorder of the elimination tree (the parent
// of a row is the first later position in it): every subtree's rows become
// consecutive, so the factorisation and the solves walk memory in order. The
// filled pattern and the fill stay exactly the same, and a group stays
// together behind its leader (its rows form a chain in the tree).
void PostorderEliminationTree(int32_t N, const TIntegerMatrix& RowLists, TIntegerVector& Position) {
  const auto n1 = static_cast<std::size_t>(N) + 1;
  std::vector<int32_t> equationAt(n1, 0);
  for (int32_t e = 1; e <= N; ++e) equationAt[Position[e]] = e;
  std::vector<int32_t> parent(n1, 0);
  std::vector<int32_t> childStart(n1 + 1, 0);
  for (int32_t p = 1; p <= N; ++p) {
    int32_t first = 0;
    for (int32_t c : RowLists[equationAt[p]]) {
      const int32_t q = Position[c];
      if (q > p && (first == 0 || q < first)) first = q;
    }
    parent[p] = first;
    ++childStart[first + 1];
  }
  for (std::size_t p = 1; p <= n1; ++p) childStart[p] += childStart[p - 1];
  std::vector<int32_t> children(n1, 0);
  {
    std::vector<int32_t> next(childStart.begin(), childStart.end() - 1);
    for (int32_t p = 1; p <= N; ++p) children[next[parent[p]]++] = p;  // ascending within each parent
  }
  std::vector<int32_t> newPosition(n1, 0);
  std::vector<std::pair<int32_t, int32_t>> stack;  // (position, next child index)
  int32_t counter = 0;
  for (int32_t t = childStart[0]; t < childStart[1]; ++t) {  // the roots, children of 0
    stack.push_back({children[t], childStart[children[t]]});
    while (!stack.empty()) {
      auto& [p, next] = stack.back();
      if (next < childStart[p + 1]) {
        const int32_t child = children[next++];
        stack.push_back({child, childStart[child]});
      } else {
        newPosition[p] = ++counter;
        stack.pop_back();
      }
    }
  }
  for (int32_t e = 1; e <= N; ++e) Position[e] = newPosition[Position[e]];
}

// The slot of column q in the sorted slots first..last, or 0. Rows of the
// per-conductor model are short: a count without branches beats bisection.
inline int32_t FindSlot(const int32_t* column, int32_t first, int32_t last, int32_t q) {
  int32_t s;
  if (last - first < 32) {
    int32_t below = 0;
    for (int32_t t = first; t <= last; ++t) below += column[t] < q;
    s = first + below;
  } else {
    s = static_cast<int32_t>(std::lower_bound(column + first, column + last + 1, q) - column);
  }
  return s <= last && column[s] == q ? s : 0;
}

// The slot of every entry 1..NNZ of a checked pattern: Slot[k] := the slot of (Rows[k], Cols[k])
// in its sorted row. Slot may be Rows itself (each row number is read before its place takes the
// slot), so that a caller who gives its row list up needs no room for the slots of its own.
void FindEntrySlots(const TSparseMatrix& m, int32_t NNZ, const int32_t* Rows, const int32_t* Cols, int32_t* Slot) {
  const int32_t* position = m.SparsePosition.data();
  const int32_t* start = m.SparseRowStart.data();
  const int32_t* column = m.SparseStructure.data();
  for (int32_t k = 1; k <= NNZ; ++k) {
    const int32_t p = position[Rows[k]];
    // Every entry's column is a slot of its row (0, refused by the fill, would say otherwise).
    Slot[k] = FindSlot(column, start[p] + 1, start[p + 1], position[Cols[k]]);
  }
}

}  // namespace sparsematrix_detail

// Row p continues the run of row p - 1 when its columns left of the diagonal are those of row
// p - 1 and p - 1 itself. A run whose columns do not all have places of their own in the
// scratch window is left row by row.
void FindFactorRuns(TSparseMatrix& m) {
  const int32_t N = m.N;
  m.RunLast.assign(static_cast<std::size_t>(N) + 2, 0);
  m.RunWidth = 1;
  const int32_t* start = m.SparseRowStart.data();
  const int32_t* count = m.SparseRowCount.data();
  const int32_t* diagonal = m.SparseDiagonalIndex.data();
  const int32_t* column = m.SparseStructure.data();
  const auto continues = [&](int32_t p) {
    const int32_t left = diagonal[p] - 1;
    if (left != diagonal[p - 1] || column[start[p] + left] != p - 1) return false;
    return std::equal(column + start[p] + 1, column + start[p] + left, column + start[p - 1] + 1);
  };
  for (int32_t p = N; p >= 1; --p) m.RunLast[p] = p == N || !continues(p + 1) ? p : m.RunLast[p + 1];
  // The runs whose rows hold the same columns, one row's slots right after the other's, from the
  // last row up: such a run is factorised in a block of its own.
  m.RunSame.assign(static_cast<std::size_t>(N) + 2, 0);
  for (int32_t p = N; p >= 1; --p)
    m.RunSame[p] = m.RunLast[p] == p ||
                   (m.RunSame[p + 1] != 0 && count[p] == count[p + 1] && count[p] <= FactorRunWindow &&
                    start[p + 1] == start[p] + count[p] &&
                    std::equal(column + start[p] + 1, column + start[p] + 1 + count[p], column + start[p + 1] + 1));
  // The column and the run (its first row) that last took each place of the window.
  std::vector<int32_t> takenBy(FactorRunWindow, 0), takenFor(FactorRunWindow, 0);
  for (int32_t p = 1; p <= N; p = m.RunLast[p] + 1) {
    const int32_t last = m.RunLast[p];
    bool own = true;
    for (int32_t q = p; q <= last && own; ++q)
      for (int32_t t = start[q] + 1; t <= start[q] + count[q] && own; ++t) {
        const auto place = static_cast<std::size_t>(column[t] & (FactorRunWindow - 1));
        own = takenFor[place] != p || takenBy[place] == column[t];
        takenFor[place] = p;
        takenBy[place] = column[t];
      }
    if (!own)
      for (int32_t q = p; q <= last; ++q) m.RunLast[q] = q;
  }
  for (int32_t p = 1; p <= N; ++p) m.RunWidth = std::max(m.RunWidth, std::min(FactorRunRows, m.RunLast[p] - p + 1));
}

bool BuildSparseRowStructure(int32_t N, int32_t NNZ, const TSparseIntegerArray& Rows,
                             const TSparseIntegerArray& Cols, int32_t& DuplicateEntryCount, TIntegerMatrix& RowLists) {
  DuplicateEntryCount = 0;
  const auto n1 = static_cast<std::size_t>(N) + 1;
  // Entries by row in their order of arrival (a counting sort keeps it); the
  // count also checks every entry.
  std::vector<int32_t> start(n1 + 1, 0);
  for (int32_t k = 1; k <= NNZ; ++k) {
    const int32_t r = Rows[k];
    const int32_t c = Cols[k];
    if (r < 1 || r > N || c < 1 || c > N) {
      RowLists.assign(n1, {});
      return false;
    }
    ++start[static_cast<std::size_t>(r) + 1];
  }
  for (std::size_t r = 1; r <= n1; ++r) start[r] += start[r - 1];
  std::vector<int32_t> byRow(static_cast<std::size_t>(NNZ));
  {
    std::vector<int32_t> next(start.begin(), start.end() - 1);
    for (int32_t k = 1; k <= NNZ; ++k) byRow[next[Rows[k]]++] = Cols[k];
  }
  RowLists.assign(n1, {});
  std::vector<int32_t> mark(n1, 0);
  std::vector<uint8_t> hasDiagonal(n1, 0);
  for (int32_t r = 1; r <= N; ++r) {
    auto& row = RowLists[r];
    // Room for the repeated entries too: mirrors are rare (the model stamps
    // both halves of a coupling), so the row seldom grows again.
    row.reserve(static_cast<std::size_t>(start[r + 1] - start[r]));
    for (int32_t t = start[r]; t < start[r + 1]; ++t) {
      const int32_t c = byRow[t];
      if (mark[c] == r) {
        ++DuplicateEntryCount;
        continue;
      }
      mark[c] = r;
      row.push_back(c);
      if (c == r) hasDiagonal[r] = 1;
    }
  }

  // Mirror entries: row c receives every r with (r, c) but without (c, r), in
  // increasing r. Transpose the distinct pattern first.
  std::vector<int32_t> tstart(n1 + 1, 0);
  for (int32_t r = 1; r <= N; ++r)
    for (int32_t c : RowLists[r]) ++tstart[static_cast<std::size_t>(c) + 1];
  for (std::size_t c = 1; c <= n1; ++c) tstart[c] += tstart[c - 1];
  // The entries by row are no longer needed: their room takes the transpose
  // (fresh memory costs more than it seems, page by page).
  std::vector<int32_t> trans = std::move(byRow);
  trans.resize(static_cast<std::size_t>(tstart[n1]));
  {
    std::vector<int32_t> next(tstart.begin(), tstart.end() - 1);
    for (int32_t r = 1; r <= N; ++r)
      for (int32_t c : RowLists[r]) trans[next[c]++] = r;
  }
  std::fill(mark.begin(), mark.end(), 0);
  for (int32_t c = 1; c <= N; ++c) {
    for (int32_t e : RowLists[c]) mark[e] = c;
    for (int32_t t = tstart[c]; t < tstart[c + 1]; ++t)
      if (mark[trans[t]] != c) RowLists[c].push_back(trans[t]);
    // An equation without its diagonal entry still needs its pivot slot.
    if (!hasDiagonal[c]) RowLists[c].push_back(c);
  }
  return true;
}

bool RowPatternsIdentical(const TIntegerMatrix& RowLists, int32_t a, int32_t b, std::vector<uint8_t>& Mark) {
  const auto& ra = RowLists[a];
  const auto& rb = RowLists[b];
  if (ra.size() != rb.size()) return false;
  for (int32_t c : rb) Mark[c] = 1;
  bool same = true;
  for (int32_t c : ra)
    if (!Mark[c]) {
      same = false;
      break;
    }
  for (int32_t c : rb) Mark[c] = 0;
  return same;
}

void FindIdenticalRowGroups(int32_t N, const TIntegerMatrix& RowLists, TIntegerMatrix& RowGroups,
                            TBooleanVector& IsFollower) {
  using sparsematrix_detail::QuickSortIntegers;
  RowGroups.assign(static_cast<std::size_t>(N) + 1, {});
  IsFollower.assign(static_cast<std::size_t>(N) + 1, false);
  if (N < 2) return;

  // Rows of one pattern have the same sum of columns; sort by it.
  std::vector<int64_t> signature(static_cast<std::size_t>(N) + 1, 0);
  std::vector<int32_t> rowAt(static_cast<std::size_t>(N) + 1, 0);
  for (int32_t r = 1; r <= N; ++r) {
    for (int32_t c : RowLists[r]) signature[r] += c;
    rowAt[r] = r;
  }
  QuickSortIntegers(signature, &rowAt, 1, N);

  for (int32_t place = 1; place <= N - 1;) {
    int32_t end = place;
    while (end + 1 <= N && signature[end + 1] == signature[place]) ++end;
    if (end > place) {
      int32_t leader = rowAt[place];
      for (int32_t t = place + 1; t <= end; ++t) leader = std::min(leader, rowAt[t]);
      auto& list = RowGroups[leader];
      for (int32_t t = place; t <= end; ++t)
        if (rowAt[t] != leader) list.push_back(rowAt[t]);
    }
    place = end + 1;
  }

  // Equal sums do not make equal patterns: split each run into the rows that
  // really match their leader and regroup the others among themselves.
  std::vector<uint8_t> mark(static_cast<std::size_t>(N) + 1, 0);
  std::vector<int32_t> candidates;
  std::vector<int32_t> sorted;
  for (int32_t r = 1; r <= N; ++r) {
    auto& list = RowGroups[r];
    if (list.empty()) continue;
    candidates.clear();
    for (auto& b : list) {
      if (b == 0) continue;
      if (!RowPatternsIdentical(RowLists, r, b, mark)) {
        candidates.push_back(b);
        b = 0;
      }
    }
    if (candidates.size() >= 2) {
      sorted = candidates;
      std::sort(sorted.begin(), sorted.end());
      for (int32_t c : candidates) {
        // Its new leader: the smallest identical candidate below it.
        for (int32_t d : sorted) {
          if (d >= c) break;
          if (RowPatternsIdentical(RowLists, c, d, mark)) {
            RowGroups[d].push_back(c);
            break;
          }
        }
      }
    }
  }
  for (int32_t r = 1; r <= N; ++r) {
    auto& list = RowGroups[r];
    list.erase(std::remove(list.begin(), list.end(), 0), list.end());
    list.shrink_to_fit();
    for (int32_t f : list) IsFollower[f] = true;
  }
}

void OrderAndFillSparseStructure(int32_t N, const TIntegerMatrix& RowGroups, const TBooleanVector& IsFollower,
                                 TIntegerMatrix& RowLists, TIntegerVector& Position) {
  using sparsematrix_detail::DegreeTree;
  using sparsematrix_detail::QuickSortIntegers;
  Position.assign(static_cast<std::size_t>(N) + 1, 0);

  // Leaders and lone rows take part in the walk. The degree of a row is the
  // number of equations in it not yet eliminated, its own and its group's
  // included: a group counts with all its rows, so that a conductor joined to
  // a whole node is not taken for a cheap pivot.
  std::vector<int32_t> rowAt(1, 0);  // the row at each place of the walk
  std::vector<int32_t> degreeAt(1, 0);
  std::vector<int32_t> degree(static_cast<std::size_t>(N) + 1, 0);
  for (int32_t r = 1; r <= N; ++r) {
    if (IsFollower[r]) continue;
    const int32_t d = static_cast<int32_t>(RowLists[r].size());
    degree[r] = d;
    rowAt.push_back(r);
    degreeAt.push_back(d);
  }
  const int32_t M = static_cast<int32_t>(rowAt.size()) - 1;
  QuickSortIntegers(degreeAt, &rowAt, 1, M);
  for (int32_t place = 1; place <= M; ++place) Position[rowAt[place]] = place;
  {
    int32_t next = M;
    for (int32_t r = 1; r <= N; ++r)
      if (IsFollower[r]) Position[r] = ++next;
  }
  std::vector<std::size_t> ownCount(static_cast<std::size_t>(N) + 1, 0);
  for (int32_t r = 1; r <= N; ++r) ownCount[r] = RowLists[r].size();

  DegreeTree tree(std::max<int32_t>(M, 1));
  for (int32_t place = 1; place <= M; ++place) tree.Set(place, degree[rowAt[place]]);

  std::vector<int32_t> mark(static_cast<std::size_t>(N) + 1, 0);
  std::vector<std::pair<int32_t, int32_t>> later;  // (equation, place)
  int32_t stamp = 0;
  int32_t minDegree = 0;
  bool flagged = false;
  int32_t remembered = 0;
  for (int32_t pos = 1; pos <= M - 1; ++pos) {
    int32_t candidate;
    if (flagged) {
      flagged = false;
      candidate = degree[rowAt[pos]] == minDegree ? pos : remembered;
    } else {
      minDegree = std::min(tree.Min(), N);
      candidate = tree.FirstAtMost(minDegree);
      if (candidate < pos) candidate = pos;
    }
    if (candidate != pos) {
      std::swap(rowAt[pos], rowAt[candidate]);
      Position[rowAt[pos]] = pos;
      Position[rowAt[candidate]] = candidate;
      tree.Set(candidate, degree[rowAt[candidate]]);
    }
    tree.Set(pos, DegreeTree::Gone);
    const int32_t pivot = rowAt[pos];
    const auto& pivotRow = RowLists[pivot];
    const int32_t pivotWeight = 1 + static_cast<int32_t>(RowGroups[pivot].size());

    // The pivot's entries not yet eliminated, in the row's order.
    later.clear();
    for (int32_t c : pivotRow) {
      const int32_t q = Position[c];
      if (q > pos) later.push_back({c, q});
    }
    // Each later neighbour loses the pivot and its group and gains the pivot's
    // other later neighbours it did not have: the fill of this elimination step.
    for (const auto& [g, gPlace] : later) {
      if (IsFollower[g]) continue;
      ++stamp;
      auto& gRow = RowLists[g];
      for (int32_t e : gRow) {
        const int32_t q = Position[e];
        if (q > pos) mark[q] = stamp;
      }
      degree[g] -= pivotWeight;
      for (const auto& [c, q] : later)
        if (mark[q] != stamp) {
          gRow.push_back(c);
          ++degree[g];
        }
      tree.Set(gPlace, degree[g]);
      if (degree[g] == minDegree && !flagged) {
        remembered = gPlace;
        flagged = true;
      } else if (degree[g] < minDegree) {
        minDegree = degree[g];
        remembered = gPlace;
        flagged = true;
      }
    }
    // The pivot's followers go with it.
    for (int32_t f : RowGroups[pivot]) Position[f] = 0;
  }

  // Followers share their leader's fill.
  for (int32_t r = 1; r <= N; ++r) {
    const auto& leaderRow = RowLists[r];
    for (int32_t f : RowGroups[r]) {
      auto& row = RowLists[f];
      row.insert(row.end(), leaderRow.begin() + static_cast<std::ptrdiff_t>(ownCount[r]), leaderRow.end());
    }
  }

  // Final order: each walked row, followed at once by its group.
  int32_t next = 0;
  for (int32_t place = 1; place <= M; ++place) {
    const int32_t r = rowAt[place];
    Position[r] = ++next;
    for (int32_t f : RowGroups[r]) Position[f] = ++next;
  }
}

namespace sparsematrix_detail {

// Adds every entry 1..NNZ to its slot of m.EntrySlot in entry order, onto the factors as they
// are; SolverBadInput for a slot outside them.
int32_t AddBySlot(TSparseMatrix& m, int32_t NNZ, const TSparseComplexArray& Values) {
  const auto slots = static_cast<int64_t>(m.SparseFactors.size());
  TComplex* value = m.SparseFactors.data();
  const int32_t* slotOf = m.EntrySlot.data();
  for (int32_t k = 1; k <= NNZ; ++k) {
    const int32_t s = slotOf[k];
    if (s < 1 || s >= slots) return SolverBadInput;
    value[s] += Values[k];
  }
  return SolverOk;
}

// The analysis and first fill; with Owned given, the row and column lists are emptied (their
// room given back) once every entry has its slot, before the factors take their room.
int32_t Prepare(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols,
                std::pair<TSparseIntegerArray*, TSparseIntegerArray*> Owned) {
  // A failure status stays with its caller, also over a new analysis.
  const int32_t status = m.SolverStatus;
  const auto leaveEmpty = [&] {
    m = TSparseMatrix{};
    m.FirstCall = false;
    m.SolverStatus = status;
    return SolverBadInput;
  };
  leaveEmpty();
  if (!sparsematrix_detail::ValidEntryArrays(N, NNZ, Values.size(), Rows, Cols)) return SolverBadInput;

  TIntegerMatrix rows;
  int32_t duplicates = 0;
  if (!BuildSparseRowStructure(N, NNZ, Rows, Cols, duplicates, rows)) return leaveEmpty();
  TIntegerVector position;
  {
    TIntegerMatrix groups;
    TBooleanVector isFollower;
    FindIdenticalRowGroups(N, rows, groups, isFollower);
    OrderAndFillSparseStructure(N, groups, isFollower, rows, position);
  }
  sparsematrix_detail::PostorderEliminationTree(N, rows, position);

  // Store the rows by position, columns as positions in ascending order.
  const auto n1 = static_cast<std::size_t>(N) + 1;
  m.N = N;
  m.DuplicateEntryCount = duplicates;
  m.SparsePosition = std::move(position);
  m.SparseRowCount.assign(n1, 0);
  m.SparseRowStart.assign(n1 + 1, 0);
  m.SparseDiagonalIndex.assign(n1, 0);
  std::vector<int32_t> equationAt(n1, 0);
  for (int32_t e = 1; e <= N; ++e) equationAt[m.SparsePosition[e]] = e;
  int64_t total = 0;
  for (int32_t p = 1; p <= N; ++p) {
    m.SparseRowCount[p] = static_cast<int32_t>(rows[equationAt[p]].size());
    total += m.SparseRowCount[p];
  }
  if (total >= std::numeric_limits<int32_t>::max()) return leaveEmpty();  // more slots than 32-bit slot numbers address
  m.SparseStructure.resize(static_cast<std::size_t>(total) + 1);
  int32_t at = 0;
  for (int32_t p = 1; p <= N; ++p) {
    m.SparseRowStart[p] = at;
    auto& row = rows[equationAt[p]];
    // The columns of a row are distinct, so any sort gives the same row.
    int32_t* out = m.SparseStructure.data() + at + 1;
    for (std::size_t t = 0; t < row.size(); ++t) out[t] = m.SparsePosition[row[t]];
    std::sort(out, out + row.size());
    m.SparseDiagonalIndex[p] = static_cast<int32_t>(std::lower_bound(out, out + row.size(), p) - out) + 1;
    at += static_cast<int32_t>(row.size());
    std::vector<int32_t>().swap(row);
  }
  m.SparseRowStart[n1] = at;
  TIntegerMatrix().swap(rows);

  // The first fill: fresh factors are already zero, and every entry adds to its slot in entry
  // order, as FillSparseMatrixValues does. A row list given up takes the slots in its own place.
  if (Owned.first != nullptr) {
    m.EntrySlot.swap(*Owned.first);  // the slots were emptied with the matrix above
    TSparseIntegerArray().swap(*Owned.first);
  } else {
    m.EntrySlot.assign(static_cast<std::size_t>(NNZ) + 1, 0);
  }
  m.EntrySlot[0] = 0;
  FindEntrySlots(m, NNZ, Owned.first != nullptr ? m.EntrySlot.data() : Rows.data(), Cols.data(), m.EntrySlot.data());
  m.EntrySlot.resize(static_cast<std::size_t>(NNZ) + 1);
  if (Owned.second != nullptr) TSparseIntegerArray().swap(*Owned.second);
  // The row lists of the analysis went back to the allocator in pieces the factors cannot use:
  // their pages go back to the system before the factors take theirs, so that the two are never
  // counted together.
  if (Owned.first != nullptr || Owned.second != nullptr) GiveFreeMemoryBack();
  m.SparseFactors.assign(m.SparseStructure.size(), ComplexZero);
  m.FactorWork.assign(n1, ComplexZero);
  FindFactorRuns(m);
  return AddBySlot(m, NNZ, Values);
}

}  // namespace sparsematrix_detail

int32_t PrepareSparseMatrix(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                            const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols) {
  return sparsematrix_detail::Prepare(m, N, NNZ, Values, Rows, Cols, {nullptr, nullptr});
}

int32_t PrepareSparseMatrixTakingPattern(TSparseMatrix& m, int32_t N, int32_t NNZ, const TSparseComplexArray& Values,
                                         TSparseIntegerArray& Rows, TSparseIntegerArray& Cols) {
  return sparsematrix_detail::Prepare(m, N, NNZ, Values, Rows, Cols, {&Rows, &Cols});
}

bool TakeSparseAnalysis(TSparseMatrix& m, const TSparseMatrix& Like, int32_t NNZ, const TSparseIntegerArray& Rows,
                        const TSparseIntegerArray& Cols, int32_t Room) {
  using sparsematrix_detail::FindSlot;
  const int32_t N = Like.N;
  const auto kept = static_cast<int64_t>(Like.EntrySlot.size()) - 1;  // the entries Like was filled with
  if (Like.SolverStatus != SolverOk || N < 1 || Like.SparseStructure.size() < 2 || kept < 0 || NNZ < kept ||
      Like.SparsePosition.size() != static_cast<std::size_t>(N) + 1 ||
      !sparsematrix_detail::ValidEntryArrays(N, NNZ, Rows.size(), Rows, Cols))
    return false;
  const int32_t* position = Like.SparsePosition.data();
  const int32_t* start = Like.SparseRowStart.data();
  const int32_t* column = Like.SparseStructure.data();
  const int32_t* slotOf = Like.EntrySlot.data();
  const auto slots = static_cast<int32_t>(Like.SparseStructure.size());
  // Entries 1..kept must be those Like was analysed with, each (row, column) on its slot.
  for (int32_t k = 1; k <= kept; ++k) {
    const int32_t r = Rows[k], c = Cols[k], t = slotOf[k];
    if (r < 1 || r > N || c < 1 || c > N) return false;
    const int32_t p = position[r];
    if (t <= start[p] || t > start[p + 1] || column[t] != position[c]) return false;
  }
  // Every later entry repeats one of them, on a slot one of them lies on (the others are fill):
  // the rows' patterns, so the order and the fill, stay those an analysis of all of them finds
  // (a repeated entry is passed over there).
  std::vector<uint8_t> own;
  if (NNZ > kept) {
    own.assign(static_cast<std::size_t>(slots), 0);
    for (int32_t k = 1; k <= kept; ++k) own[static_cast<std::size_t>(slotOf[k])] = 1;
  }
  TIntegerVector later;
  later.reserve(static_cast<std::size_t>(NNZ - kept));
  for (int32_t k = static_cast<int32_t>(kept) + 1; k <= NNZ; ++k) {
    const int32_t r = Rows[k], c = Cols[k];
    if (r < 1 || r > N || c < 1 || c > N) return false;
    const int32_t p = position[r];
    const int32_t t = FindSlot(column, start[p] + 1, start[p + 1], position[c]);
    if (t == 0 || own[static_cast<std::size_t>(t)] == 0) return false;
    later.push_back(t);
  }
  const int32_t status = m.SolverStatus;
  m = TSparseMatrix{};
  m.SolverStatus = status;
  m.FirstCall = false;
  m.N = N;
  m.DuplicateEntryCount = Like.DuplicateEntryCount + static_cast<int32_t>(NNZ - kept);
  m.SparsePosition = Like.SparsePosition;
  m.SparseRowCount = Like.SparseRowCount;
  m.SparseRowStart = Like.SparseRowStart;
  m.SparseDiagonalIndex = Like.SparseDiagonalIndex;
  m.SparseStructure = Like.SparseStructure;
  m.EntrySlot.reserve(static_cast<std::size_t>(NNZ) + 1 + static_cast<std::size_t>(std::max(Room, 0)));
  m.EntrySlot.assign(Like.EntrySlot.begin(), Like.EntrySlot.end());
  m.EntrySlot.insert(m.EntrySlot.end(), later.begin(), later.end());
  m.SparseFactors.assign(m.SparseStructure.size(), ComplexZero);
  m.FactorWork.assign(static_cast<std::size_t>(N) + 1, ComplexZero);
  FindFactorRuns(m);
  return true;
}

int32_t FillSparseMatrixBySlot(TSparseMatrix& m, int32_t NNZ, const TSparseComplexArray& Values) {
  m.Factorised = false;
  m.Bijgewerkt = false;
  const auto need = static_cast<std::size_t>(NNZ) + 1;
  if (m.N < 1 || NNZ < 0 || m.SparseFactors.empty() || Values.size() < need || m.EntrySlot.size() < need)
    return SolverBadInput;
  std::fill(m.SparseFactors.begin(), m.SparseFactors.end(), ComplexZero);
  return sparsematrix_detail::AddBySlot(m, NNZ, Values);
}

int32_t SparseEntryEquation(const TSparseMatrix& m, int32_t k) {
  if (k < 1 || static_cast<std::size_t>(k) >= m.EntrySlot.size() || m.N < 1) return 0;
  const int32_t s = m.EntrySlot[k];
  // The row whose slots hold s: the last position whose start lies before it.
  const auto* start = m.SparseRowStart.data();
  const auto* p = std::upper_bound(start + 1, start + m.N + 1, s - 1);
  const auto position = static_cast<int32_t>(p - start) - 1;
  if (position < 1 || position > m.N) return 0;
  for (int32_t e = 1; e <= m.N; ++e)
    if (m.SparsePosition[e] == position) return e;
  return 0;
}

int32_t FillSparseMatrixValues(TSparseMatrix& m, int32_t NNZ, const TSparseComplexArray& Values,
                               const TSparseIntegerArray& Rows, const TSparseIntegerArray& Cols) {
  m.Factorised = false;
  m.Bijgewerkt = false;
  const int32_t N = m.N;
  if (N < 1 || m.SparseFactors.empty() ||
      !sparsematrix_detail::ValidEntryArrays(N, NNZ, Values.size(), Rows, Cols))
    return SolverBadInput;
  std::fill(m.SparseFactors.begin(), m.SparseFactors.end(), ComplexZero);
  if (m.EntrySlot.size() < static_cast<std::size_t>(NNZ) + 1) m.EntrySlot.resize(static_cast<std::size_t>(NNZ) + 1, 0);

  const int32_t* position = m.SparsePosition.data();
  const int32_t* start = m.SparseRowStart.data();
  const int32_t* column = m.SparseStructure.data();
  TComplex* value = m.SparseFactors.data();
  int32_t* slotOf = m.EntrySlot.data();
  constexpr int32_t Ahead = 16;  // entries whose slot is fetched into the cache in advance
  for (int32_t k = 1; k <= NNZ; ++k) {
    if (k + Ahead <= NNZ) __builtin_prefetch(value + slotOf[k + Ahead], 1);
    const int32_t r = Rows[k];
    const int32_t c = Cols[k];
    if (r < 1 || r > N || c < 1 || c > N) return SolverBadInput;
    const int32_t p = position[r];
    const int32_t q = position[c];
    int32_t s = slotOf[k];
    if (s <= start[p] || s > start[p + 1] || column[s] != q) {
      // Not the slot of the last fill: look it up in the sorted row.
      s = sparsematrix_detail::FindSlot(column, start[p] + 1, start[p + 1], q);
      if (s == 0) return SolverBadInput;
      slotOf[k] = s;
    }
    value[s] += Values[k];
  }
  return SolverOk;
}

void ReleaseFactorisationRoom(TSparseMatrix& m) {
  TIntegerVector().swap(m.EntrySlot);
  TNodeComplexArray().swap(m.FactorWork);
  TIntegerVector().swap(m.RunLast);
  std::vector<uint8_t>().swap(m.RunSame);
  TIntegerVector().swap(m.RunLocal);
  TNodeComplexArray().swap(m.RunWork);
  m.FirstCall = true;
}

}  // namespace wexa
