#pragma once

#include <string>
#include <string_view>

#include "runtime/errors.h"

namespace robotsim {

// A file written in pieces, put in the place of the one named as careful tools do:
// - a regular file, or a name that is not there yet, gets the bytes in a new file beside it
//   first, which Commit renames over the old one only once it is completely written, so a
//   failed or abandoned write (an error, an interrupted run) never leaves the old file damaged
//   or half a new one in its place; a replaced file keeps its permissions;
// - a symbolic link is followed, and its target is replaced so, the link staying a link;
// - a device, a FIFO or a socket (/dev/null, /dev/stdout, a terminal) is written to directly,
//   and stays what it is.
// Every failure throws FileError "Cannot write file <path>".
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(const std::string& path);
    // Without Commit, the file named is left as it was.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view bytes);
    // Makes the bytes written so far the file; nothing may be written after.
    void Commit();

  private:
    FileError cannotWrite_;
    std::string target_;     // the file that is replaced
    std::string temporary_;  // beside it, empty when the bytes go to the file directly
    int fd_ = -1;
};

// The whole file at once, by the same rules.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace robotsim
