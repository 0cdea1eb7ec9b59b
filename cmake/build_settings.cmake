# Keys, identifiers and addresses of the outside services. The defaults are placeholders; give real
# ones with -D when configuring, and keep them out of the repository.
set(settings_source ${PROJECT_SOURCE_DIR}/src/platform/build_settings.cpp)

function(build_setting name default help)
  set(${name} "${default}" CACHE STRING "${help}")
  set_property(SOURCE ${settings_source} APPEND PROPERTY COMPILE_DEFINITIONS ${name}="${${name}}")
endfunction()

build_setting(TG_AD_APP_KEY_ANDROID 00000000 "Ad application key: 8 lower-case hex digits")
build_setting(TG_AD_APP_KEY_IOS 00000000 "Ad application key: 8 lower-case hex digits")
build_setting(TG_ATTRIBUTION_DEVELOPER_KEY 0000000000placeholder0 "22 letters and digits")
build_setting(TG_ANDROID_PACKAGE_ID com.example.tumblegrove "Package identifier")
build_setting(TG_IOS_STORE_ID 0000000000 "Numeric store id")
build_setting(TG_PRIVACY_POLICY_URL https://example.com/tumblegrove/privacy "Privacy policy")
build_setting(TG_STORE_PAGE_URL https://example.com/tumblegrove/store "The game's store page")
build_setting(TG_HELP_PAGE_URL https://example.com/tumblegrove/help "Game-services help page")
build_setting(TG_MORE_GAMES_URL https://example.com/games "The publisher's other games")

option(TG_DEVELOPMENT_BUILD "Turn on the services' own debugging" OFF)
set_property(SOURCE ${settings_source} APPEND PROPERTY COMPILE_DEFINITIONS
             TG_DEVELOPMENT_BUILD=$<BOOL:${TG_DEVELOPMENT_BUILD}>)
set_property(SOURCE ${settings_source} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
