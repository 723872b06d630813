// Preloaded into orvix-demo by the special-target tests: the first fsync call, which the
// demo makes on its complete temporary file just before renaming it over the target,
// either sends the process the signal named by ORVIX_DEMO_FSYNC (TERM, INT, HUP, QUIT,
// ALRM, USR1, USR2, PIPE, VTALRM, PROF, XCPU, XFSZ, RTMIN) or fails with EIO for
// ORVIX_DEMO_FSYNC=EIO. That puts an interrupt or an I/O error at the one moment the
// temporary file exists, every time.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <unistd.h>

namespace {

struct NamedSignal {
    const char* name;
    int number;
};

int SignalNamed(const char* name)
{
    const NamedSignal signals[] = {
        // clang-format off
        {"TERM", SIGTERM}, {"INT", SIGINT},       {"HUP", SIGHUP},   {"QUIT", SIGQUIT},
        {"ALRM", SIGALRM}, {"USR1", SIGUSR1},     {"USR2", SIGUSR2}, {"PIPE", SIGPIPE},
        {"VTALRM", SIGVTALRM}, {"PROF", SIGPROF}, {"XCPU", SIGXCPU}, {"XFSZ", SIGXFSZ},
        // clang-format on
    };
    for (const NamedSignal& s : signals) {
        if (std::strcmp(name, s.name) == 0) {
            return s.number;
        }
    }
    if (std::strcmp(name, "RTMIN") == 0) {
        return SIGRTMIN;
    }
    return SIGTERM;
}

} // namespace

extern "C" int fsync(int fd)
{
    const char* what = std::getenv("ORVIX_DEMO_FSYNC");
    if (what != nullptr) {
        if (std::strcmp(what, "EIO") == 0) {
            errno = EIO;
            return -1;
        }
        kill(getpid(), SignalNamed(what));
    }
    using Fsync = int (*)(int);
    const Fsync next = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return next != nullptr ? next(fd) : 0;
}
