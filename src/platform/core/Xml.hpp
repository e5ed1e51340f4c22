#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace platform::core {

// Small helpers over pugixml for the queries the client's XML code repeats.
class Xml {
  public:
    struct Parsed {
        std::shared_ptr<pugi::xml_document> document;  // null on failure
        std::string error;                             // empty on success
        explicit operator bool() const { return document != nullptr; }
    };

    // Parses text. External entities are never resolved: pugixml reads no file or URL, skips
    // the DOCTYPE and leaves references to entities it does not know as written.
    static Parsed parse(std::string_view text);
    // The same into a document the caller owns (one on the stack costs no allocation).
    static pugi::xml_parse_result parseInto(pugi::xml_document& document, std::string_view text);

    // A name as pugixml holds it (ended by a NUL) is known; a known with a NUL in it matches
    // nothing. Inline, and without measuring the name first: where most names compared differ
    // in their first characters, a call to strcmp for each costs more than the compare (for
    // names that mostly match and are known only when run, strcmp is the quicker).
    static bool nameIs(const char* name, std::string_view known) {
        for (char c : known) {
            if (*name == '\0' || *name != c) {
                return false;
            }
            ++name;
        }
        return *name == '\0';
    }

    // The same against a literal, its NUL included, compared from character `from` on (the
    // characters before it are known to match). Unrolled: each character is a compare that
    // stops at the first that differs, so nothing past the name's NUL is read, and no call
    // is made (a call to strcmp costs more than the whole compare of a short name).
    template <std::size_t N>
    [[gnu::always_inline]] static bool nameIsLiteral(const char* name, const char (&known)[N],
                                                     std::size_t from = 0) {
#pragma GCC unroll 32
        for (std::size_t i = from; i < N; ++i) {
            if (name[i] != known[i]) {
                return false;
            }
        }
        return true;
    }

    // A text as pugixml holds it (ended by a NUL) into `to`. A text of the length `to` has is
    // written over it in place: a reply read into the texts of the last one of its shape then
    // costs a copy of its characters and no more.
    static void copyText(std::string& to, const char* text) {
        const std::size_t size = to.size();
        if (size > kShortText) {
            const std::size_t length = std::char_traits<char>::length(text);
            if (length == size)
                std::char_traits<char>::copy(to.data(), text, length);
            else
                to.assign(text, length);
            return;
        }
        char* out = to.data();
        std::size_t i = 0;
        for (; i < size && text[i] != '\0'; ++i)
            out[i] = text[i];
        if (i == size && text[i] == '\0')
            return;
        to.assign(text, i + std::char_traits<char>::length(text + i));
    }

    // The first element called name at any depth, in document order, `from` itself included;
    // an empty node when there is none.
    static pugi::xml_node firstElement(pugi::xml_node from, std::string_view name);
    // Every element called name below `from` (not `from` itself), in document order.
    static std::vector<pugi::xml_node> descendants(pugi::xml_node from, std::string_view name);
    // The texts of one attribute of each element that has it, joined by separator.
    static std::string joinAttributes(const std::vector<pugi::xml_node>& elements,
                                      std::string_view attribute, std::string_view separator = "");
    // Changes the attribute in its place if present, else appends it.
    static void setAttribute(pugi::xml_node element, std::string_view name, std::string_view value);
    // One line: no indentation, no line breaks, no XML declaration.
    static std::string serialize(pugi::xml_node node);

  private:
    // Longer texts are measured first and copied as a block.
    static constexpr std::size_t kShortText = 15;
};

}  // namespace platform::core
