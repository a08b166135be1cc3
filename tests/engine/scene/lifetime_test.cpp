/*
 * Checks when component hooks, events and routines run, and what references do once their target
 * is gone. Recorder logs its hooks and routine milestones under its object's name; a test changes
 * the scene, steps the world and compares the log. Taking the log empties it, so each comparison
 * covers what came since the last. Destruction and removal are requested first and carried out in
 * a step, so tests step before looking at the outcome.
 */
#include "tests/support/fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

PerWorld<std::vector<std::string>> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(*calls, {});
}

class Recorder : public Component {
public:
    // The loop has no exit, so the routine runs until something outside ends it. The co_await is
    // its one point of giving up control.
    Routine Count(float interval) {
        for (;;) {
            co_await Seconds(interval);
            ++count;
        }
    }
    // Gets to its note only if the inner routine runs to its end.
    Routine Await(Routine inner) {
        co_await inner;
        Note("awaited");
    }
    // The action is taken by value and so lives in the routine's frame, outlasting the caller's
    // temporary. The second wait gives an ending the chance to take hold before "went on" could be
    // logged.
    Routine Do(std::function<void()> action) {
        co_await NextFrame();
        action();
        co_await NextFrame();
        Note("went on");
    }
    // The Until needs Count running on the same component: otherwise count stays 0 and "end" is
    // not logged.
    Routine Waits() {
        co_await PhysicsStep();
        Note(Time::InPhysicsStep() ? "in step" : "outside step");
        co_await RealSeconds(0.5f);
        Note("real");
        co_await Until([this] { return count > 0; });
        co_await EndOfFrame();
        Note("end");
    }

    int count = 0;
    Event<int> Poked;

private:
    void Note(const std::string& what) { calls->push_back(Object().Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Ticker : public Component {
public:
    int frames = 0;
    int steps = 0;

private:
    void OnFrame() override { ++frames; }
    void OnPhysicsStep() override { ++steps; }
};

/// Looks for what lies beside it as it is destroyed.
class Asker : public Component {
public:
    // Reports through a reference because the component is gone afterwards; the bool must outlive
    // it.
    ~Asker() override { found = !Object().Get<Recorder>() && Object().Get<Ticker>(); }

    bool& found;

    explicit Asker(bool& found) : found(found) {}
};

class Lifetime : public WorldTest {
protected:
    // The step gets create, enable and start over with, and their notes are dropped, so a test
    // sees what it causes itself.
    Ref<Recorder> Started(const std::string& name) {
        Ref<Recorder> recorder = SceneObject::Create(name)->Add<Recorder>();
        Step();
        TakeCalls();
        return recorder;
    }
};

TEST_F(Lifetime, HooksFollowActivationAndDestructionWaitsForTheEndOfTheFrame) {
    Ref<SceneObject> parent = SceneObject::Create("a");
    parent->SetActive(false);
    parent->Add<Recorder>();
    Ref<Recorder> child = SceneObject::Create("b", parent)->Add<Recorder>();
    // An inactive parent holds back the hooks of the child as well as its own.
    EXPECT_TRUE(TakeCalls().empty());

    parent->SetActive(true);
    // Two steps, so that a start repeated each frame would show.
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start"));

    // Parent and child are each condemned twice, the child through its parent and by itself, yet
    // each hook may be logged just once, with both disables ahead of the first destroy.
    parent->Destroy();
    parent->Destroy();
    child->Object().Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_EQ(World::ObjectCount(), 0);

    // A new object must not revive the old reference, which has to test as empty and throw when
    // used.
    SceneObject::Create("takes the slot")->Add<Recorder>();
    EXPECT_FALSE(child);
    EXPECT_THROW(child->count = 1, std::logic_error);
}

TEST_F(Lifetime, PerFrameHooksFollowTheSwitchesAndTheTimeScale) {
    Ref<Ticker> ticker = SceneObject::Create("ticker")->Add<Ticker>();
    StepSeconds(1);
    // Frames and physics steps keep separate rates: 60 and 50 to the second.
    EXPECT_EQ(std::pair(ticker->frames, ticker->steps), std::pair(60, 50));

    ticker->SetEnabled(false);
    Step(6);
    // Enabled twice in a row; if that registered the hook twice, the ten frames below would count
    // as twenty.
    ticker->SetEnabled(true);
    ticker->SetEnabled(false);
    ticker->SetEnabled(true);
    Time::SetScale(0);
    Step(10);
    world->SetPaused(true);
    Step(10);
    // 60 + 10 frames: the six disabled and ten paused ones add nothing, while a time scale of 0
    // stops the physics steps but not the frame hook.
    EXPECT_EQ(std::pair(ticker->frames, ticker->steps), std::pair(70, 50));
}

TEST_F(Lifetime, HandlersMayChangeTheEventThrowAndDie) {
    Ref<Recorder> source = Started("source");
    Ref<Recorder> listener = Started("listener");
    std::vector<int> heard;
    source->Poked.Once(this, [&] {
        source->Poked.Subscribe(this, [&](int value) { heard.push_back(value * 100); });
        listener->Object().Destroy();
        throw std::runtime_error("boom");
    });
    source->Poked.Subscribe(listener.Get(), [&](int value) { heard.push_back(value); });

    source->Poked.Raise(1);
    Step();
    source->Poked.Raise(2);
    // The first raise still reaches the listener, since destruction waits for the step and the
    // throw does not stop later handlers; it skips the handler added meanwhile. At the second
    // raise that handler alone is left and adds 2 * 100.
    EXPECT_THAT(heard, ElementsAre(1, 200));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("boom")));

    auto event = std::make_unique<Event<>>();
    // The handler deletes the event that is calling it, so Raise must cope with losing its own
    // object.
    event->Subscribe(this, [&] { event.reset(); });
    event->Raise();
}

TEST_F(Lifetime, RoutinesResumeAtTheirMoments) {
    Ref<Recorder> recorder = Started("r");
    recorder->StartRoutine(recorder->Waits());
    recorder->StartRoutine(recorder->Count(0.1f));
    Step(2);
    Time::SetScale(0);
    StepSeconds(1);
    // Two frames are 0.033 s, short of Count's first 0.1, and then game time stands still. Real
    // time goes on, so the routine passes its half second and stops at Until.
    EXPECT_THAT(TakeCalls(), ElementsAre("r in step", "r real"));

    Time::SetScale(1);
    StepSeconds(1);
    // Game time comes to 62 frames, about 1.033 s, which holds ten intervals of 0.1; the frozen
    // second adds none.
    EXPECT_EQ(recorder->count, 10);
    EXPECT_THAT(TakeCalls(), ElementsAre("r end"));
}

TEST_F(Lifetime, ARoutineEndsWhateverItDoesToItself) {
    // Switching the object off and on within the action must end the routine too, although the
    // object is active again afterwards.
    const std::vector<std::function<void(Recorder&, RoutineHandle&)>> endings{
        [](Recorder&, RoutineHandle& handle) { handle.Stop(); },
        [](Recorder& self, RoutineHandle&) { self.Object().Destroy(); },
        [](Recorder& self, RoutineHandle&) { self.Remove(); },
        [](Recorder& self, RoutineHandle&) {
            self.Object().SetActive(false);
            self.Object().SetActive(true);
        },
        [](Recorder&, RoutineHandle&) { throw std::runtime_error("boom"); },
    };
    for (const auto& ending : endings) {
        Ref<Recorder> recorder = Started("r");
        RoutineHandle handle;
        // The action refers to handle, which is filled only when StartRoutine returns. Do waits a
        // frame before acting, so Stop finds the real handle.
        handle = recorder->StartRoutine(recorder->Await(recorder->Do([&] { ending(*recorder, handle); })));
        EXPECT_TRUE(handle.IsRunning());
        Step(3);
        EXPECT_FALSE(handle.IsRunning());
        // Hook notes such as "r disable" differ between endings and are allowed, as is an empty
        // log.
        EXPECT_THAT(TakeCalls(), testing::Each(testing::Not(testing::AnyOf("r went on", "r awaited"))));
    }
    EXPECT_THAT(TakeFaults(), ElementsAre("boom (in r:Recorder)"));
}

TEST_F(Lifetime, ARoutineEndsWithTheObjectWhoseMemberItAwaits) {
    Ref<Recorder> host = Started("host");
    Ref<Recorder> other = Started("other");
    // Count does not end by itself, so the handle can stop only because destroying other ends the
    // inner routine and, with it, the host's, though the host lives on.
    const RoutineHandle handle = host->StartRoutine(host->Await(other->Count(0)));
    other->Object().Destroy();
    Step(3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Lifetime, AnObjectFindsTheComponentsItHasNow) {
    Ref<SceneObject> object = SceneObject::Create("a");
    Ref<Recorder> recorder = object->Add<Recorder>();
    // Asked before there is a Ticker: a remembered miss would make the lookup after Add fail.
    EXPECT_FALSE(object->Get<Ticker>());
    EXPECT_EQ(object->Get<Component>(), recorder);

    Ref<Ticker> ticker = object->Add<Ticker>();
    EXPECT_EQ(object->Get<Ticker>(), ticker);
    EXPECT_EQ(object->Get<Recorder>(), recorder);
    // Asking for the base type gives the component added first, and the ticker once the recorder
    // is gone.
    EXPECT_EQ(object->Get<Component>(), recorder);

    recorder->Remove();
    Step();
    EXPECT_FALSE(object->Get<Recorder>());
    EXPECT_EQ(object->Get<Component>(), ticker);

    // Even while one of them is being destroyed.
    bool found = false;
    Ref<SceneObject> other = SceneObject::Create("b");
    Ref<Asker> asker = other->Add<Asker>(found);
    other->Add<Ticker>();
    asker->Remove();
    Step();
    EXPECT_TRUE(found);
    EXPECT_FALSE(other->Get<Asker>());

    // And while the object itself goes, what it held before is no longer found.
    Ref<SceneObject> third = SceneObject::Create("c");
    third->Add<Ticker>();
    third->Add<Asker>(found);
    // The bool is still true from the part above, so the false at the end must have been written
    // by this object's Asker.
    ASSERT_TRUE(third->Get<Ticker>());
    third->Destroy();
    Step();
    EXPECT_FALSE(found);
}

TEST_F(Lifetime, AComponentRemovedTwiceOrWithItsObjectGoesOnceAndAlone) {
    Ref<SceneObject> holder = SceneObject::Create("holder");
    Ref<Ticker> ticker = holder->Add<Ticker>();
    Ref<Recorder> recorder = holder->Add<Recorder>();
    // Carrying out both requests could take a neighbour along; the count has to fall from 2 to 1,
    // with the recorder left.
    ticker->Remove();
    ticker->Remove();
    Step();
    EXPECT_FALSE(ticker);
    EXPECT_EQ(holder->Get<Recorder>(), recorder);
    EXPECT_EQ(holder->ComponentCount(), 1);

    recorder->Remove();
    holder->Destroy();
    Step();
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(holder);
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPlacement) {
    Ref<SceneObject> parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    Ref<SceneObject> child = Spawn(R"({"position": [5, 0, 0]})");
    child->SetParent(parent);
    // The child is 4 along x from the parent; undoing the 90 degree turn makes that 4 along z, and
    // undoing the scale of 2 leaves 2.
    EXPECT_NEAR(Distance(child->LocalPosition(), {0, 0, 2}), 0, 1e-5);
    EXPECT_EQ(child->LocalScale(), Vec3{0.5f});

    parent->Move({0, 3, 0});
    EXPECT_NEAR(Distance(child->Position(), {5, 3, 0}), 0, 1e-5);
    EXPECT_THROW(parent->SetParent(child), std::logic_error);

    // Under a scale of 0 no local position can move the child off its parent, so it must land
    // there and not at a value divided by zero.
    parent->SetLocalScale(0);
    child->SetPosition({9, 9, 9});
    EXPECT_EQ(child->Position(), parent->Position());
}

}  // namespace
}  // namespace engine
