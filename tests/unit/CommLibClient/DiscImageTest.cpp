#include "SubmittedJob.h"
#include "SyslogLines.h"

#include <thread>

#include <pthread.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string FULL = HttpResponse("", "507 Full");
const std::string HASH_BODY = "serverjobid=000004d2&filename=DiscImage_track.img&hashtype=SHA-1&hash=";
const std::string AB_HASH = "da23614e02469a0d7c7bd1bdab5c9c474b1904dc";

DWORD SendPiece(FakePublisher& publisher, const std::string& piece, ULONGLONG total,
                const char* name = "track.img")
{
    return SendDiscImage(publisher.Handle(), ID, Bytes(piece), static_cast<DWORD>(piece.size()),
                         static_cast<DWORD>(total), static_cast<DWORD>(total >> 32), name);
}

DWORD Cancel(DWORD handle, int id = ID)
{
    return SendDiscImage(handle, id, nullptr, 0, 0, 0, nullptr);
}

std::vector<std::string> Ranges(FakePublisher& publisher)
{
    std::vector<std::string> ranges;
    for (const FakeRequest& request : publisher.Requests()) {
        if (request.Line().starts_with("PUT ")) {
            ranges.push_back(request.Header("Content-Range"));
        }
    }
    return ranges;
}

/// A transport on which another thread cancels the image while the first piece is being sent.
class CancellingComm : public FakeComm
{
public:
    CancellingComm() : FakeComm({FakeConnection{OK + OK + OK + OK}}) {}
    int WriteToCount(const char* pData, int nCount) override
    {
        if (nCount == static_cast<int>(MIB10) && handle != 0) {
            std::thread([this] { cancelResult = Cancel(std::exchange(handle, 0)); }).join();
        }
        return FakeComm::WriteToCount(pData, nCount);
    }

    DWORD handle = 0;
    DWORD cancelResult = 7;
};

/// A digest that fails for all data.
class FailingDigest : public MessageDigestIF
{
public:
    DWORD Update(const uint8_t*, size_t) override
    {
        return 17;
    }
    DWORD Final(std::vector<unsigned char>& vHash) override
    {
        vHash = {0x0F};
        return 0;
    }
    std::string GetTypeName() override
    {
        return "SHA-1";
    }
};

/// While it exists, no thread can be created: there is no room for a stack of the default size.
class NoThreads
{
public:
    NoThreads()
    {
        pthread_getattr_default_np(&m_before);
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, size_t{1} << 60);
        pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
    NoThreads(const NoThreads&) = delete;
    NoThreads& operator=(const NoThreads&) = delete;
    ~NoThreads()
    {
        pthread_setattr_default_np(&m_before);
        pthread_attr_destroy(&m_before);
    }

private:
    pthread_attr_t m_before;
};

} // namespace

TEST(DiscImage, IsSentInOnePiece)
{
    SyslogLines log;
    FakePublisher publisher({OK, OK});
    BeginJob(publisher);
    EXPECT_EQ(SendPiece(publisher, "abc", 3), NCL_SUCCESS);
    const std::vector<FakeRequest> requests = publisher.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].head, "PUT /uploads/000004d2/DiscImage_track.img HTTP/1.1\r\nHost:localhost\r\n"
                                "Authorization:Basic MDAwMDA0ZDI6c2VjcmV0\r\n"
                                "Content-Range: bytes 0-2/3\r\nContent-Length: 3\r\n\r\n");
    EXPECT_EQ(requests[0].body, "abc");
    EXPECT_EQ(requests[1].Line(), "POST /webapp2/FileHashSetter");
    EXPECT_EQ(requests[1].body, HASH_BODY + ABC_HASH);
    EXPECT_EQ(publisher->m_ullDiscImageOfs, 0U);
    EXPECT_EQ(publisher->m_pMD, nullptr);
    EXPECT_EQ(publisher->m_strImageFileName, "");
    EXPECT_THAT(log.Take(),
                ElementsAre("<6>server , SendDiscImage , Start(1234)", "<6>server , SendDiscImage , End"));
}

TEST(DiscImage, PiecesContinueTheRangeAndTheDigest)
{
    FakePublisher publisher({OK, OK, OK});
    BeginJob(publisher);
    EXPECT_EQ(SendPiece(publisher, "ab", 3), NCL_SUCCESS);
    EXPECT_EQ(publisher->m_ullDiscImageOfs, 2U);
    EXPECT_NE(publisher->m_pMD, nullptr);
    EXPECT_EQ(publisher->m_strImageFileName, "DiscImage_track.img");
    EXPECT_EQ(publisher.Requests().size(), 1U);
    EXPECT_EQ(SendPiece(publisher, "c", 3), NCL_SUCCESS);
    EXPECT_THAT(Ranges(publisher), ElementsAre("bytes 0-1/3", "bytes 2-2/3"));
    EXPECT_EQ(publisher.Requests().at(2).body, HASH_BODY + ABC_HASH);
    EXPECT_EQ(publisher->m_ullDiscImageOfs, 0U);
    EXPECT_EQ(publisher->m_pMD, nullptr);
}

TEST(DiscImage, AJobMayHaveSeveral)
{
    FakePublisher publisher({OK, OK, OK, OK, OK});
    BeginJob(publisher);
    EXPECT_EQ(SendPiece(publisher, "abc", 3, "one"), NCL_SUCCESS);
    EXPECT_EQ(SendPiece(publisher, "a", 2, "two"), NCL_SUCCESS);
    EXPECT_EQ(SendPiece(publisher, "b", 2, "two"), NCL_SUCCESS);
    EXPECT_THAT(publisher.Lines(),
                ElementsAre("PUT /uploads/000004d2/DiscImage_one", "POST /webapp2/FileHashSetter",
                            "PUT /uploads/000004d2/DiscImage_two", "PUT /uploads/000004d2/DiscImage_two",
                            "POST /webapp2/FileHashSetter"));
    EXPECT_THAT(Ranges(publisher), ElementsAre("bytes 0-2/3", "bytes 0-0/2", "bytes 1-1/2"));
    EXPECT_EQ(publisher.Requests()[1].body,
              "serverjobid=000004d2&filename=DiscImage_one&hashtype=SHA-1&hash=" + ABC_HASH);
    EXPECT_EQ(publisher.Requests()[4].body,
              "serverjobid=000004d2&filename=DiscImage_two&hashtype=SHA-1&hash=" + AB_HASH);
}

TEST(DiscImage, LargePiecesAreSentInRequestsOf10MiB)
{
    FakePublisher publisher({OK, OK, OK});
    BeginJob(publisher);
    EXPECT_EQ(SendPiece(publisher, std::string(MIB10 + 1, 'x'), MIB10 + 1), NCL_SUCCESS);
    EXPECT_THAT(Ranges(publisher),
                ElementsAre("bytes 0-10485759/10485761", "bytes 10485760-10485760/10485761"));
}

TEST(DiscImage, TotalsHave64Bits)
{
    FakePublisher publisher({OK});
    BeginJob(publisher);
    publisher->m_ullDiscImageOfs = 0x100000000ULL;
    EXPECT_EQ(SendPiece(publisher, "abc", 0x200000003ULL), NCL_SUCCESS);
    EXPECT_THAT(Ranges(publisher), ElementsAre("bytes 4294967296-4294967298/8589934595"));
    EXPECT_EQ(publisher->m_ullDiscImageOfs, 0x100000003ULL);
}

TEST(DiscImage, AnUnknownTotalIsTheSizeOfThePiece)
{
    FakePublisher publisher({OK});
    BeginJob(publisher);
    EXPECT_EQ(SendPiece(publisher, "abc", 0), NCL_SUCCESS);
    EXPECT_THAT(Ranges(publisher), ElementsAre("bytes 0-2/3"));
    EXPECT_EQ(publisher->m_ullDiscImageOfs, 3U); // the image has not ended
    EXPECT_NE(publisher->m_pMD, nullptr);
}

TEST(DiscImage, RefusesBadParameters)
{
    SyslogLines log;
    FakePublisher publisher;
    BeginJob(publisher);
    EXPECT_EQ(SendPiece(publisher, "abc", 3, nullptr), NCL_ERR_PARAMETER);
    EXPECT_EQ(Cancel(0), NCL_ERR_PARAMETER);
    EXPECT_THAT(publisher.Requests(), IsEmpty());
    EXPECT_THAT(log.Take(), ElementsAre("<6>server , SendDiscImage , Start(1234)", COMMON_LINE,
                                        "<6>(null) , SendDiscImage , Start(1234)", COMMON_LINE));
}

TEST(DiscImage, RequiresTheJobBeingSubmitted)
{
    SyslogLines log;
    FakePublisher publisher;
    BeginJob(publisher);
    EXPECT_EQ(SendDiscImage(publisher.Handle(), 1235, Bytes("abc"), 3, 3, 0, "n"), NCL_ERR_SERVER_JOB_ID);
    EXPECT_EQ(Cancel(publisher.Handle(), 1235), NCL_ERR_SERVER_JOB_ID);
    EXPECT_FALSE(publisher->m_bDiscImageCancelSending);
    EXPECT_THAT(publisher.Requests(), IsEmpty());
    const std::string start = "<6>server , SendDiscImage , Start(1235)";
    const std::string bad = "<3>[CommLib] SendDiscImage Invalid ServerJobID";
    EXPECT_THAT(log.Take(), ElementsAre(start, bad, start, bad));
}

TEST(DiscImage, ACancelSetsTheFlagAndTheNextPieceClearsIt)
{
    FakePublisher publisher({OK, OK});
    BeginJob(publisher);
    EXPECT_EQ(Cancel(publisher.Handle()), NCL_SUCCESS);
    EXPECT_EQ(publisher->m_bDiscImageCancelSending, TRUE);
    EXPECT_THAT(publisher.Requests(), IsEmpty());
    EXPECT_EQ(SendPiece(publisher, "abc", 3), NCL_SUCCESS);
    EXPECT_EQ(publisher->m_bDiscImageCancelSending, FALSE);
}

TEST(DiscImage, ACancelFromAnotherThreadStopsItBetweenTwoRequests)
{
    SyslogLines log;
    auto* comm = new CancellingComm;
    FakePublisher publisher(*comm);
    BeginJob(publisher);
    comm->handle = publisher.Handle();
    EXPECT_EQ(SendPiece(publisher, std::string(2 * MIB10, 'x'), 2 * MIB10), NCL_ERR_CANCEL_SENDING);
    EXPECT_EQ(comm->cancelResult, NCL_SUCCESS);
    EXPECT_THAT(Ranges(publisher), ElementsAre("bytes 0-10485759/20971520"));
    EXPECT_EQ(publisher.Lines().back(), "POST /webapp2/FileHashSetter"); // of the data sent so far
    EXPECT_EQ(publisher->m_pMD, nullptr);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## SendDiscImage UploadFile() Cancel Sending");
}

TEST(DiscImage, ACancelDuringTheLastRequestIsTooLate)
{
    auto* comm = new CancellingComm;
    FakePublisher publisher(*comm);
    BeginJob(publisher);
    comm->handle = publisher.Handle();
    EXPECT_EQ(SendPiece(publisher, std::string(MIB10, 'x'), MIB10), NCL_SUCCESS);
    EXPECT_EQ(publisher->m_bDiscImageCancelSending, TRUE);
}

TEST(DiscImage, TheHashFollowsAFailedUpload)
{
    SyslogLines log;
    FakePublisher publisher({OK, FULL, BAD});
    BeginJob(publisher);
    EXPECT_EQ(SendPiece(publisher, "ab", 4), NCL_SUCCESS);
    EXPECT_EQ(SendPiece(publisher, "c", 4), NCL_ERR_HARD_DISC_CAPACITY); // not the error of the hash
    EXPECT_EQ(publisher.Requests().at(2).body, HASH_BODY + ABC_HASH);
    EXPECT_EQ(publisher->m_pMD, nullptr);
    EXPECT_EQ(publisher->m_strImageFileName, "");
    EXPECT_EQ(publisher->m_ullDiscImageOfs, 2U); // nothing is rolled back
    EXPECT_THAT(log.Take(),
                ElementsAre("<6>server , SendDiscImage , Start(1234)", "<6>server , SendDiscImage , End",
                            "<6>server , SendDiscImage , Start(1234)",
                            "<3>[Apache/Tomcat] HTTP 507 error (PUT, /uploads/000004d2/DiscImage_track.img)",
                            "<3>\t## trace ## UploadFile SendRequest() Range Header = "
                            "Content-Range: bytes 2-2/4\r\n",
                            "<3>\t## trace ## SendDiscImage UploadFile() Hard Disc Capacity",
                            "<3>[Apache/Tomcat] HTTP 500 error (POST, /webapp2/FileHashSetter)"));
}

TEST(DiscImage, ALostConnectionIsClosed)
{
    SyslogLines log;
    FakePublisher publisher({OK});
    BeginJob(publisher);
    EXPECT_EQ(SendPiece(publisher, "ab", 3), NCL_SUCCESS);
    EXPECT_EQ(SendPiece(publisher, "c", 3), NCL_ERR_CONNECTION_CLOSE);
    EXPECT_EQ(publisher->m_pMD, nullptr); // the hash was not sent either
    EXPECT_EQ(publisher->m_ullDiscImageOfs, 2U);
    const std::vector<std::string> lines = log.Take();
    EXPECT_THAT(lines, Contains("<3>\t## trace ## SendDiscImage UploadFile() Conection Close"));
    EXPECT_EQ(lines.back(), "<3>server , [CommLib] SendRequest Connection Close"); // of the hash
}

TEST(DiscImage, ARefusedHashIsAFailure)
{
    SyslogLines log;
    FakePublisher publisher({OK, BAD});
    BeginJob(publisher);
    EXPECT_EQ(SendPiece(publisher, "abc", 3), NCL_ERR_SERVER_OTHER);
    EXPECT_EQ(publisher->m_pMD, nullptr);
    EXPECT_EQ(publisher->m_strImageFileName, "");
    EXPECT_EQ(publisher->m_ullDiscImageOfs, 0U);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## SendDiscImage SendHash() Server Other");
}

TEST(DiscImage, AFailedDigestCountsAsACancel)
{
    SyslogLines log;
    FakePublisher publisher({OK, OK});
    BeginJob(publisher);
    publisher->m_pMD = std::make_unique<FailingDigest>();
    EXPECT_EQ(SendPiece(publisher, "abc", 3), NCL_ERR_CANCEL_SENDING);
    EXPECT_EQ(publisher.Requests().at(1).body, HASH_BODY + "0f");
    EXPECT_EQ(publisher->m_pMD, nullptr);
    EXPECT_THAT(log.Take(), ElementsAre("<6>server , SendDiscImage , Start(1234)",
                                        "<3>\t## trace ## SendDiscImage md.Update Hash calculation error(17)",
                                        "<3>\t## trace ## SendDiscImage UploadFile() Cancel Sending"));
}

TEST(DiscImage, TheErrorOfTheUploadTakesPrecedenceOverTheDigest)
{
    FakePublisher publisher({FULL, OK});
    BeginJob(publisher);
    publisher->m_pMD = std::make_unique<FailingDigest>();
    EXPECT_EQ(SendPiece(publisher, "abc", 3), NCL_ERR_HARD_DISC_CAPACITY);
}

TEST(DiscImage, WithoutAThreadNoPieceIsSent)
{
    SyslogLines log;
    FakePublisher publisher({OK});
    BeginJob(publisher);
    {
        const NoThreads none;
        EXPECT_EQ(SendPiece(publisher, "abc", 3), NCL_ERR_PROCESS_CREATE);
    }
    EXPECT_THAT(publisher.Lines(), ElementsAre("POST /webapp2/FileHashSetter"));
    EXPECT_EQ(publisher->m_pMD, nullptr);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## SendDiscImage UploadFile() Process Creation");
}

TEST(DiscImage, AnOldServerGetsNoHash)
{
    SyslogLines log;
    FakePublisher publisher({OK, OK, FULL});
    BeginJob(publisher);
    publisher->m_dwCompatiMode = 1;
    EXPECT_EQ(SendPiece(publisher, "ab", 3), NCL_SUCCESS);
    EXPECT_EQ(publisher->m_pMD, nullptr);
    EXPECT_EQ(SendPiece(publisher, "c", 3), NCL_SUCCESS);
    EXPECT_EQ(publisher->m_ullDiscImageOfs, 0U);
    EXPECT_EQ(SendPiece(publisher, "c", 3), NCL_ERR_HARD_DISC_CAPACITY);
    EXPECT_EQ(log.Take().back(), "<3>\t## trace ## SendDiscImage UploadFile() Hard Disc Capacity");
    const std::string line = "PUT /uploads/000004d2/DiscImage_track.img";
    EXPECT_THAT(publisher.Lines(), ElementsAre(line, line, line));
}

TEST(DiscImage, TheOldestPublisherHasItsOwnHashPath)
{
    FakePublisher publisher({OK, OK});
    BeginJob(publisher);
    publisher->m_dwNPType = NCL_NPTYPE_300N;
    EXPECT_EQ(SendPiece(publisher, "abc", 3), NCL_SUCCESS);
    EXPECT_EQ(publisher.Lines().back(), "POST /webapp/FileHashSetter");
}

TEST(DiscImage, ManyThreadsMayCancel)
{
    FakePublisher publisher(std::vector<std::string>(40, OK));
    BeginJob(publisher);
    std::atomic<bool> isEnding = false;
    std::vector<std::thread> threads;
    for (int count = 0; count < 3; ++count) {
        threads.emplace_back([&] {
            while (!isEnding) {
                Cancel(publisher.Handle());
            }
        });
    }
    for (int count = 0; count < 20; ++count) {
        publisher->m_ullDiscImageOfs = 0;
        const DWORD result = SendPiece(publisher, "abc", 3);
        EXPECT_TRUE(result == NCL_SUCCESS || result == NCL_ERR_CANCEL_SENDING) << result;
    }
    isEnding = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
}
