#include "Commons.h"
#include "ProgramTest.h"
#include "QtDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class QtDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void questionBoxHasYesAsDefault()
    {
        auto box = CreateQuestionBox(nullptr, "Сохранить?\rДа или нет");
        QCOMPARE(box->windowTitle(), ApplicationTitle());
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        QCOMPARE(box->button(QMessageBox::Yes)->text(), QString("Да"));
        QCOMPARE(box->button(QMessageBox::No)->text(), QString("Нет"));
        QCOMPARE(box->text(), QString("Сохранить?\nДа или нет"));
        QVERIFY(box->isModal());
    }

    void messageAndErrorBoxesHaveOneOkButton()
    {
        for (auto& box : {CreateMessageBox(nullptr, "Файл с ответами успешно сохранен"),
                          CreateErrorBox(nullptr, "Нет места")}) {
            QCOMPARE(box->windowTitle(), ApplicationTitle());
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            QVERIFY(box->isModal());
        }
        QCOMPARE(CreateErrorBox(nullptr, "x")->icon(), QMessageBox::Critical);
    }

    void filterBecomesQtFilter()
    {
        QCOMPARE(QtFileFilter("Ответы аттестуемого|*.xml|Все файлы|*.*"),
                 QString("Ответы аттестуемого (*.xml);;Все файлы (*)"));
    }

    void saveDialogPresetsTheNameAndDoesNotAskToOverwrite()
    {
        auto dialog = CreateSaveDialog(nullptr, "МОУСОШ5. Иванов Иван Иванович.xml",
                                       "Ответы аттестуемого|*.xml|Все файлы|*.*");
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog->nameFilters(), QStringList({"Ответы аттестуемого (*.xml)", "Все файлы (*)"}));
        QVERIFY(dialog->selectedFiles().value(0).endsWith("МОУСОШ5. Иванов Иван Иванович.xml"));
        auto open = CreateOpenDialog(nullptr, "Ответы аттестуемого|*.xml|Все файлы|*.*");
        QCOMPARE(open->fileMode(), QFileDialog::ExistingFile);
    }
};

PROGRAM_TEST_MAIN(QtDialogsTest)
#include "tst_qtdialogs.moc"
