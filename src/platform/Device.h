// The device services: language, screen, links, quitting, alerts, mail, screenshots, the
// folder of the game's own files and the local time.
#pragma once

#include <functional>
#include <string>

namespace pelumo {

// What the game asks of the phone, tablet or desktop it runs on.
class Device {
  public:
    virtual ~Device() = default;
    // Returns the system language as an English name ("Dutch", "German", "Italian", ...).
    virtual std::string SystemLanguage() const = 0;
    // Returns the language the player named when starting the game (an English name), or "".
    virtual std::string LanguageOverride() const { return ""; }
    // Switches between full screen (true) and a window (false).
    virtual void SetFullScreen(bool /*fullScreen*/) {}
    // Returns whether the game fills the screen now.
    virtual bool IsFullScreen() const { return false; }
    // Returns whether the player plays by touching the screen rather than with a mouse: texts
    // then say "touch" where they would say "click".
    virtual bool PlaysByTouch() const { return false; }
    // Returns the screen width in pixels.
    virtual int ScreenWidth() const = 0;
    // Returns the screen height in pixels.
    virtual int ScreenHeight() const = 0;
    // Opens a web address in the browser.
    virtual void OpenUrl(const std::string& url) = 0;
    // Ends the program after the current frame.
    virtual void Quit() = 0;
    // Which button of an alert keeps things as they are: the one that Return, Escape and closing
    // the alert choose.
    enum class Cautious { Positive, Negative };
    // Shows a two-button alert; `answer` gets the pressed button's text.
    virtual void Alert(const std::string& title, const std::string& message,
                       const std::string& positive, const std::string& negative, Cautious cautious,
                       std::function<void(const std::string&)> answer) = 0;
    // Opens the mail program with a new mail, naming the file to attach (empty: none); returns
    // whether a mail program opened.
    virtual bool ComposeMail(const std::string& to, const std::string& subject,
                             const std::string& body, const std::string& attachment) = 0;
    // Writes the screen as a PNG file, replacing an older one; false when it cannot.
    virtual bool Screenshot(const std::string& path) = 0;
    // Returns the folder where the game keeps its settings and the issue report's files, ending
    // with a separator ("" when there is none).
    virtual std::string DataFolder() const = 0;
    // Writes a text file, replacing an older one whole; false when it cannot.
    virtual bool WriteTextFile(const std::string& path, const std::string& text) = 0;
    // Returns the local date and time as the device writes them.
    virtual std::string LocalDateTime() const = 0;
};

}  // namespace pelumo
