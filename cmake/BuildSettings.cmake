# The settings of one build of the game. They are compiled into one generated header and never
# read from the environment at run time; override them with -D on the cmake command line.
set(ZORVATH_PLATFORM "android" CACHE STRING "Platform id of this build")
set(ZORVATH_STORE "google" CACHE STRING "Store id of this build")
set(ZORVATH_ANALYTICS_ID "KVN2XW7PJL4BTA9MEH6S" CACHE STRING "Analytics application key")
set(ZORVATH_INTERSTITIAL_PHONE_ID "7e2c90b4d1a3f58e6b0c2d9a4f71e3b5" CACHE STRING "Full-screen advert unit, phone")
set(ZORVATH_INTERSTITIAL_TABLET_ID "0d4f8a2e6c1b93e75a0f4c2d8b6e1a97" CACHE STRING "Full-screen advert unit, tablet")
set(ZORVATH_REWARDED_VIDEO_PHONE_ID "b3e71f0a9c5d24e8f6a2d0b7d3e952f4" CACHE STRING "Rewarded video advert unit, phone")
set(ZORVATH_REWARDED_VIDEO_TABLET_ID "5c0e3a8f1b7d62a9e4c0f8b1a3d7e6c2" CACHE STRING "Rewarded video advert unit, tablet")
set(ZORVATH_RATE_STORE_ID "com.example.zorvath" CACHE STRING "Store listing id used in the rating link")
set(ZORVATH_ABOUT_URL "https://www.example.com/zorvath" CACHE STRING "Web site opened by the about button")

# The simulated advert network behind the advert extension: how long a load takes, how it ends
# ("success", "failure" or "none" for no answer at all), and the device's advert scale factor.
set(ZORVATH_AD_LOAD_DELAY_MS "1500" CACHE STRING "Simulated advert load time in milliseconds")
set(ZORVATH_AD_LOAD_OUTCOME "success" CACHE STRING "Simulated advert load outcome: success, failure or none")
set_property(CACHE ZORVATH_AD_LOAD_OUTCOME PROPERTY STRINGS success failure none)
set(ZORVATH_AD_SCALE_FACTOR "1" CACHE STRING "Advert scale factor: screen pixels per advert point")
if(NOT ZORVATH_AD_LOAD_DELAY_MS MATCHES "^[0-9]+$")
  message(FATAL_ERROR "ZORVATH_AD_LOAD_DELAY_MS must be a whole number of milliseconds")
endif()
if(NOT ZORVATH_AD_LOAD_OUTCOME MATCHES "^(success|failure|none)$")
  message(FATAL_ERROR "ZORVATH_AD_LOAD_OUTCOME must be success, failure or none")
endif()
if(NOT ZORVATH_AD_SCALE_FACTOR MATCHES "^[0-9]+(\\.[0-9]+)?$")
  message(FATAL_ERROR "ZORVATH_AD_SCALE_FACTOR must be a number such as 1 or 2.5")
endif()

set(ZORVATH_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/src/config/BuildSettings.h.in
               ${ZORVATH_GENERATED_DIR}/config/BuildSettings.h @ONLY)
