// Writes the typed widget ids of the three screens from their inventories
// (each id its widget's name and place in the inventory), one header a
// screen, for the build: norufen_widget_ids OUTPUT_DIR writes
// OUTPUT_DIR/ui/title.h, ui/shop.h and ui/music.h. A header whose text is
// unchanged is left alone, so an inventory edit that keeps every name and
// kind rebuilds nothing that uses the ids.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/inventory.h"

namespace {

// The screens by the names the game's code calls them.
struct Room {
    std::string_view space;  // ui::title, ui::shop, ui::music
    engine::ScreenDefinition screen;
    std::size_t place = 0;   // among content::allScreens()
};

constexpr std::string_view kKeywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
    "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
    "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
    "final", "override", "import", "module", "screen"};  // the last: each header's own screen id

bool usableAsIdentifier(std::string_view name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) return false;
    auto identifierCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    if (!std::all_of(name.begin(), name.end(), identifierCharacter)) return false;
    return std::find(std::begin(kKeywords), std::end(kKeywords), name) == std::end(kKeywords);
}

std::string idType(engine::WidgetKind kind) {
    switch (kind) {
        case engine::WidgetKind::Label: return "LabelId";
        case engine::WidgetKind::Button: return "ButtonId";
        case engine::WidgetKind::Picture: return "PictureId";
        case engine::WidgetKind::Line: return "LineId";
        case engine::WidgetKind::Timer: return "TimerId";
    }
    return "";
}

// ui::shop's screen type is ui::ShopScreen.
std::string tagOf(std::string_view space) {
    std::string tag(space);
    tag.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(tag.front())));
    return tag + "Screen";
}

// The header's text, or the reason there is none.
bool writeHeader(const Room& room, std::string& text, std::string& problem) {
    const std::string tag = tagOf(room.space);
    std::ostringstream out;
    out << "// The widgets of the screen " << room.screen.name << " as typed ids, written by norufen_widget_ids\n"
        << "// from the screen's inventory at build time. Do not edit: change the inventory.\n"
        << "#pragma once\n\n#include <cstddef>\n#include <string_view>\n\n#include \"engine/widget_id.h\"\n\n"
        << "namespace ui {\n\nstruct " << tag << " {\n"
        << "    static constexpr std::string_view name = \"" << room.screen.name << "\";\n"
        << "    static constexpr std::size_t place = " << room.place << ";\n};\n\n"
        << "}  // namespace ui\n\n"
        << "namespace ui::" << room.space << " {\n\n"
        << "inline constexpr engine::ScreenId<" << tag << "> screen{};\n\n";
    std::set<std::string_view> seen;
    for (std::size_t place = 0; place < room.screen.widgets.size(); ++place) {
        const engine::Widget& widget = room.screen.widgets[place];
        if (!usableAsIdentifier(widget.name)) {
            problem = room.screen.name + "." + widget.name + " cannot be the name of an id";
            return false;
        }
        if (!seen.insert(widget.name).second) {
            problem = room.screen.name + "." + widget.name + " is in the inventory twice";
            return false;
        }
        out << "inline constexpr engine::" << idType(widget.kind) << '<' << tag << "> " << widget.name << "{\""
            << widget.name << "\", " << place << "};\n";
    }
    out << "\n}  // namespace ui::" << room.space << '\n';
    text = out.str();
    return true;
}

bool writeIfChanged(const std::filesystem::path& path, const std::string& text) {
    std::ifstream old(path, std::ios::binary);
    if (old) {
        const std::string current((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
        if (current == text) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: norufen_widget_ids OUTPUT_DIR\n";
        return 2;
    }
    std::vector<Room> rooms = {
        {"title", content::titleScreen()}, {"shop", content::shopScreen()}, {"music", content::musicScreen()}};
    const std::vector<engine::ScreenDefinition> screens = content::allScreens();
    for (std::size_t place = 0; place < screens.size(); ++place) {
        auto hasIds = [&](const Room& room) { return room.screen.name == screens[place].name; };
        const auto room = std::find_if(rooms.begin(), rooms.end(), hasIds);
        if (room == rooms.end()) {
            std::cerr << "norufen_widget_ids: the screen " << screens[place].name << " has no ids: give it a name here\n";
            return 1;
        }
        room->place = place;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "ui";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const Room& room : rooms) {
        std::string text, problem;
        if (!writeHeader(room, text, problem)) {
            std::cerr << "norufen_widget_ids: " << problem << '\n';
            return 1;
        }
        const std::filesystem::path path = folder / (std::string(room.space) + ".h");
        if (!writeIfChanged(path, text)) {
            std::cerr << "norufen_widget_ids: cannot write " << path.string() << '\n';
            return 1;
        }
    }
    return 0;
}
