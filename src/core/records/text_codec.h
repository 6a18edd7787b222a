#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text in team and game files is single-byte Windows-1252; the program works in UTF-8.
// Conversion happens only at the file boundary.
namespace text_codec {

// Bytes of a file's text field (up to its terminator) as UTF-8.
std::string cp1252ToUtf8(std::string_view bytes);

// The most UTF-8 bytes one Windows-1252 byte becomes.
constexpr std::size_t kMaxUtf8BytesPerCp1252 = 3;
// The same into out, which has room for kMaxUtf8BytesPerCp1252 bytes per byte; returns the
// number of bytes written.
std::size_t cp1252ToUtf8Into(std::string_view bytes, char* out);

// UTF-8 text as Windows-1252 bytes; a character the code page cannot hold becomes '?'.
std::string utf8ToCp1252(std::string_view utf8);
// The first bytes of the same, at most most of them, into out; returns how many. No
// allocation: the name of every player written to a file comes this way.
std::size_t utf8ToCp1252Into(std::string_view utf8, char* out, std::size_t most);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool fitsCp1252(std::string_view utf8);

// True when the bytes are well-formed UTF-8 (plain ASCII is).
bool isUtf8(std::string_view bytes);

// Number of characters (code points) of a UTF-8 text, which equals its file length.
int characterCount(std::string_view utf8);

// True when a file's text field of maxChars characters keeps the UTF-8 text whole: no zero
// character (the field's end), every character in Windows-1252, at most maxChars of them.
bool fitsTextField(std::string_view utf8, int maxChars);

// The UTF-8 text cut to at most maxChars characters, never splitting a character.
std::string cutToCharacters(std::string_view utf8, int maxChars);

}  // namespace text_codec
