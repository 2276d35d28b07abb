/*
 * Gives each program window a fixed size, a fixed set of title bar buttons and a smaller font. The
 * window is centred on the primary screen at its first show unless placeAt has placed it. A close
 * from the title bar asks the optional guard first and reports an accepted close through
 * closedByUser.
 */
#include "gui/FrameWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

FrameWindow::FrameWindow(const char *name, const QString &caption, QSize clientSize, bool minimiseButton)
    : QWidget(nullptr)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    // CustomizeWindowHint with only these hints leaves out the maximise button.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimiseButton)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setFixedSize(clientSize);
    // The windows were drawn for a small 8-point interface font; keep captions inside
    // their designed rectangles.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
}

void FrameWindow::placeAt(QPoint topLeft)
{
    m_placed = true;
    move(topLeft);
}

void FrameWindow::closeEvent(QCloseEvent *event)
{
    // Without a guard set, every close is accepted.
    if (m_mayClose && !m_mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Emitted only once the close has been accepted.
    emit closedByUser();
}

void FrameWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // m_placed is set by placeAt or by the first show, so centring happens at most once and later
    // shows keep the position.
    if (!m_placed) {
        m_placed = true;
        centreOnScreen();
    }
}

void FrameWindow::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // frameGeometry includes the title bar, so the whole window is centred.
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(frame.topLeft());
}
