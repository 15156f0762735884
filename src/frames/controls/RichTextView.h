#pragma once

#include <QString>

class QRect;
class QTextEdit;
class QWidget;

// The read-only view of long item texts: "Tahoma" 10 pt, word wrap, scroll
// bars only when the text does not fit; the user can select and scroll but
// not change the text. Owned by (and shown on) the given frame; a screen
// reader names it by what it holds (accessibleName) and reads its text.
QTextEdit* CreateRichTextView(QWidget* frame, const QString& objectName, const QString& accessibleName,
                              const QRect& geometry);

// Shows a text of the data as it stands, with its line breaks.
void ShowPlainText(QTextEdit* view, const QString& text);

// Loads the rich-text document carried as the resource ":/tasks/<name>".
// A name that matches no resource shows a message in the view instead.
// Returns whether the document was found.
bool ShowTaskDocument(QTextEdit* view, const QString& name);

// What the view says when a task names a document the program lacks.
QString MissingTaskDocumentText(const QString& name);
