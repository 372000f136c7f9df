/*
 * Helpers for menu actions that store each item's command number, radio mark and break as dynamic
 * properties on its QAction. AddMenuItem creates the item, numbers it at once through CommandOf
 * and connects its handler. The remaining functions read or set those properties, or find out
 * which menus and menu bars hold the action.
 */
#include "Menus.h"

#include "Application.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>
#include <stdexcept>

namespace platform {

namespace {

constexpr const char *kCommand = "lumivaneCommand";
constexpr const char *kRadio = "lumivaneRadioItem";
constexpr const char *kBreak = "lumivaneBreak";

// Ids are shared by the menus of the whole program. They start at 1 and are never reused, since
// nextCommand only grows.
uint16_t nextCommand = 1;

} // namespace

QAction *AddMenuItem(QWidget *menu, const QString &caption, std::function<void()> handler)
{
    auto *item = new QAction(menu);
    // A caption of a single hyphen makes a separator, which CaptionOf turns back into the same
    // hyphen.
    if (caption == QLatin1String("-"))
        item->setSeparator(true);
    else
        item->setText(caption);
    // The item is numbered at creation, so its id is fixed before anything asks for it.
    CommandOf(item);
    menu->addAction(item);
    if (handler)
        QObject::connect(item, &QAction::triggered, item, [handler] { Guarded(handler); });
    return item;
}

void SetStandardShortcut(QAction *item, QKeySequence::StandardKey key, Qt::ShortcutContext context)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty()) {
        // Desktops without a binding of their own (plain X11 has none for
        // SaveAs): the keys GNOME and KDE programs use.
        switch (key) {
        case QKeySequence::Open: keys = {QKeySequence(Qt::CTRL | Qt::Key_O)}; break;
        case QKeySequence::Save: keys = {QKeySequence(Qt::CTRL | Qt::Key_S)}; break;
        case QKeySequence::SaveAs: keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}; break;
        case QKeySequence::Quit: keys = {QKeySequence(Qt::CTRL | Qt::Key_Q)}; break;
        case QKeySequence::HelpContents: keys = {QKeySequence(Qt::Key_F1)}; break;
        default: break;
        }
    }
    item->setShortcuts(keys);
    item->setShortcutContext(context);
}

uint16_t CommandOf(QAction *item)
{
    const QVariant held = item->property(kCommand);
    if (held.isValid())
        return uint16_t(held.toUInt());
    // Ids stay below 0xF000. After 0xEFFF has been given out, each new item throws, while items
    // already numbered still return their ids.
    if (nextCommand >= 0xF000)
        //: an error of the program itself: its menus have more items than it
        //: can number
        throw std::runtime_error(
            QCoreApplication::translate("Menus", "Out of menu command ids").toStdString());
    const uint16_t id = nextCommand++;
    item->setProperty(kCommand, uint(id));
    return id;
}

void SetCommandForTest(QAction *item, uint16_t id) { item->setProperty(kCommand, uint(id)); }

QString CaptionOf(const QAction *item)
{
    return item->isSeparator() ? QStringLiteral("-") : item->text();
}

bool IsRadioItem(const QAction *item) { return item->property(kRadio).toBool(); }

void SetRadioItem(QAction *item, bool on) { item->setProperty(kRadio, on); }

TMenuBreak BreakOf(const QAction *item)
{
    // An action that was never marked has no property, which converts to 0.
    return TMenuBreak(item->property(kBreak).toInt());
}

void SetBreak(QAction *item, TMenuBreak value) { item->setProperty(kBreak, int(value)); }

bool IsDefaultItem(const QAction *item)
{
    // An action can be added to several menus; it is the default item if any of those menus names
    // it as its default.
    for (QObject *o : item->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(o); menu && menu->defaultAction() == item)
            return true;
    return false;
}

// An item whose submenu is empty counts as having no sub-items.
bool HasSubItems(const QAction *item) { return item->menu() && !item->menu()->actions().isEmpty(); }

bool IsMenuBarItem(const QAction *item)
{
    const QList<QObject *> in = item->associatedObjects();
    // Only the first widget the action was added to decides.
    return !in.isEmpty() && qobject_cast<QMenuBar *>(in.front());
}

void Click(QAction *item) { item->trigger(); }

} // namespace platform
