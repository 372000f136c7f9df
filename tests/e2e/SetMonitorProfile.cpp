// Publishes a file as the monitor's colour profile on the X root window,
// as colour managers do (the _ICC_PROFILE property, 8-bit CARDINAL), or
// takes it away. xprop cannot: it writes at most 64 elements.
//
// Usage: set-monitor-profile FILE | set-monitor-profile --remove

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: set-monitor-profile FILE | --remove\n");
        return 2;
    }
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "set-monitor-profile: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char name[] = "_ICC_PROFILE";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return 1;
    if (std::strcmp(argv[1], "--remove") == 0) {
        xcb_delete_property(c, root, atom->atom);
    } else {
        std::ifstream file(argv[1], std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
        file.peek(); // sets the stream's state after a read that failed
        if (!file || bytes.empty()) {
            std::fprintf(stderr, "set-monitor-profile: cannot read %s\n", argv[1]);
            return 1;
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom->atom, XCB_ATOM_CARDINAL, 8,
                            uint32_t(bytes.size()), bytes.data());
    }
    std::free(atom);
    // Wait until the server has it, so that the caller's next step sees it.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
    return 0;
}
