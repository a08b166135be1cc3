/*
 * Keeps one-time callbacks for controllers that show their own content, and resolves the view for
 * those that forward to one.
 */
#include "framework/ui/ui_controller.h"

#include <stdexcept>

namespace framework {

void UiController<>::Describe(Type<UiController>& type) {
    type.Action("Open", &UiController::Open).Action("Close", &UiController::Close);
}

void UiController<>::OnOpened(Action callback) {
    OpenedEvent.Once(std::move(callback));
}

void UiController<>::OnClosed(Action callback) {
    ClosedEvent.Once(std::move(callback));
}

// A null from `Find` and a component that is no `UiView<>` both end in the throw.
UiView<>& UiController<>::Follow(const RefBase& view) const {
    auto* found = dynamic_cast<UiView<>*>(view.GetHandle().Find());
    if (!found) throw std::logic_error(Path() + " has no view");
    return *found;
}

}  // namespace framework
