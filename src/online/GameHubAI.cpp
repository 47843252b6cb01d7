// The hub's way back to the title menu, and its issue mail: the screen's picture and the report
// kept in the game's folder, and the mail program opened with the report.
#include "online/GameHubAI.h"

#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/DialogTitleAI.h"
#include "ui/MessageAI.h"

namespace pelumo {

namespace {
// Replaces every "{name}" in a text.
std::string Filled(std::string text, const std::string& name, const std::string& value) {
    const std::string mark = "{" + name + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), value);
        at += value.size();
    }
    return text;
}
}  // namespace

void GameHubAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
}

void GameHubAI::BackToMenu() {
    auto* game = GetScene().FindObjectOfType<GameAI>();
    if (!game || !game->DialogTitle)
        return;
    game->DialogTitle->Show();
    game->PlaySound("Theme");
}

void GameHubAI::SendIssueMail(const std::string& text) {
    MailIssue(text);
}

Routine GameHubAI::MailIssue(std::string text) {
    // The picture is taken of a whole frame, drawn after the report was asked for.
    co_await NextFrame();
    Device& device = GetEngine().GetDevice();
    const std::string folder = device.DataFolder();
    const std::string picture = folder + "myImage.png";
    const std::string report = folder + "myIssue.txt";
    const bool pictured = device.Screenshot(picture);
    const bool written = device.WriteTextFile(report, text);
    if (!pictured || !written)
        Log::Warn("the issue report's files could not all be written in '" + folder + "'");
    const bool opened = device.ComposeMail(IssueAddress, "Pelumo issue " + device.LocalDateTime(),
                                           text, pictured ? picture : "");
    if (!Game || !Game->Message)
        co_return;
    std::string banner = Game->Localize(opened ? "IssueMailOpened" : "IssueMailNotOpened");
    banner =
        Filled(Filled(banner, "folder", folder.empty() ? "." : folder), "address", IssueAddress);
    Game->Message->Converse(banner, 4);
}

}  // namespace pelumo
