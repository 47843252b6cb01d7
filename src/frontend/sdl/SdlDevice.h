// The device services of a desktop or phone reached through SDL: language, screen, links,
// quitting, alerts, mail and screenshots.
#pragma once

#include <functional>
#include <string>

#include "platform/Device.h"

struct SDL_Window;

namespace pelumo {

// The real device behind the game's window.
class SdlDevice final : public Device {
  public:
    // Writes the current picture of the window to a PNG file; false when it cannot.
    using ScreenshotWriter = std::function<bool(const std::string& path)>;

    // Makes the device; `language` (an English name) overrides the system's when not empty.
    explicit SdlDevice(std::string language = "");

    // Sets the window whose size, alerts and screenshots the device reports.
    void SetWindow(SDL_Window* window) { window_ = window; }
    // Sets how screenshots are taken (the renderer draws the frame and reads it back).
    void SetScreenshotWriter(ScreenshotWriter writer) { screenshot_ = std::move(writer); }
    // Returns whether the game asked to quit.
    bool QuitRequested() const { return quit_; }
    // Returns the last address opened or mail composed (for tests and the log).
    const std::string& LastUrl() const { return lastUrl_; }
    // Opens addresses for real (true) or only records them (false, for tests).
    void SetOpensUrls(bool opens) { opensUrls_ = opens; }
    // Answers every question at once with its cautious answer, without showing it (true: nobody
    // sits at the window, as under --autoplay; a shown question would stop the game's frames).
    void SetAnswersUnasked(bool unasked) { answersUnasked_ = unasked; }

    std::string SystemLanguage() const override;
    std::string LanguageOverride() const override { return language_; }
    void SetFullScreen(bool fullScreen) override;
    bool IsFullScreen() const override;
    // A device with a touch screen plays by touch.
    bool PlaysByTouch() const override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    void OpenUrl(const std::string& url) override;
    void Quit() override { quit_ = true; }
    void Alert(const std::string& title, const std::string& message, const std::string& positive,
               const std::string& negative, Cautious cautious,
               std::function<void(const std::string&)> answer) override;
    bool ComposeMail(const std::string& to, const std::string& subject, const std::string& body,
                     const std::string& attachment) override;
    bool Screenshot(const std::string& path) override;
    std::string DataFolder() const override;
    bool WriteTextFile(const std::string& path, const std::string& text) override;
    std::string LocalDateTime() const override;

  private:
    // Opens an address (or records it only); returns whether the system took it.
    bool Open(const std::string& url);

    std::string language_;
    SDL_Window* window_ = nullptr;
    ScreenshotWriter screenshot_;
    std::string lastUrl_;
    bool quit_ = false;
    bool opensUrls_ = true;
    bool answersUnasked_ = false;
    // The folder of the game's own files, asked of SDL once.
    mutable std::string dataFolder_;
    mutable bool dataFolderKnown_ = false;
};

// Returns `text` with every byte outside the unreserved set written as %XX, for mail addresses.
std::string UrlEncode(const std::string& text);

}  // namespace pelumo
