#pragma once
// Text quoted from a file (a map's record, a key, a file name) may hold any bytes. Before it goes
// into a message for the log, the terminal or the screen it is made valid UTF-8 without control
// characters, so a hostile document can neither break the text drawing nor send commands to a
// terminal.

#include <string>
#include <string_view>

namespace hexfront {

// Valid UTF-8 passes unchanged; every byte that is not part of a valid sequence, and every
// control character but the tab, is written as "\xNN". Escaping escaped text changes nothing,
// so a message may be escaped again on its way out.
std::string EscapedText(std::string_view bytes);

// The escaped text in double quotes, as messages quote a name or a key.
std::string QuotedText(std::string_view bytes);

}  // namespace hexfront
