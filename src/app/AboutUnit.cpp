#include "AboutUnit.h"
#include "ProgramIdentity.h"

#include "ui_AboutUnit.h"

#include "Commons.h"
#include "Pictures.h"
#include "WindowLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

const QColor Maroon(128, 0, 0);
const QColor TitleBlue(31, 59, 99);
const QSize DesignedSize(573, 369);

// Swallows the repeats and the release of the key that was pressed on the
// splash. Held a little longer than the system's repeat delay, that key
// would repeat into whatever has the focus once the splash is gone: Space
// into «Фамилия», or onto the answer of the resume question. A program busy
// with the hand-over may not see a repeat's release and press together and
// take them for a real release and a new press, so a release counts as the
// last only when no event of the key follows it for a while; any other key
// pressed ends it at once.
class THeldKeyGuard : public QObject
{
public:
    explicit THeldKeyGuard(int heldKey) : key(heldKey)
    {
        // Longer than the pause between two repeats (about 40 ms).
        constexpr int SettleMs = 150;
        settle.setSingleShot(true);
        settle.setInterval(SettleMs);
        connect(&settle, &QTimer::timeout, this, [this] { done = true; });
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~THeldKeyGuard() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (done ||
            (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
            return false;
        const auto* pressed = static_cast<const QKeyEvent*>(event);
        if (pressed->key() != key) {
            if (type == QEvent::KeyPress) {
                done = true;
                settle.stop();
            }
            return false;
        }
        if (type == QEvent::KeyRelease)
            settle.start();
        else
            settle.stop();
        return true;
    }

private:
    int key;
    bool done = false;
    QTimer settle;
};

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

} // namespace

TSplashPictures ReadSplashPictures(qreal devicePixelRatio)
{
    return {ReadPicture(QStringLiteral(":/symbol"), "jpeg", devicePixelRatio),
            ReadIconVersions(QStringLiteral(":/icon"), "png")};
}

qreal SplashPixelRatio()
{
    // The version drawn for the screen's pixel ratio, where there is one;
    // the label draws any other at the screen's ratio.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

TAboutForm::TAboutForm(QWidget* parent) : TAboutForm(std::function<TSplashPictures()>(), parent) {}

TAboutForm::TAboutForm(const std::function<TSplashPictures()>& pictures, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::AboutForm>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(DesignedSize);
    setWindowTitle(ApplicationTitle());
    setFocusPolicy(Qt::StrongFocus);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    ui->TitleLabel->setText(ApplicationTitle().replace(QLatin1Char(' '), QLatin1Char('\n')));
    ui->TitleLabel->setFont(TahomaFont(24));
    setTextColour(*ui->TitleLabel, TitleBlue);
    // Where a user looks for the version: the program's own about window.
    ui->VersionLabel->setText(QStringLiteral("Версия " APPLICATION_VERSION));
    ui->VersionLabel->setFont(TahomaFont(11));
    setTextColour(*ui->VersionLabel, Qt::darkGray);
    ui->PurposeLabel->setFont(TahomaFont(13));
    ui->AnswersLabel->setFont(TahomaFont(13));
    for (QLabel* label : {ui->StartLabel, ui->Label11}) {
        label->setFont(TahomaFont(13));
        setTextColour(*label, Maroon);
    }

    // What a screen reader says of the emblem, which carries no text.
    ui->Symbol->setAccessibleName(QStringLiteral("Эмблема программы"));
    ui->Symbol->setAccessibleDescription(
        QStringLiteral("Открытая книга и шапочка выпускника на фоне восходящего солнца. "
                       "Щелчок по эмблеме или любая клавиша начинает работу."));

    // A screen reader says the window's name and description when it
    // opens: the program's name and what to do ("Для начала работы нажмите
    // любую клавишу"), which the two labels show on two lines.
    setAccessibleDescription(ui->StartLabel->text() + QLatin1Char(' ') + ui->Label11->text());

    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
        designedPlaces.append({child, child->geometry()});
        designedFonts.append({child, child->font().pixelSize()});
    }

    FormCreate(pictures ? pictures() : ReadSplashPictures(SplashPixelRatio()));
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::FormCreate(const TSplashPictures& pictures)
{
    ui->Symbol->setPixmap(QPixmap::fromImage(pictures.Symbol));

    const QIcon icon = IconOf(pictures.Icon);
    SetAppIcon(icon);
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
}

void TAboutForm::AttachMainWindow(ISplashHost* mainWindow)
{
    host = mainWindow;
}

void TAboutForm::FitInto(const QSize& available)
{
    const double scale = std::min({1.0, static_cast<double>(available.width()) / DesignedSize.width(),
                                   static_cast<double>(available.height()) / DesignedSize.height()});
    const auto scaled = [scale](int length) { return static_cast<int>(std::floor(length * scale)); };
    setFixedSize(scaled(DesignedSize.width()), scaled(DesignedSize.height()));
    for (const auto& [child, place] : designedPlaces) {
        child->setGeometry(
            QRect(scaled(place.x()), scaled(place.y()), scaled(place.width()), scaled(place.height())));
    }
    for (const auto& [child, pixelSize] : designedFonts) {
        if (pixelSize <= 0)
            continue;
        QFont font = child->font();
        font.setPixelSize(std::max(1, scaled(pixelSize)));
        child->setFont(font);
    }
}

void TAboutForm::ShowSplash()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        FitInto(available.size());
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->geometry().center());
        // Centred on the desktop, unless that puts it under a task bar.
        frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()));
        frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
        move(frame.topLeft());
    }
    show();
    activateWindow();
    setFocus();
}

void TAboutForm::SymbolClick()
{
    if (handedOver)
        return;
    handedOver = true;
    hide();
    if (!host)
        return;
    host->OfferResume();
    host->ShowMainWindow();
}

void TAboutForm::FormKeyDown(int key)
{
    if (!handedOver)
        heldKeyGuard = std::make_unique<THeldKeyGuard>(key);
    SymbolClick();
}

void TAboutForm::keyPressEvent(QKeyEvent* event)
{
    FormKeyDown(event->key());
}

void TAboutForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        FormKeyDown(static_cast<QKeyEvent*>(event)->key());
        return true;
    }
    if (watched == ui->Symbol && event->type() == QEvent::MouseButtonRelease) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton && ui->Symbol->rect().contains(click->position().toPoint())) {
            SymbolClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
