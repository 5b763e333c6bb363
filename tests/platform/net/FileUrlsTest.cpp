// file:// downloads of the SDK server's shipped content, as the game reads it without a server.
#include "platform/net/FileUrls.h"

#include <gtest/gtest.h>

#include "platform/net/WebRequest.h"
#include "platform/res/Assets.h"
#include "support/TempDir.h"

namespace {

using engine::FileUrls;
using engine::WebRequest;
using Status = WebRequest::Status;

// One download and its expected answer. The strings are only pointed to, so whatever they come
// from must outlive the case.
struct Expected {
    const char* path;  // below the content folder
    Status status;
    const char* body;  // the start of the body; for an error, of the reason
};

// The allowed folder is static state shared by the whole process, so the fixture opens it for each
// test and closes it again afterwards, or a later test would inherit it.
class ShippedContent : public ::testing::Test {
  protected:
    ShippedContent() { FileUrls::AllowBelow(base_); }
    ~ShippedContent() override { FileUrls::AllowBelow(""); }

    // Returns only once the request is finished, so its result can be read at once.
    std::shared_ptr<WebRequest> Get(const std::string& path) {
        auto request = WebRequest::Get(base_ + path);
        request->WaitBlocking();
        return request;
    }

    // Declared last, yet set before the constructor's body runs, which uses it. The URL ends with
    // a slash, so paths are appended directly.
    const std::string base_ = FileUrls::UrlOf(BUSGAME_SDK_CONTENT_DIR);
};

TEST_F(ShippedContent, AnswersAsTheSdkServerDoes) {
    // Kept in a named string because the first case points into it.
    const std::string ads = *engine::ReadFile(std::string(BUSGAME_SDK_CONTENT_DIR) +
                                              "/AdsMediation/com.lumo.busmissions.json");
    // The query does not stop a plain file from being found, and for the controllers it selects
    // the answer: a known app gets its group, another gets "unknown". A missing file is a protocol
    // error, as from a server, not a connection error.
    const Expected cases[] = {
        {"AdsMediation/com.lumo.busmissions.json?random=81", Status::Success, ads.c_str()},
        {"CrossPromotion/GroupsController.php?unique_identifier=com.lumo.busmissions",
         Status::Success, "Group1"},
        {"CrossPromotion/GroupsController.php?unique_identifier=com.lumo.nothing", Status::Success,
         "unknown"},
        {"CrossPromotion/EnableController.php?unique_identifier=com.lumo.truckcargo",
         Status::Success, "0"},
        {"CrossPromotion/Icons/com.lumo.tractorfarm.png", Status::ProtocolError, "404"},
        {"CrossPromotion/GroupsController.map", Status::ProtocolError, "404"},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.path);
        const auto request = Get(c.path);
        EXPECT_EQ(request->Result(), c.status) << request->Error();
        const std::string& text = c.status == Status::Success ? request->Text() : request->Error();
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(text.rfind(c.body, 0), 0u) << text.substr(0, 200);
    }
    EXPECT_EQ(Get("CrossPromotion/Icons/com.lumo.taxidriver.png")->Bytes().size(),
              std::filesystem::file_size(std::string(BUSGAME_SDK_CONTENT_DIR) +
                                         "/CrossPromotion/Icons/com.lumo.taxidriver.png"));
}

// A URL from a downloaded document reads nothing outside the allowed folder, however it is
// spelled, and no file at all when none is allowed.
TEST_F(ShippedContent, NothingOutsideTheFolderIsRead) {
    // The file really exists, so a failure to read it comes from the refusal and not from a
    // missing file. The three spellings are its plain URL, steps up out of the content folder, and
    // the same steps with their dots percent-encoded.
    testing_support::TempDir other;
    other.Write("secret.txt", "no");
    const std::string outside = FileUrls::UrlOf(other.path()) + "secret.txt";
    for (const std::string& url :
         {outside, base_ + "../../../../../../../.." + other.path() + "/secret.txt",
          base_ + "%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e" + other.path() +
              "/secret.txt"}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        request->WaitBlocking();
        EXPECT_EQ(request->Result(), Status::ConnectionError);
        EXPECT_TRUE(request->Text().empty());
    }
    // Now even a shipped file is refused, with a reason that tells this apart from a missing file.
    FileUrls::AllowBelow("");
    auto request = WebRequest::Get(base_ + "CrossPromotion/MoreApps.json");
    request->WaitBlocking();
    EXPECT_EQ(request->Result(), Status::ConnectionError);
    EXPECT_EQ(request->Error(), "file URLs are not read in this run");
}

}  // namespace
