/*
 * Turns JSON text into a tree of nodes that know their file and line, checks values as they are
 * taken out, and writes nodes back as JSON. Parse runs nlohmann's event parser over an iterator
 * that counts lines in the builder, and the builder stamps each node with the line reached so far.
 * The typed accessors share one check, which throws ContentError with the node's place on a
 * mismatch. Nodes point at the caller's file name instead of copying it, so that string has to
 * stay alive and in place.
 */
#include "engine/assets/content_node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace engine {

namespace {

using Kind = ContentNode::Kind;

/// Far deeper than anything written by hand, and shallow enough for every walk over the tree to recurse safely.
constexpr std::size_t DeepestNesting = 256;

/// Feeds the parser, and keeps the number of the line that holds the last character read.
struct LineCountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    reference operator*() const { return *at; }
    LineCountingIterator& operator++() {
        // The count moves on with the character after a newline, not with the newline itself. The
        // parser has to read one character past a number to see that it ended, so a 5 followed by
        // a newline is still reported on its own line.
        if (afterNewline) ++*line;
        afterNewline = *at++ == '\n';
        return *this;
    }
    bool operator==(const LineCountingIterator& other) const { return at == other.at; }

    const char* at;
    // A pointer, because the parser works on copies of the iterator and the count has to reach the
    // builder.
    int* line;
    bool afterNewline = false;
};

// Receives the parser's events in document order and grows the tree under `root`. Faults in the
// text leave by exception, not by returning false, so the callbacks need no error state.
class NodeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit NodeBuilder(const std::string& file) : _file(file) {}

    bool null() override { return Scalar(Kind::Null, 0); }
    bool boolean(bool value) override { return Scalar(Kind::Bool, value); }
    bool number_integer(number_integer_t value) override { return Scalar(Kind::Number, double(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(Kind::Number, double(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Scalar(Kind::Number, value); }
    bool binary(binary_t&) override { return false; }
    bool string(string_t& value) override {
        Add(Kind::Text).text = std::move(value);
        return true;
    }
    bool start_object(std::size_t) override { return Open(Kind::Object); }
    bool start_array(std::size_t) override { return Open(Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // Checked as the name arrives, so the error carries the line of the second use. The set
        // takes a copy, since the name itself then moves into `_key`.
        if (!_names.back().insert(name).second) Fail("\"" + name + "\" is given twice");
        _key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // It quotes what it read last, which may be the rest of the file.
        constexpr std::size_t LongestMessage = 160;
        const std::string_view message = error.what();
        // Cuts the library's own prefix, which ends at the first colon and space, because Fail
        // puts the file and line in front.
        Fail(Shortened(message.substr(message.find(": ") + 2), LongestMessage));
    }

    ContentNode root;
    int line = 1;

private:
    ContentNode& Add(Kind kind) {
        // Growing `items` may move earlier siblings, but those are closed by then. `_open` points
        // only at the chain of containers still being filled, so its pointers stay valid.
        ContentNode& node = _open.empty() ? root : _open.back()->items.emplace_back();
        node.kind = kind;
        // Taken and cleared at once. Otherwise, in {"a": [1, 2]}, the items 1 and 2 would be named
        // "a" like their list.
        node.key = std::exchange(_key, {});
        node.file = &_file;
        node.line = line;
        return node;
    }
    bool Scalar(Kind kind, double number) {
        Add(kind).number = number;
        return true;
    }
    bool Open(Kind kind) {
        // Tested before anything is added: with 256 containers open, the next one is refused.
        if (_open.size() == DeepestNesting) {
            Fail(fmt::format("lists and objects are nested more than {} deep", DeepestNesting));
        }
        _open.push_back(&Add(kind));
        // A list gets a set too, which stays empty, so that both stacks grow and shrink together
        // and `_names.back()` belongs to the innermost container.
        _names.emplace_back();
        return true;
    }
    bool Close() {
        _open.pop_back();
        _names.pop_back();
        return true;
    }
    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(fmt::format("{}:{}: {}", _file, line, problem));
    }

    const std::string& _file;
    std::vector<ContentNode*> _open;
    /// The member names of each open object, so that a value of many members is not searched once for each.
    std::vector<std::unordered_set<std::string>> _names;
    std::string _key;
};

// `holds` is worked out by the caller; the JSON quote is built only on failure. A text "fast"
// under the key "speed" read as a number gives: expected a number for "speed", found "fast".
void Expect(const ContentNode& node, bool holds, std::string_view wanted) {
    constexpr std::size_t LongestQuote = 40;
    if (holds) return;
    const std::string subject = node.key.empty() ? "" : " for \"" + node.key + "\"";
    node.Fail(fmt::format("expected {}{}, found {}", wanted, subject, node.ToJson().substr(0, LongestQuote)));
}

void WriteQuoted(const std::string& text, std::string& out) {
    // With `replace`, bytes that are not valid UTF-8 become replacement characters. The default
    // handler would throw, even while an error message is being put together.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WriteJson(const ContentNode& node, std::string& out) {
    switch (node.kind) {
        case Kind::Null: out += "null"; return;
        case Kind::Bool: out += node.number != 0 ? "true" : "false"; return;
        // The shortest text that reads back as the same double, however it was spelled: 0.50 and
        // 0.5 come out alike.
        case Kind::Number: fmt::format_to(std::back_inserter(out), "{}", node.number); return;
        case Kind::Text: WriteQuoted(node.text, out); return;
        case Kind::List:
        case Kind::Object:
            out += node.IsList() ? '[' : '{';
            for (const ContentNode& item : node.items) {
                if (&item != node.items.data()) out += ',';
                if (node.IsObject()) {
                    WriteQuoted(item.key, out);
                    out += ':';
                }
                WriteJson(item, out);
            }
            out += node.IsList() ? ']' : '}';
    }
}

}  // namespace

ContentNode ContentNode::Parse(std::string_view json, const std::string& file) {
    NodeBuilder builder{file};
    const LineCountingIterator begin{json.data(), &builder.line};
    const LineCountingIterator end{json.data() + json.size(), &builder.line};
    // The result can be ignored because faults are thrown from the builder. Strict mode also
    // refuses anything but space and comments after the first value.
    nlohmann::json::sax_parse(begin, end, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(builder.root);
}

bool ContentNode::AsBool() const {
    Expect(*this, kind == Kind::Bool, "true or false");
    return number != 0;
}

double ContentNode::AsNumber() const {
    Expect(*this, IsNumber(), "a number");
    return number;
}

int ContentNode::AsInt() const {
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. 3.0 passes, 2.5 and 3e9 do not.
    const bool fits = std::abs(number) <= std::numeric_limits<int>::max();
    Expect(*this, IsNumber() && fits && number == std::floor(number), "a whole number");
    return int(number);
}

const std::string& ContentNode::AsText() const {
    Expect(*this, IsText(), "a text");
    return text;
}

const std::vector<ContentNode>& ContentNode::AsList() const {
    Expect(*this, IsList(), "a list");
    return items;
}

const std::vector<ContentNode>& ContentNode::AsObject() const {
    Expect(*this, IsObject(), "an object");
    return items;
}

const ContentNode* ContentNode::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    // A linear search that gives the first match. The pointer leads into `items`, so adding or
    // removing members can invalidate it.
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.key == name; });
    return found == items.end() ? nullptr : &*found;
}

ContentNode* ContentNode::Find(std::string_view name) {
    // Casting const away is sound here because this overload is called on a node that is not
    // const.
    return const_cast<ContentNode*>(std::as_const(*this).Find(name));
}

std::string ContentNode::ToJson() const {
    std::string json;
    WriteJson(*this, json);
    return json;
}

void ContentNode::Fail(std::string_view problem) const {
    // A node made in code may have no file; then the problem stands alone.
    throw ContentError(file ? fmt::format("{}:{}: {}", *file, line, problem) : std::string{problem});
}

}  // namespace engine
