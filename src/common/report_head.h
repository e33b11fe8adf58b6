// The company-and-period line of a printed report head: the company name, the
// period as year "年" month "月" and "单位：元", each at its own x on one line.
#pragma once

#include <string>

#include "platform/printer.h"

// Prints at height y: the trimmed company name at xCompany; at xPeriod the year
// and the month printed as numbers (a blank before and after each), "年" after the
// year and "月" after the month; "单位：元" at xUnit. Ends the line when endLine.
void printCompanyPeriodLine(plat::Printer& printer, double y, double xCompany, double xPeriod,
                            double xUnit, const std::string& companyName, int year, int month,
                            bool endLine = true);
