// Opening a photo, timed from outside: the real program started on a large
// JPEG until the screen-sized part of the picture is on the screen, against
// one decode of the same file by djpeg plus the program started on a
// 32 x 32 picture until that shows. Runs on an X display (scripts/bench
// starts Xvfb); the picture window sits at the screen's top-left corner.
//
// "On the screen" is read back from the X server: a grid of points of the
// screen-sized part (its corners and edges; the knob panel opens in the
// middle) must hold what they hold once the program has settled, taken from
// a first, untimed start.
//
// Usage: lumivane-start-bench LUMIVANE LARGE.jpg SMALL.bmp [ROUNDS]
// Prints each round's times and the median of the per-round ratios.

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Point {
    int16_t x, y;
};

xcb_connection_t *g_conn = nullptr;
xcb_window_t g_root = 0;

std::vector<uint32_t> Read(const std::vector<Point> &points)
{
    std::vector<xcb_get_image_cookie_t> cookies;
    for (const Point &p : points)
        cookies.push_back(xcb_get_image(g_conn, XCB_IMAGE_FORMAT_Z_PIXMAP, g_root, p.x, p.y, 1, 1, ~0u));
    std::vector<uint32_t> pixels;
    for (xcb_get_image_cookie_t c : cookies) {
        xcb_get_image_reply_t *reply = xcb_get_image_reply(g_conn, c, nullptr);
        uint32_t v = 0;
        if (reply) {
            std::memcpy(&v, xcb_get_image_data(reply),
                        std::min<size_t>(4, size_t(xcb_get_image_data_length(reply))));
            std::free(reply);
        }
        pixels.push_back(v & 0xFFFFFF);
    }
    return pixels;
}

pid_t Spawn(const std::vector<std::string> &args, bool quiet)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void Stop(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Waits until the points hold `wanted` (or, without it, until they stop
// changing for a second); the seconds from `start`, or nothing after 30 s.
std::optional<double> WaitFor(const std::vector<Point> &points, const std::vector<uint32_t> &wanted,
                              Clock::time_point start)
{
    while (Clock::now() - start < std::chrono::seconds(30)) {
        if (Read(points) == wanted)
            return std::chrono::duration<double>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return std::nullopt;
}

std::vector<uint32_t> Settled(const std::vector<Point> &points)
{
    std::vector<uint32_t> last = Read(points);
    for (int same = 0; same < 20;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::vector<uint32_t> now = Read(points);
        same = now == last ? same + 1 : 0;
        last = now;
    }
    return last;
}

// Waits until the screen no longer shows `shown`: the last window is gone.
void WaitGone(const std::vector<Point> &points, const std::vector<uint32_t> &shown)
{
    for (int i = 0; i < 2000 && Read(points) == shown; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

struct Target {
    std::vector<Point> points;
    std::vector<uint32_t> shown;
};

Target Learn(const std::string &program, const std::string &picture, std::vector<Point> points)
{
    const std::vector<uint32_t> before = Read(points);
    const pid_t pid = Spawn({program, picture}, true);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    Target t{points, Settled(points)};
    Stop(pid);
    if (t.shown == before) {
        std::fprintf(stderr, "%s shows nothing at the points read\n", picture.c_str());
        std::exit(1);
    }
    WaitGone(t.points, t.shown);
    return t;
}

double TimeStart(const std::string &program, const std::string &picture, const Target &t)
{
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn({program, picture}, true);
    const std::optional<double> seconds = WaitFor(t.points, t.shown, start);
    Stop(pid);
    if (!seconds) {
        std::fprintf(stderr, "%s never showed\n", picture.c_str());
        std::exit(1);
    }
    WaitGone(t.points, t.shown);
    return *seconds;
}

double TimeDecode(const std::string &picture)
{
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn({"djpeg", "-outfile", "/dev/null", picture}, false);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "djpeg failed on %s\n", picture.c_str());
        std::exit(1);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s LUMIVANE LARGE.jpg SMALL.bmp [ROUNDS]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1], large = argv[2], small = argv[3];
    const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 9;
    int screenNumber = 0;
    g_conn = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(g_conn)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(g_conn));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    g_root = it.data->root;
    const int16_t w = int16_t(it.data->width_in_pixels), h = int16_t(it.data->height_in_pixels);

    // The screen-sized part's corners and the middles of its edges, and
    // the small picture's corners.
    const Target big = Learn(program, large,
                             {{0, 0}, {int16_t(w / 2), 0}, {int16_t(w - 1), 0}, {0, int16_t(h / 2)},
                              {int16_t(w - 1), int16_t(h / 2)}, {0, int16_t(h - 1)},
                              {int16_t(w / 2), int16_t(h - 1)}, {int16_t(w - 1), int16_t(h - 1)}});
    const Target tiny = Learn(program, small, {{0, 0}, {31, 0}, {0, 31}, {31, 31}, {16, 16}});

    std::vector<double> ratios, larges, decodes, smalls;
    for (int r = 0; r < rounds; ++r) {
        const double decode = TimeDecode(large);
        const double smallStart = TimeStart(program, small, tiny);
        const double largeStart = TimeStart(program, large, big);
        decodes.push_back(decode);
        smalls.push_back(smallStart);
        larges.push_back(largeStart);
        ratios.push_back(largeStart / (decode + smallStart));
        std::printf("round %d: large %.3f s, djpeg %.3f s, small %.3f s, ratio %.2f\n", r + 1,
                    largeStart, decode, smallStart, ratios.back());
    }
    std::printf("| start on the large JPEG until its screen-sized part shows | %.3f s | djpeg %.3f s + "
                "start on 32 x 32 %.3f s | %.2f x (median of %d per-round ratios) |\n",
                Median(larges), Median(decodes), Median(smalls), Median(ratios), rounds);
    xcb_disconnect(g_conn);
    return 0;
}
