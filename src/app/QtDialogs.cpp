#include "QtDialogs.h"

#include "Commons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>

QWidget* DialogParent()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // Right after one box closes no window is active yet, though the window
    // that asked is still on screen. A box without a parent could open
    // behind that window, and a screen reader would take it for a window
    // of its own and skip its text.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->isMinimized() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

namespace {

// A word that names a file or a folder: a path, or a name with an
// extension. Only such words get break chances; a screen reader reads the
// invisible break inside an ordinary word as a gap ("технологически х").
bool namesAFile(QStringView word)
{
    if (word.contains(QLatin1Char('/')) || word.contains(QLatin1Char('\\')))
        return true;
    const qsizetype dot = word.lastIndexOf(QLatin1Char('.'));
    return dot > 0 && dot + 1 < word.size() && word.at(dot + 1).isLetterOrNumber();
}

// A line may break after a folder separator of a path and, in any other
// long run of a file name without a space, every few characters, so that a
// long path wraps inside the box instead of running past its edge.
QString withBreakChances(const QString& text)
{
    constexpr int LongestUnbroken = 30;
    constexpr QChar ZeroWidthSpace(u'\u200B');
    QString broken;
    broken.reserve(text.size() + text.size() / 8);
    int run = 0;
    bool inFileName = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            broken += c;
            run = 0;
            continue;
        }
        if (run == 0) {
            qsizetype end = i;
            while (end < text.size() && !text.at(end).isSpace())
                ++end;
            inFileName = namesAFile(QStringView(text).mid(i, end - i));
        }
        broken += c;
        ++run;
        if (!inFileName)
            continue;
        const bool separator = c == QLatin1Char('/') || c == QLatin1Char('\\');
        // Never between the two halves of a letter outside the basic plane.
        const bool splitsALetter = c.isHighSurrogate();
        const bool last = i + 1 == text.size();
        if (!last && !splitsALetter && (separator || run >= LongestUnbroken)) {
            broken += ZeroWidthSpace;
            run = 1;
        }
    }
    return broken;
}

// A question whose box, closed without an answer (Escape, the close box,
// the window manager's close), answers Cancel: QMessageBox would take No
// for it.
class TClosableQuestionBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            done(QMessageBox::Cancel);
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        done(QMessageBox::Cancel);
    }
};

template <typename TBox = QMessageBox>
std::unique_ptr<QMessageBox> createBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    std::unique_ptr<QMessageBox> box = std::make_unique<TBox>(
        icon, ApplicationTitle(), withBreakChances(DisplayText(text)), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setWordWrap(true);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->setText(QStringLiteral("OK"));
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

// A file's size in the units a Russian reader knows («КБ», «МБ»); the
// toolkit writes «KiB».
QString RussianFileSize(qint64 bytes)
{
    const QLocale russian;
    if (bytes < 1024)
        return QStringLiteral("%1 байт").arg(bytes);
    const QStringList units = {QStringLiteral("КБ"), QStringLiteral("МБ"), QStringLiteral("ГБ"),
                               QStringLiteral("ТБ")};
    double size = static_cast<double>(bytes) / 1024;
    int unit = 0;
    for (; size >= 1024 && unit + 1 < units.size(); ++unit)
        size /= 1024;
    return russian.toString(size, 'f', size < 10 ? 1 : 0) + QChar(0x00A0) + units.at(unit);
}

// The dates (and sizes) of the file dialog's list in the program's locale:
// the toolkit writes them in the system's.
class ProgramLocaleDates : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int SizeColumn = 1;
        constexpr int KindColumn = 2;
        constexpr int DateColumn = 3;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole && index.column() == DateColumn) {
            const QDateTime changed = files->lastModified(mapToSource(index));
            if (changed.isValid())
                return QLocale().toString(changed, QLocale::ShortFormat);
        }
        if (files && role == Qt::DisplayRole && index.column() == SizeColumn &&
            !files->isDir(mapToSource(index)))
            return RussianFileSize(files->size(mapToSource(index)));
        // The toolkit's Russian translation has no words for the kinds.
        if (files && role == Qt::DisplayRole && index.column() == KindColumn) {
            const QFileInfo entry = files->fileInfo(mapToSource(index));
            if (entry.isDir())
                return QStringLiteral("Папка");
            if (!entry.suffix().isEmpty())
                return QStringLiteral("Файл ") + entry.suffix().toUpper();
            return QStringLiteral("Файл");
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Large enough for the columns of the list on the screen the dialog opens
// on, never larger than that screen; the columns as wide as their texts,
// the names taking the rest and, where even that is too little, shortened
// in the middle, where the ends of a name tell most.
void FitFileDialog(QFileDialog& dialog, QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // The window frame of the dialog is outside its size.
        const QSize room = screen->availableGeometry().size() - QSize(24, 48);
        dialog.resize(QSize(900, 560).boundedTo(room));
    }
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        details->setTextElideMode(Qt::ElideMiddle);
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    if (auto* names = dialog.findChild<QListView*>(QStringLiteral("listView")))
        names->setTextElideMode(Qt::ElideMiddle);
}

// Qt's own dialog, whose texts come from the toolkit's Russian translation
// and whose dates follow the program's locale; the system's own dialog
// speaks the system's language.
std::unique_ptr<QFileDialog> createFileDialog(QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, ApplicationTitle());
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setLocale(QLocale());
    dialog->setProxyModel(new ProgramLocaleDates(dialog.get()));
    FitFileDialog(*dialog, parent);
    return dialog;
}

QStringList selectedFile(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

std::unique_ptr<QMessageBox> CreateMessageBox(QWidget* parent, const QString& text)
{
    return createBox(parent, QMessageBox::NoIcon, text);
}

std::unique_ptr<QMessageBox> CreateQuestionBox(QWidget* parent, const QString& question)
{
    auto box = createBox(parent, QMessageBox::Question, question);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    // The answers are Russian like every text of the program, with or
    // without the toolkit's translation.
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box->button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    return box;
}

std::unique_ptr<QMessageBox> CreateAskBox(QWidget* parent, const QString& question,
                                          const QString& informativeText, IDialogs::TChoices choices)
{
    auto box = createBox<TClosableQuestionBox>(parent, QMessageBox::Question, question);
    const bool withCancel = choices == IDialogs::TChoices::YesNoCancel;
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No |
                            (withCancel ? QMessageBox::Cancel : QMessageBox::NoButton));
    box->setDefaultButton(QMessageBox::Yes);
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box->button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    if (withCancel)
        box->button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    if (!informativeText.isEmpty())
        box->setInformativeText(withBreakChances(DisplayText(informativeText)));
    return box;
}

IDialogs::TAnswer AnswerOf(int boxResult)
{
    switch (boxResult) {
    case QMessageBox::Yes:
        return IDialogs::TAnswer::Yes;
    case QMessageBox::No:
        return IDialogs::TAnswer::No;
    default:
        return IDialogs::TAnswer::Cancel;
    }
}

std::unique_ptr<QMessageBox> CreateErrorBox(QWidget* parent, const QString& text)
{
    return createBox(parent, QMessageBox::Critical, text);
}

std::unique_ptr<QMessageBox> CreateThreeButtonQuestionBox(QWidget* parent, const QString& question,
                                                          const QString& otherButton)
{
    auto box = CreateQuestionBox(parent, question);
    box->addButton(otherButton, QMessageBox::ActionRole)->setObjectName(QStringLiteral("OtherButton"));
    return box;
}

std::unique_ptr<QMessageBox> CreateReceiptBox(QWidget* parent, const QString& text, const QString& receipt,
                                              const QString& folder)
{
    auto box = CreateMessageBox(parent, text);
    box->setInformativeText(withBreakChances(DisplayText(receipt)));
    if (auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setWordWrap(true);
    QPushButton* open = box->addButton(QStringLiteral("Открыть папку"), QMessageBox::ActionRole);
    open->setObjectName(QStringLiteral("OpenFolderButton"));
    QObject::connect(open, &QPushButton::clicked, box.get(),
                     [folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    return box;
}

void InstallRussianLocale()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void InstallToolkitTranslations()
{
    auto* toolkitTexts = new QTranslator(QCoreApplication::instance());
    if (toolkitTexts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkitTexts);
}

QString QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList choices;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts.at(i + 1);
        // "*.*" means every file; on Qt's side that is "*".
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        choices << parts.at(i) + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return choices.join(QStringLiteral(";;"));
}

std::unique_ptr<QFileDialog> CreateOpenDialog(QWidget* parent, const QString& filter,
                                              const QString& startFolder)
{
    auto dialog = createFileDialog(parent);
    if (!startFolder.isEmpty() && QFileInfo(startFolder).isDir())
        dialog->setDirectory(startFolder);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QtFileFilter(filter));
    return dialog;
}

std::unique_ptr<QFileDialog> CreateSaveDialog(QWidget* parent, const QString& presetFileName,
                                              const QString& filter, const QString& startFolder)
{
    auto dialog = createFileDialog(parent);
    if (!startFolder.isEmpty() && QFileInfo(startFolder).isDir())
        dialog->setDirectory(startFolder);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog->setNameFilter(QtFileFilter(filter));
    dialog->selectFile(presetFileName);
    return dialog;
}

void QtDialogs::ShowMessage(const QString& text)
{
    CreateMessageBox(DialogParent(), text)->exec();
}

bool QtDialogs::AskYesNo(const QString& question)
{
    return CreateQuestionBox(DialogParent(), question)->exec() == QMessageBox::Yes;
}

QtDialogs::Reply QtDialogs::AskYesNoOr(const QString& question, const QString& otherButton)
{
    auto box = CreateThreeButtonQuestionBox(DialogParent(), question, otherButton);
    box->exec();
    QAbstractButton* clicked = box->clickedButton();
    if (clicked == box->button(QMessageBox::Yes))
        return Reply::Yes;
    if (clicked && clicked == box->findChild<QPushButton*>(QStringLiteral("OtherButton")))
        return Reply::Other;
    return Reply::No;
}

IDialogs::TAnswer QtDialogs::Ask(const QString& question, const QString& informativeText, TChoices choices)
{
    return AnswerOf(CreateAskBox(DialogParent(), question, informativeText, choices)->exec());
}

void QtDialogs::ShowError(const QString& text)
{
    CreateErrorBox(DialogParent(), text)->exec();
}

QString QtDialogs::GetOpenFileName(const QString& filter, const QString& startFolder)
{
    auto dialog = CreateOpenDialog(DialogParent(), filter, startFolder);
    return selectedFile(*dialog).value(0);
}

QString QtDialogs::GetSaveFileName(const QString& presetFileName, const QString& filter,
                                   const QString& startFolder)
{
    auto dialog = CreateSaveDialog(DialogParent(), presetFileName, filter, startFolder);
    return selectedFile(*dialog).value(0);
}

void QtDialogs::ShowReceipt(const QString& text, const QString& receipt, const QString& folder)
{
    CreateReceiptBox(DialogParent(), text, receipt, folder)->exec();
}
