#pragma once
// The extra line Viewcon writes to standard error when a picture-file code's own text is only
// "Error" (or does not tell a named pipe from a locked file): the cause in plain words.

#include <string>
#include <string_view>

#include "files/picture_files.h"

namespace px {

// `bytes` with every byte outside printable ASCII written as \xHH and "\" as "\\", so that no file
// name can send control codes to a terminal.
std::string PrintableText(std::string_view bytes);

// "NAME: cause" for a failure of loading or saving the file `name`, or empty when the code's
// text says all there is to say.
std::string FailureCauseLine(PictureFileCode code, const std::string& name);

}  // namespace px
