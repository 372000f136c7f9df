/*
 * Shows modal message boxes: a Yes/No question whose No is both the default and the Escape answer,
 * and a deferred one-button notice that a test hook can replace.
 */
#include "QuestionBox.h"

#include <QMessageBox>
#include <QTimer>

namespace platform {

bool AskYesNo(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Lumivane"), text,
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowRole(QStringLiteral("question"));
    box.setObjectName(QStringLiteral("question"));
    return box.exec() == QMessageBox::Yes;
}

namespace {
std::function<void(const QString &)> g_teller;
}

void TellLater(const QString &text)
{
    // The text is copied into the queued call, and g_teller is read only when that call runs, so a
    // teller set after TellLater but before the queue drains still takes the notice.
    QTimer::singleShot(0, [text] {
        if (g_teller) {
            g_teller(text);
            return;
        }
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Lumivane"), text, QMessageBox::Ok);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.setWindowRole(QStringLiteral("notice"));
        box.setObjectName(QStringLiteral("notice"));
        box.exec();
    });
}

void SetTeller(std::function<void(const QString &)> teller) { g_teller = std::move(teller); }

} // namespace platform
