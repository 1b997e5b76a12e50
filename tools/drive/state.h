#pragma once

#include <string>
#include <vector>

#include "drive/session.h"

namespace drive {

/// One line of JSON with what a player could see and press, and the errors so far.
std::string DescribeState(const Session& session, const std::vector<std::string>& errors);

}  // namespace drive
