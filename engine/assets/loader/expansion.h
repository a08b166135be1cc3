#pragma once

#include "engine/assets/content_node.h"

namespace engine {

/// The file that the text `address` names, with its extensions, parameters, expressions and repetitions worked out
/// (see docs/content.md), so that only plain values are left.
ContentNode ExpandFile(const ContentNode& address);

}  // namespace engine
