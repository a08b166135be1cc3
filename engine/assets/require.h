#pragma once

#include <stdexcept>

namespace engine {

/// For the function that a `Type::Check` names: `problem` becomes a content error at the place being read.
inline void Require(bool holds, const char* problem) {
    if (!holds) throw std::invalid_argument(problem);
}

}  // namespace engine
