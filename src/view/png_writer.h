#pragma once

#include <ostream>
#include <string>

#include "view/canvas.h"

namespace robotsim {

// Writes the picture as a 24-bit RGB PNG image, for inspection outside the program.
void WritePng(const Canvas& canvas, std::ostream& out);

// Writes the PNG image to a file; throws FileError when the file cannot be written, and then
// leaves no file of that name behind.
void SavePng(const Canvas& canvas, const std::string& path);

}  // namespace robotsim
