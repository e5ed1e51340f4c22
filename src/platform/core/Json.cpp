/*
 * Builds a JSON value from text through SAX callbacks that pass each event on to the library's DOM
 * builder and count the containers still open. A start event is forwarded only once enter() has
 * accepted the new level, and each end event gives its level back. A callback that returns false
 * stops the reader, so the rest of the text is never built. parse() then returns either the
 * finished value or a discarded one with the stored reason.
 */
#include "platform/core/Json.hpp"

#include <nlohmann/json.hpp>

namespace platform::core {

namespace {

using nlohmann::json;

// Builds the value as the library's own DOM reader does, but stops at the first level past the
// limit instead of growing the tree.
class BoundedDom {
  public:
    BoundedDom(json& out, std::size_t maxDepth) : dom_(out, false), maxDepth_(maxDepth) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) {
        return dom_.number_float(v, s);
    }
    bool string(json::string_t& v) { return dom_.string(v); }
    bool binary(json::binary_t& v) { return dom_.binary(v); }
    bool key(json::string_t& v) { return dom_.key(v); }
    bool start_object(std::size_t n) { return enter() && dom_.start_object(n); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return enter() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        return false;
    }

    const std::string& error() const { return error_; }

  private:
    bool enter() {
        // Counts the level before the builder sees it: with a limit of 2, the third bracket of
        // "[[[" makes depth_ 3 and is refused. A limit of 0 admits only scalars.
        if (++depth_ <= maxDepth_)
            return true;
        error_ = "JSON nests deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    std::size_t maxDepth_;
    std::size_t depth_ = 0;
    std::string error_;
};

}  // namespace

json Json::parse(std::string_view text, std::string* error, std::size_t maxDepth) {
    json out;
    BoundedDom sax(out, maxDepth);
    bool ok = false;
    try {
        ok = json::sax_parse(text.begin(), text.end(), &sax);
    } catch (const json::exception& e) {
        // An exception thrown while building joins the path of a syntax error; ok is still false
        // here.
        sax.parse_error(0, {}, e);
    }
    if (ok)
        return out;
    if (error)
        *error = sax.error().empty() ? "JSON does not parse" : sax.error();
    return json(json::value_t::discarded);
}

}  // namespace platform::core
