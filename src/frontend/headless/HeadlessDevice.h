// A device without a screen: a fixed language and screen size, links and alerts recorded.
#pragma once

#include <string>
#include <vector>

#include "platform/Device.h"

namespace pelumo {

// The headless device.
class HeadlessDevice final : public Device {
  public:
    std::string SystemLanguage() const override { return language; }
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { quitRequested = true; }
    void Alert(const std::string& title, const std::string& message, const std::string& positive,
               const std::string& negative,
               std::function<void(const std::string&)> answer) override;
    void ComposeMail(const std::string& to, const std::string& subject, const std::string& body,
                     const std::string& attachment) override;
    bool Screenshot(const std::string&) override { return false; }

    std::string language = "English";
    int width = 1136, height = 640;
    bool quitRequested = false;
    std::vector<std::string> openedUrls;
    // The last alert's buttons and where its answer goes.
    std::string alertPositive, alertNegative;
    std::function<void(const std::string&)> alertAnswer;
    std::vector<std::string> mails;
};

}  // namespace pelumo
