// The headless device's recorded requests.
#include "frontend/headless/HeadlessDevice.h"

namespace pelumo {

// Stores what the game asks of its device in public fields, and lets a test play the user. An
// alert keeps its texts and its callback until AnswerAlert calls that callback with a button's
// text; a newer alert replaces an unanswered one. Mails and screenshots succeed or fail by a
// switch the test sets, and a refused request leaves no record.
void HeadlessDevice::Alert(const std::string& title, const std::string& message,
                           const std::string& positive, const std::string& negative,
                           Cautious cautious, std::function<void(const std::string&)> answer) {
    ++alertsShown;
    alertCautious = cautious;
    alertTitle = title;
    alertMessage = message;
    alertPositive = positive;
    alertNegative = negative;
    alertAnswer = std::move(answer);
}

bool HeadlessDevice::AnswerAlert(const std::string& button) {
    if (!alertAnswer)
        return false;
    // One answer per alert, as a native box closes when a button is pressed.
    auto answer = std::move(alertAnswer);
    // Cleared before the call, because the answer may itself open an alert, whose new callback
    // must not be wiped.
    alertAnswer = nullptr;
    answer(button);
    return true;
}

bool HeadlessDevice::ComposeMail(const std::string& to, const std::string& subject,
                                 const std::string& body, const std::string& attachment) {
    if (!mailOpens)
        return false;
    mails.push_back({to, subject, body, attachment});
    return true;
}

bool HeadlessDevice::Screenshot(const std::string& path) {
    if (!screenshotsWork)
        return false;
    screenshots.push_back(path);
    files[path] = "(picture)";
    return true;
}

bool HeadlessDevice::WriteTextFile(const std::string& path, const std::string& text) {
    files[path] = text;
    return true;
}

}  // namespace pelumo
