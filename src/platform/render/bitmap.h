#pragma once
// RGBA8 pictures: textures read from PNG (or JPEG/TGA/BMP) and screenshots written as PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace lt {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top first
    bool Empty() const { return rgba.empty(); }
    // Pixel (x, y) with y counted from the bottom row, as GL and the pointer count it.
    const std::uint8_t* PixelFromBottom(int x, int y) const { return &rgba[((height - 1 - y) * width + x) * 4]; }
};

// Reads a picture file; on failure returns an empty image and says why in `error`.
Bitmap ReadImageFile(const std::string& path, std::string* error);
// Writes a PNG; false with the reason in `error` when it cannot.
bool WritePng(const std::string& path, const Bitmap& image, std::string* error);

}  // namespace lt
