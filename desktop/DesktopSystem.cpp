#include "desktop/DesktopSystem.h"

#include <QApplication>
#include <alsa/asoundlib.h>
#include <canberra.h>

namespace desktop {

namespace {

// Without a sound card every play writes several "ALSA lib …" lines; a beep
// that cannot sound is not worth a message.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

DesktopSystem::DesktopSystem(std::function<void()> fallback, std::string eventId)
    : eventId_(std::move(eventId)), fallback_(std::move(fallback)) {}

DesktopSystem::~DesktopSystem() {
    if (sound_) ca_context_destroy(sound_);
}

void DesktopSystem::defaultBell() { QApplication::beep(); }

void DesktopSystem::beep() {
    if (!soundTried_) {
        soundTried_ = true;
        snd_lib_error_set_handler(quietAlsa);
        if (ca_context_create(&sound_) != CA_SUCCESS) sound_ = nullptr;
    }
    if (sound_ &&
        ca_context_play(sound_, 0, CA_PROP_EVENT_ID, eventId_.c_str(), nullptr) == CA_SUCCESS)
        return;
    if (fallback_) fallback_();
}

}  // namespace desktop
