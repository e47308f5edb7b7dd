#include "Operation.h"
#include "Servlets.h"
#include "SyslogLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char POST_HEAD[] = "POST /path HTTP/1.1\r\nHost:localhost\r\n";
constexpr char FORM[] = "Content-Type:application/x-www-form-urlencoded\r\n";

DWORD Post(FakeServer& server, DWORD option, CommType type = COMM_TYPE_HTTP, const char* header = nullptr)
{
    ST_HTTP_RESPONSE response;
    return SendRequest(&server.Object(), CHttp::METHOD_POST, "/path", CHttp::VERSION_1_1, "localhost",
                       nullptr, nullptr, header, "body", 4, &response, type, option);
}

/// A server whose connection fails with this internet result, at first and on the retry.
FakeServer* Broken(int result)
{
    FakeConnection connection;
    connection.readEnd = result;
    return new FakeServer(std::vector<FakeConnection>{connection, connection});
}

} // namespace

TEST(SendRequest, NumbersItsConnections)
{
    EXPECT_EQ(COMM_TYPE_HTTP, 0);
    EXPECT_EQ(COMM_TYPE_HTTPS, 1);
    EXPECT_EQ(COMM_TYPE_SELECT, 2);
}

TEST(SendRequest, WritesTheHeadersOfItsOptionsInOrder)
{
    const std::string length = "Content-Length: 4\r\n\r\nbody";
    struct Row
    {
        DWORD option;
        const char* header;
        const char* session;
        std::string sent;
    };
    const Row rows[] = {
        {0, nullptr, "", POST_HEAD + length},
        {0, nullptr, "S=1", POST_HEAD + length},
        {0, "A: b\r\n", "S=1", std::string(POST_HEAD) + "A: b\r\n" + length},
        {1, nullptr, "S=1", std::string(POST_HEAD) + FORM + length},
        {1, "A: b\r\n", "", std::string(POST_HEAD) + "A: b\r\n" + FORM + length},
        {2, nullptr, "", POST_HEAD + length}, // as in this system: nothing sets the session
        {2, nullptr, "S=1", std::string(POST_HEAD) + "Cookie:S=1\r\n" + length},
        {3, nullptr, "", std::string(POST_HEAD) + FORM + length},
        {3, "A: b\r\n", "S=1", std::string(POST_HEAD) + "A: b\r\n" + FORM + "Cookie:S=1\r\n" + length},
    };
    for (const Row& row : rows) {
        FakeServer server({HttpResponse("")});
        server.Object().m_strJSessionID = row.session;
        EXPECT_EQ(Post(server, row.option, COMM_TYPE_HTTP, row.header), 0U);
        EXPECT_EQ(server.Sent(), row.sent);
    }
}

TEST(SendRequest, SendsUserAndPassword)
{
    FakeServer server({HttpResponse("")});
    ST_HTTP_RESPONSE response;
    EXPECT_EQ(SendRequest(&server.Object(), CHttp::METHOD_MKCOL, "/uploads/", CHttp::VERSION_1_0, "host",
                          "Aladdin", "open sesame", nullptr, nullptr, 0, &response, COMM_TYPE_HTTP, 0),
              0U);
    EXPECT_EQ(server.Sent(), "MKCOL /uploads/ HTTP/1.0\r\nHost:host\r\n"
                             "Authorization:Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n\r\n");
}

TEST(SendRequest, RequiresASecureConnectionOnlyInASecureMode)
{
    for (DWORD mode = 0; mode <= 5; ++mode) {
        const bool isSecure = mode <= 1;
        EXPECT_EQ(CheckSecureMode(mode), isSecure ? TRUE : FALSE);
        FakeServer server({HttpResponse(""), HttpResponse("")});
        server.Object().m_dwServerMode = mode;
        SyslogLines lines;
        EXPECT_EQ(Post(server, 0, COMM_TYPE_SELECT), isSecure ? 5U : 0U);
        EXPECT_EQ(server.Sent().empty(), isSecure);
        EXPECT_EQ(Post(server, 0, COMM_TYPE_HTTP), 0U);
        EXPECT_THAT(lines.Take(), IsEmpty());
    }
    EXPECT_EQ(CheckSecureMode(0xFFFFFFFF), FALSE);
}

TEST(SendRequest, RefusesAMissingConnection)
{
    FakeServer server({HttpResponse("")});
    SyslogLines lines;
    EXPECT_EQ(Post(server, 0, COMM_TYPE_HTTPS), 1U);
    EXPECT_THAT(lines.Take(), ElementsAre("<3>[CommLib] ***Common Parameta Error***"));
    EXPECT_EQ(server.Sent(), "");
}

TEST(SendRequest, UsesTheSecureConnectionIfRequestedAndAvailable)
{
    FakeServer server({HttpResponse("")});
    auto* const secured = new FakeComm({FakeConnection{HttpResponse("")}});
    server.Object().m_pHttpSecure = new FakeHttp(secured); // EndConnection destroys both
    EXPECT_EQ(Post(server, 0, COMM_TYPE_HTTPS), 0U);
    EXPECT_THAT(secured->writes,
                ElementsAre(std::string(POST_HEAD) + "Content-Length: 4\r\n\r\n", std::string("body")));
    EXPECT_EQ(server.Sent(), "");
}

TEST(SendRequest, ClearsThePreviousResponse)
{
    FakeServer server({HttpResponse("first"), HttpResponse("")});
    ST_HTTP_RESPONSE response;
    const NCLRequest request = {"/path"};
    EXPECT_EQ(SendRequest(&server.Object(), request, &response), 0U);
    EXPECT_EQ(std::string(response.m_pContent, response.m_dwContentLength), "first");
    EXPECT_EQ(SendRequest(&server.Object(), request, &response), 0U);
    EXPECT_EQ(response.m_pContent, nullptr);
    EXPECT_EQ(server.Sent(), GetRequest("/path") + GetRequest("/path"));
}

TEST(SendRequest, ConvertsTheHttpStatus)
{
    const std::pair<const char*, DWORD> rows[] = {
        {"200 OK", 0},      {"201 Created", 0},      {"204 No Content", 0}, {"401 Unauthorized", 8007},
        {"507 Full", 8006}, {"404 Not Found", 8000}, {"302 Found", 8000},   {"500 Error", 8000}};
    for (const auto& [status, code] : rows) {
        FakeServer server({HttpResponse("", status)});
        EXPECT_EQ(Post(server, 0), code) << status;
    }
}

TEST(SendRequest, ReturnsOneCodeForEveryLossOfAnOpenConnection)
{
    struct Row
    {
        int internetResult;
        DWORD whileStarting;
        const char* text;
        DWORD later;
    };
    const Row rows[] = {
        {-2, 2, "Get Memory", 2},
        {-5, 7, "Commutication", 9},
        {-6, 8, "Network Timeout", 9},
        {-7, 8, "Network Timeout", 9},
        {-8, 8, "Network Timeout", 9},
        {-9, 7, "Commutication", 9},
        {-10, 7, "Commutication", 9},
        {-11, 9, "Conection Close", 9},
        {-13, 3, "Socket Initialization", 3},
        {-14, 4, "Socket Connection", 9},
        {-18, 6, "SSL Connection", 9},
        {-25, 13, "Invalid Comm Spec", 13},
        {-26, 10000, "Server Other", 10000},
    };
    for (const Row& row : rows) {
        for (const bool isOpen : {false, true}) {
            SCOPED_TRACE(row.internetResult);
            const std::unique_ptr<FakeServer> server(Broken(row.internetResult));
            server->Object().m_bFinishStartConnection = isOpen ? TRUE : FALSE;
            SyslogLines lines;
            EXPECT_EQ(Post(*server, 0), isOpen ? row.later : row.whileStarting);
            std::vector<std::string> own; // without the lines of the lower layers
            for (const std::string& line : lines.Take()) {
                if (line.starts_with("<3>server")) {
                    own.push_back(line);
                }
            }
            std::vector<std::string> expected = {
                std::string("<3>server , [CommLib] SendRequest pHttp->SendRequest() ") + row.text +
                " (/path)"};
            if (isOpen && row.later == 9 && row.internetResult != -11) {
                expected.emplace_back("<3>server , [CommLib] SendRequest Connection Close");
            }
            EXPECT_EQ(own, expected);
        }
    }
}

TEST(SendRequest, ReconnectsAfterALoss)
{
    FakeConnection broken;
    FakeConnection good;
    good.reply = HttpResponse("");
    FakeServer server(std::vector<FakeConnection>{broken, broken, good});
    EXPECT_EQ(Post(server, 0), 9U);
    EXPECT_EQ(Post(server, 0), 0U);
}

TEST(InterfaceVersion, IsRequestedWithAForm)
{
    FakeServer server({HttpResponse(ReplyItem("")), HttpResponse(ReplyItem("", 1)), HttpResponse(""),
                       HttpResponse(ReplyItem("") + ReplyItem("")), HttpResponse("", "404 Not Found")});
    server.Object().m_dwServerMode = NCL_MODE_SECURITY; // it uses the plain connection
    SyslogLines lines;
    EXPECT_EQ(CheckIFVersion(&server.Object(), "02000000"), 0U);
    EXPECT_EQ(server.Sent(), "POST /webapp2/IFVersionChecker HTTP/1.1\r\nHost:localhost\r\n"
                             "Content-Type:application/x-www-form-urlencoded\r\nContent-Length: 18\r\n\r\n"
                             "ifversion=02000000");
    EXPECT_THAT(lines.Take(), IsEmpty());
    EXPECT_EQ(CheckIFVersion(&server.Object(), "02000000"), 8001U);
    EXPECT_THAT(lines.Take(), ElementsAre("<3>[Servlet] Version Discrepancy"));
    EXPECT_EQ(CheckIFVersion(&server.Object(), "02000000"), 13U);
    EXPECT_EQ(CheckIFVersion(&server.Object(), "02000000"), 13U);
    EXPECT_EQ(CheckIFVersion(&server.Object(), "02000000"), 8000U);
}

TEST(Operation, LogsItsLinesAtItsLevel)
{
    FakeServer server;
    SyslogLines lines;
    {
        NCLOperation operation(server.Handle(), NCLOperation::QUERY, "%s , GetSomething , Start");
        EXPECT_EQ(server.Object().m_refCount.load(), 1);
        EXPECT_EQ(operation.Enter(true), 0U);
        EXPECT_EQ(operation.End("%s , GetSomething , End"), 0U);
        EXPECT_EQ(operation.End("%s , GetSomething , End(%d)", -1), 0U);
        EXPECT_EQ(LogTrace("\t## trace ## GetSomething Callee() 2 %s", 8005), 8005U);
        EXPECT_EQ(LogInvalid("[CommLib] GetSomething %s %d", 7), 13U);
    }
    EXPECT_EQ(server.Object().m_refCount.load(), 0);
    EXPECT_THAT(lines.Take(),
                ElementsAre("<7>server , GetSomething , Start", "<7>server , GetSomething , End",
                            "<7>server , GetSomething , End(-1)",
                            "<3>\t## trace ## GetSomething Callee() 2 Registration Busy",
                            "<3>[CommLib] GetSomething Invalid Comm Spec 7"));
    NCLOperation operation(server.Handle(), NCLOperation::ACTION, "%s , DoSomething , Start(%d)", 18);
    EXPECT_EQ(operation.Enter(false), 1U);
    operation.End("%s , DoSomething , End(%d)", 3);
    operation.End("%s , DoSomething , End");
    EXPECT_THAT(lines.Take(),
                ElementsAre("<6>server , DoSomething , Start(18)", "<3>[CommLib] ***Common Parameta Error***",
                            "<6>server , DoSomething , End(3)", "<6>server , DoSomething , End"));
}
