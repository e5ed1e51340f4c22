#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/core/Log.hpp"

// A scanner rather than a parser: logged text is often escaped inside another document, cut
// short or not well-formed, and the secrets must go in every case. Where the text is ambiguous
// it masks more rather than less.

namespace platform::core {

namespace {

constexpr std::string_view kMask = "***";

// Compared without case: "UToken" or "PASSWORD" are still the secret.
// UserGameInstanceToken carries the ugiToken's value in the exit request; the access token is the
// social network's; receipts and their signatures would let anyone replay a purchase.
// The push token lets anyone send this device notices. A guest's device id is its whole login:
// it travels as the login's vendor and the registration's UserName; the game session id is as
// good as a token.
constexpr std::array<std::string_view, 16> kSecretAttributes = {"utoken",
                                                                "ugitoken",
                                                                "pwd",
                                                                "fbtoken",
                                                                "usergameinstancetoken",
                                                                "password",
                                                                "accesstoken",
                                                                "receipt_data",
                                                                "receiptdata",
                                                                "purchasedata",
                                                                "datasignature",
                                                                "signature",
                                                                "devicetoken",
                                                                "transactionreceipt",
                                                                "vendor",
                                                                "gsid"};
constexpr std::array<std::string_view, 10> kSecretElements = {
    "password",      "accesstoken", "receipt_data", "receiptdata",        "purchasedata",
    "datasignature", "signature",   "devicetoken",  "transactionreceipt", "username"};

// Longest first, so that an escaped quote is not read as its last character.
constexpr std::array<std::string_view, 10> kQuotes = {
    "&#x22;", "&#x27;", "&quot;", "&apos;", "&#34;", "&#39;", "\\\"", "\\'", "\"", "'"};

bool isNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '-' || c == '.' || c == ':';
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool startsWithNoCase(std::string_view text, std::size_t pos, std::string_view word) {
    if (pos > text.size() || text.size() - pos < word.size()) {
        return false;
    }
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (std::tolower(static_cast<unsigned char>(text[pos + k])) !=
            std::tolower(static_cast<unsigned char>(word[k]))) {
            return false;
        }
    }
    return true;
}

std::size_t findNoCase(std::string_view text, std::size_t from, std::string_view word) {
    for (std::size_t p = from; p + word.size() <= text.size(); ++p) {
        if (startsWithNoCase(text, p, word)) {
            return p;
        }
    }
    return std::string_view::npos;
}

std::size_t skipSpace(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isSpace(text[pos])) {
        ++pos;
    }
    return pos;
}

// The whole word `word` at pos: no name character right after it.
bool wordAt(std::string_view text, std::size_t pos, std::string_view word) {
    if (!startsWithNoCase(text, pos, word)) {
        return false;
    }
    const std::size_t end = pos + word.size();
    return end == text.size() || !isNameChar(text[end]);
}

// A backslash-escaped quote: preceded by an odd number of backslashes.
bool escapedAt(std::string_view text, std::size_t pos) {
    std::size_t backslashes = 0;
    while (pos > backslashes && text[pos - backslashes - 1] == '\\') {
        ++backslashes;
    }
    return backslashes % 2 == 1;
}

// The JSON member form of a secret name ("accessToken": "..."): nameEnd is just after the name,
// which must be closed by a quote and followed by a colon. Appends the masked form and returns the
// position after the value; npos when this is no member.
std::size_t maskMemberAt(std::string_view text, std::size_t pos, std::size_t nameEnd,
                         std::string& out) {
    std::string_view nameQuote;
    for (std::string_view quote : kQuotes) {
        if (startsWithNoCase(text, nameEnd, quote)) {
            nameQuote = quote;
            break;
        }
    }
    if (nameQuote.empty()) {
        return std::string_view::npos;
    }
    const std::size_t colon = skipSpace(text, nameEnd + nameQuote.size());
    if (colon >= text.size() || text[colon] != ':') {
        return std::string_view::npos;
    }
    const std::size_t value = skipSpace(text, colon + 1);
    for (std::string_view quote : kQuotes) {
        if (!startsWithNoCase(text, value, quote)) {
            continue;
        }
        const std::size_t start = value + quote.size();
        out.append(text.substr(pos, start - pos)).append(kMask);
        std::size_t close = findNoCase(text, start, quote);
        // Inside a JSON string a plain quote may be escaped; it does not end the value.
        while (quote.size() == 1 && close != std::string_view::npos && escapedAt(text, close)) {
            close = findNoCase(text, close + 1, quote);
        }
        if (close == std::string_view::npos) {
            return text.size();
        }
        out.append(text.substr(close, quote.size()));
        return close + quote.size();
    }
    // A number, literal or structure: up to the member's end, nested brackets included.
    std::size_t end = value;
    int depth = 0;
    while (end < text.size()) {
        const char c = text[end];
        if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        } else if (depth == 0 && (c == ',' || c == '}' || c == ']' || isSpace(c) || c == '<')) {
            break;
        }
        ++end;
    }
    if (end == value) {
        return std::string_view::npos;
    }
    out.append(text.substr(pos, value - pos)).append(kMask);
    return end;
}

// A secret attribute starting at pos (pos is at a name boundary). On a match appends the masked
// form to out and returns the position after the value; otherwise returns npos.
std::size_t maskAttributeAt(std::string_view text, std::size_t pos, std::string& out) {
    for (std::string_view name : kSecretAttributes) {
        if (!wordAt(text, pos, name)) {
            continue;
        }
        const std::size_t eq = skipSpace(text, pos + name.size());
        if (eq >= text.size() || text[eq] != '=') {
            return maskMemberAt(text, pos, pos + name.size(), out);
        }
        const std::size_t value = skipSpace(text, eq + 1);
        for (std::string_view quote : kQuotes) {
            if (!startsWithNoCase(text, value, quote)) {
                continue;
            }
            const std::size_t start = value + quote.size();
            out.append(text.substr(pos, start - pos)).append(kMask);
            const std::size_t close = findNoCase(text, start, quote);
            if (close == std::string_view::npos) {
                return text.size();  // unterminated: the rest may all be the secret
            }
            out.append(text.substr(close, quote.size()));
            return close + quote.size();
        }
        // Unquoted (malformed or query-string style): up to a space, markup or separator.
        std::size_t end = value;
        while (end < text.size()) {
            const char c = text[end];
            if (isSpace(c) || c == '<' || c == '>' || c == '&' || c == '"' || c == '\'' ||
                (c == '/' && end + 1 < text.size() && text[end + 1] == '>')) {
                break;
            }
            ++end;
        }
        if (end == value) {
            return std::string_view::npos;
        }
        out.append(text.substr(pos, value - pos)).append(kMask);
        return end;
    }
    return std::string_view::npos;
}

// Length of a markup opener ("<" or its escaped form) at pos, or 0.
std::size_t openerAt(std::string_view text, std::size_t pos) {
    if (pos < text.size() && text[pos] == '<') {
        return 1;
    }
    return startsWithNoCase(text, pos, "&lt;") ? 4 : 0;
}

struct TagEnd {
    std::size_t at;  // position of the closing token, text.size() when none
    std::size_t length;
    bool selfClosing;
};

// The first ">" or "&gt;" from pos. Quotes are not tracked on purpose: an unbalanced quote
// must not hide the element's content from masking.
TagEnd findTagEnd(std::string_view text, std::size_t pos) {
    for (std::size_t p = pos; p < text.size(); ++p) {
        std::size_t len = 0;
        if (text[p] == '>') {
            len = 1;
        } else if (startsWithNoCase(text, p, "&gt;")) {
            len = 4;
        }
        if (len != 0) {
            return {p, len, p > pos && text[p - 1] == '/'};
        }
    }
    return {text.size(), 0, false};
}

// Skips a CDATA section at pos (raw or escaped); returns the position after it, or pos when
// there is none. An unterminated section runs to the end.
std::size_t skipCdata(std::string_view text, std::size_t pos) {
    std::string_view terminator;
    std::size_t open = 0;
    if (startsWithNoCase(text, pos, "<![CDATA[")) {
        terminator = "]]>";
        open = 9;
    } else if (startsWithNoCase(text, pos, "&lt;![CDATA[")) {
        terminator = "]]&gt;";
        open = 12;
    } else {
        return pos;
    }
    const std::size_t end = findNoCase(text, pos + open, terminator);
    return end == std::string_view::npos ? text.size() : end + terminator.size();
}

// Start of the close tag that ends a secret element whose content starts at pos, counting
// nested elements of the same name; text.size() when it never closes.
std::size_t findElementClose(std::string_view text, std::size_t pos, std::string_view element) {
    int depth = 1;
    std::size_t p = pos;
    while (p < text.size()) {
        const std::size_t afterCdata = skipCdata(text, p);
        if (afterCdata != p) {
            p = afterCdata;
            continue;
        }
        const std::size_t open = openerAt(text, p);
        if (open == 0) {
            ++p;
            continue;
        }
        if (text.size() > p + open && text[p + open] == '/' &&
            wordAt(text, p + open + 1, element)) {
            if (--depth == 0) {
                return p;
            }
            p += open + 1 + element.size();
        } else if (wordAt(text, p + open, element)) {
            const TagEnd end = findTagEnd(text, p + open + element.size());
            if (!end.selfClosing) {
                ++depth;
            }
            p = end.at + end.length;
        } else {
            p += open;
        }
    }
    return text.size();
}

bool atNameStart(std::string_view text, std::size_t pos) {
    return pos == 0 || !isNameChar(text[pos - 1]);
}

// One step of attribute masking at pos: a secret attribute masked, or one byte copied. Gives
// the position after it.
std::size_t maskAttributeStep(std::string_view text, std::size_t pos, std::string& out) {
    if (atNameStart(text, pos)) {
        const std::size_t next = maskAttributeAt(text, pos, out);
        if (next != std::string_view::npos) {
            return next;
        }
    }
    out.push_back(text[pos]);
    return pos + 1;
}

// The secret element name at pos, or "".
std::string_view secretElementAt(std::string_view text, std::size_t pos) {
    for (std::string_view element : kSecretElements) {
        if (wordAt(text, pos, element)) {
            return element;
        }
    }
    return {};
}

// Attribute masking only (for the inside of a secret element's start tag).
void maskAttributes(std::string_view text, std::string& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        i = maskAttributeStep(text, i, out);
    }
}

}  // namespace

std::string maskSecrets(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = openerAt(text, i);
        const std::string_view element =
            open != 0 ? secretElementAt(text, i + open) : std::string_view{};
        if (!element.empty()) {
            const std::size_t nameEnd = i + open + element.size();
            const TagEnd end = findTagEnd(text, nameEnd);
            out.append(text.substr(i, nameEnd - i));
            maskAttributes(text.substr(nameEnd, end.at - nameEnd), out);
            out.append(text.substr(end.at, end.length));
            i = end.at + end.length;
            if (end.length == 0 || end.selfClosing) {
                continue;
            }
            // The close tag itself is copied by the following turns of the loop.
            out.append(kMask);
            i = findElementClose(text, i, element);
            continue;
        }
        i = maskAttributeStep(text, i, out);
    }
    return out;
}

}  // namespace platform::core
