/*
 * Forwards each call to the wrapped service first and then traces it with the current frame, so a
 * call that throws in the service leaves no line.
 */
#include "TracingAnalytics.h"

#include "platform/JsonText.h"

namespace zorvath::autoplay {

void TracingAnalytics::start(const std::string& applicationKey, const std::string& version)
{
    service_.start(applicationKey, version);
    // Only the version is traced; the application key goes to the service alone.
    trace_.write(TraceLine(frame_(), "analyticsStart").text("version", version));
}

void TracingAnalytics::logEvent(const std::string& name, const platform::AnalyticsParameters& parameters)
{
    service_.logEvent(name, parameters);
    std::string object = "{";
    for (const auto& [key, value] : parameters) {
        // A size above 1 means something follows the opening brace; without parameters the result
        // is {}.
        if (object.size() > 1)
            object += ',';
        object += platform::jsonString(key) + ':';
        // Anything but a string is read as a double; another type in the variant would make
        // std::get throw.
        if (const auto* text = std::get_if<std::string>(&value))
            object += platform::jsonString(*text);
        else
            object += platform::jsonNumber(std::get<double>(value));
    }
    object += '}';
    trace_.write(TraceLine(frame_(), "analytics").text("event", name).json("parameters", object));
}

void TracingAnalytics::logError(const std::string& id, const std::string& message)
{
    service_.logError(id, message);
    trace_.write(TraceLine(frame_(), "analyticsError").text("id", id).text("message", message));
}

} // namespace zorvath::autoplay
