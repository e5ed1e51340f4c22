/*
 * Wraps pugixml for parsing, searching, editing and printing XML. Nodes are handles into their
 * document, so whoever keeps one must keep the document alive; parse returns it in a shared
 * pointer. Both searches match through isElementNamed, and serialize collects the printed pieces
 * in a StringWriter.
 */
#include "platform/core/Xml.hpp"

namespace platform::core {

namespace {

bool isElementNamed(pugi::xml_node n, std::string_view name) {
    // The name first: most nodes fail there, and each accessor is a call into the library.
    return Xml::nameIs(n.name(), name) && n.type() == pugi::node_element;
}

// Appends straight to the string: no stream, no locale.
struct StringWriter final : pugi::xml_writer {
    std::string out;
    void write(const void* data, std::size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
};

}  // namespace

pugi::xml_parse_result Xml::parseInto(pugi::xml_document& document, std::string_view text) {
    // parse_default has no DOCTYPE parsing and no custom entities.
    return document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
}

Xml::Parsed Xml::parse(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = parseInto(*document, text);
    if (!result) {
        return {nullptr, std::string("XML parse error: ") + result.description() + " at offset " +
                             std::to_string(result.offset)};
    }
    return {std::move(document), {}};
}

pugi::xml_node Xml::firstElement(pugi::xml_node from, std::string_view name) {
    if (isElementNamed(from, name)) {
        return from;
    }
    // find_node looks only below its start, which is why `from` was tested above.
    return from.find_node([name](pugi::xml_node n) { return isElementNamed(n, name); });
}

std::vector<pugi::xml_node> Xml::descendants(pugi::xml_node from, std::string_view name) {
    struct Collector : pugi::xml_tree_walker {
        std::string_view wanted;
        std::vector<pugi::xml_node> found;
        bool for_each(pugi::xml_node& n) override {
            if (isElementNamed(n, wanted)) {
                found.push_back(n);
            }
            // Returning false would end the whole traversal, not just skip this node's children.
            return true;
        }
    } collector;
    collector.wanted = name;
    from.traverse(collector);
    // A member of a local is not moved implicitly; without std::move the vector would be copied.
    return std::move(collector.found);
}

std::string Xml::joinAttributes(const std::vector<pugi::xml_node>& elements,
                                std::string_view attribute, std::string_view separator) {
    const std::string key(attribute);
    std::string out;
    bool first = true;
    for (const auto& element : elements) {
        const pugi::xml_attribute a = element.attribute(key.c_str());
        if (!a) {
            continue;
        }
        // The flag, not out.empty(), decides: values "" and "b" joined by "," give ",b". An
        // element without the attribute adds neither text nor separator.
        if (!first) {
            out.append(separator);
        }
        out.append(a.value());
        first = false;
    }
    return out;
}

void Xml::setAttribute(pugi::xml_node element, std::string_view name, std::string_view value) {
    // The walk compares against the view directly, so a terminated copy of the name is made only
    // when the attribute has to be appended.
    pugi::xml_attribute a = element.first_attribute();
    while (a && !Xml::nameIs(a.name(), name)) {
        a = a.next_attribute();
    }
    if (!a) {
        const std::string key(name);  // pugixml wants it terminated
        a = element.append_attribute(key.c_str());
    }
    // The length is passed along, so value needs no NUL at its end.
    a.set_value(value.data(), value.size());
}

std::string Xml::serialize(pugi::xml_node node) {
    StringWriter writer;
    node.print(writer, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(writer.out);
}

}  // namespace platform::core
