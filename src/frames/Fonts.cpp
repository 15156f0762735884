/*
 * Registers fallback families for two Windows font names and builds a font of a given pixel height
 * from one of them.
 */
#include "Fonts.h"

#include <QStringList>

namespace {
const QStringList substitutes = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
}

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), substitutes);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), substitutes);
}

QFont TahomaFont(int pixelSize)
{
    QFont font(QStringLiteral("Tahoma"));
    // A size in pixels does not change with the screen's resolution, as points would.
    font.setPixelSize(pixelSize);
    return font;
}
