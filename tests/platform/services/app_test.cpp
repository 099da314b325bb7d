#include <gtest/gtest.h>

#include "platform/loop/log.h"
#include "platform/services/app.h"

namespace lt {
namespace {

TEST(OpenUrl, OnlyTheBuildsOwnWebAddressesOpen) {
    BuildSettings b;
    b.values = {{"url.help", "https://lintara.example/help"},
                {"ads.appId", "ca-app-pub-1~2"},
                {"url.odd", "file:///etc/passwd"}};
    Log diag;
    diag.echo = false;
    App app(b, diag, /*headless=*/true);
    struct Case { const char* url; bool opens; };
    const Case cases[] = {
        {"https://lintara.example/help", true},
        {"https://lintara.example/help; rm -rf ~", false},  // not an address of the build
        {"https://lintara.example/HELP", false},            // exact text only
        {"ca-app-pub-1~2", false},                          // a setting, but no web address
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(app.OpenUrl(c.url), c.opens) << c.url;
    EXPECT_EQ(app.OpenedUrls(), std::vector<std::string>{"https://lintara.example/help"});
    // Headless a page is only logged; a refusal names the address.
    EXPECT_EQ(diag.Lines().front(), "open url: https://lintara.example/help");
    EXPECT_EQ(diag.Lines()[1], "open url refused, not a web address of the build settings: https://lintara.example/help; rm -rf ~");
}

TEST(BuildSettings, ABrokenFileIsAnErrorNamingIt) {
    try {
        BuildSettings::Load("/nonexistent/build-settings.json");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/build-settings.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace lt
