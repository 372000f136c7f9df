#pragma once
// What the system says of large pages: whether it hands them out on request,
// and how much of a mapping they back.

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// The transparent large-page mode: "always", "madvise", "never", or empty
// where the system has none.
inline std::string LargePageMode()
{
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string all;
    std::getline(in, all);
    const size_t open = all.find('['), close = all.find(']');
    return open == std::string::npos || close == std::string::npos ? std::string()
                                                                     : all.substr(open + 1, close - open - 1);
}

// Bytes of the mapping holding `p` that large pages back, from
// /proc/self/smaps; -1 where it cannot be read.
inline long long LargePageBytes(const void *p)
{
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<uintptr_t>(p);
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        unsigned long long from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        // A mapping's first line starts "from-to " in hexadecimal.
        if (line.find(':') > line.find(' ') && (head >> std::hex >> from >> dash >> to) && dash == '-') {
            inside = from <= at && at < to;
            continue;
        }
        if (inside && line.rfind("AnonHugePages:", 0) == 0)
            return std::stoll(line.substr(14)) * 1024;
    }
    return -1;
}

} // namespace testing_support
