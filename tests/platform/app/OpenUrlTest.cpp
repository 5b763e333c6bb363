/*
 * Checks which links the application agrees to open, using a bare Application and Trace with no
 * engine behind them. An accepted link leaves one url line in the trace and a refused one leaves
 * one error in the log.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/base/Trace.h"
#include "support/CapturedLog.h"

namespace {

TEST(OpenURL, OnlyWebAndStoreLinksOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/developer?id=Lumo", true},
        {"http://example.com/", true},
        {"market://details?id=com.lumo.busmissions", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    engine::TraceOutput output;
    // The stamp does not matter here, so a default one serves every line.
    engine::Trace trace(output, [] { return engine::Trace::Stamp{}; });
    engine::Application app(engine::AppSettings{}, trace);
    trace.SetRecording(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The trace and the log both start afresh for each case, so the counts below are that
        // case's own. The upper-case link shows that the scheme is matched without regard to case,
        // yet traced as it was given.
        trace.ClearRecorded();
        CapturedLog log;
        EXPECT_EQ(app.OpenURL(c.url), c.opens);
        if (c.opens) {
            ASSERT_EQ(trace.Recorded().size(), 1u);
            EXPECT_EQ(trace.Recorded()[0]["kind"], "url");
            EXPECT_EQ(trace.Recorded()[0]["url"], c.url);
        } else {
            EXPECT_TRUE(trace.Recorded().empty());
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        }
    }
}

}  // namespace
