// The income statement's runs: the balance-sheet fixture with a chart of month and
// year-to-date movements on the accounts the default formulas name.
#pragma once

#include <string>
#include <vector>

#include "qor12_fixture.h"

class IncomeStatementTest : public FinancialStatementTest {};

// Income and expense accounts with this month's and the earlier months' amounts;
// 6001 has `prior6001` as its earlier months' credit.
std::vector<ZhRecord> incomeChart(double prior6001 = 30000);
// The statement of that chart (with the default prior), lines 1 to 17 as shown.
extern const char* const kMonthColumn[18];
extern const char* const kYearColumn[18];
// Text right-aligned in 20 characters; "" stays "".
std::string amount20(const std::string& shown);
