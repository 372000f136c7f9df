#include "Form2.h"

#include "BuildId.h"
#include "ProgramState.h"
#include "Application.h"
#include "Memo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

namespace {

// The terms of use, a message to each paragraph so that translators take
// them one at a time; shown with a blank line between paragraphs.
constexpr const char *kTermsParagraphs[] = {
    QT_TRANSLATE_NOOP("AboutWindow", "LUMIVANE TERMS OF USE"),
    QT_TRANSLATE_NOOP("AboutWindow",
                      "Lumivane is freeware. You may use it at home and at work, on as many "
                      "computers as you like, without paying anything."),
    QT_TRANSLATE_NOOP("AboutWindow",
                      "You may give away copies of Lumivane, as long as you give it away whole "
                      "and unchanged and ask nothing for it."),
    QT_TRANSLATE_NOOP("AboutWindow",
                      "You may not sell Lumivane, rent it out, or pass it off as your own work."),
    //: the terms of use: Save, the knob panel's File menu item, replaces the
    //: opened file
    QT_TRANSLATE_NOOP("AboutWindow",
                      "Lumivane changes only the pictures you tell it to save. Keep copies of "
                      "pictures that matter to you: Save writes over the file you opened, "
                      "without asking."),
    //: the terms of use: Orvantis is the maker's name
    QT_TRANSLATE_NOOP("AboutWindow",
                      "Lumivane comes as it is, without any warranty. Orvantis is not liable "
                      "for any loss or damage that comes from using it, or from being unable "
                      "to use it."),
    QT_TRANSLATE_NOOP("AboutWindow", "The pictures you make with Lumivane are yours."),
    //: the terms of use: the quoted answers are the window's two buttons,
    //: "Yes I Agree. [OK]" and "No. I Don't Agree."; quote them as you
    //: translate the buttons, without "[OK]"
    QT_TRANSLATE_NOOP("AboutWindow",
                      "If you agree to these terms, choose \"Yes I Agree.\" If you do not, "
                      "choose \"No. I Don't Agree.\" and Lumivane will close."),
};

QString Terms()
{
    QStringList paragraphs;
    for (const char *paragraph : kTermsParagraphs)
        paragraphs << QCoreApplication::translate("AboutWindow", paragraph);
    return paragraphs.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

// A static text in the product's face that takes the size of its text.
QLabel *MakeStaticText(QWidget *parent, int left, int top, const QString &text)
{
    auto *label = new QLabel(text, parent);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(13);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

//: the about window's title: Orvantis is the maker's name
TForm2::TForm2() : TForm(Frame::Tool, tr("About Orvantis"))
{
    Q_INIT_RESOURCE(pictures);
    setWindowRole(QStringLiteral("about"));
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPixelSize(11);
    setFont(designFont);
    SetFixedClientSize(474, 447);
    SetStayOnTop(true);
    SetCenterOnFirstShow(true);

    QWidget *client = Client();
    // The banner unscaled from its control's corner: its four leftmost
    // columns lie outside the window.
    Image1 = new QLabel(client);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/banner.bmp")));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setGeometry(-4, 0, 481, 133);
    Image2 = new QLabel(client);
    Image2->setPixmap(QPixmap(QStringLiteral(":/pictures/tv.ico")));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2->setGeometry(40, 152, 64, 64);

    //: the about window's button that accepts the terms of use and closes the
    //: window; [OK] tells that Enter presses it
    OKButton1 = new QPushButton(tr("Yes I Agree. [OK]"), client);
    QFont bold = designFont;
    bold.setBold(true);
    OKButton1->setFont(bold);
    OKButton1->setGeometry(164, 412, 301, 29);
    OKButton1->setDefault(true);
    OKButton1->setAutoDefault(true);
    SetDefaultButton(OKButton1);
    connect(OKButton1, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { OKButton1Click(); }); });

    Memo1 = new platform::TMemo(client);
    QFont memoFont(QStringLiteral("MS Sans Serif"));
    memoFont.setPixelSize(12);
    Memo1->setFont(memoFont);
    Memo1->setGeometry(4, 236, 465, 169);
    Memo1->setPlainText(Terms());
    Memo1->SetReadOnly(true);
    Memo1->setToolTip(tr("The Lumivane Terms of Use: read them, then answer below"));

    //: the about window's button that refuses the terms of use: it ends the
    //: program
    Button1 = new QPushButton(tr("No. I Don't Agree."), client);
    Button1->setGeometry(8, 412, 153, 29);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { Button1Click(); }); });

    // The maker's and the product's names, the same in every language.
    StaticText1 = MakeStaticText(client, 132, 140, QStringLiteral("Orvantis: Lumivane"));
    //: the about window: the program's version number ("1.0.0") and the build
    //: it comes from (a commit, or a name the packager gives)
    StaticText2 = MakeStaticText(client, 132, 156,
                                 tr("Version %1, build %2")
                                     .arg(QLatin1String(LUMIVANE_VERSION),
                                          QLatin1String(LUMIVANE_BUILD)));
    //: the about window's copyright notice: Orvantis is the maker's name
    StaticText3 = MakeStaticText(client, 132, 196, tr("Copyright \u00a9 2026 Orvantis"));
    //: the about window: the program costs nothing, and the maker keeps its
    //: rights to it
    StaticText4 = MakeStaticText(client, 132, 172, tr("Freeware.  All rights reserved."));
    StaticText5 = MakeStaticText(client, 132, 212, QStringLiteral("lumivane@orvantis.example"));

    setTabOrder(OKButton1, Memo1);
    setTabOrder(Memo1, Button1);

    OnCreate = [this] { State.Form2 = this; };
    OnWindowPaint = [this] { FormPaint(); };
}

TForm2::~TForm2() { State.Form2 = nullptr; }

void TForm2::OKButton1Click() { Hide(); }

void TForm2::Button1Click() { platform::Application->Terminate(); }

void TForm2::FormPaint()
{
    // Focus into the terms, which makes this the active window. Not while a
    // modal window holds the input: this one takes none then.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != this)
        return;
    if (!Memo1->hasFocus())
        Memo1->setFocus(Qt::OtherFocusReason);
    if (!isActiveWindow())
        activateWindow();
}
