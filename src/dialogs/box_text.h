// How the program's boxes measure their text and mark its lines for centring.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

struct BoxText {
    int lines = 0;        // carriage returns in the text (L)
    int width = 0;        // the text width M, raised to the minimum and made even
    std::string display;  // centring mark first and behind every carriage return, cut to 255
};

// Measures text as the boxes do: each carriage return ends a line and the widest such line
// is the width (text after the last one is not measured, unless there is no line break at
// all); the width is raised to minWidth and then rounded up to an even number.
BoxText MeasureBoxText(std::string_view text, int minWidth);

// The text as a static text shows it centred: a centring mark at its start and behind every
// carriage return, cut to 255 characters.
std::string CentredText(std::string_view text);

}  // namespace vantrel
