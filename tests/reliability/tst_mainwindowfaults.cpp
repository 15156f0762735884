// Write failures and damaged files met through the real main window and
// testing window, with a testing under way: nothing the user typed or
// answered is lost, and no earlier file is touched.
#include "AnswerStorage.h"
#include "Catalogue.h"
#include "FullTesting.h"
#include "MainUnit.h"
#include "MountedFolder.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "TestUnit.h"
#include "Wine.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Saved = QStringLiteral("Файл с ответами успешно сохранен");
const QString WriteFailed = QStringLiteral("Невозможно сохранить ответы в файл: ");
const QString ChosenNotWritable = QStringLiteral("Невозможно сохранить ответы в Файл: ");
const QString AnswerFileName = QStringLiteral("МОУСОШ5. Иванов Иван Иванович.xml");
// A usual school name, far too long for a file name with the person's names.
const QString LongSchoolName =
    QStringLiteral("Муниципальное бюджетное общеобразовательное учреждение средняя общеобразовательная "
                   "школа № 12 с углублённым изучением отдельных предметов");
const QString ResumeQuestion =
    QStringLiteral("Обнаружены несохраненные ответы. Продолжить предыдущее тестирование?");
const QString SaveBeforeClosing =
    QStringLiteral("Сохранить ваши персональные данные и ответы перед закрытием программы?");
const QString XmlMessage =
    QStringLiteral("Неправильный формат файла данных: файл не соответствует стандарту XML");

QString Desktop()
{
    return QDir::homePath() + QStringLiteral("/Desktop");
}

// The user's own auto-save folder, on a small tmpfs of its own, where the
// program keeps the auto-save because the temporary folder will not do:
// one shared by all accounts, as /tmp is, or a private one in memory (a
// tmpfs, emptied by a reboot). Mounting needs root: Mounted() tells, and
// Reason() says why not; Fault() names a step of the set-up that failed.
class TOwnAutoSaveFolder
{
public:
    enum class TTemporary
    {
        Shared,
        PrivateInMemory,
    };

    explicit TOwnAutoSaveFolder(TTemporary kind) { Make(kind); }
    TOwnAutoSaveFolder(const TOwnAutoSaveFolder&) = delete;
    TOwnAutoSaveFolder& operator=(const TOwnAutoSaveFolder&) = delete;

    bool Mounted() const { return mount && mount->Mounted() && fault.isEmpty(); }
    QString Reason() const { return reason; }
    QString Fault() const { return fault; }
    bool SetReadOnly(bool readOnly) { return mount->SetReadOnly(readOnly); }

    // The temporary folder the program is shown, and the own folder.
    QString Temporary;
    const QString Own = QDir::homePath() + QStringLiteral("/.local/share/attestation");
    const QString AutoSave = Own + QStringLiteral("/Evaluation.tmp");

private:
    void Make(TTemporary kind)
    {
        Temporary = root.filePath("tmp");
        if (kind == TTemporary::Shared) {
            if (!MakeSharedFolder(Temporary)) {
                Fail(QStringLiteral("the shared temporary folder could not be made"));
                return;
            }
        } else if (!MountPrivate(Temporary, 1 << 20, temporaryMount,
                                 QStringLiteral("the temporary folder"))) {
            return;
        }
        temporaryFolder = std::make_unique<TTemporaryFolderOverride>(Temporary);
        MountPrivate(Own, 128 << 10, mount, QStringLiteral("the own folder"));
    }
    // Makes folder, mounts a file system of the given size on it and leaves
    // it to the user alone, as the program leaves its own folder; false
    // where a step failed (Fault) or mounting is not possible (Reason).
    bool MountPrivate(const QString& folder, qint64 bytes, std::unique_ptr<TMountedFolder>& mounted,
                      const QString& name)
    {
        if (!QDir().mkpath(folder))
            return Fail(name + QStringLiteral(" could not be made"));
        mounted = std::make_unique<TMountedFolder>(folder, bytes);
        if (!mounted->Mounted()) {
            Skip(mounted->Reason());
            return false;
        }
        if (::chmod(QFile::encodeName(folder).constData(), 0700) != 0)
            return Fail(name + QStringLiteral(" could not be closed"));
        return true;
    }
    bool Fail(const QString& step)
    {
        fault = step;
        return false;
    }
    void Skip(const QString& why) { reason = why; }

    // Unmounted and put back in the reverse order of their making.
    QTemporaryDir root;
    std::unique_ptr<TMountedFolder> temporaryMount;
    std::unique_ptr<TTemporaryFolderOverride> temporaryFolder;
    std::unique_ptr<TMountedFolder> mount;
    QString reason;
    QString fault;
};

enum class TFault
{
    FullFileSystem,
    ReadOnlyFileSystem,
    ReadOnlyFileSystemChosenThere,
    AnswerFolderIsAFile,
};

} // namespace

Q_DECLARE_METATYPE(TFault)

class MainWindowFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(RegisterPositions()); }
    void cleanupTestCase() { ClearPositions(); }

    void finalSaveFails_data()
    {
        QTest::addColumn<TFault>("fault");
        QTest::newRow("full file system") << TFault::FullFileSystem;
        QTest::newRow("read-only file system, save dialog cancelled") << TFault::ReadOnlyFileSystem;
        QTest::newRow("read-only file system, file chosen there") << TFault::ReadOnlyFileSystemChosenThere;
        QTest::newRow("answer folder is a file, file chosen under it") << TFault::AnswerFolderIsAFile;
    }
    void finalSaveFails()
    {
        QFETCH(TFault, fault);
        QVERIFY(QDir().mkpath(Desktop()));
        std::unique_ptr<TMountedFolder> mount;
        if (fault != TFault::AnswerFolderIsAFile) {
            mount = std::make_unique<TMountedFolder>(Desktop(), 256 << 10);
            if (!mount->Mounted())
                QSKIP(qPrintable(mount->Reason()));
        }
        const QString folder = Desktop() + QStringLiteral("/Evaluation");
        const QString path = folder + u'/' + AnswerFileName;
        const QString autoSave = AnswerStorage::AutoSaveFilePath();
        if (fault == TFault::AnswerFolderIsAFile) {
            QVERIFY(WriteBytes(folder, "not a folder"));
        } else {
            QVERIFY(QDir().mkpath(folder));
            // The answers of another person.
            QVERIFY(WriteBytes(folder + QStringLiteral("/Лицей2. Петров Пётр Петрович.xml"), "<persons/>"));
        }

        TProgram program;
        QVERIFY(program.form.CurrentPerson());
        // The answers of this person saved earlier, with none given yet.
        if (fault != TFault::AnswerFolderIsAFile)
            QVERIFY(WriteBytes(
                path,
                AnswerFile::Contents(program.Data(), TPerson(program.form.CurrentPerson()->Position->Name))));
        QVERIFY(program.testing.isVisible());
        program.testing.AutoSaveTimerTimer();
        program.testing.WaitForAutoSave();
        const QByteArray autoSaved = FileBytes(autoSave);
        QVERIFY(autoSaved.startsWith("<persons>"));

        QStringList expected;
        switch (fault) {
        case TFault::FullFileSystem:
            QVERIFY(FillUp(Desktop()));
            // With the cause, in Russian.
            expected << WriteFailed + path +
                            QStringLiteral("\rПричина: на диске не осталось свободного места.");
            break;
        case TFault::ReadOnlyFileSystem:
            QVERIFY(mount->SetReadOnly(true));
            program.dialogs.cancelFileDialog();
            break;
        case TFault::ReadOnlyFileSystemChosenThere:
            QVERIFY(mount->SetReadOnly(true));
            program.dialogs.chooseFile(folder + QStringLiteral("/другое.xml"));
            expected << ChosenNotWritable + folder + QStringLiteral("/другое.xml");
            break;
        case TFault::AnswerFolderIsAFile:
            program.dialogs.chooseFile(folder + u'/' + AnswerFileName);
            expected << QStringLiteral("Не удалось создать папку \"") + folder +
                            QStringLiteral("\": на этом месте уже есть файл с таким именем")
                     << ChosenNotWritable + folder + u'/' + AnswerFileName;
            break;
        }
        const QMap<QString, QByteArray> before = Snapshot(Desktop());
        const QStringList state = program.State();

        QVERIFY(program.form.SaveAnswers());

#ifdef Q_OS_WIN
        // Windows users read their paths with backslashes.
        for (QString& text : expected)
            text = QDir::toNativeSeparators(text);
#endif
        QCOMPARE(program.dialogs.texts(ScriptedDialogs::Kind::Message), expected);
        // The save dialog opens only where the answer folder cannot take the file.
        QCOMPARE(program.dialogs.savePresets,
                 fault == TFault::FullFileSystem ? QStringList() : QStringList{AnswerFileName});
        QVERIFY(program.dialogs.allAnswersUsed());
        QCOMPARE(program.State(), state);
        QCOMPARE(Snapshot(Desktop()), before);
        QCOMPARE(FileBytes(autoSave), autoSaved);

        // With the fault gone the same save goes through.
        if (fault == TFault::AnswerFolderIsAFile)
            return;
        if (fault == TFault::FullFileSystem)
            QVERIFY(QFile::remove(Desktop() + QStringLiteral("/filler")));
        else
            QVERIFY(mount->SetReadOnly(false));
        program.dialogs.clear();
        const TPerson* person = program.form.CurrentPerson();
        const QByteArray contents = AnswerFile::Contents(
            {QStringLiteral("Иван"), QStringLiteral("Иванов"), QStringLiteral("Иванович"),
             QStringLiteral("МОУ СОШ № 5"), QStringLiteral("12"), AnswerFile::Categories().at(2)},
            *person);
        QVERIFY(program.form.SaveAnswers());
        QCOMPARE(program.dialogs.texts(), QStringList{Saved});
        QCOMPARE(FileBytes(path), contents);
        QVERIFY(!QFile::exists(autoSave));
    }

    // A long organization shortens the file name to what the folder takes,
    // cut between letters of the organization; the names, ".xml" and the
    // whole organization in the file stay.
    void longOrganizationIsSaved()
    {
        QVERIFY(QDir(Desktop()).removeRecursively()); // what earlier cases left
        TProgram program(LongSchoolName);
        program.testing.AutoSaveTimerTimer();
        program.testing.WaitForAutoSave();
        const QString autoSave = program.form.AutoSaveFilePath();
        QVERIFY(QFile::exists(autoSave));
        const QByteArray contents = AnswerFile::Contents(program.Data(), *program.form.CurrentPerson());

        QVERIFY(program.form.SaveAnswers());

        QCOMPARE(program.dialogs.savePresets, QStringList());
        QCOMPARE(program.dialogs.texts(), QStringList{Saved});
        const QString folder = Desktop() + QStringLiteral("/Evaluation");
        const QStringList files =
            QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
        QCOMPARE(files.size(), 1);
        const QString& name = files.front();
        const QString names = QStringLiteral(". Иванов Иван Иванович.xml");
        QVERIFY2(name.endsWith(names), qPrintable(name));
        const QString organization = name.chopped(names.size());
        const QString cleaned = KeepLettersAndDigits(LongSchoolName);
        QVERIFY2(cleaned.startsWith(organization) && organization.size() < cleaned.size(), qPrintable(name));
        // As long as the limit of 255 bytes of UTF-8 allows (on Windows too,
        // for a share of a Linux server): one more letter would pass it.
        const qsizetype bytes = name.toUtf8().size();
        QVERIFY2(bytes <= 255 && bytes + cleaned.mid(organization.size(), 1).toUtf8().size() > 255,
                 qPrintable(QString::number(bytes)));
        QCOMPARE(FileBytes(folder + u'/' + name), contents);
        QVERIFY(contents.contains(">" + cleaned.toUtf8() + "</organization>"));
        QVERIFY(!QFile::exists(autoSave));
    }

    // Names so long that no folder takes the file name: the save dialog is
    // offered with it, and the file chosen there is written.
    void nameNoFolderTakesOffersTheSaveDialog()
    {
        QVERIFY(QDir(Desktop()).removeRecursively());
        // Too long in UTF-8 bytes (Linux) and in UTF-16 units (Windows).
        const QString lastName(260, QChar(u'Ш'));
        TProgram program(QStringLiteral("МОУ СОШ № 5"), lastName);
        QTemporaryDir elsewhere;
        const QString chosen = elsewhere.filePath(QStringLiteral("ответы.xml"));
        program.dialogs.chooseFile(chosen);
        const QByteArray contents = AnswerFile::Contents(program.Data(), *program.form.CurrentPerson());

        QVERIFY(program.form.SaveAnswers());

        const QString preset = QStringLiteral(". ") + lastName + QStringLiteral(" Иван Иванович.xml");
        QCOMPARE(program.dialogs.savePresets, QStringList{preset});
        QCOMPARE(program.dialogs.texts(ScriptedDialogs::Kind::Message), QStringList{Saved});
        QCOMPARE(FileBytes(chosen), contents);
        QVERIFY(program.dialogs.allAnswersUsed());
        QCOMPARE(QDir(Desktop() + QStringLiteral("/Evaluation"))
                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    // With the temporary folder shared by all accounts, as /tmp is, the
    // auto-save ticks go to the user's own folder, readable by the user
    // alone, and nothing of the person reaches the shared folder.
    void autoSaveKeepsOutOfASharedTemporaryFolder()
    {
        QTemporaryDir root;
        const QString shared = root.filePath("tmp");
        QVERIFY(MakeSharedFolder(shared));
        const TTemporaryFolderOverride temporaryFolder(shared);

        TProgram program;
#ifdef Q_OS_WIN
        // Windows: always the local application data, the user's own.
        const QString own =
            qEnvironmentVariable("LOCALAPPDATA").replace(u'\\', u'/') + QStringLiteral("/attestation");
#else
        const QString own = QDir::homePath() + QStringLiteral("/.local/share/attestation");
#endif
        QCOMPARE(program.form.AutoSaveFilePath(), own + QStringLiteral("/Evaluation.tmp"));
        program.testing.AutoSaveTimerTimer();
        program.testing.WaitForAutoSave();
        QCOMPARE(program.dialogs.texts(), QStringList());
#ifndef Q_OS_WIN
        QCOMPARE(ModeOf(own + QStringLiteral("/Evaluation.tmp")), mode_t(0600));
        QCOMPARE(ModeOf(own), mode_t(0700));
#endif
        QCOMPARE(QDir(shared).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList());
        const AnswerFile::ReadResult read = AnswerFile::Read(own + QStringLiteral("/Evaluation.tmp"));
        QVERIFY2(read.Error.isEmpty(), qPrintable(read.Error));
        QCOMPARE(read.Persons.front()->LastName, QStringLiteral("Иванов"));
    }

    // The auto-save cannot be removed after a final save (its folder became
    // read-only): the next start would offer a testing that is saved, so the
    // user is told, after a few tries.
    void autoSaveNotRemovedAfterTheSave()
    {
        TOwnAutoSaveFolder folder(TOwnAutoSaveFolder::TTemporary::Shared);
        QVERIFY2(folder.Fault().isEmpty(), qPrintable(folder.Fault()));
        if (!folder.Mounted())
            QSKIP(qPrintable(folder.Reason()));
        QVERIFY(QDir(Desktop()).removeRecursively());

        TProgram program;
        program.testing.AutoSaveTimerTimer();
        program.testing.WaitForAutoSave();
        const QString& autoSave = folder.AutoSave;
        QCOMPARE(program.form.AutoSaveFilePath(), autoSave);
        const QByteArray autoSaved = FileBytes(autoSave);
        QVERIFY(autoSaved.startsWith("<persons>"));
        QVERIFY(folder.SetReadOnly(true));

        QVERIFY(program.form.SaveAnswers());
        QCOMPARE(
            program.dialogs.texts(),
            (QStringList{Saved, QStringLiteral("Не удалось удалить файл \"") + autoSave +
                                    QStringLiteral("\": диск доступен только для чтения. Ваши ответы "
                                                   "сохранены; если при следующем запуске программа "
                                                   "предложит продолжить тестирование, ответьте «Нет».")}));
        QVERIFY(
            FileBytes(Desktop() + QStringLiteral("/Evaluation/") + AnswerFileName).startsWith("<persons>"));
        QCOMPARE(FileBytes(autoSave), autoSaved);
    }

    // A declined resume whose file cannot be removed (its folder became
    // read-only) says so: the same testing will be offered again.
    void declinedAutoSaveNotRemoved()
    {
        TOwnAutoSaveFolder folder(TOwnAutoSaveFolder::TTemporary::Shared);
        QVERIFY2(folder.Fault().isEmpty(), qPrintable(folder.Fault()));
        if (!folder.Mounted())
            QSKIP(qPrintable(folder.Reason()));

        const QString& autoSave = folder.AutoSave;
        {
            TProgram program;
            QCOMPARE(program.form.AutoSaveFilePath(), autoSave);
            program.testing.AutoSaveTimerTimer();
            program.testing.WaitForAutoSave();
        } // ended abnormally: nothing more of it runs
        const QByteArray autoSaved = FileBytes(autoSave);
        QVERIFY(autoSaved.startsWith("<persons>"));
        QVERIFY(folder.SetReadOnly(true));

        TNextStart next;
        next.dialogs.answerNo();
        next.form.OfferResume();
        QCOMPARE(next.dialogs.texts(),
                 (QStringList{ResumeQuestion,
                              QStringLiteral("Не удалось удалить файл \"") + autoSave +
                                  QStringLiteral("\": диск доступен только для чтения. При следующем запуске "
                                                 "программа снова предложит продолжить это тестирование.")}));
        QVERIFY(!next.form.CurrentPerson());
        QCOMPARE(FileBytes(autoSave), autoSaved);
        QVERIFY(folder.SetReadOnly(false));
    }

    // The program's own auto-save folder cannot be made (a file stands on
    // its way): told once at start-up, before the resume offer, instead of
    // every tick failing without a word on where.
    void autoSaveFolderFailureToldAtStart()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps the auto-save in the local application data, which this case does not block");
#endif
        QTemporaryDir root;
        const QString shared = root.filePath("tmp");
        QVERIFY(MakeSharedFolder(shared));
        const TTemporaryFolderOverride temporaryFolder(shared);
        const QString blocker = root.filePath("data");
        QVERIFY(WriteBytes(blocker, "not a folder"));
        struct TDataHome
        {
            explicit TDataHome(const QString& folder) { qputenv("XDG_DATA_HOME", QFile::encodeName(folder)); }
            ~TDataHome()
            {
                if (previous.isNull())
                    qunsetenv("XDG_DATA_HOME");
                else
                    qputenv("XDG_DATA_HOME", previous);
            }
            const QByteArray previous = qgetenv("XDG_DATA_HOME");
        } dataHome(blocker + QStringLiteral("/share"));

        TNextStart start;
        start.form.OfferResume();
        QCOMPARE(start.dialogs.texts(), QStringList{QStringLiteral("Не удалось создать папку \"") + blocker +
                                                    QStringLiteral("\": на этом месте уже есть файл с таким "
                                                                   "именем")});
        QCOMPARE(FileBytes(blocker), QByteArray("not a folder"));
    }

    // A private temporary folder in memory (a tmpfs, emptied by a reboot)
    // sends the auto-save to the user's own data folder. A tick that meets
    // that folder full shows the failure, keeps the last auto-save as it was
    // and the timer running; the next tick with room writes the state.
    void autoSaveTickFails()
    {
        TOwnAutoSaveFolder folder(TOwnAutoSaveFolder::TTemporary::PrivateInMemory);
        QVERIFY2(folder.Fault().isEmpty(), qPrintable(folder.Fault()));
        if (!folder.Mounted())
            QSKIP(qPrintable(folder.Reason()));

        TProgram program;
        const QString& autoSave = folder.AutoSave;
        QCOMPARE(program.form.AutoSaveFilePath(), autoSave);
        program.testing.AutoSaveTimerTimer();
        program.testing.WaitForAutoSave();
        const QByteArray autoSaved = FileBytes(autoSave);
        QVERIFY(autoSaved.startsWith("<persons>"));
        QVERIFY(program.AutoSaveTimer() && program.AutoSaveTimer()->isActive());

        QVERIFY(FillUp(folder.Own));
        program.form.CurrentPerson()->Artifacts.front()->Answers[0] = QStringLiteral("3");
        const QStringList state = program.State();
        program.testing.AutoSaveTimerTimer();
        program.testing.WaitForAutoSave();
        const QStringList errors = program.dialogs.texts(ScriptedDialogs::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().contains(autoSave), qPrintable(errors.front()));
        QCOMPARE(program.dialogs.texts().size(), 1);
        QCOMPARE(FileBytes(autoSave), autoSaved);
        QCOMPARE(QDir(folder.Own).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 (QStringList{"Evaluation.tmp", "filler"}));
        QCOMPARE(Entries(folder.Temporary), QStringList());
        QCOMPARE(program.State(), state);
        QVERIFY(program.AutoSaveTimer()->isActive());

        QVERIFY(QFile::remove(folder.Own + QStringLiteral("/filler")));
        program.testing.AutoSaveTimerTimer();
        program.testing.WaitForAutoSave();
        QCOMPARE(program.dialogs.texts().size(), 1);
        const AnswerFile::ReadResult read = AnswerFile::Read(autoSave);
        QVERIFY2(read.Error.isEmpty(), qPrintable(read.Error));
        QCOMPARE(read.Persons.front()->Artifacts.front()->Answers.value(0), QStringLiteral("3"));
    }

    // "Выход" with everything answered and "Да", and the save is not made
    // (the save dialog cancelled): the answer given last, still waiting to
    // be auto-saved, reaches the auto-save file before the window goes, as
    // when leaving without saving.
    void unmadeSaveOnLeavingKeepsTheLastAnswer()
    {
        QVERIFY(QDir(Desktop()).removeRecursively());
        QVERIFY(QDir().mkpath(Desktop()));
        QVERIFY(WriteBytes(Desktop() + QStringLiteral("/Evaluation"), "not a folder"));
        TProgram program;
        for (const auto& artifact : program.form.CurrentPerson()->Artifacts)
            artifact->Answers.fill(QStringLiteral("1"));
        program.testing.AutoSaveTimerTimer();
        program.testing.WaitForAutoSave();
        const QString autoSave = program.form.AutoSaveFilePath();
        QVERIFY(QFile::exists(autoSave));

        QTest::keyClick(&program.testing, Qt::Key_2);
        program.dialogs.answerYes();
        program.dialogs.cancelFileDialog();
        QTest::mouseClick(program.testing.findChild<QPushButton*>(QStringLiteral("OKButton")),
                          Qt::LeftButton);

        QCOMPARE(program.dialogs.texts(ScriptedDialogs::Kind::Question),
                 QStringList{QStringLiteral("Вы ответили на все вопросы!\rСохранить ваши ответы?")});
        QCOMPARE(program.dialogs.savePresets.size(), 1);
        QCOMPARE(program.dialogs.texts().size(), 3);
        QVERIFY(program.dialogs.allAnswersUsed());
        QVERIFY(!program.testing.isVisible());
        QCOMPARE(program.form.CurrentPerson()->Artifacts.front()->Answers.value(0), QStringLiteral("2"));
        const AnswerFile::ReadResult read = AnswerFile::Read(autoSave);
        QVERIFY2(read.Error.isEmpty(), qPrintable(read.Error));
        QCOMPARE(read.Persons.front()->Artifacts.front()->Answers.value(0), QStringLiteral("2"));
    }

    // Right after a resume the answers are on disk only in the auto-save
    // file, until the next tick or a changed answer writes it again: the
    // file stays, so that a crash or closing the program without saving
    // then still finds the testing at the next start, as often as it comes.
    void resumedTestingKeepsItsAutoSave()
    {
        QString autoSave;
        QByteArray autoSaved;
        {
            TProgram program;
            program.testing.AutoSaveTimerTimer();
            program.testing.WaitForAutoSave();
            autoSave = program.form.AutoSaveFilePath();
            autoSaved = FileBytes(autoSave);
            QVERIFY(autoSaved.startsWith("<persons>"));
        } // ended abnormally: nothing more of it runs

        for (int start = 1; start <= 2; ++start) {
            TNextStart next;
            next.dialogs.answerYes();
            next.form.OfferResume();
            next.form.ShowMainWindow();
            QCOMPARE(next.dialogs.texts(), QStringList{ResumeQuestion});
            QVERIFY(next.form.CurrentPerson());
            QCOMPARE(next.form.CurrentPerson()->Artifacts.front()->Answers.value(0), QStringLiteral("1"));
            QCOMPARE(FileBytes(autoSave), autoSaved);

            next.dialogs.clear();
            next.dialogs.answerNo();
            QVERIFY(next.form.close());
            QCOMPARE(next.dialogs.texts(), QStringList{SaveBeforeClosing});
            QCOMPARE(FileBytes(autoSave), autoSaved);
        }

        // Declined, the file goes, as before.
        TNextStart last;
        last.dialogs.answerNo();
        last.form.OfferResume();
        QCOMPARE(last.dialogs.texts(), QStringList{ResumeQuestion});
        QVERIFY(!last.form.CurrentPerson());
        QVERIFY(!QFile::exists(autoSave));
    }

    // Loading a damaged or hostile file while a testing is under way shows
    // the reader's message and changes nothing in the windows.
    void damagedFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<qint64>("size"); // of a file of zeros when contents is empty
        QTest::addColumn<QString>("message");

        TFullTesting testing;
        const QByteArray real = testing.StateContents(testing.ItemCount());
        QTest::newRow("cut short") << real.left(real.size() / 2) << qint64(0) << XmlMessage;
        QTest::newRow("a byte flipped")
            << QByteArray(real).replace("<persons>", "<persons\xbf") << qint64(0) << XmlMessage;
        QByteArray laughs = "<!DOCTYPE persons [<!ENTITY l0 \"lol\">";
        for (int level = 1; level < 10; ++level)
            laughs += "<!ENTITY l" + QByteArray::number(level) + " \"" +
                      ("&l" + QByteArray::number(level - 1) + ";").repeated(10) + "\">";
        QTest::newRow("billion laughs")
            << laughs + "]>" + QByteArray(real).replace(">Мария<", ">&l9;<") << qint64(0) << XmlMessage;
        QTest::newRow("external entity")
            << "<!DOCTYPE persons [<!ENTITY e SYSTEM \"/etc/hostname\">]>" +
                   QByteArray(real).replace(">Мария<", ">&e;<")
            << qint64(0) << QStringLiteral("Неправильный формат файла данных: пустой тег \"first\"");
        const qsizetype answer = real.indexOf("<answer number=\"1\"");
        QVERIFY(answer > 0);
        QTest::newRow("number 2147483648")
            << real.left(answer) + "<answer number=\"2147483648\">1</answer>" +
                   real.mid(real.indexOf("</answer>", answer) + 9)
            << qint64(0)
            << QStringLiteral("Неправильный формат файла данных: неправильный номер вопроса: \"2147483648\"");
        QTest::newRow("100,000 levels") << "<persons>" + QByteArray("<a>").repeated(100000) +
                                               QByteArray("</a>").repeated(100000) + "</persons>"
                                        << qint64(0) << XmlMessage;
        QTest::newRow("over the size limit")
            << QByteArray() << (qint64(65) << 20)
            << QStringLiteral("Неправильный формат файла данных: файл слишком большой");
    }
    void damagedFileChangesNothing()
    {
        QFETCH(QByteArray, contents);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath("damaged.xml");
        QVERIFY(WriteBytes(path, contents));
        if (size > 0)
            QVERIFY(QFile::resize(path, size)); // sparse: costs no disk

        TProgram program;
        QVERIFY(program.form.CurrentPerson());
        program.testing.hide();
        program.form.ShowMainWindow();
        const QStringList state = program.State();
        program.form.ReadAnswerFile(path);
        QCOMPARE(program.dialogs.texts(), QStringList{message});
        QCOMPARE(program.State(), state);
    }
};

PROGRAM_TEST_MAIN(MainWindowFaultsTest)
#include "tst_mainwindowfaults.moc"
