#pragma once

#include "Commons.h"
#include "WriteResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The answer file: the one XML document per person that the program
// produces and that is evaluated elsewhere, so its bytes and its checks are
// fixed. Also the auto-save file and the files loaded back.

// The personal data as the main window shows them at the moment of writing.
struct TPersonalData
{
    QString FirstName, LastName, Patronymic, Organization, OrganizationCode, Category;
};

// The Russian letters А to я, without Ё and ё: all that a name may hold,
// and the letters that cleaning keeps besides the Latin ones and digits.
bool IsRussianLetter(QChar character);

// Keeps А to я (without Ё and ё), the Latin letters and the digits, in
// their order; removes every other character. Used for the personal texts
// in answer files and for the parts of the answer file name.
QString KeepLettersAndDigits(const QString& text);

namespace AnswerFile {

// The three category texts a file may carry; the third begins with a Latin C.
const QStringList& Categories();

// The exact bytes of the file for one person (uses person.Position->Name and
// person.Artifacts only; a person without a position gets an empty
// position element). UTF-8 without byte-order mark or declaration, one tab
// per level, CR LF between lines and none after the last. Characters that
// XML 1.0 cannot carry (control characters other than TAB, LF and CR, lone
// surrogates, U+FFFE and U+FFFF) are left out; an answer left empty by that
// is not written, like any unanswered item.
QByteArray Contents(const TPersonalData& data, const TPerson& person);

// Writes atomically: the new file appears whole, or an earlier file of that
// name stays as it was. Success only once the file and its folder entry are
// on disk.
WriteResult Write(const QString& path, const TPersonalData& data, const TPerson& person);

struct ReadResult
{
    std::vector<std::unique_ptr<TPerson>> Persons; // in document order
    QString Error; // the one message that stopped the read; empty when Persons were read
};

// A file that cannot be opened gives the XML message.
ReadResult Read(const QString& path);
// The same on bytes in memory.
ReadResult Parse(const QByteArray& contents);

} // namespace AnswerFile
