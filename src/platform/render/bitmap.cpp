#include "platform/render/bitmap.h"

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
    unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (!pixels) {
        if (error) *error = "cannot read picture " + path + ": " + stbi_failure_reason();
        image.width = image.height = 0;
        return image;
    }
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

}  // namespace lt
