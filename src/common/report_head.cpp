/*
 * Prints one report-head line of three pieces, each placed by setting both x and y first.
 */
#include "common/report_head.h"

#include "platform/text.h"

void printCompanyPeriodLine(plat::Printer& printer, double y, double xCompany, double xPeriod,
                            double xUnit, const std::string& companyName, int year, int month,
                            bool endLine) {
  printer.setCurrentX(xCompany);
  printer.setCurrentY(y);
  // The first two pieces pass false so the next piece stays at height y.
  printer.print({plat::trim(companyName)}, false);
  printer.setCurrentX(xPeriod);
  printer.setCurrentY(y);
  printer.print({year, "年", month, "月"}, false);
  printer.setCurrentX(xUnit);
  printer.setCurrentY(y);
  printer.print({"单位：元"}, endLine);
}
