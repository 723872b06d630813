// Preloaded into orvix-demo by the special-target tests: the first fsync call, which the
// demo makes on its complete temporary file just before renaming it over the target,
// either sends the process the signal named by ORVIX_DEMO_FSYNC (TERM, INT, HUP) or
// fails with EIO for ORVIX_DEMO_FSYNC=EIO. That puts an interrupt or an I/O error at
// the one moment the temporary file exists, every time.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <unistd.h>

extern "C" int fsync(int fd)
{
    const char* what = std::getenv("ORVIX_DEMO_FSYNC");
    if (what != nullptr) {
        if (std::strcmp(what, "EIO") == 0) {
            errno = EIO;
            return -1;
        }
        const int signalNumber = std::strcmp(what, "INT") == 0   ? SIGINT
                                 : std::strcmp(what, "HUP") == 0 ? SIGHUP
                                                                 : SIGTERM;
        kill(getpid(), signalNumber);
    }
    using Fsync = int (*)(int);
    const Fsync next = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return next != nullptr ? next(fd) : 0;
}
