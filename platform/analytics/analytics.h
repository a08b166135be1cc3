/*
 * Separates the reporting of events from the place where they end up. Three abstract classes take
 * events of different shape: fixed kinds, free names with parameters, and ad revenue. Most text
 * arrives as string_view, so an implementation that keeps it beyond the call must copy it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/enum.h"

namespace platform {

/// Takes events of fixed kinds: progression, resources, design, ads and errors.
class ProductAnalytics {
public:
    // The file implementation writes the names of these values into its lines, so renaming one
    // changes the output.
    ENGINE_MEMBER_ENUM(Progression, Start, Complete, Fail);
    ENGINE_MEMBER_ENUM(Flow, Source, Sink);
    ENGINE_MEMBER_ENUM(AdAction, Clicked, Show);
    ENGINE_MEMBER_ENUM(AdKind, RewardedVideo, Interstitial, Banner);
    ENGINE_MEMBER_ENUM(Severity, Debug, Info, Warning, Error, Critical);

    virtual ~ProductAnalytics() = default;

    /// Events sent before this are taken all the same.
    virtual void Initialize() = 0;
    // No score differs from a score of 0: the file implementation leaves out the first and writes
    // the second.
    virtual void ProgressionEvent(Progression status, std::string_view first, std::string_view second,
                                  std::optional<int> score) = 0;
    virtual void ResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                               std::string_view itemId) = 0;
    virtual void DesignEvent(std::string_view eventId, std::optional<float> value) = 0;
    virtual void AdEvent(AdAction action, AdKind kind, std::string_view sdkName, std::string_view placement) = 0;
    virtual void ErrorEvent(Severity severity, std::string_view message) = 0;
};

/// Takes named events with typed parameters.
class EventAnalytics {
public:
    // The value holds exactly one of the three types, and the type survives into the output: the
    // integer 3 and the text "3" stay distinct.
    struct Parameter {
        std::string name;
        std::variant<int, double, std::string> value;
    };

    virtual ~EventAnalytics() = default;

    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
};

/// Learns what the ads earn.
class Attribution {
public:
    // The amount means nothing without its currency, so the two travel together.
    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string adUnit;
        std::string placement;
    };

    virtual ~Attribution() = default;

    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace platform
