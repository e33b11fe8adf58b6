// Changing one field of a stored record: the record is read whole, the field set,
// and the record written back, so that a writer changes only the field it names.
#pragma once

#include "platform/files.h"

template <class Record, class Field, class Value>
void storeField(plat::FileTable& files, int file, long record, Field Record::*field, Value value) {
  Record stored = files.get<Record>(file, record);
  stored.*field = static_cast<Field>(value);
  files.put(file, record, stored);
}
