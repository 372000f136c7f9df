/*
 * Carries out a form's standard window commands, whether they are called directly, chosen from the
 * window menu (made at its first use), or posted as message events that Message picks out.
 * Maximize and size are refused for frameless or fixed-size windows, and minimizing the main form
 * minimizes the whole application.
 */
#include "FormSystemCommands.h"

#include "Application.h"
#include "Form.h"
#include "WindowMenu.h"

#include <QMenu>
#include <QShortcut>
#include <QWindow>

namespace platform {

FormSystemCommands::FormSystemCommands(TForm &form) : form_(form) {}

FormSystemCommands::~FormSystemCommands() = default;

void FormSystemCommands::OpenMenuByKey()
{
    // The shortcut is a child of the form, so Qt deletes it together with the form.
    auto *key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), &form_);
    QObject::connect(key, &QShortcut::activated, &form_, [this] { ShowWindowMenu(); });
}

TWindowMenu *FormSystemCommands::WindowMenu()
{
    if (!windowMenu_)
        windowMenu_ = std::make_unique<TWindowMenu>(&form_);
    return windowMenu_.get();
}

void FormSystemCommands::ShowWindowMenu()
{
    // Below the window's top-left corner, where its title bar's menu
    // button would be.
    WindowMenu()->Popup(form_.mapToGlobal(QPoint(0, 0)));
}

void FormSystemCommands::SysCommand(uint16_t command)
{
    // The low four bits are cleared first, so a command that differs from a standard one only in
    // those bits is carried out as that command.
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        form_.close();
        break;
    case SC_MINIMIZE:
        // The main window takes the whole program with it.
        if (Application && Application->MainForm() == &form_)
            Application->Minimize();
        else
            form_.showMinimized();
        break;
    case SC_MAXIMIZE:
        // Equal minimum and maximum sizes mean a fixed size, which maximizing would not change.
        if (!(form_.windowFlags() & Qt::FramelessWindowHint) &&
            form_.minimumSize() != form_.maximumSize())
            form_.showMaximized();
        break;
    case SC_RESTORE:
        form_.showNormal();
        break;
    case SC_MOVE:
        if (form_.windowHandle())
            form_.windowHandle()->startSystemMove();
        break;
    case SC_SIZE:
        if (form_.windowHandle() && !(form_.windowFlags() & Qt::FramelessWindowHint) &&
            form_.minimumSize() != form_.maximumSize())
            form_.windowHandle()->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
        break;
    default:
        break;
    }
}

bool FormSystemCommands::Message(QEvent *event)
{
    if (event->type() != TMessageEvent::EventType())
        return false;
    const TMsg &msg = static_cast<TMessageEvent *>(event)->Msg;
    if (msg.message == WM_SYSCOMMAND)
        Guarded([&] { SysCommand(uint16_t(msg.wParam)); });
    // Any message event counts as taken, whether or not it is a system command.
    return true;
}

} // namespace platform
