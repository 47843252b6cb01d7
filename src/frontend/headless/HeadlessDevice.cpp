// The headless device's recorded requests.
#include "frontend/headless/HeadlessDevice.h"

namespace pelumo {

void HeadlessDevice::Alert(const std::string&, const std::string&, const std::string& positive,
                           const std::string& negative,
                           std::function<void(const std::string&)> answer) {
    alertPositive = positive;
    alertNegative = negative;
    alertAnswer = std::move(answer);
}

void HeadlessDevice::ComposeMail(const std::string& to, const std::string& subject,
                                 const std::string&, const std::string&) {
    mails.push_back(to + ": " + subject);
}

}  // namespace pelumo
