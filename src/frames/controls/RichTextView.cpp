/*
 * Creates a read-only text view and fills it either with plain text or with an HTML document from
 * the program's resources. ShowPlainText and ShowTaskDocument each replace the whole content, so
 * one view can serve both in turn.
 */
#include "RichTextView.h"

#include "Commons.h"

#include <QFile>
#include <QTextEdit>

QTextEdit* CreateRichTextView(QWidget* frame, const QString& objectName, const QString& accessibleName,
                              const QRect& geometry)
{
    auto* view = new QTextEdit(frame);
    view->setObjectName(objectName);
    view->setAccessibleName(accessibleName);
    view->setGeometry(geometry);
    view->setFont(QFont(QStringLiteral("Tahoma"), 10));
    view->setReadOnly(true);
    // Set after setReadOnly, which chooses interaction flags of its own and would overwrite these.
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setLineWrapMode(QTextEdit::WidgetWidth);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setAcceptRichText(true);
    view->show();
    return view;
}

void ShowPlainText(QTextEdit* view, const QString& text)
{
    // Set as plain text, so markup characters in it appear as they are.
    view->setPlainText(DisplayText(text));
}

QString MissingTaskDocumentText(const QString& name)
{
    return QStringLiteral("Текст задания не найден: в программе нет документа «%1». "
                          "Сообщите об этом организаторам тестирования.")
        .arg(name);
}

bool ShowTaskDocument(QTextEdit* view, const QString& name)
{
    view->clear();
    QFile document(QStringLiteral(":/tasks/") + name);
    // Only documents under :/tasks are tasks; a name that climbs out of that
    // folder names none.
    const bool plainName =
        !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
    // The name is checked before the file is opened; a refused name and a document that does not
    // open end in the same message and false.
    if (!plainName || !document.open(QIODevice::ReadOnly)) {
        view->setPlainText(MissingTaskDocumentText(name));
        return false;
    }
    // The document is read as UTF-8 and interpreted as HTML.
    view->setHtml(QString::fromUtf8(document.readAll()));
    return true;
}
