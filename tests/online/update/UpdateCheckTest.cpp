// Whole update checks over HTTP against a local server: the request, retries, bad replies,
// failed transfers and the proxy settings.
#include "CurlSession.h"
#include "LocalHttpServer.h"
#include "UpdateReplies.h"

#include "TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

using tidewell::test::LocalHttpServer;
using tidewell::test::UpdateReply;

namespace
{

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class UpdateCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The machine's proxy settings must not reroute requests to the local servers.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                 "ALL_PROXY", "no_proxy", "NO_PROXY"})
            unsetenv(name);
        info.productCode = "TIDEWELL";
        info.currentVersion = "1.2.3";
        info.language = "en";
        session = std::make_unique<CurlSession>(&info);
        ASSERT_EQ(session->Init(), 0);
        ASSERT_TRUE(session->isReady());
    }
    void TearDown() override { unsetenv("TIDEWELL_UPDATE_URL"); }

    static void PointAt(int port, const std::string& host = "127.0.0.1")
    {
        const std::string url =
            "http://" + host + ":" + std::to_string(port) + "/update-product-info/update.php";
        setenv("TIDEWELL_UPDATE_URL", url.c_str(), 1);
    }

    tidewell::test::TempHome home;
    ProductUpdateInfo info;
    std::unique_ptr<CurlSession> session;
};

} // namespace

TEST_F(UpdateCheck, RequestAndReplyGiveVersionAddressAndNotes)
{
    LocalHttpServer server([](const LocalHttpServer::Request&, int)
                           { return LocalHttpServer::Ok(UpdateReply()); });
    PointAt(server.port());
    session->fetchUpdateInfo();

    EXPECT_EQ(info.state, UpdateStateNewer) << info.errorText;
    EXPECT_EQ(info.newVersion, "1.2.4");
    EXPECT_EQ(info.displayName, "Tidewell Music Tidy");
    EXPECT_EQ(info.whatsNewText, "Faster scans.\nFewer duplicates.");
    EXPECT_EQ(info.downloadUrl, "http://www.example.org/download.html?product=TIDEWELL");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine,
              "GET /update-product-info/update.php?action=getinfo&product=TIDEWELL&versioncur=1.2.3&lang=en "
              "HTTP/1.1");
    EXPECT_EQ(requests[0].header("User-Agent"), "Mozilla/5.0");
    EXPECT_EQ(requests[0].header("Accept-Language"), "zh-CN,en,*");
    EXPECT_EQ(requests[0].header("Accept"), "<absent>");

    // The exchange is in the update log.
    const std::string log = ReadFile(session->log().path());
    EXPECT_NE(log.find("req updata-[http://127.0.0.1:"), std::string::npos);
    EXPECT_NE(log.find("get updata-["), std::string::npos);
    EXPECT_NE(log.find("ver[1.2.4]"), std::string::npos);
}

TEST_F(UpdateCheck, EachRetryStartsFromAnEmptyReply)
{
    // The first answer promises more than it sends and hangs up; the retry gets the whole reply.
    const std::string good = UpdateReply();
    LocalHttpServer server(
        [&good](const LocalHttpServer::Request&, int index)
        {
            if (index == 0)
                return LocalHttpServer::Response{
                    "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(good.size()) +
                        "\r\nConnection: close\r\n\r\n" + good.substr(0, 120),
                    false};
            return LocalHttpServer::Ok(good);
        });
    PointAt(server.port());
    session->fetchUpdateInfo();
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(info.state, UpdateStateNewer) << info.errorText;
    EXPECT_EQ(info.downloadUrl, "http://www.example.org/download.html?product=TIDEWELL");
}

TEST_F(UpdateCheck, BadRepliesFailTheCheck)
{
    const std::string good = UpdateReply();
    for (const std::string& body :
         {good.substr(0, good.size() - 30), std::string("<upd:ProductInfo><upd:ProductCode>X"),
          UpdateReply({{"DownloadURL", "<omit>"}})})
    {
        LocalHttpServer server([&body](const LocalHttpServer::Request&, int)
                               { return LocalHttpServer::Ok(body); });
        PointAt(server.port());
        info.state = 0;
        info.downloadUrl = "kept";
        session->fetchUpdateInfo();
        EXPECT_EQ(info.state, UpdateStateBadReply) << body;
        EXPECT_EQ(info.downloadUrl, "kept");
    }
}

TEST_F(UpdateCheck, TransferFailuresReportCurlsText)
{
    // A body that always stops short, and a port where nobody listens.
    LocalHttpServer shortBody(
        [](const LocalHttpServer::Request&, int)
        {
            return LocalHttpServer::Response{
                "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n<a>", false};
        });
    int closedPort = 0;
    {
        LocalHttpServer probe([](const LocalHttpServer::Request&, int) { return LocalHttpServer::Ok(""); });
        closedPort = probe.port();
    }
    for (int port : {shortBody.port(), closedPort})
    {
        PointAt(port);
        info.state = 0;
        info.errorText.clear();
        info.newVersion = "kept";
        const auto start = std::chrono::steady_clock::now();
        session->fetchUpdateInfo();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_EQ(info.state, UpdateStateTransferFailed) << port;
        EXPECT_FALSE(info.errorText.empty());
        EXPECT_EQ(info.newVersion, "kept");
    }
    EXPECT_EQ(shortBody.requests().size(), 3u); // tried three times
    EXPECT_NE(ReadFile(session->log().path()).find("curl_err["), std::string::npos);
}

TEST_F(UpdateCheck, AnOversizedAnswerIsRefusedAndTheLogStaysSmall)
{
    // A log past its bound keeps its newer half; a reply is logged in part, and one over the
    // limit (here sent without announcing its size) is refused without a second try.
    const std::string logPath = session->log().path();
    session->log().write("first entry");
    std::ofstream(logPath, std::ios::app) << std::string(UpdateLog::kMaxFileBytes, 'x') << "\n";
    const std::string huge = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(2 << 20, 'A');
    const std::string wordy =
        LocalHttpServer::Ok(UpdateReply({{"Description", std::string(40000, 'Q')}})).raw;
    for (const std::string* raw : {&huge, &wordy})
    {
        LocalHttpServer server([raw](const LocalHttpServer::Request&, int)
                               { return LocalHttpServer::Response{*raw}; });
        PointAt(server.port());
        session->fetchUpdateInfo();
        EXPECT_EQ(server.requests().size(), 1u);
    }
    EXPECT_EQ(info.errorText, CurlSession::curlErrorText(CURLE_FILESIZE_EXCEEDED)); // the first reply's
    EXPECT_EQ(info.newVersion, "1.2.4");
    const std::string log = ReadFile(logPath);
    EXPECT_EQ(log.find("first entry"), std::string::npos);
    EXPECT_LT(log.size(), size_t(16 * 1024));
    EXPECT_NE(log.find(" bytes more]"), std::string::npos);
}

TEST_F(UpdateCheck, SilentServerTimesOutAfterThreeAttempts)
{
    LocalHttpServer silent(
        [](const LocalHttpServer::Request&, int) {
            return LocalHttpServer::Response{"", true};
        });
    PointAt(silent.port());
    const auto start = std::chrono::steady_clock::now();
    session->fetchUpdateInfo();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(info.state, UpdateStateTransferFailed);
    EXPECT_EQ(info.errorText, CurlSession::curlErrorText(CURLE_OPERATION_TIMEDOUT));
    EXPECT_GE(took, std::chrono::seconds(12)); // 3 s, then 5 s twice
    EXPECT_LT(took, std::chrono::seconds(20));
}

TEST_F(UpdateCheck, HttpProxyCarriesEscapedCredentials)
{
    LocalHttpServer proxy([](const LocalHttpServer::Request&, int)
                          { return LocalHttpServer::Ok(UpdateReply()); });
    PointAt(80, "update.invalid");
    session->setProxy(CurlSession::ProxyHttp, "127.0.0.1", proxy.port(), "us@er", "p:ss word");
    session->fetchUpdateInfo();
    EXPECT_EQ(info.state, UpdateStateNewer) << info.errorText;

    const auto requests = proxy.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine.rfind("GET http://update.invalid/update-product-info/update.php?", 0),
              0u)
        << requests[0].requestLine;
    // Basic base64("us@er:p:ss word"): the escaped pair arrives as the user's own text.
    EXPECT_EQ(requests[0].header("Proxy-Authorization"), "Basic dXNAZXI6cDpzcyB3b3Jk");
    EXPECT_NE(
        ReadFile(session->log().path()).find("set proxy[127.0.0.1:" + std::to_string(proxy.port()) + "]"),
        std::string::npos);
}

TEST_F(UpdateCheck, ProxySettingsSurviveAHandleResetAndCanBeSwitchedOff)
{
    LocalHttpServer server([](const LocalHttpServer::Request&, int)
                           { return LocalHttpServer::Ok(UpdateReply()); });
    int deadPort = 0;
    {
        LocalHttpServer probe([](const LocalHttpServer::Request&, int) { return LocalHttpServer::Ok(""); });
        deadPort = probe.port();
    }
    PointAt(server.port());

    // A SOCKS5 proxy where nobody listens: the request cannot reach the running server.
    session->setProxy(CurlSession::ProxySocks5, "127.0.0.1", deadPort, "user", "");
    EXPECT_EQ(session->proxyType(), CurlSession::ProxySocks5);
    ASSERT_EQ(session->resetHandle(), 0);
    session->fetchUpdateInfo();
    EXPECT_EQ(info.state, UpdateStateTransferFailed);
    EXPECT_TRUE(server.requests().empty());

    // An unknown type switches the proxy off and says so in the log.
    session->setProxy(7, "proxy.example", 8080, "", "");
    EXPECT_EQ(session->proxyType(), CurlSession::ProxyNone);
    EXPECT_TRUE(session->proxyHost().empty());
    EXPECT_NE(ReadFile(session->log().path()).find("[unknow proxy type ][7] [proxy.example:8080]"),
              std::string::npos);
    session->fetchUpdateInfo();
    EXPECT_EQ(info.state, UpdateStateNewer) << info.errorText;
    EXPECT_EQ(server.requests().size(), 1u);

    session->setProxy(CurlSession::ProxySocks5, "127.0.0.1", deadPort);
    session->setProxy(CurlSession::ProxyNone, "", 0);
    info.state = 0;
    session->fetchUpdateInfo();
    EXPECT_EQ(info.state, UpdateStateNewer) << info.errorText;
}

TEST_F(UpdateCheck, UntrustedHttpsServerFailsTheTransfer)
{
    // A TLS server whose self-signed certificate nobody trusts: the check must not go through.
    const QString dir = home.path();
    QProcess make;
    make.setWorkingDirectory(dir);
    make.start(QStringLiteral(TIDEWELL_OPENSSL),
               {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "key.pem", "-out", "cert.pem",
                "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    ASSERT_TRUE(make.waitForFinished(60000));
    ASSERT_EQ(make.exitCode(), 0);

    int port = 0;
    {
        LocalHttpServer probe([](const LocalHttpServer::Request&, int) { return LocalHttpServer::Ok(""); });
        port = probe.port();
    }
    QProcess tls;
    tls.setWorkingDirectory(dir);
    tls.setProcessChannelMode(QProcess::MergedChannels);
    tls.start(QStringLiteral(TIDEWELL_OPENSSL),
              {"s_server", "-accept", QStringLiteral("127.0.0.1:%1").arg(port), "-cert", "cert.pem", "-key",
               "key.pem", "-www"});
    QByteArray output;
    while (!output.contains("ACCEPT") && tls.waitForReadyRead(10000))
        output += tls.readAll();
    ASSERT_TRUE(output.contains("ACCEPT")) << output.toStdString();

    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/update-product-info/update.php";
    setenv("TIDEWELL_UPDATE_URL", url.c_str(), 1);
    session->fetchUpdateInfo();
    EXPECT_EQ(info.state, UpdateStateTransferFailed);
    EXPECT_EQ(info.errorText, CurlSession::curlErrorText(CURLE_PEER_FAILED_VERIFICATION));
    tls.kill();
    tls.waitForFinished(5000);
}

TEST(UpdateSession, WithoutInitTheTransferFails)
{
    tidewell::test::TempHome home;
    ProductUpdateInfo info;
    CurlSession session(&info);
    std::string reply = "stale";
    EXPECT_EQ(session.httpGet("http://127.0.0.1:9/", reply), CURLE_FAILED_INIT);
    EXPECT_TRUE(reply.empty());
    session.fetchUpdateInfo();
    EXPECT_EQ(info.state, UpdateStateTransferFailed);
}
