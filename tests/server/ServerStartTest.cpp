// Starting the server: HTTPS with a certificate, a database of a newer server refused, and
// command lines it does not understand.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "ServerHarness.h"

namespace pelumo::test {
namespace {

// Writes a self-signed certificate for 127.0.0.1 and its key into `folder`.
bool WriteCertificate(const std::string& folder) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // Valid from now on for 3600 s, an hour, which is ample for one test.
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate its own authority; the
    // client below relies on that.
    X509_set_issuer_name(cert, name);
    // Signing comes after all fields are set, because the signature covers them. X509_sign returns
    // the signature's size, or 0 on failure.
    const bool signedOk = X509_sign(cert, key, EVP_sha256()) > 0;
    FILE* keyFile = std::fopen((folder + "/key.pem").c_str(), "w");
    FILE* certFile = std::fopen((folder + "/cert.pem").c_str(), "w");
    // No cipher and no passphrase are given, so the key is written unencrypted and the server can
    // read it without asking.
    const bool written =
        keyFile && certFile &&
        PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr) &&
        PEM_write_X509(certFile, cert);
    // Each file is closed even when the other did not open. Closing also flushes it, so the server
    // finds the whole content.
    if (keyFile)
        std::fclose(keyFile);
    if (certFile)
        std::fclose(certFile);
    X509_free(cert);
    // The certificate holds a reference of its own to the key, so both are freed here.
    EVP_PKEY_free(key);
    return signedOk && written;
}

TEST(ServerStart, ServesHttpsWithACertificateAndKey) {
    TestStorage storage(Storage::Sqlite);
    std::string folder = "/tmp/pelumo-tls.XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    ASSERT_TRUE(WriteCertificate(folder));
    std::vector<std::string> args = storage.ServerArgs();
    for (const std::string& part :
         {std::string("--cert"), folder + "/cert.pem", std::string("--key"), folder + "/key.pem"})
        args.push_back(part);
    server::ServerProcess server;
    ASSERT_EQ(server.Start(ServerProgram(), args), "");
    httplib::SSLClient client("127.0.0.1", server.Port());
    // The self-signed certificate serves as the CA file too: with verification on, the request
    // succeeds only if the server presents a certificate this file vouches for.
    client.set_ca_cert_path((folder + "/cert.pem").c_str());
    client.enable_server_certificate_verification(true);
    auto answer = client.Get("/v1/health");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    httplib::Client plain("127.0.0.1", server.Port());
    // Plain HTTP on the TLS port may fail or get another status, but it must not get a 200.
    EXPECT_FALSE(plain.Get("/v1/health") && plain.Get("/v1/health")->status == 200);
    server.Stop();
    // Read after Stop, when the process has written what it had to say.
    EXPECT_NE(server.Output().find("https://127.0.0.1"), std::string::npos) << server.Output();
    std::filesystem::remove_all(folder);
}

TEST(ServerStart, PlainHttpSaysToStayBehindATlsProxy) {
    TestStorage storage(Storage::Sqlite);
    server::ServerProcess server;
    ASSERT_EQ(server.Start(ServerProgram(), storage.ServerArgs()), "");
    EXPECT_EQ(server.Stop(), 0);
    EXPECT_NE(server.Output().find("TLS proxy"), std::string::npos) << server.Output();
}

TEST(ServerStart, RefusesTheTablesOfANewerServer) {
    TestStorage storage(Storage::Sqlite);
    server::ServerProcess server;
    // The first start is there to create the tables, and the server is stopped before the test
    // changes them behind its back.
    ASSERT_EQ(server.Start(ServerProgram(), storage.ServerArgs()), "");
    server.Stop();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storage.SqliteFile().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE schema_version SET version = 99", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Start returns "" on success, so any text means that the server did not come up.
    EXPECT_NE(server.Start(ServerProgram(), storage.ServerArgs()), "");
    EXPECT_NE(server.Output().find("newer"), std::string::npos) << server.Output();
}

TEST(ServerStart, RefusesCommandLinesItDoesNotUnderstandWithStatus2) {
    // One fault to a line: no port, a port above 65535, an unknown option, a certificate without
    // its key, a foreign database scheme, two storages at once, and two counts of zero.
    const std::vector<std::string> lines = {
        "--listen 127.0.0.1", "--listen 127.0.0.1:70000", "--frobnicate",
        "--cert only.pem",    "--database mysql://x",     "--data d --database postgresql://x",
        "--quit-after 0",     "--max-connections 0"};
    for (const std::string& line : lines) {
        const std::string command = ServerProgram() + " " + line + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code. WIFEXITED is asked first because
        // WEXITSTATUS means something only for a process that ended by itself; a crash therefore
        // counts as a failure.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << line;
    }
}

}  // namespace
}  // namespace pelumo::test
