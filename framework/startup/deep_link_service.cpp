/*
 * Sends the launch link and later links down one path: InitAsync and the subscription both end in
 * OnDeepLinkActivated, which checks the length, has TryParseUrl read the link, and only then
 * replaces the stored link, calls the listener and reports the event. TryParseUrl normalises first
 * and reads the query from the normalised text, so values arrive escaped and are decoded one by
 * one. A listener must be set before InitAsync to be called for the launch link; one set later can
 * still read it from the stored data.
 */
#include "framework/startup/deep_link_service.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "platform/async/task_exceptions.h"
#include "platform/async/tasks.h"
#include "platform/core/application.h"
#include "platform/core/ascii.h"
#include "platform/core/world.h"

namespace framework {
namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
std::string ToLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), platform::AsciiLower);
    return out;
}
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// Reads the lead byte for the sequence length, then gathers six bits from each following byte. E2
// 82 AC gives 2, then 0x82, then 0x20AC, and passes; C0 AF gives 0x2F, which fits in one byte, and
// is refused as overlong.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the sequence's last byte, so this catches text cut off in
        // mid-character.
        if (i + extra >= s.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not text.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) ||
            (extra == 3 && cp < 0x10000) || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

// Characters a URL cannot carry as they are.
bool NeedsEscape(unsigned char c) {
    // Bytes of 0x80 and above are escaped singly, so a two-byte character becomes two escapes. The
    // percent sign is left to AppendEscaped, and square brackets pass because IPv6 hosts need
    // them.
    if (c >= 0x80 || c == ' ')
        return true;
    switch (c) {
        case '"':
        case '<':
        case '>':
        case '\\':
        case '^':
        case '`':
        case '{':
        case '|':
        case '}':
            return true;
        default:
            return false;
    }
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            // An escape already present is kept, so it is not escaped twice: "%20" stays "%20",
            // while a stray "%zz" becomes "%25zz".
            bool valid = i + 2 < text.size() && platform::HexDigit(text[i + 1]) >= 0 &&
                         platform::HexDigit(text[i + 2]) >= 0;
            out += valid ? "%" : "%25";
        } else if (NeedsEscape(c)) {
            out += fmt::format("%{:02X}", c);
        } else {
            out += static_cast<char>(c);
        }
    }
}

}  // namespace

DeepLinkService::DeepLinkService(std::shared_ptr<IDebugAdapter> debugAdapter,
                                 std::shared_ptr<IKestoAnalyticsProvider> kestoAnalyticsProvider)
    : debugAdapter_(std::move(debugAdapter)),
      kestoAnalyticsProvider_(std::move(kestoAnalyticsProvider)) {}

DeepLinkService::~DeepLinkService() = default;

platform::Task<void> DeepLinkService::InitAsync() {
    // The stored world doubles as the "already subscribed" mark; without it a second run would
    // handle and report each later link twice.
    if (!subscribedWorld_) {
        platform::World& world = platform::World::Current();
        subscription_ = world.App().OnDeepLinkActivated().Connect(
            [this](std::string url) { OnDeepLinkActivated(url); });
        subscribedWorld_ = &world;
    }
    std::string launchUrl = platform::Application::absoluteURL();
    if (launchUrl.empty()) {
        // This marker means there was no launch link. A launch link that is refused leaves the
        // field as it was, so the two cases differ.
        activeDeepLinkURL_ = "[none]";
    } else {
        OnDeepLinkActivated(launchUrl);
    }
    debugAdapter_->Log(TAG, "Initialize");
    isReady_ = true;
    return platform::Tasks::CompletedTask();
}

void DeepLinkService::SetDeepLinkAction(Listener listener) {
    // An empty listener is swapped for one that does nothing, so DeepLinkAction() still returns
    // something callable.
    deepLinkAction_ = listener ? std::move(listener) : Listener([](const DeepLinkData&) {});
}

void DeepLinkService::OnDeepLinkActivated(const std::string& url) {
    // A user name and password in the link go no further than here: not to the log, not
    // to the report, not into the stored link.
    const std::string shown = WithoutUserInfo(url);
    if (url.size() > kMaxLinkBytes) {
        debugAdapter_->Log(
            TAG, fmt::format("Fail: {} (longer than {} bytes)", ForLog(shown), kMaxLinkBytes));
        return;
    }
    // Each link gets its own object, so code still holding the previous link's data does not see
    // it change.
    auto data = std::make_shared<DeepLinkData>();
    if (!TryParseUrl(url, *data)) {
        debugAdapter_->Log(TAG, "Fail: " + ForLog(shown));
        return;
    }
    // Stored before the listener runs, so a listener that asks this service for the active link
    // gets the new one.
    activeDeepLinkData_ = data;
    activeDeepLinkURL_ = data->Uri;
    if (deepLinkAction_) {
        // The listener is game code: its failure must not lose the report.
        try {
            deepLinkAction_(*data);
        } catch (...) {
            debugAdapter_->LogError(
                TAG, "The deep-link listener failed: " +
                         ForLog(platform::DescribeFailure(std::current_exception())));
        }
    }
    // The event carries the link as received, less its credentials, not the normalised form kept
    // in activeDeepLinkURL_.
    kestoAnalyticsProvider_->TrackEvent("deep_link_activate", {{"dl_url", shown}});
    debugAdapter_->Log(TAG, "Success: " + ForLog(shown));
}

bool DeepLinkService::TryParseUrl(std::string_view url, DeepLinkData& data) const {
    // Cleared first, so a refused link leaves no earlier parameters in the caller's object.
    data = DeepLinkData();
    std::string normalised = NormaliseAbsoluteUrl(url);
    if (normalised.empty()) {
        debugAdapter_->Log(TAG, "Failed to parse url: " + ForLog(WithoutUserInfo(url)));
        return false;
    }
    std::string_view query;
    std::string_view view(normalised);
    if (auto q = view.find('?'); q != std::string_view::npos) {
        query = view.substr(q);
        if (auto hash = query.find('#'); hash != std::string_view::npos)
            query = query.substr(0, hash);
    }
    for (const auto& [name, value] : ParseQuery(query))
        data.AddParam(name, value, false);
    data.Uri = normalised;
    debugAdapter_->Log(TAG, ForLog(data.ToString()));
    return true;
}

// For "?a=1&A=2&b&c=x=y&d=%41" the result is a=1 and d=A: "A" repeats "a", "b" has no "=", and
// "c=x=y" has two.
std::vector<DeepLinkData::Param> DeepLinkService::ParseQuery(std::string_view query) {
    while (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    std::vector<DeepLinkData::Param> out;
    while (!query.empty()) {
        std::size_t amp = query.find('&');
        std::string_view piece = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (piece.empty())
            continue;
        std::size_t eq = piece.find('=');
        if (eq == std::string_view::npos || piece.find('=', eq + 1) != std::string_view::npos)
            continue;
        // Names keep their spelling, escapes included; only values are decoded.
        std::string_view name = piece.substr(0, eq);
        bool seen = std::any_of(out.begin(), out.end(), [&](const DeepLinkData::Param& p) {
            return platform::AsciiEqualsIgnoreCase(p.first, name);
        });
        if (seen)
            continue;
        out.emplace_back(std::string(name), UnescapeDataString(piece.substr(eq + 1)));
    }
    return out;
}

// Decodes in a single pass and does not look at its own output again, so "%2541" becomes "%41" and
// not "A".
std::string DeepLinkService::UnescapeDataString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = platform::HexDigit(text[i + 1]);
            int lo = platform::HexDigit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    // "%FF" decodes to a lone byte that is not UTF-8, so the caller gets "%FF" back.
    return IsValidUtf8(out) ? out : std::string(text);
}

std::string DeepLinkService::NormaliseAbsoluteUrl(std::string_view url) {
    if (url.empty() || url.size() > kMaxLinkBytes)
        return {};
    for (char c : url)
        if (IsControl(static_cast<unsigned char>(c)))
            return {};
    if (!IsAlpha(url[0]))
        return {};
    // Starts at 1 because the first character, which must be a letter, is already checked.
    std::size_t colon = 1;
    while (colon < url.size() && (IsAlpha(url[colon]) || IsDigit(url[colon]) || url[colon] == '+' ||
                                  url[colon] == '-' || url[colon] == '.'))
        ++colon;
    if (colon >= url.size() || url[colon] != ':')
        return {};
    std::string_view scheme = url.substr(0, colon);
    std::string_view rest = url.substr(colon + 1);
    if (rest.empty())
        return {};

    std::string out = ToLower(scheme) + ":";
    if (rest.rfind("//", 0) == 0) {
        std::string_view afterSlashes = rest.substr(2);
        if (afterSlashes.empty())
            return {};
        // The authority ends at the first of these, so an "@" in the path or query is not taken
        // for the end of a user name.
        std::size_t end = afterSlashes.find_first_of("/?#");
        std::string_view authority = afterSlashes.substr(0, end);
        std::string_view tail =
            end == std::string_view::npos ? std::string_view() : afterSlashes.substr(end);
        // The last "@" counts, so a password containing one is dropped whole: "me:a@b@host" leaves
        // "host".
        std::size_t at = authority.rfind('@');
        std::string_view userInfo =
            at == std::string_view::npos ? std::string_view() : authority.substr(0, at + 1);
        std::string_view hostPort =
            at == std::string_view::npos ? authority : authority.substr(at + 1);
        // In "[::1]" the last colon lies before the bracket and belongs to the address; in
        // "[::1]:80" it lies after and starts the port.
        std::size_t portColon = hostPort.rfind(':');
        if (hostPort.find(']') != std::string_view::npos && portColon < hostPort.find(']'))
            portColon = std::string_view::npos;  // inside an IPv6 literal
        std::string_view host = hostPort.substr(0, portColon);
        std::string_view port =
            portColon == std::string_view::npos ? std::string_view() : hostPort.substr(portColon);
        // A port is a number of 0 to 65535; anything else is no address at all.
        unsigned long portNumber = 0;
        // The port text still has its colon at index 0. Testing the limit after each digit stops a
        // long run of digits before the number can overflow.
        for (std::size_t i = 1; i < port.size(); ++i) {
            if (!IsDigit(port[i]))
                return {};
            portNumber = portNumber * 10 + static_cast<unsigned long>(port[i] - '0');
            if (portNumber > 65535)
                return {};
        }
        (void)userInfo;  // credentials are not kept
        out += "//";
        AppendEscaped(out, ToLower(host));
        out += port;
        AppendEscaped(out, tail);
    } else {
        // Without "//" there is no host to lower or credentials to cut, so the rest is only
        // escaped.
        AppendEscaped(out, rest);
    }
    return out;
}

std::string DeepLinkService::WithoutUserInfo(std::string_view url) {
    std::size_t slashes = url.find("://");
    if (slashes == std::string_view::npos || slashes == 0)
        return std::string(url);
    for (std::size_t i = 0; i < slashes; ++i)
        if (!(IsAlpha(url[i]) ||
              (i > 0 && (IsDigit(url[i]) || url[i] == '+' || url[i] == '-' || url[i] == '.'))))
            return std::string(url);  // not a scheme: no authority to look in
    const std::size_t start = slashes + 3;
    const std::size_t end = url.find_first_of("/?#", start);
    std::string_view authority =
        url.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const std::size_t at = authority.rfind('@');
    if (at == std::string_view::npos)
        return std::string(url);
    std::string out(url.substr(0, start));
    out += url.substr(start + at + 1);
    return out;
}

std::string DeepLinkService::ForLog(std::string_view text) {
    std::string out;
    // The limit counts bytes of input. Each can grow to four characters when escaped, so 256 bytes
    // may fill 1024 characters of log.
    std::size_t shown = std::min(text.size(), kMaxLoggedBytes);
    for (std::size_t i = 0; i < shown; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // A line break becomes \x0A, which keeps the entry on one line. The backslash is escaped
        // as well, so a literal "\x0A" in the text cannot be confused with an escaped byte.
        if (c < 0x20 || c >= 0x7F || c == '\\')
            out += fmt::format("\\x{:02X}", c);
        else
            out += static_cast<char>(c);
    }
    if (shown < text.size())
        out += fmt::format("... ({} bytes)", text.size());
    return out;
}

}  // namespace framework
