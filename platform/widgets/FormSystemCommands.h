#pragma once
// A form's standard window commands (SC_CLOSE, SC_MINIMIZE, ...) as the
// window menu posts them, and the window menu itself.

#include <cstdint>
#include <memory>

class QEvent;

namespace platform {

class TForm;
class TWindowMenu;

class FormSystemCommands {
public:
    explicit FormSystemCommands(TForm &form);
    ~FormSystemCommands();
    FormSystemCommands(const FormSystemCommands &) = delete;
    FormSystemCommands &operator=(const FormSystemCommands &) = delete;

    // Alt+Space opens the window menu: for a window the window manager does
    // not frame, whose own window menu is then out of reach.
    void OpenMenuByKey();
    // Made at the first call.
    TWindowMenu *WindowMenu();
    void ShowWindowMenu();
    // Carries out a standard command; other commands do nothing.
    void SysCommand(uint16_t command);
    // A message posted to the window, carried out if it is a system
    // command; false for any other event.
    bool Message(QEvent *event);

private:
    TForm &form_;
    std::unique_ptr<TWindowMenu> windowMenu_;
};

} // namespace platform
