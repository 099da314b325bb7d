#pragma once
// UTF-8 helpers: the game counts text in characters (code points), never in bytes, so a
// Cyrillic name of ten letters is ten long.
#include <string>
#include <string_view>
#include <vector>

namespace lt::utf8 {

// Number of code points; a broken byte counts as one.
std::size_t Length(std::string_view s);
// Byte offset of code point `index` (s.size() when past the end).
std::size_t ByteOffset(std::string_view s, std::size_t index);
// The code points [start, start+count) as a string.
std::string Substr(std::string_view s, std::size_t start, std::size_t count = std::string::npos);
// Decodes into code points; a broken byte becomes U+FFFD.
std::vector<char32_t> Decode(std::string_view s);
void Append(std::string& out, char32_t cp);
std::string Encode(const std::vector<char32_t>& cps);
// Drops the last code point (backspace).
void PopBack(std::string& s);

}  // namespace lt::utf8
