// answerfile-bench read FILE            reads FILE with the program's reader
// answerfile-bench generate COUNT FILE  writes a file of COUNT persons
// answerfile-bench write FILE [TIMES]   writes one person TIMES times (default 1)
// answerfile-bench versus-scan FILE RUNS reads FILE with the program's reader
//                                       and with a bare scan of its tokens by
//                                       Qt's parser, by turns, RUNS times each
#include "AnswerFile.h"
#include "Catalogue.h"
#include "TestKinds.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A teacher's full testing as the catalogue builds it: nine tests of two
// items each, variants on the three kinds that have them.
std::unique_ptr<TPerson> TypicalPerson(int index)
{
    struct TTestShape
    {
        const char* Code;
        const char* Answers[2];
    };
    static const TTestShape tests[] = {
        {"Professional", {"1", "3"}},        {"Computer science", {"13", "2"}},
        {"Lesson value", {"2а", "б"}},       {"Psychology 1", {"+", "-"}},
        {"Psychology 2", {"2", "1"}},        {"Psychology 3", {"а", "3б"}},
        {"Educational process", {"б", "а"}}, {"Pedagogical problems", {"4", "6"}},
        {"Self rate", {"0", "2"}},
    };
    auto person = std::make_unique<TPerson>(Positions().at(1 + index % 5)->Name);
    for (const TTestShape& test : tests) {
        const TTestKind& kind = *FindTestKind(QString::fromUtf8(test.Code));
        auto artifact = std::make_unique<TArtifact>(kind.Name, 2);
        for (int item = 0; item < 2; ++item) {
            artifact->Answers[item] = QString::fromUtf8(test.Answers[item]);
            if (kind.VariantCount > 1)
                artifact->Variants[item] = 1 + (index + item) % kind.VariantCount;
        }
        person->AddArtifact(std::move(artifact));
    }
    return person;
}

TPersonalData TypicalData(int index)
{
    return {QStringLiteral("Мария"),
            QStringLiteral("Иванова"),
            QStringLiteral("Петровна"),
            QStringLiteral("МОУ СОШ № %1").arg(index),
            QStringLiteral("%1").arg(100000 + index),
            AnswerFile::Categories().at(index % 3)};
}

int Generate(int count, const QString& path)
{
    // The writer writes one person; the persons of a file go between one
    // pair of root tags.
    const QByteArray open = "<persons>\r\n";
    const QByteArray close = "\r\n</persons>";
    QByteArray file = open;
    for (int i = 0; i < count; ++i) {
        const QByteArray one = AnswerFile::Contents(TypicalData(i), *TypicalPerson(i));
        file += one.mid(open.size(), one.size() - open.size() - close.size());
        if (i + 1 < count)
            file += "\r\n";
    }
    file += close;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 2;
    }
    return 0;
}

int ReadFile(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    const AnswerFile::ReadResult result = AnswerFile::Read(path);
    const qint64 elapsed = timer.nsecsElapsed();
    if (!result.Error.isEmpty()) {
        std::printf("refused in %.3f ms: %s\n", elapsed / 1e6, qPrintable(result.Error));
        return 1;
    }
    std::printf("%zu persons read in %.3f ms\n", result.Persons.size(), elapsed / 1e6);
    return 0;
}

// The least any reader built on Qt's parser does: the file's bytes read and
// every token scanned, with the names as written, as the program's reader
// takes them. Returns the number of elements, so nothing is optimised away.
qsizetype ScanTokens(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QByteArray bytes = file.readAll();
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&source);
    xml.setNamespaceProcessing(false);
    qsizetype elements = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            ++elements;
    }
    return xml.hasError() ? -1 : elements;
}

// The value at quantile q of sorted values.
template <typename T> T At(const std::vector<T>& sorted, double q)
{
    return sorted[static_cast<size_t>(q * double(sorted.size() - 1))];
}

// Median and quartiles, in milliseconds, of nanosecond times.
void PrintSpread(const char* what, std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.2f ms (quartiles %.2f-%.2f)\n", what, At(times, 0.5) / 1e6,
                At(times, 0.25) / 1e6, At(times, 0.75) / 1e6);
}

int VersusScan(const QString& path, int runs)
{
    std::vector<qint64> reader;
    std::vector<qint64> scan;
    QElapsedTimer timer;
    // One untimed run each fills the caches.
    if (!AnswerFile::Read(path).Error.isEmpty() || ScanTokens(path) < 0) {
        std::fprintf(stderr, "%s is not a readable answer file\n", qPrintable(path));
        return 1;
    }
    for (int run = 0; run < runs; ++run) {
        timer.start();
        const AnswerFile::ReadResult result = AnswerFile::Read(path);
        reader.push_back(timer.nsecsElapsed());
        timer.start();
        const qsizetype elements = ScanTokens(path);
        scan.push_back(timer.nsecsElapsed());
        if (!result.Error.isEmpty() || elements < 0)
            return 1;
    }
    PrintSpread("the program's reader", reader);
    PrintSpread("Qt's token scan", scan);
    // Each read is set against the scan right after it. The speed of this
    // virtual machine moves in steps that last a few runs; a median taken
    // of each side apart may come from different steps (seen: 0.91 from
    // the medians of a set whose pairs gave 1.15, quartiles 1.13-1.18),
    // while the two runs of a pair share theirs.
    std::vector<double> ratios;
    for (size_t run = 0; run < reader.size(); ++run)
        ratios.push_back(double(reader[run]) / double(scan[run]));
    std::sort(ratios.begin(), ratios.end());
    const double ratio = At(ratios, 0.5);
    std::printf("reading takes %.2f times as long as Qt's token scan, median of %d pairs of runs (quartiles "
                "%.2f-%.2f; goal at most 1.25: %s)\n",
                ratio, runs, At(ratios, 0.25), At(ratios, 0.75), ratio <= 1.25 ? "met" : "missed");
    return ratio <= 1.25 ? 0 : 3;
}

int WriteFile(const QString& path, int times)
{
    const auto person = TypicalPerson(0);
    const TPersonalData data = TypicalData(0);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < times; ++i) {
        const WriteResult result = AnswerFile::Write(path, data, *person);
        if (!result) {
            std::fprintf(stderr, "%s\n", qPrintable(result.ErrorDescription));
            return 1;
        }
    }
    std::printf("one person written in %.3f ms on average (%d writes)\n", timer.nsecsElapsed() / 1e6 / times,
                times);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // The real catalogue, so the files carry the positions' own names.
    const QString error = LoadItemBanks();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    BuildCatalogue(ItemBanks());
    const QStringList arguments = application.arguments();
    const QString command = arguments.value(1);
    if (command == u"read" && arguments.size() == 3)
        return ReadFile(arguments.at(2));
    if (command == u"generate" && arguments.size() == 4)
        return Generate(arguments.at(2).toInt(), arguments.at(3));
    if (command == u"write" && (arguments.size() == 3 || arguments.size() == 4))
        return WriteFile(arguments.at(2), arguments.size() == 4 ? arguments.at(3).toInt() : 1);
    if (command == u"versus-scan" && arguments.size() == 4)
        return VersusScan(arguments.at(2), std::max(1, arguments.at(3).toInt()));
    std::fprintf(stderr,
                 "usage: %s read FILE | generate COUNT FILE | write FILE [TIMES] | versus-scan FILE RUNS\n",
                 argv[0]);
    return 2;
}
