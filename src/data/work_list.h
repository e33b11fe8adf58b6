#pragma once

#include <cstddef>
#include <vector>

// A work list indexed from 1 that grows as it is written, so no fixed capacity
// limits a month's data. Reading an index never written gives the empty value.
template <class T>
class WorkList {
 public:
  T& operator[](long i) {
    if (i < 0) i = 0;
    if (static_cast<size_t>(i) >= v_.size()) v_.resize(static_cast<size_t>(i) + 1);
    return v_[static_cast<size_t>(i)];
  }
  T at(long i) const {
    return (i >= 0 && static_cast<size_t>(i) < v_.size()) ? v_[static_cast<size_t>(i)] : T{};
  }
  void clear() { v_.clear(); }
  size_t size() const { return v_.size(); }

 private:
  std::vector<T> v_;
};
