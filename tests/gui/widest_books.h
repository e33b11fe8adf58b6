// Books at the widest values their fields hold, for the window tour: every name and
// code as long as its field allows, amounts that fill the screens' 13-character
// number boxes ("39,506,172.84"), debit and credit balances, vouchers in the month,
// units and items, a fixed-asset card, an inventory month with documents of every
// kind the reports list, and a payroll month, all computed by the program's own
// commands.
#pragma once

namespace guitour {

// Writes the books into the data folder of the current directory: starts them in
// March 2009 through the program (login, 起用年月), writes the month files with the
// record codecs, then runs the inventory data processing and the payroll
// computation through the main menu. Throws std::runtime_error on anything unexpected.
void writeWidestBooks();

}  // namespace guitour
