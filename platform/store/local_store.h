#pragma once

#include "platform/store/store.h"

namespace platform {

class StoreDialog;

/// A store in which no money changes hands: confirming its dialog is the whole purchase.
class LocalStore : public Store, public engine::Entity {
public:
    void Purchase(const Product& product, engine::Callback<PurchaseResult> done) override;
    /// From `settings/store`.
    std::string PageAddress() const override;

private:
    engine::Ref<StoreDialog> _dialog;
};

/// Asks for stars and sends them nowhere.
class LocalReviewFlow : public ReviewFlow, public engine::Entity {
public:
    void RequestReviewInfo(engine::Callback<std::optional<ReviewInfo>> done) override;
    void Launch(std::optional<ReviewInfo> info, engine::Callback<ReviewResult> done) override;

private:
    engine::Ref<StoreDialog> _dialog;
};

}  // namespace platform
