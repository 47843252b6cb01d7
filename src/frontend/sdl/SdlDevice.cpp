// Device services through SDL: preferred locales, window size, URLs, message boxes, mailto links.
#include "frontend/sdl/SdlDevice.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <fstream>

#include "frontend/sdl/LanguageNames.h"
#include "platform/Log.h"
#include "platform/Screen.h"

namespace pelumo {

SdlDevice::SdlDevice(std::string language) : language_(std::move(language)) {}

// A language given to the constructor wins. Otherwise the first preferred locale that
// LanguageOfLocale can name decides, and English remains when there is no list or no match: with
// "ja" first and "nl" second the result is "Japanese".
std::string SdlDevice::SystemLanguage() const {
    if (!language_.empty())
        return language_;
    std::string found = "English";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, and orders it by preference, so
        // the search stops at the first match.
        for (SDL_Locale* l = locales; l->language; ++l) {
            if (auto name = LanguageOfLocale(l->language)) {
                found = *name;
                break;
            }
        }
        // The list is one allocation that the caller frees; the name found is a string of its own
        // and outlives it.
        SDL_free(locales);
    }
    return found;
}

void SdlDevice::SetFullScreen(bool fullScreen) {
    if (!window_)
        return;
    // The desktop mode keeps the monitor's resolution instead of changing it; 0 goes back to a
    // window.
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warn(std::string("cannot switch to ") + (fullScreen ? "full screen" : "a window") +
                  ": " + SDL_GetError());
}

bool SdlDevice::PlaysByTouch() const {
    return SDL_GetNumTouchDevices() > 0;
}

bool SdlDevice::IsFullScreen() const {
    // SDL's desktop full-screen flag contains the bit tested here, so this also sees the mode that
    // SetFullScreen chooses.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

int SdlDevice::ScreenWidth() const {
    // Until there is a window the logical size is the answer. With one it is the size in real
    // pixels, which can exceed the window's nominal size on a high-density display.
    int w = kLogicalScreenWidth, h = kLogicalScreenHeight;
    if (window_)
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    return w;
}

int SdlDevice::ScreenHeight() const {
    int w = kLogicalScreenWidth, h = kLogicalScreenHeight;
    if (window_)
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    return h;
}

void SdlDevice::OpenUrl(const std::string& url) {
    Open(url);
}

// Both web addresses and the mail links of ComposeMail come through here. The address is recorded
// first, so it is kept even when nothing is opened or opening fails; with opening switched off the
// call still reports success.
bool SdlDevice::Open(const std::string& url) {
    lastUrl_ = url;
    if (!opensUrls_)
        return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        // A mail link carries its whole body, so only the first 80 characters go to the log.
        Log::Warn("cannot open " + url.substr(0, 80) + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlDevice::Alert(const std::string& title, const std::string& message,
                      const std::string& positive, const std::string& negative, Cautious cautious,
                      std::function<void(const std::string&)> answer) {
    // Return and Escape both choose the answer that keeps things as they are, so that a key
    // pressed in a hurry never drops a saved match or resigns one.
    const Uint32 keys =
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    const bool positiveCautious = cautious == Cautious::Positive;
    // Without asking, the cautious answer is passed on before Alert returns, just as a shown box
    // answers within the call.
    if (answersUnasked_) {
        const std::string& kept = positiveCautious ? positive : negative;
        Log::Info("the question '" + message + "' is answered '" + kept + "' unasked");
        if (answer)
            answer(kept);
        return;
    }
    // The ids, not the places in the array, tell the answers apart: 0 is negative and 1 is
    // positive, which the code after the box relies on.
    const SDL_MessageBoxButtonData buttons[] = {
        {positiveCautious ? 0u : keys, 0, negative.c_str()},
        {positiveCautious ? keys : 0u, 1, positive.c_str()},
    };
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = window_;
    data.title = title.c_str();
    data.message = message.c_str();
    data.numbuttons = 2;
    data.buttons = buttons;
    int pressed = 0;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        // No way to ask: take the cautious answer, as closing the box would.
        Log::Warn(std::string("cannot show the question '") + message + "': " + SDL_GetError());
        pressed = positiveCautious ? 1 : 0;
    }
    // Closing the box without a button counts as the cautious answer.
    if (pressed != 0 && pressed != 1)
        pressed = positiveCautious ? 1 : 0;
    // The callback gets the button's text rather than its id, so a caller compares it with the
    // texts it passed in.
    if (answer)
        answer(pressed == 1 ? positive : negative);
}

// Works byte by byte: letters, digits and "-_.~" stay, and every other byte becomes a percent sign
// and two hex digits. "a b" gives "a%20b", and a UTF-8 "é" gives "%C3%A9".
std::string UrlEncode(const std::string& text) {
    std::string out;
    // The bytes must be unsigned: a negative char would be widened to a large number and print
    // more than two hex digits.
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

bool SdlDevice::ComposeMail(const std::string& to, const std::string& subject,
                            const std::string& body, const std::string& attachment) {
    // Mail links cannot carry files: the body names the file so the player can attach it.
    std::string fullBody = body;
    if (!attachment.empty())
        fullBody += "\n\nPlease attach this file: " + attachment;
    // Encoding keeps an "&" or a line break in the subject or body from ending its field. Success
    // means that the link was handed over, not that a mail was sent.
    return Open("mailto:" + to + "?subject=" + UrlEncode(subject) + "&body=" + UrlEncode(fullBody));
}

std::string SdlDevice::DataFolder() const {
    // The folder is asked for once, even when SDL has none to give; the member then stays as it
    // was and later calls return it without asking again.
    if (!dataFolderKnown_) {
        dataFolderKnown_ = true;
        if (char* folder = SDL_GetPrefPath("pelumo", "pelumo")) {
            dataFolder_ = folder;
            SDL_free(folder);
        }
    }
    return dataFolder_;
}

bool SdlDevice::WriteTextFile(const std::string& path, const std::string& text) {
    // Written beside and then renamed over the old file, so that it is never found half written.
    const std::string part = path + ".part";
    {
        // The inner block closes the file before the rename. Binary mode writes the text's line
        // ends unchanged.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        // A stream that failed to open or to write stays failed, so this one check after the flush
        // covers all three steps.
        if (!out.flush()) {
            Log::Warn("cannot write " + path);
            std::remove(part.c_str());
            return false;
        }
    }
    // The part file lies in the same folder as its target, so the rename stays within one file
    // system; when it fails, the old file is left as it was and the part file is removed.
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        Log::Warn("cannot write " + path);
        std::remove(part.c_str());
        return false;
    }
    return true;
}

std::string SdlDevice::LocalDateTime() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The result is 19 characters long, such as "2024-03-09 08:05:00", with each field padded by
    // zeros, so these texts sort by time.
    size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, n);
}

bool SdlDevice::Screenshot(const std::string& path) {
    // The picture is taken by the function held here; while none is set, the call fails with a
    // warning.
    if (!screenshot_) {
        Log::Warn("cannot take a screenshot to " + path + ": no window");
        return false;
    }
    return screenshot_(path);
}

}  // namespace pelumo
