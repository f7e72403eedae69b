// The values of one quantity of a network-loading result, one value per moment (a float; the
// tap positions a pair). A series either holds its own values (as the result-file reader and
// tests make them) or shows a run of values that lives elsewhere: in the block a run keeps for
// all its results, or in another result's series (a branch end that shows its node's voltage).
// Readers see one interface either way. Whatever changes the length first takes the values as
// its own, so a shown run is never written past its end; writing a value in place writes where
// the series shows it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace wexa {

template <class T>
class TLSReeksVan {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;

  TLSReeksVan() = default;
  TLSReeksVan(std::initializer_list<T> v) : own_(v) { Own(); }
  explicit TLSReeksVan(const std::vector<T>& v) : own_(v) { Own(); }
  TLSReeksVan(std::size_t n, T v) : own_(n, v) { Own(); }
  // A copy holds its values of its own.
  TLSReeksVan(const TLSReeksVan& o) : own_(o.begin(), o.end()) { Own(); }
  TLSReeksVan(TLSReeksVan&& o) noexcept { Take(o); }
  TLSReeksVan& operator=(const TLSReeksVan& o) {
    if (this != &o) {
      std::vector<T> v(o.begin(), o.end());
      own_.swap(v);
      Own();
    }
    return *this;
  }
  TLSReeksVan& operator=(TLSReeksVan&& o) noexcept {
    if (this != &o) Take(o);
    return *this;
  }
  TLSReeksVan& operator=(std::initializer_list<T> v) {
    own_.assign(v);
    Own();
    return *this;
  }
  TLSReeksVan& operator=(const std::vector<T>& v) {
    own_ = v;
    Own();
    return *this;
  }

  // Shows n floats at p (which outlive the series, or the next Toon or write of the length).
  void Toon(T* p, std::size_t n) {
    own_.clear();
    own_.shrink_to_fit();
    data_ = p;
    size_ = p != nullptr ? n : 0;
  }
  // Whether the values are the series' own (or it has none).
  bool Eigen() const { return size_ == 0 || data_ == own_.data(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  T& at(std::size_t i) {
    Check(i);
    return data_[i];
  }
  const T& at(std::size_t i) const {
    Check(i);
    return data_[i];
  }
  T& front() { return at(0); }
  const T& front() const { return at(0); }
  T& back() { return at(size_ - 1); }
  const T& back() const { return at(size_ - 1); }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  const T* cbegin() const { return data_; }
  const T* cend() const { return data_ + size_; }

  void assign(std::size_t n, T v) {
    own_.assign(n, v);
    Own();
  }
  template <class It>
  void assign(It first, It last) {
    std::vector<T> v(first, last);
    own_.swap(v);
    Own();
  }
  void resize(std::size_t n, T v = T{}) {
    MakeOwn();
    own_.resize(n, v);
    Own();
  }
  void reserve(std::size_t n) {
    MakeOwn();
    own_.reserve(n);
    Own();
  }
  void push_back(T v) {
    MakeOwn();
    own_.push_back(v);
    Own();
  }
  void clear() {
    own_.clear();
    Own();
  }

  friend bool operator==(const TLSReeksVan& a, const TLSReeksVan& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const TLSReeksVan& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  void Own() {
    data_ = own_.data();
    size_ = own_.size();
  }
  void MakeOwn() {
    if (Eigen()) return;
    std::vector<T> v(begin(), end());
    own_.swap(v);
    Own();
  }
  void Take(TLSReeksVan& o) {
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

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::vector<T> own_;
};

using TLSReeks = TLSReeksVan<float>;

}  // namespace wexa
