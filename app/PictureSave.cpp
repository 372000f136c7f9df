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
        const QString question =
            QStringLiteral("%1 holds %2, which the saved picture cannot keep. Save it "
                           "without them?")
                .arg(target, QString::fromStdString(working.Extras.describe()));
        if (!platform::AskYesNo(question))
            return false;
    }
    working.SavePictureFile(target.toStdString());
    // The named file now holds exactly the picture: nothing more to lose.
    working.Extras = {};
    return true;
}
