// For a bench_cold_start that times its start from main() only (an older build's): preloaded
// into it, this notes when the bench's own round trip to the display server returns (it times the
// first frame with one) and prints the milliseconds from bench_exec's exec to then on stderr, as
// a newer bench does itself. Round trips made by Qt's libraries are not the bench's and are let by.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <link.h>
#include <xcb/xcb.h>

namespace {

// Whether `address` lies in one of the main program's loaded segments.
bool inMainProgram(const void* address)
{
    struct Probe {
        std::uintptr_t address;
        bool inside = false;
    } probe { reinterpret_cast<std::uintptr_t>(address) };
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* probe = static_cast<Probe*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type == PT_LOAD && probe->address >= start && probe->address < start + segment.p_memsz)
                    probe->inside = true;
            }
            return 1; // the main program is listed first
        },
        &probe);
    return probe.inside;
}

std::atomic<bool> reported { false };

} // namespace

extern "C" xcb_get_input_focus_reply_t* xcb_get_input_focus_reply(
    xcb_connection_t* connection, xcb_get_input_focus_cookie_t cookie, xcb_generic_error_t** error)
{
    using Reply
        = xcb_get_input_focus_reply_t* (*)(xcb_connection_t*, xcb_get_input_focus_cookie_t, xcb_generic_error_t**);
    static const auto next = reinterpret_cast<Reply>(dlsym(RTLD_NEXT, "xcb_get_input_focus_reply"));
    const void* caller = __builtin_return_address(0);
    xcb_get_input_focus_reply_t* reply = next(connection, cookie, error);
    if (inMainProgram(caller) && !reported.exchange(true)) {
        const char* execNs = std::getenv("KAVORI_BENCH_EXEC_NS");
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (execNs)
            std::fprintf(stderr, "exec to first frame %g ms\n",
                ((now.tv_sec * 1000000000LL + now.tv_nsec) - std::atoll(execNs)) / 1e6);
    }
    return reply;
}
