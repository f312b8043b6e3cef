#include "tests/support/Certificate.h"

#include "tests/support/ChildProcess.h"

namespace qz::test {

Certificate::Certificate(const std::string& names) {
    RunProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-days", "2", "-subj", "/CN=Test server", "-addext", "subjectAltName=" + names, "-keyout", KeyFile(),
                "-out", File()});
}

}  // namespace qz::test
