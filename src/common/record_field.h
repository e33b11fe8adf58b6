// Changing one field of a stored record: the record is read whole into the buffer
// that the program keeps for its file, the field set, and the record written back,
// so that a writer changes only the field it names.
#pragma once

#include "platform/files.h"

template <class Record, class Field, class Value>
void storeField(plat::FileTable& files, int file, long record, Record& buffer, Field Record::*field, Value value) {
  buffer = files.get<Record>(file, record);
  buffer.*field = static_cast<Field>(value);
  files.put(file, record, buffer);
}
