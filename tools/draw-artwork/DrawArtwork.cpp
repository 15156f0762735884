// Draws the program's own pictures: the splash emblem (a sun rising behind
// an open book, under a graduation cap), the application icon in the same
// motif, and the two light bulbs of the hint lamps.
//
//   draw-artwork <resource-folder> <icon-theme-folder>
//
// The resource folder gets each picture at its designed size and, as
// name@2x, at twice that for screens scaled to 200 %; the icon theme folder
// gets the icon at the sizes of the hicolor theme, as <size>x<size>/<id>.png.
// Everything is drawn from primitives; small pictures are drawn several
// times larger and scaled down, which smooths their edges.

#include "ProgramIdentity.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// Each picture function paints into an oversized image of its own and returns a smoothly
// scaled-down copy, which main passes to save to be written as a file. The symbol and the icon are
// composed from the shared helpers drawSun and drawBook, while the lamps are drawn on their own.
// The helpers paint straight onto the caller's painter, so the order of calls is the stacking
// order: what is drawn later covers what came before. They also leave their pen and brush behind,
// so code that follows them sets its own or restores a saved state. The colours are the only data
// the functions share.
const QColor DeepBlue(31, 59, 99);
const QColor MidBlue(63, 101, 148);
const QColor Dawn(243, 217, 164);
const QColor Paper(250, 247, 240);
const QColor PaperShade(226, 219, 203);
const QColor SunCore(252, 214, 102);
const QColor SunRim(238, 152, 58);
const QColor Gold(214, 168, 64);

// Image y grows downwards, so the sine is subtracted: angles then run anticlockwise from the right
// and 90 degrees points up. With centre (125, 222) and radius 58, 90 degrees gives (125, 164).
QPointF polar(QPointF centre, double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(radians), -radius * std::sin(radians));
}

// Rays fan over the upper half only, but the disc is a full circle, so the callers clip at the
// horizon to make the sun look risen. rayLength counts from the disc's rim and must exceed 0.12 of
// the radius, or the wedges would point inwards.
void drawSun(QPainter& painter, QPointF centre, double radius, int rays, double rayLength)
{
    painter.setPen(Qt::NoPen);
    QColor ray = SunCore;
    ray.setAlpha(150);
    painter.setBrush(ray);
    for (int i = 0; i < rays; ++i) {
        // The half step centres each ray in its own slice of the 180 degrees, so none lies on the
        // horizon. With 11 rays the first is at about 8.2 degrees and the sixth exactly at 90.
        const double angle = 180.0 * (i + 0.5) / rays;
        QPainterPath wedge;
        // The foot of a wedge starts at 1.12 radii, leaving a narrow gap around the disc. For
        // radius 58 and length 46 the foot is at about 65 and the tip at 104.
        wedge.moveTo(polar(centre, radius * 1.12, angle - 3.5));
        wedge.lineTo(polar(centre, radius + rayLength, angle));
        wedge.lineTo(polar(centre, radius * 1.12, angle + 3.5));
        wedge.closeSubpath();
        painter.drawPath(wedge);
    }
    QRadialGradient disc(centre, radius);
    disc.setColorAt(0.0, QColor(255, 240, 180));
    disc.setColorAt(0.55, SunCore);
    disc.setColorAt(1.0, SunRim);
    painter.setBrush(disc);
    painter.drawEllipse(centre, radius, radius);
}

// An open book seen from the front, spine at the bottom centre.
void drawBook(QPainter& painter, QRectF area, bool ruled)
{
    const double w = area.width();
    const double h = area.height();
    const double cx = area.center().x();
    const double top = area.top();
    const double bottom = area.bottom();

    // The cover shows below and beside the pages.
    QPainterPath cover;
    // All offsets are fractions of the area, so the same shape serves the symbol and the icon. The
    // cover touches the area's sides and bottom and has to be painted first, because the pages are
    // laid over it.
    cover.moveTo(area.left(), top + h * 0.16);
    cover.lineTo(area.left(), bottom - h * 0.06);
    cover.quadTo(cx - w * 0.25, bottom - h * 0.14, cx, bottom);
    cover.quadTo(cx + w * 0.25, bottom - h * 0.14, area.right(), bottom - h * 0.06);
    cover.lineTo(area.right(), top + h * 0.16);
    cover.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(DeepBlue);
    painter.drawPath(cover);

    // Both pages come from one description: side is -1 for the left and 1 for the right, and it
    // flips each horizontal offset from the spine.
    for (int side : {-1, 1}) {
        // The page stops 3.5 % of the width short of the cover's edge. For the symbol's book, 206
        // wide around x = 125, the right page ends near 220.8 and the cover at 228.
        const double outer = cx + side * (w * 0.5 - w * 0.035);
        QPainterPath page;
        page.moveTo(cx, top + h * 0.2);
        page.cubicTo(cx + side * w * 0.14, top + h * 0.02, outer - side * w * 0.12, top, outer,
                     top + h * 0.08);
        page.lineTo(outer, bottom - h * 0.16);
        page.cubicTo(outer - side * w * 0.12, bottom - h * 0.24, cx + side * w * 0.14, bottom - h * 0.2, cx,
                     bottom - h * 0.06);
        page.closeSubpath();
        // The gradient runs from the spine to the outer edge, so the shaded end lies in the fold
        // on both pages.
        QLinearGradient shade(QPointF(cx, 0), QPointF(outer, 0));
        shade.setColorAt(0.0, PaperShade);
        shade.setColorAt(0.25, Paper);
        shade.setColorAt(1.0, Paper);
        // Brush and pen are set again for each page, since ruling the first one leaves a line pen
        // and no brush.
        painter.setBrush(shade);
        painter.setPen(QPen(PaperShade.darker(115), w * 0.006));
        painter.drawPath(page);

        // Line width follows the book's width. In the icon, where the book is 50 units wide, a
        // line would be 0.4 units, or a tenth of a pixel at size 16.
        if (!ruled)
            continue;
        painter.setPen(QPen(QColor(150, 160, 178), w * 0.008, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 7; ++line) {
            const double t = 0.24 + line * 0.085;
            const double inner = cx + side * w * 0.06;
            const double end = outer - side * w * 0.06;
            // Each line starts 0.03 of the height below t near the spine and ends 0.03 above it at
            // the outer side, following the slope of the page. The last line has t = 0.75, so it
            // runs from 0.78 to 0.72, still above the page's lower edge.
            const double y0 = top + h * (t + 0.03);
            const double y1 = top + h * (t - 0.035);
            QPainterPath text;
            text.moveTo(inner, y0);
            text.quadTo((inner + end) / 2, y1 - h * 0.02, end, y1 + h * 0.005);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(text);
        }
    }
}

// A mortarboard seen slightly from above, with its tassel.
void drawCap(QPainter& painter, QPointF centre, double width)
{
    // h is half the height of the board, not of the whole cap: the board reaches from -h to h
    // around centre, and the tassel hangs down to 1.6 h. At width 120, h is 33.6.
    const double h = width * 0.28;
    painter.setPen(Qt::NoPen);
    // The skull goes first so that the board hides its upper part. Its lower curve sinks to 1.05
    // h, just below the board's front corner at h.
    QPainterPath skull;
    skull.moveTo(centre + QPointF(-width * 0.3, h * 0.15));
    skull.lineTo(centre + QPointF(-width * 0.3, h * 0.85));
    skull.quadTo(centre + QPointF(0, h * 1.25), centre + QPointF(width * 0.3, h * 0.85));
    skull.lineTo(centre + QPointF(width * 0.3, h * 0.15));
    skull.closeSubpath();
    painter.setBrush(DeepBlue.darker(120));
    painter.drawPath(skull);

    QPolygonF board;
    board << centre + QPointF(0, -h) << centre + QPointF(width * 0.5, 0) << centre + QPointF(0, h)
          << centre + QPointF(-width * 0.5, 0);
    QLinearGradient boardShade(centre + QPointF(0, -h), centre + QPointF(0, h));
    boardShade.setColorAt(0.0, MidBlue);
    boardShade.setColorAt(1.0, DeepBlue);
    painter.setBrush(boardShade);
    painter.drawPolygon(board);

    painter.setPen(QPen(Gold, width * 0.025, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF knot = centre + QPointF(0, -h * 0.05);
    // This point lies just inside the board's rim, which at 0.36 of the width is 0.28 h below the
    // centre. The cord therefore bends at the edge before it falls.
    const QPointF edge = centre + QPointF(width * 0.36, h * 0.25);
    painter.drawLine(knot, edge);
    painter.drawLine(edge, edge + QPointF(0, h * 0.9));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Gold);
    painter.drawEllipse(knot, width * 0.03, width * 0.03);
    QPainterPath tassel;
    const QPointF tail = edge + QPointF(0, h * 0.9);
    tassel.moveTo(tail);
    tassel.lineTo(tail + QPointF(-width * 0.035, h * 0.45));
    tassel.lineTo(tail + QPointF(width * 0.035, h * 0.45));
    tassel.closeSubpath();
    painter.drawPath(tassel);
}

// The pictures are designed in logical pixels; ratio is the number of image
// pixels per logical pixel (1, or 2 for the @2x versions).
QImage drawSymbol(int ratio)
{
    const int width = 250;
    const int height = 350;
    const double scale = 4;
    // This format has no alpha and the new image is not initialised, so the sky and ground fills
    // together have to cover it entirely. At ratio 2 the canvas is 2000 × 2800 and the result 500
    // × 700.
    QImage image(int(width * ratio * scale), int(height * ratio * scale), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale * ratio, scale * ratio);

    const double horizon = 222;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, DeepBlue);
    sky.setColorAt(0.55, MidBlue);
    sky.setColorAt(1.0, Dawn);
    painter.fillRect(QRectF(0, 0, width, horizon), sky);
    QLinearGradient ground(0, horizon, 0, height);
    ground.setColorAt(0.0, Dawn.lighter(108));
    ground.setColorAt(1.0, Paper);
    painter.fillRect(QRectF(0, horizon, width, height - horizon), ground);

    // A few faint stars still in the sky above the dawn.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    const QPointF stars[] = {{28, 30}, {62, 62}, {205, 26}, {226, 74}, {42, 112}, {188, 104}, {110, 18}};
    for (const QPointF& star : stars)
        painter.drawEllipse(star, 1.1, 1.1);

    painter.save();
    // The sun's centre sits on the horizon, so this clip cuts away the lower half of the disc. The
    // restore afterwards lifts it again, or the book would be cut off at the same height.
    painter.setClipRect(QRectF(0, 0, width, horizon));
    drawSun(painter, QPointF(125, horizon), 58, 11, 46);
    painter.restore();

    drawBook(painter, QRectF(22, 196, 206, 118), true);
    drawCap(painter, QPointF(125, 78), 120);

    // A calm band at the foot, with a thin gold rule.
    painter.fillRect(QRectF(0, 326, width, 24), DeepBlue);
    painter.fillRect(QRectF(0, 323, width, 1.5), Gold);

    painter.setPen(QPen(DeepBlue, 2));
    painter.setBrush(Qt::NoBrush);
    // The 2-wide pen is centred on the outline, so an inset of 1 makes the frame fill exactly the
    // outermost 2 logical pixels. It comes last to lie over the ends of the foot band.
    painter.drawRect(QRectF(1, 1, width - 2, height - 2));
    painter.end();
    return image.scaled(width * ratio, height * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The design lives on a 64 × 64 grid whatever the size: at 16 the canvas is 64 pixels and one unit
// is one pixel, at 512 it is 2048 and one unit is 32.
QImage drawIcon(int size)
{
    const double scale = 4;
    QImage image(int(size * scale), int(size * scale), QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels; clearing it keeps the corners outside the rounded tile
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale * size / 64.0, scale * size / 64.0);

    QPainterPath tile;
    tile.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    QLinearGradient sky(0, 2, 0, 62);
    sky.setColorAt(0.0, DeepBlue);
    sky.setColorAt(0.7, MidBlue);
    sky.setColorAt(1.0, Dawn);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawPath(tile);

    painter.save();
    painter.setClipPath(tile);
    // IntersectClip keeps the tile's outline in force; the default would replace it with the plain
    // rectangle. The book drawn next starts above y = 40 and hides the straight cut through the
    // sun.
    painter.setClipRect(QRectF(0, 0, 64, 40), Qt::IntersectClip);
    drawSun(painter, QPointF(32, 40), 15, 7, 12);
    painter.restore();

    painter.save();
    painter.setClipPath(tile);
    drawBook(painter, QRectF(7, 31, 50, 29), false);
    painter.restore();
    painter.end();
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A light bulb on a screw base, filling width × height; lit bulbs glow
// warmer in the middle.
QImage drawLamp(int width, int height, bool lit, int ratio)
{
    const double scale = 8;
    QImage image(int(width * ratio * scale), int(height * ratio * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale * ratio, scale * ratio);

    const double cx = width / 2.0;
    // The margin of 0.8 leaves room for the outline, whose 0.8 pen reaches 0.4 beyond the glass. A
    // 16 wide lamp gets radius 7.2 around (8, 8).
    const double radius = width / 2.0 - 0.8;
    const QPointF bulbCentre(cx, radius + 0.8);
    const double neckTop = bulbCentre.y() + radius * 0.62;
    // The proportions need a picture clearly taller than wide, as baseTop must lie below neckTop.
    // For 16 × 26 these are 17.16 and about 12.46.
    const double baseTop = height * 0.66;
    const double neckHalf = radius * 0.42;

    QPainterPath glass;
    glass.addEllipse(bulbCentre, radius, radius);
    QPainterPath neck;
    // At this height the circle is about 0.785 radii wide to each side, so the neck's corners at
    // 0.78 fall just inside it and the two shapes merge without a step.
    neck.moveTo(cx - radius * 0.78, neckTop);
    neck.quadTo(cx - neckHalf, neckTop + (baseTop - neckTop) * 0.4, cx - neckHalf, baseTop);
    neck.lineTo(cx + neckHalf, baseTop);
    neck.quadTo(cx + neckHalf, neckTop + (baseTop - neckTop) * 0.4, cx + radius * 0.78, neckTop);
    neck.closeSubpath();
    // Uniting the shapes leaves one outline, so the pen draws no seam across the bulb.
    glass = glass.united(neck);

    // The bright spot sits up and to the left. The bulb's farthest rim is about 1.39 radii from
    // it, so the gradient of 1.4 spends nearly its whole range on the glass.
    QRadialGradient light(bulbCentre - QPointF(radius * 0.25, radius * 0.3), radius * 1.4);
    light.setColorAt(0.0, lit ? QColor(255, 255, 225) : QColor(255, 250, 200));
    light.setColorAt(0.45, lit ? QColor(255, 232, 80) : QColor(255, 226, 70));
    light.setColorAt(1.0, lit ? QColor(240, 170, 0) : QColor(226, 170, 0));
    painter.setPen(QPen(QColor(140, 100, 0), 0.8));
    painter.setBrush(light);
    painter.drawPath(glass);

    // The filament.
    painter.setPen(QPen(QColor(180, 110, 0), 0.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath filament;
    filament.moveTo(cx - neckHalf * 0.6, baseTop - 0.4);
    filament.lineTo(cx - radius * 0.3, bulbCentre.y() + radius * 0.1);
    filament.quadTo(cx, bulbCentre.y() - radius * 0.35, cx + radius * 0.3, bulbCentre.y() + radius * 0.1);
    filament.lineTo(cx + neckHalf * 0.6, baseTop - 0.4);
    painter.drawPath(filament);

    // Highlight on the glass.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(bulbCentre - QPointF(radius * 0.4, radius * 0.38), radius * 0.18, radius * 0.28);

    // The screw base: grey bands, then the contact.
    const double baseHalf = neckHalf + 0.3;
    // The space below the glass is split into four shares, three for the bands and the rest for
    // the contact, which also takes 1.2 of the 1.6 held back and ends 0.4 above the picture's
    // edge. For height 26 a share is 1.81.
    const double bandHeight = (height - 1.6 - baseTop) / 4.0;
    for (int band = 0; band < 3; ++band) {
        const QRectF rect(cx - baseHalf, baseTop + band * bandHeight, baseHalf * 2, bandHeight);
        painter.setBrush(band % 2 == 0 ? QColor(200, 200, 205) : QColor(140, 140, 150));
        painter.drawRoundedRect(rect, 0.6, 0.6);
    }
    painter.setBrush(QColor(70, 70, 80));
    QPainterPath contact;
    const double contactTop = baseTop + 3 * bandHeight;
    contact.moveTo(cx - baseHalf * 0.8, contactTop);
    contact.lineTo(cx + baseHalf * 0.8, contactTop);
    contact.quadTo(cx + baseHalf * 0.5, height - 0.4, cx, height - 0.4);
    contact.quadTo(cx - baseHalf * 0.5, height - 0.4, cx - baseHalf * 0.8, contactTop);
    painter.drawPath(contact);
    painter.end();
    return image.scaled(width * ratio, height * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The name may contain a subfolder, as the theme icons do, so the parent of the full path is
// created first. A quality of -1 leaves the choice to Qt. A failure is reported here, and the
// caller only has to remember it.
bool save(const QImage& image, const QDir& folder, const QString& name, const char* format, int quality = -1)
{
    const QString path = folder.filePath(name);
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, format, quality)) {
        std::fprintf(stderr, "draw-artwork: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Created before the arguments are counted, because Qt removes the options it recognises, such
    // as -platform, from argc and argv.
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw-artwork <resource-folder> <icon-theme-folder>\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    const QDir iconTheme(QString::fromLocal8Bit(argv[2]));
    bool ok = true;
    for (const int ratio : {1, 2}) {
        const QString suffix = ratio == 1 ? QString() : u"@%1x"_s.arg(ratio);
        // save stands to the left of && so that it runs even after an earlier failure; with ok
        // first, one failed picture would skip all the later ones.
        ok = save(drawSymbol(ratio), resources, u"symbol"_s + suffix + u".jpg"_s, "JPEG", 92) && ok;
        // The icon takes its final pixel size instead of a ratio, so the @2x version is simply the
        // 128 pixel icon.
        ok = save(drawIcon(64 * ratio), resources, u"icon"_s + suffix + u".png"_s, "PNG") && ok;
        ok = save(drawLamp(16, 26, false, ratio), resources, u"lamp"_s + suffix + u".png"_s, "PNG") && ok;
        ok = save(drawLamp(17, 27, true, ratio), resources, u"tip-lamp"_s + suffix + u".png"_s, "PNG") && ok;
    }
    // The sizes that the freedesktop icon theme standard lists for
    // application icons in hicolor.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        ok = save(drawIcon(size), iconTheme,
                  u"%1x%1/"_s.arg(size) + QLatin1String(APPLICATION_ID) + u".png"_s, "PNG") &&
             ok;
    // The exit code is 1 if at least one picture could not be written, while 2 is kept for wrong
    // arguments.
    return ok ? 0 : 1;
}
