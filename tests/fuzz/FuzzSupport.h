#pragma once

#include "AnswerFile.h"

// What the fuzzer and the corpus test both hold of any read.

// Builds the six positions of the program's catalogue, so the files read
// and written carry the positions' own names.
void RegisterFuzzPositions();

// Empty when the outcome is sound: either persons and no message, or a
// message of the reader and no persons; and every person read, written
// again, is read again to the very same bytes (or refused with the message
// for the personal text that cleaning left empty). Otherwise what is wrong.
QString CheckReadOutcome(const AnswerFile::ReadResult& read);
