/*
 * Loads picture files into packed four-channel pixels, writes them back as PNG, both through stb,
 * and halves a picture for the next mipmap level. Rows keep their top-first order throughout, so a
 * caller that needs GL's bottom-first order flips them itself.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

// The stb code is compiled here with internal linkage, so other parts of the game may
// include their own copy without clashing.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace lt {

Bitmap ReadImageFile(const std::string& path, std::string* error) {
    Bitmap image;
    int channels = 0;
    // The final 4 makes stb expand any file to RGBA; `channels` receives the file's own count and
    // is not needed afterwards.
    unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (!pixels) {
        if (error) *error = "cannot read picture " + path + ": " + stbi_failure_reason();
        image.width = image.height = 0;
        return image;
    }
    // The vector takes its own copy, so stb's buffer can be freed at once. The cast makes the
    // product a size_t before it can overflow an int.
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(image.width) * image.height * 4);
    stbi_image_free(pixels);
    return image;
}

bool WritePng(const std::string& path, const Bitmap& image, std::string* error) {
    if (image.Empty()) {
        if (error) *error = "nothing to write to " + path;
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

Bitmap HalfSize(const Bitmap& image) {
    const int w = image.width, h = image.height;
    Bitmap out;
    out.width = std::max(1, w / 2);
    out.height = std::max(1, h / 2);
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    auto at = [](int x, int y, int width) { return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4; };
    for (int y = 0; y < out.height; ++y) {
        // The last output row reaches to the input's final row and so takes in an odd remainder:
        // height 5 gives 2 rows, from input rows 0 to 1 and 2 to 4. At height 1 both ends are 0.
        const int y0 = std::min(2 * y, h - 1), y1 = y == out.height - 1 ? h - 1 : 2 * y + 1;
        for (int x = 0; x < out.width; ++x) {
            const int x0 = std::min(2 * x, w - 1), x1 = x == out.width - 1 ? w - 1 : 2 * x + 1;
            const unsigned n = static_cast<unsigned>((y1 - y0 + 1) * (x1 - x0 + 1));
            for (int c = 0; c < 4; ++c) {
                unsigned sum = 0;
                for (int yy = y0; yy <= y1; ++yy)
                    for (int xx = x0; xx <= x1; ++xx) sum += image.rgba[at(xx, yy, w) + static_cast<std::size_t>(c)];
                // Adding n / 2 rounds to nearest: four samples that sum to 10 give (10 + 2) / 4 =
                // 3, not 2.
                out.rgba[at(x, y, out.width) + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + n / 2) / n);
            }
        }
    }
    return out;
}

}  // namespace lt
