#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <iterator>

namespace drevik {

// A list of at most N values stored in place: copying it never touches the heap,
// so a whole game state copies as one block. It offers the part of std::vector's
// interface the game uses, with the same meaning.
template <typename T, std::size_t N>
class FixedList {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;
  using reference = T&;
  using const_reference = const T&;

  FixedList() = default;
  FixedList(std::initializer_list<T> values) : FixedList(values.begin(), values.end()) {}
  template <typename It>
  FixedList(It first, It last) {
    for (; first != last; ++first)
      push_back(*first);
  }

  size_type size() const { return size_; }
  bool empty() const { return size_ == 0; }
  static constexpr size_type capacity() { return N; }

  iterator begin() { return items_.data(); }
  iterator end() { return items_.data() + size_; }
  const_iterator begin() const { return items_.data(); }
  const_iterator end() const { return items_.data() + size_; }
  std::reverse_iterator<iterator> rbegin() { return std::reverse_iterator(end()); }
  std::reverse_iterator<iterator> rend() { return std::reverse_iterator(begin()); }

  T& operator[](size_type i) {
    assert(i < size_);
    return items_[i];
  }
  const T& operator[](size_type i) const {
    assert(i < size_);
    return items_[i];
  }
  T& front() { return (*this)[0]; }
  const T& front() const { return (*this)[0]; }
  T& back() { return (*this)[size_ - 1]; }
  const T& back() const { return (*this)[size_ - 1]; }

  void push_back(const T& value) {
    assert(size_ < N);
    items_[size_++] = value;
  }
  void pop_back() {
    assert(size_ > 0);
    --size_;
  }
  void clear() { size_ = 0; }
  iterator erase(const_iterator at) {
    const auto i = static_cast<size_type>(at - begin());
    std::move(begin() + i + 1, end(), begin() + i);
    pop_back();
    return begin() + i;
  }

  // Equal lists hold equal values in the same order.
  friend bool operator==(const FixedList& a, const FixedList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<T, N> items_{};
  size_type size_ = 0;
};

}  // namespace drevik
