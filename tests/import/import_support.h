// Quote lines and files built for the import tests.
#pragma once

#include <string>
#include <vector>

namespace vantrel::test {

// A CompuServe quote line: ticker in columns 2-7, volume 10-16, high 19-26, low 29-36, close
// 39-46, date 58-73.
inline std::string CompuServeLine(const std::string& ticker, const std::string& volume,
                                  const std::string& high, const std::string& low,
                                  const std::string& close, const std::string& date) {
    std::string line(73, ' ');
    auto put = [&line](std::size_t column, const std::string& text) {
        line.replace(column - 1, text.size(), text);
    };
    put(2, ticker);
    put(10, volume);
    put(19, high);
    put(29, low);
    put(39, close);
    put(58, date);
    return line;
}

// Lines joined with a line end after each (`last` false: none after the last).
inline std::string JoinLines(const std::vector<std::string>& lines, const std::string& end = "\r\n",
                             bool last = true) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (last || i + 1 < lines.size()) out += end;
    }
    return out;
}

}  // namespace vantrel::test
