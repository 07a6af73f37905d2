#pragma once

#include <filesystem>
#include <string_view>

namespace quellarion::scene {

// What the catalogue asks of the platform it runs on.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // The application's private data folder; it exists when this returns.
    virtual std::filesystem::path dataFolder() = 0;
    // Hands an outside link to the system, which opens it.
    virtual void openLink(std::string_view url) = 0;
    // Asks the application to quit.
    virtual void quit() = 0;
    virtual void debugLog(std::string_view line) = 0;
    // Orders two texts as the user's culture sorts them: negative, 0 or positive.
    virtual int compareText(std::string_view x, std::string_view y) = 0;
};

}  // namespace quellarion::scene
