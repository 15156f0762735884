#pragma once

#include "Commons.h"
#include "WriteResult.h"

#include <QByteArray>
#include <QString>

// The answer file: the one XML document per person that the program
// produces and that is evaluated elsewhere, so its bytes are fixed. Also the
// auto-save file.

// The personal data as the main window shows them at the moment of writing.
struct TPersonalData
{
    QString FirstName, LastName, Patronymic, Organization, OrganizationCode, Category;
};

namespace AnswerFile {

// The exact bytes of the file for one person (uses person.Position->Name and
// person.Artifacts only; a person without a position gets an empty
// position element). UTF-8 without byte-order mark or declaration, one tab
// per level, CR LF between lines and none after the last. Characters that
// XML 1.0 cannot carry (control characters other than TAB, LF and CR, lone
// surrogates, U+FFFE and U+FFFF) are left out; an answer left empty by that
// is not written, like any unanswered item.
QByteArray Contents(const TPersonalData& data, const TPerson& person);

// Writes the file durably (see SaveDurably): the new file appears whole, or
// an earlier file of that name stays as it was.
WriteResult Write(const QString& path, const TPersonalData& data, const TPerson& person);

} // namespace AnswerFile
