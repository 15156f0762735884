// libFuzzer target of the answer file reader: any bytes at all must give
// persons or a message, never a crash, a hang or a sanitizer report; and
// whatever is read, written again, reads back to the same file.
#include "AnswerFile.h"
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterFuzzPositions();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString fault = CheckReadOutcome(AnswerFile::Parse(bytes));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
