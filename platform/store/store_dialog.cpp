/*
 * Runs a yes-or-no dialog made from a template. Open stores the callback, and the Confirm and
 * Cancel actions lead to Answer, which removes the dialog before passing the answer on. RatingStar
 * lights a row of sibling stars.
 */
#include "platform/store/store_dialog.h"

#include "engine/assets/describe.h"
#include "engine/ui/text/text.h"

namespace platform {

using namespace engine;

void StoreDialog::Describe(Type<StoreDialog>& type) {
    type.Field("subject", &StoreDialog::subject)
        .Action("Confirm", &StoreDialog::Confirm)
        .Action("Cancel", &StoreDialog::Cancel);
}

Ref<StoreDialog> StoreDialog::Open(std::string_view address, Callback<bool> answered) {
    const Ref<StoreDialog> dialog = Template<StoreDialog>(address).Instantiate();
    dialog->_answered = std::move(answered);
    return dialog;
}

void StoreDialog::SetSubject(const std::string& text) {
    subject->SetText(text);
}

void StoreDialog::Answer(bool confirmed) {
    Object().SetActive(false);
    Object().Destroy();
    // Empties the member first, so the dialog no longer holds the callback while it runs.
    std::exchange(_answered, {})(confirmed);
}

void RatingStar::Describe(Type<RatingStar>& type) {
    type.Required("lit", &RatingStar::lit).Action("Pick", &RatingStar::Pick);
}

void RatingStar::Pick() {
    // Visits the whole row, so a lower pick also darkens stars: picking index 1 after index 3
    // leaves 0 and 1 lit.
    for (const Ref<RatingStar>& star : Object().Parent()->GetAllInChildren<RatingStar>()) {
        star->lit->SetActive(star->Object().SiblingIndex() <= Object().SiblingIndex());
    }
}

}  // namespace platform
