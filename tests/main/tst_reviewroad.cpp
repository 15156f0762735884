// "Вернуться позже" and the receipt on the whole road, through the real main
// window, testing window, question frames and files: the marks outlast a
// kill and come back with the resume, never touch a byte of the auto-save
// or the answer file, and the success message tells the file's true
// fingerprint.

#include "AnswerStorage.h"
#include "Catalogue.h"
#include "ItemMarksFile.h"
#include "MainUnit.h"
#include "PersonChoice.h"
#include "ProgramTest.h"
#include "RadioGroup.h"
#include "ReviewWindow.h"
#include "SaveReceipt.h"
#include "ScriptedDialogs.h"
#include "TestBaseFrame.h"
#include "TestUnit.h"
#include "UserInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>

namespace {

const QString saved = QStringLiteral("Файл с ответами успешно сохранен");
const QString allAnswered = QStringLiteral("Вы ответили на все вопросы!\rСохранить ваши ответы?");
const QString resumeQuestion =
    QStringLiteral("Обнаружены несохраненные ответы. Продолжить предыдущее тестирование?");

QString answerFolder()
{
    return QDir::homePath() + QStringLiteral("/Desktop/Evaluation");
}

QString answerPath()
{
    return answerFolder() + QStringLiteral("/МОУСОШ5. Иванов Иван Иванович.xml");
}

QString marksPath()
{
    return ItemMarksFile::PathBeside(AnswerStorage::AutoSaveFilePath());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing: ") + path.toUtf8() + '>';
    return file.readAll();
}

// The program's windows as start-up makes them.
struct Program
{
    ScriptedDialogs dialogs;
    TMainForm form;
    TTestForm testing{form};
    TPersonChoiceForm choice;

    Program()
    {
        choice.AttachMainWindow(&form);
        form.AttachWindows(&testing, &choice);
    }
    template <typename T> T* main(const char* name) { return form.findChild<T*>(QLatin1String(name)); }
    template <typename T> T* test(const char* name) { return testing.findChild<T*>(QLatin1String(name)); }
    QTabWidget* tabs() { return test<QTabWidget>("TestGroupsControl"); }
    template <typename T> T* onTab(const char* name)
    {
        return tabs()->currentWidget()->findChild<T*>(QLatin1String(name));
    }
    void startTesting()
    {
        form.ShowMainWindow();
        TypeKeys(main<QLineEdit>("LastNameEdit"), QStringLiteral("Иванов"));
        TypeKeys(main<QLineEdit>("FirstNameEdit"), QStringLiteral("Иван"));
        TypeKeys(main<QLineEdit>("PatronymicEdit"), QStringLiteral("Иванович"));
        TypeKeys(main<QLineEdit>("OrganizationEdit"), QStringLiteral("МОУ СОШ № 5"));
        QTest::mouseClick(main<QPushButton>("StartButton"), Qt::LeftButton);
        QVERIFY(testing.isVisible());
    }
    TTestFrame* shownFrame()
    {
        for (TTestFrame* frame : testing.frames()) {
            if (frame->isVisible())
                return frame;
        }
        return nullptr;
    }
    // Chooses the first option of every button set of the item shown.
    void answerShown() { ClickFirstOptionOfEverySet(shownFrame()); }
    void next() { QTest::mouseClick(test<QPushButton>("NextButton"), Qt::LeftButton); }
    void markShown() { QTest::mouseClick(onTab<QCheckBox>("ReturnLaterBox"), Qt::LeftButton); }
};

// The director's road: every item answered with its first options, moving
// with "Далее"; items of `marked` (steps counted from 0) are marked on the
// way. The auto-save is ticked at step 4; returns its bytes then.
QByteArray walkTheRoad(Program& program, const QList<int>& marked)
{
    QByteArray autoSave;
    for (int step = 0;; ++step) {
        program.answerShown();
        if (marked.contains(step))
            program.markShown();
        if (step == 4) {
            program.testing.AutoSaveTimerTimer();
            program.testing.WaitForAutoSave();
            autoSave = readFile(AnswerStorage::AutoSaveFilePath());
        }
        if (!program.test<QPushButton>("NextButton")->isEnabled())
            return autoSave;
        program.next();
    }
}

} // namespace

class ReviewRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ClearPositions();
        const QString error = LoadItemBanks();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        BuildCatalogue(ItemBanks());
    }
    void cleanupTestCase() { ClearPositions(); }
    void init()
    {
        QDir(QDir::homePath() + QStringLiteral("/Desktop")).removeRecursively();
        QFile::remove(AnswerStorage::AutoSaveFilePath());
        QFile::remove(marksPath());
    }

    // The same answers with and without marks give the same bytes, in the
    // auto-save and in the answer file; the marks live in their own file
    // and go with the auto-save at the final save.
    void marksChangeNoByteOfTheFiles()
    {
        QByteArray autoSave[2];
        QByteArray answers[2];
        for (const bool withMarks : {false, true}) {
            init();
            Program program;
            SeedVariantGenerator(20261226);
            program.startTesting();
            autoSave[withMarks] = walkTheRoad(program, withMarks ? QList<int>{0, 3, 4, 9} : QList<int>{});
            QCOMPARE(QFile::exists(marksPath()), withMarks);
            if (withMarks) {
                QCOMPARE(program.test<QLabel>("MarkedCountLabel")->text(), QStringLiteral("Отмечено: 4"));
                // Everything answered, items marked: asked to go back first.
                program.dialogs.answerNo();
            }
            program.dialogs.answerYes();
            QTest::mouseClick(program.test<QPushButton>("OKButton"), Qt::LeftButton);
            QVERIFY(program.form.isVisible());
            QCOMPARE(program.dialogs.texts().last(), saved);
            QVERIFY(program.dialogs.texts().contains(allAnswered));
            answers[withMarks] = readFile(answerPath());
            QVERIFY(!QFile::exists(AnswerStorage::AutoSaveFilePath()));
            QVERIFY(!QFile::exists(marksPath()));
        }
        QVERIFY(autoSave[0].startsWith("<persons>"));
        QCOMPARE(autoSave[1], autoSave[0]);
        QVERIFY(answers[0].startsWith("<persons>"));
        QCOMPARE(answers[1], answers[0]);
    }

    // Killed during a testing with marks: the next start's resume brings
    // them back with the answers, in the item selector, on the strip, in
    // the check box and in the review.
    void marksOutliveAKillAndComeBackWithTheResume()
    {
        {
            Program program;
            program.startTesting();
            program.answerShown();
            program.markShown();
            program.next();
            program.next();
            program.answerShown();
            program.markShown();
            program.testing.AutoSaveTimerTimer();
            program.testing.WaitForAutoSave();
            QVERIFY(program.dialogs.texts().isEmpty());
            // Killed: the windows go without closing, nothing more is written.
        }
        QVERIFY(QFile::exists(AnswerStorage::AutoSaveFilePath()));
        QVERIFY(readFile(marksPath()).startsWith("attestation-marks 1\n"));

        Program program;
        program.dialogs.answerYes();
        program.form.OfferResume();
        program.form.ShowMainWindow();
        QCOMPARE(program.dialogs.texts(), QStringList{resumeQuestion});
        QCOMPARE(program.form.CurrentPerson()->ReturnLater.Count(), 2);
        QVERIFY(QFile::exists(marksPath()));
        QTest::mouseClick(program.main<QPushButton>("StartButton"), Qt::LeftButton);
        QVERIFY(program.testing.isVisible());
        QCOMPARE(program.test<QLabel>("MarkedCountLabel")->text(), QStringLiteral("Отмечено: 2"));

        program.testing.Navigate(0, 0, 0);
        auto* items = program.onTab<QComboBox>("ItemSelector");
        QCOMPARE(items->itemData(0, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Задание 1, есть ответ, отмечено"));
        QCOMPARE(items->itemData(1, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Задание 2, нет ответа"));
        QVERIFY(program.onTab<QCheckBox>("ReturnLaterBox")->isChecked());
        program.testing.Navigate(0, 0, 1);
        QVERIFY(!program.onTab<QCheckBox>("ReturnLaterBox")->isChecked());

        QTest::mouseClick(program.test<QPushButton>("ReviewButton"), Qt::LeftButton);
        QTreeView* tree = program.testing.review()->tree();
        const QModelIndex firstTest = tree->model()->index(0, 0, tree->model()->index(0, 0));
        QVERIFY(firstTest.data().toString().endsWith(QStringLiteral(": отвечено 1 из 2, отмечено 1")));
        QCOMPARE(tree->model()->index(0, 0, firstTest).data().toString(),
                 QStringLiteral("Задание 1, есть ответ, отмечено"));

        // Declining a later resume removes the marks with the auto-save.
        program.testing.AutoSaveTimerTimer();
        program.testing.WaitForAutoSave();
        Program declined;
        declined.dialogs.answerNo();
        declined.form.OfferResume();
        QCOMPARE(declined.dialogs.texts(), QStringList{resumeQuestion});
        QVERIFY(!QFile::exists(AnswerStorage::AutoSaveFilePath()));
        QVERIFY(!QFile::exists(marksPath()));
    }

    // With the real frames: every row of the review goes to its item, whose
    // frame then shows it, and the review's states are those the road left.
    void theReviewGoesToEveryItemOfThePosition()
    {
        Program program;
        program.startTesting();
        program.answerShown();
        program.next();
        program.next();
        program.markShown();
        QTest::mouseClick(program.test<QPushButton>("ReviewButton"), Qt::LeftButton);
        TReviewWindow* review = program.testing.review();
        QVERIFY(review && review->isVisible());
        const QAbstractItemModel* rows = review->tree()->model();
        const QModelIndex tab = rows->index(0, 0);
        QCOMPARE(rows->index(0, 0, rows->index(0, 0, tab)).data().toString(),
                 QStringLiteral("Задание 1, есть ответ"));

        int visited = 0;
        for (int g = 0; g < rows->rowCount(); ++g) {
            for (int t = 0; t < rows->rowCount(rows->index(g, 0)); ++t) {
                const QModelIndex test = rows->index(t, 0, rows->index(g, 0));
                for (int i = 0; i < rows->rowCount(test); ++i) {
                    QTest::mouseClick(program.test<QPushButton>("ReviewButton"), Qt::LeftButton);
                    review->tree()->setCurrentIndex(rows->index(i, 0, test));
                    QTest::keyClick(review->tree(), Qt::Key_Return);
                    QVERIFY(!review->isVisible());
                    QCOMPARE(program.testing.currentGroup(), g);
                    QCOMPARE(program.testing.currentTest(), t);
                    QCOMPARE(program.testing.currentItem(), i);
                    TTestFrame* shown = program.shownFrame();
                    QVERIFY(shown);
                    QCOMPARE(shown->Test, program.form.CurrentPerson()->Position->Groups[g]->Tests[t].get());
                    QCOMPARE(program.tabs()->currentIndex(), g);
                    QCOMPARE(program.onTab<QComboBox>("ItemSelector")->currentIndex(), i);
                    QCOMPARE(program.onTab<QCheckBox>("ReturnLaterBox")->isChecked(), visited == 2);
                    ++visited;
                }
            }
        }
        QCOMPARE(visited, 10);
        program.dialogs.answerNo();
        QTest::mouseClick(program.test<QPushButton>("OKButton"), Qt::LeftButton);
    }

    // The success message keeps its text and adds where the file is, its
    // size, when it was saved and its fingerprint: the first 16 hex digits
    // of the SHA-256 of the bytes on disk, which sha256sum shows as well.
    void theReceiptTellsTheFilesFingerprint()
    {
        Program program;
        program.startTesting();
        walkTheRoad(program, {});
        program.dialogs.answerYes();
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QTest::mouseClick(program.test<QPushButton>("OKButton"), Qt::LeftButton);
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        const ScriptedDialogs::Shown receipt = program.dialogs.shown().last();
        QCOMPARE(receipt.kind, ScriptedDialogs::Kind::Message);
        QCOMPARE(receipt.text, saved);
        const QByteArray bytes = readFile(answerPath());
        const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        const QString fingerprint = QString::fromLatin1(digest.mid(0, 4) + ' ' + digest.mid(4, 4) + ' ' +
                                                        digest.mid(8, 4) + ' ' + digest.mid(12, 4));
        const QStringList lines = receipt.informative.split(QLatin1Char('\r'));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("Файл: ") + QDir::toNativeSeparators(answerPath()));
        QCOMPARE(lines[1], QStringLiteral("Размер: ") + QLocale(QLocale::Russian).toString(bytes.size()) +
                               QStringLiteral(" байт"));
        QVERIFY(lines[2].startsWith(QStringLiteral("Сохранён: ")));
        const QDateTime savedAt =
            QDateTime::fromString(lines[2].mid(10), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        QVERIFY2(savedAt >= before && savedAt <= after, qPrintable(lines[2]));
        QCOMPARE(lines[3], QStringLiteral("Контрольная сумма (SHA-256, первые 16 знаков): ") + fingerprint);
        QCOMPARE(program.dialogs.receiptFolders, QStringList{answerFolder()});
    }

    void fingerprintIsGroupedForReadingAloud()
    {
        // sha256("abc") = ba7816bf8f01cfea414140de5dae2223…
        QCOMPARE(SaveReceipt::Fingerprint("abc"), QStringLiteral("ba78 16bf 8f01 cfea"));
        QVERIFY(!SaveReceipt::Make(QDir::homePath() + QStringLiteral("/no such file.xml")));
    }
};

PROGRAM_TEST_MAIN(ReviewRoadTest)
#include "tst_reviewroad.moc"
