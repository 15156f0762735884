// autosave_writer PATH FIRST [once]
//
// Writes the states of a full testing of the real catalogue to PATH through the program's own
// writer, as the auto-save tick does, starting at state FIRST and going on
// one item further each time (after the last state it starts again from
// none answered), until it is killed; with "once", writes state FIRST only.
// Prints "ready" before the first write and "written N" after each write
// that succeeded, so the test that kills it knows which states may be on
// disk.
#include "FullTesting.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PATH FIRST [once]\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const bool once = argc > 3 && QByteArray(argv[3]) == "once";
    if (!RegisterPositions())
        return 1;
    TFullTesting testing;
    int state = std::atoi(argv[2]) % testing.StateCount();
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        testing.SetState(state);
        const WriteResult result = AnswerFile::Write(path, testing.Data(), testing.Person());
        if (!result) {
            std::fprintf(stderr, "%s\n", qPrintable(result.ErrorDescription));
            return 1;
        }
        std::printf("written %d\n", state);
        std::fflush(stdout);
        if (once)
            return 0;
        state = (state + 1) % testing.StateCount();
    }
}
