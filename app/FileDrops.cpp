#include "FileDrops.h"

#include "Application.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

// The first local file among the dropped things; empty when there is none.
QString FirstFile(const QMimeData *data)
{
    if (!data)
        return {};
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

} // namespace

TFileDrops::TFileDrops(QWidget *window, std::function<void(const QString &)> open)
    : QObject(window), open_(std::move(open))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool TFileDrops::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (FirstFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString file = FirstFile(drop->mimeData());
        if (file.isEmpty())
            return false;
        drop->acceptProposedAction();
        // After the drop has ended: the load may ask with dialogs, and the
        // program the file came from waits until the drop is answered.
        QTimer::singleShot(0, this, [this, file] { platform::Guarded([this, file] { open_(file); }); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
