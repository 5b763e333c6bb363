#pragma once
// The SDK server that the sdk_server CTest fixture started for this run (tools/sdk-server/run on
// free loopback ports). Tests reach it through these URLs; its files are ContentDir().
#include <filesystem>
#include <string>

namespace sdktest {

class SdkServer {
  public:
    // Reads the fixture's info file named by BUSGAME_SDK_SERVER_INFO; throws when there is none.
    static const SdkServer& Get();

    // "http://127.0.0.1:PORT/" followed by path.
    std::string Url(const std::string& path) const;
    // The same content over HTTPS with a self-signed certificate that no client trusts.
    std::string UntrustedTlsUrl(const std::string& path) const;
    static std::filesystem::path ContentDir();

  private:
    SdkServer(int port, int tlsPort) : port_(port), tlsPort_(tlsPort) {}
    int port_;
    int tlsPort_;
};

}  // namespace sdktest
