#pragma once

#include "client/config/ConfigModel.h"
#include "runtime/json/Json.h"
#include "runtime/text/Format.h"
#include "tests/support/HttpServer.h"

namespace qz::test {

/// Makes the file service hand out `record` as the version record from now on, at an address of its own, since one
/// that is unchanged is taken from the cache.
inline void PublishRecord(HttpServer& files, const Json& record) {
    static int published = 0;
    const std::string path = Format("/record-{0}.json", ++published);
    files.On("/root", [&files, path](const HttpRequest&) {
        const Json data = Json::Object({{"dummy/" + ConfigModel::CG_AndroidVersion(), files.Url(path)}});
        return HttpResponse{.body = Json::Object({{"data", data}}).Dump()};
    });
    files.Serve(path, {.body = record.Dump()});
}

}  // namespace qz::test
