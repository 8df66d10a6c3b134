// Tells when the game has stopped moving: the same situation seen for longer than a limit of
// the virtual time the player spent waiting for it to change.
#pragma once

#include <cstdint>
#include <string>

namespace kel::autoplay {

class StallWatch {
public:
    explicit StallWatch(int64_t limitMilliseconds) : limit_(limitMilliseconds) {}

    // Notes what the player sees after waitedMilliseconds of waiting in all; true once it has
    // stayed the same for longer than the limit.
    bool stalled(const std::string& fingerprint, int64_t waitedMilliseconds);

    int64_t limitMilliseconds() const { return limit_; }

private:
    int64_t limit_;
    std::string last_;
    int64_t since_ = 0;
};

} // namespace kel::autoplay
