// The parent roll-up of the chart of accounts: every parent account takes the sums of
// its sub-accounts (a level-two parent those of its level-three accounts, a level-one
// parent those of its level-two accounts), the opening and closing pairs netted to one
// side and the other pairs kept gross. Used when the opening balances are left and by
// posting.
#pragma once

#include <vector>

#include "data/module1.h"

// Which pairs a parent takes from its sub-accounts besides the opening, month and
// closing pairs: the opening-balance screen rebuilds the year-to-date pair as well,
// posting leaves it as it is.
enum class RollupScope { OpeningMonthClosing, WithPriorMonths };

// Rolls up the month's chart (file number 1, records 1 to nextAccountRecord - 1, read
// once into memory). Only the parents' records are written back; the flags of every
// account stay as they are, because the level-three accounts already summed into
// their level-two parent are marked in memory.
void rollUpParents(Module1& m, RollupScope scope);

// The same over a chart held in memory (record i at index i - 1), for a chart that is
// built before it is written. Only the parents' amounts change.
void rollUpParents(std::vector<ZhRecord>& chart, int level1CodeLength, RollupScope scope);

// The netting of a parent's opening or closing sums: debit - credit when that is
// positive (credit 0), else credit - debit (debit 0).
void netToOneSide(double debitSum, double creditSum, double& debit, double& credit);
