#pragma once
#include <string>

namespace rt {

// Hands a link that passed the device's filter to the system.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when the system could not be asked; the reason is logged.
    virtual bool open(const std::string& url) = 0;
};

} // namespace rt
