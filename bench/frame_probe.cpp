// Watches one top-level window at its X connection while it moves: counts the frames drawn
// into it and the pixels they send (the damaged area, rectangle by rectangle, from the
// DAMAGE extension), and reads the CPU its program and the X server use meanwhile. It can
// start the motion itself with a click through XTEST, so that the motion's start is known to
// the millisecond, and it can close the window as its close box would.
//   frame_probe WINDOW [--pid PID] [--server-pid PID] [--click X,Y] [--seconds S]
//               [--idle MS] [--close]
// X, Y are pixels of the window. The watch ends S seconds after its start (default 3) or,
// with --idle, once MS milliseconds have passed without a frame after the first one.
// Prints one line: frames=… pixels=… seconds=… last_frame=… cpu_ms=… server_cpu_ms=…

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Damage events closer together than this belong to one frame: a toolkit sends a frame's
// rectangles in one burst, and frames of a 100-per-second motion are 10 ms apart.
constexpr std::chrono::microseconds kFrameGap{2000};

struct Options {
    xcb_window_t window = 0;
    long pid = 0;
    long serverPid = 0;
    std::optional<std::pair<int, int>> click;
    double seconds = 3;
    std::optional<int> idleMs;
    bool close = false;
};

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "frame_probe: %s\n", message.c_str());
    std::exit(2);
}

Options ParseOptions(int argc, char** argv)
{
    if (argc < 2)
        Fail("usage: frame_probe WINDOW [--pid PID] [--server-pid PID] [--click X,Y] [--seconds S] [--idle MS] [--close]");
    Options options;
    options.window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc)
                Fail(option + " needs a value");
            return argv[++i];
        };
        if (option == "--pid")
            options.pid = std::strtol(value(), nullptr, 10);
        else if (option == "--server-pid")
            options.serverPid = std::strtol(value(), nullptr, 10);
        else if (option == "--seconds")
            options.seconds = std::strtod(value(), nullptr);
        else if (option == "--idle")
            options.idleMs = std::atoi(value());
        else if (option == "--close")
            options.close = true;
        else if (option == "--click") {
            int x = 0;
            int y = 0;
            if (std::sscanf(value(), "%d,%d", &x, &y) != 2)
                Fail("--click takes X,Y");
            options.click = {{x, y}};
        } else
            Fail("unknown option " + option);
    }
    return options;
}

// The CPU time all present threads of a process have used, in nanoseconds (the kernel's
// scheduler statistics, finer than the clock ticks of /proc/PID/stat).
long long CpuNs(long pid)
{
    if (pid <= 0)
        return 0;
    long long total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream stats(task.path() / "schedstat");
        long long onCpu = 0;
        if (stats >> onCpu)
            total += onCpu;
    }
    return total;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!reply)
        Fail(std::string("no atom ") + name);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// Presses and releases the first button at a point of the window, as a user would.
void Click(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, int x, int y)
{
    xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, static_cast<int16_t>(x), static_cast<int16_t>(y)),
        nullptr);
    if (!place)
        Fail("the window is gone");
    xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, place->dst_x, place->dst_y, 0);
    xcb_test_fake_input(connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    std::free(place);
    xcb_flush(connection);
}

// Asks the window to close, as its close box does.
void Close(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // A round trip: the server has passed the request on before the connection closes.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        Fail("cannot open the display");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present)
        Fail("the X server has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    const xcb_damage_damage_t watch = xcb_generate_id(connection);
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_damage_create_checked(connection, watch, options.window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES));
    if (error)
        Fail("cannot watch window " + std::to_string(options.window));
    // The server reports the whole window as damaged when the watch begins: not a frame.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);

    const long long cpuBefore = CpuNs(options.pid);
    const long long serverBefore = CpuNs(options.serverPid);
    const Clock::time_point start = Clock::now();
    if (options.click)
        Click(connection, root, options.window, options.click->first, options.click->second);

    const Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(options.seconds));
    long long frames = 0;
    long long pixels = 0;
    std::optional<Clock::time_point> lastDamage;
    pollfd connectionFd{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* notice = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
                const Clock::time_point now = Clock::now();
                if (!lastDamage || now - *lastDamage > kFrameGap)
                    ++frames;
                lastDamage = now;
                pixels += static_cast<long long>(notice->area.width) * notice->area.height;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            break;
        const Clock::time_point now = Clock::now();
        Clock::time_point until = deadline;
        if (options.idleMs && lastDamage)
            until = std::min(until, *lastDamage + std::chrono::milliseconds(*options.idleMs));
        if (now >= until)
            break;
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count() + 1;
        poll(&connectionFd, 1, static_cast<int>(wait));
    }
    const Clock::time_point end = Clock::now();
    const long long cpuAfter = CpuNs(options.pid);
    const long long serverAfter = CpuNs(options.serverPid);
    if (options.close)
        Close(connection, options.window);

    auto seconds = [&](Clock::time_point t) { return std::chrono::duration<double>(t - start).count(); };
    std::printf("frames=%lld pixels=%lld seconds=%.4f last_frame=%.4f cpu_ms=%.3f server_cpu_ms=%.3f\n", frames,
                pixels, seconds(end), lastDamage ? seconds(*lastDamage) : 0.0, (cpuAfter - cpuBefore) / 1e6,
                (serverAfter - serverBefore) / 1e6);
    xcb_disconnect(connection);
    return 0;
}
