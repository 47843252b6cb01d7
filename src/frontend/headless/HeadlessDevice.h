// A device without a screen: a fixed language and screen size, links and alerts recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Screen.h"

namespace pelumo {

// The headless device.
class HeadlessDevice final : public Device {
  public:
    std::string SystemLanguage() const override { return language; }
    std::string LanguageOverride() const override { return languageOverride; }
    void SetFullScreen(bool on) override { fullScreen = on; }
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { ++quits; }
    void Alert(const std::string& title, const std::string& message, const std::string& positive,
               const std::string& negative, Cautious cautious,
               std::function<void(const std::string&)> answer) override;
    void ComposeMail(const std::string& to, const std::string& subject, const std::string& body,
                     const std::string& attachment) override;
    bool Screenshot(const std::string&) override { return false; }

    // Answers the open alert as a player pressing the button with that text would; false when
    // no alert waits for an answer.
    bool AnswerAlert(const std::string& button);

    std::string language = "English";
    std::string languageOverride;
    bool fullScreen = false;
    int width = kLogicalScreenWidth, height = kLogicalScreenHeight;
    // How often the game asked to quit.
    int quits = 0;
    std::vector<std::string> openedUrls;
    // The last alert's texts and buttons and where its answer goes; the count of alerts shown.
    std::string alertTitle, alertMessage, alertPositive, alertNegative;
    Cautious alertCautious = Cautious::Negative;
    int alertsShown = 0;
    std::function<void(const std::string&)> alertAnswer;
    std::vector<std::string> mails;
};

}  // namespace pelumo
