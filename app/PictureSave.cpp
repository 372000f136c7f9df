#include "app/PictureSave.h"

#include "app/ProgramState.h"
#include "platform/QuestionBox.h"

#include <QFileInfo>

bool SaveWorkingPicture(const QString &target, const QString &loadedFrom)
{
    // The file gets the whole render, not just the part on screen.
    State.CompleteWorkingPicture();
    TWin &working = *State.WorkingSurface;
    const bool replacesTheSource =
        !loadedFrom.isEmpty() && QFileInfo(target) == QFileInfo(loadedFrom);
    if (replacesTheSource && working.Extras.any()) {
        const std::string lost = working.Extras.describe();
        QString question =
            lost.empty() ? QString()
                         : QStringLiteral("%1 holds %2, which the saved picture cannot keep. ")
                               .arg(target, QString::fromStdString(lost));
        // Other tools may still get more out of a damaged file than was
        // read; the saved picture holds only what is shown.
        if (!working.Extras.damage.empty())
            question += QStringLiteral("%1 is damaged (%2): other tools may still recover more "
                                       "of it, but the saved picture keeps only what is shown. ")
                            .arg(target, QString::fromStdString(working.Extras.describeDamage()));
        question += lost.empty() ? QStringLiteral("Save over it?")
                                 : QStringLiteral("Save it without them?");
        if (!platform::AskYesNo(question))
            return false;
    }
    working.SavePictureFile(target.toStdString());
    // The named file now holds exactly the picture: nothing more to lose.
    working.Extras = {};
    return true;
}
