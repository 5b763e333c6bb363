/*
 * Turns the fixture's info file into one process-wide object with two ports, from which the URLs
 * are built. The first successful Get reads the file and later calls return the same object.
 */
#include "support/SdkServer.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace sdktest {

const SdkServer& SdkServer::Get() {
    // If the lambda throws, the static stays uninitialised and the next Get tries again.
    static const SdkServer server = [] {
        const char* info = std::getenv("BUSGAME_SDK_SERVER_INFO");
        if (info == nullptr) {
            throw std::runtime_error(
                "BUSGAME_SDK_SERVER_INFO is not set: run the SDK tests through ctest, whose "
                "sdk_server fixture starts the server");
        }
        std::ifstream file(info);
        // With exceptions off, a file that cannot be opened or parsed gives a discarded value,
        // which is not an object, so it ends in the error below.
        const auto fields = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
        if (!fields.is_object() || !fields.contains("port") || !fields.contains("tlsPort")) {
            throw std::runtime_error(std::string("no SDK server described in ") + info);
        }
        return SdkServer(fields["port"].get<int>(), fields["tlsPort"].get<int>());
    }();
    return server;
}

std::string SdkServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

std::string SdkServer::UntrustedTlsUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(tlsPort_) + "/" + path;
}

std::filesystem::path SdkServer::ContentDir() {
    return BUSGAME_SDK_SERVER_CONTENT;
}

}  // namespace sdktest
