#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in authored content. The message names the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that remembers where it was written.
struct ContentNode {
    enum class Kind { Null, Bool, Number, Text, List, Object };

    Kind kind = Kind::Null;
    double number = 0;  ///< Also a bool, as 0 or 1.
    std::string text;
    std::vector<ContentNode> items;  ///< A list's items, or an object's members in the order written.
    std::string key;                 ///< Its name, as a member of an object.
    const std::string* file = nullptr;
    int line = 0;
    bool extended = false;  ///< Made by extending a file, so it replaces what it overrides instead of merging.

    /// `file` must outlive the result. Throws `ContentError`, also for lists and objects nested more than 256 deep.
    static ContentNode Parse(std::string_view json, const std::string& file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsObject() const { return kind == Kind::Object; }

    // Each of these fails unless the value is of that kind.
    bool AsBool() const;
    double AsNumber() const;
    int AsInt() const;
    const std::string& AsText() const;
    const std::vector<ContentNode>& AsList() const;
    const std::vector<ContentNode>& AsObject() const;

    /// An object's member; null when it has none of that name.
    const ContentNode* Find(std::string_view name) const;
    ContentNode* Find(std::string_view name);

    /// Compact JSON.
    std::string ToJson() const;
    /// Throws a `ContentError` that puts the file and the line before `problem`.
    [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace engine
