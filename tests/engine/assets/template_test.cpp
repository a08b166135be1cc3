/*
 * Feeds JSON documents to the content system and checks the objects, assets and error messages
 * that come out. The fixture registers a few small components, and AddFiles supplies a door and a
 * house built from repeated doors, which the tests extend, copy or break. Types have to be
 * registered before a document names them, and the files added before anything extends them.
 * Further tests cover the expression language and loads that finish in a later step.
 */
#include "engine/assets/bound_action.h"
#include "tests/support/fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

ENGINE_ENUM(Side, Left, Right);

// Not a component but an asset: a House can hold it written inline, with the enumeration's names
// as the keys of the map.
struct Prices {
    static void Describe(Type<Prices>& type) { type.Required("bySide", &Prices::bySide); }
    std::map<Side, int> bySide;
};

// Not a component itself, so a reference to it in JSON has to be resolved to whichever component
// on the named object implements it.
class IKnockable {
public:
    virtual ~IKnockable() = default;
    virtual void Knock() = 0;
};

class Door : public IKnockable, public Component {
public:
    static void Describe(Type<Door>& type) { type.Field("knocks", &Door::knocks).Action("Knock", &Door::Knock); }
    void Knock() override { ++knocks; }
    int knocks = 0;
};

// Has no Describe of its own. The field and the action must be found through Door, and a template
// that asks for a Door must accept it.
class HeavyDoor : public Door {};

class House : public Component {
public:
    static void Describe(Type<House>& type) {
        type.Field("doors", &House::doors).Field("bell", &House::bell).Field("color", &House::color);
        type.Field("prices", &House::prices).Field("spare", &House::spare);
    }
    std::vector<Ref<IKnockable>> doors;
    BoundAction bell;
    Color color;
    Asset<Prices> prices;
    // Holds a template, not an object in the world: nothing is spawned until Instantiate is
    // called.
    Template<Door> spare;
};

class Templates : public WorldTest {
protected:
    Templates() { TypeRegistry::Global().Add<Door, HeavyDoor, House>(); }

    static void AddFiles() {
        Content::AddFile("door", R"({"params": {"knocks": 0}, "components": {"HeavyDoor": {"knocks": "=knocks"}}})");
        // With the default of 2, the list expands to Door0 and Door1, whose knocks are 0 and 10.
        // The names are found although the doors sit one level down, under Porch.
        Content::AddFile("house", R"({
            "params": {"doors": 2},
            "components": {"House": {
                "doors": [{"repeat": "=doors", "each": "Door${i}"}], "bell": "Door0:Knock", "color": "gold/0.5",
                "prices": {"bySide": {"Right": 4}}, "spare": "door"}},
            "children": [{"name": "Porch", "children": [
                {"repeat": "=doors", "name": "Door${i}", "extends": "door", "with": {"knocks": "=i * 10"}}]}]})");
    }
};

TEST_F(Templates, ExtendNestRepeatAndOverride) {
    AddFiles();
    // Three doors would count 0, 10 and 20, and the override then replaces the middle one with 7.
    // The child named Porch merges into the inherited Porch instead of adding a second, and Shed
    // is left out because its condition is false.
    Ref<House> house = Spawn<House>(R"({
        "extends": "house", "with": {"doors": 3},
        "children": [{"name": "Porch", "position": [0, 1, 0]}, {"name": "Shed", "if": "=1 > 2"}],
        "overrides": {"Door1": {"components": {"HeavyDoor": {"knocks": 7}}}}})");

    std::vector<int> knocks;
    for (const auto& door : house->doors) knocks.push_back(door.As<Door>()->knocks);
    EXPECT_THAT(knocks, ElementsAre(0, 7, 20));
    // The door has no position of its own, so it stands where the merged Porch was moved to.
    EXPECT_EQ(house->Object().Find("Porch/Door2")->Position(), axis::Up);
    EXPECT_EQ(house->Object().ChildCount(), 1);
    EXPECT_EQ(house->color, Color::Hex(0xFFC62E, 0.5f));
    EXPECT_EQ(house->prices->bySide.at(Side::Right), 4);
    EXPECT_EQ(
        house->prices, Template<House> { "house" } -> prices);
    EXPECT_EQ(house->spare->knocks, 0);
    // The house, Porch and three doors. Neither the spare door nor the template loaded for the
    // comparison above adds an object.
    EXPECT_EQ(World::ObjectCount(), 5);
}

TEST_F(Templates, CopiesPointIntoThemselvesAndKeepOutsideReferences) {
    AddFiles();
    Ref<House> first = Spawn<House>("house");
    Ref<Door> outside = first->spare.Instantiate();
    first->doors.push_back(outside);
    // Rings Door0 of the first house, so its count is already 1 when the copy is made.
    first->bell();

    Ref<House> second = first->Object().Clone(first->Object())->Get<House>();
    second->bell();
    second->doors[0]->Knock();
    EXPECT_EQ(first->doors[0].As<Door>()->knocks, 1);
    // Copied at 1, then raised by the copy's bell and by the direct knock. The first house stays
    // at 1, which shows that both the bell and the list now point into the copy.
    EXPECT_EQ(second->doors[0].As<Door>()->knocks, 3);
    // This door is not part of the copied tree, so both houses go on sharing it.
    EXPECT_EQ(second->doors[2], outside);
}

TEST_F(Templates, ExpressionsCompute) {
    // Between them these cover precedence (1 + 18 + 1), the branch not taken, where list[9] would
    // be out of range, a missing member that falls through to 5, and sines in degrees.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3 ^ 2 - -1", "20"},
        {"7 % 4 >= 3 && !false ? 'a' + 1 : list[9]", R"("a1")"},
        {"[list[1].x, list[0].x || 5, len(list)]", "[2,5,2]"},
        {"round(max(sin(30), 0) * 4)", "2"},
    };
    int file = 0;
    for (const auto& [expression, result] : cases) {
        const std::string address = "sum" + std::to_string(++file);
        Content::AddFile(address, R"({"params": {"list": [{}, {"x": 2}]}, "v": "=)" + std::string{expression} + "\"}");
        EXPECT_EQ(Content::Document(address).Find("v")->ToJson(), result) << expression;
    }
}

TEST_F(Templates, AMistakeIsOneMessageWithItsPlace) {
    // The last three nest 80,000 levels deep, enough to exhaust the stack of a recursive parser
    // that sets no limit. A run of minus signs counts as nesting just like brackets.
    const std::pair<std::string, const char*> cases[] = {
        {R"("position": [1, 2,])", "syntax error"},
        {R"("components": {"Window": {}})", R"(unknown component type "Window")"},
        {R"("components": {"Door": {"locks": 1}})", R"(Door has no field "locks")"},
        {R"("components": {"Door": {"knocks": 1.5}})", "expected a whole number"},
        {R"("components": {"House": {"doors": ["Nothing"]}})", R"(there is no object "Nothing")"},
        {R"("components": {"House": {"bell": "Ring"}})", R"(no component has the action "Ring")"},
        {R"("components": {"House": {"prices": {"bySide": {"Up": 1}}}})", "none of Left, Right"},
        {R"("components": {"House": {"prices": "../content/house"}})", "there is no content/../"},
        {R"("components": {"House": {"spare": "house"}})", "has no Door"},
        {R"("extends": "door", "with": {"knocks": "many"})", "expected a whole number"},
        {R"("extends": "door", "with": {"size": 1})", R"(no parameter "size")"},
        {R"("children": [{"extends": "broken"}])", "contains itself"},
        {R"("scale": "=size")", R"(unknown name "size")"},
        {R"("children": [{"repeat": -1}])", R"(from 0 to 10000 for "repeat", found -1)"},
        {R"("children": [{"repeat": 100000000, "each": 1}])", "found 100000000"},
        {R"("deep": )" + std::string(80'000, '[') + std::string(80'000, ']'), "nested more than 256 deep"},
        {R"("scale": "=)" + std::string(80'000, '(') + "1" + std::string(80'000, ')') + '"', "nested more than 64"},
        {R"("scale": "=)" + std::string(80'000, '-') + "1\"", "nested more than 64"},
    };
    for (const auto& [members, problem] : cases) {
        // A fresh world for each case, so that the object count at the end speaks for this case
        // alone.
        NewWorld();
        AddFiles();
        Content::AddFile("broken", std::string{"{ // A comment\n"} + members + "\n}");
        const auto load = [] {
            Template<>{"broken"};
            // Inside the same expected throw, so a mistake may surface either on reading the file
            // or on following its references.
            Content::LoadReferencedTemplates();
        };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(
                              testing::AllOf(testing::StartsWith("content/broken.json:2: "), HasSubstr(problem))));
        // A failed load must not leave half-built objects behind.
        EXPECT_EQ(World::ObjectCount(), 0);
    }
}

TEST_F(Templates, AsynchronousLoadsArriveLaterOrFault) {
    AddFiles();
    std::vector<std::string> arrived;
    for (const char* address : {"missing", "door"}) {
        Content::InstantiateAsync(address, {}, {this, [&](SceneObject& object) { arrived.push_back(object.Name()); }});
    }
    // Nothing is delivered inside the call itself, even for a file that is there. The step then
    // brings the door, and the missing file ahead of it in the queue doesn't hold it up.
    EXPECT_TRUE(arrived.empty());
    Step();
    EXPECT_THAT(arrived, ElementsAre("door"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("missing.json")));
}

}  // namespace
}  // namespace engine
