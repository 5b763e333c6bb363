/*
 * Drives the HTTP client against a real local server and against ports that refuse or never
 * answer, and checks how each outcome is reported. A request is created, optionally configured,
 * then either waited for or sent and advanced by polling the shared request list, as a game frame
 * would. The result tells three endings apart: success, an HTTP error status that still has its
 * body, and a connection error with no answer to read. The shared list's in-flight count is
 * compared exactly, so each test must leave no request running behind it.
 */
#include "platform/net/WebRequest.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/net/WebRequests.h"
#include "support/LoopbackPort.h"
#include "support/SdkServer.h"

namespace {

using engine::WebRequest;
using Status = WebRequest::Status;
using sdktest::LoopbackPort;
using sdktest::SdkServer;

// Binary mode keeps the picture bytes as they are. A missing file reads as an empty string and
// raises no error, so a caller should check that the result is not empty.
std::string ReadContent(const std::string& path) {
    std::ifstream file(SdkServer::ContentDir() / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// No Send here: WaitBlocking starts the request itself. The time-out has to be set first, because
// changing it once the request is sent throws.
std::shared_ptr<WebRequest> Fetch(const std::string& url, double timeoutSeconds = 10) {
    auto request = WebRequest::Get(url);
    request->SetTimeout(timeoutSeconds);
    request->WaitBlocking();
    return request;
}

// Polls the way the engine's frames do, until every request is done; bounded so that a transfer
// that never ends fails the test instead of hanging it.
bool PollUntilDone(const std::vector<std::shared_ptr<WebRequest>>& requests) {
    // 2000 rounds of 5 ms give a transfer at least 10 s before the test gives up.
    for (int frame = 0; frame < 2000; ++frame) {
        bool done = true;
        for (const auto& request : requests) {
            done = done && request->IsDone();
        }
        if (done) {
            return true;
        }
        // Transfers advance only inside Poll, on this thread; sleeping alone would never finish
        // one.
        engine::webRequests().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(WebRequestTest, DeliversServerFilesIntactAsTextAndBytes) {
    for (const std::string path :
         {"AdsMediation/com.lumo.busmissions.json", "CrossPromotion/Icons/com.lumo.taxidriver.png",
          "CrossPromotion/Interstitials/com.lumo.truckcargo.jpg"}) {
        SCOPED_TRACE(path);
        const std::string expected = ReadContent(path);
        ASSERT_FALSE(expected.empty());
        const auto request = Fetch(SdkServer::Get().Url(path + "?random=57.32915"));
        ASSERT_EQ(request->Result(), Status::Success) << request->Error();
        EXPECT_EQ(request->ResponseCode(), 200);
        EXPECT_EQ(request->Error(), "");
        EXPECT_EQ(request->Text(), expected);
        // The pictures contain zero bytes, so the string is built from a range and not from a C
        // string, which would stop at the first zero.
        const auto bytes = request->Bytes();
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
    }
}

TEST(WebRequestTest, HttpErrorStatusIsProtocolErrorWithStatusLineAndBody) {
    struct Case {
        std::string path;
        long code;
        std::string error;
    };
    const Case cases[] = {
        {"AdsMediation/com.lumo.unknown.json?random=3.5", 404, "HTTP/1.1 404 Not Found"},
        // The controllers' answer tables are configuration, not content.
        {"CrossPromotion/GroupsController.map", 404, "HTTP/1.1 404 Not Found"},
        // A folder without the slash is redirected first; the redirect is followed.
        {"AdsMediation", 403, "HTTP/1.1 403 Forbidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto request = Fetch(SdkServer::Get().Url(c.path));
        EXPECT_EQ(request->Result(), Status::ProtocolError);
        EXPECT_EQ(request->ResponseCode(), c.code);
        EXPECT_EQ(request->Error(), c.error);
        // The server's own error page names nginx, which shows that the body is kept although the
        // request failed.
        EXPECT_NE(request->Text().find("nginx"), std::string::npos) << request->Text();
    }
}

TEST(WebRequestTest, FailureToGetAnAnswerIsConnectionError) {
    const auto refusing = LoopbackPort::Refusing();
    const auto silent = LoopbackPort::Silent();
    struct Case {
        std::string url;
        double timeoutSeconds;
        std::string errorPart;
    };
    // Each row fails at a different stage: connecting, waiting for the answer, the TLS check, the
    // scheme and the address itself. The silent port gets 0.5 s because that row always waits out
    // its whole time-out.
    const Case cases[] = {
        {refusing.Url("AdsMediation/x.json"), 10, "Couldn't connect to server"},
        {silent.Url("AdsMediation/x.json"), 0.5, "timed out"},
        {SdkServer::Get().UntrustedTlsUrl("AdsMediation/com.lumo.busmissions.json"), 10,
         "SSL certificate problem"},
        {"file:///etc/hostname", 10, "file URLs are not read"},
        {"http://", 10, "URL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto request = Fetch(c.url, c.timeoutSeconds);
        EXPECT_EQ(request->Result(), Status::ConnectionError);
        EXPECT_NE(request->Error().find(c.errorPart), std::string::npos) << request->Error();
        // No HTTP status was received, so the code stays 0. That sets these failures apart from a
        // ProtocolError, which carries the server's code.
        EXPECT_EQ(request->ResponseCode(), 0);
        EXPECT_EQ(request->Text(), "");
    }
}

TEST(WebRequestTest, BodyOverTheCapIsConnectionError) {
    const std::string path = "CrossPromotion/Interstitials/com.lumo.busmissions.jpg";
    const std::size_t size = ReadContent(path).size();
    // The two caps sit on either side of the boundary: a body of exactly the cap's size is
    // accepted, one byte more is refused.
    for (const std::size_t cap : {size - 1, size}) {
        SCOPED_TRACE(cap);
        auto request = WebRequest::Get(SdkServer::Get().Url(path));
        request->SetMaxBodyBytes(cap);
        request->WaitBlocking();
        if (cap < size) {
            EXPECT_EQ(request->Result(), Status::ConnectionError);
            EXPECT_EQ(request->Error(),
                      "response body larger than the limit of " + std::to_string(cap) + " bytes");
            // What had arrived before the cap was hit is dropped, so a caller cannot take a
            // cut-off picture for a whole one.
            EXPECT_TRUE(request->Bytes().empty());
        } else {
            EXPECT_EQ(request->Result(), Status::Success) << request->Error();
            EXPECT_EQ(request->Bytes().size(), size);
        }
    }
}

TEST(WebRequestTest, SendReturnsAtOnceAndFramePollsFinishEveryRequest) {
    const auto refusing = LoopbackPort::Refusing();
    const std::vector<std::shared_ptr<WebRequest>> requests = {
        WebRequest::Get(SdkServer::Get().Url("CrossPromotion/MoreApps.json")),
        WebRequest::Get(SdkServer::Get().Url("CrossPromotion/missing.json")),
        WebRequest::Get(refusing.Url("x")),
    };
    for (const auto& request : requests) {
        request->Send();
        // Even the refused connection is still in progress here: an outcome is delivered by a
        // later Poll, never from within Send.
        EXPECT_FALSE(request->IsDone());
        EXPECT_EQ(request->Result(), Status::InProgress);
    }
    EXPECT_EQ(engine::webRequests().InFlight(), 3u);

    ASSERT_TRUE(PollUntilDone(requests));
    EXPECT_EQ(requests[0]->Result(), Status::Success);
    EXPECT_EQ(requests[0]->Text(), ReadContent("CrossPromotion/MoreApps.json"));
    EXPECT_EQ(requests[1]->Result(), Status::ProtocolError);
    EXPECT_EQ(requests[2]->Result(), Status::ConnectionError);
    EXPECT_EQ(engine::webRequests().InFlight(), 0u);
}

TEST(WebRequestTest, DroppingARequestInFlightCancelsItAndLeavesOthersRunning) {
    const auto silent = LoopbackPort::Silent();
    auto dropped = WebRequest::Get(silent.Url("first"));
    auto waiting = WebRequest::Get(silent.Url("second"));
    dropped->Send();
    waiting->Send();
    // A few polls get both transfers under way, so that the drop below hits a running request and
    // not one that has yet to start.
    for (int frame = 0; frame < 5; ++frame) {
        engine::webRequests().Poll();
    }
    // This was the last owner. The count falls to 1 at once, so the shared list does not keep a
    // sent request alive.
    dropped.reset();
    EXPECT_EQ(engine::webRequests().InFlight(), 1u);

    const auto answered = WebRequest::Get(SdkServer::Get().Url("CrossPromotion/MoreApps.json"));
    answered->Send();
    // Only the answered request is waited for; the silent one would use up all the rounds and fail
    // the test.
    ASSERT_TRUE(PollUntilDone({answered}));
    EXPECT_EQ(answered->Result(), Status::Success);
    EXPECT_FALSE(waiting->IsDone());
    // Dropped here so that it does not stay in the shared count that other tests compare exactly.
    waiting.reset();
    EXPECT_EQ(engine::webRequests().InFlight(), 0u);
}

TEST(WebRequestTest, MisuseFailsLoudly) {
    auto request = WebRequest::Get(SdkServer::Get().Url("CrossPromotion/MoreApps.json"));
    // NaN compares false with everything, so a plain test for zero or less would let it through.
    // 1e300 is positive and finite but far too large for any integer count of milliseconds.
    for (const double seconds : {0.0, -1.0, std::nan(""), 1e300}) {
        EXPECT_THROW(request->SetTimeout(seconds), std::invalid_argument) << seconds;
    }
    // From here on the settings are frozen: a second Send and both setters throw logic_error,
    // whatever the value passed.
    request->Send();
    EXPECT_THROW(request->Send(), std::logic_error);
    EXPECT_THROW(request->SetTimeout(1), std::logic_error);
    EXPECT_THROW(request->SetMaxBodyBytes(1), std::logic_error);
    // The refused calls left the transfer untouched, and waiting on a request already sent
    // finishes it without sending it again.
    request->WaitBlocking();
    EXPECT_EQ(request->Result(), Status::Success);
}

}  // namespace
