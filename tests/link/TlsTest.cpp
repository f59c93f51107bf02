/*
 * Connects the game's socket layer to a real TLS server on this machine and checks which
 * certificates it accepts. The server side runs in a thread of its own and takes one connection,
 * while the client is polled on the test's thread until it has decided. Each run makes a fresh key
 * and certificate, whose file doubles as the client's list of trusted certificates.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <thread>

#include "base/Files.h"
#include "base/Owned.h"
#include "platform/SocketNetCenter.h"

namespace lantern {
namespace {

/// Reaches this machine without being a loopback address, so the link is TLS.
constexpr const char* ThisHost = "0.0.0.0";

/// Accepts one connection with a self-signed certificate for `name`.
class TlsPeer {
public:
    // The certificate is loaded before the thread starts, because serve() uses the same context.
    // Binding to port 0 lets the system pick a free port, which getsockname reads back. Listening
    // begins before the constructor returns, so a client can connect even if the thread has not
    // reached accept yet.
    explicit TlsPeer(const char* name) {
        certify(name);
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        listen(listener_, 1);
        port = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }

    // Shutting the listener down wakes an accept that no client ever answered, so that join
    // returns. The descriptor is closed after the join, when the thread can no longer use it.
    ~TlsPeer() {
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    Path certificateFile() const { return folder_.path() / "peer.pem"; }

    int port = 0;

private:
    void certify(const char* name) {
        const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
        const Owned<X509, X509_free> certificate(X509_new());
        const Owned<X509_EXTENSION, X509_EXTENSION_free> names(
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name));
        X509_set_version(certificate.get(), X509_VERSION_3);
        // Valid from a minute ago, for one hour from now.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_add_ext(certificate.get(), names.get(), -1);
        X509_set_pubkey(certificate.get(), key.get());
        // Signing comes last, since the signature covers all that was set above.
        X509_sign(certificate.get(), key.get(), EVP_sha256());

        SSL_CTX_use_certificate(context_.get(), certificate.get());
        SSL_CTX_use_PrivateKey(context_.get(), key.get());
        const Owned<BIO, BIO_free> file(BIO_new_file(certificateFile().c_str(), "w"));
        PEM_write_bio_X509(file.get(), certificate.get());
    }

    void serve() {
        const int client = accept(listener_, nullptr, nullptr);
        const Owned<SSL, SSL_free> session(SSL_new(context_.get()));
        SSL_set_fd(session.get(), client);
        char byte = 0;
        // After a good handshake the read holds the session open until the client sends a byte or
        // leaves; a failed one closes at once.
        if (SSL_accept(session.get()) == 1) SSL_read(session.get(), &byte, 1);
        close(client);
    }

    TemporaryFolder folder_;
    Owned<SSL_CTX, SSL_CTX_free> context_{SSL_CTX_new(TLS_server_method())};
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread_;
};

// The client is declared after the peer and so destroyed before it, as the peer's destructor waits
// for a thread that may still be reading from that client.
SocketState outcome(const char* certifiedName, bool trusted) {
    const TlsPeer peer(certifiedName);
    SocketNetCenter net(trusted ? peer.certificateFile().string() : "");
    net.connectHost(ThisHost, peer.port);
    // There is no time limit: the loop ends when polling settles on a connected or disconnected
    // state.
    while (net.getState() == SocketState::SOCKETUNDEFINED) {
        std::this_thread::yield();
        net.poll();
    }
    return net.getState();
}

TEST(Tls, OnlyATrustedCertificateForTheVeryHostIsAccepted) {
    EXPECT_EQ(outcome("IP:0.0.0.0", true), SocketState::SOCKETCONNECTED);
    // Same name as above, but the client is not given the certificate file; in the next case it
    // has the file and the name is wrong.
    EXPECT_EQ(outcome("IP:0.0.0.0", false), SocketState::SOCKETDISCONNECTED);
    EXPECT_EQ(outcome("DNS:another.example", true), SocketState::SOCKETDISCONNECTED);
}

}  // namespace
}  // namespace lantern
