#pragma once
// The actions on standard input, one a line. A line ends at LF, CR LF or CR alone, as texts
// from Unix, Windows and old Mac systems do; the last line needs no end.
#include <iosfwd>
#include <string>

namespace vuvu {

// The next line without its end into `line`; false when the input is exhausted.
bool ReadActionLine(std::istream& in, std::string& line);

} // namespace vuvu
