// The values of one quantity of a network-loading result, one float per moment. A series either
// holds its own values (as the result-file reader and tests make them) or shows a run of floats
// that lives elsewhere: in the block a run keeps for all its results, or in another result's
// series (a branch end that shows its node's voltage). Readers see one interface either way.
// Whatever changes the length first takes the values as its own, so a shown run is never
// written past its end; writing a value in place writes where the series shows it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace wexa {

class TLSReeks {
 public:
  using value_type = float;
  using size_type = std::size_t;
  using iterator = float*;
  using const_iterator = const float*;

  TLSReeks() = default;
  TLSReeks(std::initializer_list<float> v) : own_(v) { Own(); }
  explicit TLSReeks(const std::vector<float>& v) : own_(v) { Own(); }
  TLSReeks(std::size_t n, float v) : own_(n, v) { Own(); }
  // A copy holds its values of its own.
  TLSReeks(const TLSReeks& o) : own_(o.begin(), o.end()) { Own(); }
  TLSReeks(TLSReeks&& o) noexcept { Take(o); }
  TLSReeks& operator=(const TLSReeks& o) {
    if (this != &o) {
      std::vector<float> v(o.begin(), o.end());
      own_.swap(v);
      Own();
    }
    return *this;
  }
  TLSReeks& operator=(TLSReeks&& o) noexcept {
    if (this != &o) Take(o);
    return *this;
  }
  TLSReeks& operator=(std::initializer_list<float> v) {
    own_.assign(v);
    Own();
    return *this;
  }
  TLSReeks& operator=(const std::vector<float>& v) {
    own_ = v;
    Own();
    return *this;
  }

  // Shows n floats at p (which outlive the series, or the next Toon or write of the length).
  void Toon(float* p, std::size_t n) {
    own_.clear();
    own_.shrink_to_fit();
    data_ = p;
    size_ = p != nullptr ? n : 0;
  }
  // Whether the values are the series' own (or it has none).
  bool Eigen() const { return size_ == 0 || data_ == own_.data(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  float* data() { return data_; }
  const float* data() const { return data_; }
  float& operator[](std::size_t i) { return data_[i]; }
  const float& operator[](std::size_t i) const { return data_[i]; }
  float& at(std::size_t i) {
    Check(i);
    return data_[i];
  }
  const float& at(std::size_t i) const {
    Check(i);
    return data_[i];
  }
  float& front() { return at(0); }
  const float& front() const { return at(0); }
  float& back() { return at(size_ - 1); }
  const float& back() const { return at(size_ - 1); }
  float* begin() { return data_; }
  float* end() { return data_ + size_; }
  const float* begin() const { return data_; }
  const float* end() const { return data_ + size_; }
  const float* cbegin() const { return data_; }
  const float* cend() const { return data_ + size_; }

  void assign(std::size_t n, float v) {
    own_.assign(n, v);
    Own();
  }
  template <class It>
  void assign(It first, It last) {
    std::vector<float> v(first, last);
    own_.swap(v);
    Own();
  }
  void resize(std::size_t n, float v = 0.0f) {
    MakeOwn();
    own_.resize(n, v);
    Own();
  }
  void reserve(std::size_t n) {
    MakeOwn();
    own_.reserve(n);
    Own();
  }
  void push_back(float v) {
    MakeOwn();
    own_.push_back(v);
    Own();
  }
  void clear() {
    own_.clear();
    Own();
  }

  friend bool operator==(const TLSReeks& a, const TLSReeks& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const TLSReeks& a, const std::vector<float>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  void Own() {
    data_ = own_.data();
    size_ = own_.size();
  }
  void MakeOwn() {
    if (Eigen()) return;
    std::vector<float> v(begin(), end());
    own_.swap(v);
    Own();
  }
  void Take(TLSReeks& o) {
    const bool eigen = o.Eigen();
    own_ = std::move(o.own_);
    if (eigen) {
      Own();
    } else {
      data_ = o.data_;
      size_ = o.size_;
    }
    o.own_.clear();
    o.Own();
  }
  void Check(std::size_t i) const {
    if (i >= size_) throw std::out_of_range("a moment beyond the network-loading results");
  }

  float* data_ = nullptr;
  std::size_t size_ = 0;
  std::vector<float> own_;
};

}  // namespace wexa
