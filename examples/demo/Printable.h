// orvix-demo: user text made safe to echo on a terminal.
#pragma once

#include <string>

namespace OrvixDemo {

// A copy of user text (an argument, a path) that is safe to echo on one line of a
// terminal: control characters, C1 controls and bytes that are not well-formed UTF-8
// become \xHH, so nothing in it can move the cursor, set the window title or end the
// line.
std::string Printable(const char* text);

} // namespace OrvixDemo
