#pragma once
// Text from a stage file made safe to show: a file may hold control characters that a terminal
// would act on (escape sequences, carriage returns that overwrite a line) or a newline that fakes
// a line of a report.
#include <string>
#include <string_view>

// The text with every control character (C0, DEL and the C1 range U+0080..U+009F) and every byte
// that is not part of valid UTF-8 shown as \xNN, byte by byte; everything else as it stands.
std::string PrintableText(std::string_view text);
