/*
 * Names what a Value holds; the table follows its alternatives' order.
 */
#include "platform/core/Value.h"

namespace rt {

const char* valueKindName(const Value& v) {
    static const char* names[] = {"nothing", "bool", "int", "float", "string", "object", "vector"};
    return names[v.index()];
}

} // namespace rt
