#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content_node.h"

namespace engine {

/// The names that an expression can use: its own, then those of the scopes around it.
struct ExpressionScope {
    const ExpressionScope* outer = nullptr;
    std::vector<ContentNode> values = {};  ///< Named by their keys.

    void Set(std::string name, ContentNode value);
    const ContentNode* Find(std::string_view name) const;
};

/// The value of `expression`; a mistake in it is reported at `place`.
ContentNode Evaluate(std::string_view expression, const ExpressionScope& scope, const ContentNode& place);

/// `text` with each "${expression}" replaced by its value.
std::string Interpolate(std::string_view text, const ExpressionScope& scope, const ContentNode& place);

/// False for null, false, 0, and an empty text or list.
bool IsTruthy(const ContentNode& value);

}  // namespace engine
