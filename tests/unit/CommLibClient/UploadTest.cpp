#include "StdoutCapture.h"
#include "SubmittedJob.h"
#include "SyslogLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Bytes in which each piece differs from its neighbours.
std::string Content(size_t size)
{
    std::string content(size, '\0');
    for (size_t index = 0; index < size; ++index) {
        content[index] = static_cast<char>(index ^ index >> 8 ^ index >> 16);
    }
    return content;
}

DWORD Upload(FakePublisher& publisher, const std::string& data, ULONGLONG offset, ULONGLONG total,
             BOOL* cancel = nullptr)
{
    return UploadFile(&publisher.Object(), COMM_TYPE_SELECT, 1234, "000004d2", "secret", "File", Bytes(data),
                      static_cast<DWORD>(data.size()), offset, total, cancel);
}

struct ExpectedRanges
{
    size_t size;
    std::vector<std::string> ranges;
};

/// A digest with a fixed value.
class FixedDigest : public MessageDigestIF
{
public:
    explicit FixedDigest(DWORD updateResult = 0) : m_updateResult(updateResult) {}
    DWORD Update(const uint8_t*, size_t) override
    {
        return m_updateResult;
    }
    DWORD Final(std::vector<unsigned char>& vHash) override
    {
        vHash = {0x01, 0xAB};
        return 0;
    }
    std::string GetTypeName() override
    {
        return "FIXED-1";
    }

private:
    DWORD m_updateResult;
};

const std::string FIXED_BODY = "serverjobid=000004d2&filename=a b&c&hashtype=FIXED-1&hash=01ab";

constexpr NCLHashLines LINES = {.digest = "\t## trace ## DigestOp md.Update %s(%d)",
                                .hash = "\t## trace ## Op SendHash() %s"};
constexpr NCLHashLines LINES_OF_ONE_NAME = {.digest = "\t## trace ## Op md.Update %s(%d)",
                                            .hash = "\t## trace ## Op SendHash() %s"};

} // namespace

TEST(UploadPath, NamesTheJobsFolder)
{
    std::string path = "old";
    EXPECT_EQ(GetFileUploadPath(1234, "DiscInfo.xml", path), NCL_SUCCESS);
    EXPECT_EQ(path, "/uploads/000004d2/DiscInfo.xml");
}

TEST(UploadAccount, IsTheJobIdAndThePasswordFromTheServer)
{
    FakePublisher publisher({GoodReply("secret")});
    publisher->m_strJSessionID = "s";
    std::string user = "old";
    std::string password = "old";
    EXPECT_EQ(GetFileUploadAuthInfo(&publisher.Object(), 1234, user, password), NCL_SUCCESS);
    EXPECT_EQ(user, "000004d2");
    EXPECT_EQ(password, "secret");
    EXPECT_EQ(
        publisher.Requests().at(0).head,
        "GET /webapp2/UploadInfoGetter?serverjobid=000004d2 HTTP/1.1\r\nHost:localhost\r\nCookie:s\r\n\r\n");
}

TEST(UploadAccount, APasswordMayBeEmpty)
{
    FakePublisher publisher({Done()});
    std::string user;
    std::string password = "old";
    EXPECT_EQ(GetFileUploadAuthInfo(&publisher.Object(), 1, user, password), NCL_SUCCESS);
    EXPECT_EQ(password, "");
}

TEST(UploadAccount, AFailureKeepsTheOldAccount)
{
    FakePublisher publisher({HttpResponse("", "500 Oh"), HttpResponse(ReplyItem("", 7)),
                             HttpResponse(ReplyItem("a") + ReplyItem("b"))});
    std::string user = "old";
    std::string password = "old";
    EXPECT_EQ(GetFileUploadAuthInfo(&publisher.Object(), 1, user, password), NCL_ERR_SERVER_OTHER);
    EXPECT_EQ(GetFileUploadAuthInfo(&publisher.Object(), 1, user, password), NCL_ERR_SERVER_JOB_ID);
    EXPECT_EQ(GetFileUploadAuthInfo(&publisher.Object(), 1, user, password), NCL_ERR_INVALID_COMM_SPEC);
    publisher->m_dwServerMode = NCL_MODE_SECURITY;
    EXPECT_EQ(GetFileUploadAuthInfo(&publisher.Object(), 1, user, password), NCL_ERR_SSL_INITIALIZATION);
    EXPECT_EQ(user, "old");
    EXPECT_EQ(password, "old");
}

TEST(UploadDir, IsCreatedWithTheAccount)
{
    FakePublisher publisher({HttpResponse("", "201 Created"), HttpResponse("", "405 Not Allowed")});
    EXPECT_EQ(MakeUploadDir(&publisher.Object(), 1234, "000004d2", "secret", COMM_TYPE_SELECT), NCL_SUCCESS);
    EXPECT_EQ(publisher.Requests().at(0).head, "MKCOL /uploads/000004d2/ HTTP/1.1\r\nHost:localhost\r\n"
                                               "Authorization:Basic MDAwMDA0ZDI6c2VjcmV0\r\n\r\n");
    EXPECT_EQ(MakeUploadDir(&publisher.Object(), 1234, "u", "p", COMM_TYPE_HTTP), NCL_ERR_SERVER_OTHER);
}

TEST(UploadFile, ARequestContainsItsRange)
{
    FakePublisher publisher({HttpResponse("", "201 Created")});
    const std::string data = Content(100);
    EXPECT_EQ(Upload(publisher, data, 0, 100), NCL_SUCCESS);
    ASSERT_EQ(publisher.Requests().size(), 1U);
    EXPECT_EQ(publisher.Requests()[0].head, "PUT /uploads/000004d2/File HTTP/1.1\r\nHost:localhost\r\n"
                                            "Authorization:Basic MDAwMDA0ZDI6c2VjcmV0\r\n"
                                            "Content-Range: bytes 0-99/100\r\nContent-Length: 100\r\n\r\n");
    EXPECT_EQ(publisher.Requests()[0].body, data);
}

TEST(UploadFile, IsSentInPiecesOf10MiB)
{
    const ExpectedRanges rows[] = {
        {0, {}},
        {1, {"bytes 0-0/1"}},
        {MIB10 - 1, {"bytes 0-10485758/10485759"}},
        {MIB10, {"bytes 0-10485759/10485760"}},
        {MIB10 + 1, {"bytes 0-10485759/10485761", "bytes 10485760-10485760/10485761"}},
        {2 * MIB10 + 7,
         {"bytes 0-10485759/20971527", "bytes 10485760-20971519/20971527",
          "bytes 20971520-20971526/20971527"}},
    };
    for (const ExpectedRanges& row : rows) {
        FakePublisher publisher(std::vector<std::string>(row.ranges.size(), HttpResponse("")));
        const std::string data = Content(row.size);
        EXPECT_EQ(Upload(publisher, data, 0, 0), NCL_SUCCESS) << row.size;
        std::vector<std::string> ranges;
        std::string body;
        for (const FakeRequest& request : publisher.Requests()) {
            ranges.push_back(request.Header("Content-Range"));
            body += request.body;
        }
        EXPECT_EQ(ranges, row.ranges);
        EXPECT_TRUE(body == data) << row.size;
        EXPECT_EQ(publisher.Unread(), "");
    }
}

TEST(UploadFile, PartsOfALargeFileHaveRangesBeyond32Bits)
{
    FakePublisher publisher({HttpResponse("")});
    EXPECT_EQ(Upload(publisher, "abcde", 0x123456789AULL, 0xFFFFFFFFFFULL), NCL_SUCCESS);
    EXPECT_EQ(publisher.Requests().at(0).Header("Content-Range"),
              "bytes 78187493530-78187493534/1099511627775");
}

TEST(UploadFile, AFailureEndsItAndIsTraced)
{
    SyslogLines log;
    FakePublisher publisher({HttpResponse(""), HttpResponse("", "507 Full")});
    EXPECT_EQ(Upload(publisher, Content(2 * MIB10 + 1), 0, 0), NCL_ERR_HARD_DISC_CAPACITY);
    EXPECT_EQ(publisher.Requests().size(), 2U);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## UploadFile SendRequest() Range Header = "
                                 "Content-Range: bytes 10485760-20971519/20971521\r\n");
}

TEST(UploadFile, OtherStatusesHaveTheirCodes)
{
    const std::pair<const char*, DWORD> rows[] = {{"200 OK", NCL_SUCCESS},
                                                  {"201 Created", NCL_SUCCESS},
                                                  {"204 No Content", NCL_SUCCESS},
                                                  {"401 Unauthorized", NCL_ERR_SERVER_JOB_ID},
                                                  {"403 Forbidden", NCL_ERR_SERVER_JOB_ID},
                                                  {"404 Not Found", NCL_ERR_SERVER_OTHER},
                                                  {"500 Error", NCL_ERR_SERVER_OTHER},
                                                  {"507 Full", NCL_ERR_HARD_DISC_CAPACITY}};
    for (const auto& [status, code] : rows) {
        FakePublisher publisher({HttpResponse("", status)});
        EXPECT_EQ(Upload(publisher, "x", 0, 0), code) << status;
    }
}

TEST(UploadFile, AForbiddenFolderIsTracedToo)
{
    SyslogLines log;
    FakePublisher publisher({HttpResponse("", "403 Forbidden")});
    EXPECT_EQ(Upload(publisher, "x", 0, 0), NCL_ERR_SERVER_JOB_ID);
    EXPECT_THAT(log.Take(), ElementsAre("<3>[Apache/Tomcat] HTTP 403 error (PUT, /uploads/000004d2/File)",
                                        "<3>\t## trace ## UploadFile SendRequest() Range Header = "
                                        "Content-Range: bytes 0-0/1\r\n"));
}

TEST(UploadFile, ASetFlagStopsItBeforeTheFirstPiece)
{
    FakePublisher publisher({HttpResponse("")});
    BOOL cancel = TRUE;
    EXPECT_EQ(Upload(publisher, "x", 0, 0, &cancel), NCL_ERR_CANCEL_SENDING);
    EXPECT_THAT(publisher.Requests(), IsEmpty());
    EXPECT_EQ(Upload(publisher, "", 0, 0, &cancel), NCL_SUCCESS); // nothing to stop
    cancel = FALSE;
    EXPECT_EQ(Upload(publisher, "x", 0, 0, &cancel), NCL_SUCCESS);
}

TEST(UploadFile, TheTypeSelectsTheConnection)
{
    FakePublisher publisher({HttpResponse("")});
    publisher->m_dwServerMode = NCL_MODE_OUTPUT_CONTROL;
    EXPECT_EQ(Upload(publisher, "x", 0, 0), NCL_ERR_SSL_INITIALIZATION);
    EXPECT_EQ(UploadFile(&publisher.Object(), COMM_TYPE_HTTP, 1, "u", "p", "F", Bytes("x"), 1, 0, 0, nullptr),
              NCL_SUCCESS);
}

// --- Digests

TEST(SendHash, SendsTheDigestOfAFile)
{
    FakePublisher publisher({HttpResponse("")});
    FixedDigest md;
    EXPECT_EQ(SendHash(&publisher.Object(), COMM_TYPE_HTTP, 1234, "a b&c", md),
              NCL_SUCCESS); // without a body
    const FakeRequest request = publisher.Requests().at(0);
    EXPECT_EQ(request.head, "POST /webapp2/FileHashSetter HTTP/1.1\r\nHost:localhost\r\n"
                            "Content-Type:application/x-www-form-urlencoded\r\n"
                            "Content-Length: 62\r\n\r\n");
    EXPECT_EQ(request.body, FIXED_BODY); // nothing is escaped
}

TEST(SendHash, SendsTheRealDigest)
{
    FakePublisher publisher({HttpResponse("")});
    MessageDigest md(BCH_HASH_TYPE_SHA1);
    md.Update(Bytes("abc"), 3);
    EXPECT_EQ(SendHash(&publisher.Object(), COMM_TYPE_HTTP, 1, "F", md), NCL_SUCCESS);
    EXPECT_EQ(publisher.Requests().at(0).body, "serverjobid=00000001&filename=F&hashtype=SHA-1"
                                               "&hash=a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(SendHash, ThePathDependsOnTheKindOfThePublisher)
{
    const std::pair<DWORD, const char*> rows[] = {
        {NCL_NPTYPE_UNKNOWN, "POST /webapp2/FileHashSetter"},
        {NCL_NPTYPE_300N, "POST /webapp/FileHashSetter"},
        {NCL_NPTYPE_300NII, "POST /webapp2/FileHashSetter"},
        {NCL_NPTYPE_300NII_BDXL, "POST /webapp2/FileHashSetter"},
    };
    for (const auto& [kind, line] : rows) {
        FakePublisher publisher({HttpResponse("")});
        publisher->m_dwNPType = kind;
        FixedDigest md;
        EXPECT_EQ(SendHash(&publisher.Object(), COMM_TYPE_HTTP, 1, "F", md), NCL_SUCCESS);
        EXPECT_THAT(publisher.Lines(), ElementsAre(line));
        EXPECT_EQ(publisher->m_dwNPType, kind);
    }
}

TEST(SendHash, TheReplyIsNotParsed)
{
    FakePublisher publisher({HttpResponse(ReplyItem("", 3)), HttpResponse("x")});
    FixedDigest md;
    EXPECT_EQ(SendHash(&publisher.Object(), COMM_TYPE_HTTP, 1, "F", md), NCL_SUCCESS);
    EXPECT_EQ(SendHash(&publisher.Object(), COMM_TYPE_HTTP, 1, "F", md), NCL_SUCCESS);
}

TEST(SendHash, AFailureIsPrintedOnStandardOutput)
{
    for (const DWORD kind : {NCL_NPTYPE_300NII, NCL_NPTYPE_300N}) { // the same text for both paths
        FakePublisher publisher({HttpResponse("", "500 Oh")});
        publisher->m_dwNPType = kind;
        FixedDigest md;
        StdoutCapture output;
        const DWORD result = SendHash(&publisher.Object(), COMM_TYPE_HTTP, 1, "F", md);
        EXPECT_EQ(output.Stop(), "SendPrnDataBase, /webapp2/FileHashSetter ret 8000\n");
        EXPECT_EQ(result, NCL_ERR_SERVER_OTHER);
    }
}

TEST(HashOfUpload, AFailedDigestCountsAsACancel)
{
    SyslogLines log;
    FakePublisher publisher({HttpResponse("")});
    const std::string data = "x";
    const NCLUpload upload{.nServerJobID = 1234, .pszFileName = "a b&c", .pData = Bytes(data), .dwSize = 1};
    FixedDigest md(17);
    EXPECT_EQ(SendHashOfUpload(&publisher.Object(), upload, md, NCL_SUCCESS, LINES), NCL_ERR_CANCEL_SENDING);
    EXPECT_THAT(log.Take(), ElementsAre("<3>\t## trace ## DigestOp md.Update Hash calculation error(17)"));
    EXPECT_EQ(publisher.Requests().at(0).body, FIXED_BODY); // it is sent anyway
}

TEST(HashOfUpload, AnEarlierFailureIsTheResult)
{
    SyslogLines log;
    FakePublisher publisher({HttpResponse(""), HttpResponse("", "500 Oh")});
    const std::string data = "x";
    const NCLUpload upload{.nServerJobID = 1, .pszFileName = "F", .pData = Bytes(data), .dwSize = 1};
    FixedDigest failing(17);
    EXPECT_EQ(
        SendHashOfUpload(&publisher.Object(), upload, failing, NCL_ERR_HARD_DISC_CAPACITY, LINES_OF_ONE_NAME),
        NCL_ERR_HARD_DISC_CAPACITY);
    EXPECT_THAT(log.Take(), ElementsAre("<3>\t## trace ## Op md.Update Hash calculation error(17)"));
    FixedDigest md;
    EXPECT_EQ(
        SendHashOfUpload(&publisher.Object(), upload, md, NCL_ERR_HARD_DISC_CAPACITY, LINES_OF_ONE_NAME),
        NCL_ERR_HARD_DISC_CAPACITY);
    EXPECT_THAT(log.Take(), ElementsAre("<3>[Apache/Tomcat] HTTP 500 error (POST, /webapp2/FileHashSetter)"));
    EXPECT_EQ(publisher.Requests().size(), 2U);
}

TEST(HashOfUpload, ItsOwnFailureIsTraced)
{
    SyslogLines log;
    FakePublisher publisher({HttpResponse("", "507 Full")});
    const std::string data = "x";
    const NCLUpload upload{.nServerJobID = 1, .pszFileName = "F", .pData = Bytes(data), .dwSize = 1};
    FixedDigest md;
    EXPECT_EQ(SendHashOfUpload(&publisher.Object(), upload, md, NCL_SUCCESS, LINES),
              NCL_ERR_HARD_DISC_CAPACITY);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## Op SendHash() Hard Disc Capacity");
}

TEST(UploadDeathTest, NullArgumentsAreProgrammingErrors)
{
    FakePublisher publisher;
    FixedDigest md;
    EXPECT_DEATH(UploadFile(nullptr, COMM_TYPE_HTTP, 1, "u", "p", "F", Bytes("x"), 1, 0, 0, nullptr), "");
    EXPECT_DEATH(
        UploadFile(&publisher.Object(), COMM_TYPE_HTTP, 1, "u", "p", nullptr, Bytes("x"), 1, 0, 0, nullptr),
        "");
    EXPECT_DEATH(UploadFile(&publisher.Object(), COMM_TYPE_HTTP, 1, "u", "p", "F", nullptr, 1, 0, 0, nullptr),
                 "");
    EXPECT_DEATH(SendHash(nullptr, COMM_TYPE_HTTP, 1, "F", md), "");
    EXPECT_DEATH(SendHash(&publisher.Object(), COMM_TYPE_HTTP, 1, nullptr, md), "");
}
