/*
 * Mirrors the visible top-level items of a popup menu into the owning form's window menu, and
 * sends the commands chosen there back to those items. Setting PopupMenu or Position runs
 * MergeMenu, which finds the form, fetches its window menu and inserts each item through
 * InsertEntry. Loaded installs an application message hook that calls the hook that was there
 * before. HookMessage then hands system commands to DispatchSysCommand, which finds the item by
 * command id through ClickByCommand; the destructor puts the saved hook back.
 */
#include "VelbrinSystemMenu.h"

#include "Form.h"
#include "Menus.h"
#include "WindowMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <stdexcept>

namespace {

// The toolkit's error for a checked conversion to the wrong class.
struct EInvalidCast : std::runtime_error {
    //: an error of the program itself: a part of a window was put on
    //: something that is no window
    EInvalidCast()
        : std::runtime_error(
              QCoreApplication::translate("SystemMenu", "Invalid class typecast").toStdString())
    {
    }
};

} // namespace

TVelbrinSystemMenu::TVelbrinSystemMenu(QObject *owner) : QObject(owner) {}

TVelbrinSystemMenu::~TVelbrinSystemMenu()
{
    if (platform::Application)
        platform::Application->OnMessage = SavedHook;
}

void TVelbrinSystemMenu::SetPopupMenu(QMenu *value)
{
    // Merges only ever add entries, so setting the same value again must not insert the items a
    // second time.
    if (value == PopupMenu_)
        return;
    PopupMenu_ = value;
    MergeMenu();
}

void TVelbrinSystemMenu::SetPosition(int32_t value)
{
    if (value == Position_)
        return;
    Position_ = value;
    MergeMenu();
}

void TVelbrinSystemMenu::Loaded()
{
    if (!platform::Application)
        return; // no program to hook into
    // Kept so that HookMessage can call it first and the destructor can restore it.
    SavedHook = platform::Application->OnMessage;
    // The lambda captures this, so it must not outlive the component; the destructor replaces it
    // with the saved hook.
    platform::Application->OnMessage = [this](QObject *receiver, QEvent *event) {
        bool handled = false;
        HookMessage(receiver, event, handled);
        return handled;
    };
}

void TVelbrinSystemMenu::MergeMenu()
{
    // A component without a form to own it has no window menu; neither has
    // one whose owner is of another kind.
    auto *form = dynamic_cast<platform::TForm *>(parent());
    // The owner is checked before PopupMenu_, so a wrong owner throws even when no popup menu is
    // set.
    if (!form)
        throw EInvalidCast();
    platform::TWindowMenu *menu = platform::GetSystemMenu(form, false);
    if (!PopupMenu_)
        return;
    const QList<QAction *> items = PopupMenu_->actions();
    for (int i = 0; i < items.size(); ++i)
        InsertEntry(items[i], menu, Position_ == -1 ? -1 : Position_ + i);
}

void TVelbrinSystemMenu::InsertEntry(QAction *item, platform::TWindowMenu *menu, int32_t position)
{
    using namespace platform;
    if (!item->isVisible())
        return;
    const bool popup = HasSubItems(item);
    QString text = CaptionOf(item);
    // Only plain items that are not on a menu bar get their shortcut, after a tab.
    if (!popup && !item->shortcut().isEmpty() && !IsMenuBarItem(item))
        text += QLatin1Char('\t') + item->shortcut().toString(QKeySequence::NativeText);
    // UTF-8: a translated caption may be in any script.
    const QByteArray ansi = text.toUtf8();

    const uint32_t separator = CaptionOf(item) == QLatin1String("-") ? MFT_SEPARATOR : 0;
    uint32_t brk = 0;
    switch (BreakOf(item)) {
    case TMenuBreak::mbNone: break;
    case TMenuBreak::mbBreak: brk = MFT_MENUBREAK; break;
    case TMenuBreak::mbBarBreak: brk = MFT_MENUBARBREAK; break;
    }
    const uint32_t check = item->isChecked() ? MFS_CHECKED : 0;
    const uint32_t enable = item->isEnabled() ? 0 : MFS_DISABLED;
    const uint32_t radio = IsRadioItem(item) ? MFT_RADIOCHECK : 0;
    const uint32_t dflt = IsDefaultItem(item) ? MFS_DEFAULT : 0;
    QMenu *subMenu = popup ? item->menu() : nullptr;

    // The results of the inserts are not looked at: an entry that cannot be
    // inserted is left out, and the others still go in.
    if ((GetVersion() & 0xFF) < 4) {
        const uint32_t flags = separator | brk | check | enable | MF_BYPOSITION;
        if (popup)
            InsertMenuA(menu, uint32_t(position), flags | MF_POPUP,
                        reinterpret_cast<uintptr_t>(subMenu), ansi.constData());
        else
            InsertMenuA(menu, uint32_t(position), flags, CommandOf(item), ansi.constData());
        return;
    }
    MENUITEMINFOA info;
    info.cbSize = kMenuItemInfoSize;
    info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_TYPE | MIIM_DATA;
    info.fType = radio | brk | separator;
    info.fState = check | enable | dflt;
    info.wID = CommandOf(item);
    info.hSubMenu = subMenu;
    info.dwItemData = 0;
    info.dwTypeData = ansi.constData();
    InsertMenuItemA(menu, uint32_t(position), true, &info);
}

void TVelbrinSystemMenu::HookMessage(QObject *receiver, QEvent *event, bool &handled)
{
    // Once the earlier hook reports the message as handled, it is not looked at again here.
    if (SavedHook && SavedHook(receiver, event))
        handled = true;
    if (handled || event->type() != platform::TMessageEvent::EventType())
        return;
    const platform::TMsg &message = static_cast<platform::TMessageEvent *>(event)->Msg;
    if (message.message == platform::WM_SYSCOMMAND)
        handled = DispatchSysCommand(message);
}

bool TVelbrinSystemMenu::DispatchSysCommand(const platform::TMsg &message)
{
    if (!PopupMenu_)
        return false;
    // Only the low 16 bits of wParam are compared with the items' command ids.
    return ClickByCommand(PopupMenu_, uint16_t(message.wParam & 0xFFFF));
}

bool TVelbrinSystemMenu::ClickByCommand(const QMenu *parent, uint16_t command)
{
    for (QAction *child : parent->actions()) {
        // The search is depth-first, so when ids repeat, the first item in menu order is the one
        // clicked.
        if (platform::CommandOf(child) == command) {
            platform::Click(child);
            return true;
        }
        if (child->menu() && ClickByCommand(child->menu(), command))
            return true;
    }
    return false;
}
