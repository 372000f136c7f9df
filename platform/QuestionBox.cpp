#include "platform/QuestionBox.h"

#include <QMessageBox>

namespace platform {

bool AskYesNo(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Lumivane"), text,
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // Above the stay-on-top knob panel, as the error box is.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowRole(QStringLiteral("question"));
    return box.exec() == QMessageBox::Yes;
}

} // namespace platform
