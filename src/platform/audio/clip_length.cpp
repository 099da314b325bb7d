/*
 * Works out a sound's playing time from its file, choosing the reader by the file name's ending. A
 * WAV is loaded through SDL and its byte count divided by its byte rate. An Ogg file is read whole
 * and only its headers are searched, with nothing decoded. Both readers return nothing on failure
 * and write the reason when `error` is not null.
 */
#include "platform/audio/clip_length.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace lt {

namespace {

// Only `s` is lowered, so `tail` has to be given in lower case: "Click.WAV" matches ".wav".
bool EndsWith(const std::string& s, const char* tail) {
    std::size_t n = std::strlen(tail);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
    return true;
}

std::optional<double> WavLength(const std::string& path, std::string* error) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(buffer);
    // At 22,050 Hz, mono, 16 bits this is 22050 * 1 * 2 = 44,100 bytes a second, so 88,200 bytes
    // last 2 seconds.
    double bytesPerSecond = static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    return bytesPerSecond > 0 ? length / bytesPerSecond : 0.0;
}

// The sample rate from the identification header at the start, and the sample count from
// the granule position of the last page.
std::optional<double> OggLength(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const char* why) -> std::optional<double> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!in.good() && data.empty()) return fail("cannot open the file");
    // The minimum size also keeps `data.size() - 14` below from wrapping around.
    if (data.size() < 64 || std::memcmp(data.data(), "OggS", 4) != 0) return fail("not an Ogg file");
    const unsigned char id[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    std::uint32_t rate = 0;
    for (std::size_t i = 0; i + 16 < data.size() && i < 512; ++i)
        if (std::memcmp(&data[i], id, sizeof id) == 0) {
            // The rate is little-endian and follows the 7-byte mark, a 4-byte version and a 1-byte
            // channel count, hence offset 12.
            const unsigned char* r = &data[i + 12];
            rate = r[0] | (r[1] << 8) | (r[2] << 16) | (static_cast<std::uint32_t>(r[3]) << 24);
            break;
        }
    if (rate == 0) return fail("no Vorbis stream");
    // Searches backwards so that the first hit is the last page; starting 14 bytes from the end
    // keeps its 8-byte granule position inside the data. A granule of 44,100 at rate 22,050 gives
    // 2 seconds.
    for (std::size_t i = data.size() - 14; i > 0; --i)
        if (std::memcmp(&data[i], "OggS", 4) == 0) {
            std::uint64_t granule = 0;
            for (int b = 7; b >= 0; --b) granule = (granule << 8) | data[i + 6 + b];
            return static_cast<double>(granule) / rate;
        }
    return fail("no last page");
}

}  // namespace

std::optional<double> ClipLengthSeconds(const std::string& path, std::string* error) {
    if (EndsWith(path, ".wav")) return WavLength(path, error);
    if (EndsWith(path, ".ogg")) return OggLength(path, error);
    if (error) *error = "only .wav and .ogg sounds are played";
    return std::nullopt;
}

}  // namespace lt
