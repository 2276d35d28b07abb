#pragma once

#include <QWidget>

// Disables a window until the end of the scope, also when what runs meanwhile fails: the
// only guard the program needs against a second command starting during a long one.
class DisabledWhile
{
public:
    explicit DisabledWhile(QWidget *window)
        : m_window(window)
    {
        m_window->setEnabled(false);
    }
    ~DisabledWhile() { m_window->setEnabled(true); }
    DisabledWhile(const DisabledWhile &) = delete;
    DisabledWhile &operator=(const DisabledWhile &) = delete;

private:
    QWidget *m_window;
};
