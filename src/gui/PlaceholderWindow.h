#pragma once

#include <QWidget>

// Stands in for the main window until the windows are built.
class PlaceholderWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderWindow(QWidget *parent = nullptr);
};
