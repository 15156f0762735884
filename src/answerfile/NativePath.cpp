/*
 * Converts Qt paths to wide strings on Windows, to encoded bytes elsewhere.
 */
#include "NativePath.h"

#include <QDir>
#include <QFile>

FileSync::TNativePath NativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(path).toStdWString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}
