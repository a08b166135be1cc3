/*
 * Checks how UISystem mounts, opens, closes and unmounts screens, with three small screens whose
 * model is a shared kind of call log. The fixture registers the types and adds their content, then
 * a test spawns the module, initializes it with a mounter and steps two frames until the mount
 * callback hands over the screen. Results are read from the log in the model and from which named
 * parts of the screen are active. The module has to be spawned before Initialize, and both have to
 * come before a mount.
 */
#include "framework/ui/popup_view.h"
#include "framework/ui/ui_system.h"
#include "tests/support/game_fixture.h"

namespace framework {
namespace {

using testing::ElementsAre;

struct Diary {
    std::vector<std::string> calls;
};

// Sits on top of whichever view base it is given, so plain, popup and panel screens log in the
// same way. The order of the entries is what the tests compare.
template <class TView>
class DiaryView : public TView {
    void Bind() override { this->Model().calls.push_back("bind"); }
    void Unbind() override { this->Model().calls.push_back("unbind"); }
};

// A controller names its view and the view names its controller, so the views have to be declared
// before either side can be defined.
class PlainView;
class SamplePopupView;
class SamplePanelView;
class Plain : public UiController<PlainView, Diary> {};
class SamplePopup : public UiController<SamplePopupView, Diary> {};
class SamplePanel : public UiController<SamplePanelView, Diary> {};
class PlainView : public DiaryView<UiView<Plain>> {};
class SamplePopupView : public DiaryView<PopupView<SamplePopup>> {};
class SamplePanelView : public DiaryView<PanelView<SamplePanel>> {};

class ScreensTest : public game::GameTest {
protected:
    ScreensTest() {
        // The content below refers to these types by name, so they are registered before anything
        // is spawned from it.
        TypeRegistry::Global().Add<Plain, PlainView, SamplePopup, SamplePopupView, SamplePanel, SamplePanelView>();
        Content::AddFile("UI/Plain", R"({"components": {"Plain": {}, "PlainView": {"contentRoot": "Content"}},
                                         "children": [{"name": "Content"}]})");
        // The variant changes nothing but the name, which is how a test can tell that this content
        // was mounted and not the base.
        Content::AddFile("UI/Plain/wide", R"({"extends": "UI/Plain", "name": "Wide"})");
        Content::AddFile("UI/SamplePopup",
                         R"({"extends": "widgets/popup", "components": {"SamplePopup": {}, "SamplePopupView": {}}})");
        // Uses the same base content as the popup above, so a difference in behaviour between the
        // two comes from their view classes.
        Content::AddFile("UI/SamplePanel",
                         R"({"extends": "widgets/popup", "components": {"SamplePanel": {}, "SamplePanelView": {}}})");
    }

    void StartModule() {
        Spawn(R"({"name": "Screens", "components": {"UISystem": {}}})");
        UISystem::Initialize(std::make_unique<MountByAddressUi>());
    }

    // Returns a null Ref when no screen arrives within the two frames. The misuse test relies on
    // that to show that nothing was mounted.
    template <class T>
    Ref<T> Mounted() {
        Ref<T> screen;
        UISystem::Mount<T>({this, [&](T& mounted) { screen = mounted; }});
        Step(2);
        return screen;
    }

    /// The first letters of the parts that show.
    static std::string Shown(const Component& screen) {
        std::string shown;
        // The order is fixed, so a popup with all its parts active gives "BCF". A part that does
        // not exist is skipped, which is why a plain screen gives just "C" or nothing.
        for (const char* part : {"BackgroundBlocker", "Content", "ForegroundBlocker"}) {
            const Ref<SceneObject> object = screen.Object().Find(part);
            if (object && object->IsActive()) shown += part[0];
        }
        return shown;
    }
};

TEST_F(ScreensTest, AScreenArrivesClosedAndIsDisposedOnce) {
    StartModule();
    const Ref<Plain> first = Mounted<Plain>();
    const Ref<Plain> second = Mounted<Plain>();
    EXPECT_EQ(Shown(*first), "");
    EXPECT_EQ(first->Object().Parent()->Name(), "Screens");

    auto& calls = first->Model().calls;
    // Registered before Open, this handler runs ahead of the binding. The one added after Open
    // finds the screen open already and runs immediately.
    first->OnOpened({this, [&] { calls.push_back("opened"); }});
    first->Open();
    first->OnOpened({this, [&] { calls.push_back("at once"); }});
    EXPECT_EQ(Shown(*first), "C");
    UISystem::Unmount(first);
    // The main context still holds the second screen, while the first has been unmounted already.
    // A single "unbind" in the log shows that the first is not taken down twice.
    UISystem::UnmountContext(UISystem::MainContext);
    EXPECT_THAT(calls, ElementsAre("opened", "bind", "at once", "unbind"));
    // The log is read before this step because the model goes with its screen, and both screens
    // are gone after it.
    Step();
    EXPECT_FALSE(first || second);
}

TEST_F(ScreensTest, AVariantGoesIntoItsOwnContext) {
    StartModule();
    const Ref<SceneObject> side = SceneObject::Create("Side");
    UISystem::MountContext("side", side);
    UISystem::MountCustom<Plain>("wide", "side", {});
    Step(2);
    EXPECT_TRUE(side->Find("Wide"));

    // The mount is still pending when its context goes away, so neither the callback nor a child
    // of the side object may appear later.
    UISystem::Mount<Plain>("side", {this, [] { ADD_FAILURE() << "its context is gone"; }});
    UISystem::UnmountContext("side");
    Step(2);
    EXPECT_EQ(side->ChildCount(), 0);
}

TEST_F(ScreensTest, MisuseIsReportedAndMountsNothing) {
    UISystem::Initialize(std::make_unique<MountByAddressUi>());
    EXPECT_EQ(Logged("UI module not found!"), 1);
    Spawn(R"({"components": {"UISystem": {}}})");
    // A refused mounter does not count as an initialization: there is no main context yet, and the
    // first StartModule below still succeeds.
    UISystem::Initialize(nullptr);
    EXPECT_EQ(Logged("Provided mounter does NOT exist!"), 1);
    EXPECT_FALSE(Mounted<Plain>());
    EXPECT_EQ(Logged("No context with id: \"main\""), 1);

    StartModule();
    StartModule();
    EXPECT_EQ(Logged("UI module already initialized!"), 1);
    EXPECT_FALSE(UISystem::MountContext("main", {}));
    EXPECT_EQ(Logged("Context already exists: \"main\""), 1);

    // One address has content without the needed components and the other has no content at all.
    // Each gives one fault, and neither leaves an entry in the context.
    Content::AddFile("UI/Plain/bare", "{}");
    UISystem::MountCustom<Plain>("bare");
    UISystem::MountCustom<Plain>("missing");
    Step(2);
    EXPECT_EQ(TakeFaults().size(), 2u);
    EXPECT_TRUE(UISystem::GetContext("main")->interfaces.empty());
}

TEST_F(ScreensTest, APopupIgnoresTheOppositeCallWhileItMoves) {
    StartModule();
    SamplePopup& popup = *Mounted<SamplePopup>();
    EXPECT_EQ(Shown(popup), "");

    popup.Open();
    // While the popup moves, a repeated Open and an opposite Close both have no effect. IsOpen
    // stays false and the foreground blocker stays up until the movement ends.
    popup.Open();
    popup.Close();
    EXPECT_EQ(Shown(popup), "BCF");
    EXPECT_FALSE(popup.IsOpen());
    StepSeconds(1);
    EXPECT_EQ(Shown(popup), "BC");
    EXPECT_EQ(popup.Object().Find("Content")->LocalScale(), Vec3{1});

    popup.Close();
    popup.Close();
    popup.Open();
    EXPECT_EQ(Shown(popup), "BCF");
    // IsOpen changes at the end of a movement, so a popup that is still closing counts as open.
    EXPECT_TRUE(popup.IsOpen());
    StepSeconds(1);
    EXPECT_EQ(Shown(popup), "");

    popup.Open();
    StepSeconds(1);
    EXPECT_TRUE(popup.IsOpen()) << "the second Close must not linger";
    // Seven calls to Open and Close leave three entries, one for each movement that really
    // started.
    EXPECT_THAT(popup.Model().calls, ElementsAre("bind", "unbind", "bind"));
}

TEST_F(ScreensTest, APopupCanReopenFromItsClosedCallback) {
    StartModule();
    SamplePopup& popup = *Mounted<SamplePopup>();
    popup.Open();
    StepSeconds(1);
    // The popup must have finished closing before it runs this callback. Otherwise Open would be
    // ignored as the opposite call.
    popup.OnClosed({&popup, &SamplePopup::Open});
    popup.Close();
    StepSeconds(2);
    EXPECT_EQ(Shown(popup), "BC");
    EXPECT_THAT(popup.Model().calls, ElementsAre("bind", "unbind", "bind"));
}

TEST_F(ScreensTest, OnlyPopupsMoveWhileTheGameStandsStill) {
    StartModule();
    SamplePopup& popup = *Mounted<SamplePopup>();
    SamplePanel& panel = *Mounted<SamplePanel>();
    // With the game clock stopped, the popup still finishes opening. The panel waits and finishes
    // once the scale is back at 1.
    Time::SetScale(0);
    popup.Open();
    panel.Open();
    StepSeconds(1);
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_FALSE(panel.IsOpen());
    Time::SetScale(1);
    StepSeconds(1);
    EXPECT_TRUE(panel.IsOpen());
}

}  // namespace
}  // namespace framework
