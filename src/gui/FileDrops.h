#pragma once

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

// The first local file a drag carries, or "".
QString firstLocalFile(const QMimeData *data);

// Lets a widget take local files dropped on it (the sound frames); the first file of a
// drop is reported. Owned by the widget it watches.
class FileDrops : public QObject
{
    Q_OBJECT
public:
    explicit FileDrops(QWidget *target);

signals:
    void dropped(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
