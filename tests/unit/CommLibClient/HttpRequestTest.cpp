// Tests what the client sends, and when it retries.
#include "Http.h"

#include "FailingMemory.h"
#include "FakeComm.h"
#include "SyslogLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const char GOOD[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
const char PATH[] = "/webapp2/ServerModeGetter";
const char HEAD[] = "GET /webapp2/ServerModeGetter HTTP/1.1\r\nHost:localhost\r\n\r\n";

/// A client with prepared connections that sends plain requests.
struct Client
{
    explicit Client(std::vector<FakeConnection> connections)
        : comm(new FakeComm(std::move(connections))), http(comm)
    {
    }

    int Get()
    {
        return http.SendRequest(CHttp::METHOD_GET, PATH, CHttp::VERSION_1_1, "localhost", nullptr, nullptr,
                                nullptr, nullptr, 0, &response);
    }

    int Post(const char* header = nullptr)
    {
        return http.SendRequest(CHttp::METHOD_POST, PATH, CHttp::VERSION_1_1, "localhost", nullptr, nullptr,
                                header, "body", 4, &response);
    }

    FakeComm* comm; ///< owned by http
    FakeHttp http;
    ST_HTTP_RESPONSE response;
};

/// A stage of the exchange, and a connection on which it fails.
struct Stage
{
    const char* name;
    FakeConnection (*fail)(int result);
};

FakeConnection FailingHeader(int result)
{
    return {.reply = GOOD, .goodWrites = 0, .writeEnd = result};
}

FakeConnection FailingMessage(int result)
{
    return {.reply = GOOD, .goodWrites = 1, .writeEnd = result};
}

FakeConnection FailingResponse(int result)
{
    return {.reply = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n123", .readEnd = result};
}

const Stage stages[] = {
    {"SendHeader", FailingHeader}, {"SendMessage", FailingMessage}, {"RecvResponse", FailingResponse}};

bool Holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

TEST(HttpRequest, SendsTheSimplestRequest)
{
    Client client({{.reply = GOOD}});
    EXPECT_EQ(client.Get(), 0);
    EXPECT_THAT(client.comm->writes,
                ElementsAre("GET /webapp2/ServerModeGetter HTTP/1.1\r\nHost:localhost\r\n\r\n"));
    EXPECT_EQ(client.response.m_eMethod, CHttp::METHOD_GET);
}

TEST(HttpRequest, PostsAForm)
{
    Client client({{.reply = GOOD}});
    EXPECT_EQ(client.http.SendRequest(CHttp::METHOD_POST, "/webapp2/IFVersionChecker", CHttp::VERSION_1_1,
                                      "localhost", nullptr, nullptr,
                                      "Content-Type:application/x-www-form-urlencoded\r\n",
                                      "ifversion=02000000", 18, &client.response),
              0);
    EXPECT_THAT(client.comm->writes, ElementsAre("POST /webapp2/IFVersionChecker HTTP/1.1\r\n"
                                                 "Host:localhost\r\n"
                                                 "Content-Type:application/x-www-form-urlencoded\r\n"
                                                 "Content-Length: 18\r\n"
                                                 "\r\n",
                                                 "ifversion=02000000"));
    EXPECT_EQ(client.response.m_eMethod, CHttp::METHOD_POST);
}

TEST(HttpRequest, WritesItsHeadersInOrder)
{
    Client client({{.reply = GOOD}});
    EXPECT_EQ(client.http.SendRequest(CHttp::METHOD_PUT, "/uploads/0000002a/DiscInfo.xml", CHttp::VERSION_1_0,
                                      "host", "0000002a", "secret", "Content-Range: bytes 0-2/3\r\n", "abc",
                                      3, &client.response),
              0);
    EXPECT_THAT(client.comm->writes, ElementsAre("PUT /uploads/0000002a/DiscInfo.xml HTTP/1.0\r\n"
                                                 "Host:host\r\n"
                                                 "Authorization:Basic MDAwMDAwMmE6c2VjcmV0\r\n"
                                                 "Content-Range: bytes 0-2/3\r\n"
                                                 "Content-Length: 3\r\n"
                                                 "\r\n",
                                                 "abc"));
}

TEST(HttpRequest, RequiresUserAndPasswordForAuthorisation)
{
    const struct
    {
        const char* user;
        const char* password;
        const char* line;
    } rows[] = {
        {"user", nullptr, ""},
        {nullptr, "password", ""},
        {nullptr, nullptr, ""},
        {"", "", "Authorization:Basic Og==\r\n"},
        {"user", "", "Authorization:Basic dXNlcjo=\r\n"},
    };
    for (const auto& row : rows) {
        Client client({FakeConnection()});
        EXPECT_EQ(client.http.SendHeader(CHttp::METHOD_MKCOL, "/", CHttp::VERSION_1_1, "h", row.user,
                                         row.password, nullptr),
                  0);
        EXPECT_THAT(client.comm->writes,
                    ElementsAre(std::string("MKCOL / HTTP/1.1\r\nHost:h\r\n") + row.line + "\r\n"));
    }
}

TEST(HttpRequest, SendsNothingIfEncodingTheCredentialsFails)
{
    Client client({FakeConnection()});
    const FailingMemory memory(1);
    EXPECT_EQ(client.http.SendHeader(CHttp::METHOD_GET, "/", CHttp::VERSION_1_1, "h", "u", "p", nullptr), -2);
    EXPECT_THAT(client.comm->calls, IsEmpty());
    EXPECT_THAT(client.comm->writes, IsEmpty());
}

TEST(HttpRequest, SendsTheHeaderTextUnchanged)
{
    Client client({FakeConnection()});
    EXPECT_EQ(client.http.SendHeader(CHttp::METHOD_GET, "/a b?c=%ff", CHttp::VERSION_1_1, "h", nullptr,
                                     nullptr, "X: 1\r\nno end"),
              0);
    EXPECT_THAT(client.comm->writes, ElementsAre("GET /a b?c=%ff HTTP/1.1\r\nHost:h\r\nX: 1\r\nno end\r\n"));
}

TEST(HttpRequest, HasAContentLengthOnlyWithABody)
{
    const struct
    {
        const char* body;
        DWORD size;
        std::vector<std::string> writes;
    } rows[] = {
        {nullptr, 0, {HEAD}}, {nullptr, 5, {HEAD}}, {"body", 0, {HEAD, ""}}, // an empty message
    };
    for (const auto& row : rows) {
        Client client({{.reply = GOOD}});
        EXPECT_EQ(client.http.SendRequest(CHttp::METHOD_GET, PATH, CHttp::VERSION_1_1, "localhost", nullptr,
                                          nullptr, nullptr, row.body, row.size, &client.response),
                  0);
        EXPECT_EQ(client.comm->writes, row.writes);
    }
}

TEST(HttpRequest, SendsABodyWithAnyBytes)
{
    Client client({FakeConnection()});
    const std::string body("\0\r\n\xff", 4);
    EXPECT_EQ(
        client.http.SendHeader(CHttp::METHOD_POST, "/", CHttp::VERSION_1_1, "h", nullptr, nullptr, nullptr),
        0);
    EXPECT_EQ(client.http.SendMessage(body.data(), 4), 0);
    EXPECT_EQ(client.comm->writes.back(), body);
}

TEST(HttpRequest, IsRetriedAfterAFailure)
{
    for (const Stage& stage : stages) {
        for (const int result : {-9, -10, -11, -14, -26}) {
            SyslogLines lines;
            Client client({stage.fail(result), {.reply = GOOD}});
            EXPECT_EQ(client.Post(), 0) << stage.name << result;
            EXPECT_THAT(client.comm->calls,
                        ElementsAre("Close", "Open", "Connect", "Close", "Close", "Open", "Connect"));
            const std::vector<std::string> taken = lines.Take();
            EXPECT_EQ(taken.back(), std::string("<4>CHttp::SendRequest ") + stage.name + "() retry");
            // The retry starts with the head.
            const auto& writes = client.comm->writes;
            ASSERT_GE(writes.size(), 2U);
            EXPECT_EQ(writes[writes.size() - 2].substr(0, 6), "POST /");
            EXPECT_EQ(writes.back(), "body");
            EXPECT_EQ(client.response.m_dwContentLength, 2U);
            EXPECT_EQ(client.response.m_eMethod, CHttp::METHOD_POST);
        }
    }
}

TEST(HttpRequest, IsRetriedAfterAnInvalidReply)
{
    const struct
    {
        std::string reply;
        int result;
    } rows[] = {{"HTTP/1.1 402 Payment Required\r\n", -25},
                {"HTTP/1.1 200 OK\r\nX:" + std::string(1024, 'x') + "\r\n", -5}};
    for (const auto& row : rows) {
        Client healed({{.reply = row.reply}, {.reply = GOOD}});
        EXPECT_EQ(healed.Get(), 0) << row.result;
        EXPECT_THAT(healed.comm->writes, ElementsAre(HEAD, HEAD));
        Client failed({{.reply = row.reply}, {.reply = row.reply}, {.reply = GOOD}});
        EXPECT_EQ(failed.Get(), row.result);
        EXPECT_THAT(failed.comm->writes, ElementsAre(HEAD, HEAD));
    }
}

TEST(HttpRequest, IsNotRetriedAfterATooLargeReply)
{
    const std::string tooLarge = "HTTP/1.1 200 OK\r\nContent-Length: 67108864\r\n\r\nabc";
    SyslogLines lines;
    Client client({{.reply = tooLarge}, {.connectResult = -14}, {.reply = GOOD}});
    EXPECT_EQ(client.Get(), -2);
    EXPECT_THAT(client.comm->writes, ElementsAre(HEAD));
    EXPECT_FALSE(client.http.IsConnected());
    EXPECT_THAT(lines.Take(), ElementsAre("<3>[CommLib(HTTP)] Reply of more than 4194304 bytes",
                                          "<4>CHttp::RecvResponse RecvMessage() error"));
    EXPECT_EQ(client.Get(), 0); // the next request may be retried again
    EXPECT_THAT(lines.Take(), ElementsAre("<4>CHttp::SendRequest SendHeader() retry"));
}

TEST(HttpRequest, IsRetriedOnlyOnce)
{
    for (const Stage& first : stages) {
        for (const Stage& second : stages) {
            SyslogLines lines;
            Client client({first.fail(-10), second.fail(-9), {.reply = GOOD}});
            EXPECT_EQ(client.Post(), -9) << first.name << second.name;
            const std::vector<std::string> taken = lines.Take();
            size_t retries = 0;
            for (const std::string& line : taken) {
                retries += line.find(" retry") != std::string::npos;
            }
            EXPECT_EQ(retries, 1U); // shared by the stages
            EXPECT_TRUE(Holds(taken, std::string("<4>CHttp::SendRequest ") + first.name + "() retry"));
            EXPECT_FALSE(client.http.IsConnected());
            EXPECT_EQ(client.response.m_eMethod, CHttp::EMPTY);
        }
    }
}

TEST(HttpRequest, HoldsBackTheHeadOfASmallBody)
{
    const std::string bytes(8193, 'b');
    const struct
    {
        const char* body;
        DWORD size;
        std::vector<bool> moreFollows; ///< head, body
    } bodies[] = {{nullptr, 0, {false}},
                  {nullptr, 4, {false}},
                  {bytes.data(), 0, {false, false}},
                  {bytes.data(), 1, {true, false}},
                  {bytes.data(), 8192, {true, false}},
                  {bytes.data(), 8193, {false, false}}};
    for (const auto& [body, size, moreFollows] : bodies) {
        Client client({{.reply = GOOD}});
        EXPECT_EQ(client.http.SendRequest(CHttp::METHOD_POST, PATH, CHttp::VERSION_1_1, "localhost", nullptr,
                                          nullptr, nullptr, body, size, &client.response),
                  0);
        EXPECT_EQ(client.comm->moreFollows, moreFollows) << size;
    }
}

TEST(HttpRequest, HoldsNothingBackAfterAFailedHead)
{
    Client client({FailingHeader(-8), {.reply = GOOD}});
    EXPECT_EQ(client.Post(), -8);
    EXPECT_EQ(client.http.SendHeader(CHttp::METHOD_GET, PATH, CHttp::VERSION_1_1, "localhost", nullptr,
                                     nullptr, nullptr),
              0);
    EXPECT_EQ(client.comm->moreFollows, std::vector<bool>{false});
}

TEST(HttpRequest, IsNotRetriedAfterATimeout)
{
    const struct
    {
        int result;
        const char* line;
    } timeouts[] = {{-6, "<3>[CommLib(HTTP)] Network Timeout (No Comm)"},
                    {-7, "<3>[CommLib(HTTP)] Network Timeout (recv)"},
                    {-8, "<3>[CommLib(HTTP)] Network Timeout (send)"}};
    for (const Stage& stage : stages) {
        for (const auto& timeout : timeouts) {
            SyslogLines lines;
            Client client({stage.fail(timeout.result), {.reply = GOOD}});
            EXPECT_EQ(client.Post("A: 1\r\n"), timeout.result);
            EXPECT_THAT(client.comm->calls, ElementsAre("Close", "Open", "Connect", "Close"));
            const std::vector<std::string> taken = lines.Take();
            ASSERT_GE(taken.size(), 2U);
            EXPECT_EQ(taken[taken.size() - 2], timeout.line);
            // syslog keeps the line ends of the header
            EXPECT_EQ(taken.back(),
                      std::string("<4>CHttp::SendRequest ") + stage.name +
                          "() Method = POST Path = /webapp2/ServerModeGetter, Add Header = A: 1\r\n");
        }
    }
}

TEST(HttpRequest, IsNotRetriedAgainAfterATimeout)
{
    SyslogLines lines;
    Client client({FailingHeader(-10), FailingMessage(-8), {.reply = GOOD}});
    EXPECT_EQ(client.Post(), -8);
    EXPECT_THAT(lines.Take(), ElementsAre("<4>CHttp::SendRequest SendHeader() retry",
                                          "<3>[CommLib(HTTP)] Network Timeout (send)",
                                          "<4>CHttp::SendRequest SendMessage() Method = POST Path = "
                                          "/webapp2/ServerModeGetter, Add Header = null"));
}

TEST(HttpRequest, RetriesAFailedConnect)
{
    SyslogLines lines;
    Client client({{.connectResult = -14}, {.reply = GOOD}});
    EXPECT_EQ(client.Get(), 0);
    // Each connect closes the previous socket; a failed connect does not close its own.
    EXPECT_THAT(client.comm->calls, ElementsAre("Close", "Open", "Connect", "Close", "Open", "Connect"));
    EXPECT_THAT(client.comm->writes, ElementsAre(HEAD));
    EXPECT_THAT(lines.Take(), ElementsAre("<4>CHttp::SendRequest SendHeader() retry"));
}

TEST(HttpRequest, ReturnsTheErrorOfTheSecondConnect)
{
    Client client({{.connectResult = -14}, {.openResult = -13}});
    EXPECT_EQ(client.Get(), -13);
    EXPECT_THAT(client.comm->calls, ElementsAre("Close", "Open", "Connect", "Close", "Open"));
}

TEST(HttpRequest, DoesNotRetryAConnectThatTimedOut)
{
    SyslogLines lines;
    Client client({{.connectResult = -6}, {.reply = GOOD}});
    EXPECT_EQ(client.Get(), -6);
    EXPECT_THAT(client.comm->calls, ElementsAre("Close", "Open", "Connect"));
    EXPECT_THAT(lines.Take(), ElementsAre("<3>[CommLib(HTTP)] Network Timeout (No Comm)",
                                          "<4>CHttp::SendRequest SendHeader() Method = GET Path = "
                                          "/webapp2/ServerModeGetter, Add Header = null"));
}

TEST(HttpRequest, KeepsItsConnection)
{
    Client client({{.reply = std::string(GOOD) + GOOD}});
    EXPECT_EQ(client.Get(), 0);
    EXPECT_EQ(client.Get(), 0);
    EXPECT_THAT(client.comm->calls, ElementsAre("Close", "Open", "Connect"));
    EXPECT_TRUE(client.http.IsConnected());
}

TEST(HttpRequest, SucceedsWithAnyHttpStatus)
{
    Client client({{.reply = "HTTP/1.1 500 Internal Server Error\r\n\r\n"}});
    EXPECT_EQ(client.Get(), 0);
    EXPECT_EQ(client.response.m_eStatus, CHttp::STATUS_INTERNAL_SERVER_ERROR);
}

TEST(HttpRequest, FailsBeforeOpen)
{
    CHttp http;
    ST_HTTP_RESPONSE response;
    EXPECT_EQ(http.Close(), -3);
    EXPECT_EQ(http.SetTimeout(1), -3);
    EXPECT_EQ(http.SetNoCommTimeout(1), 0);
    EXPECT_EQ(http.SendRequest(CHttp::METHOD_GET, "/", CHttp::VERSION_1_1, "h", nullptr, nullptr, nullptr,
                               nullptr, 0, &response),
              -3);
    EXPECT_EQ(http.SendMessage("", 0), -3);
    EXPECT_EQ(http.Open("127.0.0.1", 80, FALSE), 0);
    EXPECT_EQ(http.Open("127.0.0.1", 80, FALSE), -4);
    EXPECT_EQ(http.SetTimeout(1), 0);
    EXPECT_EQ(http.Close(), 0);
}

TEST(HttpRequestDeathTest, InvalidCallsStopTheProcess)
{
    Client client({FakeConnection()});
    const auto send = [&](const char* path, const char* host, ST_HTTP_RESPONSE* response) {
        client.http.SendRequest(CHttp::METHOD_GET, path, CHttp::VERSION_1_1, host, nullptr, nullptr, nullptr,
                                nullptr, 0, response);
    };
    EXPECT_DEATH(send(nullptr, "h", &client.response), "pszPath != nullptr");
    EXPECT_DEATH(send("/", nullptr, &client.response), "pszHost != nullptr");
    EXPECT_DEATH(send("/", "h", nullptr), "pstHttpRes != nullptr");
    EXPECT_DEATH(client.http.RecvResponse(nullptr), "pstHttpRes != nullptr");
}
