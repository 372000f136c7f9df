#include "PictureSave.h"

#include "ProgramState.h"
#include "PictureMetadata.h"
#include "QuestionBox.h"

#include <QFileInfo>

bool SaveWorkingPicture(const QString &target, const QString &loadedFrom)
{
    // The file gets the whole render, not just the part on screen.
    State.CompleteWorkingPicture();
    TWin &working = *State.WorkingSurface;
    const bool replacesTheSource =
        !loadedFrom.isEmpty() && QFileInfo(target) == QFileInfo(loadedFrom);
    // What the file's own format, written anew, has no room for.
    const char *format = PictureFormatName(PictureFormatForName(target.toStdString()));
    std::vector<std::string> unkept;
    if (working.Extras.metadata && !platform::formatCarriesTags(format))
        unkept.push_back("metadata");
    if (working.Extras.colourProfile && !platform::formatCarriesColourProfile(format))
        unkept.push_back("a colour profile");
    if (replacesTheSource && (working.Extras.any() || !unkept.empty())) {
        const std::string lost = working.Extras.describe(unkept);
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
    // The named file now holds exactly the picture and what its format
    // keeps of the rest: nothing more to lose by saving it again. The
    // metadata stays with the picture for saves in other formats.
    working.Extras = {};
    return true;
}
