#pragma once

#include <QWidget>

#include <functional>

// One of the program's windows: a fixed client size, a fixed border, no maximise button,
// a minimise button where the design has one, centred on the screen when first shown.
// Closing it from its title bar is the program's only way out: it says so and the frame
// ends the program.
class FrameWindow : public QWidget
{
    Q_OBJECT
public:
    FrameWindow(const char *name, const QString &caption, QSize clientSize, bool minimiseButton);

    // The window's frame at `topLeft` from now on, where it would be centred when first shown.
    void placeAt(QPoint topLeft);

    // Asked before the window closes from its title bar; false keeps it open.
    void setCloseGuard(std::function<bool()> mayClose) { m_mayClose = std::move(mayClose); }

signals:
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void centreOnScreen();

    bool m_placed = false;
    std::function<bool()> m_mayClose;
};
