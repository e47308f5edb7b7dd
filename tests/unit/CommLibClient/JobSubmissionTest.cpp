#include "SubmittedJob.h"
#include "SyslogLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string AUTHORIZATION = "Basic MDAwMDA0ZDI6c2VjcmV0"; // 000004d2:secret
const std::string HASH_FIELDS = "&hashtype=SHA-1&hash=" + ABC_HASH;

DWORD Submit(FakePublisher& publisher, int* id)
{
    return SendJobData(publisher.Handle(), Bytes("job\0data"), 8, id);
}

DWORD SubmitSpecial(FakePublisher& publisher, int* id)
{
    return SendSpecialJobData(publisher.Handle(), Bytes("job"), 3, Bytes("abc"), 3, id);
}

} // namespace

// --- The job

TEST(SendJobData, RegistersTheJobAndCreatesItsFolder)
{
    SyslogLines log;
    FakePublisher publisher({GoodReply(WireWord(ID)), GoodReply("secret"), HttpResponse("", "201 Created")});
    publisher->m_ullDiscImageOfs = 7;
    publisher->m_unPrnIndex = 7;
    publisher->m_dwNPType = NCL_NPTYPE_UNKNOWN;
    publisher->m_strJSessionID = "s";
    int id = 0;
    EXPECT_EQ(Submit(publisher, &id), NCL_SUCCESS);
    EXPECT_EQ(id, ID);
    EXPECT_EQ(publisher->m_nServerJobID, ID);
    EXPECT_EQ(publisher->m_ullDiscImageOfs, 0U);
    EXPECT_EQ(publisher->m_unPrnIndex, 0U);
    EXPECT_EQ(publisher->m_strUploadUserName, "000004d2");
    EXPECT_EQ(publisher->m_strUploadPassword, "secret");
    EXPECT_EQ(publisher->m_dwNPType, NCL_NPTYPE_300NII);
    const std::vector<FakeRequest> requests = publisher.Requests();
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0].head, "POST /webapp2/NormalJobSetter HTTP/1.1\r\nHost:localhost\r\n"
                                "Cookie:s\r\nContent-Length: 8\r\n\r\n");
    EXPECT_EQ(requests[0].body, std::string("job\0data", 8));
    EXPECT_EQ(requests[1].Line(), "GET /webapp2/UploadInfoGetter?serverjobid=000004d2");
    EXPECT_EQ(requests[2].Line(), "MKCOL /uploads/000004d2/");
    EXPECT_EQ(requests[2].Header("Authorization"), AUTHORIZATION);
    EXPECT_THAT(log.Take(),
                ElementsAre("<6>server , SendJobData , Start", "<6>server , SendJobData , End(1234)"));
}

TEST(SendJobData, RefusesBadParameters)
{
    SyslogLines log;
    FakePublisher publisher;
    int id = 5;
    EXPECT_EQ(SendJobData(publisher.Handle(), nullptr, 1, &id), NCL_ERR_PARAMETER);
    EXPECT_EQ(SendJobData(publisher.Handle(), Bytes("j"), 1, nullptr), NCL_ERR_PARAMETER);
    EXPECT_EQ(SendJobData(0, Bytes("j"), 1, &id), NCL_ERR_PARAMETER);
    EXPECT_EQ(id, 5);
    EXPECT_THAT(publisher.Requests(), IsEmpty());
    EXPECT_EQ(log.Take().size(), 6U);
}

TEST(SendJobData, RefusesOtherSizesOfTheId)
{
    SyslogLines log;
    FakePublisher publisher({GoodReply("123")});
    int id = 5;
    EXPECT_EQ(Submit(publisher, &id), NCL_ERR_INVALID_COMM_SPEC);
    EXPECT_EQ(log.Take().back(), "<3>[CommLib] SendJobData Invalid Comm Spec 1");
    EXPECT_EQ(id, 5);
    EXPECT_EQ(publisher->m_nServerJobID, 0);
}

TEST(SendJobData, EachStageThatFailsIsTraced)
{
    SyslogLines log;
    int id = 5;
    FakePublisher publisher(
        {BAD, HttpResponse(ReplyItem("", 13)), GoodReply(WireWord(ID)), HttpResponse(ReplyItem("", 7))});
    EXPECT_EQ(Submit(publisher, &id), NCL_ERR_SERVER_OTHER);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## SendJobData SendRequest() Server Other");
    EXPECT_EQ(Submit(publisher, &id), NCL_ERR_SPOOL_JOB_LIMIT);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## SendJobData ParseCommReply() Spool Job Limit");
    EXPECT_EQ(Submit(publisher, &id), NCL_ERR_SERVER_JOB_ID);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## SendJobData GetFileUploadAuthInfo() Server Job ID");
    EXPECT_EQ(id, 5);
    EXPECT_EQ(publisher->m_nServerJobID, 0);
}

TEST(SendJobData, AFailureToCreateTheFolderIsIgnored)
{
    SyslogLines log;
    FakePublisher publisher({GoodReply(WireWord(ID)), GoodReply("secret"), BAD});
    int id = 5;
    EXPECT_EQ(Submit(publisher, &id), NCL_SUCCESS);
    EXPECT_EQ(id, ID);
    EXPECT_THAT(log.Take(), ElementsAre("<6>server , SendJobData , Start",
                                        "<3>[Apache/Tomcat] HTTP 500 error (MKCOL, /uploads/000004d2/)",
                                        "<3>\t## trace ## SendJobData MakeUploadDir() Server Other",
                                        "<6>server , SendJobData , End(1234)"));
}

TEST(SendJobData, AnOldServerMustCreateTheFolder)
{
    SyslogLines log;
    FakePublisher publisher({GoodReply(WireWord(ID)), GoodReply("secret"), BAD});
    publisher->m_dwCompatiMode = 1;
    int id = 5;
    EXPECT_EQ(Submit(publisher, &id), NCL_ERR_SERVER_OTHER);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## SendJobData MakeUploadDir() Server Other");
    EXPECT_EQ(id, 5);
    EXPECT_EQ(publisher->m_nServerJobID, 0);
}

// --- Its files

TEST(SendDiscInfo, IsUploadedBetweenTwoActions)
{
    SyslogLines log;
    FakePublisher publisher({Done(), OK, OK, Done()});
    BeginJob(publisher);
    EXPECT_EQ(SendDiscInfo(publisher.Handle(), ID, Bytes("abc"), 3), NCL_SUCCESS);
    const std::vector<FakeRequest> requests = publisher.Requests();
    ASSERT_EQ(requests.size(), 4U);
    EXPECT_EQ(requests[0].Line(), "POST /webapp2/JobController");
    EXPECT_EQ(requests[0].body, "action=5&serverjobid=000004d2");
    EXPECT_EQ(requests[1].Line(), "PUT /uploads/000004d2/DiscInfo.xml");
    EXPECT_EQ(requests[1].Header("Authorization"), AUTHORIZATION);
    EXPECT_EQ(requests[1].Header("Content-Range"), "bytes 0-2/3");
    EXPECT_EQ(requests[1].body, "abc");
    EXPECT_EQ(requests[2].Line(), "POST /webapp2/FileHashSetter");
    EXPECT_EQ(requests[2].body, "serverjobid=000004d2&filename=DiscInfo.xml" + HASH_FIELDS);
    EXPECT_EQ(requests[3].Line(), "POST /webapp2/JobController");
    EXPECT_EQ(requests[3].body, "action=4&serverjobid=000004d2");
    EXPECT_THAT(log.Take(),
                ElementsAre("<6>server , SendDiscInfo , Start(1234)", "<6>server , SendDiscInfo , End"));
}

TEST(SendDiscInfo, EachStageThatFailsIsTraced)
{
    struct Row
    {
        std::vector<std::string> replies;
        std::string line;
        size_t requests;
    };
    const Row rows[] = {
        {{BAD}, "<3>\t## trace ## SendDiscInfo ControlJob() 1 Server Other", 1},
        {{Done(), BAD, OK}, "<3>\t## trace ## SendDiscInfo UploadFile() Server Other", 3},
        {{Done(), OK, BAD}, "<3>\t## trace ## SendDiscInfo SendHash() Server Other", 3},
        {{Done(), OK, OK, BAD}, "<3>\t## trace ## SendDiscInfo ControlJob() 2 Server Other", 4},
    };
    for (const Row& row : rows) {
        SyslogLines log;
        FakePublisher publisher(row.replies);
        BeginJob(publisher);
        EXPECT_EQ(SendDiscInfo(publisher.Handle(), ID, Bytes("abc"), 3), NCL_ERR_SERVER_OTHER);
        EXPECT_EQ(log.Take().back(), row.line);
        EXPECT_EQ(publisher.Requests().size(), row.requests);
    }
}

TEST(SendDiscInfo, TheHashFollowsAFailedUploadAndTheUploadErrorIsReturned)
{
    SyslogLines log;
    FakePublisher publisher({Done(), HttpResponse("", "507 Full"), BAD});
    BeginJob(publisher);
    EXPECT_EQ(SendDiscInfo(publisher.Handle(), ID, Bytes("abc"), 3), NCL_ERR_HARD_DISC_CAPACITY);
    EXPECT_THAT(publisher.Lines(),
                ElementsAre("POST /webapp2/JobController", "PUT /uploads/000004d2/DiscInfo.xml",
                            "POST /webapp2/FileHashSetter"));
    EXPECT_EQ(publisher.Requests()[2].body, "serverjobid=000004d2&filename=DiscInfo.xml" + HASH_FIELDS);
    EXPECT_EQ(log.Take().back(), "<3>[Apache/Tomcat] HTTP 500 error (POST, /webapp2/FileHashSetter)");
}

TEST(SendDiscInfo, AnOldServerGetsNoHash)
{
    FakePublisher publisher({Done(), OK, Done()});
    BeginJob(publisher);
    publisher->m_dwCompatiMode = 1;
    EXPECT_EQ(SendDiscInfo(publisher.Handle(), ID, Bytes("abc"), 3), NCL_SUCCESS);
    EXPECT_THAT(publisher.Lines(),
                ElementsAre("POST /webapp2/JobController", "PUT /uploads/000004d2/DiscInfo.xml",
                            "POST /webapp2/JobController"));
    FakePublisher failing({Done(), BAD});
    BeginJob(failing);
    failing->m_dwCompatiMode = 1;
    EXPECT_EQ(SendDiscInfo(failing.Handle(), ID, Bytes("abc"), 3), NCL_ERR_SERVER_OTHER);
    EXPECT_EQ(failing.Requests().size(), 2U);
}

TEST(SendDiscWriteInfo, IsUploadedAlone)
{
    SyslogLines log;
    FakePublisher publisher({OK, OK});
    BeginJob(publisher);
    EXPECT_EQ(SendDiscWriteInfo(publisher.Handle(), ID, Bytes("abc"), 3), NCL_SUCCESS);
    EXPECT_THAT(publisher.Lines(),
                ElementsAre("PUT /uploads/000004d2/DiscWriteInfo", "POST /webapp2/FileHashSetter"));
    EXPECT_EQ(publisher.Requests()[1].body, "serverjobid=000004d2&filename=DiscWriteInfo" + HASH_FIELDS);
    EXPECT_THAT(log.Take(), ElementsAre("<6>server , SendDiscWriteInfo , Start(1234)",
                                        "<6>server , SendDiscWriteInfo , End"));
}

TEST(SendDiscWriteInfo, EachStageThatFailsIsTraced)
{
    SyslogLines log;
    FakePublisher publisher({BAD, OK, OK, BAD});
    BeginJob(publisher);
    EXPECT_EQ(SendDiscWriteInfo(publisher.Handle(), ID, Bytes("abc"), 3), NCL_ERR_SERVER_OTHER);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## SendDiscWriteInfo UploadFile() Server Other");
    EXPECT_EQ(SendDiscWriteInfo(publisher.Handle(), ID, Bytes("abc"), 3), NCL_ERR_SERVER_OTHER);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## SendDiscWriteInfo SendHash() Server Other");
}

TEST(JobFiles, RequireTheJobBeingSubmitted)
{
    SyslogLines log;
    FakePublisher publisher;
    BeginJob(publisher);
    EXPECT_EQ(SendDiscInfo(publisher.Handle(), 1235, Bytes("abc"), 3), NCL_ERR_SERVER_JOB_ID);
    EXPECT_EQ(SendDiscWriteInfo(publisher.Handle(), 1235, Bytes("abc"), 3), NCL_ERR_SERVER_JOB_ID);
    EXPECT_THAT(log.Take(), ElementsAre("<6>server , SendDiscInfo , Start(1235)",
                                        "<3>[CommLib] SendDiscInfo Invalid ServerJobID",
                                        "<6>server , SendDiscWriteInfo , Start(1235)",
                                        "<3>[CommLib] SendDiscWriteInfo Invalid ServerJobID"));
    EXPECT_THAT(publisher.Requests(), IsEmpty());
}

TEST(JobFiles, RequireContents)
{
    SyslogLines log;
    FakePublisher publisher;
    BeginJob(publisher);
    EXPECT_EQ(SendDiscInfo(publisher.Handle(), ID, nullptr, 3), NCL_ERR_PARAMETER);
    EXPECT_EQ(SendDiscWriteInfo(publisher.Handle(), ID, nullptr, 3), NCL_ERR_PARAMETER);
    EXPECT_EQ(SendPrnData(publisher.Handle(), ID, nullptr, 3), NCL_ERR_PARAMETER);
    EXPECT_EQ(SendPrnDataExt(publisher.Handle(), ID, nullptr, 3, 0), NCL_ERR_PARAMETER);
    EXPECT_THAT(log.Take(), ElementsAre("<6>server , SendDiscInfo , Start(1234)", COMMON_LINE,
                                        "<6>server , SendDiscWriteInfo , Start(1234)", COMMON_LINE,
                                        "<6>server , SendPrnData , Start(1234)", COMMON_LINE,
                                        "<6>server , SendPrnDataExt , Start(1234)", COMMON_LINE));
    EXPECT_THAT(publisher.Requests(), IsEmpty());
}

TEST(SendPrnData, FilesAreNumbered)
{
    SyslogLines log;
    FakePublisher publisher({GoodReply("secret"), OK, OK, GoodReply("other"), OK, OK});
    EXPECT_EQ(SendPrnData(publisher.Handle(), ID, Bytes("abc"), 3), NCL_SUCCESS); // for any job
    EXPECT_EQ(SendPrnData(publisher.Handle(), ID, Bytes("abc"), 3), NCL_SUCCESS);
    EXPECT_EQ(publisher->m_unPrnIndex, 2U);
    EXPECT_THAT(publisher.Lines(),
                ElementsAre("GET /webapp2/UploadInfoGetter?serverjobid=000004d2",
                            "PUT /uploads/000004d2/PrnData_000.prn", "POST /webapp2/FileHashSetter",
                            "GET /webapp2/UploadInfoGetter?serverjobid=000004d2",
                            "PUT /uploads/000004d2/PrnData_001.prn", "POST /webapp2/FileHashSetter"));
    const std::vector<FakeRequest> requests = publisher.Requests();
    EXPECT_EQ(requests[1].Header("Authorization"), AUTHORIZATION);
    EXPECT_EQ(requests[2].body, "serverjobid=000004d2&filename=PrnData_000.prn" + HASH_FIELDS);
    EXPECT_EQ(requests[4].Header("Authorization"), "Basic MDAwMDA0ZDI6b3RoZXI="); // fetched again
    const std::string start = "<6>server , SendPrnData , Start(1234)";
    const std::string end = "<6>server , SendPrnData , End(0)";
    EXPECT_THAT(log.Take(), ElementsAre(start, end, start, end));
}

TEST(SendPrnDataExt, UsesTheNumberOfTheCaller)
{
    SyslogLines log;
    FakePublisher publisher({GoodReply("p"), OK, OK, GoodReply("p"), OK, OK});
    EXPECT_EQ(SendPrnDataExt(publisher.Handle(), ID, Bytes("abc"), 3, 999), NCL_SUCCESS);
    EXPECT_EQ(publisher.Lines().at(1), "PUT /uploads/000004d2/PrnData_999.prn");
    EXPECT_EQ(publisher->m_unPrnIndex, 1U);
    EXPECT_EQ(SendPrnData(publisher.Handle(), ID, Bytes("abc"), 3), NCL_SUCCESS);
    EXPECT_EQ(publisher.Lines().at(4), "PUT /uploads/000004d2/PrnData_001.prn");
    EXPECT_EQ(log.Take().at(1), "<6>server , SendPrnDataExt , End(0)");
}

TEST(SendPrnDataExt, NumbersHaveThreeDigits)
{
    SyslogLines log;
    FakePublisher publisher;
    EXPECT_EQ(SendPrnDataExt(publisher.Handle(), ID, Bytes("abc"), 3, 1000), NCL_ERR_PARAMETER);
    EXPECT_THAT(log.Take(), ElementsAre("<6>server , SendPrnDataExt , Start(1234)", COMMON_LINE));
    EXPECT_THAT(publisher.Requests(), IsEmpty());
}

TEST(SendPrnData, TheEndLineContainsAFailure)
{
    SyslogLines log;
    FakePublisher publisher({BAD, GoodReply("p"), BAD, OK});
    EXPECT_EQ(SendPrnData(publisher.Handle(), ID, Bytes("abc"), 3), NCL_ERR_SERVER_OTHER);
    EXPECT_THAT(log.Take(), ElementsAre("<6>server , SendPrnData , Start(1234)",
                                        "<3>[Apache/Tomcat] HTTP 500 error (GET, "
                                        "/webapp2/UploadInfoGetter?serverjobid=000004d2)",
                                        "<3>\t## trace ## SendPrnData SendPrnDataBase() Server Other",
                                        "<6>server , SendPrnData , End(8000)"));
    EXPECT_EQ(publisher->m_unPrnIndex, 0U); // no file was started
    EXPECT_EQ(SendPrnDataExt(publisher.Handle(), ID, Bytes("abc"), 3, 5), NCL_ERR_SERVER_OTHER);
    EXPECT_THAT(log.Take(),
                ElementsAre("<6>server , SendPrnDataExt , Start(1234)",
                            "<3>[Apache/Tomcat] HTTP 500 error (PUT, /uploads/000004d2/PrnData_005.prn)",
                            "<3>\t## trace ## UploadFile SendRequest() Range Header = "
                            "Content-Range: bytes 0-2/3\r\n",
                            "<3>\t## trace ## SendPrnDataBase UploadFile() Server Other",
                            "<3>\t## trace ## SendPrnDataExt SendPrnDataBase() Server Other",
                            "<6>server , SendPrnDataExt , End(8000)"));
    EXPECT_EQ(publisher->m_unPrnIndex, 1U);
    EXPECT_EQ(publisher.Lines().back(), "POST /webapp2/FileHashSetter");
}

TEST(SendPrnData, AnOldServerGetsNoHash)
{
    FakePublisher publisher({GoodReply("p"), OK});
    publisher->m_dwCompatiMode = 1;
    EXPECT_EQ(SendPrnData(publisher.Handle(), ID, Bytes("abc"), 3), NCL_SUCCESS);
    EXPECT_EQ(publisher.Requests().size(), 2U);
}

// --- A maintenance job

TEST(SendSpecialJobData, DoesNotAffectAnotherJob)
{
    SyslogLines log;
    FakePublisher publisher({GoodReply(WireWord(ID)), GoodReply("secret"), OK, OK, OK, Done()});
    publisher->m_nServerJobID = 77; // of another job
    publisher->m_strUploadUserName = "0000004d";
    publisher->m_strUploadPassword = "other";
    publisher->m_strJSessionID = "s";
    int id = 0;
    EXPECT_EQ(SubmitSpecial(publisher, &id), NCL_SUCCESS);
    EXPECT_EQ(id, ID);
    EXPECT_EQ(publisher->m_nServerJobID, 77);
    EXPECT_EQ(publisher->m_strUploadUserName, "0000004d");
    EXPECT_EQ(publisher->m_strUploadPassword, "other");
    const std::vector<FakeRequest> requests = publisher.Requests();
    ASSERT_EQ(requests.size(), 6U);
    EXPECT_EQ(requests[0].head,
              "POST /webapp2/SpecialJobSetter HTTP/1.1\r\nHost:localhost\r\nContent-Length: 3\r\n\r\n");
    EXPECT_EQ(requests[0].body, "job");
    EXPECT_EQ(requests[1].Line(), "GET /webapp2/UploadInfoGetter?serverjobid=000004d2");
    EXPECT_EQ(requests[2].Line(), "MKCOL /uploads/000004d2/");
    EXPECT_EQ(requests[3].Line(), "PUT /uploads/000004d2/PrnData_Special.prn");
    EXPECT_EQ(requests[3].Header("Authorization"), AUTHORIZATION);
    EXPECT_EQ(requests[3].Header("Content-Range"), "bytes 0-2/3");
    EXPECT_EQ(requests[3].body, "abc");
    EXPECT_EQ(requests[4].Line(), "POST /webapp2/FileHashSetter");
    EXPECT_EQ(requests[4].body, "serverjobid=000004d2&filename=PrnData_Special.prn" + HASH_FIELDS);
    EXPECT_EQ(requests[5].Line(), "POST /webapp2/JobController");
    EXPECT_EQ(requests[5].body, "action=0&serverjobid=000004d2");
    EXPECT_EQ(requests[5].Header("Cookie"), "(none)");
    EXPECT_THAT(log.Take(), ElementsAre("<6>server , SendSpecialJobData , Start",
                                        "<6>server , SendSpecialJobData , End(1234)"));
}

TEST(SendSpecialJobData, EachStageThatFailsIsTraced)
{
    struct Row
    {
        std::vector<std::string> replies;
        std::string line;
    };
    const std::string account = GoodReply("secret");
    const std::string number = GoodReply(WireWord(ID));
    const Row rows[] = {
        {{BAD}, "<3>\t## trace ## SendSpecialJobData SendRequest() Server Other"},
        {{HttpResponse(ReplyItem("", 9))},
         "<3>\t## trace ## SendSpecialJobData ParseCommReply() Server Other"},
        {{number, BAD}, "<3>\t## trace ## SendSpecialJobData GetFileUploadAuthInfo() Server Other"},
        {{number, account, OK, OK, BAD}, "<3>\t## trace ## SendSpecialJobData SendHash() Server Other"},
        {{number, account, OK, OK, OK, BAD}, "<3>\t## trace ## SendSpecialJobData ControlJob() Server Other"},
    };
    for (const Row& row : rows) {
        SyslogLines log;
        FakePublisher publisher(row.replies);
        int id = 5;
        EXPECT_EQ(SubmitSpecial(publisher, &id), NCL_ERR_SERVER_OTHER);
        EXPECT_EQ(log.Take().back(), row.line);
        EXPECT_EQ(publisher.Unread(), "");
        EXPECT_EQ(id, 5);
    }
    SyslogLines log;
    FakePublisher publisher({GoodReply("12345")});
    int id = 5;
    EXPECT_EQ(SubmitSpecial(publisher, &id), NCL_ERR_INVALID_COMM_SPEC);
    EXPECT_EQ(log.Take().back(), "<3>[CommLib] SendSpecialJobData Invalid Comm Spec 1");
}

TEST(SendSpecialJobData, TheHashFollowsAFailedUpload)
{
    SyslogLines log;
    FakePublisher publisher(
        {GoodReply(WireWord(ID)), GoodReply("secret"), BAD, HttpResponse("", "507 Full"), OK});
    int id = 5;
    EXPECT_EQ(SubmitSpecial(publisher, &id), NCL_ERR_HARD_DISC_CAPACITY); // the job is not committed
    EXPECT_EQ(publisher.Lines().back(), "POST /webapp2/FileHashSetter");
    EXPECT_EQ(publisher.Unread(), "");
    EXPECT_EQ(id, 5);
    EXPECT_THAT(log.Take(),
                ElementsAre("<6>server , SendSpecialJobData , Start",
                            "<3>[Apache/Tomcat] HTTP 500 error (MKCOL, /uploads/000004d2/)",
                            "<3>\t## trace ## SendSpecialJobData MakeUploadDir() Server Other",
                            "<3>[Apache/Tomcat] HTTP 507 error (PUT, /uploads/000004d2/PrnData_Special.prn)",
                            "<3>\t## trace ## UploadFile SendRequest() Range Header = "
                            "Content-Range: bytes 0-2/3\r\n"));
}

TEST(SendSpecialJobData, AnOldServerGetsNoHash)
{
    SyslogLines log;
    FakePublisher publisher({GoodReply(WireWord(ID)), GoodReply("secret"), OK, OK, Done()});
    publisher->m_dwCompatiMode = 1;
    int id = 5;
    EXPECT_EQ(SubmitSpecial(publisher, &id), NCL_SUCCESS);
    EXPECT_EQ(id, ID);
    EXPECT_EQ(publisher.Requests().size(), 5U);

    FakePublisher failing({GoodReply(WireWord(ID)), GoodReply("secret"), OK, BAD});
    failing->m_dwCompatiMode = 1;
    EXPECT_EQ(SubmitSpecial(failing, &id), NCL_ERR_SERVER_OTHER);
    EXPECT_EQ(failing.Requests().size(), 4U);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## SendSpecialJobData FileUpload() Server Other");

    FakePublisher homeless({GoodReply(WireWord(ID)), GoodReply("secret"), BAD});
    homeless->m_dwCompatiMode = 1;
    EXPECT_EQ(SubmitSpecial(homeless, &id), NCL_ERR_SERVER_OTHER);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## SendSpecialJobData MakeUploadDir() Server Other");
}

TEST(SendSpecialJobData, RegistersTheJobWithoutASecureConnection)
{
    FakePublisher publisher({GoodReply(WireWord(ID))});
    publisher->m_dwServerMode = NCL_MODE_SECURITY;
    int id = 5;
    EXPECT_EQ(SubmitSpecial(publisher, &id), NCL_ERR_SSL_INITIALIZATION); // from the query of its account
    EXPECT_THAT(publisher.Lines(), ElementsAre("POST /webapp2/SpecialJobSetter"));
}

TEST(SendSpecialJobData, RefusesBadParameters)
{
    FakePublisher publisher;
    const DWORD handle = publisher.Handle();
    int id = 5;
    EXPECT_EQ(SendSpecialJobData(handle, nullptr, 1, Bytes("p"), 1, &id), NCL_ERR_PARAMETER);
    EXPECT_EQ(SendSpecialJobData(handle, Bytes("j"), 1, nullptr, 1, &id), NCL_ERR_PARAMETER);
    EXPECT_EQ(SendSpecialJobData(handle, Bytes("j"), 1, Bytes("p"), 1, nullptr), NCL_ERR_PARAMETER);
    EXPECT_EQ(id, 5);
    EXPECT_THAT(publisher.Requests(), IsEmpty());
}
