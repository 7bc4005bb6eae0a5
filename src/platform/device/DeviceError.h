#pragma once
#include <stdexcept>
#include <string>

namespace rt {

// A device service failed (the vibrator, for one). Callers catch it and go on.
class DeviceError : public std::runtime_error {
public:
    explicit DeviceError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace rt
