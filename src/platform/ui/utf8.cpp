/*
 * Steps through UTF-8 text one code point at a time. SeqLen decides how many bytes each step
 * takes; counting, cutting and decoding all move by it, so they agree on where a character starts
 * even when the text is broken. Append does the reverse for one code point, and Encode repeats it
 * over a list.
 */
#include "platform/ui/utf8.h"

namespace lt::utf8 {

namespace {

// Length in bytes of the sequence starting at s[i], or 1 when the bytes are broken.
std::size_t SeqLen(std::string_view s, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length; 0 marks a byte that cannot start a sequence,
    // such as a stray continuation byte.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A sequence cut short by the end of the text also counts as one byte, which keeps the loop
    // below inside s.
    if (n == 0 || i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

std::size_t Length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += SeqLen(s, i)) ++n;
    return n;
}

std::size_t ByteOffset(std::string_view s, std::size_t index) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < index && i < s.size(); ++k) i += SeqLen(s, i);
    return i;
}

std::string Substr(std::string_view s, std::size_t start, std::size_t count) {
    std::size_t a = ByteOffset(s, start);
    if (count == std::string::npos) return std::string(s.substr(a));
    std::size_t b = a + ByteOffset(s.substr(a), count);
    return std::string(s.substr(a, b - a));
}

std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = SeqLen(s, i);
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        if (n == 1) {
            cp = c < 0x80 ? c : 0xFFFD;
        } else {
            // The mask keeps the lead byte's own bits. For the bytes D0 AF, n is 2, so D0 & 1F
            // leaves 10 hex; shifted by six and joined with 2F it gives U+042F.
            cp = c & (0x7F >> n);
            for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Encode(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t cp : cps) Append(out, cp);
    return out;
}

void PopBack(std::string& s) {
    if (s.empty()) return;
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80 && s.size() - i < 4) --i;
    // The walk back passes at most three continuation bytes. If the sequence found there does not
    // end exactly at the end of the text, only the last byte goes: "a" followed by a stray 80
    // loses the 80 and keeps the "a".
    s.erase(SeqLen(s, i) == s.size() - i ? i : s.size() - 1);
}

}  // namespace lt::utf8
