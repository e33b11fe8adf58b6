// Changing one field of a stored record: the record is read whole, the field set,
// and the record written back, so that a writer changes only the field it names.
// The record is read into the given buffer, or into a record of its own where the
// caller passes none.
#pragma once

#include "platform/files.h"

template <class Record, class Field, class Value>
void storeField(plat::FileTable& files, int file, long record, Record& buffer, Field Record::*field, Value value) {
  buffer = files.get<Record>(file, record);
  buffer.*field = static_cast<Field>(value);
  files.put(file, record, buffer);
}

template <class Record, class Field, class Value>
void storeField(plat::FileTable& files, int file, long record, Field Record::*field, Value value) {
  Record stored;
  storeField(files, file, record, stored, field, value);
}
