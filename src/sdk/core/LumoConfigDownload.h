#pragma once
// The download that the SDK's configuration loaders share (ads and analytics): a GET of the game's
// document on the chosen domain's server, awaited on the main thread for at most the request's
// 10-second time-out, with what went wrong reported and the copy packaged with the app read
// instead when the server gives no document. A document that asks to be kept (LumoKeptConfig) is
// applied on a later start whose download fails, before the packaged copy, and within its fetch
// interval instead of asking the server at all.
//
// Loader derives from LumoConfigDownload<Loader, Manager> and names its texts in
// `static constexpr LumoConfigTexts kTexts`. Manager offers SendAdsJson(request) (time-out and
// send), GetAdsJson(request) (the blocking wait) and ReadJsonAdsDataFromFile() (the fallback).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Handle.h"
#include "platform/engine/Engine.h"
#include "platform/json/JsonNode.h"
#include "platform/net/Url.h"
#include "platform/net/WebRequest.h"
#include "sdk/core/LumoAllPluginsDonotDestroy.h"
#include "sdk/core/LumoKeptConfig.h"
#include "sdk/core/LumoLogsManager.h"
#include "sdk/core/LumoRequest.h"
#include "sdk/core/LumoUtils.h"

// What both managers' SendAdsJson and GetAdsJson do with a configuration request: send it with
// the configuration time-out, and wait for it (sending it first when nobody has).
inline std::shared_ptr<engine::WebRequest> SendLumoConfigRequest(
    std::shared_ptr<engine::WebRequest> request) {
    request->SetTimeout(kLumoRequestTimeoutSeconds);
    request->Send();
    return request;
}

inline std::shared_ptr<engine::WebRequest> AwaitLumoConfigRequest(
    std::shared_ptr<engine::WebRequest> request) {
    if (!request->IsSent())
        SendLumoConfigRequest(request);
    request->WaitBlocking();
    return request;
}

struct LumoConfigTexts {
    std::string_view folder;         // below the domain's base URL, ending in "/"
    std::string_view keptKind;       // names the kept copy's file
    std::string_view noDomainError;  // logged when no domain is chosen
    std::string_view responseLog;    // followed by the server's text
};

template <class Loader, class Manager>
class LumoConfigDownload {
  public:
    // The last URLs built: the domain's base URL with the folder, and the document's file name.
    std::string baseURL;
    std::string packagesURL;
    // Where the applied configuration came from: "server", "kept copy, fetched 2h 5m ago",
    // "packaged", or "none" while nothing was applied.
    std::string configSource = "none";

    // Sends the request now, when a domain is chosen, so that its wait in the manager's start
    // step overlaps the other downloads of start-up. Logs nothing; Download reports.
    void SendRequest(Manager& manager) {
        if (KeptWithinFetchInterval(manager.engine()))
            return;
        if (std::optional<std::string> url = BuildRequestUrl(manager.engine())) {
            pending_ = manager.SendAdsJson(engine::WebRequest::Get(std::move(*url)));
            pendingFor_ = &manager;
        }
    }

  protected:
    using Apply = void (Loader::*)(const engine::JsonNode&, Manager&);

    // Fetches (or takes the request SendRequest sent for this manager), waits, and applies the
    // server's document or the packaged one.
    void Download(Manager& manager, Apply apply) {
        std::shared_ptr<engine::WebRequest> request;
        if (pendingFor_ == &manager)
            request = std::move(pending_);
        pending_.reset();
        pendingFor_ = nullptr;
        if (!request) {
            std::optional<std::string> url = BuildRequestUrl(manager.engine());
            if (!url) {
                LumoLogsManager::DebugLogError(manager.engine(), Self(),
                                               Loader::kTexts.noDomainError);
                return;
            }
            if (std::optional<LumoKeptConfig::Copy> copy =
                    KeptWithinFetchInterval(manager.engine())) {
                ApplyKept(*copy, manager, apply, LumoKeptConfig::kWithinFetchInterval);
                return;
            }
            request = manager.SendAdsJson(engine::WebRequest::Get(std::move(*url)));
        }
        manager.GetAdsJson(request);
        const engine::GameObject& node = manager.gameObject();
        if (request->Result() == engine::WebRequest::Status::Success) {
            LumoLogsManager::DebugLog(node,
                                      std::string(Loader::kTexts.responseLog) + request->Text());
            if (std::optional<engine::JsonNode> document =
                    engine::JsonNode::Parse(request->Text())) {
                configSource = "server";
                kept_.Update(manager.engine(), *document, request->Text());
                (Self().*apply)(*document, manager);
            } else {
                LumoLogsManager::DebugLogError(node, "Error in json response format");
                ApplyFreshKept(manager, apply);
            }
            return;
        }
        if (request->Result() == engine::WebRequest::Status::ProtocolError) {
            LumoLogsManager::DebugLogError(node, request->Error());
            LumoLogsManager::DebugLogError(manager.engine(), Self(),
                                           "Package Name: " + packagesURL + " not Found On Server");
        } else {
            LumoLogsManager::DebugLogError(manager.engine(), Self(), request->Error());
        }
        if (ApplyFreshKept(manager, apply))
            return;
        configSource = "packaged";
        manager.ReadJsonAdsDataFromFile();
    }

  private:
    Loader& Self() { return static_cast<Loader&>(*this); }

    std::optional<LumoKeptConfig::Copy> KeptWithinFetchInterval(engine::Engine& engine) const {
        return kept_.LoadWithinFetchInterval(engine);
    }

    void ApplyKept(const LumoKeptConfig::Copy& copy, Manager& manager, Apply apply,
                   std::string_view why) {
        configSource = copy.SourceText();
        LumoLogsManager::DebugLog(manager.engine(), Self(), copy.ApplyingText(why));
        (Self().*apply)(copy.document, manager);
    }

    // After a failed download: the kept copy when there is one within its ConfigMaxAgeDays.
    bool ApplyFreshKept(Manager& manager, Apply apply) {
        const std::optional<LumoKeptConfig::Copy> copy =
            kept_.LoadFresh(manager.engine(), [this, &manager](const std::string& line) {
                LumoLogsManager::DebugLog(manager.engine(), Self(), line);
            });
        if (!copy)
            return false;
        ApplyKept(*copy, manager, apply, LumoKeptConfig::kServerFailed);
        return true;
    }

    // base URL + folder + package + ".json" + "?random=" + a number from 0 to 100, so that no
    // cache on the way answers for the server; nothing when no domain is chosen.
    std::optional<std::string> BuildRequestUrl(engine::Engine& engine) {
        const LumoAllPluginsDonotDestroy* root = LumoAllPluginsDonotDestroy::instance(engine);
        baseURL = LumoUtils::GetDomainStringFromEnum(
            engine, root ? root->_domianNameURL : DomainName::NONE);
        if (baseURL.empty())
            return std::nullopt;
        baseURL += Loader::kTexts.folder;
        packagesURL = engine.app().identifier() + ".json";
        return baseURL + engine::PercentEncode(packagesURL) +
               "?random=" + LumoUtils::RandomNumberText(engine);
    }

    std::shared_ptr<engine::WebRequest> pending_;
    engine::Handle<Manager> pendingFor_;
    LumoKeptConfig kept_{Loader::kTexts.keptKind};
};
