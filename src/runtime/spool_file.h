#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/errors.h"

namespace robotsim {

// Bytes set aside on disk while a large output is made, to be copied into it in order: a file
// beside the output, removed from its folder as soon as it is made, so that nothing is left
// behind however the program ends (where that folder takes no file, such as /dev for
// /dev/stdout, the system's temporary folder). Every failure throws FileError "Cannot write
// file <output>".
class SpoolFile {
  public:
    explicit SpoolFile(const std::string& output);
    ~SpoolFile();
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    void Write(std::string_view bytes);
    // Hands the bytes written so far over in pieces, in order.
    void CopyTo(const std::function<void(std::string_view)>& to);

  private:
    FileError cannotWrite_;
    std::FILE* file_ = nullptr;
};

}  // namespace robotsim
