/*
 * Turns drops of local files on one widget into the dropped signal, using an event filter that the
 * widget itself owns as the filter's QObject parent. Drag enters are accepted only while the
 * widget is enabled, so a window held by DisabledWhile refuses drops.
 */
#include "gui/FileDrops.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

QString firstLocalFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    // The first local URL wins; other URLs are skipped.
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

FileDrops::FileDrops(QWidget *target)
    : QObject(target)
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool FileDrops::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::DragEnter) {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        if (widget && widget->isEnabled() && !firstLocalFile(enter->mimeData()).isEmpty())
            enter->acceptProposedAction();
        // The drag enter is consumed whether or not it was accepted, so the widget never handles
        // it itself.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = firstLocalFile(drop->mimeData());
        // A drop without a local file is consumed without a signal.
        if (!path.isEmpty()) {
            drop->acceptProposedAction();
            emit dropped(path);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}
