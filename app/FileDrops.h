#pragma once
// A file dropped on a window opens as Open would open it; of several
// dropped at once, the first.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

class TFileDrops final : public QObject {
public:
    // Watches `window`, which from now on takes drops of files, and hands
    // each dropped file to `open` once the drop is over.
    TFileDrops(QWidget *window, std::function<void(const QString &)> open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QString &)> open_;
};
