// orvix-demo: the file a picture is written to.
#pragma once

#include <cstdio>
#include <string>

namespace OrvixDemo {

// The text for an errno value ("write error" for 0).
std::string ErrorText(int error);

// Where the picture goes. A regular file (or a new one) is replaced as a whole: the
// picture is written to a fresh temporary file in the same folder and renamed over the
// target only once complete, so no reader and no concurrent run ever sees a partial
// picture. Any other kind of target (a FIFO, a device, "-" for standard output) is
// written directly, and a folder is refused. A symbolic link stays a link: the file it
// points to is replaced.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { Abandon(); }

    // False with the reason in *error (a complete sentence fragment).
    bool Open(const std::string& path, std::string* error);
    FILE* Stream() const { return file_; }
    // True for "-" (the stream is standard output itself).
    bool ToStandardOutput() const { return standardOutput_; }
    // True when the picture goes to the file standard output is open on: "-", or a path
    // that names that same file (/dev/stdout, /dev/fd/1, a file the shell redirected
    // standard output to), found by device and inode rather than by name. Whatever else
    // the run prints then belongs on standard error.
    bool SharesStandardOutput() const { return sharesStandardOutput_; }
    // Flushes and closes the stream and, for a replaced file, renames the temporary
    // file over the target. On failure the temporary file is removed.
    bool Commit(std::string* error);
    // Closes the stream and removes the temporary file, if any.
    void Abandon();

private:
    FILE* file_ = nullptr;
    bool standardOutput_ = false;
    bool sharesStandardOutput_ = false;
    bool replacing_ = false;
    std::string final_;
};

} // namespace OrvixDemo
