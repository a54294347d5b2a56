// The test clock as the line mode tells it: the time left in words, and the
// notices at 10, 5 and 1 minutes left, each said once, as the next line.
#pragma once

#include <climits>
#include <string>

namespace zel {

// "44 minutes 5 seconds", "1 minute", "59 seconds", "0 seconds".
std::string time_words(int seconds);

class TimeNotices {
public:
    // The marks the time left is already below are not announced.
    void start(int time_left);
    // The notice due at `time_left` ("5 minutes left."), or "" when none is;
    // passing two marks at once gives the lower one.
    std::string due(int time_left);

private:
    int passed_ = INT_MAX;   // the lowest mark passed so far, in seconds
};

}  // namespace zel
