/*
 * Fetches which apps to promote, downloads their pictures and hands each kind of picture to its
 * display through an event. OnEnable either replays a kept copy or starts GetGroup, which leads to
 * GetPackages and from there to one LoadPictures coroutine per kind. These coroutines share one
 * Answer, and the last to finish saves or forgets the kept copy. When a server query fails,
 * ApplyFreshKept replays the last kept answer instead, if there is one to use. baseURL, group and
 * IsEnabled are members because later steps read what earlier ones stored.
 */
#include "sdk/crosspromo/CrossPromotionServerController.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/app/PackageName.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/net/Base64.h"
#include "platform/net/PercentEncoding.h"
#include "platform/net/WebRequest.h"
#include "sdk/core/LumoAllPluginsDonotDestroy.h"
#include "sdk/core/LumoLogsManager.h"
#include "sdk/core/LumoRequest.h"
#include "sdk/core/LumoUtils.h"

namespace {

using engine::WebRequest;

// The shortest time-out a picture sent after its kind's deadline gets: it fails at once.
constexpr double kPastDeadlineSeconds = 0.001;

// The kept copy's names of the controllers' answers.
constexpr const char* kGroupAttachment = "group";
// Stored in the same map as the pictures, whose keys are built by AttachmentName, so these short
// names must not match one of those.
constexpr const char* kEnabledAttachment = "enabled";

std::shared_ptr<WebRequest> Sent(std::string url) {
    auto request = LumoRequest(std::move(url));
    request->Send();
    return request;
}

// The lambda holds its own shared pointer, so the request lives at least as long as the wait on
// it.
engine::RoutineAwaiter Done(const std::shared_ptr<WebRequest>& request) {
    return engine::WaitUntil([request] { return request->IsDone(); });
}

// Being done is not enough: a request that failed or timed out also ends the wait, so callers test
// this before reading the answer.
bool Succeeded(const WebRequest& request) {
    return request.Result() == WebRequest::Status::Success;
}

// A server's text quoted for the log, with control characters escaped, so that it cannot forge
// log lines.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

CrossPromotionServerController::LoadedEvents& CrossPromotionServerController::Events(
    engine::Engine& engine) {
    return engine.State<LoadedEvents>();
}

// Rebuilds baseURL from the domain on each call before appending the path, so enabling the
// component again does not append it twice.
void CrossPromotionServerController::OnEnable() {
    const LumoAllPluginsDonotDestroy* root = LumoAllPluginsDonotDestroy::instance(engine());
    baseURL = LumoUtils::GetDomainStringFromEnum(engine(),
                                                 root ? root->_domianNameURL : DomainName::NONE);
    if (baseURL.empty()) {
        LumoLogsManager::DebugLogError(*this,
                                       "Dear Developer Select Domain Name For Cross Promotion");
        return;
    }
    baseURL += crossPromoURL;
    try {
        // A copy found here replaces the whole download: ApplyKept sends no request.
        if (std::optional<LumoKeptConfig::Copy> copy = kept_.LoadWithinFetchInterval(engine()))
            StartCoroutine(ApplyKeptWithinFetchInterval(std::move(*copy)));
        else
            StartCoroutine(GetGroup());
    } catch (const std::exception& error) {
        engine::log().Error(error.what());
    }
}

// Decides whether promotion runs at all. A failed group query falls back on the kept copy; a
// successful answer that refuses promotion forgets that copy, so a later failure cannot bring the
// refused apps back.
engine::Routine CrossPromotionServerController::GetGroup() {
    // The identifier is the game's own, but it still must not be able to change the query.
    const std::string package = engine::PercentEncode(engine().app().identifier());
    // Both at once: a silent server then holds the start for one time-out, not two.
    auto groupRequest = Sent(baseURL + controllerName + package);
    auto switchRequest = Sent(baseURL + controllerName2 + package);
    co_await Done(groupRequest);
    co_await Done(switchRequest);

    if (!Succeeded(*groupRequest)) {
        LumoLogsManager::DebugLogError(*this, groupRequest->Error());
        ApplyFreshKept();
        co_return;
    }
    // ApplyKept sets group and IsEnabled itself, so this must return before the lines below
    // overwrite them. With no usable copy the method goes on and ends in the switched-off branch.
    if (!Succeeded(*switchRequest) && ApplyFreshKept())
        co_return;
    group = groupRequest->Text();
    // Without a kept answer, a failed switch query reads as switched off, whatever its error
    // page says.
    IsEnabled = Succeeded(*switchRequest) ? switchRequest->Text() : std::string();
    // The word may stand anywhere in the answer: "GroupA" passes, "unknown" does not. The whole
    // text later serves as the key into the package document.
    if (group.find("Group") == std::string::npos) {
        LumoLogsManager::DebugLogError(*this, "Package name missmatch");
        kept_.Forget(engine());
        co_return;
    }
    // The comparison is exact: "true" or "01" counts as off just as "0" does.
    if (IsEnabled != "1") {
        LumoLogsManager::DebugLog(*this, "Cross Promotion Is Disabled From Server Side");
        kept_.Forget(engine());
        co_return;
    }
    StartCoroutine(GetPackages());
}

engine::Routine CrossPromotionServerController::GetPackages() {
    auto request = Sent(baseURL + packagesURL + "?random=" + LumoUtils::RandomNumberText(engine()));
    co_await Done(request);
    if (!Succeeded(*request)) {
        engine::log().Error(request->Error());
        ApplyFreshKept();
        co_return;
    }
    // An answer that arrived but is not valid JSON is treated like a failed request, so the kept
    // copy stays and may be shown.
    std::optional<engine::JsonNode> document = engine::JsonNode::Parse(request->Text());
    if (!document) {
        ApplyFreshKept();
        co_return;
    }
    // A group the document does not list reads as an empty list.
    const std::vector<std::string> packages = AcceptedPackages((*document)[group]);
    // Shared ownership keeps the answer alive until the last of the picture coroutines has let go
    // of it.
    auto answer = std::make_shared<Answer>();
    answer->keep = (*document)[LumoKeptConfig::KEY_KeepLastGood].AsBool();
    // Moved out only after the package list and the keep switch have been read from it; reading
    // `document` after this line would find a moved-from value.
    answer->document = std::move(*document);
    answer->text = request->Text();
    answer->attachments = {{kGroupAttachment, group}, {kEnabledAttachment, IsEnabled}};
    const std::vector<PictureKind> kinds = Kinds();
    // Set in full before the first coroutine starts. If it were counted up inside the loop, a kind
    // that finished at once could bring it to zero and save the copy without the other kinds'
    // pictures.
    answer->kindsLeft = kinds.size();
    for (const PictureKind& kind : kinds)
        StartCoroutine(LoadPictures(kind, packages, answer));
}

// Ties each picture kind to its folder, extension, log texts, format, limits and event, so that
// downloading and replaying run the same code for all of them.
std::vector<CrossPromotionServerController::PictureKind> CrossPromotionServerController::Kinds() {
    LoadedEvents& events = Events(engine());
    std::vector<PictureKind> kinds = {
        {iconsURL, iconsExtention, "icon Loading start For Package .... ",
         "Load Cross Promo Icon Error: ", engine::PictureFormat::Png, kIconLimits,
         events._onCrossPromoIconLoaded},
        {InterStitialURL, InterStitialExtention, "interstitial Loading start For Package .... ",
         "LoadInterstitials: ", engine::PictureFormat::Jpeg, kInterstitialLimits,
         events._onInterstitialLoaded},
        {BannerURL, BannerExtention, "Banner Loading start For Package .... ",
         "Load Cross Promo Banner Error: ", engine::PictureFormat::Jpeg, kBannerLimits,
         events._onCrossPromoBannerLoaded}};
    // The kinds share one budget, and the pointer leads into this component, so a PictureKind must
    // not be used after the component is gone.
    for (PictureKind& kind : kinds)
        kind.limits.budget = &pictureBudget_;
    return kinds;
}

// Accepted names go unescaped into picture addresses, store links and attachment names, hence the
// strict form. "com.example.game" passes; "my game" is logged and skipped without stopping the
// rest. Order and duplicates are preserved.
std::vector<std::string> CrossPromotionServerController::AcceptedPackages(
    const engine::JsonNode& list) {
    std::vector<std::string> accepted;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const std::optional<std::string> package = list[i].AsText();
        if (!package) {
            LumoLogsManager::DebugLogError(*this, "Skipped element " + std::to_string(i) +
                                                      " of group " + Quoted(group) +
                                                      ": not a text");
        } else if (!engine::IsAndroidPackageName(*package)) {
            LumoLogsManager::DebugLogError(*this, "Skipped package identifier " + Quoted(*package) +
                                                      " of group " + Quoted(group) +
                                                      ": not an Android package name");
        } else {
            accepted.push_back(*package);
        }
    }
    return accepted;
}

// Downloads one kind's pictures with a limited number in flight and takes the results in list
// order, so the display's order does not depend on which picture arrives first. A failed picture
// drops its app from this kind alone.
engine::Routine CrossPromotionServerController::LoadPictures(PictureKind kind,
                                                             std::vector<std::string> packages,
                                                             std::shared_ptr<Answer> answer) {
    // The game does not promote itself.
    std::erase(packages, engine().app().identifier());
    // One deadline for the whole kind, fixed before the first request: a long list on a silent
    // server does not add up one time-out per picture.
    const Deadline deadline = std::chrono::steady_clock::now() +
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(kLumoRequestTimeoutSeconds));
    // The requests of packages[done .. sent), oldest first.
    std::deque<std::shared_ptr<WebRequest>> inFlight;
    std::size_t sent = 0;
    std::vector<AppDetails> apps;
    for (const std::string& package : packages) {
        // Tops the window up before each result is taken. Were the window 4 with six packages, the
        // first turn would send 0 to 3 and the second, with one taken, 4. One request is taken per
        // package in sending order, so the front of the queue belongs to `package`.
        for (; sent < packages.size() && inFlight.size() < kPicturesInFlight; ++sent) {
            LumoLogsManager::DebugLog(*this, std::string(kind.startText) + packages[sent]);
            inFlight.push_back(SendPicture(kind, packages[sent], deadline));
        }
        // Moved to a local before the pop, so the request outlives its place in the queue and
        // stays valid across the wait.
        const std::shared_ptr<WebRequest> request = std::move(inFlight.front());
        inFlight.pop_front();
        // Those already done are taken in the same frame: a long list costs no frame per app.
        if (!request->IsDone())
            co_await Done(request);
        if (!Succeeded(*request)) {
            LumoLogsManager::DebugLog(*this, std::string(kind.errorText) + request->Error());
            continue;
        }
        // AddApp must stand first: it has to run even when nothing is to be kept. A picture that
        // does not decode is not kept either.
        if (AddApp(kind, package, request->Bytes(), apps) && answer->keep)
            answer->attachments[AttachmentName(kind, package)] =
                engine::Base64Encode(request->Bytes());
    }
    Hand(kind, apps);
    // The kinds finish in any order, and the one that brings the count to zero sees the pictures
    // of all of them. A server that does not ask for keeping also removes an older copy.
    if (--answer->kindsLeft == 0) {
        if (answer->keep)
            kept_.Update(engine(), answer->document, answer->text, answer->attachments);
        else
            kept_.Forget(engine());
    }
}

// Serves both downloaded and kept bytes, so a kept picture passes the same format and size limits
// again. On failure `apps` is unchanged.
bool CrossPromotionServerController::AddApp(const PictureKind& kind, const std::string& package,
                                            std::span<const unsigned char> bytes,
                                            std::vector<AppDetails>& apps) {
    std::string error;
    auto texture = engine::DecodeTexture(bytes, kind.format, package, error, kind.limits);
    if (!texture) {
        LumoLogsManager::DebugLog(*this, std::string(kind.errorText) + package + ": " + error);
        return false;
    }
    apps.emplace_back(storeBaseURL + package, engine::Sprite::Create(std::move(texture)), package);
    return true;
}

// An empty list raises nothing: if every picture of a kind failed, its display is simply not told
// and stays as it was.
void CrossPromotionServerController::Hand(const PictureKind& kind,
                                          const std::vector<AppDetails>& apps) {
    if (!apps.empty() && kind.callback.HasListeners())
        kind.callback.Raise(apps);
}

// LoadPictures writes under this name and ApplyKept reads by it. If a folder or extension changes,
// pictures kept under the old name are no longer found and their apps are left out.
std::string CrossPromotionServerController::AttachmentName(const PictureKind& kind,
                                                           const std::string& package) {
    return kind.folder + package + kind.extension;
}

// Replays a kept answer through the same package check, decoding and events as a download, but
// without requests or waits.
void CrossPromotionServerController::ApplyKept(const LumoKeptConfig::Copy& copy,
                                               std::string_view why) {
    LumoLogsManager::DebugLog(*this, copy.ApplyingText(why));
    const auto attachment = [&copy](const std::string& name) {
        const auto found = copy.attachments.find(name);
        return found == copy.attachments.end() ? std::string() : found->second;
    };
    // Must be set before the package list is read, since it is the key into the kept document and
    // also appears in the log lines.
    group = attachment(kGroupAttachment);
    IsEnabled = attachment(kEnabledAttachment);
    std::vector<std::string> packages = AcceptedPackages(copy.document[group]);
    std::erase(packages, engine().app().identifier());
    for (const PictureKind& kind : Kinds()) {
        std::vector<AppDetails> apps;
        for (const std::string& package : packages) {
            // A package whose picture was not shown then has none kept.
            const std::optional<std::string> bytes =
                engine::Base64Decode(attachment(AttachmentName(kind, package)));
            if (bytes && !bytes->empty())
                AddApp(kind, package,
                       {reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size()},
                       apps);
        }
        Hand(kind, apps);
    }
}

// Owns the copy, because it is used after the wait, when OnEnable has long returned.
engine::Routine CrossPromotionServerController::ApplyKeptWithinFetchInterval(
    LumoKeptConfig::Copy copy) {
    // As with a download, the displays enabled beside this downloader are listening by then.
    co_await engine::NextFrame();
    ApplyKept(copy, LumoKeptConfig::kWithinFetchInterval);
}

// Tells the caller whether a copy was applied. GetGroup depends on this when the switch query
// alone fails: true ends it there, false lets it go on.
bool CrossPromotionServerController::ApplyFreshKept() {
    const std::optional<LumoKeptConfig::Copy> copy = kept_.LoadFresh(
        engine(), [this](const std::string& line) { LumoLogsManager::DebugLog(*this, line); });
    if (!copy)
        return false;
    ApplyKept(*copy, LumoKeptConfig::kServerFailed);
    return true;
}

std::shared_ptr<WebRequest> CrossPromotionServerController::SendPicture(const PictureKind& kind,
                                                                        const std::string& package,
                                                                        Deadline deadline) {
    auto request = WebRequest::Get(baseURL + kind.folder + package + kind.extension +
                                   "?random=" + LumoUtils::RandomNumberText(engine()));
    // Time already used by earlier pictures is taken off. Were the limit 10 seconds, a picture
    // sent 7 seconds in would get 3. One sent after 12 would have -2 left, which the clamp raises
    // to the tiny minimum, so the rest of the list fails quickly.
    const std::chrono::duration<double> left = deadline - std::chrono::steady_clock::now();
    request->SetTimeout(std::clamp(left.count(), kPastDeadlineSeconds, kLumoRequestTimeoutSeconds));
    // The size limit applies to the download itself, ahead of the decoding that uses the same
    // limits.
    request->SetMaxBodyBytes(kind.limits.maxBytes);
    request->Send();
    return request;
}
