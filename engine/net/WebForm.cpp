/*
 * Joins the escaped pairs with "&", so that a bare "&" or "=" in the result is always a separator.
 */
#include "engine/net/WebForm.h"

#include "engine/net/Url.h"

namespace qz::engine {

void WebForm::AddField(std::string_view name, std::string_view value) {
    if (!encoded_.empty()) encoded_ += '&';
    encoded_ += EscapeUrlPart(name) + '=' + EscapeUrlPart(value);
}

}  // namespace qz::engine
