#pragma once

#include "runtime/Reflection.h"

namespace qz {

/// A set of server addresses.
class I_IpPort {
    QZ_INTERFACE(I_IpPort, "QZClient.I_IpPort")

    virtual std::string ip() const = 0;
    virtual void SetIp(std::string address) = 0;
    virtual std::string ws_address() const = 0;
    virtual void SetWsAddress(std::string address) = 0;
    virtual std::string feedback_ip() const = 0;
    virtual void SetFeedbackIp(std::string address) = 0;

    int feedback_port = 9501;
};

/// The addresses of the selected environment. Feedback goes to its login server.
class OfficialIpProt : public Object, public I_IpPort {
    QZ_TYPE(OfficialIpProt, Object, "QZClient.OfficialIpProt", I_IpPort)

public:
    std::string ip() const override;
    void SetIp(std::string address) override;
    std::string ws_address() const override;
    void SetWsAddress(std::string address) override;
    std::string feedback_ip() const override { return ip(); }
    void SetFeedbackIp(std::string /*address*/) override {}
};

/// Base of the sets with addresses of their own, which begin as those of an environment of the package.
class TestIpPort : public Object, public I_IpPort {
    QZ_TYPE(TestIpPort, Object, "QZClient.TestIpPort", I_IpPort)

public:
    std::string ip() const override { return ip_; }
    void SetIp(std::string address) override { ip_ = std::move(address); }
    std::string ws_address() const override { return wsAddress_; }
    void SetWsAddress(std::string address) override { wsAddress_ = std::move(address); }
    std::string feedback_ip() const override { return feedbackIp_; }
    void SetFeedbackIp(std::string address) override { feedbackIp_ = std::move(address); }

    int port = 80;

protected:
    enum class Network { Outer, Inner };
    /// The outer network is the test environment, and the inner one that of development.
    explicit TestIpPort(Network network);

private:
    std::string ip_;
    std::string wsAddress_;
    std::string feedbackIp_;
};

class OutnetTestIpProt : public TestIpPort {
    QZ_TYPE(OutnetTestIpProt, TestIpPort, "QZClient.OutnetTestIpProt")

public:
    OutnetTestIpProt() : TestIpPort(Network::Outer) {}
};

class InnetTestIpProt : public TestIpPort {
    QZ_TYPE(InnetTestIpProt, TestIpPort, "QZClient.InnetTestIpProt")

public:
    InnetTestIpProt() : TestIpPort(Network::Inner) {}
};

class CustomTestIpPort : public TestIpPort {
    QZ_TYPE(CustomTestIpPort, TestIpPort, "QZClient.CustomTestIpPort")

public:
    CustomTestIpPort() : TestIpPort(Network::Outer) {}
};

/// The address set that game code uses.
class UrlDef {
public:
    /// The official one until another is set.
    static std::shared_ptr<I_IpPort> ipport();
    static void SetIpport(std::shared_ptr<I_IpPort> addresses);
    static std::string HttpHost() { return ipport()->ip(); }
};

}  // namespace qz
