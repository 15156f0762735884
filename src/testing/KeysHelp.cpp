#include "KeysHelp.h"

#include "WindowLook.h"

#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The size of the program's texts at the design.
constexpr int BasePixelSize = 13;

const QString AllKeys = QStringLiteral("F1 — все клавиши");

// The strip's texts, from every key to the fewest.
const QStringList& StripTexts()
{
    static const QStringList texts = {
        QStringLiteral("Enter, Alt+→ — далее; Alt+← — назад; 1–9 — вариант ответа; F2 — где я; F3 — обзор;\n"
                       "Ctrl+Tab — вкладки; Ctrl+«+», Ctrl+«−», Ctrl+0 — размер текста; F4 — отметка"),
        QStringLiteral("Enter, Alt+→ — далее; Alt+← — назад;\n1–9 — вариант ответа; ") + AllKeys,
        QStringLiteral("Enter — далее; 1–9 — ответ;\n") + AllKeys,
        QStringLiteral("1–9 — ответ; ") + AllKeys,
        AllKeys,
    };
    return texts;
}

} // namespace

QString KeysList()
{
    return QStringLiteral("Клавиши окна тестирования:\n"
                          "Enter, Alt+→ — далее\n"
                          "Alt+← — назад\n"
                          "1–9 — вариант ответа\n"
                          "F2 — где я\n"
                          "F3 — обзор ответов\n"
                          "F4 — отметка «Вернуться позже»\n"
                          "Ctrl+Tab, Ctrl+Shift+Tab — вкладки\n"
                          "Ctrl+«+», Ctrl+«−», Ctrl+0 — размер текста\n"
                          "F1 — все клавиши");
}

void FitKeysHelp(QLabel* help, int room, qreal zoom)
{
    const QFont font = TahomaFont(std::max(BasePixelSize, int(std::lround(BasePixelSize * zoom))));
    help->setFont(font);
    // Measured as the label lays its lines out.
    for (const QString& text : StripTexts()) {
        help->setText(text);
        const QSize needed = help->sizeHint();
        if (needed.width() <= room && needed.height() <= help->height())
            return;
    }
    // The fewest keys stay where nothing fits, which the zoom steps never
    // reach: one line at 200 % fits the strip.
}
