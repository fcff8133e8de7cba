#pragma once
// Code page 866, the character set of every text the programs store and draw. Source files are
// UTF-8; texts cross into the programs' byte strings here, once.

#include <string>
#include <string_view>

namespace px {

// UTF-8 to code page 866. Characters the code page lacks become `replacement`.
std::string Cp866FromUtf8(std::string_view utf8, char replacement = '?');
// Code page 866 to UTF-8; every byte has a character.
std::string Utf8FromCp866(std::string_view cp866);
// One code point to its code page 866 byte, or -1.
int Cp866FromCodePoint(char32_t code_point);
char32_t CodePointFromCp866(unsigned char byte);

}  // namespace px
