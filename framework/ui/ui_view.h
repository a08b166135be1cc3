#pragma once

#include "framework/prelude.h"

namespace framework {

template <class TController = void>
class UiView;

/// The part of a screen that shows it. It is bound to its model and its buttons only while it is open.
template <>
class UiView<void> : public Component {
public:
    static void Describe(Type<UiView>& type);

    /// Hides the content. Harmless to repeat.
    virtual void Initialize();
    virtual void Open();
    virtual void Close();
    virtual void Dispose();

    bool Opened() const { return _isOpen; }
    /// Calls back once: at once if the view is already in that state, else when it next gets there.
    void OnOpened(Action callback);
    void OnClosed(Action callback);

protected:
    virtual void Bind() = 0;
    /// Must be harmless when the view is not bound.
    virtual void Unbind() = 0;

    /// A change runs the waiting callbacks.
    void SetOpened(bool opened);
    void ShowContent(bool shown);

    Ref<SceneObject> contentRoot;  ///< What opening shows and closing hides. A view that is always seen has none.

private:
    Event<> OpenedEvent;
    Event<> ClosedEvent;
    bool _isOpen = false;
};

/// Adds the link back to the controller to the view class `TView`. `TController` may be only declared.
template <class TController, class TView>
class LinkedView : public TView {
public:
    using TView::TView;

    static void Describe(Type<LinkedView>& type) {
        type.template Base<TView>().Field("controller", &LinkedView::controller);
    }

    /// Unless content names another, the one on this object or its nearest ancestor.
    TController& Controller() const {
        if (!controller) controller = this->Object().template GetInParents<TController>();
        return *controller;
    }
    /// The controller's model.
    auto& Model() const { return Controller().Model(); }

private:
    mutable Ref<TController> controller;
};

/// A view that opens and closes at once. A subclass with fields starts its `Describe` with `type.Base<UiView>()`.
template <class TController>
class UiView : public LinkedView<TController, UiView<>> {};

}  // namespace framework
