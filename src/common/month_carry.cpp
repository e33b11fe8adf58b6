/*
 * Gives the month after a given one, rolling December into January, and asks the carry question
 * only for the latest month.
 */
#include "common/month_carry.h"

CarriedMonth monthAfter(int year, int month) {
  if (month == 12) return {static_cast<std::int16_t>(year + 1), 1};
  return {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month + 1)};
}

bool confirmCarry(plat::Dialogs& dialogs, bool latest, const std::string& title) {
  return latest && dialogs.msgBox("确实转入下月吗？", plat::vbYesNo + plat::vbDefaultButton2, title) == plat::vbYes;
}
