// The neighbour lists of the topology analyses: per point (a node, or a conductor of a node)
// a singly linked list of neighbours, the newest first, held in growable arrays; and the
// flood over them. The flood visits in exactly the order of a depth-first recursion but
// keeps its path on an explicit stack, so that a long radial feeder cannot exhaust the
// call stack.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace wexa {

class TNeighbourLists {
 public:
  explicit TNeighbourLists(std::size_t points) : head_(points, None) {}

  std::size_t PointCount() const { return head_.size(); }

  // Puts b in front of a's list and a in front of b's list. Throws std::out_of_range for a
  // point outside the lists.
  void AddEdge(std::size_t a, std::size_t b) {
    Push(a, b);
    Push(b, a);
  }

  // Marks start, then every neighbour that canEnter accepts, depth first, as the recursion
  // "mark(p); for each neighbour q in list order: if canEnter(q) flood(q)" would. canEnter
  // is asked again just before a point is entered, so a point reached twice is entered once
  // when mark makes canEnter false for it.
  template <class CanEnter, class Mark>
  void Flood(std::size_t start, CanEnter&& canEnter, Mark&& mark) const {
    std::vector<std::pair<std::size_t, std::size_t>> path;  // (point, next entry to follow)
    mark(start);
    path.emplace_back(start, head_.at(start));
    while (!path.empty()) {
      const std::size_t entry = path.back().second;
      if (entry == None) {
        path.pop_back();
        continue;
      }
      path.back().second = next_[entry];
      const std::size_t q = target_[entry];
      if (canEnter(q)) {
        mark(q);
        path.emplace_back(q, head_[q]);
      }
    }
  }

 private:
  static constexpr std::size_t None = static_cast<std::size_t>(-1);

  void Push(std::size_t from, std::size_t to) {
    std::size_t& head = head_.at(from);
    (void)head_.at(to);
    target_.push_back(to);
    next_.push_back(head);
    head = target_.size() - 1;
  }

  std::vector<std::size_t> head_;
  std::vector<std::size_t> target_;
  std::vector<std::size_t> next_;
};

}  // namespace wexa
