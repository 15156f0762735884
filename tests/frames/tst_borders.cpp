// The boxes of the frames as the screen shows them at 125 % and 150 %
// (tests/frames/CMakeLists.txt runs this at those scales, and at 100 %):
// the pictures are read pixel by pixel. Every edge of a text box, a list
// and a group box is drawn whole, and a scroll bar's handle stands out from
// its groove.

#include "CheckListBox.h"
#include "ProgramStyle.h"
#include "ProgramTest.h"
#include "RichTextView.h"
#include "WindowLook.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTextEdit>
#include <QtTest>

namespace {

// Relative luminance and contrast ratio as WCAG defines them.
double Luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}
double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A border line stands out this much from what lies on both sides of it.
constexpr double BorderContrast = 1.3;

} // namespace

class BordersTest : public QObject
{
    Q_OBJECT

    // The window's picture in device pixels, and the device rectangle of a
    // widget in it.
    QImage picture() const
    {
        QCoreApplication::processEvents();
        return window->grab().toImage();
    }
    QRect deviceRect(const QWidget* widget) const
    {
        const qreal ratio = window->devicePixelRatioF();
        const QRectF logical(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
        return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
    }

    // Along every edge, at most this far inside the box, a line of pixels
    // that contrasts with the window outside and with the box's inside.
    static QString missingEdge(const QImage& image, const QRect& box)
    {
        const int reach = 3;
        const QRgb outside = image.pixel(box.left() - 4, box.center().y());
        const QRgb inside = image.pixel(box.center().x(), box.top() + 6);
        struct Edge
        {
            const char* name;
            QPoint from;
            QPoint along;
            QPoint inward;
            int length;
        };
        const Edge edges[] = {
            {"left", box.topLeft() + QPoint(0, 4), QPoint(0, 1), QPoint(1, 0), box.height() - 8},
            {"right", box.topRight() + QPoint(0, 4), QPoint(0, 1), QPoint(-1, 0), box.height() - 8},
            {"top", box.topLeft() + QPoint(4, 0), QPoint(1, 0), QPoint(0, 1), box.width() - 8},
            {"bottom", box.bottomLeft() + QPoint(4, 0), QPoint(1, 0), QPoint(0, -1), box.width() - 8},
        };
        for (const Edge& edge : edges) {
            int drawn = 0;
            for (int step = 0; step < edge.length; ++step) {
                bool found = false;
                for (int depth = -1; depth <= reach && !found; ++depth) {
                    const QPoint at = edge.from + edge.along * step + edge.inward * depth;
                    const QRgb pixel = image.pixel(at);
                    found = Contrast(pixel, outside) >= BorderContrast &&
                            Contrast(pixel, inside) >= BorderContrast;
                }
                drawn += found ? 1 : 0;
            }
            if (drawn < edge.length)
                return QStringLiteral("%1 edge: %2 of %3 pixels").arg(edge.name).arg(drawn).arg(edge.length);
        }
        return QString();
    }

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(700, 500);
        window->setFont(SansSerifFont(13));
    }
    void cleanup()
    {
        window.reset();
        baseStyle.reset();
    }

    // Windows' own style is not in these tests' reach there (they run
    // offscreen, in the Fusion style): its group box is drawn here over the
    // toolkit's Windows style, which places the frame as Windows' does.
    void everyEdgeIsDrawn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("base");
        QTest::newRow("rich-text view") << "rich" << QString();
        QTest::newRow("plain text box") << "plain" << QString();
        QTest::newRow("check list") << "list" << QString();
        QTest::newRow("group box") << "group" << QString();
        QTest::newRow("group box, Windows style") << "group"
                                                  << "Windows";
    }
    void everyEdgeIsDrawn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, base);
        if (!base.isEmpty()) {
            baseStyle.reset(CreateProgramStyle(base));
            const auto* proxy = qobject_cast<QProxyStyle*>(baseStyle.get());
            QVERIFY(proxy);
            const QString made = proxy->baseStyle()->name();
            QVERIFY2(made.compare(base, Qt::CaseInsensitive) == 0, qPrintable(made));
        }
        // Odd places and sizes, so that at a fractional scale the edges
        // fall between device pixels.
        const QRect place(17, 23, 401, 123);
        QWidget* box = nullptr;
        if (kind == "rich") {
            auto* view = CreateRichTextView(window.get(), "View", "Задание", place);
            ShowPlainText(view, "Учитель готовит к уроку показ слайдов.");
            box = view;
        } else if (kind == "plain") {
            auto* text = new QPlainTextEdit("Вопрос", window.get());
            text->setReadOnly(true);
            box = text;
        } else if (kind == "list") {
            auto* list = new TCheckListBox(window.get());
            list->AddEntry("1");
            box = list;
        } else {
            box = new QGroupBox(" Варианты ответа: ", window.get());
            if (baseStyle)
                box->setStyle(baseStyle.get());
        }
        box->setGeometry(place);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QImage image = picture();
        QRect edges = deviceRect(box);
        if (qobject_cast<QGroupBox*>(box)) {
            // The frame of a group box starts a little below its caption
            // (3 pixels in the base style).
            const int caption =
                std::max(box->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, box),
                         box->fontMetrics().height()) +
                3;
            const qreal ratio = window->devicePixelRatioF();
            edges.setTop(edges.top() + qFloor(caption * ratio));
        }
        const QString missing = missingEdge(image, edges);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("at %1: %2").arg(window->devicePixelRatioF()).arg(missing)));
    }

    // WCAG's least contrast for the parts of a control: 3 to 1.
    void scrollBarHandleStandsOut()
    {
        auto* text = new QPlainTextEdit(window.get());
        text->setGeometry(10, 10, 300, 200);
        QStringList lines;
        for (int n = 0; n < 200; ++n)
            lines << QStringLiteral("Строка %1").arg(n);
        text->setPlainText(lines.join('\n'));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QScrollBar* bar = text->verticalScrollBar();
        QVERIFY(bar->isVisible());
        bar->setValue(bar->maximum() / 2);
        const QImage image = picture();

        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        option.upsideDown = bar->invertedAppearance();
        const QRect handle =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        const QRect groove =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
        QVERIFY(handle.height() > 10 && groove.contains(handle));
        const qreal ratio = window->devicePixelRatioF();
        const QPoint origin = bar->mapTo(window.get(), QPoint(0, 0));
        const auto pixelAt = [&](QPoint logical) { return image.pixel(((origin + logical) * ratio)); };
        const QRgb handleMiddle = pixelAt(handle.center());
        // The groove beside the handle, above and below it.
        const QRgb grooveAbove = pixelAt(QPoint(groove.center().x(), (groove.top() + handle.top()) / 2));
        const QRgb grooveBelow =
            pixelAt(QPoint(groove.center().x(), (handle.bottom() + groove.bottom()) / 2));
        QVERIFY2(Contrast(handleMiddle, grooveAbove) >= 3.0 && Contrast(handleMiddle, grooveBelow) >= 3.0,
                 qPrintable(QStringLiteral("handle %1, groove %2 and %3: contrast %4")
                                .arg(QColor(handleMiddle).name(), QColor(grooveAbove).name(),
                                     QColor(grooveBelow).name())
                                .arg(Contrast(handleMiddle, grooveAbove))));
    }

private:
    std::unique_ptr<QWidget> window;
    std::unique_ptr<QStyle> baseStyle;
};

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TEST_SOURCE_DIR "/fixtures/screen.json");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    InstallFontSubstitutions();
    InstallProgramStyle();
    BordersTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_borders.moc"
