#include "support/HeadlessGame.h"

#include "art/sound/StubSoundSource.h"
#include "config/ScreenSize.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "platform/FrameEvent.h"

#include <SDL.h>

namespace zorvath {

HeadlessGame::HeadlessGame(const std::filesystem::path& dataDirectory, Options options)
    : lifecycle(dataDirectory)
    , stage(options.width, options.height)
    , random(options.seed)
    , adverts(timers, clock, lifecycle, options.adverts)
{
    lifecycle.setScreenResolution(options.width, options.height);
    adverts.install(extensions, std::string(MoPub::EXTENSION_ID));
    ScreenSize::reset();
    std::shared_ptr<const art::SoundSource> sounds;
    if (!options.realSounds)
        sounds = std::make_shared<art::StubSoundSource>();
    zorvath = std::make_unique<Zorvath>(
        GameServices { stage, clock, timers, lifecycle, sound, analytics, extensions, random, &mobileServices, errors },
        sounds);
    stage.addChild(*zorvath);
    platform::Application::Hooks hooks;
    hooks.onFrame = [] { platform::dispatchFrame(); };
    application_
        = std::make_unique<platform::Application>(lifecycle, timers, sound, extensions, errors, std::move(hooks));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

HeadlessGame::~HeadlessGame()
{
    application_.reset();
    zorvath.reset();
    ScreenSize::reset();
}

bool HeadlessGame::step()
{
    clock.advance(static_cast<std::int64_t>((1000 * (frame_ + 1)) / 60 - (1000 * frame_) / 60));
    ++frame_;
    return application_->step();
}

void HeadlessGame::steps(int count)
{
    for (int i = 0; i < count; ++i)
        step();
}

} // namespace zorvath
