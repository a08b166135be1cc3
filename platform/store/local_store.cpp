/*
 * Plays the store and the review flow by asking the player. Purchase and Launch each open a
 * StoreDialog, whose yes or no becomes the result that PostResult delivers to `done`. Each class
 * keeps its dialog in _dialog and fails a request while that one is open.
 */
#include "platform/store/local_store.h"

#include "engine/assets/describe.h"
#include "platform/completions.h"
#include "platform/store/store_dialog.h"

namespace platform {

using namespace engine;

namespace {

struct StoreSettings {
    static void Describe(Type<StoreSettings>& type) { type.Required("pageAddress", &StoreSettings::pageAddress); }

    std::string pageAddress;
};

}  // namespace

void LocalStore::Purchase(const Product& product, Callback<PurchaseResult> done) {
    // Nothing here resets _dialog, so the check relies on the Ref testing false once the dialog is
    // destroyed.
    if (_dialog) return PostResult(this, std::move(done), PurchaseResult::Failed);
    const auto answered = [this, done](bool confirmed) {
        PostResult(this, done, confirmed ? PurchaseResult::Purchased : PurchaseResult::Cancelled);
    };
    _dialog = StoreDialog::Open("platform/purchase_dialog", {this, answered});
    _dialog->SetSubject(product.title);
}

std::string LocalStore::PageAddress() const {
    return LoadAsset<StoreSettings>("settings/store")->pageAddress;
}

void LocalReviewFlow::RequestReviewInfo(Callback<std::optional<ReviewInfo>> done) {
    // Grants each request without asking. The token stays empty, as Launch checks only that an
    // info is given.
    PostResult(this, std::move(done), ReviewInfo{});
}

void LocalReviewFlow::Launch(std::optional<ReviewInfo> info, Callback<ReviewResult> done) {
    if (!info || _dialog) return PostResult(this, std::move(done), ReviewResult::Error);
    const auto answered = [this, done](bool confirmed) {
        PostResult(this, done, confirmed ? ReviewResult::Success : ReviewResult::Dismissed);
    };
    _dialog = StoreDialog::Open("platform/review_dialog", {this, answered});
}

}  // namespace platform
