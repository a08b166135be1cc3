#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"

namespace platform {

/// What the player asks the store for.
struct Product {
    std::string id;
    std::string title;  ///< Shown in the store's dialog.
};

enum class PurchaseResult { Purchased, Cancelled, Failed };

/// The device's store.
class Store {
public:
    virtual ~Store() = default;

    /// Lets the player confirm or cancel. `done` runs once, after the call has returned; a request made while another
    /// is open fails.
    virtual void Purchase(const Product& product, engine::Callback<PurchaseResult> done) = 0;
    /// The web address of this game's page; empty when it has none.
    virtual std::string PageAddress() const = 0;
};

/// The store's permission to launch one review.
struct ReviewInfo {
    std::string token;
};

enum class ReviewResult { Success, Dismissed, Error };

/// The store's in-app review. Every `done` runs once, after the call has returned.
class ReviewFlow {
public:
    virtual ~ReviewFlow() = default;

    /// `done` gets nothing on an error.
    virtual void RequestReviewInfo(engine::Callback<std::optional<ReviewInfo>> done) = 0;
    /// Launching without information is an error.
    virtual void Launch(std::optional<ReviewInfo> info, engine::Callback<ReviewResult> done) = 0;
};

/// Hands a web address to the device's browser.
class Browser {
public:
    virtual ~Browser() = default;

    virtual void OpenAddress(const std::string& address) = 0;
};

}  // namespace platform
