// A slow table of cases run as several tests, which ctest spreads over the cores: each
// shard walks the whole table in the same order, and checks only its share of the
// cases, the n-th case of the table (from 0) going to shard n modulo the count.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

struct Shard {
  int index = 0;
  int count = 1;
  // Whether the table's case at this place (from 0) is this shard's.
  bool takes(size_t place) const { return place % static_cast<size_t>(count) == static_cast<size_t>(index); }
};

template <class Fixture, int kCount>
class ShardedTest : public Fixture, public ::testing::WithParamInterface<int> {
 protected:
  static Shard shard() { return {GetParam(), kCount}; }
};

// A test of `fixture` run as `count` tests, "<fixture>/<name>.Shard/0" and on; its body
// gives shard() to the table.
#define TEST_SHARDED(fixture, name, count)                             \
  class name : public ShardedTest<fixture, count> {};                  \
  INSTANTIATE_TEST_SUITE_P(fixture, name, ::testing::Range(0, count)); \
  TEST_P(name, Shard)
