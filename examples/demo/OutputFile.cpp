#include "OutputFile.h"

#include "Printable.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#  include <fcntl.h>
#  include <io.h>
#  include <process.h>
#  include <sys/stat.h>
#else
#  include <fcntl.h>
#  include <limits.h>
#  include <signal.h>
#  include <stdlib.h>
#  include <sys/stat.h>
#  include <unistd.h>
#endif

namespace OrvixDemo {

std::string ErrorText(int error)
{
    return error != 0 ? std::strerror(error) : "write error";
}

namespace {

// The picture written to standard output is complete once the stream is flushed
// without error; standard output itself stays open.
bool FlushStandardOutput(std::string* error)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        *error = ErrorText(errno);
        return false;
    }
    return true;
}

// Flushes and closes file, syncing it to disk in between when sync is set (POSIX): true
// when every step succeeded, else false with *failure the errno of the first failing
// step. The file is closed either way.
bool FlushAndClose(std::FILE* file, bool sync, int* failure)
{
    errno = 0;
    bool ok = std::fflush(file) == 0;
    *failure = ok ? 0 : errno;
#if !defined(_WIN32)
    if (ok && sync && fsync(fileno(file)) != 0 && errno != EINVAL) {
        ok = false;
        *failure = errno;
    }
#else
    (void)sync;
#endif
    errno = 0;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        *failure = errno;
    }
    return ok;
}

} // namespace

#if !defined(_WIN32)

namespace {

// The temporary file is removed when a signal whose default action ends the process
// ends the run. The handler touches only these two objects, written with the signals
// blocked, and makes async-signal-safe calls only.
volatile std::sig_atomic_t g_temporaryArmed = 0;
char g_temporaryPath[PATH_MAX];

extern "C" void RemoveTemporaryAndExit(int signalNumber)
{
    const int savedErrno = errno;
    if (g_temporaryArmed != 0) {
        unlink(g_temporaryPath);
    }
    struct sigaction restore;
    std::memset(&restore, 0, sizeof restore);
    restore.sa_handler = SIG_DFL;
    sigemptyset(&restore.sa_mask);
    sigaction(signalNumber, &restore, nullptr);
    errno = savedErrno;
    raise(signalNumber); // delivered on return, with the default action: the usual exit status
}

// Asynchronous signals whose default action ends the process; the real-time signals
// (SIGRTMIN to SIGRTMAX) are added to them at run time. They are held back while the
// temporary file's name changes.
const int kEndingSignals[] = {
    SIGHUP,    SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2, SIGPIPE, SIGVTALRM, SIGPROF, SIGXCPU,
#  if defined(SIGPOLL)
    SIGPOLL,
#  endif
#  if defined(SIGSTKFLT)
    SIGSTKFLT,
#  endif
#  if defined(SIGPWR)
    SIGPWR,
#  endif
#  if defined(SIGEMT)
    SIGEMT,
#  endif
#  if defined(SIGLOST)
    SIGLOST,
#  endif
};

// Signals raised by the run itself (abort, a fault). Handled the same way, but only where
// nothing else handles them already (a sanitizer's handler stays), and never held back.
const int kFaultSignals[] = {SIGABRT, SIGTRAP, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGSYS};

// The asynchronous set, once the handlers are installed.
sigset_t g_heldSignals;

template <class F>
void ForEachEndingSignal(F f)
{
    for (const int signalNumber : kEndingSignals) {
        f(signalNumber);
    }
#  if defined(SIGRTMIN) && defined(SIGRTMAX)
    for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber) {
        f(signalNumber);
    }
#  endif
}

void Install(int signalNumber)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = RemoveTemporaryAndExit;
    action.sa_mask = g_heldSignals;
    sigaction(signalNumber, &action, nullptr);
}

// Signals already ignored (nohup, a shell's background job, SIGPIPE ignored by the
// parent) stay ignored. SIGXFSZ is ignored, so a write beyond the file size limit fails
// with EFBIG and is reported like any other write error (the temporary file removed).
void InstallCleanupHandlers()
{
    sigemptyset(&g_heldSignals);
    ForEachEndingSignal([](int signalNumber) { sigaddset(&g_heldSignals, signalNumber); });
    ForEachEndingSignal([](int signalNumber) {
        struct sigaction previous;
        if (sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
            Install(signalNumber);
        }
    });
    for (const int signalNumber : kFaultSignals) {
        struct sigaction previous;
        if (sigaction(signalNumber, nullptr, &previous) == 0 && (previous.sa_flags & SA_SIGINFO) == 0 &&
            previous.sa_handler == SIG_DFL) {
            Install(signalNumber);
        }
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

// Holds the asynchronous signals back for its lifetime, so the handler never sees the
// path and the flag half-updated, nor a name that another run may already have reused.
class SignalsHeld {
public:
    SignalsHeld() { sigprocmask(SIG_BLOCK, &g_heldSignals, &previous_); }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

// True when path (already stat'ed into target) is the file standard output is open on.
bool IsStandardOutput(const struct stat& target)
{
    struct stat out;
    return fstat(STDOUT_FILENO, &out) == 0 && out.st_dev == target.st_dev && out.st_ino == target.st_ino;
}

mode_t CurrentUmask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// The folder part of path ("." for a bare name).
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

bool OutputFile::Open(const std::string& path, std::string* error)
{
    InstallCleanupHandlers();
    if (path == "-") {
        file_ = stdout;
        standardOutput_ = true;
        sharesStandardOutput_ = true;
        return true;
    }

    struct stat target;
    mode_t mode = 0;
    bool exists = false;
    if (stat(path.c_str(), &target) == 0) {
        exists = true;
        sharesStandardOutput_ = IsStandardOutput(target);
        if (S_ISDIR(target.st_mode)) {
            *error = ErrorText(EISDIR);
            return false;
        }
        if (!S_ISREG(target.st_mode)) {
            // A FIFO, a device or a socket: written in place, never replaced. O_NOCTTY:
            // a terminal named here does not become the controlling terminal.
            const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) {
                *error = ErrorText(errno);
                return false;
            }
            file_ = fdopen(fd, "wb");
            if (file_ == nullptr) {
                *error = ErrorText(errno);
                close(fd);
                return false;
            }
            return true;
        }
        // The file a symbolic link points to is the one replaced.
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved) == nullptr) {
            *error = ErrorText(errno);
            return false;
        }
        final_ = resolved;
        // Replacing is writing: a file this run may not write is refused, not replaced,
        // and so is a read-only one (no write permission for anyone) even for root,
        // whom the permission bits do not stop.
        const int probe = open(final_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0) {
            *error = ErrorText(errno);
            return false;
        }
        close(probe);
        if ((target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            *error = ErrorText(EACCES) + std::string(" (the file is read-only)");
            return false;
        }
        mode = target.st_mode & 0777;
    } else if (errno == ENOENT) {
        struct stat link;
        if (lstat(path.c_str(), &link) == 0) {
            *error = "a symbolic link to a missing file, not followed";
            return false;
        }
        final_ = path;
        mode = 0666 & ~CurrentUmask();
    } else {
        *error = ErrorText(errno);
        return false;
    }

    // A short fixed pattern: any legal file name in the folder leaves room for it.
    const std::string pattern = FolderOf(final_) + "/.orvix-demo-XXXXXX";
    if (pattern.size() >= sizeof g_temporaryPath) {
        *error = ErrorText(ENAMETOOLONG);
        return false;
    }
    int fd = -1;
    {
        SignalsHeld held;
        std::memcpy(g_temporaryPath, pattern.c_str(), pattern.size() + 1);
        // O_CREAT | O_EXCL with a random name: never an existing file, never through a
        // symbolic link, and a name of its own for every concurrent run.
        fd = mkstemp(g_temporaryPath);
        if (fd >= 0) {
            g_temporaryArmed = 1;
        }
    }
    if (fd < 0) {
        *error = "cannot create a temporary file in '" + Printable(FolderOf(final_).c_str()) + "': " + ErrorText(errno);
        return false;
    }
    replacing_ = true;
    if (exists) {
        // Keeps the owner when allowed (a run as root); the mode is set after it, as
        // changing the owner may clear mode bits.
        if (fchown(fd, target.st_uid, target.st_gid) != 0) {
            // Not allowed for another user's file: the run's own user owns the new one.
        }
    }
    if (fchmod(fd, mode) != 0) {
        *error = ErrorText(errno);
        close(fd);
        Abandon();
        return false;
    }
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        *error = ErrorText(errno);
        close(fd);
        Abandon();
        return false;
    }
    return true;
}

bool OutputFile::Commit(std::string* error)
{
    if (standardOutput_) {
        file_ = nullptr;
        return FlushStandardOutput(error);
    }
    // On disk before the name points to it: a crash never leaves an empty picture.
    int failure = 0;
    const bool ok = FlushAndClose(file_, replacing_, &failure);
    file_ = nullptr;
    if (!ok) {
        *error = ErrorText(failure);
        Abandon();
        return false;
    }
    if (replacing_) {
        SignalsHeld held;
        if (rename(g_temporaryPath, final_.c_str()) != 0) {
            failure = errno;
            unlink(g_temporaryPath);
            g_temporaryArmed = 0;
            replacing_ = false;
            *error = ErrorText(failure);
            return false;
        }
        g_temporaryArmed = 0;
        replacing_ = false;
    }
    return true;
}

void OutputFile::Abandon()
{
    if (file_ != nullptr && !standardOutput_) {
        std::fclose(file_);
    }
    file_ = nullptr;
    if (replacing_) {
        SignalsHeld held;
        unlink(g_temporaryPath);
        g_temporaryArmed = 0;
        replacing_ = false;
    }
}

#else // _WIN32

// Windows: the same replace-as-a-whole through a temporary file created exclusively
// beside the target; "-" is standard output. Interrupts are not handled.
namespace {
std::string g_temporaryPath;
} // namespace

bool OutputFile::Open(const std::string& path, std::string* error)
{
    namespace fs = std::filesystem;
    if (path == "-") {
        _setmode(_fileno(stdout), _O_BINARY);
        file_ = stdout;
        standardOutput_ = true;
        sharesStandardOutput_ = true;
        return true;
    }
    std::error_code ec;
    if (fs::is_directory(fs::path(path), ec)) {
        *error = ErrorText(EISDIR);
        return false;
    }
    final_ = path;
    const fs::path folder = fs::path(path).parent_path();
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        char name[48];
        std::snprintf(name, sizeof name, ".orvix-demo-%lx-%u", static_cast<unsigned long>(_getpid()), attempt);
        g_temporaryPath = (folder / name).string();
        const int fd = _open(g_temporaryPath.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (fd >= 0) {
            file_ = _fdopen(fd, "wb");
            if (file_ == nullptr) {
                *error = ErrorText(errno);
                _close(fd);
                std::remove(g_temporaryPath.c_str());
                return false;
            }
            replacing_ = true;
            return true;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    *error = ErrorText(errno);
    return false;
}

bool OutputFile::Commit(std::string* error)
{
    if (standardOutput_) {
        file_ = nullptr;
        return FlushStandardOutput(error);
    }
    int failure = 0;
    bool ok = FlushAndClose(file_, false, &failure);
    file_ = nullptr;
    if (ok) {
        std::error_code ec;
        std::filesystem::rename(g_temporaryPath, final_, ec);
        if (ec) {
            ok = false;
            *error = Printable(ec.message().c_str());
        }
    } else {
        *error = ErrorText(failure);
    }
    if (!ok) {
        Abandon();
    }
    replacing_ = false;
    return ok;
}

void OutputFile::Abandon()
{
    if (file_ != nullptr && !standardOutput_) {
        std::fclose(file_);
    }
    file_ = nullptr;
    if (replacing_) {
        std::remove(g_temporaryPath.c_str());
        replacing_ = false;
    }
}

#endif

} // namespace OrvixDemo
