#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // SDL picks a driver silently: tests are headless unless a test is meant to open a real window
    // (those run under xvfb-run with ZORVATH_REAL_WINDOW set). A driver set by the caller wins.
    if (std::getenv("ZORVATH_REAL_WINDOW") == nullptr)
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
