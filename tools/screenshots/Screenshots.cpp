// Photographs every window of the program and every question kind on the
// screen it runs on, as a user would see them, into a folder:
//   screenshots <folder> <prefix>
// scripts/screenshots.sh runs it on X servers of the sizes teachers have.
// Real timers and real pauses are fine here: this is no test.

#include "AboutUnit.h"
#include "Catalogue.h"
#include "Commons.h"
#include "ItemBanks.h"
#include "MainUnit.h"
#include "PersonChoice.h"
#include "QtDialogs.h"
#include "Startup.h"
#include "TestBaseFrame.h"
#include "TestUnit.h"
#include "WindowLook.h"
#include "Zoom.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>

namespace {

QString folder;
QString prefix;

// Lets the windows settle and paint for a while.
void Settle(int milliseconds = 300)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

// The whole screen, as the user sees it.
void Shoot(const QString& name)
{
    Settle();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen->grabWindow(0);
    const QString path = QDir(folder).filePath(prefix + QLatin1Char('-') + name + QStringLiteral(".png"));
    if (!shot.save(path))
        std::fprintf(stderr, "screenshots: could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

QString FileName(QString text)
{
    return text.replace(QLatin1Char(' '), QLatin1Char('-')).toLower();
}

void FillPerson(TMainForm& main)
{
    const QList<std::pair<const char*, QString>> fields = {
        {"LastNameEdit", QStringLiteral("Соколова")},
        {"FirstNameEdit", QStringLiteral("Елена")},
        {"PatronymicEdit", QStringLiteral("Викторовна")},
        {"OrganizationEdit", QStringLiteral("МБОУ «Средняя общеобразовательная школа № 12» г. Вологды")},
        {"OrganizationCodeEdit", QStringLiteral("0412")},
    };
    for (const auto& [name, text] : fields) {
        if (auto* edit = main.findChild<QLineEdit*>(QString::fromLatin1(name)))
            edit->setText(text);
    }
}

// Every kind of frame once, where the catalogue first has it.
// The persons tested live until the windows are gone (`tested`).
void ShootKinds(TTestForm& testing, const QString& suffix, std::vector<std::unique_ptr<TPerson>>& tested)
{
    QStringList seen;
    for (const auto& position : Positions()) {
        testing.hide();
        tested.push_back(std::make_unique<TPerson>(position->Name));
        testing.BuildForPerson(tested.back().get());
        testing.ShowTestingWindow();
        for (int g = 0; g < int(position->Groups.size()); ++g) {
            for (int t = 0; t < int(position->Groups[g]->Tests.size()); ++t) {
                const QString name = position->Groups[g]->Tests[t]->Name;
                if (seen.contains(name))
                    continue;
                seen << name;
                testing.Navigate(g, t, 0);
                Shoot(QStringLiteral("testing-") + FileName(name) + suffix);
            }
        }
    }
    testing.hide();
}

// A modal box or dialog, shown without its own loop for the picture.
void ShootDialog(QWidget* dialog, const QString& name)
{
    dialog->show();
    Shoot(name);
    dialog->hide();
}

} // namespace

int main(int argc, char* argv[])
{
    InstallRussianLocale();
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: screenshots <folder> <prefix>\n");
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    prefix = QString::fromLocal8Bit(argv[2]);
    InstallProgramLook();
    InstallToolkitTranslations();
    QtDialogs dialogs;
    InstallDialogs(&dialogs);
    const QString failure = LoadItemBanks();
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "screenshots: %s\n", qPrintable(failure));
        return 1;
    }
    BuildCatalogue(ItemBanks());
    WindowZoom().Reset();
    std::vector<std::unique_ptr<TPerson>> tested;
    {
        TProgramWindows windows;
        windows.AboutForm().ShowSplash();
        Shoot(QStringLiteral("splash"));
        windows.AboutForm().hide();

        TMainForm& main = windows.MainForm();
        main.ShowMainWindow();
        // The start balloon comes a second after the window.
        Settle(1500);
        Shoot(QStringLiteral("main-balloon"));
        FillPerson(main);
        Settle(5000);
        Shoot(QStringLiteral("main"));

        ShootDialog(CreateMessageBox(&main, QStringLiteral("Файл с ответами успешно сохранен")).get(),
                    QStringLiteral("message"));
        ShootDialog(CreateQuestionBox(&main, QStringLiteral("Вы уверены что хотите сбросить все введенные "
                                                            "ответы и персональные данные и начать "
                                                            "тестирование заново?"))
                        .get(),
                    QStringLiteral("question"));

        // The file dialogs over a folder with answer files of long names.
        QTemporaryDir answers;
        for (const QString& name :
             {QStringLiteral("Соколова Елена Викторовна (МБОУ «Средняя общеобразовательная школа № 12»).xml"),
              QStringLiteral("Иванов Пётр Сергеевич (МБДОУ «Детский сад № 5»).xml"),
              QStringLiteral("Кузнецова Анна Павловна.xml")}) {
            QFile file(QDir(answers.path()).filePath(name));
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(3000, 'x'));
        }
        const QString filter = QStringLiteral("Ответы аттестуемого|*.xml|Все файлы|*.*");
        ShootDialog(CreateOpenDialog(&main, filter, answers.path()).get(), QStringLiteral("open-dialog"));
        {
            auto save = CreateSaveDialog(&main, QStringLiteral("Соколова Елена Викторовна.xml"), filter);
            save->setDirectory(answers.path());
            ShootDialog(save.get(), QStringLiteral("save-dialog"));
        }

        std::vector<std::unique_ptr<TPerson>> persons;
        for (const QString& name : {QStringLiteral("Соколова"), QStringLiteral("Иванов")}) {
            auto person = std::make_unique<TPerson>(Positions().front()->Name);
            person->LastName = name;
            person->FirstName = QStringLiteral("Анна");
            person->Patronymic = QStringLiteral("Павловна");
            persons.push_back(std::move(person));
        }
        main.hide();
        windows.PersonChoiceForm().ChoosePerson(std::move(persons));
        Shoot(QStringLiteral("person-choice"));
        windows.PersonChoiceForm().hide();

        TTestForm& testing = windows.TestForm();
        ShootKinds(testing, QString(), tested);
        for (int zoom : {150, 200}) {
            WindowZoom().SetPercent(zoom);
            ShootKinds(testing, QStringLiteral("-zoom%1").arg(zoom), tested);
            main.ShowMainWindow();
            Shoot(QStringLiteral("main-zoom%1").arg(zoom));
            main.hide();
            // The balloon comes once a window; a window of its own shows it
            // at the zoom.
            TMainForm fresh;
            fresh.ShowMainWindow();
            Settle(1500);
            Shoot(QStringLiteral("main-balloon-zoom%1").arg(zoom));
        }
        WindowZoom().Reset();
    }
    ClearPositions();
    InstallDialogs(nullptr);
    return 0;
}
