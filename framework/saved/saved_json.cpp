#include "framework/saved/saved_json.h"

#include <cmath>

#include "engine/core/text.h"

namespace framework {

ContentNode SavedJson::Node(Kind kind, double number) {
    ContentNode node;
    node.kind = kind;
    node.number = number;
    return node;
}

ContentNode SavedJson::ToNode(float value) {
    // Through its shortest text, so that 0.1f is not written as 0.10000000149.
    return Node(Kind::Number, ParseNumber(fmt::format("{}", value)).value_or(0));
}

ContentNode SavedJson::ToNode(const std::string& value) {
    ContentNode node = Node(Kind::Text);
    node.text = value;
    return node;
}

std::pair<ContentNode, std::vector<std::string>> SavedJson::Parse(std::string_view text) {
    static const std::string source = "JSON";
    if (Trim(text).empty()) return {};
    try {
        return {ContentNode::Parse(text, source), {}};
    } catch (const ContentError& error) {
        return {{}, {error.what()}};
    }
}

bool SavedJson::Expect(bool holds, const ContentNode& node, std::string_view what) {
    constexpr std::size_t LongestQuote = 60;
    if (holds) return true;
    _problems.push_back(fmt::format("{} is not {}", Shortened(node.ToJson(), LongestQuote), what));
    return false;
}

bool SavedJson::From(const ContentNode& node, bool& value) {
    if (!Expect(node.kind == Kind::Bool, node, "true or false")) return false;
    value = node.AsBool();
    return true;
}

bool SavedJson::From(const ContentNode& node, int& value) {
    if (!Expect(node.IsNumber() && node.number == TruncateToInt(node.number), node, "an integer")) return false;
    value = TruncateToInt(node.number);
    return true;
}

bool SavedJson::From(const ContentNode& node, float& value) {
    if (!Expect(node.IsNumber() && std::isfinite(float(node.number)), node, "a number")) return false;
    value = float(node.number);
    return true;
}

bool SavedJson::From(const ContentNode& node, std::string& value) {
    if (!Expect(node.IsText(), node, "a text")) return false;
    value = node.text;
    return true;
}

}  // namespace framework
