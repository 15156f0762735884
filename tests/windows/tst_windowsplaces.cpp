#include "AnswerFileWriter.h"
#include "AnswerStorage.h"
#include "ProgramTest.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <windows.h>

namespace {

constexpr wchar_t UserShellFolders[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// Points the user's desktop elsewhere, as a roaming profile or a folder
// redirection of the school's domain does; undone at the end.
class TRedirectedDesktop
{
public:
    explicit TRedirectedDesktop(const QString& folder)
    {
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, UserShellFolders, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key) !=
            ERROR_SUCCESS)
            return;
        DWORD size = sizeof(previous);
        hadPrevious = ::RegQueryValueExW(key, L"Desktop", nullptr, &previousType,
                                         reinterpret_cast<BYTE*>(previous), &size) == ERROR_SUCCESS;
        previousSize = size;
        const std::wstring value = QDir::toNativeSeparators(folder).toStdWString();
        set =
            ::RegSetValueExW(key, L"Desktop", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             DWORD((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    }
    ~TRedirectedDesktop()
    {
        if (!key)
            return;
        if (hadPrevious)
            ::RegSetValueExW(key, L"Desktop", 0, previousType, reinterpret_cast<const BYTE*>(previous),
                             previousSize);
        ::RegCloseKey(key);
    }
    TRedirectedDesktop(const TRedirectedDesktop&) = delete;
    TRedirectedDesktop& operator=(const TRedirectedDesktop&) = delete;

    bool Set() const { return set; }

private:
    HKEY key = nullptr;
    wchar_t previous[MAX_PATH * 2] = {};
    DWORD previousType = REG_EXPAND_SZ;
    DWORD previousSize = 0;
    bool hadPrevious = false;
    bool set = false;
};

QString Local(const char* variable)
{
    return QDir::fromNativeSeparators(qEnvironmentVariable(variable));
}

// The names in a fresh folder of the temporary folder after a file of that
// name was written into it: the name itself when the file system took it
// as it is; what went wrong otherwise.
QStringList NamesAfterWriting(const QString& folderName, const QString& name)
{
    const QString folder = Local("TEMP") + u'/' + folderName;
    if (!QDir().mkpath(folder))
        return {QStringLiteral("no folder ") + folder};
    if (!WriteBytes(folder + u'/' + name, "<persons/>"))
        return {QStringLiteral("not written: ") + name};
    return QDir(folder).entryList(QDir::Files);
}

} // namespace

class WindowsPlacesTest : public QObject
{
    Q_OBJECT

private slots:
    // The answers go to the desktop the shell reports, also when the
    // desktop is redirected to another folder.
    void answersGoToTheShellsDesktop()
    {
        const std::optional<QString> desktop = AnswerStorage::SystemDesktopFolder();
        QVERIFY(desktop);
        QCOMPARE(*desktop, Local("USERPROFILE") + QStringLiteral("/Desktop"));

        const QString elsewhere = Local("USERPROFILE") + QStringLiteral("/Redirected/Рабочий стол");
        QVERIFY(QDir().mkpath(elsewhere));
        const TRedirectedDesktop redirected(elsewhere);
        QVERIFY(redirected.Set());
        QCOMPARE(AnswerStorage::SystemDesktopFolder(), std::optional<QString>(elsewhere));
        QCOMPARE(AnswerStorage::AnswerFolderPath(*AnswerStorage::SystemDesktopFolder()),
                 elsewhere + QStringLiteral("/Evaluation"));
    }

    // The auto-save lives in the local application data (not the roaming
    // part, not the temporary folder that cleaners empty).
    void autoSaveIsInTheLocalApplicationData()
    {
        QCOMPARE(AnswerStorage::AutoSaveFilePath(),
                 Local("LOCALAPPDATA") + QStringLiteral("/attestation/Evaluation.tmp"));
        QVERIFY(QFileInfo(Local("LOCALAPPDATA") + QStringLiteral("/attestation")).isDir());
    }

    // A long Cyrillic organization is cut so that the name takes at most
    // 255 bytes of UTF-8, names and ".xml" whole: a share of a Linux server
    // (a redirected desktop on Samba) counts those, as does wine, which
    // made a name of 255 UTF-16 units into 255 bytes cut inside a letter,
    // with neither the person's names nor ".xml" left.
    void aLongNameFitsAShareOfALinuxServer()
    {
        TPersonalData data;
        data.LastName = QStringLiteral("Иванов");
        data.FirstName = QStringLiteral("Иван");
        data.Patronymic = QStringLiteral("Иванович");
        data.Organization = QString(300, QChar(u'Ш'));
        const QString name = AnswerStorage::AnswerFileName(data);
        QVERIFY(name.endsWith(QStringLiteral(". Иванов Иван Иванович.xml")));
        QVERIFY2(name.toUtf8().size() <= 255 && name.toUtf8().size() >= 254, qPrintable(name));
        QCOMPARE(NamesAfterWriting(QStringLiteral("long"), name), QStringList{name});
    }

    // Whatever the person types, the name holds none of the characters
    // Windows refuses in a name and does not end in a dot or a blank, so
    // the file is made under that very name.
    void typedCharactersNeverMakeANameWindowsRefuses()
    {
        TPersonalData data;
        data.LastName = QStringLiteral("Иванов");
        data.FirstName = QStringLiteral("Иван");
        data.Patronymic = QStringLiteral("Иванович");
        data.Organization = QStringLiteral("Школа <№5>: \"Лицей\" / класс \\ 1|2? * . ");
        const QString name = AnswerStorage::AnswerFileName(data);
        for (const QChar refused : QStringLiteral("<>:\"/\\|?*"))
            QVERIFY2(!name.contains(refused), qPrintable(name));
        QVERIFY(!name.endsWith(u'.') && !name.endsWith(u' '));
        QCOMPARE(NamesAfterWriting(QStringLiteral("names"), name), QStringList{name});
    }
};

PROGRAM_TEST_MAIN(WindowsPlacesTest)
#include "tst_windowsplaces.moc"
