#pragma once

#include <functional>
#include <memory>
#include <string>

#include "interfaces/IDestroyable.hpp"
#include "interfaces/IPlayable.hpp"
#include "interfaces/IReusable.hpp"
#include "platform/audio/IAudioSound.hpp"

namespace quintavo {

// One playable sound of the sound package: a decoded sound with an id and a channel name, played a
// number of passes, paused and resumed at the paused position.
class ISoundKV : public IPlayable, public IReusable, public IDestroyable {
public:
    // Told of the start, a failed start and the end, with one of SoundKV's event texts.
    using SoundCallback = std::function<void(ISoundKV& sound, const std::string& event)>;

    virtual void init(std::shared_ptr<platform::IAudioSound> sound, const std::string& id,
                      const std::string& channelID, SoundCallback callback = nullptr, double volume = 1) = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double value) = 0;
    virtual void setCallback(SoundCallback callback) = 0;
    // Seconds.
    virtual double length() const = 0;
    virtual const std::string& ID() const = 0;
    virtual const std::string& channelID() const = 0;
    virtual double currentAmplitude() const = 0;
    virtual double maxPeak() const = 0;
    virtual void setMaxPeak(double value) = 0;
    // Seconds.
    virtual double position() const = 0;
};

}  // namespace quintavo
