/*
 * Writes a configuration into a scratch folder, runs nginx on it as a child process, and reads the
 * ranges that clients asked for from its access log. The constructor waits until a worker has
 * started.
 */
#include "tests/support/Nginx.h"

#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/support/HttpServer.h"

namespace qz::test {
namespace {

// Doubled braces come out of Format as single ones. Relative paths are resolved against the
// scratch folder, given with -p.
constexpr const char* kConfiguration = R"(
daemon off;
user root;
worker_processes 4;
pid nginx.pid;
error_log stderr notice;
events {{}}
http {{
    log_format ranges '$http_range';
    access_log ranges.log ranges;
    client_body_temp_path temp;
    proxy_temp_path temp;
    fastcgi_temp_path temp;
    uwsgi_temp_path temp;
    scgi_temp_path temp;
    default_type application/octet-stream;
    server {{
        listen 127.0.0.1:{0} ssl reuseport;
        ssl_certificate {1};
        ssl_certificate_key {2};
        root {3};
        limit_rate {4};
    }}
}}
)";

}  // namespace

Nginx::Nginx(const std::string& folder, const Certificate& certificate, int bytesPerSecond)
    : port_(HttpServer().Port()) {
    WriteAtomically(scratch_ / "nginx.conf",
                    Format(kConfiguration, port_, certificate.File(), certificate.KeyFile(), folder, bytesPerSecond));
    process_.emplace(
        std::vector<std::string>{"/usr/sbin/nginx", "-p", scratch_.Path(), "-c", "nginx.conf", "-e", "stderr"});
    // This message is logged at the notice level, so the configuration's error_log must not be set
    // any stricter.
    if (!process_->WaitForOutput("start worker process"))
        throw IOException("nginx did not start: " + process_->Output());
}

std::string Nginx::Url(std::string_view path) const {
    return Format("https://127.0.0.1:{0}{1}", port_, path);
}

std::vector<std::string> Nginx::Ranges() const {
    std::vector<std::string> lines = Split(ReadTextFile(scratch_ / "ranges.log"), "\n");
    // Drops the empty piece after the last line break. A request without the header remains, as
    // "-".
    std::erase(lines, "");
    return lines;
}

}  // namespace qz::test
