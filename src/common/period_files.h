// The month files of the accounting and inventory modules as the main window's
// month lists, the month-end carries and the exit open and leave them: the paths
// taken from the module's month, the files opened under their file numbers, and the
// ones still empty deleted when the month is left; and the other months' files that
// a report reads while it walks the months.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "data/counts.h"

struct Module1;
struct LbfsRecord;
struct LpfsRecord;

// A month file that its period record counts records in is part of the books, held
// open or not: missing, it was taken away, and is never read as a month without
// records nor made anew, empty, beside counts that still name its records.
//
// Whether the month file is there. Missing while storedNext (a next-record counter as
// the period record stores it; 0 or 1 count none) counts records in it, it throws
// FileError naming it: "无法打开“财务数据库\PZ2009.4”：文件不见了，但账簿中记有其中的
// 8 条记录，请从备份中恢复这个文件". There, but holding fewer whole records than that
// count or an entry of the table past it (see countFault), it throws as well: "无法打开
// “财务数据库\PZ2009.4”：账簿中记有其中的 8 条记录，文件中只有 3 条完整的记录，请从备份中
// 恢复这个文件". A look-up the disk does not answer throws as plat::fileExists.
bool countedMonthFileThere(const std::string& path, long storedNext, int recordLength, CountedTable table);

// Throws FileError where the month file (there) lacks records it keeps at fixed places
// beyond any count (see keptRecordsShort; part of a record after them lacks none),
// read as they are it would pass on blank settings: "无法打开“财务数据库\GX2009.3”：
// 这个文件的前 81 条记录存有工资项目设置和所得税税率表，文件中只有 40 条完整的记录，
// 请从备份中恢复这个文件".
void keptRecordsThere(const std::string& path, int recordLength, int keptRecords, const std::string& hold);

// Deletes a month file the month leaves empty: only when none of the next-record
// counters, as the program holds them and as the period record stores them, counts
// an entry in it. A file made anew, empty, after it went keeps the place of the
// records its period record still counts, and the files kept beside them stay.
// Returns whether none counted one.
bool deleteUncountedMonthFile(const std::string& path, std::initializer_list<long> nextRecords);

// Sets zhPath, pzPath, cbPath and hgPath from the accounting year and month and
// opens ZH, PZ, CB and HG.
void openAccountingMonthFiles(Module1& m);
// Deletes the month's voucher file when it holds no line and its management file
// when it holds no unit and no item; stored is the month's lbfs period record. Its
// chart and statements stay.
void deleteEmptyAccountingMonthFiles(const Module1& m, const LbfsRecord& stored);
// Leaving the month, while accountingPeriod still names it: closes ZH, PZ, CB and HG
// and deletes the empty files as above.
void closeAccountingMonthFiles(Module1& m);

// Opens the selected inventory period: reads its lpfs record, takes its year and
// month, sets chmPath, chdPath and chbPath by them, opens CHM, CHD and CHB and loads
// the item and document-line counters.
void openInventoryPeriodFiles(Module1& m);
// Deletes the month's catalogue file when it holds no item, its document-line file
// when it holds no line, and its list file when it holds no category and no issuing
// or selling department; stored is the month's lpfs period record.
void deleteEmptyInventoryMonthFiles(const Module1& m, const LpfsRecord& stored);
// Leaving the month, while inventoryPeriod still names it: closes CHM, CHD and CHB and
// deletes the empty files as above.
void closeInventoryMonthFiles(Module1& m);

// A report that reads months other than the selected one walks through their files
// and leaves every file as it found it: it makes no file and deletes none, as a count
// of none may stand beside records in the file (a save interrupted before its count,
// a totals record after no item).
//
// Opens the walked month's file under the number (closing what the number held) when
// the file is there, and gives the number of its next record: the stored counter made
// sound against the file. A month without its file reads as one without records (1)
// and the number stays closed, unless the stored counter counts records in it: then
// the walk is refused as countedMonthFileThere says, as it is for a file that does
// not hold what the counter counts. Leaving the month is closing the
// number.
std::int16_t openWalkedMonthFile(plat::FileTable& f, int fileNo, const std::string& path, int recordLength,
                                 CountedTable table, long storedNext);
