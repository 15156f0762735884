// A disk that fails a save half-way and then cannot take the save's
// temporary file away either, met through the real windows: the user is
// told the save failed and where the temporary file stays, the file under
// the final name stays as it was, and the next save that goes through
// takes the temporary file away.
#include "AnswerStorage.h"
#include "DurableSave.h"
#include "FullTesting.h"
#include "Preload.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"
#include "TestFiles.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString AnswerFileName = QStringLiteral("МОУСОШ5. Иванов Иван Иванович.xml");
const QString Cause = QStringLiteral("ошибка чтения или записи на диске");

// The disk fails the step for as long as the object lives.
class TFailingStep
{
public:
    explicit TFailingStep(const QByteArray& step) { qputenv("STUCK_TEMPORARY", step); }
    ~TFailingStep() { qunsetenv("STUCK_TEMPORARY"); }
    TFailingStep(const TFailingStep&) = delete;
    TFailingStep& operator=(const TFailingStep&) = delete;
};

// The one entry of after that is not in before, with its folder's path.
QString AddedEntry(const QString& folder, const QMap<QString, QByteArray>& before,
                   const QMap<QString, QByteArray>& after)
{
    QStringList added;
    for (auto entry = after.cbegin(); entry != after.cend(); ++entry) {
        if (!before.contains(entry.key()))
            added << entry.key();
    }
    return added.size() == 1 ? QDir(folder).filePath(added.front()) : QString();
}

} // namespace

class TemporaryLeftTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(RegisterPositions()); }
    void cleanupTestCase() { ClearPositions(); }

    void temporaryFileLeftIsTold_data()
    {
        QTest::addColumn<bool>("finalSave"); // else an auto-save tick
        QTest::addColumn<QByteArray>("step");
        // How the auto-save's box begins; the final save names only the cause.
        QTest::addColumn<QString>("failure");
        for (const bool finalSave : {true, false}) {
            const char* road = finalSave ? "final save" : "auto-save";
            QTest::addRow("%s, the write fails", road)
                << finalSave << QByteArray("write") << QStringLiteral("Не удалось записать файл");
            QTest::addRow("%s, the flush fails", road)
                << finalSave << QByteArray("flush") << QStringLiteral("Не удалось записать файл на диск");
            QTest::addRow("%s, the replacement fails", road)
                << finalSave << QByteArray("replace") << QStringLiteral("Не удалось заменить файл");
        }
    }
    void temporaryFileLeftIsTold()
    {
        QFETCH(bool, finalSave);
        QFETCH(QByteArray, step);
        QFETCH(QString, failure);
        const QString desktop = QDir::homePath() + QStringLiteral("/Desktop");
        const QString answers = desktop + QStringLiteral("/Evaluation");
        QVERIFY(QDir(desktop).removeRecursively()); // what earlier cases left
        QVERIFY(QDir().mkpath(answers));

        TProgram program;
        QVERIFY(program.form.CurrentPerson());
        program.testing.AutoSaveTimerTimer();
        program.testing.WaitForAutoSave();
        const QString autoSave = program.form.AutoSaveFilePath();
        QVERIFY(FileBytes(autoSave).startsWith("<persons>"));
        const QString path = answers + u'/' + AnswerFileName;
        // This person's answers saved earlier, with none given yet.
        QVERIFY(WriteBytes(path, AnswerFile::Contents(
                                     program.Data(), TPerson(program.form.CurrentPerson()->Position->Name))));
        program.form.CurrentPerson()->Artifacts.front()->Answers[0] = QStringLiteral("3");

        const QString folder = finalSave ? answers : QFileInfo(autoSave).absolutePath();
        const QString target = finalSave ? path : autoSave;
        const QMap<QString, QByteArray> before = Snapshot(folder);
        QStringList told;
        {
            const TFailingStep failing(step);
            if (finalSave) {
                QVERIFY(program.form.SaveAnswers());
                told = program.dialogs.texts(ScriptedDialogs::Kind::Message);
            } else {
                program.testing.AutoSaveTimerTimer();
                program.testing.WaitForAutoSave();
                told = program.dialogs.texts(ScriptedDialogs::Kind::Error);
            }
        }
        QCOMPARE(program.dialogs.texts().size(), 1);

        // Beside the untouched file, the one temporary file of the save.
        const QMap<QString, QByteArray> after = Snapshot(folder);
        const QString temporary = AddedEntry(folder, before, after);
        const QRegularExpression temporaryName(u'^' +
                                               QRegularExpression::escape(TemporaryNamePrefix(target)) +
                                               QStringLiteral("[A-Za-z0-9]{6}$"));
        QVERIFY2(temporaryName.match(QFileInfo(temporary).fileName()).hasMatch(),
                 qPrintable(QStringList(after.keys()).join(u' ')));
        for (auto entry = before.cbegin(); entry != before.cend(); ++entry)
            QVERIFY2(after.value(entry.key()) == entry.value(), qPrintable(entry.key() + " changed"));
        QCOMPARE(after.size(), before.size() + 1);

        const QString leftBehind = QStringLiteral("Не удалось удалить временный файл \"%1\"").arg(temporary);
        const QString expected =
            finalSave ? QStringLiteral("Невозможно сохранить ответы в файл: ") + path +
                            QStringLiteral("\rПричина: ") + Cause + QStringLiteral(".\r") + leftBehind + u'.'
                      : failure + QStringLiteral(" \"") + autoSave + QStringLiteral("\": ") + Cause +
                            QStringLiteral(". ") + leftBehind;
        QCOMPARE(told, QStringList{expected});
        QVERIFY(program.dialogs.allAnswersUsed());

        // With the disk well again the same save goes through and takes
        // the temporary file away.
        program.dialogs.clear();
        const QByteArray contents = AnswerFile::Contents(program.Data(), *program.form.CurrentPerson());
        if (finalSave) {
            QVERIFY(program.form.SaveAnswers());
            QCOMPARE(program.dialogs.texts(),
                     QStringList{QStringLiteral("Файл с ответами успешно сохранен")});
        } else {
            program.testing.AutoSaveTimerTimer();
            program.testing.WaitForAutoSave();
            QCOMPARE(program.dialogs.texts(), QStringList());
        }
        QCOMPARE(FileBytes(target), contents);
        QVERIFY(!QFile::exists(temporary));
    }
};

int main(int argc, char* argv[])
{
    // The failing disk is there from the process's start, or not at all.
    if (!IsPreloaded(STUCK_TEMPORARY))
        return RestartPreloaded(STUCK_TEMPORARY, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    return RunProgramTest<TemporaryLeftTest>(argc, argv);
}

#include "tst_temporaryleft.moc"
