#include "PictureSave.h"

#include "ProgramState.h"
#include "PictureMetadata.h"
#include "QuestionBox.h"

#include <QCoreApplication>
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
        //: what the opened file holds and a save in its format cannot keep:
        //: one of the things listed in "%1 holds %2, which the saved picture
        //: cannot keep."
        unkept.push_back(QCoreApplication::translate("PictureSave", "metadata").toStdString());
    if (working.Extras.colourProfile && !platform::formatCarriesColourProfile(format))
        //: what the opened file holds and a save in its format cannot keep:
        //: one of the things listed in "%1 holds %2, which the saved picture
        //: cannot keep."
        unkept.push_back(
            QCoreApplication::translate("PictureSave", "a colour profile").toStdString());
    if (replacesTheSource && (working.Extras.any() || !unkept.empty())) {
        const QString lost = QString::fromStdString(working.Extras.describe(unkept));
        // Other tools may still get more out of a damaged file than was
        // read; the saved picture holds only what is shown.
        const bool damaged = !working.Extras.damage.empty();
        const QString damage = QString::fromStdString(working.Extras.describeDamage());
        QString question;
        if (!lost.isEmpty() && damaged)
            //: asked before a save over the opened file: %1 is the file, %2
            //: what it holds that the save loses (a list), %3 what was found
            //: damaged in it
            question = QCoreApplication::translate(
                           "PictureSave",
                           "%1 holds %2, which the saved picture cannot keep. %1 is damaged "
                           "(%3): other tools may still recover more of it, but the saved "
                           "picture keeps only what is shown. Save it without them?")
                           .arg(target, lost, damage);
        else if (!lost.isEmpty())
            //: asked before a save over the opened file: %1 is the file, %2
            //: what it holds that the save loses (a list)
            question = QCoreApplication::translate("PictureSave",
                                                   "%1 holds %2, which the saved picture cannot "
                                                   "keep. Save it without them?")
                           .arg(target, lost);
        else if (damaged)
            //: asked before a save over the opened file: %1 is the file, %2
            //: what was found damaged in it
            question = QCoreApplication::translate(
                           "PictureSave",
                           "%1 is damaged (%2): other tools may still recover more of it, but "
                           "the saved picture keeps only what is shown. Save over it?")
                           .arg(target, damage);
        else
            //: asked before a save over the opened file
            question = QCoreApplication::translate("PictureSave", "Save over it?");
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
