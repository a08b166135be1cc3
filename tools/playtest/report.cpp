/*
 * Boils a playtest down to one JSON line whose state hash lets two runs be compared. The hash runs
 * through the scene trees, root by root, and then one random draw, so the order of the steps is
 * part of the result.
 */
#include "tools/playtest/report.h"

#include <fmt/core.h>

#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"

namespace playtest {

using namespace engine;

namespace {

/// 64-bit FNV-1a.
struct Hash {
    void AddBytes(std::string_view bytes) {
        for (const unsigned char byte : bytes) value = (value ^ byte) * 0x100000001b3;
    }

    template <class Plain>
    void Add(const Plain& plain) {
        // Reads raw bytes, so the type must hold its whole value inline and have no padding; 0.0
        // and -0.0 hash differently.
        AddBytes({reinterpret_cast<const char*>(&plain), sizeof plain});
    }

    void AddTree(const SceneObject& object) {
        AddBytes(object.Name());
        Add(object.IsActiveSelf());
        Add(object.LocalPosition());
        Add(object.LocalRotation());
        Add(object.LocalScale());
        if (const Ref<Text> text = object.Get<Text>()) AddBytes(text->GetText());
        Add(object.ChildCount());
        for (int index = 0; index < object.ChildCount(); ++index) AddTree(object.Child(index));
    }

    std::uint64_t value = 0xcbf29ce484222325;
};

}  // namespace

std::uint64_t StateHash() {
    Hash hash;
    for (const Ref<SceneObject>& root : World::Roots()) hash.AddTree(*root);
    // Draws from a temporary generator, so that hashing does not use up a number of the game's own
    // sequence.
    hash.Add(RandomGenerator{Random::Generator()}.Next());
    return hash.value;
}

std::string Report::ToJson() const {
    // Doubled braces print as single ones. The hash is a string because many JSON readers hold
    // numbers as doubles, exact only up to 2^53.
    return fmt::format(R"({{"levels":{},"finishes":{},"faults":{},"frames":{},"gameSeconds":{:.2f},)"
                       R"("wallSeconds":{:.2f},"objectsAtEnd":{},"stateHash":"{:016x}"}})",
                       levels, finishes, Faults().size(), frames, gameSeconds, wallSeconds, World::ObjectCount(),
                       StateHash());
}

}  // namespace playtest
