#pragma once
// The device the game runs on: links to the store and the web, the app's identifier, quitting,
// and the vibrator. Frame thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/RuntimeService.h"
#include "platform/device/DeviceError.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/Vibrator.h"

namespace rt {

class World;

class Device : public RuntimeService {
public:
    explicit Device(World& runtime);
    ~Device() override;

    // Opens a link that LinkFilter allows (http and https with a host, market with a rest); any
    // other is refused with one log line. False when refused or when the system could not be asked.
    bool openLink(const std::string& url);
    // The app's package identifier: the setting "appIdentifier".
    std::string appIdentifier() const;
    // Asks the runner to end after the current frame.
    void quitApp() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The device's vibrator, looked up once and kept.
    Vibrator& vibrator() { return vibrator_; }
    // A short vibration; throws DeviceError when the vibrator fails.
    void vibrateOnce() { vibrator_.vibrate(Vibrator::kDefaultMs); }

    // Links go to the opener (the runner's desktop); without one they are only recorded (tests).
    void setLinkOpener(std::unique_ptr<LinkOpener> opener) { opener_ = std::move(opener); }
    // Every link asked for, by whether it passed the filter, in order.
    const std::vector<std::string>& openedLinks() const { return opened_; }
    const std::vector<std::string>& refusedLinks() const { return refused_; }

private:
    std::unique_ptr<LinkOpener> opener_;
    Vibrator vibrator_;
    std::vector<std::string> opened_, refused_;
    bool quitRequested_ = false;
};

// Shortcuts for game code, on the current runtime's device.
bool openLink(const std::string& url);
std::string appIdentifier();
void quitApp();
void vibrateOnce();
Vibrator& vibrator();

} // namespace rt
