#pragma once

#include <QStringList>

namespace AnswerFile {

// The three category texts a file may carry; the third begins with a Latin C.
const QStringList& Categories();

} // namespace AnswerFile
