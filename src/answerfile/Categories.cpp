#include "Categories.h"

namespace AnswerFile {

const QStringList& Categories()
{
    // The third text starts with the Latin letter C (U+0043), as files carry it.
    static const QStringList categories{QStringLiteral("Высшая"), QStringLiteral("Первая"),
                                        QStringLiteral("\u0043оответствие занимаемой должности")};
    return categories;
}

} // namespace AnswerFile
