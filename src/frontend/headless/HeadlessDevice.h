// A device without a screen: a fixed language, screen size and clock; links, alerts, mails,
// screenshots and files recorded.
#pragma once

#include <functional>
#include <map>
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
    bool IsFullScreen() const override { return fullScreen; }
    bool PlaysByTouch() const override { return touch; }
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { ++quits; }
    void Alert(const std::string& title, const std::string& message, const std::string& positive,
               const std::string& negative, Cautious cautious,
               std::function<void(const std::string&)> answer) override;
    bool ComposeMail(const std::string& to, const std::string& subject, const std::string& body,
                     const std::string& attachment) override;
    bool Screenshot(const std::string& path) override;
    std::string DataFolder() const override { return dataFolder; }
    bool WriteTextFile(const std::string& path, const std::string& text) override;
    std::string LocalDateTime() const override { return dateTime; }

    // A mail the game asked the mail program to open.
    struct Mail {
        std::string to, subject, body, attachment;
    };

    // Answers the open alert as a player pressing the button with that text would; false when
    // no alert waits for an answer.
    bool AnswerAlert(const std::string& button);

    std::string language = "English";
    std::string languageOverride;
    bool fullScreen = false;
    // Whether the device plays by touch (a phone) rather than with a mouse.
    bool touch = false;
    int width = kLogicalScreenWidth, height = kLogicalScreenHeight;
    // How often the game asked to quit.
    int quits = 0;
    std::vector<std::string> openedUrls;
    // The last alert's texts and buttons and where its answer goes; the count of alerts shown.
    std::string alertTitle, alertMessage, alertPositive, alertNegative;
    Cautious alertCautious = Cautious::Negative;
    int alertsShown = 0;
    std::function<void(const std::string&)> alertAnswer;
    std::vector<Mail> mails;
    // Whether a mail program opens.
    bool mailOpens = true;
    // Whether the screen can be read.
    bool screenshotsWork = true;
    std::vector<std::string> screenshots;
    // The files written, by path.
    std::map<std::string, std::string> files;
    std::string dataFolder = "/data/pelumo/";
    std::string dateTime = "2026-05-04 13:14";
};

}  // namespace pelumo
