#include "QtDialogs.h"

#include "Commons.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

std::unique_ptr<QMessageBox> createBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    auto box =
        std::make_unique<QMessageBox>(icon, ApplicationTitle(), DisplayText(text), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->setText(QStringLiteral("OK"));
    box->setWindowModality(Qt::ApplicationModal);
    return box;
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

std::unique_ptr<QMessageBox> CreateErrorBox(QWidget* parent, const QString& text)
{
    return createBox(parent, QMessageBox::Critical, text);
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
    auto dialog = std::make_unique<QFileDialog>(parent, ApplicationTitle());
    if (!startFolder.isEmpty() && QFileInfo(startFolder).isDir())
        dialog->setDirectory(startFolder);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QtFileFilter(filter));
    return dialog;
}

std::unique_ptr<QFileDialog> CreateSaveDialog(QWidget* parent, const QString& presetFileName,
                                              const QString& filter)
{
    auto dialog = std::make_unique<QFileDialog>(parent, ApplicationTitle());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog->setNameFilter(QtFileFilter(filter));
    dialog->selectFile(presetFileName);
    return dialog;
}

void QtDialogs::ShowMessage(const QString& text)
{
    CreateMessageBox(dialogParent(), text)->exec();
}

bool QtDialogs::AskYesNo(const QString& question)
{
    return CreateQuestionBox(dialogParent(), question)->exec() == QMessageBox::Yes;
}

void QtDialogs::ShowError(const QString& text)
{
    CreateErrorBox(dialogParent(), text)->exec();
}

QString QtDialogs::GetOpenFileName(const QString& filter, const QString& startFolder)
{
    auto dialog = CreateOpenDialog(dialogParent(), filter, startFolder);
    return selectedFile(*dialog).value(0);
}

QString QtDialogs::GetSaveFileName(const QString& presetFileName, const QString& filter)
{
    auto dialog = CreateSaveDialog(dialogParent(), presetFileName, filter);
    return selectedFile(*dialog).value(0);
}
