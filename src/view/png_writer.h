#pragma once

#include <string>

#include "raster/canvas.h"

namespace robotsim {

// The picture as a zlib-compressed 24-bit RGB PNG image, for inspection outside the program.
std::string EncodePng(const Canvas& canvas);

// Writes the PNG image to a file, replacing it only once the new picture is complete; throws
// FileError "Cannot write file <path>" when it cannot be written.
void SavePng(const Canvas& canvas, const std::string& path);

}  // namespace robotsim
