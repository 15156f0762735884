#include "AboutUnit.h"

#include "ui_AboutUnit.h"

#include "Commons.h"
#include "JpegPicture.h"
#include "PngPicture.h"
#include "WindowLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

namespace {

const QColor Maroon(128, 0, 0);
const QColor TitleBlue(31, 59, 99);

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::AboutForm>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(573, 369);
    setWindowTitle(ApplicationTitle());
    setFocusPolicy(Qt::StrongFocus);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    ui->TitleLabel->setText(ApplicationTitle().replace(QLatin1Char(' '), QLatin1Char('\n')));
    ui->TitleLabel->setFont(TahomaFont(24));
    setTextColour(*ui->TitleLabel, TitleBlue);
    ui->PurposeLabel->setFont(TahomaFont(13));
    ui->AnswersLabel->setFont(TahomaFont(13));
    for (QLabel* label : {ui->StartLabel, ui->Label11}) {
        label->setFont(TahomaFont(13));
        setTextColour(*label, Maroon);
    }

    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    FormCreate();
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::FormCreate()
{
    ui->Symbol->setPixmap(QPixmap::fromImage(LoadJpeg(QStringLiteral(":/symbol"))));

    const QIcon icon(QPixmap::fromImage(LoadPng(QStringLiteral(":/icon"))));
    SetAppIcon(icon);
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
}

void TAboutForm::AttachMainWindow(ISplashHost* mainWindow)
{
    host = mainWindow;
}

void TAboutForm::ShowSplash()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->geometry().center());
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

void TAboutForm::FormKeyDown()
{
    SymbolClick();
}

void TAboutForm::keyPressEvent(QKeyEvent*)
{
    FormKeyDown();
}

void TAboutForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        FormKeyDown();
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
