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

// The next mipmap level down: half the size (at least 1), each pixel the mean of the 2x2
// above it; a last odd row or column joins the pixels beside it (a 2x3, 3x2 or 3x3 mean).
Bitmap HalfSize(const Bitmap& image);

// Reads a picture file; on failure returns an empty image and says why in `error`.
Bitmap ReadImageFile(const std::string& path, std::string* error);
// Writes a PNG; false with the reason in `error` when it cannot.
bool WritePng(const std::string& path, const Bitmap& image, std::string* error);

}  // namespace lt
