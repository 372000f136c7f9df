/*
 * Shows a modal Yes/No question titled with the program's name, kept above other windows, with No
 * as both default and Escape answer, and returns whether Yes was chosen.
 */
#include "platform/QuestionBox.h"

#include <QMessageBox>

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

} // namespace platform
