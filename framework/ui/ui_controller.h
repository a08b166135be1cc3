#pragma once

#include "framework/ui/ui_view.h"

namespace framework {

/// The controller of a screen, panel, popup or HUD element: what the rest of the game holds and calls.
///
///     class ShopView;
///     class ShopController : public framework::UiController<ShopView, ShopModel> {};
///     class ShopView : public PopupView<ShopController> { ... };
///
/// Inside a subclass the plain name `UiController` means its base, as in `UiController::Open()`.
template <class TView = void, class TModel = void>
class UiController;

/// Any controller, and the base of one that has no view and shows its content itself.
template <>
class UiController<void, void> : public Component {
public:
    /// Makes "Open" and "Close" bindable.
    static void Describe(Type<UiController>& type);

    /// Runs when the screen is mounted, and its owner may run it again.
    virtual void Initialize() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    /// Runs when the screen is unmounted.
    virtual void Dispose() = 0;

    /// Calls back once, at the next `RaiseOpened` or `RaiseClosed`.
    virtual void OnOpened(Action callback);
    virtual void OnClosed(Action callback);

protected:
    void RaiseOpened() { OpenedEvent.Raise(); }
    void RaiseClosed() { ClosedEvent.Raise(); }
    /// Follows a reference to a view whose type may be only declared here.
    UiView<>& Follow(const RefBase& view) const;

    Event<> OpenedEvent;
    Event<> ClosedEvent;
};

/// A controller that passes everything on to its view, which is on the same object unless content names another.
template <class TView>
class UiController<TView, void> : public UiController<> {
public:
    static void Describe(Type<UiController>& type) {
        type.template Base<UiController<>>().Field("view", &UiController::view, ".");
    }

    void Initialize() override { Follow(view).Initialize(); }
    void Open() override { Follow(view).Open(); }
    void Close() override { Follow(view).Close(); }
    void Dispose() override { Follow(view).Dispose(); }
    void OnOpened(Action callback) override { Follow(view).OnOpened(std::move(callback)); }
    void OnClosed(Action callback) override { Follow(view).OnClosed(std::move(callback)); }

    bool IsOpen() const { return Follow(view).Opened(); }
    TView& View() const { return *view; }

private:
    Ref<TView> view;
};

/// A controller with a view, and a model that lives as long as it does.
template <class TView, class TModel>
class UiController : public UiController<TView, void> {
public:
    TModel& Model() { return _model; }
    const TModel& Model() const { return _model; }

private:
    TModel _model{};
};

}  // namespace framework
