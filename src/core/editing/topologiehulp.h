// What the topology walks share: link records per node, newest first, and the passes over
// every connected object with a selection predicate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/editing/eilanden.h"
#include "core/model/kardonobject.h"

namespace wexa::topologie_hulp {

// Per node a singly linked list of records, the newest in front.
template <class R>
class TLinkLists {
 public:
  static constexpr std::size_t None = static_cast<std::size_t>(-1);
  explicit TLinkLists(std::size_t points) : head_(points, None) {}
  std::size_t Add(std::size_t point, R record) {
    records_.push_back(record);
    next_.push_back(head_.at(point));
    head_[point] = records_.size() - 1;
    return head_[point];
  }
  std::size_t Head(std::size_t point) const { return head_[point]; }
  std::size_t Next(std::size_t entry) const { return next_[entry]; }
  R& operator[](std::size_t entry) { return records_[entry]; }
  const R& operator[](std::size_t entry) const { return records_[entry]; }

 private:
  std::vector<std::size_t> head_;
  std::vector<R> records_;
  std::vector<std::size_t> next_;
};

// The node's index in the network's KnoopLijst, -1 when it is not there.
inline std::ptrdiff_t Idx(const TNetwerk& network, const TKnooppunt* node) { return NodeIndexInNetwork(network, node); }

// Calls fn for every node followed by its elements, then every branch, three-winding
// transformer and secondary object.
template <class Fn>
void ForEachNetworkObject(const TNetwerk& network, Fn&& fn);

// Marks that grow with the numbers they meet.
class TMarks {
 public:
  void Set(int64_t n) {
    if (n < 0) return;
    if (static_cast<std::size_t>(n) >= marks_.size()) marks_.resize(static_cast<std::size_t>(n) + 1, false);
    marks_[static_cast<std::size_t>(n)] = true;
  }
  void Clear(int64_t n) {
    if (n >= 0 && static_cast<std::size_t>(n) < marks_.size()) marks_[static_cast<std::size_t>(n)] = false;
  }
  bool Get(int64_t n) const { return n >= 0 && static_cast<std::size_t>(n) < marks_.size() && marks_[static_cast<std::size_t>(n)]; }
  void Add(const TMarks& other) {
    for (std::size_t i = 0; i < other.marks_.size(); ++i)
      if (other.marks_[i]) Set(static_cast<int64_t>(i));
  }

 private:
  std::vector<bool> marks_;
};

// Selects by number: marks the number of every selected object that passes the predicate
// (code 8 on the sheet, or code 7 without), lets widen add marks, clears mark 0 and
// selects every object passing the predicate whose number is marked.
template <class Number, class Widen>
void SelectByNumber(TNetwerk& network, const TSheet* sheet, Number&& number, Widen&& widen);

}  // namespace wexa::topologie_hulp

#include "core/editing/topologiehulp_impl.h"
