#pragma once
#include <stdexcept>
#include <string>

namespace rt {

// Bad scene data met at run time: an empty reference, an absent part, an index out of range,
// a name that does not parse. The runtime's guard logs it and stops only the current call.
class SceneFault : public std::runtime_error {
public:
    explicit SceneFault(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] inline void fault(const std::string& what) {
    throw SceneFault(what);
}

} // namespace rt
