// What a record says of where and by whom it was made: the account, the
// machine, a random identifier and the local time with its offset.
#pragma once

#include <string>

namespace zel {

// The login name of the account running this process ("" when it has none).
std::string login_name();
// The machine's host name ("localhost" when it has none).
std::string host_name();
// A random (version 4) UUID in its usual text form.
std::string random_uuid();
// `seconds` since the epoch as ISO 8601 local time with its offset, e.g.
// "2026-12-31T11:02:11+01:00".
std::string iso_local_time(long seconds);

}  // namespace zel
