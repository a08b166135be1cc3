/*
 * Takes a view between open and closed, binding it before its content shows and hiding the content
 * before it is unbound.
 */
#include "framework/ui/ui_view.h"

namespace framework {

void UiView<>::Describe(Type<UiView>& type) {
    type.Field("contentRoot", &UiView::contentRoot);
}

void UiView<>::Initialize() {
    ShowContent(false);
}

void UiView<>::Open() {
    if (Opened()) return;
    SetOpened(true);
    Bind();
    ShowContent(true);
}

void UiView<>::Close() {
    if (!Opened()) return;
    SetOpened(false);
    ShowContent(false);
    Unbind();
}

// Leaves the open state as it is, so callbacks waiting for the close do not run here.
void UiView<>::Dispose() {
    Unbind();
}

void UiView<>::OnOpened(Action callback) {
    if (Opened()) {
        callback();
    } else {
        OpenedEvent.Once(std::move(callback));
    }
}

void UiView<>::OnClosed(Action callback) {
    if (Opened()) {
        ClosedEvent.Once(std::move(callback));
    } else {
        callback();
    }
}

void UiView<>::SetOpened(bool opened) {
    if (_isOpen == opened) return;
    // Stored before the event is raised, so a callback that asks `Opened` sees the new state.
    _isOpen = opened;
    (opened ? OpenedEvent : ClosedEvent).Raise();
}

void UiView<>::ShowContent(bool shown) {
    if (contentRoot) contentRoot->SetActive(shown);
}

}  // namespace framework
