#include "CultureTexts.hpp"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Canvas.hpp"

namespace assetgen {

namespace {

struct Texts {
    const char* key;
    std::string en, es, gr;
};

std::string sorryEn(const std::string& what) {
    return "We apoligize\nfor the disruption,\n" + what;
}
std::string sorryEs(const std::string& what) {
    return "Disculpe\nlas molestias,\n" + what;
}
std::string sorryGr(const std::string& what) {
    return "Ζητούμε συγγνώμη\nγια την αναστάτωση,\n" + what;
}

std::vector<Texts> errorCodeTexts() {
    std::vector<Texts> rows = {
        {"0", sorryEn("there has been\nfailure with connection"),
         sorryEs("ha habido\nun fallo de conexión"), sorryGr("υπήρξε\nαποτυχία σύνδεσης")},
        {"1", "Game unavailable,\ncannot connect to server",
         "Juego no disponible,\nno se puede conectar al servidor",
         "Το παιχνίδι δεν είναι διαθέσιμο,\nδεν υπάρχει σύνδεση με τον διακομιστή"},
        {"10001", sorryEn("exception\n10001"), sorryEs("excepción\n10001"),
         sorryGr("εξαίρεση\n10001")},
        {"10014", sorryEn("you are logged in\nother device"),
         sorryEs("ha iniciado sesión\nen otro dispositivo"),
         sorryGr("έχετε συνδεθεί\nσε άλλη συσκευή")},
        {"10063", sorryEn("Your session\nhas expired"), sorryEs("su sesión\nha caducado"),
         sorryGr("η συνεδρία σας\nέληξε")},
        {"10071", "You are connected on\nother device, please\nlog out and reconnect",
         "Está conectado en\notro dispositivo, por favor\ncierre sesión y vuelva a conectar",
         "Είστε συνδεδεμένοι σε\nάλλη συσκευή, παρακαλώ\nαποσυνδεθείτε και συνδεθείτε ξανά"},
    };
    // Each game-play code names itself.
    for (const char* code :
         {"20103", "20105", "20106", "20108", "20109", "20110", "20111", "20112"}) {
        rows.push_back({code, sorryEn(std::string("error\n") + code),
                        sorryEs(std::string("error\n") + code),
                        sorryGr(std::string("σφάλμα\n") + code)});
    }
    rows.push_back({"60509", "The latest App version waiting for you,\nplease download it.",
                    "La última versión de la App le espera,\npor favor descárguela.",
                    "Η νέα έκδοση της εφαρμογής σας περιμένει,\nπαρακαλώ κατεβάστε την."});
    return rows;
}

// The registration window's texts; the other cultures are marked copies of the English one.
std::vector<Texts> registrationStatusTexts() {
    const std::vector<std::pair<const char*, const char*>> english = {
        {"FB Login Canceled", "Facebook login canceled"},
        {"FB Login Failed", "Facebook login failed, please try later."},
        {"FB Logout", "Facebook logout, please sign in."},
        {"FB Logged In", "Logged into Facebook."},
        {"Invalid Promo Code",
         "Invalid promotion code. Please validate entered code and try again."},
        {"User Already Registered", "User already registered, please enter a different one."},
        {"Promo Code Valid", "Promotion code valid."},
        {"Enter Valid Email", "Please enter valid email!"},
        {"Enter All Fields", "Please enter all fields!"},
        {"Password Minimum Characters", "Password should be at least 6 characters!"},
        {"Enter Same Password", "Please enter the same password!"},
        {"Server Error No Internet Connection",
         "Server error, please check your internet connection."},
        {"User Registration Failure", "Registration failure, please try again."},
        {"User Registration Success", "Registration successful."},
        {"User Registration Error", "Registration error, please try again."},
        {"User Login Error", "Login error, please try again."},
        {"User Login Success", "Login successful."},
    };
    std::vector<Texts> rows;
    for (const auto& [key, en] : english) {
        rows.push_back({key, en, std::string("ES ") + en, std::string("GR ") + en});
    }
    return rows;
}

void writeTable(const std::filesystem::path& file, const std::vector<Texts>& rows) {
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const Texts& row : rows) {
        table[row.key] = {{"en-GB", row.en}, {"es-ES", row.es}, {"gr-GR", row.gr}};
    }
    writeText(file, table.dump(2) + "\n");
}

}  // namespace

void writeCultureTexts(const std::filesystem::path& dir) {
    writeTable(dir / "errorCodeMessages.json", errorCodeTexts());
    writeTable(dir / "registrationStatusMessages.json", registrationStatusTexts());
}

}  // namespace assetgen
