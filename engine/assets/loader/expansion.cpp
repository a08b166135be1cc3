/*
 * Works a parsed content file out into a tree of plain values. An Expander turns an address into a
 * parsed source, puts the parameters into a scope and rebuilds the tree node by node, leaving the
 * source as it was. An object with "extends" leads back into File for its base, and the Merge
 * functions then lay the object's own members over that base. The stack of open files stops
 * endless recursion and also tells the root object of a file from the objects inside it.
 */
#include "engine/assets/loader/expansion.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "engine/assets/loader/content_library.h"
#include "engine/assets/loader/expression.h"

namespace engine {

namespace {

/// More than any lane or screen needs, and few enough that a slip of the finger cannot fill the memory.
constexpr int MostRepeats = 10'000;

/// The same kind and place as `source`, without its items.
ContentNode Shell(const ContentNode& source) {
    // The key, the text and the extended mark stay behind too, so a caller sets those it needs.
    ContentNode node;
    node.kind = source.kind;
    node.number = source.number;
    node.file = source.file;
    node.line = source.line;
    return node;
}

bool HasName(const ContentNode& object, std::string_view name) {
    const ContentNode* own = object.Find("name");
    return own && own->text == name;
}

/// A child's place in the list that holds it.
struct ChildPlace {
    std::vector<ContentNode>* list;
    std::vector<ContentNode>::iterator child;
};

// Searches breadth first, so of two children with the same name the one nearer to the object is
// found. Each part of the path may lie at any depth below the one before it: "arm/hand" finds a
// "hand" anywhere under an "arm", and if one "arm" has none, the search goes on to the next.
std::optional<ChildPlace> FindDescendant(ContentNode& object, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<ContentNode*> queue{&object};
    // Goes by index, as the queue grows inside the loop. Its pointers stay good because no list of
    // children changes during the search.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        ContentNode* children = queue[i]->Find("children");
        if (!children) continue;
        for (auto child = children->items.begin(); child != children->items.end(); ++child) {
            if (HasName(*child, path.substr(0, slash))) {
                if (slash == path.npos) return ChildPlace{&children->items, child};
                if (auto found = FindDescendant(*child, path.substr(slash + 1))) return found;
            }
            queue.push_back(&*child);
        }
    }
    return {};
}

void MergeMembers(ContentNode& base, ContentNode patch);

void Merge(ContentNode& base, ContentNode patch) {
    // A patch that extends a file is whole already, so it takes the place of the base instead of
    // mixing with it.
    if (base.IsObject() && patch.IsObject() && !patch.extended) {
        MergeMembers(base, std::move(patch));
    } else {
        // The base keeps its key, as the key of an override is a path and not the name of a
        // member.
        patch.key = std::move(base.key);
        base = std::move(patch);
    }
}

void MergeChildren(std::vector<ContentNode>& children, std::vector<ContentNode> patches) {
    // Patches are matched with the inherited children alone, so two new children of the same name
    // are both added and not merged into one.
    const std::ptrdiff_t inherited = std::ssize(children);
    for (ContentNode& patch : patches) {
        const ContentNode* name = patch.Find("name");
        // Worked out again for each patch, as push_back may move the list.
        const auto end = children.begin() + inherited;
        const auto same = std::find_if(children.begin(), end,
                                       [&](const ContentNode& child) { return name && HasName(child, name->text); });
        if (same != end) {
            Merge(*same, std::move(patch));
        } else {
            children.push_back(std::move(patch));
        }
    }
}

void ApplyOverrides(ContentNode& base, ContentNode overrides) {
    overrides.AsObject();
    for (ContentNode& patch : overrides.items) {
        // Looked up again for each patch, so a path sees what earlier overrides changed and no
        // iterator is used after the erase below.
        const std::optional<ChildPlace> place = FindDescendant(base, patch.key);
        if (!place) patch.Fail("there is no \"" + patch.key + "\" to override");
        if (patch.IsNull()) {
            place->list->erase(place->child);
            continue;
        }
        // A copy, as the merge may throw away the child's members. Find cannot give null here,
        // because the child was found by its name.
        const ContentNode name = *place->child->Find("name");
        const bool replaces = patch.extended;
        Merge(*place->child, std::move(patch));
        if (!replaces) continue;
        // What replaces a child answers to that child's name.
        std::erase_if(place->child->items, [](const ContentNode& member) { return member.key == "name"; });
        place->child->items.push_back(name);
    }
}

void MergeMembers(ContentNode& base, ContentNode patch) {
    // Held back until the other members are merged, so that an override can also reach children
    // that the same patch adds.
    std::optional<ContentNode> overrides;
    for (ContentNode& member : patch.items) {
        ContentNode* existing = base.Find(member.key);
        if (member.key == "overrides") {
            overrides = std::move(member);
        } else if (!existing) {
            base.items.push_back(std::move(member));
        } else if (member.IsNull()) {
            // Null takes an inherited member away: {a: 1, b: 2} with the patch {a: null} leaves
            // {b: 2}.
            base.items.erase(base.items.begin() + (existing - base.items.data()));
        } else if (member.key == "children" && member.IsList() && existing->IsList()) {
            // Children are matched by name. Any other list is replaced as a whole, since Merge
            // mixes only objects.
            MergeChildren(existing->items, std::move(member.items));
        } else {
            Merge(*existing, std::move(member));
        }
    }
    if (overrides) ApplyOverrides(base, std::move(*overrides));
}

/// Makes one object of a list of them, in which the later win.
ContentNode Combined(ContentNode arguments) {
    if (!arguments.IsList()) return arguments;
    ContentNode all;
    // The first part replaces the null in "all" and the next are laid over it: [{a: 1, b: 2}, {b:
    // 3}] gives {a: 1, b: 3}. An empty list leaves null.
    for (ContentNode& part : arguments.items) Merge(all, std::move(part));
    return all;
}

class Expander {
public:
    ContentNode File(const ContentNode& address, const ContentNode* arguments) {
        const ContentNode& source = ContentLibrary::Current().Parsed(address);
        // Compares addresses, so it counts on Parsed giving the same node for the same file. A
        // file may still be extended many times side by side, as it leaves the stack when it is
        // done.
        if (std::find(_files.begin(), _files.end(), &source) != _files.end()) {
            address.Fail("\"" + address.text + "\" contains itself");
        }
        _files.push_back(&source);

        const ContentNode* params = source.Find("params");
        if (arguments) {
            for (const ContentNode& argument : arguments->AsObject()) {
                if (params && params->Find(argument.key)) continue;
                argument.Fail("\"" + address.text + "\" has no parameter \"" + argument.key + "\"");
            }
        }
        // Has no outer scope, so a file sees none of the names in use where it is extended, except
        // what "with" hands over.
        ExpressionScope scope;
        if (params) {
            for (const ContentNode& param : params->AsObject()) {
                const ContentNode* given = arguments ? arguments->Find(param.key) : nullptr;
                // Goes in the order of the parameters, so a default can use those before it. An
                // argument given as null counts as given and keeps the default out.
                scope.Set(param.key, given ? *given : Value(param, scope));
            }
        }
        ContentNode result = Value(source, scope);
        _files.pop_back();
        return result;
    }

private:
    /// Null for an object that its "if" leaves out.
    ContentNode Value(const ContentNode& node, const ExpressionScope& scope) {
        return Kept(node, scope, false).value_or(ContentNode{});
    }

    // Empty when an "if" leaves the object out; the caller then drops the member or item. With n
    // at 3, "=n" gives the number 3 but "${n}" the text "3", and a lone "=" stays text.
    std::optional<ContentNode> Kept(const ContentNode& node, const ExpressionScope& scope, bool inList) {
        if (node.IsObject()) return Object(node, scope, inList);
        if (node.text.size() > 1 && node.text[0] == '=') {
            return Evaluate(std::string_view{node.text}.substr(1), scope, node);
        }
        ContentNode result = Shell(node);
        if (node.IsText()) result.text = Interpolate(node.text, scope, node);
        result.items.reserve(node.items.size());
        for (const ContentNode& item : node.items) Repetitions(item, scope, result.items);
        return result;
    }

    void Repetitions(const ContentNode& item, const ExpressionScope& scope, std::vector<ContentNode>& list) {
        const auto append = [&](const ExpressionScope& names) {
            // A value taken from a scope still carries the name it was set under, which an item of
            // a list must not keep.
            if (std::optional<ContentNode> value = Kept(item, names, true))
                list.emplace_back(std::move(*value)).key.clear();
        };
        const ContentNode* repeat = item.Find("repeat");
        if (!repeat) return append(scope);

        // Worked out once, in the scope around the item, so it cannot use the names of the item's
        // own "let".
        const ContentNode over = Value(*repeat, scope);
        const ContentNode* name = item.Find("as");
        const int count = over.IsList() ? int(over.items.size()) : over.AsInt();
        if (count < 0 || count > MostRepeats) {
            repeat->Fail(fmt::format("expected a count from 0 to {} for \"repeat\", found {}", MostRepeats, count));
        }
        ContentNode index = Shell(*repeat);
        index.kind = ContentNode::Kind::Number;
        for (int i = 0; i < count; ++i) {
            ExpressionScope names{&scope};
            index.number = i;
            // A count names its index by "as", or else "i": 3 as n gives n = 0, 1, 2. A list names
            // its item by "as", or else "item", and its index stays "i".
            names.Set(name && !over.IsList() ? name->AsText() : "i", index);
            if (over.IsList()) names.Set(name ? name->AsText() : "item", over.items[i]);
            append(names);
        }
    }

    std::optional<ContentNode> Object(const ContentNode& node, const ExpressionScope& outer, bool inList) {
        ExpressionScope scope{&outer};
        // Comes before "if", so that the condition can use these names. A name can also use the
        // ones before it.
        if (const ContentNode* names = node.Find("let")) {
            for (const ContentNode& name : names->AsObject()) scope.Set(name.key, Value(name, scope));
        }
        if (const ContentNode* condition = node.Find("if"); condition && !IsTruthy(Value(*condition, scope))) return {};
        // Stands in for the whole item, whose remaining members are then ignored.
        if (const ContentNode* each = node.Find("each"); each && inList) return Kept(*each, scope, false);

        const ContentNode* extends = node.Find("extends");
        // Elsewhere these keys are ordinary members: "repeat" outside a list, "with" without
        // "extends", or "params" below the root object of the file.
        const auto isDirective = [&](const std::string& key) {
            return key == "let" || key == "if" || (inList && (key == "repeat" || key == "as")) ||
                   (extends && (key == "extends" || key == "with")) || (&node == _files.back() && key == "params");
        };
        ContentNode result = Shell(node);
        result.items.reserve(node.items.size());
        for (const ContentNode& member : node.items) {
            if (isDirective(member.key)) continue;
            if (std::optional<ContentNode> value = Kept(member, scope, false)) {
                result.items.emplace_back(std::move(*value)).key = Interpolate(member.key, scope, member);
            }
        }
        if (!extends) return result;

        const ContentNode* with = node.Find("with");
        const ContentNode arguments = with ? Combined(Value(*with, scope)) : ContentNode{};
        ContentNode base = File(Value(*extends, scope), arguments.IsNull() ? nullptr : &arguments);
        // A file that gives a plain value can still be extended, as long as nothing is added to
        // it.
        if (!result.items.empty() && !base.IsObject()) extends->Fail("only an object can be extended");
        MergeMembers(base, std::move(result));
        // Tells a later Merge to put this object in place of an inherited one.
        base.extended = true;
        return base;
    }

    std::vector<const ContentNode*> _files;  ///< Being expanded, the innermost last.
};

}  // namespace

// Without arguments, the parameters of the file take their defaults.
ContentNode ExpandFile(const ContentNode& address) {
    return Expander{}.File(address, nullptr);
}

}  // namespace engine
