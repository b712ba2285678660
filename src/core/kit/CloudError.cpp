/*
 * Reads the message that each kind of CloudError carries, through one generic visitor.
 */
#include "CloudError.h"

namespace kavori {

QString errorDescription(const CloudError& error)
{
    return std::visit([](const auto& e) { return e.message; }, error);
}

} // namespace kavori
