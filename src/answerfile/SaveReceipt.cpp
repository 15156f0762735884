/*
 * Reads a saved file back from disk and turns its size, time and hash into text for the person.
 * Make calls Fingerprint on the bytes it read; Text only formats a finished receipt.
 */
#include "SaveReceipt.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace SaveReceipt {

QString Fingerprint(const QByteArray& bytes)
{
    // Each byte gives two hex digits, so the 16 kept cover the first 8 of the hash's 32 bytes.
    const QString digits = QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(FingerprintDigits));
    QString grouped;
    for (qsizetype at = 0; at < digits.size(); at += DigitsPerGroup) {
        // No space before the first group: 16 digits become 19 characters.
        if (!grouped.isEmpty())
            grouped += QLatin1Char(' ');
        grouped += digits.mid(at, DigitsPerGroup);
    }
    return grouped;
}

std::optional<TSaveReceipt> Make(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll reports no failure itself, so a partly read file shows only here.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    TSaveReceipt receipt;
    receipt.Path = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    receipt.Size = bytes.size();
    receipt.SavedAt = QFileInfo(path).lastModified();
    receipt.Fingerprint = Fingerprint(bytes);
    return receipt;
}

QString Text(const TSaveReceipt& receipt)
{
    // Groups the size's digits the Russian way whatever the system locale.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    return QStringLiteral("Файл: ") + receipt.Path + QStringLiteral("\rРазмер: ") +
           russian.toString(receipt.Size) + QStringLiteral(" байт\rСохранён: ") +
           receipt.SavedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
           QStringLiteral("\rКонтрольная сумма (SHA-256, первые 16 знаков): ") + receipt.Fingerprint;
}

} // namespace SaveReceipt
