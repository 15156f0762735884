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

QString ErrorText(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message());
}
