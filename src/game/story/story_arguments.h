#pragma once

#include <span>
#include <variant>

#include "engine/core/error.h"
#include "ink/story.h"

namespace Quorvel {

/// The one argument of an external function. Throws when the story has passed anything else.
template <class T>
const T& OnlyArgument(std::span<const ink::Value> arguments) {
    const T* argument = arguments.size() == 1 ? std::get_if<T>(&arguments[0]) : nullptr;
    if (!argument) throw engine::Error("the story has called the game with the wrong arguments");
    return *argument;
}

}  // namespace Quorvel
