/*
 * Turns the calls of three analytics services into JSON lines of one shared file. Each service
 * builds the members of its event and hands them to its Sink, which puts time, service and event
 * name in front and appends the line to the log. The services share one RotatingLog, and with it
 * one size limit and one state of failure.
 */
#include "platform/analytics/file_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/calendar.h"
#include "engine/core/per_world.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/rotating_log.h"

namespace platform {
namespace {

using engine::EnumName;
using Json = nlohmann::ordered_json;

// 1,048,576 bytes. The log keeps one older file beside the current one, so the two together
// normally stay within twice that.
constexpr std::uintmax_t MaxFileBytes = 1 << 20;
/// Left free for the save, which beside itself needs room for its log, the log's index, a draft and a backup.
constexpr std::uintmax_t SaveReserveBytes = 1 << 20;

/// One service's way into the shared file.
struct Sink {
    std::shared_ptr<RotatingLog> log;
    // A view and not a copy, so it must point to text that outlives the sink. The services pass
    // string literals.
    std::string_view service;

    void Write(std::string_view event, const Json& members = Json::object()) const {
        // The ordered JSON type keeps members in the order of insertion, which puts these three
        // first.
        Json line = {{"time", engine::Calendar::UtcNow().ToString()}, {"service", service}, {"event", event}};
        // A member with the same name as one above would replace its value, so events must not use
        // "time", "service" or "event" for their own.
        line.update(members);
        // The indent of -1 puts everything on one line, and line breaks inside strings are
        // escaped, so an event cannot spread over two lines. Invalid UTF-8 is replaced, where the
        // default handler would throw.
        log->Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
};

class FileProductAnalytics : public ProductAnalytics {
public:
    explicit FileProductAnalytics(std::shared_ptr<RotatingLog> log) : _sink{std::move(log), "product"} {}

    // Leaves a mark in the log and prepares nothing: the sink is ready from construction, so
    // earlier events are written too.
    void Initialize() override { _sink.Write("initialize"); }

    void ProgressionEvent(Progression status, std::string_view first, std::string_view second,
                          std::optional<int> score) override {
        Json members = {{"status", EnumName(status)}, {"first", first}, {"second", second}};
        if (score) members["score"] = *score;
        _sink.Write("progression", members);
    }

    void ResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override {
        // The list of name and value pairs becomes a JSON object. The amount is written as given,
        // and its direction is told by the flow alone.
        _sink.Write("resource", {{"flow", EnumName(flow)},
                                 {"currency", currency},
                                 {"amount", amount},
                                 {"itemType", itemType},
                                 {"itemId", itemId}});
    }

    void DesignEvent(std::string_view eventId, std::optional<float> value) override {
        Json members = {{"id", eventId}};
        // An absent value leaves the member out, so a reader can tell it from 0.
        if (value) members["value"] = *value;
        _sink.Write("design", members);
    }

    void AdEvent(AdAction action, AdKind kind, std::string_view sdkName, std::string_view placement) override {
        _sink.Write(
            "ad", {{"action", EnumName(action)}, {"type", EnumName(kind)}, {"sdk", sdkName}, {"placement", placement}});
    }

    void ErrorEvent(Severity severity, std::string_view message) override {
        _sink.Write("error", {{"severity", EnumName(severity)}, {"message", message}});
    }

private:
    Sink _sink;
};

class FileEventAnalytics : public EventAnalytics {
public:
    explicit FileEventAnalytics(std::shared_ptr<RotatingLog> log) : _sink{std::move(log), "events"} {}

    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        // Starts as an object so that an event without parameters writes {} and not null.
        Json values = Json::object();
        for (const Parameter& parameter : parameters) {
            // The visit stores each value under its own type, so numbers stay unquoted. If a name
            // occurs twice, the later value wins.
            std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
        }
        // Nested under one member, so a parameter called "time" cannot replace the time of the
        // line.
        _sink.Write(name, {{"parameters", values}});
    }

private:
    Sink _sink;
};

class FileAttribution : public Attribution {
public:
    explicit FileAttribution(std::shared_ptr<RotatingLog> log) : _sink{std::move(log), "attribution"} {}

    void TrackAdRevenue(const AdRevenue& record) override {
        _sink.Write("ad_revenue", {{"source", record.source},
                                   {"revenue", record.revenue},
                                   {"currency", record.currency},
                                   {"network", record.network},
                                   {"adUnit", record.adUnit},
                                   {"placement", record.placement}});
    }

private:
    Sink _sink;
};

}  // namespace

void ProvideFileAnalytics(const std::string& path) {
    // Each service holds a share of this log, which lives until the last of them is gone. Separate
    // logs on the same path would each warn about the same failure.
    const auto log = std::make_shared<RotatingLog>(path, MaxFileBytes, SaveReserveBytes);
    engine::Provide<ProductAnalytics>(std::make_unique<FileProductAnalytics>(log));
    engine::Provide<EventAnalytics>(std::make_unique<FileEventAnalytics>(log));
    engine::Provide<Attribution>(std::make_unique<FileAttribution>(log));
}

}  // namespace platform
