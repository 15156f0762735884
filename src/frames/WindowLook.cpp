/*
 * Builds the two design faces at pixel sizes, registers the families to use where those two are
 * not installed, and holds one icon for the whole program.
 */
#include "WindowLook.h"

#include <QStringList>

namespace {
const QStringList substitutes = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};

// Created on first use; until SetAppIcon is called it is a null icon.
QIcon& icon()
{
    static QIcon instance;
    return instance;
}
} // namespace

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), substitutes);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), substitutes);
}

QFont TahomaFont(int pixelSize)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    return font;
}

QFont SansSerifFont(int pixelSize)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    return font;
}

const QIcon& AppIcon()
{
    return icon();
}

void SetAppIcon(const QIcon& appIcon)
{
    icon() = appIcon;
}
