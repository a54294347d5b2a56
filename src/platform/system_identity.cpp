/*
 * Gathers the details of a record's origin from the system; the functions share no state, and the
 * account, host and random-byte lookups fall back to another value instead of reporting an error.
 */
#include "system_identity.h"

#include <pwd.h>
#include <sys/random.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <random>

namespace zel {

std::string login_name() {
    struct passwd pw{};
    struct passwd* found = nullptr;
    char buffer[4096];
    // getpwuid_r also returns 0 when there is no matching entry; only the null left in found
    // tells.
    if (::getpwuid_r(::geteuid(), &pw, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return found->pw_name;
    return "";
}

std::string host_name() {
    char name[256] = {};
    // The call is not given the last byte of the zeroed array, so the name ends in a null even if
    // it is cut off.
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
    return name;
}

std::string random_uuid() {
    unsigned char b[16];
    if (::getrandom(b, sizeof b, 0) != static_cast<ssize_t>(sizeof b)) {
        std::random_device device;
        for (unsigned char& c : b) c = static_cast<unsigned char>(device());
    }
    // Only the high four bits are replaced: 0xAB becomes 0x4B.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);   // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);   // the RFC 4122 variant
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

std::string iso_local_time(long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    ::localtime_r(&t, &local);
    char stamp[32], offset[8];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    std::strftime(offset, sizeof offset, "%z", &local);   // "+0100"
    const std::string z = offset;
    if (z.size() != 5) return std::string(stamp) + "Z";
    // "+0100" is split into "+01" and "00" around the colon.
    return std::string(stamp) + z.substr(0, 3) + ":" + z.substr(3);
}

}  // namespace zel
