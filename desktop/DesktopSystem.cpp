#include "desktop/DesktopSystem.h"

#include <alsa/asoundlib.h>
#include <canberra.h>
#include <dlfcn.h>

#include <QApplication>

namespace desktop {

namespace {

// Without a sound card every play writes several "ALSA lib …" lines; a beep
// that cannot sound is not worth a message.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// The sound library is opened at the first beep: linked in, it and the
// libraries it pulls in would be mapped and relocated at every start.
struct SoundLibrary {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
};

template <typename F>
F symbol(void* library, const char* name) {
    return reinterpret_cast<F>(dlsym(library, name));
}

const SoundLibrary& soundLibrary() {
    static const SoundLibrary library = [] {
        SoundLibrary l;
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL)) {
            if (auto quiet =
                    symbol<decltype(&snd_lib_error_set_handler)>(alsa, "snd_lib_error_set_handler"))
                quiet(quietAlsa);
        }
        void* canberra = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_GLOBAL);
        if (!canberra) return l;
        l.create = symbol<decltype(&ca_context_create)>(canberra, "ca_context_create");
        l.play = symbol<decltype(&ca_context_play)>(canberra, "ca_context_play");
        l.destroy = symbol<decltype(&ca_context_destroy)>(canberra, "ca_context_destroy");
        if (!l.create || !l.play || !l.destroy) l = {};
        return l;
    }();
    return library;
}

}  // namespace

DesktopSystem::DesktopSystem(std::function<void()> fallback, std::string eventId)
    : eventId_(std::move(eventId)), fallback_(std::move(fallback)) {}

DesktopSystem::~DesktopSystem() {
    if (sound_) soundLibrary().destroy(sound_);
}

void DesktopSystem::defaultBell() { QApplication::beep(); }

void DesktopSystem::beep() {
    const SoundLibrary& library = soundLibrary();
    if (!soundTried_) {
        soundTried_ = true;
        if (!library.create || library.create(&sound_) != CA_SUCCESS) sound_ = nullptr;
    }
    if (sound_ &&
        library.play(sound_, 0, CA_PROP_EVENT_ID, eventId_.c_str(), nullptr) == CA_SUCCESS)
        return;
    if (fallback_) fallback_();
}

}  // namespace desktop
