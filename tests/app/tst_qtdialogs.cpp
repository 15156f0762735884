/*
 * Checks the program's message boxes and file dialogs as Qt widgets: their texts, fonts, sizes,
 * default buttons and the answers they give. Each test builds its box or dialog through a Create
 * function with no parent, then either reads its properties or shows it without blocking and
 * drives it by key, click or close. The locale, translations and look installed once at the start
 * are what the expected Russian texts and fonts rest on. Inner widgets are found by object name,
 * so the tests depend on Qt's own widget dialogs and on the names given to the added buttons.
 */
#include "Commons.h"
#include "ProgramTest.h"
#include "QtDialogs.h"
#include "WindowLook.h"

#include <QAbstractProxyModel>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTreeView>
#include <QUrl>
#include <QtTest>

// Takes the place of the system's file manager.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Addresses in the order they arrived, so a test sees both what was opened and how many times.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by its name through the meta-object, so it must stay a slot
    // called open that takes a QUrl.
    void open(const QUrl& url) { opened << url; }
};

class QtDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before any test.
    void initTestCase()
    {
        // As the program does, whatever the machine's language (the tests
        // run with none set).
        InstallRussianLocale();
        InstallToolkitTranslations();
        InstallProgramLook();
    }

    // The boxes and dialogs are drawn in the family of the windows, not in
    // the toolkit's own, and no smaller.
    void everyBoxSpeaksTheWindowsFace()
    {
        // QFontInfo tells the family really used after substitution, while QFont::family() tells
        // the one asked for. The test compares both kinds.
        const QString windows = QFontInfo(TahomaFont()).family();
        auto box = CreateMessageBox(nullptr, "Файл с ответами успешно сохранен");
        // The style gives the controls their fonts when it polishes them.
        box->ensurePolished();
        // The name Qt itself gives to the label with the box's main text.
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(label);
        // The family asked for, too: where a family is missing, two asked
        // for may come out as one.
        QCOMPARE(label->font().family(), TahomaFont().family());
        QCOMPARE(QFontInfo(label->font()).family(), windows);
        // Nor smaller than the windows' text.
        QVERIFY2(QFontInfo(label->font()).pixelSize() >= QFontInfo(TahomaFont()).pixelSize(),
                 qPrintable(QString::number(QFontInfo(label->font()).pixelSize())));
        QCOMPARE(box->button(QMessageBox::Ok)->font().family(), TahomaFont().family());
        QCOMPARE(QFontInfo(box->button(QMessageBox::Ok)->font()).family(), windows);
        // The tree is the detail view inside Qt's own file dialog; its font is checked apart
        // because a style may give item views a font of their own.
        auto dialog = CreateOpenDialog(nullptr, "Ответы аттестуемого|*.xml");
        dialog->ensurePolished();
        QCOMPARE(QFontInfo(dialog->findChild<QTreeView*>("treeView")->font()).family(), windows);
    }

    // Also run on the small school screens (tests/app/CMakeLists.txt): the
    // dialog opens on the screen, large enough that every column but the
    // names shows its texts whole; a name too long is shortened in its
    // middle; sizes in Russian units.
    void fileDialogFitsItsColumns_data()
    {
        // One test body serves both dialogs, and the flag picks which one is built.
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    void fileDialogFitsItsColumns()
    {
        QFETCH(bool, save);
        QTemporaryDir folder;
        // The first name is far too long for its column, the other two are ordinary, and the
        // second also serves as the preset name and the file whose size is read.
        const QStringList names = {
            "Соколова Елена Викторовна (МБОУ «Средняя общеобразовательная школа № 12» г. Вологды).xml",
            "Иванов Пётр Сергеевич.xml", "Кузнецова Анна Павловна.xml"};
        for (const QString& name : names) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 3000 bytes make 3000 / 1024 = 2.93 units, which the size column below has to show as
            // 2,9.
            file.write(QByteArray(3000, 'x'));
        }
        const QString filter = "Ответы аттестуемого|*.xml|Все файлы|*.*";
        auto dialog = save ? CreateSaveDialog(nullptr, names[1], filter) : CreateOpenDialog(nullptr, filter);
        dialog->setDirectory(folder.path());
        // Size, type and date have columns only in the detail view.
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* view = dialog->findChild<QTreeView*>("treeView");
        // Stops the test here if the view is not found, since everything below reads through it.
        QVERIFY(view);
        // The list is read by a thread of the toolkit's.
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 3);
        // Handles the events still queued after the rows arrived, so that the widths are measured
        // once the view has reacted to them.
        QCoreApplication::processEvents();

        // The available area leaves out panels and task bars, and frameGeometry counts the
        // window's border and title, so the whole window has to be reachable.
        const QRect available = dialog->screen()->availableGeometry();
        QVERIFY2(available.contains(dialog->frameGeometry()), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                                             .arg(dialog->width())
                                                                             .arg(dialog->height())
                                                                             .arg(available.width())
                                                                             .arg(available.height())));
        // On a screen 1024 wide the dialog must be at least 800 wide; on one 800 wide the limit is
        // 800 - 48 = 752.
        QVERIFY(dialog->width() >= std::min(800, available.width() - 48));
        // Shortening in the middle keeps both the start of a name and its .xml ending visible.
        QCOMPARE(view->textElideMode(), Qt::ElideMiddle);
        QHeaderView* header = view->header();
        // The widths of all sections, the names included, must fit in the viewport together, or
        // the list would need scrolling sideways.
        int columns = 0;
        for (int column = 0; column < header->count(); ++column)
            columns += header->sectionSize(column);
        QVERIFY2(columns <= view->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(columns).arg(view->viewport()->width())));
        for (int row = 0; row < 3; ++row) {
            // Starts at 1 because column 0 holds the names, which alone may be shortened.
            for (int column = 1; column < 4; ++column) {
                const QModelIndex cell = view->model()->index(row, column, view->rootIndex());
                // What the cell's whole text needs, by the view's own measure.
                const int needed = view->sizeHintForIndex(cell).width();
                QVERIFY2(
                    header->sectionSize(column) >= needed,
                    qPrintable(cell.data().toString() +
                               QStringLiteral(": %1 < %2").arg(header->sectionSize(column)).arg(needed)));
            }
            // The names have the room that is left, a fair share of it.
            QVERIFY(header->sectionSize(0) >= view->viewport()->width() / 3);
        }
        // The view shows a proxy over the file system model. A path can be looked up only in the
        // source model, and its index must be mapped to the proxy to read the text the user sees.
        auto* files = dialog->findChild<QFileSystemModel*>();
        auto* shown = qobject_cast<QAbstractProxyModel*>(view->model());
        const QModelIndex file = files->index(folder.filePath(names[1]));
        // The decimal comma and the no-break space between number and unit are part of the
        // expected text, so an ordinary space here would fail.
        QCOMPARE(shown->mapFromSource(file.siblingAtColumn(1)).data().toString(), QString("2,9\u00a0КБ"));
        dialog->hide();
    }

    // Uses one file with a fixed modification time and one folder, so that headings, date and
    // kinds can be compared with exact texts.
    void theOpenDialogSpeaksRussian()
    {
        QTemporaryDir folder;
        QFile answers(folder.filePath("Иванов.xml"));
        QVERIFY(answers.open(QIODevice::WriteOnly));
        answers.close();
        // setFileTime needs an open file. Nothing is written after it, so closing the file leaves
        // the chosen time in place.
        QVERIFY(answers.open(QIODevice::ReadWrite));
        QVERIFY(answers.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7)),
                                    QFileDevice::FileModificationTime));
        answers.close();
        // A folder beside the file gives the type column its second kind of entry.
        QVERIFY(QDir(folder.path()).mkdir("Архив"));

        auto dialog = CreateOpenDialog(nullptr, "Ответы аттестуемого|*.xml|Все файлы|*.*", folder.path());
        // Both paths go through QDir, so they are compared in the same spelling.
        QCOMPARE(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        auto* view = dialog->findChild<QTreeView*>("treeView");
        QVERIFY(view);
        QStringList columns;
        // The headings are read from the model the view uses, in the order name, size, type, date;
        // the column numbers below follow the same order.
        for (int column = 0; column < 4; ++column)
            columns << view->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(columns, QStringList({"Имя", "Размер", "Тип", "Дата изменения"}));
        // The date as Russian writes it, not as the system's locale does.
        auto* files = dialog->findChild<QFileSystemModel*>();
        QVERIFY(files);
        auto* shown = qobject_cast<QAbstractProxyModel*>(view->model());
        QVERIFY(shown);
        // The file was named by its full path in the temporary folder, so fileName() gives the
        // path that the model needs.
        const QModelIndex file = files->index(answers.fileName());
        const QModelIndex date = shown->mapFromSource(file.siblingAtColumn(3));
        // Day and month have two digits and the year four: 5 March 2026 becomes 05.03.2026.
        QCOMPARE(date.data().toString(), QString("05.03.2026 14:07"));
        QCOMPARE(shown->mapFromSource(file).data().toString(), QString("Иванов.xml"));
        // The kind of each entry in Russian too: the toolkit's translation
        // has no words for it.
        const auto kind = [&](const QString& name) {
            // Column 2 is the type; the text is again taken through the proxy, as the view shows
            // it.
            return shown->mapFromSource(files->index(folder.filePath(name)).siblingAtColumn(2))
                .data()
                .toString();
        };
        QCOMPARE(kind("Архив"), QString("Папка"));
        // The kind is made from the extension in capitals, so .xml gives XML.
        QCOMPARE(kind("Иванов.xml"), QString("Файл XML"));
        dialog->hide();
    }

    // A message naming a long path wraps it within the screen, with every
    // character of it still there: a path of this system, one of Windows,
    // and a file name made of a long school name cleaned of its spaces.
    void aLongPathWrapsInsideTheBox_data()
    {
        QTest::addColumn<QString>("path");
        QString unix = "/home/учитель/Рабочий стол/Evaluation/";
        QString windows = "C:\\Users\\Учитель\\Desktop\\Evaluation\\";
        // Only the first path is measured, but both grow together. They start at 38 and 36
        // characters and gain 49 a round, so after six rounds they have 332 and 330, before the
        // file name is added.
        while (unix.size() < 300) {
            unix += "МБОУСОШ12сУглублённымИзучениемОтдельныхПредметов/";
            windows += "МБОУСОШ12сУглублённымИзучениемОтдельныхПредметов\\";
        }
        QTest::newRow("folders") << unix + "Иванов Иван Иванович.xml";
        QTest::newRow("Windows folders") << windows + "Иванов Иван Иванович.xml";
        QTest::newRow("long file name")
            << "/home/учитель/Рабочий стол/Evaluation/"
               "Муниципальноебюджетноеобщеобразовательноеучреждениесредняяобщеобразовательнаяшкола12"
               "суглублённымизучениемотдельныхпредметовМуниципальноебюджетноеобщеобразовательноеучреждение"
               "средняяобщеобразовательнаяшкола12суглублённымизучениемотдельныхпредметов. Иванов Иван "
               "Иванович.xml";
    }

    void aLongPathWrapsInsideTheBox()
    {
        QFETCH(QString, path);
        // Guards the rows themselves: a shorter path might fit without the wrapping this test is
        // about.
        QVERIFY(path.size() >= 300);
        const QString text = "Невозможно сохранить ответы в файл: " + path;
        // The error box and the message box must treat long text alike, so both go through the
        // same checks.
        for (auto& box : {CreateErrorBox(nullptr, text), CreateMessageBox(nullptr, text)}) {
            box->show();
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            QVERIFY(label);
            const QRect screen = box->screen()->availableGeometry();
            // The frame is measured, not just the contents, since the border must fit on the
            // screen too.
            QVERIFY2(box->frameGeometry().width() <= screen.width(),
                     qPrintable(QString::number(box->frameGeometry().width())));
            QVERIFY(label->geometry().right() < box->width());
            QString all = label->text();
            // U+200B is a space of no width: it lets a line break inside a long path without being
            // seen. Taking it out must give back the exact text, so nothing else may be added or
            // lost.
            all.remove(QChar(0x200B));
            QCOMPARE(all, text);
            // Every line of the text fits the label's width, and the label
            // is as tall as its lines.
            QTextLayout layout(label->text(), label->font());
            QTextOption option;
            // With this mode lines break only at word boundaries and at the invisible spaces, so a
            // stretch with no such place shows up as a line that is too wide.
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            int lines = 0;
            // createLine returns an invalid line once the text is used up. Each line needs its
            // width set before the next is created, because the width decides where the next one
            // starts.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(label->contentsRect().width());
                // The natural width is what the text really takes up, and it exceeds the width set
                // when a piece could not be broken.
                QVERIFY2(line.naturalTextWidth() <= label->contentsRect().width(),
                         qPrintable(QString("line %1 is %2 wide in %3")
                                        .arg(lines)
                                        .arg(line.naturalTextWidth())
                                        .arg(label->contentsRect().width())));
                ++lines;
            }
            layout.endLayout();
            QVERIFY(lines > 2);
            // A label too low would cut off the last lines: 8 lines with a spacing of 16 pixels
            // need at least 128.
            QVERIFY(label->height() >= lines * label->fontMetrics().lineSpacing());
            box->hide();
        }
    }

    void questionBoxHasYesAsDefault()
    {
        // The text separates its lines with a carriage return, which the box must turn into a line
        // feed for Qt to show.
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

    // A question whose No destroys something: closing its box (Escape, the
    // close box, Alt+F4 through the window manager) answers Cancel, and only
    // a press of «Нет» answers No.
    void askBoxTellsClosingFromNo_data()
    {
        // The enum values travel through the table as int and are turned back into the enum in the
        // test.
        QTest::addColumn<int>("choices");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("answer");
        using TAnswer = IDialogs::TAnswer;
        for (const auto choices : {IDialogs::TChoices::YesNo, IDialogs::TChoices::YesNoCancel}) {
            const char* name = choices == IDialogs::TChoices::YesNo ? "Да/Нет" : "Да/Нет/Отмена";
            QTest::addRow("%s, Escape", name) << int(choices) << "escape" << int(TAnswer::Cancel);
            QTest::addRow("%s, closed", name) << int(choices) << "close" << int(TAnswer::Cancel);
            QTest::addRow("%s, Нет", name) << int(choices) << "no" << int(TAnswer::No);
            QTest::addRow("%s, Да", name) << int(choices) << "yes" << int(TAnswer::Yes);
        }
        // Stands outside the loop because only the box with three choices has a Cancel button to
        // press.
        QTest::newRow("Да/Нет/Отмена, Отмена")
            << int(IDialogs::TChoices::YesNoCancel) << "cancel" << int(TAnswer::Cancel);
    }
    void askBoxTellsClosingFromNo()
    {
        QFETCH(int, choices);
        QFETCH(QString, action);
        QFETCH(int, answer);
        const auto offered = IDialogs::TChoices(choices);
        auto box =
            CreateAskBox(nullptr, "Продолжить?", "Аттестуемый: Иванова Мария Ивановна\rВчера", offered);
        QCOMPARE(box->windowTitle(), ApplicationTitle());
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->informativeText(), QString("Аттестуемый: Иванова Мария Ивановна\nВчера"));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        QCOMPARE(box->button(QMessageBox::Yes)->text(), QString("Да"));
        QCOMPARE(box->button(QMessageBox::No)->text(), QString("Нет"));
        const bool withCancel = offered == IDialogs::TChoices::YesNoCancel;
        // button() returns null for a button the box does not have, so this checks both that
        // Cancel is offered and that it is absent.
        QCOMPARE(box->button(QMessageBox::Cancel) != nullptr, withCancel);
        if (withCancel)
            QCOMPARE(box->button(QMessageBox::Cancel)->text(), QString("Отмена"));

        // Shown with show() and not exec(), which would block before the test could act on the
        // box.
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        if (action == "escape")
            QTest::keyClick(box.get(), Qt::Key_Escape);
        else if (action == "close")
            box->close();
        else if (action == "no")
            box->button(QMessageBox::No)->click();
        else if (action == "yes")
            box->button(QMessageBox::Yes)->click();
        else
            box->button(QMessageBox::Cancel)->click();
        // Whatever the action, it must have closed the box; only then does result() hold the
        // outcome that AnswerOf turns into an answer.
        QVERIFY(!box->isVisible());
        // In a box with just Yes and No, Qt by itself takes No as the escape button. The expected
        // Cancel therefore depends on the box and AnswerOf keeping a closed box apart from a
        // pressed No.
        QCOMPARE(int(AnswerOf(box->result())), answer);
    }

    // Right after one box closes no window is active; the next box still
    // belongs to the window on screen, not to none.
    void aBoxBelongsToTheShownWindowWhenNoneIsActive()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Brings about the state between two boxes: the window is still visible, but none is
        // active.
        QApplication::setActiveWindow(nullptr);
        QCOMPARE(QApplication::activeWindow(), nullptr);
        QCOMPARE(DialogParent(), &window);
        // Once the last window is hidden there is nothing to belong to, and a null parent is the
        // right answer.
        window.hide();
        QCOMPARE(DialogParent(), nullptr);
    }

    // Both kinds offer a lone OK; the icon is checked for the error box alone.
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

    void threeButtonQuestionAddsItsButton()
    {
        auto box = CreateThreeButtonQuestionBox(nullptr, "Продолжить тестирование?", "Обзор ответов");
        QCOMPARE(box->text(), QString("Продолжить тестирование?"));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        QCOMPARE(box->buttons().size(), 3);
        QStringList texts;
        // The order of the buttons depends on the platform's style, so the texts are sorted before
        // they are compared.
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        texts.sort();
        QCOMPARE(texts, (QStringList{"Да", "Нет", "Обзор ответов"}));
        auto* other = box->findChild<QPushButton*>("OtherButton");
        QVERIFY(other);
        // The action role marks the added button as neither accepting nor rejecting.
        QCOMPARE(box->buttonRole(other), QMessageBox::ActionRole);
        // Closing this box counts as No, unlike the ask box, where it counts as Cancel.
        QCOMPARE(box->escapeButton(), box->button(QMessageBox::No));
    }

    // The receipt under the unchanged success text, and a button that has
    // the system open the answer folder.
    void receiptBoxOpensTheFolder()
    {
        UrlCatcher catcher;
        // The handler is set for the whole process and catches every file: address, so no real
        // file manager starts during the test.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        // Runs even when a check leaves the test early. Declared after the catcher, it is
        // destroyed first, so the handler never points to a dead object.
        auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler("file"); });
        auto box = CreateReceiptBox(nullptr, "Файл с ответами успешно сохранен",
                                    "Файл: /home/у/Evaluation/а.xml\rРазмер: 12 байт", "/home/у/Evaluation");
        QCOMPARE(box->text(), QString("Файл с ответами успешно сохранен"));
        // The long path may carry invisible break places, which are removed before comparing.
        QCOMPARE(box->informativeText().remove(QChar(0x200B)),
                 QString("Файл: /home/у/Evaluation/а.xml\nРазмер: 12 байт"));
        QCOMPARE(box->windowTitle(), ApplicationTitle());
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        auto* open = box->findChild<QPushButton*>("OpenFolderButton");
        QVERIFY(open);
        QCOMPARE(open->text(), QString("Открыть папку"));
        box->show();
        QTest::mouseClick(open, Qt::LeftButton);
        // Comparing the whole list also proves that one click opened the folder just once.
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile("/home/у/Evaluation")});
    }

    void filterBecomesQtFilter()
    {
        // Pairs of label and mask parted by bars become "label (mask)" joined by two semicolons.
        // The mask *.* turns into *, since Qt would otherwise leave out names without a dot.
        QCOMPARE(QtFileFilter("Ответы аттестуемого|*.xml|Все файлы|*.*"),
                 QString("Ответы аттестуемого (*.xml);;Все файлы (*)"));
    }

    void saveDialogPresetsTheNameAndDoesNotAskToOverwrite()
    {
        auto dialog = CreateSaveDialog(nullptr, "МОУСОШ5. Иванов Иван Иванович.xml",
                                       "Ответы аттестуемого|*.xml|Все файлы|*.*");
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        // With this option the dialog returns an existing name without asking, so any question
        // about overwriting is left to its caller.
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog->nameFilters(), QStringList({"Ответы аттестуемого (*.xml)", "Все файлы (*)"}));
        // Only the end is compared, because no folder was given and the one the dialog starts in
        // is not fixed.
        QVERIFY(dialog->selectedFiles().value(0).endsWith("МОУСОШ5. Иванов Иван Иванович.xml"));
        // In the folder it is given, with the name preset there.
        QTemporaryDir documents;
        auto inDocuments = CreateSaveDialog(nullptr, "МОУСОШ5. Иванов Иван Иванович.xml",
                                            "Ответы аттестуемого|*.xml|Все файлы|*.*", documents.path());
        QCOMPARE(inDocuments->directory().absolutePath(), QDir(documents.path()).absolutePath());
        QCOMPARE(inDocuments->selectedFiles().value(0),
                 QDir(documents.path()).absoluteFilePath("МОУСОШ5. Иванов Иван Иванович.xml"));
        auto open = CreateOpenDialog(nullptr, "Ответы аттестуемого|*.xml|Все файлы|*.*");
        // The open dialog accepts a single file, and it has to exist.
        QCOMPARE(open->fileMode(), QFileDialog::ExistingFile);
    }
};

PROGRAM_TEST_MAIN(QtDialogsTest)
#include "tst_qtdialogs.moc"
